#pragma once
// The scanline flood fill behind the canvas's Paint, on one image.
#include <QImage>
#include <QPoint>
#include <QRect>

namespace ui {

enum class FloodMode { UpToBorder, Surface };

// Fills the 4-connected area around seed: with UpToBorder every pixel that is
// not `colour`'s, with Surface every pixel that is. Returns the bounding
// rectangle of what was filled (empty when the seed is outside the image or
// not part of such an area).
QRect scanlineFill(QImage& image, QPoint seed, QRgb colour, FloodMode mode, QRgb fill);

} // namespace ui
