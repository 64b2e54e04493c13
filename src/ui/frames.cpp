#include "ui/canvas.h"
#include "ui/palette.h"

namespace ui {

namespace {

// Four connected lines from (x2, y1): down the right edge, along the bottom,
// up the left edge and back along the top.
void drawFrame(Canvas& c, double x1, double y1, double x2, double y2, const QColor& rightBottom, const QColor& leftTop)
{
    c.line(x2, y1, x2, y2, rightBottom);
    c.lineTo(x1, y2, rightBottom);
    c.lineTo(x1, y1, leftTop);
    c.lineTo(x2, y1, leftTop);
}

} // namespace

void Draw3DRaised(Canvas& c, double x1, double y1, double x2, double y2)
{
    drawFrame(c, x1, y1, x2, y2, colour(Palette::black), colour(Palette::white));
}

void Draw3DSunken(Canvas& c, double x1, double y1, double x2, double y2)
{
    drawFrame(c, x1, y1, x2, y2, colour(Palette::white), colour(Palette::black));
}

void DrawBevelledPanel(Canvas& c, double x1, double y1, double x2, double y2)
{
    c.setDrawWidth(1);
    Draw3DSunken(c, x1 - 30, y1 - 30, x2 + 30, y2 + 30);
    Draw3DRaised(c, x1, y1, x2, y2);
    c.line(x1 - 15, y1 - 15, x2 + 15, y2 + 15, colour(Palette::darkGrey), BoxKind::Box);
}

} // namespace ui
