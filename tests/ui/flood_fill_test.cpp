#include "canvas_test_util.h"
#include "ui/canvas.h"
#include "ui/palette.h"

#include <gtest/gtest.h>

using namespace ui;
using canvas_test::inkOf;
using canvas_test::tw;

namespace {

// A black outline (10, 10)-(50, 40) on white.
Canvas closedBox(bool autoRedraw = false)
{
    Canvas c;
    c.setAutoRedraw(autoRedraw);
    c.line(tw(10), tw(10), tw(50), tw(40), colour(Palette::black), BoxKind::Box);
    return c;
}

} // namespace

TEST(FloodFill, Cases)
{
    struct Case {
        const char* what;
        bool gap; // one pixel of the top edge missing
        double x, y;
        int flags;
        QColor border;
        QRect filled; // empty: nothing filled
        int count;
    };
    const QRect inside(QPoint(11, 11), QPoint(49, 39));
    const Case cases[] = {
        {"closed box stays inside", false, tw(20), tw(20), 0, colour(Palette::black), inside, 39 * 29},
        {"open box leaks to the edge", true, tw(20), tw(20), 0, colour(Palette::black), QRect(0, 0, 640, 480),
            640 * 480 - (41 * 31 - 39 * 29 - 1)},
        {"seed on the border", false, tw(10), tw(20), 0, colour(Palette::black), QRect(), 0},
        {"seed outside the canvas", false, tw(700), tw(20), 0, colour(Palette::black), QRect(), 0},
        {"surface of the seed's colour", false, tw(20), tw(20), 1, colour(Palette::white), inside, 39 * 29},
        {"surface seed of another colour", false, tw(10), tw(20), 1, colour(Palette::white), QRect(), 0},
        {"surface of the outline", false, tw(10), tw(20), 1, colour(Palette::black),
            QRect(QPoint(10, 10), QPoint(50, 40)), 41 * 31 - 39 * 29},
    };
    for (const Case& k : cases) {
        Canvas c = closedBox();
        if (k.gap)
            c.pset(tw(30), tw(10), colour(Palette::white));
        floodFill(c, k.x, k.y, colour(Palette::red), 0, k.border, k.flags);
        const auto red = inkOf(c, colour(Palette::red));
        EXPECT_EQ(red.bounds, k.filled) << k.what;
        EXPECT_EQ(red.count, k.count) << k.what;
    }
}

TEST(FloodFill, SeedRoundsToPixelsHalfToEven)
{
    // A one-pixel hole at (110, 160) inside a black ring.
    for (auto [x, y] : {std::pair {1650.0, 2400.0}, std::pair {1657.5, 2407.5}}) {
        Canvas c;
        c.line(tw(109), tw(159), tw(111), tw(161), colour(Palette::black), BoxKind::Box);
        floodFill(c, x, y, colour(Palette::red), 0, colour(Palette::black), 0);
        EXPECT_EQ(inkOf(c, colour(Palette::red)).bounds, QRect(110, 160, 1, 1)) << x << "," << y;
    }
}

TEST(FloodFill, KeepsTheCanvasFillSettingsAndFollowsAutoRedraw)
{
    Canvas c = closedBox(true);
    c.setFillColor(colour(Palette::green));
    c.setFillStyle(1);
    floodFill(c, tw(20), tw(20), colour(Palette::red), 0, colour(Palette::black), 0);
    EXPECT_EQ(c.fillColor(), colour(Palette::green));
    EXPECT_EQ(c.fillStyle(), 1);
    EXPECT_EQ(inkOf(c.persistent(), colour(Palette::red)).count, 39 * 29);
    floodFill(c, tw(60), tw(60), colour(Palette::red), 1, colour(Palette::black), 0); // transparent: nothing
    EXPECT_EQ(inkOf(c, colour(Palette::red)).count, 39 * 29);
}
