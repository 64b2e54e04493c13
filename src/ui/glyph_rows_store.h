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
//
// The program also comes with rows: its build measures the outlines of
// every character of its code page in each of its faces at the sizes its
// texts and controls take at zoom 1 (ui/glyph_rows_seed.h), and puts them
// in its program folder. They are read, never written, after the user's
// own, under the same checks: a program whose font files or toolkit differ
// from those it was built with finds none of them current and measures as
// before. So the first start on a computer does not fill what the build
// already filled.
#include "ui/glyph_outline.h"

#include <QByteArray>
#include <QString>

#include <map>

namespace ui {

struct GlyphInk;

class GlyphRowsStore {
public:
    // Keeps the rows in `folder` from now on, and reads those the program
    // came with from `shipped` (read only); an empty folder closes each.
    static void open(const QString& folder, const QString& shipped = QString());
    // Whether rows are kept (a folder of the user's is open).
    static bool isOpen();
    // Writes the rows kept since the last write, and lets go of the files
    // read. It runs by itself once the program has rested a moment after
    // keeping rows, and when it quits.
    static void flush();

    // Writes `rows` (each glyph's outline rows) of the font whose outlines
    // are `outlines` into `folder` as a file of the rows a program comes
    // with, to be read from there through open()'s `shipped`.
    static bool writeShipped(
        const QString& folder, const GlyphOutlines& outlines, const std::map<quint32, GlyphInk>& rows);

    // The rows of one font, whose outlines are `outlines`: from the store
    // where it holds them, else kept there once measured.
    class Font {
    public:
        // Fills `ink`'s outline rows with those stored for `glyph`.
        bool find(const GlyphOutlines& outlines, quint32 glyph, GlyphInk& ink);
        // Keeps `ink`'s outline rows for `glyph`.
        void keep(const GlyphOutlines& outlines, quint32 glyph, const GlyphInk& ink);

    private:
        // Where this font's rows are kept and shipped and what their files
        // start with, found when first asked for; false where neither is.
        bool located(const GlyphOutlines& outlines);
        bool asked_ = false;
        QString path_; // empty: nothing is kept for this font
        QString shippedPath_; // empty: the program came with none
        QByteArray identity_;
        QByteArray shippedHead_;
    };
};

} // namespace ui
