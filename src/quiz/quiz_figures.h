#pragma once
// The figures the quiz screen draws beside its questions with the lesson
// pages' and the cutting-speed screen's own routines, and the highlights the
// scroll bars move over the two tables.
#include <QRectF>

namespace ui {
class Canvas;
}

namespace quiz {

class QuizScreen;
struct FigureHooks;

// The hexagon-bolt table of fasteners questions 1 to 5: the lesson page's
// table without its grey field and black bar, its heading letters light red.
void QuizHexBoltTable(QuizScreen& f);

// The cutting-speed table of the turning or milling subject (by
// the session's subject) without the black edge on its right.
void QuizSpeedTable(QuizScreen& f);
// The holes half of the ISO fits table without the frame of the lesson
// page's switch buttons and without highlights; it ends at (5300, 200), 12
// points, black ink, line width 1.
void QuizIsoFitsTable(QuizScreen& f);
// The Vdn diagram in diagramBox; it ends at 8.25 points with AutoRedraw on.
void QuizVdnDiagram(QuizScreen& f);
// The stepped workpiece of Vdn question 3 in sketchBox, white, placed at
// (500, 3500), 4000 by 2100; the box is not shown here.
void QuizWorkpieceSketch(QuizScreen& f);

// The highlight boxes, in twips on the quiz screen. The speed table's column
// n (0 to 3) and row n (0 to 13, line n + 2 of the table); the ISO table's
// hole class n (0 D9 to 6 S6) and size range n (0 to 9).
QRectF speedColumnBox(int n);
QRectF speedRowBox(int n);
QRectF isoColumnBox(int n);
QRectF isoRowBox(int n);
// One box in white exclusive-or: drawn twice it leaves no trace.
void toggleBox(ui::Canvas& c, const QRectF& box);

// The figure questions of the cutting-speed, Vdn-diagram and ISO fits
// pages, with the Vdn workpiece sketch and the Vdn figure put away.
FigureHooks speedFigures();
FigureHooks vdnFigures();
FigureHooks isoFigures();

} // namespace quiz
