// The cutting-speed and Vdn lessons as a pupil reads them: the page walk
// with the choices, the table pages' marks under timer ticks, the exercises'
// verdicts and corrections, the lines on the diagram and both hand-overs to
// the quiz.
#include "speed_fixture.h"
#include "state/session.h"
#include "ui/canvas_test_util.h"

#include "content/speed_tables.h"
#include "quiz/quiz_screen.h"
#include "speed/speed_help.h"
#include "speed/speed_lessons.h"
#include "viewer/chapter_registry.h"

#include <gtest/gtest.h>

#include <QTimer>
#include <QtMath>

#include <algorithm>

namespace speed_test {
namespace {

using namespace Qt::Literals::StringLiterals;
using testing_support::click;
using testing_support::scrollTo;
using testing_support::settle;
using ui::colour;
using ui::Palette;

// Rebuilds the fixture's stage with the speed, quiz and sub-menu screens, registers both lessons,
// and keeps a draw log that tests attach with startLog and read through texts and printed.
class SpeedLessonTest : public SpeedTest {
protected:
    void SetUp() override
    {
        SpeedTest::SetUp();
        // The pictures of the two tool boxes on the cutting-speed lesson's page 4; a test removes
        // the first to see a box left with no picture.
        pics.sizes.insert(QStringLiteral("mesbhard.bmp"), QSize(150, 60));
        pics.sizes.insert(QStringLiteral("mesbsnel.bmp"), QSize(150, 60));
        // Assigning the new stage destroys the fixture's stage and its screens, so `speed` is
        // fetched again below from this stage.
        stage = std::make_unique<ui::Stage>([](ui::ScreenId id) -> std::unique_ptr<ui::Screen> {
            switch (id) {
            case ui::ScreenId::Speed:
                return std::make_unique<speed::SpeedScreen>();
            case ui::ScreenId::Quiz:
                return std::make_unique<quiz::QuizScreen>();
            case ui::ScreenId::SubMenu:
                return std::make_unique<testing_support::SubMenuStandIn>();
            // Any other id, Tables among them, gets no screen from this stage.
            default:
                return nullptr;
            }
        });
        speed = static_cast<speed::SpeedScreen*>(stage->screen(ui::ScreenId::Speed));
        quiz = static_cast<quiz::QuizScreen*>(stage->screen(ui::ScreenId::Quiz));
        // The sub-menu is on show first, so `open` starts each lesson from it as the pupil does.
        stage->screen(ui::ScreenId::SubMenu)->show();
        // Registers the two chapters that TearDown removes again by name.
        speed::registerSpeedLessons();
        settle();
    }
    void TearDown() override
    {
        // The canvas was given the address of `log`; detaching it first means the settle and stage
        // reset that follow record nothing into the fixture's vector.
        speed->canvas().setDrawLog(nullptr);
        // The registry is one instance shared by all tests, so each test removes what its SetUp
        // registered and the next SetUp registers afresh.
        viewer::ChapterRegistry::instance().remove(u"LessonCuttingSpeed");
        viewer::ChapterRegistry::instance().remove(u"LessonVdnDiagram");
        SpeedTest::TearDown();
    }
    int page() const { return speed->currentPage(); }
    void clickNext()
    {
        // Settling after each click lets the page change and its drawing finish before the caller
        // checks anything.
        click(speed->nextButton);
        settle();
    }
    void clickBack()
    {
        click(speed->backButton);
        settle();
    }
    void to(int p)
    {
        // Stops early when Next is disabled (the choice pages 4 and 6 of the cutting-speed lesson,
        // or a failed exercise) or when a hand-over has hidden the screen.
        while (page() < p && speed->shown() && speed->nextButton->enabled())
            clickNext();
        // After a hand-over the page number is no longer the lesson's, so it is checked only while
        // the screen still shows; a walk stopped on a blocked page fails here.
        if (speed->shown())
            ASSERT_EQ(page(), p);
    }
    // Texts printed since the log was started.
    std::vector<ui::DrawRecord> texts() const
    {
        // Keeps the records in the order drawn, so `front()` is the first text a page printed.
        std::vector<ui::DrawRecord> out;
        for (const ui::DrawRecord& r : log)
            if (r.kind == ui::DrawRecord::Text)
                out.push_back(r);
        return out;
    }
    bool printed(const QString& t) const
    {
        // Only an exact match counts; a text printed as part of a longer string does not.
        for (const ui::DrawRecord& r : log)
            if (r.kind == ui::DrawRecord::Text && r.text == t)
                return true;
        return false;
    }
    void startLog()
    {
        // Cleared before attaching, so the log holds only what is drawn from here on.
        log.clear();
        speed->canvas().setDrawLog(&log);
    }
    // The page drawn again from a clear canvas at `zoom`, with only that
    // drawing in the log.
    void redrawAt(double zoom)
    {
        // The zoom is set before the log is cleared, so whatever the zoom change may draw itself
        // stays out of the log.
        stage->setZoom(zoom);
        log.clear();
        // Clearing the canvas first keeps ink from earlier pages or zooms out of the ink
        // measurements made on this redraw.
        speed->canvas().cls();
        speed->releasePaints();
        speed->RedrawPage();
        settle();
    }
    // The cutting-speed lesson to page 7 with the two choices made.
    void cuttingSpeedTo7(int t, int r)
    {
        open(1, 4);
        to(4);
        // The cast gives the conditional's two arms one common pointer type.
        click(t == 1 ? static_cast<ui::Control*>(speed->speedLineBox) : speed->diameterLineBox);
        settle();
        clickNext();
        click(r == 1 ? speed->finishingButton : speed->roughingButton);
        settle();
        ASSERT_EQ(page(), 7);
    }

