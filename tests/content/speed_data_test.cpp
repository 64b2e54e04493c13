// The cutting-speed tables and the Vdn diagram against independent sources: the speeds
// against typical table-book ranges and the order every table book keeps,
// the reamer allowances against the rule that they grow with the size, and
// the Vdn diagram against n = 1000 v / (pi d) on a logarithmic scale.
#include "content/speed_tables.h"
#include "content/vdn_diagram.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <utility>

namespace {

using content::SpeedKind;

// The lower bound of a cell ("8-15" -> 8; "0,1-0,2" -> 0.1).
double low(QStringView cell) { return cell.split(u'-').first().toString().replace(u',', u'.').toDouble(); }
double high(QStringView cell) { return cell.split(u'-').last().toString().replace(u',', u'.').toDouble(); }

double cell(SpeedKind kind, int line, int column) { return low(content::speedCells(kind, line)[column].text); }

// Typical ranges of Dutch table books for high-speed steel and carbide
// tools, in m/min: (kind, line, column) -> [from, to].
TEST(SpeedData, CellsLieInTheTableBookRanges)
{
    struct Case {
        SpeedKind kind;
        int line;
        int column;
        double from;
        double to;
    };
    const Case cases[] = {
        {SpeedKind::Turning, 1, 0, 20, 40}, // HSS, steel up to 600 N/mm2, roughing
        {SpeedKind::Turning, 1, 3, 100, 250}, // carbide, the same, finishing
        {SpeedKind::Turning, 5, 0, 8, 20}, // HSS, alloyed steel 1100-1400, roughing
        {SpeedKind::Turning, 14, 3, 500, 2000}, // carbide, aluminium, finishing
        {SpeedKind::Milling, 1, 0, 15, 35}, // HSS, steel up to 600, roughing
        {SpeedKind::Milling, 10, 2, 40, 100}, // carbide, soft cast iron, roughing
        {SpeedKind::Drilling, 1, 0, 20, 35}, // HSS drill, steel up to 600
        {SpeedKind::Drilling, 14, 0, 50, 120}, // HSS drill, aluminium
        {SpeedKind::Reaming, 1, 0, 5, 15}, // HSS reamer, steel up to 600
        {SpeedKind::Tapping, 1, 0, 5, 15}, // HSS tap, steel up to 600
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.kind) << " line " << c.line << " column " << c.column);
        const double v = cell(c.kind, c.line, c.column);
        EXPECT_GE(v, c.from);
        EXPECT_LE(v, c.to);
    }
}

TEST(SpeedData, FinishingIsFasterThanRoughingCarbideFasterThanSteelReamingSlowerThanDrilling)
{
    for (int line = 0; line < content::kTableLines; ++line) {
        SCOPED_TRACE(line);
        const bool values = !content::tableLines()[line].nameLine;
        for (SpeedKind kind :
            {SpeedKind::Turning, SpeedKind::Milling, SpeedKind::Drilling, SpeedKind::Reaming, SpeedKind::Tapping})
            EXPECT_EQ(content::speedCells(kind, line).size(), !values ? 0u : content::cellColumns(kind).size());
        if (!values)
            continue;
        for (SpeedKind kind : {SpeedKind::Turning, SpeedKind::Milling}) {
            EXPECT_LT(cell(kind, line, 0), cell(kind, line, 1)); // HSS: roughing below finishing
            EXPECT_LT(cell(kind, line, 2), cell(kind, line, 3)); // carbide
            EXPECT_LT(cell(kind, line, 0), cell(kind, line, 2)); // roughing: HSS below carbide
        }
        EXPECT_LT(cell(SpeedKind::Drilling, line, 0), cell(SpeedKind::Drilling, line, 1));
        EXPECT_LT(cell(SpeedKind::Reaming, line, 0), cell(SpeedKind::Reaming, line, 1));
        EXPECT_LT(cell(SpeedKind::Reaming, line, 0), cell(SpeedKind::Drilling, line, 0));
        const QStringView taps = content::speedCells(SpeedKind::Tapping, line)[0].text;
        EXPECT_LT(low(taps), high(taps));
    }
    // Steel gets slower as it gets stronger, in every roughing column (and
    // for drills and reamers in both).
    for (SpeedKind kind : {SpeedKind::Turning, SpeedKind::Milling, SpeedKind::Drilling, SpeedKind::Reaming})
        for (std::size_t col = 0; col < content::cellColumns(kind).size(); ++col) {
            if (content::cellColumns(kind).size() == 4 && col % 2 == 1)
                continue;
            SCOPED_TRACE(testing::Message() << int(kind) << " column " << col);
            EXPECT_GE(cell(kind, 1, int(col)), cell(kind, 2, int(col)));
            EXPECT_GE(cell(kind, 4, int(col)), cell(kind, 5, int(col)));
            EXPECT_GE(cell(kind, 2, int(col)), cell(kind, 5, int(col)));
        }
}

