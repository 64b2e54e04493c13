// The rows of the eight reference tables. The metric tap drills are the
// nominal diameter less the pitch, rounded to the usual drill sizes; the
// Unified drills are the usual sizes in millimetres. The metric dimensions
// are ISO 724's (d2 = d - 0,6495 p, d1 = d - 1,2269 p, D1 = d - 1,0825 p),
// the trapezoidal ones ISO 2904's design profile (d1 = d - p - 2 ac,
// d2 = d - p/2, D = d + 2 ac, D1 = d - p; ac 0,25 mm up to pitch 5, 0,5 mm
// from pitch 6), the pipe threads ISO 228-1's.
#include "content/thread_tables.h"

#include <algorithm>

namespace content {

namespace {

// The drill is the nominal diameter less the pitch, taken to a drill size: M10 gives 10 - 1,50 =
// 8,5, and M12 gives 10,25, printed 10,2. Forty rows make ten full blocks, so scrollMaximum(10, 4)
// is 7.
constexpr TapDrillRow kMetricTapDrill[] = {
    {u"M1", u"0,25", u"0,75"},
    {u"M1,1", u"0,25", u"0,85"},
    {u"M1,2", u"0,25", u"0,95"},
    {u"M1,4", u"0,30", u"1,1"},
    {u"M1,6", u"0,35", u"1,25"},
    {u"M1,7", u"0,35", u"1,3"},
    {u"M1,8", u"0,35", u"1,45"},
    {u"M2", u"0,40", u"1,6"},
    {u"M2,2", u"0,45", u"1,75"},
    {u"M2,3", u"0,40", u"1,9"},
    {u"M2,5", u"0,45", u"2,05"},
    {u"M2,6", u"0,45", u"2,1"},
    {u"M3", u"0,50", u"2,5"},
    {u"M3,5", u"0,60", u"2,9"},
    {u"M4", u"0,70", u"3,3"},
    {u"M4,5", u"0,75", u"3,75"},
    {u"M5", u"0,80", u"4,2"},
    {u"M6", u"1,00", u"5,0"},
    {u"M7", u"1,00", u"6,0"},
    {u"M8", u"1,25", u"6,8"},
    {u"M9", u"1,25", u"7,8"},
    {u"M10", u"1,50", u"8,5"},
    {u"M11", u"1,50", u"9,5"},
    {u"M12", u"1,75", u"10,2"},
    {u"M14", u"2,00", u"12,0"},
    {u"M16", u"2,00", u"14,0"},
    {u"M18", u"2,50", u"15,5"},
    {u"M20", u"2,50", u"17,5"},
    {u"M22", u"2,50", u"19,5"},
    {u"M24", u"3,00", u"21,0"},
    {u"M27", u"3,00", u"24,0"},
    {u"M30", u"3,50", u"26,5"},
    {u"M33", u"3,50", u"29,5"},
    {u"M36", u"4,00", u"32,0"},
    {u"M39", u"4,00", u"35,0"},
    {u"M42", u"4,50", u"37,5"},
    {u"M45", u"4,50", u"40,5"},
    {u"M48", u"5,00", u"43,0"},
    {u"M52", u"5,00", u"47,0"},
    {u"M56", u"5,50", u"50,5"},
};

// A designation repeats once per pitch, one row each. Blocks of four ignore this, so MF12's three
// rows (indices 18 to 20) are split over blocks 5 and 6. Example: MF10 x 1,25 gives 10 - 1,25 =
// 8,75, printed 8,8. The 86 rows give 22 blocks, and the last holds only the two MF52 rows with
// pitch 3,00 and 4,00.
constexpr TapDrillRow kMetricFineTapDrill[] = {
    {u"MF2,5", u"0,35", u"2,2"},
    {u"MF3", u"0,35", u"2,6"},
    {u"MF3,5", u"0,35", u"3,1"},
    {u"MF4", u"0,50", u"3,5"},
    {u"MF4,5", u"0,50", u"4,0"},
    {u"MF5", u"0,50", u"4,5"},
    {u"MF5,5", u"0,50", u"5,0"},
    {u"MF6", u"0,75", u"5,2"},
    {u"MF7", u"0,75", u"6,2"},
    {u"MF8", u"0,75", u"7,2"},
    {u"MF8", u"1,00", u"7,0"},
    {u"MF9", u"0,75", u"8,2"},
    {u"MF9", u"1,00", u"8,0"},
    {u"MF10", u"0,75", u"9,2"},
    {u"MF10", u"1,00", u"9,0"},
    {u"MF10", u"1,25", u"8,8"},
    {u"MF11", u"0,75", u"10,2"},
    {u"MF11", u"1,00", u"10,0"},
    {u"MF12", u"1,00", u"11,0"},
    {u"MF12", u"1,25", u"10,8"},
    {u"MF12", u"1,50", u"10,5"},
    {u"MF14", u"1,00", u"13,0"},
    {u"MF14", u"1,25", u"12,8"},
    {u"MF14", u"1,50", u"12,5"},
    {u"MF15", u"1,00", u"14,0"},
    {u"MF15", u"1,50", u"13,5"},
    {u"MF16", u"1,00", u"15,0"},
    {u"MF16", u"1,50", u"14,5"},
    {u"MF17", u"1,00", u"16,0"},
    {u"MF17", u"1,50", u"15,5"},
    {u"MF18", u"1,00", u"17,0"},
    {u"MF18", u"1,50", u"16,5"},
    {u"MF18", u"2,00", u"16,0"},
    {u"MF20", u"1,00", u"19,0"},
    {u"MF20", u"1,50", u"18,5"},
    {u"MF20", u"2,00", u"18,0"},
    {u"MF22", u"1,00", u"21,0"},
    {u"MF22", u"1,50", u"20,5"},
    {u"MF22", u"2,00", u"20,0"},
    {u"MF24", u"1,00", u"23,0"},
    {u"MF24", u"1,50", u"22,5"},
    {u"MF24", u"2,00", u"22,0"},
    {u"MF25", u"1,00", u"24,0"},
    {u"MF25", u"1,50", u"23,5"},
    {u"MF25", u"2,00", u"23,0"},
    {u"MF27", u"1,00", u"26,0"},
    {u"MF27", u"1,50", u"25,5"},
    {u"MF27", u"2,00", u"25,0"},
    {u"MF28", u"1,00", u"27,0"},
    {u"MF28", u"1,50", u"26,5"},
    {u"MF28", u"2,00", u"26,0"},
    {u"MF30", u"1,00", u"29,0"},
    {u"MF30", u"1,50", u"28,5"},
    {u"MF30", u"2,00", u"28,0"},
    {u"MF30", u"3,00", u"27,0"},
    {u"MF32", u"1,50", u"30,5"},
    {u"MF32", u"2,00", u"30,0"},
    {u"MF33", u"1,50", u"31,5"},
    {u"MF33", u"2,00", u"31,0"},
    {u"MF33", u"3,00", u"30,0"},
    {u"MF35", u"1,50", u"33,5"},
    {u"MF36", u"1,50", u"34,5"},
    {u"MF36", u"2,00", u"34,0"},
    {u"MF36", u"3,00", u"33,0"},
    {u"MF39", u"1,50", u"37,5"},
    {u"MF39", u"2,00", u"37,0"},
    {u"MF39", u"3,00", u"36,0"},
    {u"MF40", u"1,50", u"38,5"},
    {u"MF40", u"2,00", u"38,0"},
    {u"MF40", u"3,00", u"37,0"},
    {u"MF42", u"1,50", u"40,5"},
    {u"MF42", u"2,00", u"40,0"},
    {u"MF42", u"3,00", u"39,0"},
    {u"MF45", u"1,50", u"43,5"},
    {u"MF45", u"2,00", u"43,0"},
    {u"MF45", u"3,00", u"42,0"},
    {u"MF48", u"1,50", u"46,5"},
    {u"MF48", u"2,00", u"46,0"},
    {u"MF48", u"3,00", u"45,0"},
    {u"MF50", u"1,50", u"48,5"},
    {u"MF50", u"2,00", u"48,0"},
    {u"MF50", u"3,00", u"47,0"},
    {u"MF52", u"1,50", u"50,5"},
    {u"MF52", u"2,00", u"50,0"},
    {u"MF52", u"3,00", u"49,0"},
    {u"MF52", u"4,00", u"48,0"},
};

// The middle field is threads per inch, not a pitch in mm. Drill strings keep only the decimals
// they need ("2", "22,25"). 32 rows make eight full blocks.
constexpr TapDrillRow kUncTapDrill[] = {
    {u"Unc nr. 1", u"64", u"1,5"},
    {u"Unc nr. 2", u"56", u"1,8"},
    {u"Unc nr. 3", u"48", u"2"},
    {u"Unc nr. 4", u"40", u"2,3"},
    {u"Unc nr. 5", u"40", u"2,6"},
    {u"Unc nr. 6", u"32", u"2,7"},
    {u"Unc nr. 8", u"32", u"3,5"},
    {u"Unc nr. 10", u"24", u"3,8"},
    {u"Unc nr. 12", u"24", u"4,5"},
    {u"Unc 1/4", u"20", u"5,1"},
    {u"Unc 5/16", u"18", u"6,5"},
    {u"Unc 3/8", u"16", u"7,9"},
    {u"Unc 7/16", u"14", u"9,3"},
    {u"Unc 1/2", u"13", u"10,7"},
    {u"Unc 9/16", u"12", u"12,3"},
    {u"Unc 5/8", u"11", u"13,5"},
    {u"Unc 3/4", u"10", u"16,5"},
    {u"Unc 7/8", u"9", u"19,3"},
    {u"Unc 1", u"8", u"22,25"},
    {u"Unc 1 1/8", u"7", u"25"},
    {u"Unc 1 1/4", u"7", u"28"},
    {u"Unc 1 3/8", u"6", u"30,75"},
    {u"Unc 1 1/2", u"6", u"33,5"},
    {u"Unc 1 3/4", u"5", u"39"},
    {u"Unc 2", u"4,5", u"45"},
    {u"Unc 2 1/4", u"4,5", u"51,5"},
    {u"Unc 2 1/2", u"4", u"57"},
    {u"Unc 2 3/4", u"4", u"63,5"},
    {u"Unc 3", u"4", u"69,5"},
    {u"Unc 3 1/4", u"4", u"76"},
    {u"Unc 3 1/2", u"4", u"82,5"},
    {u"Unc 3 3/4", u"4", u"88,5"},
};

// 24 rows, six full blocks; with four shown, scrollMaximum gives 3.
constexpr TapDrillRow kUnfTapDrill[] = {
    {u"Unf nr. 0", u"80", u"1,2"},
    {u"Unf nr. 1", u"72", u"1,5"},
    {u"Unf nr. 2", u"64", u"1,8"},
    {u"Unf nr. 3", u"56", u"2,1"},
    {u"Unf nr. 4", u"48", u"2,4"},
    {u"Unf nr. 5", u"44", u"2,6"},
    {u"Unf nr. 6", u"40", u"2,9"},
    {u"Unf nr. 8", u"36", u"3,5"},
    {u"Unf nr. 10", u"32", u"4"},
    {u"Unf nr. 12", u"28", u"4,6"},
    {u"Unf 1/4", u"28", u"5,4"},
    {u"Unf 5/16", u"24", u"6,9"},
    {u"Unf 3/8", u"24", u"8,4"},
    {u"Unf 7/16", u"20", u"9,9"},
    {u"Unf 1/2", u"20", u"11,5"},
    {u"Unf 9/16", u"18", u"13"},
    {u"Unf 5/8", u"18", u"14,5"},
    {u"Unf 3/4", u"16", u"17,4"},
    {u"Unf 7/8", u"14", u"20,4"},
    {u"Unf 1", u"12", u"23,25"},
    {u"Unf 1 1/8", u"12", u"26,5"},
    {u"Unf 1 1/4", u"12", u"29,75"},
    {u"Unf 1 3/8", u"12", u"33"},
    {u"Unf 1 1/2", u"12", u"36"},
};

// Within a table the columns move one to the left where a value is wider,
// so that the numbers stand roughly right-aligned.
constexpr PrintColumns kM3 {17, 24, 29, 35, 41};
// Only five columns are given, so the sixth element is zero and ends the list. This set differs
// from kM3 only in moving the d column one left, used once d has two digits ("10").
constexpr PrintColumns kM10 {17, 23, 29, 35, 41};
// Also moves the d2 and D1 columns left for five-character values such as "10,86" and "10,11".
constexpr PrintColumns kM12 {17, 23, 28, 35, 40};
// Also moves the d1 column left, for "13,55" and wider.
constexpr PrintColumns kM16 {17, 23, 28, 34, 40};

// Values are in the order pitch, d, d2, d1, D1. For M10: d2 = 10 - 0,6495 x 1,5 = 9,026, printed
// 9,03; d1 = 10 - 1,2269 x 1,5 = 8,160, printed 8,16; D1 = 10 - 1,0825 x 1,5 = 8,376, printed
// 8,38. Sixteen rows give four blocks; with three shown, scrollMaximum(4, 3) is 2.
constexpr DimensionRow kMetricThread[] = {
    {u"M3", {u"0,5", u"3", u"2,68", u"2,39", u"2,46"}, kM3},
    {u"M4", {u"0,7", u"4", u"3,55", u"3,14", u"3,24"}, kM3},
    {u"M5", {u"0,8", u"5", u"4,48", u"4,02", u"4,13"}, kM3},
    {u"M6", {u"1", u"6", u"5,35", u"4,77", u"4,92"}, kM3},
    {u"M8", {u"1,25", u"8", u"7,19", u"6,47", u"6,65"}, kM3},
    {u"M10", {u"1,5", u"10", u"9,03", u"8,16", u"8,38"}, kM10},
    {u"M12", {u"1,75", u"12", u"10,86", u"9,85", u"10,11"}, kM12},
    {u"M16", {u"2", u"16", u"14,70", u"13,55", u"13,84"}, kM16},
    {u"M18", {u"2,5", u"18", u"16,38", u"14,93", u"15,29"}, kM16},
    {u"M20", {u"2,5", u"20", u"18,38", u"16,93", u"17,29"}, kM16},
    {u"M22", {u"2,5", u"22", u"20,38", u"18,93", u"19,29"}, kM16},
    {u"M24", {u"3", u"24", u"22,05", u"20,32", u"20,75"}, kM16},
    {u"M27", {u"3", u"27", u"25,05", u"23,32", u"23,75"}, kM16},
    {u"M30", {u"3,5", u"30", u"27,73", u"25,71", u"26,21"}, kM16},
    {u"M33", {u"3,5", u"33", u"30,73", u"28,71", u"29,21"}, kM16},
    {u"M36", {u"4", u"36", u"33,40", u"31,09", u"31,67"}, kM16},
};

// The d column stays at 24 in this set even for rows whose d is "10".
constexpr PrintColumns kMF6 {17, 24, 29, 35, 41};
// Moves d2, d1 and D1 one left for five-character values such as "11,03", "10,16" and "10,38".
constexpr PrintColumns kMF12 {17, 24, 28, 34, 40};
// Also moves the d column to 23, for "14" and larger.
constexpr PrintColumns kMF14 {17, 23, 28, 34, 40};

// Same value order and formulas as kMetricThread: M8 x 1 gives d2 = 8 - 0,6495 = 7,35, d1 = 8 -
// 1,2269 = 6,77, D1 = 8 - 1,0825 = 6,92. Thirteen rows make four blocks, and the last holds only
// M36 x 2.
constexpr DimensionRow kMetricFineThread[] = {
    {u"M6 x 0,75", {u"0,75", u"6", u"5,51", u"5,08", u"5,19"}, kMF6},
    {u"M8 x 1", {u"1", u"8", u"7,35", u"6,77", u"6,92"}, kMF6},
    {u"M10 x 0,75", {u"0,75", u"10", u"9,51", u"9,08", u"9,19"}, kMF6},
    {u"M10 x 1,25", {u"1,25", u"10", u"9,19", u"8,47", u"8,65"}, kMF6},
    {u"M12 x 1,5", {u"1,5", u"12", u"11,03", u"10,16", u"10,38"}, kMF12},
    {u"M14 x 1,25", {u"1,25", u"14", u"13,19", u"12,47", u"12,65"}, kMF14},
    {u"M18 x 2", {u"2", u"18", u"16,70", u"15,55", u"15,84"}, kMF14},
    {u"M20 x 1,5", {u"1,5", u"20", u"19,03", u"18,16", u"18,38"}, kMF14},
    {u"M24 x 1,5", {u"1,5", u"24", u"23,03", u"22,16", u"22,38"}, kMF14},
    {u"M24 x 2", {u"2", u"24", u"22,70", u"21,55", u"21,84"}, kMF14},
    {u"M30 x 1", {u"1", u"30", u"29,35", u"28,77", u"28,92"}, kMF14},
    {u"M36 x 1,5", {u"1,5", u"36", u"35,03", u"34,16", u"34,38"}, kMF14},
    {u"M36 x 2", {u"2", u"36", u"34,70", u"33,55", u"33,84"}, kMF14},
};

// All six entries are used, one per value d, p, d1, d2, D, D1. Each later set moves a column one
// left where a value first widens: kTr12 moves d2 for "10,5", kTr14 moves D1 for "10", kTr16 moves
// d1 for "13,5".
constexpr PrintColumns kTr10 {17, 21, 25, 31, 36, 43};
constexpr PrintColumns kTr12 {17, 21, 25, 30, 36, 43};
constexpr PrintColumns kTr14 {17, 21, 25, 30, 36, 42};
constexpr PrintColumns kTr16 {17, 21, 24, 30, 36, 42};
// Moves the pitch column to 20 for "10". Worked rows below: Tr 20x4 with ac 0,25 gives d1 = 20 - 4
// - 0,5 = 15,5, d2 = 18, D = 20,5, D1 = 16; Tr 30x6 with ac 0,5 gives d1 = 23, d2 = 27, D = 31, D1
// = 24. The 32 rows make eight full blocks.
constexpr PrintColumns kTr65 {17, 20, 24, 30, 36, 42};

// d; p; d1; d2=D2; D; D1. Whole values are written without decimals.
constexpr DimensionRow kTrapezoidalThread[] = {
    {u"Tr 10x3", {u"10", u"3", u"6,5", u"8,5", u"10,5", u"7"}, kTr10},
    {u"Tr 12x3", {u"12", u"3", u"8,5", u"10,5", u"12,5", u"9"}, kTr12},
    {u"Tr 14x4", {u"14", u"4", u"9,5", u"12", u"14,5", u"10"}, kTr14},
    {u"Tr 16x2", {u"16", u"2", u"13,5", u"15", u"16,5", u"14"}, kTr16},
    {u"Tr 16x4", {u"16", u"4", u"11,5", u"14", u"16,5", u"12"}, kTr16},
    {u"Tr 18x4", {u"18", u"4", u"13,5", u"16", u"18,5", u"14"}, kTr16},
    {u"Tr 20x2", {u"20", u"2", u"17,5", u"19", u"20,5", u"18"}, kTr16},
    {u"Tr 20x4", {u"20", u"4", u"15,5", u"18", u"20,5", u"16"}, kTr16},
    {u"Tr 22x5", {u"22", u"5", u"16,5", u"19,5", u"22,5", u"17"}, kTr16},
    {u"Tr 24x3", {u"24", u"3", u"20,5", u"22,5", u"24,5", u"21"}, kTr16},
    {u"Tr 24x5", {u"24", u"5", u"18,5", u"21,5", u"24,5", u"19"}, kTr16},
    {u"Tr 26x5", {u"26", u"5", u"20,5", u"23,5", u"26,5", u"21"}, kTr16},
    {u"Tr 28x3", {u"28", u"3", u"24,5", u"26,5", u"28,5", u"25"}, kTr16},
    {u"Tr 28x5", {u"28", u"5", u"22,5", u"25,5", u"28,5", u"23"}, kTr16},
    {u"Tr 30x6", {u"30", u"6", u"23", u"27", u"31", u"24"}, kTr16},
    {u"Tr 32x6", {u"32", u"6", u"25", u"29", u"33", u"26"}, kTr16},
    {u"Tr 36x3", {u"36", u"3", u"32,5", u"34,5", u"36,5", u"33"}, kTr16},
    {u"Tr 36x6", {u"36", u"6", u"29", u"33", u"37", u"30"}, kTr16},
    {u"Tr 40x3", {u"40", u"3", u"36,5", u"38,5", u"40,5", u"37"}, kTr16},
    {u"Tr 40x7", {u"40", u"7", u"32", u"36,5", u"41", u"33"}, kTr16},
    {u"Tr 44x7", {u"44", u"7", u"36", u"40,5", u"45", u"37"}, kTr16},
    {u"Tr 48x3", {u"48", u"3", u"44,5", u"46,5", u"48,5", u"45"}, kTr16},
    {u"Tr 48x8", {u"48", u"8", u"39", u"44", u"49", u"40"}, kTr16},
    {u"Tr 50x8", {u"50", u"8", u"41", u"46", u"51", u"42"}, kTr16},
    {u"Tr 52x3", {u"52", u"3", u"48,5", u"50,5", u"52,5", u"49"}, kTr16},
    {u"Tr 52x8", {u"52", u"8", u"43", u"48", u"53", u"44"}, kTr16},
    {u"Tr 55x9", {u"55", u"9", u"45", u"50,5", u"56", u"46"}, kTr16},
    {u"Tr 60x9", {u"60", u"9", u"50", u"55,5", u"61", u"51"}, kTr16},
    {u"Tr 65x10", {u"65", u"10", u"54", u"60", u"66", u"55"}, kTr65},
    {u"Tr 70x10", {u"70", u"10", u"59", u"65", u"71", u"60"}, kTr65},
    {u"Tr 75x10", {u"75", u"10", u"64", u"70", u"76", u"65"}, kTr65},
    {u"Tr 80x10", {u"80", u"10", u"69", u"75", u"81", u"70"}, kTr65},
};

// Pipe rows have four values, threads per inch and then three diameters from largest to smallest,
// so the fifth and sixth columns are zero. kG14 moves the three diameter columns one left for
// five-character values such as "13,16".
constexpr PrintColumns kG16 {17, 23, 30, 37};
constexpr PrintColumns kG14 {17, 22, 29, 36};
constexpr PrintColumns kG2 {17, 22, 28, 36};
// Moves the second column to 21 for the six-character "100,33".
constexpr PrintColumns kG312 {17, 21, 28, 36};

constexpr DimensionRow kPipeThread[] = {
    {u"G 1/16", {u"28", u"7,72", u"7,14", u"6,56"}, kG16},
    {u"G 1/8", {u"28", u"9,73", u"9,15", u"8,57"}, kG16},
    {u"G 1/4", {u"19", u"13,16", u"12,30", u"11,45"}, kG14},
    {u"G 3/8", {u"19", u"16,66", u"15,80", u"14,95"}, kG14},
    {u"G 1/2", {u"14", u"20,96", u"19,79", u"18,63"}, kG14},
    {u"G 5/8", {u"14", u"22,91", u"21,75", u"20,59"}, kG14},
    {u"G 3/4", {u"14", u"26,44", u"25,28", u"24,12"}, kG14},
    {u"G 7/8", {u"14", u"30,20", u"29,04", u"27,88"}, kG14},
    {u"G1", {u"11", u"33,25", u"31,77", u"30,29"}, kG14},
    {u"G1 1/4", {u"11", u"41,91", u"40,43", u"38,95"}, kG14},
    {u"G1 1/2", {u"11", u"47,80", u"46,32", u"44,85"}, kG14},
    {u"G1 3/4", {u"11", u"53,75", u"52,27", u"50,79"}, kG14},
    {u"G2", {u"11", u"59,61", u"58,14", u"56,66"}, kG2},
    {u"G2 1/2", {u"11", u"75,18", u"73,71", u"72,23"}, kG2},
    {u"G3", {u"11", u"87,88", u"86,41", u"84,93"}, kG2},
    {u"G3 1/2", {u"11", u"100,33", u"98,85", u"97,37"}, kG312},
};

} // namespace

// Out-of-range choices are clamped, so -1 gives the metric table and 7 the Unified fine one. The
// array is a function-local static built on the first call, so the returned reference stays valid
// for the rest of the program.
const TapDrillTable& tapDrillTable(int chosen)
{
    static const TapDrillTable tables[] = {
        {u"Metrisch", kMetricTapDrill},
        {u"Metrisch FIJN", kMetricFineTapDrill},
        {u"Unieschroefdraad GROF", kUncTapDrill},
        {u"Unieschroefdraad FIJN", kUnfTapDrill},
    };
    return tables[std::clamp(chosen, 0, 3)];
}

// Clamps the same way as tapDrillTable; these tables carry no subtitle.
const DimensionTable& dimensionTable(int chosen)
{
    static const DimensionTable tables[] = {
        {kMetricThread},
        {kMetricFineThread},
        {kTrapezoidalThread},
        {kPipeThread},
    };
    return tables[std::clamp(chosen, 0, 3)];
}

// Ceiling division: 86 rows give (86 + 3) / 4 = 22 blocks, 40 rows give 10, and 0 rows give 0.
int blockCount(std::size_t rows) { return int((rows + kRowsPerBlock - 1) / kRowsPerBlock); }

// Numbers below 1 or above blocks are dropped, not shifted. Value 0 with shown 4 yields only 1, 2,
// 3; value 9 with 10 blocks yields 9, 10. The result is ascending and may be empty.
std::vector<int> shownBlocks(int value, int shown, int blocks)
{
    std::vector<int> result;
    for (int b = value; b < value + shown; ++b)
        if (b >= 1 && b <= blocks)
            result.push_back(b);
    return result;
}

// The first block number that puts the last block at the bottom: 10 blocks with 4 shown give 7,
// and shownBlocks(7, 4, 10) is 7 to 10. A table with fewer blocks than shown (2 blocks, 4 shown,
// giving -1) still gets 1.
int scrollMaximum(int blocks, int shown) { return std::max(1, blocks - shown + 1); }

} // namespace content
