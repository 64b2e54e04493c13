// The glyphs of a word at zoom 1, in every face, weight, style and size the
// program prints with: no pixel inked by two of them, and no gap between
// two of them wider than the font's own rendering leaves, by more than a
// pixel.
#include "canvas_test_util.h"
#include "state/shared_texts.h"
#include "ui/canvas.h"
#include "ui/fonts.h"
#include "ui/glyph_placement.h"
#include "ui/palette.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QGlyphRun>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRawFont>
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <map>
#include <vector>

using namespace ui;
using canvas_test::tw;

namespace {

// The pixels one glyph inks, drawn alone at `at` on the line (x from the
// line's start, y from the top of the line's image).
struct GlyphPixels {
    quint32 glyph;
    std::vector<QPoint> pixels;
    std::map<int, std::pair<int, int>> rows; // y: first and last inked x
};

GlyphPixels pixelsOf(const QRawFont& font, quint32 glyph, QPointF at)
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
    GlyphPixels out {glyph, {}, {}};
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

// The empty pixels between two glyphs in the row where they come nearest
// (negative: one reaches into the other); INT_MAX without a common row.
int rowGap(const GlyphPixels& a, const GlyphPixels& b)
{
    int gap = INT_MAX;
    for (const auto& [y, span] : a.rows)
        if (const auto other = b.rows.find(y); other != b.rows.end())
            gap = std::min(gap, other->second.first - span.second - 1);
    return gap;
}

// Whether a pixel of `b` stands beside or diagonally beside one of `a`.
bool touch(const GlyphPixels& a, const GlyphPixels& b)
{
    for (const QPoint& p : a.pixels)
        for (const QPoint& q : b.pixels)
            if (std::abs(p.x() - q.x()) <= 1 && std::abs(p.y() - q.y()) <= 1)
                return true;
    return false;
}

// A line's glyphs drawn alone, each either where the placement puts it or
// where the layout puts it (the font's own rendering); words are the runs
// of inked glyphs between blanks.
struct DrawnLine {
    std::vector<std::vector<GlyphPixels>> words;
};

DrawnLine drawLine(const QString& text, const QFont& font, QPointF origin, bool placed)
{
    DrawnLine line;
    bool blank = true;
    for (const QGlyphRun& run : lineGlyphs(text, font)) {
        const QList<QPointF> at = placed ? gridPositions(run, origin, GapGuide::Ink) : run.positions();
        const QList<quint32> glyphs = run.glyphIndexes();
        for (qsizetype i = 0; i < glyphs.size(); ++i) {
            GlyphPixels g = pixelsOf(run.rawFont(), glyphs[i], origin + at[i]);
            if (g.pixels.empty()) {
                blank = true;
                continue;
            }
            if (blank)
                line.words.emplace_back();
            line.words.back().push_back(std::move(g));
            blank = false;
        }
    }
    return line;
}

// Prints `text` on a canvas at zoom 1 in `face` at `row`'s size and checks
// the words of the line as placed against the font's own rendering of it.
void checkLine(const FontFace& face, const FontMetricRow& row, const QString& text)
{
    Canvas c(1600, 60);
    c.setFontName(QString::fromLatin1(face.name));
    c.setFontBold(face.bold);
    c.setFontItalic(face.italic);
    c.setFontSize(row.points);
    const QFont font = c.font();
    ASSERT_EQ(QFontInfo(font).italic(), face.italic);
    ASSERT_EQ(QFontInfo(font).bold(), face.bold);
    c.setCurrentX(tw(10));
    c.setCurrentY(tw(5));
    c.printOn(text);
    const QPointF origin(10, 5 + QFontMetrics(font).ascent());
    const DrawnLine placed = drawLine(text, font, origin, true);
    const DrawnLine own = drawLine(text, font, origin, false);
    ASSERT_EQ(placed.words.size(), own.words.size());

    QImage drawn(c.display().size(), QImage::Format_RGB32);
    drawn.fill(Qt::white);
    for (const auto& word : placed.words) {
        std::map<std::pair<int, int>, int> inks;
        for (const GlyphPixels& g : word)
            for (const QPoint& p : g.pixels) {
                ++inks[{p.x(), p.y()}];
                drawn.setPixel(p, colour(Palette::black).rgb());
            }
        const auto shared = std::count_if(inks.begin(), inks.end(), [](const auto& ink) { return ink.second > 1; });
        EXPECT_EQ(shared, 0) << "pixels inked by two glyphs of a word";
    }
    ASSERT_TRUE(drawn == c.display().convertToFormat(QImage::Format_RGB32))
        << "the canvas draws other glyphs or places them elsewhere";

    const QList<quint32> stops = QRawFont::fromFont(font).glyphIndexesForString(QStringLiteral(".,"));
    for (size_t w = 0; w < placed.words.size(); ++w)
        for (size_t g = 1; g < placed.words[w].size(); ++g) {
            const GlyphPixels& before = placed.words[w][g - 1];
            const GlyphPixels& glyph = placed.words[w][g];
            if (stops.contains(glyph.glyph) && !touch(own.words[w][g - 1], own.words[w][g]))
                EXPECT_FALSE(touch(before, glyph))
                    << "the full stop or comma of word " << w << " runs into the letter before it";
            const int gap = rowGap(before, glyph);
            if (gap == INT_MAX)
                continue;
            const int fontGap = rowGap(own.words[w][g - 1], own.words[w][g]);
            EXPECT_GE(gap, 0) << "glyph " << g << " of word " << w << " reaches into the one before";
            EXPECT_LE(gap, std::max(fontGap, 0) + 1) << "glyph " << g << " of word " << w << " stands apart: " << gap
                                                     << " empty pixels, the font leaves " << fontGap;
        }
}

} // namespace

