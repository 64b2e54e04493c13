// The milling chapter as a pupil reads it: the cutter pages with their panel
// rules and blinking, the way onto page 10 and back, the holder and the
// milling pages with their pictures, legend and verdict, the two milling
// animations on the test clock, the summary and the hand-over to the quiz.
#include "turning_fixture.h"
#include "ui/canvas_test_util.h"
#include "ui/dispatcher.h"

#include "lessons/tools/milling.h"
#include "lessons/tools/tool_panels_texts.h"

#include <QTimer>

namespace {

using lessons_test::TurningChapterTest;
using ui::colour;
using ui::Palette;

class MillingTest : public TurningChapterTest {
protected:
    // Hands back the lesson's own stored state of a milling panel (1 to 3) by reference. The
    // pointer is used without a check, so `panel` must be one the lesson keeps; the cases below
    // use only states 1 and 2.
    int& material(int panel) { return *lesson->toolPanelMaterial(state::Subject::Milling, panel); }
    // Brings the panels into `states` with their own buttons, as a pupil does.
    void setPanels(std::array<int, 3> states)
    {
        // Panels run 1 to 3, while `states` is indexed 0 to 2. A panel is clicked only when it
        // differs, and one click is taken to reach the wanted state: from {1, 1, 1}, asking {2, 1,
        // 1} clicks only panel 1's toggle.
        for (int panel = 1; panel <= 3; ++panel)
            if (material(panel) != states[panel - 1])
                click(lesson->toggleButton(panel));
    }
    void repaint()
    {
        // Settling before the redraw runs anything the earlier step queued, so it cannot draw over
        // the repaint; settling after lets everything the repaint queued finish before the checks.
        testing_support::settle();
        lesson->RedrawLessonPage();
        testing_support::settle();
    }
    bool printed(const QString& text) const
    {
        // Only text records count, and only on an exact match, so a label drawn with extra spaces
        // would not be found.
        for (const auto& r : drawn)
            if (r.kind == ui::DrawRecord::Text && r.text == text)
                return true;
        return false;
    }
    QImage face(int panel, int state)
    {
        // The expected picture comes from the same face table the lesson reads; the entry
        // `panelFace` returns is dereferenced unchecked.
        return picture(lessons::panelFace(state::Subject::Milling, panel, state)->picture);
    }
};

// --- pages 0 to 9 ---

struct RuleCase {
    // The page the step ends on.
    int page;
    std::array<int, 3> start;
    // True: the page is repainted where it stands; false: the page is reached with the next button
    // from the page before.
    bool repaint;
    // The panel states expected after the step, panel 1 first.
    std::array<int, 3> after;
    // The beeps the step alone should make.
    int beeps;
    // Whether the blink timer runs once the step is done.
    bool timer;
};

TEST_F(MillingTest, EachCutterPageSetsItsPanelOnEveryCall)
{
    // Each row is traced the same way. For example, in {1, {2, 2, 2}, true, {1, 2, 2}, 1, true}
    // page 1 is shown with every panel on 2; a repaint puts panel 1 back on 1 with one beep,
    // leaves panels 2 and 3 alone and keeps the timer running.
    const RuleCase cases[] = {
        {1, {2, 1, 1}, false, {1, 1, 1}, 1, true},
        {1, {2, 2, 2}, true, {1, 2, 2}, 1, true},
        {2, {2, 1, 1}, true, {1, 1, 1}, 1, false},
        {3, {1, 1, 1}, false, {2, 1, 1}, 1, true},
        {3, {2, 1, 1}, true, {2, 1, 1}, 0, true},
        {3, {1, 2, 2}, true, {2, 2, 2}, 1, true},
        {4, {1, 2, 1}, false, {1, 1, 1}, 0, true},
        {5, {1, 2, 1}, true, {1, 1, 1}, 0, false},
        {6, {1, 1, 1}, false, {1, 2, 1}, 0, true},
        {6, {2, 1, 2}, true, {2, 2, 2}, 0, true},
        {7, {1, 1, 2}, false, {1, 1, 1}, 0, true},
        {8, {1, 1, 1}, false, {1, 1, 2}, 0, true},
        {8, {1, 1, 1}, true, {1, 1, 2}, 0, true},
        {0, {2, 2, 2}, true, {2, 2, 2}, 0, false},
        {9, {2, 1, 2}, true, {2, 1, 2}, 0, false},
    };
    openChapter(2);
    for (const RuleCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "page " << c.page << (c.repaint ? " repaint" : " forward"));
        // A repaint starts on the page itself, a forward step on the page before it.
        const int from = c.repaint ? c.page : c.page - 1;
        // Going forward and then back lands on `from` whether the previous case ended before or
        // after it.
        forwardTo(from);
        backTo(from);
        setPanels(c.start);
        // Beeps are counted from here, so earlier cases' beeps are left out.
        const int before = sound.beeps;
        if (c.repaint)
            repaint();
        else
            click(lesson->nextButton);
        ASSERT_EQ(lesson->currentPage(), c.page);
        for (int panel = 1; panel <= 3; ++panel) {
            SCOPED_TRACE(panel);
            EXPECT_EQ(material(panel), c.after[panel - 1]);
            EXPECT_EQ(lesson->picture(panel)->picture(), face(panel, c.after[panel - 1]));
            // The centre is checked only where the state changed, that is, where the panel got a
            // new face.
            if (c.after[panel - 1] != c.start[panel - 1])
                EXPECT_EQ(
                    lesson->picture(panel)->left() + lesson->picture(panel)->width() / 2, lessons::panelCentreX(panel));
        }
        EXPECT_EQ(sound.beeps - before, c.beeps);
        EXPECT_EQ(lesson->blinkTimer->enabled(), c.timer);
        // On page 7 the right panel's toggle caption is checked as well.
        if (c.page == 7)
            EXPECT_EQ(lesson->rightToggleButton->caption(), QStringLiteral("toon Mantkop."));
    }
}

