/*
 * Draws the fixed Vdn chart onto a canvas in one pass, using the constant grid tables here and the
 * mark and spindle tables the header declares. The grids and the light-red spindle lines go down
 * first, then the frame over them. After that come the axis labels and titles and the spindle
 * labels, each group printed after its own ink is set.
 */
#include "content/vdn_diagram.h"

#include "content/speed_table_texts.h"

#include "ui/canvas.h"
#include "ui/palette.h"

namespace content {

namespace {

using ui::colour;
using ui::Palette;

// Horizontal grid: boxes whose top and bottom edges are two speed lines;
// the last has no height and is one line.
constexpr std::pair<double, double> kSpeedBoxes[] = {
    {1130, 1580},
    {1970, 2270},
    {2570, 2870},
    {3245, 3620},
    {3980, 4445},
    {4880, 5210},
    {5480, 5480},
};
// Vertical grid, the same with diameter lines; the last has no width.
constexpr std::pair<double, double> kDiameterBoxes[] = {
    {770, 1040},
    {1430, 1820},
    {2270, 2630},
    {2990, 3380},
    {3680, 4010},
    {4280, 4610},
    {4850, 5240},
    {5660, 5660},
};

// Sets the current point before printing, so each label lands at its own place and not after the
// text printed before it.
void printAt(ui::Canvas& c, double x, double y, QStringView text)
{
    c.setCurrentX(x);
    c.setCurrentY(y);
    c.print(text.toString());
}

// Moves left by half the measured width. For example, a label 400 twips wide centred at 2000
// starts at 1800.
void printCentred(ui::Canvas& c, double centreX, double y, QStringView text)
{
    printAt(c, centreX - c.textWidth(text.toString()) / 2, y, text);
}

} // namespace

void VdnDiagram(ui::Canvas& c)
{
    // Each pair becomes one outlined box across the frame's width, which gives two grid lines per
    // pair. The last pair has equal edges and gives a single line.
    for (const auto& [top, bottom] : kSpeedBoxes)
        c.line(kFrameMin, top, kFrameMax, bottom, colour(Palette::black), ui::BoxKind::Box);
    for (const auto& [left, right] : kDiameterBoxes)
        c.line(left, kFrameMin, right, kFrameMax, colour(Palette::blue), ui::BoxKind::Box);
    // The spindle lines are drawn after both grids so they lie over them, and the frame is drawn
    // last over everything.
    for (const SpindleLine& s : spindleLines())
        c.line(s.from.x(), s.from.y(), s.to.x(), s.to.y(), colour(Palette::lightRed));
    c.line(kFrameMin, kFrameMin, kFrameMax, kFrameMax, colour(Palette::black), ui::BoxKind::Box);

    c.setForeColor(colour(Palette::blue));
    for (const AxisMark& m : diameterMarks())
        if (!m.label.isEmpty())
            printCentred(c, m.labelAt.x(), m.labelAt.y(), m.label);
    printAt(c, 4000, 6200, texts::kDiameterAxisTitle);

    c.setForeColor(colour(Palette::black));
    printAt(c, 120, 70, texts::kSpeedAxisTitle);
    for (const AxisMark& m : speedMarks())
        printAt(c, m.labelAt.x(), m.labelAt.y(), m.label);

    c.setForeColor(colour(Palette::lightRed));
    c.setCurrentX(1500);
    c.setCurrentY(250);
    c.setFontSize(10);
    for (const SpindleLine& s : spindleLines()) {
        // A label at y 250 is centred on its x. All other labels are placed by their top-left
        // corner.
        if (s.labelAt.y() == 250)
            printCentred(c, s.labelAt.x(), s.labelAt.y(), s.label);
        else
            printAt(c, s.labelAt.x(), s.labelAt.y(), s.label);
    }
    c.setForeColor(colour(Palette::lightRed));
    printAt(c, 4000, 30, texts::kSpindleTitle);
    // Restores font size 8.25 and switches AutoRedraw on, the state the header says this routine
    // leaves behind.
    c.setFontSize(8.25);
    if (!c.autoRedraw())
        c.setAutoRedraw(true);
}

} // namespace content
