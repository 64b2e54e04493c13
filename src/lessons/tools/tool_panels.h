#pragma once
// The tool panels of the lesson screen: three columns, each a picture, a
// name box, a material box, a toggle button that switches the picture
// between two versions of the tool, and a "Bewerk" button that opens the
// machining demonstration of the tool shown. The turning and the milling
// chapter drive the same panels; the subject picks the faces; the lesson
// screen keeps each panel's face. The lesson screen places the controls;
// attachToolPanels gives them their behaviour.
#include "state/keys.h"

namespace viewer {
class LessonScreen;
}

namespace lessons {

// Wires the panel buttons, blinkTimer and the beep of leftMaterialBox on `lesson`; the six
// boxes become read-only and take no focus.
void attachToolPanels(viewer::LessonScreen& lesson);

// Toggle button of panel 1 to 3 (leftToggleButton, middleToggleButton, rightToggleButton): the other
// face, the picture centred in its column, no redraw of the page.
void togglePanel(viewer::LessonScreen& lesson, int panel);
// The turning chapter's own switch of panel 1 to 3: the other face, the
// picture's bottom edge on y 4400.
void ToggleTurningToolPanel(viewer::LessonScreen& lesson, int panel);
// "Bewerk" of panel 1 to 3 (leftDemoButton, middleDemoButton, rightDemoButton).
void startDemonstration(viewer::LessonScreen& lesson, int panel);
// The demonstration screen set up for `demo` (2 x (panel - 1) + face) and
// shown over the lesson screen, which they leave as it is.
void StartTurningDemo(viewer::LessonScreen& lesson, int demo);
void StartMillingDemo(viewer::LessonScreen& lesson, int demo);

// The panel whose boxes blink on a page of the subject's chapter; 0 for none.
int blinkingPanel(state::Subject subject, int page);
void onBlinkTimer(viewer::LessonScreen& lesson);

// Where the pictures stand: the toggle buttons centre them on y 2775, the
// turning chapter's switch puts their bottom edge on y 4400.
inline constexpr double kPanelCentreY = 2775;
inline constexpr double kPanelBottom = 4400;
double panelCentreX(int panel);

} // namespace lessons
