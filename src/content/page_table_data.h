#pragma once
// The reference tables of the lesson pages as the pupil reads them: every
// cell is the text printed, with its decimal comma and sign. The drawing
// routines of page_tables.h print these rows; nothing here is computed.
#include <QStringView>

#include <array>
#include <span>

namespace content {

// Tap-drill table: designation and drill size in mm.
struct PageTapDrillRow {
    QStringView designation;
    QStringView drill;
};
std::span<const PageTapDrillRow> tapDrillRows();

// Socket-head cap screws and hexagon bolts: l from-to, key size s, across
// corners e, head height k, nut height m ("-" for none), thread length b.
// tabs: the print columns of the seven cells, narrower or wider values
// standing one column further right or left.
struct BoltRow {
    QStringView designation;
    QStringView l;
    QStringView s;
    QStringView e;
    QStringView k;
    QStringView m;
    QStringView b;
    std::array<int, 7> tabs;
};
std::span<const BoltRow> socketScrewRows();
std::span<const BoltRow> hexBoltRows();

// Trapezoidal threads: pitch, outer diameter d, core d1 of the bolt, outer
// D and core D1 of the nut, flank diameter d2 = D2.
struct TrapezoidalRow {
    QStringView designation;
    QStringView p;
    QStringView d;
    QStringView d1;
    QStringView bigD;
    QStringView bigD1;
    QStringView d2;
};
std::span<const TrapezoidalRow> trapezoidalRows();

// ISO metric coarse threads: pitch, d = D, core d1 of the bolt, core D1 of
// the nut, flank diameter d2 = D2.
struct MetricRow {
    QStringView designation;
    QStringView p;
    QStringView d;
    QStringView d1;
    QStringView bigD1;
    QStringView d2;
};
std::span<const MetricRow> metricRows();

// The ISO fits table: per half ten size ranges, the base tolerance and seven
// fits, upper and lower deviation in micrometres. The hole table's D9 cells
// that stand one column left carry a leading blank, as printed.
enum class IsoHalf { Shafts, Holes };
struct Deviation {
    QStringView upper;
    QStringView lower;
};
struct IsoRow {
    QStringView over;
    QStringView upTo; // up to and including
    Deviation base;
    std::array<Deviation, 7> fits;
};
inline constexpr int kIsoRows = 10;
inline constexpr int kIsoColumns = 7;
std::span<const IsoRow> isoRows(IsoHalf half);
// The headings of the base column and the seven fit columns.
QStringView isoBaseHeading(IsoHalf half);
std::span<const QStringView> isoFitHeadings(IsoHalf half);

} // namespace content
