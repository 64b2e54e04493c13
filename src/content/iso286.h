#pragma once
// The ISO 286 system of limits and fits, without a window: the tolerance
// tables as rows of text, the size-range look-ups, the reading of a field and
// the calculation of the limits of a hole and a shaft and the kind of fit.
//
// Every length is a whole number of hundredths of a micrometre. All table
// values and every half tolerance are exact in that unit, so the kind of fit
// is decided without rounding and a zero clearance stays zero.
#include <QString>
#include <QStringList>

#include <array>
#include <optional>

namespace content {

// Hundredths of a micrometre per micrometre and per millimetre.
inline constexpr int kPerMicrometre = 100;
inline constexpr int kPerMillimetre = 100000;

// Upper bounds (mm) of the fine size ranges of the deviation rows and of the
// coarse size ranges of the tolerance and delta rows. A range runs from above
// the previous bound up to and including its own.
inline constexpr std::array<int, 25> kFineRangeBounds {
    3, 6, 10, 14, 18, 24, 30, 40, 50, 65, 80, 100, 120, 140, 160, 180, 200, 225, 250, 280, 315, 355, 400, 450, 500};
inline constexpr std::array<int, 13> kCoarseRangeBounds {3, 6, 10, 18, 30, 50, 80, 120, 180, 250, 315, 400, 500};

// Letter indexes: 1-26 are A-Z (holes) and a-z (shafts); 9 stands for Js/js
// and 10 for J/j. L, O, Q and W (12, 15, 17, 23) are not offered.
inline constexpr int kLetterH = 8;
inline constexpr int kLetterJs = 9;
inline constexpr int kLetterJ = 10;
inline constexpr int kLetterK = 11;
inline constexpr int kLetterM = 13;
inline constexpr int kLetterN = 14;
inline constexpr int kLetterP = 16;
inline constexpr int kLetterZ = 26;
// Rows holding J6, J7, J8 (upper deviation of the hole), j5/j6 and j7
// (magnitude of the lower deviation of the shaft).
inline constexpr int kRowJ6 = 27;
inline constexpr int kRowJSmallGrades = 30;
inline constexpr int kRowJ7Shaft = 31;

// True for the 22 letter indexes the calculator offers.
bool isOfferedLetter(int letter);
// The letter as printed: "Js"/"js" for 9, otherwise the capital for a hole
// and the small letter for a shaft; "" for an index outside 1-26.
QString letterText(int letter, bool hole);

// The three tables, each row a run of four-character fields separated by
// "-"; rows ISO 286 has no use for are empty.
struct IsoTables {
    std::array<QString, 32> deviationRows {}; // fine size range per field
    std::array<QString, 17> toleranceGradeRows {}; // IT1-IT16, coarse range per field
    std::array<QString, 9> deltaRows {}; // delta of IT3-IT8, coarse range per field
};

// Every filled row in its exact text form; the same texts on every call.
IsoTables LoadIsoTables();

// Field k (0-based) of a row, in hundredths of a micrometre. The field is read
// with "." as decimal mark whatever the locale. "****", a field past the end
// of the row and an empty row give no value.
std::optional<int> readIsoField(const QString& row, int field);

// Index of the first range bound that nominalSize does not exceed; a size
// above 500 leaves the index as it was.
int FindFineSizeRange(int nominalSize, int currentIndex);
int FindCoarseSizeRange(int nominalSize, int currentIndex);

// One setting of the calculator.
struct FitSetting {
    int nominalSize = 25;
    int holeLetter = kLetterH;
    int holeGrade = 7;
    int shaftLetter = 7;
    int shaftGrade = 6;
};

// Upper and lower limit of a hole or shaft, in hundredths of a micrometre.
struct Limits {
    int upper = 0;
    int lower = 0;
    int tolerance() const { return upper - lower; }
};

enum class FitKind { Clearance, Transition, Interference, Undefined };

// What one calculation shows.
struct FitResult {
    int sizeRange = 0;
    int gradeSizeRange = 0;
    std::optional<Limits> hole; // no value where ISO 286 defines none
    std::optional<Limits> shaft;
    std::optional<int> largestClearance; // hole upper - shaft lower
    std::optional<int> smallestClearance; // hole lower - shaft upper
    FitKind kind = FitKind::Undefined;
    // The printed lines: 1-3 hole upper, lower, tolerance; 4-6 the shaft's;
    // then largest and smallest clearance. A number in millimetres with three
    // decimals after the printed decimal mark, or the word for no value, each
    // followed by five blanks.
    std::array<QString, 8> valueTexts;
    QString kindText; // the kind line, padded to cover the longest kind
    QString pictureFile; // the picture of the kind; "" when undefined
    // For an undefined class: the class and size, and that ISO 286 does not
    // define it. Empty when both classes are defined.
    QStringList undefinedNote;
};

// Works out the limits of hole and shaft, both clearances and the kind of
// fit. sizeRange and gradeSizeRange are the indexes kept from the previous
// calculation (they only matter for a size above 500).
FitResult ComputeFit(const IsoTables& tables, const FitSetting& setting, int sizeRange = 0, int gradeSizeRange = 0);

// A value in hundredths of a micrometre, rounded to whole micrometres with a
// half going away from zero, printed in millimetres with three decimals
// ("25,021").
QString formatMillimetres(int hundredths);

} // namespace content