    // The workshop drawing of a lesson, as `page` shows it: the label of its
    // title block stays whole inside the block's frame (x 1260 to 4800, y
    // 6300 to 6800) at every zoom, and names the material the lesson's own
    // example turns, as page `examplePage` prints it (`example`).
    void drawingLabelOf(int button, int page, const QString& label, int examplePage, const QString& example)
    {
        // Subject 1 is the one whose lesson buttons 4 and 6 open the cutting-speed and Vdn lessons
        // in these tests.
        open(1, button);
        to(page);
        startLog();
        for (double zoom : {1.0, 1.6, 2.25}) {
            SCOPED_TRACE(testing::Message() << "zoom " << zoom);
            redrawAt(zoom);
            // The first text starting with "Mat:" is taken as the label; a page with none fails
            // the assertion below.
            const auto shown = std::find_if(log.begin(), log.end(),
                [](const ui::DrawRecord& r) { return r.kind == ui::DrawRecord::Text && r.text.startsWith(u"Mat:"); });
            ASSERT_NE(shown, log.end());
            EXPECT_EQ(shown->text, label);
            const ui::Canvas& c = speed->canvas();
            EXPECT_TRUE(canvas_test::shownWhole(c, *shown, zoom));
            // The frame's lines widen with the zoom, rounded up: 2 pixels at zoom 1, qCeil(3.2) =
            // 4 at 1.6 and qCeil(4.5) = 5 at 2.25. Shrinking the frame by that much makes ink that
            // touches a frame line fail.
            const int line = qCeil(2 * zoom); // the frame's lines, 2 pixels wide
            // The frame's corners go from canvas units to pixels with ui::px, then to device
            // pixels for the current zoom.
            const QRect inside
                = c.toDevice(QRect(QPoint(ui::px(1260), ui::px(6300)), QPoint(ui::px(4800), ui::px(6800))))
                      .adjusted(line, line, -line, -line);
            // The label's ink measured on its own, so other drawing near it does not enlarge the
            // bounds.
            const QRect ink = canvas_test::inkAlone(c, *shown, zoom).bounds;
            // With no ink found the containment check would mean nothing, so the test stops here.
            ASSERT_FALSE(ink.isEmpty());
            EXPECT_TRUE(inside.contains(ink))
                << "ink " << ink.left() << "," << ink.top() << " to " << ink.right() << "," << ink.bottom();
        }
        // Back at zoom 1 before walking on, so the example page is drawn as the pupil first sees
        // it.
        stage->setZoom(1);
        settle();
        // The log now holds only the pages drawn while walking to `examplePage`; `to` can only
        // walk forward, so it must lie past `page`.
        log.clear();
        to(examplePage);
        EXPECT_TRUE(printed(example)) << example.toStdString();
    }

