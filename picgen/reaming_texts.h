#pragma once
// Words printed in the reaming pictures.

namespace picgen::reaming_texts {

// ruimpunt: the two unequal pitches of the teeth.
extern const char16_t* const kPitchSmall;
extern const char16_t* const kPitchLarge;

// boorruim: the drilled and the reamed hole, each label on two lines.
extern const char16_t* const kDrilled[2];
extern const char16_t* const kReamed[2];

// ruwhboru: the roughness after drilling and after reaming.
extern const char16_t* const kRoughDrilled;
extern const char16_t* const kRoughReamed;

// taberuim: column heads, then diameter and undersize per row.
extern const char16_t* const kTableHead[2];
extern const char16_t* const kTableRows[3][2];

// kegelpen: the names of the parts.
extern const char16_t* const kHub;
extern const char16_t* const kShaft;
extern const char16_t* const kTaperPin;

} // namespace picgen::reaming_texts
