// The lesson screen driven as a pupil drives it, on the test chapter.
#include "lesson_fixture.h"
#include "state/session.h"

#include "viewer/chapter_table.h"

#include <QCoreApplication>
#include <QMouseEvent>

namespace viewer_test {
namespace {

using namespace Qt::Literals::StringLiterals;

using testing_support::settle;
using ui::colour;
using ui::Palette;
using Sb = state::Subject;
using Id = state::ChapterId;

// A clock that runs `hook` once, at the first wait after it is armed: the
// moment a wipe has drawn its first lines.
class HookClock : public testing_support::TestClock {
public:
    // Armed by assigning a function to it; the first wait after that runs it once, and later waits
    // of the same wipe only pass time.
    std::function<void()> hook;
    void wait(double seconds) override
    {
        // std::exchange empties the hook before calling it, so it cannot run a second time, even
        // when calling it leads to another wait.
        if (auto h = std::exchange(hook, nullptr))
            h();
        // The time still passes after the hook has run, so now() measures the full wipe whether or
        // not a hook fired.
        TestClock::wait(seconds);
    }
};

// Opens by hand instead of with open(), because open() ends with forget() and would clear the very
// draw log this test inspects.
TEST_F(LessonTest, OpeningDrawsPageZeroWithoutAWipe)
{
    play(u"LessonDrilling");
    state::session().subject = state::Subject::DrillingReaming;
    state::session().chapter = state::ChapterId::Drilling;
    stage->screen(ui::ScreenId::SubMenu)->show();
    settle();
    lesson->show();
    settle();
    EXPECT_TRUE(wipes().empty());
    ASSERT_FALSE(calls.empty());
    // Page 0 is reached with previous 0, so the arrival looks as if it came from page 0.
    EXPECT_EQ(calls.front(), (ChapterCall {u"LessonDrilling"_s, 0, 0}));
    // "pagina" is the red word of page 0's line; red words go to the draw log as separate text
    // records, so printed() finds it on its own.
    EXPECT_TRUE(printed(QStringLiteral("pagina")));
    // After drawing, the screen records page 0 as the previous page.
    EXPECT_EQ(lesson->previousPage(), 0);
}

TEST_F(LessonTest, StepsWipeByTheTableAndEndWithPreviousPageOnTheNewPage)
{
    struct Case {
        QStringView procedure;
        state::Subject subject;
        state::ChapterId chapter;
        int from;
        bool forward;
        // An empty string means no wipe record is expected.
        QString wipe; // "" none
    };
    // The screen chooses wipes by its own table and not by the chapter's pages, so steps from
    // pages the test chapter does not draw (4, 8, 15) still show which wipe is chosen.
    const Case cases[] = {
        {u"LessonDrilling", Sb::DrillingReaming, Id::Drilling, 3, true, u"Verder01"_s},
        {u"LessonDrilling", Sb::DrillingReaming, Id::Drilling, 4, false, u"Terug01"_s},
        {u"LessonDrilling", Sb::DrillingReaming, Id::Drilling, 1, false, u"Terug01"_s},
        {u"LessonDrilling", Sb::DrillingReaming, Id::Drilling, 15, true, {}}, // onto the summary
        {u"LessonThreads", Sb::Threads, Id::Threads, 0, true, {}}, // onto the first content page
        {u"LessonThreads", Sb::Threads, Id::Threads, 1, true, u"Verder01"_s},
        {u"LessonTurningTools", Sb::Turning, Id::TurningTools, 8, true, u"Verder01"_s}, // onto its own summary page
    };
    // Each case clears the registry and registers its procedure again, so only that case's chapter
    // is drawn.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.procedure.toString().toStdString() + " from " + std::to_string(c.from));
        viewer::ChapterRegistry::instance().clear();
        play(c.procedure);
        open(c.subject, c.chapter);
        // Starts the step from this page, without stepping there page by page.
        lesson->standOn(c.from);
        click(c.forward ? lesson->nextButton : lesson->backButton);
        const auto w = wipes();
        if (c.wipe.isEmpty()) {
            EXPECT_TRUE(w.empty());
        } else {
            ASSERT_EQ(w.size(), 1u);
            EXPECT_EQ(w[0].text, c.wipe);
        }
        // For example, from 3 forward both counters must read 4: once the step has finished, the
        // previous page has caught up with the new one.
        const int page = c.from + (c.forward ? 1 : -1);
        EXPECT_EQ(lesson->currentPage(), page);
        EXPECT_EQ(lesson->previousPage(), page);
    }
}

// The milling chapter is drawn by two procedures, and both must be registered for page 10 to be
// drawn in full.
TEST_F(LessonTest, MillingStepsOntoPageTenCallBothChaptersAndBackOnlyTheFirstWithoutAWipe)
{
    play(u"LessonMillingOne");
    play(u"LessonMillingTwo");
    open(state::Subject::Milling, state::ChapterId::Milling);
    lesson->standOn(9);
    click(lesson->nextButton);
    // The second procedure sees previous 10, not 9: by the time it is called, the previous page
    // has already been set to the new page.
    const std::vector<ChapterCall> forward {{u"LessonMillingOne"_s, 10, 9}, {u"LessonMillingTwo"_s, 10, 10}};
    ASSERT_GE(calls.size(), 2u);
    // Only the first two calls are compared; any later draws are allowed.
    EXPECT_EQ(std::vector(calls.begin(), calls.begin() + 2), forward);
    forget();
    click(lesson->backButton);
    ASSERT_FALSE(calls.empty());
    // Stepping back from 10 to 9 calls the first procedure with page 9 and previous 10.
    EXPECT_EQ(calls.front(), (ChapterCall {u"LessonMillingOne"_s, 9, 10}));
    // The second procedure is not called at all when stepping back.
    for (const auto& c : calls)
        EXPECT_EQ(c.procedure, u"LessonMillingOne"_s);
    EXPECT_TRUE(wipes().empty());
}

TEST_F(LessonTest, BackOnPageZeroSaysSoAndKeepsThePage)
{
    play(u"LessonReaming");
    open(state::Subject::DrillingReaming, state::ChapterId::Reaming);
    click(lesson->backButton);
    // The dialogs fake comes from the AppTest fixture and records every message box shown.
    ASSERT_EQ(dialogs.shown().size(), 1u);
    EXPECT_EQ(dialogs.shown()[0].text, u"Dit is het begin van dit hoofdstuk."_s);
    EXPECT_EQ(dialogs.shown()[0].style, 0);
    EXPECT_TRUE(dialogs.shown()[0].title.isEmpty());
    EXPECT_EQ(lesson->currentPage(), 0);
    // No draw call at all, since the page did not change.
    EXPECT_TRUE(calls.empty());
    // A later "Verder" still steps normally from page 0.
    click(lesson->nextButton);
    EXPECT_EQ(lesson->currentPage(), 1);
}

TEST_F(LessonTest, AWipeTakesPointEightSecondsEndsWhiteAndDropsClicksMeanwhile)
{
    // The wipe's waits go through the service clock, so installing HookClock lets the hook click
    // in the middle of the wipe.
    HookClock hooked;
    platform::services().clock = &hooked;
    play(u"LessonDrilling");
    open(state::Subject::DrillingReaming, state::ChapterId::Drilling);
    lesson->standOn(3);
    // Two more clicks on "Verder" and one on "Vorige Menu" while the wipe runs.
    hooked.hook = [this] {
        testing_support::click(lesson->nextButton);
        testing_support::click(lesson->nextButton);
        testing_support::click(lesson->previousMenuButton);
    };
    const double start = hooked.now();
    click(lesson->nextButton);
    // The wipe takes 0.8 seconds on the test clock, allowing 0.05 either way.
    EXPECT_NEAR(hooked.now() - start, 0.8, 0.05);
    // Page 4 and not 5 or 6: both extra "Verder" clicks were dropped, and so was the "Vorige Menu"
    // click, because the screen stayed shown without asking anything.
    EXPECT_EQ(lesson->currentPage(), 4);
    EXPECT_TRUE(lesson->shown());
    EXPECT_TRUE(dialogs.shown().empty()); // no leave question was asked
    ASSERT_EQ(wipes().size(), 1u);
    // The text band is white where the page printed nothing.
    EXPECT_EQ(pixelAt(7000, 7000), colour(Palette::white));
    EXPECT_EQ(pixelAt(3000, 6500), colour(Palette::white));
}

// forwardTo(2) reaches page 2 from page 1, so that arrival shows the picture; forget() then clears
// the loads it made.
TEST_F(LessonTest, ARepaintDrawsThePageAgainWithoutWipeOrPicture)
{
    play(u"LessonDrilling");
    open(state::Subject::DrillingReaming, state::ChapterId::Drilling);
    forwardTo(2);
    lesson->refresh();
    settle();
    ASSERT_EQ(calls.size(), 1u);
    // A repaint reports previous equal to the page (2, 2), so cameFrom(1) fails and no picture is
    // loaded again.
    EXPECT_EQ(calls[0], (ChapterCall {u"LessonDrilling"_s, 2, 2}));
    EXPECT_TRUE(wipes().empty());
    EXPECT_TRUE(pics.loads.empty());
    // No "skip next repaint" mark is left behind after a plain repaint.
    EXPECT_FALSE(ui::Dispatcher::instance().noRepaintMarked(lesson));
}

TEST_F(LessonTest, ThePaintAfterAPictureChangeDrawsNothing)
{
    play(u"LessonDrilling");
    open(state::Subject::DrillingReaming, state::ChapterId::Drilling);
    forwardTo(1);
    // Page 2 reached from 1 loads and shows the picture, and only one draw call follows.
    click(lesson->nextButton); // page 2 shows its picture: the box's paint is swallowed
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(pics.loads, std::vector<QString> {u"test.bmp"_s});
    EXPECT_TRUE(lesson->firstPicture->visible());
    EXPECT_FALSE(ui::Dispatcher::instance().noRepaintMarked(lesson));
    // Centred on (4800, 1100): 1500 by 900 twips.
    EXPECT_EQ(lesson->firstPicture->left(), 4050);
    // The 100 by 60 pixel test picture is 1500 by 900 twips; half of 900 above 1100 gives 650,
    // just as half of 1500 left of 4800 gives 4050.
    EXPECT_EQ(lesson->firstPicture->top(), 650);
    // The next paint draws again.
    lesson->refresh();
    settle();
    // The paint after the swallowed one draws again, so the count rises from 1 to 2.
    EXPECT_EQ(calls.size(), 2u);
}

// Uncovered, the screen draws its page as an arrival (from page 0) and then
// once more as a repaint with the paint of the same activation, also when
// the arrival showed a picture.
TEST_F(LessonTest, UncoveredTheScreenDrawsThePageAsAnArrivalAndAgainAsARepaint)
{
    // Shows the picture on every draw except a repaint, so the test can tell the two kinds of draw
    // apart.
    class Arrival : public viewer::Chapter {
    public:
        explicit Arrival(std::vector<ChapterCall>& calls)
            : calls_(calls)
        {
        }
        void drawPage(viewer::PageContext& ctx) override
        {
            calls_.push_back({u"LessonDrilling"_s, ctx.page(), ctx.previous()});
            if (!ctx.repaint())
                ctx.showPicture(1, u"test.bmp", 4800, 1100);
        }
        int lastPage() const override { return viewer::kNone; }

    private:
        std::vector<ChapterCall>& calls_;
    };
    // Registered directly instead of with play(), so that this chapter replaces the test chapter.
    viewer::ChapterRegistry::instance().add(u"LessonDrilling", std::make_unique<Arrival>(calls));
    open(state::Subject::DrillingReaming, state::ChapterId::Drilling);
    lesson->standOn(2);
    // The quiz screen is used only to cover the lesson screen.
    ui::Screen* cover = stage->screen(ui::ScreenId::Quiz);
    cover->show();
    settle();
    // Clears the log after covering, so only the draws caused by uncovering are compared.
    forget();
    cover->hide();
    settle();
    // First the arrival as from page 0, (2, 0), then the repaint, (2, 2).
    EXPECT_EQ(calls, (std::vector<ChapterCall> {{u"LessonDrilling"_s, 2, 0}, {u"LessonDrilling"_s, 2, 2}}));
    // The picture shown by the arrival stays visible, even though the repaint did not show it
    // again.
    EXPECT_TRUE(lesson->firstPicture->visible());
}

TEST_F(LessonTest, AMissingPictureLeavesTheBoxEmptyAtItsSize)
{
    // With no sizes known, TestPictures::load returns a null image for every name.
    pics.sizes.clear();
    play(u"LessonDrilling");
    open(state::Subject::DrillingReaming, state::ChapterId::Drilling);
    // The box's width is taken before any picture is shown, so the test can check the box keeps
    // it.
    const double width = lesson->firstPicture->width();
    forwardTo(1);
    click(lesson->nextButton);
    EXPECT_TRUE(lesson->firstPicture->picture().isNull());
    EXPECT_EQ(lesson->firstPicture->width(), width);
    // A failed picture load does not stop the page text from being printed.
    EXPECT_TRUE(printed(u"Derde pagina."_s));
}

TEST_F(LessonTest, TheSummaryPageTurnsBlackWithItsHeadingAndDisablesBack)
{
    play(u"LessonDrilling");
    open(state::Subject::DrillingReaming, state::ChapterId::Drilling);
    // Standing on 15, "Verder" steps onto 16, the drilling chapter's summary page.
    lesson->standOn(15);
    click(lesson->nextButton);
    EXPECT_TRUE(wipes().empty());
    EXPECT_FALSE(lesson->backButton->enabled());
    EXPECT_FALSE(lesson->firstPicture->visible());
    EXPECT_EQ(lesson->canvas().backColor(), colour(Palette::black));
    // Both heading lines come from the screen itself; only "- Een punt." is the test chapter's
    // summary point.
    EXPECT_TRUE(printed(u"Soorten boren:  Centerboor Verzinkboor Penboor Trappenboor."_s));
    EXPECT_TRUE(printed(u"De belangrijkste onderwerpen staan hier nog eens op het scherm."_s));
    EXPECT_TRUE(printed(u"- Een punt."_s));
    EXPECT_EQ(pixelAt(8000, 7100), colour(Palette::darkGrey)); // the dark grey panel of the drilling chapter
    // The previous page is updated to the summary page, 16.
    EXPECT_EQ(lesson->previousPage(), 16);
}

TEST_F(LessonTest, TheHandOverHidesTheScreenAndShowsTheQuizAlone)
{
    play(u"LessonDrilling");
    open(state::Subject::DrillingReaming, state::ChapterId::Drilling);
    // These three steps put the screen in the state the summary page leaves it in, so the test can
    // check that the hand-over undoes each of them.
    lesson->standOn(16);
    lesson->backButton->setEnabled(false);
    ui::skipNextRepaint(*lesson);
    forget();
    click(lesson->nextButton);
    EXPECT_FALSE(lesson->shown());
    EXPECT_TRUE(lesson->backButton->enabled());
    EXPECT_TRUE(stage->screen(ui::ScreenId::Quiz)->isFront());
    EXPECT_FALSE(ui::Dispatcher::instance().noRepaintMarked(lesson));
    EXPECT_EQ(lesson->currentPage(), 17);
    EXPECT_EQ(lesson->previousPage(), 17);
    // The lesson screen shows up nowhere in the event log: only the quiz screen is activated and
    // painted.
    const std::vector<ui::Dispatcher::LogEntry> quizOnly {
        {u"Form6"_s, ui::Dispatcher::Activate}, {u"Form6"_s, ui::Dispatcher::Paint}};
    EXPECT_EQ(events, quizOnly);
    // Asked once, for the chapter's topic, after the lesson screen was hidden.
    ASSERT_EQ(quiz->requests.size(), 1u);
    EXPECT_EQ(quiz->requests[0].topic, 5);
    // QuizStandIn records lessonScreen->shown() when startQuiz is called, so false here means the
    // lesson screen was hidden before the quiz was started.
    EXPECT_FALSE(quiz->requests[0].lessonScreenShown);
}

TEST_F(LessonTest, TheIsoChapterHandsOverToItsTopic)
{
    play(u"LessonIsoFits");
    open(state::Subject::Fits, state::ChapterId::IsoFits);
    lesson->standOn(38);
    click(lesson->nextButton);
    ASSERT_EQ(quiz->requests.size(), 1u);
    // The topic passed to the quiz differs per chapter: this chapter passes 11, the drilling
    // chapter 5.
    EXPECT_EQ(quiz->requests[0].topic, 11);
}

// Unlike the drilling chapter, this hand-over runs a wipe, hides panels 1 to 6, their buttons and
// the third picture, and leaves the back button disabled.
TEST_F(LessonTest, TheTurningChapterHandsOverWithItsPanelsHiddenAndBackUntouched)
{
    play(u"LessonTurningTools");
    open(state::Subject::Turning, state::ChapterId::TurningTools);
    lesson->standOn(9);
    lesson->backButton->setEnabled(false);
    click(lesson->nextButton);
    EXPECT_EQ(wipes().size(), 1u);
    for (int n = 1; n <= 6; ++n) {
        EXPECT_FALSE(lesson->panelBox(n)->visible()) << n;
        EXPECT_FALSE(lesson->button(n)->visible()) << n;
    }
    EXPECT_FALSE(lesson->thirdPicture->visible());
    EXPECT_FALSE(lesson->backButton->enabled());
    ASSERT_EQ(quiz->requests.size(), 1u);
    EXPECT_EQ(quiz->requests[0].topic, 1);
    EXPECT_TRUE(quiz->isFront());
}

TEST_F(LessonTest, TheIsoChapterFillsAndSweepsItsTableBoxOnArrivalOnly)
{
    play(u"LessonIsoFits");
    open(state::Subject::Fits, state::ChapterId::IsoFits);
    forwardTo(18);
    // The box is filled white at twips (5160, 0) to (9600, 5045).
    click(lesson->nextButton); // onto 19: the box is filled white, no wipe
    EXPECT_TRUE(wipes().empty());
    const auto fill = std::find_if(drawn.begin(), drawn.end(), [](const ui::DrawRecord& r) {
        return r.kind == ui::DrawRecord::BoxFilled && r.x1 == 5160 && r.y1 == 0 && r.x2 == 9600 && r.y2 == 5045;
    });
    ASSERT_NE(fill, drawn.end());
    EXPECT_EQ(fill->colour, colour(Palette::white));
    forget();
    // From 19 onto 20 the same box is swept with the "IsoSweep" wipe, starting at y 830.
    click(lesson->nextButton); // onto 20: the box is swept
    ASSERT_EQ(wipes().size(), 1u);
    EXPECT_EQ(wipes()[0].text, u"IsoSweep"_s);
    EXPECT_EQ(wipes()[0].y1, 830);
    forget();
    // Repainting page 20 runs no sweep, yet the box stays white.
    lesson->refresh();
    settle();
    EXPECT_TRUE(wipes().empty());
    EXPECT_EQ(pixelAt(7000, 3000), colour(Palette::white));
    // The screen is already on 20, so this only clears the log before the two steps back.
    forwardTo(20);
    click(lesson->backButton);
    click(lesson->backButton); // back onto 18 from the table pages: no wipe
    EXPECT_EQ(lesson->currentPage(), 18);
    // Neither step back, 20 to 19 or 19 to 18, produces a wipe.
    EXPECT_TRUE(wipes().empty());
}

TEST_F(LessonTest, TheTapDrillTableIsTheScreensAndLeavesBlackInkForThePageText)
{
    // A tapping chapter that leaves blue ink before the table is drawn.
    struct BluePage : TestChapter {
        using TestChapter::TestChapter;
        void drawPage(viewer::PageContext& ctx) override
        {
            TestChapter::drawPage(ctx);
            // Leaves blue ink after the chapter's own drawing, to check that the screen resets the
            // ink after drawing the table.
            ctx.canvas().setForeColor(colour(Palette::blue));
        }
    };
    viewer::ChapterRegistry::instance().add(
        u"LessonTappingDieCutting", std::make_unique<BluePage>(u"LessonTappingDieCutting"_s, calls, elements));
    open(state::Subject::Threads, state::ChapterId::TappingDieCutting);
    forwardTo(5);
    lesson->refresh();
    settle();
    // The table is drawn by the screen itself, so the chapter is never asked to draw an element.
    EXPECT_TRUE(elements.empty()); // no chapter draws a reference table
    EXPECT_TRUE(printed(u"Boormaat voor tappen"_s));
    // After the table, the ink, font size and position are back to black, 12 points and (100,
    // 5200), where page text begins.
    EXPECT_EQ(lesson->canvas().foreColor(), colour(Palette::black));
    EXPECT_EQ(lesson->canvas().fontSize(), 12);
    EXPECT_EQ(lesson->canvas().currentX(), 100);
    EXPECT_EQ(lesson->canvas().currentY(), 5200);
}

TEST_F(LessonTest, PreviousMenuAsksTheChaptersQuestionYesLeavesNoStays)
{
    struct Case {
        state::Subject subject;
        state::ChapterId chapter;
        QStringList lines; // before the fixed part
        QString title;
    };
    const Case cases[] = {
        {Sb::Turning, Id::TurningTools, {u"Je hebt nog niet alles over beitels gelezen."_s}, u"STOPPEN MET BEITELS?"_s},
        {Sb::Milling, Id::Milling, {u"Je hebt nog niet alles over frezen gelezen."_s}, u"STOPPEN MET FREZEN?"_s},
        {Sb::DrillingReaming, Id::Drilling, {u"Je hebt nog niet alles over boren gelezen."_s}, u"STOPPEN MET BOREN?"_s},
        {Sb::DrillingReaming, Id::Reaming, {u"Je hebt nog niet alles over ruimen gelezen."_s}, u"STOPPEN MET RUIMEN?"_s},
        {Sb::Threads, Id::Threads, {u"Je hebt nog niet alles over schroefdraad gelezen."_s},
            u"STOPPEN MET SCHROEFDRAAD?"_s},
        {Sb::Threads, Id::Fasteners, {u"Je hebt nog niet alles over"_s, u"bevestigingsartikelen gelezen."_s, {}},
            u"STOPPEN MET BEVESTIGINGSARTIKELEN?"_s},
        {Sb::Threads, Id::TappingDieCutting, {u"Je hebt nog niet alles over tappen en snijden"_s, u"gelezen."_s, {}},
            u"STOPPEN MET TAPPEN en SNIJDEN?"_s},
        {Sb::Fits, Id::IsoFits, {u"Je hebt nog niet alles over passingen gelezen."_s}, u"STOPPEN MET PASSINGEN?"_s},
        {Sb::Fits, Id::FitConcepts, {u"Je hebt nog niet alles over maatbegrippen gelezen."_s},
            u"STOPPEN MET MAATBEGRIPPEN?"_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title.toStdString());
        // chapterOf maps the chapter id to its row, which names the procedure to register.
        const viewer::ChapterRow* row = viewer::chapterOf(c.chapter);
        ASSERT_TRUE(row);
        play(row->procedure);
        // Milling also needs its first procedure, which draws the pages together with the row's
        // procedure.
        if (c.chapter == Id::Milling)
            play(u"LessonMillingOne");
        open(c.subject, c.chapter);
        forwardTo(2);
        // Sets up state that leaving must reset: pointing mode, the disabled back button, the
        // shafts button and the blink timer.
        lesson->setPointing(true);
        auto* subMenu = static_cast<testing_support::SubMenuStandIn*>(stage->screen(ui::ScreenId::SubMenu));
        const int restarts = subMenu->helpRestarts;
        lesson->backButton->setEnabled(false);
        lesson->shaftsButton->setVisible(true);
        lesson->blinkTimer->setEnabled(true);

        const int before = int(dialogs.shown().size());
        // The answer is queued before the click that shows the message box.
        dialogs.answer(platform::MsgBox::No);
        click(lesson->previousMenuButton);
        ASSERT_EQ(int(dialogs.shown().size()), before + 1);
        const auto& box = dialogs.shown().back();
        QStringList expected = c.lines;
        // The text is joined with "\r\n"; the two-line cases end with an empty string, which
        // leaves a blank line before the fixed part.
        expected << u"Bij een repetitie kun je dus niet alle"_s << u"vragen beantwoorden."_s << QString()
                 << u"Wil je stoppen met dit hoofdstuk?"_s;
        EXPECT_EQ(box.text, expected.join(u"\r\n"_s));
        EXPECT_EQ(box.style, 308);
        EXPECT_EQ(box.title, c.title);
        EXPECT_TRUE(lesson->shown());
        EXPECT_EQ(lesson->currentPage(), 2);
        // Answering No changes nothing: the screen stays on page 2, and help is not restarted.
        EXPECT_EQ(subMenu->helpRestarts, restarts);

        dialogs.answer(platform::MsgBox::Yes);
        click(lesson->previousMenuButton);
        EXPECT_FALSE(lesson->shown());
        EXPECT_TRUE(stage->screen(ui::ScreenId::SubMenu)->isFront());
        // Answering Yes hides the screen, brings the sub-menu to the front and resets the page to
        // 0 along with every piece of state set above.
        EXPECT_EQ(lesson->currentPage(), 0);
        EXPECT_FALSE(lesson->pointing());
        EXPECT_EQ(subMenu->helpRestarts, restarts + 1);
        EXPECT_FALSE(ui::Dispatcher::instance().noRepaintMarked(lesson));
        EXPECT_TRUE(lesson->nextButton->enabled());
        EXPECT_TRUE(lesson->backButton->enabled());
        EXPECT_FALSE(lesson->shaftsButton->visible());
        EXPECT_FALSE(lesson->blinkTimer->enabled());
        // Cleared so the next case starts with only its own procedures registered.
        viewer::ChapterRegistry::instance().clear();
    }
}

TEST_F(LessonTest, TheTableViewerLeavesWithoutAQuestionAndStartsOnTheShaftTable)
{
    play(u"LessonIsoFits");
    // The selector is 0 after setUpFitTables and becomes 1 once this table chapter is opened.
    lesson->setUpFitTables();
    EXPECT_EQ(lesson->itemSelector, 0);
    open(state::Subject::Fits, state::ChapterId::IsoFitsTables);
    EXPECT_EQ(lesson->itemSelector, 1);
    lesson->refresh();
    settle();
    // The table is the screen's own; the worked example the ISO chapter's.
    EXPECT_EQ(elements, std::vector<viewer::Element> {viewer::Element::IsoLookupExample});
    EXPECT_TRUE(printed(u"ISO - passingstelsel  "_s));
    click(lesson->previousMenuButton);
    // This chapter leaves without asking a question and without a message box.
    EXPECT_TRUE(dialogs.shown().empty());
    EXPECT_FALSE(lesson->shown());
    // Leaving makes buttons 7 to 10 visible, hides the shafts button and the column bar, and turns
    // the background white again.
    for (int n = 7; n <= 10; ++n)
        EXPECT_TRUE(lesson->button(n)->visible()) << n;
    EXPECT_FALSE(lesson->shaftsButton->visible());
    EXPECT_FALSE(lesson->columnBar->visible());
    EXPECT_EQ(lesson->canvas().backColor(), colour(Palette::white));
}

TEST_F(LessonTest, ActivationOnALaterPageWipesAsFromPageZero)
{
    play(u"LessonThreads");
    open(state::Subject::Threads, state::ChapterId::Threads);
    forwardTo(3);
    // Covering and then uncovering the screen on page 3 counts as a new activation.
    stage->screen(ui::ScreenId::Machining)->show();
    settle();
    stage->screen(ui::ScreenId::Machining)->hide();
    settle();
    ASSERT_FALSE(calls.empty());
    // The page is redrawn as an arrival from page 0, (3, 0), and it gets the "Verder01" wipe.
    EXPECT_EQ(calls.front(), (ChapterCall {u"LessonThreads"_s, 3, 0}));
    ASSERT_EQ(wipes().size(), 1u);
    EXPECT_EQ(wipes()[0].text, u"Verder01"_s);
}

} // namespace
} // namespace viewer_test
