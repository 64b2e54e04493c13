// The glyphs of a word at zoom 1, in every face, weight, style and size the
// program prints with: no pixel inked by two of them, and no gap between
// two of them wider than the font's own rendering leaves, by more than a
// pixel.
#include "canvas_test_util.h"
#include "state/shared_texts.h"
#include "support/fakes.h"
#include "platform/services.h"
#include "support/glyph_ink.h"
#include "ui/canvas.h"
#include "ui/controls.h"
#include "ui/dialogs.h"
#include "ui/fonts.h"
#include "ui/glyph_ink.h"
#include "ui/glyph_placement.h"
#include "ui/palette.h"
#include "ui/placed_glyphs.h"
#include "ui/screen.h"

#include <QFile>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGlyphRun>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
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
#include <vector>

using namespace ui;
using canvas_test::tw;

namespace {

using glyph_ink::GlyphPixels;
using glyph_ink::pixelsOf;
using glyph_ink::rowGap;
using glyph_ink::touch;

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

// The canvas's font: `face` at `row`'s size.
void setFace(Canvas& c, const FontFace& face, const FontMetricRow& row)
{
    c.setFontName(QString::fromLatin1(face.name));
    c.setFontBold(face.bold);
    c.setFontItalic(face.italic);
    c.setFontSize(row.points);
}

// Runs `check` on each of `lines` in every face of the program (upright and
// italic, each weight) at every size of its font table.
template <size_t N, typename Check>
void inEveryFaceAndSize(const QString (&lines)[N], Check check)
{
    for (const FontFace& face : Fonts::faces())
        for (const FontMetricRow& row : Fonts::table())
            for (const QString& text : lines) {
                SCOPED_TRACE(testing::Message()
                    << face.name << (face.bold ? " bold" : "") << (face.italic ? " italic" : "") << " " << row.points
                    << " pt: " << text.toStdString());
                check(face, row, text);
            }
}

// Prints `text` on a canvas at zoom 1 in `face` at `row`'s size and checks
// the words of the line as placed against the font's own rendering of it.
void checkLine(const FontFace& face, const FontMetricRow& row, const QString& text)
{
    Canvas c(1600, 60);
    setFace(c, face, row);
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
    for (size_t w = 0; w < placed.words.size(); ++w) {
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
        QStringLiteral("Lood is erg zacht en heeft een"),
        state::titleLine(),
        state::shortTitleLine(),
    };
    inEveryFaceAndSize(lines, checkLine);
}

// Words that were drawn uneven at zoom 1: "Hard met." (two empty columns
// between d and m where the font leaves one) and "L ood" (three after the
// capital, one inside, where the font leaves two each time). Within a word,
// among the gaps the font's own rendering leaves equal, none is more than a
// pixel wider than the narrowest; in every face, at every size of the font
// table (the italic "klikken." at 6 and 8 points kept one gap two pixels
// wider than another while the words around it took the room). Each line
// is placed from where the screens start their lines: the quiz
// explanation's (x 333, where "Lood" is printed), a row of the login
// screen's class list (84) and a centred caption ("Leraarmodule", between
// two pixels), as well as from x 10.
TEST(GlyphPlacement, TheGapsOfAWordThatTheFontLeavesEqualStayEven)
{
    const QString lines[] = {
        QStringLiteral("op 'toon Hardmet.' klikken."),
        QStringLiteral("Lood is erg zacht en heeft een"),
    };
    inEveryFaceAndSize(lines, [](const FontFace& face, const FontMetricRow& row, const QString& text) {
        Canvas c(1600, 60);
        setFace(c, face, row);
        const QFont font = c.font();
        for (double left : {10.0, 333.0, 84.0, 372.171875}) {
            SCOPED_TRACE(testing::Message() << "from x " << left);
            const QPointF origin(left, 5 + QFontMetrics(font).ascent());
            const DrawnLine placed = drawLine(text, font, origin, true);
            const DrawnLine own = drawLine(text, font, origin, false);
            ASSERT_EQ(placed.words.size(), own.words.size());
            for (size_t w = 0; w < placed.words.size(); ++w)
                glyph_ink::expectEvenGaps(placed.words[w], own.words[w]);
        }
    });
}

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
// canvas at `zoom`, as record lines.
QStringList printedAt(const FontFace& face, double zoom)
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
    const QImage image = c.deviceDisplay();
    QStringList record;
    for (size_t i = 0; i < printed.size(); ++i) {
        const int bottom = i + 1 < printed.size() ? printed[i + 1].top : image.height();
        record << QStringLiteral("%1\t%2\t%3\t%4-%5\t%6\t%7")
                      .arg(zoom)
                      .arg(faceName(face))
                      .arg(printed[i].points)
                      .arg(printed[i].top)
                      .arg(bottom - 1)
                      .arg(pixelSum(image, printed[i].top, bottom))
                      .arg(printed[i].text);
    }
    return record;
}

constexpr char kRecordHead[] = "# The drawing of the glyph placement test's texts at the zooms it names, as\n"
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

