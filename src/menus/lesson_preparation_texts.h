#pragma once
// The tool panels as a turning or milling chapter opens, and the caption
// the turning chapter gives the demonstration's button.
#include "state/keys.h"
#include "ui/screen_intents.h"

#include <QStringView>

#include <span>

namespace menus {

std::span<const ui::ToolPanelSetting> turningPanels();
std::span<const ui::ToolPanelSetting> millingPanels();
QStringView demoButtonCaption();

// The cutting-speed lesson's two choice buttons.
inline constexpr QStringView kRoughingCaption = u"Voordraaien";
inline constexpr QStringView kFinishingCaption = u"Nadraaien";

// The table buttons of the reference tables screen per chapter: the tap-drill
// tables, the thread tables, the preferred fits; empty for any other chapter.
std::span<const QStringView> tableButtonCaptions(state::ChapterId chapter);

} // namespace menus
