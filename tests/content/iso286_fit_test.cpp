// Limits, clearances and kinds of fit as the calculator works them out,
// against limit deviations published in ISO 286-2.
#include "content/iso286.h"
#include "content/iso286_texts.h"

#include <gtest/gtest.h>

#include <QRegularExpression>

#include <cmath>

using namespace content;

namespace {

const IsoTables& isoTables()
{
    // LoadIsoTables runs once on the first call, and every fit in these tests reads the same
    // tables.
    static const IsoTables tables = LoadIsoTables();
    return tables;
}

// A setting as these tests write it, "25 H7/g6": the size, the hole class
// (a capital letter or JS, then the grade) and the shaft class (a small
// letter or js, then the grade). Any other text fails the test.
FitSetting settingOf(const QString& text)
{
    // Size digits, then letters and digits for the hole, '/', then letters and digits for the
    // shaft. The letter case is judged only afterwards, by the lambda.
    static const QRegularExpression form(QStringLiteral("^(\\d+) ([A-Za-z]+)(\\d+)/([A-Za-z]+)(\\d+)$"));
    const QRegularExpressionMatch m = form.match(text);
    // ADD_FAILURE marks the test as failed but lets it go on, so the caller gets a default setting
    // rather than stopping.
    if (!m.hasMatch()) {
        ADD_FAILURE() << "not a setting: " << text.toStdString();
        return {};
    }
    auto letter = [&text](const QString& written, bool hole) {
        // One character maps to its alphabet place whatever its case: "g" gives 7 and "G" gives 7.
        // Any longer word maps to kLetterJs, and the check below rejects it unless it prints back
        // as written.
        const int index = written.size() == 1 ? written.at(0).toLower().unicode() - u'a' + 1 : kLetterJs;
        // The letter must print as written: that leaves out "I" (9 is Js),
        // a word of two letters other than Js, and a hole letter in small.
        EXPECT_TRUE(isOfferedLetter(index) && written.at(0).isUpper() == hole
            && letterText(index, hole).compare(written, Qt::CaseInsensitive) == 0)
            << "not a " << (hole ? "hole" : "shaft") << " letter: " << written.toStdString() << " in "
            << text.toStdString();
        return index;
    };
    // The order matches FitSetting's aggregate: size, hole letter, hole grade, shaft letter, shaft
    // grade. "25 H7/g6" becomes {25, 8, 7, 7, 6}.
    return FitSetting {m.captured(1).toInt(), letter(m.captured(2), true), m.captured(3).toInt(),
        letter(m.captured(4), false), m.captured(5).toInt()};
}

FitResult fit(const QString& text) { return ComputeFit(isoTables(), settingOf(text)); }

// lround sends halves away from zero: 6.5 um gives 650 and -43.5 um gives -4350, matching the
// calculator's hundredths.
int hundredths(double micrometres) { return static_cast<int>(std::lround(micrometres * 100)); }

// One limit-deviation pair of a single class at one size, both values in micrometres.
struct ClassCase {
    int size;
    const char* tolerance; // a hole class in capitals, a shaft class in lower case
    double upper; // deviation from the nominal size, um
    double lower;
};

// Limit deviations of ISO 286-2: common classes first, then every offered
// letter in three size ranges.
const ClassCase kClasses[] = {
    {65, "s6", 72, 53},
    {66, "s6", 78, 59},
    {30, "e8", -40, -73},
    {40, "d9", -80, -142},
    {120, "c11", -180, -400},
    {6, "D10", 78, 30},
    {200, "F7", 96, 50},
    {18, "u6", 44, 33},
    {10, "h9", 0, -36},
    {1, "H7", 10, 0},
    {500, "h6", 0, -40},
    {300, "M6", -9, -41},
    {3, "N9", -4, -29},
    {50, "k6", 18, 2},
    {40, "n6", 33, 17},
    {60, "s6", 72, 53},
    {25, "g6", -7, -20},
    {100, "f7", -36, -71},

    {2, "a11", -270, -330},
    {40, "a11", -310, -470},
    {200, "a11", -660, -950},
    {2, "b11", -140, -200},
    {50, "b11", -180, -340},
    {300, "b11", -540, -860},
    {5, "c11", -70, -145},
    {450, "c11", -440, -840},
    {2, "d9", -20, -45},
    {400, "d9", -210, -350},
    {2, "e8", -14, -28},
    {500, "e8", -135, -232},
    {2, "f7", -6, -16},
    {250, "f7", -50, -96},
    {2, "g6", -2, -8},
    {315, "g6", -17, -49},
    {2, "h11", 0, -60},
    {25, "js6", 6.5, -6.5},
    {2, "js7", 5, -5},
    {400, "js9", 70, -70},
    {2, "j6", 4, -2},
    {25, "j5", 5, -4},
    {40, "j6", 11, -5},
    {100, "j7", 20, -15},
    {300, "j5", 7, -16},
    {450, "j7", 31, -32},
    {2, "k6", 6, 0},
    {10, "k5", 7, 1},
    {200, "k7", 50, 4},
    {25, "k8", 33, 0},
    {450, "k4", 25, 5},
    {2, "m6", 8, 2},
    {25, "m6", 21, 8},
    {300, "m6", 52, 20},
    {2, "n6", 10, 4},
    {450, "n6", 80, 40},
    {2, "p6", 12, 6},
    {25, "p6", 35, 22},
    {400, "p6", 98, 62},
    {2, "r6", 16, 10},
    {70, "r6", 62, 43},
    {480, "r6", 172, 132},
    {2, "s6", 20, 14},
    {300, "s6", 202, 170},
    {25, "t6", 54, 41},
    {90, "t6", 113, 91},
    {500, "t6", 400, 360},
    {2, "u6", 24, 18},
    {150, "u6", 215, 190},
    {16, "v6", 50, 39},
    {110, "v6", 194, 172},
    {420, "v6", 635, 595},
    {2, "x6", 26, 20},
    {45, "x6", 113, 97},
    {240, "x6", 454, 425},
    {20, "y6", 76, 63},
    {130, "y6", 325, 300},
    {460, "y6", 1040, 1000},
    {2, "z6", 32, 26},
    {12, "z6", 61, 50},
    {340, "z6", 936, 900},

    // Small sizes, where the formulas leave the values to the standard's
    // own choice, and more ranges of b and c.
    {5, "a11", -270, -345},
    {5, "b11", -140, -215},
    {5, "d9", -30, -60},
    {5, "e8", -20, -38},
    {5, "f7", -10, -22},
    {5, "g6", -4, -12},
    {5, "k6", 9, 1},
    {5, "m6", 12, 4},
    {5, "n6", 16, 8},
    {5, "p6", 20, 12},
    {5, "r6", 23, 15},
    {5, "s6", 27, 19},
    {5, "u6", 31, 23},
    {5, "x6", 36, 28},
    {5, "z6", 43, 35},
    {5, "j5", 3, -2},
    {5, "j7", 8, -4},
    {5, "J6", 5, -3},
    {5, "J7", 6, -6},
    {5, "J8", 10, -8},
    {8, "a11", -280, -370},
    {8, "b11", -150, -240},
    {8, "c11", -80, -170},
    {8, "d9", -40, -76},
    {8, "e8", -25, -47},
    {8, "f7", -13, -28},
    {8, "g6", -5, -14},
    {8, "k6", 10, 1},
    {8, "m6", 15, 6},
    {8, "n6", 19, 10},
    {8, "p6", 24, 15},
    {8, "r6", 28, 19},
    {8, "s6", 32, 23},
    {8, "u6", 37, 28},
    {8, "x6", 43, 34},
    {8, "z6", 51, 42},
    {8, "j6", 7, -2},
    {8, "j7", 10, -5},
    {8, "J6", 5, -4},
    {8, "J7", 8, -7},
    {8, "J8", 12, -10},
    {2, "J7", 4, -6},
    {2, "J8", 6, -8},
    {2, "j5", 2, -2},
    {2, "j7", 6, -4},
    {12, "u6", 44, 33},
    {12, "x6", 51, 40},
    {16, "x6", 56, 45},
    {16, "z6", 71, 60},
    {35, "b11", -170, -330},
    {90, "b11", -220, -440},
    {170, "b11", -310, -560},
    {220, "b11", -380, -670},
    {20, "c11", -110, -240},
    {70, "c11", -150, -340},
    {150, "c11", -210, -460},
    {270, "c11", -300, -620},
    {380, "c11", -400, -760},

    {2, "A11", 330, 270},
    {100, "A11", 600, 380},
    {500, "A11", 2050, 1650},
    {2, "B11", 200, 140},
    {50, "B11", 340, 180},
    {150, "B11", 530, 280},
    {8, "C11", 170, 80},
    {120, "C11", 400, 180},
    {300, "C11", 650, 330},
    {40, "D9", 142, 80},
    {200, "D11", 460, 170},
    {2, "E8", 28, 14},
    {25, "E9", 92, 40},
    {100, "E8", 126, 72},
    {2, "F8", 20, 6},
    {40, "F7", 50, 25},
    {2, "G6", 8, 2},
    {25, "G7", 28, 7},
    {450, "G7", 83, 20},
    {50, "H8", 39, 0},
    {400, "H11", 360, 0},
    {100, "JS9", 43.5, -43.5},
    {2, "Js6", 3, -3},
    {2, "J6", 2, -4},
    {25, "J7", 12, -9},
    {100, "J8", 34, -20},
    {480, "J7", 43, -20},
    {2, "K8", 0, -14},
    {25, "K7", 6, -15},
    {50, "K6", 3, -13},
    {250, "K7", 13, -33},
    {25, "K9", 0, -52},
    {2, "M6", -2, -8},
    {25, "M7", 0, -21},
    {100, "M8", 6, -48},
    {2, "N6", -4, -10},
    {25, "N7", -7, -28},
    {450, "N7", -17, -80},
    {4, "N9", 0, -30},
    {25, "N9", 0, -52},
    {2, "P7", -6, -16},
    {25, "P7", -14, -35},
    {25, "P9", -22, -74},
    {400, "P6", -51, -87},
    {2, "R7", -10, -20},
    {70, "R7", -32, -62},
    {480, "R7", -109, -172},
    {2, "S7", -14, -24},
    {60, "S7", -42, -72},
    {300, "S7", -150, -202},
    {25, "T7", -33, -54},
    {90, "T7", -78, -113},
    {500, "T7", -337, -400},
    {2, "U7", -18, -28},
    {18, "U7", -26, -44},
    {150, "U7", -175, -215},
    {16, "V7", -32, -50},
    {110, "V7", -159, -194},
    {420, "V7", -572, -635},
    {2, "X7", -20, -30},
    {45, "X7", -88, -113},
    {240, "X7", -408, -454},
    {20, "Y7", -55, -76},
    {130, "Y7", -285, -325},
    {460, "Y7", -977, -1040},
    {2, "Z7", -26, -36},
    {12, "Z7", -43, -61},
    {340, "Z7", -879, -936},
};

// The class with a partner of the other kind, as the calculator takes it.
QString withPartner(int size, const char* tolerance)
{
    // A hole class is paired with h6 and a shaft class with H7, so (25, "g6") gives "25 H7/g6".
    // Only the class under test is checked.
    const QString cls = QString::fromLatin1(tolerance);
    const bool hole = cls.at(0).isUpper();
    return QStringLiteral("%1 %2").arg(size).arg(hole ? cls + QStringLiteral("/h6") : QStringLiteral("H7/") + cls);
}

} // namespace

