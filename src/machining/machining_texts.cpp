/*
 * Keeps the demonstration screen's texts in constant tables and hands them out by page, milling
 * mode or demonstration number, each lookup giving an empty view when its key is out of range. The
 * turning panel's tool and operation are picked per pair of demonstrations, the cutter names one
 * by one. printedTexts walks every table again to pair each text with the font, size and width of
 * the box it is printed in.
 */
#include "machining/machining_texts.h"
#include "state/shared_texts.h"

namespace machining::texts {

namespace {

// In each label the key box's top lies 140 below the first line's y, e.g. 260 and 400 for the
// cutting edge, 1160 and 1300 for the removed part.
constexpr std::array<LegendLabel, 4> kTurningLegend {{
    {{u"Snijkant van", u"de beitel."}, 260, 400, 12},
    {{u"Verspaand", u"deel van het", u"werkstuk."}, 1160, 1300, 10},
    {{u"Werkstuk."}, 2360, 2500, 7},
    {{u"Beitel."}, 2960, 3100, 8},
}};

constexpr std::array<LegendLabel, 1> kMillingLegend {{
    {{u"Verspaand", u"deel"}, 260, 400, 12},
}};

// Printed in this order, one entry per line.
constexpr std::array<QStringView, 10> kClimbMillingLines {
    u"Let erop dat je op eenvoudige",
    u"machines altijd tegenlopend freest.",
    u"Het verschil zit niet in de draairichting",
    u"van de frees, want een frees kan maar",
    u"1 kant op draaien (hier rechtsom).",
    u"Het verschil tussen meelopend en",
    u"tegenlopend frezen is de plaats en",
    u"bewegingsrichting van het werkstuk.",
    u"Klik op 'Meelopend' of 'Tegenlopend'",
    u"om het verschil te zien.",
};

// Index 0 is climb and 1 conventional, the order millingLabel and printedTexts both rely on.
constexpr std::array<QStringView, 2> kMillingLabels {u"Meelopend frezen.", u"Tegenlopend frezen."};

constexpr QStringView kHighSpeedSteel = u"Snelstalen";
constexpr QStringView kCarbide = u"Hardmetalen";
// Indexed by (demo - 1) / 2, so demos 1 and 2 share the first name, 3 and 4 the second, 5 and 6
// the third; only the material tells a pair apart.
constexpr std::array<QStringView, 3> kTurningTools {u"MESBEITEL.", u"VLAKBEITEL.", u"STEEKBEITEL."};
constexpr std::array<QStringView, 3> kTurningOperations {u"LANGSDRAAIEN.", u"VLAKKEN.", u"STEKEN."};
// Indexed by demo - 1: the first four come in pairs that differ only by material, while 5 and 6
// name two different cutters.
constexpr std::array<QStringView, 6> kCutterNames {
    u"Vingerfrees.", u"Vingerfrees.", u"Spiebaanfrees.", u"Spiebaanfrees.", u"Mantelfrees.", u"Mantelkopfrees."};

// The range every per-demonstration lookup checks before indexing, so 0 or 7 yields an empty view
// rather than a read past a table.
bool isDemo(int demo) { return demo >= 1 && demo <= 6; }

// The panel boxes' text room, in twips: the turning panel's grey field
// (6430 to 9270) from x 6500, the cutter panel's frame (6300 to 9300) from
// x 6600, and the legends from x 7800 to the screen's edge.
constexpr ui::PrintBox kTurningPanel {u"MS Sans Serif", 16, true, 9270 - 6500};
constexpr ui::PrintBox kCutterPanel {u"MS Sans Serif", 16, true, 9300 - 6600};
// The cutter panel's key line has its own narrower box, from x 6550 to 9100: 2550 wide.
constexpr ui::PrintBox kCutterKey {u"MS Sans Serif", 16, true, 9100 - 6550};
constexpr ui::PrintBox kLegend {u"MS Sans Serif", 12, true, 9600 - 7800};
constexpr ui::PrintBox kClimbText {u"MS Sans Serif", 10, true, 9400 - 5300};
// Milling labels get a 24-point box 5300 wide (6000 - 700).
constexpr ui::PrintBox kMillingLabel {u"MS Sans Serif", 24, true, 6000 - 700};
constexpr ui::PrintBox kButton {u"Arial", 8.25, true, 1335, true};

} // namespace

std::span<const LegendLabel> legend(state::ChapterId page)
{
    if (page == state::ChapterId::SpecialTurningTools)
        return kTurningLegend;
    if (page == state::ChapterId::SpecialMillingCutters)
        return kMillingLegend;
    return {};
}

std::span<const QStringView> climbMillingLines() { return kClimbMillingLines; }

// The mode is compared exactly, so only 0 and 1 find a label; 0.5 or 2 gives an empty view.
QStringView millingLabel(double mode)
{
    if (mode == 0)
        return kMillingLabels[0];
    if (mode == 1)
        return kMillingLabels[1];
    return {};
}

QStringView turningMaterial(int demo)
{
    if (!isDemo(demo))
        return {};
    // Odd demonstrations are high-speed steel, even ones carbide: demo 4 gives Hardmetalen, and
    // with (4 - 1) / 2 = 1 the tool VLAKBEITEL and the operation VLAKKEN.
    return demo % 2 == 1 ? kHighSpeedSteel : kCarbide;
}

QStringView turningTool(int demo) { return isDemo(demo) ? kTurningTools[(demo - 1) / 2] : QStringView(); }

QStringView turningOperation(int demo) { return isDemo(demo) ? kTurningOperations[(demo - 1) / 2] : QStringView(); }

QStringView cutterMaterial(int demo)
{
    // The two shell mills (5 and 6) are drawn as the lesson draws them, in
    // high-speed steel: the lesson shows no carbide shell mill.
    if (demo == 1 || demo == 3 || demo == 5 || demo == 6)
        return kHighSpeedSteel;
    if (demo == 2 || demo == 4)
        return kCarbide;
    return {};
}

QStringView cutterName(int demo) { return isDemo(demo) ? kCutterNames[demo - 1] : QStringView(); }

// Builds a fresh vector on every call, in a fixed order: legends, climb page lines, milling
// labels, panel texts by demonstration, headings, drawing captions and button captions.
std::vector<ui::PrintedText> printedTexts()
{
    std::vector<ui::PrintedText> all;
    // Both picture pages' legends, skipping the empty entries that pad labels shorter than three
    // lines.
    for (state::ChapterId page : {state::ChapterId::SpecialTurningTools, state::ChapterId::SpecialMillingCutters})
        for (const LegendLabel& label : legend(page))
            for (QStringView line : label.lines)
                if (!line.isEmpty())
                    all.push_back({line.toString(), kLegend});
    for (QStringView line : kClimbMillingLines)
        all.push_back({line.toString(), kClimbText});
    for (QStringView label : kMillingLabels)
        all.push_back({label.toString(), kMillingLabel});
    // Texts are added without removing repeats: Snelstalen goes in three times with the turning
    // panel box and four times with the cutter box, since shell mills 5 and 6 both use it.
    for (int demo = 1; demo <= 6; ++demo) {
        for (QStringView t : {turningMaterial(demo), turningTool(demo), turningOperation(demo)})
            all.push_back({t.toString(), kTurningPanel});
        for (QStringView t : {cutterMaterial(demo), cutterName(demo)})
            all.push_back({t.toString(), kCutterPanel});
    }
    all.push_back({kOperationHeading.toString(), kTurningPanel});
    all.push_back({kCutAwayKey.toString(), kCutterKey});
    // The drawings' captions stand in the drawing area left of the panel.
    for (QStringView t : {kOpenSlots, kCorners, kBlindHoles, kSlots, kFlatSurfaces})
        all.push_back({t.toString(), {u"MS Sans Serif", 16, true, 6000 - 3900}});
    // Captions from the shared texts and from this file are all measured in the one Arial button
    // box.
    for (QStringView t : {state::kPreviousMenuCaption, state::kDemonstrateCaption, kClimbCaption, kConventionalCaption})
        all.push_back({t.toString(), kButton});
    return all;
}

} // namespace machining::texts
