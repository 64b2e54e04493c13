#include "ui/glyph_placement.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRawFont>
#include <QTextLayout>

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <functional>
#include <map>
#include <tuple>
#include <unordered_map>
#include <utility>
#include <vector>

namespace ui {

namespace {

// A glyph's ink as it is drawn (hinted, no antialiasing), in pixels from
// the point it is drawn at, and the extent of its outline.
struct GlyphInk {
    int left = 0; // first column with ink
    int width = 0; // columns from the first to the last with ink; 0: a blank
    int top = 0; // first row with ink, from the baseline
    // Row by row from `top` down, the first and the last column with ink
    // (first > last: none in that row).
    std::vector<std::pair<int, int>> rows;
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
    return ink;
}

// The ink of every glyph drawn so far, per font: a line's glyphs are looked
// up, not drawn, once each has been seen. The ink stays where it is stored
// while more glyphs are added, so a line may hold on to its glyphs' ink.
const GlyphInk& inkOf(const QRawFont& font, quint32 glyph)
{
    static std::map<FontKey, std::unordered_map<quint32, GlyphInk>> known;
    std::unordered_map<quint32, GlyphInk>& glyphs = known[keyOf(font)];
    auto it = glyphs.find(glyph);
    if (it == glyphs.end())
        it = glyphs.emplace(glyph, measure(font, glyph)).first;
    return it->second;
}

// How far after the point glyph `a` is drawn at glyph `b` is drawn where
// the two touch: their columns of ink side by side (`columns`); in their
// tightest common row `b`'s first ink right after `a`'s last (`row`:
// nearer, a pixel has ink of both); an ink pixel of one beside or
// diagonally beside one of the other (`diagonal`). The rows come nearer
// than the columns where the glyphs reach over each other's columns
// (italics, kerned pairs, the arm of an "r"). Glyphs without a common row
// (a quote after a full stop) are kept apart by their columns, so that
// neither passes the other onto the letter beyond.
struct Touching {
    int columns;
    int row;
    int diagonal;
};

Touching touchingDistance(const GlyphInk& a, const GlyphInk& b)
{
    Touching t {a.left + a.width - b.left, INT_MIN / 2, INT_MIN / 2};
    for (size_t i = 0; i < a.rows.size(); ++i)
        for (long dy = -1; dy <= 1; ++dy) {
            const long j = long(a.top) - long(b.top) + long(i) + dy;
            if (j < 0 || j >= long(b.rows.size()))
                continue;
            const auto [aFirst, aLast] = a.rows[i];
            const auto [bFirst, bLast] = b.rows[size_t(j)];
            if (aFirst > aLast || bFirst > bLast)
                continue;
            t.diagonal = std::max(t.diagonal, aLast - bFirst + 1);
            if (dy == 0)
                t.row = std::max(t.row, aLast - bFirst + 1);
        }
    if (t.row == INT_MIN / 2) {
        t.row = t.columns;
        t.diagonal = std::max(t.diagonal, t.columns);
    }
    return t;
}

// A glyph may move this many pixels from where its rounded layout position
// draws it.
constexpr int kReach = 2;
constexpr int kStates = 2 * kReach + 1;

// The costs (see the table in the header for the fault each prevents). A
// pixel off the wanted gap costs kGapOff, a pixel from its target 1; the
// others are the prices of breaking a rule, dearest last.
constexpr double kGapOff = 3;
constexpr double kRuleBroken = 100;
constexpr double kLineEndMoved = 2 * kRuleBroken;
constexpr double kMarkTouched = 400;
constexpr double kBlankShrunk = 1000;
constexpr double kInkShared = 10000;

// The thresholds on the gap between two outlines, in pixels.
// Outlines this far apart are letters that stand apart: at least one empty
// column between their ink.
constexpr double kOutlinesApart = 0.25;
// Outlines that overlap by less than this still keep their ink columns
// from reaching over each other's.
constexpr double kOutlinesOverlap = -0.5;
// A glyph whose ink is no taller than the font's size divided by this is a
// mark (full stop, comma, quote, hyphen).
constexpr int kMarkHeightDivisor = 3;

// How far apart two neighbours may be drawn: the distance from the point
// the first is drawn at to the point the second is drawn at.
//
// The outline rule, for the device's larger glyphs: a broken rule costs the
// same however far it is broken, and two glyphs may share pixels where
// nothing else forbids it.
struct OutlineGapRule {
    double wanted;
    int low; // nearer is breaking the rule
    int high; // farther is breaking the rule
    double shrunk; // the cost of coming nearer than `low`

