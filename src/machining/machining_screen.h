#pragma once
// The demonstration screen: one screen for six pages, chosen by
// the session's chapter alone: from the turning chapter the tool panel and
// the workpiece the "Bewerk" button turns; the annotated pictures of special
// turning tools and special milling cutters; from the milling chapter the
// cutter page with its flood-filled drawing; climb and conventional milling
// with its animation; the pupil's own results. Its openers set it up through MachiningIntents and
// show it over their own screen; "Vorige Menu" hides it again.
//
// | role                | objectName | what it does                                       |
// |---------------------|------------|----------------------------------------------------|
// | toolPicture         | Picture1   | the tool, the cutter, or the milled workpiece      |
// | movingPicture       | Picture2   | the chuck while turning, the cutter while milling  |
// | firstFrameStore     | Picture3   | hidden store of the first animation frame          |
// | secondFrameStore    | Picture4   | hidden store of the second animation frame         |
// | thirdFrameStore     | Picture5   | hidden store of the third animation frame          |
// | partingShankPicture | Picture6   | the parting tool's lower part during a groove      |
// | previousMenuButton  | Command1   | "Vorige Menu": back to the screen underneath       |
// | demoButton          | Command2   | "Bewerk" / "Meelopend" / "Tegenlopend": the run    |
//
// Handlers: activate (the screen shown), paint (its repaint),
// onPreviousMenuClicked, onDemoClicked.
#include "state/keys.h"
#include "ui/screen.h"
#include "ui/screen_intents.h"

#include <functional>

namespace ui {
class CommandButton;
class PictureBox;
} // namespace ui

namespace machining {

class MachiningScreen : public ui::Screen, public ui::MachiningIntents {
public:
    MachiningScreen();

    ui::PictureBox* toolPicture;
    ui::PictureBox* movingPicture;
    ui::PictureBox* firstFrameStore;
    ui::PictureBox* secondFrameStore;
    ui::PictureBox* thirdFrameStore;
    ui::PictureBox* partingShankPicture;
    ui::CommandButton* previousMenuButton;
    ui::CommandButton* demoButton;

    // The pupil's own results table, page 16, drawn on every activation and
    // paint.
    std::function<void(ui::Screen& screen)> DrawResultsTable;

    // The loop counters of the demonstrations; they keep the value that
    // ended their last loop.
    double animX = 0;
    double animY = 0;

    // The flood fill the cutter drawings colour their faces with.
    void Paint(ui::Canvas& canvas, double x, double y, const QColor& fillColor, int fillStyle,
        const QColor& borderColor, int flags);
    // The pause that ends every step of a demonstration, by the pace the
    // program gives (setPace): 0 (or none given) 0.05 s, below 0 no pause,
    // above 0 that many empty passes, at most 1,000,000.
    void StepDelay();

    // What the last StepDelay calls did, for the tests: how many there were
    // since the screen was made, and the empty passes of the last one.
    long stepCount() const { return stepCount_; }
    long lastPasses() const { return lastPasses_; }
    // Runs after every StepDelay, for the tests.
    std::function<void()> onStep;

    // --- MachiningIntents ---
    bool prepareResultsTable() override;
    void setDemoButtonCaption(QStringView caption) override;
    void preparePicturePage() override;
    void prepareClimbMilling() override;
    void prepareTurningDemo(int demo) override;
    void prepareCutterPage(int demo) override;
    void setPace(double pace) override;

    // The tool or cutter the opener chose (1 to 6); the climb-milling
    // page's mode: 0 while it shows climb milling and offers the
    // conventional run, 1 after that run, when it offers climb milling.
    int demo() const { return demo_; }
    int climbMode() const { return climbMode_; }

private:
    int demo_ = 0;
    int climbMode_ = 0;
    double pace_ = 0; // the program gives it from its command line

    void activate();
    void paint();
    void onPreviousMenuClicked();
    void onDemoClicked();
    void DrawMachiningPage();
    void DrawTurningToolPanel();
    void DrawPictureLegend(state::ChapterId page);
    void DrawClimbMillingPage();
    void DrawResultsPage();
    void runTurning();
    void runMilling();

    long stepCount_ = 0;
    long lastPasses_ = 0;
};

} // namespace machining
