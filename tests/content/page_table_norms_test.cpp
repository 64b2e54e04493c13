// The reference tables of the lesson pages against the norms: values
// computed from the norms' formulas, or published figures of the norms,
// never the table typed again.
#include "content/iso286.h"
#include "content/page_table_data.h"

#include <QString>

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <span>
#include <string>
#include <utility>

namespace {

using content::IsoHalf;

double num(QStringView text)
{
    bool ok = false;
    const double v = text.trimmed().toString().replace(u',', u'.').toDouble(&ok);
    EXPECT_TRUE(ok) << text.toString().toStdString();
    return v;
}

// The nominal diameter of "M 16", "M16" or "Tr 16 x 4".
double nominal(QStringView designation)
{
    QString s = designation.toString();
    s.remove(u"Tr"_qs).remove(u'M');
    return num(s.section(u'x', 0, 0));
}

// ISO 261, coarse pitch series.
const std::map<int, double> kCoarsePitch {{3, 0.5}, {4, 0.7}, {5, 0.8}, {6, 1}, {8, 1.25}, {10, 1.5}, {12, 1.75},
    {14, 2}, {16, 2}, {20, 2.5}, {24, 3}, {30, 3.5}, {36, 4}, {42, 4.5}};

TEST(PageTableNorms, MetricThreadsFollowTheBasicProfileOfIso724)
{
    for (const auto& row : content::metricRows()) {
        SCOPED_TRACE(row.designation.toString().toStdString());
        const double d = nominal(row.designation);
        const double p = num(row.p);
        EXPECT_EQ(p, kCoarsePitch.at(int(d)));
        EXPECT_EQ(num(row.d), d);
        EXPECT_NEAR(num(row.d2), d - 0.6495 * p, 0.005);
        EXPECT_NEAR(num(row.d1), d - 1.2269 * p, 0.005);
        EXPECT_NEAR(num(row.bigD1), d - 1.0825 * p, 0.005);
    }
    EXPECT_EQ(content::metricRows().size(), 13u);
}

TEST(PageTableNorms, TrapezoidalThreadsFollowTheDesignProfileOfIso2904)
{
    for (const auto& row : content::trapezoidalRows()) {
        SCOPED_TRACE(row.designation.toString().toStdString());
        const double d = nominal(row.designation);
        const double p = num(row.p);
        EXPECT_EQ(p, num(row.designation.toString().section(u'x', 1)));
        EXPECT_EQ(num(row.d), d);
        const double ac = p <= 5 ? 0.25 : 0.5; // crest clearance
        EXPECT_DOUBLE_EQ(num(row.d1), d - p - 2 * ac);
        EXPECT_DOUBLE_EQ(num(row.bigD), d + 2 * ac);
        EXPECT_DOUBLE_EQ(num(row.bigD1), d - p);
        EXPECT_DOUBLE_EQ(num(row.d2), d - p / 2);
    }
}

TEST(PageTableNorms, TapDrillsLieBetweenTheNutsMinorDiameterLimits)
{
    for (const auto& row : content::tapDrillRows()) {
        SCOPED_TRACE(row.designation.toString().toStdString());
        const double d = nominal(row.designation);
        const double p = kCoarsePitch.at(int(d));
        const double drill = num(row.drill);
        EXPECT_GE(drill, d - 1.0825 * p - 0.1);
        EXPECT_LE(drill, d - p + 0.1);
    }
}

TEST(PageTableNorms, BoltsAndScrewsFollowDin931Din934AndIso4762)
{
    // DIN 931 head height k and DIN 934 nut height m.
    const std::map<int, std::pair<double, double>> kHexHeadAndNut {
        {5, {3.5, 4}}, {6, {4, 5}}, {8, {5.5, 6.5}}, {10, {7, 8}}, {12, {8, 10}}, {16, {10, 13}}};
    // Key sizes: DIN 931 across flats, ISO 4762 socket.
    const std::map<int, double> kHexS {{5, 8}, {6, 10}, {8, 13}, {10, 17}, {12, 19}, {16, 24}};
    const std::map<int, double> kSocketS {{3, 2.5}, {4, 3}, {5, 4}, {6, 5}, {8, 6}, {10, 8}};
    // ISO 4762 e min across the socket's corners. A hexagon measures
    // s / cos 30 degrees across its corners; the table gives that cut off at
    // as many decimals as it prints (rounding up would print more than the
    // hexagon has), and never under the norm's minimum.
    const std::map<int, double> kSocketEMin {{3, 2.87}, {4, 3.44}, {5, 4.58}, {6, 5.72}, {8, 6.86}, {10, 9.15}};
    // ISO 4762 length ranges l, shortest to longest.
    const std::map<int, QString> kSocketLengths {{3, u"5 - 30"_qs}, {4, u"6 - 40"_qs}, {5, u"8 - 50"_qs},
        {6, u"10 - 60"_qs}, {8, u"12 - 80"_qs}, {10, u"16 - 100"_qs}};
    const double cos30 = std::cos(M_PI / 6);
    auto acrossCorners = [&](const content::BoltRow& row) {
        const QString e = row.e.toString();
        const int decimals = e.contains(u',') ? int(e.size() - e.indexOf(u',') - 1) : 0;
        const double scale = std::pow(10.0, decimals);
        return std::floor(num(row.s) / cos30 * scale) / scale;
    };
    for (const auto& row : content::hexBoltRows()) {
        SCOPED_TRACE(row.designation.toString().toStdString());
        const int d = int(nominal(row.designation));
        EXPECT_EQ(num(row.s), kHexS.at(d));
        EXPECT_DOUBLE_EQ(num(row.e), acrossCorners(row));
        EXPECT_EQ(num(row.b), 2 * d + 6);
        EXPECT_EQ(num(row.k), kHexHeadAndNut.at(d).first);
        EXPECT_EQ(num(row.m), kHexHeadAndNut.at(d).second);
    }
    for (const auto& row : content::socketScrewRows()) {
        SCOPED_TRACE(row.designation.toString().toStdString());
        const int d = int(nominal(row.designation));
        EXPECT_EQ(num(row.s), kSocketS.at(d));
        EXPECT_DOUBLE_EQ(num(row.e), acrossCorners(row));
        EXPECT_GE(num(row.e), kSocketEMin.at(d));
        EXPECT_EQ(row.l, kSocketLengths.at(d));
        EXPECT_EQ(num(row.b), 2 * d + 12);
        EXPECT_EQ(num(row.k), d);
        EXPECT_EQ(row.m, u"-");
    }
}

// A hexagon of key size s measures s / cos 30 degrees across sharp corners
// and a little less where they are rounded off; no table may print a corner
// width its key size cannot give.
TEST(PageTableNorms, CornerWidthsLieWithinWhatTheirHexagonCanMeasure)
{
    const double cos30 = std::cos(M_PI / 6);
    const std::pair<const char*, std::span<const content::BoltRow>> tables[] = {
        {"socket screws", content::socketScrewRows()}, {"hexagon bolts", content::hexBoltRows()}};
    for (const auto& [name, rows] : tables)
        for (const auto& row : rows) {
            SCOPED_TRACE(std::string(name) + " " + row.designation.toString().toStdString());
            const double sharp = num(row.s) / cos30;
            EXPECT_LE(num(row.e), sharp);
            EXPECT_GE(num(row.e), 0.98 * sharp);
        }
}

// --- ISO 286 ---

// ISO 286-1 standard tolerance grades (micrometres) for the ranges
// 3-6, 6-10, 10-18, 18-30, 30-50, 50-80, 80-120 and 120-180.
constexpr int kIT5[] = {5, 6, 8, 9, 11, 13, 15, 18};
constexpr int kIT6[] = {8, 9, 11, 13, 16, 19, 22, 25};
constexpr int kIT7[] = {12, 15, 18, 21, 25, 30, 35, 40};
constexpr int kIT9[] = {30, 36, 43, 52, 62, 74, 87, 100};
// The grade range of each of the table's ten rows.
constexpr int kGradeRange[] = {0, 1, 2, 3, 4, 5, 5, 6, 6, 7};

int dev(QStringView text) { return int(num(text)); }

TEST(PageTableNorms, EveryIsoCellIsAsWideAsItsToleranceGrade)
{
    // Grades of the base column and the seven fit columns.
    const std::map<IsoHalf, std::array<const int*, 8>> grades {
        {IsoHalf::Shafts, {kIT7, kIT9, kIT6, kIT6, kIT6, kIT6, kIT6, kIT6}},
        {IsoHalf::Holes, {kIT6, kIT9, kIT7, kIT6, kIT6, kIT6, kIT6, kIT6}},
    };
    int cells = 0;
    for (IsoHalf half : {IsoHalf::Shafts, IsoHalf::Holes}) {
        const auto rows = content::isoRows(half);
        ASSERT_EQ(rows.size(), 10u);
        for (int r = 0; r < 10; ++r) {
            SCOPED_TRACE(testing::Message() << "half " << int(half) << " row " << r);
            const int g = kGradeRange[r];
            EXPECT_EQ(dev(rows[r].base.upper) - dev(rows[r].base.lower), grades.at(half)[0][g]);
            cells += 2;
            for (int k = 0; k < 7; ++k) {
                EXPECT_EQ(dev(rows[r].fits[k].upper) - dev(rows[r].fits[k].lower), grades.at(half)[k + 1][g]) << k;
                cells += 2;
            }
        }
    }
    EXPECT_EQ(cells, 320);
}

TEST(PageTableNorms, HoleDeviationsFollowFromTheShaftsByTheRulesOfIso286)
{
    const auto shafts = content::isoRows(IsoHalf::Shafts);
    const auto holes = content::isoRows(IsoHalf::Holes);
    for (int r = 0; r < 10; ++r) {
        SCOPED_TRACE(testing::Message() << "row " << r);
        const auto& s = shafts[r];
        const auto& h = holes[r];
        EXPECT_EQ(s.over, h.over);
        EXPECT_EQ(s.upTo, h.upTo);
        // D9 mirrors d9, the base shaft h6 ends on the nominal size, and the
        // hole table's H7 is the base H7.
        EXPECT_EQ(dev(h.fits[0].upper), -dev(s.fits[0].lower));
        EXPECT_EQ(dev(h.fits[0].lower), -dev(s.fits[0].upper));
        EXPECT_EQ(h.base.upper, u"0");
        EXPECT_EQ(dev(h.base.lower), -kIT6[kGradeRange[r]]);
        EXPECT_EQ(h.fits[1].upper, s.base.upper);
        // K, N, P and S in grade 6: ES = -ei + delta, delta = IT6 - IT5.
        const int delta = kIT6[kGradeRange[r]] - kIT5[kGradeRange[r]];
        for (int k : {3, 4, 5, 6})
            EXPECT_EQ(dev(h.fits[k].upper), -dev(s.fits[k].lower) + delta) << k;
    }
}

TEST(PageTableNorms, ThreeRowsAgreeWithAPublishedIso286Table)
{
    struct PublishedRow {
        IsoHalf half;
        int row;
        std::array<int, 16> deviations; // base, then the seven fits, upper and lower
    };
    // ISO 286-2 tables of limit deviations.
    const PublishedRow published[] = {
        {IsoHalf::Shafts, 4, {25, 0, -80, -142, -9, -25, 11, -5, 18, 2, 33, 17, 42, 26, 59, 43}}, // 30-50
        {IsoHalf::Holes, 7, {0, -22, 207, 120, 35, 0, 16, -6, 4, -18, -16, -38, -30, -52, -64, -86}}, // 80-100
        {IsoHalf::Shafts, 9, {40, 0, -145, -245, -14, -39, 14, -11, 28, 3, 52, 27, 68, 43, 117, 92}}, // 120-140
    };
    for (const PublishedRow& p : published) {
        SCOPED_TRACE(testing::Message() << "half " << int(p.half) << " row " << p.row);
        const auto& row = content::isoRows(p.half)[p.row];
        EXPECT_EQ(dev(row.base.upper), p.deviations[0]);
        EXPECT_EQ(dev(row.base.lower), p.deviations[1]);
        for (int k = 0; k < 7; ++k) {
            EXPECT_EQ(dev(row.fits[k].upper), p.deviations[2 + 2 * k]) << k;
            EXPECT_EQ(dev(row.fits[k].lower), p.deviations[3 + 2 * k]) << k;
        }
    }
}

TEST(PageTableNorms, DeviationsArePrintedWithTheirSignAndZeroWithout)
{
    for (IsoHalf half : {IsoHalf::Shafts, IsoHalf::Holes})
        for (const auto& row : content::isoRows(half)) {
            std::vector<QStringView> cells {row.base.upper, row.base.lower};
            for (const auto& f : row.fits) {
                cells.push_back(f.upper);
                cells.push_back(f.lower);
            }
            for (QStringView cell : cells) {
                const QStringView t = cell.trimmed();
                if (t == u"0")
                    continue;
                EXPECT_TRUE(t.startsWith(u'+') || t.startsWith(u'-')) << cell.toString().toStdString();
            }
        }
}

} // namespace

