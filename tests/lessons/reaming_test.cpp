// The reaming chapter driven through the lesson screen's buttons: its
// pictures, erase box, labels, info box, text, summary and hand-over.
#include "tool_lesson_fixture.h"
#include "ui/canvas_test_util.h"
#include "ui/dispatcher.h"

#include "lessons/tools/reaming.h"
#include "lessons/tools/reaming_pages.h"

#include "ui/fonts.h"

#include <gtest/gtest.h>

using ui::colour;
using ui::Palette;

namespace {

using namespace lessons_test;
using namespace Qt::Literals::StringLiterals;

// Fixture that opens the reaming chapter before each test. Its helpers search `drawn`, the draw
// records collected since the last `forget()`, so each answer covers only the latest step or
// repaint.
class ReamingTest : public ToolLessonTest {
protected:
    // The base SetUp must run first so that `openChapter` has the lesson screen and draw log to
    // work with.
    void SetUp() override
    {
        ToolLessonTest::SetUp();
        openChapter(state::ChapterId::Reaming, std::make_unique<lessons::LessonReaming>(), u"LessonReaming");
    }
    // True if any record since the last `forget()` is a white filled box with corners (4700,2500)
    // and (8000,5000). The walk below expects this only on a few specific steps.
    bool erased() const
    {
        for (const ui::DrawRecord& r : drawn)
            if (r.kind == ui::DrawRecord::BoxFilled && r.x1 == 4700 && r.y1 == 2500 && r.x2 == 8000 && r.y2 == 5000
                && r.colour == colour(Palette::white))
                return true;
        return false;
    }
    // Recognises the box by a text record placed at exactly x 600, y 2800. No other property is
    // checked.
    bool boxDrawn() const
    {
        for (const ui::DrawRecord& r : drawn)
            if (r.kind == ui::DrawRecord::Text && r.x1 == 600 && r.y1 == 2800)
                return true;
        return false;
    }
    // Sets the page directly without a step. A following `step(nextButton)` then shows the page
    // after it, so `goTo(6)` plus one step lands on page 7.
    void goTo(int page) { lesson->standOn(page); }
};

// Expected contents for one page. An empty picture name means that picture box is hidden or empty,
// which is how `fileIn` reports it.
struct ReamingState {
    int page;
    QString picture1, picture2, picture3;
    QString box;
};

const QString kMachine = u"HSS - RUIMER"_s;
const QString kAdjustable = u"HSS - Verstelbare RUIMER"_s;
const QString kTaper = u"HSS - Conische RUIMER"_s;
const QString R = u"ruimer.bmp"_s;

// Builds the expected state for pages 0 to 20 in order, so `pageStates()[n].page == n` and the
// walk can index the vector by the current page.
std::vector<ReamingState> pageStates()
{
    std::vector<ReamingState> s;
    for (int page = 0; page <= 20; ++page) {
        // Default for every page: the reamer alone at the top and the machine-reamer box title.
        // Pages 0 and 1 keep exactly this.
        ReamingState p {page, R, {}, {}, kMachine};
        // Pages 2 to 4 show three pictures. These pages are not in the map below, so their second
        // picture comes only from here.
        if (page >= 2 && page <= 4) {
            p.picture2 = u"ruimklma.bmp"_s;
            p.picture3 = u"ruimklha.bmp"_s;
        }
        const std::map<int, QString> right {{5, u"ruimpunt.bmp"_s}, {6, u"boorruim.bmp"_s}, {7, u"ruwhboru.bmp"_s},
            {10, u"taberuim.bmp"_s}, {11, u"taberuim.bmp"_s}, {12, u"taberuim.bmp"_s}, {13, u"taberuim.bmp"_s},
            {15, u"ruirecht.bmp"_s}, {16, u"gatspgle.bmp"_s}, {18, u"ruiverwe.bmp"_s}, {19, u"ruiverwe.bmp"_s},
            {20, u"kegelpen.bmp"_s}};
        if (right.count(page))
            p.picture2 = right.at(page);
        // Worked case: page 18 ends as ruiverst / ruiverwe / none with the adjustable-reamer
        // title. Page 17 gets ruiverst with no second picture because 17 is not in the map.
        if (page >= 17 && page <= 19) {
            p.picture1 = u"ruiverst.bmp"_s;
            p.box = kAdjustable;
        }
        if (page == 20) {
            p.picture1 = u"ruimconi.bmp"_s;
            p.box = kTaper;
        }
        s.push_back(p);
    }
    return s;
}

TEST_F(ReamingTest, OpeningShowsTheReamerAloneAndTheMachineReamerBox)
{
    EXPECT_EQ(fileIn(1), R);
    EXPECT_EQ(fileIn(2), QString());
    EXPECT_EQ(fileIn(3), QString());
    EXPECT_EQ(boxTitle, kMachine);
}

// Walks forward from page 0 to 20, then back to 0. After each single step it checks the page
// against its expected state and against which page it came from.
TEST_F(ReamingTest, AWalkForwardAndBackShowsEachPagesPicturesAndBox)
{
    const std::vector<ReamingState> states = pageStates();
    auto check = [&](int from) {
        const ReamingState& want = states[lesson->currentPage()];
        SCOPED_TRACE(QStringLiteral("%1 -> %2").arg(from).arg(want.page).toStdString());
        EXPECT_EQ(fileIn(1), want.picture1);
        EXPECT_EQ(fileIn(2), want.picture2);
        EXPECT_EQ(fileIn(3), want.picture3);
        EXPECT_EQ(boxTitle, want.box);
        // A single picture at the top is centred at (4800,1100). With three pictures the lower two
        // are stacked at y 3100 and 4100. A lone second picture is centred at (7200,3600).
        if (!want.picture1.isEmpty()) {
            EXPECT_EQ(centreX(1), 4800);
            EXPECT_EQ(centreY(1), 1100);
        }
        if (!want.picture3.isEmpty()) {
            EXPECT_EQ(centreY(2), 3100);
            EXPECT_EQ(centreY(3), 4100);
        } else if (!want.picture2.isEmpty()) {
            EXPECT_EQ(centreX(2), 7200);
            EXPECT_EQ(centreY(2), 3600);
        }
        // The chapter draws the box only where the reamer at the top changes.
        const int lo = std::min(from, want.page);
        // Both directions are covered by the lower page number: 16→17 and 17→16 both give lo 16,
        // and so do 19→20 and 20→19. These are exactly the steps where the top picture changes in
        // `pageStates`.
        EXPECT_EQ(boxDrawn(), lo == 16 || lo == 19);
        // Labels come with the two reamers; the white box clears them, and
        // the words under the surface profiles.
        const bool labels = want.page >= 2 && want.page <= 4 && (from == 1 || from == 5);
        EXPECT_EQ(printed(u"Machineruimer"_s), labels);
        const bool erase = (from == 2 && want.page == 1) || (from == 4 && want.page == 5)
            || (from == 7 && (want.page == 6 || want.page == 8));
        EXPECT_EQ(erased(), erase);
        // No step may leave the lesson marked as needing no repaint.
        EXPECT_FALSE(ui::Dispatcher::instance().noRepaintMarked(lesson));
    };
    while (lesson->currentPage() < 20) {
        const int from = lesson->currentPage();
        step(lesson->nextButton);
        check(from);
    }
    while (lesson->currentPage() > 0) {
        const int from = lesson->currentPage();
        step(lesson->backButton);
        check(from);
    }
}

// Page 7 is repainted without a step. The repaint must reload no pictures and wipe nothing, and it
// must print the surface-profile words before the box title.
TEST_F(ReamingTest, ARepaintPrintsTheTextAndPageSevensWordsAgainThenFrameAndBox)
{
    goTo(6);
    step(lesson->nextButton);
    forget();
    lesson->refresh();
    testing_support::settle();
    EXPECT_TRUE(wipes().empty());
    EXPECT_TRUE(pics.loads.empty());
    const auto words = indexOf(u"Boren  Ruimen"_s);
    const auto box = indexOf(kMachine);
    ASSERT_TRUE(words && box);
    EXPECT_EQ(drawn[*words].x1, 6000);
    EXPECT_EQ(drawn[*words].y1, 4500);
    EXPECT_LT(*words, *box);
    EXPECT_EQ(record(u"3. Een geruimd gat is glad afgewerkt."_s)->y1, 5200);
    EXPECT_EQ(record(u"3. Een geruimd gat is glad afgewerkt."_s)->fontSize, 15);
}

// On page 3 the info box arrow is three blue lines. First a 2-wide shaft from (400,3900) up to
// (400,2900), then two head strokes ending 60 either side of the shaft at y 3150.
TEST_F(ReamingTest, TheInfoBoxPointsUpWithABlueArrowAndLeavesTheTextSetUp)
{
    goTo(3);
    forget();
    lesson->refresh();
    testing_support::settle();
    std::vector<ui::DrawRecord> arrow;
    for (const ui::DrawRecord& r : drawn)
        if (r.kind == ui::DrawRecord::Line && r.colour == colour(Palette::blue))
            arrow.push_back(r);
    ASSERT_EQ(arrow.size(), 3u);
    EXPECT_EQ(arrow[0].width, 2);
    EXPECT_EQ(std::tuple(arrow[0].x1, arrow[0].y1, arrow[0].x2, arrow[0].y2), std::tuple(400.0, 3900.0, 400.0, 2900.0));
    EXPECT_EQ(std::tuple(arrow[1].x2, arrow[1].y2), std::tuple(340.0, 3150.0));
    EXPECT_EQ(std::tuple(arrow[2].x2, arrow[2].y2), std::tuple(460.0, 3150.0));
    // Pages 2 to 4 get the reamer labels with the box.
    EXPECT_EQ(record(u"Handruimer"_s)->x1, 5500);
    EXPECT_EQ(record(u"Handruimer"_s)->y1, 4400);
    // After the box, the canvas must be left where the page text starts, at (100,5200) with line
    // width 1.
    const ui::Canvas& c = lesson->canvas();
    EXPECT_EQ(c.currentX(), 100);
    EXPECT_EQ(c.currentY(), 5200);
    EXPECT_EQ(c.drawWidth(), 1);
}

// Two steps from the opening reach page 2 and the third reaches page 3. The column positions are
// checked as multiples: 24 × 180 = 4320 and 29 × 135 = 3915.
TEST_F(ReamingTest, PagesTwoAndThreePrintTheirColumnsInBlue)
{
    step(lesson->nextButton);
    step(lesson->nextButton);
    const ui::DrawRecord* groups = record(u"1  Machineruimers             2  Handruimers"_s);
    ASSERT_TRUE(groups);
    EXPECT_EQ(groups->fontSize, 15);
    EXPECT_EQ(groups->colour, colour(Palette::blue));
    step(lesson->nextButton);
    const ui::DrawRecord* machine = record(u"Machineruimers."_s);
    const ui::DrawRecord* hand = record(u"Handruimers."_s);
    ASSERT_TRUE(machine && hand);
    EXPECT_EQ(machine->fontSize, 16);
    EXPECT_EQ(hand->y1, machine->y1);
    EXPECT_EQ(hand->x1, 24 * 180.0);
    const ui::DrawRecord* square = record(u"- Vierkante kop voor wringijzer."_s);
    ASSERT_TRUE(square);
    EXPECT_EQ(square->x1, 29 * 135.0);
    EXPECT_EQ(square->colour, colour(Palette::black));
}

// Only text at y 5100 or lower on the screen is checked. Each record is measured at its own font
// size, and the right edge must stay within 7855.
TEST_F(ReamingTest, EveryPageStaysInsideTheTextBand)
{
    while (lesson->currentPage() < 20) {
        step(lesson->nextButton);
        SCOPED_TRACE(lesson->currentPage());
        ui::Canvas& c = lesson->canvas();
        for (const ui::DrawRecord& r : drawn) {
            if (r.kind != ui::DrawRecord::Text || r.y1 < 5100)
                continue;
            SCOPED_TRACE(r.text.toStdString());
            c.setFontSize(r.fontSize);
            EXPECT_LE(canvas_test::inkBottom(c, r), viewer::kScreenBottom);
            EXPECT_LE(r.x1 + c.textWidth(r.text), 7855);
        }
        // The measuring changes the canvas font, so it is set back to 12 before the next step
        // draws.
        c.setFontSize(12);
    }
}

// `goTo(11)` plus a step prints page 12. `goTo(20)` plus a step prints page 21, the summary.
TEST_F(ReamingTest, TheFixedLinesOfPageTwelveAndTheSummary)
{
    goTo(11);
    step(lesson->nextButton);
    EXPECT_TRUE(printed(u"De maat waarmee je voorboort is dus 12 - 0,3 = 11,7 mm."_s));
    goTo(20);
    step(lesson->nextButton);
    EXPECT_TRUE(printed(u"- Korte tanden, meestal conische schacht."_s));
}

// The summary is reached from page 20. Its light-cyan column starts at 21 × 135 = 2835 on the same
// line as the white opening words, and each further item sits 600 lower.
TEST_F(ReamingTest, TheSummaryIsBlackWithItsColumnAndTheOpenLine)
{
    goTo(20);
    step(lesson->nextButton);
    EXPECT_FALSE(lesson->backButton->enabled());
    EXPECT_FALSE(lesson->firstPicture->visible());
    EXPECT_FALSE(lesson->secondPicture->visible());
    EXPECT_EQ(lesson->canvas().backColor(), colour(Palette::black));
    EXPECT_TRUE(printed(u"Ruimen"_s));
    const ui::DrawRecord* open = record(u"Een geruimd gat is "_s);
    const ui::DrawRecord* round = record(u"- Zuiver rond."_s);
    const ui::DrawRecord* smooth = record(u"- Glad afgewerkt."_s);
    ASSERT_TRUE(open && round && smooth);
    EXPECT_EQ(open->colour, colour(Palette::white));
    EXPECT_EQ(round->colour, colour(Palette::lightCyan));
    EXPECT_EQ(round->y1, open->y1);
    EXPECT_EQ(round->x1, 21 * 135.0);
    EXPECT_EQ(smooth->x1, round->x1);
    EXPECT_EQ(smooth->y1, round->y1 + 600);
    EXPECT_EQ(record(u"Veel tanden of snijkanten (hier 8)."_s)->colour, colour(Palette::lightCyan));
}

// Two steps from page 20: the first shows the summary and the second hands over. The lesson hides,
// Back is enabled again, and exactly one quiz request for topic 6 is made. The page left is
// recorded as 22.
TEST_F(ReamingTest, TheHandOverOpensTheReamingQuizWithBackEnabledAgain)
{
    goTo(20);
    step(lesson->nextButton);
    step(lesson->nextButton);
    EXPECT_FALSE(lesson->shown());
    EXPECT_TRUE(lesson->backButton->enabled());
    EXPECT_TRUE(stage->screen(ui::ScreenId::Quiz)->isFront());
    ASSERT_EQ(quiz->requests.size(), 1u);
    EXPECT_EQ(quiz->requests[0].topic, 6);
    EXPECT_EQ(lesson->previousPage(), 22);
}

// Lines of 12 points hold at most 57 characters, but for the lines the
// chapter has always had and the wording a teacher signed, kept as written
// (their width is measured on the screen above).
TEST(ReamingPages, TwelvePointLinesKeepToFiftySevenCharacters)
{
    // Exact texts exempt from the 57-character limit. A line is exempt only if its text matches an
    // entry character for character.
    const QStringList kept {
        u"Om een gat toch zuiver te kunnen maken, moet je het ruimen."_s,
        u"We zullen straks alle voordelen van geruimde gaten uitgebreid"_s,
        u"Een boor heeft twee snijkanten en gaat daardoor slingeren."_s,
        u"Een gat geruimd met ruimer 20 is op zijn grootst 20,021 mm en"_s,
        u"op zijn kleinst 20,000 mm. (Meer dan op een haar nauwkeurig!)"_s,
        u"Het verschil in afwerking (ruwheid) is hierboven getekend."_s,
        u"De bijbehorende ondermaat staat erachter en is 0,3 - 0,4 mm."_s,
        u"Wanneer de maat dichter bij 20 ligt, kies je niet 0,3 maar 0,4."_s,
        u"Hierboven zie je de kop van een ruimer met rechte tanden."_s,
        u"Deze ruimer kun je gebruiken voor gaten met een onderbreking."_s,
        u"De bovenaan getekende ruimer heeft schroeflijnvormige tanden."_s,
        u"De tanden zijn geel getekend. De linkermoer is losgedraaid."_s,
        u"De vergroting van de diameter is maar klein. Ongeveer 1 millimeter."_s,
        u"B.v. ruimer 14,5 - 15,5 mm  of  ruimer 15,5 - 16,5 mm enz."_s,
    };
    // Checks every page's text table directly, without the screen, from page 0 through
    // `kLastContentPage`.
    for (int page = 0; page <= lessons::reaming::kLastContentPage; ++page)
        for (const lessons::PageLine& line : lessons::reaming::pageText(page)) {
            const QString text = line.text.toString();
            SCOPED_TRACE(text.toStdString());
            // No line may still hold a placeholder marker, at any point size.
            EXPECT_FALSE(text.contains(u"TODO"_s) || text.contains(u"..."_s) || text.contains(u"xxx"_s));
            // Only 12-point lines are limited. Lines at other sizes may be longer.
            if (line.points == 12 && !kept.contains(text))
                EXPECT_LE(text.size(), 57);
        }
}

} // namespace
