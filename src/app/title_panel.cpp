#include "app/title_panel.h"

#include "app/texts.h"
#include "ui/palette.h"

namespace app {

void DrawTitlePanel(ui::Canvas& c)
{
    ui::DrawBevelledPanel(c, 180, 180, 9420, 620);
    c.setFontSize(15);
    c.setForeColor(ui::qb(1));
    c.setCurrentX(1000);
    c.setCurrentY(225);
    c.print(titleLine());
}

} // namespace app
