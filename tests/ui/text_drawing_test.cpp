// Text as a pupil sees it, drawn by the font engine: at zoom 1 every glyph
// where the engine's fully hinted layout puts it, so that no two glyphs of
// a word share a pixel; at the larger zooms the device's glyphs on the
// zoom-1 layout times the zoom, none touching a neighbour that the device
// font's own rendering keeps apart. In every face, weight, style and size
// the program prints with.
#include "canvas_test_util.h"
#include "platform/services.h"
#include "state/shared_texts.h"
#include "support/fakes.h"
#include "support/glyph_ink.h"
#include "ui/canvas.h"
#include "ui/controls.h"
#include "ui/dialogs.h"
#include "ui/fonts.h"
#include "ui/palette.h"
#include "ui/screen.h"
#include "ui/zoomed_glyphs.h"
#include "ui/zoomed_lines.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontInfo>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRawFont>
#include <QStringList>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextLayout>
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <map>
#include <tuple>
#include <vector>

using namespace ui;
using canvas_test::tw;

namespace {

using glyph_ink::GlyphPixels;
using glyph_ink::pixelsOf;
using glyph_ink::touch;

// The canvas's font: `face` at `row`'s size.
void setFace(Canvas& c, const FontFace& face, const FontMetricRow& row)
{
    c.setFontName(QString::fromLatin1(face.name));
    c.setFontBold(face.bold);
    c.setFontItalic(face.italic);
    c.setFontSize(row.points);
}

// Runs `check` on each of `lines` in every face the screens print with (the
// bold face upright and italic, the regular one of the printout) at every
// size of the font table. The narrow face prints the login list only, in
// the list's own font (see ToolkitGlyphs below).
template <size_t N, typename Check>
void inEveryFaceAndSize(const QString (&lines)[N], Check check)
{
    for (const FontFace& face : Fonts::faces())
        for (const FontMetricRow& row : Fonts::table())
            if (QByteArray(face.name) == "Arial" && (face.bold || !face.italic))
            for (const QString& text : lines) {
                SCOPED_TRACE(testing::Message()
                    << face.name << (face.bold ? " bold" : "") << (face.italic ? " italic" : "") << " " << row.points
                    << " pt: " << text.toStdString());
                check(face, row, text);
            }
}

// The inked glyphs of a line, each drawn alone at `origin` plus its place,
// and whether a blank stands before it.
struct Glyph {
    GlyphPixels pixels;
    bool afterBlank;
};

// A glyph's pixels drawn alone at (0, 0), each glyph of each font drawn
// once: at a whole pixel a glyph inks the same pixels wherever it stands.
const GlyphPixels& shapeOf(const QRawFont& font, quint32 glyph)
{
    static std::map<std::tuple<QString, QString, double, quint32>, GlyphPixels> known;
    const auto key = std::tuple(font.familyName(), font.styleName(), font.pixelSize(), glyph);
    if (const auto it = known.find(key); it != known.end())
        return it->second;
    return known.emplace(key, pixelsOf(font, glyph, QPointF(0, 0))).first->second;
}

// (A layout's glyphs stand on its first line's baseline: only their x
// counts here. Every glyph stands on a whole pixel.)
std::vector<Glyph> glyphsAt(const QList<QGlyphRun>& runs, QPointF origin)
{
    std::vector<Glyph> glyphs;
    bool blank = false;
    for (const QGlyphRun& run : runs) {
        const QList<quint32> ids = run.glyphIndexes();
        const QList<QPointF> at = run.positions();
        for (qsizetype i = 0; i < ids.size(); ++i) {
            const QPointF to = origin + QPointF(at[i].x(), 0);
            EXPECT_EQ(to, QPointF(std::round(to.x()), std::round(to.y()))) << "glyph " << i << " off the pixel grid";
            GlyphPixels g = glyph_ink::shifted(shapeOf(run.rawFont(), ids[i]), QPoint(int(to.x()), int(to.y())));
            if (g.pixels.empty()) {
                blank = true;
                continue;
            }
            glyphs.push_back({std::move(g), blank});
            blank = false;
        }
    }
    return glyphs;
}

// `glyphs` drawn together on a white image of `size`.
QImage drawnTogether(const std::vector<Glyph>& glyphs, QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    for (const Glyph& g : glyphs)
        for (const QPoint& p : g.pixels.pixels)
            if (image.rect().contains(p))
                image.setPixel(p, qRgb(0, 0, 0));
    return image;
}

// The pixels inked by two neighbouring glyphs.
int sharedPixels(const std::vector<Glyph>& glyphs)
{
    int shared = 0;
    for (size_t g = 1; g < glyphs.size(); ++g) {
        std::map<std::pair<int, int>, int> inks;
        for (const GlyphPixels* one : {&glyphs[g - 1].pixels, &glyphs[g].pixels})
            for (const QPoint& p : one->pixels)
                shared += ++inks[{p.x(), p.y()}] > 1 ? 1 : 0;
    }
    return shared;
}

// Sample lines: letter pairs that collided or fell apart in one face or
// another, capitals, digits, stops, a word evened by hand before ("Lood"),
// the fit calculator's result labels and the turning panels' tool names,
// and the title line.
const QString kSampleLines[] = {
    QStringLiteral("el ta sl ar rd ll rm mm ME AV 0123456789 1,25"),
    QStringLiteral("'toon Hardmet.' klikt, Mesbeitel Snelstaal"),
    QStringLiteral("Lood is erg zacht en heeft een"),
    QStringLiteral("Grootste grensmaat Snijsnelheid MESBEITEL. VLAKBEITEL. STEEKBEITEL."),
    state::titleLine(),
};

} // namespace

