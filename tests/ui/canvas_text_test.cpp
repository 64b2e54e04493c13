#include "canvas_test_util.h"
#include "platform/number_text.h"
#include "support/privileges.h"
#include "ui/canvas.h"
#include "ui/fonts.h"
#include "ui/palette.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFontInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QFontMetrics>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <optional>
#include <sys/stat.h>
#include <vector>

using namespace ui;
using canvas_test::inkOf;
using canvas_test::tw;

namespace {

struct Op {
    enum Kind { PrintOn, Print, Tab } kind;
    QString text;
    int column = 0;
};

void run(Canvas& c, const std::vector<Op>& ops)
{
    for (const Op& op : ops) {
        switch (op.kind) {
        case Op::PrintOn:
            c.printOn(op.text);
            break;
        case Op::Print:
            c.print(op.text);
            break;
        case Op::Tab:
            c.tab(op.column);
            break;
        }
    }
}

} // namespace

TEST(CanvasText, EndPositions)
{
    struct Case {
        const char* what;
        double size;
        double x0, y0;
        std::vector<Op> ops;
        double x; // expected x, plus the width of
        QString plusWidthOf; // this text
        double y;
        std::vector<double> stops = {};
    };
    const Case cases[] = {
        {"; stays on the line", 8.25, 300, 600, {{Op::PrintOn, "A"}, {Op::PrintOn, "B"}}, 300, "AB", 600},
        {"line end to x 0", 8.25, 300, 600, {{Op::PrintOn, "A"}, {Op::Print, "B"}}, 0, "", 795},
        {"empty print", 8.25, 300, 600, {{Op::Print, ""}}, 0, "", 795},
        {"10 pt line", 10, 0, 0, {{Op::Print, "x"}}, 0, "", 240},
        {"14 pt line", 14, 0, 0, {{Op::Print, "x"}, {Op::Print, "y"}}, 0, "", 720},
        {"Tab from the left", 8.25, 0, 600, {{Op::Tab, "", 10}, {Op::PrintOn, "x"}}, 810, "x", 600},
        {"Tab at its column", 8.25, 810, 600, {{Op::Tab, "", 10}}, 810, "", 600},
        {"Tab beyond wraps", 8.25, 825, 600, {{Op::Tab, "", 10}}, 810, "", 795},
        {"Tab 12 pt", 12, 0, 0, {{Op::Tab, "", 3}}, 270, "", 0},
        {"CR LF", 8.25, 300, 600, {{Op::PrintOn, "ab\r\ncd"}}, 0, "cd", 795},
        {"lone CR and LF", 8.25, 300, 600, {{Op::PrintOn, "a\rb\nc"}}, 0, "c", 990},
        {"LF CR is one break", 8.25, 300, 600, {{Op::PrintOn, "a\n\rb"}}, 0, "b", 795},
        {"a line break printed leaves an empty line", 8.25, 0, 600, {{Op::Print, "a\r\n"}}, 0, "", 990},
        {"TAB to 8 columns", 8.25, 0, 0, {{Op::PrintOn, "a\tb"}}, 720, "b", 0},
        {"TAB to set stops", 8.25, 0, 0, {{Op::PrintOn, "a\tb\tc"}}, 3000, "c", 0, {1500, 3000}},
        {"TAB beyond the last stop", 8.25, 3100, 0, {{Op::PrintOn, "\t"}}, 3100, "", 0, {1500, 3000}},
    };
    for (const Case& k : cases) {
        Canvas c;
        c.setFontSize(k.size);
        c.setTabStops(k.stops);
        c.setCurrentX(k.x0);
        c.setCurrentY(k.y0);
        run(c, k.ops);
        EXPECT_EQ(c.currentX(), k.x + (k.plusWidthOf.isEmpty() ? 0 : c.textWidth(k.plusWidthOf))) << k.what;
        EXPECT_EQ(c.currentY(), k.y) << k.what;
    }
}

TEST(CanvasText, TextTopStandsAtCurrentY)
{
    Canvas c;
    c.setCurrentX(tw(20));
    c.setCurrentY(tw(30));
    c.printOn("H");
    const auto ink = inkOf(c, colour(Palette::black));
    EXPECT_GE(ink.bounds.top(), 30);
    EXPECT_LT(ink.bounds.bottom(), 30 + 13);
    EXPECT_GE(ink.bounds.left(), 20);
}