TEST(ComputeFit, ClassesGiveThePublishedLimitDeviations)
{
    for (const ClassCase& c : kClasses) {
        SCOPED_TRACE(testing::Message() << c.size << " " << c.tolerance);
        const FitResult result = fit(withPartner(c.size, c.tolerance));
        const bool hole = QChar::fromLatin1(c.tolerance[0]).isUpper();
        // The limits are absolute, in the same units as hundredths(), so subtracting the nominal
        // size in those units leaves the deviation.
        const auto& limits = hole ? result.hole : result.shaft;
        // The first class with no limits ends the whole test.
        ASSERT_TRUE(limits.has_value());
        const int n = c.size * kPerMillimetre;
        EXPECT_EQ(limits->upper - n, hundredths(c.upper));
        EXPECT_EQ(limits->lower - n, hundredths(c.lower));
    }
}

TEST(ComputeFit, EveryGradeHasItsStandardTolerance)
{
    // IT1 to IT16 of ISO 286-1 at 2 mm, 40 mm and 400 mm.
    const double tolerances[16][3] = {
        {0.8, 1.5, 7},
        {1.2, 2.5, 9},
        {2, 4, 13},
        {3, 7, 18},
        {4, 11, 25},
        {6, 16, 36},
        {10, 25, 57},
        {14, 39, 89},
        {25, 62, 140},
        {40, 100, 230},
        {60, 160, 360},
        {100, 250, 570},
        {140, 390, 890},
        {250, 620, 1400},
        {400, 1000, 2300},
        {600, 1600, 3600},
    };
    const int sizes[] = {2, 40, 400};
    for (int grade = 1; grade <= 16; ++grade)
        for (int i = 0; i < 3; ++i) {
            SCOPED_TRACE(testing::Message() << sizes[i] << " H" << grade << "/h" << grade);
            // With H and h the deviation on the nominal side is zero. The hole starts at the
            // nominal size, the shaft ends there, and each spans exactly its grade's tolerance.
            const FitResult result = fit(QStringLiteral("%1 H%2/h%2").arg(sizes[i]).arg(grade));
            EXPECT_EQ(result.hole->tolerance(), hundredths(tolerances[grade - 1][i]));
            EXPECT_EQ(result.shaft->tolerance(), hundredths(tolerances[grade - 1][i]));
            EXPECT_EQ(result.hole->lower, sizes[i] * kPerMillimetre);
            EXPECT_EQ(result.shaft->upper, sizes[i] * kPerMillimetre);
        }
}

