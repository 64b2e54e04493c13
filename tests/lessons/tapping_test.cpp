// The tapping and die-cutting chapter driven through the lesson screen: its
// pictures, the black text after the tap-drill table, the swinging tap
// wrench, the timed remark of the M6 exercise, the summary and the
// hand-over.
#include "ui/canvas_test_util.h"
#include "viewer/lesson_fixture.h"

#include "lessons/threads/tapping.h"
#include "lessons/threads/tapping_texts.h"

#include "ui/fonts.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

namespace {

using namespace Qt::Literals::StringLiterals;
using canvas_test::pixelAt;
using ui::colour;
using ui::Palette;

class TappingTest : public viewer_test::LessonTest {
protected:
    void SetUp() override
    {
        LessonTest::SetUp();
        const QStringList files {u"tap1e.bmp"_s, u"tap2e.bmp"_s, u"tap3e.bmp"_s, u"snijplaa.bmp"_s, u"werkstap.bmp"_s,
            u"tapmachi.bmp"_s, u"wringij.bmp"_s, u"wringani.bmp"_s, u"werksnij.bmp"_s, u"snijraam.bmp"_s,
            u"snijmoer.bmp"_s};
        for (int i = 0; i < files.size(); ++i)
            pics.sizes.insert(files[i], QSize(100 + 4 * i, 40 + 2 * i));
        viewer::ChapterRegistry::instance().add(
            u"LessonTappingDieCutting", std::make_unique<lessons::LessonTappingDieCutting>());
        open(state::Subject::Threads, state::ChapterId::TappingDieCutting);
    }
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
    void step(ui::Control* button)
    {
        forget();
        click(button);
    }
    void onPage(int page) { lesson->standOn(page); }
    const ui::DrawRecord* record(const QString& text) const
    {
        for (const ui::DrawRecord& r : drawn)
            if (r.kind == ui::DrawRecord::Text && r.text == text)
                return &r;
        return nullptr;
    }
};

struct Placed {
    int page;
    int box;
    QString file;
    double left; // the centred ones: x minus half the width
    double top;
};

TEST_F(TappingTest, AWalkForwardPlacesEachPictureAndDoesNotWipeOntoPageOne)
{
    auto centred = [&](const QString& file, double x) { return x - pics.sizes.value(file).width() * 15 / 2.0; };
    const std::vector<Placed> placed {
        {2, 1, u"tap3e.bmp"_s, 500, 1500},
        {2, 2, u"snijplaa.bmp"_s, 6000, 500},
        {4, 1, u"werkstap.bmp"_s, 1500, 1500},
        {10, 3, u"tap3e.bmp"_s, 500, 3500},
        {16, 1, u"tapmachi.bmp"_s, centred(u"tapmachi.bmp"_s, 4800), 1500},
        {19, 1, u"wringij.bmp"_s, centred(u"wringij.bmp"_s, 4800), 1500},
        {21, 1, u"snijplaa.bmp"_s, centred(u"snijplaa.bmp"_s, 2000), 1000},
        {22, 1, u"werksnij.bmp"_s, centred(u"werksnij.bmp"_s, 2400), 500},
        {30, 1, u"snijraam.bmp"_s, centred(u"snijraam.bmp"_s, 4500), 1500},
        {32, 1, u"snijmoer.bmp"_s, centred(u"snijmoer.bmp"_s, 4500), 1500},
    };
    size_t next = 0;
    while (lesson->currentPage() < 32) {
        const int from = lesson->currentPage();
        step(lesson->nextButton);
        const int page = lesson->currentPage();
        SCOPED_TRACE(page);
        EXPECT_EQ(wipes().empty(), from == 0);
        while (next < placed.size() && placed[next].page == page) {
            const Placed& want = placed[next++];
            EXPECT_EQ(fileIn(want.box), want.file);
            EXPECT_EQ(lesson->picture(want.box)->left(), want.left);
            EXPECT_EQ(lesson->picture(want.box)->top(), want.top);
        }
        if (page == 20) {
            EXPECT_FALSE(lesson->secondPicture->visible());
            EXPECT_EQ(lesson->secondPicture->left(), 4780);
            EXPECT_EQ(fileIn(1), u"wringij.bmp"_s);
        }
    }
    EXPECT_EQ(next, placed.size());
}

TEST_F(TappingTest, TheTapWrenchSwingsInEightyFiveStepsOfAClockTwentiethWithoutInput)
{
    onPage(20);
    const auto* row = viewer::chapterRow(u"LessonTappingDieCutting");
    viewer::PageContext ctx(*lesson, *row);
    events.clear();
    const double start = clock.now();
    lessons::LessonTappingDieCutting::swingTapWrench(ctx);
    EXPECT_NEAR(clock.now() - start, 4.25, 1e-9);
    // Run outside any handler, each step still drops the paint its move
    // raises: the page is not drawn again while the handle swings.
    EXPECT_TRUE(events.empty());
    EXPECT_FALSE(lesson->secondPicture->visible());
    EXPECT_EQ(lesson->secondPicture->left(), 4780);
    EXPECT_EQ(pics.loads, std::vector<QString> {u"wringani.bmp"_s});
    // A repaint of the page prints it again without a swing.
    forget();
    const double before = clock.now();
    lesson->refresh();
    testing_support::settle();
    EXPECT_LT(clock.now() - before, 0.05);
    EXPECT_TRUE(pics.loads.empty());
}

TEST_F(TappingTest, APressDuringTheSwingIsDropped)
{
    onPage(20);
    const auto* row = viewer::chapterRow(u"LessonTappingDieCutting");
    viewer::PageContext ctx(*lesson, *row);
    // The pupil presses "Verder" while the handle swings: the click arrives
    // at the first wait.
    QMetaObject::invokeMethod(
        lesson, [this] { testing_support::click(lesson->nextButton); }, Qt::QueuedConnection);
    lessons::LessonTappingDieCutting::swingTapWrench(ctx);
    testing_support::settle();
    EXPECT_EQ(lesson->currentPage(), 20);
    EXPECT_FALSE(lesson->busy());
}

TEST_F(TappingTest, TheRemarkFollowsAQuickAnswerOnly)
{
    struct Case {
        double seconds;
        bool remark;
    };
    for (const Case& k : {Case {3, true}, Case {12, false}}) {
        SCOPED_TRACE(k.seconds);
        onPage(27);
        step(lesson->nextButton); // page 28
        clock.advance(k.seconds);
        step(lesson->nextButton); // page 29
        const ui::DrawRecord* remark = record(lessons::tapping::quickRemark().toString());
        const ui::DrawRecord* solution = record(u"De oplossing is:"_s);
        ASSERT_TRUE(solution);
        EXPECT_EQ(remark != nullptr, k.remark);
        if (remark)
            EXPECT_LT(remark->y1, solution->y1);
    }
}

TEST_F(TappingTest, TheTextAfterTheTapDrillTableIsBlackOnArrivalAndRepaint)
{
    onPage(4);
    step(lesson->nextButton);
    for (int pass = 0; pass < 2; ++pass) {
        SCOPED_TRACE(pass);
        const ui::DrawRecord* line = record(u"in een tabel."_s);
        ASSERT_TRUE(line);
        EXPECT_EQ(line->colour, ui::colour(ui::Palette::black));
        forget();
        lesson->refresh();
        testing_support::settle();
    }
}

TEST_F(TappingTest, PageTwentyThreeExplainsTheSmallD)
{
    onPage(22);
    step(lesson->nextButton);
    EXPECT_TRUE(printed(u"d = de buitendiameter van de schroefdraad."_s));
    const ui::DrawRecord* formula = record(u"Voordraaimaat = d - spoed / 10"_s);
    ASSERT_TRUE(formula);
    EXPECT_EQ(formula->x1, 2500);
    EXPECT_EQ(formula->fontSize, 14);
}

TEST_F(TappingTest, TheSummaryDisablesBackAndTheNextStepOpensTheQuiz)
{
    onPage(32);
    step(lesson->nextButton);
    EXPECT_FALSE(lesson->backButton->enabled());
    EXPECT_TRUE(printed(u"snijraam."_s));
    step(lesson->nextButton);
    EXPECT_FALSE(lesson->shown());
    ASSERT_EQ(quiz->requests.size(), 1u);
    EXPECT_EQ(quiz->requests[0].topic, 9);
    EXPECT_TRUE(quiz->shown());
}

TEST_F(TappingTest, EveryPageStaysInsideTheTextBand)
{
    while (lesson->currentPage() < 32) {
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

// Page 13 points at each tap's lead with an arrow in navy, red and green;
// pages 14 and 15 show the tap set without them, and so does page 12 when
// the pupil goes back.
TEST_F(TappingTest, NothingOfPageThirteensArrowsStaysOnTheNextPagesOrGoingBack)
{
    const QColor arrowColours[] = {colour(Palette(1)), colour(Palette(12)), colour(Palette(2))};
    // The arrows' corner of the page, a little wider than the lines reach.
    const QRect arrowsArea(ui::px(4200), ui::px(1380), ui::px(700), ui::px(3720));
    auto arrowPixels = [&] {
        const QImage image = lesson->canvas().display().copy(arrowsArea);
        int n = 0;
        for (const QColor& c : arrowColours)
            n += canvas_test::inkOf(image, c).count;
        return n;
    };
    struct Case {
        const char* name;
        std::vector<bool> forwardSteps; // after page 13: true "Verder", false "Terug"
        int page;
    };
    const std::vector<Case> cases {
        {"on to page 14", {true}, 14},
        {"on to page 15", {true, true}, 15},
        {"back to page 12", {false}, 12},
        {"to page 14, back to 13 and on again", {true, false, true}, 14},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        onPage(11);
        step(lesson->nextButton);
        step(lesson->nextButton);
        ASSERT_EQ(lesson->currentPage(), 13);
        ASSERT_GT(arrowPixels(), 0) << "page 13 shows its arrows";
        for (bool forward : k.forwardSteps)
            step(forward ? lesson->nextButton : lesson->backButton);
        ASSERT_EQ(lesson->currentPage(), k.page);
        EXPECT_EQ(arrowPixels(), 0);
        // A repaint brings none back either.
        lesson->refresh();
        testing_support::settle();
        EXPECT_EQ(arrowPixels(), 0);
    }
}

// A clock of the tests that lets a press of the pupil arrive at a chosen
// wait, as a click arrives while the tap wrench's handle swings.
class MomentClock : public platform::Clock {
public:
    double now() override { return t_; }
    void wait(double seconds) override
    {
        if (seconds > 0)
            t_ += seconds;
        ++waits_;
        if (press_ && waits_ == pressAt_) {
            ui::Control* button = press_;
            press_ = nullptr;
            QMetaObject::invokeMethod(
                screen_, [button] { testing_support::click(button); }, Qt::QueuedConnection);
        }
        QCoreApplication::processEvents();
    }
    // The press reaches the screen during the `wait`th wait from now.
    void pressDuring(QObject* screen, ui::Control* button, int wait)
    {
        screen_ = screen;
        press_ = button;
        pressAt_ = waits_ + wait;
    }
    bool pressPending() const { return press_ != nullptr; }
    int waits() const { return waits_; }

private:
    double t_ = 5000.0;
    int waits_ = 0;
    int pressAt_ = 0;
    ui::Control* press_ = nullptr;
    QObject* screen_ = nullptr;
};

// On page 20 the tap wrench's handle swings before the page's text. The
// pupil goes back to page 19 and on to page 20 again; an impatient press
// while a handle swings is dropped, as every press during an animation.
// Whatever the moment of those presses, page 20 ends with its text on the
// screen and the next "Verder" goes on to page 21: no step is lost or taken
// twice.
TEST_F(TappingTest, BackAndOnAroundTheSwingingWrenchShowsItsTextAndGoesOnOneStep)
{
    MomentClock moments;
    platform::Clock* const testClock = platform::services().clock;
    platform::services().clock = &moments;
    // Each row: at which wait of the swing on first arriving "Terug" is
    // pressed too early (0: not), and at which wait of the swing on coming
    // back "Verder" is pressed too early (0: not).
    struct Case {
        int earlyBack;
        int earlyNext;
    };
    const Case cases[] = {{0, 0}, {1, 0}, {43, 0}, {85, 0}, {0, 1}, {0, 2}, {0, 40}, {0, 84}, {0, 85}, {20, 60}};
    auto pageShowsItsText = [&](int page) {
        const lessons::tapping::PageText text = lessons::tapping::pageText(page);
        for (const lessons::PageLine& line : text.before) {
            SCOPED_TRACE(line.text.toString().toStdString());
            const ui::DrawRecord* r = record(line.text.toString());
            ASSERT_TRUE(r) << "page " << page << " printed its line";
            EXPECT_TRUE(canvas_test::shownWhole(lesson->canvas(), *r, 1)) << "page " << page;
        }
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << "early back " << k.earlyBack << ", early next " << k.earlyNext);
        onPage(19);
        if (k.earlyBack)
            moments.pressDuring(lesson, lesson->backButton, k.earlyBack);
        const int before = moments.waits();
        step(lesson->nextButton);
        EXPECT_FALSE(moments.pressPending());
        EXPECT_GE(moments.waits() - before, 85) << "the wipe and the handle's 85 steps";
        ASSERT_EQ(lesson->currentPage(), 20);
        pageShowsItsText(20);

        step(lesson->backButton);
        ASSERT_EQ(lesson->currentPage(), 19);
        pageShowsItsText(19);

        if (k.earlyNext)
            moments.pressDuring(lesson, lesson->nextButton, k.earlyNext);
        step(lesson->nextButton);
        EXPECT_FALSE(moments.pressPending());
        ASSERT_EQ(lesson->currentPage(), 20);
        EXPECT_FALSE(lesson->busy());
        pageShowsItsText(20);

        step(lesson->nextButton);
        EXPECT_EQ(lesson->currentPage(), 21);
        pageShowsItsText(21);
    }
    platform::services().clock = testClock;
}

// The tap set's frames and the bolt-diameter rule, drawn alone on a canvas.
TEST(TappingBoxes, TapSetBoxesEndBlackAtThePageTextWhateverCameBefore)
{
    ui::Canvas c;
    std::vector<ui::DrawRecord> log;
    c.setDrawLog(&log);
    c.setForeColor(colour(Palette::lightRed));
    c.setCurrentX(3000);
    c.setCurrentY(100);
    c.setFontSize(12);
    lessons::TapSetBoxes(c);
    EXPECT_EQ(c.foreColor(), colour(Palette::black));
    EXPECT_EQ(c.currentX(), 100);
    EXPECT_EQ(c.currentY(), 5200);
    EXPECT_EQ(c.fontSize(), 12);
    const std::vector<QString> captions {u"Eerste tap of"_s, u"Voorsnijder"_s, u"Tweede tap of"_s, u"Middensnijder"_s,
        u"Derde tap of"_s, u"Nasnijder"_s};
    EXPECT_EQ(canvas_test::textsOf(log), captions);
    for (double y0 : {400.0, 1900.0, 3400.0}) {
        EXPECT_EQ(pixelAt(c, 7000, y0 + 900), colour(Palette::lightGrey)) << y0;
        EXPECT_EQ(pixelAt(c, 2000, y0 + 600), colour(Palette::white)) << y0; // the left half stays empty
    }
}

TEST(TappingBoxes, TheFormulaBoxPrintsItsRuleAtFourteenPointsAndLeavesTwelve)
{
    ui::Canvas c;
    std::vector<ui::DrawRecord> log;
    c.setDrawLog(&log);
    lessons::drawTapFormulaBox(c);
    ASSERT_EQ(canvas_test::textsOf(log).size(), 1u);
    EXPECT_EQ(log.back().fontSize, 14);
    EXPECT_EQ(c.fontSize(), 12);
    EXPECT_EQ(pixelAt(c, 2000, 3300), colour(Palette::lightGrey));
    EXPECT_EQ(pixelAt(c, 5015, 1000), colour(Palette::black));
}

} // namespace
