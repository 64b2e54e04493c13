#include "platform/byte_hash.h"
#include "ui/fonts.h"
#include "ui/glyph_ink.h"
#include "ui/glyph_outline.h"
#include "ui/glyph_rows_seed.h"
#include "ui/glyph_rows_store.h"

#include <QFont>
#include <QDir>
#include <QFile>
#include <QRawFont>
#include <QTemporaryDir>
#include <QtEndian>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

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

// Every character the program's texts can hold.
QString programCharacters()
{
    QString text;
    for (char16_t c = 0x21; c < 0x17f; ++c)
        if (c < 0x7f || c > 0xa0)
            text += QChar(c);
    return text + QStringLiteral("\u20ac\u2013\u2014\u2018\u2019\u201c\u201d\u2022\u2026\u2264\u2265\u00d8");
}

} // namespace

// The outlines the glyph placement measures are read from a face of their
// own, and must be the toolkit's outlines to the last bit: the placement
// was settled on those. Every face, at the glyph sizes of every zoom, over
// every character the program's texts can hold.
TEST(GlyphOutlines, TheProgramsFacesGiveTheToolkitsOutlinesPointForPoint)
{
    const QString text = programCharacters();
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

namespace {

// How many times the process maps the font file `file`.
int mappingsOf(const char* file)
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly))
        return -1;
    return int(maps.readAll().count(QByteArray("/") + file + '\n'));
}

} // namespace

