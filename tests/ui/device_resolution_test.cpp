// Above zoom 1 a canvas keeps device-size images: geometry shows the zoom-1
// pattern block by block, text and pictures are drawn at the device's own
// resolution.
#include "platform/picture_store.h"
#include "platform/services.h"
#include "ui/canvas.h"
#include "ui/palette.h"

#include <QPainter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using ui::Canvas;
using ui::colour;
using ui::Palette;

// The block enlargement of a logical image at scale s, the way geometry is
// shown: logical pixel p covers device pixels floor(p s) to floor((p+1) s)-1.
QImage blockEnlarged(const Canvas& c, const QImage& logical)
{
    QImage out(c.toDevice(logical.rect()).size(), QImage::Format_RGB32);
    for (int y = 0; y < logical.height(); ++y)
        for (int x = 0; x < logical.width(); ++x) {
            QPainter p(&out);
            p.fillRect(c.toDevice(QRect(x, y, 1, 1)), QColor::fromRgb(logical.pixel(x, y)));
        }
    return out;
}

// The bounding box of every pixel that is not `ground`.
QRect inkBox(const QImage& img, const QRect& area, QRgb ground)
{
    QRect box;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if ((img.pixel(x, y) & RGB_MASK) != (ground & RGB_MASK))
                box |= QRect(x, y, 1, 1);
    return box;
}

class DeviceResolution : public testing::TestWithParam<double> { };

TEST_P(DeviceResolution, TextIsDrawnSharpAtItsEnlargedPlace)
{
    const double s = GetParam();
    Canvas zoom1(200, 60);
    Canvas zoomed(200, 60);
    zoomed.setDeviceScale(s);
    for (Canvas* c : {&zoom1, &zoomed}) {
        c->setFontSize(12);
        c->setCurrentX(150);
        c->setCurrentY(150);
        c->print(QStringLiteral("Snijsnelheid"));
    }
    // The logical drawing is the same; the device one is not its block
    // enlargement, so the glyph edges are not stair-stepped.
    EXPECT_EQ(zoomed.display(), zoom1.display());
    const QImage& device = zoomed.deviceDisplay();
    EXPECT_NE(device, blockEnlarged(zoomed, zoom1.display()));
    // Its ink lies where the zoom-1 ink lies, times the scale.
    const QRect logicalInk = inkBox(zoom1.display(), zoom1.display().rect(), qRgb(255, 255, 255));
    const QRect deviceInk = inkBox(device, device.rect(), qRgb(255, 255, 255));
    const QRect expected = zoomed.toDevice(logicalInk);
    const int slack = static_cast<int>(std::ceil(s)) + 1;
    EXPECT_NEAR(deviceInk.left(), expected.left(), slack);
    EXPECT_NEAR(deviceInk.top(), expected.top(), slack);
    EXPECT_NEAR(deviceInk.right(), expected.right(), slack);
    EXPECT_NEAR(deviceInk.bottom(), expected.bottom(), slack);
}

// The enlarged glyphs keep the places the layout gives them at zoom 1, so a
// long text ends where the layout ends it and what is printed after it on
// the same line (a word, a lowered digit) is not run into.
TEST_P(DeviceResolution, ALongTextEndsWhereTheLayoutEndsIt)
{
    const double s = GetParam();
    for (double points : {8.0, 12.0, 16.0}) {
        SCOPED_TRACE(points);
        Canvas c(640, 40);
        c.setDeviceScale(s);
        c.setFontSize(points);
        c.printOn(QStringLiteral("De kerndiameter van een bout M24 is 20,32 mm. (d"));
        const double end = c.currentX();
        const QRect ink = inkBox(c.deviceDisplay(), c.deviceDisplay().rect(), qRgb(255, 255, 255));
        EXPECT_LE(ink.right(), ui::px(end) * s);
    }
}

// Text printed first on a fresh canvas looks as text printed on a canvas
// that was shown already: only the sharp glyphs, nothing enlarged under them.
TEST_P(DeviceResolution, TextPrintedFirstIsAsSharpAsTextPrintedLater)
{
    const double s = GetParam();
    Canvas first(200, 60);
    Canvas later(200, 60);
    // The same two drawings in the other order: a white dot in the corner,
    // away from the text, first makes the images of `later`.
    auto dot = [](Canvas& c) { c.line(0, 0, 15, 15, colour(Palette::white), ui::BoxKind::BoxFilled); };
    auto text = [](Canvas& c) {
        c.setCurrentX(150);
        c.setCurrentY(150);
        c.print(QStringLiteral("Snijsnelheid"));
    };
    for (Canvas* c : {&first, &later}) {
        c->setDeviceScale(s);
        c->setFontSize(12);
    }
    dot(later);
    text(later);
    text(first);
    dot(first);
    EXPECT_EQ(first.deviceDisplay(), later.deviceDisplay());
}

