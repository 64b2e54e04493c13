#include "ui/fonts.h"
#include "ui/glyph_outline.h"

#include <QFont>
#include <QRawFont>

#include <gtest/gtest.h>

using namespace ui;

namespace {

// Where two outlines first differ, or empty where they are the same point
// for point.
std::string firstDifference(const QPainterPath& read, const QPainterPath& toolkit)
{
    if (read.elementCount() != toolkit.elementCount())
        return "elements: " + std::to_string(read.elementCount()) + " against " + std::to_string(toolkit.elementCount());
    for (int k = 0; k < read.elementCount(); ++k) {
        const QPainterPath::Element a = read.elementAt(k);
        const QPainterPath::Element b = toolkit.elementAt(k);
        if (a.type != b.type || a.x != b.x || a.y != b.y)
            return "element " + std::to_string(k) + ": (" + std::to_string(a.x) + ", " + std::to_string(a.y)
                + ") against (" + std::to_string(b.x) + ", " + std::to_string(b.y) + ")";
    }
    return {};
}

} // namespace

// The outlines the glyph placement measures are read from a face of their
// own, and must be the toolkit's outlines to the last bit: the placement
// was settled on those. Every face, at the glyph sizes of every zoom, over
// every character the program's texts can hold.
TEST(GlyphOutlines, TheProgramsFacesGiveTheToolkitsOutlinesPointForPoint)
{
    QString text;
    for (char16_t c = 0x21; c < 0x17f; ++c)
        if (c < 0x7f || c > 0xa0)
            text += QChar(c);
    text += QStringLiteral("\u20ac\u2013\u2014\u2018\u2019\u201c\u201d\u2022\u2026\u2264\u2265\u00d8");
    int sizes = 0;
    for (const FontFace& face : Fonts::faces())
        for (const FontMetricRow& row : Fonts::table())
            for (double zoom : {1.0, 1.6, 2.25}) {
                QFont font = Fonts::canvasFont(QString::fromLatin1(face.name), row.points, face.bold, face.italic);
                font.setPixelSize(static_cast<int>(std::lround(row.glyphPx * zoom)));
                const QRawFont raw = QRawFont::fromFont(font);
                const GlyphOutlines outlines(raw);
                SCOPED_TRACE(testing::Message() << face.file << " at " << font.pixelSize() << " px");
                ASSERT_TRUE(outlines.ownFace());
                for (quint32 glyph : raw.glyphIndexesForString(text)) {
                    const std::string difference = firstDifference(outlines(glyph), raw.pathForGlyph(glyph));
                    ASSERT_EQ(difference, "") << "glyph " << glyph;
                }
                ++sizes;
            }
    EXPECT_EQ(sizes, 8 * 11 * 3);
}

// A font that is none of the program's files is asked for its outlines
// itself.
TEST(GlyphOutlines, AnotherFontIsAskedItself)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(13);
    const QRawFont raw = QRawFont::fromFont(font);
    if (raw.familyName().startsWith(QLatin1String("Liberation")))
        GTEST_SKIP() << "no font other than the program's own is installed";
    const GlyphOutlines outlines(raw);
    EXPECT_FALSE(outlines.ownFace());
    const quint32 glyph = raw.glyphIndexesForString(QStringLiteral("g")).value(0);
    EXPECT_EQ(firstDifference(outlines(glyph), raw.pathForGlyph(glyph)), "");
}
