#include "iso_texts.h"

namespace picgen::iso_texts {

const char16_t* const kShaftFit = u"Ø 15g6";
const char16_t* const kShaftPlain = u"Ø 22 ± 0,2";
const char16_t* const kNominal = u"nominale maat";
const char16_t* const kHoleH = u"H";
const char16_t* const kShaftLetters[21] = {u"a", u"b", u"c", u"d", u"e", u"f", u"g", u"h", u"j", u"k", u"m", u"n", u"p",
    u"r", u"s", u"t", u"u", u"v", u"x", u"y", u"z"};
const char16_t* const kHoleLetters[21] = {u"A", u"B", u"C", u"D", u"E", u"F", u"G", u"H", u"J", u"K", u"M", u"N", u"P",
    u"R", u"S", u"T", u"U", u"V", u"X", u"Y", u"Z"};
const char16_t* const kH6 = u"h6";
const char16_t* const kRollerHole = u"Ø 15H7";
const char16_t* const kHole = u"gat";
const char16_t* const kShaft = u"as";
const char16_t* const kClearance = u"speling";
const char16_t* const kInterference = u"overmaat";
const char16_t* const kHoleNumbers[3] = {u"1", u"2", u"3"};
const char16_t* const kShaftNumbers[3] = {u"4", u"5", u"6"};
const char16_t* const kFitNames[3] = {u"LOSSE PASSING", u"OVERGANGSPASSING", u"VASTE PASSING"};
const char16_t* const kGrades[6] = {u"15g1", u"15g5", u"15g6", u"15g7", u"15g11", u"15g16"};
const char16_t* const kGradeTolerances[6] = {u"0,0012", u"0,008", u"0,011", u"0,018", u"0,110", u"1,100"};
const char16_t* const kToleranceWord = u"tolerantie in mm";
const char16_t* const kNotToScale = u"niet op schaal";

} // namespace picgen::iso_texts