// Within a material group (a name line and the lines under it, up to the
// next name or single-line material), each line is harder than the one
// above it, so no column may give it a higher speed: a pupil checks the
// table against "hoe harder het materiaal, hoe lager de snijsnelheid".
TEST(SpeedData, HarderMaterialIsNeverCutFasterInItsGroup)
{
    const auto lines = content::tableLines();
    int pairs = 0;
    for (SpeedKind kind : {SpeedKind::Turning, SpeedKind::Milling})
        for (int line = 1; line < content::kTableLines; ++line) {
            const bool softerAbove = !lines[line].nameLine && lines[line].ink == 0 && !lines[line - 1].nameLine
                && lines[line - 1].ink == 0;
            if (!softerAbove)
                continue;
            ++pairs;
            for (int col = 0; col < int(content::cellColumns(kind).size()); ++col) {
                SCOPED_TRACE(testing::Message() << (kind == SpeedKind::Turning ? "turning " : "milling ")
                                                << lines[line].text.toString().toStdString() << " column " << col);
                EXPECT_LE(cell(kind, line, col), cell(kind, line - 1, col));
            }
        }
    // Two steels, cast steel and cast iron, in both tables.
    EXPECT_EQ(pairs, 8);
}

TEST(SpeedData, ReamerAllowancesGrowWithTheSizeAndGiveTheHelpsExample)
{
    for (const content::ReamerRow& row : content::reamerRows()) {
        SCOPED_TRACE(row.material.toString().toStdString());
        double previous = 0;
        for (const content::SpeedTableCell& c : row.cells) {
            EXPECT_GE(low(c.text), 0.1);
            EXPECT_LE(high(c.text), 0.5);
            EXPECT_GE(high(c.text), previous);
            previous = high(c.text);
        }
    }
    // 25H7 in brass: the column 21 - 30 of "Messing - Brons" gives 0,3, so
    // the drill is 24,7 mm, as the help says.
    const content::ReamerRow& brass = content::reamerRows()[3];
    EXPECT_EQ(brass.material, u"Messing - Brons");
    EXPECT_EQ(content::reamerHeadings()[3].text, u"21 - 30");
    EXPECT_DOUBLE_EQ(25 - low(brass.cells[3].text), 24.7);
}

// A least-squares line a + b * t through the points.
std::pair<double, double> fit(const std::vector<std::pair<double, double>>& points)
{
    double st = 0, sy = 0, stt = 0, sty = 0;
    for (auto [t, y] : points) {
        st += t;
        sy += y;
        stt += t * t;
        sty += t * y;
    }
    const double n = double(points.size());
    const double b = (n * sty - st * sy) / (n * stt - st * st);
    return {(sy - b * st) / n, b};
}

TEST(SpeedData, VdnScalesAreLogarithmicAndTheSpindleLinesFollowTheFormula)
{
    // Both axes lie within 100 twips of one logarithmic scale.
    std::vector<std::pair<double, double>> speeds, diameters;
    for (const content::AxisMark& m : content::speedMarks())
        if (m.value > 0)
            speeds.emplace_back(std::log10(m.value), m.line);
    for (const content::AxisMark& m : content::diameterMarks())
        if (m.value > 0)
            diameters.emplace_back(std::log10(m.value), m.line);
    const auto [ys, yb] = fit(speeds);
    const auto [xs, xb] = fit(diameters);
    EXPECT_NEAR(-yb, xb, 150); // the same twips per decade on both axes
    for (auto [t, y] : speeds)
        EXPECT_NEAR(y, ys + yb * t, 100) << std::pow(10, t) << " m/min";
    for (auto [t, x] : diameters)
        EXPECT_NEAR(x, xs + xb * t, 100) << std::pow(10, t) << " mm";

    // A spindle line x + y = C holds n = 1000 v / (pi d): on the scale,
    // C = xs + ys + b * (log d - log v) = xs + ys + b * log(1000 / (pi n)).
    const double b = (xb - yb) / 2;
    for (const content::SpindleLine& s : content::spindleLines()) {
        const double expected = xs + ys + b * std::log10(1000.0 / (std::numbers::pi * s.rpm));
        // Within 0.08 of a decade: the lines are read by eye.
        EXPECT_NEAR(s.sum, expected, 0.08 * b) << s.rpm << " omw/min";
    }
    // The lesson's first exercise: 25 mm at 35 m/min is 446 omw/min, read
    // on the 400 line; the crossing lies between the 400 and 630 lines.
    const double crossing = 1820 + 3980;
    EXPECT_GT(crossing, content::spindleLines()[6].sum - 300);
    EXPECT_LT(content::spindleLines()[5].sum, crossing);
    EXPECT_NEAR(1000 * 35 / (std::numbers::pi * 25), 446, 1);
}

TEST(SpeedData, SpindleLinesEndOnTheFrame)
{
    for (const content::SpindleLine& s : content::spindleLines()) {
        SCOPED_TRACE(s.rpm);
        const bool upperLeft = s.sum <= content::kFrameMin + content::kFrameMax;
        const QPointF from = upperLeft ? QPointF(500, s.sum - 500) : QPointF(s.sum - 5900, 5900);
        const QPointF to = upperLeft ? QPointF(s.sum - 500, 500) : QPointF(5900, s.sum - 5900);
        EXPECT_EQ(s.from, from);
        EXPECT_EQ(s.to, to);
        EXPECT_NE(s.sum, 6400); // no line through a corner
    }
}

} // namespace
