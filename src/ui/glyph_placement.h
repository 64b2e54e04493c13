#pragma once
// Where the glyphs of a line of text stand on the pixel grid.
//
// The layout gives each glyph a fractional position from the font's own
// advances, but the glyphs are drawn without antialiasing from hinted
// outlines, whose ink is a little wider or narrower than the outline the
// advances belong to. Each glyph drawn at its rounded position therefore
// lands a pixel too near its neighbour or a pixel too far from it: two
// capitals touch, or a word seems to fall apart. Here every glyph gets a
// whole pixel position instead, chosen for the whole line at once: two
// neighbours keep the distance the layout gives them as nearly as whole
// pixels allow, letters whose outlines stand apart do not touch where the
// line has room for it, no gap is wider than the layout's rounded up, a
// blank keeps its width, each glyph stays within two pixels of where its
// rounded position would draw it, and the line's first and last glyphs
// stay there, so the line keeps its place among the pieces around it.
#include <QFont>
#include <QGlyphRun>
#include <QList>
#include <QPointF>
#include <QString>

namespace ui {

// What the gaps between neighbours are measured against.
enum class GapGuide {
    // The hinted ink, as it would stand drawn exactly where the layout puts
    // it: for glyphs of the layout's own size. Small faces are hinted a
    // pixel wider or narrower than their outlines, letter after letter, so
    // only their ink tells how much room the line leaves between them.
    Ink,
    // The outlines' gaps: for the device's larger glyphs placed on the
    // zoom-1 layout scaled. The drawing at the larger zooms was settled with
    // this rule; it keeps it.
    Outline,
};

// One line of text laid out without wrapping: its glyphs and where the
// layout puts them, relative to the line's start and baseline.
QList<QGlyphRun> lineGlyphs(const QString& text, const QFont& font);

// `run` is a line's glyphs at their layout positions, relative to `origin`
// (the start of the line, in device pixels; its baseline in y). Returns the
// glyphs' positions relative to the same origin, on its baseline, each one
// on a whole pixel.
QList<QPointF> gridPositions(const QGlyphRun& run, QPointF origin, GapGuide guide);

} // namespace ui
