// The cutting-speed screen's page engine: the wipes by their table, a test
// lesson stepped with "Verder" and "Terug", the busy guard, "Vorige Menu",
// activation after leaving, and the help messages.
#include "speed_fixture.h"
#include "state/session.h"

#include "content/speed_tables.h"
#include "speed/speed_help.h"
#include "viewer/chapter.h"
#include "viewer/chapter_registry.h"

#include <QTimer>

#include <gtest/gtest.h>

namespace speed_test {
namespace {

using speed::WipeKind;
using testing_support::click;
using testing_support::settle;
using ui::colour;
using ui::Palette;

// Table-driven check of speed::panelWipe. For each wipe kind and page, the wipe either exists or
// not. When it exists, its band, step of 15, right edge 9600, two colours and button-bar flag must
// all match the row.
TEST(SpeedWipes, RangesDirectionsColoursAndButtonBarByWipeAndPage)
{
    // One expected wipe. When wiped is false, every other field is left empty, because the loop
    // continues before reading them.
    struct Case {
        WipeKind kind;
        int page;
        bool wiped;
        double x1, from, to;
        QColor first, second;
        bool bar;
    };
    const QColor frame = colour(Palette::black); // the window-frame colour, black
    // The rows sit on the edges the table changes at. Forward gives a wipe at 14 but none at 15,
    // and ForwardVdn gives none at page 0, one at 1 and 20, and none at 21. Forward pages 7 and 11
    // stop at 1965 without the bar, while pages 0, 6 and 14 run to 0 with it.
    const Case cases[] = {
        {WipeKind::Forward, 0, true, 5115, 6570, 0, colour(Palette::darkGrey), colour(Palette::lightGrey), true},
        {WipeKind::Forward, 6, true, 5115, 6570, 0, colour(Palette::darkGrey), colour(Palette::lightGrey), true},
        {WipeKind::Forward, 7, true, 5115, 6570, 1965, colour(Palette::darkGrey), colour(Palette::lightGrey), false},
        {WipeKind::Forward, 11, true, 5115, 6570, 1965, colour(Palette::darkGrey), colour(Palette::lightGrey), false},
        {WipeKind::Forward, 14, true, 5115, 6570, 0, colour(Palette::darkGrey), colour(Palette::lightGrey), true},
        {WipeKind::Forward, 15, false, 0, 0, 0, {}, {}, false},
        {WipeKind::Back, 3, true, 5115, 0, 6570, colour(Palette::darkGrey), colour(Palette::lightGrey), true},
        {WipeKind::Back, 9, true, 5115, 1965, 6570, colour(Palette::darkGrey), colour(Palette::lightGrey), false},
        {WipeKind::Back, 15, false, 0, 0, 0, {}, {}, false},
        {WipeKind::ForwardVdn, 0, false, 0, 0, 0, {}, {}, false},
        {WipeKind::ForwardVdn, 1, true, 5115, 6570, 0, frame, colour(Palette::black), false},
        {WipeKind::ForwardVdn, 6, true, 6400, 1315, 6565, frame, colour(Palette::black), false},
        {WipeKind::ForwardVdn, 20, true, 6400, 1315, 6565, frame, colour(Palette::black), false},
        {WipeKind::ForwardVdn, 21, false, 0, 0, 0, {}, {}, false},
        {WipeKind::BackVdn, 5, true, 5115, 0, 6570, frame, colour(Palette::black), false},
        {WipeKind::BackVdn, 12, true, 6400, 1315, 6565, frame, colour(Palette::black), false},
    };
    for (const Case& c : cases) {
        // Each failure is tagged with the kind's integer and the page, so the failing row can be
        // found in the table.
        SCOPED_TRACE(testing::Message() << int(c.kind) << " page " << c.page);
        const auto w = speed::panelWipe(c.kind, c.page);
        // An assertion, not an expectation: a mismatch ends the test here rather than going on to
        // dereference an empty optional below.
        ASSERT_EQ(w.has_value(), c.wiped);
        if (!w)
            continue;
        EXPECT_EQ(w->band.x1, c.x1);
        EXPECT_EQ(w->band.x2, 9600);
        EXPECT_EQ(w->band.from, c.from);
        EXPECT_EQ(w->band.step, 15);
        // The last line drawn: the last step that does not pass `to`.
        const double span = std::abs(w->band.to - w->band.from);
        // The last line drawn is the last whole step of 15 from `from` toward `to`. For Forward
        // page 7, the span from 6570 to 1965 is 4605, and 4605 / 15 is 307, so last is 6570 - 15 *
        // 307 = 1965. For ForwardVdn page 6, the span from 1315 to 6565 is 5250, or 350 steps,
        // which gives 6565.
        const double last = w->band.from + (w->band.to > w->band.from ? 1 : -1) * 15 * std::floor(span / 15);
        EXPECT_EQ(last, c.to);
        EXPECT_EQ(w->first, c.first);
        EXPECT_EQ(w->second, c.second);
        EXPECT_EQ(w->buttonBar, c.bar);
    }
}

// A lesson of the screen for the engine's tests: the runner wipes as the
// chapter's row says, and the page number is printed.
class TestLesson : public viewer::Chapter {
public:
    // Records each page it is asked to draw and prints "Pagina n" at (5400, 600). The onWipeDone
    // hook, when set, runs before anything is printed.
    void drawPage(viewer::PageContext& ctx) override
    {
        const int page = ctx.page();
        if (onWipeDone)
            onWipeDone();
        ctx.canvas().setCurrentX(5400);
        ctx.canvas().setCurrentY(600);
        ctx.canvas().print(QStringLiteral("Pagina %1").arg(page));
        pages.push_back(page);
    }
    int lastPage() const override { return viewer::kNone; }
    // Only records the element asked for, so a test can check which figures the engine requests on
    // a page.
    void drawElement(viewer::Element e, viewer::PageContext&) override { figures.push_back(e); }
    std::vector<int> pages;
    std::vector<viewer::Element> figures;
    std::function<void()> onWipeDone;
};

// Registers a TestLesson under both lesson names, so opening either lesson from its sub-menu runs
// the test lesson instead.
class SpeedEngineTest : public SpeedTest {
protected:
    void SetUp() override
    {
        SpeedTest::SetUp();
        auto& registry = viewer::ChapterRegistry::instance();
        auto cuttingSpeed = std::make_unique<TestLesson>();
        // The raw pointer is taken before the unique_ptr is moved into the registry. Only the
        // cutting-speed lesson is kept, so tests on the Vdn lesson check the canvas and dialogs
        // instead.
        lesson = cuttingSpeed.get();
        registry.add(u"LessonCuttingSpeed", std::move(cuttingSpeed));
        registry.add(u"LessonVdnDiagram", std::make_unique<TestLesson>());
    }
    void TearDown() override
    {
        SpeedTest::TearDown();
        viewer::ChapterRegistry::instance().remove(u"LessonCuttingSpeed");
        viewer::ChapterRegistry::instance().remove(u"LessonVdnDiagram");
    }
    TestLesson* lesson = nullptr;
};

TEST_F(SpeedEngineTest, NextWipesForItsFixedTimeAndASecondClickDuringTheWipeDoesNothing)
{
    open(1, 4); // "Snijsnelheid Theorie"
    ASSERT_EQ(state::session().chapter, state::ChapterId::CuttingSpeedLesson);
    EXPECT_EQ(lesson->pages, (std::vector<int> {0}));
    // A second "Verder" arrives while the wipe runs.
    bool clickedDuringWipe = false;
    // The zero-delay timer can fire only when control returns to the event loop. The test expects
    // that to happen during the wipe started by the click below. The second click finds busy()
    // true, and the pages staying at {0, 1} show that it did not step again.
    QTimer::singleShot(0, [&] {
        click(speed->nextButton);
        clickedDuringWipe = speed->busy();
    });
    const double start = clock.now();
    click(speed->nextButton);
    settle();
    EXPECT_TRUE(clickedDuringWipe);
    // The wipe takes two passes of ui::kWipePassSeconds on the test clock, to within 0.05 seconds.
    EXPECT_NEAR(clock.now() - start, 2 * ui::kWipePassSeconds, 0.05);
    EXPECT_EQ(speed->currentPage(), 1);
    EXPECT_EQ(lesson->pages, (std::vector<int> {0, 1}));
    // The panel ends grey with the dark-grey button bar under the buttons.
    EXPECT_EQ(speed->canvas().pixel(ui::px(9000), ui::px(3000)), colour(Palette::lightGrey));
    EXPECT_EQ(speed->canvas().pixel(ui::px(9550), ui::px(7000)), colour(Palette::darkGrey));
}

// Back on page zero only shows a style-16 box. Page, previous page and the whole screenshot stay
// as they were, so nothing is redrawn.
TEST_F(SpeedEngineTest, BackOnPageZeroSaysSoAndChangesNothing)
{
    open(1, 4);
    const QImage before = shot();
    click(speed->backButton);
    settle();
    ASSERT_EQ(dialogs.shown().size(), 1u);
    EXPECT_EQ(dialogs.shown()[0].text, QStringLiteral("Dit is het begin van dit hoofdstuk."));
    EXPECT_EQ(dialogs.shown()[0].style, 16);
    EXPECT_EQ(dialogs.shown()[0].title, QStringLiteral("Kan niet terug."));
    EXPECT_EQ(speed->currentPage(), 0);
    EXPECT_EQ(speed->previousPage(), 0);
    EXPECT_EQ(shot(), before);
}

// Stepping 0, 1, 2 and then back draws page 1 again, giving pages {0, 1, 2, 1}.
TEST_F(SpeedEngineTest, BackStepsBackWithTwelvePointBlackInk)
{
    open(1, 4);
    click(speed->nextButton);
    click(speed->nextButton);
    // A font size of 8 is set on purpose, to show that Back puts 12 back rather than keeping the
    // size it found.
    speed->canvas().setFontSize(8);
    click(speed->backButton);
    settle();
    EXPECT_EQ(lesson->pages, (std::vector<int> {0, 1, 2, 1}));
    EXPECT_EQ(speed->canvas().fontSize(), 12);
}

// Runs for both lessons: button 4 opens cutting speed and button 6 the Vdn diagram. Answering No
// leaves the screen shown on page 1. Answering Yes hides it, zeroes both page counters, restarts
// the sub-menu help once, stops holding paints and stops the blink timer. A table chapter then
// leaves without any box.
TEST_F(SpeedEngineTest, PreviousMenuAsksInTheLessonsAndLeavesTablesAtOnce)
{
    for (int button : {4, 6}) {
        SCOPED_TRACE(button);
        open(1, button);
        click(speed->nextButton);
        settle();
        // The blink timer is switched on by hand so that the Yes path can be seen to switch it
        // off.
        speed->blinkTimer->setEnabled(true);
        // The answer is queued before the click whose box it answers.
        dialogs.answer(platform::MsgBox::No);
        click(speed->previousMenuButton);
        settle();
        EXPECT_TRUE(speed->shown());
        EXPECT_EQ(speed->currentPage(), 1);
        const auto& box = dialogs.shown().back();
        EXPECT_EQ(box.style, 308);
        // The title names the lesson the pupil is in.
        EXPECT_EQ(box.title,
            button == 4 ? QStringLiteral("STOPPEN MET SNIJSNELHEID?") : QStringLiteral("STOPPEN MET HET VDN-DIAGRAM?"));
        EXPECT_TRUE(box.text.startsWith(button == 4 ? u"Je hebt nog niet alles over snijsnelheid gelezen.\r\n"
                                                    : u"Je hebt nog niet alles over het Vdn-diagram gelezen.\r\n"));
        EXPECT_TRUE(box.text.endsWith(u"beantwoorden.\r\n\r\nWil je stoppen met dit hoofdstuk?"));
        auto* subMenu = static_cast<testing_support::SubMenuStandIn*>(under);
        // The restart count is read before Yes, so the check below demands exactly one restart
        // caused by leaving.
        const int restarts = subMenu->helpRestarts;
        dialogs.answer(platform::MsgBox::Yes);
        click(speed->previousMenuButton);
        settle();
        EXPECT_FALSE(speed->shown());
        EXPECT_EQ(speed->currentPage(), 0);
        EXPECT_EQ(speed->previousPage(), 0);
        EXPECT_EQ(subMenu->helpRestarts, restarts + 1);
        EXPECT_FALSE(speed->paintsHeld());
        EXPECT_FALSE(speed->blinkTimer->enabled());
    }
    // The box count is kept so that leaving the table chapter can be shown to ask nothing.
    const std::size_t boxes = dialogs.shown().size();
    open(3, 4); // "Snijsnelheid RUIMEN."
    click(speed->previousMenuButton);
    settle();
    EXPECT_FALSE(speed->shown());
    EXPECT_EQ(dialogs.shown().size(), boxes);
    // Leaving a table keeps its page at 3, unlike a lesson's Yes path, which sets the page to 0.
    EXPECT_EQ(speed->currentPage(), 3);
}

// A table chapter's style-64 help box leaves the screenshot unchanged. After leaving and opening
// again, the screen matches the first opening and paints are still held.
TEST_F(SpeedEngineTest, ATableChapterLeftAndOpenedAgainIsDrawnAndHelpChangesNothing)
{
    open(1, 5);
    const QImage first = shot();
    click(speed->helpButton);
    settle();
    ASSERT_EQ(dialogs.shown().size(), 1u);
    EXPECT_EQ(dialogs.shown()[0].title, QStringLiteral("De snijsnelheidstabel."));
    EXPECT_EQ(dialogs.shown()[0].style, 64);
    EXPECT_EQ(shot(), first);
    click(speed->previousMenuButton);
    settle();
    open(1, 5);
    EXPECT_EQ(shot(), first);
    EXPECT_TRUE(speed->paintsHeld());
}

// After three Verder clicks, covering the screen with the sub-menu and showing it again redraws
// page 3 in full. That means only the WorkpieceDrawing figure, the grey panel and the dark button
// bar.
TEST_F(SpeedEngineTest, ALessonPageOpenedAgainGetsItsPanelAndFigures)
{
    open(1, 4);
    click(speed->nextButton);
    click(speed->nextButton);
    click(speed->nextButton);
    settle();
    ASSERT_EQ(speed->currentPage(), 3);
    // Covered and uncovered: the activation draws the whole page again.
    under->show();
    settle();
    // The figures are cleared so that only the elements drawn by the activation are compared.
    lesson->figures.clear();
    speed->show();
    settle();
    EXPECT_EQ(lesson->figures, (std::vector<viewer::Element> {viewer::Element::WorkpieceDrawing}));
    EXPECT_EQ(speed->canvas().pixel(ui::px(9000), ui::px(5000)), colour(Palette::lightGrey));
    EXPECT_EQ(speed->canvas().pixel(ui::px(9550), ui::px(7000)), colour(Palette::darkGrey));
    EXPECT_EQ(lesson->pages.back(), 3);
}

// With both choices set to 1, page 12 marks the chosen column and row by inverting them. A point
// outside the column, at x 2300, must stay light grey.
TEST_F(SpeedEngineTest, ChosenCellMarksOnPagesElevenAndTwelve)
{
    open(1, 4);
    speed->roughFinishChoice = 1;
    speed->toolMaterialChoice = 1;
    // The cover-and-show that follows triggers the activation redraw, which is the path these
    // marks are checked on.
    standOn(12);
    under->show();
    settle();
    speed->show();
    settle();
    // The column of carbide finishing (x 4275) is inverted over the grey page.
    EXPECT_EQ(speed->canvas().pixel(ui::px(4600), ui::px(6300)), QColor(0x3f, 0x3f, 0x3f));
    EXPECT_EQ(speed->canvas().pixel(ui::px(2300), ui::px(6300)), colour(Palette::lightGrey));
    // The row band of the first line is inverted too.
    EXPECT_EQ(speed->canvas().pixel(ui::px(1000), ui::px(1750)), QColor(0x3f, 0x3f, 0x3f));
}

// Page 7 of the Vdn lesson, drawn by activation, gets the dark button bar and a data box: a
// dark-grey field inside a light-grey frame.
TEST_F(SpeedEngineTest, VdnLessonPagesGetTheButtonBarAndTheDataBox)
{
    open(1, 6);
    standOn(7);
    under->show();
    settle();
    speed->show();
    settle();
    EXPECT_EQ(speed->canvas().pixel(ui::px(9550), ui::px(7000)), colour(Palette::darkGrey));
    EXPECT_EQ(speed->canvas().pixel(ui::px(9000), ui::px(1100)), colour(Palette::darkGrey)); // the data box's field
    EXPECT_EQ(speed->canvas().pixel(ui::px(6450), ui::px(50)), colour(Palette::lightGrey)); // its grey frame
}

// speedHelp's title, style, first line and last line by chapter, page and choices. On page 9 the
// second choice picks the tool wording. On Vdn page 14, 1430 and 2840 are accepted and 1431 and
// 2839 are refused, so each edge is tested from both sides. Pages without help give an empty
// title, style 0 and a single line.
TEST(SpeedHelp, MessagesByChapterPageAndChoices)
{
    using Id = state::ChapterId;
    struct Case {
        state::ChapterId chapter;
        int page;
        speed::HelpChoices choices;
        QString title;
        int style;
        QString first;
        QString last;
    };
    const Case cases[] = {
        {Id::CuttingSpeedTable, 3, {}, "De snijsnelheidstabel.", 64, "Zet de donkere horizontale balk op het",
            "snijsnelheid."},
        {Id::VdnDiagram, 0, {}, "Het Vdn-diagram.", 64, "Met de gele lijn stel je de diameter in.",
            "de tabel voor de snijsnelheid."},
        {Id::DrillingSpeedTable, 3, {}, "Snijsnelheid en toerental.", 64, "De snijsnelheid is een van de gegevens die",
            "Dan lees je het in te stellen toerental af."},
        {Id::ReamingDrillSizes, 3, {}, "Boormaat voor ruimen.", 64, "Als je moet ruimen, dan moet je kleiner",
            "25H7 / Messing ==> 25 - 0,3 = 24,7 mm boren."},
        {Id::CuttingSpeedLesson, 3, {}, "Bewerkingen.", 64,
            "Verschillende soorten bewerkingen zijn:", "        - Zagen.     enz."},
        {Id::CuttingSpeedLesson, 9, {0, 1, 0, 0}, "Snelstaal of hardmetaal.", 64,
            "Wanneer je de tabel goed bekijkt, zie je", "voor een hardmetalen beitel."},
        {Id::CuttingSpeedLesson, 9, {0, 0, 0, 0}, "Snelstaal of hardmetaal.", 64,
            "Wanneer je de tabel goed bekijkt, zie je", "voor een snelstalen beitel."},
        {Id::CuttingSpeedLesson, 14, {}, "Waar staat de snijsnelheid?", 64, "Op het scherm wordt de plaats waar de", ""},
        {Id::VdnLesson, 9, {}, "Snijsnelheid instellen.", 64, "De groene lijn geeft de snijsnelheid aan.",
            "precies op 35 m/min staat."},
        {Id::VdnLesson, 14, {0, 0, 1400, 2840}, "Toerental bepalen.", 64,
            "Ga nu vanuit de kruisende lijnen naar de eerste", "Daar staat het gezochte toerental."},
        {Id::VdnLesson, 14, {0, 0, 1430, 2870}, "Toerental bepalen.", 64,
            "Ga nu vanuit de kruisende lijnen naar de eerste", "Daar staat het gezochte toerental."},
        {Id::VdnLesson, 14, {0, 0, 1430, 2839}, "Instellen.", 64, "De lijnen staan niet op de juiste plaats.",
            "op de goede plaats staan."},
        {Id::VdnLesson, 14, {0, 0, 1431, 2870}, "Instellen.", 64, "De lijnen staan niet op de juiste plaats.",
            "op de goede plaats staan."},
        {Id::CuttingSpeedLesson, 16, {}, "", 0, "Er is nu geen hulp beschikbaar.", "Er is nu geen hulp beschikbaar."},
        {Id::VdnLesson, 17, {}, "", 0, "Er is nu geen hulp beschikbaar.", "Er is nu geen hulp beschikbaar."},
        {Id::None, 0, {}, "", 0, "Er is nu geen hulp beschikbaar.", "Er is nu geen hulp beschikbaar."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "chapter " << int(c.chapter) << " page " << c.page);
        const speed::HelpMessage m = speed::speedHelp(c.chapter, c.page, c.choices);
        EXPECT_EQ(m.title, c.title);
        EXPECT_EQ(m.style, c.style);
        // The assertion stops the test before first() is called on an empty list.
        ASSERT_FALSE(m.lines.isEmpty());
        EXPECT_EQ(m.lines.first(), c.first);
        // The last line comes from splitting text() on CRLF. The empty expected last line of the
        // page-14 row therefore means that text() ends in a line break or an empty line.
        EXPECT_EQ(m.text().split(QStringLiteral("\r\n")).last(), c.last);
    }
    // The choices {1, 0, 0, 0} on page 10 give the finishing wording in the second line.
    const speed::HelpMessage finishing = speed::speedHelp(Id::CuttingSpeedLesson, 10, {1, 0, 0, 0});
    EXPECT_EQ(finishing.lines[1], QStringLiteral("voor nadraaien."));
    // Each tool table's help names its own tool, and says that the table is
    // not needed for work by hand only of the work that is done by hand,
    // reaming and tapping, each in its own word.
    const struct {
        Id chapter;
        const char* tool;
        const char* byHand; // the line after "Deze tabel heb je niet nodig wanneer je met"; none: no such line
    } tools[] = {
        {Id::DrillingSpeedTable, "boor in.", nullptr},
        {Id::ReamingSpeedTable, "ruimer in.", "de hand ruimt."},
        {Id::TappingSpeedTable, "tap in.", "de hand tapt."},
    };
    // Every tool table names its tool in the second-to-last line. Drilling has no "not needed"
    // line and no "hand" anywhere. Reaming and tapping each follow that line with their own verb.
    for (const auto& t : tools) {
        SCOPED_TRACE(t.tool);
        const speed::HelpMessage m = speed::speedHelp(t.chapter, 3, {});
        EXPECT_EQ(m.lines[m.lines.size() - 2], QStringLiteral("snijsnelheid en de diameter van de ") + t.tool);
        const qsizetype notNeeded = m.lines.indexOf(QStringLiteral("Deze tabel heb je niet nodig wanneer je met"));
        if (!t.byHand) {
            EXPECT_EQ(notNeeded, -1);
            EXPECT_FALSE(m.text().contains(QStringLiteral("hand")));
            continue;
        }
        ASSERT_GE(notNeeded, 0);
        // value() gives an empty string past the end, so a "not needed" line that is last fails
        // the comparison instead of reading out of range.
        EXPECT_EQ(m.lines.value(notNeeded + 1), QString::fromUtf8(t.byHand));
    }
    // The lesson and the help judge the third exercise alike.
    EXPECT_TRUE(speed::judgeVdnExercise3(1400, 2840));
    // Together with the page-14 rows, this fixes the first value's lower edge at 1400, since 1399
    // is refused with the same second value.
    EXPECT_FALSE(speed::judgeVdnExercise3(1399, 2840));
}

// The reamer help's worked example, 25H7 in brass, takes its allowance from
// the reamer table: the column 21 - 30 of "Messing - Brons".
TEST(SpeedHelp, TheReamerExampleReadsTheReamerTable)
{
    // Row 3 and heading 3 are asserted first, so that a reordered table fails here instead of
    // comparing against a different cell.
    const content::ReamerRow& brass = content::reamerRows()[3];
    ASSERT_EQ(brass.material, u"Messing - Brons");
    ASSERT_EQ(content::reamerHeadings()[3].text, u"21 - 30");
    // The allowance is the cell's text before its first '-'. The help's "25 - x = 24,7 mm" must
    // contain exactly that x.
    const QString allowance = brass.cells[3].text.split(u'-').first().toString();
    const QString help = speed::speedHelp(state::ChapterId::ReamingDrillSizes, 3, {}).text();
    EXPECT_TRUE(help.contains(QStringLiteral("25 - ") + allowance + QStringLiteral(" = 24,7 mm")))
        << allowance.toStdString();
}

// On page 14 the help draws a light-red arrow and leaves the draw width at 1. On the visible Vdn
// diagram at page 15, it draws a light-blue path on the screen only.
TEST_F(SpeedEngineTest, HelpDrawsTheRedArrowOnPageFourteenAndTheBluePathOnlyOnTheVisibleDiagram)
{
    open(1, 4);
    standOn(14);
    click(speed->helpButton);
    settle();
    EXPECT_EQ(dialogs.shown().back().title, QStringLiteral("Waar staat de snijsnelheid?"));
    EXPECT_EQ(speed->canvas().pixel(ui::px(3350), ui::px(5600)), colour(Palette::lightRed));
    EXPECT_EQ(speed->canvas().drawWidth(), 1);

    open(1, 6);
    standOn(15);
    ui::Canvas& diagram = speed->diagramBox->canvas();
    click(speed->helpButton);
    settle();
    EXPECT_EQ(dialogs.shown().back().title, QStringLiteral("Toerental bepalen."));
    EXPECT_EQ(diagram.pixel(ui::px(1550), ui::px(2960)), colour(Palette::lightBlue));
    // The path is absent from the persistent image, so refresh(), with autoRedraw on, wipes it
    // from the display, as the last check shows.
    EXPECT_NE(diagram.persistent().pixelColor(ui::px(1550), ui::px(2960)), colour(Palette::lightBlue));
    EXPECT_TRUE(diagram.autoRedraw());
    diagram.refresh();
    EXPECT_NE(diagram.pixel(ui::px(1550), ui::px(2960)), colour(Palette::lightBlue));
}

} // namespace
} // namespace speed_test