namespace {

// The runs of blank columns between the ink of a line printed at zoom 1,
// left to right, and the number of stretches of ink they part.
struct InkColumns {
    std::vector<int> gaps;
    int stretches = 0;
};

InkColumns inkColumns(const QString& text, double points)
{
    Canvas c(640, 40);
    c.setFontSize(points);
    c.setCurrentX(tw(10));
    c.print(text);
    const QImage& img = c.display();
    InkColumns out;
    int blank = -1; // blank columns since the last ink; -1 before the first
    for (int x = 0; x < img.width(); ++x) {
        bool ink = false;
        for (int y = 0; y < img.height(); ++y)
            ink = ink || img.pixel(x, y) != colour(Palette::white).rgb();
        if (!ink) {
            blank += blank >= 0 ? 1 : 0;
            continue;
        }
        if (blank != 0)
            ++out.stretches;
        if (blank > 0)
            out.gaps.push_back(blank);
        blank = 0;
    }
    return out;
}

} // namespace

// The blanks of a line keep it readable at every size: each is wider than
// any gap between two letters, also at the small sizes where the letters
// hardly fit their places.
TEST(CanvasText, EveryBlankIsWiderThanTheGapsBetweenLetters)
{
    const char* const lines[]
        = {"Wanneer er een ander materiaal", "Zoek bijvoorbeeld de snijsnelheid op", "1 Grootste grensmaat gat"};
    for (double points : {6.0, 8.25, 10.0, 12.0, 16.0})
        for (const char* line : lines) {
            SCOPED_TRACE(testing::Message() << line << " at " << points << " pt");
            std::vector<int> gaps = inkColumns(QString::fromLatin1(line), points).gaps;
            const auto blanks = std::count(line, line + std::strlen(line), ' ');
            ASSERT_GT(qsizetype(gaps.size()), blanks);
            std::sort(gaps.begin(), gaps.end(), std::greater<>());
            EXPECT_GT(gaps[blanks - 1], gaps[blanks]) << "the narrowest blank is no wider than a letter gap";
        }
}

TEST(CanvasText, NumberIsPrintedBetweenBlanks)
{
    Canvas c;
    c.printOn(platform::printedNumber(7));
    EXPECT_EQ(c.currentX(), c.textWidth(" 7 "));
    EXPECT_GE(inkOf(c, colour(Palette::black)).bounds.left(), c.textWidth(" ") / 15);
    EXPECT_LT(inkOf(c, colour(Palette::black)).bounds.right(), (c.textWidth(" 7 ") - c.textWidth(" ")) / 15);
}

TEST(CanvasText, WidthAndHeight)
{
    Canvas c;
    EXPECT_EQ(c.textWidth("ab\r\nabcd"), c.textWidth("abcd"));
    EXPECT_GT(c.textWidth("WW"), c.textWidth("ii"));
    EXPECT_EQ(std::fmod(c.textWidth("Snijsnelheid"), 15.0), 0.0);
    EXPECT_EQ(c.textHeight("a"), 195);
    EXPECT_EQ(c.textHeight("a\r\nb"), 390);
    c.setScaleMode(Canvas::Pixels);
    EXPECT_EQ(c.textHeight("a"), 13);
}

TEST(CanvasText, OpaqueTextReplacesWhatStoodUnderIt)
{
    auto printAt = [](Canvas& c, const QString& s) {
        c.setCurrentX(tw(10));
        c.setCurrentY(tw(10));
        c.printOn(s);
    };
    Canvas clean;
    clean.setFontTransparent(false);
    printAt(clean, "i");

    Canvas c;
    c.setFontTransparent(false);
    printAt(c, "WWWW");
    printAt(c, "i");
    const QRect cell(10, 10, int(c.textWidth("i") / 15), 13);
    EXPECT_EQ(c.display().copy(cell), clean.display().copy(cell));
}

TEST(CanvasText, OpaqueTabsPaintTheStretchTheyPass)
{
    Canvas c;
    c.setFillStyle(0);
    c.line(0, 0, tw(300), tw(100), colour(Palette::red), BoxKind::BoxFilled);
    c.setFontTransparent(false);
    c.setCurrentX(tw(10));
    c.setCurrentY(0);
    c.printOn("\t"); // to 720 twips, pixel 48
    c.setCurrentX(tw(60));
    c.tab(2); // wraps, then paints 0..90 twips of the next line
    const auto red = inkOf(c, colour(Palette::red));
    EXPECT_EQ(c.pixel(10, 0), colour(Palette::white));
    EXPECT_EQ(c.pixel(47, 12), colour(Palette::white));
    EXPECT_EQ(c.pixel(48, 0), colour(Palette::red));
    EXPECT_EQ(c.pixel(9, 0), colour(Palette::red));
    EXPECT_EQ(c.pixel(0, 13), colour(Palette::white));
    EXPECT_EQ(c.pixel(5, 25), colour(Palette::white));
    EXPECT_EQ(c.pixel(6, 13), colour(Palette::red));
    EXPECT_EQ(red.count, 301 * 101 - 38 * 13 - 6 * 13);
}

