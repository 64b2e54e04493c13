#include "app/later_screen.h"

#include "ui/palette.h"

namespace app {

LaterScreen::LaterScreen(const QString& name)
    : ui::Screen(name)
{
    onPaint = [this] { Form_Paint(); };
    onMouseDown = [this](int, int, double, double) { leave(); };
    onKeyPress = [this](int& keyAscii) {
        keyAscii = 0;
        leave();
    };
}

QString LaterScreen::notice()
{
    return QStringLiteral("Dit onderdeel is in deze versie nog niet beschikbaar.");
}

void LaterScreen::Form_Paint()
{
    ui::Canvas& c = canvas();
    c.cls();
    c.setFontName(QStringLiteral("Arial"));
    c.setFontSize(12);
    c.setFontBold(true);
    c.setForeColor(ui::qb(1));
    const QString line = notice();
    c.setCurrentX((kWidthTwips - c.textWidth(line)) / 2);
    c.setCurrentY(3200);
    c.print(line);
    c.setFontSize(10);
    c.setFontBold(false);
    c.setForeColor(ui::qb(0));
    const QString back = QStringLiteral("Klik of druk op een toets om terug te gaan.");
    c.setCurrentX((kWidthTwips - c.textWidth(back)) / 2);
    c.setCurrentY(3700);
    c.print(back);
}

void LaterScreen::leave()
{
    hide();
}

} // namespace app