TEST_F(MillingTest, OntoPageTenThePanelsMakeWayForTheHolderAndComeBackOnNine)
{
    openChapter(2);
    forwardTo(9);
    // The log is emptied so that only what the step onto page 10 draws is inspected.
    drawn.clear();
    click(lesson->nextButton);
    ASSERT_EQ(lesson->currentPage(), 10);
    const auto wipes = records(ui::DrawRecord::Wipe);
    // Exactly one wipe, identified by the text of its record, along with at least one clear.
    ASSERT_EQ(wipes.size(), 1u);
    EXPECT_EQ(wipes[0].text, QStringLiteral("Verder01"));
    EXPECT_FALSE(records(ui::DrawRecord::Clear).empty());
    // All six panel boxes and buttons go away, leaving the first picture alone for the holder.
    for (int n = 1; n <= 6; ++n) {
        EXPECT_FALSE(lesson->panelBox(n)->visible());
        EXPECT_FALSE(lesson->button(n)->visible());
    }
    EXPECT_FALSE(lesson->secondPicture->visible());
    EXPECT_FALSE(lesson->thirdPicture->visible());
    EXPECT_TRUE(lesson->firstPicture->visible());
    EXPECT_EQ(lesson->firstPicture->picture(), picture(u"autolock.bmp"));
    EXPECT_EQ(lesson->firstPicture->left(), 700);
    EXPECT_EQ(lesson->firstPicture->top(), 1000);
    EXPECT_TRUE(printed(QStringLiteral("Autolock Freeshouder.")));

    // Reading forward left every panel on its second version; the way back
    // gives panel 2 its carbide slot mill and panels 1 and 3 their first.
    drawn.clear();
    // Going back to page 9 draws clears but no wipe, and brings back the panels with the states
    // listed below.
    click(lesson->backButton);
    ASSERT_EQ(lesson->currentPage(), 9);
    EXPECT_TRUE(records(ui::DrawRecord::Wipe).empty());
    EXPECT_FALSE(records(ui::DrawRecord::Clear).empty());
    EXPECT_EQ(material(1), 1);
    EXPECT_EQ(material(2), 2);
    EXPECT_EQ(material(3), 1);
    EXPECT_EQ(lesson->firstPicture->picture(), face(1, 1));
    EXPECT_EQ(lesson->secondPicture->picture(), face(2, 2));
    EXPECT_EQ(lesson->thirdPicture->picture(), face(3, 1));
    // Compared as a double because half the width may be fractional.
    EXPECT_EQ(lesson->thirdPicture->left() + lesson->thirdPicture->width() * 0.5, 8050);
    EXPECT_EQ(lesson->rightToggleButton->caption(), QStringLiteral("toon Mantkop."));
    EXPECT_EQ(lesson->rightNameBox->text(), QStringLiteral("Mantelfrees"));
    EXPECT_EQ(lesson->rightMaterialBox->text(), QStringLiteral("Snelstaal"));
    for (int n = 1; n <= 6; ++n) {
        EXPECT_TRUE(lesson->panelBox(n)->visible());
        EXPECT_TRUE(lesson->button(n)->visible());
    }
    for (int n = 1; n <= 3; ++n)
        EXPECT_TRUE(lesson->picture(n)->visible());
    EXPECT_TRUE(printed(QStringLiteral("Van boven af gezien moeten ze RECHTSOM draaien.")));
}

