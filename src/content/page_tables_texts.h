#pragma once
// The words the reference tables print around their values, and the
// messages of the pointing exercise on the metric thread table.
#include "ui/printed_text.h"

#include <QStringView>

#include <vector>

namespace content::texts {

// Tap-drill table.
inline constexpr QStringView kTapDrillTitle = u"Boormaat voor tappen";
inline constexpr QStringView kDesignation = u"Aanduiding";
inline constexpr QStringView kDrillSize = u"Boormaat";

// Bolt tables: the heading letters, "l " above "van t/m".
inline constexpr QStringView kLengthLetter = u"l ";
inline constexpr QStringView kLengthRange = u"van t/m";
inline constexpr QStringView kLetterS = u"s";
inline constexpr QStringView kLetterE = u"e";
inline constexpr QStringView kLetterK = u"k";
inline constexpr QStringView kLetterM = u"m";
inline constexpr QStringView kLetterB = u"b";

// Thread tables.
inline constexpr QStringView kTrapezoidalTitle = u"Trapeziumschroefdraad.";
inline constexpr QStringView kMetricTitle = u"Metrische schroefdraad.";
inline constexpr QStringView kLetterP = u"p";
inline constexpr QStringView kLetterD = u"d";
inline constexpr QStringView kLetterBigD = u"D";
inline constexpr QStringView kOuterBoth = u"d=D";
inline constexpr QStringView kAndBigD = u"=D";
inline constexpr QStringView kIndex1 = u"1";
inline constexpr QStringView kIndex2 = u"2";

// ISO fits table.
inline constexpr QStringView kIsoTitle = u"ISO - passingstelsel  ";
inline constexpr QStringView kNominal = u"Nominale";
inline constexpr QStringView kSize = u"maat";
inline constexpr QStringView kHoleWord = u"GAT";
inline constexpr QStringView kShaftWord = u" As";
inline constexpr QStringView kClearance = u"LOS";
inline constexpr QStringView kTransition = u"OVERGANG";
inline constexpr QStringView kInterference = u"VAST";
// "boven" is wider than its cell at 8 points: shortened, not broken.
inline constexpr QStringView kOver = u"bov.";
inline constexpr QStringView kUpTo = u"t/m";
// The switch between the two halves: printed in the table's switch frame and
// the captions of the lesson screen's buttons over it.
inline constexpr QStringView kShafts = u"assen";
inline constexpr QStringView kHoles = u"GATEN";

// Pointing exercise.
inline constexpr QStringView kPointInTable = u"Wel een antwoord in de tabel aanwijzen.";
inline constexpr QStringView kPointedRight = u"Goed gedaan. Je kunt nu verder gaan.";
inline constexpr QStringView kLookAtM6 = u"Je moet wel bij M6 kijken.";
inline constexpr QStringView kLookAtM42 = u"Je moet wel bij M42 kijken.";
inline constexpr QStringView kLookAtM16 = u"Je moet wel bij M16 kijken.";
inline constexpr QStringView kLookAtM5 = u"Je moet wel bij M5 kijken.";
inline constexpr QStringView kLookAtM30 = u"Je moet wel bij M30 kijken.";
inline constexpr QStringView kColumnDesignation = u"In deze kolom staat de AANDUIDING.";
inline constexpr QStringView kColumnPitch = u"In deze kolom staat de SPOED.";
inline constexpr QStringView kColumnOuter = u"In deze kolom staat de BUITENDIAMETER.";
inline constexpr QStringView kColumnBoltCore = u"In deze kolom staat de KERNDIAMETER van de BOUT.";
inline constexpr QStringView kColumnNutCore = u"In deze kolom staat de KERNDIAMETER van de MOER.";
inline constexpr QStringView kColumnFlank = u"In deze kolom staat de FLANKDIAMETER.";

// The pointing exercise's messages, each in its message box.
std::vector<ui::PrintedText> pointingTexts();

} // namespace content::texts