    // Filled while attached by startLog; redrawAt and several tests clear it to look at one page's
    // drawing.
    std::vector<ui::DrawRecord> log;
    quiz::QuizScreen* quiz = nullptr;
};

// --- the cutting-speed lesson ---

TEST_F(SpeedLessonTest, APupilWalksTheCuttingSpeedLessonWithBothChoicesAndBack)
{
    // Page 0 is where the lesson opens; the first row of the walk checks it before any click.
    open(1, 4); // Draaien, "Snijsnelheid Theorie"
    ASSERT_EQ(state::session().chapter, state::ChapterId::CuttingSpeedLesson);
    // Each row names what was clicked and the expected page, previous page, Next's state, and
    // whether the two picture boxes and the two choice buttons show.
    struct Step {
        const char* action;
        int page, previous;
        bool nextEnabled, pictures, choiceButtons;
    };
    // In every row the previous page equals the page, so previousPage is checked to follow each
    // step both forward and back; pages 4 and 6 are the only ones with Next disabled.
    const Step walk[] = {
        {"open", 0, 0, true, false, false},
        {"verder", 1, 1, true, false, false},
        {"verder", 2, 2, true, false, false},
        {"verder", 3, 3, true, false, false},
        {"verder", 4, 4, false, true, false},
        {"carbide", 5, 5, true, false, false},
        {"verder", 6, 6, false, false, true},
        {"finish", 7, 7, true, false, false},
        {"terug", 6, 6, false, false, true},
        {"terug", 5, 5, true, false, false},
        {"terug", 4, 4, false, true, false},
        {"terug", 3, 3, true, false, false},
        {"verder", 4, 4, false, true, false},
        {"hss", 5, 5, true, false, false},
        {"verder", 6, 6, false, false, true},
        {"rough", 7, 7, true, false, false},
    };
    for (const Step& s : walk) {
        SCOPED_TRACE(testing::Message() << s.action << " to page " << s.page);
        const std::string a = s.action;
        // "open" matches none of the branches, so the first row checks the state straight after
        // opening.
        if (a == "verder")
            clickNext();
        else if (a == "terug")
            clickBack();
        else if (a == "carbide" || a == "hss") {
            click(a == "carbide" ? speed->speedLineBox : speed->diameterLineBox);
            settle();
        } else if (a == "finish" || a == "rough") {
            click(a == "finish" ? speed->finishingButton : speed->roughingButton);
            settle();
        }
        EXPECT_EQ(page(), s.page);
        EXPECT_EQ(speed->previousPage(), s.previous);
        EXPECT_EQ(speed->nextButton->enabled(), s.nextEnabled);
        EXPECT_EQ(speed->speedLineBox->visible(), s.pictures);
        EXPECT_EQ(speed->diameterLineBox->visible(), s.pictures);
        EXPECT_EQ(speed->roughingButton->visible(), s.choiceButtons);
        EXPECT_EQ(speed->finishingButton->visible(), s.choiceButtons);
    }
    // The walk ends on the high-speed-steel box and Roughing, which both leave the choices at 0,
    // the same pair as the first case of the panel test below.
    EXPECT_EQ(speed->toolMaterialChoice, 0);
    EXPECT_EQ(speed->roughFinishChoice, 0);
    EXPECT_EQ(speed->roughingButton->caption(), QStringLiteral("Voordraaien"));

    // From page 7 to 15, the last lesson page: Back and the blink timer are both off there.
    to(15);
    EXPECT_FALSE(speed->backButton->enabled());
    EXPECT_FALSE(speed->blinkTimer->enabled());
    // Next on page 15 hides the lesson, shows the quiz at its first question, and puts the lesson
    // back to page 0 with previous page 0.
    clickNext(); // the hand-over
    EXPECT_FALSE(speed->shown());
    EXPECT_TRUE(quiz->shown());
    EXPECT_EQ(quiz->quizTopic(), state::quizTopicAt(2));
    EXPECT_EQ(quiz->questionNumber(), 1);
    EXPECT_EQ(page(), 0);
    EXPECT_EQ(speed->previousPage(), 0);
}

TEST_F(SpeedLessonTest, TheCuttingSpeedDrawingNamesTheExamplesS235JR)
{
    // The label is read on page 1 and the example's material on page 2.
    drawingLabelOf(4, 1, u"Mat: S235JR"_s, 2, u"S235JR."_s);
}

// The workshop drawing writes each diameter with the one diameter sign, a
// real "Ø" printed once: in its title and at its two dimensions, whole and
// (the title) inside its block, at every zoom, on each page that shows it.
TEST_F(SpeedLessonTest, TheWorkshopDrawingWritesEveryDiameterWithOneRealSign)
{
    // A lesson button and a page that shows the workshop drawing: button 4 on page 1, button 6 on
    // pages 1 and 2.
    struct Case {
        int button;
        int page;
    };
    // Each case opens its lesson again; the log is cleared at the case's end so cases do not mix.
    for (const Case& k : {Case {4, 1}, Case {6, 1}, Case {6, 2}}) {
        SCOPED_TRACE(testing::Message() << "lesson button " << k.button << " page " << k.page);
        open(1, k.button);
        to(k.page);
        startLog();
        for (double zoom : {1.0, 1.6, 2.25}) {
            SCOPED_TRACE(testing::Message() << "zoom " << zoom);
            redrawAt(zoom);
            const ui::Canvas& c = speed->canvas();
            std::vector<ui::DrawRecord> titles;
            QStringList marks;
            for (const ui::DrawRecord& r : log) {
                if (r.kind != ui::DrawRecord::Text)
                    continue;
                // A lone slash would be a diameter sign built from an "O" and a "/"; none may be
                // printed.
                EXPECT_NE(r.text, u"/"_s) << "a slash printed over a letter";
                if (r.text.startsWith(u"Draaioefening"))
                    titles.push_back(r);
                // Every text starting with the sign is a dimension and must show whole; the title
                // starts with "Draaioefening", so it is not among them.
                if (r.text.startsWith(u"\u00D8")) {
                    marks << r.text;
                    EXPECT_TRUE(canvas_test::shownWhole(c, r, zoom)) << r.text.toStdString();
                }
            }
            // Above zoom 1 each text is also drawn at the device's resolution:
            // one title, at one place.
            ASSERT_FALSE(titles.empty());
            // Each copy of the title must have the same text and stand on the first copy's point,
            // so a second, shifted title also fails.
            for (const ui::DrawRecord& t : titles) {
                EXPECT_EQ(t.text, u"Draaioefening \u00D825 x 70"_s);
                EXPECT_EQ(QPointF(t.x1, t.y1), QPointF(titles[0].x1, titles[0].y1));
            }
            EXPECT_TRUE(canvas_test::shownWhole(c, titles[0], zoom));
            const int line = qCeil(2 * zoom); // the block's frame lines, 2 pixels wide
            // This block's frame runs from y 5800 to 6300, just above the label block used by
            // drawingLabelOf (6300 to 6800).
            const QRect inside
                = c.toDevice(QRect(QPoint(ui::px(1260), ui::px(5800)), QPoint(ui::px(4800), ui::px(6300))))
                      .adjusted(line, line, -line, -line);
            const QRect ink = canvas_test::inkAlone(c, titles[0], zoom).bounds;
            ASSERT_FALSE(ink.isEmpty());
            EXPECT_TRUE(inside.contains(ink))
                << "ink " << ink.left() << "," << ink.top() << " to " << ink.right() << "," << ink.bottom();
            // A dimension drawn more than once above zoom 1 is counted once, and sorting makes the
            // order of drawing irrelevant; exactly the two signs Ø18 and Ø25 must remain.
            marks.removeDuplicates();
            marks.sort();
            EXPECT_EQ(marks, QStringList({u"\u00D818"_s, u"\u00D825"_s}));
        }
        // Zoom 1 again before the next case opens its lesson.
        stage->setZoom(1);
        settle();
        log.clear();
    }
}

// Calls the handler directly on page 2: the click is ignored, with no page change and no choice
// stored.
TEST_F(SpeedLessonTest, AToolPictureClickedOffPageFourChangesNothing)
{
    open(1, 4);
    to(2);
    speed->onSpeedLineBoxClicked();
    EXPECT_EQ(page(), 2);
    EXPECT_EQ(speed->toolMaterialChoice, 0);
}

// With the name missing, TestPictures::load returns a null image; the box must still show, the
// page's text still print, and a click still choose (choice 1, page 5).
TEST_F(SpeedLessonTest, AMissingToolPictureLeavesTheBoxEmptyAndStillChooses)
{
    pics.sizes.remove(QStringLiteral("mesbhard.bmp"));
    open(1, 4);
    startLog();
    to(4);
    EXPECT_TRUE(printed(QStringLiteral("HARDMETAAL.")));
    EXPECT_TRUE(speed->speedLineBox->picture().isNull());
    EXPECT_TRUE(speed->speedLineBox->visible());
    click(speed->speedLineBox);
    settle();
    EXPECT_EQ(page(), 5);
    EXPECT_EQ(speed->toolMaterialChoice, 1);
}

// Each case pairs the two choices with the tool and finish names the panel prints, the speed page
// 11 prints, and the left edge of the chosen column, which is 705 wide.
TEST_F(SpeedLessonTest, TheChoicesGiveThePanelTheSpeedAndTheMarkedColumn)
{
    struct Case {
        int t, r;
        const char* tool;
        const char* finish;
        const char* speed;
        double column;
    };
    const Case cases[] = {
        {0, 0, "Snelstaal", "Voordraaien", "30", 1965},
        {0, 1, "Snelstaal", "Nadraaien", "40", 2730},
        {1, 0, "Hardmetaal", "Voordraaien", "90", 3510},
        {1, 1, "Hardmetaal", "Nadraaien", "125", 4275},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << "t " << k.t << " r " << k.r);
        // Each case starts from the sub-menu, which the previous case returns to at its end.
        cuttingSpeedTo7(k.t, k.r);
        startLog();
        // The log covers pages 8 to 11, so the speed found is page 11's and not the panel drawn on
        // page 7.
        to(11);
        // The panel of page 7 was drawn before the log; page 11 draws its
        // speed and the chosen cell.
        bool speedSeen = false;
        // The chosen speed must be printed at least once, and every print of it at size 15 in
        // blue.
        for (const ui::DrawRecord& r : texts())
            if (r.text == QString::fromLatin1(k.speed)) {
                speedSeen = true;
                EXPECT_EQ(r.fontSize, 15);
                EXPECT_EQ(r.colour, colour(Palette::blue));
            }
        EXPECT_TRUE(speedSeen);
        bool columnSeen = false;
        for (const ui::DrawRecord& r : log)
            if (r.kind == ui::DrawRecord::BoxFilled && r.mode == 7 && r.y1 == 1000 && r.y2 == 6535) {
                EXPECT_EQ(r.x1, k.column);
                EXPECT_EQ(r.x2, k.column + 705);
                columnSeen = true;
            }
        EXPECT_TRUE(columnSeen);
        // The settings panel, drawn again on the way back from 12.
        clickNext();
        log.clear();
        clickBack();
        EXPECT_TRUE(printed(QString::fromLatin1(k.tool)));
        EXPECT_TRUE(printed(QString::fromLatin1(k.finish)));
        // Yes is set as the answer for any message box before the previous-menu button, so the
        // lesson leaves for the sub-menu and the next case can open it again.
        dialogs.answer(platform::MsgBox::Yes);
        click(speed->previousMenuButton);
        settle();
    }
}

// The table area as a page freshly drawn shows it: the table, with the
// chosen cell on page 11.
QImage freshTable(speed::SpeedScreen& screen, int page, int t, int r)
{
    // A canvas of the lesson canvas's size, set to the same font, on which only the table is
    // drawn, so it serves as the image a page drawn from scratch would show.
    ui::Canvas fresh(screen.canvas().widthPx(), screen.canvas().heightPx());
    fresh.setFontName(QStringLiteral("MS Sans Serif"));
    fresh.setFontBold(true);
    fresh.setFontSize(8.25);
    content::TurnMillSpeedTable(fresh, {state::Subject::Turning, true});
    // Page 11 also has the two filled boxes the lesson draws in mode 7: a row band from x 60 to
    // 5000, y 1710 to 2025, and the chosen column; mode 13 is set back after them.
    if (page == 11) {
        fresh.setDrawMode(7);
        fresh.line(60, 1710, 5000, 2025, colour(Palette::white), ui::BoxKind::BoxFilled);
        const double x = speed::chosenColumnX(t, r);
        fresh.line(x, 1000, x + 705, 6535, colour(Palette::white), ui::BoxKind::BoxFilled);
        fresh.setDrawMode(13);
    }
    // Only the table area, 5055 by 6570 canvas units taken to pixels with ui::px, is compared; the
    // panel to its right is left out.
    return fresh.display().copy(0, 0, ui::px(5055), ui::px(6570));
}

TEST_F(SpeedLessonTest, TicksDuringEveryStepLeaveNoMarkBehind)
{
    // Carbide and Roughing, then back to page 6 to start the steps.
    cuttingSpeedTo7(1, 0);
    clickBack();
    ASSERT_EQ(page(), 6);
    // Five steps forward (6 to 11) and five back (11 to 6). On page 6 Next is disabled, so the
    // forward step there is the Roughing button.
    const char* steps[] = {"v", "v", "v", "v", "v", "t", "t", "t", "t", "t"};
    for (const char* step : steps) {
        // A tick arrives while the step's wipe runs, and one after it.
        QTimer::singleShot(0, [this] { speed->blinkTimer->tick(); });
        if (*step == 'v') {
            if (page() == 6) {
                click(speed->roughingButton);
                settle();
            } else
                clickNext();
        } else
            clickBack();
        SCOPED_TRACE(testing::Message() << "page " << page());
        // The second tick, after the step has finished.
        speed->blinkTimer->tick();
        settle();
        // A mark left on by the ticks is the page's own blink; one more
        // tick takes it away.
        if (speed->blinkPhase == 1)
            speed->blinkTimer->tick();
        // Only pages 7 and later show the table that freshTable draws.
        if (page() >= 7) {
            const QImage now = speed->canvas().display().copy(0, 0, ui::px(5055), ui::px(6570));
            // Pixel for pixel, any mark left behind by a tick during a wipe makes the images
            // differ.
            EXPECT_TRUE(now == freshTable(*speed, page(), 1, 0));
        }
    }
    EXPECT_EQ(page(), 6);
}

// Page 7 keeps its canvas: the blinking mark drawn by the timer stays as it
// is when the screen is painted again after the help box, and the blink
// goes on from where it was.
TEST_F(SpeedLessonTest, APaintAfterTheHelpBoxLeavesTheBlinkingPageAsItWas)
{
    cuttingSpeedTo7(1, 0);
    // One tick puts the blink into phase 1, with the mark drawn.
    speed->blinkTimer->tick();
    settle();
    ASSERT_EQ(speed->blinkPhase, 1);
    const QImage blinking = shot();
    // The help button must show a box, which the repaint below then follows.
    click(speed->helpButton);
    settle();
    ASSERT_FALSE(dialogs.shown().empty());
    startLog();
    ui::Dispatcher::instance().requestPaint(speed);
    settle();
    // An empty log means the repaint drew nothing again, so the canvas keeps the mark exactly as
    // the timer left it.
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(speed->blinkPhase, 1);
    EXPECT_TRUE(shot() == blinking);
    // The blink carries on: the next tick takes phase 1 back to 0.
    speed->blinkTimer->tick();
    settle();
    EXPECT_EQ(speed->blinkPhase, 0);
}

TEST_F(SpeedLessonTest, EveryCuttingSpeedPageKeepsItsTextInsideThePanel)
{
    // Carbide and Finishing, then seven steps back from page 7 to page 0.
    cuttingSpeedTo7(1, 1);
    clickBack();
    clickBack();
    clickBack();
    clickBack();
    clickBack();
    clickBack();
    clickBack();
    ASSERT_EQ(page(), 0);
    startLog();
    // Page 0 drawn again into the log, then every page from 1 to 14 walked forward, so each page's
    // texts are in the log.
    speed->canvas().cls();
    speed->releasePaints();
    speed->RedrawPage();
    to(4);
    click(speed->speedLineBox);
    settle();
    clickNext();
    click(speed->finishingButton);
    settle();
    to(14);
    ui::Canvas& c = speed->canvas();
    const double size = c.fontSize();
    for (const ui::DrawRecord& r : texts()) {
        // Texts left of x 5115 belong to the table area, not the panel, and are skipped.
        if (r.x1 < 5115)
            continue;
        // Measuring at the size each text was printed with; the canvas's own size is put back
        // after the loop.
        c.setFontSize(r.fontSize);
        SCOPED_TRACE(r.text.toStdString());
        // The panel's right edge is x 9600 and its bottom y 6570.
        EXPECT_LE(r.x1 + c.textWidth(r.text), 9600);
        EXPECT_LE(r.y1 + c.textHeight(r.text), 6570);
    }
    c.setFontSize(size);
}

TEST_F(SpeedLessonTest, PageZeroPrintsEachOfItsExampleLines150UnderTheLineBefore)
{
    open(1, 4);
    startLog();
    speed->canvas().cls();
    speed->releasePaints();
    speed->RedrawPage();
    const std::vector<ui::DrawRecord> lines = texts();
    const auto at = [&](const QString& text) {
        return std::find_if(lines.begin(), lines.end(), [&](const ui::DrawRecord& r) { return r.text == text; });
    };
    const auto example = at(u"Bijvoorbeeld: 50 meter/min."_s);
    ASSERT_NE(example, lines.end());
    // Checked before stepping to the neighbours, so the example cannot be the first or last text
    // printed.
    ASSERT_TRUE(example != lines.begin() && example + 1 != lines.end());
    EXPECT_EQ((example - 1)->text, u"beitel mag bewegen."_s);
    // A line's height of 300 plus the 150 gap: each line starts 450 below the one before.
    EXPECT_EQ(example->y1, (example - 1)->y1 + 300 + 150);
    EXPECT_EQ((example + 1)->text, u"Omgerekend is dat 3 km/uur."_s);
    EXPECT_EQ((example + 1)->y1, example->y1 + 300 + 150);
}

// Pages 13 and 14 print the example's four data with a gap of 200 after
// each line; page 13 frames them, page 14 joins each to the table with its
// own yellow guide line.
TEST_F(SpeedLessonTest, TheExampleDataStandApartInTheirFrameAndEachGuideLineMeetsItsOwnLine)
{
    // The four lines of the example's data, in the order they are printed.
    const QStringList data {u"1. Bewerking is DRAAIEN."_s, u"2. Werkstukmateriaal is BRONS."_s,
        u"3. Beitelmateriaal SNELSTAAL."_s, u"4. Je moet NADRAAIEN."_s};
    ui::Canvas& c = speed->canvas();
    // The first text equal to `text` gives its top; a text not printed is a failure and gives -1.
    auto top = [&](const QString& text) {
        for (const ui::DrawRecord& r : log)
            if (r.kind == ui::DrawRecord::Text && r.text == text)
                return r.y1;
        ADD_FAILURE() << "not printed: " << text.toStdString();
        return -1.0;
    };
    // High-speed steel and Finishing, the tool and finish the data's third and fourth lines name.
    cuttingSpeedTo7(0, 1);
    to(12);
    // Started on page 12, so the log holds only what page 13 draws.
    startLog();
    clickNext();
    ASSERT_EQ(page(), 13);
    const double first = top(data[0]);
    // 500 apart: a line's 300 plus the 200 gap.
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(top(data[i]), first + 500 * i) << i;
    EXPECT_GE(first, 2585); // under the frame's upper edge
    // The fourth line's ink, at font size 12, must end above the frame's lower edge at 4560; the
    // instructions follow below it.
    EXPECT_LE(canvas_test::inkBottom(c, top(data[3]), 12), 4560); // above its lower edge
    EXPECT_GT(top(u"Zoek in de tabel de snijsnelheid op"_s), 4560);
    EXPECT_GT(top(u"en klik dan op 'Verder'."_s), top(u"Zoek in de tabel de snijsnelheid op"_s) + 300);

    startLog();
    clickNext();
    ASSERT_EQ(page(), 14);
    // On page 14 the lines stand at 500, 1000, 1500 and 2000.
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(top(data[i]), 500 + 500 * i) << i;
    // The end of each guide line at its data line, and which line that is.
    struct Guide {
        QPointF end;
        int line;
    };
    // Each guide line's end at its data line, with the index of that line.
    const Guide guides[] = {{{7650, 480}, 0}, {{9200, 1150}, 1}, {{8190, 1500}, 2}, {{7320, 2010}, 3}};
    for (const Guide& g : guides) {
        SCOPED_TRACE(data[g.line].toStdString());
        // Either end of a yellow line may lie on the point, since the direction it was drawn in
        // does not matter.
        const bool drawn = std::any_of(log.begin(), log.end(), [&](const ui::DrawRecord& r) {
            return r.kind == ui::DrawRecord::Line && r.colour == colour(Palette::yellow)
                && (QPointF(r.x1, r.y1) == g.end || QPointF(r.x2, r.y2) == g.end);
        });
        EXPECT_TRUE(drawn);
        // It points at its own line: within 30 twips above it or beside it,
        // and at no other.
        for (int i = 0; i < 4; ++i) {
            const double y = top(data[i]);
            EXPECT_EQ(g.end.y() >= y - 30 && g.end.y() <= y + 300, i == g.line) << "line " << i;
        }
    }
}

// --- the Vdn lesson ---

TEST(VdnExercises, TheVerdictsAtTheBounds)
{
    using speed::Verdict;
    // Exercise 1 is right from 1800 to 1815, nearly right from 1770 to 1799 and from 1816 to 1830,
    // and wrong outside; each bound is checked with its neighbour.
    const std::pair<int, Verdict> ex1[]
        = {{1769, Verdict::Wrong}, {1770, Verdict::Nearly}, {1799, Verdict::Nearly}, {1800, Verdict::Right},
            {1815, Verdict::Right}, {1816, Verdict::Nearly}, {1830, Verdict::Nearly}, {1831, Verdict::Wrong}};
    for (const auto& [v, verdict] : ex1) {
        SCOPED_TRACE(v);
        EXPECT_EQ(speed::judgeVdnExercise1(v), verdict);
    }
    // Exercise 2 has no nearly: right from 3960 to 3975, wrong on either side.
    const std::pair<int, Verdict> ex2[]
        = {{3959, Verdict::Wrong}, {3960, Verdict::Right}, {3975, Verdict::Right}, {3976, Verdict::Wrong}};
    for (const auto& [v, verdict] : ex2) {
        SCOPED_TRACE(v);
        EXPECT_EQ(speed::judgeVdnExercise2(v), verdict);
    }
    // Each value is one just outside or just on a bound, so all sixteen pairs cross the bounds of
    // both lines.
    for (int h : {1399, 1400, 1430, 1431})
        for (int v : {2839, 2840, 2870, 2871}) {
            SCOPED_TRACE(testing::Message() << h << ", " << v);
            const bool hRight = h >= 1400 && h <= 1430;
            const bool vRight = v >= 2840 && v <= 2870;
            EXPECT_EQ(speed::judgeVdnExercise3(h, v), hRight && vRight);
            // The error count adds 1 for a wrong first value and 2 for a wrong second one: 1399
            // with 2871 gives 3, and 1415 with 2839 would give 2.
            EXPECT_EQ(speed::vdnExercise3Errors(h, v), (hRight ? 0 : 1) + (vRight ? 0 : 2));
        }
}

TEST_F(SpeedLessonTest, ExerciseOneAndTwoPrintTheirVerdictAndPutTheLineRight)
{
    // Subject 1, button 6 opens the Vdn lesson, checked through the session's chapter.
    open(1, 6); // Draaien, the Vdn lesson
    ASSERT_EQ(state::session().chapter, state::ChapterId::VdnLesson);
    to(7);
    struct Case {
        int value;
        const char* first;
        int after;
    };
    // A wrong answer puts the bar and line back on 1800; a right or nearly right answer leaves
    // them where the pupil put them.
    const Case ex1[]
        = {{1769, "FOUT.", 1800}, {1770, "Je hebt het bijna goed.", 1770}, {1799, "Je hebt het bijna goed.", 1799},
            {1800, "Je hebt het goed gedaan.", 1800}, {1815, "Je hebt het goed gedaan.", 1815},
            {1816, "Je hebt het bijna goed.", 1816}, {1830, "Je hebt het bijna goed.", 1830}, {1831, "FOUT.", 1800}};
    for (const Case& k : ex1) {
        SCOPED_TRACE(k.value);
        ASSERT_EQ(page(), 7);
        // Back from page 8 shows page 7 with the bar and the yellow line at 900 again, so each
        // case starts from the same place.
        EXPECT_EQ(speed->columnBar->value(), 900);
        EXPECT_EQ(speed->diameterLineBox->left(), 900);
        scrollTo(speed->columnBar, k.value);
        settle();
        EXPECT_EQ(speed->diameterLineBox->left(), k.value);
        startLog();
        clickNext();
        ASSERT_FALSE(texts().empty());
        EXPECT_EQ(texts().front().text, QString::fromUtf8(k.first));
        // The verdict is the first text page 8 prints, at x 6500.
        EXPECT_EQ(texts().front().x1, 6500);
        EXPECT_EQ(speed->columnBar->value(), k.after);
        EXPECT_EQ(speed->diameterLineBox->left(), k.after);
        // The bar is only for answering on page 7 and hides once the verdict shows.
        EXPECT_FALSE(speed->columnBar->visible());
        clickBack();
    }
    // A right answer on page 7, so the walk can go on to page 9.
    scrollTo(speed->columnBar, 1800);
    to(9);
    // Exercise 2 has no nearly: a wrong answer goes back to 3960, the lower bound of the right
    // range.
    const Case ex2[] = {{3959, "FOUT.", 3960}, {3960, "Je hebt het goed gedaan.", 3960},
        {3975, "Je hebt het goed gedaan.", 3975}, {3976, "FOUT.", 3960}};
    for (const Case& k : ex2) {
        SCOPED_TRACE(k.value);
        ASSERT_EQ(page(), 9);
        scrollTo(speed->rowBar, k.value);
        settle();
        startLog();
        clickNext();
        ASSERT_FALSE(texts().empty());
        EXPECT_EQ(texts().front().text, QString::fromUtf8(k.first));
        EXPECT_EQ(speed->rowBar->value(), k.after);
        // The green line's top follows the row bar's value.
        EXPECT_EQ(speed->speedLineBox->top(), k.after);
        clickBack();
    }
}

TEST_F(SpeedLessonTest, ExerciseThreeBlocksNextUntilBothLinesAreRight)
{
    open(1, 6);
    to(13);
    struct Case {
        int h, v;
        const char* second; // the verdict's tell-tale line
        bool passes;
    };
    // The second line tells the three failures apart: one line for the first value wrong, another
    // for the second wrong, "FOUT." for both; only values inside both ranges pass.
    const Case cases[] = {{1399, 2850, "(20 mm)", false}, {1431, 2850, "(20 mm)", false},
        {1415, 2839, "snijsnelheid. (80 m/min)", false}, {1415, 2871, "snijsnelheid. (80 m/min)", false},
        {1399, 2871, "FOUT.", false}, {1400, 2840, "Je hebt het goed gedaan.", true},
        {1430, 2870, "Je hebt het goed gedaan.", true}};
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << k.h << ", " << k.v);
        ASSERT_EQ(page(), 13);
        // Next is enabled on page 13 itself; only the verdict page after it disables Next for a
        // failed answer.
        EXPECT_TRUE(speed->nextButton->enabled());
        scrollTo(speed->columnBar, k.h);
        scrollTo(speed->rowBar, k.v);
        settle();
        EXPECT_EQ(speed->diameterLineBox->left(), k.h);
        EXPECT_EQ(speed->speedLineBox->top(), k.v);
        startLog();
        clickNext();
        EXPECT_TRUE(printed(QString::fromUtf8(k.second)));
        EXPECT_EQ(speed->nextButton->enabled(), k.passes);
        // The lines are not put right.
        EXPECT_EQ(speed->columnBar->value(), k.h);
        EXPECT_EQ(speed->rowBar->value(), k.v);
        clickBack();
    }
}