// The drawing of the texts at each of `zooms`, face by face, held against
// the record in tests/ui/`recordName`: where a face is drawn otherwise
// (after an update of the fonts or the toolkit, say), the first line that
// differs is named, with its size and its rows. With KX_SETTLE_GLYPHS set
// to a file name, the drawing as it is now is written there, to be looked
// at and, once found right, to replace the record.
void expectDrawnAsSettled(const char* recordName, std::initializer_list<double> zooms)
{
    const QString path = QStringLiteral(KX_SOURCE_DIR "/../tests/ui/") + QString::fromLatin1(recordName);
    const QStringList settled = settledRecord(path);
    ASSERT_FALSE(settled.isEmpty()) << path.toStdString();
    QStringList now;
    for (double zoom : zooms)
        for (const FontFace& face : Fonts::faces()) {
            const QStringList lines = printedAt(face, zoom);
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
        }
    EXPECT_EQ(now.size(), settled.size());
    if (const QString out = qEnvironmentVariable("KX_SETTLE_GLYPHS"); !out.isEmpty()) {
        QFile f(out);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Text));
        f.write(kRecordHead + (now.join(u'\n') + u'\n').toUtf8());
    }
}

} // namespace

// Above zoom 1 the device's glyphs are placed by their outlines, and that
// drawing was settled: the glyph rules for zoom 1 must not move a glyph
// there. The record holds the settled drawing line by line, face by face,
// of the same texts at every size of the font table.
TEST(GlyphPlacement, TheLargerZoomsPlaceGlyphsAsSettled)
{
    expectDrawnAsSettled("settled_glyphs.txt", {1.6, 2.25});
}

// At zoom 1 the glyphs are placed by their ink, and that drawing is held
// too: what only makes the placing cheaper (what it measures, keeps and
// weighs) must not move a glyph.
TEST(GlyphPlacement, ZoomOnePlacesGlyphsAsSettled)
{
    expectDrawnAsSettled("settled_glyphs_zoom1.txt", {1.0});
}

