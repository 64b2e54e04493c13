#pragma once
// Whether a message box shows every line of its text whole, on a line of
// its own, at 640 by 480 and at the larger zooms: the lines are the
// program's own breaks, and none is broken again inside the box.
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

} // namespace testing_support