// A text printed again (a page drawn again) takes its glyphs from what was
// laid out before: it must draw exactly what a first print draws, and a
// print of the same text in another font, at another place or zoom must not
// take the first one's glyphs.
TEST(CanvasText, TextPrintedAgainDrawsWhatItsFirstPrintDrew)
{
    struct Print {
        const char* text;
        bool bold;
        double size;
        double x;
    };
    const Print prints[] = {
        {"Draaibank 1,25 mm", true, 8.25, 300},
        {"Draaibank 1,25 mm", false, 8.25, 300},
        {"Draaibank 1,25 mm", true, 12, 300},
        {"Draaibank 1,25 mm", true, 8.25, 315},
        {"Draaibank 1,25 mm", true, 8.25, 330},
    };
    auto draw = [](const Print& p, double scale) {
        Canvas c(200, 40);
        c.setDeviceScale(scale);
        c.setFontBold(p.bold);
        c.setFontSize(p.size);
        c.setCurrentX(p.x);
        c.setCurrentY(75);
        c.print(QString::fromLatin1(p.text));
        return c.deviceDisplay().copy();
    };
    for (double scale : {1.0, 1.6, 2.25}) {
        std::vector<QImage> first;
        for (const Print& p : prints)
            first.push_back(draw(p, scale));
        for (size_t i = 0; i < std::size(prints); ++i) {
            SCOPED_TRACE(testing::Message() << "print " << i << " at zoom " << scale);
            EXPECT_TRUE(draw(prints[i], scale) == first[i]);
            if (i > 0)
                EXPECT_FALSE(first[i] == first[0]) << "drawn with the first print's glyphs";
        }
    }
}

TEST(Fonts, EveryTableSizeIsLiberationSansAndFitsItsLine)
{
    for (const FontMetricRow& row : Fonts::table()) {
        Canvas c;
        c.setFontSize(row.points);
        const QFont f = c.font();
        EXPECT_EQ(QFontInfo(f).family(), "Liberation Sans") << row.points;
        EXPECT_EQ(f.pixelSize(), row.glyphPx) << row.points;
        EXPECT_LE(QFontMetrics(f).height() * 15, row.lineTwips) << row.points;
        EXPECT_EQ(c.textHeight("x"), row.lineTwips) << row.points;
    }
    const std::pair<double, double> nearest[] = {{9.75, 10}, {14.25, 14}, {20, 18}, {8.25, 8.25}, {40, 30}};
    for (auto [asked, row] : nearest)
        EXPECT_EQ(Fonts::row(asked).points, row) << asked;
}

TEST(Fonts, ControlFonts)
{
    struct Case {
        const char* name;
        double points;
        int innerHeight;
        const char* family;
        int pixelSize;
    };
    const Case cases[] = {
        {"Arial", 8.25, 100, "Liberation Sans", 11}, {"Arial", 14.25, 100, "Liberation Sans", 19},
        {"Arial Narrow", 9.75, 100, "Liberation Sans Narrow", 13}, {"MS Sans Serif", 9.75, 100, "Liberation Sans", 14},
        {"Arial", 20, 22, "Liberation Sans", 20}, // made smaller to fit the box
    };
    for (const Case& k : cases) {
        const QFont f = Fonts::controlFont(k.name, k.points, true, k.innerHeight);
        EXPECT_EQ(QFontInfo(f).family(), k.family) << k.name << " " << k.points;
        EXPECT_EQ(f.pixelSize(), k.pixelSize) << k.name << " " << k.points;
        EXPECT_TRUE(f.bold());
        EXPECT_LE(QFontMetrics(f).height(), k.innerHeight);
    }
}

