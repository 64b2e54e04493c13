// The lesson screen's reference tables in use: the pointing exercise on the
// metric thread table and the marks that show where to look in it, the ISO
// table's switches and its highlight bands.
#include "content/page_tables.h"
#include "content/page_tables_texts.h"
#include "content/thread_table_geometry.h"
#include "viewer/lesson_fixture.h"
#include "viewer/thread_pointing.h"

#include <QApplication>
#include <QMouseEvent>

#include <gtest/gtest.h>

namespace {

using namespace Qt::StringLiterals;
using testing_support::clickAt;
using testing_support::scrollTo;
using testing_support::settle;
using ui::colour;
using ui::Palette;
using viewer::PointingVerdict;
namespace texts = content::texts;

class PageTableScreenTest : public viewer_test::LessonTest {
protected:
    // The threads chapter on an exercise page, waiting for a click.
    void onExercisePage(int page)
    {
        lesson->standOn(page);
        lesson->setPointing(true);
        // Clears what the fixture has recorded so far, so each case's checks of calls see only
        // what its own press caused.
        forget();
    }
    void pressAt(double x, double y, Qt::MouseButton button)
    {
        // Adds half a pixel to aim at the middle of the pixel ui::px gives, so rounding cannot
        // move the press onto a neighbouring pixel and into the next cell.
        const QPointF pos(ui::px(x) + 0.5, ui::px(y) + 0.5);
        // The press carries the button in both the button and the buttons state, so any button can
        // start the judgement, as the right-button case below needs.
        QMouseEvent press(QEvent::MouseButtonPress, pos, lesson->mapToGlobal(pos), button, button, Qt::NoModifier);
        QApplication::sendEvent(lesson, &press);
        // The release reports no buttons still held; both events go through sendEvent, so they are
        // handled before settle runs.
        QMouseEvent release(
            QEvent::MouseButtonRelease, pos, lesson->mapToGlobal(pos), button, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(lesson, &release);
        settle();
    }
    // The table's part of the screen, x 0 to 5100.
    QImage tableArea() const { return lesson->canvas().display().copy(0, 0, 340, 508); }
    // A fresh table of the half shown, with its bands at these values.
    QImage freshTable(int column, int row) const
    {
        // Draws the same table on a new canvas of the lesson's size, so the two images can be
        // compared pixel for pixel over the same 340 by 508 region.
        ui::Canvas c(lesson->canvas().widthPx(), lesson->canvas().heightPx());
        // Copies the lesson's background colour, so the parts the table does not paint match too.
        c.setBackColor(lesson->canvas().backColor());
        content::IsoTableOptions options;
        // An itemSelector of 1 picks the shaft half; any other value picks the hole half.
        options.half = lesson->itemSelector == 1 ? content::IsoHalf::Shafts : content::IsoHalf::Holes;
        options.bands = content::IsoBandValues {column, row};
        content::drawIsoFitsTable(c, options);
        return c.display().copy(0, 0, 340, 508);
    }
    void openViewer()
    {
        // Runs before open, so the chapter opens with the table screen already set up.
        lesson->setUpFitTables();
        open(state::Subject::Fits, state::ChapterId::IsoFitsTables);
        settle();
    }
};

TEST_F(PageTableScreenTest, APressOnTheThreadTableIsJudgedByItsCell)
{
    struct Case {
        int page;
        double x, y;
        Qt::MouseButton button;
        QStringView message; // empty: none
        bool steps;
    };
    const auto L = Qt::LeftButton;
    // Each case names the page, the press point in table units, the button, the expected dialog
    // text, and whether the press advances the page. Page 20's flank entry has its own case
    // because its right edge differs from page 19's.
    const Case cases[] = {
        // the right cell of each page
        {19, 8400, 2300, L, texts::kPointedRight, true},
        {20, 9200, 4850, L, texts::kPointedRight, true},
        {21, 7000, 3400, L, texts::kPointedRight, true},
        {22, 6450, 2000, L, texts::kPointedRight, true},
        {23, 7700, 4300, L, texts::kPointedRight, true},
        // the right column on another row
        {19, 8400, 3000, L, texts::kLookAtM6, false},
        {20, 9200, 1500, L, texts::kLookAtM42, false},
        {21, 7000, 2300, L, texts::kLookAtM16, false},
        {22, 6450, 2300, L, texts::kLookAtM5, false},
        {23, 7700, 4000, L, texts::kLookAtM30, false},
        // every wrong column
        {19, 5500, 2300, L, texts::kColumnDesignation, false},
        {19, 6450, 2300, L, texts::kColumnPitch, false},
        {19, 7000, 2300, L, texts::kColumnOuter, false},
        {19, 7700, 2300, L, texts::kColumnBoltCore, false},
        {20, 8400, 4850, L, texts::kColumnNutCore, false},
        {19, 9200, 2300, L, texts::kColumnFlank, false},
        {19, 9495, 2300, L, texts::kColumnFlank, false},
        // the flank column has no right edge on page 20
        {20, 9550, 4800, L, texts::kPointedRight, true},
        // outside the table: the sketch area and the text band
        {19, 4900, 2300, L, texts::kPointInTable, false},
        {19, 8400, 5100, L, texts::kPointInTable, false},
        // any button counts
        {19, 8400, 2300, Qt::RightButton, texts::kPointedRight, true},
    };
    play(u"LessonThreads");
    open(state::Subject::Threads, state::ChapterId::Threads);
    // Every case stands on its page again with pointing on and a cleared record, so cases do not
    // depend on one another.
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "page " << c.page << " at " << c.x << ", " << c.y);
        onExercisePage(c.page);
        const size_t before = dialogs.shown().size();
        pressAt(c.x, c.y, c.button);
        // Each press must show exactly one dialog; ASSERT stops here on a mismatch, so back()
        // below is never read from a list without a new entry.
        ASSERT_EQ(dialogs.shown().size(), before + 1);
        EXPECT_EQ(dialogs.shown().back().text, c.message.toString());
        EXPECT_EQ(dialogs.shown().back().style, 0);
        EXPECT_TRUE(dialogs.shown().back().title.isEmpty());
        if (c.steps) {
            EXPECT_EQ(lesson->currentPage(), c.page + 1);
            // A right answer makes exactly one chapter call, recorded as the next page followed by
            // the page it came from, for example 20 then 19 for a press on page 19.
            EXPECT_EQ(calls, (std::vector<viewer_test::ChapterCall> {{u"LessonThreads"_s, c.page + 1, c.page}}));
        } else {
            EXPECT_EQ(lesson->currentPage(), c.page);
            EXPECT_TRUE(calls.empty());
        }
    }
}

