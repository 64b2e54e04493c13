#pragma once
// The tool panels of the lesson screen: three columns, each a picture, a
// name box, a material box, a toggle button that switches the picture
// between two versions of the tool, and a "Bewerk" button that opens the
// machining demonstration of the tool shown. The turning chapter (subject
// 1) and the milling chapter (subject 2) drive the same panels; the
// subject picks the faces; the lesson screen keeps each panel's face. The lesson screen places
// the controls; attachToolPanels gives them their behaviour.
namespace viewer {
class LessonScreen;
}

namespace lessons {

// Wires the panel buttons, Timer1 and the beep of Text1 on `form2`; the six
// boxes become read-only and take no focus.
void attachToolPanels(viewer::LessonScreen& form2);

// Toggle button of panel 1 to 3 (Command2, Command4, Command6): the other
// face, the picture centred in its column, no redraw of the page.
void togglePanel(viewer::LessonScreen& form2, int panel);
// The turning chapter's own switch of panel 1 to 3: the other face, the
// picture's bottom edge on y 4400.
void ToggleTurningToolPanel(viewer::LessonScreen& form2, int panel);
// "Bewerk" of panel 1 to 3 (Command1, Command3, Command5).
void bewerk(viewer::LessonScreen& form2, int panel);
// The demonstration screen set up for `demo` (2 x (panel - 1) + face) and
// shown over the lesson screen, which they leave as it is.
void StartTurningDemo(viewer::LessonScreen& form2, int demo);
void StartMillingDemo(viewer::LessonScreen& form2, int demo);

// The panel whose boxes blink on (subject, page); 0 for none.
int blinkingPanel(int subject, int page);
void Timer1_Timer(viewer::LessonScreen& form2);

// Where the pictures stand: the toggle buttons centre them on y 2775, the
// turning chapter's switch puts their bottom edge on y 4400.
inline constexpr double kPanelCentreY = 2775;
inline constexpr double kPanelBottom = 4400;
double panelCentreX(int panel);

} // namespace lessons
