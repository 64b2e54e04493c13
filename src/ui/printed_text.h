#pragma once
// A text of a texts table together with the box it is printed in, so that one
// test can measure every text the program shows against its box with the
// screens' own font metrics.
#include <QString>
#include <QStringView>

namespace ui {

struct PrintBox {
    QStringView font; // "Arial", "Arial Narrow" or "MS Sans Serif"
    double points;
    bool bold;
    double widthTwips; // room for the widest line
    // A control's caption: the toolkit draws it in the control's own font
    // (Fonts::controlFont), made smaller where the control is lower than
    // that font (`heightTwips`; 0: high enough at every zoom).
    bool control = false;
    double heightTwips = 0;
};

// A message box is as wide as its longest line needs, up to the stage's
// width; its lines are measured in the message font.
inline constexpr PrintBox kMessageBox {u"MS Sans Serif", 8.25, false, 9600};

struct PrintedText {
    QString text; // lines separated by CR, LF or CR LF
    PrintBox box;
};

} // namespace ui