TEST_F(PageTableScreenTest, NoExerciseNoJudgement)
{
    play(u"LessonThreads");
    open(state::Subject::Threads, state::ChapterId::Threads);
    onExercisePage(19);
    // Pointing is turned off after onExercisePage turned it on, so the press lands on the correct
    // cell of page 19 but is not judged.
    lesson->setPointing(false);
    clickAt(lesson, 8400, 2300);
    settle();
    EXPECT_TRUE(dialogs.shown().empty());
    EXPECT_EQ(lesson->currentPage(), 19);
}

// Calls the judging function directly, without a screen, to cover points a screen press would
// rarely hit: cell edges, the space right of the flank band, pages outside the exercise, and
// another subject.
TEST(ThreadPointing, EdgesAndOtherPagesAndSubjects)
{
    struct Case {
        state::Subject subject;
        int page;
        double x, y;
        PointingVerdict::Kind kind;
        QStringView message;
    };
    using K = PointingVerdict::Kind;
    const Case cases[] = {
        {state::Subject::Threads, 22, 6160, 2000, K::Message,
            texts::kColumnDesignation}, // an edge names the column left of it
        {state::Subject::Threads, 19, 8800, 2300, K::Message, texts::kColumnNutCore},
        {state::Subject::Threads, 19, 8070, 2300, K::Message, texts::kColumnBoltCore},
        {state::Subject::Threads, 19, 8400, 2145, K::Message, texts::kLookAtM6}, // row edges miss too
        {state::Subject::Threads, 19, 8400, 2430, K::Message, texts::kLookAtM6},
        {state::Subject::Threads, 19, 9500, 2300, K::Message, texts::kColumnFlank},
        {state::Subject::Threads, 19, 9510, 2300, K::Nothing, {}}, // right of the flank band: no message
        {state::Subject::Threads, 19, 9600, 2300, K::Nothing, {}},
        {state::Subject::Threads, 21, 9550, 3400, K::Nothing, {}},
        {state::Subject::Threads, 20, 9550, 4800, K::Right, texts::kPointedRight},
        {state::Subject::Threads, 20, 8800, 4800, K::Message, texts::kColumnNutCore},
        {state::Subject::Threads, 19, 5000, 2300, K::Message, texts::kPointInTable},
        {state::Subject::Threads, 19, 6000, 5000, K::Message, texts::kPointInTable},
        {state::Subject::Threads, 18, 8400, 2300, K::Nothing, {}},
        {state::Subject::Threads, 24, 8400, 2300, K::Nothing, {}},
        {state::Subject::DrillingReaming, 19, 8400, 2300, K::Nothing, {}},
        {state::Subject::DrillingReaming, 19, 100, 6000, K::Nothing, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "subject " << state::subjectNumber(c.subject) << " page " << c.page << " at "
                                        << c.x << ", " << c.y);
        // The verdict carries a kind and a message; an empty message goes with Nothing, so both
        // fields are compared for every case.
        const PointingVerdict v = viewer::checkThreadTableClick(c.subject, c.page, c.x, c.y);
        EXPECT_EQ(v.kind, c.kind);
        EXPECT_EQ(v.message.toString(), c.message.toString());
    }
}

