#include "viewer/lesson_frames.h"

#include "viewer/page_redraw.h"

#include "ui/canvas.h"
#include "ui/palette.h"

namespace viewer {

namespace {

using ui::BoxKind;
using ui::colour;
using ui::Palette;

// Grey box, the bars round it and, for sketch box A, its sunken border.
void sketchBoxBody(ui::Canvas& c, double barRight, bool verticalFromTop)
{
    ui::filledBox(c, 0, 3000, 5000, 5040, Palette::lightGrey);
    ui::filledBox(c, 0, 3000, barRight, 3030, Palette::black);
    ui::filledBox(c, 5000, verticalFromTop ? 0 : 3000, 5030, 5040, Palette::black);
}

} // namespace

void ThreeToolPageFrame(ui::Canvas& c)
{
    c.setDrawWidth(4);
    ui::filledBox(c, 0, 0, 800, 5030, Palette::black);
    ui::filledBox(c, 3300, 0, 3800, 5030, Palette::black);
    ui::filledBox(c, 6300, 0, 6800, 5030, Palette::black);
    ui::filledBox(c, 9300, 0, 9585, 5030, Palette::black);
    ui::outlineBox(c, 800, 4450, 9300, 5045, Palette::black);
    ui::outlineBox(c, 0, 5045, 9585, 5075, Palette::black);
    ui::filledBox(c, 7870, 5100, 7870, 7200, Palette::black);
    c.setDrawWidth(1);
    ui::outlineBox(c, 800, 585, 9300, 1100, Palette::black);
    ui::filledBox(c, 7900, 5100, 9700, 7200, Palette::lightGrey);
}

void DrillPageFrame(ui::Canvas& c)
{
    c.setDrawWidth(1);
    ui::filledBox(c, 0, 2200, 9600, 2255, Palette::black);
    ui::filledBox(c, 0, 5030, 9600, 5085, Palette::black);
    ui::filledBox(c, 7855, 5100, 7885, 7200, Palette::black);
    ui::filledBox(c, 0, 2270, 4500, 5015, Palette::lightGrey);
    c.line(200, 4870, 200, 2400, colour(Palette::black));
    c.lineTo(4300, 2400, colour(Palette::black));
    c.line(215, 4870, 4300, 4870, colour(Palette::white));
    c.lineTo(4300, 2415, colour(Palette::white), BoxKind::BoxFilled);
    ui::filledBox(c, 4515, 2270, 4560, 5015, Palette::black);
    ui::filledBox(c, 7900, 5100, 9700, 7200, Palette::lightGrey);
}

void BeginSubscript(ui::Canvas& c) { c.setCurrentY(c.currentY() + 60); }
void EndSubscript(ui::Canvas& c) { c.setCurrentY(c.currentY() - 60); }

void SetInkBlue(ui::Canvas& c) { c.setForeColor(colour(Palette::blue)); }
void SetInkLightCyan(ui::Canvas& c) { c.setForeColor(colour(Palette::lightCyan)); }
void SetInkRed(ui::Canvas& c) { c.setForeColor(colour(Palette::red)); }
void SetInkWhite(ui::Canvas& c) { c.setForeColor(colour(Palette::white)); }
void SetInkBlack(ui::Canvas& c) { c.setForeColor(colour(Palette::black)); }

void drawButtonPanel(ui::Canvas& c, int colour) { ui::filledBox(c, 7900, 5100, 9700, 7200, Palette(colour)); }

void drawBars(ui::Canvas& c)
{
    ui::filledBox(c, 0, 5055, 9600, 5085, Palette::black);
    ui::filledBox(c, 7855, 5100, 7885, 7200, Palette::black);
}

void drawSketchBox(ui::Canvas& c, SketchBox which)
{
    if (which == SketchBox::A)
        sketchBoxBody(c, 9600, false);
    else
        sketchBoxBody(c, 5000, true);
    c.line(200, 4840, 4800, 4840, colour(Palette::white));
    c.lineTo(4800, 3200, colour(Palette::white));
    c.lineTo(200, 3200, colour(Palette::black));
    c.lineTo(200, 4840, colour(Palette::black));
}

void drawIsoSketchBox(ui::Canvas& c)
{
    sketchBoxBody(c, 9600, false);
    ui::Draw3DSunken(c, 200, 3100, 4800, 4940);
    ui::Draw3DRaised(c, 230, 3130, 4770, 4910);
}

void drawIsoBars(ui::Canvas& c)
{
    ui::filledBox(c, 5115, 5055, 9600, 5085, Palette::black);
    ui::filledBox(c, 7855, 5100, 7885, 7200, Palette::black);
    ui::filledBox(c, 5115, 0, 5145, 7615, Palette::black);
}

void drawIsoRightPanel(ui::Canvas& c) { ui::filledBox(c, 5160, 5100, 9700, 7200, Palette::lightGrey); }

void drawIsoHeaderFrame(ui::Canvas& c)
{
    ui::filledBox(c, 5160, 0, 9600, 800, Palette::lightGrey);
    ui::Draw3DSunken(c, 5260, 150, 9500, 650);
    ui::Draw3DRaised(c, 5290, 180, 9470, 620);
}

void drawMarks(ui::Canvas& c, std::span<const MarkBox> boxes)
{
    c.setDrawMode(ui::Canvas::XorPen);
    for (const MarkBox& m : boxes)
        ui::filledBox(c, m.box.left(), m.box.top(), m.box.right(), m.box.bottom(), Palette(m.colour));
    c.setDrawMode(ui::Canvas::CopyPen);
}

} // namespace viewer
