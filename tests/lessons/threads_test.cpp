// The threads chapter driven through the lesson screen: pictures, layouts,
// legends and wipes of a walk, the look-up marks, the pointing exercise,
// the summary and the hand-over, as a pupil meets them.
#include "ui/canvas_test_util.h"
#include "viewer/lesson_fixture.h"

#include "lessons/threads/threads.h"
#include "lessons/threads/threads_texts.h"
#include "viewer/lesson_frames.h"

#include "content/page_tables_texts.h"
#include "content/thread_table_geometry.h"

#include "ui/fonts.h"

#include <QApplication>
#include <QMouseEvent>

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <tuple>

using ui::colour;
using ui::Palette;

namespace {

using namespace Qt::Literals::StringLiterals;
namespace tt = content::thread_table;

// Fixture for the threads chapter: it drives the lesson screen page by page and reads back what
// the canvas logged in `drawn`. Its helpers name the pictures, the layout and the legend from
// those records, and `marks` keeps the look-up boxes across steps so each page's marks can be
// checked.
class ThreadsTest : public viewer_test::LessonTest {
protected:
    void SetUp() override
    {
        LessonTest::SetUp();
        // Each picture gets its own size, 100 + 4i by 40 + 2i. For example schrveba.bmp at i = 4
        // is 116 by 48. This lets fileIn tell which file a box shows from its size alone.
        const QStringList files {u"boutje.bmp"_s, u"bankschr.bmp"_s, u"schbevor.bmp"_s, u"schbewor.bmp"_s,
            u"schrveba.bmp"_s, u"schbeves.bmp"_s, u"schrbeba.bmp"_s, u"schbeweg.bmp"_s, u"schrspoe.bmp"_s};
        for (int i = 0; i < files.size(); ++i)
            pics.sizes.insert(files[i], QSize(100 + 4 * i, 40 + 2 * i));
        // The chapter is registered under this name before open() is called, so the lesson can be
        // opened on the threads chapter.
        viewer::ChapterRegistry::instance().add(u"LessonThreads", std::make_unique<lessons::LessonThreads>());
        open(state::Subject::Threads, state::ChapterId::Threads);
    }

    // Finds the file shown in a box by matching its picture's size against pics.sizes. It returns
    // an empty string when the box is hidden or holds no picture, and "?" when no registered size
    // matches. This depends on the sizes being distinct, so a test that inserts its own size must
    // keep it unique.
    QString fileIn(int box) const
    {
        const ui::PictureBox* p = lesson->picture(box);
        if (!p->visible() || p->picture().isNull())
            return {};
        for (auto it = pics.sizes.begin(); it != pics.sizes.end(); ++it)
            if (*it == p->picture().size())
                return it.key();
        return u"?"_s;
    }
    // Top-left corner of the box, in twips.
    QPointF at(int box) const { return {lesson->picture(box)->left(), lesson->picture(box)->top()}; }

