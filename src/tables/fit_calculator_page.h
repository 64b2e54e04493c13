#pragma once
// The fit calculator page of the reference tables screen. The pupil sets a
// nominal size, a hole class and a shaft class with the ">" and "<" marks;
// the cells follow at once, the limits, the clearances, the kind of fit and
// its picture follow when the mouse button is released.
//
// A held button repeats its step on a timer, which the release, a hide or a
// lost focus stops; a press while one is held is ignored.
#include "content/iso286.h"

namespace ui {
class Canvas;
class PictureBox;
class Timer;
} // namespace ui

namespace tables {

// The result blocks: labels from x 5450, values from x 8220 to 9280 inside
// their frames (at 9300). A label ends at least kResultLabelGap before its
// value, so that the widest, "1 Grootste grensmaat gat" in the hinted bold
// face, does not run into "26,021", and "Overgang" (1035 twips) fits the
// values' column.
inline constexpr double kResultLabelX = 5450;
inline constexpr double kResultValueX = 8220;
inline constexpr double kResultValueRight = 9280;
inline constexpr double kResultLabelGap = 75;

// The columns of marks and the cells above them.
enum class FitColumn { None, Size, HoleLetter, HoleGrade, ShaftLetter, ShaftGrade };

// The column of a press at x (twips, bounds included).
FitColumn fitColumnAt(double x);
// The row of a press at y: 1 the upper marks, -1 the lower ones, 0 neither.
int fitRowAt(double y);
// The next offered letter index, skipping L, O, Q and W; unchanged at A and Z.
int stepLetter(int letter, bool forward);
// The setting after one step in a column: the upper row raises a size or
// grade and goes back one letter, the lower row the other way; bounds hold.
content::FitSetting stepSetting(content::FitSetting setting, FitColumn column, int row);

// How a press with a mouse button (1 left, 2 right, 4 middle) steps in a
// column: a step at the press itself, and the pause between repeated steps
// while the button is held (0: no repeat).
struct StepPace {
    bool stepAtPress = false;
    int repeatMs = 0;
};
StepPace stepPace(FitColumn column, int button);

// The text of a value cell and its left edge (twips) at the canvas's font.
struct CellText {
    QString text;
    double left = 0;
};
CellText cellText(const ui::Canvas& c, const content::FitSetting& setting, FitColumn column);

class FitCalculatorPage {
public:
    FitCalculatorPage(ui::Canvas& canvas, ui::PictureBox& picture, ui::Timer& timer);

    // The frames, title, marks, cells and result blocks; clears first.
    void DrawFitCalculatorPage();
    // Works out the fit of the current setting, prints the eight values and
    // the kind and shows its picture, or the note of a class ISO 286 does
    // not define.
    void ComputeFit();
    // A mouse button went down at (x, y) twips.
    void StepFitSetting(double x, double y, int button);
    // A tick of the timer while a button is held.
    void repeatStep();
    // A mouse button came up: the stepping ends and the fit is worked out.
    void release();
    // The stepping ends without a calculation (hide, lost focus).
    void stopStepping();
    bool stepping() const { return held_; }

    // The fit the page shows and steps.
    const content::FitSetting& setting() const { return setting_; }
    void setSetting(const content::FitSetting& setting) { setting_ = setting; }

private:
    void takeStep();
    void drawPanels();
    void drawHeadings();
    void drawStepMarks();
    void drawSettingBoxes();
    void drawResultBlocks();
    void printCell(FitColumn column);
    void showNote(const QStringList& lines);

    ui::Canvas& canvas_;
    ui::PictureBox& picture_;
    ui::Timer& timer_;
    // Nothing until the sub-menu opens the page on 25 H7/g6.
    content::FitSetting setting_ {0, 0, 0, 0, 0};
    content::IsoTables isoTables_ = content::LoadIsoTables();
    int sizeRange_ = 0;
    int gradeSizeRange_ = 0;
    FitColumn column_ = FitColumn::None;
    int row_ = 0;
    int stepsTaken_ = 0; // steps of the current press
    bool held_ = false; // a repeating press is on
};

} // namespace tables
