#pragma once
// The page text of the lesson chapters (tools, threads and fits): lines
// printed one under the other in the text band, each with its gap, left
// edge, size and ink, and up to three further items at print columns on the
// same line.
#include <QStringView>

#include <array>
#include <span>

namespace ui {
class Canvas;
}

namespace viewer {
class PageContext;
}

namespace lessons {

// An item printed at print column `tab` of the line's font (0: none).
struct TabItem {
    int tab = 0;
    QStringView text = {};
    int ink = -1; // -1: the line's ink
};

struct PageLine {
    QStringView text;
    double gap = 0; // added to the current y before the line
    double x = 100; // left edge in twips
    double points = 12; // font size
    int ink = 0; // palette number
    std::array<TabItem, 3> items = {};
};

// A page heading: the size and red ink of the chapter's headings.
constexpr PageLine heading(QStringView text, double points, double gap = 0) { return {text, gap, 100, points, 12}; }

// Prints the lines from the current y, their gaps narrowed as far as the
// page needs (see viewer::gapNarrowing). Leaves 12 points and black ink.
void printPage(ui::Canvas& c, std::span<const PageLine> lines);

// Loads `file` into picture box `box` and centres it on (x, y), leaving the
// box as it is shown or hidden; for pages that change two pictures under
// one repaint suppressor.
void placePicture(viewer::PageContext& ctx, int box, QStringView file, double x, double y);

// Sets the text position to the top of the text band.
void toTextBandTop(ui::Canvas& c);

// One line printed from (x, y); the position moves to the next line.
void printAt(ui::Canvas& c, double x, double y, QStringView text);
// One line printed from x at the current y, under the line before.
void printNextAt(ui::Canvas& c, double x, QStringView text);

} // namespace lessons
