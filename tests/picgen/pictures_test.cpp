// The lesson pictures the build draws into Afbeeldingen: the table, the
// files, their colours and the geometry the animations rely on. Every
// picture of the table must exist (KX_ALL_PICTURES).
#include "ui/palette.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QSet>
#include <QTextStream>
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

using ui::colour;
using ui::Palette;

namespace {

struct Row {
    QString name;
    int width = 0;
    int height = 0;
    QString group;
    QString label;
};

std::vector<Row> readTable()
{
    std::vector<Row> rows;
    QFile file(QStringLiteral(KX_PICTURES_TSV));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return rows;
    QTextStream in(&file);
    in.readLine(); // header
    while (!in.atEnd()) {
        const QStringList c = in.readLine().split(u'\t');
        if (c.size() == 5)
            rows.push_back({c[0], c[1].toInt(), c[2].toInt(), c[3], c[4]});
        else
            rows.push_back({});
    }
    return rows;
}

const std::vector<Row>& table()
{
    static const std::vector<Row> rows = readTable();
    return rows;
}

const Row* find(const QString& name)
{
    for (const Row& r : table())
        if (r.name == name)
            return &r;
    return nullptr;
}

QString path(const QString& name, int scale)
{
    const QString file = scale == 1 ? name + QStringLiteral(".bmp") : QStringLiteral("%1@%2x.bmp").arg(name).arg(scale);
    return QDir(QStringLiteral(KX_PICTURES_DIR)).filePath(file);
}

bool exists(const QString& name) { return QFile::exists(path(name, 1)); }

// Pictures to check: all rows when every picture is required, else those drawn.
std::vector<Row> present()
{
    std::vector<Row> out;
    for (const Row& r : table())
        if (KX_ALL_PICTURES || exists(r.name))
            out.push_back(r);
    return out;
}

QImage load(const QString& name, int scale = 1)
{
    return QImage(path(name, scale)).convertToFormat(QImage::Format_RGB32);
}

// Skips a test whose pictures are not drawn yet (unless all are required).
#define REQUIRE_PICTURES(...)                                                                                          \
    for (const char* n : {__VA_ARGS__})                                                                                \
        if (!KX_ALL_PICTURES && !exists(QString::fromLatin1(n)))                                                       \
            GTEST_SKIP() << n << " is not drawn yet";

// The pixels of `img` inside `cells` (layout pixels, scaled) equal `part`.
bool samePixels(const QImage& img, const QRect& cells, int scale, const QImage& part, QPoint partAt = {})
{
    const QRect r(cells.topLeft() * scale, cells.size() * scale);
    for (int y = 0; y < r.height(); ++y)
        for (int x = 0; x < r.width(); ++x)
            if (img.pixel(r.x() + x, r.y() + y) != part.pixel(partAt.x() * scale + x, partAt.y() * scale + y))
                return false;
    return true;
}

bool allWhite(const QImage& img, const QRect& cells, int scale)
{
    const QRect r(cells.topLeft() * scale, cells.size() * scale);
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if (img.pixel(x, y) != qRgb(255, 255, 255))
                return false;
    return true;
}

} // namespace

TEST(PicturesTable, HoldsOneHundredAndEightUniqueLowerCaseNames)
{
    const QRegularExpression plain(QStringLiteral("^[a-z0-9]+$"));
    const QSet<QString> groups {"B", "C", "D", "E", "F", "G", "H", "I", "J", "anim"};
    QSet<QString> names;
    for (const Row& r : table()) {
        SCOPED_TRACE(r.name.toStdString());
        EXPECT_TRUE(plain.match(r.name).hasMatch());
        EXPECT_GT(r.width, 0);
        EXPECT_GT(r.height, 0);
        EXPECT_TRUE(groups.contains(r.group));
        EXPECT_FALSE(r.label.isEmpty());
        names.insert(r.name);
    }
    EXPECT_EQ(table().size(), 108u);
    EXPECT_EQ(names.size(), 108);
}

