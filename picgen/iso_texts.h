#pragma once
// Words and figures printed in the pictures of the chapter on the ISO
// system of fits.

namespace picgen::iso_texts {

// aspassin: the two designations on the stepped shaft.
extern const char16_t* const kShaftFit; // "Ø 15g6"
extern const char16_t* const kShaftPlain; // "Ø 22 ± 0,2"
// assen, gaten, kwalcijf: the zero line.
extern const char16_t* const kNominal;
// assen: the hole's letter and the shafts' letters, a to z.
extern const char16_t* const kHoleH;
extern const char16_t* const kShaftLetters[21];
// gaten: the holes' letters, A to Z.
extern const char16_t* const kHoleLetters[21];
// aspass: the sliding shaft's zone.
extern const char16_t* const kH6;
// rol: the hole's designation.
extern const char16_t* const kRollerHole; // "Ø 15H7"
// losspass, overpass, vasspass.
extern const char16_t* const kHole; // "gat"
extern const char16_t* const kShaft; // "as"
extern const char16_t* const kClearance; // "speling"
extern const char16_t* const kInterference; // "overmaat"
// The numbers the page help explains: largest limit, smallest limit and
// tolerance of the hole (1-3) and of the shaft (4-6).
extern const char16_t* const kHoleNumbers[3];
extern const char16_t* const kShaftNumbers[3];
extern const char16_t* const kFitNames[3]; // loose, transition, interference
// kwalcijf: six designations with their tolerances in mm (ISO 286, 10-18 mm).
extern const char16_t* const kGrades[6];
extern const char16_t* const kGradeTolerances[6];
extern const char16_t* const kToleranceWord;
extern const char16_t* const kNotToScale;

} // namespace picgen::iso_texts
