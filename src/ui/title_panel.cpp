#include "ui/title_panel.h"

#include "ui/palette.h"

namespace ui {

void DrawTitlePanel(Canvas& c, const QString& title)
{
    DrawBevelledPanel(c, 180, 180, 9420, 620);
    c.setFontSize(15);
    c.setForeColor(colour(Palette::blue));
    c.setCurrentX(1000);
    c.setCurrentY(225);
    c.print(title);
}

} // namespace ui
