#include "viewer/thread_pointing.h"

#include "content/page_tables_texts.h"
#include "content/thread_table_geometry.h"

#include <array>
#include <limits>

namespace viewer {

namespace {

using namespace content::thread_table;

// The table as the exercise accepts clicks on it: right of the sketch
// area and above the text band.
constexpr double kAcceptLeft = 5000;
constexpr double kAcceptBottom = 5000;

struct Target {
    int column;
    int row; // data row of the size: M5 2, M6 3, M16 7, M30 10, M42 12
    QStringView rowMessage;
};

constexpr std::array<Target, 5> kTargets {{
    {NutCore, 3, content::texts::kLookAtM6},
    {Flank, 12, content::texts::kLookAtM42},
    {Outer, 7, content::texts::kLookAtM16},
    {Pitch, 2, content::texts::kLookAtM5},
    {BoltCore, 10, content::texts::kLookAtM30},
}};

// The bands a wrong click is named by: the designation band starts at the
// accepted area's edge, the flank band ends at x 9500; right of it a wrong
// click is named by none.
constexpr std::array<double, kColumns + 1> kBandEdges {kAcceptLeft, 6160, 6750, 7340, 8070, 8800, 9500};
// The asked flank column has no right edge: a right click lies anywhere
// right of 8800 on its row.
constexpr double kUnbounded = std::numeric_limits<double>::infinity();

constexpr std::array<QStringView, kColumns> kColumnMessages {
    content::texts::kColumnDesignation,
    content::texts::kColumnPitch,
    content::texts::kColumnOuter,
    content::texts::kColumnBoltCore,
    content::texts::kColumnNutCore,
    content::texts::kColumnFlank,
};

// Strictly inside: a click on an edge misses.
bool inColumn(int column, double x)
{
    const double right = column == Flank ? kUnbounded : kBandEdges[column + 1];
    return x > kBandEdges[column] && x < right;
}
bool inRow(int row, double y) { return y > rowTop(row) && y < rowBottom(row); }

// The column named for a wrong click: bounds inclusive, the first band
// that holds x wins, so an edge names the column left of it.
QStringView columnMessage(double x)
{
    for (int column = 0; column < kColumns; ++column)
        if (x >= kBandEdges[column] && x <= kBandEdges[column + 1])
            return kColumnMessages[column];
    return {};
}

} // namespace

PointingVerdict checkThreadTableClick(state::Subject subject, int page, double x, double y)
{
    if (subject != state::Subject::Threads)
        return {};
    if (!(x > kAcceptLeft && y < kAcceptBottom))
        return {PointingVerdict::Message, content::texts::kPointInTable};
    if (page < kFirstPointingPage || page > kLastPointingPage)
        return {};
    const Target& target = kTargets[page - kFirstPointingPage];
    if (!inColumn(target.column, x)) {
        const QStringView named = columnMessage(x);
        if (named.isEmpty())
            return {};
        return {PointingVerdict::Message, named};
    }
    if (!inRow(target.row, y))
        return {PointingVerdict::Message, target.rowMessage};
    return {PointingVerdict::Right, content::texts::kPointedRight};
}

} // namespace viewer
