#include "content/iso286.h"

#include "content/iso286_texts.h"
#include "platform/number_text.h"

#include <cstdlib>

namespace content {

namespace {

constexpr int kFieldWidth = 4;
constexpr int kFieldStep = 5; // four characters and the "-" behind them
const QString kAfterNumber = QStringLiteral("     ");
constexpr int kKindWidth = 8;

// ISO 286 sets the upper deviation of M6 over 250 up to 315 mm to -9 um,
// where the rule for M gives -11.
constexpr int kM6Range250To315 = 10;
constexpr int kM6Upper250To315 = -9 * kPerMicrometre;
// ISO 286 sets the upper deviation of N9 and N10 up to 3 mm to -4 um, where
// the rule for N above IT8 gives 0.
constexpr int kN9N10UpperTo3 = -4 * kPerMicrometre;

template <std::size_t N> int findRange(const std::array<int, N>& bounds, int nominalSize, int currentIndex)
{
    for (std::size_t i = 0; i < N; ++i)
        if (nominalSize <= bounds[i])
            return static_cast<int>(i);
    return currentIndex;
}

// Reads the tables at one size.
class TableReader {
public:
    TableReader(const IsoTables& tables, int fine, int coarse)
        : tables_(tables)
        , fine_(fine)
        , coarse_(coarse)
    {
    }
    std::optional<int> deviation(int row) const
    {
        if (row < 0 || row >= static_cast<int>(tables_.deviationRows.size()))
            return std::nullopt;
        return readIsoField(tables_.deviationRows[static_cast<std::size_t>(row)], fine_);
    }
    // The fundamental deviation of a letter from a to g, k, m to z; h and H lie
    // on the zero line by definition and have no row.
    std::optional<int> letterDeviation(int letter) const
    {
        return letter == kLetterH ? std::optional<int>(0) : deviation(letter);
    }
    std::optional<int> tolerance(int grade) const
    {
        if (grade < 1 || grade >= static_cast<int>(tables_.toleranceGradeRows.size()))
            return std::nullopt;
        return readIsoField(tables_.toleranceGradeRows[static_cast<std::size_t>(grade)], coarse_);
    }
    // ISO 286 adds a delta only for IT3 to IT8.
    std::optional<int> delta(int grade) const
    {
        if (grade < 3)
            return 0;
        if (grade >= static_cast<int>(tables_.deltaRows.size()))
            return std::nullopt;
        return readIsoField(tables_.deltaRows[static_cast<std::size_t>(grade)], coarse_);
    }
    int coarse() const { return coarse_; }

private:
    const IsoTables& tables_;
    int fine_;
    int coarse_;
};

std::optional<int> sum(std::optional<int> a, std::optional<int> b)
{
    if (!a || !b)
        return std::nullopt;
    return *a + *b;
}

std::optional<int> negated(std::optional<int> a)
{
    if (!a)
        return std::nullopt;
    return -*a;
}

// Upper limit of a hole from its fundamental deviation; the lower limit
// follows from the tolerance.
std::optional<int> holeUpper(const TableReader& r, int n, int letter, int grade, int it)
{
    // A to H mirror the upper deviation of a to h.
    if (letter <= kLetterH) {
        const auto dev = r.letterDeviation(letter);
        return dev ? std::optional<int>(n + *dev + it) : std::nullopt;
    }
    if (letter == kLetterJs)
        return n + it / 2;
    if (letter == kLetterJ) {
        if (grade < 6 || grade > 8)
            return std::nullopt;
        return sum(n, r.deviation(kRowJ6 + grade - 6));
    }
    // K, M and N up to IT8 mirror the lower deviation of k, m and n and add
    // the delta of the grade; above IT8 K and N sit on the zero line and M
    // keeps the mirrored deviation.
    if (letter == kLetterK || letter == kLetterM || letter == kLetterN) {
        if (grade <= 8) {
            if (letter == kLetterM && grade == 6 && r.coarse() == kM6Range250To315)
                return n + kM6Upper250To315;
            const auto dev = r.deviation(letter);
            return dev ? sum(n - *dev, r.delta(grade)) : std::nullopt;
        }
        if (letter == kLetterM)
            return sum(n, negated(r.deviation(kLetterM)));
        if (letter == kLetterN && grade <= 10 && r.coarse() == 0)
            return n + kN9N10UpperTo3;
        return n;
    }
    // P to Z mirror p to z, with the delta of the grade up to IT7.
    const auto dev = r.deviation(letter);
    if (!dev)
        return std::nullopt;
    return grade <= 7 ? sum(n - *dev, r.delta(grade)) : std::optional<int>(n - *dev);
}

std::optional<Limits> holeLimits(const TableReader& r, int n, int letter, int grade)
{
    if (!isOfferedLetter(letter))
        return std::nullopt;
    const auto it = r.tolerance(grade);
    if (!it)
        return std::nullopt;
    const auto upper = holeUpper(r, n, letter, grade, *it);
    if (!upper)
        return std::nullopt;
    return Limits {*upper, *upper - *it};
}

// Lower limit of a shaft from its fundamental deviation; the upper limit
// follows from the tolerance.
std::optional<int> shaftLower(const TableReader& r, int n, int letter, int grade, int it)
{
    if (letter <= kLetterH) {
        const auto dev = r.letterDeviation(letter);
        return dev ? std::optional<int>(n - *dev - it) : std::nullopt;
    }
    if (letter == kLetterJs)
        return n - it / 2;
    if (letter == kLetterJ) {
        if (grade == 5 || grade == 6)
            return sum(n, negated(r.deviation(kRowJSmallGrades)));
        if (grade == 7)
            return sum(n, negated(r.deviation(kRowJ7Shaft)));
        return std::nullopt;
    }
    if (letter == kLetterK)
        return grade >= 4 && grade <= 7 ? sum(n, r.deviation(kLetterK)) : std::optional<int>(n);
    return sum(n, r.deviation(letter));
}

std::optional<Limits> shaftLimits(const TableReader& r, int n, int letter, int grade)
{
    if (!isOfferedLetter(letter))
        return std::nullopt;
    const auto it = r.tolerance(grade);
    if (!it)
        return std::nullopt;
    const auto lower = shaftLower(r, n, letter, grade, *it);
    if (!lower)
        return std::nullopt;
    return Limits {*lower + *it, *lower};
}

QString valueText(std::optional<int> hundredths)
{
    return (hundredths ? formatMillimetres(*hundredths) : fitText(FitText::NoValue)) + kAfterNumber;
}

QString classText(int letter, int grade, bool hole) { return letterText(letter, hole) + QString::number(grade); }

} // namespace

bool isOfferedLetter(int letter)
{
    return letter >= 1 && letter <= kLetterZ && letter != 12 && letter != 15 && letter != 17 && letter != 23;
}

QString letterText(int letter, bool hole)
{
    if (letter == kLetterJs)
        return hole ? QStringLiteral("Js") : QStringLiteral("js");
    if (letter < 1 || letter > kLetterZ)
        return QString();
    return QChar((hole ? u'A' : u'a') + letter - 1);
}

std::optional<int> readIsoField(const QString& row, int field)
{
    if (field < 0)
        return std::nullopt;
    const int start = field * kFieldStep;
    if (start + kFieldWidth > row.size())
        return std::nullopt;
    // The number the four characters begin with, point as decimal mark, kept
    // exact in hundredths: "0.80" is 80, "01.5" is 150, "0270" is 27000.
    int whole = 0;
    int fraction = 0;
    int fractionDigits = 0;
    bool seenDigit = false;
    bool seenPoint = false;
    for (int i = start; i < start + kFieldWidth; ++i) {
        const QChar c = row.at(i);
        if (c.isDigit() && c.unicode() < 128) {
            seenDigit = true;
            const int digit = c.unicode() - '0';
            if (!seenPoint)
                whole = whole * 10 + digit;
            else if (fractionDigits < 2) {
                fraction = fraction * 10 + digit;
                ++fractionDigits;
            }
        } else if (c == QLatin1Char('.') && !seenPoint) {
            seenPoint = true;
        } else {
            break;
        }
    }
    if (!seenDigit)
        return std::nullopt;
    for (; fractionDigits < 2; ++fractionDigits)
        fraction *= 10;
    return whole * kPerMicrometre + fraction;
}

int FindFineSizeRange(int nominalSize, int currentIndex)
{
    return findRange(kFineRangeBounds, nominalSize, currentIndex);
}

int FindCoarseSizeRange(int nominalSize, int currentIndex)
{
    return findRange(kCoarseRangeBounds, nominalSize, currentIndex);
}

QString formatMillimetres(int hundredths)
{
    const int micrometres = (std::abs(hundredths) + kPerMicrometre / 2) / kPerMicrometre;
    const int rounded = hundredths < 0 ? -micrometres : micrometres;
    return platform::formatNumber(rounded / 1000.0, QStringLiteral("0.000"));
}

namespace {

// The clearances of two defined classes and the kind of fit they make.
void classifyFit(FitResult& result)
{
    result.largestClearance = result.hole->upper - result.shaft->lower;
    result.smallestClearance = result.hole->lower - result.shaft->upper;
    if (*result.smallestClearance >= 0)
        result.kind = FitKind::Clearance;
    else if (*result.largestClearance > 0)
        result.kind = FitKind::Transition;
    else
        result.kind = FitKind::Interference;
}

// The eight values of the result blocks, in millimetres.
std::array<QString, 8> fitValueTexts(const FitResult& result)
{
    const auto& hole = result.hole;
    const auto& shaft = result.shaft;
    return {
        valueText(hole ? std::optional<int>(hole->upper) : std::nullopt),
        valueText(hole ? std::optional<int>(hole->lower) : std::nullopt),
        valueText(hole ? std::optional<int>(hole->tolerance()) : std::nullopt),
        valueText(shaft ? std::optional<int>(shaft->upper) : std::nullopt),
        valueText(shaft ? std::optional<int>(shaft->lower) : std::nullopt),
        valueText(shaft ? std::optional<int>(shaft->tolerance()) : std::nullopt),
        valueText(result.largestClearance),
        valueText(result.smallestClearance),
    };
}

// The name of the kind of fit and the picture that shows it.
void describeKind(FitResult& result)
{
    switch (result.kind) {
    case FitKind::Clearance:
        result.kindText = fitText(FitText::KindClearance);
        result.pictureFile = QStringLiteral("losspass.bmp");
        break;
    case FitKind::Transition:
        result.kindText = fitText(FitText::KindTransition);
        result.pictureFile = QStringLiteral("overpass.bmp");
        break;
    case FitKind::Interference:
        result.kindText = fitText(FitText::KindInterference);
        result.pictureFile = QStringLiteral("vasspass.bmp");
        break;
    case FitKind::Undefined:
        result.kindText = fitText(FitText::NoValue).leftJustified(kKindWidth);
        break;
    }
}

// The note that names the class or classes ISO 286 does not define at the
// size.
QStringList undefinedClassNote(const FitSetting& setting, bool holeDefined, bool shaftDefined)
{
    const QString holeClass = classText(setting.holeLetter, setting.holeGrade, true);
    const QString shaftClass = classText(setting.shaftLetter, setting.shaftGrade, false);
    const QString size = QString::number(setting.nominalSize);
    const QString first = !holeDefined && !shaftDefined
        ? fitText(FitText::TwoClassesAtSize).arg(holeClass, shaftClass, size)
        : fitText(FitText::OneClassAtSize).arg(holeDefined ? shaftClass : holeClass, size);
    return {first, fitText(FitText::NotDefined)};
}

} // namespace

FitResult ComputeFit(const IsoTables& tables, const FitSetting& setting, int sizeRange, int gradeSizeRange)
{
    FitResult result;
    result.sizeRange = FindFineSizeRange(setting.nominalSize, sizeRange);
    result.gradeSizeRange = FindCoarseSizeRange(setting.nominalSize, gradeSizeRange);
    const TableReader reader(tables, result.sizeRange, result.gradeSizeRange);
    const int n = setting.nominalSize * kPerMillimetre;

    result.hole = holeLimits(reader, n, setting.holeLetter, setting.holeGrade);
    result.shaft = shaftLimits(reader, n, setting.shaftLetter, setting.shaftGrade);
    if (result.hole && result.shaft)
        classifyFit(result);
    result.valueTexts = fitValueTexts(result);
    describeKind(result);
    if (!result.hole || !result.shaft)
        result.undefinedNote = undefinedClassNote(setting, result.hole.has_value(), result.shaft.has_value());
    return result;
}

} // namespace content
