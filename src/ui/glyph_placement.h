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
// stay there, so the line keeps its place among the pieces around it. A
// word whose gaps come out uneven where the font leaves them equal (one a
// pixel wider, its neighbour a pixel narrower) is placed again: first with
// its letters at the gaps of the font's design (its unhinted outlines at
// their layout positions), kept if the line is then even both by the
// design and by the font's hinted rendering; otherwise with its letters at
// the hinted rendering's distances, where the rules allow that. A word
// still uneven then is placed once more with its gaps held a pixel apart
// at most where the font leaves them equal, its letters allowed as near as
// the font's rendering draws them and a pixel farther, where that breaks
// no rule the placing so far keeps.
//
// What it costs: each glyph's ink is measured once per font and kept within
// a bound (GlyphInkCache, ui/glyph_ink.h); its outline row by row only
// where the ink rule asks for the gaps of the font's design, for a word
// whose drawn gaps differ by more than a pixel, and those rows are kept on
// disk for the next run (GlyphRowsStore, ui/glyph_rows_store.h). The lines drawn by
// drawPlacedText and drawPlacedDocument are kept once placed (PlacedGlyphs,
// ui/placed_glyphs.h), so a repaint places nothing again.
// The last pass weighs a word's choices over the word alone, the line
// around it costing the same for each.
//
// The rules' constants (glyph_placement.cpp): the fault each prevents, and
// the test that fails without it (the constant at 0, or at kRuleBroken for
// the dearer prices; the thresholds so that they never or always hold).
//
//   constant            fault it prevents                               test that fails without it
//   kGapOff             gaps drift from the layout's: a word squeezes   GlyphPlacement.TheLargerZooms-
//                       or stretches while each glyph keeps its place   PlaceGlyphsAsSettled
//   kRuleBroken         letters touch, or a word falls apart, to keep   CanvasText.TheLettersOfAWord-
//                       each glyph on its rounded place                 NeitherTouchNorFallApart
//   kLineEndMoved       a line's first or last glyph moves, and the     ToolkitGlyphs.CaptionsListRows-
//                       line leaves its place beside what is printed    AndMessageBoxesReadAsWordsAtZoomOne
//                       next to it
//   kMarkTouched        a line short of room closes the gap before a    GlyphPlacement.NoGlyphOfAWordInks-
//                       full stop or comma, which vanishes into the     APixelOfAnotherNorStandsFarther-
//                       letter                                          ThanTheFontPutsIt
//   kBlankShrunk        a blank shrinks to a letter's gap and two       CanvasText.EveryBlankIsWider-
//                       words read as one                               ThanTheGapsBetweenLetters (at 0)
//   kInkShared          two glyphs ink the same pixel where the line    GlyphPlacement.NoGlyphOfAWordInks-
//                       is short of room                                APixelOfAnother...
//   kOutlinesApart      at the larger zooms, letters whose outlines     GlyphPlacement.TheLargerZooms-
//                       stand apart drawn touching                      PlaceGlyphsAsSettled
//   kOutlinesOverlap    letters drawn over each other's columns where   GlyphPlacement.TheLargerZooms-
//                       their outlines only touch, or kept apart where  PlaceGlyphsAsSettled
//                       they overlap (zoom 1: upright letters)
//   kMarkHeightDivisor  full stops, commas and quotes priced as         GlyphPlacement.NoGlyphOfAWordInks-
//                       letters, so they are the first to touch         APixelOfAnother...
#include <QFont>
#include <QGlyphRun>
#include <QList>
#include <QPointF>
#include <QRectF>
#include <QString>

class QPainter;
class QPalette;
class QTextDocument;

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

// Draws `text` in the painter's font and pen inside `rect` as
// QPainter::drawText(rect, flags, text) lays it out (the same lines, the
// same alignment, tabs, mnemonics and clipping), with each line's glyphs
// placed by the ink rule: for the toolkit's own text at zoom 1, whose
// glyphs are of the layout's own size. The painter must map to the device
// by a whole-pixel translation. Returns false, drawing nothing, when it
// does not (the caller draws the text as usual then).
bool drawPlacedText(QPainter& painter, const QRectF& rect, int flags, const QString& text);

// Draws `document`, laid out, as a read-only text view shows it, with each
// line's glyphs placed by the ink rule: the text in `palette`'s text colour,
// the characters from `selectionStart` up to `selectionEnd` on the
// highlight in the highlighted text's colour. The painter's origin is the
// document's, and it must map to the device by a whole-pixel translation;
// returns false, drawing nothing, when it does not.
bool drawPlacedDocument(
    QPainter& painter, const QTextDocument& document, const QPalette& palette, int selectionStart, int selectionEnd);

} // namespace ui