// At zoom 1 the canvas prints exactly the font engine's own rendering: every
// glyph drawn where the fully hinted layout puts it, from the print's whole
// pixel on. That rendering keeps the upright glyphs of a word from sharing
// a pixel.
TEST(TextDrawing, ZoomOnePrintsTheFontEnginesOwnRendering)
{
    inEveryFaceAndSize(kSampleLines, [](const FontFace& face, const FontMetricRow& row, const QString& text) {
        Canvas c(1600, 60);
        setFace(c, face, row);
        const QFont font = c.font();
        ASSERT_EQ(QFontInfo(font).italic(), face.italic);
        ASSERT_EQ(QFontInfo(font).bold(), face.bold);
        c.setCurrentX(tw(10));
        c.setCurrentY(tw(5));
        c.printOn(text);
        const std::vector<Glyph> own = glyphsAt(lineGlyphs(text, font), QPointF(10, 5 + QFontMetrics(font).ascent()));
        const bool same = drawnTogether(own, c.display().size()) == c.display().convertToFormat(QImage::Format_RGB32);
        EXPECT_TRUE(same) << "the canvas draws other glyphs or places them elsewhere";
        // An italic f reaches over its neighbour in the font's own design.
        if (!face.italic)
            EXPECT_EQ(sharedPixels(own), 0) << "pixels inked by two neighbouring glyphs";
    });
}

