/*
 * Holds the fixed texts that the lesson preparations hand to their screens and gives each out as a
 * span or view over a static array, so callers only read them and the views stay valid for the
 * whole program. The turning and milling tables give three tool panels each, and the table button
 * captions are chosen by chapter.
 */
#include "menus/lesson_preparation_texts.h"

#include "state/shared_texts.h"

#include <array>

namespace menus {

namespace {

// Each panel is four strings in the order of ui::ToolPanelSetting's fields: a picture file
// followed by three captions.
constexpr std::array<ui::ToolPanelSetting, 3> kTurning {{
    {u"mesbsnel.bmp", u"Mesbeitel", u"Snelstaal", u"toon Hardmet."},
    {u"vlabsnel.bmp", u"Vlakbeitel", u"Snelstaal", u"toon Hardmet."},
    {u"stebsnel.bmp", u"Steekbeitel", u"Snelstaal", u"toon Hardmet."},
}};

// The third milling panel takes its last caption from the shared texts, while the other five
// panels use a literal here.
constexpr std::array<ui::ToolPanelSetting, 3> kMilling {{
    {u"vingfrsn.bmp", u"Vingerfrees", u"Snelstaal", u"toon Hardmet."},
    {u"spiefrsn.bmp", u"Spiebaanfr.", u"Snelstaal", u"toon Hardmet."},
    {u"mantfrsn.bmp", u"Mantelfrees", u"Snelstaal", state::kShowShellEndMill},
}};

constexpr QStringView kTapDrillButtons[]
    = {u"Metrisch", u"Metrisch Fijn", u"Unieschroefdraad Grof", u"Unieschroefdraad Fijn"};
constexpr QStringView kThreadButtons[] = {u"Metrisch", u"Metrisch Fijn", u"Trapezium", state::kPipeThreadName};
constexpr QStringView kPreferredFitButtons[]
    = {u"ZEER nauwkeurig werk", u"NAUWKEURIG werk", u"GEWOON werk", u"RUW werk"};

} // namespace

// Each array converts to a span of its four captions. Any chapter but these three falls to the
// default and gets an empty span, so a caller that loops over the result makes no table buttons.
std::span<const QStringView> tableButtonCaptions(state::ChapterId chapter)
{
    switch (chapter) {
    case state::ChapterId::TapDrillSizes:
        return kTapDrillButtons;
    case state::ChapterId::ThreadTables:
        return kThreadButtons;
    case state::ChapterId::PreferredFits:
        return kPreferredFitButtons;
    default:
        return {};
    }
}

std::span<const ui::ToolPanelSetting> turningPanels() { return kTurning; }
std::span<const ui::ToolPanelSetting> millingPanels() { return kMilling; }
QStringView demoButtonCaption() { return u"Bewerk"; }

} // namespace menus
