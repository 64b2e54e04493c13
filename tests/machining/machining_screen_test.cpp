// The demonstration screen: its pages by lesson code, its redraw, "Vorige
// Menu", the flood fill, the pace of its demonstrations and the climb and
// conventional milling runs.
#include "machining_fixture.h"
#include "state/session.h"
#include "ui/canvas_test_util.h"

#include "machining/machining_texts.h"

#include <algorithm>
#include <string>

using namespace machining_test;
using ui::colour;
using ui::Palette;

namespace {

// True when any text record's string equals text exactly; records of other kinds are ignored.
bool hasText(const std::vector<ui::DrawRecord>& records, const QString& text)
{
    return std::any_of(records.begin(), records.end(),
        [&](const ui::DrawRecord& r) { return r.kind == ui::DrawRecord::Text && r.text == text; });
}

// Opens every chapter in turn on one screen. The first printed line identifies the page. Chapters
// with an empty firstText must log nothing at all, and only the two special chapters have a
// background picture. Every page must leave the mouse pointer at 0 and no repaint mark set.
TEST_F(MachiningTest, EachChapterDrawsItsPage)
{
    using Id = state::ChapterId;
    struct Case {
        Id chapter;
        const char* firstText; // "" when the page prints nothing
        bool backgroundPicture;
    };
    const Case cases[] = {
        {Id::TurningTools, "Snelstalen", false},
        {Id::SpecialTurningTools, "Snijkant van", true},
        {Id::Milling, "Verspaand deel", false},
        {Id::SpecialMillingCutters, "Verspaand", true},
        {Id::ClimbMilling, "Let erop dat je op eenvoudige", false},
        {Id::ResultsTable, "Snijsnelheid", false}, // the pupil's own results table
        {Id::ReamingSpeedTable, "", false}, // a table of the cutting-speed screen
        {Id::None, "", false},
    };
    // Prepared once, so the turning-tools case has a demo to draw; no other case prepares
    // anything.
    machining->prepareTurningDemo(1);
    for (const Case& c : cases) {
        SCOPED_TRACE("chapter " + std::to_string(int(c.chapter)));
        log.clear();
        open(c.chapter);
        const QStringList printed = textStrings();
        // An empty firstText string selects the branch expecting an empty log.
        if (*c.firstText) {
            ASSERT_FALSE(printed.isEmpty());
            EXPECT_EQ(printed.front(), QString::fromUtf8(c.firstText));
        } else {
            EXPECT_TRUE(log.empty());
        }
        EXPECT_EQ(!machining->canvas().picture().isNull(), c.backgroundPicture);
        EXPECT_EQ(machining->mousePointer(), 0);
        EXPECT_FALSE(ui::Dispatcher::instance().noRepaintMarked(machining));
        click(machining->previousMenuButton);
    }
}

// Marks the screen to skip its next repaint, then switches to the main menu and back. The page
// text must still be printed, so showing the screen draws it despite the mark.
TEST_F(MachiningTest, EveryActivationDrawsThePageWhateverWasMarkedBefore)
{
    machining->prepareClimbMilling();
    open(state::ChapterId::ClimbMilling);
    ui::skipNextRepaint(*machining);
    stage->screen(ui::ScreenId::MainMenu)->show();
    testing_support::settle();
    log.clear();
    machining->show();
    testing_support::settle();
    EXPECT_TRUE(hasText(log, QStringLiteral("Meelopend frezen.")));
}

TEST_F(MachiningTest, PreviousMenuLeavesAnEmptyVisibleToolPictureAndAWhiteHiddenScreen)
{
    machining->prepareClimbMilling();
    open(state::ChapterId::ClimbMilling);
    // The moving picture is shifted and shown first, so the checks below prove that "Vorige Menu"
    // hides it and moves it back to left 0.
    machining->movingPicture->setLeft(1560);
    machining->movingPicture->setVisible(true);
    click(machining->previousMenuButton);
    EXPECT_FALSE(machining->shown());
    EXPECT_EQ(stage->front(), stage->screen(ui::ScreenId::MainMenu));
    EXPECT_TRUE(machining->toolPicture->visible());
    EXPECT_TRUE(machining->toolPicture->picture().isNull());
    EXPECT_FALSE(machining->demoButton->visible());
    EXPECT_FALSE(machining->movingPicture->visible());
    EXPECT_FALSE(machining->partingShankPicture->visible());
    EXPECT_EQ(machining->movingPicture->left(), 0);
    EXPECT_TRUE(machining->canvas().picture().isNull());
    EXPECT_EQ(machining->canvas().backColor(), colour(Palette::white));
    EXPECT_EQ(pixelAt(7000, 2000), colour(Palette::white)); // the grey text panel is gone
    EXPECT_FALSE(ui::Dispatcher::instance().noRepaintMarked(machining));
    // Leaving does not reset the session's chapter.
    EXPECT_EQ(state::session().chapter, state::ChapterId::ClimbMilling);
}

TEST_F(MachiningTest, TheMillingPageLabelNamesTheModeInLargeBlue)
{
    // The page opens on climb milling (0); a run turns it to conventional
    // milling (1).
    state::session().subject = state::Subject::Milling;
    // With pace -1 a step waits no time and makes no passes, so the run clicked in mode 0 ends at
    // once.
    machining->setPace(-1);
    machining->prepareClimbMilling();
    for (const int mode : {0, 1}) {
        SCOPED_TRACE(mode);
        log.clear();
        open(state::ChapterId::ClimbMilling);
        const std::vector<ui::DrawRecord> printed = texts();
        // The ten panel lines all start at x 5300. The mode label follows them as an eleventh
        // line.
        ASSERT_GE(printed.size(), 10u);
        for (size_t i = 0; i < 10; ++i)
            EXPECT_EQ(printed[i].x1, 5300);
        // Ten lines from y 600, with 150 more after lines 2, 5 and 8.
        const double lineHeight = printed[1].y1 - printed[0].y1;
        EXPECT_EQ(printed[2].y1, 600 + 2 * lineHeight + 150);
        EXPECT_EQ(printed[9].y1, 600 + 9 * lineHeight + 450);
        EXPECT_EQ(printed[0].fontSize, 10);
        const QString expected = mode == 0 ? QStringLiteral("Meelopend frezen.")
            : mode == 1                    ? QStringLiteral("Tegenlopend frezen.")
                                           : QString();
        // The loop covers only modes 0 and 1, so the label branch always runs; the ten-line branch
        // applies to any other mode.
        if (expected.isEmpty()) {
            EXPECT_EQ(printed.size(), 10u);
        } else {
            ASSERT_EQ(printed.size(), 11u);
            EXPECT_EQ(printed[10].text, expected);
            EXPECT_EQ(printed[10].x1, 700);
            EXPECT_EQ(printed[10].y1, 6100);
            EXPECT_EQ(printed[10].fontSize, 24);
            EXPECT_EQ(printed[10].colour, colour(Palette::blue));
        }
        // Both frames are two pixels wide.
        const auto frames = std::count_if(log.begin(), log.end(),
            [](const ui::DrawRecord& r) { return r.kind == ui::DrawRecord::Line && r.width == 2; });
        EXPECT_EQ(frames, 8);
        // The canvas is left at the label's 24 point blue. The picture pages test opens this page
        // first for exactly this reason.
        EXPECT_EQ(machining->canvas().fontSize(), 24);
        EXPECT_EQ(machining->canvas().foreColor(), colour(Palette::blue));
        // A run in mode 0 switches the page to mode 1, so the second pass of the loop sees the
        // conventional label.
        if (mode == 0)
            click(machining->demoButton);
        click(machining->previousMenuButton);
    }
    // Any other mode has no label.
    EXPECT_TRUE(machining::texts::millingLabel(2).isEmpty());
}

// The turning panel's last line ("LANGSDRAAIEN.", "VLAKKEN.", "STEKEN.")
// stands under "Bewerking:" and above the panel's lower edge (y 1770 to
// 1800), whole, at zoom 1 (640 by 480), 1.6 and 2.25.
TEST_F(MachiningTest, TheTurningPanelsOperationStandsInsideThePanelAtEveryZoom)
{
    // The zoom is set once per zoom level, and the three turning demos are then drawn at that
    // zoom.
    for (double zoom : {1.0, 1.6, 2.25}) {
        stage->setZoom(zoom);
        for (int demo : {1, 3, 5}) {
            SCOPED_TRACE(testing::Message() << "zoom " << zoom << ", demo " << demo);
            state::session().subject = state::Subject::Turning;
            machining->prepareTurningDemo(demo);
            log.clear();
            open(state::ChapterId::TurningTools);
            const std::vector<ui::DrawRecord> printed = texts();
            const auto at = [&](QStringView text) {
                return std::find_if(
                    printed.begin(), printed.end(), [&](const ui::DrawRecord& r) { return r.text == text; });
            };
            const auto heading = at(machining::texts::kOperationHeading);
            const auto operation = at(machining::texts::turningOperation(demo));
            ASSERT_NE(heading, printed.end());
            ASSERT_NE(operation, printed.end());
            const ui::Canvas& c = machining->canvas();
            // The operation may start at most 15 twips above the bottom of the heading's ink, but
            // no higher.
            EXPECT_GE(operation->y1, canvas_test::inkBottom(c, *heading) - 15);
            EXPECT_LE(canvas_test::inkBottom(c, *operation), 1770);
            EXPECT_TRUE(canvas_test::shownWhole(c, *operation, zoom));
            // The lower edge, as the pupil sees it: no text on it.
            const QImage& shown = zoom > 1 ? c.deviceDisplay() : c.display();
            // The band runs from 6430 to 9270 twips across, 2 pixels high from y 1770, and is
            // mapped to device pixels. It must hold no light-red ink.
            const QRect edge = c.toDevice(QRect(ui::px(6430), ui::px(1770), ui::px(9270) - ui::px(6430), 2));
            EXPECT_EQ(canvas_test::inkOf(shown.copy(edge), colour(Palette::lightRed)).count, 0);
            click(machining->previousMenuButton);
        }
    }
}

// The climb-milling page is opened first so the canvas is left at 24 point blue. Each picture page
// must still print its legend in 12 point black. Only the special milling cutters page begins its
// log with a Clear.
TEST_F(MachiningTest, PicturePagesPrintTheirLegendInTheOpenersFontAndOnlyPage4ClearsFirst)
{
    open(state::ChapterId::ClimbMilling); // leaves 24 point blue
    click(machining->previousMenuButton);
    for (const state::ChapterId page :
        {state::ChapterId::SpecialTurningTools, state::ChapterId::SpecialMillingCutters}) {
        SCOPED_TRACE(int(page));
        log.clear();
        machining->preparePicturePage();
        open(page);
        ASSERT_FALSE(log.empty());
        EXPECT_EQ(log.front().kind == ui::DrawRecord::Clear, page == state::ChapterId::SpecialMillingCutters);
        const auto labels = machining::texts::legend(page);
        const std::vector<ui::DrawRecord> printed = texts();
        size_t line = 0;
        // Each label's lines are printed at x 7800 from firstLineY, and each next line moves down
        // by the height of the text just printed. Empty lines are skipped without moving y. For
        // example, if a line's height is 180, a label starting at 430 prints its second line at
        // 610.
        for (const auto& label : labels) {
            double y = label.firstLineY;
            for (QStringView text : label.lines) {
                if (text.isEmpty())
                    continue;
                ASSERT_LT(line, printed.size());
                const ui::DrawRecord& r = printed[line++];
                EXPECT_EQ(r.text, text.toString());
                EXPECT_EQ(r.x1, 7800);
                EXPECT_EQ(r.y1, y);
                EXPECT_EQ(r.fontSize, 12);
                EXPECT_EQ(r.colour, colour(Palette::black));
                y += machining->canvas().textHeight(r.text);
            }
            // The key box after its label, in the key colour.
            EXPECT_EQ(pixelAt(7590, label.keyTop + 30), colour(Palette(label.keyColour)));
        }
        // Every printed text must belong to the legend; nothing extra is printed.
        EXPECT_EQ(line, printed.size());
        EXPECT_FALSE(machining->toolPicture->visible());
        EXPECT_FALSE(machining->demoButton->visible());
        click(machining->previousMenuButton);
    }
}

// Two black boxes are drawn in pixel units. A twip seed at (1650, 2400) must fill only the inside
// of the first box, around pixel (110, 160); the box border, the pixel outside it and the second
// box are left alone. The fill colour and style set beforehand must be unchanged afterwards.
TEST_F(MachiningTest, PaintFillsFromTheSeedsPixelAndKeepsTheFillSettings)
{
    open(state::ChapterId::None);
    ui::Canvas& c = machining->canvas();
    c.setScaleMode(ui::Canvas::Pixels);
    c.line(100, 150, 120, 170, colour(Palette::black), ui::BoxKind::Box);
    c.line(200, 150, 220, 170, colour(Palette::black), ui::BoxKind::Box);
    c.setScaleMode(ui::Canvas::Twips);
    c.setFillColor(colour(Palette::lightRed));
    c.setFillStyle(1);
    machining->Paint(c, 1650, 2400, colour(Palette::cyan), 0, colour(Palette::black), 0);
    EXPECT_EQ(c.pixel(110, 160), colour(Palette::cyan));
    EXPECT_EQ(c.pixel(101, 151), colour(Palette::cyan));
    EXPECT_EQ(c.pixel(100, 150), colour(Palette::black));
    EXPECT_EQ(c.pixel(99, 149), colour(Palette::white));
    EXPECT_EQ(c.pixel(210, 160), colour(Palette::white));
    EXPECT_EQ(c.fillColor(), colour(Palette::lightRed));
    EXPECT_EQ(c.fillStyle(), 1);
    // The same pixel in pixel units, and a seed on the border fills nothing.
    c.setScaleMode(ui::Canvas::Pixels);
    machining->Paint(c, 210, 160, colour(Palette::lightGreen), 0, colour(Palette::black), 0);
    machining->Paint(c, 100, 160, colour(Palette::lightGreen), 0, colour(Palette::black), 0);
    c.setScaleMode(ui::Canvas::Twips);
    EXPECT_EQ(c.pixel(210, 160), colour(Palette::lightGreen));
    EXPECT_EQ(c.pixel(110, 160), colour(Palette::cyan));
    EXPECT_EQ(c.pixel(100, 160), colour(Palette::black));
}

// Pace 0 waits 0.05 seconds with no passes, and -1 neither waits nor passes. 7 gives 7 passes
// without waiting, and 5000000 gives 1000000 passes.
TEST_F(MachiningTest, StepDelayFollowsTheGivenPace)
{
    struct Case {
        double pace;
        double seconds;
        long passes;
    };
    const Case cases[] = {{0, 0.05, 0}, {-1, 0, 0}, {7, 0, 7}, {5000000, 0, 1000000}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pace);
        machining->setPace(c.pace);
        const double before = clock.now();
        machining->StepDelay();
        EXPECT_NEAR(clock.now() - before, c.seconds, 1e-9);
        EXPECT_EQ(machining->lastPasses(), c.passes);
    }
}