namespace {

// The lesson's table and the fit calculator are two readings of one norm:
// every cell of both halves, the base columns included, gives the limits the
// calculator works out for that class at the row's largest size.
TEST(PageTableNorms, EveryIsoCellGivesTheCalculatorsLimitsForItsClass)
{
    struct Class {
        int letter; // content's letter index: a/A 1 ... z/Z 26, j/J 10
        int grade;
    };
    const Class base[2] = {{content::kLetterH, 7}, {content::kLetterH, 6}}; // H7 for shafts, h6 for holes
    const Class fits[7] = {{4, 9}, {7, 6}, {content::kLetterJ, 6}, {content::kLetterK, 6}, {content::kLetterN, 6},
        {content::kLetterP, 6}, {19, 6}}; // d/D9, g6 (H7 in the holes half), j/J6, k/K6, n/N6, p/P6, s/S6
    const content::IsoTables tables = content::LoadIsoTables();
    int cells = 0;
    for (IsoHalf half : {IsoHalf::Shafts, IsoHalf::Holes}) {
        const bool shafts = half == IsoHalf::Shafts;
        for (const content::IsoRow& row : content::isoRows(half)) {
            for (int k = -1; k < 7; ++k) {
                const content::Deviation& cell = k < 0 ? row.base : row.fits[size_t(k)];
                const Class c = k < 0 ? base[shafts ? 0 : 1] : (!shafts && k == 1) ? Class {content::kLetterH, 7} : fits[k];
                // The class in the cell is a hole in the shafts half's base
                // column and in the holes half's fit columns.
                const bool hole = shafts == (k < 0);
                SCOPED_TRACE(testing::Message() << (hole ? "hole " : "shaft ") << c.letter << " grade " << c.grade << " in "
                                                << row.over.toString().toStdString() << "-"
                                                << row.upTo.toString().toStdString());
                content::FitSetting setting;
                setting.nominalSize = int(num(row.upTo));
                if (hole) {
                    setting.holeLetter = c.letter;
                    setting.holeGrade = c.grade;
                } else {
                    setting.shaftLetter = c.letter;
                    setting.shaftGrade = c.grade;
                }
                const content::FitResult result = content::ComputeFit(tables, setting);
                const std::optional<content::Limits> limits = hole ? result.hole : result.shaft;
                ASSERT_TRUE(limits.has_value());
                const int nominal = setting.nominalSize * content::kPerMillimetre;
                EXPECT_EQ(nominal + dev(cell.upper) * content::kPerMicrometre, limits->upper);
                EXPECT_EQ(nominal + dev(cell.lower) * content::kPerMicrometre, limits->lower);
                cells += 2;
            }
        }
    }
    EXPECT_EQ(cells, 320);
}

} // namespace
