#pragma once
// The eight reference tables of the tables screen as data: four tap-drill
// tables (designation, pitch, drill) and four thread dimension tables
// (designation and five or six values, each at its own print column). Every
// value is kept as the text the pupil reads, with a decimal comma; none is
// computed when drawn. Rows come in blocks of four; the screen pages by
// whole blocks.
#include <QStringView>

#include <array>
#include <span>
#include <vector>

namespace content {

inline constexpr int kRowsPerBlock = 4;
inline constexpr int kTapDrillBlocksShown = 4;
inline constexpr int kDimensionBlocksShown = 3;

struct TapDrillRow {
    QStringView designation;
    QStringView pitch; // mm, or threads per inch for the Unified tables
    QStringView drill; // mm
};

struct TapDrillTable {
    QStringView subtitle;
    std::span<const TapDrillRow> rows;
};

// Print columns of one row's values; 0 ends the list.
using PrintColumns = std::array<int, 6>;

struct DimensionRow {
    QStringView designation;
    std::array<QStringView, 6> values; // in column order; unused ones empty
    PrintColumns columns;
};

struct DimensionTable {
    std::span<const DimensionRow> rows;
};

// chosenTable 0 to 3: metric, metric fine, Unified coarse, Unified fine.
const TapDrillTable& tapDrillTable(int chosen);
// chosenTable 0 to 3: metric, metric fine, trapezoidal, pipe.
const DimensionTable& dimensionTable(int chosen);

// Blocks of a table of `rows` rows (the last one may be short).
int blockCount(std::size_t rows);
// The block numbers (from 1) shown at scroll value `value`: value up to
// value + shown - 1, those the table has.
std::vector<int> shownBlocks(int value, int shown, int blocks);
// The largest scroll value: the last block stands at the bottom.
int scrollMaximum(int blocks, int shown);

} // namespace content