    double cost(int distance) const
    {
        return kGapOff * std::abs(distance - wanted) + (distance < low ? shrunk : 0)
            + (distance > high ? kRuleBroken : 0);
    }
};

// The ink rule, for glyphs of the layout's own size: each pixel a rule is
// broken by costs, so that a line short of room takes a pixel from many
// gaps rather than many from one (with one price for any overlap, all of it
// went into a single gap: two letters drawn on top of each other), and no
// pixel is inked by both.
struct InkGapRule {
    double wanted;
    int low; // nearer is breaking the rule
    int high; // farther is breaking the rule
    double shrunk; // the cost of each pixel nearer than `low`
    int shared; // nearer than this, a pixel has ink of both

    double cost(int distance) const
    {
        return kGapOff * std::abs(distance - wanted) + shrunk * std::max(0, low - distance)
            + kRuleBroken * std::max(0, distance - high) + kInkShared * std::max(0, shared - distance);
    }
};

// The empty columns between the two follow the gap between their outlines:
// between two letters none where the outlines overlap, at least one where
// they leave a gap, never more than that gap rounded up; across a blank,
// the blank, a pixel more or less.
OutlineGapRule outlineRule(double outlineGap, Touching touching, bool blank)
{
    int wanted = static_cast<int>(std::lround(outlineGap));
    if (outlineGap > 0)
        wanted = std::max(1, wanted);
    const int c = touching.columns;
    if (blank)
        return {double(c + wanted), c + std::max(1, wanted - 1), c + wanted + 1, kBlankShrunk};
    const int low = outlineGap >= kOutlinesApart ? c + 1 : outlineGap > kOutlinesOverlap ? c : INT_MIN;
    return {double(c + wanted), low, c + std::max(wanted, static_cast<int>(std::ceil(outlineGap))), kRuleBroken};
}

// The distance follows the layout's (`ideal`: the hinted glyphs drawn
// exactly at their layout positions), as near as whole pixels allow, and
// never so near that a pixel has ink of both. Between two letters: not
// touching where their ink drawn there would not touch; upright letters,
// whose strokes stand straight, also not with their ink columns side by
// side where their outlines leave a gap, nor over each other's unless the
// outlines overlap by half a pixel. Keeping them apart moves them at most a
// pixel farther than the font's own rendering has them (`fontDistance`,
// each glyph at its layout position's whole pixel), and they are not
// farther than the layout's distance rounded up otherwise, so that a word
// does not fall apart. Where the line is short of room, a full stop, comma
// or quote (`mark`) is the last to touch its neighbour: it disappears into
// the letter, where two letters that touch still read. Across a blank: at
// least the empty columns the ink would leave, rounded, and a pixel more
// at most.
InkGapRule inkRule(
    double ideal, int fontDistance, double outlineGap, Touching touching, bool blank, bool upright, bool mark)
{
    const int c = touching.columns;
    if (blank) {
        const int nearest = static_cast<int>(std::lround(ideal - c));
        return {ideal, c + std::max(1, nearest), c + nearest + 1, kBlankShrunk, touching.row};
    }
    int apart = touching.row;
    if (ideal - touching.diagonal > 0)
        apart = std::max(apart, touching.diagonal + 1);
    if (upright && outlineGap > kOutlinesOverlap)
        apart = std::max(apart, c + (outlineGap > 0 ? 1 : 0));
    const int low = std::max(touching.row, std::min(apart, fontDistance + 1));
    return {ideal, low, std::max(low, static_cast<int>(std::ceil(ideal))), mark ? kMarkTouched : kRuleBroken,
        touching.row};
}

// An inked glyph of the line, with where the layout puts it.
struct Placed {
    qsizetype index; // in the glyph run
    const GlyphInk* ink;
    // The point to draw at: the layout position (ink rule), or the whole
    // pixel that centres the ink where the layout centres the outline.
    double target;
    int unplaced; // the rounded layout position, the point the glyph would be drawn at unplaced
    int fontPoint; // the point the font's own rendering draws it at: its layout position's whole pixel
    double outlineLeft; // the outline's extent on the line
    double outlineRight;
    bool afterBlank; // a glyph without ink (a blank) stands between it and the one before
    bool mark; // a full stop, comma, quote or hyphen: ink no taller than a third of the font's size
};

std::vector<Placed> inkedGlyphs(const QGlyphRun& run, QPointF origin, GapGuide guide)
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
        const double centred
            = double(std::lround(x + (ink.outlineLeft + ink.outlineRight) / 2 - ink.width / 2.0)) - ink.left;
        placed.push_back({i, &ink, guide == GapGuide::Ink ? x : centred, static_cast<int>(std::lround(x)),
            static_cast<int>(std::floor(x)), x + ink.outlineLeft, x + ink.outlineRight, blank && !placed.empty(),
            kMarkHeightDivisor * int(ink.rows.size()) <= font.pixelSize()});
        blank = false;
    }
    return placed;
}

