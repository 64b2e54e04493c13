#pragma once
// The title bar of the login screen and the main menu: the program's title
// line in dark blue on a bevelled panel across the top of the screen.
#include "ui/canvas.h"

namespace app {

void DrawTitlePanel(ui::Canvas& c);

} // namespace app
