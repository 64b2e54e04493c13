#pragma once
// The texts of the end of the program.
#include <QStringView>

namespace app::texts {

inline constexpr QStringView kStopQuestion = u"Wil je stoppen met dit programma?";
inline constexpr QStringView kStopTitle = u"STOPPEN";

} // namespace app::texts
