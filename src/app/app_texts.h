#pragma once
// The texts of the start and the end of the program.
#include "ui/fonts.h"

#include <QString>
#include <QStringView>

namespace app::texts {

inline constexpr QStringView kStopQuestion = u"Wil je stoppen met dit programma?";
inline constexpr QStringView kStopTitle = u"STOPPEN";

// The message of faces the program cannot draw with: the folder, the cause,
// the package that brings them and what the administrator must do; the
// program stops after it.
QString fontsUnusableText(const ui::FontTrouble& trouble);

} // namespace app::texts