TEST_F(MillingTest, ThePageCutterBlinksAndThePageWithoutOneStaysStill)
{
    openChapter(2);
    // Page, the panel whose boxes blink (0: none).
    const std::pair<int, int> cases[] = {{1, 1}, {2, 0}, {4, 2}, {5, 0}, {7, 3}, {8, 3}};
    for (const auto& [page, panel] : cases) {
        SCOPED_TRACE(page);
        forwardTo(page);
        // After one tick, the boxes of the page's panel show white and the other panels keep light
        // blue and light red.
        lesson->blinkTimer->tick();
        for (int n = 1; n <= 3; ++n) {
            const bool hidden = n == panel;
            EXPECT_EQ(lesson->nameBox(n)->foreColor(), colour(hidden ? Palette::white : Palette::lightBlue));
            EXPECT_EQ(lesson->panelBox(n)->foreColor(), colour(hidden ? Palette::white : Palette::lightRed));
        }
    }
}

TEST_F(MillingTest, WithoutPictureFilesTheChapterReadsOnToTheQuiz)
{
    openChapter(2);
    // The fixture's picture service, which has no files, is swapped in after the chapter is open,
    // so every picture loaded from now on is null.
    platform::services().pictures = &pictures; // no picture files at all
    forwardTo(16);
    EXPECT_EQ(lesson->currentPage(), 16);
    EXPECT_TRUE(lesson->firstPicture->picture().isNull());
    // The verdict text is still printed without its picture.
    EXPECT_TRUE(printed(QStringLiteral("FOUT!")));
    backTo(9);
    // Panel 2 returns to state 2 on page 9 even with no picture files.
    EXPECT_EQ(material(2), 2);
    forwardTo(18);
    // Reading past the summary hands the pupil to the quiz on the topic at index 4.
    EXPECT_EQ(stage->front(), quiz);
    EXPECT_EQ(quiz->quizTopic(), state::quizTopicAt(4));
}

// --- pages 10 to 16 ---

struct ColumnCase {
    int page;
    QString picture1;
    // The expected left edge of the first picture.
    double left;
    // Whether the second picture shows aulocksl.bmp at 4200, 1500.
    bool spanner;
    QString legend; // the first label of the legend drawn on the step, empty: none
    // The verdict expected on the page; empty means neither verdict.
    QString verdict;
};

TEST_F(MillingTest, TheHolderAndMillingPagesShowTheirPicturesLegendAndVerdict)
{
    openChapter(2);
    forwardTo(10);
    // Going forward, the legend is drawn on the steps onto 13 and 15. Going back, it is drawn onto
    // 14, 12 and 10. Because the log is emptied per step, a legend left on the screen from an
    // earlier step does not count here.
    const ColumnCase forward[] = {
        {11, u"autolock.bmp"_qs, 700, false, {}, {}},
        {12, u"autolock.bmp"_qs, 700, true, {}, {}},
        {13, u"tegelofr.bmp"_qs, 90, false, u"= Werkstuk."_qs, u"GOED!"_qs},
        {14, u"tegelofr.bmp"_qs, 90, false, {}, u"GOED!"_qs},
        {15, u"meelofr.bmp"_qs, 90, false, u"= Werkstuk."_qs, u"FOUT!"_qs},
        {16, u"meelofr.bmp"_qs, 90, false, {}, u"FOUT!"_qs},
    };
    const ColumnCase back[] = {
        {15, u"meelofr.bmp"_qs, 90, false, {}, u"FOUT!"_qs},
        {14, u"tegelofr.bmp"_qs, 90, false, u"= Werkstuk."_qs, u"GOED!"_qs},
        {13, u"tegelofr.bmp"_qs, 90, false, {}, u"GOED!"_qs},
        {12, u"autolock.bmp"_qs, 700, true, u"= Autolock Freeshouder."_qs, {}},
        {11, u"autolock.bmp"_qs, 700, false, {}, {}},
        {10, u"autolock.bmp"_qs, 700, false, u"= Autolock Freeshouder."_qs, {}},
    };
    // Each check empties the log, presses `button` and inspects only what that step drew. No step
    // here may wipe.
    auto check = [&](const ColumnCase& c, ui::Control* button) {
        SCOPED_TRACE(c.page);
        drawn.clear();
        click(button);
        ASSERT_EQ(lesson->currentPage(), c.page);
        EXPECT_TRUE(records(ui::DrawRecord::Wipe).empty());
        EXPECT_EQ(lesson->firstPicture->picture(), picture(c.picture1));
        EXPECT_EQ(lesson->firstPicture->left(), c.left);
        EXPECT_EQ(lesson->firstPicture->top(), 1000);
        EXPECT_TRUE(lesson->firstPicture->visible());
        EXPECT_EQ(lesson->secondPicture->visible(), c.spanner);
        if (c.spanner) {
            EXPECT_EQ(lesson->secondPicture->picture(), picture(u"aulocksl.bmp"));
            EXPECT_EQ(lesson->secondPicture->left(), 4200);
            EXPECT_EQ(lesson->secondPicture->top(), 1500);
        }
        // Either legend label counts as a legend: one must be printed exactly when the case names
        // a legend.
        EXPECT_EQ(printed(QStringLiteral("= Autolock Freeshouder.")) || printed(QStringLiteral("= Werkstuk.")),
            !c.legend.isEmpty());
        if (!c.legend.isEmpty())
            EXPECT_TRUE(printed(c.legend));
        // Each verdict must be printed exactly when it is the case's own, so a page with an empty
        // verdict prints neither.
        for (const QString& v : {u"GOED!"_qs, u"FOUT!"_qs})
            EXPECT_EQ(printed(v), v == c.verdict);
        // The heading is taken from the same page table the lesson draws from.
        EXPECT_TRUE(printed(lessons::millingColumnPage(c.page).heading.toString()));
    };
    for (const ColumnCase& c : forward)
        check(c, lesson->nextButton);
    for (const ColumnCase& c : back)
        check(c, lesson->backButton);
}

