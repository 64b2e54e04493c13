#include "ui/zoomed_glyphs.h"
#include "ui/zoomed_lines.h"

#include <QCache>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QRawFont>
#include <QTextLayout>

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <utility>
#include <vector>

namespace ui {

namespace {

// A glyph's ink as the font engine draws it alone (no antialiasing): row by
// row from `top` (relative to the baseline), the first and the last inked
// column relative to the point it is drawn at.
struct Ink {
    int top = 0;
    std::vector<std::pair<int, int>> rows;
};

Ink measuredInk(const QRawFont& font, quint32 glyph)
{
    // The hinted ink may reach a little past the glyph's box (the arm of an
    // f): the image leaves room around it.
    const QRectF box = font.boundingRect(glyph);
    const int kMargin = 4 + static_cast<int>(font.pixelSize() / 4);
    const int x0 = kMargin - static_cast<int>(std::floor(std::min(0.0, box.left())));
    const int y0 = kMargin - static_cast<int>(std::floor(std::min(0.0, box.top())));
    QImage image(x0 + static_cast<int>(std::ceil(std::max(0.0, box.right()))) + kMargin,
        y0 + static_cast<int>(std::ceil(std::max(0.0, box.bottom()))) + kMargin, QImage::Format_Alpha8);
    image.fill(0);
    {
        QPainter p(&image);
        p.setRenderHint(QPainter::TextAntialiasing, false);
        p.setPen(Qt::black);
        QGlyphRun one;
        one.setRawFont(font);
        one.setGlyphIndexes({glyph});
        one.setPositions({QPointF(0, 0)});
        p.drawGlyphRun(QPointF(x0, y0), one);
    }
    Ink ink;
    int bottom = -1;
    std::vector<std::pair<int, int>> rows(size_t(image.height()), {INT_MAX, INT_MIN});
    for (int y = 0; y < image.height(); ++y) {
        const uchar* row = image.constScanLine(y);
        for (int x = 0; x < image.width(); ++x)
            if (row[x]) {
                rows[size_t(y)].first = std::min(rows[size_t(y)].first, x - x0);
                rows[size_t(y)].second = x - x0;
            }
        if (rows[size_t(y)].first <= rows[size_t(y)].second) {
            if (bottom < 0)
                ink.top = y;
            bottom = y;
        }
    }
    if (bottom >= 0)
        ink.rows.assign(rows.begin() + ink.top, rows.begin() + bottom + 1);
    ink.top -= y0;
    return ink;
}

// The glyphs measured lately, by font and glyph, within a bound.
Ink inkOf(const QRawFont& font, const QString& fontKey, quint32 glyph)
{
    static QCache<std::pair<QString, quint32>, Ink> known(1 << 20);
    const std::pair<QString, quint32> key {fontKey, glyph};
    if (const Ink* ink = known.object(key))
        return *ink;
    Ink ink = measuredInk(font, glyph);
    known.insert(key, new Ink(ink), qsizetype(sizeof(Ink) + ink.rows.size() * sizeof(ink.rows[0])));
    return ink;
}

// The least distance from the point `a` is drawn at to the point `b` is
// drawn at where no ink pixel of `b` stands beside or diagonally beside one
// of `a`; INT_MIN when their rows never come that near.
int apart(const Ink& a, const Ink& b)
{
    int least = INT_MIN;
    for (size_t i = 0; i < a.rows.size(); ++i)
        for (int dy = -1; dy <= 1; ++dy) {
            const long j = long(a.top) - long(b.top) + long(i) + dy;
            if (j < 0 || j >= long(b.rows.size()))
                continue;
            const auto [aFirst, aLast] = a.rows[i];
            const auto [bFirst, bLast] = b.rows[size_t(j)];
            if (aFirst <= aLast && bFirst <= bLast) // both rows inked (a glyph's ink may skip a row: the i's dot)
                least = std::max(least, aLast - bFirst + 2);
        }
    return least;
}

// How far each glyph moves from its wanted pixel (`Slot::wanted`) so that
// every inked glyph stands at least its least distance (`Slot::least`) from
// the inked one before it: a pixel left or up to three right (the line's
// first glyph stays), the fewest pixels moved in all, a move counted once
// for the glyph and once for each gap it changes, so that a word moves
// whole rather than one letter away from the next. Blanks draw nothing and
// stay.
template <typename Line>
std::vector<int> movesKeepingApart(const Line& line)
{
    constexpr int kLeft = 1;
    constexpr int kStates = kLeft + 4;
    constexpr double kNone = 1e18;
    std::vector<int> moved(line.size(), 0);
    std::vector<size_t> inked;
    for (size_t i = 0; i < line.size(); ++i)
        if (line[i].inked)
            inked.push_back(i);
    if (inked.empty())
        return moved;
    std::vector<std::array<double, kStates>> cost(inked.size());
    std::vector<std::array<int, kStates>> from(inked.size());
    // The line's first glyph keeps its place beside what is printed before it.
    for (int s = 0; s < kStates; ++s)
        cost[0][size_t(s)] = s == kLeft ? 0 : kNone;
    for (size_t k = 1; k < inked.size(); ++k) {
        const auto& a = line[inked[k - 1]];
        const auto& b = line[inked[k]];
        for (int s = 0; s < kStates; ++s) {
            cost[k][size_t(s)] = kNone;
            for (int q = 0; q < kStates; ++q) {
                if (b.least != INT_MIN && b.wanted + s - (a.wanted + q) < b.least)
                    continue;
                const double c = cost[k - 1][size_t(q)] + std::abs(s - kLeft) + std::abs(s - q);
                if (c < cost[k][size_t(s)]) {
                    cost[k][size_t(s)] = c;
                    from[k][size_t(s)] = q;
                }
            }
        }
    }
    const auto& last = cost.back();
    int s = int(std::min_element(last.begin(), last.end()) - last.begin());
    if (last[size_t(s)] >= kNone) {
        // Kept apart beyond the moves allowed: each glyph as far right as
        // it must be.
        int previous = INT_MIN;
        for (size_t i : inked) {
            const int at = line[i].least == INT_MIN ? line[i].wanted
                                                     : std::max(line[i].wanted, previous + line[i].least);
            moved[i] = at - line[i].wanted;
            previous = at;
        }
        return moved;
    }
    for (size_t k = inked.size(); k-- > 0;) {
        moved[inked[k]] = s - kLeft;
        s = from[k][size_t(s)];
    }
    return moved;
}

// The zoomed lines drawn lately.
ZoomedLines& linesDrawnLately()
{
    static ZoomedLines kept;
    return kept;
}

} // namespace

QList<QGlyphRun> lineGlyphs(const QString& text, const QFont& font)
{
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    return layout.glyphRuns();
}

QList<QGlyphRun> zoomedLine(
    const QString& text, const QFont& font, const QFont& deviceFont, double scale, double startX)
{
    const QString fontKey = deviceFont.key();
    const ZoomedLines::Key key {text, font.key() + u'|' + fontKey, scale, startX};
    if (const QList<QGlyphRun>* kept = linesDrawnLately().find(key))
        return *kept;
    QList<QGlyphRun> device = lineGlyphs(text, deviceFont);
    // The device font's own places, stretched or squeezed alike so that the
    // line ends where its zoom-1 line ends times the zoom.
    const double deviceWidth = QFontMetricsF(deviceFont).horizontalAdvance(text);
    const double ratio = deviceWidth > 0 ? QFontMetricsF(font).horizontalAdvance(text) * scale / deviceWidth : 1.0;
    // Every glyph of the line, across its runs: the whole device pixel of
    // that place, and for an inked glyph the least distance it may stand
    // from the inked one before it: never nearer than the device font's own
    // rendering draws the two, and apart wherever that rendering keeps them
    // apart.
    struct Slot {
        qsizetype run;
        qsizetype index;
        int wanted;
        bool inked;
        int least = INT_MIN;
    };
    std::vector<Slot> line;
    Ink before;
    double beforeOwn = 0;
    for (qsizetype r = 0; r < device.size(); ++r) {
        const QList<quint32> glyphs = device[r].glyphIndexes();
        const QList<QPointF> own = device[r].positions();
        for (qsizetype g = 0; g < glyphs.size(); ++g) {
            Slot slot {r, g, static_cast<int>(std::lround(startX + own[g].x() * ratio)), false};
            Ink ink = inkOf(device[r].rawFont(), fontKey, glyphs[g]);
            if (!ink.rows.empty()) {
                slot.inked = true;
                if (!before.rows.empty())
                    if (const int least = apart(before, ink); least != INT_MIN)
                        slot.least = std::min(least, static_cast<int>(std::lround(own[g].x() - beforeOwn)));
                before = std::move(ink);
                beforeOwn = own[g].x();
            }
            line.push_back(slot);
        }
    }
    const std::vector<int> moved = movesKeepingApart(line);
    std::vector<QList<QPointF>> at(size_t(device.size()));
    for (qsizetype r = 0; r < device.size(); ++r)
        at[size_t(r)].resize(device[r].glyphIndexes().size());
    for (size_t i = 0; i < line.size(); ++i)
        at[size_t(line[i].run)][line[i].index] = QPointF(line[i].wanted + moved[i], 0);
    for (qsizetype r = 0; r < device.size(); ++r)
        device[r].setPositions(at[size_t(r)]);
    return linesDrawnLately().keep(key, device);
}

} // namespace ui