TEST_F(PageTableScreenTest, TheViewerOpensOnTheShaftTableWithOneColumnAndOneRowLit)
{
    // The turning chapter's panel number is no table choice.
    lesson->toolPanel = 3;
    // Although toolPanel was set to 3, opening still picks selector 1, the shaft half, with both
    // bands at 0.
    openViewer();
    EXPECT_EQ(lesson->itemSelector, 1);
    EXPECT_EQ(tableArea(), freshTable(0, 0));
    // Without the ISO chapter the example's place is white.
    EXPECT_EQ(pixelAt(7000, 2000), colour(Palette::white));
    // The mark stays 0 because no earlier table was drawn on this fresh screen.
    EXPECT_EQ(lesson->drawnTableMark, 0);
}

TEST_F(PageTableScreenTest, AfterAnyScrollMovesExactlyOneColumnAndOneRowAreLit)
{
    openViewer();
    // The moves return to values used before, including 0, so a stale band would show as an extra
    // lit column or row.
    const std::vector<std::pair<ui::ScrollBar*, int>> moves {
        {lesson->columnBar, 2},
        {lesson->columnBar, 5},
        {lesson->rowBar, 4},
        {lesson->columnBar, 2},
        {lesson->rowBar, 0},
        {lesson->rowBar, 7},
        {lesson->columnBar, 6},
        {lesson->columnBar, 0},
    };
    for (const auto& [bar, value] : moves) {
        scrollTo(bar, value);
        settle();
        SCOPED_TRACE(
            testing::Message() << "column " << lesson->columnBar->value() << " row " << lesson->rowBar->value());
        // The current bar values describe the table fully: the image must equal a fresh table with
        // only those bands, so the earlier bands must have been erased.
        EXPECT_EQ(tableArea(), freshTable(lesson->columnBar->value(), lesson->rowBar->value()));
    }
}

