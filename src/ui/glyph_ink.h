#pragma once
// What the glyph placement knows of a glyph: its ink as it is drawn and the
// extent of its outline, measured once per font and kept for the next
// lines within a bound.
#include "ui/glyph_outline.h"
#include "ui/glyph_rows_store.h"

#include <QPainterPath>
#include <QRawFont>
#include <QString>

#include <cstddef>
#include <list>
#include <tuple>
#include <unordered_map>
#include <utility>
#include <vector>

namespace ui {

// How many times finer than a pixel the outlines are measured.
constexpr int kFine = 16;

// A glyph's ink as it is drawn (hinted, no antialiasing), in pixels from
// the point it is drawn at, and the extent of its outline.
struct GlyphInk {
    int left = 0; // first column with ink
    int width = 0; // columns from the first to the last with ink; 0: a blank
    int top = 0; // first row with ink, from the baseline
    // Row by row from `top` down, the first and the last column with ink
    // (first > last: none in that row).
    std::vector<std::pair<int, int>> rows;
    double outlineLeft = 0;
    double outlineRight = 0;
    // Only where the gaps of the font's design are asked for (the ink rule
    // at zoom 1, a word whose evenness depends on them): the outline filled
    // at kFine times the size, row by row from `fineTop`, the first and the
    // last fine column it covers.
    bool outlineMeasured = false;
    int fineTop = 0;
    std::vector<std::pair<short, short>> fineRows;

    // The memory it holds, in bytes.
    size_t bytes() const;
};

// Measures the glyph whose outline is `path`, drawn with `font`, without
// its outline's rows.
GlyphInk measureGlyph(const QRawFont& font, quint32 glyph, const QPainterPath& path);
// Adds the rows of `path`, the glyph's outline, to `ink`, its measure;
// `ownFace`: the outline is read from one of the program's own faces
// (GlyphOutlines::ownFace), whose rows are worked out without painting.
void measureOutline(const QPainterPath& path, bool ownFace, GlyphInk& ink);

// The glyphs measured lately, per font. A line asks for
// its font's glyphs between begin() and the next begin(): what it was given
// stays where it is stored until then. begin() drops the fonts used longest
// ago while the glyphs held take more than the bound.
class GlyphInkCache {
public:
    explicit GlyphInkCache(size_t mostBytes);

    // The glyphs of `font`, for one line.
    class Font {
    public:
        const GlyphInk& operator[](quint32 glyph);
        // The same, with its outline's rows.
        const GlyphInk& outlined(quint32 glyph);

    private:
        friend class GlyphInkCache;
        Font(GlyphInkCache& cache, const QRawFont& font);
        GlyphInk& measured(quint32 glyph);
        GlyphInkCache& cache_;
        QRawFont font_;
        GlyphOutlines outline_;
        GlyphRowsStore::Font store_;
        std::unordered_map<quint32, GlyphInk>& glyphs_;
        // The outlines read for this line: a glyph measured in it whose
        // outline's rows are asked for later in the line is not read again.
        std::unordered_map<quint32, QPainterPath> outlines_;
    };
    Font begin(const QRawFont& font);

    size_t bytes() const { return bytes_; }

    // The cache the placement uses.
    static GlyphInkCache& instance();

private:
    using Key = std::tuple<QString, QString, double, int, int>;
    struct Entry {
        Key key;
        std::unordered_map<quint32, GlyphInk> glyphs;
    };
    size_t mostBytes_;
    size_t bytes_ = 0;
    std::list<Entry> fonts_; // the font used last first
};

} // namespace ui