TEST_P(DeviceResolution, AnExclusiveOrBoxDrawnTwiceRestoresEveryDevicePixel)
{
    Canvas c(200, 100);
    c.setDeviceScale(GetParam());
    c.setAutoRedraw(true);
    c.line(300, 300, 2400, 1200, colour(Palette::blue), ui::BoxKind::BoxFilled);
    c.setCurrentX(450);
    c.setCurrentY(450);
    c.print(QStringLiteral("Vdn"));
    const QImage before = c.deviceDisplay();
    c.setDrawMode(Canvas::XorPen);
    for (int i = 0; i < 2; ++i)
        c.line(150, 150, 1800, 900, colour(Palette::white), ui::BoxKind::BoxFilled);
    EXPECT_EQ(c.deviceDisplay(), before);
}

// A band wiped line by line in the colour it already has, as a text panel
// is between two pages, keeps nothing of the text printed on it: every
// device pixel the lines cover takes their colour, also where the zoom-1
// glyphs left the background and the sharper device glyphs had ink.
TEST_P(DeviceResolution, LinesInTheBackgroundColourWipeTheTextUnderThem)
{
    for (int width : {1, 2}) {
        SCOPED_TRACE(testing::Message() << "line width " << width);
        Canvas c(200, 60);
        c.setDeviceScale(GetParam());
        c.setBackColor(colour(Palette::black));
        c.setFontSize(12);
        c.setForeColor(colour(Palette::lightCyan));
        c.setCurrentX(150);
        c.setCurrentY(150);
        c.print(QStringLiteral("Snijsnelheid"));
        c.setDrawWidth(width);
        for (double y = 0; y <= 900; y += 15 * width)
            c.line(0, y, 3000, y, colour(Palette::black));
        EXPECT_EQ(inkBox(c.deviceDisplay(), c.deviceDisplay().rect(), qRgb(0, 0, 0)), QRect());
    }
}

TEST_P(DeviceResolution, GeometryAndFillsShowTheZoomOnePattern)
{
    Canvas c(120, 80);
    c.setDeviceScale(GetParam());
    c.setDrawWidth(2);
    c.line(150, 150, 1500, 1050, colour(Palette::black), ui::BoxKind::Box);
    c.circle(900, 600, 300, colour(Palette::red));
    ui::floodFill(c, 900, 600, colour(Palette::yellow), 0, colour(Palette::red), 0);
    // No text or picture: the device image is exactly the block enlargement,
    // so the fill stays inside its outline at every zoom.
    EXPECT_EQ(c.deviceDisplay(), blockEnlarged(c, c.display()));
    c.refresh();
    EXPECT_EQ(c.deviceDisplay(), blockEnlarged(c, c.persistent()));
}

// Lines of every slant and width, solid and dashed, drawn and then drawn
// again in exclusive-or over one another: the device images follow each
// line only along its band, and must still show every pixel it drew.
TEST_P(DeviceResolution, LinesOfEverySlantAndWidthShowTheZoomOnePattern)
{
    Canvas c(160, 120);
    c.setDeviceScale(GetParam());
    c.setAutoRedraw(true);
    const QPoint ends[] = {{150, 150}, {2250, 150}, {2250, 1650}, {150, 1650}, {1200, 1680}, {2310, 900}, {1230, 90}};
    int width = 1;
    for (int mode : {Canvas::CopyPen, Canvas::XorPen})
        for (int style : {0, 2})
            for (const QPoint& from : ends)
                for (const QPoint& to : ends) {
                    c.setDrawMode(mode);
                    c.setDrawStyle(style);
                    c.setDrawWidth(style == 0 ? width : 1);
                    width = width % 4 + 1;
                    c.line(from.x(), from.y(), to.x(), to.y(), colour(Palette(int(to.x() + from.y()) % 15)));
                }
    EXPECT_TRUE(c.deviceDisplay() == blockEnlarged(c, c.display()));
    c.refresh();
    EXPECT_TRUE(c.deviceDisplay() == blockEnlarged(c, c.persistent()));
}

// The bounding box of every pixel of colour `ink`.
QRect boxOf(const QImage& img, const QColor& ink)
{
    QRect box;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if ((img.pixel(x, y) & RGB_MASK) == (ink.rgb() & RGB_MASK))
                box |= QRect(x, y, 1, 1);
    return box;
}

TEST_P(DeviceResolution, APieceAfterTrailingBlanksKeepsItsGap)
{
    // The second piece in red: the white between the two inks is the blank
    // the first piece ends with (and the glyphs' own side bearings).
    struct Case {
        double size;
        const char* first;
        const char* second;
    };
    const Case cases[] = {
        {12, "Het gegeven antwoord is : ", "A"},
        {10, "De geleidingsrand is het dikste deel ", "van een boor."},
        {8.25, "Snijsnelheid  ", "m/min"},
    };
    const double s = GetParam();
    for (const Case& k : cases) {
        SCOPED_TRACE(k.first);
        int gap[2] = {};
        for (int zoomed = 0; zoomed < 2; ++zoomed) {
            Canvas c(640, 40);
            if (zoomed)
                c.setDeviceScale(s);
            c.setFontSize(k.size);
            c.setCurrentX(150);
            c.setCurrentY(150);
            c.printOn(QString::fromLatin1(k.first));
            c.setForeColor(colour(Palette::lightRed));
            c.print(QString::fromLatin1(k.second));
            const QImage& img = c.deviceDisplay();
            gap[zoomed] = boxOf(img, colour(Palette::lightRed)).left() - boxOf(img, colour(Palette::black)).right();
        }
        // Within a logical pixel: the glyphs' own edges round differently
        // at each size.
        EXPECT_GT(gap[0], 1);
        EXPECT_NEAR(gap[1], gap[0] * s, s + 1);
    }
}