TEST_F(SpeedLessonTest, TheLinesAndBarsShowOnTheirPagesForwardAndBack)
{
    open(1, 6);
    struct Seen {
        int page;
        bool hBar, vBar, yellow, green, diagram;
    };
    // Forward, with the table exercise and exercises 1 and 2 answered right.
    const Seen forward[] = {
        {1, false, false, false, false, false},
        {2, false, false, false, false, false},
        {3, true, true, false, false, false},
        {4, false, false, false, false, false},
        {5, false, false, false, false, true},
        {6, false, false, false, false, true},
        {7, true, false, true, false, true},
        {8, false, false, true, false, true},
        {9, false, true, true, true, true},
        {10, false, false, true, true, true},
        {11, false, false, true, true, true},
        {12, false, false, true, true, true},
        {13, true, true, true, true, true},
        {14, false, false, true, true, true},
        {15, false, false, true, true, true},
        {16, false, false, false, false, false},
    };
    for (const Seen& s : forward) {
        // The answers given before Next on the exercise pages: the table cell on page 3, and right
        // values on pages 7, 9 and 13.
        if (page() == 3) {
            scrollTo(speed->columnBar, 1);
            scrollTo(speed->rowBar, 1);
        } else if (page() == 7) {
            scrollTo(speed->columnBar, 1800);
        } else if (page() == 9) {
            // First shown, the green line stands where the bar does.
            EXPECT_EQ(speed->rowBar->value(), 900);
            EXPECT_EQ(speed->speedLineBox->top(), 900);
            scrollTo(speed->rowBar, 3960);
        } else if (page() == 13) {
            scrollTo(speed->columnBar, 1415);
            scrollTo(speed->rowBar, 2855);
        }
        settle();
        clickNext();
        SCOPED_TRACE(testing::Message() << "forward to " << s.page);
        ASSERT_EQ(page(), s.page);
        EXPECT_EQ(speed->columnBar->visible(), s.hBar);
        EXPECT_EQ(speed->rowBar->visible(), s.vBar);
        EXPECT_EQ(speed->diameterLineBox->visible(), s.yellow);
        EXPECT_EQ(speed->speedLineBox->visible(), s.green);
        EXPECT_EQ(speed->diagramBox->visible(), s.diagram);
    }
    // On page 16 Back is disabled.
    EXPECT_FALSE(speed->backButton->enabled());
}

