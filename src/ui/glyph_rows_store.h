#pragma once
// The outline rows of glyphs measured in an earlier run, kept on disk.
//
// Working out which rows a glyph's outline covers at kFine times its size
// costs about a quarter of a million instructions (ui/outline_fill.h; the
// toolkit's own fill, for a font that is not the program's, some 1.4
// million), and a start or a screen's first paint at zoom 1 needs a few
// dozen: a fair part of what a first paint costs. The rows depend on
// nothing but the font file, the size and the toolkit that fills them, so
// they are kept, per font file and size, in the user's cache folder, and a
// later run reads them instead of filling again. A file whose head does
// not name this very font file, size, FreeType and toolkit is not used,
// and an entry whose check does not hold is measured again: the rows read
// are always the rows a fill would give.
//
// The store is closed until open() names a folder (the program's main
// names the user's cache folder): a test, or a measurement of the
// benchmark, fills every outline itself unless it opens one of its own.
#include "ui/glyph_outline.h"

#include <QByteArray>
#include <QString>

namespace ui {

struct GlyphInk;

class GlyphRowsStore {
public:
    // Keeps the rows in `folder` from now on; an empty folder closes it.
    static void open(const QString& folder);
    static bool isOpen();
    // Writes the rows kept since the last write, and lets go of the files
    // read. It runs by itself once the program has rested a moment after
    // keeping rows, and when it quits.
    static void flush();

    // The rows of one font, whose outlines are `outlines`: from the store
    // where it holds them, else kept there once measured.
    class Font {
    public:
        // Fills `ink`'s outline rows with those stored for `glyph`.
        bool find(const GlyphOutlines& outlines, quint32 glyph, GlyphInk& ink);
        // Keeps `ink`'s outline rows for `glyph`.
        void keep(const GlyphOutlines& outlines, quint32 glyph, const GlyphInk& ink);

    private:
        // Where this font's rows are kept and what its file starts with,
        // found when first asked for; false where nothing is stored.
        bool located(const GlyphOutlines& outlines);
        bool asked_ = false;
        QString path_; // empty: nothing is stored for this font
        QByteArray identity_;
    };
};

} // namespace ui