namespace {

// `text` printed on a canvas at `zoom` in `face` at `row`'s size, from a
// start that lies between two device pixels, and checked against the zoom-1
// line times the zoom and the device font's own rendering.
void checkZoomedLine(const FontFace& face, const FontMetricRow& row, const QString& text, double zoom)
{
    // A canvas just wide enough for the line and the "x" printed after it.
    const int width = QFontMetrics(Fonts::canvasFont(QString::fromLatin1(face.name), row.points, face.bold, face.italic))
                          .horizontalAdvance(text + u'x')
        + 30;
    Canvas c(width, 60);
    c.setDeviceScale(zoom);
    setFace(c, face, row);
    const QFont font = c.font();
    QFont deviceFont = font;
    deviceFont.setPixelSize(static_cast<int>(std::lround(font.pixelSize() * zoom)));
    c.setCurrentX(tw(11));
    c.setCurrentY(tw(5));
    c.printOn(text);
    const QImage shown = c.deviceDisplay().convertToFormat(QImage::Format_RGB32);

    const double startX = c.toDevice(QPointF(11, 5)).x();
    const QList<QGlyphRun> zoomed = zoomedLine(text, font, deviceFont, zoom, startX);
    ASSERT_FALSE(zoomed.isEmpty());
    // The baseline as the canvas holds it: found by the drawing itself, from
    // the topmost inked row.
    std::vector<Glyph> drawn = glyphsAt(zoomed, QPointF(0, 0));
    int drawnTop = INT_MAX;
    for (const Glyph& g : drawn)
        drawnTop = std::min(drawnTop, g.pixels.rows.begin()->first);
    int shownTop = 0;
    while (shownTop < shown.height() && canvas_test::inkOf(shown.copy(0, shownTop, shown.width(), 1), Qt::black).count == 0)
        ++shownTop;
    const int baseline = shownTop - drawnTop;
    for (Glyph& g : drawn)
        g.pixels = glyph_ink::shifted(g.pixels, QPoint(0, baseline));
    ASSERT_TRUE(drawnTogether(drawn, shown.size()) == shown) << "the canvas draws other glyphs or places them elsewhere";
    // The device font's own rendering, from a whole pixel as the font engine
    // draws a line.
    const std::vector<Glyph> own = glyphsAt(lineGlyphs(text, deviceFont), QPointF(std::round(startX), baseline));
    ASSERT_EQ(drawn.size(), own.size());

    // Each glyph where the device font's own rendering puts it, stretched
    // or squeezed so that the line spans its zoom-1 width times the zoom:
    // the first glyph exactly, the others a pixel earlier or up to three
    // later where a neighbour had to be kept apart.
    const QList<QGlyphRun> ownRuns = lineGlyphs(text, deviceFont);
    ASSERT_EQ(ownRuns.size(), zoomed.size());
    const double zoomOneWidth = QFontMetricsF(font).horizontalAdvance(text);
    const double ratio = zoomOneWidth * zoom / QFontMetricsF(deviceFont).horizontalAdvance(text);
    EXPECT_GT(ratio, 0.85);
    EXPECT_LT(ratio, 1.15); // 14 px bold hinted runs wide beside 22 px
    for (qsizetype r = 0; r < zoomed.size(); ++r)
        for (qsizetype g = 0; g < zoomed[r].positions().size(); ++g) {
            const double wanted = startX + ownRuns[r].positions()[g].x() * ratio;
            const double at = zoomed[r].positions()[g].x();
            EXPECT_EQ(at, std::round(at)) << "glyph " << g << " off the pixel grid";
            if (r == 0 && g == 0)
                EXPECT_EQ(at, std::round(wanted)) << "the line's first glyph moved";
            EXPECT_GE(at, std::round(wanted) - 1) << "glyph " << g;
            EXPECT_LE(at, std::round(wanted) + 3) << "glyph " << g << " far from its place";
        }
    // What the canvas prints after the line goes on where the zoom-1 line
    // ends times the zoom.
    c.printOn(QStringLiteral("x"));
    EXPECT_EQ(c.currentX(), tw(11) + (zoomOneWidth + QFontMetricsF(font).horizontalAdvance(QStringLiteral("x"))) * 15);
    for (size_t g = 1; g < drawn.size(); ++g)
        if (!touch(own[g - 1].pixels, own[g].pixels))
            EXPECT_FALSE(touch(drawn[g - 1].pixels, drawn[g].pixels))
                << "glyphs " << g - 1 << " and " << g << " touch, which the device font keeps apart";
}

} // namespace

// At 1.6 and 2.25 a line keeps its zoom-1 start and end times the zoom, and
// inside it each device glyph stands on a whole device pixel where the
// device font's own rendering puts it, stretched or squeezed alike to that
// width; no two letters touch (or share a pixel) that the device font's own
// rendering keeps apart.
class LargerZoom : public testing::TestWithParam<double> { };