TEST_F(SpeedLessonTest, BackStepsHideTheLinesAgain)
{
    open(1, 6);
    to(3);
    scrollTo(speed->columnBar, 1);
    scrollTo(speed->rowBar, 1);
    settle();
    to(7);
    scrollTo(speed->columnBar, 1800);
    settle();
    to(9);
    scrollTo(speed->rowBar, 3960);
    settle();
    to(10);
    struct Seen {
        int page;
        bool hBar, vBar, yellow, green, diagram;
    };
    // Back steps from page 10 to 2, expecting the same lines, bars and diagram each page showed
    // going forward.
    const Seen back[] = {
        {9, false, true, true, true, true},
        {8, false, false, true, false, true},
        {7, true, false, true, false, true},
        {6, false, false, false, false, true},
        {5, false, false, false, false, true},
        {4, false, false, false, false, false},
        {3, true, true, false, false, false},
        {2, false, false, false, false, false},
    };
    for (const Seen& s : back) {
        clickBack();
        SCOPED_TRACE(testing::Message() << "back to " << s.page);
        ASSERT_EQ(page(), s.page);
        EXPECT_EQ(speed->columnBar->visible(), s.hBar);
        EXPECT_EQ(speed->rowBar->visible(), s.vBar);
        EXPECT_EQ(speed->diameterLineBox->visible(), s.yellow);
        EXPECT_EQ(speed->speedLineBox->visible(), s.green);
        EXPECT_EQ(speed->diagramBox->visible(), s.diagram);
        // Going back to page 9 puts the green line on 900 again, and going back to page 7 the
        // yellow one, after the right answers that moved them.
        if (s.page == 9)
            EXPECT_EQ(speed->speedLineBox->top(), 900);
        if (s.page == 7)
            EXPECT_EQ(speed->diameterLineBox->left(), 900);
    }
}

