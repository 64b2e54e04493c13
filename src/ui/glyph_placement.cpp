#include "ui/glyph_placement.h"
#include "ui/glyph_ink.h"
#include "ui/placed_glyphs.h"

#include <QAbstractTextDocumentLayout>
#include <QImage>
#include <QPalette>
#include <QPainter>
#include <QPaintDevice>
#include <QRawFont>
#include <QRegion>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QTextLine>
#include <QTransform>

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <functional>
#include <map>
#include <optional>
#include <tuple>
#include <unordered_map>
#include <utility>
#include <vector>

namespace ui {

namespace {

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
    bool commonRow = true;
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
        t.commonRow = false;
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
    return {
        ideal, low, std::max(low, static_cast<int>(std::ceil(ideal))), mark ? kMarkTouched : kRuleBroken, touching.row};
}

// The empty pixels the font's design leaves between `a` and `b`, `b`'s
// layout position `apart` pixels after `a`'s, in their outlines' tightest
// common row, to the nearest pixel; INT_MAX without a common row. Hinting
// at the small sizes widens one letter's ink and narrows the next one's, so
// the hinted drawing is no measure of which gaps of a word the font means
// to be alike.
int designGap(const GlyphInk& a, const GlyphInk& b, double apart)
{
    const int shift = static_cast<int>(std::lround(apart * kFine));
    int gap = INT_MAX;
    for (size_t i = 0; i < a.fineRows.size(); ++i) {
        const long j = long(a.fineTop) + long(i) - long(b.fineTop);
        if (j < 0 || j >= long(b.fineRows.size()))
            continue;
        const auto& [aFirst, aLast] = a.fineRows[i];
        const auto& [bFirst, bLast] = b.fineRows[size_t(j)];
        if (aFirst > aLast || bFirst > bLast)
            continue;
        gap = std::min(gap, bFirst + shift - aLast);
    }
    return gap == INT_MAX ? INT_MAX : static_cast<int>(std::lround(double(gap) / kFine));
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
    // Where the font's design puts the glyph: the layout position moved by
    // how far the design's advances of the glyphs before it differ from the
    // hinted ones the layout uses.
    double design;
    // With the glyph before it (none for the first): where the two touch,
    // and the gap of the font's design (designGapOf), measured when first
    // asked for.
    Touching touching {};
    mutable std::optional<int> designGap {};
    quint32 glyph = 0;
    GlyphInkCache::Font* inks = nullptr; // the line's font
};

// The gap of the font's design between glyph g - 1 and glyph g of a line
// (designGap), their outlines measured when first asked for: only a word
// whose evenness depends on them asks.
int designGapOf(const std::vector<Placed>& placed, size_t g)
{
    const Placed& b = placed[g];
    if (!b.designGap) {
        const Placed& a = placed[g - 1];
        b.designGap = designGap(b.inks->outlined(a.glyph), b.inks->outlined(b.glyph), b.design - a.design);
    }
    return *b.designGap;
}

std::vector<Placed> inkedGlyphs(const QGlyphRun& run, QPointF origin, GapGuide guide, GlyphInkCache::Font& inks)
{
    const QList<quint32> glyphs = run.glyphIndexes();
    const QList<QPointF> positions = run.positions();
    const QRawFont font = run.rawFont();
    const QList<QPointF> advances = font.advancesForGlyphIndexes(glyphs);
    const QList<QPointF> designAdvances = font.advancesForGlyphIndexes(glyphs, QRawFont::UseDesignMetrics);
    std::vector<Placed> placed;
    bool blank = false;
    double drift = 0;
    for (qsizetype i = 0; i < glyphs.size(); ++i) {
        const double x = origin.x() + positions[i].x();
        if (i > 0)
            drift += designAdvances[i - 1].x() - advances[i - 1].x();
        const GlyphInk& ink = inks[glyphs[i]];
        if (ink.width == 0) {
            blank = true;
            continue;
        }
        const double centred
            = double(std::lround(x + (ink.outlineLeft + ink.outlineRight) / 2 - ink.width / 2.0)) - ink.left;
        placed.push_back({i, &ink, guide == GapGuide::Ink ? x : centred, static_cast<int>(std::lround(x)),
            static_cast<int>(std::floor(x)), x + ink.outlineLeft, x + ink.outlineRight, blank && !placed.empty(),
            kMarkHeightDivisor * int(ink.rows.size()) <= font.pixelSize(), x + drift});
        blank = false;
    }
    for (size_t g = 1; g < placed.size(); ++g) {
        Placed& b = placed[g];
        const Placed& a = placed[g - 1];
        b.touching = touchingDistance(*a.ink, *b.ink);
        b.glyph = glyphs[b.index];
        b.inks = &inks;
    }
    if (!placed.empty()) {
        placed[0].glyph = glyphs[placed[0].index];
        placed[0].inks = &inks;
    }
    return placed;
}

// Which distances the letters of an uneven word want: the layout's, the
// font's own rendering's, or those that give the gaps of its design; or
// the layout's, with two letters allowed as near as the font's rendering
// has them and a pixel farther apart than it has them, though the layout's
// rules would keep them farther or nearer (`Evening`: to even a word, see
// evenedWords).
enum class Follow { Layout, Rendering, Design, Evening };

// What each distance from `a`'s point to `b`'s costs, for the distances
// the two can be drawn at. With `followFont` two letters of a word want
// the distance of the font's design or of its hinted rendering rather than
// the layout's (see unevenWords).
std::function<double(int)> gapCost(
    const std::vector<Placed>& placed, size_t g, GapGuide guide, bool upright, Follow followFont)
{
    const Placed& a = placed[g - 1];
    const Placed& b = placed[g];
    const double outlineGap = b.outlineLeft - a.outlineRight;
    const Touching& touching = b.touching;
    if (guide == GapGuide::Outline)
        return [rule = outlineRule(outlineGap, touching, b.afterBlank)](int d) { return rule.cost(d); };
    InkGapRule rule = inkRule(
        b.target - a.target, b.fontPoint - a.fontPoint, outlineGap, touching, b.afterBlank, upright, a.mark || b.mark);
    if (followFont == Follow::Design && !b.afterBlank && touching.commonRow && designGapOf(placed, g) != INT_MAX)
        rule.wanted = touching.row + designGapOf(placed, g);
    else if (followFont == Follow::Rendering && !b.afterBlank)
        rule.wanted = b.fontPoint - a.fontPoint;
    else if (followFont == Follow::Evening && !b.afterBlank) {
        rule.low = std::min(rule.low, std::max(touching.row, b.fontPoint - a.fontPoint));
        rule.high = std::max(rule.high, std::max(b.fontPoint - a.fontPoint, touching.row) + 1);
    }
    return [rule](int d) { return rule.cost(d); };
}

// What two neighbours' points cost: costs[g][q][s] for glyph g - 1 at
// state q and glyph g at state s, a state being the point's distance from
// the glyph's rounded layout position plus kReach. With `followFont` two
// letters of a word want the distance of the font's design or of its
// hinted rendering rather than the layout's (see gapCost).
using GapCosts = std::vector<std::array<std::array<double, kStates>, kStates>>;

GapCosts gapCosts(const std::vector<Placed>& placed, GapGuide guide, bool upright,
    const std::vector<bool>& followFont = {}, Follow follow = Follow::Layout)
{
    GapCosts costs(placed.size());
    for (size_t g = 1; g < placed.size(); ++g) {
        const std::function<double(int)> gap = gapCost(placed, g, guide, upright,
            g < followFont.size() && followFont[g] ? follow : Follow::Layout);
        // The cost depends on the distance alone: each of the distances
        // the two states reach is priced once.
        const int nearest = placed[g].unplaced - placed[g - 1].unplaced - (kStates - 1);
        std::array<double, 2 * kStates - 1> byDistance {};
        for (size_t k = 0; k < byDistance.size(); ++k)
            byDistance[k] = gap(nearest + int(k));
        for (int s = 0; s < kStates; ++s)
            for (int q = 0; q < kStates; ++q)
                costs[g][size_t(q)][size_t(s)] = byDistance[size_t(s - q + kStates - 1)];
    }
    return costs;
}

// The distances from the point glyph g - 1 is drawn at to the point glyph
// g is drawn at that a placing may use.
struct Window {
    int nearest = INT_MIN;
    int farthest = INT_MAX;
};

// What a glyph costs at each of its states, a state being its point's
// distance from its rounded layout position plus kReach.
using StateCosts = std::array<double, kStates>;

// The cost of glyph `g` at each state: its distance from its target, a
// pixel for a pixel, and kLineEndMoved where it ends the line and moves,
// plus the cheapest way there from glyph g - 1 at the states costing
// `before` (none for the first glyph), the distance between the two inside
// `g`'s window (`windows`: none, or one per glyph). `from` (if given) gets
// the state of g - 1 that way comes from.
StateCosts stepCosts(const std::vector<Placed>& placed, const GapCosts& gaps, const std::vector<Window>& windows,
    size_t g, const StateCosts* before, std::array<int, kStates>* from = nullptr)
{
    const bool pinned = g == 0 || g + 1 == placed.size();
    StateCosts cost;
    for (int s = 0; s < kStates; ++s) {
        const int at = placed[g].unplaced + s - kReach;
        double best = 0;
        int arg = 0;
        if (before) {
            best = HUGE_VAL;
            for (int q = 0; q < kStates; ++q) {
                if (!windows.empty()) {
                    const int distance = at - (placed[g - 1].unplaced + q - kReach);
                    if (distance < windows[g].nearest || distance > windows[g].farthest)
                        continue;
                }
                const double c = (*before)[size_t(q)] + gaps[g][size_t(q)][size_t(s)];
                if (c < best) {
                    best = c;
                    arg = q;
                }
            }
        }
        if (pinned && s != kReach)
            best += kLineEndMoved;
        cost[size_t(s)] = best + std::abs(at - placed[g].target);
        if (from)
            (*from)[size_t(s)] = arg;
    }
    return cost;
}

// The points of the cheapest placing whose steps cost `cost` and come
// `from` (stepCosts, glyph by glyph), traced back from the line's end;
// `total` gets its cost; empty when there is none.
std::vector<int> tracedPoints(const std::vector<Placed>& placed, const std::vector<StateCosts>& cost,
    const std::vector<std::array<int, kStates>>& from, double* total = nullptr)
{
    const size_t m = placed.size();
    std::vector<int> points(m);
    int s = 0;
    for (int q = 1; q < kStates; ++q)
        if (cost[m - 1][q] < cost[m - 1][s])
            s = q;
    if (total)
        *total = cost[m - 1][s];
    if (cost[m - 1][s] == HUGE_VAL)
        return {};
    for (size_t g = m; g-- > 0;) {
        points[g] = placed[g].unplaced + s - kReach;
        s = from[g][s];
    }
    return points;
}

// The cheapest point to draw every glyph at, by the cost of the gaps and of
// each glyph's distance from its target, with each distance inside its
// window (`windows`: none, or one per glyph). Each glyph moves at most
// kReach from its rounded layout position, and the line's first and last
// glyph stay there, so the line keeps its place beside whatever is printed
// next to it. `total` gets the placing's cost; empty when the windows leave
// no placing.
std::vector<int> cheapestPoints(const std::vector<Placed>& placed, const GapCosts& gaps,
    const std::vector<Window>& windows = {}, double* total = nullptr)
{
    const size_t m = placed.size();
    std::vector<StateCosts> cost(m);
    std::vector<std::array<int, kStates>> from(m);
    for (size_t g = 0; g < m; ++g)
        cost[g] = stepCosts(placed, gaps, windows, g, g > 0 ? &cost[g - 1] : nullptr, &from[g]);
    return tracedPoints(placed, cost, from, total);
}

std::vector<int> cheapestPoints(const std::vector<Placed>& placed, GapGuide guide, bool upright,
    const std::vector<bool>& followFont = {}, Follow follow = Follow::Layout)
{
    return cheapestPoints(placed, gapCosts(placed, guide, upright, followFont, follow));
}

// The glyphs of the uneven words drawn at `points`: a word is uneven where,
// among the gaps between its letters that the font's own rendering leaves
// equal (empty columns in the two letters' tightest common row), one is
// more than a pixel wider than the narrowest. Following the layout's
// fractional distances can round one gap of a word up and its neighbour
// down where the font leaves both alike ("L ood", "Hard met."). With
// `byDesign` the font's gaps are those of its design (designGap): its
// hinted rendering may itself draw a word uneven ("L eerling").
std::vector<bool> unevenWords(const std::vector<Placed>& placed, const std::vector<int>& points, bool byDesign)
{
    std::vector<bool> uneven(placed.size(), false);
    for (size_t start = 0, end = 1; start < placed.size(); start = end++) {
        while (end < placed.size() && !placed[end].afterBlank)
            ++end;
        // A word whose gaps are all within a pixel of each other is even
        // whichever of them the font leaves equal.
        int narrowest = INT_MAX;
        int widest = INT_MIN;
        for (size_t g = start + 1; g < end; ++g)
            if (placed[g].touching.commonRow) {
                narrowest = std::min(narrowest, points[g] - points[g - 1] - placed[g].touching.row);
                widest = std::max(widest, points[g] - points[g - 1] - placed[g].touching.row);
            }
        if (widest == INT_MIN || widest <= narrowest + 1) // no common row, or within a pixel
            continue;
        std::map<int, std::pair<int, int>> byFontGap; // the font's gap: the narrowest and widest drawn
        bool even = true;
        for (size_t g = start + 1; g < end && even; ++g) {
            const Touching& t = placed[g].touching;
            if (!t.commonRow)
                continue;
            const int fontGap
                = byDesign ? designGapOf(placed, g) : placed[g].fontPoint - placed[g - 1].fontPoint - t.row;
            if (fontGap == INT_MAX)
                continue;
            const int gap = points[g] - points[g - 1] - t.row;
            auto [range, fresh] = byFontGap.try_emplace(fontGap, gap, gap);
            range->second.first = std::min(range->second.first, gap);
            range->second.second = std::max(range->second.second, gap);
            even = range->second.second <= range->second.first + 1;
        }
        if (!even)
            std::fill(uneven.begin() + long(start), uneven.begin() + long(end), true);
    }
    return uneven;
}

// What `points` cost by `costs`, as cheapestPoints counts.
double placingCost(const std::vector<Placed>& placed, const GapCosts& costs, const std::vector<int>& points)
{
    double total = 0;
    for (size_t g = 0; g < placed.size(); ++g) {
        const int s = points[g] - placed[g].unplaced + kReach;
        if (g > 0)
            total += costs[g][size_t(points[g - 1] - placed[g - 1].unplaced + kReach)][size_t(s)];
        if ((g == 0 || g + 1 == placed.size()) && s != kReach)
            total += kLineEndMoved;
        total += std::abs(points[g] - placed[g].target);
    }
    return total;
}

// The gaps of the word from glyph `start` up to `end` that the font leaves
// equal, by its rendering and by its design, as unevenWords groups them;
// a gap alone at its width holds nothing. Each group may be held in a
// window of two widths, starting a pixel below the font's gap, at it, or a
// pixel above it.
struct HeldGaps {
    struct Group {
        std::vector<size_t> gaps; // the glyphs whose gap to the one before is in the group
        std::vector<int> narrowest; // the narrowest gaps a window may start at
    };
    std::vector<Group> groups;
    std::vector<int> rows; // per glyph: its touching distance from the one before (Touching::row)
    size_t choices = 1; // the ways to choose a window for every group
};

HeldGaps heldGaps(const std::vector<Placed>& placed, size_t start, size_t end)
{
    std::map<std::pair<bool, int>, std::vector<size_t>> byFontGap; // (by design, the font's gap): its gaps
    HeldGaps held;
    held.rows.resize(placed.size());
    for (size_t g = start + 1; g < end; ++g) {
        const Touching& t = placed[g].touching;
        if (!t.commonRow)
            continue;
        held.rows[g] = t.row;
        byFontGap[{false, placed[g].fontPoint - placed[g - 1].fontPoint - t.row}].push_back(g);
        if (const int design = designGapOf(placed, g); design != INT_MAX)
            byFontGap[{true, design}].push_back(g);
    }
    for (auto& [key, gaps] : byFontGap) {
        if (gaps.size() < 2)
            continue;
        HeldGaps::Group group {std::move(gaps), {}};
        for (int narrowest = std::max(0, key.second - 1); narrowest <= std::max(0, key.second + 1); ++narrowest)
            group.narrowest.push_back(narrowest);
        held.choices *= group.narrowest.size();
        held.groups.push_back(std::move(group));
    }
    return held;
}

// The windows of choice number `choice` of `held` (counted as digits, one
// per group), added to `windows`; false when two of them leave a gap no
// width.
bool holdGaps(const HeldGaps& held, size_t choice, std::vector<Window>& windows)
{
    for (const HeldGaps::Group& group : held.groups) {
        const int narrowest = group.narrowest[choice % group.narrowest.size()];
        choice /= group.narrowest.size();
        for (size_t g : group.gaps) {
            Window& w = windows[g];
            w.nearest = std::max(w.nearest, held.rows[g] + narrowest);
            w.farthest = std::min(w.farthest, held.rows[g] + narrowest + 1);
            if (w.nearest > w.farthest)
                return false;
        }
    }
    return true;
}

// The cheapest cost of glyph g and of every glyph after it up to the
// line's end, with g at each state, as cheapestPoints counts them with
// `windows`: per glyph.
std::vector<StateCosts> costsToEnd(
    const std::vector<Placed>& placed, const GapCosts& gaps, const std::vector<Window>& windows)
{
    const size_t m = placed.size();
    std::vector<StateCosts> rest(m);
    for (size_t g = m; g-- > 0;) {
        const bool pinned = g == 0 || g + 1 == m;
        for (int t = 0; t < kStates; ++t) {
            const int at = placed[g].unplaced + t - kReach;
            double best = g + 1 < m ? HUGE_VAL : 0;
            for (int u = 0; g + 1 < m && u < kStates; ++u) {
                const int distance = placed[g + 1].unplaced + u - kReach - at;
                if (distance >= windows[g + 1].nearest && distance <= windows[g + 1].farthest)
                    best = std::min(best, gaps[g + 1][size_t(t)][size_t(u)] + rest[g + 1][size_t(u)]);
            }
            rest[g][size_t(t)] = best + (pinned && t != kReach ? kLineEndMoved : 0) + std::abs(at - placed[g].target);
        }
    }
    return rest;
}

// What cheapestPoints' placing of the whole line costs with `windows`,
// where the glyphs before the word from `start` up to `end` cost `before`
// at each state of the last of them (null: the word starts the line) and
// the glyphs after it cost `rest` (costsToEnd; unused where the word ends
// the line). The line around the word costs the same for every way of
// placing the word, so that its choices are weighed over the word alone.
double wordPlacingCost(const std::vector<Placed>& placed, const GapCosts& gaps, const std::vector<Window>& windows,
    size_t start, size_t end, const StateCosts* before, const std::vector<StateCosts>& rest)
{
    StateCosts cost = stepCosts(placed, gaps, windows, start, before);
    for (size_t g = start + 1; g < end; ++g)
        cost = stepCosts(placed, gaps, windows, g, &cost);
    double total = HUGE_VAL;
    for (int s = 0; s < kStates; ++s) {
        if (end == placed.size()) {
            total = std::min(total, cost[size_t(s)]);
            continue;
        }
        const int at = placed[end - 1].unplaced + s - kReach;
        for (int t = 0; t < kStates; ++t) {
            const int distance = placed[end].unplaced + t - kReach - at;
            if (distance >= windows[end].nearest && distance <= windows[end].farthest)
                total = std::min(total, cost[size_t(s)] + gaps[end][size_t(s)][size_t(t)] + rest[end][size_t(t)]);
        }
    }
    return total;
}

// The words still uneven after the passes that follow the font, placed
// once more, word by word, with the gaps between their letters held in
// windows: among the gaps the font's rendering leaves equal, and among
// those its design leaves equal, the drawn ones a pixel apart at most. The
// following passes want every gap at the font's, which a word pinned
// between its neighbours cannot always give ("TOEVOEGEN" after a blank
// that may grow only a pixel, the italic "klikken" at the small sizes);
// the windows let each gap lie anywhere the evenness allows, from as near
// as the font's rendering draws the two letters to a pixel farther. The
// other words keep their letters' distances, so that they stay as even or
// uneven as they are; they may only move whole, across the blanks. Every
// choice of windows near the font's gaps is tried, and the placing
// cheapest by the layout's costs is kept if it costs less than a broken
// rule more than the placing so far: it breaks no rule that placing keeps.
// Within its windows a word is even both ways by construction.
std::vector<int> evenedWords(const std::vector<Placed>& placed, bool upright, std::vector<int> points)
{
    // Beyond this many choices a word is left as the passes placed it.
    constexpr size_t kMostChoices = 3 * 3 * 3 * 3 * 3 * 3 * 3;
    const GapCosts costs
        = gapCosts(placed, GapGuide::Ink, upright, std::vector<bool>(placed.size(), true), Follow::Evening);
    const double current = placingCost(placed, costs, points);
    std::vector<bool> uneven = unevenWords(placed, points, false);
    const std::vector<bool> unevenByDesign = unevenWords(placed, points, true);
    for (size_t g = 0; g < uneven.size(); ++g)
        uneven[g] = uneven[g] || unevenByDesign[g];
    // Every word's letters at their distances so far; a word's turn frees
    // its own. Evening a word changes no other word's distances, so the
    // cost of the line after a word (`rest`) and the cheapest ways up to it
    // (`upTo`, filled as far as `done`) serve every later word's turn.
    const size_t m = placed.size();
    std::vector<Window> fixed(m);
    for (size_t g = 1; g < m; ++g)
        if (!placed[g].afterBlank)
            fixed[g] = {points[g] - points[g - 1], points[g] - points[g - 1]};
    const std::vector<StateCosts> rest = costsToEnd(placed, costs, fixed);
    std::vector<StateCosts> upTo(m);
    std::vector<std::array<int, kStates>> from(m);
    size_t done = 0;
    std::vector<Window> windows = fixed;
    for (size_t start = 0, end = 1; start < m; start = end++) {
        while (end < m && !placed[end].afterBlank)
            ++end;
        if (!uneven[start])
            continue;
        const HeldGaps held = heldGaps(placed, start, end);
        if (held.groups.empty() || held.choices > kMostChoices)
            continue;
        for (; done < start; ++done)
            upTo[done] = stepCosts(placed, costs, fixed, done, done > 0 ? &upTo[done - 1] : nullptr, &from[done]);
        const StateCosts* before = start > 0 ? &upTo[start - 1] : nullptr;
        auto hold = [&](size_t choice) {
            std::fill(windows.begin() + long(start) + 1, windows.begin() + long(end), Window {});
            return holdGaps(held, choice, windows);
        };
        size_t best = held.choices;
        double bestCost = current + kRuleBroken;
        for (size_t choice = 0; choice < held.choices; ++choice) {
            if (!hold(choice))
                continue;
            const double cost = wordPlacingCost(placed, costs, windows, start, end, before, rest);
            if (cost < bestCost) {
                best = choice;
                bestCost = cost;
            }
        }
        if (best < held.choices) {
            // The whole line placed again as cheapestPoints places it, the
            // ways up to the word being those it finds.
            hold(best);
            std::vector<StateCosts> cost(upTo.begin(), upTo.begin() + long(start));
            std::vector<std::array<int, kStates>> back(from.begin(), from.begin() + long(start));
            cost.resize(m);
            back.resize(m);
            for (size_t g = start; g < m; ++g)
                cost[g] = stepCosts(placed, costs, windows, g, g > 0 ? &cost[g - 1] : nullptr, &back[g]);
            points = tracedPoints(placed, cost, back);
            for (size_t g = start + 1; g < end; ++g)
                fixed[g] = {points[g] - points[g - 1], points[g] - points[g - 1]};
        }
        std::copy(fixed.begin() + long(start), fixed.begin() + long(end), windows.begin() + long(start));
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
    GlyphInkCache::Font inks = GlyphInkCache::instance().begin(run.rawFont());
    const std::vector<Placed> placed = inkedGlyphs(run, origin, guide, inks);
    if (placed.empty())
        return positions;
    const bool upright = run.rawFont().style() == QFont::StyleNormal;
    std::vector<int> points = cheapestPoints(placed, guide, upright);
    // The uneven words are placed again with their letters at the gaps of
    // the font's design, kept where the line comes out even both ways;
    // failing that, at the hinted rendering's distances, where the rules
    // allow them; the rest stays as it was.
    if (guide == GapGuide::Ink) {
        auto even = [&](const std::vector<int>& at) {
            const std::vector<bool> rendering = unevenWords(placed, at, false);
            const std::vector<bool> design = unevenWords(placed, at, true);
            return std::find(rendering.begin(), rendering.end(), true) == rendering.end()
                && std::find(design.begin(), design.end(), true) == design.end();
        };
        const std::vector<bool> rendering = unevenWords(placed, points, false);
        const std::vector<bool> design = unevenWords(placed, points, true);
        std::vector<bool> either(placed.size());
        for (size_t g = 0; g < placed.size(); ++g)
            either[g] = rendering[g] || design[g];
        if (std::find(either.begin(), either.end(), true) != either.end()) {
            std::vector<int> byDesign = cheapestPoints(placed, guide, upright, either, Follow::Design);
            if (even(byDesign))
                points = std::move(byDesign);
            else if (std::find(rendering.begin(), rendering.end(), true) != rendering.end()) {
                std::vector<int> again = cheapestPoints(placed, guide, upright, rendering, Follow::Rendering);
                const std::vector<bool> still = unevenWords(placed, again, false);
                if (std::find(still.begin(), still.end(), true) == still.end())
                    points = std::move(again);
            }
            if (!even(points))
                points = evenedWords(placed, upright, std::move(points));
        }
    }
    for (size_t g = 0; g < placed.size(); ++g)
        positions[placed[g].index].setX(points[g] - origin.x());
    return positions;
}

namespace {

// The text as the painter's text drawing shows it: a carriage return (and
// a line feed on a single line) as a blank, a line feed as a line break, a
// tab as a blank unless tabs expand; with mnemonics an "&&" as "&" and the
// "&" before a letter left out (`underlined`: the letter's index, or -1).
QString shownText(const QString& text, int flags, int* underlined)
{
    const bool singleLine = flags & Qt::TextSingleLine;
    const bool expandTabs = (flags & Qt::TextExpandTabs) && (flags & Qt::AlignLeft);
    const bool mnemonics = flags & (Qt::TextShowMnemonic | Qt::TextHideMnemonic);
    *underlined = -1;
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == u'\r' || (singleLine && c == u'\n'))
            out += u' ';
        else if (c == u'\n')
            out += QChar::LineSeparator;
        else if (c == u'\t' && !expandTabs)
            out += u' ';
        else if (c == u'&' && mnemonics) {
            if (i + 1 < text.size() && text.at(i + 1) == u'&') {
                out += u'&';
                ++i;
            } else if (i + 1 < text.size() && *underlined < 0 && !(flags & Qt::TextHideMnemonic))
                *underlined = out.size();
        } else
            out += c;
    }
    return out;
}

} // namespace