// What each distance from `a`'s point to `b`'s costs, for the distances
// the two can be drawn at.
std::function<double(int)> gapCost(const Placed& a, const Placed& b, GapGuide guide, bool upright)
{
    const double outlineGap = b.outlineLeft - a.outlineRight;
    const Touching touching = touchingDistance(*a.ink, *b.ink);
    if (guide == GapGuide::Outline)
        return [rule = outlineRule(outlineGap, touching, b.afterBlank)](int d) { return rule.cost(d); };
    return [rule = inkRule(b.target - a.target, b.fontPoint - a.fontPoint, outlineGap, touching, b.afterBlank,
                upright, a.mark || b.mark)](int d) { return rule.cost(d); };
}

// The cheapest point to draw every glyph at, by the cost of the gaps and of
// each glyph's distance from its target. Each glyph moves at most kReach
// from its rounded layout position, and the line's first and last glyph
// stay there, so the line keeps its place beside whatever is printed next
// to it.
std::vector<int> cheapestPoints(const std::vector<Placed>& placed, GapGuide guide, bool upright)
{
    const size_t m = placed.size();
    std::vector<std::array<double, kStates>> cost(m);
    std::vector<std::array<int, kStates>> from(m);
    for (size_t g = 0; g < m; ++g) {
        const bool pinned = g == 0 || g + 1 == m;
        const std::function<double(int)> gap
            = g > 0 ? gapCost(placed[g - 1], placed[g], guide, upright) : std::function<double(int)> {};
        for (int s = 0; s < kStates; ++s) {
            const int at = placed[g].unplaced + s - kReach;
            double best = 0;
            int arg = 0;
            if (g > 0) {
                best = HUGE_VAL;
                for (int q = 0; q < kStates; ++q) {
                    const double c = cost[g - 1][q] + gap(at - (placed[g - 1].unplaced + q - kReach));
                    if (c < best) {
                        best = c;
                        arg = q;
                    }
                }
            }
            if (pinned && s != kReach)
                best += kLineEndMoved;
            cost[g][s] = best + std::abs(at - placed[g].target);
            from[g][s] = arg;
        }
    }
    std::vector<int> points(m);
    int s = 0;
    for (int q = 1; q < kStates; ++q)
        if (cost[m - 1][q] < cost[m - 1][s])
            s = q;
    for (size_t g = m; g-- > 0;) {
        points[g] = placed[g].unplaced + s - kReach;
        s = from[g][s];
    }
    return points;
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

QList<QPointF> gridPositions(const QGlyphRun& run, QPointF origin, GapGuide guide)
{
    // Blanks stay at their rounded places; they draw nothing.
    QList<QPointF> positions = run.positions();
    for (QPointF& p : positions)
        p = QPointF(std::round(origin.x() + p.x()) - origin.x(), 0);
    const std::vector<Placed> placed = inkedGlyphs(run, origin, guide);
    if (placed.empty())
        return positions;
    const std::vector<int> points = cheapestPoints(placed, guide, run.rawFont().style() == QFont::StyleNormal);
    for (size_t g = 0; g < placed.size(); ++g)
        positions[placed[g].index].setX(points[g] - origin.x());
    return positions;
}

} // namespace ui
