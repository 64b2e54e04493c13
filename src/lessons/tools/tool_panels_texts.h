#pragma once
// What a tool panel of the lesson screen shows in each of its two states:
// the picture, the caption of its toggle button (naming what the next click
// shows), its name and its material. The turning and the milling chapters
// share the panels; the subject picks the set.
#include "state/keys.h"
#include "ui/printed_text.h"

#include <QStringView>

#include <vector>

namespace lessons {

struct PanelFace {
    QStringView picture;
    QStringView toggleCaption;
    QStringView name;
    QStringView material;
};

// The turning or the milling chapter's panel 1 to 3 in state 1 or 2; null
// for any other combination.
const PanelFace* panelFace(state::Subject subject, int panel, int face);

// The names and materials in their 20-point boxes and the captions on
// their toggle buttons.
std::vector<ui::PrintedText> toolPanelPrintedTexts();

} // namespace lessons