namespace {

// A font as the layout makes it for `device` (null: the screen).
QString nameOf(const QFont& font, const QPaintDevice* device)
{
    return font.key() + u'@' + QString::number(device ? device->logicalDpiY() : 0);
}

// The placed glyphs of the toolkit's lines.
PlacedGlyphs& placedLines()
{
    static PlacedGlyphs cache;
    return cache;
}

// Draws the glyphs of `line` of the layout of `text` (a document's layout
// of a block does not hold its text) placed by the ink rule, in the
// painter's pen: `left` is added to the layout's x of each glyph;
// `baseline` is the line's baseline on the device; `font` names the
// layout's font. The painter maps to the device by a whole-pixel
// translation, so that the placed glyphs land on whole pixels of the
// painter as well. A line drawn before in the same font from a point the
// same fraction of a pixel past a whole one is not placed again: moved by
// whole pixels, a line is placed the same, moved (its layout positions
// and the outlines' extents are multiples of 1/64 pixel, which the moves
// keep exact), so a box's text measured before the box is laid out is not
// placed again where it is drawn.
void drawLinePlaced(
    QPainter& painter, const QString& text, const QTextLine& line, const QString& font, qreal left, qreal baseline)
{
    const QTransform t = painter.deviceTransform();
    const qreal start = left + line.x() + t.dx();
    const qreal whole = std::floor(start);
    const PlacedGlyphs::Key key {text.mid(line.textStart(), line.textLength()), font, 1.0, start - whole};
    auto draw = [&](const QList<QGlyphRun>& runs) {
        for (const QGlyphRun& run : runs)
            painter.drawGlyphRun(QPointF(whole - t.dx(), baseline - t.dy()), run);
    };
    if (const QList<QGlyphRun>* kept = placedLines().find(key))
        return draw(*kept);
    QList<QGlyphRun> runs = line.glyphRuns();
    for (QGlyphRun& run : runs) {
        QList<QPointF> at = run.positions();
        for (QPointF& p : at)
            p = QPointF(start - whole + p.x() - line.x(), 0);
        run.setPositions(at);
        run.setPositions(gridPositions(run, QPointF(0, baseline), GapGuide::Ink));
    }
    draw(placedLines().keep(key, runs));
}

} // namespace