TEST_F(MillingTest, EachMillingRunPlaysOnceOnTheWayForwardInThreeSeconds)
{
    openChapter(2);
    forwardTo(13);
    std::vector<double> tops;
    std::vector<bool> busy;
    // With interval 0, the sampler fires each time the event loop turns inside the click. Starting
    // and stopping it around the click limits samples to the step itself.
    QTimer sampler;
    sampler.setInterval(0);
    QObject::connect(&sampler, &QTimer::timeout, [&] {
        tops.push_back(lesson->firstPicture->top());
        busy.push_back(lesson->busy());
    });
    auto runTo = [&](ui::Control* button) {
        tops.clear();
        busy.clear();
        // Time is read from the fixture's test clock, not the wall clock.
        const double start = clock.now();
        sampler.start();
        testing_support::click(button);
        sampler.stop();
        testing_support::settle();
        return clock.now() - start;
    };
    struct Run {
        ui::Control* button;
        int page;
        bool plays;
        QString result;
    };
    // The run plays onto 14 and onto 16, and plays onto 16 again after going back. Steps back, and
    // 14 to 15, show the result at once.
    const Run runs[] = {
        {lesson->nextButton, 14, true, u"tegelofr.bmp"_qs},
        {lesson->nextButton, 15, false, u"meelofr.bmp"_qs},
        {lesson->backButton, 14, false, u"tegelofr.bmp"_qs},
        {lesson->nextButton, 15, false, u"meelofr.bmp"_qs},
        {lesson->nextButton, 16, true, u"meelofr.bmp"_qs},
        {lesson->backButton, 15, false, u"meelofr.bmp"_qs},
        {lesson->nextButton, 16, true, u"meelofr.bmp"_qs},
    };
    for (const Run& r : runs) {
        SCOPED_TRACE(r.page);
        const double seconds = runTo(r.button);
        ASSERT_EQ(lesson->currentPage(), r.page);
        if (r.plays) {
            // A run takes three seconds on the test clock.
            EXPECT_NEAR(seconds, 3.0, 1e-9);
            // One sample per frame, after the step's own look at pending
            // events: the workpiece 15 lower each time.
            while (!tops.empty() && tops.front() == 1000)
                tops.erase(tops.begin());
            // Sixty frames of 15 each: the tops go 1015, 1030 and so on, up to 1000 + 15 * 60 =
            // 1900.
            ASSERT_EQ(tops.size(), 60u);
            EXPECT_EQ(tops.front(), 1015);
            EXPECT_EQ(tops.back(), 1900);
            // The lesson reports itself busy at every sample of the run.
            EXPECT_TRUE(std::all_of(busy.begin(), busy.end(), [](bool b) { return b; }));
        } else {
            EXPECT_NEAR(seconds, 0.0, 1e-9);
        }
        EXPECT_EQ(lesson->firstPicture->picture(), picture(r.result));
        // After a run the workpiece is back at top 1000 and left 90, and the second picture is
        // hidden.
        EXPECT_EQ(lesson->firstPicture->top(), 1000);
        EXPECT_EQ(lesson->firstPicture->left(), 90);
        EXPECT_FALSE(lesson->secondPicture->visible());
    }
    // A repaint shows the result without the run.
    const double start = clock.now();
    // A repaint of page 16 costs no test-clock time and shows meelofr.bmp.
    lesson->RedrawLessonPage();
    EXPECT_NEAR(clock.now() - start, 0.0, 1e-9);
    EXPECT_EQ(lesson->firstPicture->picture(), picture(u"meelofr.bmp"));
}