// Letter pairs that collided or fell apart at zoom 1 in one face or
// another ("el" and "ta" in the small bold face of the sub-menus' title
// line, "ar" and "rd" of the italic "Hardmet."), capitals, digits, stops and
// the title lines themselves, in every face of the program, upright and
// italic, at every size of its font table. The glyphs are taken as the
// canvas places them: its own print of the line draws exactly them. No
// glyph of a word inks a pixel of another or reaches into its neighbour's
// row; none stands more than a pixel farther from its neighbour than the
// font's own rendering has it (an overlap there counting as touching); a
// full stop or comma the font keeps clear of the letter before it stays
// clear of it.
TEST(GlyphPlacement, NoGlyphOfAWordInksAPixelOfAnotherNorStandsFartherThanTheFontPutsIt)
{
    const QString lines[] = {
        QStringLiteral("el ta sl ar rd ll rm mm ME AV 0123456789 1,25"),
        QStringLiteral("'toon Hardmet.' klikt, Mesbeitel Snelstaal"),
        state::titleLine(),
        state::shortTitleLine(),
    };
    for (const FontFace& face : Fonts::faces())
        for (const FontMetricRow& row : Fonts::table())
            for (const QString& text : lines) {
                SCOPED_TRACE(testing::Message()
                    << face.name << (face.bold ? " bold" : "") << (face.italic ? " italic" : "") << " " << row.points
                    << " pt: " << text.toStdString());
                checkLine(face, row, text);
            }
}

namespace {

// A checksum of an image's pixels (64-bit FNV-1a over its rows).
quint64 pixelSum(const QImage& image)
{
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    quint64 h = 14695981039346656037ull;
    for (int y = 0; y < rgb.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        for (int x = 0; x < rgb.width(); ++x) {
            h ^= row[x] & RGB_MASK;
            h *= 1099511628211ull;
        }
    }
    return h;
}

// The texts of a face at every size of the font table, printed on one
// canvas at `zoom`: the device image.
QImage printedAt(const FontFace& face, double zoom)
{
    const QString lines[] = {
        QStringLiteral("el ta sl ar rd ll rm mm ME AV 0123456789 1,25"),
        QStringLiteral("'toon Hardmet.' klikt, Mesbeitel Snelstaal Lood"),
        QStringLiteral("Klas TOE VOEGEN  Leerling BEHEER  Resultaten"),
        state::titleLine(),
    };
    Canvas c(640, 480);
    c.setDeviceScale(zoom);
    c.setFontName(QString::fromLatin1(face.name));
    c.setFontBold(face.bold);
    c.setFontItalic(face.italic);
    double y = 0;
    for (const FontMetricRow& row : Fonts::table()) {
        c.setFontSize(row.points);
        for (const QString& text : lines) {
            if (y + row.lineTwips > 7200)
                break;
            c.setCurrentX(tw(3));
            c.setCurrentY(y);
            c.printOn(text);
            y += row.lineTwips;
        }
    }
    return c.deviceDisplay();
}

} // namespace

// Above zoom 1 the device's glyphs are placed by their outlines, and that
// drawing was settled: the glyph rules for zoom 1 must not move a glyph
// there. The checksums are those of the settled drawing, face by face, of
// the same texts at every size of the font table.
TEST(GlyphPlacement, TheLargerZoomsPlaceGlyphsAsSettled)
{
    struct Settled {
        double zoom;
        quint64 sums[8]; // in the order of Fonts::faces()
    };
    const Settled settled[] = {
        {1.6, {8803382161939992882ull, 15805280540831868127ull, 13635531624668207214ull, 4818927821245419646ull, 15834511280803036779ull, 18060276260816045935ull, 1982524780650390243ull, 15128619568942383110ull}},
        {2.25, {11324897691483053980ull, 2707979400462827401ull, 7226960764956314316ull, 16763984334241710902ull, 1747574341657043704ull, 1350292250073006969ull, 7034815661842699082ull, 4912484093070306318ull}},
    };
    for (const Settled& z : settled) {
        size_t i = 0;
        for (const FontFace& face : Fonts::faces()) {
            SCOPED_TRACE(testing::Message() << "zoom " << z.zoom << ", " << face.name << (face.bold ? " bold" : "")
                                            << (face.italic ? " italic" : ""));
            ASSERT_LT(i, std::size(z.sums));
            EXPECT_EQ(pixelSum(printedAt(face, z.zoom)), z.sums[i]);
            ++i;
        }
    }
}