bool drawPlacedText(QPainter& painter, const QRectF& r, int flags, const QString& text)
{
    const QTransform t = painter.deviceTransform();
    if (t.type() > QTransform::TxTranslate || t.dx() != std::round(t.dx()) || t.dy() != std::round(t.dy()))
        return false;
    if ((flags & Qt::AlignHorizontal_Mask) == 0)
        flags |= Qt::AlignLeft;
    const bool wrap = flags & (Qt::TextWordWrap | Qt::TextWrapAnywhere);
    int underlined = -1;
    const QString shown = shownText(text, flags, &underlined);
    if (underlined >= 0)
        return false; // an underlined shortcut letter: none of the program's texts has one
    if (shown.isEmpty())
        return true;

    const QFont font = painter.font();
    const QString fontName = nameOf(font, painter.device());
    QTextLayout layout(shown, font, painter.device());
    QTextOption option;
    option.setTextDirection(Qt::LeftToRight);
    option.setAlignment(Qt::AlignLeft);
    if (flags & Qt::TextWrapAnywhere)
        option.setWrapMode(QTextOption::WrapAnywhere);
    if (!wrap)
        option.setFlags(option.flags() | QTextOption::IncludeTrailingSpaces);
    layout.setTextOption(option);
    const QFontMetricsF fm(font, painter.device());
    const qreal lineWidth = wrap ? std::max<qreal>(0, r.width()) : 0x01000000;
    const bool clip = !(flags & Qt::TextDontClip);
    qreal height = -fm.leading();
    qreal width = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(lineWidth);
        height = std::ceil(height + fm.leading());
        line.setPosition(QPointF(0, height));
        // The line's ascent and descent as they are, as the painter adds
        // them: its height() is rounded up, which would set the lines a
        // pixel farther apart than the box, sized by the toolkit's metrics,
        // has room for.
        height += line.ascent() + line.descent();
        width = std::max(width, line.naturalTextWidth());
        if (clip && height >= r.height())
            break;
    }
    layout.endLayout();

    qreal top = r.y();
    if (flags & Qt::AlignBottom)
        top += r.height() - height;
    else if (flags & Qt::AlignVCenter)
        top += (r.height() - height) / 2;
    const QRectF bounds(r.x()
            + ((flags & Qt::AlignRight)          ? r.width() - width
                    : (flags & Qt::AlignHCenter) ? (r.width() - width) / 2
                                                 : 0),
        top, width, height);
    painter.save();
    if (clip && !r.contains(bounds))
        painter.setClipRect(r, Qt::IntersectClip);
    for (int i = 0; i < layout.lineCount(); ++i) {
        const QTextLine line = layout.lineAt(i);
        const qreal advance = line.horizontalAdvance();
        qreal left = r.x();
        if (flags & Qt::AlignRight)
            left += r.width() - advance;
        else if (flags & Qt::AlignHCenter)
            left += (r.width() - advance) / 2;
        drawLinePlaced(painter, shown, line, fontName, left, top + line.y() + line.ascent() + t.dy());
    }
    painter.restore();
    return true;
}

