#include "lessons/tools/tool_panels_texts.h"

#include "state/shared_texts.h"

#include <array>

namespace lessons {

namespace {

// [turning, milling][panel - 1][state - 1]. State 1 is high-speed steel and 2
// carbide, except on milling panel 3, which switches between the shell mill
// and the shell end mill, both of high-speed steel.
constexpr std::array<std::array<std::array<PanelFace, 2>, 3>, 2> kFaces {{
    {{
        {{{u"mesbsnel.bmp", u"toon Hardmet.", u"Mesbeitel", u"Snelstaal"},
            {u"mesbhard.bmp", u"toon Snelst.", u"Mesbeitel", u"Hardmetaal"}}},
        {{{u"vlabsnel.bmp", u"toon Hardmet.", u"Vlakbeitel", u"Snelstaal"},
            {u"vlabhard.bmp", u"toon Snelst.", u"Vlakbeitel", u"Hardmetaal"}}},
        {{{u"stebsnel.bmp", u"toon Hardmet.", u"Steekbeitel", u"Snelstaal"},
            {u"stebhard.bmp", u"toon Snelst.", u"Steekbeitel", u"Hardmetaal"}}},
    }},
    {{
        {{{u"vingfrsn.bmp", u"toon Hardmet.", u"Vingerfrees", u"Snelstaal"},
            {u"vingfrha.bmp", u"toon Snelst.", u"Vingerfrees", u"Hardmetaal"}}},
        {{{u"spiefrsn.bmp", u"toon Hardmet.", u"Spiebaanfr.", u"Snelstaal"},
            {u"spiefrha.bmp", u"toon Snelst.", u"Spiebaanfr.", u"Hardmetaal"}}},
        {{{u"mantfrsn.bmp", state::kShowShellEndMill, u"Mantelfrees", u"Snelstaal"},
            {u"mankfrsn.bmp", u"toon Mantfr.", u"Mantelkopfr.", u"Snelstaal"}}},
    }},
}};

} // namespace

const PanelFace* panelFace(state::Subject subject, int panel, int face)
{
    const bool turning = subject == state::Subject::Turning;
    if (!(turning || subject == state::Subject::Milling) || panel < 1 || panel > 3 || face < 1 || face > 2)
        return nullptr;
    return &kFaces[turning ? 0 : 1][panel - 1][face - 1];
}

std::vector<ui::PrintedText> toolPanelPrintedTexts()
{
    constexpr ui::PrintBox box {u"Arial", 20, true, 2340, true, 375};
    constexpr ui::PrintBox toggle {u"Arial", 8.25, true, 1455, true};
    std::vector<ui::PrintedText> all;
    for (const auto& subject : kFaces)
        for (const auto& panel : subject)
            for (const PanelFace& f : panel) {
                all.push_back({f.name.toString(), box});
                all.push_back({f.material.toString(), box});
                all.push_back({f.toggleCaption.toString(), toggle});
            }
    return all;
}

} // namespace lessons
