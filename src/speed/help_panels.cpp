#include "speed/help_panels.h"

#include "speed/speed_texts.h"

#include "ui/canvas.h"
#include "ui/palette.h"

namespace speed {

namespace {

using ui::colour;
using ui::Palette;

void scrollBarFrame(ui::Canvas& c)
{
    c.line(7100, 6500, 7100, 4800, colour(Palette::black));
    c.lineTo(9500, 4800, colour(Palette::black));
    c.line(7115, 6500, 9500, 6500, colour(Palette::white));
    c.lineTo(9500, 4815, colour(Palette::white));
}

void printLine(ui::Canvas& c, double x, QStringView text)
{
    c.setCurrentX(x);
    c.print(text.toString());
}

} // namespace

void TableHelpPanel(ui::Canvas& c)
{
    c.line(5200, 3700, 5200, 200, colour(Palette::black));
    c.lineTo(9500, 200, colour(Palette::black));
    c.line(5230, 3700, 9500, 3700, colour(Palette::white));
    c.lineTo(9500, 215, colour(Palette::white));
    scrollBarFrame(c);

    c.setFontSize(12);
    c.setForeColor(colour(Palette::black));
    const auto lines = texts::tableHelpPanelLines();
    c.setCurrentY(300);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i == 1 || i == 4)
            c.setCurrentY(c.currentY() + 300);
        printLine(c, 5500, lines[i]);
    }
}

void VdnDiagramHelpPanel(ui::Canvas& c)
{
    c.line(6500, 3500, 6500, 100, colour(Palette::black));
    c.lineTo(9500, 100, colour(Palette::black));
    c.line(6515, 3500, 9500, 3500, colour(Palette::white));
    c.lineTo(9500, 115, colour(Palette::white), ui::BoxKind::BoxFilled);
    scrollBarFrame(c);

    const auto lines = texts::vdnDiagramHelpPanelLines();
    c.setFontSize(16);
    c.setForeColor(colour(Palette::yellow));
    c.setCurrentY(260);
    printLine(c, 6600, lines[0]);
    c.setCurrentY(c.currentY() + 150);
    c.setFontSize(12);
    c.setForeColor(colour(Palette::black));
    for (std::size_t i = 1; i < lines.size(); ++i) {
        if (lines[i].isEmpty())
            c.setCurrentY(c.currentY() + 150);
        else
            printLine(c, 6600, lines[i]);
    }
}

} // namespace speed