// The fit is measured once per face, weight and size and then looked up: a
// control gets the largest size whose line fits, whatever was fitted before,
// in either weight and face, at any scale.
TEST(Fonts, ControlFontsFitTheSameWhateverWasFittedBefore)
{
    struct Ask {
        const char* name;
        double points;
        bool bold;
        int innerHeight;
        double scale;
    };
    const Ask asks[] = {
        {"Arial", 12, true, 30, 2.25}, {"Arial", 12, false, 30, 2.25}, {"Arial Narrow", 12, true, 30, 2.25},
        {"Arial", 12, true, 18, 1.6}, {"MS Sans Serif", 8.25, false, 14, 1}, {"Arial", 12, true, 1 << 20, 2.25},
        {"Arial", 12, true, 2, 1},
    };
    // What the font engine says, size by size.
    auto fitted = [](const Ask& a) {
        QFont f = Fonts::controlFont(a.name, a.points, a.bold, 1 << 20, a.scale); // before fitting
        int size = f.pixelSize();
        while (size > 1 && QFontMetrics(f).height() > a.innerHeight)
            f.setPixelSize(--size);
        return size;
    };
    for (int pass = 0; pass < 2; ++pass)
        for (int i = 0; i < int(std::size(asks)); ++i) {
            const Ask& a = asks[pass == 0 ? i : int(std::size(asks)) - 1 - i];
            SCOPED_TRACE(testing::Message() << a.name << " " << a.points << " bold " << a.bold << " in "
                                            << a.innerHeight << " at " << a.scale);
            const QFont f = Fonts::controlFont(a.name, a.points, a.bold, a.innerHeight, a.scale);
            EXPECT_EQ(f.pixelSize(), fitted(a));
            EXPECT_EQ(f.bold(), a.bold);
            EXPECT_EQ(QFontInfo(f).family(), Fonts::family(QString::fromLatin1(a.name)));
        }
}

// The program reads a font configuration of its own, beside it, as the
// build made it: the folder of its faces and nothing else, the toolkit's
// generic families (its dialogs' font) on those faces. Read in a process of
// its own, as the font library reads its configuration once.
TEST(Fonts, TheProgramsOwnConfigurationHoldsItsFacesAlone)
{
    QFile conf(QStringLiteral(KX_FONT_CONFIGURATION));
    EXPECT_EQ(QFileInfo(conf).fileName(), QString::fromLatin1(Fonts::configurationFile));
    ASSERT_TRUE(conf.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(conf.readAll());
    EXPECT_TRUE(text.contains(QStringLiteral("<dir>") + QDir::cleanPath(Fonts::folder()) + QStringLiteral("</dir>")));

    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("FONTCONFIG_FILE"), QFileInfo(conf).absoluteFilePath());
    env.insert(QStringLiteral("KX_FONT_CONFIGURATION_CHILD"), QStringLiteral("1"));
    child.setProcessEnvironment(env);
    child.start(QCoreApplication::applicationFilePath(),
        {QStringLiteral("--gtest_filter=Fonts.UnderTheProgramsOwnConfiguration")});
    ASSERT_TRUE(child.waitForFinished(60000));
    const QString out = QString::fromLocal8Bit(child.readAllStandardOutput());
    EXPECT_EQ(child.exitCode(), 0) << out.toStdString();
    EXPECT_TRUE(out.contains(QStringLiteral("[  PASSED  ] 1 test"))) << out.toStdString();
}

// (The child of the test above.)
TEST(Fonts, UnderTheProgramsOwnConfiguration)
{
    if (qEnvironmentVariableIsEmpty("KX_FONT_CONFIGURATION_CHILD"))
        GTEST_SKIP() << "run by Fonts.TheProgramsOwnConfigurationHoldsItsFacesAlone";
    // Besides the toolkit's own generic names, only the program's faces.
    const QStringList generic {QStringLiteral("Sans Serif"), QStringLiteral("Serif"), QStringLiteral("Monospace")};
    for (const QString& family : QFontDatabase::families())
        EXPECT_TRUE(family.startsWith(QStringLiteral("Liberation ")) || generic.contains(family))
            << family.toStdString();
    for (const FontFace& face : Fonts::faces())
        for (double points : {8.25, 12.0}) {
            const QFontInfo info(Fonts::canvasFont(QString::fromLatin1(face.name), points, face.bold, face.italic));
            EXPECT_EQ(info.family(), Fonts::family(QString::fromLatin1(face.name)));
            EXPECT_EQ(info.bold(), face.bold);
            EXPECT_EQ(info.italic(), face.italic);
        }
    // The toolkit's dialogs (the merge's folder chooser, the print preview).
    EXPECT_EQ(QFontInfo(QApplication::font()).family(), QStringLiteral("Liberation Sans"));
}

