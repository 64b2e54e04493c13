#include "ui/glyph_rows_seed.h"

#include "platform/cp1252.h"
#include "ui/fonts.h"
#include "ui/glyph_ink.h"
#include "ui/glyph_outline.h"
#include "ui/glyph_rows_store.h"

#include <QDir>
#include <QRawFont>

#include <algorithm>
#include <array>
#include <cstdio>
#include <map>
#include <vector>

namespace ui {

namespace {

// Besides the font table's sizes, which the canvas's texts take in any
// face: the sizes that controls' captions take at zoom 1 as they fit their
// fonts to their heights. A size measured nowhere is measured when it is
// first drawn, as before.
constexpr std::array<int, 2> kControlSizes {13, 22};

// Every character with a byte of its own in Windows-1252 that draws ink.
QString codePageCharacters()
{
    QString characters;
    for (int byte = 0x21; byte <= 0xFF; ++byte) {
        const QChar c = platform::cp1252::toUnicode(static_cast<unsigned char>(byte));
        if (c.isPrint() && !c.isSpace())
            characters += c;
    }
    return characters;
}

} // namespace

std::vector<int> shippedRowSizes()
{
    std::vector<int> sizes(kControlSizes.begin(), kControlSizes.end());
    for (const FontMetricRow& row : Fonts::table())
        sizes.push_back(row.glyphPx);
    std::sort(sizes.begin(), sizes.end());
    sizes.erase(std::unique(sizes.begin(), sizes.end()), sizes.end());
    return sizes;
}

bool writeShippedRows(const QString& folder)
{
    // Only the store's own folder inside `folder` is written anew.
    QDir(folder + QStringLiteral("/glyph-rows")).removeRecursively();
    const QString characters = codePageCharacters();
    const std::vector<int> sizes = shippedRowSizes();
    bool written = true;
    for (const FontFace& face : Fonts::faces()) {
        for (const int size : sizes) {
            const QRawFont font(Fonts::filePath(face), size);
            const GlyphOutlines outlines(font);
            if (!outlines.ownFace()) {
                std::fprintf(stderr, "The face %s cannot be read from its own file.\n", face.file);
                written = false;
                continue;
            }
            std::map<quint32, GlyphInk> rows;
            for (const quint32 glyph : font.glyphIndexesForString(characters))
                if (glyph != 0 && !rows.contains(glyph))
                    measureOutline(outlines(glyph), true, rows[glyph]);
            if (!GlyphRowsStore::writeShipped(folder, outlines, rows)) {
                std::fprintf(stderr, "The rows of %s at %d pixels cannot be written.\n", face.file, size);
                written = false;
            }
        }
    }
    return written;
}

} // namespace ui
