#pragma once
// What the menus' buttons and events change in the shared state. The screens
// call these and then show, hide or redraw.
#include "menus/catalogue.h"

#include <vector>

namespace menus {

// A subject button of the main menu: the subject becomes current, help
// starts again, and the returned settings are applied to the sub-menu's
// buttons before it is shown.
std::vector<ButtonSetting> openSubject(int subject);

// "Hoofdmenu" of the sub-menu and "Stoppen" of the main menu: help starts again.
void leaveSubMenu();
void leaveMainMenu();

// "Behaalde Cijfers": the demonstration screen shows the pupil's results table.
void openResultsTable();

// The main menu's one-time set-up: true the first time (the screen then
// whitens the backgrounds), after which the menu counts as ready and help
// starts at 0; false ever after.
bool takeOneTimeSetUp();

// The main menu's redraw ends by clearing the one-shot repaint suppressor,
// which the main menu itself never honours.
void mainMenuDrawn();

// The sub-menu's activation clears the suppressor; its paint draws when the
// suppressor is clear, and otherwise clears it and draws nothing.
void subMenuActivated();
bool subMenuPaintWanted();

} // namespace menus
