#pragma once
#include <QColor>

namespace ui {

// The 16-colour palette, 0 black to 15 white.
QColor qb(int n);
inline QColor rgb(int r, int g, int b) { return QColor(r, g, b); }

} // namespace ui
