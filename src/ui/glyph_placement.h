#pragma once
// Where the glyphs of a line of text stand on the pixel grid.
//
// The layout gives each glyph a fractional position from the font's own
// advances, but the glyphs are drawn without antialiasing from hinted
// outlines, whose ink is a little wider or narrower than the outline the
// advances belong to. Each glyph drawn at its rounded position therefore
// lands a pixel too near its neighbour or a pixel too far from it: two
// capitals touch, or a word seems to fall apart. Here every
// glyph gets a whole pixel position instead, chosen for the whole line at
// once: the empty columns between two neighbours follow the gap the layout
// leaves between their outlines (no touching where it leaves a gap, no gap
// wider than the one it leaves), each glyph's ink stays as near as that
// allows to where the layout centres it and within two pixels of where its
// rounded position would draw it, and the line's first and last glyphs
// stay there, so the line keeps its place among the pieces around it.
#include <QGlyphRun>
#include <QList>
#include <QPointF>

namespace ui {

// `run` is a line's glyphs at their layout positions, relative to `origin`
// (the start of the line, in device pixels; its baseline in y). Returns the
// glyphs' positions relative to the same origin, on its baseline, each one
// such that the glyph's left edge falls on a whole pixel.
QList<QPointF> gridPositions(const QGlyphRun& run, QPointF origin);

} // namespace ui
