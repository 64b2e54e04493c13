/*
 * Scripts the turning and milling demonstrations as chains of counted loops over what a DemoParts
 * bundle lends: the screen's canvas and pictures, its two loop counters and its pause, refresh and
 * event callbacks. TurningRun::run picks one script by demonstration number; each script
 * approaches the workpiece, then replays one row of a constant pass table per cut. Every step
 * moves the tool, may erase removed metal in white or mark it blue, may turn the chuck through
 * three stored frames, and ends with stepDelay. Since animX and animY are the screen's counters,
 * each loop leaves its end value there for later loops.
 */
#include "machining/turning_demos.h"

#include "ui/canvas.h"
#include "ui/controls.h"
#include "ui/palette.h"

namespace machining {

namespace {

using ui::colour;
using ui::Palette;

// Rows are depth, returnTop, end, start, cutStart: the first pass goes in at x 5100 down to y
// 2895, feeds to 5000, cuts to 1995, backs off to y 3105 and returns to x 5100.
constexpr std::array<LongitudinalPass, 4> kLongitudinalHss {{
    {2895, 3105, 1995, 5100, 5000},
    {2805, 3105, 1995, 5100, 4995},
    {2685, 3010, 4005, 5100, 4995},
    {2620, 2895, 4005, 5100, 4995},
}};
// The carbide tool's two passes end at depth 2595, the high-speed steel's four at 2620.
constexpr std::array<LongitudinalPass, 2> kLongitudinalCarbide {{
    {2805, 3105, 1995, 5100, 4995},
    {2595, 2900, 4005, 5100, 4995},
}};
// Rows are endTop, face, returnLeft: each pass faces 100 further left, from 4900 to 4000, and the
// last returns to x 5100.
constexpr std::array<FacingPass, 10> kFacingHss {{
    {2000, 4900, 5100},
    {2000, 4800, 5000},
    {2200, 4700, 4900},
    {2300, 4600, 4800},
    {2400, 4500, 4600},
    {2500, 4400, 4500},
    {2600, 4300, 4400},
    {2700, 4200, 4300},
    {2800, 4100, 4200},
    {2900, 4000, 5100},
}};
// Carbide moves the face 200 per pass, reaching the same final 4000 in five passes.
constexpr std::array<FacingPass, 5> kFacingCarbide {{
    {2000, 4800, 5000},
    {2200, 4600, 4800},
    {2400, 4400, 4600},
    {2600, 4200, 4400},
    {2800, 4000, 5100},
}};
// Rows are left and bottom: the first groove at x 4500 stops at y 2800, the others at 2600 to
// 2660.
constexpr std::array<Groove, 5> kGroovesHss {{{4500, 2800}, {3800, 2600}, {3555, 2660}, {3320, 2660}, {3070, 2600}}};
// From 3765 on the carbide grooves lie 375 apart, the carbide tool's groove width in cutGroove.
constexpr std::array<Groove, 5> kGroovesCarbide {
    {{4500, 2800}, {3765, 2600}, {3390, 2660}, {3015, 2660}, {2640, 2625}}};

// v from a to b step s: the body runs for every value that has not passed b.
template <typename Body> void countedLoop(double& v, double a, double b, double s, Body body)
{
    // Example: v from 6000 to 5100 step -30 runs 31 times, the last at 5100, and leaves v at 5070;
    // with step -60 it runs 16 times and leaves 5040.
    for (v = a; s > 0 ? v <= b : v >= b; v += s)
        body();
}

} // namespace

const std::array<LongitudinalPass, 4>& longitudinalPassesHss() { return kLongitudinalHss; }
const std::array<LongitudinalPass, 2>& longitudinalPassesCarbide() { return kLongitudinalCarbide; }
const std::array<FacingPass, 10>& facingPassesHss() { return kFacingHss; }
const std::array<FacingPass, 5>& facingPassesCarbide() { return kFacingCarbide; }
const std::array<Groove, 5>& groovesHss() { return kGroovesHss; }
const std::array<Groove, 5>& groovesCarbide() { return kGroovesCarbide; }

// Keeps a reference, so the parts and everything they refer to must outlive the run.
TurningRun::TurningRun(DemoParts& parts)
    : p_(parts)
{
}

// Demonstrations 1 and 2 share one script that reads the number itself; any value outside 1 to 6
// draws nothing and leaves the counters as they were.
void TurningRun::run(int demo)
{
    switch (demo) {
    case 1:
    case 2:
        AnimateLongitudinalTurning(demo);
        break;
    case 3:
        AnimateFacingHss();
        break;
    case 4:
        AnimateFacingCarbide();
        break;
    case 5:
        AnimatePartingHss();
        break;
    case 6:
        AnimatePartingCarbide();
        break;
    default:
        break;
    }
}

void TurningRun::toolAt(double x, double y) { p_.tool.move(x, y); }

void TurningRun::whiteLine(double x1, double y1, double x2, double y2)
{
    p_.canvas.line(x1, y1, x2, y2, colour(Palette::white));
}

// Shows stored frame chuckFrame_ in the display and moves on cyclically 0, 1, 2, 0, so consecutive
// calls rotate the chuck through the three frame stores, which must all be set.
void TurningRun::AdvanceChuckFrame()
{
    p_.display.setPictureFrom(*p_.frames[chuckFrame_]);
    chuckFrame_ = (chuckFrame_ + 1) % 3;
}

void TurningRun::AnimateLongitudinalTurning(int demo)
{
    // Repeats run's check, so calling this method directly with another number does nothing.
    if (demo != 1 && demo != 2)
        return;
    const bool carbide = demo == 2;
    double& x = p_.animX;
    double& y = p_.animY;
    // The approach: 31 steps from x 6000 to 5100 with the chuck standing still.
    countedLoop(x, 6000, 5100, -30, [&] {
        toolAt(x, carbide ? 3500 : 3495);
        p_.stepDelay();
    });
    // Then down: high-speed steel from 3495 to 3195 in 11 steps, leaving animY at 3165; carbide
    // from 3500 to 3110 in 14 steps, refreshing the screen and turning the chuck on each.
    countedLoop(y, carbide ? 3500 : 3495, carbide ? 3105 : 3195, -30, [&] {
        toolAt(5100, y);
        if (carbide) {
            p_.refresh();
            AdvanceChuckFrame();
        }
        p_.stepDelay();
    });
    const int passes = carbide ? int(kLongitudinalCarbide.size()) : int(kLongitudinalHss.size());
    // Each pass starts its approach from the tool's current top, so the passes must run in table
    // order.
    for (passNumber_ = 0; passNumber_ != passes; ++passNumber_)
        longitudinalPass(carbide ? kLongitudinalCarbide[passNumber_] : kLongitudinalHss[passNumber_], carbide);
}

// One pass: in to the depth, along the workpiece, out and back to its start.
void TurningRun::longitudinalPass(const LongitudinalPass& pass, bool carbide)
{
    double& x = p_.animX;
    double& y = p_.animY;
    const double d = pass.depth;
    // Starts at the tool's current top, where the previous loop left it, not at a fixed height.
    countedLoop(y, p_.tool.top(), d, -30, [&] {
        toolAt(pass.start, y);
        AdvanceChuckFrame();
        p_.stepDelay();
    });
    // The cut runs at the height where the approach stopped: one step
    // above the pass depth.
    countedLoop(x, pass.start, pass.cutStart, -30, [&] {
        toolAt(x, y);
        AdvanceChuckFrame();
        p_.stepDelay();
    });
    // The upper end of the blue cut the pass leaves behind the tool.
    const double upperEnd = (carbide ? 4035 : 4030) - d;
    if (!carbide) {
        // High-speed steel feeds 15 per step: each step erases the column under the tool from 1015
        // to 240 past the depth, and marks the column erased one step earlier in blue, but only up
        // to x 4995.
        countedLoop(x, pass.cutStart, pass.end, -15, [&] {
            toolAt(x, y);
            whiteLine(x, 1015, x, d + 240);
            if (x + 15 <= 4995)
                p_.canvas.line(x + 15, upperEnd, x + 15, d - 30, colour(Palette::blue));
            AdvanceChuckFrame();
            p_.stepDelay();
        });
    } else {
        // Carbide feeds 30 per step, so it erases two columns 15 apart and fills a box 30 wide
        // behind them, for x up to 4970.
        countedLoop(x, pass.cutStart, pass.end, -30, [&] {
            toolAt(x, y);
            whiteLine(x, 1015, x, d + 240);
            whiteLine(x + 15, 1015, x + 15, d + 240);
            if (x + 30 <= 5000)
                p_.canvas.line(x + 15, upperEnd, x + 45, d - 45, colour(Palette::blue), ui::BoxKind::BoxFilled);
            AdvanceChuckFrame();
            p_.stepDelay();
        });
    }
    // Backs off in steps of 15 until y passes returnTop.
    countedLoop(y, d, pass.returnTop, 15, [&] {
        toolAt(pass.end, y);
        AdvanceChuckFrame();
        p_.stepDelay();
    });
    // Returns along x in steps of 45 at returnTop, leaving animX just past start.
    countedLoop(x, pass.end, pass.start, 45, [&] {
        toolAt(x, pass.returnTop);
        AdvanceChuckFrame();
        p_.stepDelay();
    });
}

void TurningRun::AnimateFacingHss() { facing(false); }
void TurningRun::AnimateFacingCarbide() { facing(true); }

void TurningRun::facing(bool carbide)
{
    double& x = p_.animX;
    double& y = p_.animY;
    // Approach in steps of 60 and then 45: x ends at 5040 after 16 steps, y runs 3500 to 3140 in 9
    // steps and ends at 3095; only carbide turns the chuck on the way down.
    countedLoop(x, 6000, 5100, -60, [&] {
        toolAt(x, 3500);
        p_.stepDelay();
    });
    countedLoop(y, 3500, 3100, -45, [&] {
        toolAt(5100, y);
        if (carbide)
            AdvanceChuckFrame();
        p_.stepDelay();
    });
    const int passes = carbide ? int(kFacingCarbide.size()) : int(kFacingHss.size());
    for (passNumber_ = 0; passNumber_ < passes; ++passNumber_)
        facingPass(carbide ? kFacingCarbide[passNumber_] : kFacingHss[passNumber_], carbide);
}

// One pass: to the face, across it (the high-speed steel tool mirrored about
// the axis), and back out.
void TurningRun::facingPass(const FacingPass& pass, bool carbide)
{
    double& x = p_.animX;
    double& y = p_.animY;
    const double face = pass.face;
    // Starts from the tool's current left, so each pass continues from where the previous pass's
    // return stopped.
    countedLoop(x, p_.tool.left(), face, -30, [&] {
        toolAt(x, 3100);
        AdvanceChuckFrame();
        p_.stepDelay();
    });
    // Four steps, 3100 to 3010, leaving y at 2980.
    countedLoop(y, 3100, 3000, -30, [&] {
        toolAt(face, y);
        AdvanceChuckFrame();
        p_.stepDelay();
    });
    // Erases the face line from 1000 to 3000 before the cut, for both materials.
    whiteLine(face, 1000, face, 3000);
    if (!carbide) {
        // Each cut is repeated mirrored about the axis at y 2000.
        countedLoop(y, 3000, pass.endTop, -15, [&] {
            toolAt(face, y);
            // With y at 2900 the strips are erased at 1100 and 2900, 115 wide, so the cut grows
            // symmetrically toward the axis.
            whiteLine(face, 4000 - y, face + 115, 4000 - y);
            whiteLine(face, y, face + 115, y);
            AdvanceChuckFrame();
            p_.stepDelay();
        });
    } else {
        countedLoop(y, 3000, pass.endTop, -30, [&] {
            toolAt(face, y);
            // Carbide lets pending window events through on every step; the high-speed steel loop
            // does not.
            p_.processEvents();
            // Carbide clears filled boxes 215 wide instead of lines, the upper from 4000 - y to
            // 3985 - y, the lower from y to y + 215.
            p_.canvas.line(face, 4000 - y, face + 215, 3985 - y, colour(Palette::white), ui::BoxKind::BoxFilled);
            p_.canvas.line(face, y, face + 215, y + 215, colour(Palette::white), ui::BoxKind::BoxFilled);
            AdvanceChuckFrame();
            p_.stepDelay();
        });
    }
    countedLoop(x, face, pass.returnLeft, 45, [&] {
        toolAt(x, pass.endTop);
        AdvanceChuckFrame();
        p_.stepDelay();
    });
    countedLoop(y, pass.endTop, 3100, 45, [&] {
        toolAt(pass.returnLeft, y);
        AdvanceChuckFrame();
        p_.stepDelay();
    });
}

void TurningRun::AnimatePartingHss() { parting(false); }
void TurningRun::AnimatePartingCarbide() { parting(true); }

void TurningRun::parting(bool carbide)
{
    double& x = p_.animX;
    double& y = p_.animY;
    ui::PictureBox& tool = p_.tool;
    // Parting moves the tool by its left and top separately, and turns the chuck only on the way
    // down.
    countedLoop(x, 6000, 5100, -60, [&] {
        tool.setLeft(x);
        p_.stepDelay();
    });
    countedLoop(y, 3500, 3100, -45, [&] {
        tool.setTop(y);
        AdvanceChuckFrame();
        p_.stepDelay();
    });
    // One loop serves both materials; only the groove table and the carbide flag differ.
    const auto& grooves = carbide ? kGroovesCarbide : kGroovesHss;
    for (passNumber_ = 0; passNumber_ < int(grooves.size()); ++passNumber_)
        cutGroove(grooves[passNumber_], carbide);
}

// One groove: the tool to its place, the shank shown below it, in to the
// groove's bottom, and back out with the whole tool again.
void TurningRun::cutGroove(const Groove& groove, bool carbide)
{
    double& x = p_.animX;
    double& y = p_.animY;
    ui::PictureBox& tool = p_.tool;
    ui::PictureBox& shank = p_.partingShank;
    // The shank sits this far below the tool's top, and each groove is this wide, per material.
    const double shankOffset = carbide ? 1450 : 1115;
    const double width = carbide ? 375 : 245;
    countedLoop(x, tool.left(), groove.left, -30, [&] {
        tool.setLeft(x);
        AdvanceChuckFrame();
        p_.stepDelay();
    });
    // The high-speed steel tool cuts where its steps of 30 stopped; the
    // carbide one is set on the groove's own position.
    if (carbide)
        tool.setLeft(groove.left);
    // The shank goes under the tool, 60 further right for carbide, and the tool switches to its
    // point picture so the two together show the whole tool.
    shank.move(tool.left() + (carbide ? 60 : 0), tool.top() + shankOffset);
    shank.loadPicture(carbide ? QStringLiteral("schastha.bmp") : QStringLiteral("schastsn.bmp"));
    shank.setVisible(true);
    tool.loadPicture(carbide ? QStringLiteral("puntstha.bmp") : QStringLiteral("puntstsn.bmp"));
    // Moves tool and shank together, keeping the shank shankOffset below the tool.
    auto feed = [&] {
        tool.setTop(y);
        shank.setTop(y + shankOffset);
    };
    // Down to 3000 in steps of 15 for carbide or 30 for high-speed steel.
    countedLoop(y, tool.top(), 3000, carbide ? -15 : -30, [&] {
        feed();
        AdvanceChuckFrame();
        p_.stepDelay();
    });
    // The groove's left edge: carbide uses the table's position, high-speed steel the place its
    // tool actually stopped.
    const double l = carbide ? groove.left : tool.left();
    whiteLine(l, 1000, l, 3000);
    whiteLine(l + width, 1000, l + width, 3000);
    // Each step erases a strip the groove's width at y and at its mirror 4000 - y; high-speed
    // steel feeds 7.5 per step, half of carbide's 15.
    countedLoop(y, tool.top(), groove.bottom, carbide ? -15 : -7.5, [&] {
        feed();
        whiteLine(l, 4000 - y, l + width, 4000 - y);
        whiteLine(l, y, l + width, y);
        AdvanceChuckFrame();
        if (carbide)
            p_.processEvents();
        p_.stepDelay();
    });
    // Back up to 3100 in steps of 30; then the full tool picture returns and the shank is hidden.
    countedLoop(y, tool.top(), 3100, 30, [&] {
        feed();
        AdvanceChuckFrame();
        p_.stepDelay();
    });
    tool.loadPicture(carbide ? QStringLiteral("stebhard.bmp") : QStringLiteral("stebsnel.bmp"));
    shank.setVisible(false);
}

// Uses animX as its counter, 1 to 12, leaving it at 13; each pass shows the three stored frames,
// each followed by a pause, a 15 drop and another pause, so the workpiece descends 540 in all.
void RunMillingAnimation(DemoParts& parts)
{
    ui::PictureBox& workpiece = parts.tool;
    for (parts.animX = 1; parts.animX <= 12; parts.animX += 1) {
        for (ui::PictureBox* frame : parts.frames) {
            parts.display.setPictureFrom(*frame);
            parts.stepDelay();
            workpiece.setTop(workpiece.top() + 15);
            parts.stepDelay();
        }
    }
}

} // namespace machining