TEST_P(DeviceResolution, DescendersEndInsideTheirPrintedLine)
{
    // An erased or opaquely reprinted line covers its line's blocks; the
    // glyphs must not reach below them.
    const double s = GetParam();
    for (double size : {6.0, 8.25, 10.0, 12.0, 14.0, 18.0, 24.0, 30.0})
        for (int top : {11, 60, 78}) { // where the blocks round either way
            SCOPED_TRACE(testing::Message() << size << " pt at pixel row " << top);
            Canvas c(200, 140);
            c.setDeviceScale(s);
            c.setFontSize(size);
            c.setCurrentX(150);
            c.setCurrentY(top * 15);
            c.print(QStringLiteral("geen gjpqy"));
            const QRect line = c.toDevice(QRect(10, top, 1, int(c.textHeight(QStringLiteral("g")) / 15)));
            const QRect ink = inkBox(c.deviceDisplay(), c.deviceDisplay().rect(), qRgb(255, 255, 255));
            EXPECT_GE(ink.top(), line.top());
            EXPECT_LE(ink.bottom(), line.bottom());
        }
}

INSTANTIATE_TEST_SUITE_P(Zooms, DeviceResolution, testing::Values(1.6, 2.25));

TEST(DeviceResolutionOne, AtZoomOneTheDeviceImageIsTheLogicalOne)
{
    Canvas c(50, 50);
    c.line(0, 0, 300, 300, colour(Palette::red));
    EXPECT_EQ(&c.deviceDisplay(), &c.display());
}

} // namespace

namespace {

TEST(DeviceResolutionPictures, ALargeScreenShowsThePicturesLargerVariant)
{
    QTemporaryDir folder;
    QImage small(10, 10, QImage::Format_RGB32);
    small.fill(Qt::red);
    QImage large(30, 30, QImage::Format_RGB32);
    large.fill(Qt::blue);
    ASSERT_TRUE(small.save(folder.filePath("beitel.bmp")));
    ASSERT_TRUE(large.save(folder.filePath("Beitel@3x.bmp")));
    ASSERT_TRUE(small.save(folder.filePath("rond.bmp")));
    platform::FolderPictures store(folder.path());
    const platform::Services saved = platform::services();
    platform::Services withStore = saved;
    withStore.pictures = &store;
    platform::install(withStore);

    Canvas c(40, 40);
    c.setDeviceScale(2.25);
    c.setPicture(store.load(QStringLiteral("\\Afbeeldingen\\BEITEL.BMP")));
    EXPECT_EQ(c.display().pixel(5, 5), QColor(Qt::red).rgb()); // the layout keeps the 1x picture
    EXPECT_EQ(c.deviceDisplay().pixel(10, 10), QColor(Qt::blue).rgb());
    // Without a variant the 1x picture is scaled.
    Canvas plain(40, 40);
    plain.setDeviceScale(2.25);
    plain.drawImage(0, 0, store.load(QStringLiteral("rond.bmp")));
    EXPECT_EQ(plain.deviceDisplay().pixel(10, 10), QColor(Qt::red).rgb());
    platform::install(saved);
}

// A box that shows pictures in turn, as the frames of an animation, shows
// each as it is, also when it was shown before and when drawn on meanwhile.
TEST(DeviceResolutionPictures, PicturesShownInTurnLookAsTheFirstTime)
{
    QImage red(20, 20, QImage::Format_RGB32);
    red.fill(Qt::red);
    QImage blue(20, 20, QImage::Format_RGB32);
    blue.fill(Qt::blue);
    Canvas c(40, 40);
    c.setDeviceScale(2.25);
    c.setAutoRedraw(true);
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        c.setPicture(red);
        EXPECT_EQ(c.deviceDisplay().pixel(10, 10), QColor(Qt::red).rgb());
        c.line(0, 0, 150, 150, colour(Palette::green), ui::BoxKind::BoxFilled); // drawn over the picture's top left
        EXPECT_EQ(c.deviceDisplay().pixel(2, 2), colour(Palette::green).rgb());
        c.setPicture(blue);
        EXPECT_EQ(c.deviceDisplay().pixel(2, 2), QColor(Qt::blue).rgb());
        EXPECT_EQ(c.deviceDisplay().pixel(60, 60), colour(Palette::white).rgb()); // beside the picture: the back colour
    }
    c.setBackColor(colour(Palette::yellow));
    EXPECT_EQ(c.deviceDisplay().pixel(60, 60), colour(Palette::yellow).rgb());
    EXPECT_EQ(c.deviceDisplay().pixel(10, 10), QColor(Qt::blue).rgb());
}

} // namespace
