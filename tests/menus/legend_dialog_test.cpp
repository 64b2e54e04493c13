// The main menu's marks legend in a message box, at every zoom.
#include "menus/menu_help.h"
#include "ui/dialogs.h"

#include <QFontMetrics>
#include <QLabel>

#include <gtest/gtest.h>

#include <algorithm>

TEST(MessageDialogLayout, TheProgramsOwnBreaksAreTheOnlyBreaksAtEveryZoom)
{
    // The marks legend of the main menu: columns made with runs of blanks.
    const QString legend = menus::marksLegendMessage();
    const QStringList lines = ui::messageLines(legend).split(u'\n');
    ASSERT_GT(lines.size(), 3);
    for (double zoom : {1.0, 1.6, 2.25}) {
        SCOPED_TRACE(zoom);
        const int stageWidth = static_cast<int>(640 * zoom);
        ui::MessageDialog box(nullptr, legend, 0, {}, zoom, stageWidth);
        box.adjustSize();
        QLabel* label = box.textLabel();
        EXPECT_FALSE(label->wordWrap());
        const QFontMetrics fm(label->font());
        int widest = 0;
        for (const QString& line : lines)
            widest = std::max(widest, fm.horizontalAdvance(line));
        EXPECT_GE(label->width(), widest);
        EXPECT_LE(box.width(), stageWidth);
        EXPECT_LT(label->height(), (lines.size() + 1) * fm.lineSpacing()); // no line broken in two
        EXPECT_EQ(label->font().pixelSize(), ui::messageFont(zoom).pixelSize());
    }
    EXPECT_GT(ui::messageFont(2.25).pixelSize(), 2 * ui::messageFont(1.0).pixelSize());
}
