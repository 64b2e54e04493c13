// The ISO 286 rows checked against the rules of the standard they come from:
// the formulas for standard tolerances and fundamental deviations, the exact
// relations between grades, and the shape of every row.
#include "content/iso286.h"

#include <gtest/gtest.h>

#include <QLocale>
#include <QRegularExpression>

#include <cmath>
#include <optional>
#include <vector>

using namespace content;

namespace {

const IsoTables& rows()
{
    // LoadIsoTables runs only on the first call, and every test after that reads the same tables;
    // the shape test compares this copy with a fresh load to show that loading gives the same rows
    // each time.
    static const IsoTables tables = LoadIsoTables();
    return tables;
}

// Micrometres of field k, or no value.
std::optional<double> um(const QString& row, int k)
{
    // readIsoField gives hundredths of a micrometre ("0270" reads as 27000 and "0.80" as 80), so
    // dividing by 100 gives micrometres. A "****" field, an empty row or an index outside the row
    // gives no value.
    const auto v = readIsoField(row, k);
    return v ? std::optional<double>(*v / 100.0) : std::nullopt;
}
// These dereference without a check, so the field must be filled. The no-value test shows that
// grade rows 1 to 16 are full over all 13 coarse ranges, but delta rows 0 to 2 are empty.
double it(int grade, int coarse) { return *um(rows().toleranceGradeRows[grade], coarse); }
double delta(int grade, int coarse) { return *um(rows().deltaRows[grade], coarse); }
// Kept optional, because the t, v and y rows have no value in their smallest ranges.
std::optional<double> dev(int row, int fine) { return um(rows().deviationRows[row], fine); }

// Range i runs from the bound before it up to its own bound. For coarse range 3 (10 to 18 mm),
// coarseMean gives sqrt(180), about 13.4 mm, and range 0 gives sqrt(1 * 3), about 1.73 mm.
double lowerBound(const int* bounds, int i) { return i == 0 ? 1.0 : bounds[i - 1]; }
// Geometric mean of a range's bounds; the first range counts from 1 mm.
double coarseMean(int c) { return std::sqrt(lowerBound(kCoarseRangeBounds.data(), c) * kCoarseRangeBounds[c]); }
double fineMean(int f) { return std::sqrt(lowerBound(kFineRangeBounds.data(), f) * kFineRangeBounds[f]); }
// A fine range lies inside the coarse range that holds its upper bound. Fine range 3 ends at 14
// mm, which falls in coarse range 3. The fallback 0 is never taken, because every fine bound lies
// within the coarse table.
int coarseOf(int fine) { return FindCoarseSizeRange(kFineRangeBounds[fine], 0); }

// The standard's tolerance for values worked out by its formulas: 5 % or
// 1 um, whichever is larger.
void expectNearFormula(double value, double formula)
{
    // Formula 10 um allows 1 um either way; formula 100 um allows 5 um.
    EXPECT_LE(std::abs(value - formula), std::max(0.05 * formula, 1.0)) << value << " against " << formula;
}

// Above the sizes where the standard rounds them from its formula: within
// 1 % (2,5 % from 500 um on, where the steps are coarser) or the given
// number of micrometres.
void expectNearRounded(double value, double formula, double micrometres)
{
    // The band switches on the formula's size, not the value's. A 600 um formula allows 15 um; a
    // 200 um formula allows 2 um, or the given micrometres if that is larger.
    const double share = formula >= 500 ? 0.025 : 0.01;
    EXPECT_LE(std::abs(value - formula), std::max(share * formula, micrometres)) << value << " against " << formula;
}

// Each letter's row index is its place in the alphabet (a = 1, z = 26). Rows 27 to 31 carry the
// J/j values, and the other letters have empty rows.
constexpr int a = 1, b = 2, c = 3, d = 4, e = 5, f = 6, g = 7, k = 11, m = 13, n = 14, p = 16, r = 18, s = 19, t = 20,
              u = 21, v = 22, x = 24, y = 25, z = 26;
// The 19 lettered rows that hold deviations.
const std::vector<int> kShaftRows {a, b, c, d, e, f, g, k, m, n, p, r, s, t, u, v, x, y, z};

} // namespace