TEST(ComputeFit, FitsGiveTheirClearancesAndKind)
{
    struct FitCase {
        const char* text;
        double largest;
        double smallest;
        FitKind kind;
        const char* kindText;
        const char* picture;
    };
    const FitCase cases[] = {
        {"25 H7/g6", 41, 7, FitKind::Clearance, "Los     ", "losspass.bmp"},
        {"50 H7/k6", 23, -18, FitKind::Transition, "Overgang", "overpass.bmp"},
        {"100 H7/f7", 106, 36, FitKind::Clearance, "Los     ", "losspass.bmp"},
        {"80 H7/h6", 49, 0, FitKind::Clearance, "Los     ", "losspass.bmp"},
        {"40 H7/n6", 8, -33, FitKind::Transition, "Overgang", "overpass.bmp"},
        {"60 H7/s6", -23, -72, FitKind::Interference, "Vast    ", "vasspass.bmp"},
        {"3 H7/h6", 16, 0, FitKind::Clearance, "Los     ", "losspass.bmp"},
        {"25 N9/k8", 0, -85, FitKind::Interference, "Vast    ", "vasspass.bmp"},
        {"40 J7/h6", 30, -11, FitKind::Transition, "Overgang", "overpass.bmp"},
        {"25 JS7/h6", 23.5, -10.5, FitKind::Transition, "Overgang", "overpass.bmp"},
    };
    // For 25 H7/g6 the hole spans +21 to 0 um and the shaft -7 to -20 um, so the largest clearance
    // is 21 + 20 = 41 and the smallest is 0 + 7 = 7. Clearances of exactly zero still give
    // clearance (80 H7/h6) or interference (25 N9/k8); only a sign change gives transition.
    for (const FitCase& c : cases) {
        SCOPED_TRACE(c.text);
        const FitResult result = fit(QString::fromLatin1(c.text));
        // Both clearances must exist before they are dereferenced.
        ASSERT_TRUE(result.largestClearance && result.smallestClearance);
        EXPECT_EQ(*result.largestClearance, hundredths(c.largest));
        EXPECT_EQ(*result.smallestClearance, hundredths(c.smallest));
        EXPECT_EQ(result.kind, c.kind);
        EXPECT_EQ(result.kindText, QString::fromLatin1(c.kindText));
        EXPECT_EQ(result.pictureFile, QString::fromLatin1(c.picture));
        EXPECT_TRUE(result.undefinedNote.isEmpty());
    }
}

