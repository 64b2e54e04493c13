#pragma once
// Which pixels the toolkit's painter covers when it fills a glyph's outline
// without antialiasing, row by row, worked out without painting.
//
// The glyph placement compares the gaps of the font's design on an outline
// filled at kFine times its size (GlyphInk::fineRows, ui/glyph_ink.h), and
// it was settled on the rows the toolkit's fill gives. That fill cuts each
// curve of a small glyph into up to 512 lines before it scans them, over a
// million instructions a glyph, most of them for lines between two
// pixel rows that decide nothing. Here the curves are cut exactly as the
// toolkit cuts them, to the bit, but a piece whose points all lie between
// the same two row centres is not cut further: its lines cross no row, so
// only its end point counts. Each line that crosses rows is then scanned
// with the toolkit's fixed-point steps. The rows come out the toolkit's own
// (a test holds them against the toolkit's fill for the glyphs of the
// program's faces at every size from 8 to 40 pixels), at a fifth of the cost.
#include <QPainterPath>
#include <QPoint>
#include <QSize>

#include <utility>
#include <vector>

namespace ui {

// `path` filled as a painter on an image of `size` fills it, translated by
// -`corner` and then scaled by `scale`, without antialiasing: per row of the
// image, the first and the last column covered (first > last where none is).
std::vector<std::pair<int, int>> filledRows(const QPainterPath& path, QPoint corner, int scale, QSize size);

} // namespace ui
