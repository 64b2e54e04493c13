#pragma once
#include <QColor>

namespace ui {

// The 16 colours of the screens, numbered as the lesson texts and the
// drawings number them: 0 black to 15 white.
enum class Palette : int {
    black = 0,
    blue = 1,
    green = 2,
    cyan = 3,
    red = 4, // a dark red
    magenta = 5,
    brown = 6,
    lightGrey = 7, // the grey of the screens and buttons
    darkGrey = 8,
    lightBlue = 9,
    lightGreen = 10,
    lightCyan = 11,
    lightRed = 12,
    lightMagenta = 13,
    yellow = 14,
    white = 15,
};
QColor colour(Palette p);
inline QColor rgb(int r, int g, int b) { return QColor(r, g, b); }

} // namespace ui
