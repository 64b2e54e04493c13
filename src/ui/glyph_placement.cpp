#include "ui/glyph_placement.h"

#include <QHash>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRawFont>

#include <array>
#include <climits>
#include <cmath>
#include <map>
#include <tuple>
#include <vector>

namespace ui {

namespace {

// A glyph's ink as it is drawn (hinted, no antialiasing) and as its outline
// has it, in pixels from the point it is drawn at.
struct GlyphInk {
    int left = 0; // first column with ink
    int width = 0; // columns from the first to the last with ink; 0: a blank
    double outlineLeft = 0;
    double outlineRight = 0;
};

using FontKey = std::tuple<QString, QString, double, int, int>;

FontKey keyOf(const QRawFont& font)
{
    return {font.familyName(), font.styleName(), font.pixelSize(), int(font.weight()), int(font.style())};
}

GlyphInk measure(const QRawFont& font, quint32 glyph)
{
    GlyphInk ink;
    const QRectF outline = font.pathForGlyph(glyph).boundingRect();
    ink.outlineLeft = outline.left();
    ink.outlineRight = outline.right();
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
    int first = INT_MAX;
    int last = INT_MIN;
    for (int y = 0; y < img.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(img.constScanLine(y));
        for (int x = 0; x < img.width(); ++x)
            if ((row[x] & RGB_MASK) != (QRgb(0xffffff))) {
                first = std::min(first, x);
                last = std::max(last, x);
            }
    }
    if (last >= first) {
        ink.left = first - x0;
        ink.width = last - first + 1;
    }
    return ink;
}

// The ink of every glyph drawn so far, per font: a line's glyphs are looked
// up, not drawn, once each has been seen.
const GlyphInk& inkOf(const QRawFont& font, quint32 glyph)
{
    static std::map<FontKey, QHash<quint32, GlyphInk>> known;
    QHash<quint32, GlyphInk>& glyphs = known[keyOf(font)];
    auto it = glyphs.find(glyph);
    if (it == glyphs.end())
        it = glyphs.insert(glyph, measure(font, glyph));
    return *it;
}

// A glyph may move this many pixels from where its rounded layout position
// draws it.
constexpr int kReach = 2;
constexpr int kStates = 2 * kReach + 1;
// What breaking a rule costs against a glyph's ink one pixel off the
// layout's centre for it; a blank that shrinks costs the most.
constexpr double kRuleBroken = 100;
constexpr double kBlankShrunk = 1000;
constexpr double kGapOff = 3;

// The empty columns two neighbours may have between them, from the gap the
// layout leaves between their outlines. Between two letters: none where the
// outlines overlap, at least one where they leave a gap, never more than
// that gap rounded up. Across a blank: the blank, a pixel more or less.
struct GapRule {
    int low; // fewer is breaking the rule (INT_MIN: the outlines overlap)
    int wanted;
    int high;
    double shrunk; // the cost of fewer than `low`
    GapRule(double outlineGap, bool blank)
    {
        wanted = static_cast<int>(std::lround(outlineGap));
        if (outlineGap > 0)
            wanted = std::max(1, wanted);
        if (blank) {
            low = std::max(1, wanted - 1);
            high = wanted + 1;
            shrunk = kBlankShrunk;
            return;
        }
        low = outlineGap >= 0.25 ? 1 : outlineGap > -0.5 ? 0 : INT_MIN;
        high = std::max(wanted, static_cast<int>(std::ceil(outlineGap)));
        shrunk = kRuleBroken;
    }
    double cost(int gap) const
    {
        return kGapOff * std::abs(gap - wanted) + (gap < low ? shrunk : 0) + (gap > high ? kRuleBroken : 0);
    }
};

// An inked glyph of the line, with where the layout puts it.
struct Placed {
    qsizetype index; // in the glyph run
    int inkLeft; // first ink column from the point the glyph is drawn at
    int width; // ink columns
    int target; // first ink column that centres the ink where the layout centres the outline
    int unplaced; // first ink column of the glyph drawn at its rounded layout position
    double outlineLeft; // the outline's extent on the line
    double outlineRight;
    bool afterBlank; // a glyph without ink (a blank) stands between it and the one before
};

std::vector<Placed> inkedGlyphs(const QGlyphRun& run, QPointF origin)
{
    const QList<quint32> glyphs = run.glyphIndexes();
    const QList<QPointF> positions = run.positions();
    const QRawFont font = run.rawFont();
    std::vector<Placed> placed;
    bool blank = false;
    for (qsizetype i = 0; i < glyphs.size(); ++i) {
        const double x = origin.x() + positions[i].x();
        const GlyphInk& ink = inkOf(font, glyphs[i]);
        if (ink.width == 0) {
            blank = true;
            continue;
        }
        const double centre = x + (ink.outlineLeft + ink.outlineRight) / 2;
        placed.push_back({i, ink.left, ink.width, static_cast<int>(std::lround(centre - ink.width / 2.0)),
            static_cast<int>(std::lround(x)) + ink.left, x + ink.outlineLeft, x + ink.outlineRight,
            blank && !placed.empty()});
        blank = false;
    }
    return placed;
}

// The cheapest first ink column of every glyph, by the cost of the gaps and
// of each glyph's distance from its target. Each glyph moves at most kReach
// from where its rounded layout position draws it, and the line's first
// and last ink stay there, so the line keeps its place beside whatever is
// printed next to it.
std::vector<int> cheapestStarts(const std::vector<Placed>& placed)
{
    const size_t m = placed.size();
    std::vector<std::array<double, kStates>> cost(m);
    std::vector<std::array<int, kStates>> from(m);
    for (size_t g = 0; g < m; ++g) {
        const bool pinned = g == 0 || g + 1 == m;
        for (int s = 0; s < kStates; ++s) {
            const int start = placed[g].unplaced + s - kReach;
            double best = 0;
            int arg = 0;
            if (g > 0) {
                const GapRule rule(placed[g].outlineLeft - placed[g - 1].outlineRight, placed[g].afterBlank);
                best = HUGE_VAL;
                for (int q = 0; q < kStates; ++q) {
                    const int previousEnd = placed[g - 1].unplaced + q - kReach + placed[g - 1].width;
                    const double c = cost[g - 1][q] + rule.cost(start - previousEnd);
                    if (c < best) {
                        best = c;
                        arg = q;
                    }
                }
            }
            if (pinned && s != kReach)
                best += kRuleBroken * 2;
            cost[g][s] = best + std::abs(start - placed[g].target);
            from[g][s] = arg;
        }
    }
    std::vector<int> starts(m);
    int s = 0;
    for (int q = 1; q < kStates; ++q)
        if (cost[m - 1][q] < cost[m - 1][s])
            s = q;
    for (size_t g = m; g-- > 0;) {
        starts[g] = placed[g].unplaced + s - kReach;
        s = from[g][s];
    }
    return starts;
}

} // namespace

QList<QPointF> gridPositions(const QGlyphRun& run, QPointF origin)
{
    // Blanks stay at their rounded places; they draw nothing.
    QList<QPointF> positions = run.positions();
    for (QPointF& p : positions)
        p = QPointF(std::round(origin.x() + p.x()) - origin.x(), 0);
    const std::vector<Placed> placed = inkedGlyphs(run, origin);
    if (placed.empty())
        return positions;
    const std::vector<int> starts = cheapestStarts(placed);
    for (size_t g = 0; g < placed.size(); ++g)
        positions[placed[g].index].setX(starts[g] - placed[g].inkLeft - origin.x());
    return positions;
}

} // namespace ui