TEST_F(MillingTest, ClicksDuringARunAreDropped)
{
    openChapter(2);
    forwardTo(15);
    int injected = 0;
    QTimer clicker;
    clicker.setInterval(0);
    QObject::connect(&clicker, &QTimer::timeout, [&] {
        // On the tenth turn of the event loop during the run, a next click and a previous-menu
        // click are sent.
        if (++injected == 10) {
            testing_support::click(lesson->nextButton);
            testing_support::click(lesson->previousMenuButton);
        }
    });
    clicker.start();
    testing_support::click(lesson->nextButton);
    clicker.stop();
    testing_support::settle();
    // At least ten turns shows that the injected clicks were actually sent.
    EXPECT_GE(injected, 10);
    // Neither click took effect: the page stays 16, the lesson stays shown and no dialog opened.
    EXPECT_EQ(lesson->currentPage(), 16);
    EXPECT_TRUE(lesson->shown());
    EXPECT_TRUE(dialogs.shown().empty());
}

// --- summary and quiz ---

TEST_F(MillingTest, TheSummaryIsBlackWithoutBackAndTheNextStepOpensTheMillingQuiz)
{
    openChapter(2);
    forwardTo(16);
    drawn.clear();
    click(lesson->nextButton);
    ASSERT_EQ(lesson->currentPage(), 17);
    // The summary disables the back button and hides the first picture on a black background.
    EXPECT_FALSE(lesson->backButton->enabled());
    EXPECT_FALSE(lesson->firstPicture->visible());
    EXPECT_EQ(lesson->canvas().backColor(), colour(Palette::black));
    EXPECT_TRUE(printed(QStringLiteral("Soorten frezen - Autolock - Tegenlopend frezen.")));
    // Every summary item must print its key word and each of its lines.
    for (const auto& item : lessons::millingSummaryItems()) {
        SCOPED_TRACE(item.keyWord.toString().toStdString());
        EXPECT_TRUE(printed(item.keyWord.toString()));
        for (QStringView line : item.lines)
            EXPECT_TRUE(printed(line.toString()));
    }
    // A mark left on the lesson screen does not reach the quiz.
    ui::skipNextRepaint(*lesson);
    click(lesson->nextButton);
    EXPECT_FALSE(lesson->shown());
    EXPECT_EQ(stage->front(), quiz);
    EXPECT_EQ(quiz->quizTopic(), state::quizTopicAt(4));
    // The quiz starts at its first question.
    EXPECT_EQ(quiz->questionNumber(), 1);
    EXPECT_FALSE(ui::Dispatcher::instance().noRepaintMarked(lesson));
    EXPECT_TRUE(lesson->backButton->enabled());
}

// --- the text ---