// The configuration is read only where whoever starts the program chose
// none, and only where it is beside the program.
TEST(Fonts, TheOwnConfigurationYieldsToAChosenOne)
{
    const QByteArray was = qgetenv("FONTCONFIG_FILE");
    QTemporaryDir folder;
    QFile(QStringLiteral(KX_FONT_CONFIGURATION))
        .copy(QDir(folder.path()).filePath(QString::fromLatin1(Fonts::configurationFile)));
    qputenv("FONTCONFIG_FILE", "/etc/fonts/fonts.conf");
    EXPECT_FALSE(Fonts::useProgramConfiguration(folder.path()));
    EXPECT_EQ(qgetenv("FONTCONFIG_FILE"), "/etc/fonts/fonts.conf");
    qunsetenv("FONTCONFIG_FILE");
    EXPECT_FALSE(Fonts::useProgramConfiguration(QDir(folder.path()).filePath(QStringLiteral("elders"))));
    EXPECT_TRUE(qEnvironmentVariableIsEmpty("FONTCONFIG_FILE"));
    EXPECT_TRUE(Fonts::useProgramConfiguration(folder.path()));
    EXPECT_EQ(QString::fromLocal8Bit(qgetenv("FONTCONFIG_FILE")),
        QDir(folder.path()).filePath(QString::fromLatin1(Fonts::configurationFile)));
    if (was.isEmpty())
        qunsetenv("FONTCONFIG_FILE");
    else
        qputenv("FONTCONFIG_FILE", was);
}

// The faces the program cannot draw with are found with why: the folder
// missing or closed to this account, or its first face missing, closed or
// no font. Each row fails on that first face, so that no face of a test's
// folder is ever added to the font library. The program's own faces were
// added before, from their own folder.
TEST(Fonts, FacesThatCannotBeDrawnWithAreFoundWithTheirCause)
{
    Fonts::init();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString folder = dir.filePath(QStringLiteral("liberation"));
    const QString first = QString::fromLatin1(Fonts::faces().front().file);
    const QString firstPath = QDir(folder).filePath(first);
    const auto setMode
        = [](const QString& path, mode_t mode) { return ::chmod(QFile::encodeName(path).constData(), mode) == 0; };
    const auto firstFace = [&](const QByteArray& bytes) {
        QFile f(firstPath);
        return QDir().mkpath(folder) && f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
    };
    const QByteArray realFace = [] {
        QFile f(QDir(Fonts::folder()).filePath(QString::fromLatin1(Fonts::faces().front().file)));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();
    ASSERT_FALSE(realFace.isEmpty());
    const struct {
        const char* what;
        std::function<bool()> make;
        FontTrouble::Cause cause;
        bool namesFile;
    } rows[] = {
        {"a missing folder", [] { return true; }, FontTrouble::FolderMissing, false},
        {"a folder that may not be read", [&] { return firstFace(realFace) && setMode(folder, 0); },
            FontTrouble::FolderUnreadable, false},
        {"a missing face", [&] { return QDir().mkpath(folder); }, FontTrouble::FileMissing, true},
        {"a face that may not be read", [&] { return firstFace(realFace) && setMode(firstPath, 0); },
            FontTrouble::FileUnreadable, true},
        {"a face that is no font", [&] { return firstFace("geen lettertype"); }, FontTrouble::NotAFont, true},
    };
    // Open to every account on the way to the test's folder.
    ASSERT_TRUE(setMode(dir.path(), 0755));
    ASSERT_TRUE(QFile::copy(
        QStringLiteral(KX_FONT_CONFIGURATION), dir.filePath(QString::fromLatin1(Fonts::configurationFile))));
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        setMode(folder, 0755);
        ASSERT_TRUE(QDir(folder).removeRecursively());
        ASSERT_TRUE(row.make());
        Fonts::setFolderForTesting(folder);
        EXPECT_TRUE(testing_support::runWithoutPrivileges([&] {
            const std::optional<FontTrouble> trouble = Fonts::trouble();
            return trouble && trouble->cause == row.cause && trouble->folder == folder
                && trouble->file == (row.namesFile ? first : QString());
        }));
        // Nor is the program's own configuration read, which knows no other
        // folder: the toolkit keeps the system's fonts to say so in.
        if (row.cause == FontTrouble::FolderMissing || row.cause == FontTrouble::FileMissing)
            EXPECT_FALSE(Fonts::useProgramConfiguration(dir.path()));
        Fonts::setFolderForTesting({});
    }
    setMode(folder, 0755);
    // The program's own faces can all be drawn with.
    EXPECT_EQ(Fonts::trouble(), std::nullopt);
}
