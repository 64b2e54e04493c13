#include "reaming_texts.h"

namespace picgen::reaming_texts {

const char16_t* const kPitchSmall = u"42°";
const char16_t* const kPitchLarge = u"48°";

const char16_t* const kDrilled[2] = {u"Geboord:", u"Ø 20,2"};
const char16_t* const kReamed[2] = {u"Geruimd:", u"Ø 20,000 - 20,021"};

const char16_t* const kRoughDrilled = u"6,3";
const char16_t* const kRoughReamed = u"3,2";

const char16_t* const kTableHead[2] = {u"Diameter ruimer", u"Ondermaat"};
const char16_t* const kTableRows[3][2] = {
    {u"tot 5 mm", u"0,1 - 0,2 mm"},
    {u"5 - 20 mm", u"0,3 - 0,4 mm"},
    {u"20 - 50 mm", u"0,4 - 0,6 mm"},
};

const char16_t* const kHub = u"Naaf";
const char16_t* const kShaft = u"As";
const char16_t* const kTaperPin = u"Kegelpen 1:50";

} // namespace picgen::reaming_texts