// Each deviation row has 25 fine-range fields and each grade or delta row has 13 coarse-range
// fields. Fields are four characters joined by '-', and "****" marks a range with no value.
TEST(IsoTables, ExampleRowsAreWrittenExactly)
{
    EXPECT_EQ(rows().deviationRows[1],
        "0270-0270-0280-0290-0290-0300-0300-0310-0320-0340-0360-0380-0410-0460-0520-0580-0660-0740-0820-"
        "0920-1050-1200-1350-1500-1650");
    EXPECT_EQ(rows().deviationRows[20],
        "****-****-****-****-****-****-0041-0048-0054-0066-0075-0091-0104-0122-0134-0146-0166-0180-0196-"
        "0218-0240-0268-0294-0330-0360");
    EXPECT_EQ(rows().deviationRows[27],
        "0002-0005-0005-0006-0006-0008-0008-0010-0010-0013-0013-0016-0016-0018-0018-0018-0022-0022-0022-"
        "0025-0025-0029-0029-0033-0033");
    EXPECT_EQ(rows().toleranceGradeRows[1], "0.80-1.00-1.00-1.20-1.50-1.50-2.00-2.50-3.50-4.50-6.00-7.00-8.00");
    EXPECT_EQ(rows().toleranceGradeRows[2], "01.2-01.5-01.5-02.0-02.5-02.5-03.0-04.0-05.0-07.0-08.0-09.0-10.0");
    EXPECT_EQ(rows().toleranceGradeRows[7], "10.0-12.0-15.0-18.0-21.0-25.0-30.0-35.0-40.0-46.0-52.0-57.0-63.0");
    EXPECT_EQ(rows().toleranceGradeRows[9], "0025-0030-0036-0043-0052-0062-0074-0087-0100-0115-0130-0140-0155");
    EXPECT_EQ(rows().deltaRows[3], "00.0-01.0-01.0-01.0-01.5-01.5-02.0-02.0-03.0-03.0-04.0-04.0-05.0");
}

TEST(IsoTables, EveryRowHasItsFieldsInTheirForm)
{
    // The three written forms are whole micrometres in four digits, the IT1 form with two
    // decimals, and tenths.
    const QRegularExpression integerField(QStringLiteral("^\\d{4}$"));
    const QRegularExpression it1Field(QStringLiteral("^\\d\\.\\d\\d$"));
    const QRegularExpression tenthsField(QStringLiteral("^\\d\\d\\.\\d$"));
    auto check = [](const QString& row, int fields, const QRegularExpression& form, const char* what, int index) {
        SCOPED_TRACE(std::string(what) + " " + std::to_string(index));
        // Four characters per field plus one dash between fields, so 25 fields make 124
        // characters. An ASSERT here leaves only the lambda, so the loops go on to the next row.
        ASSERT_EQ(row.size(), fields * 5 - 1);
        const QStringList parts = row.split(QLatin1Char('-'));
        ASSERT_EQ(parts.size(), fields);
        for (const QString& part : parts)
            EXPECT_TRUE(part == QLatin1String("****") || form.match(part).hasMatch()) << part.toStdString();
    };
    // Of the 32 deviation rows, only the lettered rows in kShaftRows and rows 27 to 31 are filled;
    // every other row must be empty.
    for (int i = 0; i < 32; ++i) {
        const bool filled
            = (i >= 1 && i <= 7) || i == 11 || i == 13 || i == 14 || i == 16 || (i >= 18 && i <= 22) || i >= 24;
        if (filled)
            check(rows().deviationRows[i], 25, integerField, "deviation row", i);
        else
            EXPECT_TRUE(rows().deviationRows[i].isEmpty()) << i;
    }
    // Row 0 is empty, so grade rows are indexed by grade number. The form widens as the values
    // grow: IT1 in hundredths, IT2 to IT8 in tenths, IT9 to IT16 whole.
    EXPECT_TRUE(rows().toleranceGradeRows[0].isEmpty());
    check(rows().toleranceGradeRows[1], 13, it1Field, "IT", 1);
    for (int i = 2; i <= 8; ++i)
        check(rows().toleranceGradeRows[i], 13, tenthsField, "IT", i);
    for (int i = 9; i <= 16; ++i)
        check(rows().toleranceGradeRows[i], 13, integerField, "IT", i);
    // Delta rows start at grade 3, matching the delta relation test.
    for (int i = 0; i <= 8; ++i) {
        if (i < 3)
            EXPECT_TRUE(rows().deltaRows[i].isEmpty()) << i;
        else
            check(rows().deltaRows[i], 13, tenthsField, "delta", i);
    }
    EXPECT_EQ(rows().deviationRows, LoadIsoTables().deviationRows);
}

