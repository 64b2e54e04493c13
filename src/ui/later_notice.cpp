#include "ui/later_notice.h"

#include "ui/canvas.h"
#include "ui/palette.h"
#include "ui/screen.h"

namespace ui {

void drawLaterNotice(Canvas& c, bool howToGoBack)
{
    c.cls();
    c.setFontName(QStringLiteral("Arial"));
    c.setFontSize(12);
    c.setFontBold(true);
    c.setForeColor(colour(Palette::blue));
    const QString line = laterNotice();
    c.setCurrentX((Screen::kWidthTwips - c.textWidth(line)) / 2);
    c.setCurrentY(3200);
    c.print(line);
    if (!howToGoBack)
        return;
    c.setFontSize(10);
    c.setFontBold(false);
    c.setForeColor(colour(Palette::black));
    const QString back = laterNoticeBack();
    c.setCurrentX((Screen::kWidthTwips - c.textWidth(back)) / 2);
    c.setCurrentY(3700);
    c.print(back);
}

} // namespace ui
