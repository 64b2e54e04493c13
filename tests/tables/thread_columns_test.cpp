// A pupil reads a value under a pitch's header ("Spoed", "p") as a length
// in millimetres, and takes it off the diameter for a tap drill: it must be
// smaller than the thread's nominal diameter. Threads per inch under such a
// header read as a pitch of 20 mm for a 1/4" bolt. Every row of the
// reference tables screen and of the lesson pages' thread tables, each
// column found by its own table's header.
#include "content/page_table_data.h"
#include "content/page_tables_texts.h"
#include "content/thread_tables.h"
#include "tables/tables_texts.h"

#include <QRegularExpression>
#include <QString>

#include <gtest/gtest.h>

namespace {

bool headedAsPitch(QStringView header) { return header == u"Spoed" || header == u"p"; }

double number(QStringView text)
{
    bool ok = false;
    const double v = text.toString().replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
    EXPECT_TRUE(ok) << text.toString().toStdString();
    return v;
}

// The nominal diameter in millimetres that a table's designations name:
// metric and trapezoidal threads in millimetres ("M1,6",
// "MF10", "M6 x 0,75", "Tr 10x3"), Unified and pipe threads in inches
// ("Unc 1/4", "Unf 1 1/8", "G 1/2", "G1 1/4"). A Unified number size
// ("Unc nr. 10") is 0,060" and 0,013" for each number.
class Diameters {
public:
    double of(QStringView designation)
    {
        static const QRegularExpression metric(QStringLiteral("^(?:MF|M|Tr)\\s*(\\d+(?:,\\d+)?)"));
        static const QRegularExpression inch(
            QStringLiteral("^(Unc|Unf|G)\\s*(nr\\.\\s*)?(\\d+(?!/))?\\s*(?:(\\d+)/(\\d+))?$"));
        const QString text = designation.toString();
        if (const QRegularExpressionMatch m = metric.match(text); m.hasMatch())
            return number(m.captured(1));
        const QRegularExpressionMatch m = inch.match(text);
        EXPECT_TRUE(m.hasMatch()) << text.toStdString();
        const double whole = m.hasCaptured(3) ? m.captured(3).toDouble() : 0;
        if (m.hasCaptured(2))
            return (0.060 + 0.013 * whole) * 25.4;
        const bool fraction = m.hasCaptured(4);
        return (whole + (fraction ? m.captured(4).toDouble() / m.captured(5).toDouble() : 0)) * 25.4;
    }
};

void expectPitchBelowDiameter(QStringView designation, QStringView pitch, double diameter, int& checked)
{
    SCOPED_TRACE(designation.toString().toStdString());
    EXPECT_LT(number(pitch), diameter) << "under a pitch's header: " << pitch.toString().toStdString();
    ++checked;
}

} // namespace

TEST(ThreadColumns, APitchIsSmallerThanItsNominalDiameter)
{
    int checked = 0;
    for (int t = 0; t < 4; ++t) {
        SCOPED_TRACE(testing::Message() << "tap-drill table " << t);
        const QStringList words = tables::texts::tapDrillHeader(t).toString().split(u' ', Qt::SkipEmptyParts);
        ASSERT_EQ(words.size(), 3);
        if (!headedAsPitch(words[1]))
            continue;
        Diameters diameters;
        for (const content::TapDrillRow& row : content::tapDrillTable(t).rows)
            expectPitchBelowDiameter(row.designation, row.pitch, diameters.of(row.designation), checked);
    }
    for (int t = 0; t < 4; ++t) {
        SCOPED_TRACE(testing::Message() << "dimension table " << t);
        // Header piece k + 1 stands over value k; the diameter is the table's
        // own d, or read from the designation.
        const auto header = tables::texts::dimensionHeader(t);
        int pitch = -1, diameter = -1;
        for (std::size_t k = 1; k < header.size(); ++k) {
            if (headedAsPitch(header[k].text))
                pitch = int(k) - 1;
            if (header[k].text == u"d" || header[k].text == u"d=D")
                diameter = int(k) - 1;
        }
        if (pitch < 0)
            continue;
        Diameters diameters;
        for (const content::DimensionRow& row : content::dimensionTable(t).rows)
            expectPitchBelowDiameter(row.designation, row.values[pitch],
                diameter >= 0 ? number(row.values[diameter]) : diameters.of(row.designation), checked);
    }
    // The lesson pages print p and d under the letters "p" and "d".
    ASSERT_TRUE(headedAsPitch(content::texts::kLetterP));
    for (const content::MetricRow& row : content::metricRows())
        expectPitchBelowDiameter(row.designation, row.p, number(row.d), checked);
    for (const content::TrapezoidalRow& row : content::trapezoidalRows())
        expectPitchBelowDiameter(row.designation, row.p, number(row.d), checked);
    // The metric tap-drill tables and three dimension tables at least.
    EXPECT_GT(checked, 150);
}
