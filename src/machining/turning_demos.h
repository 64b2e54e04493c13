#pragma once
// The demonstrations of the turning tools and of climb and conventional
// milling, as scripts of counted loops. Each repetition of a loop is one
// step: it moves the tool (or the workpiece), draws what the cut removes,
// may show the next chuck or cutter frame, and ends with the screen's
// StepDelay, which alone sets the pace.
//
// A loop "v from a to b step s" sets v := a and repeats while v has not
// passed b, adding s after each repetition; afterwards v holds the first
// value past b. The counters animX and animY belong to the screen and keep
// that value, and later loops start from it or from the tool's position.
#include <QColor>

#include <array>
#include <functional>

namespace ui {
class Canvas;
class PictureBox;
} // namespace ui

namespace machining {

// What the scripts move, draw on and wait with.
struct DemoParts {
    ui::Canvas& canvas;
    ui::PictureBox& tool; // the tool, or the milled workpiece
    ui::PictureBox& display; // the chuck or the cutter
    std::array<ui::PictureBox*, 3> frames; // the frame stores
    ui::PictureBox& partingShank; // the parting tool's lower part
    double& animX;
    double& animY;
    std::function<void()> stepDelay;
    std::function<void()> refresh; // the screen refreshed at once
    std::function<void()> processEvents; // pending window events
};

// One longitudinal turning pass: depth D, return height R, end E, start S
// and cut start C.
struct LongitudinalPass {
    double depth, returnTop, end, start, cutStart;
};
// One facing pass: end height H, face position X, return position RX.
struct FacingPass {
    double endTop, face, returnLeft;
};
// One groove: position X and bottom H.
struct Groove {
    double left, bottom;
};

// The turning demonstration of the tool 1 to 6 (1 and 2 longitudinal
// turning, 3 and 4 facing, 5 and 6 grooving; odd high-speed steel, even
// carbide). Nothing for any other value. `passNumber` and the chuck frame
// start at 0 for every run, so the first frame is always klauw1.
class TurningRun {
public:
    explicit TurningRun(DemoParts& parts);
    void run(int demo);

    void AnimateLongitudinalTurning(int demo);
    void AnimateFacingHss();
    void AnimateFacingCarbide();
    void AnimatePartingHss();
    void AnimatePartingCarbide();
    void AdvanceChuckFrame();

private:
    void longitudinalPass(const LongitudinalPass& pass, bool carbide);
    void facing(bool carbide);
    void facingPass(const FacingPass& pass, bool carbide);
    void parting(bool carbide);
    void cutGroove(const Groove& groove, bool carbide);
    // The tool to (x, y) in one move.
    void toolAt(double x, double y);
    void whiteLine(double x1, double y1, double x2, double y2);

    DemoParts& p_;
    int passNumber_ = 0;
    int chuckFrame_ = 0;
};

// Climb and conventional milling: the cutter frames shown in turn while the
// workpiece feeds down 15 twips every second pause, 12 times over three
// frames: 36 frames and 72 pauses.
void RunMillingAnimation(DemoParts& parts);

// The pass tables, for their tests.
const std::array<LongitudinalPass, 4>& longitudinalPassesHss();
const std::array<LongitudinalPass, 2>& longitudinalPassesCarbide();
const std::array<FacingPass, 10>& facingPassesHss();
const std::array<FacingPass, 5>& facingPassesCarbide();
const std::array<Groove, 5>& groovesHss();
const std::array<Groove, 5>& groovesCarbide();

} // namespace machining
