#pragma once
// The one routine that prints the text of a lesson page: a table of lines,
// each with its left edge, the gap before it, its ink and the words printed
// in red.
#include <QStringView>

#include <span>

namespace ui {
class Canvas;
}

namespace viewer {

struct TextLine {
    QStringView text;
    double x = 100; // left edge in twips
    double gap = 0; // added to the current y before the line
    int ink = 0; // palette number of the line
    // Words of the line printed in red (palette 4), separated by '|'; each
    // is found at its first place in the line.
    QStringView red = {};
};

// The bottom of the screen: the ink of a page's lines, descenders included,
// ends above it.
inline constexpr double kScreenBottom = 7200;
// The usual gap between the paragraphs of a page.
inline constexpr double kParagraphGap = 150;

// The y just under the lowest pixel row that a line printed at `top` in
// `points` (the canvas's face) can ink, descenders included.
double inkBottom(const ui::Canvas& c, double top, double points);

// One printed line as the fitting of a page sees it.
struct LineSpan {
    double gap = 0; // added to the current y before the line
    double points = 12;
    double top = -1; // 0 or more: the line is printed at this y instead
    // A lowered index digit of the line: how far it is lowered, its size.
    double drop = 0;
    double dropPoints = 0;
};

// Our font table's lines are taller than the pages were written for. A page
// whose ink would run below `bottom` has its gaps narrowed, step by step as
// far as it needs: every gap at most 100 twips, then at most 50, then at
// most 25. The narrowing the lines printed from `y` need (0: none; the
// narrowest when even that does not fit).
int gapNarrowing(const ui::Canvas& c, double y, std::span<const LineSpan> lines, double bottom = kScreenBottom);
// A gap under a narrowing.
double narrowedGap(double gap, int narrowing);

// Prints the lines from the canvas's current y at its current font size,
// their gaps narrowed as far as the page needs; leaves the ink at black and
// y under the last line.
void printLines(ui::Canvas& c, std::span<const TextLine> lines);

} // namespace viewer
