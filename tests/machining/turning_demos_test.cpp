// The turning demonstrations driven through the screen's "Bewerk" button:
// their length in steps, where the tool cuts, and what stays on the screen.
#include "machining_fixture.h"
#include "state/session.h"

#include "machining/turning_demos.h"

#include <QRegion>

#include <algorithm>
#include <set>
#include <string>

using namespace machining_test;
using ui::colour;
using ui::Palette;

namespace {

// The tool and the parting tool's lower part at one pause.
struct TurningStep {
    double toolLeft;
    double toolTop;
    size_t drawn; // draw-log entries so far
    bool shankShown;
    double shankLeft;
    double shankTop;
    QImage chuck;
};

class TurningTest : public MachiningTest {
protected:
    // Opens the turning page for `demo` as the chapter's "Bewerk" does and
    // presses the screen's own "Bewerk".
    void runDemo(int demo)
    {
        openDemo(demo);
        steps.clear();
        machining->onStep = [this] {
            steps.push_back({machining->toolPicture->left(), machining->toolPicture->top(), log.size(),
                machining->partingShankPicture->visible(), machining->partingShankPicture->left(),
                machining->partingShankPicture->top(), machining->movingPicture->picture()});
        };
        click(machining->demoButton);
        machining->onStep = nullptr;
    }
    // The turning page for `demo` as the chapter's "Bewerk" leaves it.
    void openDemo(int demo)
    {
        state::session().subject = state::Subject::Turning;
        machining->prepareTurningDemo(demo);
        open(state::ChapterId::TurningTools);
        log.clear();
    }
    // The tool's Top at the pauses in which a white line from `fromY` down
    // was drawn.
    std::set<double> topsWhereWhiteLinesStart(double fromY) const
    {
        std::set<double> tops;
        size_t seen = 0;
        for (const TurningStep& s : steps) {
            for (size_t i = seen; i < s.drawn; ++i)
                if (log[i].kind == ui::DrawRecord::Line && log[i].colour == colour(Palette::white)
                    && log[i].y1 == fromY)
                    tops.insert(s.toolTop);
            seen = s.drawn;
        }
        return tops;
    }
    // The upper ends of the blue lines drawn behind the tool while it cuts.
    std::set<double> blueCutTops() const
    {
        std::set<double> tops;
        for (const ui::DrawRecord& r : log)
            if ((r.kind == ui::DrawRecord::Line || r.kind == ui::DrawRecord::BoxFilled)
                && r.colour == colour(Palette::blue) && r.y2 > r.y1 && r.y1 > 1015)
                tops.insert(r.y1);
        return tops;
    }
    // The x of the groove sides: white lines from y 1000 to 3000.
    std::vector<double> grooveSides() const
    {
        std::vector<double> xs;
        for (const ui::DrawRecord& r : log)
            if (r.kind == ui::DrawRecord::Line && r.colour == colour(Palette::white) && r.y1 == 1000 && r.y2 == 3000)
                xs.push_back(r.x1);
        return xs;
    }