TEST(IsoTables, NoValueExactlyWhereTheStandardGivesNone)
{
    // t starts above 24 mm, v above 14 mm, y above 18 mm.
    const std::pair<int, int> firstFilled[] = {{t, 6}, {v, 4}, {y, 5}};
    // A row missing from firstFilled has values from range 0 on. Values must start exactly at the
    // first filled range and never stop, so a stray "****" later in a row also fails.
    for (int row : kShaftRows) {
        int first = 0;
        for (auto [r, i] : firstFilled)
            if (r == row)
                first = i;
        for (int fine = 0; fine < 25; ++fine)
            EXPECT_EQ(dev(row, fine).has_value(), fine >= first) << "row " << row << " range " << fine;
    }
    for (int grade = 1; grade <= 16; ++grade)
        for (int coarse = 0; coarse < 13; ++coarse)
            EXPECT_TRUE(um(rows().toleranceGradeRows[grade], coarse).has_value());
}

TEST(IsoTables, FieldsReadWithAPointWhateverTheLocale)
{
    // The current default is saved and then switched to Dutch, whose decimal separator is a comma,
    // to show that fields with a point still read. EXPECT failures do not stop the test, so the
    // default is always restored.
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::Dutch, QLocale::Netherlands));
    // Both written forms end in hundredths: "01.5" gives 150 and "4000" gives 400000.
    const std::pair<const char*, std::optional<int>> cases[] = {
        {"0.80", 80},
        {"01.5", 150},
        {"0270", 27000},
        {"00.0", 0},
        {"4000", 400000},
        {"13.0", 1300},
        {"****", std::nullopt},
        {"", std::nullopt},
    };
    for (auto [text, expected] : cases)
        EXPECT_EQ(readIsoField(QString::fromLatin1(text), 0), expected) << text;
    QLocale::setDefault(before);
    // Field 1 of a two-field row reads; index 2 and index -1 lie outside it. Row 8 (h) and delta
    // row 0 are empty, so every field of them is missing.
    EXPECT_EQ(readIsoField(QStringLiteral("0001-0002"), 1), 200);
    EXPECT_EQ(readIsoField(QStringLiteral("0001-0002"), 2), std::nullopt);
    EXPECT_EQ(readIsoField(QStringLiteral("0001-0002"), -1), std::nullopt);
    EXPECT_EQ(readIsoField(rows().deviationRows[8], 4), std::nullopt);
    EXPECT_EQ(readIsoField(rows().deltaRows[0], 0), std::nullopt);
}

