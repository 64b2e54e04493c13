#pragma once
// The words the drawing layer itself shows: the buttons of the message and
// input boxes, and the start picture's prompt.
#include <QStringView>

namespace ui::texts {

inline constexpr QStringView kOkCaption = u"OK";
inline constexpr QStringView kCancelCaption = u"Annuleren";
inline constexpr QStringView kYesCaption = u"Ja";
inline constexpr QStringView kNoCaption = u"Nee";

// The start picture's bottom line.
inline constexpr QStringView kStartPrompt = u"Druk op de linkermuistoets.";

} // namespace ui::texts