TEST(ComputeFit, PrintsRoundedMillimetresWithADecimalComma)
{
    const FitResult standard = fit(QStringLiteral("25 H7/g6"));
    // The eight texts are the hole's upper limit, lower limit and tolerance, then the shaft's,
    // then the largest and smallest clearance. Each is given in millimetres to three decimals,
    // with a comma and five trailing spaces.
    const QStringList expected = {"25,021     ", "25,000     ", "0,021     ", "24,993     ", "24,980     ",
        "0,013     ", "0,041     ", "0,007     "};
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(standard.valueTexts[i], expected[i]) << i;

    // Half micrometres round away from zero, also below zero.
    const FitResult js = fit(QStringLiteral("25 JS7/h6"));
    EXPECT_EQ(js.valueTexts[0], "25,011     ");
    EXPECT_EQ(js.valueTexts[1], "24,990     ");
    EXPECT_EQ(js.valueTexts[2], "0,021     ");
    EXPECT_EQ(js.valueTexts[6], "0,024     ");
    EXPECT_EQ(js.valueTexts[7], "-0,011     ");

    EXPECT_EQ(fit(QStringLiteral("25 N9/k8")).valueTexts[6], "0,000     ");
    EXPECT_EQ(fit(QStringLiteral("3 H7/h6")).valueTexts[7], "0,000     ");
    EXPECT_EQ(fit(QStringLiteral("3 N9/h9")).valueTexts[0], "2,996     ");
    EXPECT_EQ(fit(QStringLiteral("3 N9/h9")).valueTexts[1], "2,971     ");
    EXPECT_EQ(fit(QStringLiteral("2 H1/h1")).valueTexts[2], "0,001     ");
    // The argument is in hundredths of a micrometre: -50 is -0.5 um and rounds to -0,001, while
    // -49 rounds to zero and loses its sign.
    EXPECT_EQ(formatMillimetres(-50), "-0,001");
    EXPECT_EQ(formatMillimetres(-49), "0,000");
}