TEST(IsoTables, SizeRangesTakeTheFirstBoundNotExceeded)
{
    // Each bound belongs to the range it ends: 3 mm is fine and coarse range 0, and 4 mm opens
    // range 1. Fine ranges split the coarse ones, for example 14 and 15 mm share coarse range 3
    // but not a fine range.
    const int sizes[] = {3, 4, 10, 11, 14, 15, 18, 19, 24, 25, 30, 31, 100, 101, 500};
    const int fine[] = {0, 1, 2, 3, 3, 4, 4, 5, 5, 6, 6, 7, 11, 12, 24};
    const int coarse[] = {0, 1, 2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 7, 7, 12};
    for (std::size_t i = 0; i < std::size(sizes); ++i) {
        SCOPED_TRACE(sizes[i]);
        EXPECT_EQ(FindFineSizeRange(sizes[i], 99), fine[i]);
        EXPECT_EQ(FindCoarseSizeRange(sizes[i], 99), coarse[i]);
    }
    // Sizes at or below zero fall in range 0. Above the last bound, 500 mm, the second argument
    // comes back unchanged.
    EXPECT_EQ(FindFineSizeRange(0, 7), 0);
    EXPECT_EQ(FindCoarseSizeRange(-4, 7), 0);
    EXPECT_EQ(FindFineSizeRange(501, 17), 17);
    EXPECT_EQ(FindCoarseSizeRange(501, 9), 9);
}

// The exact relations of ISO 286-1.
TEST(IsoCrossCheck, DeltaIsTheStepBetweenNeighbouringGrades)
{
    for (int grade = 3; grade <= 8; ++grade)
        for (int coarse = 0; coarse < 13; ++coarse) {
            SCOPED_TRACE(testing::Message() << "IT" << grade << " range " << coarse);
            // Coarse range 0 is pinned at 0 rather than the difference of its grades.
            EXPECT_DOUBLE_EQ(delta(grade, coarse), coarse == 0 ? 0.0 : it(grade, coarse) - it(grade - 1, coarse));
        }
}

TEST(IsoCrossCheck, MIsTheStepFromIt6ToIt7)
{
    // Range 0 is left out. Each fine range uses the IT6 and IT7 of its coarse range.
    for (int fine = 1; fine < 25; ++fine) {
        const int coarse = coarseOf(fine);
        EXPECT_DOUBLE_EQ(*dev(m, fine), it(7, coarse) - it(6, coarse)) << "range " << fine;
    }
}

TEST(IsoCrossCheck, FiveGradesUpIsTenTimesTheTolerance)
{
    for (int grade = 6; grade <= 11; ++grade)
        for (int coarse = 0; coarse < 13; ++coarse) {
            SCOPED_TRACE(testing::Message() << "IT" << grade << " range " << coarse);
            // IT11 in coarse range 1 is checked against a fixed 75 um rather than ten times IT6.
            const double expected = grade == 6 && coarse == 1 ? 75.0 : 10 * it(grade, coarse);
            EXPECT_DOUBLE_EQ(it(grade + 5, coarse), expected);
        }
}

TEST(IsoCrossCheck, StandardTolerancesFollowTheToleranceUnit)
{
    // The factors are for IT5 to IT16. For IT7 in coarse range 3: D is 13.42, i is 0.45 * 2.376 +
    // 0.013 = 1.083, and 16 * i gives 17.3 um against the table's 18.0, within the 1 um floor.
    // Coarse range 0 is skipped.
    const double factors[] = {7, 10, 16, 25, 40, 64, 100, 160, 250, 400, 640, 1000};
    for (int grade = 5; grade <= 16; ++grade)
        for (int coarse = 1; coarse < 13; ++coarse) {
            SCOPED_TRACE(testing::Message() << "IT" << grade << " range " << coarse);
            const double D = coarseMean(coarse);
            const double i = 0.45 * std::cbrt(D) + 0.001 * D;
            expectNearFormula(it(grade, coarse), factors[grade - 5] * i);
        }
}

TEST(IsoCrossCheck, DeviationsDToGAndNFollowTheirFormulas)
{
    struct Rule {
        int row;
        double factor;
        double power;
    };
    // Each rule is factor times D to the power, with D the mean of the coarse range that holds the
    // fine range. For example, d is 16 * D^0.44.
    const Rule rules[] = {{d, 16, 0.44}, {e, 11, 0.41}, {f, 5.5, 0.41}, {g, 2.5, 0.34}, {n, 5, 0.34}};
    for (const Rule& rule : rules)
        for (int fine = 1; fine < 25; ++fine) {
            SCOPED_TRACE(testing::Message() << "row " << rule.row << " range " << fine);
            expectNearFormula(*dev(rule.row, fine), rule.factor * std::pow(coarseMean(coarseOf(fine)), rule.power));
        }
}

