/*
 * Checks the canvas's drawing pixel by pixel: twip rounding, boxes and lines at several widths,
 * thin straight lines against the toolkit's own stroke, dash styles, clipping, exclusive-or
 * drawing, 3D frames, ellipses and arcs. Each case draws on a fresh canvas and reads back through
 * inkOf (bounds and count of one colour's pixels) or pixel(). Positions are given in twips, 15 to
 * a pixel, built with tw() so the expected pixels read plainly. Many cases also check where the
 * current position ends.
 */
#include "canvas_test_util.h"
#include "ui/canvas.h"
#include "ui/palette.h"

#include <QPainter>

#include <gtest/gtest.h>

#include <numbers>
#include <vector>

using namespace ui;
using canvas_test::inkOf;
using canvas_test::tw;

TEST(CanvasUnits, PixelsOfTwips)
{
    // Twips become pixels at 15 to one, rounded to the nearest with halves going up: 7 is 0.47
    // pixel and gives 0, 7.5 is exactly 0.5 and gives 1, and 4825 is 321.67 and gives 322.
    const std::pair<double, int> cases[] = {
        {0, 0},
        {7, 0},
        {7.5, 1},
        {200, 13},
        {215, 14},
        {4800, 320},
        {4825, 322},
        {4840, 323},
    };
    for (auto [twips, pixel] : cases)
        EXPECT_EQ(px(twips), pixel) << twips;
    EXPECT_EQ(px(9600), 640);
    EXPECT_EQ(px(7200), 480);
    EXPECT_EQ(Canvas::scaleValue(9600, Canvas::Twips, Canvas::Pixels), 640);
    EXPECT_EQ(Canvas::scaleValue(7200, Canvas::Twips, Canvas::Pixels), 480);
    EXPECT_EQ(Canvas::scaleValue(640, Canvas::Pixels, Canvas::Twips), 9600);
}

TEST(CanvasBoxes, PixelSetsPerKindAndWidth)
{
    struct Case {
        BoxKind kind;
        int width;
        double x1, y1, x2, y2; // twips
        QRect bounds;
        int count;
    };
    // A width-1 outline from (10,10) to (20,15) covers 11 by 6 pixels, so 2·11 + 2·4 = 30 are set,
    // and the filled box sets 66. Width 2 grows the box one pixel up and left, to 12 by 7 around
    // an 8 by 3 inside: 84 − 24 = 60. Width 4 grows it two up and left and one down and right, to
    // 14 by 9 = 126 around a 6 by 1 hole.
    const Case cases[] = {
        {BoxKind::Box, 1, tw(10), tw(10), tw(20), tw(15), QRect(QPoint(10, 10), QPoint(20, 15)), 30},
        {BoxKind::BoxFilled, 1, tw(10), tw(10), tw(20), tw(15), QRect(QPoint(10, 10), QPoint(20, 15)), 66},
        {BoxKind::Box, 2, tw(10), tw(10), tw(20), tw(15), QRect(QPoint(9, 9), QPoint(20, 15)), 60},
        {BoxKind::Box, 4, tw(10), tw(10), tw(20), tw(15), QRect(QPoint(8, 8), QPoint(21, 16)), 120},
        {BoxKind::BoxFilled, 4, tw(10), tw(10), tw(20), tw(15), QRect(QPoint(8, 8), QPoint(21, 16)), 126},
        // Corners given the other way round make the same box.
        {BoxKind::Box, 1, tw(20), tw(15), tw(10), tw(10), QRect(QPoint(10, 10), QPoint(20, 15)), 30},
        // No width or no height: a line, a 4-pixel bar at width 4.
        {BoxKind::BoxFilled, 1, tw(10), tw(10), tw(10), tw(20), QRect(QPoint(10, 10), QPoint(10, 20)), 11},
        {BoxKind::BoxFilled, 1, tw(10), tw(10), tw(20), tw(10), QRect(QPoint(10, 10), QPoint(20, 10)), 11},
        {BoxKind::BoxFilled, 4, tw(10), tw(10), tw(10), tw(20), QRect(QPoint(8, 8), QPoint(11, 21)), 56},
        {BoxKind::Box, 4, tw(10), tw(10), tw(20), tw(10), QRect(QPoint(8, 8), QPoint(21, 11)), 56},
        // Inclusive corners: one pixel in from a frame (200, 3200)-(4800, 4840).
        {BoxKind::BoxFilled, 1, 215, 3215, 4785, 4825, QRect(QPoint(14, 214), QPoint(319, 322)), 306 * 109},
    };
    // In the last case 215, 3215, 4785 and 4825 twips round to pixels 14, 214, 319 and 322, so the
    // filled box is 306 by 109 pixels with both corners included.
    for (const Case& k : cases) {
        Canvas c;
        c.setDrawWidth(k.width);
        c.line(k.x1, k.y1, k.x2, k.y2, colour(Palette::black), k.kind);
        const auto ink = inkOf(c, colour(Palette::black));
        EXPECT_EQ(ink.bounds, k.bounds) << int(k.kind) << " w" << k.width << " " << k.x1 << "," << k.y1;
        EXPECT_EQ(ink.count, k.count) << int(k.kind) << " w" << k.width << " " << k.x1 << "," << k.y1;
        // After a box the current position is the second corner as given, even when the corners
        // come the other way round.
        EXPECT_EQ(c.currentX(), k.x2);
        EXPECT_EQ(c.currentY(), k.y2);
    }
}

