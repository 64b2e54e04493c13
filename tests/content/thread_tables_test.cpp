// The eight reference tables against the norms they come from: ISO 724 for
// the metric dimensions, tap drill = d - p for the metric tap drills, the
// ISO 2904 design profile for the trapezoidal threads, ISO 228-1 for the
// pipe threads; the Unified drills only for rising with the size.
#include "content/page_table_data.h"
#include "content/thread_tables.h"

#include <gtest/gtest.h>

#include <QString>

#include <cmath>
#include <map>
#include <vector>

namespace {

using namespace content;

double number(QStringView text)
{
    bool ok = false;
    const double v = text.toString().replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
    EXPECT_TRUE(ok) << text.toString().toStdString();
    return v;
}

// Whole values without decimals, others with a decimal comma.
QString shown(double v) { return QString::number(v, 'g', 6).replace(QLatin1Char('.'), QLatin1Char(',')); }

TEST(ThreadTables, MetricDimensionsFollowIso724)
{
    for (int t : {0, 1}) {
        for (const DimensionRow& row : dimensionTable(t).rows) {
            SCOPED_TRACE(row.designation.toString().toStdString());
            const double p = number(row.values[0]);
            const double d = number(row.values[1]);
            EXPECT_NEAR(number(row.values[2]), d - 0.6495 * p, 0.0051);
            EXPECT_NEAR(number(row.values[3]), d - 1.2269 * p, 0.0051);
            EXPECT_NEAR(number(row.values[4]), d - 1.0825 * p, 0.0051);
            // Two decimals for the three diameters.
            for (int k = 2; k <= 4; ++k)
                EXPECT_EQ(row.values[k].size() - row.values[k].indexOf(QLatin1Char(',')), 3);
        }
    }
}

TEST(ThreadTables, PublishedMetricRows)
{
    struct Case {
        int table;
        QStringView designation;
        QStringView d2, d1, D1;
    };
    const Case cases[] = {
        {0, u"M10", u"9,03", u"8,16", u"8,38"},
        {0, u"M16", u"14,70", u"13,55", u"13,84"},
        {0, u"M24", u"22,05", u"20,32", u"20,75"},
        {1, u"M10 x 1,25", u"9,19", u"8,47", u"8,65"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.designation.toString().toStdString());
        bool found = false;
        for (const DimensionRow& row : dimensionTable(c.table).rows) {
            if (row.designation != c.designation)
                continue;
            found = true;
            EXPECT_EQ(row.values[2], c.d2);
            EXPECT_EQ(row.values[3], c.d1);
            EXPECT_EQ(row.values[4], c.D1);
        }
        EXPECT_TRUE(found);
    }
}

TEST(ThreadTables, MetricTapDrillsAreDiameterLessPitch)
{
    for (int t : {0, 1}) {
        const TapDrillTable& table = tapDrillTable(t);
        for (const TapDrillRow& row : table.rows) {
            SCOPED_TRACE(row.designation.toString().toStdString());
            const QStringView size = row.designation.mid(t == 0 ? 1 : 2);
            const double d = number(size);
            const double p = number(row.pitch);
            EXPECT_LE(std::abs(number(row.drill) - (d - p)), 0.05 + 1e-9);
        }
    }
    // Spot rows, as a tap-drill table prints them.
    struct Case {
        int table;
        int row;
        QStringView designation, pitch, drill;
    };
    const Case spots[] = {
        {0, 19, u"M8", u"1,25", u"6,8"},
        {0, 20, u"M9", u"1,25", u"7,8"},
        {0, 23, u"M12", u"1,75", u"10,2"},
        {1, 7, u"MF6", u"0,75", u"5,2"},
    };
    for (const Case& c : spots) {
        const TapDrillRow& row = tapDrillTable(c.table).rows[c.row];
        EXPECT_EQ(row.designation, c.designation);
        EXPECT_EQ(row.pitch, c.pitch);
        EXPECT_EQ(row.drill, c.drill);
    }
}

TEST(ThreadTables, TrapezoidalRowsFollowTheIso2904Profile)
{
    for (const DimensionRow& row : dimensionTable(2).rows) {
        SCOPED_TRACE(row.designation.toString().toStdString());
        const double d = number(row.values[0]);
        const double p = number(row.values[1]);
        EXPECT_EQ(row.designation, QStringLiteral("Tr %1x%2").arg(d).arg(p));
        ASSERT_LE(p, 10);
        const double ac = p <= 5 ? 0.25 : 0.5;
        EXPECT_EQ(row.values[2], shown(d - p - 2 * ac));
        EXPECT_EQ(row.values[3], shown(d - p / 2));
        EXPECT_EQ(row.values[4], shown(d + 2 * ac));
        EXPECT_EQ(row.values[5], shown(d - p));
    }
    struct Case {
        int row;
        QStringView d1, d2, D, D1;
    };
    const Case published[] = {
        {0, u"6,5", u"8,5", u"10,5", u"7"},
        {3, u"13,5", u"15", u"16,5", u"14"},
        {14, u"23", u"27", u"31", u"24"},
        {31, u"69", u"75", u"81", u"70"},
    };
    for (const Case& c : published) {
        const DimensionRow& row = dimensionTable(2).rows[c.row];
        SCOPED_TRACE(row.designation.toString().toStdString());
        EXPECT_EQ(row.values[2], c.d1);
        EXPECT_EQ(row.values[3], c.d2);
        EXPECT_EQ(row.values[4], c.D);
        EXPECT_EQ(row.values[5], c.D1);
    }
}

TEST(ThreadTables, PipeThreadsFollowIso228)
{
    for (const DimensionRow& row : dimensionTable(3).rows) {
        SCOPED_TRACE(row.designation.toString().toStdString());
        const double P = 25.4 / number(row.values[0]);
        const double d = number(row.values[1]);
        EXPECT_NEAR(number(row.values[2]), d - 0.640327 * P, 0.0101);
        EXPECT_NEAR(number(row.values[3]), d - 1.280654 * P, 0.0101);
    }
}

TEST(ThreadTables, UnifiedDrillsRiseWithTheSize)
{
    for (int t : {2, 3}) {
        double before = 0;
        for (const TapDrillRow& row : tapDrillTable(t).rows) {
            SCOPED_TRACE(row.designation.toString().toStdString());
            EXPECT_GT(number(row.drill), before);
            before = number(row.drill);
        }
    }
}

// A pupil looks a thread up by its name: in one table a name names one
// thread, so the first row he finds with it is the one he meant. Every
// thread table of the reference tables screen and of the lesson pages. A
// fine metric thread is named with its pitch ("M10 x 1,25", as the fine
// dimension table writes it): the fine tap-drill table gives a size's
// several pitches on rows of their own, its name in two columns.
TEST(ThreadTables, ADesignationNamesOneRowOfItsTable)
{
    const auto names = [](auto rows) {
        std::vector<QString> all;
        for (const auto& row : rows)
            all.push_back(row.designation.toString());
        return all;
    };
    std::vector<QString> fineWithPitch;
    for (const TapDrillRow& row : tapDrillTable(1).rows)
        fineWithPitch.push_back(row.designation.toString() + QStringLiteral(" x ") + row.pitch.toString());
    const std::pair<const char*, std::vector<QString>> tables[] = {
        {"tap drills, metric", names(tapDrillTable(0).rows)},
        {"tap drills, metric fine", fineWithPitch},
        {"tap drills, Unified coarse", names(tapDrillTable(2).rows)},
        {"tap drills, Unified fine", names(tapDrillTable(3).rows)},
        {"dimensions, metric", names(dimensionTable(0).rows)},
        {"dimensions, metric fine", names(dimensionTable(1).rows)},
        {"dimensions, trapezoidal", names(dimensionTable(2).rows)},
        {"dimensions, pipe", names(dimensionTable(3).rows)},
        {"lesson page, tap drills", names(tapDrillRows())},
        {"lesson page, metric", names(metricRows())},
        {"lesson page, trapezoidal", names(trapezoidalRows())},
        {"lesson page, socket-head cap screws", names(socketScrewRows())},
        {"lesson page, hexagon bolts", names(hexBoltRows())},
    };
    for (const auto& [table, designations] : tables) {
        SCOPED_TRACE(table);
        ASSERT_FALSE(designations.empty());
        std::map<QString, int> rowsNamed;
        for (const QString& name : designations)
            ++rowsNamed[name.simplified()];
        for (const auto& [name, rows] : rowsNamed)
            EXPECT_EQ(rows, 1) << "\"" << name.toStdString() << "\" names " << rows << " rows";
    }
}

TEST(ThreadTables, BlocksAndScrollRanges)
{
    struct Case {
        bool tapDrill;
        int table;
        int blocks;
        int maximum;
    };
    const Case cases[] = {
        {true, 0, 10, 7},
        {true, 1, 22, 19},
        {true, 2, 8, 5},
        {true, 3, 6, 3},
        {false, 0, 4, 2},
        {false, 1, 4, 2},
        {false, 2, 8, 6},
        {false, 3, 4, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.table);
        const std::size_t rows = c.tapDrill ? tapDrillTable(c.table).rows.size() : dimensionTable(c.table).rows.size();
        EXPECT_EQ(blockCount(rows), c.blocks);
        const int shownAtOnce = c.tapDrill ? kTapDrillBlocksShown : kDimensionBlocksShown;
        EXPECT_EQ(scrollMaximum(c.blocks, shownAtOnce), c.maximum);
        // The last value shows the last block at the bottom.
        EXPECT_EQ(shownBlocks(c.maximum, shownAtOnce, c.blocks).back(), c.blocks);
        EXPECT_EQ(int(shownBlocks(c.maximum, shownAtOnce, c.blocks).size()), shownAtOnce);
    }
}

} // namespace
