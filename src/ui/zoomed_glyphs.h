#pragma once
// The glyphs of a printed line at a zoom above 1.
//
// The layout is the zoom-1 one: a line starts and ends, and what is printed
// after it goes on, where the zoom-1 line puts it times the zoom, so tab
// columns and pieces printed one after another keep their places at every
// zoom. Inside the line the device's larger glyphs stand where the device
// font's own rendering puts them, stretched or squeezed alike to the
// zoom-1 line's width times the zoom (the zoom-1 font's hinted advances
// differ from the device's: times the zoom, each glyph at its zoom-1 place
// would letter-space bold text and cramp its blanks). Each glyph stands on
// a whole device pixel, and one that would then touch the glyph before it,
// where the device font's own rendering keeps the two apart, moves until it
// does not.
#include <QFont>
#include <QGlyphRun>
#include <QList>
#include <QString>

namespace ui {

// `text` as one line in `font` (the zoom-1 font), drawn in `deviceFont` (the
// same face at the device's size) `scale` device pixels to a zoom-1 pixel,
// the line starting at `startX` device pixels: the device font's glyphs,
// each at the whole device pixel it is drawn at (x from the device's left,
// on the baseline: drawn from (0, baseline), no fraction of a pixel can
// move a glyph). A line drawn before from the same start in the same fonts
// is not worked out again.
QList<QGlyphRun> zoomedLine(
    const QString& text, const QFont& font, const QFont& deviceFont, double scale, double startX);

// `text` laid out as one line in `font`, without wrapping: its glyphs and
// where the font engine puts them from the line's start on its baseline.
QList<QGlyphRun> lineGlyphs(const QString& text, const QFont& font);

} // namespace ui
