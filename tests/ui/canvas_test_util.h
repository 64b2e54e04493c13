#pragma once
// Pixel helpers for canvas tests: which pixels of the display carry a colour.
#include "ui/canvas.h"
#include "ui/fonts.h"

#include <QColor>
#include <QFontMetrics>
#include <QRect>
#include <QString>

#include <algorithm>
#include <vector>

namespace canvas_test {

struct Ink {
    QRect bounds; // bounding rectangle of the pixels, empty when none
    int count = 0;
};

inline Ink inkOf(const QImage& image, const QColor& colour)
{
    const QRgb wanted = colour.rgb() & RGB_MASK;
    // The canvas's images hold their pixels as they are: read through each
    // row's pointer, not pixel() by pixel, since tests read many images of
    // a million pixels at the largest zoom.
    const bool direct = image.format() == QImage::Format_RGB32 || image.format() == QImage::Format_ARGB32;
    Ink ink;
    int left = image.width(), right = -1, top = image.height(), bottom = -1;
    for (int y = 0; y < image.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if (((direct ? row[x] : image.pixel(x, y)) & RGB_MASK) == wanted) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
                ++ink.count;
            }
    }
    if (ink.count > 0)
        ink.bounds = QRect(QPoint(left, top), QPoint(right, bottom));
    return ink;
}

inline Ink inkOf(const ui::Canvas& c, const QColor& colour) { return inkOf(c.display(), colour); }

// The y under the lowest pixel row that text printed at `top` in `points`
// on `c` (its face and weight) can ink, descenders included, from the
// glyph font's own metrics.
inline double inkBottom(const ui::Canvas& c, double top, double points)
{
    const QFontMetrics fm(ui::Fonts::canvasFont(c.fontName(), points, c.fontBold()));
    return (ui::px(top) + fm.ascent() + fm.descent() + 1) * 15.0;
}
inline double inkBottom(const ui::Canvas& c, const ui::DrawRecord& text)
{
    return inkBottom(c, text.y1, text.fontSize);
}

// The ink of one printed text of a draw log drawn alone, as `screen`
// prints it (face and weight), at `zoom`: its pixels in that zoom's image.
// Drawn on a small canvas whose corner lies on a pixel that every zoom of
// the stage maps to a whole device pixel.
inline Ink inkAlone(const ui::Canvas& screen, const ui::DrawRecord& text, double zoom)
{
    const int left = ui::px(text.x1) / 20 * 20;
    const int top = ui::px(text.y1) / 20 * 20;
    ui::Canvas c(screen.widthPx() - left, 80);
    c.setDeviceScale(zoom);
    c.pset(0, 0, Qt::white); // the images made before the text, as on a screen
    c.setFontName(screen.fontName());
    c.setFontBold(screen.fontBold());
    c.setFontSize(text.fontSize);
    c.setCurrentX(text.x1 - left * 15.0);
    c.setCurrentY(text.y1 - top * 15.0);
    c.printOn(text.text);
    Ink ink = inkOf(zoom > 1 ? c.deviceDisplay() : c.display(), Qt::black);
    ink.bounds.translate(qRound(left * zoom), qRound(top * zoom));
    return ink;
}

// Whether the screen still shows every pixel of that text: nothing drawn
// after it covered any of its ink.
inline bool shownWhole(const ui::Canvas& screen, const ui::DrawRecord& text, double zoom)
{
    const Ink alone = inkAlone(screen, text, zoom);
    const QImage& shown = zoom > 1 ? screen.deviceDisplay() : screen.display();
    return inkOf(shown.copy(alone.bounds), text.colour).count == alone.count;
}

// The colour of the canvas's own image at (x, y) in twips.
inline QColor pixelAt(const ui::Canvas& c, double x, double y) { return c.pixel(ui::px(x), ui::px(y)); }

// The texts of a draw log, in the order they were printed.
inline std::vector<QString> textsOf(const std::vector<ui::DrawRecord>& log)
{
    std::vector<QString> texts;
    for (const ui::DrawRecord& r : log)
        if (r.kind == ui::DrawRecord::Text)
            texts.push_back(r.text);
    return texts;
}

// Twips of a pixel position.
constexpr double tw(int pixels) { return pixels * 15.0; }

} // namespace canvas_test
