#pragma once
// What the menus' buttons change in the session. The screens call these and
// then show, hide or redraw.
#include "menus/catalogue.h"

#include <vector>

namespace menus {

// A subject button of the main menu: the subject becomes current, and the
// returned settings are applied to the sub-menu's buttons before it is shown.
std::vector<ButtonSetting> openSubject(state::Subject subject);

// "Behaalde Cijfers": the demonstration screen shows the pupil's results table.
void openResultsTable();

} // namespace menus
