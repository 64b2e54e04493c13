// A pupil's walk through the reference tables from the sub-menu: the
// tap-drill tables from "Boren en Ruimen" and from "Schroefdraad", every
// table paged to its end and Help read; the thread tables with the picture
// changing for the trapezoidal and pipe tables; each left with "Vorige Menu".
#include "speed/speed_fixture.h"
#include "state/session.h"

#include "menus/sub_menu_screen.h"

#include <gtest/gtest.h>

namespace speed_test {
namespace {

using testing_support::click;
using testing_support::scrollTo;
using testing_support::settle;

class TablesWalkthroughTest : public SpeedTest {
protected:
    void SetUp() override
    {
        SpeedTest::SetUp();
        pics.sizes.insert(QStringLiteral("schbeweg.bmp"), QSize(140, 80));
        walkStage = std::make_unique<ui::Stage>([](ui::ScreenId id) -> std::unique_ptr<ui::Screen> {
            switch (id) {
            case ui::ScreenId::SubMenu:
                return std::make_unique<menus::SubMenuScreen>();
            case ui::ScreenId::Tables:
                return std::make_unique<tables::TablesScreen>();
            default:
                return nullptr;
            }
        });
        subMenu = static_cast<menus::SubMenuScreen*>(walkStage->screen(ui::ScreenId::SubMenu));
        walkTables = static_cast<tables::TablesScreen*>(walkStage->screen(ui::ScreenId::Tables));
    }
    void TearDown() override
    {
        settle();
        walkStage.reset();
        SpeedTest::TearDown();
    }
    void subject(int n)
    {
        state::session().subject = state::subjectAt(n);
        subMenu->showSubject(n);
        settle();
    }
    void leave()
    {
        click(walkTables->previousMenuButton);
        settle();
        ASSERT_FALSE(walkTables->shown());
        ASSERT_TRUE(subMenu->isFront());
    }
    QColor at(double x, double y) const { return walkTables->canvas().pixel(ui::px(x), ui::px(y)); }
    // Whether the row line at y shows any ink between x 700 and 2000.
    bool inkOnRow(double y) const
    {
        for (double x = 700; x < 2000; x += 15)
            for (double dy = 30; dy < 200; dy += 15)
                if (at(x, y + dy) != ui::colour(ui::Palette::lightGrey))
                    return true;
        return false;
    }

    std::unique_ptr<ui::Stage> walkStage;
    menus::SubMenuScreen* subMenu = nullptr;
    tables::TablesScreen* walkTables = nullptr;
};

TEST_F(TablesWalkthroughTest, TapDrillAndThreadTablesFromTheSubMenu)
{
    for (const auto& [s, button] : {std::pair {3, 6}, std::pair {4, 5}}) {
        SCOPED_TRACE(s);
        subject(s);
        click(button == 6 ? subMenu->button(6) : subMenu->button(5));
        settle();
        ASSERT_TRUE(walkTables->isFront());
        EXPECT_EQ(state::session().chapter, state::ChapterId::TapDrillSizes);
        EXPECT_TRUE(inkOnRow(1700));
        for (ui::CommandButton* b :
            {walkTables->tableButton1, walkTables->tableButton2, walkTables->tableButton3, walkTables->tableButton4}) {
            click(b);
            settle();
            scrollTo(walkTables->pageBar, walkTables->pageBar->max());
            settle();
            EXPECT_TRUE(inkOnRow(1700));
        }
        // Unified fine at its last value: its last block at the bottom.
        EXPECT_EQ(walkTables->pageBar->value(), 3);
        click(walkTables->helpButton);
        settle();
        EXPECT_TRUE(dialogs.shown().back().text.contains(QStringLiteral("Voor TAPPEN\tBoormaat is D - spoed")));
        leave();
    }

    subject(4);
    click(subMenu->button(6)); // "TABELLEN schroefdraad"
    settle();
    ASSERT_TRUE(walkTables->isFront());
    EXPECT_EQ(state::session().chapter, state::ChapterId::ThreadTables);
    EXPECT_EQ(walkTables->pagePicture->picture().size(), QSize(120, 60));
    EXPECT_TRUE(inkOnRow(3500));
    click(walkTables->tableButton3);
    settle();
    EXPECT_EQ(walkTables->pagePicture->picture().size(), QSize(140, 80));
    scrollTo(walkTables->pageBar, 6);
    settle();
    click(walkTables->tableButton4);
    settle();
    EXPECT_TRUE(walkTables->pagePicture->picture().isNull());
    EXPECT_EQ(walkTables->pageBar->value(), 2);
    EXPECT_TRUE(inkOnRow(3500));
    click(walkTables->helpButton);
    settle();
    EXPECT_TRUE(dialogs.shown().back().text.startsWith(QStringLiteral("Selecteer eerst")));
    leave();

    // A new visit starts with the metric table.
    click(subMenu->button(6));
    settle();
    EXPECT_EQ(walkTables->chosenTable, 0);
    leave();
}

} // namespace
} // namespace speed_test