TEST_P(LargerZoom, KeepsTheZoomOneLineWithoutTouchingLetters)
{
    inEveryFaceAndSize(kSampleLines, [](const FontFace& face, const FontMetricRow& row, const QString& text) {
        checkZoomedLine(face, row, text, GetParam());
    });
}

INSTANTIATE_TEST_SUITE_P(TextDrawing, LargerZoom, testing::Values(1.6, 2.25),
    [](const testing::TestParamInfo<double>& info) { return "zoom" + std::to_string(int(info.param * 100)); });

namespace {

// A checksum of the rows `top` to `bottom` (exclusive) of an image's pixels
// (64-bit FNV-1a).
quint64 pixelSum(const QImage& image, int top, int bottom)
{
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    quint64 h = 14695981039346656037ull;
    for (int y = top; y < bottom; ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        for (int x = 0; x < rgb.width(); ++x) {
            h ^= row[x] & RGB_MASK;
            h *= 1099511628211ull;
        }
    }
    return h;
}

// One printed line of a face's drawing as a line of the settled record:
// zoom, face, size, the device rows from the line's top to the next line's
// (the last one's to the image's foot, so that the lines cover the whole
// image), the checksum of those rows, and the text.
QString faceName(const FontFace& face)
{
    return QString::fromLatin1(face.name) + (face.bold ? QStringLiteral(" bold") : QString())
        + (face.italic ? QStringLiteral(" italic") : QString());
}

// The texts of a face at every size of the font table, printed on one
// canvas at `zoom`: the drawing, and its record lines with the device rows
// each line covers.
struct FaceDrawing {
    QImage image;
    QStringList lines;
    std::vector<std::pair<int, int>> rows;
};

FaceDrawing printedAt(const FontFace& face, double zoom)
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
    struct Printed {
        QString text;
        double points;
        int top;
    };
    std::vector<Printed> printed;
    double y = 0;
    for (const FontMetricRow& row : Fonts::table()) {
        c.setFontSize(row.points);
        for (const QString& text : lines) {
            if (y + row.lineTwips > 7200)
                break;
            c.setCurrentX(tw(3));
            c.setCurrentY(y);
            c.printOn(text);
            printed.push_back({text, row.points, int(std::floor(y / kTwipsPerPixel * zoom))});
            y += row.lineTwips;
        }
    }
    FaceDrawing drawing {c.deviceDisplay(), {}, {}};
    for (size_t i = 0; i < printed.size(); ++i) {
        const int bottom = i + 1 < printed.size() ? printed[i + 1].top : drawing.image.height();
        drawing.rows.push_back({printed[i].top, bottom - 1});
        drawing.lines << QStringLiteral("%1\t%2\t%3\t%4-%5\t%6\t%7")
                             .arg(zoom)
                             .arg(faceName(face))
                             .arg(printed[i].points)
                             .arg(printed[i].top)
                             .arg(bottom - 1)
                             .arg(pixelSum(drawing.image, printed[i].top, bottom))
                             .arg(printed[i].text);
    }
    return drawing;
}

constexpr char kRecordHead[] = "# The drawing of the text drawing test's texts at the zooms it names, as\n"
                               "# settled: one line per printed line, in the order printed, face by face.\n"
                               "# zoom, face, points, device rows, checksum of those rows, text; by tabs.\n";

// The record of the settled drawing: its lines without the comments.
QStringList settledRecord(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    QStringList record;
    for (const QString& line : QString::fromUtf8(f.readAll()).split(u'\n'))
        if (!line.isEmpty() && !line.startsWith(u'#'))
            record << line;
    return record;
}

// A face's drawing as a person looks at it when settling: the drawing with
// a margin on its left, red beside each line drawn otherwise than the
// record says, so that a change is found on the page at once.
QImage markedDrawing(const FaceDrawing& drawing, const QStringList& settled)
{
    constexpr int kMargin = 12;
    QImage marked(drawing.image.width() + kMargin, drawing.image.height(), QImage::Format_RGB32);
    marked.fill(Qt::white);
    QPainter p(&marked);
    p.drawImage(kMargin, 0, drawing.image);
    for (qsizetype i = 0; i < drawing.lines.size(); ++i)
        if (!settled.contains(drawing.lines[i])) {
            const auto [top, bottom] = drawing.rows[size_t(i)];
            p.fillRect(0, top, kMargin - 4, bottom - top + 1, Qt::red);
        }
    return marked;
}

