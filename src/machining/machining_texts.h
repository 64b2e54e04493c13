#pragma once
// Every text the demonstration screen prints or shows: the legends of the
// two picture pages, the climb-milling page, the panels of the turning tools
// and the milling cutters, the captions of the cutter drawings and the two
// captions of the demonstration button.
#include "state/keys.h"
#include "ui/printed_text.h"

#include <QStringView>

#include <array>
#include <span>
#include <vector>

namespace machining::texts {

inline constexpr QStringView kClimbCaption = u"Meelopend";
inline constexpr QStringView kConventionalCaption = u"Tegenlopend";

// One label of a picture page's legend: its lines, the y of its first line,
// the top of its key box and the key's palette colour.
struct LegendLabel {
    std::array<QStringView, 3> lines; // unused lines empty
    double firstLineY;
    double keyTop;
    int keyColour;
};
// The legend of the picture page of special turning tools or of special
// milling cutters; empty for any other page.
std::span<const LegendLabel> legend(state::ChapterId page);

// The ten lines of the climb and conventional milling page.
std::span<const QStringView> climbMillingLines();
// The page's label for a mode: 0 climb, 1 conventional; empty otherwise.
QStringView millingLabel(double mode);

// The turning tool panel: material, tool and operation by the demonstration
// 1 to 6; empty outside it.
QStringView turningMaterial(int demo);
QStringView turningTool(int demo);
inline constexpr QStringView kOperationHeading = u"Bewerking:";
QStringView turningOperation(int demo);

// The cutter panel: the key, the material and the cutter's name by the
// demonstration 1 to 6; empty outside it.
inline constexpr QStringView kCutAwayKey = u"Verspaand deel";
QStringView cutterMaterial(int demo);
QStringView cutterName(int demo);

// Captions of the cutter drawings.
inline constexpr QStringView kOpenSlots = u"Open sleuven";
inline constexpr QStringView kCorners = u"Hoeken";
inline constexpr QStringView kBlindHoles = u"Blinde gaten";
inline constexpr QStringView kSlots = u"Sleuven";
inline constexpr QStringView kFlatSurfaces = u"Platte vlakken";

// Every text above with the box it is printed in.
std::vector<ui::PrintedText> printedTexts();

} // namespace machining::texts
