#pragma once
// Whether a message box shows every line of its text whole, on a line of
// its own, at 640 by 480 and at the larger zooms: the lines are the
// program's own breaks, and none is broken again inside the box. And where
// it stands: clear of what it sends the user to look at.
#include "support/fakes.h"
#include "ui/dialogs.h"

#include <QFontMetrics>
#include <QLabel>

#include <gtest/gtest.h>

#include <cmath>

namespace testing_support {

inline void expectWholeLinesAtEveryZoom(const DialogRecord& box)
{
    for (const double zoom : {1.0, 1.6, 2.25}) {
        SCOPED_TRACE(zoom);
        const int stage = int(std::floor(640 * zoom));
        ui::MessageDialog dialog(nullptr, box.text, box.style, box.title, zoom, stage);
        dialog.adjustSize();
        const QLabel* label = dialog.textLabel();
        ASSERT_NE(label, nullptr);
        EXPECT_FALSE(label->wordWrap()) << box.text.toStdString();
        const QFontMetrics fm(label->font());
        for (const QString& line : ui::messageLines(box.text).split(u'\n'))
            EXPECT_GE(label->contentsRect().width(), fm.horizontalAdvance(line)) << line.toStdString();
        EXPECT_LE(dialog.width(), stage);
        EXPECT_LE(dialog.height(), int(std::floor(480 * zoom)));
    }
}

// Where the program puts `box` at `zoom`: a message box of its text laid
// out at that zoom, in the frame the program allows for, on the 640 by 480
// stage enlarged by the zoom; beside the part of the stage the box was asked
// to keep clear of, else in the middle. In device pixels, the stage's top
// left at (0, 0).
inline QRect placedAtZoom(const DialogRecord& box, double zoom)
{
    const QRect stage = ui::deviceRectAt(QRect(0, 0, 640, 480), zoom);
    ui::MessageDialog dialog(nullptr, box.text, box.style, box.title, zoom, stage.width());
    dialog.adjustSize();
    const QMargins frame = ui::frameAllowance(zoom);
    if (box.keepClear.isNull())
        return QRect(stage.center() - QPoint(dialog.width() / 2, dialog.height() / 2), dialog.size())
            .marginsAdded(frame);
    const QSize framed = dialog.size().grownBy(frame);
    return QRect(ui::placeClearOf(stage, framed, ui::deviceRectAt(box.keepClear, zoom)), framed);
}

// A box that sends the user to look at the screen leaves what he must read
// there in sight, at 640 by 480 and at the larger zooms: the box, frame and
// all, stands wholly on the stage and covers none of `inSight` (each in the
// stage's own pixels, as a control's pixelRect, enlarged as the stage
// enlarges the screens).
inline void expectInSightAtEveryZoom(const DialogRecord& box, const std::vector<QRect>& inSight)
{
    for (const double zoom : {1.0, 1.6, 2.25}) {
        SCOPED_TRACE(zoom);
        const QRect stage = ui::deviceRectAt(QRect(0, 0, 640, 480), zoom);
        const QRect placed = placedAtZoom(box, zoom);
        EXPECT_TRUE(stage.contains(placed))
            << placed.x() << "," << placed.y() << " " << placed.width() << "x" << placed.height();
        for (const QRect& r : inSight) {
            const QRect seen = ui::deviceRectAt(r, zoom);
            EXPECT_FALSE(placed.intersects(seen))
                << "covers " << seen.x() << "," << seen.y() << " " << seen.width() << "x" << seen.height();
        }
    }
}

} // namespace testing_support
