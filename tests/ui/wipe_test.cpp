// The page wipe: paced by the clock, busy while it runs, white at the end.
#include "support/fakes.h"

#include "ui/palette.h"
#include "ui/wipe.h"

using ui::colour;
using ui::Palette;

namespace {

using namespace Qt::Literals::StringLiterals;

class WipeTest : public testing_support::AppTest { };

TEST_F(WipeTest, TwoPassesTakePointEightSecondsAndLeaveTheBandInTheLastColour)
{
    ui::Screen s(u"Form2"_s);
    s.setBackColor(colour(Palette::black));
    std::vector<ui::DrawRecord> log;
    s.canvas().setDrawLog(&log);
    bool busyMeanwhile = false;
    struct Probe : testing_support::TestClock {
        ui::Screen* screen;
        bool* busy;
        void wait(double seconds) override
        {
            *busy = *busy || screen->busy();
            TestClock::wait(seconds);
        }
    } probe;
    probe.screen = &s;
    probe.busy = &busyMeanwhile;
    platform::services().clock = &probe;
    const double start = probe.now();
    ui::Wipe(s, {0, 7825, 7260, 5100, 3}, {colour(Palette::lightGrey), colour(Palette::white)}, u"Verder01"_s);
    EXPECT_NEAR(probe.now() - start, 2 * ui::kWipePassSeconds, 0.02);
    EXPECT_TRUE(busyMeanwhile);
    EXPECT_FALSE(s.busy());
    for (double y : {5100.0, 6000.0, 7190.0})
        for (double x : {0.0, 4000.0, 7800.0})
            EXPECT_EQ(s.canvas().pixel(ui::px(x), ui::px(y)), colour(Palette::white)) << x << "," << y;
    EXPECT_EQ(s.canvas().pixel(ui::px(8000), ui::px(6000)), colour(Palette::black));
    EXPECT_EQ(s.canvas().pixel(ui::px(4000), ui::px(5000)), colour(Palette::black));
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0].kind, ui::DrawRecord::Wipe);
    EXPECT_EQ(log[0].text, u"Verder01"_s);
}

TEST_F(WipeTest, BackAndForthEndsAtTheStart)
{
    ui::Screen s(u"Form2"_s);
    // Two passes over 830..5045 in steps of 15: 282 lines each.
    ui::Wipe(s, {5160, 9600, 830, 5045, 15}, {colour(Palette::lightGrey), colour(Palette::white)}, u"sweep"_s, true);
    EXPECT_EQ(s.canvas().pixel(ui::px(7000), ui::px(830)), colour(Palette::white));
    EXPECT_EQ(s.canvas().pixel(ui::px(7000), ui::px(5045)), colour(Palette::white));
}

} // namespace
