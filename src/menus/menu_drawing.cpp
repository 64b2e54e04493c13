/*
 * Turns the boxes, marks and footer lines worked out elsewhere into canvas calls shared by both
 * menus; nothing here picks a colour or a position itself.
 */
#include "menus/menu_drawing.h"

#include "menus/headings.h"

#include "content/pupil_name.h"
#include "state/session.h"
#include "ui/canvas.h"
#include "ui/palette.h"

using ui::colour;
using ui::Palette;

namespace menus {

void fillBoxes(ui::Canvas& c, std::span<const FilledBox> boxes)
{
    for (const FilledBox& b : boxes)
        c.line(b.x1, b.y1, b.x2, b.y2, colour(Palette(b.colour)), ui::BoxKind::BoxFilled);
}

void drawRowMarks(ui::Canvas& c, std::span<const RowMark> marks)
{
    c.setDrawWidth(kMarkLineWidth);
    for (const RowMark& m : marks) {
        // The colour is looked up once per row, and both segments are drawn in it.
        const QColor colour = ui::colour(m.mark.colour);
        for (const Segment& s : m.lines)
            c.line(s.x1, s.y1, s.x2, s.y2, colour);
    }
}

void printFooter(ui::Canvas& c)
{
    const Footer footer = footerLines();
    c.setFontSize(kFooterFontSize);
    c.setForeColor(colour(Palette::black));
    c.setCurrentY(kFooterTop);
    c.tab(kFooterColumn);
    const auto name = [](const state::StudentRecord& r) { return footerLines(r, QString()).name; };
    // printName receives the footer font size, the smallest size allowed and the width left from
    // the current X to the name box's right edge less the margin.
    content::printName(c, state::session().shownRecord(), name,
        {kFooterFontSize, kFooterSmallestNamePoints, kFooterNameRight - content::kNameMargin - c.currentX()}, true,
        state::session().classmates);
    // A second tab to column 3 starts the class line under the name.
    c.tab(kFooterColumn);
    c.print(footer.classLine);
}

} // namespace menus
