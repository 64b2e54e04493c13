#include "ui/zoomed_lines.h"

namespace ui {

ZoomedLines::ZoomedLines(qsizetype mostGlyphs)
    : cache_(mostGlyphs)
{
}

const QList<QGlyphRun>& ZoomedLines::keep(const Key& key, const QList<QGlyphRun>& glyphs)
{
    qsizetype cost = kEntryCost;
    for (const QGlyphRun& g : glyphs)
        cost += g.glyphIndexes().size();
    if (cost <= cache_.maxCost())
        cache_.insert(key, new QList<QGlyphRun>(glyphs), cost);
    return glyphs;
}

size_t qHash(const ZoomedLines::Key& k, size_t seed) { return qHashMulti(seed, k.text, k.font, k.scale, k.x); }

} // namespace ui