TEST(ComputeFit, StandardsOwnCornersOverrideTheRule)
{
    // M6 over 250 up to 315 mm and N9, N10 up to 3 mm.
    const std::pair<const char*, double> uppers[] = {
        {"250 M6/h6", -17 + 9},
        {"251 M6/h6", -9},
        {"315 M6/h6", -9},
        {"316 M6/h6", -21 + 11},
        {"251 M7/h6", -20 + 20},
        {"3 N9/h6", -4},
        {"3 N10/h6", -4},
        {"3 N11/h6", 0},
        {"4 N10/h6", 0},
        {"3 N8/h6", -4},
    };
    for (auto [text, upper] : uppers) {
        SCOPED_TRACE(text);
        const FitResult result = fit(QString::fromLatin1(text));
        EXPECT_EQ(
            result.hole->upper - settingOf(QString::fromLatin1(text)).nominalSize * kPerMillimetre, hundredths(upper));
    }
    const FitResult n9 = fit(QStringLiteral("3 N9/h9"));
    // The lower limit follows from the overridden upper one: -4 um minus IT9 at 3 mm (25 um) gives
    // -29. At 4 mm the upper deviation is 0 and IT9 is 30.
    EXPECT_EQ(n9.hole->lower, 3 * kPerMillimetre - hundredths(29));
    const FitResult n9at4 = fit(QStringLiteral("4 N9/h9"));
    EXPECT_EQ(n9at4.hole->upper, 4 * kPerMillimetre);
    EXPECT_EQ(n9at4.hole->lower, 4 * kPerMillimetre - hundredths(30));
}

TEST(ComputeFit, UndefinedClassesShowNoValue)
{
    // "geen" with the padding that the value texts use.
    const QString none = QStringLiteral("geen     ");
    struct UndefinedCase {
        const char* text;
        bool holeDefined;
        bool shaftDefined;
        const char* note;
    };
    // The note names each undefined class with the size, joined by "en" when both are undefined,
    // followed by a fixed second line.
    const UndefinedCase cases[] = {
        {"25 J5/h6", false, true, "J5 bij 25 mm"},
        {"25 J9/h6", false, true, "J9 bij 25 mm"},
        {"20 H7/t6", true, false, "t6 bij 20 mm"},
        {"20 T7/h6", false, true, "T7 bij 20 mm"},
        {"14 H7/v6", true, false, "v6 bij 14 mm"},
        {"18 Y7/h6", false, true, "Y7 bij 18 mm"},
        {"25 H7/j4", true, false, "j4 bij 25 mm"},
        {"25 H7/j8", true, false, "j8 bij 25 mm"},
        {"25 J5/j8", false, false, "J5 en j8 bij 25 mm"},
        {"24 T6/t6", false, false, "T6 en t6 bij 24 mm"},
    };
    for (const UndefinedCase& c : cases) {
        SCOPED_TRACE(c.text);
        const FitResult result = fit(QString::fromLatin1(c.text));
        EXPECT_EQ(result.hole.has_value(), c.holeDefined);
        EXPECT_EQ(result.shaft.has_value(), c.shaftDefined);
        // Texts 0 to 2 belong to the hole and 3 to 5 to the shaft. Both clearance texts show no
        // value as soon as either class is undefined.
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(result.valueTexts[i] == none, !c.holeDefined) << i;
            EXPECT_EQ(result.valueTexts[3 + i] == none, !c.shaftDefined) << 3 + i;
        }
        EXPECT_EQ(result.valueTexts[6], none);
        EXPECT_EQ(result.valueTexts[7], none);
        EXPECT_FALSE(result.largestClearance || result.smallestClearance);
        EXPECT_EQ(result.kind, FitKind::Undefined);
        EXPECT_EQ(result.kindText, "geen    ");
        EXPECT_TRUE(result.pictureFile.isEmpty());
        EXPECT_EQ(result.undefinedNote,
            QStringList({QString::fromLatin1(c.note), QStringLiteral("niet gedefinieerd in ISO 286")}));
    }
    // One step further the classes exist again.
    const char* defined[] = {"25 J7/h6", "25 H7/t6", "15 H7/v6", "19 Y7/h6", "25 H7/j5", "25 H7/j7", "3 J8/h6"};
    for (const char* text : defined) {
        SCOPED_TRACE(text);
        const FitResult result = fit(QString::fromLatin1(text));
        EXPECT_TRUE(result.hole && result.shaft);
        EXPECT_FALSE(result.pictureFile.isEmpty());
        EXPECT_TRUE(result.undefinedNote.isEmpty());
    }
}