namespace {

// `text` drawn on one line from x = `left` in `font`, as the toolkit's
// text at zoom 1 is drawn (`kept`), or with its glyphs placed there
// directly, nothing kept.
QImage lineDrawn(const QString& text, const QFont& font, double left, bool kept)
{
    QImage image(720, 40, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setFont(font);
    p.setPen(Qt::black);
    if (kept) {
        EXPECT_TRUE(drawPlacedText(p, QRectF(left, 5, 720 - left, 30), Qt::AlignLeft | Qt::TextSingleLine, text));
        return image;
    }
    QTextLayout layout(text, font, &image);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setLineWidth(0x01000000);
    layout.endLayout();
    const QPointF origin(left, 5 + line.ascent());
    for (QGlyphRun run : line.glyphRuns()) {
        run.setPositions(gridPositions(run, origin, GapGuide::Ink));
        p.drawGlyphRun(origin, run);
    }
    return image;
}

} // namespace

// The toolkit's lines are placed once and kept for the next paint: a line
// drawn again is drawn as it was placed, a line drawn from another whole
// pixel as it was placed moved by as many pixels, and a line drawn from
// another fraction of a pixel or in another font is placed for its own
// start and font, never given the glyphs kept for another. Each drawing is
// held against the glyphs placed directly, drawn in turns so that every
// entry is asked for after the others were kept; among the texts are words
// that the font's design evens.
TEST(GlyphPlacement, AKeptLineIsDrawnAsPlacedForItsOwnStartAndFont)
{
    const QString texts[] = {QStringLiteral("Lood is erg zacht en heeft een laag smeltpunt."),
        QStringLiteral("Leerling BEHEER  -  TOEVOEGEN"), QStringLiteral("Hard met. \"j\" klikken")};
    const QFont fonts[] = {Fonts::canvasFont(QStringLiteral("MS Sans Serif"), 8.25, true),
        Fonts::canvasFont(QStringLiteral("Arial"), 9.75, false), Fonts::canvasFont(QStringLiteral("Arial"), 12, true, true)};
    const double starts[] = {10, 11, 334, 10.5, 77.5};
    for (int round = 0; round < 2; ++round)
        for (const QString& text : texts)
            for (const QFont& font : fonts)
                for (double left : starts) {
                    SCOPED_TRACE(testing::Message() << text.toStdString() << " in " << font.family().toStdString() << " "
                                                    << font.pixelSize() << " px from x " << left
                                                    << (round ? ", kept" : ", placed first"));
                    EXPECT_TRUE(lineDrawn(text, font, left, true) == lineDrawn(text, font, left, false));
                }
}

// What the placement keeps stays within its bounds however many lines and
// fonts come by: the placed lines, the newest kept and the oldest gone,
// and the glyphs measured, the fonts used longest ago going first, the ink
// of a glyph measured again as it was the first time.
TEST(GlyphPlacement, ThePlacedLinesAndMeasuredGlyphsKeptStayWithinTheirBounds)
{
    const QFont font = Fonts::canvasFont(QStringLiteral("Arial"), 9.75, false);
    const QList<QGlyphRun> runs = lineGlyphs(QStringLiteral("Lood is erg zacht"), font);
    PlacedGlyphs lines(200);
    for (int i = 0; i < 100; ++i) {
        lines.keep({QStringLiteral("Lood is erg zacht"), font.key(), 1.0, double(i)}, runs);
        EXPECT_LE(lines.glyphsHeld(), 200);
    }
    EXPECT_NE(lines.find({QStringLiteral("Lood is erg zacht"), font.key(), 1.0, 99.0}), nullptr);
    EXPECT_EQ(lines.find({QStringLiteral("Lood is erg zacht"), font.key(), 1.0, 0.0}), nullptr);

    constexpr size_t kBound = 64 << 10;
    GlyphInkCache inks(kBound);
    const QRawFont first = QRawFont::fromFont(font);
    const QList<quint32> glyphs = first.glyphIndexesForString(QStringLiteral("Lood is erg zacht"));
    const GlyphInk before = inks.begin(first).outlined(glyphs[0]);
    for (const FontFace& face : Fonts::faces())
        for (const FontMetricRow& row : Fonts::table()) {
            const QRawFont raw = QRawFont::fromFont(
                Fonts::canvasFont(QString::fromLatin1(face.name), row.points, face.bold, face.italic));
            GlyphInkCache::Font measured = inks.begin(raw);
            EXPECT_LE(inks.bytes(), kBound);
            for (quint32 g : raw.glyphIndexesForString(QStringLiteral("Lood is erg zacht")))
                measured.outlined(g);
        }
    const GlyphInk again = inks.begin(first).outlined(glyphs[0]);
    EXPECT_EQ(again.rows, before.rows);
    EXPECT_EQ(again.fineRows, before.fineRows);
    EXPECT_EQ(again.left, before.left);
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
// shapes, so the check holds whoever draws the text. The gaps of a word
// that the font's design leaves equal stay even, held against the design
// because the hinted drawing is itself uneven at these sizes ("TOEVOEGEN",
// whose hinted T stood three pixels from the O where the design leaves
// one; "Resultaten" alone on a list row in the narrow face, its first and
// last letter held in place).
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
        glyph_ink::expectEvenAsDesigned(
            image, inkOf(b->widget(), QPalette::ButtonText), b->caption(), b->widget()->font());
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
        glyph_ink::expectEvenAsDesigned(
            image, inkOf(l->widget(), QPalette::WindowText), l->caption(), l->widget()->font());
    }
    ui::OptionButton* o
        = s->addOption(QStringLiteral("GlyphsOption"), 3000, 1500, 3000, 375, QStringLiteral("Resultaten per KLAS"));
    o->setFont(QStringLiteral("Arial"), 9.75, true);
    const QImage optionImage = o->widget()->grab().toImage();
    glyph_ink::expectShownAsWords(optionImage, inkOf(o->widget(), QPalette::WindowText), o->caption(), o->widget()->font());
    glyph_ink::expectEvenAsDesigned(
        optionImage, inkOf(o->widget(), QPalette::WindowText), o->caption(), o->widget()->font());

    ui::ListBox* list = s->addListBox(QStringLiteral("GlyphsList"), 3000, 2000, 3000, 2000);
    list->setFont(QStringLiteral("Arial Narrow"), 9.75, true);
    const QStringList rows = {QStringLiteral("#1A  Klas TOEVOEGEN"), QStringLiteral("KLas WISSEN"),
        QStringLiteral("Leerling BEHEER"), QStringLiteral("Resultaten")};
    for (const QString& r : rows)
        list->addItem(r);
    const QImage listImage = list->widget()->grab().toImage();
    for (const QString& r : rows) {
        glyph_ink::expectShownAsWords(listImage, inkOf(list->widget(), QPalette::Text), r, list->widget()->font());
        glyph_ink::expectEvenAsDesigned(listImage, inkOf(list->widget(), QPalette::Text), r, list->widget()->font());
    }

    const QString messages[] = {
        QStringLiteral("Wil je stoppen met dit programma ?"),
        QStringLiteral("U moet de naam nog invullen !!"),
        QStringLiteral("Leerling BEHEER\r\nKlas TOEVOEGEN en KLas WISSEN"),
    };
    for (const QString& text : messages) {
        SCOPED_TRACE(text.toStdString());
        ui::MessageDialog box(nullptr, text, 4 + 32, {}, 1.0, 640);
        box.adjustSize();
        QWidget* label = box.textLabel();
        const QImage image = label->grab().toImage();
        glyph_ink::expectShownAsWords(image, inkOf(label, QPalette::WindowText), box.textLabel()->text(), label->font());
        glyph_ink::expectEvenAsDesigned(image, inkOf(label, QPalette::WindowText), box.textLabel()->text(), label->font());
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
                glyph_ink::expectEvenAsDesigned(image, ink, line, view->font());
            }
        }
    }
}