TEST(CanvasBoxes, SolidFillStylePaintsTheInsideInFillColour)
{
    Canvas c;
    c.setDrawWidth(2);
    c.setFillStyle(0);
    c.setFillColor(colour(Palette::lightRed));
    c.line(tw(10), tw(10), tw(20), tw(15), colour(Palette::black), BoxKind::Box);
    // The inside 11..18 by 11..13 takes the fill colour, and the 2-wide black outline still counts
    // the same 60 pixels as without a fill.
    EXPECT_EQ(inkOf(c, colour(Palette::lightRed)).bounds, QRect(QPoint(11, 11), QPoint(18, 13)));
    EXPECT_EQ(inkOf(c, colour(Palette::black)).count, 60);
}

TEST(CanvasLines, BothEndPixelsAndTheNewPosition)
{
    Canvas c;
    c.setCurrentX(tw(10));
    c.setCurrentY(tw(10));
    // lineTo starts at the current position, sets both end pixels and moves the position to its
    // end, so the next call goes on from (30, 20).
    c.lineTo(tw(30), tw(20), colour(Palette::red));
    EXPECT_EQ(c.pixel(10, 10), colour(Palette::red));
    EXPECT_EQ(c.pixel(30, 20), colour(Palette::red));
    EXPECT_EQ(c.currentX(), tw(30));
    c.lineTo(tw(30), tw(40), colour(Palette::red)); // on from there
    EXPECT_EQ(c.pixel(30, 40), colour(Palette::red));
    EXPECT_EQ(inkOf(c, colour(Palette::red)).bounds, QRect(QPoint(10, 10), QPoint(30, 40)));
}

