// A pupil's walk through the tables from the sub-menu: "Snijsnelheid
// Bepalen" with both scroll bars and Help, the Vdn diagram from button 9 of
// each subject with both lines moved, the reamer table's frames, each left
// with "Vorige Menu".
#include "speed_fixture.h"
#include "state/session.h"

#include "menus/sub_menu_screen.h"

#include <gtest/gtest.h>

namespace speed_test {
namespace {

using testing_support::click;
using testing_support::scrollTo;
using testing_support::settle;
using ui::colour;
using ui::Palette;

class SpeedWalkthroughTest : public SpeedTest {
protected:
    void SetUp() override
    {
        SpeedTest::SetUp();
        walkStage = std::make_unique<ui::Stage>([](ui::ScreenId id) -> std::unique_ptr<ui::Screen> {
            switch (id) {
            case ui::ScreenId::SubMenu:
                return std::make_unique<menus::SubMenuScreen>();
            case ui::ScreenId::Speed:
                return std::make_unique<speed::SpeedScreen>();
            case ui::ScreenId::Tables:
                return std::make_unique<tables::TablesScreen>();
            default:
                return nullptr;
            }
        });
        subMenu = static_cast<menus::SubMenuScreen*>(walkStage->screen(ui::ScreenId::SubMenu));
        walkSpeed = static_cast<speed::SpeedScreen*>(walkStage->screen(ui::ScreenId::Speed));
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
        click(walkSpeed->previousMenuButton);
        settle();
        ASSERT_FALSE(walkSpeed->shown());
        ASSERT_TRUE(subMenu->isFront());
    }
    QColor at(double x, double y) const { return walkSpeed->canvas().pixel(ui::px(x), ui::px(y)); }

    std::unique_ptr<ui::Stage> walkStage;
    menus::SubMenuScreen* subMenu = nullptr;
    speed::SpeedScreen* walkSpeed = nullptr;
};

TEST_F(SpeedWalkthroughTest, TablesAndDiagramFromTheSubMenu)
{
    const QColor dark(0x3f, 0x3f, 0x3f);
    subject(1);
    click(subMenu->button(5)); // "Snijsnelheid Bepalen"
    settle();
    ASSERT_TRUE(walkSpeed->isFront());
    EXPECT_EQ(at(2000, 4000), dark); // the column bar under HSS roughing
    scrollTo(walkSpeed->columnBar, 2);
    scrollTo(walkSpeed->rowBar, 6);
    EXPECT_EQ(at(2650, 5650), colour(Palette::lightGrey)); // the old column bar is gone
    EXPECT_EQ(at(3600, 1000 + 300), dark);
    EXPECT_EQ(at(1000, 1740 + 6 * 345), dark);
    EXPECT_EQ(at(3700, 1740 + 6 * 345), colour(Palette::lightGrey)); // the crossing shows normally
    click(walkSpeed->helpButton);
    settle();
    EXPECT_EQ(dialogs.shown().back().title, QStringLiteral("De snijsnelheidstabel."));
    leave();

    for (int s = 1; s <= 4; ++s) {
        SCOPED_TRACE(s);
        subject(s);
        click(subMenu->button(9));
        settle();
        ASSERT_TRUE(walkSpeed->isFront());
        EXPECT_EQ(state::session().chapter, state::ChapterId::VdnDiagram);
        scrollTo(walkSpeed->columnBar, 1820);
        scrollTo(walkSpeed->rowBar, 3980);
        EXPECT_EQ(walkSpeed->diameterLineBox->left(), 1820);
        EXPECT_EQ(walkSpeed->speedLineBox->top(), 3980);
        leave();
    }

    subject(3);
    click(subMenu->button(5)); // "BOORMAAT voor RUIMEN."
    settle();
    ASSERT_EQ(state::session().chapter, state::ChapterId::ReamingDrillSizes);
    const QImage start = walkSpeed->canvas().display().copy();
    scrollTo(walkSpeed->columnBar, 3);
    scrollTo(walkSpeed->rowBar, 5);
    EXPECT_NE(walkSpeed->canvas().display(), start);
    // The cell frame of (3, 5): its bottom edge black, its top edge white.
    const QRectF cell = QRectF(QPointF(2960 + 3600, 1490 + 5 * 435), QPointF(4040 + 3600, 1805 + 5 * 435));
    EXPECT_EQ(at(cell.center().x(), cell.bottom()), colour(Palette::black));
    EXPECT_EQ(at(cell.center().x(), cell.top()), colour(Palette::white));
    scrollTo(walkSpeed->columnBar, 0);
    scrollTo(walkSpeed->rowBar, 0);
    EXPECT_EQ(walkSpeed->canvas().display(), start);
    leave();
}

} // namespace
} // namespace speed_test
