#include "ui/glyph_ink.h"
#include "ui/outline_fill.h"

#include <QGlyphRun>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <climits>
#include <cmath>

namespace ui {

namespace {

// The outline `path` filled at kFine times the size, row by row. Only
// whether a fine pixel is covered counts: the toolkit's painter fills the
// outline on an image of one byte a pixel, each row read from its ends
// inwards; for the program's own faces (`worked`) the same rows are worked
// out without painting (ui/outline_fill.h).
void measureOutlineRows(const QPainterPath& path, const QRectF& outline, bool worked, GlyphInk& ink)
{
    const QPoint corner(static_cast<int>(std::floor(outline.left() * kFine)) - 2,
        static_cast<int>(std::floor(outline.top() * kFine)) - 2);
    const QSize size(static_cast<int>(std::ceil(outline.width() * kFine)) + 5,
        static_cast<int>(std::ceil(outline.height() * kFine)) + 5);
    ink.fineTop = corner.y();
    ink.fineRows.reserve(size_t(size.height()));
    auto keep = [&](int first, int last) {
        if (first > last)
            ink.fineRows.emplace_back(SHRT_MAX, SHRT_MIN);
        else
            ink.fineRows.emplace_back(short(corner.x() + first), short(corner.x() + last));
    };
    if (worked) {
        for (const auto& [first, last] : filledRows(path, corner, kFine, size))
            keep(first, last);
        return;
    }
    QImage fine(size, QImage::Format_Alpha8);
    fine.fill(0);
    {
        QPainter p(&fine);
        p.setRenderHint(QPainter::Antialiasing, false);
        p.translate(-QPointF(corner));
        p.scale(kFine, kFine);
        p.fillPath(path, Qt::black);
    }
    const int width = fine.width();
    for (int y = 0; y < fine.height(); ++y) {
        const uchar* row = fine.constScanLine(y);
        int first = 0;
        while (first < width && !row[first])
            ++first;
        int last = width - 1;
        while (last > first && !row[last])
            --last;
        keep(first, first == width ? -1 : last);
    }
}

// The hinted glyph drawn alone without antialiasing, row by row.
void measureInk(const QRawFont& font, quint32 glyph, const QRectF& outline, GlyphInk& ink)
{
    const QRectF box = font.boundingRect(glyph).united(outline);
    const int margin = 4;
    const int x0 = margin - static_cast<int>(std::floor(std::min(0.0, box.left())));
    const int y0 = margin - static_cast<int>(std::floor(std::min(0.0, box.top())));
    QImage img(x0 + static_cast<int>(std::ceil(std::max(0.0, box.right()))) + margin,
        y0 + static_cast<int>(std::ceil(std::max(0.0, box.bottom()))) + margin, QImage::Format_RGB32);
    img.fill(Qt::white);
    {
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing, false);
        p.setRenderHint(QPainter::TextAntialiasing, false);
        p.setPen(Qt::black);
        QGlyphRun one;
        one.setRawFont(font);
        one.setGlyphIndexes({glyph});
        one.setPositions({QPointF(0, 0)});
        p.drawGlyphRun(QPointF(x0, y0), one);
    }
    std::vector<std::pair<int, int>> rows(size_t(img.height()), {INT_MAX, INT_MIN});
    int first = INT_MAX;
    int last = INT_MIN;
    int top = INT_MAX;
    int bottom = INT_MIN;
    for (int y = 0; y < img.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(img.constScanLine(y));
        auto& [rowFirst, rowLast] = rows[size_t(y)];
        for (int x = 0; x < img.width(); ++x)
            if ((row[x] & RGB_MASK) != (QRgb(0xffffff))) {
                rowFirst = std::min(rowFirst, x - x0);
                rowLast = x - x0;
            }
        if (rowFirst > rowLast)
            continue;
        first = std::min(first, rowFirst);
        last = std::max(last, rowLast);
        top = std::min(top, y);
        bottom = y;
    }
    if (last >= first) {
        ink.left = first;
        ink.width = last - first + 1;
        ink.top = top - y0;
        ink.rows.assign(rows.begin() + top, rows.begin() + bottom + 1);
    }
}

} // namespace

size_t GlyphInk::bytes() const
{
    return sizeof(GlyphInk) + rows.capacity() * sizeof(rows[0]) + fineRows.capacity() * sizeof(fineRows[0]);
}

GlyphInk measureGlyph(const QRawFont& font, quint32 glyph, const QPainterPath& path)
{
    GlyphInk ink;
    const QRectF outline = path.boundingRect();
    ink.outlineLeft = outline.left();
    ink.outlineRight = outline.right();
    measureInk(font, glyph, outline, ink);
    return ink;
}

void measureOutline(const QPainterPath& path, bool ownFace, GlyphInk& ink)
{
    if (!path.boundingRect().isEmpty())
        measureOutlineRows(path, path.boundingRect(), ownFace, ink);
    ink.outlineMeasured = true;
}

GlyphInkCache::GlyphInkCache(size_t mostBytes)
    : mostBytes_(mostBytes)
{
}

GlyphInkCache::Font::Font(GlyphInkCache& cache, const QRawFont& font)
    : cache_(cache)
    , font_(font)
    , outline_(font)
    , glyphs_(cache.fonts_.front().glyphs)
{
}

GlyphInk& GlyphInkCache::Font::measured(quint32 glyph)
{
    auto it = glyphs_.find(glyph);
    if (it == glyphs_.end()) {
        const QPainterPath& path = outlines_.try_emplace(glyph, outline_(glyph)).first->second;
        it = glyphs_.emplace(glyph, measureGlyph(font_, glyph, path)).first;
        cache_.bytes_ += it->second.bytes();
    }
    return it->second;
}

const GlyphInk& GlyphInkCache::Font::operator[](quint32 glyph) { return measured(glyph); }

const GlyphInk& GlyphInkCache::Font::outlined(quint32 glyph)
{
    GlyphInk& ink = measured(glyph);
    if (!ink.outlineMeasured) {
        cache_.bytes_ -= ink.bytes();
        if (!store_.find(outline_, glyph, ink)) {
            auto path = outlines_.find(glyph);
            measureOutline(path != outlines_.end() ? path->second : outline_(glyph), outline_.ownFace(), ink);
            store_.keep(outline_, glyph, ink);
        }
        cache_.bytes_ += ink.bytes();
    }
    return ink;
}

GlyphInkCache::Font GlyphInkCache::begin(const QRawFont& font)
{
    const Key key {font.familyName(), font.styleName(), font.pixelSize(), int(font.weight()), int(font.style())};
    auto it = std::find_if(fonts_.begin(), fonts_.end(), [&](const Entry& e) { return e.key == key; });
    if (it != fonts_.end())
        fonts_.splice(fonts_.begin(), fonts_, it);
    else
        fonts_.push_front({key, {}});
    // Only fonts other than the line's own go; a single font holds no more
    // than its glyphs.
    while (bytes_ > mostBytes_ && fonts_.size() > 1) {
        for (const auto& [glyph, ink] : fonts_.back().glyphs)
            bytes_ -= ink.bytes();
        fonts_.pop_back();
    }
    return Font(*this, font);
}

GlyphInkCache& GlyphInkCache::instance()
{
    // Some hundred fonts' worth of the glyphs a screen shows.
    static GlyphInkCache cache(4 << 20);
    return cache;
}

} // namespace ui