bool drawPlacedDocument(QPainter& painter, const QTextDocument& document, const QPalette& palette, int selectionStart,
    int selectionEnd)
{
    const QTransform t = painter.deviceTransform();
    if (t.type() > QTransform::TxTranslate || t.dx() != std::round(t.dx()) || t.dy() != std::round(t.dy()))
        return false;
    // The selection's stretch of each line it covers.
    QRegion selected;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const QTextLayout* layout = block.layout();
        const QPointF at = layout->position();
        for (int i = 0; i < layout->lineCount(); ++i) {
            const QTextLine line = layout->lineAt(i);
            const int from = std::max(selectionStart, block.position() + line.textStart());
            const int to = std::min(selectionEnd, block.position() + line.textStart() + line.textLength());
            if (from >= to)
                continue;
            const qreal left = line.cursorToX(from - block.position());
            const qreal right = line.cursorToX(to - block.position());
            selected += QRectF(at.x() + left, at.y() + line.y(), right - left, line.height()).toAlignedRect();
        }
    }
    const QString fontName = nameOf(document.defaultFont(), document.documentLayout()->paintDevice());
    auto drawAll = [&] {
        for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
            const QTextLayout* layout = block.layout();
            const QPointF at = layout->position();
            for (int i = 0; i < layout->lineCount(); ++i) {
                const QTextLine line = layout->lineAt(i);
                drawLinePlaced(
                    painter, block.text(), line, fontName, at.x(), at.y() + line.y() + line.ascent() + t.dy());
            }
        }
    };
    painter.save();
    for (const QRect& r : selected)
        painter.fillRect(r, palette.brush(QPalette::Highlight));
    painter.setPen(palette.color(QPalette::Text));
    if (!selected.isEmpty())
        painter.setClipRegion(QRegion(-0x4000, -0x4000, 0x8000, 0x8000).subtracted(selected));
    drawAll();
    if (!selected.isEmpty()) {
        painter.setClipRegion(selected);
        painter.setPen(palette.color(QPalette::HighlightedText));
        drawAll();
    }
    painter.restore();
    return true;
}

} // namespace ui