// The formulas of the other letters, over the sizes where the published
// values follow them (below those sizes the standard fixes the values by
// other considerations).
TEST(IsoCrossCheck, OtherDeviationsFollowTheirFormulasWhereTheyApply)
{
    for (int fine = 0; fine < 25; ++fine) {
        SCOPED_TRACE(testing::Message() << "range up to " << kFineRangeBounds[fine]);
        // a, b, c and the letters t to z use the fine range's mean, while k, p and s take their
        // grade values from the coarse range.
        const double D = fineMean(fine);
        const double it7 = it(7, coarseOf(fine));
        const double it8 = it(8, coarseOf(fine));
        expectNearFormula(*dev(a, fine), D <= 120 ? 265 + 1.3 * D : 3.5 * D);
        expectNearFormula(*dev(b, fine), D <= 160 ? 140 + 0.85 * D : 1.8 * D);
        // Between 10 and 40 mm, c is not checked against either formula.
        if (kFineRangeBounds[fine] <= 10)
            expectNearFormula(*dev(c, fine), 52 * std::pow(D, 0.2));
        else if (kFineRangeBounds[fine] > 40)
            expectNearFormula(*dev(c, fine), 95 + 0.8 * D);
        expectNearFormula(*dev(k, fine), 0.6 * std::cbrt(coarseMean(coarseOf(fine))));
        // Range 0 skips the p, s, r and t-to-z checks.
        if (fine == 0)
            continue;
        EXPECT_GE(*dev(p, fine), it7);
        EXPECT_LE(*dev(p, fine), it7 + 5);
        // Up to 50 mm, s is a band above IT8; beyond that, it is IT7 + 0.4 D.
        if (kFineRangeBounds[fine] <= 50) {
            EXPECT_GE(*dev(s, fine), it8 + 1);
            EXPECT_LE(*dev(s, fine), it8 + 4);
        } else {
            expectNearRounded(*dev(s, fine), it7 + 0.4 * D, 1);
        }
        // r is checked against the geometric mean of the p and s values just read, so it depends
        // on both of them.
        expectNearRounded(*dev(r, fine), std::sqrt(*dev(p, fine) * *dev(s, fine)), 1.5);
        struct Rule {
            int row;
            double perMillimetre;
            int aboveSize; // the loose band from here
            int roundedAbove; // the rounded value from here
        };
        // Each letter is IT7 plus perMillimetre times D. The 5 % band applies above aboveSize and
        // the tighter rounded band above roundedAbove. For t, only the band applies over 30 up to
        // 40 mm, and both apply above 40 mm.
        const Rule rules[] = {
            {t, 0.63, 30, 40}, {u, 1, 14, 30}, {v, 1.25, 14, 18}, {x, 1.6, 14, 18}, {y, 2, 18, 18}, {z, 2.5, 14, 18}};
        for (const Rule& rule : rules) {
            const double formula = it7 + rule.perMillimetre * D;
            if (kFineRangeBounds[fine] > rule.aboveSize)
                expectNearFormula(*dev(rule.row, fine), formula);
            if (kFineRangeBounds[fine] > rule.roundedAbove)
                expectNearRounded(*dev(rule.row, fine), formula, 1);
        }
    }
}

TEST(IsoCrossCheck, LargeDeviationsAreRoundedToTheStandardsSteps)
{
    // a and b in whole tens, c in fives below 100 um and in tens above.
    for (int fine = 0; fine < 25; ++fine) {
        SCOPED_TRACE(fine);
        EXPECT_EQ(std::fmod(*dev(a, fine), 10.0), 0.0);
        EXPECT_EQ(std::fmod(*dev(b, fine), 10.0), 0.0);
        // The step for c is chosen by the value itself: 95 um must be a multiple of 5, and 110 um
        // a multiple of 10.
        EXPECT_EQ(std::fmod(*dev(c, fine), *dev(c, fine) < 100 ? 5.0 : 10.0), 0.0);
    }
}

