// The fasteners chapter driven through the lesson screen: pictures, the
// bolt legend, the highlighted M10 cell, the summary and the hand-over.
#include "ui/canvas_test_util.h"
#include "viewer/lesson_fixture.h"

#include "lessons/threads/fasteners.h"

#include "ui/fonts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>

using ui::colour;
using ui::Palette;

namespace {

using namespace Qt::Literals::StringLiterals;

// Registers LessonFasteners and opens it under Threads, then replays each step's draw log into
// cells and legend, so that the tests can compare what remains highlighted with
// fastenerColumnMarks.
class FastenersTest : public viewer_test::LessonTest {
protected:
    void SetUp() override
    {
        LessonTest::SetUp();
        // Each file gets its own size, (100 + 4i) by (40 + 2i), so fileIn can tell which file a
        // box shows from its size alone; steeksl.bmp, index 3, is 112 by 46.
        const QStringList files {u"boutje.bmp"_s, u"zeskeenv.bmp"_s, u"zeskbout.bmp"_s, u"steeksl.bmp"_s,
            u"cilkblok.bmp"_s, u"inbus.bmp"_s, u"inbussl.bmp"_s, u"verzschr.bmp"_s, u"cilschro.bmp"_s};
        for (int i = 0; i < files.size(); ++i)
            pics.sizes.insert(files[i], QSize(100 + 4 * i, 40 + 2 * i));
        viewer::ChapterRegistry::instance().add(u"LessonFasteners", std::make_unique<lessons::LessonFasteners>());
        open(state::Subject::Threads, state::ChapterId::Fasteners);
    }
    // Returns an empty string for a hidden or empty box, and "?" when the picture's size matches
    // no file of the table.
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
    // The box's top-left corner, which the Row table checks.
    QPointF at(int box) const { return {lesson->picture(box)->left(), lesson->picture(box)->top()}; }
    void step(ui::Control* button)
    {
        // Clears the previous draws so that follow replays only this step's records; cells and
        // legend carry over between steps.
        forget();
        click(button);
        follow();
    }
    // The highlights on the screen: an exclusive-or box drawn twice is gone;
    // a table drawn or the area cleared wipes them. And whether the legend
    // stands: its grey field drawn, white boxes over its bar remove it.
    void follow()
    {
        for (const ui::DrawRecord& r : drawn) {
            if (r.kind == ui::DrawRecord::Clear) {
                cells.clear();
                legend = false;
            }
            if (r.kind != ui::DrawRecord::BoxFilled)
                continue;
            const QRectF box(QPointF(r.x1, r.y1), QPointF(r.x2, r.y2));
            // Boxes in any mode other than 13 toggle: the first draw of a rectangle adds it, an
            // identical second draw removes it.
            if (r.mode != 13) {
                const auto it = std::find(cells.begin(), cells.end(), box);
                if (it != cells.end())
                    cells.erase(it);
                else
                    cells.push_back(box);
                continue;
            }
            // A mode-13 box that covers the point (3000, 4300) wipes all highlights.
            if (box.contains(QPointF(3000, 4300)))
                cells.clear();
            if (r.x1 == 6345 && r.y1 == 0 && r.colour == colour(Palette::lightGrey))
                legend = true;
            if (r.x1 == 6300 && r.y1 == 0 && r.colour == colour(Palette::white))
                legend = false;
        }
    }
    // The highlight rectangles a page should show, taken from the same fastenerColumnMarks the
    // chapter uses.
    std::vector<QRectF> expected(int page) const
    {
        std::vector<QRectF> boxes;
        for (const viewer::MarkBox& m : lessons::fastenerColumnMarks(page))
            boxes.push_back(m.box);
        return boxes;
    }
    std::vector<QRectF> cells;
    bool legend = false;
};

struct Row {
    int page;
    QString picture1;
    QPointF at1;
    QString picture2;
    QPointF at2;
};

TEST_F(FastenersTest, AWalkThroughTheChapterShowsEachPagesPicturesLegendAndOneHighlightedCell)
{
    // Rows exist only for pages whose pictures are checked; next advances when the walk reaches a
    // row's page.
    const std::vector<Row> rows {
        {1, u"boutje.bmp"_s, {1000, 1000}, {}, {}},
        {2, u"boutje.bmp"_s, {1000, 1000}, u"zeskeenv.bmp"_s, {1000, 3000}},
        {3, u"boutje.bmp"_s, {1000, 1000}, u"zeskeenv.bmp"_s, {1000, 3000}},
        {4, u"zeskbout.bmp"_s, {150, 250}, {}, {}},
        {8, u"zeskbout.bmp"_s, {150, 250}, u"steeksl.bmp"_s, {6400, 3300}},
        {10, u"zeskbout.bmp"_s, {150, 250}, {}, {}},
        {18, u"cilkblok.bmp"_s, {700, 800}, {}, {}},
        {19, u"inbus.bmp"_s, {150, 700}, {}, {}},
        {20, u"inbus.bmp"_s, {150, 700}, u"inbussl.bmp"_s, {6400, 3300}},
        {21, u"inbus.bmp"_s, {150, 700}, {}, {}},
        {23, u"verzschr.bmp"_s, {1200, 400}, {}, {}},
        {24, u"verzschr.bmp"_s, {1200, 400}, u"cilkblok.bmp"_s, {500, 3200}},
        {25, u"cilschro.bmp"_s, {1200, 400}, u"cilkblok.bmp"_s, {500, 3200}},
        {26, {}, {}, u"cilkblok.bmp"_s, {500, 3200}},
    };
    size_t next = 0;
    while (lesson->currentPage() < 27) {
        const int from = lesson->currentPage();
        step(lesson->nextButton);
        const int page = lesson->currentPage();
        SCOPED_TRACE(page);
        // Only the first step, from page 0, draws without wiping.
        EXPECT_EQ(wipes().empty(), from == 0);
        EXPECT_EQ(cells, expected(page));
        // The legend stands from page 4 onward and nowhere before it.
        EXPECT_EQ(legend, page >= 4);
        if (next < rows.size() && rows[next].page == page) {
            const Row& want = rows[next++];
            EXPECT_EQ(fileIn(1), want.picture1);
            if (!want.picture1.isEmpty())
                EXPECT_EQ(at(1), want.at1);
            EXPECT_EQ(fileIn(2), want.picture2);
            if (!want.picture2.isEmpty())
                EXPECT_EQ(at(2), want.at2);
        }
    }
    // Every row was reached, so none was skipped because of a wrong page number.
    EXPECT_EQ(next, rows.size());
    while (lesson->currentPage() > 0) {
        step(lesson->backButton);
        const int page = lesson->currentPage();
        SCOPED_TRACE(page);
        if (page > 0)
            EXPECT_EQ(cells, expected(page));
        EXPECT_EQ(legend, page >= 4);
        if (page == 20)
            EXPECT_EQ(at(2), QPointF(6400, 3200)); // the key keeps the top of page 24's block
        if (page == 3) {
            EXPECT_EQ(fileIn(1), u"boutje.bmp"_s);
            EXPECT_EQ(fileIn(2), u"zeskeenv.bmp"_s);
        }
    }
    // Back at page 0, both picture boxes are hidden.
    EXPECT_FALSE(lesson->firstPicture->visible());
    EXPECT_FALSE(lesson->secondPicture->visible());
}

TEST_F(FastenersTest, AnyOrderOfStepsLeavesOnlyTheCellOfTheCurrentPage)
{
    forwardTo(4);
    const std::vector<int> moves {+1, +1, -1, +1, +1, +1, -1, -1, +1, +1, +1, +1, -1, +1, +1, +1, +1, +1, +1, +1, -1,
        -1, -1, +1, -1, -1, -1, -1, -1, -1, -1, -1};
    // Each move is checked twice: after the step, and after a repaint replayed on top, so a
    // highlight left over from any earlier page, or one toggled off by a repaint, shows up as a
    // mismatch.
    for (int move : moves) {
        step(move > 0 ? lesson->nextButton : lesson->backButton);
        SCOPED_TRACE(lesson->currentPage());
        EXPECT_EQ(cells, expected(lesson->currentPage()));
        forget();
        lesson->refresh();
        testing_support::settle();
        follow();
        EXPECT_EQ(cells, expected(lesson->currentPage()));
    }
}

TEST_F(FastenersTest, PageSeventeenNamesTheBoltAndTheSummaryRepaintHasNoLegend)
{
    forwardTo(16);
    step(lesson->nextButton);
    EXPECT_TRUE(printed(u"De aanduiding is  ZESKANTBOUT M10 x 50."_s));
    // standOn(27), then Next, reaches the summary page, where Back is turned off.
    lesson->standOn(27);
    step(lesson->nextButton);
    EXPECT_FALSE(lesson->backButton->enabled());
    EXPECT_TRUE(printed(u"Zeskantbout M12 x 60"_s));
    forget();
    lesson->refresh();
    testing_support::settle();
    EXPECT_TRUE(printed(u"Zeskantbout M12 x 60"_s));
    // The summary repaint must not draw the legend's light grey field.
    for (const ui::DrawRecord& r : drawn)
        EXPECT_FALSE(r.kind == ui::DrawRecord::BoxFilled && r.colour == colour(Palette::lightGrey) && r.x1 == 6345);
    EXPECT_FALSE(printed(u"= steellengte"_s));
    step(lesson->nextButton);
    EXPECT_FALSE(lesson->shown());
    ASSERT_EQ(quiz->requests.size(), 1u);
    // The hand-over asks for quiz topic 8 and turns Back on again.
    EXPECT_EQ(quiz->requests[0].topic, 8);
    EXPECT_TRUE(quiz->shown());
    EXPECT_TRUE(lesson->backButton->enabled());
}

TEST_F(FastenersTest, EveryPageStaysInsideTheTextBand)
{
    while (lesson->currentPage() < 27) {
        step(lesson->nextButton);
        const int page = lesson->currentPage();
        for (const ui::DrawRecord& r : drawn) {
            if (r.kind != ui::DrawRecord::Text || r.y1 < 5100 || r.text.isEmpty())
                continue;
            SCOPED_TRACE(r.text.toStdString());
            EXPECT_LE(canvas_test::inkBottom(lesson->canvas(), r), viewer::kScreenBottom) << page;
            lesson->canvas().setFontSize(r.fontSize);
            EXPECT_LE(r.x1 + lesson->canvas().textWidth(r.text), 7825) << page;
        }
    }
}

TEST(FastenerColumnMarks, OneBoxPerPageOnTheHeaderRowOfPagesFiveToFourteen)
{
    // Pages 0 to 29 are checked: pages 5 to 14 each get one mark spanning y 4185 to 4430, and
    // every other page gets none.
    for (int page = 0; page <= 29; ++page) {
        const auto marks = lessons::fastenerColumnMarks(page);
        EXPECT_EQ(marks.size(), page >= 5 && page <= 14 ? 1u : 0u) << page;
        for (const auto& m : marks) {
            EXPECT_EQ(m.box.top(), 4185);
            EXPECT_EQ(m.box.bottom(), 4430);
        }
    }
}

} // namespace
