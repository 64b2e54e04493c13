#pragma once
// The cutting-speed screen's own texts: captions, the help panels beside the
// tables and the diagram, the data box of the Vdn lesson and the questions
// and messages of its buttons. The words of the tables and the diagram
// themselves are in content/speed_table_texts.h.
#include "state/keys.h"
#include "ui/printed_text.h"

#include <QStringView>

#include <span>
#include <vector>

namespace speed::texts {

inline constexpr QStringView kCaption = u"Vdn-diagram.";
// The choice buttons show their own control names until the cutting-speed
// lesson gives them "Voordraaien" and "Nadraaien".
inline constexpr QStringView kRoughingButtonCaption = u"Command5";
inline constexpr QStringView kFinishingButtonCaption = u"Command6";

// --- help panels ---
std::span<const QStringView> tableHelpPanelLines(); // 9 lines, the first the title
std::span<const QStringView> vdnDiagramHelpPanelLines(); // the title, then lines; "" is a paragraph gap

// --- the data box of the Vdn lesson's diagram pages ---
inline constexpr QStringView kDiameter25 = u"Diameter = 25 mm";
inline constexpr QStringView kSpeed35 = u"Snijsnelheid = 35 m/min";
inline constexpr QStringView kDiameter20 = u"Diameter = 20 mm";
inline constexpr QStringView kSpeed80 = u"Snijsnelheid = 80 m/min";

// --- messages ---
inline constexpr QStringView kCannotGoBack = u"Kan niet terug.";
// The question of "Vorige Menu" in the cutting-speed and the Vdn lesson: its
// title names the lesson.
QStringView leaveTitle(state::ChapterId lesson);
std::span<const QStringView> leaveLines(state::ChapterId lesson);

// Every text the screen prints, with its box.
std::vector<ui::PrintedText> printedTexts();

} // namespace speed::texts