// What the milling run shows at each pause.
struct MillingStep {
    double workpieceTop;
    double workpieceLeft;
    double cutterLeft;
    bool buttonsEnabled;
};

TEST_F(MachiningTest, TwoMillingPressesAlternateConventionalAndClimb)
{
    state::session().subject = state::Subject::Milling;
    machining->prepareClimbMilling();
    open(state::ChapterId::ClimbMilling);
    EXPECT_EQ(machining->toolPicture->left(), 500);
    std::vector<MillingStep> steps;
    // Called at each pause of the run; it records where the two pictures stand and whether either
    // button is enabled.
    machining->onStep = [&] {
        steps.push_back(
            {machining->toolPicture->top(), machining->toolPicture->left(), machining->movingPicture->left(),
                machining->previousMenuButton->enabled() || machining->demoButton->enabled()});
    };
    struct Run {
        const char* workpiece;
        double workpieceLeft;
        double cutterLeft;
        const char* closing;
        QString caption;
        QString label;
        double mode;
    };
    // The first press runs conventional milling: it ends on "tegelofr.bmp", the caption
    // "Meelopend" and mode 1. The second press runs climb milling and returns to mode 0.
    const Run runs[] = {
        {"tegenwer.bmp", 390, 1560, "tegelofr.bmp", QStringLiteral("Meelopend"), QStringLiteral("Tegenlopend frezen."),
            1},
        {"meewerk.bmp", 1585, 150, "meelofr.bmp", QStringLiteral("Tegenlopend"), QStringLiteral("Meelopend frezen."),
            0},
    };
    for (const Run& r : runs) {
        SCOPED_TRACE(r.workpiece);
        steps.clear();
        log.clear();
        const double start = clock.now();
        click(machining->demoButton);
        // 72 steps take 3.6 seconds, 0.05 each, the wait that StepDelay gives at pace 0.
        ASSERT_EQ(steps.size(), 72u);
        EXPECT_NEAR(clock.now() - start, 3.6, 1e-9);
        // During each run the workpiece moves down from top 300 to 840. Its left and the cutter's
        // left stay fixed, and both buttons stay disabled throughout.
        EXPECT_EQ(steps.front().workpieceTop, 300);
        EXPECT_EQ(steps.back().workpieceTop, 840);
        for (const MillingStep& s : steps) {
            EXPECT_EQ(s.workpieceLeft, r.workpieceLeft);
            EXPECT_EQ(s.cutterLeft, r.cutterLeft);
            EXPECT_FALSE(s.buttonsEnabled);
        }
        EXPECT_TRUE(machining->previousMenuButton->enabled());
        EXPECT_TRUE(machining->demoButton->enabled());
        EXPECT_EQ(machining->toolPicture->picture(), picture(r.closing));
        // At the end of a run the workpiece picture is back at left 390 and top 300.
        EXPECT_EQ(machining->toolPicture->left(), 390);
        EXPECT_EQ(machining->toolPicture->top(), 300);
        EXPECT_FALSE(machining->movingPicture->visible());
        EXPECT_EQ(machining->demoButton->caption(), r.caption);
        EXPECT_EQ(machining->climbMode(), r.mode);
        ASSERT_FALSE(texts().empty());
        EXPECT_EQ(texts().back().text, r.label);
        EXPECT_EQ(texts().back().x1, 700);
        // The paint the run's moves asked for only cleared the flag.
        EXPECT_FALSE(ui::Dispatcher::instance().noRepaintMarked(machining));
        // A run prints only its mode label, with no page text around it.
        EXPECT_EQ(texts().size(), 1u);
    }
    EXPECT_EQ(machining->animX, 13);
}