    void step(ui::Control* button)
    {
        // forget() first, so `drawn` holds only what this click draws. followMarks then applies
        // that drawing to `marks`, which outlives the step.
        forget();
        click(button);
        followMarks();
    }
    void pressAt(double x, double y)
    {
        forget();
        // Twips are turned into pixels, and 0.5 is added so the press lands on the centre of the
        // pixel.
        const QPointF pos(ui::px(x) + 0.5, ui::px(y) + 0.5);
        QMouseEvent press(
            QEvent::MouseButtonPress, pos, lesson->mapToGlobal(pos), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(lesson, &press);
        QMouseEvent release(
            QEvent::MouseButtonRelease, pos, lesson->mapToGlobal(pos), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(lesson, &release);
        testing_support::settle();
        // Like step, the drawing this press caused is folded into `marks`.
        followMarks();
    }
    // The exclusive-or boxes standing on the table: a box drawn twice is
    // gone, a table drawn over them wipes them all.
    void followMarks()
    {
        for (const ui::DrawRecord& r : drawn) {
            // A clear of the canvas removes every mark.
            if (r.kind == ui::DrawRecord::Clear)
                marks.clear();
            if (r.kind != ui::DrawRecord::BoxFilled)
                continue;
            const QRectF box(QPointF(r.x1, r.y1), QPointF(r.x2, r.y2));
            // Boxes in mode 13 are never toggled. One that covers the point (6000, 2000) drops all
            // the marks.
            if (r.mode == 13) {
                if (box.contains(QPointF(6000, 2000)))
                    marks.clear();
                continue;
            }
            // Any other filled box toggles: if an equal box already stands it is removed,
            // otherwise it is added. So a box drawn twice leaves nothing, as the marks do on the
            // canvas.
            const auto it = std::find(marks.begin(), marks.end(), box);
            if (it != marks.end())
                marks.erase(it);
            else
                marks.push_back(box);
        }
    }
    // Positions only: the chapter's own mark table for the page, with the colours dropped.
    std::vector<QRectF> expectedMarks(int page) const
    {
        std::vector<QRectF> boxes;
        for (const viewer::MarkBox& m : lessons::threadLookupMarks(page))
            boxes.push_back(m.box);
        return boxes;
    }
    bool sameSet(std::vector<QRectF> a, std::vector<QRectF> b) const
    {
        // Order does not matter: both copies are sorted by left, top and right, then compared
        // element by element. Duplicates are kept, so the counts must match too.
        auto less = [](const QRectF& p, const QRectF& q) {
            return std::make_tuple(p.left(), p.top(), p.right()) < std::make_tuple(q.left(), q.top(), q.right());
        };
        std::sort(a.begin(), a.end(), less);
        std::sort(b.begin(), b.end(), less);
        return a == b;
    }
    // The legend the page's drawings left: its first red value.
    QString legend() const
    {
        QString first;
        bool cleared = false;
        for (const ui::DrawRecord& r : drawn) {
            // The box filled at (215, 3215) counts as the legend area being cleared. Red text seen
            // before it is forgotten, so the result is the first red line drawn in y 3215 to 4825
            // after the last such clear. The result is empty when no clear was drawn during the
            // step.
            if (r.kind == ui::DrawRecord::BoxFilled && r.x1 == 215 && r.y1 == 3215) {
                cleared = true;
                first.clear();
            }
            if (cleared && first.isEmpty() && r.kind == ui::DrawRecord::Text && r.y1 >= 3215 && r.y1 < 4825
                && r.colour == colour(Palette::red))
                first = r.text;
        }
        return first;
    }
    // The last black bar drawn tells the layout: the one at x 5000 from the
    // top (table) or the one across the width at y 3000 (legend).
    QString layout() const
    {
        QString l;
        // Only black boxes that start above y 3030 count, and the last one wins. The result is
        // empty if the step drew neither bar.
        for (const ui::DrawRecord& r : drawn)
            if (r.kind == ui::DrawRecord::BoxFilled && r.colour == colour(Palette::black) && r.y1 < 3030) {
                if (r.x1 == 5000 && r.y1 == 0)
                    l = u"table"_s;
                else if (r.x2 == 9600 && r.y1 == 3000)
                    l = u"legend"_s;
            }
        return l;
    }

    // The boxes believed to stand on the canvas. They change only through followMarks or when a
    // test assigns them.
    std::vector<QRectF> marks;
};

// Expected contents for one page: the file in each box and its top-left in twips. An empty file
// means the box is hidden or blank, and its position is then not checked.
struct WalkRow {
    int page;
    QString picture1;
    QPointF at1;
    QString picture2;
    QPointF at2;
};

// The top-left position shared by several of the chapter's pictures.
const QPointF kTop(500, 700);

TEST_F(ThreadsTest, AWalkForwardShowsEachPagesPicturesAndNoWipeOntoPageOne)
{
    const std::vector<WalkRow> rows {
        {1, u"boutje.bmp"_s, {1000, 1000}, {}, {}},
        {2, u"bankschr.bmp"_s, {1000, 200}, {}, {}},
        {3, u"schbevor.bmp"_s, kTop, {}, {}},
        {4, u"schbewor.bmp"_s, kTop, {}, {}},
        {5, u"schbevor.bmp"_s, kTop, u"schrveba.bmp"_s, {6000, 3400}},
        {6, u"schbevor.bmp"_s, kTop, u"schrveba.bmp"_s, {6000, 3400}},
        {7, u"schbeves.bmp"_s, {200, 400}, u"schrveba.bmp"_s, {6000, 3400}},
        {12, u"schbeves.bmp"_s, {200, 400}, u"schrveba.bmp"_s, {6000, 3400}},
        {13, u"schbeves.bmp"_s, {200, 400}, {}, {}},
        {15, {}, {}, u"schrveba.bmp"_s, {1000, 800}},
        {16, u"schbeves.bmp"_s, {200, 400}, {}, {}},
        {19, u"schbeves.bmp"_s, {200, 400}, {}, {}},
    };
    // Index of the next row to match. Pages without a row are stepped through and only checked for
    // wipes and legends.
    size_t next = 0;
    // Stops at page 19, where the pointing exercise begins and Next is off.
    while (lesson->currentPage() < 19) {
        const int from = lesson->currentPage();
        step(lesson->nextButton);
        const int page = lesson->currentPage();
        SCOPED_TRACE(page);
        // Only the step from page 0 onto page 1 draws without a wipe.
        EXPECT_EQ(wipes().empty(), from == 0);
        if (next < rows.size() && rows[next].page == page) {
            const WalkRow& want = rows[next++];
            EXPECT_EQ(fileIn(1), want.picture1);
            if (!want.picture1.isEmpty())
                EXPECT_EQ(at(1), want.at1);
            EXPECT_EQ(fileIn(2), want.picture2);
            if (!want.picture2.isEmpty())
                EXPECT_EQ(at(2), want.at2);
        }
        if (page == 3 || page == 5)
            EXPECT_EQ(legend(), u"Driehoekige schroefdraad."_s);
        if (page == 4)
            EXPECT_EQ(legend(), u"Trapeziumschroefdraad."_s);
        if (page == 3)
            EXPECT_EQ(layout(), u"legend"_s);
        if (page == 13) {
            EXPECT_EQ(layout(), u"table"_s);
            EXPECT_EQ(legend(), u"= spoed."_s);
        }
    }
    // Every listed row was reached, in order.
    EXPECT_EQ(next, rows.size());
    EXPECT_FALSE(lesson->nextButton->enabled());
    EXPECT_TRUE(lesson->pointing());
}

TEST_F(ThreadsTest, AWalkBackFromTheLastPageRestoresEachPagesFigure)
{
    // forwardTo(18), then Next is re-enabled before every step to get past the pointing questions
    // of pages 19 to 23 and reach 31.
    forwardTo(18);
    lesson->nextButton->setEnabled(true);
    while (lesson->currentPage() < 31) {
        lesson->nextButton->setEnabled(true);
        step(lesson->nextButton);
    }
    struct Back {
        int page;
        QString picture1;
        QString picture2;
        QString layout;
        QString legend; // empty: not drawn again on this step
    };
    const std::vector<Back> rows {
        {26, u"schbeweg.bmp"_s, {}, u"legend"_s, {}},
        {25, u"schbewor.bmp"_s, u"schrbeba.bmp"_s, {}, u"Trapeziumschroefdraad."_s},
        {24, u"schbewor.bmp"_s, {}, {}, {}},
        {23, u"schbeves.bmp"_s, {}, u"table"_s, u"= spoed."_s},
        {14, u"schbeves.bmp"_s, {}, {}, {}},
        {12, u"schbeves.bmp"_s, u"schrveba.bmp"_s, u"legend"_s, u"Driehoekige schroefdraad."_s},
        {6, u"schbevor.bmp"_s, u"schrveba.bmp"_s, {}, {}},
        {4, u"schbewor.bmp"_s, {}, {}, u"Trapeziumschroefdraad."_s},
        {3, u"schbevor.bmp"_s, {}, {}, u"Driehoekige schroefdraad."_s},
        {2, u"bankschr.bmp"_s, {}, {}, {}},
        {1, u"boutje.bmp"_s, {}, {}, {}},
    };
    size_t next = 0;
    while (lesson->currentPage() > 1) {
        step(lesson->backButton);
        const int page = lesson->currentPage();
        SCOPED_TRACE(page);
        // Every back step wipes, including the one onto page 1. Going from 1 back to 0 does not
        // wipe.
        EXPECT_FALSE(wipes().empty());
        if (next < rows.size() && rows[next].page == page) {
            const Back& want = rows[next++];
            EXPECT_EQ(fileIn(1), want.picture1);
            EXPECT_EQ(fileIn(2), want.picture2);
            if (!want.layout.isEmpty())
                EXPECT_EQ(layout(), want.layout);
            if (!want.legend.isEmpty())
                EXPECT_EQ(legend(), want.legend);
        }
        // Coming back onto page 18 ends the exercise and turns Next on again.
        if (page == 18) {
            EXPECT_TRUE(lesson->nextButton->enabled());
            EXPECT_FALSE(lesson->pointing());
        }
        // Going back onto page 2 clears the canvas.
        if (page == 2)
            EXPECT_TRUE(std::any_of(
                drawn.begin(), drawn.end(), [](const ui::DrawRecord& r) { return r.kind == ui::DrawRecord::Clear; }));
    }
    EXPECT_EQ(next, rows.size());
}

TEST_F(ThreadsTest, AMissingPictureLeavesItsBoxEmptyAndThePageDrawn)
{
    // With no size registered for bankschr.bmp, page 2, which is two steps from page 0, leaves its
    // first box empty but still prints its text.
    pics.sizes.remove(u"bankschr.bmp"_s);
    step(lesson->nextButton);
    step(lesson->nextButton);
    EXPECT_TRUE(lesson->firstPicture->picture().isNull());
    EXPECT_TRUE(printed(u"Bewegingsschroefdraad."_s));
    EXPECT_TRUE(printed(u"Draai je aan de hendel, dan schuift de bek heen en weer."_s));
}

TEST_F(ThreadsTest, TheSymbolLegendStandsOnFourLinesWithLoweredDigitsAndRedExplanations)
{
    forwardTo(12);
    step(lesson->nextButton);
    // Columns are counted in average character widths and lines in line heights, both from the
    // canvas metrics. Legend line i stands at y 3450 + i·line. For example "= spoed." in column 6
    // starts five average widths from the left.
    const double column = lesson->canvas().metricRow().averageTwips;
    const double line = lesson->canvas().metricRow().lineTwips;
    struct Want {
        QString value;
        int column;
    };
    const std::vector<Want> wants {
        {u"= spoed."_s, 6}, {u"= buitendiameter."_s, 11}, {u"= kerndiameter."_s, 14}, {u"= flankdiameter."_s, 14}};
    for (size_t i = 0; i < wants.size(); ++i) {
        SCOPED_TRACE(wants[i].value.toStdString());
        const auto it = std::find_if(
            drawn.begin(), drawn.end(), [&](const ui::DrawRecord& r) { return r.text == wants[i].value; });
        ASSERT_NE(it, drawn.end());
        EXPECT_EQ(it->y1, 3450 + i * line);
        EXPECT_EQ(it->x1, (wants[i].column - 1) * column);
        EXPECT_EQ(it->colour, colour(Palette::red));
    }
    // The 1 of d1 lies 60 twips below its letter.
    const auto d = std::find_if(drawn.begin(), drawn.end(),
        [&](const ui::DrawRecord& r) { return r.text == u"d"_s && r.y1 == 3450 + 2 * line; });
    ASSERT_NE(d, drawn.end());
    // The record after "d" is the digit "1", drawn 60 twips lower. The text after the digit
    // returns to the letter's baseline.
    EXPECT_EQ((d + 1)->text, u"1"_s);
    EXPECT_EQ((d + 1)->y1, d->y1 + 60);
    EXPECT_EQ((d + 2)->y1, d->y1);
}

// Every lowered index digit of the chapter (d1, D1, d2, D2 in headings,
// body lines and the legend) is drawn after its letter, clear of it, at
// zoom 1 (640 by 480), 1.6 (1024 by 768) and 2.25 (1920 by 1080).
TEST_F(ThreadsTest, EveryLoweredIndexDigitStandsAfterItsLetterAtEveryZoom)
{
    // Each pair of texts is measured once. Later draws of the same pair only add to the count.
    std::set<std::pair<QString, QString>> pairs; // text before, its digit
    int indices = 0;
    while (lesson->currentPage() < 31) {
        lesson->nextButton->setEnabled(true); // past the pointing questions
        step(lesson->nextButton);
        const int page = lesson->currentPage();
        // Adjacent text records form an index when the first ends in d or D and the second is a
        // single digit drawn lower.
        for (size_t i = 0; i + 1 < drawn.size(); ++i) {
            const ui::DrawRecord& letter = drawn[i];
            const ui::DrawRecord& digit = drawn[i + 1];
            if (letter.kind != ui::DrawRecord::Text || digit.kind != ui::DrawRecord::Text
                || !(letter.text.endsWith(u'd') || letter.text.endsWith(u'D')) || digit.text.size() != 1
                || !digit.text[0].isDigit() || digit.y1 <= letter.y1)
                continue;
            ++indices;
            if (!pairs.insert({letter.text, digit.text}).second)
                continue; // the same text drawn again
            SCOPED_TRACE(testing::Message()
                << "page " << page << ": " << letter.text.toStdString() << " " << digit.text.toStdString());
            for (double zoom : {1.0, 1.6, 2.25}) {
                // inkAlone gives the bounds of each record's own ink at the zoom. The digit's left
                // ink must lie right of the letter's right ink.
                const QRect before = canvas_test::inkAlone(lesson->canvas(), letter, zoom).bounds;
                const QRect lowered = canvas_test::inkAlone(lesson->canvas(), digit, zoom).bounds;
                EXPECT_LT(before.right(), lowered.left()) << "zoom " << zoom;
            }
        }
    }
    // At least 20 lowered digits must appear across pages 1 to 31.
    EXPECT_GE(indices, 20);
}

TEST_F(ThreadsTest, BackFromOneToZeroIsNotWipedAndBringsTheBlackTitlePage)
{
    // Onto page 1 and straight back to 0.
    step(lesson->nextButton);
    step(lesson->backButton);
    EXPECT_TRUE(wipes().empty());
    EXPECT_FALSE(lesson->firstPicture->visible());
    EXPECT_FALSE(lesson->secondPicture->visible());
    EXPECT_TRUE(printed(u"Schroefdraad."_s));
    EXPECT_TRUE(printed(u"Toegepast bij een bankschroef en de beitelslede van een draaibank."_s));
}

TEST_F(ThreadsTest, TheMarksStandingAreThoseOfTheCurrentPageAfterEveryStep)
{
    forwardTo(12);
    step(lesson->nextButton); // 13: the table, no marks
    EXPECT_TRUE(marks.empty());
    // Up to 18, down to 14, up to 17, down to 13: forward and back stops.
    const std::vector<ui::Control*> steps {lesson->nextButton, lesson->nextButton, lesson->nextButton,
        lesson->nextButton, lesson->nextButton, lesson->backButton, lesson->backButton, lesson->backButton,
        lesson->backButton, lesson->nextButton, lesson->nextButton, lesson->nextButton, lesson->backButton,
        lesson->backButton, lesson->backButton, lesson->backButton};
    // After each step the standing marks must be exactly the current page's marks. So every step
    // must remove the old marks and draw the new ones.
    for (ui::Control* b : steps) {
        step(b);
        SCOPED_TRACE(lesson->currentPage());
        EXPECT_TRUE(sameSet(marks, expectedMarks(lesson->currentPage())));
    }
    forwardTo(18);
    // The marks are seeded with page 18's boxes, so the next step starts from a known state.
    marks = expectedMarks(18);
    // Leaving for 19 must toggle page 18's boxes away.
    step(lesson->nextButton); // 19: the marks of 18 removed
    EXPECT_TRUE(marks.empty());
    step(lesson->backButton); // back to 18 ends the exercise
    EXPECT_TRUE(sameSet(marks, expectedMarks(18)));
    EXPECT_TRUE(lesson->nextButton->enabled());
    EXPECT_FALSE(lesson->pointing());
}

TEST_F(ThreadsTest, ARightPressOnEachExercisePageMovesOnToTheNextQuestion)
{
    forwardTo(19);
    struct Cell {
        int page;
        int row;
        int column;
    };
    // The cell asked on each page is pressed at the centre of its row and column band.
    const std::vector<Cell> cells {
        {19, 3, tt::NutCore}, {20, 12, tt::Flank}, {21, 7, tt::Outer}, {22, 2, tt::Pitch}, {23, 10, tt::BoltCore}};
    for (const Cell& cell : cells) {
        SCOPED_TRACE(cell.page);
        ASSERT_EQ(lesson->currentPage(), cell.page);
        // Page 19 is exempt from the printed-question check.
        EXPECT_TRUE(printed(lessons::threads::pointingQuestion(cell.page).toString()) || cell.page == 19);
        pressAt((tt::columnLeft(cell.column) + tt::columnRight(cell.column)) / 2,
            (tt::rowTop(cell.row) + tt::rowBottom(cell.row)) / 2);
        // A right press shows kPointedRight and moves on exactly one page.
        ASSERT_FALSE(dialogs.shown().empty());
        EXPECT_EQ(dialogs.shown().back().text, content::texts::kPointedRight.toString());
        EXPECT_EQ(lesson->currentPage(), cell.page + 1);
    }
    // After page 23 the walk is on page 24: the exercise is over, Next is on, and the trapezoid
    // legend stands.
    EXPECT_FALSE(lesson->pointing());
    EXPECT_TRUE(lesson->nextButton->enabled());
    EXPECT_EQ(layout(), u"legend"_s);
    EXPECT_EQ(legend(), u"Trapeziumschroefdraad."_s);
}

TEST_F(ThreadsTest, APressOnTheSketchOrRightOfTheTableIsJudgedAsThePupilMeansIt)
{
    // With this size the first picture covers (3000, 2295), which the last check relies on. It
    // still differs from every other registered size.
    pics.sizes.insert(u"schbeves.bmp"_s, QSize(296, 170)); // the drawing's own size
    lesson->hidePanelControls(); // as the sub-menu prepares the thread chapters
    forwardTo(19);
    ASSERT_TRUE(lesson->firstPicture->visible());
    struct Case {
        int page;
        double x, y;
        QStringView message; // empty: none
    };
    // Presses on the drawing or the sketch area get kPointInTable. At x 9550 page 19 shows no
    // dialog, while page 20 counts the same x as its flank column.
    const Case cases[] = {
        {19, 3000, 2295, content::texts::kPointInTable}, // on the thread drawing
        {19, 4500, 4500, content::texts::kPointInTable}, // on the sketch area beside it
        {19, 9550, 2300, {}}, // right of the flank column, on another column's page
        {20, 9550, 4850, content::texts::kPointedRight}, // the flank column runs on
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "page " << c.page << " at " << c.x << ", " << c.y);
        // Each case first stands on its page and then counts the dialogs, so a case with no
        // message must leave the count unchanged.
        lesson->standOn(c.page);
        const size_t before = dialogs.shown().size();
        testing_support::clickAt(lesson, c.x, c.y);
        testing_support::settle();
        if (c.message.isEmpty()) {
            EXPECT_EQ(dialogs.shown().size(), before);
            continue;
        }
        ASSERT_EQ(dialogs.shown().size(), before + 1);
        EXPECT_EQ(dialogs.shown().back().text, c.message.toString());
    }
    EXPECT_TRUE(lesson->firstPicture->pixelRect().contains(ui::px(3000), ui::px(2295)));
}

TEST_F(ThreadsTest, BackFromTwentyOneKeepsNextDisabledAndARepaintStillJudgesAPress)
{
    forwardTo(19);
    // Back from 21 lands on 20 with Next still off, because the question there is asked again.
    lesson->standOn(21);
    step(lesson->backButton);
    EXPECT_EQ(lesson->currentPage(), 20);
    EXPECT_FALSE(lesson->nextButton->enabled());
    // Standing on 21 with pointing off, a repaint turns pointing back on, and pressing row 7 of
    // the outer column advances to 22.
    lesson->standOn(21);
    lesson->setPointing(false);
    forget();
    lesson->refresh();
    testing_support::settle();
    EXPECT_TRUE(lesson->pointing());
    pressAt((tt::columnLeft(tt::Outer) + tt::columnRight(tt::Outer)) / 2, (tt::rowTop(7) + tt::rowBottom(7)) / 2);
    EXPECT_EQ(lesson->currentPage(), 22);
}

TEST_F(ThreadsTest, BackFromTwentyFourAsksTheLastQuestionAgainWithNextEnabled)
{
    // Back from 24 onto 23 restores the table and question 23, with pointing on and Next enabled.
    lesson->standOn(24);
    step(lesson->backButton);
    EXPECT_EQ(layout(), u"table"_s);
    EXPECT_EQ(legend(), u"= spoed."_s);
    EXPECT_TRUE(printed(lessons::threads::pointingQuestion(23).toString()));
    EXPECT_TRUE(lesson->pointing());
    EXPECT_TRUE(lesson->nextButton->enabled());
    // Exactly one picture is loaded, and it is requested as "Schbeves.bmp".
    EXPECT_EQ(pics.loads, std::vector<QString> {u"Schbeves.bmp"_s});
}

TEST_F(ThreadsTest, TheTrapezoidalPartShowsItsPicturesAndTable)
{
    // Page 23 left the bolt and nut standing at the top left.
    lesson->standOn(23);
    // Recreates the state that page 23 leaves: schbeves.bmp shown at (500, 700).
    lesson->firstPicture->setPicture(viewer::loadPicture(u"schbeves.bmp"));
    lesson->firstPicture->move(500, 700);
    lesson->firstPicture->setVisible(true);
    step(lesson->nextButton);
    ASSERT_EQ(lesson->currentPage(), 24);
    EXPECT_EQ(fileIn(1), u"schbewor.bmp"_s);
    EXPECT_EQ(layout(), u"legend"_s);
    EXPECT_EQ(legend(), u"Trapeziumschroefdraad."_s);
    const std::vector<WalkRow> rows {
        {25, u"schbewor.bmp"_s, kTop, u"schrbeba.bmp"_s, {6000, 3400}},
        {26, u"schbeweg.bmp"_s, kTop, u"schrbeba.bmp"_s, {6000, 3400}},
        {27, u"schbeweg.bmp"_s, kTop, {}, {}},
        {28, u"schbeweg.bmp"_s, kTop, {}, {}},
        {29, u"schbeweg.bmp"_s, kTop, {}, {}},
        {30, u"schrspoe.bmp"_s, {1500, 700}, {}, {}},
        {31, u"schrspoe.bmp"_s, {1500, 700}, {}, {}},
    };
    for (const WalkRow& want : rows) {
        step(lesson->nextButton);
        SCOPED_TRACE(want.page);
        ASSERT_EQ(lesson->currentPage(), want.page);
        EXPECT_EQ(fileIn(1), want.picture1);
        // Unlike the first walk, the position is checked on every row here.
        EXPECT_EQ(at(1), want.at1);
        EXPECT_EQ(fileIn(2), want.picture2);
        if (want.page == 27)
            EXPECT_EQ(layout(), u"table"_s);
    }
    step(lesson->backButton);
    step(lesson->backButton); // 29 back: left 195
    EXPECT_EQ(fileIn(1), u"schbeweg.bmp"_s);
    EXPECT_EQ(at(1), QPointF(195, 700));
    // Then from 27 back onto 26.
    lesson->standOn(27);
    step(lesson->backButton); // 26 back: legend layout again, no second picture
    EXPECT_EQ(layout(), u"legend"_s);
    EXPECT_EQ(fileIn(2), QString());
}

TEST_F(ThreadsTest, TheSummaryShowsNoTableAndBackIsDisabledThenTheQuizOpens)
{
    lesson->standOn(31);
    // From 31 onto the summary page, where Back is off.
    step(lesson->nextButton);
    EXPECT_FALSE(lesson->backButton->enabled());
    EXPECT_TRUE(printed(u"Trapeziumvormig of vierkant."_s));
    EXPECT_TRUE(printed(u"geeft de buitendiameter van een moer aan."_s));
    // A repaint of the summary draws no light-grey box at (0, 3000) and no table text.
    forget();
    lesson->refresh();
    testing_support::settle();
    for (const ui::DrawRecord& r : drawn)
        EXPECT_FALSE(
            r.kind == ui::DrawRecord::BoxFilled && r.colour == colour(Palette::lightGrey) && r.x1 == 0 && r.y1 == 3000);
    EXPECT_FALSE(printed(u"Tr 20 x 2"_s));
    // Next on the summary hides the lesson and requests quiz topic 7 exactly once.
    step(lesson->nextButton);
    EXPECT_FALSE(lesson->shown());
    ASSERT_EQ(quiz->requests.size(), 1u);
    EXPECT_EQ(quiz->requests[0].topic, 7);
    EXPECT_TRUE(quiz->shown());
}

TEST_F(ThreadsTest, EveryPageStaysInsideTheTextBand)
{
    std::map<int, bool> seen;
    auto check = [&] {
        const int page = lesson->currentPage();
        for (const ui::DrawRecord& r : drawn) {
            // Only text at y 5100 or below is checked. Its ink must end above kScreenBottom, and
            // its right edge, measured at the record's own font size, must not pass 7825.
            if (r.kind != ui::DrawRecord::Text || r.y1 < 5100 || r.text.isEmpty())
                continue;
            SCOPED_TRACE(r.text.toStdString());
            EXPECT_LE(canvas_test::inkBottom(lesson->canvas(), r), viewer::kScreenBottom) << page;
            lesson->canvas().setFontSize(r.fontSize);
            EXPECT_LE(r.x1 + lesson->canvas().textWidth(r.text), 7825) << page;
        }
        seen[page] = true;
    };
    while (lesson->currentPage() < 31) {
        // Next is forced on for pages 19 to 23 to walk past the pointing questions.
        if (lesson->currentPage() >= 19 && lesson->currentPage() <= 23)
            lesson->nextButton->setEnabled(true);
        step(lesson->nextButton);
        check();
    }
    // Pages 1 to 31 were each checked after arriving on them, which makes 31 pages.
    EXPECT_EQ(seen.size(), 31u);
}

// The look-up marks of pages 14 to 18, drawn alone on a canvas.
TEST(ThreadLookUpMarks, AreExclusiveOrAndVanishWhenDrawnAgain)
{
    ui::Canvas c;
    c.setBackColor(colour(Palette::lightGrey));
    const auto marks = lessons::threadLookupMarks(17);
    // Snapshot taken before any mark is drawn, compared again at the end.
    const QImage before = c.display();
    std::vector<ui::DrawRecord> log;
    c.setDrawLog(&log);
    viewer::drawMarks(c, marks);
    c.setDrawLog(nullptr);
    // drawMarks leaves the canvas back in CopyPen after drawing in XorPen.
    EXPECT_EQ(c.drawMode(), ui::Canvas::CopyPen);
    // Page 17 has three marks, each a filled box drawn with XorPen.
    ASSERT_EQ(log.size(), 3u);
    for (const auto& r : log) {
        EXPECT_EQ(r.kind, ui::DrawRecord::BoxFilled);
        EXPECT_EQ(r.mode, ui::Canvas::XorPen);
    }
    EXPECT_EQ(log[2].colour, colour(Palette::darkGrey));
    // White over grey gives #3F3F3F, dark grey over grey #404040.
    EXPECT_EQ(canvas_test::pixelAt(c, 6000, 4000), QColor(0x3f, 0x3f, 0x3f));
    EXPECT_EQ(canvas_test::pixelAt(c, 7700, 2000), QColor(0x3f, 0x3f, 0x3f));
    EXPECT_EQ(canvas_test::pixelAt(c, 8400, 2000), QColor(0x40, 0x40, 0x40));
    // Pixels outside the marks keep the background.
    EXPECT_EQ(canvas_test::pixelAt(c, 9000, 2000), colour(Palette::lightGrey));
    // Drawing the same marks a second time gives back the original image exactly.
    viewer::drawMarks(c, marks);
    EXPECT_EQ(c.display(), before);
}

TEST(ThreadLookUpMarks, LieOnTheTablesColumns)
{
    // The metric table's columns end at 6155, 6730, 7315, 8060, 8785 and the edge.
    EXPECT_TRUE(lessons::threadLookupMarks(13).empty());
    EXPECT_TRUE(lessons::threadLookupMarks(19).empty());
    const auto p17 = lessons::threadLookupMarks(17);
    ASSERT_EQ(p17.size(), 3u);
    // The third mark on page 17 uses colour 8.
    EXPECT_EQ(p17[2].colour, 8);
    for (int page = 14; page <= 18; ++page)
        for (const auto& m : lessons::threadLookupMarks(page))
            EXPECT_GE(m.box.left(), 5040) << page; // inside the table's field
}

TEST(ThreadLookUpMarks, FollowTheMetricTablesBands)
{
    // The x band edges are the column edges plus the field's right edge. The y band edges are the
    // header top plus each row top from 0 to kRows.
    std::vector<double> xs(tt::kColumnEdges.begin(), tt::kColumnEdges.end());
    xs.push_back(tt::kFieldRight);
    std::vector<double> ys {tt::kHeaderTop};
    for (int k = 0; k <= tt::kRows; ++k)
        ys.push_back(tt::rowTop(k));
    // Each edge of a mark lies just inside a band edge: at most 30 twips.
    auto near = [](const std::vector<double>& edges, double v, bool fromLeft) {
        // A left or top edge must lie 0 to 30 twips after a band edge, and a right or bottom edge
        // 0 to 30 twips before one. For example, a left edge at 6160 matches the band edge at
        // 6155.
        for (double e : edges)
            if (fromLeft ? (v >= e && v <= e + 30) : (v <= e && v >= e - 30))
                return true;
        return false;
    };
    for (int page = 14; page <= 18; ++page)
        for (const auto& m : lessons::threadLookupMarks(page)) {
            SCOPED_TRACE(testing::Message() << "page " << page << " box " << m.box.left() << ", " << m.box.top());
            EXPECT_TRUE(near(xs, m.box.left(), true));
            EXPECT_TRUE(near(xs, m.box.right(), false));
            EXPECT_TRUE(near(ys, m.box.top(), true));
            EXPECT_TRUE(near(ys, m.box.bottom(), false));
        }
}

} // namespace