TEST_F(SpeedLessonTest, TheVdnHandOverSetsTheQuizScreenWithoutRunningAStrayHandler)
{
    // An earlier quiz left the bars on the turning table's far corner.
    quiz->rowBar->setValue(13);
    quiz->columnBar->setValue(3);
    // The hand-over moves both values; no change handler may run for it.
    int handlerCalls = 0;
    // Both handlers count calls; the hand-over must move the values without running either.
    quiz->rowBar->onChange = [&] { ++handlerCalls; };
    quiz->columnBar->onChange = [&] { ++handlerCalls; };
    open(1, 6);
    to(3);
    scrollTo(speed->columnBar, 1);
    scrollTo(speed->rowBar, 1);
    settle();
    to(13);
    scrollTo(speed->columnBar, 1415);
    scrollTo(speed->rowBar, 2855);
    settle();
    // to stops on 17 once the quiz has taken over; the lesson never reaches a page 17 of its own.
    to(17);
    EXPECT_FALSE(speed->shown());
    EXPECT_TRUE(quiz->shown());
    EXPECT_EQ(handlerCalls, 0);
    // After this hand-over both bars share one range, 500 to 5900, steps of 15 and 150, with the
    // value at 1000.
    for (ui::ScrollBar* b : {quiz->columnBar, quiz->rowBar}) {
        EXPECT_FALSE(b->visible());
        EXPECT_EQ(b->min(), 500);
        EXPECT_EQ(b->max(), 5900);
        EXPECT_EQ(b->smallChange(), 15);
        EXPECT_EQ(b->largeChange(), 150);
        EXPECT_EQ(b->value(), 1000);
    }
    EXPECT_EQ(quiz->questionPicture->left(), 500);
    EXPECT_EQ(quiz->questionPicture->top(), 1000);
    EXPECT_EQ(quiz->questionPicture->width(), 5400);
    EXPECT_EQ(quiz->diameterLine->left(), 1000);
    EXPECT_EQ(quiz->diameterLine->height(), 5400);
    EXPECT_EQ(quiz->diagramBox->width(), 6350);
    for (ui::PictureBox* p : {quiz->questionPicture, quiz->diameterLine, quiz->diagramBox})
        EXPECT_FALSE(p->visible());
    for (ui::OptionButton* o : {quiz->firstAnswerOption, quiz->secondAnswerOption, quiz->thirdAnswerOption}) {
        EXPECT_TRUE(o->visible());
        EXPECT_FALSE(o->value());
    }
    EXPECT_TRUE(quiz->nextButton->visible());
    EXPECT_FALSE(quiz->helpButton->visible());
    EXPECT_EQ(quiz->quizTopic(), state::quizTopicAt(3));
    EXPECT_EQ(quiz->questionNumber(), 1);
    // This hand-over leaves the lesson on page 5 with previous page 5, where the cutting-speed
    // hand-over goes back to 0.
    EXPECT_EQ(page(), 5);
    EXPECT_EQ(speed->previousPage(), 5);
}

