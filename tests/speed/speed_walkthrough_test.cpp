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
        form4 = static_cast<menus::SubMenuScreen*>(walkStage->screen(ui::ScreenId::SubMenu));
        f3 = static_cast<speed::SpeedScreen*>(walkStage->screen(ui::ScreenId::Speed));
    }
    void TearDown() override
    {
        settle();
        walkStage.reset();
        SpeedTest::TearDown();
    }
    void subject(int n)
    {
        state::session().subject = n;
        form4->showSubject(n);
        settle();
    }
    void leave()
    {
        click(f3->Command4);
        settle();
        ASSERT_FALSE(f3->shown());
        ASSERT_TRUE(form4->isFront());
    }
    QColor at(double x, double y) const { return f3->canvas().pixel(ui::px(x), ui::px(y)); }

    std::unique_ptr<ui::Stage> walkStage;
    menus::SubMenuScreen* form4 = nullptr;
    speed::SpeedScreen* f3 = nullptr;
};

TEST_F(SpeedWalkthroughTest, TablesAndDiagramFromTheSubMenu)
{
    const QColor dark(0x3f, 0x3f, 0x3f);
    subject(1);
    click(form4->button(5)); // "Snijsnelheid Bepalen"
    settle();
    ASSERT_TRUE(f3->isFront());
    EXPECT_EQ(at(2000, 4000), dark); // the column bar under HSS roughing
    scrollTo(f3->HScroll1, 2);
    scrollTo(f3->VScroll1, 6);
    EXPECT_EQ(at(2650, 5650), colour(Palette::lightGrey)); // the old column bar is gone
    EXPECT_EQ(at(3600, 1000 + 300), dark);
    EXPECT_EQ(at(1000, 1740 + 6 * 345), dark);
    EXPECT_EQ(at(3700, 1740 + 6 * 345), colour(Palette::lightGrey)); // the crossing shows normally
    click(f3->Command3);
    settle();
    EXPECT_EQ(dialogs.shown().back().title, QStringLiteral("De Snijsnelheid-tabel"));
    leave();

    for (int s = 1; s <= 4; ++s) {
        SCOPED_TRACE(s);
        subject(s);
        click(form4->button(9));
        settle();
        ASSERT_TRUE(f3->isFront());
        EXPECT_EQ(state::session().lesson, 4);
        scrollTo(f3->HScroll1, 1820);
        scrollTo(f3->VScroll1, 3980);
        EXPECT_EQ(f3->Picture2->left(), 1820);
        EXPECT_EQ(f3->Picture1->top(), 3980);
        leave();
    }

    subject(3);
    click(form4->button(5)); // "BOORMAAT voor RUIMEN."
    settle();
    ASSERT_EQ(state::session().lesson, 7);
    const QImage start = f3->canvas().display().copy();
    scrollTo(f3->HScroll1, 3);
    scrollTo(f3->VScroll1, 5);
    EXPECT_NE(f3->canvas().display(), start);
    // The cell frame of (3, 5): its bottom edge black, its top edge white.
    const QRectF cell = QRectF(QPointF(2960 + 3600, 1490 + 5 * 435), QPointF(4040 + 3600, 1805 + 5 * 435));
    EXPECT_EQ(at(cell.center().x(), cell.bottom()), colour(Palette::black));
    EXPECT_EQ(at(cell.center().x(), cell.top()), colour(Palette::white));
    scrollTo(f3->HScroll1, 0);
    scrollTo(f3->VScroll1, 0);
    EXPECT_EQ(f3->canvas().display(), start);
    leave();
}

} // namespace
} // namespace speed_test
