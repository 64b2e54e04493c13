#pragma once
// The selection on the cutting-speed tables: dark bars drawn in
// exclusive-or over the three speed tables (drawing a bar again removes it),
// and raised frames on the reamer table (removed by grey outlines). Pure
// geometry beside the drawing, so the quiz's table draws the same bars.
#include <QRectF>

namespace ui {
class Canvas;
}

namespace content {

// Speed tables: the row bar over text line v + 1, the column bar over cell
// column h.
QRectF rowBar(int v);
QRectF columnBar(int h);
// Draws one bar in exclusive-or, white; the draw mode is copy again after.
void xorBar(ui::Canvas& c, const QRectF& bar);

// Reamer table frames, 60 twips inside the grid.
QRectF reamerCellFrame(int h, int v);
QRectF reamerMaterialFrame(int v);
QRectF reamerHeadingFrame(int h);
// Raised: bottom and right edges black, top and left white, at the
// canvas's line width.
void drawRaisedFrame(ui::Canvas& c, const QRectF& r);
// The outline of the same rectangle in the page's grey.
void removeFrame(ui::Canvas& c, const QRectF& r);

} // namespace content
