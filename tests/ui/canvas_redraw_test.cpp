/*
 * Checks how AutoRedraw splits drawing between the kept persistent image and the shown display,
 * and what refresh, cls and a new back colour do to each. With AutoRedraw on, drawing reaches both
 * images; with it off, only the display, so a refresh shows the kept image again. The
 * onDisplayChanged callback receives each changed rectangle. The tests check which pixels those
 * reports cover, and that a redrawn display reuses memory the canvas already held.
 */
#include "ui/canvas.h"
#include "ui/palette.h"

#include <gtest/gtest.h>

#include <QRegion>

#include <functional>
#include <set>

using namespace ui;

TEST(CanvasRedraw, AutoRedrawDecidesWhatSurvives)
{
    struct Case {
        const char* what;
        bool autoRedraw;
        std::function<void(Canvas&)> then;
        QColor persistent;
        QColor display;
    };
    const auto nothing = [](Canvas&) {};
    const auto refresh = [](Canvas& c) { c.refresh(); };
    const auto cls = [](Canvas& c) { c.cls(); };
    const auto backColor = [](Canvas& c) { c.setBackColor(colour(Palette::lightCyan)); };
    // With AutoRedraw off the black box reaches only the display, and a refresh brings back the
    // white kept image. cls clears both images, and a new back colour fills both, whatever the
    // setting.
    const Case cases[] = {
        {"drawn, on", true, nothing, colour(Palette::black), colour(Palette::black)},
        {"drawn, off", false, nothing, colour(Palette::white), colour(Palette::black)},
        {"refresh, on", true, refresh, colour(Palette::black), colour(Palette::black)},
        {"refresh, off", false, refresh, colour(Palette::white), colour(Palette::white)},
        {"cls, on", true, cls, colour(Palette::white), colour(Palette::white)},
        {"cls, off", false, cls, colour(Palette::white), colour(Palette::white)},
        {"BackColor, on", true, backColor, colour(Palette::lightCyan), colour(Palette::lightCyan)},
        {"BackColor, off", false, backColor, colour(Palette::lightCyan), colour(Palette::lightCyan)},
    };
    for (const Case& k : cases) {
        Canvas c;
        c.setAutoRedraw(k.autoRedraw);
        std::vector<QRect> changes;
        c.onDisplayChanged = [&](const QRect& r) { changes.push_back(r); };
        // The box from 150 to 300 twips covers pixels 10 to 20, an 11 by 11 square at (10, 10)
        // that the first report must contain; (15, 15) lies inside it.
        c.line(150, 150, 300, 300, colour(Palette::black), BoxKind::BoxFilled);
        ASSERT_FALSE(changes.empty()) << k.what;
        EXPECT_TRUE(changes.front().contains(QRect(10, 10, 11, 11))) << k.what;
        k.then(c);
        EXPECT_EQ(QColor(c.persistent().pixel(15, 15)), k.persistent) << k.what;
        EXPECT_EQ(c.pixel(15, 15), k.display) << k.what;
    }
}

TEST(CanvasRedraw, ClsReturnsThePositionToTheTopLeft)
{
    Canvas c;
    // pset also moves the current position to the point it sets, in twips.
    c.pset(300, 450);
    EXPECT_EQ(c.currentX(), 300);
    EXPECT_EQ(c.currentY(), 450);
    c.cls();
    EXPECT_EQ(c.currentX(), 0);
    EXPECT_EQ(c.currentY(), 0);
}

// A refresh gives back only what was drawn on the display alone: the window
// is updated there, and nowhere when the display is the kept drawing.
TEST(CanvasRedraw, ARefreshUpdatesOnlyWhatTheDisplayAloneHeld)
{
    struct Case {
        const char* what;
        bool autoRedraw;
        bool cls;
        bool updated;
    };
    const Case cases[] = {
        {"refresh, on", true, false, false},
        {"refresh, off", false, false, true},
        {"cls, off", false, true, true},
    };
    for (const Case& k : cases) {
        Canvas c;
        c.setAutoRedraw(k.autoRedraw);
        c.line(150, 150, 300, 300, colour(Palette::black), BoxKind::BoxFilled);
        c.setAutoRedraw(true);
        // This red box covers pixels 200 to 210 in both images. A refresh, or cls with AutoRedraw
        // off, leaves it shown and never reports it, because display and kept image already agree
        // there.
        c.line(3000, 3000, 3150, 3150, colour(Palette::red), BoxKind::BoxFilled); // kept: never given back
        c.setAutoRedraw(k.autoRedraw);
        std::vector<QRect> changes;
        c.onDisplayChanged = [&](const QRect& r) { changes.push_back(r); };
        k.cls ? c.cls() : c.refresh();
        QRegion updated;
        for (const QRect& r : changes)
            updated += r;
        EXPECT_EQ(updated.contains(QPoint(15, 15)), k.updated) << k.what;
        EXPECT_FALSE(updated.contains(QPoint(205, 205))) << k.what;
        EXPECT_EQ(c.pixel(15, 15), k.autoRedraw ? colour(Palette::black) : colour(Palette::white)) << k.what;
        EXPECT_EQ(c.pixel(205, 205), colour(Palette::red)) << k.what;
        // Nothing drawn since: a second refresh changes nothing.
        changes.clear();
        // The display now matches the kept image, so this refresh reports no rectangle.
        c.refresh();
        EXPECT_TRUE(changes.empty()) << k.what;
    }
}

// A display drawn on again after a refresh or a clear shows the kept
// drawing and what was drawn since, and is drawn in memory the canvas held
// before instead of fresh memory (each fresh page costs the first paint of
// a screen wall time).
TEST(CanvasRedraw, ADisplayDrawnAgainTakesTheMemoryItLetGo)
{
    for (const bool clear : {false, true})
        for (const bool autoRedraw : {false, true}) {
            SCOPED_TRACE(testing::Message() << (clear ? "cls" : "refresh") << ", AutoRedraw " << autoRedraw);
            Canvas c;
            c.setAutoRedraw(true);
            c.line(3000, 3000, 3150, 3150, colour(Palette::red), BoxKind::BoxFilled); // kept
            c.setAutoRedraw(autoRedraw);
            c.line(150, 150, 300, 300, colour(Palette::black), BoxKind::BoxFilled);
            // The buffer addresses of both images before the refresh or clear; after the new
            // drawing, each image must still use one of them.
            const std::set<const uchar*> held {c.persistent().constBits(), c.display().constBits()};
            clear ? c.cls() : c.refresh();
            c.line(600, 600, 750, 750, colour(Palette::blue), BoxKind::BoxFilled);
            EXPECT_TRUE(held.count(c.display().constBits()));
            EXPECT_TRUE(held.count(c.persistent().constBits()));
            EXPECT_EQ(c.pixel(45, 45), colour(Palette::blue));
            // Both sample points show exactly what the kept image holds there, whether that is
            // black, red or the ground.
            for (const QPoint p : {QPoint(15, 15), QPoint(205, 205)})
                EXPECT_EQ(c.pixel(p.x(), p.y()), QColor(c.persistent().pixel(p)));
            // cls with AutoRedraw on wipes the kept red box as well, so (205, 205) shows the same
            // ground as the untouched (300, 300); in every other case the red remains.
            EXPECT_EQ(c.pixel(205, 205), clear && autoRedraw ? c.pixel(300, 300) : colour(Palette::red));
        }
}
