#include "viewer/print_lines.h"

#include "ui/canvas.h"
#include "ui/fonts.h"
#include "ui/palette.h"

#include <QString>
#include <QStringList>

#include <algorithm>
#include <iterator>
#include <vector>

namespace viewer {

namespace {

struct Piece {
    qsizetype from;
    qsizetype length;
    bool red;
};

// The line cut into plain and red pieces, in order.
std::vector<Piece> piecesOf(const TextLine& line)
{
    std::vector<std::pair<qsizetype, qsizetype>> marks;
    if (!line.red.isEmpty())
        for (QStringView word : line.red.split(u'|', Qt::SkipEmptyParts)) {
            const qsizetype at = line.text.indexOf(word);
            if (at >= 0)
                marks.emplace_back(at, word.size());
        }
    std::sort(marks.begin(), marks.end());
    std::vector<Piece> pieces;
    qsizetype pos = 0;
    for (const auto& [at, length] : marks) {
        if (at < pos)
            continue;
        if (at > pos)
            pieces.push_back({pos, at - pos, false});
        pieces.push_back({at, length, true});
        pos = at + length;
    }
    if (pos < line.text.size() || pieces.empty())
        pieces.push_back({pos, line.text.size() - pos, false});
    return pieces;
}

} // namespace

double inkBottom(const ui::Canvas& c, double top, double points)
{
    return ui::px(top) * ui::kTwipsPerPixel + ui::Fonts::inkDepth(c.fontName(), points, c.fontBold());
}

namespace {

// The largest gap of each narrowing.
constexpr double kGapCaps[] = {1e9, 100, 50, 25};
constexpr int kNarrowest = int(std::size(kGapCaps)) - 1;

} // namespace

double narrowedGap(double gap, int narrowing) { return std::min(gap, kGapCaps[std::clamp(narrowing, 0, kNarrowest)]); }

int gapNarrowing(const ui::Canvas& c, double y, std::span<const LineSpan> lines, double bottom)
{
    for (int narrowing = 0; narrowing < kNarrowest; ++narrowing) {
        double top = y;
        double lowest = 0;
        for (const LineSpan& line : lines) {
            top = line.top >= 0 ? line.top : top + narrowedGap(line.gap, narrowing);
            lowest = std::max(lowest, inkBottom(c, top, line.points));
            if (line.drop > 0)
                lowest = std::max(lowest, inkBottom(c, top + line.drop, line.dropPoints));
            top += ui::Fonts::row(line.points).lineTwips;
        }
        if (lowest <= bottom)
            return narrowing;
    }
    return kNarrowest;
}

void printLines(ui::Canvas& c, std::span<const TextLine> lines)
{
    std::vector<LineSpan> spans;
    for (const TextLine& line : lines)
        spans.push_back({line.gap, c.fontSize()});
    const int narrowing = gapNarrowing(c, c.currentY(), spans);
    for (const TextLine& line : lines) {
        c.setCurrentY(c.currentY() + narrowedGap(line.gap, narrowing));
        c.setCurrentX(line.x);
        const std::vector<Piece> pieces = piecesOf(line);
        for (size_t i = 0; i < pieces.size(); ++i) {
            c.setForeColor(ui::colour(ui::Palette(pieces[i].red ? 4 : line.ink)));
            const QString text = line.text.mid(pieces[i].from, pieces[i].length).toString();
            if (i + 1 < pieces.size())
                c.printOn(text);
            else
                c.print(text);
        }
    }
    c.setForeColor(ui::colour(ui::Palette::black));
}

} // namespace viewer