// During the first pause, raw presses go to both disabled buttons and a click goes to the screen.
// The run must still reach 72 steps with the screen shown, and the mode must change only once.
TEST_F(MachiningTest, APressDuringAMillingRunIsDroppedAndTheNextPageIsDrawn)
{
    state::session().subject = state::Subject::Milling;
    machining->prepareClimbMilling();
    open(state::ChapterId::ClimbMilling);
    bool pressed = false;
    // The flag makes only the first pause send input; the presses must not start anything further.
    machining->onStep = [&] {
        if (pressed)
            return;
        pressed = true;
        // press sends the mouse events directly, so they reach the widget even while the control
        // is disabled.
        press(machining->demoButton);
        press(machining->previousMenuButton);
        testing_support::clickAt(machining, 4800, 3600);
    };
    click(machining->demoButton);
    EXPECT_EQ(machining->stepCount(), 72);
    EXPECT_TRUE(machining->shown());
    EXPECT_EQ(machining->demoButton->caption(), u"Meelopend");
    EXPECT_EQ(machining->climbMode(), 1);

    // Back, and the results page opened next is drawn.
    click(machining->previousMenuButton);
    log.clear();
    // The results page opened after the disturbed run must still be drawn.
    machining->prepareResultsTable();
    open(state::ChapterId::ResultsTable);
    EXPECT_TRUE(hasText(log, QStringLiteral("Beitels")));
}