    std::vector<TurningStep> steps;
};

TEST_F(TurningTest, EachScriptTakesItsNumberOfStepsAndRunsOncePerOpening)
{
    machining->setPace(-1);
    const std::pair<int, size_t> cases[] = {{1, 912}, {2, 354}, {3, 742}, {4, 341}, {5, 429}, {6, 333}, {7, 0}};
    for (const auto& [demo, count] : cases) {
        SCOPED_TRACE("machiningDemo " + std::to_string(demo));
        runDemo(demo);
        EXPECT_EQ(steps.size(), count);
        EXPECT_FALSE(machining->demoButton->enabled());
        EXPECT_TRUE(machining->previousMenuButton->enabled());
        click(machining->previousMenuButton);
    }
}

TEST_F(TurningTest, AtTheDefaultPaceEveryStepWaitsOneTwentiethOfASecond)
{
    const double start = clock.now();
    runDemo(6);
    EXPECT_NEAR(clock.now() - start, 333 * 0.05, 1e-6);
}

TEST_F(TurningTest, LongitudinalTurningCutsOneStepAboveEachPassDepth)
{
    machining->setPace(-1);
    runDemo(1);
    EXPECT_EQ(topsWhereWhiteLinesStart(1015), (std::set<double> {2865, 2775, 2655, 2590}));
    // Behind the tool the last pass leaves blue from 4030 less its depth.
    ASSERT_FALSE(blueCutTops().empty());
    EXPECT_EQ(*blueCutTops().rbegin(), 4030 - 2620);
    // The chuck turns from its first frame on.
    const QImage secondChuckFrame = picture("klauw2.bmp");
    const auto firstTurn
        = std::find_if(steps.begin(), steps.end(), [&](const TurningStep& s) { return s.chuck != secondChuckFrame; });
    ASSERT_NE(firstTurn, steps.end());
    EXPECT_EQ(firstTurn->chuck, picture("klauw1.bmp"));
    click(machining->previousMenuButton);

    runDemo(2);
    const std::set<double> carbideTops = topsWhereWhiteLinesStart(1015);
    ASSERT_FALSE(carbideTops.empty());
    EXPECT_EQ(*carbideTops.rbegin(), 2780);
    ASSERT_FALSE(blueCutTops().empty());
    EXPECT_EQ(*blueCutTops().rbegin(), 4035 - 2595);
}

TEST_F(TurningTest, TheCarbideRunsRefreshLeavesTheUncutWorkpieceBlue)
{
    machining->setPace(-1);
    runDemo(2);
    // Left of the cuts (x 1700 to 1995) the workpiece was never cut.
    for (const QImage* image : {&machining->canvas().display(), &machining->canvas().persistent()})
        EXPECT_EQ(image->pixelColor(ui::px(1800), ui::px(2000)), colour(Palette::blue));
    // Turned down: white above the new surface, blue below it.
    EXPECT_EQ(pixelAt(3000, 1100), colour(Palette::white));
    EXPECT_EQ(pixelAt(3000, 2000), colour(Palette::blue));
    // A paint after the run does not put the uncut workpiece back.
    machining->refresh();
    testing_support::settle();
    EXPECT_EQ(pixelAt(3000, 1100), colour(Palette::white));
}

TEST_F(TurningTest, GroovesLieWhereTheApproachStopped)
{
    machining->setPace(-1);
    runDemo(5);
    std::vector<double> sides = grooveSides();
    ASSERT_EQ(sides.size(), 10u);
    for (size_t g = 0; g < 5; ++g)
        EXPECT_EQ(sides[2 * g + 1] - sides[2 * g], 245);
    const std::vector<double> hss {4500, 3810, 3570, 3330, 3090};
    for (size_t g = 0; g < 5; ++g)
        EXPECT_EQ(sides[2 * g], hss[g]) << g;
    // The first groove's bottom, and the lower part of the tool following it.
    double firstBottom = 1e9;
    for (const TurningStep& s : steps) {
        if (s.drawn > 0 && s.drawn <= 2 + 2 * 30)
            firstBottom = std::min(firstBottom, s.toolTop);
        if (s.shankShown)
            EXPECT_EQ(s.shankTop, s.toolTop + 1115);
    }
    EXPECT_EQ(firstBottom, 2802.5);
    EXPECT_FALSE(machining->partingShankPicture->visible());
    EXPECT_EQ(machining->toolPicture->picture(), picture("stebsnel.bmp"));
    click(machining->previousMenuButton);

    runDemo(6);
    sides = grooveSides();
    ASSERT_EQ(sides.size(), 10u);
    const auto& table = machining::groovesCarbide();
    for (size_t g = 0; g < 5; ++g) {
        EXPECT_EQ(sides[2 * g], table[g].left) << g;
        EXPECT_EQ(sides[2 * g + 1], table[g].left + 375) << g;
    }
    for (const TurningStep& s : steps)
        if (s.shankShown) {
            EXPECT_EQ(s.shankTop, s.toolTop + 1450);
            EXPECT_EQ(s.shankLeft, s.toolLeft + 60);
        }
}

TEST_F(TurningTest, FacingCutsAreMirroredAboutTheAxis)
{
    machining->setPace(-1);
    runDemo(3);
    size_t pairs = 0;
    for (size_t i = 0; i + 1 < log.size(); ++i) {
        const ui::DrawRecord& a = log[i];
        const ui::DrawRecord& b = log[i + 1];
        if (a.kind == ui::DrawRecord::Line && b.kind == ui::DrawRecord::Line && a.y1 == a.y2 && b.y1 == b.y2
            && a.x2 - a.x1 == 115) {
            EXPECT_EQ(a.y1 + b.y1, 4000);
            ++pairs;
            ++i;
        }
    }
    EXPECT_GT(pairs, 100u);
    // The first slice is faced down to the axis: white there now.
    EXPECT_EQ(pixelAt(4950, 2010), colour(Palette::white));
    EXPECT_EQ(pixelAt(3000, 2000), colour(Palette::blue));
}

// What a step may change on the screen's own drawing: where the tool and
// the parting tool's lower part stood before and after it, and what the step
// drew. The chuck and the tool are boxes of their own; the rest of the screen
// is never drawn again, also not by a refresh.
TEST_F(TurningTest, EveryStepRedrawsOnlyWhatItChanges)
{
    machining->setPace(-1);
    ui::Canvas& canvas = machining->canvas();
    const auto screenUpdate = canvas.onDisplayChanged;
    std::vector<QRect> changed;
    canvas.onDisplayChanged = [&](const QRect& r) {
        changed.push_back(r);
        screenUpdate(r);
    };
    for (int demo = 1; demo <= 6; ++demo) {
        SCOPED_TRACE("machiningDemo " + std::to_string(demo));
        openDemo(demo);
        changed.clear();
        // A box that moves or takes another picture changes the rectangle
        // from where it stood to where it stands.
        auto boxes = [&] {
            return std::pair(machining->toolPicture->pixelRect(), machining->partingShankPicture->pixelRect());
        };
        auto before = boxes();
        size_t logged = 0;
        size_t steps = 0;
        size_t outside = 0;
        machining->onStep = [&] {
            const auto now = boxes();
            QRegion allowed(before.first.united(now.first));
            allowed += before.second.united(now.second);
            for (; logged < log.size(); ++logged) {
                const ui::DrawRecord& d = log[logged];
                const int w = d.width + 1;
                allowed += QRect(QPoint(ui::px(std::min(d.x1, d.x2)), ui::px(std::min(d.y1, d.y2))),
                    QPoint(ui::px(std::max(d.x1, d.x2)), ui::px(std::max(d.y1, d.y2))))
                               .adjusted(-w, -w, w, w);
            }
            for (const QRect& r : changed)
                if (!QRegion(r).subtracted(allowed).isEmpty())
                    ++outside;
            changed.clear();
            before = now;
            ++steps;
        };
        click(machining->demoButton);
        machining->onStep = nullptr;
        EXPECT_GT(steps, 300u);
        EXPECT_EQ(outside, 0u);
        click(machining->previousMenuButton);
    }
    canvas.onDisplayChanged = screenUpdate;
}

} // namespace