// A one-pixel line along a row or a column is the same set of pixels as the
// toolkit's own stroke of it, in both directions, in copy and exclusive-or
// mode: the canvas fills it as a strip.
TEST(CanvasLines, AStraightThinLineIsTheStrokesPixels)
{
    const QLine lines[] = {{10, 10, 11, 10}, {10, 10, 40, 10}, {40, 12, 10, 12}, {20, 5, 20, 6}, {20, 5, 20, 30},
        {22, 30, 22, 5}, {0, 0, 59, 0}, {59, 39, 59, 0}};
    for (const QLine& l : lines)
        for (int mode : {Canvas::CopyPen, Canvas::XorPen}) {
            SCOPED_TRACE(
                testing::Message() << l.x1() << "," << l.y1() << " to " << l.x2() << "," << l.y2() << " mode " << mode);
            // Canvas and reference start from the same light grey ground, and the square cap makes
            // the toolkit include both end pixels.
            Canvas c(60, 40);
            c.line(0, 0, tw(59), tw(39), colour(Palette::lightGrey), BoxKind::BoxFilled);
            c.setDrawMode(mode);
            c.line(tw(l.x1()), tw(l.y1()), tw(l.x2()), tw(l.y2()), colour(Palette::blue));
            QImage stroke(60, 40, QImage::Format_RGB32);
            stroke.fill(colour(Palette::lightGrey));
            QPainter p(&stroke);
            if (mode == Canvas::XorPen)
                p.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
            QPen pen(colour(Palette::blue));
            pen.setWidth(1);
            pen.setCapStyle(Qt::SquareCap);
            p.setPen(pen);
            p.drawLine(l);
            p.end();
            EXPECT_EQ(c.display(), stroke);
        }
}

TEST(CanvasLines, DashesAtWidthOneOnlyAndStyleFiveIsInvisible)
{
    // At width 1, styles 3 and 1 leave gaps among the 200 pixels from 10 to 209, yet each sets
    // more than half of them; at width 2, style 3 is solid.
    const std::tuple<int, int, bool> cases[] = {
        // style, width, every pixel of the line set
        {0, 1, true},
        {3, 1, false},
        {3, 2, true},
        {1, 1, false},
    };
    for (auto [style, width, solid] : cases) {
        Canvas c;
        c.setDrawStyle(style);
        c.setDrawWidth(width);
        c.line(tw(10), tw(50), tw(209), tw(50), colour(Palette::black));
        int set = 0;
        for (int x = 10; x <= 209; ++x)
            set += c.pixel(x, 50) == colour(Palette::black);
        EXPECT_EQ(set == 200, solid) << style << " w" << width << ": " << set;
        EXPECT_GT(set, 100) << style;
    }
    Canvas c;
    c.setDrawStyle(5);
    c.line(tw(10), tw(50), tw(209), tw(50), colour(Palette::black));
    c.line(tw(10), tw(60), tw(209), tw(70), colour(Palette::black), BoxKind::Box);
    EXPECT_EQ(inkOf(c, colour(Palette::black)).count, 0);
}

TEST(CanvasLines, DrawingBeyondTheCanvasIsClipped)
{
    Canvas c;
    c.setDrawWidth(4);
    // The filled box starts at pixel row 482, below the 480 rows, and leaves nothing. The line at
    // 100 twips rounds to row 7; width 4 spreads it over rows 5 to 8, cut to columns 0..639.
    c.line(9000, 7230, 9700, 7260, colour(Palette::black), BoxKind::BoxFilled);
    c.line(-300, 100, 9900, 100, colour(Palette::black));
    EXPECT_EQ(inkOf(c, colour(Palette::black)).bounds, QRect(QPoint(0, 5), QPoint(639, 8)));
}

TEST(CanvasXor, WhiteBoxTwiceRestoresEveryPixelAlsoOverText)
{
    Canvas c;
    c.setBackColor(colour(Palette::lightGrey));
    c.setCurrentX(tw(12));
    c.setCurrentY(tw(12));
    c.setForeColor(colour(Palette::blue));
    c.print("Korvanex");
    c.line(tw(5), tw(30), tw(60), tw(30), colour(Palette::red));
    const QImage before = c.display();

    c.setDrawMode(Canvas::XorPen);
    c.setDrawWidth(2);
    // White in exclusive-or mode inverts every pixel under it, so the same filled box drawn a
    // second time gives back the earlier image, text and red line included.
    c.line(tw(8), tw(8), tw(70), tw(40), colour(Palette::white), BoxKind::BoxFilled);
    EXPECT_EQ(c.pixel(50, 35), QColor(0x3F, 0x3F, 0x3F)); // grey under white
    EXPECT_EQ(c.pixel(40, 30), QColor(0x7F, 0xFF, 0xFF)); // red line under white
    EXPECT_NE(c.display(), before);
    c.line(tw(8), tw(8), tw(70), tw(40), colour(Palette::white), BoxKind::BoxFilled);
    EXPECT_EQ(c.display(), before);
}

