#pragma once
// The four reference tables of the cutting-speed screen: cutting speeds for
// turning and milling, for drilling and reaming, for tapping, and how much
// smaller to drill before reaming. The values are data tables; each table
// has one drawing routine that takes the canvas it draws on, so the quiz
// screen draws the same table on its own canvas.
#include "state/keys.h"

#include <QStringView>

#include <array>
#include <span>

namespace ui {
class Canvas;
}

namespace content {

// A cell: its text, printed at print column `tab` of the 8-point font
// (10-point in the reamer table).
struct SpeedTableCell {
    QStringView text;
    int tab;
};

// One of the fifteen text lines the three speed tables share.
struct TableLine {
    QStringView text;
    bool nameLine; // a material name on a line of its own, without cells
    bool strength; // a strength in N/mm, followed by a raised "2"
    int ink; // palette number: material names blue, the rest black
};
constexpr int kTableLines = 15;
std::span<const TableLine> tableLines();

enum class SpeedKind { Turning, Milling, Drilling, Reaming, Tapping };
// The cells of line i (0 to 14) of a table; empty on a name line. Turning
// and milling give four cells (high-speed steel roughing and finishing,
// carbide roughing and finishing), drilling and reaming two (high-speed
// steel, carbide), tapping the speed range and the lubricant.
std::span<const SpeedTableCell> speedCells(SpeedKind kind, int line);

// The reamer table: eight materials, five nominal-size columns; each cell is
// what to take off the nominal size, in millimetres, to get the drill.
struct ReamerRow {
    QStringView material;
    std::array<SpeedTableCell, 5> cells;
};
std::span<const ReamerRow> reamerRows();
// The five size headings ("tot 5" .. "31 - 50") at their print columns.
std::span<const SpeedTableCell> reamerHeadings();

// Line i of the speed tables is printed at y = 1450 + 345 * i.
constexpr double kFirstLineY = 1450;
constexpr double kLinePitch = 345;
constexpr double lineY(int i) { return kFirstLineY + kLinePitch * i; }

struct SpeedTableOptions {
    // Turning or milling; any other subject prints no title word and no cells.
    state::Subject subject = state::Subject::Turning;
    bool darkEdge = true; // the black edge between the table and the text panel
};

// The turning or milling table, over its own grey background (x 0 to 5100).
void TurnMillSpeedTable(ui::Canvas& c, const SpeedTableOptions& options);
// The drilling or reaming table (SpeedKind Drilling or Reaming; any other
// kind prints no title word and no cells); no background.
void DrillReamSpeedTable(ui::Canvas& c, SpeedKind kind);
// The tapping table: speed ranges and lubricants; no background.
void TapSpeedTable(ui::Canvas& c);
// The drill size before reaming, over the full screen width. Leaves line
// width 2.
void ReamerDrillTable(ui::Canvas& c);

// The column boxes of the speed tables, in twips: four of 750 for turning
// and milling, two of 1515 for the others; the reamer grid columns.
struct Span {
    double from;
    double to;
};
std::span<const Span> cellColumns(SpeedKind kind);
std::span<const Span> reamerColumns();

} // namespace content
