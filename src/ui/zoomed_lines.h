#pragma once
// The zoomed lines drawn lately (ui::zoomedLine), kept for the next
// redraw: a screen draws the same texts in the same font at the same places
// each time it is painted, and laying them out and placing their glyphs
// costs far more than drawing them. A line is zoomed the same way wherever
// it stands in y, so its text, fonts, scale and start in x say all.
// Bounded by the glyphs it holds; the lines used longest ago go first.
#include <QCache>
#include <QGlyphRun>
#include <QList>
#include <QString>

namespace ui {

class ZoomedLines {
public:
    struct Key {
        QString text;
        QString font;
        double scale;
        double x;
        bool operator==(const Key&) const = default;
    };

    explicit ZoomedLines(qsizetype mostGlyphs = kMostGlyphs);

    // The line kept for `key`, or null.
    const QList<QGlyphRun>* find(const Key& key) { return cache_.object(key); }
    // Keeps the line `glyphs` for `key` (not one larger than the whole cache).
    const QList<QGlyphRun>& keep(const Key& key, const QList<QGlyphRun>& glyphs);
    // The glyphs held, with each line's own bookkeeping.
    qsizetype glyphsHeld() const { return cache_.totalCost(); }

private:
    static constexpr qsizetype kEntryCost = 8; // a line's own bookkeeping, in glyphs
    static constexpr qsizetype kMostGlyphs = 40000;
    QCache<Key, QList<QGlyphRun>> cache_;
};

size_t qHash(const ZoomedLines::Key& k, size_t seed = 0);

} // namespace ui
