#pragma once
// The captions of the buttons that several screens carry. One constant each,
// so every screen's "Verder" reads the same.
#include <QStringView>

namespace ui::captions {

inline constexpr QStringView kNext = u"Verder";
inline constexpr QStringView kBack = u"Terug";
inline constexpr QStringView kHelp = u"Help";
inline constexpr QStringView kPreviousMenu = u"Vorige Menu";
inline constexpr QStringView kDemonstrate = u"Bewerk";

} // namespace ui::captions