TEST(PicturesTable, SizesKeepTheLayoutLimits)
{
    // Where the screens leave no slack: the largest (or smallest) size the
    // layout around each picture allows.
    struct Limit {
        const char* name;
        int maxWidth, maxHeight, minWidth;
    };
    const Limit limits[] = {
        {"mesbsnel", 103, 216, 0},
        {"stebhard", 103, 216, 0},
        {"ruimklma", 244, 40, 0},
        {"ruimklha", 244, 40, 0},
        {"tap1e", 250, 66, 0},
        {"tap3e", 250, 66, 0},
        {"tapmachi", 640, 100, 0},
        {"ruwhboru", 160, 120, 0},
        {"boutje", 272, 133, 0},
        {"cilkblok", 292, 123, 0},
        {"zeskbout", 410, 183, 0},
        {"inbus", 410, 153, 0},
        {"steeksl", 213, 116, 0},
        {"schbeves", 298, 171, 0},
        {"losspass", 271, 129, 0},
        {"aulocksl", 318, 108, 0},
        {"ruimer", 640, 146, 587},
        {"ruiverst", 640, 146, 587},
        {"ruimconi", 640, 146, 587},
        {"frees00", 95, 223, 0},
        {"wringij", 300, 213, 0},
        {"snijraam", 300, 213, 0},
        {"cilboor", 246, 24, 0},
        {"teglofrh", 303, 246, 0},
    };
    for (const Limit& l : limits) {
        SCOPED_TRACE(l.name);
        const Row* r = find(QString::fromLatin1(l.name));
        ASSERT_NE(r, nullptr);
        EXPECT_LE(r->width, l.maxWidth);
        EXPECT_LE(r->height, l.maxHeight);
        EXPECT_GE(r->width, l.minWidth);
    }
    // The 216-row height puts a centred tool and a bottom-aligned one on the
    // same pixel row.
    for (const char* n : {"mesbsnel", "mesbhard", "vlabsnel", "vlabhard", "stebsnel", "stebhard"})
        EXPECT_EQ(find(QString::fromLatin1(n))->height, 216) << n;
}