// Every setting the page can reach: no class is invented and none is lost.
TEST(ComputeFit, EverySettingIsDefinedExactlyWhereIsoDefinesIt)
{
    // Each fine range is tried at its upper bound, with the same letter and grade for hole and
    // shaft. This covers 25 sizes times 22 offered letters times 16 grades, so the final count
    // also proves how many letters are offered.
    int checked = 0;
    for (int fine = 0; fine < 25; ++fine) {
        const int size = kFineRangeBounds[fine];
        for (int letter = 1; letter <= 26; ++letter) {
            if (!isOfferedLetter(letter))
                continue;
            for (int grade = 1; grade <= 16; ++grade) {
                // t up to 24 mm, v up to 14 mm and y up to 18 mm have no table values. kLetterJ is
                // further limited to grades 6 to 8 for holes and 5 to 7 for shafts.
                const bool inTable
                    = !((letter == 20 && size <= 24) || (letter == 22 && size <= 14) || (letter == 25 && size <= 18));
                FitSetting setting {size, letter, grade, letter, grade};
                const FitResult result = ComputeFit(isoTables(), setting);
                SCOPED_TRACE(testing::Message() << size << " " << letterText(letter, true).toStdString() << grade);
                EXPECT_EQ(result.hole.has_value(), inTable && (letter != kLetterJ || (grade >= 6 && grade <= 8)));
                EXPECT_EQ(result.shaft.has_value(), inTable && (letter != kLetterJ || (grade >= 5 && grade <= 7)));
                // The hole tolerance and the table field are both in hundredths, so they compare
                // directly without conversion.
                if (result.hole)
                    EXPECT_EQ(result.hole->tolerance(),
                        *readIsoField(isoTables().toleranceGradeRows[grade], FindCoarseSizeRange(size, 0)));
                ++checked;
            }
        }
    }
    EXPECT_EQ(checked, 25 * 22 * 16);
}

TEST(ComputeFit, SettingsOutsideTheOfferNeverGuess)
{
    // Each setting has one letter or grade outside the offer; all of them must come back undefined
    // with the two-line note.
    const FitSetting settings[] = {
        {25, 12, 7, 7, 6},
        {25, 8, 0, 7, 6},
        {25, 8, 17, 7, 6},
        {25, 8, 7, 23, 6},
        {25, 8, 7, 0, 6},
        {25, 8, 7, 27, 6},
    };
    for (const FitSetting& s : settings) {
        const FitResult result = ComputeFit(isoTables(), s);
        EXPECT_EQ(result.kind, FitKind::Undefined);
        EXPECT_EQ(result.undefinedNote.size(), 2);
    }
    // A size above 500 keeps the ranges of the calculation before.
    const FitResult kept = ComputeFit(isoTables(), FitSetting {501, 8, 7, 7, 6}, 24, 12);
    EXPECT_EQ(kept.sizeRange, 24);
    EXPECT_EQ(kept.gradeSizeRange, 12);
}

TEST(FitTexts, KindsCoverEachOther)
{
    // All three kind texts, and the undefined kind text, must be as long as the transition text,
    // so switching the kind does not change the printed width.
    const QString kinds[]
        = {fitText(FitText::KindClearance), fitText(FitText::KindTransition), fitText(FitText::KindInterference)};
    for (const QString& kind : kinds)
        EXPECT_EQ(kind.size(), kinds[1].size()) << kind.toStdString();
    // Hole J5 with shaft h6 at 25 mm is undefined, so this reads the undefined kind text.
    EXPECT_EQ(ComputeFit(isoTables(), FitSetting {25, 10, 5, 8, 6}).kindText.size(), kinds[1].size());
}
