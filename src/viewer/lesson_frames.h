#pragma once
// The drawing aids of the lesson pages: the frames of the tool and drilling
// pages, the page frames of the page redraw, the exclusive-or marks, the
// lowered index digits and the ink setters. All draw on the lesson screen's
// canvas in twips; the 3D frames are the ones of src/ui. What belongs to
// one chapter (its texts, legends, notes and the places of its marks) the
// chapter draws itself (Chapter::drawElement).
#include <span>

namespace ui {
class Canvas;
}

namespace viewer {

struct MarkBox;

// --- page frames ---
void ThreeToolPageFrame(ui::Canvas& c);
void DrillPageFrame(ui::Canvas& c);

// --- index digits: a lowered digit lies between these two ---
void BeginSubscript(ui::Canvas& c);
void EndSubscript(ui::Canvas& c);

// --- ink ---
void SetInkBlue(ui::Canvas& c);
void SetInkLightCyan(ui::Canvas& c);
void SetInkRed(ui::Canvas& c); // the dark red, palette 4
void SetInkWhite(ui::Canvas& c);
void SetInkBlack(ui::Canvas& c);

// --- background elements of the page redraw ---
void drawButtonPanel(ui::Canvas& c, int colour = 7);
void drawBars(ui::Canvas& c);
enum class SketchBox { A, B };
void drawSketchBox(ui::Canvas& c, SketchBox which);
void drawIsoSketchBox(ui::Canvas& c);
void drawIsoBars(ui::Canvas& c);
void drawIsoRightPanel(ui::Canvas& c);
void drawIsoHeaderFrame(ui::Canvas& c);

// --- exclusive-or marks (page_redraw.h) ---
// Filled boxes in exclusive-or; drawn twice they leave no trace.
void drawMarks(ui::Canvas& c, std::span<const MarkBox> boxes);

} // namespace viewer
