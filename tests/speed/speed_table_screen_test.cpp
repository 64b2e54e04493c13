// The cutting-speed tables on the speed screen, their selection bars by pixel
// and the Vdn diagram: what the pupil sees when opening a table, moving the
// scroll bars and reading the diagram.
#include "speed_fixture.h"
#include "state/session.h"
#include "ui/canvas_test_util.h"

#include <gtest/gtest.h>

namespace speed_test {
namespace {

using testing_support::scrollTo;
using testing_support::settle;
using ui::colour;
using ui::Palette;

// Every speed table the pupil opens from a sub-menu: the raised "2" of
// N/mm2 stands clear of the "m", with at least one blank pixel column
// between them, at zoom 1 (640 by 480), 1.6 (1024 by 768) and 2.25 (1920
// by 1080).
TEST_F(SpeedTest, TheRaisedTwoOfEveryStrengthStandsClearOfItsUnitAtEveryZoom)
{
    struct Case {
        const char* name;
        int subject;
        int button;
    };
    const Case tables[]
        = {{"turning", 1, 5}, {"milling", 2, 5}, {"drilling", 3, 2}, {"reaming", 3, 4}, {"tapping", 4, 4}};
    for (const Case& k : tables) {
        SCOPED_TRACE(k.name);
        std::vector<ui::DrawRecord> log;
        speed->canvas().setDrawLog(&log);
        open(k.subject, k.button);
        speed->canvas().setDrawLog(nullptr);
        int strengths = 0;
        for (size_t i = 0; i + 1 < log.size(); ++i) {
            const ui::DrawRecord& unit = log[i];
            const ui::DrawRecord& two = log[i + 1];
            if (unit.kind != ui::DrawRecord::Text || !unit.text.endsWith(u"N/mm") || two.text != u"2")
                continue;
            ++strengths;
            SCOPED_TRACE(unit.text.toStdString());
            for (double zoom : {1.0, 1.6, 2.25}) {
                const QRect m = canvas_test::inkAlone(speed->canvas(), unit, zoom).bounds;
                const QRect raised = canvas_test::inkAlone(speed->canvas(), two, zoom).bounds;
                EXPECT_LT(m.right() + 1, raised.left()) << "zoom " << zoom;
            }
        }
        EXPECT_GE(strengths, 6);
        testing_support::click(speed->previousMenuButton);
        settle();
    }
}

class SpeedBarsTest : public SpeedTest {
protected:
    // The page drawn afresh at the bars' present values.
    QImage fresh()
    {
        speed->canvas().cls();
        speed->releasePaints();
        speed->RedrawPage();
        return shot();
    }
};

TEST_F(SpeedBarsTest, MovingBothBarsAwayAndBackLeavesTheTableAsDrawn)
{
    open(1, 5); // Draaien, "Snijsnelheid Bepalen"
    ASSERT_TRUE(speed->shown());
    ASSERT_EQ(state::session().chapter, state::ChapterId::CuttingSpeedTable);
    const QImage start = shot();
    // The chosen cell (row 0, column 0) shows normally inside the dark cross.
    const QColor crossing = speed->canvas().pixel(ui::px(2400), ui::px(1740));
    EXPECT_EQ(speed->canvas().pixel(ui::px(1000), ui::px(1740)), QColor(0x3f, 0x3f, 0x3f)); // dark row bar
    EXPECT_EQ(crossing, colour(Palette::lightGrey));

    scrollTo(speed->columnBar, 3);
    EXPECT_EQ(speed->canvas().pixel(ui::px(2000), ui::px(4000)), colour(Palette::lightGrey))
        << "old column bar removed";
    EXPECT_EQ(speed->canvas().pixel(ui::px(4400), ui::px(4300)), QColor(0x3f, 0x3f, 0x3f)) << "new column bar";
    scrollTo(speed->columnBar, 0);
    scrollTo(speed->rowBar, 13);
    EXPECT_NE(shot(), start);
    scrollTo(speed->rowBar, 0);
    EXPECT_EQ(shot(), start);
    EXPECT_EQ(speed->lastColumnValue, 0);
    EXPECT_EQ(speed->lastRowValue, 0);
    EXPECT_EQ(start, fresh());
}

TEST_F(SpeedBarsTest, TheDrillingTableHasNoColumnBarAndItsHorizontalBarChangesNothing)
{
    open(3, 2); // Boren en Ruimen, "Snijsnelheid BOREN."
    EXPECT_FALSE(speed->columnBar->visible());
    EXPECT_TRUE(speed->rowBar->visible());
    const QImage start = shot();
    speed->columnBar->setValue(2);
    EXPECT_EQ(shot(), start);
    scrollTo(speed->rowBar, 4);
    EXPECT_NE(shot(), start);
    EXPECT_EQ(shot(), fresh());
}

TEST_F(SpeedBarsTest, ReamerFramesFollowTheBarsAndLeaveTheGrid)
{
    open(3, 5); // "BOORMAAT voor RUIMEN."
    ASSERT_EQ(state::session().chapter, state::ChapterId::ReamingDrillSizes);
    EXPECT_EQ(speed->speedLineBox->left(), 500);
    EXPECT_EQ(speed->speedLineBox->top(), 6000);
    EXPECT_TRUE(speed->speedLineBox->visible());
    scrollTo(speed->columnBar, 2);
    scrollTo(speed->rowBar, 1);
    scrollTo(speed->rowBar, 2);
    scrollTo(speed->columnBar, 0);
    const QImage moved = shot();
    EXPECT_EQ(moved, fresh()) << "one set of frames at (0, 2), the grid whole";
    EXPECT_EQ(speed->canvas().drawWidth(), 1);
}

TEST_F(SpeedBarsTest, WithTheGuardSetTheHandlersDrawAndRecordNothing)
{
    open(2, 5); // Frezen
    const QImage start = shot();
    ui::ScrollBar::QuietScope quiet {speed->columnBar, speed->rowBar};
    speed->columnBar->setValue(2);
    speed->rowBar->setValue(7);
    EXPECT_EQ(shot(), start);
    EXPECT_EQ(speed->lastColumnValue, 0);
    EXPECT_EQ(speed->lastRowValue, 0);
}

TEST_F(SpeedBarsTest, TheDiagramIsDrawnTheSameTwiceAndTheLinesFollowTheBars)
{
    open(4, 9); // Schroefdraad, "Vdn-diagram."
    ASSERT_EQ(state::session().chapter, state::ChapterId::VdnDiagram);
    ui::Canvas& c = speed->diagramBox->canvas();
    const QImage first = c.display().copy();
    speed->VdnDiagram();
    EXPECT_EQ(c.display(), first);
    EXPECT_TRUE(c.autoRedraw());
    EXPECT_EQ(c.fontSize(), 8.25);
    EXPECT_EQ(c.foreColor(), colour(Palette::lightRed));

    // The zero-height and zero-width boxes are one line each, corner to corner.
    int greyOnRow = 0, greyOnColumn = 0;
    for (int p = ui::px(500) + 1; p < ui::px(5900); ++p) {
        greyOnRow += c.pixel(p, ui::px(5480)) == colour(Palette::lightGrey);
        greyOnColumn += c.pixel(ui::px(5660), p) == colour(Palette::lightGrey);
    }
    EXPECT_EQ(greyOnRow, 0);
    EXPECT_EQ(greyOnColumn, 0);

    EXPECT_EQ(speed->diameterLineBox->left(), 1000);
    EXPECT_EQ(speed->speedLineBox->top(), 1000);
    scrollTo(speed->columnBar, 1800);
    scrollTo(speed->rowBar, 3960);
    EXPECT_EQ(speed->diameterLineBox->left(), 1800);
    EXPECT_EQ(speed->diameterLineBox->top(), 500);
    EXPECT_EQ(speed->speedLineBox->top(), 3960);
    EXPECT_EQ(speed->speedLineBox->left(), 500);
    // The help panel leaves black ink at 12 points.
    EXPECT_EQ(speed->canvas().fontSize(), 12);
    EXPECT_EQ(speed->canvas().foreColor(), colour(Palette::black));
}

TEST_F(SpeedBarsTest, EachSubjectOpensTheDiagramFromButtonNine)
{
    for (int subject = 1; subject <= 4; ++subject) {
        SCOPED_TRACE(subject);
        open(subject, 9);
        EXPECT_TRUE(speed->shown());
        EXPECT_EQ(speed->diagramBox->width(), 6400);
        EXPECT_EQ(speed->columnBar->min(), 500);
        EXPECT_EQ(speed->columnBar->max(), 5900);
        EXPECT_EQ(speed->rowBar->largeChange(), 150);
        EXPECT_EQ(speed->columnBar->smallChange(), 15);
        EXPECT_FALSE(speed->nextButton->visible());
        testing_support::click(speed->previousMenuButton);
        settle();
        EXPECT_FALSE(speed->shown());
    }
}

} // namespace
} // namespace speed_test