TEST_F(SpeedLessonTest, TheCuttingSpeedHandOverGivesTheQuizTheTurningTableRanges)
{
    // A range and value that the turning table's range must replace.
    quiz->rowBar->setMax(5900);
    quiz->rowBar->setValue(3000);
    // The new range moves the value; no change handler may run for it.
    int handlerCalls = 0;
    quiz->rowBar->onChange = [&] { ++handlerCalls; };
    cuttingSpeedTo7(0, 0);
    to(16);
    EXPECT_TRUE(quiz->shown());
    EXPECT_EQ(handlerCalls, 0);
    // The new maximum of 13 lies below the old value of 3000, so the value ends at 13 without the
    // handler running.
    EXPECT_EQ(quiz->rowBar->value(), 13);
    EXPECT_EQ(quiz->columnBar->largeChange(), 1);
    EXPECT_EQ(quiz->columnBar->max(), 3);
    EXPECT_EQ(quiz->rowBar->largeChange(), 5);
    EXPECT_EQ(quiz->rowBar->max(), 13);
    EXPECT_FALSE(quiz->rowBar->visible());
    EXPECT_FALSE(quiz->columnBar->visible());
}

// The Vdn lesson's example turns Fe 690; its drawing says so.
TEST_F(SpeedLessonTest, TheVdnDrawingNamesTheExamplesFe690)
{
    // The label is read on page 2 and the example's material on page 3.
    drawingLabelOf(6, 2, u"Mat: Fe 690"_s, 3, u"= Fe 690"_s);
}