TEST_F(MachiningTest, TheResultsPageShowsThePupilsTableUntilPreviousMenu)
{
    machining->prepareResultsTable();
    open(state::ChapterId::ResultsTable);
    ASSERT_EQ(stage->front(), machining);
    EXPECT_TRUE(hasText(log, QStringLiteral("Beitels")));
    // A click or a key leaves the table standing; "Vorige Menu" goes back.
    testing_support::clickAt(machining, 4800, 6000);
    QKeyEvent key(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
    QCoreApplication::sendEvent(machining, &key);
    testing_support::settle();
    EXPECT_TRUE(machining->shown());
    testing_support::click(machining->previousMenuButton);
    testing_support::settle();
    EXPECT_FALSE(machining->shown());
    EXPECT_EQ(stage->front(), stage->screen(ui::ScreenId::MainMenu));
}

TEST_F(MachiningTest, AResultsTableOnceWiredInIsDrawnAndAClickStays)
{
    int drawn = 0;
    // The hook replaces the table drawing with a counter, which checks that it receives this
    // screen and is called once per opening.
    machining->DrawResultsTable = [&](ui::Screen& s) {
        EXPECT_EQ(&s, machining);
        ++drawn;
    };
    open(state::ChapterId::ResultsTable);
    EXPECT_EQ(drawn, 1);
    testing_support::clickAt(machining, 4800, 6000);
    testing_support::settle();
    EXPECT_TRUE(machining->shown());
}

} // namespace

