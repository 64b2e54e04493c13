/*
 * Prints a page's lines onto the canvas and offers small helpers that set the text position or
 * place a picture. printPage works in two passes: it first gathers every line's gap and size so
 * viewer::gapNarrowing can judge the whole page from the starting y, then it prints each line with
 * its gap narrowed, followed by any tab items. Afterwards it puts back 12 points and black ink, so
 * later printing does not take on the last line's look.
 */
#include "lessons/page_text.h"

#include "viewer/chapter.h"
#include "viewer/lesson_screen.h"
#include "viewer/print_lines.h"

#include "ui/canvas.h"
#include "ui/controls.h"
#include "ui/fonts.h"
#include "ui/palette.h"

#include <QString>

#include <vector>

using ui::colour;
using ui::Palette;

namespace lessons {

void printPage(ui::Canvas& c, std::span<const PageLine> lines)
{
    std::vector<viewer::LineSpan> spans;
    for (const PageLine& line : lines)
        spans.push_back({line.gap, line.points});
    // The narrowing is worked out once, from the starting y, and every line's gap is then shrunk
    // with that one value.
    const int narrowing = viewer::gapNarrowing(c, c.currentY(), spans);
    for (const PageLine& line : lines) {
        c.setCurrentY(c.currentY() + viewer::narrowedGap(line.gap, narrowing));
        c.setCurrentX(line.x);
        c.setFontSize(line.points);
        c.setForeColor(colour(Palette(line.ink)));
        int items = 0;
        // Items are counted only up to the first one with tab 0, so an item placed after an unused
        // slot is never printed; a line with no items is printed as plain text and ends there.
        while (items < int(line.items.size()) && line.items[items].tab > 0)
            ++items;
        if (items == 0) {
            c.print(line.text.toString());
            continue;
        }
        // printOn keeps the position on the same line so the items follow the text; only the last
        // item uses print, which moves down to the next line.
        if (!line.text.isEmpty())
            c.printOn(line.text.toString());
        for (int i = 0; i < items; ++i) {
            // An ink of -1 leaves the ink as it stands, which is the line's ink or the ink set by
            // an earlier item.
            if (line.items[i].ink >= 0)
                c.setForeColor(colour(Palette(line.items[i].ink)));
            c.tab(line.items[i].tab);
            if (i + 1 < items)
                c.printOn(line.items[i].text.toString());
            else
                c.print(line.items[i].text.toString());
        }
    }
    c.setFontSize(12);
    c.setForeColor(colour(Palette::black));
}

void placePicture(viewer::PageContext& ctx, int box, QStringView file, double x, double y)
{
    ui::PictureBox* p = ctx.screen().picture(box);
    p->setPicture(viewer::loadPicture(file));
    // The box's width and height after setPicture are halved so that (x, y) becomes the box's
    // centre, not its corner.
    p->move(x - p->width() / 2, y - p->height() / 2);
}

void toTextBandTop(ui::Canvas& c)
{
    c.setCurrentX(100);
    c.setCurrentY(5200);
}

void printAt(ui::Canvas& c, double x, double y, QStringView text)
{
    c.setCurrentX(x);
    c.setCurrentY(y);
    c.print(text.toString());
}

void printNextAt(ui::Canvas& c, double x, QStringView text)
{
    c.setCurrentX(x);
    c.print(text.toString());
}

} // namespace lessons
