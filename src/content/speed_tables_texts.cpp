// The values of the cutting-speed tables, in m/min, and of the reamer
// table, in mm, as the screen prints them.
#include "content/speed_tables.h"

namespace content {

namespace {

constexpr TableLine kLines[kTableLines] = {
    {u"Staal ongelegeerd", true, false, 1},
    {u"tot 600 N/mm", false, true, 0},
    {u"600 - 800 N/mm", false, true, 0},
    {u"Staal gelegeerd", true, false, 1},
    {u"800 - 1100 N/mm", false, true, 0},
    {u"1100 - 1400 N/mm", false, true, 0},
    {u"Gietstaal.", true, false, 1},
    {u"tot 500 N/mm", false, true, 0},
    {u"500 - 700 N/mm", false, true, 0},
    {u"Gietijzer.", true, false, 1},
    {u"Zacht", false, false, 0},
    {u"Hard", false, false, 0},
    {u"Brons", false, false, 1},
    {u"Messing", false, false, 1},
    {u"Aluminium", false, false, 1},
};

using Four = std::array<SpeedTableCell, 4>;
using Two = std::array<SpeedTableCell, 2>;

// By line; name lines (0, 3, 6, 9) stay empty.
constexpr Four kTurning[kTableLines] = {
    {},
    {{{u"30", 25}, {u"40", 34}, {u"90", 43}, {u"125", 51}}},
    {{{u"25", 25}, {u"35", 34}, {u"70", 43}, {u"105", 51}}},
    {},
    {{{u"15", 25}, {u"20", 34}, {u"55", 43}, {u"85", 52}}},
    {{{u"12", 25}, {u"15", 34}, {u"35", 43}, {u"50", 52}}},
    {},
    {{{u"25", 25}, {u"30", 34}, {u"70", 43}, {u"105", 51}}},
    {{{u"18", 25}, {u"22", 34}, {u"40", 43}, {u"55", 52}}},
    {},
    {{{u"25", 25}, {u"30", 34}, {u"60", 43}, {u"80", 52}}},
    {{{u"15", 25}, {u"20", 34}, {u"35", 43}, {u"50", 52}}},
    {{{u"60", 25}, {u"100", 33}, {u"175", 42}, {u"300", 51}}},
    {{{u"100", 24}, {u"200", 33}, {u"175", 42}, {u"300", 51}}},
    {{{u"250", 24}, {u"300", 33}, {u"1000", 41}, {u"1400", 50}}},
};

constexpr Four kMilling[kTableLines] = {
    {},
    {{{u"18", 25}, {u"28", 34}, {u"65", 43}, {u"160", 51}}},
    {{{u"13", 25}, {u"22", 34}, {u"55", 43}, {u"95", 52}}},
    {},
    {{{u"12", 25}, {u"15", 34}, {u"35", 43}, {u"40", 52}}},
    {{{u"10", 25}, {u"12", 34}, {u"25", 43}, {u"30", 52}}},
    {},
    {{{u"15", 25}, {u"25", 34}, {u"50", 43}, {u"80", 52}}},
    {{{u"10", 25}, {u"18", 34}, {u"28", 43}, {u"55", 52}}},
    {},
    {{{u"15", 25}, {u"22", 34}, {u"60", 43}, {u"95", 52}}},
    {{{u"12", 25}, {u"18", 34}, {u"45", 43}, {u"80", 52}}},
    {{{u"35", 25}, {u"50", 34}, {u"95", 43}, {u"140", 51}}},
    {{{u"60", 25}, {u"70", 34}, {u"135", 42}, {u"220", 51}}},
    {{{u"180", 24}, {u"280", 33}, {u"430", 42}, {u"550", 51}}},
};

constexpr Two kDrilling[kTableLines] = {
    {},
    {{{u"25", 29}, {u"35", 47}}},
    {{{u"20", 29}, {u"30", 47}}},
    {},
    {{{u"12", 29}, {u"20", 47}}},
    {{{u"8", 30}, {u"15", 47}}},
    {},
    {{{u"16", 29}, {u"40", 47}}},
    {{{u"12", 29}, {u"35", 47}}},
    {},
    {{{u"25", 29}, {u"50", 47}}},
    {{{u"18", 29}, {u"35", 47}}},
    {{{u"30", 29}, {u"80", 47}}},
    {{{u"45", 29}, {u"70", 47}}},
    {{{u"80", 29}, {u"200", 46}}},
};

constexpr Two kReaming[kTableLines] = {
    {},
    {{{u"10", 29}, {u"22", 47}}},
    {{{u"7", 30}, {u"15", 47}}},
    {},
    {{{u"6", 30}, {u"10", 47}}},
    {{{u"4", 30}, {u"8", 48}}},
    {},
    {{{u"6", 30}, {u"12", 47}}},
    {{{u"5", 30}, {u"8", 48}}},
    {},
    {{{u"9", 30}, {u"20", 47}}},
    {{{u"5", 30}, {u"15", 47}}},
    {{{u"10", 29}, {u"30", 47}}},
    {{{u"15", 29}, {u"32", 47}}},
    {{{u"14", 29}, {u"30", 47}}},
};

// The first cell is a speed range, the second the lubricant, always at column 40; five-character
// ranges such as "10-15" start at 28 instead of 29.
constexpr Two kTapping[kTableLines] = {
    {},
    {{{u"8-15", 29}, {u"Boorolie Emulsie", 40}}},
    {{{u"8-15", 29}, {u"Boorolie Emulsie", 40}}},
    {},
    {{{u"4-8", 29}, {u"Speciale snijolie", 40}}},
    {{{u"3-5", 29}, {u"Speciale snijolie", 40}}},
    {},
    {{{u"10-15", 28}, {u"Boorolie Emulsie", 40}}},
    {{{u"8-10", 29}, {u"Boorolie Emulsie", 40}}},
    {},
    {{{u"6-15", 29}, {u"Petroleum Emul", 40}}},
    {{{u"6-12", 29}, {u"Petroleum Emul", 40}}},
    {{{u"5-15", 29}, {u"Droog Petroleum", 40}}},
    {{{u"20-25", 28}, {u"Droog Boorolie", 40}}},
    {{{u"15-30", 28}, {u"Petroleum Emul", 40}}},
};

// Unlike the speed tables, every row is filled and each is printed on its own grid row. Ranges sit
// at the heading columns 27, 37, 47, 57 and 67, while a lone value such as "0,2" starts two
// columns further right (39, 59, 69).
constexpr ReamerRow kReamer[] = {
    {u"Staal tot 700 N/mm2", {{{u"0,1-0,2", 27}, {u"0,2", 39}, {u"0,2-0,3", 47}, {u"0,3-0,4", 57}, {u"0,4-0,5", 67}}}},
    {u"Staal 700-1200 N/mm2", {{{u"0,1-0,2", 27}, {u"0,2", 39}, {u"0,2-0,3", 47}, {u"0,3", 59}, {u"0,3-0,4", 67}}}},
    {u"Gietijzer", {{{u"0,1-0,2", 27}, {u"0,2", 39}, {u"0,2-0,3", 47}, {u"0,3-0,4", 57}, {u"0,4-0,5", 67}}}},
    {u"Messing - Brons", {{{u"0,1-0,2", 27}, {u"0,2", 39}, {u"0,2-0,3", 47}, {u"0,3", 59}, {u"0,3-0,4", 67}}}},
    {u"Koper", {{{u"0,1-0,2", 27}, {u"0,2-0,3", 37}, {u"0,3-0,4", 47}, {u"0,4-0,5", 57}, {u"0,5", 69}}}},
    {u"Lichtmetaal", {{{u"0,1-0,2", 27}, {u"0,2-0,3", 37}, {u"0,3-0,4", 47}, {u"0,4-0,5", 57}, {u"0,5", 69}}}},
    {u"Kunststof hard", {{{u"0,1-0,2", 27}, {u"0,2-0,3", 37}, {u"0,3-0,4", 47}, {u"0,4-0,5", 57}, {u"0,5", 69}}}},
    {u"Kunststof zacht", {{{u"0,1-0,2", 27}, {u"0,2", 39}, {u"0,2-0,3", 47}, {u"0,3", 59}, {u"0,3-0,4", 67}}}},
};

constexpr SpeedTableCell kReamerHeadings[] = {
    {u"tot 5", 27},
    {u"5 - 10", 37},
    {u"11 - 20", 47},
    {u"21 - 30", 57},
    {u"31 - 50", 67},
};

// Name lines are stored as value-initialised arrays, so their first cell has empty text; that is
// the test that returns an empty span for them. Any other row is returned as a view into the
// static table itself, not a copy.
template <std::size_t N> std::span<const SpeedTableCell> cellsOf(const std::array<SpeedTableCell, N>& row)
{
    if (row[0].text.isEmpty())
        return {};
    return row;
}

} // namespace

std::span<const TableLine> tableLines() { return kLines; }

// A line outside 0 to 14 gives an empty span, and so does a kind outside the five enumerators,
// since the switch then falls through to the final return. Example: speedCells(Milling, 4) yields
// "12", "15", "35", "40".
std::span<const SpeedTableCell> speedCells(SpeedKind kind, int line)
{
    if (line < 0 || line >= kTableLines)
        return {};
    switch (kind) {
    case SpeedKind::Turning:
        return cellsOf(kTurning[line]);
    case SpeedKind::Milling:
        return cellsOf(kMilling[line]);
    case SpeedKind::Drilling:
        return cellsOf(kDrilling[line]);
    case SpeedKind::Reaming:
        return cellsOf(kReaming[line]);
    case SpeedKind::Tapping:
        return cellsOf(kTapping[line]);
    }
    return {};
}

// Spans over the whole static arrays: eight rows and five headings.
std::span<const ReamerRow> reamerRows() { return kReamer; }
std::span<const SpeedTableCell> reamerHeadings() { return kReamerHeadings; }

} // namespace content