// The program's own faces map their font files beside the toolkit's
// mapping. At rest they are closed (never while outlines are being read
// from them), and the next outlines open them again and are the same.
TEST(GlyphOutlines, FacesClosedAtRestOpenAgainWithTheSameOutlines)
{
    const FontFace& face = Fonts::faces()[0];
    QFont font = Fonts::canvasFont(QString::fromLatin1(face.name), 10, face.bold, face.italic);
    font.setPixelSize(13);
    const QRawFont raw = QRawFont::fromFont(font);
    const quint32 glyph = raw.glyphIndexesForString(QStringLiteral("g")).value(0);
    QPainterPath before;
    QByteArray identity;
    int mappedOpen = 0;
    {
        const GlyphOutlines outlines(raw);
        ASSERT_TRUE(outlines.ownFace());
        before = outlines(glyph);
        identity = outlines.identity();
        mappedOpen = mappingsOf(face.file);
        ASSERT_GT(mappedOpen, 0);
        EXPECT_FALSE(GlyphOutlines::closeFaces()) << "closed while outlines are read";
        EXPECT_EQ(firstDifference(outlines(glyph), before), "");
    }
    ASSERT_TRUE(GlyphOutlines::closeFaces());
    EXPECT_EQ(mappingsOf(face.file), mappedOpen - 1);
    const GlyphOutlines again(raw);
    ASSERT_TRUE(again.ownFace());
    EXPECT_EQ(again.identity(), identity);
    EXPECT_EQ(firstDifference(again(glyph), before), "");
    EXPECT_EQ(firstDifference(again(glyph), raw.pathForGlyph(glyph)), "");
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

namespace {

// The outline rows of `text`'s glyphs in `raw`, each read through a fresh
// cache (so through the store where it is open).
std::vector<GlyphInk> outlineRows(const QRawFont& raw, const QString& text)
{
    GlyphInkCache cache(1 << 20);
    GlyphInkCache::Font font = cache.begin(raw);
    std::vector<GlyphInk> rows;
    for (quint32 glyph : raw.glyphIndexesForString(text))
        rows.push_back(font.outlined(glyph));
    return rows;
}

void expectSameRows(const std::vector<GlyphInk>& read, const std::vector<GlyphInk>& filled)
{
    ASSERT_EQ(read.size(), filled.size());
    for (size_t i = 0; i < read.size(); ++i) {
        EXPECT_EQ(read[i].fineTop, filled[i].fineTop) << "glyph " << i;
        EXPECT_EQ(read[i].fineRows, filled[i].fineRows) << "glyph " << i;
    }
}

} // namespace

// Outline rows kept on disk are read back as the fill gives them, and a
// file that names another font file or version, or an entry damaged or cut
// short, is never read: those rows are filled again (and kept anew).
TEST(GlyphRowsStore, RowsAreReadBackAsFilledAndNothingDamagedIsRead)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString text = QStringLiteral("Lood wgj");
    QFont font = Fonts::canvasFont(QStringLiteral("Arial"), 10, true);
    const QRawFont raw = QRawFont::fromFont(font);
    GlyphRowsStore::open({});
    const std::vector<GlyphInk> filled = outlineRows(raw, text);

    const QString rowsFile = folder.filePath(
        QStringLiteral("glyph-rows/") + GlyphOutlines(raw).sizeName() + QStringLiteral(".rows"));
    using Damage = std::function<void(QByteArray&)>;
    // Where the first entry that holds rows starts (a blank holds none).
    auto entryWithRows = [](const QByteArray& b) {
        qsizetype at = b.indexOf('\n') + 1;
        while (qFromLittleEndian<quint32>(b.constData() + at + 8) == 0)
            at += 16;
        return at;
    };
    // That entry's first row changed, and its check made to hold again.
    auto changeRow = [&](QByteArray& b) {
        const qsizetype entry = entryWithRows(b);
        const quint32 rows = qFromLittleEndian<quint32>(b.constData() + entry + 8);
        b[entry + 12] = char(b[entry + 12] + 1);
        const quint32 h = platform::byteHash(QByteArrayView(b).sliced(entry, 12 + 4 * qsizetype(rows)));
        qToLittleEndian<quint32>(h, b.data() + entry + 12 + 4 * rows);
    };
    const struct {
        const char* name;
        Damage damage;
    } cases[] = {
        {"untouched", [](QByteArray&) {}},
        // Rows that hold for another version, under its head.
        {"another version's head",
            [&](QByteArray& b) {
                b.replace(b.indexOf("head "), 7, "head ff");
                changeRow(b);
            }},
        {"a row's byte changed",
            [&](QByteArray& b) {
                const qsizetype at = entryWithRows(b) + 12;
                b[at] = char(b[at] ^ 0x10);
            }},
        {"cut short", [](QByteArray& b) { b.chop(7); }},
        {"empty", [](QByteArray& b) { b.clear(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(rowsFile);
        GlyphRowsStore::open(folder.path());
        expectSameRows(outlineRows(raw, text), filled); // filled and kept
        GlyphRowsStore::flush(); // as the program does at rest
        QFile file(rowsFile);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        QByteArray bytes = file.readAll();
        file.close();
        c.damage(bytes);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
        file.close();
        GlyphRowsStore::open(folder.path()); // a later run
        expectSameRows(outlineRows(raw, text), filled);
        GlyphRowsStore::open(folder.path()); // and the one after it reads them all
        const GlyphOutlines outlines(raw);
        GlyphRowsStore::Font store;
        for (quint32 glyph : raw.glyphIndexesForString(text)) {
            GlyphInk ink;
            EXPECT_TRUE(store.find(outlines, glyph, ink)) << "glyph " << glyph;
        }
    }
    GlyphRowsStore::open({});
}

namespace {

QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// The rows the program comes with are read where the user's store holds
// none, and never written: what is measured anew is kept in the user's
// store alone. Rows shipped for another font file or version are not read.
TEST(GlyphRowsStore, TheRowsTheProgramComesWithAreReadButNeverWritten)
{
    QTemporaryDir shipped;
    QTemporaryDir user;
    ASSERT_TRUE(shipped.isValid() && user.isValid());
    const QRawFont raw = QRawFont::fromFont(Fonts::canvasFont(QStringLiteral("Arial"), 10, true));
    const QString name = QStringLiteral("glyph-rows/") + GlyphOutlines(raw).sizeName() + QStringLiteral(".rows");
    GlyphRowsStore::open({});
    const std::vector<GlyphInk> filled = outlineRows(raw, QStringLiteral("Lood wgj"));
    // The build's rows: those of "Lood".
    {
        const GlyphOutlines outlines(raw);
        std::map<quint32, GlyphInk> rows;
        for (const quint32 glyph : raw.glyphIndexesForString(QStringLiteral("Lod")))
            measureOutline(outlines(glyph), true, rows[glyph]);
        ASSERT_TRUE(GlyphRowsStore::writeShipped(shipped.path(), outlines, rows));
    }
    const QByteArray shippedBytes = fileBytes(shipped.filePath(name));
    ASSERT_FALSE(shippedBytes.isEmpty());

    const struct {
        const char* name;
        QByteArray bytes;
        QString keptAnew; // the glyphs the user's store holds afterwards
    } cases[] = {
        {"the program's own", shippedBytes, QStringLiteral(" wgj")},
        {"another version's", QByteArray(shippedBytes).replace("head ", "head ff"), QStringLiteral("Lood wgj")},
        // The last entry (the highest glyph: "o") loses its check.
        {"cut short", shippedBytes.first(shippedBytes.size() - 3), QStringLiteral("o wgj")},
        {"its index cut", shippedBytes.first(shippedBytes.indexOf('\n') + 9), QStringLiteral("Lood wgj")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QFile file(shipped.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(c.bytes);
        file.close();
        QDir(user.filePath(QStringLiteral("glyph-rows"))).removeRecursively();
        GlyphRowsStore::open(user.path(), shipped.path());
        expectSameRows(outlineRows(raw, QStringLiteral("Lood wgj")), filled);
        GlyphRowsStore::flush();
        EXPECT_EQ(fileBytes(shipped.filePath(name)), c.bytes);
        // What the user's store holds: the glyphs measured, nothing more.
        GlyphRowsStore::open(user.path());
        const GlyphOutlines outlines(raw);
        GlyphRowsStore::Font store;
        for (const QChar ch : QStringLiteral("Lood wgj")) {
            GlyphInk ink;
            EXPECT_EQ(store.find(outlines, raw.glyphIndexesForString(ch).value(0), ink), c.keptAnew.contains(ch))
                << "character " << ch.toLatin1();
        }
    }
    GlyphRowsStore::open({});
}

// The build measures the rows the program comes with into its folder: one
// file for every face at every size it ships, current for this machine's
// font files and toolkit, each glyph's rows those a fill gives.
TEST(GlyphRowsStore, TheBuildShipsTheRowsOfEveryFaceAtEverySize)
{
    GlyphRowsStore::open({}, QStringLiteral(KX_PROGRAM_BUILD_DIR));
    const QString text = QStringLiteral("Loodwgj\u00eb\u20ac");
    for (const FontFace& face : Fonts::faces())
        for (const int px : shippedRowSizes()) {
            SCOPED_TRACE(testing::Message() << face.file << " at " << px << " px");
            const QRawFont raw(Fonts::filePath(face), px);
            const GlyphOutlines outlines(raw);
            ASSERT_TRUE(outlines.ownFace());
            GlyphRowsStore::Font store;
            for (const quint32 glyph : raw.glyphIndexesForString(text)) {
                GlyphInk read;
                ASSERT_TRUE(store.find(outlines, glyph, read)) << "glyph " << glyph;
                GlyphInk filled;
                measureOutline(outlines(glyph), true, filled);
                EXPECT_EQ(read.fineTop, filled.fineTop) << "glyph " << glyph;
                EXPECT_EQ(read.fineRows, filled.fineRows) << "glyph " << glyph;
            }
        }
    GlyphRowsStore::open({});
}

namespace {

// Holds the outline rows worked out without painting against the rows the
// toolkit's painter covers, for the face `face` at the pixel sizes `sizes`
// over the characters of `text`.
void expectWorkedOutRowsAsPainted(const FontFace& face, const std::vector<int>& sizes, const QString& text)
{
    for (int px : sizes) {
        QFont font = Fonts::canvasFont(QString::fromLatin1(face.name), 10, face.bold, face.italic);
        font.setPixelSize(px);
        const QRawFont raw = QRawFont::fromFont(font);
        const GlyphOutlines outlines(raw);
        SCOPED_TRACE(testing::Message() << face.file << " at " << px << " px");
        for (quint32 glyph : raw.glyphIndexesForString(text)) {
            const QPainterPath path = outlines(glyph);
            GlyphInk painted;
            measureOutline(path, false, painted);
            GlyphInk worked;
            measureOutline(path, true, worked);
            ASSERT_EQ(worked.fineTop, painted.fineTop) << "glyph " << glyph;
            ASSERT_EQ(worked.fineRows, painted.fineRows) << "glyph " << glyph;
        }
    }
}

std::vector<int> canvasSizes()
{
    std::set<int> sizes;
    for (const FontMetricRow& row : Fonts::table())
        sizes.insert(row.glyphPx);
    return {sizes.begin(), sizes.end()};
}

// One face at a time: the toolkit's fill they are held against is slow,
// and each face is a test of its own that fits its time limit on a small
// machine, also under the sanitizers.
class WorkedOutRows : public testing::TestWithParam<std::size_t> {
protected:
    const FontFace& face() const { return Fonts::faces()[GetParam()]; }
};

std::string faceName(const testing::TestParamInfo<std::size_t>& info)
{
    std::string name = Fonts::faces()[info.param].file;
    name = name.substr(0, name.find('.'));
    std::erase(name, '-');
    return name;
}

} // namespace

// The outline rows worked out without painting are the rows the toolkit's
// painter covers when it fills the outline at kFine times its size, the
// rows the placement was settled on: every face, at every size of the
// canvas's text at zoom 1, over every character the program's texts can
// hold; and at the other sizes from 8 to 40 pixels (those a control's text
// shrinks to among them), over the letters and digits.
TEST_P(WorkedOutRows, AreTheToolkitsFillRowForRowAtTheCanvasSizes)
{
    expectWorkedOutRowsAsPainted(face(), canvasSizes(), programCharacters());
}

TEST_P(WorkedOutRows, AreTheToolkitsFillRowForRowAtTheOtherSizes)
{
    const std::vector<int> canvas = canvasSizes();
    std::vector<int> others;
    for (int px = 8; px <= 40; ++px)
        if (std::find(canvas.begin(), canvas.end(), px) == canvas.end())
            others.push_back(px);
    expectWorkedOutRowsAsPainted(
        face(), others, QStringLiteral("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789"));
}

INSTANTIATE_TEST_SUITE_P(EveryFace, WorkedOutRows, testing::Range<std::size_t>(0, Fonts::faces().size()), faceName);