TEST(PicturesTable, EveryPictureTheProgramLoadsIsListed)
{
    const QRegularExpression literal(
        QStringLiteral("([A-Za-z0-9_]+)\\.bmp"), QRegularExpression::CaseInsensitiveOption);
    QDirIterator it(QStringLiteral(KX_SOURCE_DIR), {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
        QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = it.next();
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(f.readAll());
        for (auto m = literal.globalMatch(text); m.hasNext();) {
            const QString name = m.next().captured(1).toLower();
            SCOPED_TRACE((file + QStringLiteral(": ") + name).toStdString());
            const Row* r = find(name);
            ASSERT_NE(r, nullptr);
            if (KX_ALL_PICTURES || exists(name)) {
                const QImage img = load(name);
                EXPECT_EQ(img.size(), QSize(r->width, r->height));
            }
        }
    }
}

TEST(PicturesFiles, AreTwentyFourBitBmpsAtOneTwoAndThreeTimesTheirSize)
{
    if (KX_ALL_PICTURES)
        EXPECT_EQ(present().size(), table().size());
    for (const Row& r : present()) {
        for (int scale = 1; scale <= 3; ++scale) {
            SCOPED_TRACE(path(r.name, scale).toStdString());
            QFile f(path(r.name, scale));
            ASSERT_TRUE(f.open(QIODevice::ReadOnly));
            const QByteArray head = f.read(54);
            ASSERT_EQ(head.size(), 54);
            EXPECT_EQ(head.left(2), QByteArray("BM"));
            EXPECT_EQ(quint8(head[28]) | quint8(head[29]) << 8, 24); // bits per pixel
            EXPECT_EQ(quint8(head[30]), 0); // no compression
            const QImage img(path(r.name, scale));
            EXPECT_EQ(img.size(), QSize(r.width * scale, r.height * scale));
        }
    }
}

TEST(PicturesFiles, UseOnlyThePaletteColours)
{
    QSet<QRgb> palette;
    for (int i = 0; i < 16; ++i)
        palette.insert(colour(Palette(i)).rgb());
    for (const Row& r : present())
        for (int scale = 1; scale <= 3; ++scale) {
            SCOPED_TRACE(path(r.name, scale).toStdString());
            const QImage img = load(r.name, scale);
            ASSERT_FALSE(img.isNull());
            int strays = 0;
            for (int y = 0; y < img.height(); ++y)
                for (int x = 0; x < img.width(); ++x)
                    strays += !palette.contains(img.pixel(x, y));
            EXPECT_EQ(strays, 0);
        }
}

TEST(PicturesFiles, NoTwoAreAlikeExceptTheSharedMillingFrames)
{
    const std::set<std::pair<QString, QString>> sharedFrames {
        {"frees00", "freest00"}, {"frees15", "freest15"}, {"frees30", "freest30"}};
    std::map<QByteArray, QString> seen;
    for (const Row& r : present()) {
        const QImage img = load(r.name);
        QByteArray key = QByteArray::number(img.width()) + 'x' + QByteArray::number(img.height()) + ':';
        key += QByteArray(reinterpret_cast<const char*>(img.constBits()), img.sizeInBytes());
        const auto [it, fresh] = seen.emplace(key, r.name);
        if (!fresh)
            EXPECT_TRUE(sharedFrames.count({it->second, r.name}))
                << it->second.toStdString() << " = " << r.name.toStdString();
    }
}

TEST(PicturesGeometry, DemonstrationBackgroundsLeaveTheLegendStripAndButtonCornerWhite)
{
    REQUIRE_PICTURES("allebeit", "allefrez");
    for (const char* name : {"allebeit", "allefrez"})
        for (int scale = 1; scale <= 3; ++scale) {
            SCOPED_TRACE(testing::Message() << name << " at " << scale);
            const QImage img = load(QString::fromLatin1(name), scale);
            EXPECT_TRUE(allWhite(img, QRect(QPoint(493, 13), QPoint(639, 225)), scale)); // the legend strip
            EXPECT_TRUE(allWhite(img, QRect(QPoint(540, 445), QPoint(639, 479)), scale)); // the buttons
        }
    // The special cutters' upper row keeps its three captions, left of the
    // strip: three runs of black columns in the captions' rows.
    const QImage img = load(QStringLiteral("allefrez"));
    std::vector<std::pair<int, int>> captions;
    int lastInk = -100;
    for (int x = 0; x < img.width(); ++x) {
        bool ink = false;
        for (int y = 38; y <= 58; ++y)
            ink = ink || img.pixel(x, y) == colour(Palette::black).rgb();
        if (!ink)
            continue;
        if (x - lastInk > 8)
            captions.push_back({x, x});
        captions.back().second = x;
        lastInk = x;
    }
    ASSERT_EQ(captions.size(), 3u);
    EXPECT_LT(captions.back().second, 493);
    // "Hoekfrees", the shortest, stands over the third scene.
    EXPECT_GT(captions[2].second - captions[2].first, 50);
}

TEST(PicturesGeometry, PartingToolHalvesReassembleTheirTool)
{
    struct Split {
        const char* tool;
        const char* blade;
        QRect bladeCells;
        const char* shank;
        QRect shankCells;
    };
    const Split splits[] = {
        {"stebsnel", "puntstsn", QRect(0, 0, 16, 74), "schastsn", QRect(0, 74, 100, 142)},
        {"stebhard", "puntstha", QRect(0, 0, 25, 97), "schastha", QRect(4, 97, 96, 119)},
    };
    for (const Split& s : splits) {
        REQUIRE_PICTURES(s.tool, s.blade, s.shank);
        for (int scale = 1; scale <= 3; ++scale) {
            SCOPED_TRACE(std::string(s.tool) + " x" + std::to_string(scale));
            const QImage tool = load(QString::fromLatin1(s.tool), scale);
            const QImage blade = load(QString::fromLatin1(s.blade), scale);
            const QImage shank = load(QString::fromLatin1(s.shank), scale);
            EXPECT_TRUE(samePixels(tool, s.bladeCells, scale, blade));
            EXPECT_TRUE(samePixels(tool, s.shankCells, scale, shank));
            // Whatever lies in neither half is white ground.
            const QRect all(0, 0, tool.width() / scale, tool.height() / scale);
            for (int y = 0; y < all.height(); ++y)
                for (int x = 0; x < all.width(); ++x)
                    if (!s.bladeCells.contains(x, y) && !s.shankCells.contains(x, y))
                        ASSERT_TRUE(allWhite(tool, QRect(x, y, 1, 1), scale)) << x << "," << y;
        }
    }
}

TEST(PicturesGeometry, TapWrenchJawIsCutFromTheWrench)
{
    REQUIRE_PICTURES("wringij", "wringani");
    for (int scale = 1; scale <= 3; ++scale)
        EXPECT_TRUE(samePixels(load("wringij", scale), QRect(149, 16, 24, 32), scale, load("wringani", scale)));
}

TEST(PicturesGeometry, TurningToolsCutWithTheirTopLeftPixel)
{
    struct Tool {
        const char* name;
        int frontEdge; // last column of the cutting edge along row 0
    };
    const Tool tools[]
        = {{"mesbsnel", 0}, {"mesbhard", 0}, {"vlabsnel", 7}, {"vlabhard", 14}, {"stebsnel", 15}, {"stebhard", 24}};
    for (const Tool& t : tools) {
        REQUIRE_PICTURES(t.name);
        for (int scale = 1; scale <= 3; ++scale) {
            SCOPED_TRACE(std::string(t.name) + " x" + std::to_string(scale));
            const QImage img = load(QString::fromLatin1(t.name), scale);
            EXPECT_NE(img.pixel(0, 0), qRgb(255, 255, 255));
            for (int x = 0; x <= t.frontEdge; ++x)
                EXPECT_FALSE(allWhite(img, QRect(x, 0, 1, 1), scale)) << "column " << x;
            // Beyond the front edge of a facing or parting tool the top row
            // drops away from the cut (at layout size; larger sizes draw the
            // same slope with finer steps).
            if (t.frontEdge > 0 && scale == 1)
                EXPECT_TRUE(allWhite(img, QRect(t.frontEdge + 1, 0, 1, 1), scale));
            // One screen shows only 213 rows of the tool.
            EXPECT_TRUE(allWhite(img, QRect(0, 212, 100, 4), scale));
        }
    }
}

TEST(PicturesGeometry, ChuckFramesHoldTheWorkpieceOnTheAxis)
{
    REQUIRE_PICTURES("klauw1", "klauw2", "klauw3");
    const QRgb blue = colour(Palette::blue).rgb();
    for (const char* n : {"klauw1", "klauw2", "klauw3"}) {
        SCOPED_TRACE(n);
        const QImage img = load(QString::fromLatin1(n));
        // The workpiece leaves the picture at its right edge between rows 55
        // and 187, the edges of the workpiece the screen draws beside it.
        int first = -1, last = -1;
        for (int y = 0; y < img.height(); ++y)
            if (img.pixel(img.width() - 1, y) == blue) {
                if (first < 0)
                    first = y;
                last = y;
            }
        EXPECT_EQ(first, 55);
        EXPECT_EQ(last, 187);
    }
    EXPECT_NE(load("klauw1"), load("klauw2"));
    EXPECT_NE(load("klauw2"), load("klauw3"));
}

namespace {

bool inked(const QImage& img, int x, int y, int scale) { return !allWhite(img, QRect(x, y, 1, 1), scale); }

bool holdsColour(const QImage& img, Palette ink)
{
    const QRgb c = colour(ink).rgb();
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (img.pixel(x, y) == c)
                return true;
    return false;
}

} // namespace

TEST(PicturesGeometry, KindsOfFitShareOneAxisAndShaftsEnterOnlyTheBore)
{
    REQUIRE_PICTURES("paslosg", "paslosa", "pasvasa", "pasovera");
    // The block stands at screen (67, 83); its bore is rows 39-95 with the
    // axis at row 67, and its right face is column 102.
    constexpr int blockLeft = 67, blockTop = 83, boreAxis = 67, boreTop = 39, boreBottom = 95, face = 102;
    struct Shaft {
        const char* name;
        int top; // screen row of the picture's top
        int stopLeft; // screen column where the slide leaves it
    };
    const Shaft shafts[] = {{"paslosa", 130, 114}, {"pasvasa", 108, 170}, {"pasovera", 123, 134}};
    for (int scale = 1; scale <= 3; ++scale) {
        SCOPED_TRACE("x" + std::to_string(scale));
        const QImage block = load("paslosg", scale);
        EXPECT_TRUE(inked(block, 50, boreTop, scale));
        EXPECT_TRUE(inked(block, 50, boreBottom, scale));
        // The bore is white but for its centre line.
        EXPECT_TRUE(allWhite(block, QRect(1, boreTop + 1, face - 1, boreAxis - boreTop - 1), scale));
        EXPECT_TRUE(allWhite(block, QRect(1, boreAxis + 1, face - 1, boreBottom - boreAxis - 1), scale));
        for (int y : {boreTop - 20, boreBottom + 20})
            EXPECT_TRUE(inked(block, face, y, scale)) << "right face, row " << y;

        for (const Shaft& s : shafts) {
            SCOPED_TRACE(s.name);
            const QImage img = load(QString::fromLatin1(s.name), scale);
            const int h = img.height() / scale;
            // The shaft fills its picture's height: its axis is the middle row.
            EXPECT_TRUE(inked(img, 50, 0, scale));
            EXPECT_TRUE(inked(img, 50, h - 1, scale));
            EXPECT_TRUE(allWhite(img, QRect(50, 1, 1, (h - 1) / 2 - 1), scale));
            EXPECT_EQ(h % 2, 1);
            EXPECT_EQ(s.top + (h - 1) / 2, 150);
            const int firstRow = s.top - blockTop, lastRow = firstRow + h - 1;
            if (s.stopLeft <= blockLeft + face) {
                // A shaft that enters lies on the bore's white only.
                EXPECT_GT(firstRow, boreTop);
                EXPECT_LT(lastRow, boreBottom);
            } else {
                // The larger one stops against the face.
                EXPECT_EQ(s.stopLeft, blockLeft + face + 1);
                EXPECT_GT(h, boreBottom - boreTop + 1);
            }
        }
    }
}

TEST(PicturesGeometry, PistonRisesIntoTheCylinderWithPlayOnBothSides)
{
    REQUIRE_PICTURES("cilinder", "zuiger");
    const Row* cyl = find("cilinder");
    const Row* pis = find("zuiger");
    ASSERT_TRUE(cyl && pis);
    // Both are centred on screen column 200 (x 3000); the cylinder's top is
    // screen row 33 and the piston rises to row 41.
    const int cylLeft = 200 - cyl->width / 2, pisLeft = 200 - pis->width / 2;
    constexpr int boreLeft = 23, boreRight = 126, boreTop = 7, centre = 74;
    for (int scale = 1; scale <= 3; ++scale) {
        SCOPED_TRACE("x" + std::to_string(scale));
        const QImage c = load("cilinder", scale);
        const QImage p = load("zuiger", scale);
        EXPECT_TRUE(inked(c, boreLeft - 1, 50, scale));
        EXPECT_TRUE(inked(c, boreRight + 1, 50, scale));
        EXPECT_TRUE(inked(c, 40, boreTop - 1, scale)); // the head
        const int below = cyl->height - boreTop;
        EXPECT_TRUE(allWhite(c, QRect(boreLeft, boreTop, centre - boreLeft, below), scale));
        EXPECT_TRUE(allWhite(c, QRect(centre + 1, boreTop, boreRight - centre, below), scale));
        // The piston's sides are its picture's first and last columns.
        EXPECT_TRUE(inked(p, 0, 50, scale));
        EXPECT_TRUE(inked(p, pis->width - 1, 50, scale));
        EXPECT_TRUE(inked(p, 50, 0, scale));
    }
    EXPECT_EQ(pisLeft - (cylLeft + boreLeft), 2);
    EXPECT_EQ(cylLeft + boreRight - (pisLeft + pis->width - 1), 2);
}

TEST(PicturesGeometry, SlidingH6ZoneStartsOnTheZeroLineAndStopsOnFreeColumnsOfTheHoleZones)
{
    REQUIRE_PICTURES("gaten", "aspass", "assen");
    const Row* slider = find("aspass");
    ASSERT_NE(slider, nullptr);
    constexpr int holesZero = 60, aspassZero = 31;
    // Left columns of aspass, relative to gaten, where the slides stop and
    // bump: 106, 190, 225 and 220-226; and 109 and 191 coming back.
    const int stops[] = {106, 109, 190, 191, 220, 225, 226};
    const int freeRanges[2][2] = {{106, 135}, {190, 252}};
    for (int left : stops) {
        bool inside = false;
        for (const auto& f : freeRanges)
            inside = inside || (left >= f[0] && left + slider->width - 1 <= f[1]);
        EXPECT_TRUE(inside) << "stop at column " << left;
    }
    for (int scale = 1; scale <= 3; ++scale) {
        SCOPED_TRACE("x" + std::to_string(scale));
        const QImage g = load("gaten", scale);
        const int h = g.height() / scale;
        for (const auto& f : freeRanges)
            for (int x = f[0]; x <= f[1]; ++x) {
                EXPECT_TRUE(allWhite(g, QRect(x, 0, 1, holesZero), scale)) << "column " << x;
                EXPECT_TRUE(inked(g, x, holesZero, scale)) << "column " << x;
                EXPECT_TRUE(allWhite(g, QRect(x, holesZero + 1, 1, h - holesZero - 1), scale)) << "column " << x;
            }
        const QImage a = load("aspass", scale);
        for (int x = 0; x < slider->width; ++x)
            EXPECT_TRUE(inked(a, x, aspassZero, scale)) << "column " << x;
        // The h6 zone lies under the zero line and starts on it: its fill
        // begins on the row right under the line, so the hole H, which ends
        // on gaten's zero line, just fits.
        const QRgb red = colour(Palette::lightRed).rgb();
        for (int y = 0; y <= aspassZero * scale; ++y)
            for (int x = 0; x < a.width(); ++x)
                ASSERT_NE(a.pixel(x, y), red) << x << "," << y;
        EXPECT_EQ(a.pixel(12 * scale, (aspassZero + 1) * scale), red);
        // H, the last of A to H (columns 93-103), fills down to the row above the zero line.
        EXPECT_EQ(g.pixel(98 * scale, (holesZero - 1) * scale), colour(Palette::lightMagenta).rgb());
        EXPECT_TRUE(holdsColour(a, Palette::lightRed));
    }
    // The zones in the key colours: shaft or hole compared against light
    // red, loose light magenta, transition dark grey, interference light blue.
    for (int ink : {13, 8, 9})
        EXPECT_TRUE(holdsColour(load("gaten"), Palette(ink))) << ink;
    for (int ink : {12, 13, 8, 9})
        EXPECT_TRUE(holdsColour(load("assen"), Palette(ink))) << ink;
}

TEST(PicturesGeometry, TopReamersStandAboveTheInfoBoxArrow)
{
    // The reaming pages centre these pictures on x 4800 twips and draw the
    // info box's arrow up at x 400; the reamer must be over that column.
    for (const char* n : {"ruimer", "ruiverst", "ruimconi"}) {
        REQUIRE_PICTURES(n);
        SCOPED_TRACE(n);
        const QImage img = load(QString::fromLatin1(n));
        const int left = 4800 - img.width() * 15 / 2;
        const int column = (400 - left + 14) / 15;
        ASSERT_GE(column, 0);
        EXPECT_FALSE(allWhite(img, QRect(column, 0, 1, img.height()), 1));
    }
}

#include <cmath>

namespace {

constexpr double kPi = 3.14159265358979323846;

// Angles (degrees, counter-clockwise from 3 o'clock) at which a circle round
// a milling frame's centre enters the teeth, going counter-clockwise: the
// radial cutting faces, which lead when the cutter turns clockwise. The
// circle may graze a tooth's sloping back, so gaps shorter than `join`
// degrees do not end a tooth.
std::vector<double> toothFaces(const QImage& img, int scale, double radius, double join = 10)
{
    constexpr int samples = 1440;
    const double centre = 47; // layout pixels 0..93: the middle is at 47
    std::vector<bool> ink(samples);
    for (int i = 0; i < samples; ++i) {
        const double a = 2 * kPi * i / samples;
        const int x = int(std::floor((centre + radius * std::cos(a)) * scale));
        const int y = int(std::floor((centre - radius * std::sin(a)) * scale));
        ink[i] = img.pixel(x, y) != qRgb(255, 255, 255);
    }
    // Start the walk inside the longest gap, so that no tooth is split.
    int best = 0, bestLength = 0;
    for (int i = 0; i < samples; ++i) {
        int len = 0;
        while (len < samples && !ink[(i + len) % samples])
            ++len;
        if (len > bestLength) {
            best = i;
            bestLength = len;
        }
    }
    std::vector<double> faces;
    int gap = samples;
    for (int i = 0; i < samples; ++i) {
        const int at = (best + i) % samples;
        if (!ink[at]) {
            ++gap;
            continue;
        }
        if (gap * 360.0 / samples >= join)
            faces.push_back(at * 360.0 / samples);
        gap = 0;
    }
    return faces;
}

// The phase of a pattern that repeats every `pitch` degrees.
double phase(const std::vector<double>& angles, double pitch)
{
    double s = 0, c = 0;
    for (double a : angles) {
        s += std::sin(2 * kPi * a / pitch);
        c += std::cos(2 * kPi * a / pitch);
    }
    return std::atan2(s, c) * pitch / (2 * kPi);
}

} // namespace

TEST(PicturesGeometry, MillingFramesTurnEightTeethClockwiseBesideTheirWorkpieces)
{
    REQUIRE_PICTURES("frees00", "frees15", "frees30", "tegenwer", "meewerk");
    for (int scale = 1; scale <= 3; ++scale) {
        SCOPED_TRACE("x" + std::to_string(scale));
        // Between the tips and the gullets a circle meets 8 teeth in every
        // frame, and from frame to frame they move 15 degrees clockwise, so
        // that 00 -> 15 -> 30 -> 00 reads as one steady turn.
        double previous = 0;
        int frame = 0;
        for (const char* n : {"frees00", "frees15", "frees30"}) {
            SCOPED_TRACE(n);
            const std::vector<double> teeth = toothFaces(load(QString::fromLatin1(n), scale), scale, 42);
            EXPECT_EQ(teeth.size(), 8u);
            const double p = phase(teeth, 45);
            if (frame++ > 0) {
                const double step = std::remainder(p - previous, 45.0);
                EXPECT_NEAR(step, -15, 1.5);
            }
            previous = p;
        }
        // The workpieces touch the frames: tegenwer along its right column,
        // meewerk along its left one, over the whole height of the block.
        const QImage left = load("tegenwer", scale), right = load("meewerk", scale);
        for (int y = 10; y < 190; ++y) {
            EXPECT_FALSE(allWhite(left, QRect(77, y, 1, 1), scale)) << "tegenwer row " << y;
            EXPECT_FALSE(allWhite(right, QRect(0, y, 1, 1), scale)) << "meewerk row " << y;
        }
    }
}

TEST(PicturesGeometry, MillingClosingPicturesAddOnlyArrowsAndChipToTheAnimation)
{
    REQUIRE_PICTURES("tegelofr", "meelofr", "tegenwer", "meewerk", "frees00");
    struct Closing {
        const char* name;
        const char* work;
        QPoint workAt;
        QPoint frameAt;
        int milled; // the workpiece's milled colour
    };
    const Closing closings[]
        = {{"tegelofr", "tegenwer", {0, 0}, {78, 73}, 10}, {"meelofr", "meewerk", {100, 0}, {4, 73}, 12}};
    const QRgb yellow = colour(Palette::yellow).rgb(), chip = colour(Palette::lightBlue).rgb(),
               black = colour(Palette::black).rgb();
    for (const Closing& c : closings)
        for (int scale = 1; scale <= 3; ++scale) {
            SCOPED_TRACE(std::string(c.name) + " x" + std::to_string(scale));
            const QImage img = load(QString::fromLatin1(c.name), scale);
            const QImage work = load(QString::fromLatin1(c.work), scale);
            const QImage frame = load("frees00", scale);
            // What the screen shows at the end of the animation, pixel for pixel.
            QImage base(img.size(), QImage::Format_RGB32);
            base.fill(Qt::white);
            for (auto [part, at] : {std::pair {&work, c.workAt}, std::pair {&frame, c.frameAt}})
                for (int y = 0; y < part->height(); ++y)
                    for (int x = 0; x < part->width(); ++x)
                        base.setPixel(at.x() * scale + x, at.y() * scale + y, part->pixel(x, y));
            int yellows = 0, chips = 0, others = 0;
            for (int y = 0; y < img.height(); ++y)
                for (int x = 0; x < img.width(); ++x) {
                    const QRgb p = img.pixel(x, y);
                    if (p == base.pixel(x, y))
                        continue;
                    yellows += p == yellow;
                    chips += p == chip;
                    others += p != yellow && p != chip && p != black && p != colour(Palette(c.milled)).rgb();
                }
            EXPECT_GT(yellows, 0);
            EXPECT_GT(chips, 0);
            EXPECT_EQ(others, 0);
        }
}

TEST(PicturesGeometry, TapWrenchJawRunsOnAsAPlainBar)
{
    // The jaw slides 8 px to the left and back over the wrench; the columns
    // it uncovers (165-172) must look like the jaw itself, so from column
    // 157 to 172 every row of the jaw is one colour.
    REQUIRE_PICTURES("wringij");
    for (int scale = 1; scale <= 3; ++scale) {
        SCOPED_TRACE("x" + std::to_string(scale));
        const QImage img = load("wringij", scale);
        for (int y = 16 * scale; y < 48 * scale; ++y)
            for (int x = 157 * scale; x < 173 * scale; ++x)
                ASSERT_EQ(img.pixel(x, y), img.pixel(157 * scale, y)) << x << "," << y;
        // And the jaw is more than white ground: its edges are drawn.
        EXPECT_FALSE(allWhite(img, QRect(157, 16, 16, 1), scale));
        EXPECT_FALSE(allWhite(img, QRect(157, 47, 16, 1), scale));
    }
}