TEST(IsoCrossCheck, DeviationsGrowWithSizeAndKeepTheLetterOrder)
{
    // Ranges with no value are skipped, so a row's first value is compared only with later ones.
    for (int row : kShaftRows) {
        std::optional<double> previous;
        for (int fine = 0; fine < 25; ++fine) {
            const auto value = dev(row, fine);
            if (previous && value)
                EXPECT_GE(*value, *previous) << "row " << row << " range " << fine;
            if (value)
                previous = value;
        }
    }
    // a to g: the gap to the zero line shrinks letter by letter; k to z it
    // grows.
    const std::vector<int> upper {a, b, c, d, e, f, g};
    const std::vector<int> lower {k, m, n, p, r, s, t, u, v, x, y, z};
    for (int fine = 0; fine < 25; ++fine) {
        // a to g have values in every range, so they are dereferenced directly.
        for (std::size_t i = 1; i < upper.size(); ++i)
            EXPECT_GT(*dev(upper[i - 1], fine), *dev(upper[i], fine)) << "row " << upper[i] << " range " << fine;
        std::optional<double> previous;
        // previous keeps the last value that exists, so when t is missing, u is compared with s.
        for (int row : lower) {
            const auto value = dev(row, fine);
            if (previous && value)
                EXPECT_GT(*value, *previous) << "row " << row << " range " << fine;
            if (value)
                previous = value;
        }
    }
    // Strictly larger for each higher grade; never smaller for a larger size.
    for (int coarse = 0; coarse < 13; ++coarse) {
        for (int grade = 2; grade <= 16; ++grade)
            EXPECT_GT(it(grade, coarse), it(grade - 1, coarse)) << "IT" << grade << " range " << coarse;
        if (coarse > 0)
            for (int grade = 1; grade <= 16; ++grade)
                EXPECT_GE(it(grade, coarse), it(grade, coarse - 1)) << "IT" << grade << " range " << coarse;
    }
}

TEST(IsoCrossCheck, CoarseRangeValuesStandOverTheirFineRanges)
{
    // d to p and the J/j rows have one value per coarse range.
    const int rowsPerCoarse[] = {d, e, f, g, k, m, n, p, 27, 28, 29, 30, 31};
    // Only neighbouring fine ranges inside one coarse range must match; a step is allowed where
    // the coarse range changes.
    for (int row : rowsPerCoarse)
        for (int fine = 1; fine < 25; ++fine)
            if (coarseOf(fine) == coarseOf(fine - 1))
                EXPECT_EQ(dev(row, fine), dev(row, fine - 1)) << "row " << row << " range " << fine;
}

TEST(IsoCrossCheck, JAndJsStraddleTheZeroLine)
{
    for (int fine = 0; fine < 25; ++fine) {
        SCOPED_TRACE(fine);
        const int coarse = coarseOf(fine);
        for (int grade = 6; grade <= 8; ++grade) {
            // Rows 27 to 29 go with grades 6 to 8. Each upper value lies strictly between zero and
            // its grade's tolerance, and each is above the row for the grade before it.
            const double upper = *dev(21 + grade, fine);
            EXPECT_GT(upper, 0);
            EXPECT_LT(upper, it(grade, coarse));
            if (grade > 6)
                EXPECT_GT(upper, *dev(20 + grade, fine));
        }
        // Row 30 is checked against IT5 and row 31 against IT7, and row 31 is never below row 30.
        EXPECT_GT(*dev(30, fine), 0);
        EXPECT_LT(*dev(30, fine), it(5, coarse));
        EXPECT_GE(*dev(31, fine), *dev(30, fine));
        EXPECT_LT(*dev(31, fine), it(7, coarse));
    }
}
