/*
 * Computes the twip rectangles of the selection bars on the three speed tables and of the raised
 * frames on the reamer table, and draws them on a given canvas. The rectangle functions keep no
 * state, so passing the same rectangle to xorBar twice cancels the bar.
 */
#include "content/table_bars.h"

#include "ui/canvas.h"
#include "ui/palette.h"

namespace content {

using ui::colour;
using ui::Palette;

QRectF rowBar(int v) { return QRectF(QPointF(60, 1695 + 345.0 * v), QPointF(5000, 2055 + 345.0 * v)); }

QRectF columnBar(int h) { return QRectF(QPointF(1965 + 765.0 * h, 1000), QPointF(2685 + 765.0 * h, 6535)); }

void xorBar(ui::Canvas& c, const QRectF& bar)
{
    c.setDrawMode(ui::Canvas::XorPen);
    c.line(bar.left(), bar.top(), bar.right(), bar.bottom(), colour(Palette::white), ui::BoxKind::BoxFilled);
    c.setDrawMode(ui::Canvas::CopyPen);
}

QRectF reamerCellFrame(int h, int v)
{
    return QRectF(QPointF(2960 + 1200.0 * h, 1490 + 435.0 * v), QPointF(4040 + 1200.0 * h, 1805 + 435.0 * v));
}

QRectF reamerMaterialFrame(int v) { return QRectF(QPointF(350, 1490 + 435.0 * v), QPointF(2800, 1805 + 435.0 * v)); }

QRectF reamerHeadingFrame(int h) { return QRectF(QPointF(2960 + 1200.0 * h, 1055), QPointF(4040 + 1200.0 * h, 1370)); }

void drawRaisedFrame(ui::Canvas& c, const QRectF& r)
{
    // Each lineTo continues from the previous end point, so the order bottom, right, top, left
    // closes the rectangle at its bottom-left corner.
    c.line(r.left(), r.bottom(), r.right(), r.bottom(), colour(Palette::black));
    c.lineTo(r.right(), r.top(), colour(Palette::black));
    c.lineTo(r.left(), r.top(), colour(Palette::white));
    c.lineTo(r.left(), r.bottom(), colour(Palette::white));
}

void removeFrame(ui::Canvas& c, const QRectF& r)
{
    c.line(r.left(), r.top(), r.right(), r.bottom(), colour(Palette::lightGrey), ui::BoxKind::Box);
}

} // namespace content
