// The drilling chapter driven through the lesson screen's buttons: its
// pictures, info box, text, summary and hand-over as a pupil meets them.
#include "tool_lesson_fixture.h"
#include "ui/canvas_test_util.h"

#include "lessons/tools/drilling_pages.h"

#include "ui/fonts.h"

#include <gtest/gtest.h>

using ui::colour;
using ui::Palette;

namespace {

using namespace lessons_test;
using namespace Qt::Literals::StringLiterals;

// Each test gets a fresh LessonDrilling opened on page 0 of its chapter, so no page, picture or
// box state carries over from another test.
class DrillingTest : public ToolLessonTest {
protected:
    void SetUp() override
    {
        ToolLessonTest::SetUp();
        openChapter(state::ChapterId::Drilling, std::make_unique<lessons::LessonDrilling>(), u"LessonDrilling");
    }
};

// One expected page: the file in each picture box, where the second box's centre sits, and the
// title of the info box.
struct PageState {
    int page;
    QString picture1;
    QString picture2; // empty: hidden or empty
    // Compared only when picture2 is non-empty, so page 10's 0 is never checked.
    double picture2X;
    QString boxTitle; // empty: the box stands empty
};

// Compares what the screen shows after a step with one PageState row; the caller reads the picture
// files, centre and box title itself.
void expectState(
    DrillingTest* t, const PageState& want, const QString& p1, const QString& p2, double x2, const QString& box)
{
    (void)t;
    EXPECT_EQ(p1, want.picture1);
    EXPECT_EQ(p2, want.picture2);
    // A hidden second box has no position worth checking, so its x is only compared when a second
    // picture is expected.
    if (!want.picture2.isEmpty())
        EXPECT_EQ(x2, want.picture2X);
    EXPECT_EQ(box, want.boxTitle);
}

// The info box title of pages 0 to 9, and of page 0 again after the walk back.
const QString kHss = u"HSS - Boor"_s;

TEST_F(DrillingTest, OpeningShowsTheTwistDrillItsBlindHoleAndTheHssBox)
{
    EXPECT_EQ(fileIn(1), u"boor.bmp"_s);
    EXPECT_EQ(fileIn(2), u"doorblin.bmp"_s);
    // Page 0 alone puts the blind hole's centre at 7000; every later page that shows it uses 7200.
    EXPECT_EQ(centreX(2), 7000);
    EXPECT_EQ(centreX(1), 4800);
    EXPECT_EQ(centreY(1), 1100);
    EXPECT_EQ(boxTitle, kHss);
}

TEST_F(DrillingTest, AWalkForwardAndBackShowsEachPagesPicturesAndBox)
{
    // One row per page reached by pressing Next from page 0, in order, so row k is page k + 1.
    const std::vector<PageState> forward {
        {1, u"boor.bmp"_s, u"doorblin.bmp"_s, 7000, kHss},
        {2, u"boor.bmp"_s, u"boorpunt.bmp"_s, 7200, kHss},
        {3, u"boor.bmp"_s, u"boorpunt.bmp"_s, 7200, kHss},
        {4, u"boor.bmp"_s, u"boorpunt.bmp"_s, 7200, kHss},
        {5, u"boor.bmp"_s, u"boorpunt.bmp"_s, 7200, kHss},
        {6, u"boor.bmp"_s, u"boorpunt.bmp"_s, 7200, kHss},
        {7, u"boor.bmp"_s, u"cilboor.bmp"_s, 7200, kHss},
        {8, u"boor.bmp"_s, u"cilboor.bmp"_s, 7200, kHss},
        {9, u"boor.bmp"_s, u"boorhoud.bmp"_s, 7200, kHss},
        {10, u"gateblok.bmp"_s, {}, 0, {}},
        {11, u"gateblok.bmp"_s, u"centboor.bmp"_s, 7100, u"CENTER - BOOR"_s},
        {12, u"gateblok.bmp"_s, u"centboor.bmp"_s, 7100, u"CENTER - BOOR"_s},
        {13, u"gateblok.bmp"_s, u"verzboor.bmp"_s, 7100, u"VERZINK - BOOR"_s},
        {14, u"gateblok.bmp"_s, u"penboor.bmp"_s, 7100, u"PEN - BOOR"_s},
        {15, u"gateblok.bmp"_s, u"trapboor.bmp"_s, 7100, u"TRAPPEN - BOOR"_s},
    };
    for (const PageState& want : forward) {
        SCOPED_TRACE(want.page);
        // step presses the button and gathers only that step's drawing and picture loads.
        step(lesson->nextButton);
        // ASSERT, not EXPECT: on a wrong page, the row's pictures would be compared with the wrong
        // page and every later row would fail too.
        ASSERT_EQ(lesson->currentPage(), want.page);
        expectState(this, want, fileIn(1), fileIn(2), centreX(2), boxTitle);
        // The second box's vertical centre stays at 3600 on all fifteen pages, page 10 included,
        // where that box is hidden.
        EXPECT_EQ(centreY(2), 3600);
    }
    // The forward rows reversed without page 15, where the walk back starts, give pages 14 down to
    // 1; page 0 is appended next.
    std::vector<PageState> back(forward.rbegin() + 1, forward.rend());
    // Going back to page 0 does not restore the opening's x of 7000: the blind hole stays at 7200.
    back.push_back({0, u"boor.bmp"_s, u"doorblin.bmp"_s, 7200, kHss});
    back[back.size() - 2].picture2X = 7200; // page 1 loads the blind hole again, now at 7200
    for (const PageState& want : back) {
        SCOPED_TRACE(want.page);
        step(lesson->backButton);
        ASSERT_EQ(lesson->currentPage(), want.page);
        expectState(this, want, fileIn(1), fileIn(2), centreX(2), boxTitle);
    }
}

TEST_F(DrillingTest, BackFromTenToNineBringsTheHolderTheDrillAndTheBoxBeforeTheHeading)
{
    // standOn(10) places the lesson on page 10 so that only the single step back is observed.
    lesson->standOn(10);
    // Page 10 hides the second box (see the next test), so the step back must make it visible
    // again.
    lesson->secondPicture->setVisible(false);
    step(lesson->backButton);
    // Exactly two loads, in this order: the holder into the second box first, then the drill into
    // the first.
    EXPECT_EQ(pics.loads, (std::vector<QString> {u"boorhoud.bmp"_s, u"boor.bmp"_s}));
    EXPECT_EQ(fileIn(1), u"boor.bmp"_s);
    EXPECT_EQ(fileIn(2), u"boorhoud.bmp"_s);
    const auto box = indexOf(kHss);
    const auto heading = indexOf(u"De SCHACHT van de boor."_s);
    ASSERT_TRUE(box && heading);
    // The info box is drawn before the page's heading, which then prints at x 100, y 5200 in light
    // red at 16 points.
    EXPECT_LT(*box, *heading);
    EXPECT_EQ(drawn[*heading].x1, 100);
    EXPECT_EQ(drawn[*heading].y1, 5200);
    EXPECT_EQ(drawn[*heading].fontSize, 16);
    EXPECT_EQ(drawn[*heading].colour, colour(Palette::lightRed));
}

TEST_F(DrillingTest, NineToTenEmptiesThePictureAreaAndTheBoxAndElevenBackDoesNotReload)
{
    lesson->standOn(9);
    step(lesson->nextButton);
    // Entering page 10 loads only the gate block; the second box is hidden and left without a
    // picture.
    EXPECT_EQ(pics.loads, std::vector<QString> {u"gateblok.bmp"_s});
    EXPECT_FALSE(lesson->secondPicture->visible());
    EXPECT_TRUE(lesson->secondPicture->picture().isNull());
    EXPECT_EQ(boxTitle, QString());
    step(lesson->nextButton);
    step(lesson->backButton); // 11 back to 10: the picture area empties, the top stays
    // The step from 11 back to 10 loads nothing, because page 10's first picture is already on
    // screen.
    EXPECT_TRUE(pics.loads.empty());
    EXPECT_FALSE(lesson->secondPicture->visible());
    EXPECT_EQ(fileIn(1), u"gateblok.bmp"_s);
    EXPECT_EQ(boxTitle, QString());
}

TEST_F(DrillingTest, ElevenAndTwelveShareTheCentreDrillWithoutReloadOrNewBox)
{
    lesson->standOn(10);
    step(lesson->nextButton);
    step(lesson->nextButton);
    // After the second step, from 11 to 12, the log holds no load and no box title, since both
    // pages show the same drill.
    EXPECT_TRUE(pics.loads.empty());
    EXPECT_FALSE(indexOf(u"CENTER - BOOR"_s));
    step(lesson->backButton);
    EXPECT_TRUE(pics.loads.empty());
    EXPECT_FALSE(indexOf(u"CENTER - BOOR"_s));
    EXPECT_EQ(fileIn(2), u"centboor.bmp"_s);
}

TEST_F(DrillingTest, TheCountersinkBoxGivesTheIncludedAngleFromEitherSide)
{
    // Page 13 is reached once forward from 12 and once back from 14; both routes must draw the
    // same box.
    for (const int from : {12, 14}) {
        SCOPED_TRACE(from);
        lesson->standOn(from);
        step(from == 12 ? lesson->nextButton : lesson->backButton);
        EXPECT_EQ(fileIn(2), u"verzboor.bmp"_s);
        EXPECT_EQ(boxTitle, u"VERZINK - BOOR"_s);
        const ui::DrawRecord* title = record(u"VERZINK - BOOR"_s);
        const ui::DrawRecord* angle = record(u"Hoek = 90 graden."_s);
        ASSERT_TRUE(title && angle);
        // The gap of 300 under the title of a special drill.
        EXPECT_EQ(angle->y1, title->y1 + 300 + 300);
        EXPECT_EQ(angle->x1, 600);
    }
}

TEST_F(DrillingTest, ARepaintPrintsThePageAgainThenTheFrameAndTheBox)
{
    lesson->standOn(4);
    step(lesson->nextButton);
    forget();
    // refresh followed by settle lets the repaint run before the log is read; forget beforehand
    // leaves only the repaint's records in the log.
    lesson->refresh();
    testing_support::settle();
    // A repaint neither wipes the screen nor loads a picture again.
    EXPECT_TRUE(wipes().empty());
    EXPECT_TRUE(pics.loads.empty());
    const auto heading = indexOf(u"De KOP van de boor."_s);
    const auto box = indexOf(kHss);
    ASSERT_TRUE(heading && box);
    EXPECT_EQ(drawn[*heading].y1, 5200);
    // Keeps the index of the last filled box whose corner is at x 0, y 2270; if no such box is
    // drawn, it stays 0 and the order checks below fail.
    size_t frame = 0;
    for (size_t i = 0; i < drawn.size(); ++i)
        if (drawn[i].kind == ui::DrawRecord::BoxFilled && drawn[i].x1 == 0 && drawn[i].y1 == 2270)
            frame = i;
    // The repaint order is page text first, then the frame, then the info box on top.
    EXPECT_LT(*heading, frame);
    EXPECT_LT(frame, *box);
    EXPECT_TRUE(record(u"3 - Het toevoeren van koelvloeistof."_s));
    EXPECT_EQ(record(u"3 - Het toevoeren van koelvloeistof."_s)->x1, 1000);
}

TEST_F(DrillingTest, PageOnePrintsThePointAnglesAtTheirPrintColumns)
{
    step(lesson->nextButton);
    // Print columns are multiples of the canvas's average character width, so Kunststof at column
    // 27 lies at 27 times that width.
    const double column = lesson->canvas().metricRow().averageTwips;
    const ui::DrawRecord* staal = record(u"Staal"_s);
    const ui::DrawRecord* kunststof = record(u"Kunststof"_s);
    const ui::DrawRecord* messing = record(u"Messing"_s);
    ASSERT_TRUE(staal && kunststof && messing);
    EXPECT_EQ(staal->x1, 100);
    EXPECT_EQ(kunststof->y1, staal->y1);
    EXPECT_EQ(kunststof->x1, 27 * column);
    EXPECT_EQ(record(u"-  80 graden"_s)->x1, 39 * column);
    EXPECT_EQ(record(u"- 140 graden"_s)->x1, 11 * column);
    // The next row of the table lies one line, 300, below.
    EXPECT_EQ(messing->y1, staal->y1 + 300);
}

TEST_F(DrillingTest, EveryPageStaysInsideTheTextBand)
{
    while (lesson->currentPage() < 15) {
        step(lesson->nextButton);
        SCOPED_TRACE(lesson->currentPage());
        ui::Canvas& c = lesson->canvas();
        for (const ui::DrawRecord& r : drawn) {
            // Only text at y 5100 or lower on the screen, which is the text band, is measured;
            // lines in the picture area are left out.
            if (r.kind != ui::DrawRecord::Text || r.y1 < 5100)
                continue;
            SCOPED_TRACE(r.text.toStdString());
            // textWidth measures at the canvas's current size, so each record's own size must be
            // set first.
            c.setFontSize(r.fontSize);
            EXPECT_LE(canvas_test::inkBottom(c, r), viewer::kScreenBottom);
            EXPECT_LE(r.x1 + c.textWidth(r.text), 7855);
        }
        // Resets the lesson's canvas to 12 points before the next page is drawn, since the
        // measuring above changed its size.
        c.setFontSize(12);
    }
}

TEST_F(DrillingTest, PageThreeNarrowsItsGapsUntilTheDescendersOfItsLastLineAreOnTheScreen)
{
    lesson->standOn(2);
    step(lesson->nextButton);
    const ui::DrawRecord* first = record(u"De geleidingsrand is het dikste deel van een boor."_s);
    const ui::DrawRecord* last = record(u"Hierdoor is er minder wrijving."_s);
    ASSERT_TRUE(first && last);
    // Gaps of 150, 150 and 100 at most 100 would still leave the last line
    // at 6955, its descenders under the screen: at most 50 they fit.
    EXPECT_EQ(first->y1, 5200 + 555 + 50);
    EXPECT_EQ(last->y1, first->y1 + 3 * 300 + 2 * 50);
    EXPECT_LE(canvas_test::inkBottom(lesson->canvas(), *last), 7200);
}

TEST_F(DrillingTest, TheSummaryIsBlackWithTheFourDrillsInThreeColumns)
{
    lesson->standOn(15);
    step(lesson->nextButton);
    // The summary page (16) turns Back off; the hand-over turns it on again.
    EXPECT_FALSE(lesson->backButton->enabled());
    EXPECT_FALSE(lesson->firstPicture->visible());
    EXPECT_FALSE(lesson->secondPicture->visible());
    EXPECT_EQ(lesson->canvas().backColor(), colour(Palette::black));
    EXPECT_EQ(pixelAt(8000, 7100), colour(Palette::darkGrey));
    const ui::DrawRecord* name = record(u"Verzinkboor"_s);
    ASSERT_TRUE(name);
    EXPECT_EQ(name->x1, 100);
    EXPECT_EQ(name->colour, colour(Palette::lightCyan));
    // Looks for the first "-" drawn after Verzinkboor, so that the dash found belongs to that row;
    // value() throws, and the test fails, if Verzinkboor was never drawn.
    const auto dash = indexOf(u"-"_s, indexOf(u"Verzinkboor"_s).value());
    ASSERT_TRUE(dash);
    // The three columns: name at 100, dash at 2150, text at 2300 on the same y; the flutes
    // sentence continues at 4400.
    EXPECT_EQ(drawn[*dash].x1, 2150);
    EXPECT_EQ(drawn[*dash].y1, name->y1);
    const ui::DrawRecord* first = record(u"Wordt ook soevereinboor genoemd. Je gebruikt deze boor"_s);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->x1, 2300);
    EXPECT_EQ(first->y1, name->y1);
    const ui::DrawRecord* flutes = record(u"De groeven in een boor dienen om "_s);
    const ui::DrawRecord* chips = record(u"- Spanen af te voeren."_s);
    ASSERT_TRUE(flutes && chips);
    EXPECT_EQ(chips->x1, 4400);
    EXPECT_EQ(chips->y1, flutes->y1);
    EXPECT_EQ(record(u"- Snijkanten te vormen."_s)->y1, flutes->y1 + 600);
    // A repaint draws the summary again, without the page frame.
    forget();
    lesson->refresh();
    testing_support::settle();
    EXPECT_TRUE(record(u"- Koelvloeistof toe te voeren."_s));
    // The summary repaint draws no HSS box.
    EXPECT_FALSE(indexOf(kHss));
}