// The drawing of the texts at each of `zooms`, face by face, held against
// the record in tests/ui/`recordName`: where a face is drawn otherwise
// (after an update of the fonts or the toolkit, say), the first line that
// differs is named, with its size and its rows. With KX_SETTLE_GLYPHS set
// to a folder, the drawing as it is now is written there: the record under
// its own name, to replace the one in tests/ui/ once found right, and
// beside it each face's drawing at each zoom as a picture to look at,
// `<record>-<zoom>-<face>.png` (docs/naming.md, "Settling the drawing").
void expectDrawnAsSettled(const char* recordName, std::initializer_list<double> zooms)
{
    const QString path = QStringLiteral(KX_SOURCE_DIR "/../tests/ui/") + QString::fromLatin1(recordName);
    const QStringList settled = settledRecord(path);
    ASSERT_FALSE(settled.isEmpty()) << path.toStdString();
    const QString settleIn = qEnvironmentVariable("KX_SETTLE_GLYPHS");
    const QString stem = QFileInfo(path).completeBaseName();
    QStringList now;
    for (double zoom : zooms)
        for (const FontFace& face : Fonts::faces()) {
            const FaceDrawing drawing = printedAt(face, zoom);
            const QStringList& lines = drawing.lines;
            const QString key = QStringLiteral("%1\t%2\t").arg(zoom).arg(faceName(face));
            QStringList was;
            for (const QString& line : settled)
                if (line.startsWith(key))
                    was << line;
            SCOPED_TRACE(key.trimmed().replace(u'\t', QStringLiteral(", ")).toStdString());
            EXPECT_EQ(lines.size(), was.size()) << "lines printed now and in the record";
            for (qsizetype i = 0; i < std::min(lines.size(), was.size()); ++i)
                if (lines[i] != was[i]) {
                    ADD_FAILURE() << "the first line drawn otherwise than settled (zoom, face, points, device "
                                     "rows, checksum, text):\n  settled: "
                                  << was[i].toStdString() << "\n  now:     " << lines[i].toStdString();
                    break;
                }
            now << lines;
            if (!settleIn.isEmpty()) {
                const QString picture
                    = QStringLiteral("%1-%2-%3.png").arg(stem).arg(zoom).arg(faceName(face).replace(u' ', u'-'));
                EXPECT_TRUE(markedDrawing(drawing, settled).save(QDir(settleIn).filePath(picture)))
                    << picture.toStdString();
            }
        }
    EXPECT_EQ(now.size(), settled.size());
    if (!settleIn.isEmpty()) {
        QFile f(QDir(settleIn).filePath(QString::fromLatin1(recordName)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Text)) << f.fileName().toStdString();
        f.write(kRecordHead + (now.join(u'\n') + u'\n').toUtf8());
    }
}

} // namespace

// The drawing at the larger zooms, as settled: the record holds it line by
// line, face by face, of the same texts at every size of the font table, so
// that a change that moves a glyph is seen and looked at.
TEST(TextDrawing, TheLargerZoomsDrawAsSettled)
{
    expectDrawnAsSettled("settled_glyphs.txt", {1.6, 2.25});
}

// The drawing at zoom 1, as settled.
TEST(TextDrawing, ZoomOneDrawsAsSettled)
{
    expectDrawnAsSettled("settled_glyphs_zoom1.txt", {1.0});
}