TEST_F(PageTableScreenTest, TheRowBandWalksDownToTheLastRow)
{
    openViewer();
    // Moves one step at a time from 1 to 9, so each earlier row band has to be erased in turn.
    for (int v = 1; v <= 9; ++v) {
        scrollTo(lesson->rowBar, v);
        settle();
    }
    EXPECT_EQ(lesson->lastRowMark, 9);
    EXPECT_EQ(tableArea(), freshTable(0, 9));
    // Row band 9 runs from 6390 to 6890 in table units.
    EXPECT_EQ(content::isoRowBand(9).top(), 6390);
    EXPECT_EQ(content::isoRowBand(9).bottom(), 6890);
}

TEST_F(PageTableScreenTest, ASwitchKeepsTheBandsAndTheNextMoveErasesTheRightOne)
{
    openViewer();
    scrollTo(lesson->columnBar, 4);
    scrollTo(lesson->rowBar, 6);
    settle();
    // Switching halves keeps the bars at 4 and 6; the fresh table, drawn for the hole half because
    // the selector is now 2, shows both bands where they were.
    click(lesson->holesButton);
    EXPECT_EQ(lesson->itemSelector, 2);
    EXPECT_TRUE(printed(u"GATEN"_s));
    EXPECT_EQ(tableArea(), freshTable(4, 6));
    scrollTo(lesson->columnBar, 1);
    scrollTo(lesson->rowBar, 2);
    settle();
    // After the switch, moving the bars erases the bands at 4 and 6 on the hole half and lights 1
    // and 2.
    EXPECT_EQ(tableArea(), freshTable(1, 2));

    // The button of the table shown changes nothing.
    const QImage before = lesson->canvas().display();
    forget();
    click(lesson->holesButton);
    EXPECT_EQ(lesson->canvas().display(), before);
    // Clicking the button of the half already shown leaves the display unchanged and records no
    // drawing.
    EXPECT_TRUE(drawn.empty());

    click(lesson->shaftsButton);
    EXPECT_EQ(lesson->itemSelector, 1);
    // Switching back keeps the bands at 1 and 2 on the shaft half.
    EXPECT_EQ(tableArea(), freshTable(1, 2));
}

TEST_F(PageTableScreenTest, ASwitchInTheIsoChapterRedrawsItsPageAsARepaint)
{
    play(u"LessonIsoFits");
    open(state::Subject::Fits, state::ChapterId::IsoFits);
    for (int page : {20, 27}) {
        SCOPED_TRACE(page);
        // Starts each page on the other half, so the click below is a real switch: page 20 goes to
        // shafts, page 27 to holes.
        lesson->itemSelector = page == 20 ? 2 : 1;
        lesson->standOn(page);
        lesson->shaftsButton->setVisible(true);
        lesson->holesButton->setVisible(true);
        // Paints a filled red box over the table area, so a pixel that stays red shows the page
        // was not redrawn.
        lesson->canvas().line(5200, 900, 9500, 5000, colour(Palette::red), ui::BoxKind::BoxFilled);
        settle();
        forget();
        click(page == 20 ? lesson->shaftsButton : lesson->holesButton);
        EXPECT_EQ(lesson->itemSelector, page == 20 ? 1 : 2);
        // One call with the same page as both target and origin, unlike the page+1, page call of a
        // step, so the page is repainted where it is.
        EXPECT_EQ(calls, (std::vector<viewer_test::ChapterCall> {{u"LessonIsoFits"_s, page, page}}));
        EXPECT_TRUE(printed(page == 20 ? u"assen"_s : u"GATEN"_s));
        // The chapter's box is white again, and no bands are drawn here.
        EXPECT_EQ(pixelAt(7000, 3000), colour(Palette::white));
        ui::Canvas fresh(lesson->canvas().widthPx(), lesson->canvas().heightPx());
        content::IsoTableOptions options;
        options.half = page == 20 ? content::IsoHalf::Shafts : content::IsoHalf::Holes;
        content::drawIsoFitsTable(fresh, options);
        // Compared with a table drawn without bands on a canvas with the default background,
        // unlike freshTable, since this page draws no bands.
        EXPECT_EQ(tableArea(), fresh.display().copy(0, 0, 340, 508));
    }
}

} // namespace
