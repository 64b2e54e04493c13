#include "ui/palette.h"

#include <QtGlobal>

namespace ui {

QColor colour(Palette p)
{
    const int n = static_cast<int>(p);
    static const QRgb table[16] = {
        0x000000,
        0x000080,
        0x008000,
        0x008080,
        0x800000,
        0x800080,
        0x808000,
        0xC0C0C0,
        0x808080,
        0x0000FF,
        0x00FF00,
        0x00FFFF,
        0xFF0000,
        0xFF00FF,
        0xFFFF00,
        0xFFFFFF,
    };
    Q_ASSERT(n >= 0 && n < 16);
    return QColor::fromRgb(table[qBound(0, n, 15)]);
}

} // namespace ui