// The lines worked out at a larger zoom are kept for the next paint within a
// bound, the newest kept and the oldest gone.
TEST(TextDrawing, TheZoomedLinesKeptStayWithinTheirBound)
{
    const QFont font = Fonts::canvasFont(QStringLiteral("Arial"), 9.75, false);
    const QList<QGlyphRun> runs = lineGlyphs(QStringLiteral("Lood is erg zacht"), font);
    ZoomedLines lines(200);
    for (int i = 0; i < 100; ++i) {
        lines.keep({QStringLiteral("Lood is erg zacht"), font.key(), 2.25, double(i)}, runs);
        EXPECT_LE(lines.glyphsHeld(), 200);
    }
    EXPECT_NE(lines.find({QStringLiteral("Lood is erg zacht"), font.key(), 2.25, 99.0}), nullptr);
    EXPECT_EQ(lines.find({QStringLiteral("Lood is erg zacht"), font.key(), 2.25, 0.0}), nullptr);
}

namespace {

class ToolkitGlyphs : public testing_support::StageTest { };

// The colour `role` of `w`'s palette, as the toolkit paints its text.
QRgb inkOf(const QWidget* w, QPalette::ColorRole role) { return w->palette().color(role).rgb(); }

} // namespace

// The toolkit's own text at zoom 1 reads as words, as the canvas's does:
// captions of buttons, labels and option buttons in the faces and sizes
// the screens give them, list rows, and a message box's text and buttons.
// Each line is read back from the widget's pixels, glyph by glyph by their
// shapes, so the check holds whoever draws the text.
TEST_F(ToolkitGlyphs, CaptionsListRowsAndMessageBoxesReadAsWordsAtZoomOne)
{
    ui::Screen* s = screen(ui::ScreenId::Speed);
    s->show();
    testing_support::settle();
    struct Caption {
        const char* face;
        double points;
        double width;
        const char* text;
    };
    const Caption buttons[] = {
        {"Arial", 8.25, 2175, "Klas TOEVOEGEN"},
        {"Arial", 8.25, 2175, "KLas WISSEN"},
        {"Arial", 8.25, 2415, "Leerling BEHEER"},
        {"Arial", 8.25, 2415, "Resultaten per LEERLING"},
        {"Arial", 8.25, 2415, "Resultaten per KLAS"},
        {"Arial", 8.25, 2415, "Samenvoegen Bestanden"},
        {"Arial", 8.25, 2055, "Wijzig Wachtwoord"},
        {"MS Sans Serif", 9.75, 1095, "Volgende"},
        {"MS Sans Serif", 8.25, 1095, "Toevoegen"},
    };
    int n = 0;
    for (const Caption& c : buttons) {
        SCOPED_TRACE(c.text);
        ++n;
        ui::CommandButton* b = s->addButton(
            QStringLiteral("Glyphs%1").arg(n), 120, 240 + 400 * n, c.width, 375, QString::fromLatin1(c.text));
        b->setFont(QString::fromLatin1(c.face), c.points, true);
        const QImage image = b->widget()->grab().toImage();
        glyph_ink::expectShownAsWords(image, inkOf(b->widget(), QPalette::ButtonText), b->caption(), b->widget()->font());
    }
    const Caption labels[] = {
        {"MS Sans Serif", 8.25, 2400, " Naam van de klas:"},
        {"MS Sans Serif", 9.75, 5000, " Tussenvoegsel:  Achternaam:"},
        {"Arial", 12, 4000, "Leerling BEHEER\nKlas TOEVOEGEN"},
    };
    for (const Caption& c : labels) {
        SCOPED_TRACE(c.text);
        ui::Label* l
            = s->addLabel(QStringLiteral("Glyphs%1").arg(++n), 3000, 240, c.width, 900, QString::fromLatin1(c.text));
        l->setFont(QString::fromLatin1(c.face), c.points, true);
        const QImage image = l->widget()->grab().toImage();
        glyph_ink::expectShownAsWords(image, inkOf(l->widget(), QPalette::WindowText), l->caption(), l->widget()->font());
    }
    ui::OptionButton* o
        = s->addOption(QStringLiteral("GlyphsOption"), 3000, 1500, 3000, 375, QStringLiteral("Resultaten per KLAS"));
    o->setFont(QStringLiteral("Arial"), 9.75, true);
    const QImage optionImage = o->widget()->grab().toImage();
    glyph_ink::expectShownAsWords(optionImage, inkOf(o->widget(), QPalette::WindowText), o->caption(), o->widget()->font());

    ui::ListBox* list = s->addListBox(QStringLiteral("GlyphsList"), 3000, 2000, 3000, 2000);
    list->setFont(QStringLiteral("Arial Narrow"), 9.75, true);
    const QStringList rows = {QStringLiteral("#1A  Klas TOEVOEGEN"), QStringLiteral("KLas WISSEN"),
        QStringLiteral("Leerling BEHEER"), QStringLiteral("Resultaten")};
    for (const QString& r : rows)
        list->addItem(r);
    const QImage listImage = list->widget()->grab().toImage();
    for (const QString& r : rows) {
        glyph_ink::expectShownAsWords(listImage, inkOf(list->widget(), QPalette::Text), r, list->widget()->font());
    }

    const QString messages[] = {
        QStringLiteral("Wil je stoppen met dit programma ?"),
        QStringLiteral("U moet de naam nog invullen."),
        QStringLiteral("Leerling BEHEER\r\nKlas TOEVOEGEN en KLas WISSEN"),
    };
    for (const QString& text : messages) {
        SCOPED_TRACE(text.toStdString());
        ui::MessageDialog box(nullptr, text, 4 + 32, {}, 1.0, 640);
        box.adjustSize();
        QWidget* label = box.textLabel();
        const QImage image = label->grab().toImage();
        glyph_ink::expectShownAsWords(image, inkOf(label, QPalette::WindowText), box.textLabel()->text(), label->font());
        for (QPushButton* b : box.buttons())
            glyph_ink::expectShownAsWords(b->grab().toImage(), inkOf(b, QPalette::ButtonText), b->text(), b->font());
    }
}