TEST_F(DrillingTest, TheHandOverOpensTheDrillingQuizWithBackEnabledAgain)
{
    lesson->standOn(15);
    step(lesson->nextButton);
    step(lesson->nextButton);
    EXPECT_FALSE(lesson->shown());
    EXPECT_TRUE(lesson->backButton->enabled());
    EXPECT_TRUE(stage->screen(ui::ScreenId::Quiz)->isFront());
    ASSERT_EQ(quiz->requests.size(), 1u);
    // Next from the summary closes the lesson and sends exactly one request, for quiz topic 5.
    EXPECT_EQ(quiz->requests[0].topic, 5);
}

TEST_F(DrillingTest, AMissingPictureLeavesItsBoxEmptyAndThePageComplete)
{
    // With no size known for the file, the stub cannot supply boorpunt.bmp, which page 2 loads
    // into the second box.
    pics.sizes.remove(u"boorpunt.bmp"_s);
    step(lesson->nextButton);
    step(lesson->nextButton);
    EXPECT_TRUE(lesson->secondPicture->picture().isNull());
    EXPECT_EQ(fileIn(1), u"boor.bmp"_s);
    EXPECT_TRUE(record(u"In de tekening is de geleidingsrand geel gekleurd."_s));
    EXPECT_EQ(boxTitle, kHss);
}

// The lines written to carry a paragraph on after its first line keep to
// 60 characters, which the text band holds at 12 points (page 8's longest
// ends at x 7300 of 7855); the measured width of every line is checked on
// the screen above.
TEST(DrillingPages, ParagraphLinesKeepToSixtyCharacters)
{
    int continued = 0;
    for (int page = 0; page <= 15; ++page) {
        const auto lines = lessons::drilling::pageText(page);
        // Starts at 1: the first line of each page is never a continued line.
        for (size_t i = 1; i < lines.size(); ++i) {
            const QString text = lines[i].text.toString();
            SCOPED_TRACE(text.toStdString());
            EXPECT_FALSE(text.contains(u"TODO"_s) || text.contains(u"..."_s) || text.contains(u"xxx"_s));
            // Only lines with no gap before them at 12 points continue a paragraph; headings and
            // lines that open a paragraph may be longer.
            if (lines[i].gap != 0 || lines[i].points != 12)
                continue;
            ++continued;
            EXPECT_LE(text.size(), 60);
        }
    }
    // Without this lower bound, pageText returning fewer lines would let the test pass with little
    // or nothing checked.
    EXPECT_GE(continued, 21);
}

} // namespace
