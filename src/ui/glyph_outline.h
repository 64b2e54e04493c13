#pragma once
// A glyph's outline as the toolkit gives it (QRawFont::pathForGlyph), read
// without disturbing the face the text is drawn with.
//
// The toolkit reads an outline from the same FreeType face that renders
// the font's glyphs, setting it to the font's design size and its hinting
// to the outline's mode first; the next glyph drawn in any size of that
// file then sets both back, and the font's whole hinting program runs
// again each time. Measuring a line's new glyphs asks for an outline and a
// drawn glyph in turns, so each glyph paid for that program twice. The
// program's own faces are therefore read here from a FreeType face of
// their own that stays at the design size, and scaled and turned into a
// path as the toolkit does it, point for point.
#include <QPainterPath>
#include <QRawFont>

#include <memory>

namespace ui {

class GlyphOutlines {
public:
    // The outlines of `font`'s glyphs: from a face of their own where
    // `font` is drawn from one of the program's font files (the same
    // version of it), else asked of `font` itself.
    explicit GlyphOutlines(const QRawFont& font);
    ~GlyphOutlines();
    GlyphOutlines(const GlyphOutlines&) = delete;
    GlyphOutlines& operator=(const GlyphOutlines&) = delete;

    QPainterPath operator()(quint32 glyph) const;

    // Closes the faces of their own, each of which maps its font file a
    // second time beside the toolkit's mapping; the next outlines read
    // open them again. Nothing while any outlines are alive (false then).
    static bool closeFaces();

    // Whether the outlines come from a face of their own.
    bool ownFace() const { return face_ != nullptr; }
    // For a face of their own: a name for the font's file at this size, and
    // what sets these outlines apart from any other file's or version's
    // (the file's header table, the size's scale, FreeType's version).
    QString sizeName() const;
    QByteArray identity() const;

    struct Face;

private:
    QRawFont font_;
    Face* face_ = nullptr; // one per file, open until closeFaces()
    const char* file_ = nullptr;
    long xScale_ = 0;
    long yScale_ = 0;
};

} // namespace ui