TEST_F(SpeedLessonTest, EveryVdnPageKeepsItsTextInsideItsColumn)
{
    open(1, 6);
    startLog();
    speed->canvas().cls();
    speed->releasePaints();
    // Page 0 drawn again into the log, so every page up to 14 is measured.
    speed->RedrawPage();
    to(3);
    // A wrong cell on page 3, so that page prints its longer feedback and that is measured too.
    scrollTo(speed->columnBar, 2); // a wrong cell: the longer feedback
    settle();
    to(7);
    // The lines stay where the bars left them, so the verdict pages print their longest texts.
    to(14); // the lines where the bars left them: the longest verdicts
    ui::Canvas& c = speed->canvas();
    const double size = c.fontSize();
    for (const ui::DrawRecord& r : texts()) {
        c.setFontSize(r.fontSize);
        SCOPED_TRACE(r.text.toStdString());
        // Every text must end at x 9600 or before, table side and panel side alike.
        EXPECT_LE(r.x1 + c.textWidth(r.text), 9600);
        // Only texts in the right-hand column, at x 5115 or beyond, are held to the bottom at
        // 6570.
        if (r.x1 >= 5115)
            EXPECT_LE(r.y1 + c.textHeight(r.text), 6570);
    }
    c.setFontSize(size);
}

} // namespace
} // namespace speed_test