TEST_F(MillingTest, EveryPageKeepsItsTextInsideItsBandOrColumn)
{
    openChapter(2);
    auto checkTexts = [&](int page) {
        SCOPED_TRACE(page);
        for (const auto& r : drawn) {
            // Legend labels (starting with '=') and both verdicts are skipped, since they are
            // drawn outside the text band or column.
            if (r.kind != ui::DrawRecord::Text || r.text.startsWith(u'=') || r.text == lessons::millingVerdictRight()
                || r.text == lessons::millingVerdictWrong())
                continue;
            SCOPED_TRACE(r.text.toStdString());
            // Each text is measured on a fresh canvas in bold MS Sans Serif at the record's own
            // size.
            ui::Canvas m;
            m.setFontName(QStringLiteral("MS Sans Serif"));
            m.setFontBold(true);
            m.setFontSize(r.fontSize);
            // The box runs from the text's origin, one text width wide and one line high, in
            // twips.
            const QRectF box(r.x1, r.y1, m.textWidth(r.text), m.metricRow().lineTwips);
            // Pages 0 to 9 keep their text in the lower band: x 100 to 7825, from y 5100, with ink
            // ending by y 7200.
            if (page <= 9) {
                EXPECT_GE(box.left(), 100);
                EXPECT_LE(box.right(), 7825);
                EXPECT_GE(box.top(), 5100);
                EXPECT_LE(canvas_test::inkBottom(m, r), 7200);
            } else {
                EXPECT_GE(box.left(), 4000);
                EXPECT_LE(box.right(), 9700);
                EXPECT_LE(box.bottom(), 5085);
                // On page 12, text starting above y 3145 must end by 1330, so no text lies in the
                // band between the two.
                if (page == 12 && box.top() < 3145)
                    EXPECT_LE(box.bottom(), 1330);
            }
        }
    };
    drawn.clear();
    // Page 0 is reached by opening the chapter, so its text is captured by a repaint.
    repaint();
    checkTexts(0);
    for (int page = 1; page <= 16; ++page) {
        drawn.clear();
        click(lesson->nextButton);
        checkTexts(page);
    }
    // The summary: on the screen, and beside the button panel only above it.
    drawn.clear();
    click(lesson->nextButton);
    ASSERT_EQ(lesson->currentPage(), 17);
    // More than twenty lines shows that the summary was really drawn.
    int lines = 0;
    for (const auto& r : drawn) {
        if (r.kind != ui::DrawRecord::Text)
            continue;
        SCOPED_TRACE(r.text.toStdString());
        ++lines;
        ui::Canvas m;
        m.setFontName(QStringLiteral("MS Sans Serif"));
        m.setFontBold(true);
        m.setFontSize(r.fontSize);
        const double right = r.x1 + m.textWidth(r.text);
        const double bottom = r.y1 + m.metricRow().lineTwips;
        EXPECT_LE(bottom, 7200);
        EXPECT_LE(right, 9600);
        // Lines reaching below y 5100, beside the button panel, must end by x 7900.
        if (bottom > 5100)
            EXPECT_LE(right, 7900);
    }
    EXPECT_GT(lines, 20);
}

// The legend of pages 10 to 17, drawn alone on a canvas.
TEST(MillingHolderLegend, ByPage)
{
    using canvas_test::pixelAt;
    using namespace Qt::Literals::StringLiterals;
    struct Case {
        int page;
        // Palette indices for the probes at y 5500 and 5800; -1 marks a page with no legend.
        int upper;
        int lower;
        QString firstLabel;
    };
    const Case cases[] = {
        {10, 8, 12, u"= Autolock Freeshouder."_s},
        {12, 8, 12, u"= Autolock Freeshouder."_s},
        {13, 2, 10, u"= Werkstuk."_s},
        {16, 4, 12, u"= Werkstuk."_s},
        {17, 4, 12, u"= Werkstuk."_s},
        {9, -1, -1, {}},
        {18, -1, -1, {}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.page);
        ui::Canvas c;
        std::vector<ui::DrawRecord> log;
        c.setDrawLog(&log);
        // The legend is drawn alone on a fresh canvas, with its text logged.
        lessons::MillingHolderLegend(c, k.page);
        // Probed right of the labels.
        EXPECT_EQ(pixelAt(c, 7550, 6100), colour(Palette::lightBlue));
        EXPECT_EQ(pixelAt(c, 7550, 6400), colour(Palette::yellow));
        EXPECT_EQ(pixelAt(c, 7550, 6700), colour(Palette::lightGrey));
        EXPECT_EQ(pixelAt(c, 9000, 6000), colour(Palette::darkGrey));
        const auto t = canvas_test::textsOf(log);
        // Pages outside 10 to 17 draw no text and leave the probe at 7550, 5500 black.
        if (k.upper < 0) {
            EXPECT_TRUE(t.empty());
            EXPECT_EQ(pixelAt(c, 7550, 5500), colour(Palette::black));
            continue;
        }
        // A legend has five labels, and the first depends on the page.
        ASSERT_EQ(t.size(), 5u);
        EXPECT_EQ(t[0], k.firstLabel);
        // The integer is converted to a palette entry before it is turned into a colour.
        EXPECT_EQ(pixelAt(c, 7550, 5500), colour(Palette(k.upper)));
        EXPECT_EQ(pixelAt(c, 7550, 5800), colour(Palette(k.lower)));
    }
}

} // namespace
