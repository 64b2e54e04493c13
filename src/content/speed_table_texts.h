#pragma once
// The words the cutting-speed tables and the Vdn diagram print around their
// values: titles, column headings and the diagram's axis titles.
#include <QStringView>

namespace content::texts {

// --- the speed tables ---
inline constexpr QStringView kTitleTurning = u"Snijsnelheden voor   Draaien.";
inline constexpr QStringView kTitleMilling = u"Snijsnelheden voor   Frezen.";
inline constexpr QStringView kTitleDrilling = u"Snijsnelheden voor   Boren.";
inline constexpr QStringView kTitleReaming = u"Snijsnelheden voor   Ruimen.";
inline constexpr QStringView kTitleTapping = u"Snijsnelheden voor   Tappen.";
inline constexpr QStringView kMaterial = u"Materiaal";
inline constexpr QStringView kHighSpeedSteel = u"Snelstaal.";
inline constexpr QStringView kCarbide = u"Hardmetaal.";
inline constexpr QStringView kTapSpeed = u"Snijsnelh.";
inline constexpr QStringView kTapLubricant = u"Sm. Koelm.";
inline constexpr QStringView kTurnRough = u"Voordr";
inline constexpr QStringView kTurnFinish = u"Nadr";
inline constexpr QStringView kMillRough = u"Voorfr";
inline constexpr QStringView kMillFinish = u"Nafr";
inline constexpr QStringView kSquared = u"2";
// --- the reamer table ---
inline constexpr QStringView kReamerTitle = u"Boormaat voor Ruimen.";
inline constexpr QStringView kDiameter = u"Diameter";

// --- the Vdn diagram ---
inline constexpr QStringView kSpeedAxisTitle = u"SNIJSNELHEID. (m/min)";
inline constexpr QStringView kDiameterAxisTitle = u"---->  DIAMETER. (mm)";
inline constexpr QStringView kSpindleTitle = u"TOERENTAL omw/min";

} // namespace content::texts
