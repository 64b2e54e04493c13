#pragma once
// Glyphs read back from what was drawn: the pixels a glyph inks drawn alone,
// the gaps between two glyphs, and the glyphs of a line of text found in a
// widget's image by their shapes, so that a test sees where the toolkit
// really drew each glyph, whoever drew it.
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRawFont>
#include <QRect>
#include <QString>
#include <QStringList>
#include "ui/zoomed_glyphs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <map>
#include <set>
#include <utility>
#include <vector>

namespace glyph_ink {

// The pixels one glyph inks, drawn alone at `at` (without antialiasing).
struct GlyphPixels {
    quint32 glyph = 0;
    std::vector<QPoint> pixels;
    std::map<int, std::pair<int, int>> rows; // y: first and last inked x
};

inline GlyphPixels pixelsOf(const QRawFont& font, quint32 glyph, QPointF at)
{
    const QRectF box = font.boundingRect(glyph).united(font.pathForGlyph(glyph).boundingRect());
    const int margin = 4;
    const QPoint corner(static_cast<int>(std::floor(at.x() + box.left())) - margin,
        static_cast<int>(std::floor(at.y() + box.top())) - margin);
    QImage img(static_cast<int>(std::ceil(box.width())) + 2 * margin + 1,
        static_cast<int>(std::ceil(box.height())) + 2 * margin + 1, QImage::Format_RGB32);
    img.fill(Qt::white);
    {
        QPainter p(&img);
        p.setRenderHint(QPainter::TextAntialiasing, false);
        p.setPen(Qt::black);
        QGlyphRun one;
        one.setRawFont(font);
        one.setGlyphIndexes({glyph});
        one.setPositions({at - QPointF(corner)});
        p.drawGlyphRun(QPointF(0, 0), one);
    }
    GlyphPixels out;
    out.glyph = glyph;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if ((img.pixel(x, y) & RGB_MASK) != 0xffffff) {
                const QPoint p = corner + QPoint(x, y);
                out.pixels.push_back(p);
                auto [row, fresh] = out.rows.try_emplace(p.y(), p.x(), p.x());
                row->second.first = std::min(row->second.first, p.x());
                row->second.second = std::max(row->second.second, p.x());
            }
    return out;
}

inline GlyphPixels shifted(const GlyphPixels& g, QPoint by)
{
    GlyphPixels out;
    out.glyph = g.glyph;
    for (const QPoint& p : g.pixels)
        out.pixels.push_back(p + by);
    for (const auto& [y, span] : g.rows)
        out.rows[y + by.y()] = {span.first + by.x(), span.second + by.x()};
    return out;
}

// The empty pixels between two glyphs in the row where they come nearest
// (negative: one reaches into the other); INT_MAX without a common row.
inline int rowGap(const GlyphPixels& a, const GlyphPixels& b)
{
    int gap = INT_MAX;
    for (const auto& [y, span] : a.rows)
        if (const auto other = b.rows.find(y); other != b.rows.end())
            gap = std::min(gap, other->second.first - span.second - 1);
    return gap;
}

// Whether a pixel of `b` stands beside or diagonally beside one of `a`.
inline bool touch(const GlyphPixels& a, const GlyphPixels& b)
{
    // Two glyphs whose spans, row by row, keep a column between them do not
    // touch (most neighbours); the others are looked at pixel by pixel.
    bool near = false;
    for (const auto& [y, span] : b.rows)
        for (int dy = -1; dy <= 1 && !near; ++dy)
            if (const auto other = a.rows.find(y + dy); other != a.rows.end())
                near = span.first <= other->second.second + 1 && other->second.first <= span.second + 1;
    if (!near)
        return false;
    std::set<std::pair<int, int>> inkOfA;
    for (const QPoint& p : a.pixels)
        inkOfA.insert({p.y(), p.x()});
    for (const QPoint& q : b.pixels)
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                if (inkOfA.count({q.y() + dy, q.x() + dx}))
                    return true;
    return false;
}

// The pixels inked by two glyphs of one word.
inline int sharedPixels(const std::vector<GlyphPixels>& word)
{
    std::map<std::pair<int, int>, int> inks;
    for (const GlyphPixels& g : word)
        for (const QPoint& p : g.pixels)
            ++inks[{p.x(), p.y()}];
    return static_cast<int>(std::count_if(inks.begin(), inks.end(), [](const auto& i) { return i.second > 1; }));
}

// A line's words (the runs of inked glyphs between blanks): each glyph as
// drawn (`drawn`) and as the font's own rendering draws it from the same
// start (`own`: every glyph at its layout position).
struct ReadLine {
    std::vector<std::vector<GlyphPixels>> drawn;
    std::vector<std::vector<GlyphPixels>> own;
};

// Finds the line `text`, laid out in `font` as one line, among the pixels
// of `image` that have the colour `ink`: every glyph's ink at one whole
// pixel on a common baseline, at most `reach` pixels from where the layout
// puts it after the glyph before, so that together they ink exactly the
// pixels of that colour around them. Returns false when no such placing
// exists (the text is drawn in another font, cut, or not drawn at all).
inline bool readLine(
    const QImage& image, QRgb ink, const QString& text, const QFont& font, ReadLine* out, int reach = 3)
{
    struct Glyph {
        GlyphPixels shape; // drawn at (0, 0)
        QRawFont font;
        double layoutX;
    };
    std::vector<Glyph> glyphs;
    std::vector<bool> blankBefore;
    bool blank = true;
    for (const QGlyphRun& run : ui::lineGlyphs(text, font)) {
        const QList<quint32> ids = run.glyphIndexes();
        const QList<QPointF> at = run.positions();
        for (qsizetype i = 0; i < ids.size(); ++i) {
            GlyphPixels shape = pixelsOf(run.rawFont(), ids[i], QPointF(0, 0));
            if (shape.pixels.empty()) {
                blank = true;
                continue;
            }
            glyphs.push_back({std::move(shape), run.rawFont(), at[i].x()});
            blankBefore.push_back(blank);
            blank = false;
        }
    }
    if (glyphs.empty())
        return false;
    const QImage img = image.convertToFormat(QImage::Format_RGB32);
    auto inked = [&](int x, int y) {
        return x >= 0 && y >= 0 && x < img.width() && y < img.height()
            && (img.pixel(x, y) & RGB_MASK) == (ink & RGB_MASK);
    };
    auto fits = [&](const GlyphPixels& g, int x, int y) {
        for (const QPoint& p : g.pixels)
            if (!inked(p.x() + x, p.y() + y))
                return false;
        return true;
    };
    std::vector<int> xs(glyphs.size());
    // The placing is whole when the glyphs' union is every inked pixel in
    // the band of rows they cover, between their first and last column.
    auto whole = [&](int y) {
        std::set<std::pair<int, int>> drawn;
        int left = INT_MAX, right = INT_MIN, top = INT_MAX, bottom = INT_MIN;
        for (size_t i = 0; i < glyphs.size(); ++i)
            for (const QPoint& p : glyphs[i].shape.pixels) {
                const QPoint q = p + QPoint(xs[i], y);
                drawn.insert({q.x(), q.y()});
                left = std::min(left, q.x());
                right = std::max(right, q.x());
                top = std::min(top, q.y());
                bottom = std::max(bottom, q.y());
            }
        for (int yy = top; yy <= bottom; ++yy)
            for (int xx = left - 1; xx <= right + 1; ++xx)
                if (inked(xx, yy) != (drawn.count({xx, yy}) > 0))
                    return false;
        return true;
    };
    std::function<bool(size_t, int)> place = [&](size_t i, int y) -> bool {
        if (i == glyphs.size())
            return whole(y);
        const int expected = xs[i - 1] + static_cast<int>(std::lround(glyphs[i].layoutX - glyphs[i - 1].layoutX));
        std::vector<int> tries;
        for (int d = 0; d <= reach; ++d) {
            tries.push_back(expected + d);
            if (d > 0)
                tries.push_back(expected - d);
        }
        for (int x : tries)
            if (fits(glyphs[i].shape, x, y)) {
                xs[i] = x;
                if (place(i + 1, y))
                    return true;
            }
        return false;
    };
    bool found = false;
    for (int y = 0; y < img.height() + 40 && !found; ++y)
        for (int x = -20; x < img.width() && !found; ++x)
            if (fits(glyphs[0].shape, x, y)) {
                xs[0] = x;
                found = place(1, y);
                if (found) {
                    out->drawn.clear();
                    out->own.clear();
                    for (size_t i = 0; i < glyphs.size(); ++i) {
                        if (blankBefore[i]) {
                            out->drawn.emplace_back();
                            out->own.emplace_back();
                        }
                        out->drawn.back().push_back(shifted(glyphs[i].shape, QPoint(xs[i], y)));
                        const QPointF at(xs[0] + glyphs[i].layoutX - glyphs[0].layoutX, y);
                        out->own.back().push_back(pixelsOf(glyphs[i].font, glyphs[i].shape.glyph, at));
                    }
                }
            }
    return found;
}

// Among the gaps of one word (`drawn`) that the font leaves equal
// (`fontGaps[g - 1]` between glyphs g - 1 and g), none more than a pixel
// wider than the narrowest.
inline void expectEvenGaps(const std::vector<GlyphPixels>& drawn, const std::vector<int>& fontGaps)
{
    std::map<int, std::pair<int, int>> byFontGap; // the font's gap: the narrowest and widest drawn
    for (size_t g = 1; g < drawn.size() && g - 1 < fontGaps.size(); ++g) {
        const int gap = rowGap(drawn[g - 1], drawn[g]);
        const int fontGap = fontGaps[g - 1];
        if (gap == INT_MAX || fontGap == INT_MAX)
            continue;
        auto [range, fresh] = byFontGap.try_emplace(fontGap, gap, gap);
        range->second.first = std::min(range->second.first, gap);
        range->second.second = std::max(range->second.second, gap);
    }
    for (const auto& [fontGap, range] : byFontGap)
        EXPECT_LE(range.second, range.first + 1)
            << "a word is uneven: where the font leaves " << fontGap << " empty pixels, " << range.first << " here and "
            << range.second << " there";
}

// The same, with the font's gaps those of its own rendering (`own`).
inline void expectEvenGaps(const std::vector<GlyphPixels>& drawn, const std::vector<GlyphPixels>& own)
{
    std::vector<int> fontGaps;
    for (size_t g = 1; g < own.size(); ++g)
        fontGaps.push_back(rowGap(own[g - 1], own[g]));
    expectEvenGaps(drawn, fontGaps);
}

// Within each word: no pixel inked by two glyphs; no glyph reaching into
// its neighbour's row; no gap more than a pixel wider than the font's own
// rendering leaves there.
inline void expectWords(const ReadLine& line)
{
    for (size_t w = 0; w < line.drawn.size(); ++w) {
        const auto& drawn = line.drawn[w];
        const auto& own = line.own[w];
        EXPECT_EQ(sharedPixels(drawn), 0) << "pixels inked by two glyphs of word " << w;
        for (size_t g = 1; g < drawn.size(); ++g) {
            const int gap = rowGap(drawn[g - 1], drawn[g]);
            if (gap == INT_MAX)
                continue;
            const int fontGap = rowGap(own[g - 1], own[g]);
            EXPECT_GE(gap, 0) << "glyph " << g << " of word " << w << " reaches into the one before";
            EXPECT_LE(gap, std::max(fontGap, 0) + 1) << "glyph " << g << " of word " << w << " stands apart: " << gap
                                                     << " empty pixels, the font leaves " << fontGap;
        }
    }
}

// Every line of `text` (split at line feeds) found among the pixels of
// `image` in the colour `ink`, and its words as above.
inline void expectShownAsWords(const QImage& image, QRgb ink, const QString& text, const QFont& font)
{
    for (const QString& line : text.split(u'\n')) {
        if (line.trimmed().isEmpty())
            continue;
        SCOPED_TRACE(line.toStdString());
        ReadLine read;
        EXPECT_TRUE(readLine(image, ink, line, font, &read)) << "the line is not found drawn in its own font";
        expectWords(read);
    }
}

} // namespace glyph_ink