namespace {

TEST_F(MachiningTest, WithoutItsPicturesEveryPageAndRunStillGoesToItsEnd)
{
    platform::services().pictures = &pictures; // finds nothing
    // Pace -1 removes every wait, so both runs finish at once.
    machining->setPace(-1);
    machining->preparePicturePage();
    open(state::ChapterId::SpecialMillingCutters);
    EXPECT_TRUE(machining->canvas().picture().isNull());
    EXPECT_TRUE(hasText(log, QStringLiteral("Verspaand")));
    click(machining->previousMenuButton);

    state::session().subject = state::Subject::Turning;
    machining->prepareTurningDemo(5);
    open(state::ChapterId::TurningTools);
    click(machining->demoButton);
    // Turning demo 5 runs 429 steps even without its pictures, and the tool picture stays empty.
    EXPECT_EQ(machining->stepCount(), 429);
    EXPECT_TRUE(machining->toolPicture->picture().isNull());
    click(machining->previousMenuButton);

    state::session().subject = state::Subject::Milling;
    machining->prepareClimbMilling();
    open(state::ChapterId::ClimbMilling);
    click(machining->demoButton);
    // stepCount is not reset between runs, so the milling run's 72 steps add to the turning run's
    // 429.
    EXPECT_EQ(machining->stepCount(), 429 + 72);
    EXPECT_EQ(machining->demoButton->caption(), u"Meelopend");
}

} // namespace