// A box that names a path shows its text selectable, on one line per line
// where it fits and wrapped where a line is wider than the stage. At zoom
// 1 that text reads as words as every other box's does, and so does a
// selection of it, on the highlight in its own colour.
TEST_F(ToolkitGlyphs, TheSelectableTextOfABoxNamingAPathReadsAsWordsSelectedOrNot)
{
    QString name;
    while (name.size() < 148)
        name += QStringLiteral("Leerlingen_Samenvoegen_");
    name.truncate(148);
    const QString messages[] = {
        QStringLiteral("Het leerlingbestand kan niet worden gelezen:\r/srv/korvanex/Samenvoegen/mechdata.dat\r"
                       "Oorzaak: geen leesrechten\rVraag de beheerder om Leerling BEHEER te controleren."),
        QStringLiteral("De map Data kan niet worden aangemaakt of beschreven:\r/srv/korvanex/") + name
            + QStringLiteral("/Data\rVraag de beheerder om deze map aan te maken als die er nog niet is."),
    };
    constexpr int kStop = platform::MsgBox::Critical | platform::MsgBox::SelectableText;
    for (const QString& text : messages) {
        SCOPED_TRACE(text.left(40).toStdString());
        ui::MessageDialog box(nullptr, text, kStop, {}, 1.0, 640);
        box.adjustSize();
        QTextEdit* view = box.textView();
        ASSERT_NE(view, nullptr);
        // Each line as laid out, the text of a folder name broken inside it
        // included.
        QStringList lines;
        for (QTextBlock block = view->document()->begin(); block.isValid(); block = block.next())
            for (int i = 0; i < block.layout()->lineCount(); ++i) {
                const QTextLine line = block.layout()->lineAt(i);
                lines << block.text().mid(line.textStart(), line.textLength()).trimmed();
            }
        ASSERT_GE(lines.size(), 4);
        for (bool selected : {false, true}) {
            SCOPED_TRACE(selected ? "selected" : "not selected");
            if (selected)
                view->selectAll();
            const QImage image = view->viewport()->grab().toImage();
            const QRgb ink = view->palette().color(selected ? QPalette::HighlightedText : QPalette::Text).rgb();
            for (const QString& line : lines) {
                glyph_ink::expectShownAsWords(image, ink, line, view->font());
            }
        }
    }
}