TEST(CanvasFrames, RaisedAndSunkenEdgesAndFinalPosition)
{
    struct Case {
        void (*draw)(Canvas&, double, double, double, double);
        QColor rightBottom, leftTop;
    };
    const Case cases[] = {{Draw3DRaised, colour(Palette::black), colour(Palette::white)},
        {Draw3DSunken, colour(Palette::white), colour(Palette::black)}};
    for (const Case& k : cases) {
        Canvas c;
        c.setBackColor(colour(Palette::lightGrey));
        // Frame from (10, 20) to (100, 80): the right and bottom edges take one colour, the left
        // and top the other, the inside keeps the back colour, and the position ends at (x2, y1).
        k.draw(c, tw(10), tw(20), tw(100), tw(80));
        EXPECT_EQ(c.pixel(100, 50), k.rightBottom);
        EXPECT_EQ(c.pixel(50, 80), k.rightBottom);
        EXPECT_EQ(c.pixel(10, 50), k.leftTop);
        EXPECT_EQ(c.pixel(50, 20), k.leftTop);
        EXPECT_EQ(c.pixel(50, 50), colour(Palette::lightGrey));
        EXPECT_EQ(c.currentX(), tw(100));
        EXPECT_EQ(c.currentY(), tw(20));
    }
}

TEST(CanvasCircles, RatioHalfIsHalfAsHighAsWide)
{
    Canvas c;
    // Radius 40 with ratio 0.5 gives 2·40+1 = 81 pixels across and 2·20+1 = 41 high. The position
    // stays at the centre.
    c.circle(tw(100), tw(100), tw(40), colour(Palette::black), {}, {}, 0.5);
    const auto ink = inkOf(c, colour(Palette::black));
    EXPECT_NEAR(ink.bounds.width(), 81, 1);
    EXPECT_NEAR(ink.bounds.height(), 41, 1);
    EXPECT_EQ(c.currentX(), tw(100));
    EXPECT_EQ(c.currentY(), tw(100));
}

TEST(CanvasCircles, ArcEndPixels)
{
    constexpr double pi = std::numbers::pi;
    struct Case {
        double start, end, ratio;
        std::vector<QPoint> on; // the arc's ends
        std::vector<QPoint> off; // points of the whole ellipse outside the arc
    };
    // Centre (100, 100), radius 40 pixels.
    const Case cases[] = {
        {0, pi / 2, 1, {{140, 100}, {100, 60}}, {{60, 100}, {100, 140}}},
        {pi / 2, pi, 1, {{100, 60}, {60, 100}}, {{140, 100}, {100, 140}}},
        // Angles are directions from the centre, also on a flattened ellipse.
        {0, pi / 4, 0.5, {{140, 100}, {118, 82}}, {{100, 80}, {60, 100}}},
    };
    for (const Case& k : cases) {
        Canvas c;
        // Angles run counterclockwise from the right, with up on screen positive, so 0 to pi/2
        // ends at (140, 100) and (100, 60). On the flattened ellipse, the pi/4 direction meets
        // x²/40² + y²/20² = 1 where x = y, giving x = √320 ≈ 17.9 and the end pixel (118, 82).
        c.circle(tw(100), tw(100), tw(40), colour(Palette::black), k.start, k.end, k.ratio);
        for (QPoint p : k.on)
            EXPECT_EQ(c.pixel(p.x(), p.y()), colour(Palette::black))
                << k.start << "-" << k.end << " at " << p.x() << "," << p.y();
        for (QPoint p : k.off)
            EXPECT_EQ(c.pixel(p.x(), p.y()), colour(Palette::white))
                << k.start << "-" << k.end << " at " << p.x() << "," << p.y();
    }
}
