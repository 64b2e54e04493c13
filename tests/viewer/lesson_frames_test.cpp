// The drawing aids of the lesson pages, probed pixel by pixel and on the
// draw log, and the one layout rule of the page texts.
#include "viewer/lesson_frames.h"
#include "viewer/print_lines.h"

#include "ui/canvas.h"
#include "ui/palette.h"

#include <gtest/gtest.h>

#include <array>

namespace {

using namespace Qt::Literals::StringLiterals;
using ui::colour;
using ui::Palette;

QColor at(const ui::Canvas& c, double x, double y) { return c.pixel(ui::px(x), ui::px(y)); }

TEST(LessonFrames, ThreeToolFrameLeavesThreeOpeningsOf2500AndPenWidthOne)
{
    ui::Canvas c;
    viewer::ThreeToolPageFrame(c);
    EXPECT_EQ(c.drawWidth(), 1);
    for (double x : {400.0, 3550.0, 6550.0, 9400.0})
        EXPECT_EQ(at(c, x, 2000), colour(Palette::black)) << x;
    // Each opening runs 2500 twips, from 800 to 3300, 3800 to 6300 and 6800
    // to 9300, less the 4-pixel pen's overhang of the columns.
    for (double x : {830.0, 2050.0, 3240.0, 3830.0, 6240.0, 6830.0, 9240.0})
        EXPECT_EQ(at(c, x, 2000), colour(Palette::white)) << x;
    EXPECT_EQ(at(c, 8800, 6000), colour(Palette::lightGrey));
    EXPECT_EQ(at(c, 7870, 6000), colour(Palette::black));
}

TEST(LessonFrames, DrillFrameHasASunkenInfoField)
{
    ui::Canvas c;
    viewer::DrillPageFrame(c);
    EXPECT_EQ(at(c, 2000, 3500), colour(Palette::lightGrey));
    EXPECT_EQ(at(c, 200, 3500), colour(Palette::black)); // left edge black
    EXPECT_EQ(at(c, 2000, 2400), colour(Palette::black)); // top edge black
    EXPECT_EQ(at(c, 2000, 4870), colour(Palette::white)); // bottom edge white
    EXPECT_EQ(at(c, 4300, 3500), colour(Palette::white)); // right edge white
    EXPECT_EQ(at(c, 4530, 3500), colour(Palette::black));
    EXPECT_EQ(at(c, 5000, 2230), colour(Palette::black));
    EXPECT_EQ(at(c, 8800, 6000), colour(Palette::lightGrey));
}

TEST(LessonFrames, Draw3DSunkenLeavesThePositionTopRight)
{
    ui::Canvas c;
    c.setBackColor(colour(Palette::lightGrey));
    ui::Draw3DSunken(c, 6100, 200, 9500, 4300);
    EXPECT_EQ(c.currentX(), 9500);
    EXPECT_EQ(c.currentY(), 200);
    EXPECT_EQ(at(c, 9500, 2000), colour(Palette::white));
    EXPECT_EQ(at(c, 7000, 4300), colour(Palette::white));
    EXPECT_EQ(at(c, 6100, 2000), colour(Palette::black));
    EXPECT_EQ(at(c, 7000, 200), colour(Palette::black));
}

TEST(LessonFrames, SubscriptPairAndInkSetters)
{
    ui::Canvas c;
    c.setCurrentY(3300);
    viewer::BeginSubscript(c);
    EXPECT_EQ(c.currentY(), 3360);
    c.printOn(u"1"_s);
    viewer::EndSubscript(c);
    EXPECT_EQ(c.currentY(), 3300);
    const std::pair<void (*)(ui::Canvas&), int> setters[] = {
        {viewer::SetInkBlue, 1},
        {viewer::SetInkLightCyan, 11},
        {viewer::SetInkRed, 4},
        {viewer::SetInkWhite, 15},
        {viewer::SetInkBlack, 0},
    };
    for (const auto& [set, colour] : setters) {
        set(c);
        EXPECT_EQ(c.foreColor(), ui::colour(Palette(colour))) << colour;
    }
}

TEST(PrintLines, RedWordsAndTheTightGapsOfALongPage)
{
    ui::Canvas c;
    std::vector<ui::DrawRecord> log;
    c.setDrawLog(&log);
    c.setFontSize(12);
    c.setCurrentY(5200);
    const std::array<viewer::TextLine, 2> lines {{
        {u"Een spiraalboor van snelstaal.", 100, 0, 0, u"spiraalboor|snelstaal"},
        {u"Tweede regel.", 100, 150, 1},
    }};
    viewer::printLines(c, lines);
    ASSERT_EQ(log.size(), 6u); // four pieces around the red words, the second line
    EXPECT_EQ(log[1].text, u"spiraalboor"_s);
    EXPECT_EQ(log[1].colour, colour(Palette::red));
    EXPECT_EQ(log[3].text, u"snelstaal"_s);
    EXPECT_EQ(log[3].colour, colour(Palette::red));
    EXPECT_EQ(log[4].colour, colour(Palette::black));
    EXPECT_EQ(log[5].colour, colour(Palette::blue));
    EXPECT_EQ(log[5].y1, 5200 + 300 + 150);
    EXPECT_EQ(c.foreColor(), colour(Palette::black));
}

// A 12-point line inks 18 pixels from its top, descenders included: its top
// may be at most at pixel 462 for the ink to end above the screen's bottom
// (pixel 480), and the gaps narrow until it is.
TEST(PrintLines, ACrowdedPageNarrowsItsGapsUntilItsInkEndsAboveTheScreensBottom)
{
    ui::Canvas c;
    c.setFontName(u"MS Sans Serif"_s);
    c.setFontSize(12);
    struct Case {
        const char* name;
        std::vector<double> gaps; // one line each, the first at 5200
        int narrowing;
        double lastTop; // as printed
    };
    const Case cases[] = {
        {"fits as written", {0, 150, 0, 150, 0}, 0, 5200 + 4 * 300 + 300},
        {"ends on the last pixel row", {0, 150, 0, 50, 0, 37}, 0, 5200 + 5 * 300 + 237},
        {"a pixel lower: its descenders would be cut", {0, 150, 0, 50, 0, 38}, 1, 5200 + 5 * 300 + 188},
        {"paragraph gaps become 100", {0, 150, 0, 300, 0, 0}, 1, 5200 + 5 * 300 + 200},
        {"then every gap at most 50", {0, 100, 0, 100, 0, 100}, 2, 5200 + 5 * 300 + 150},
        {"then at most 25", {0, 150, 100, 100, 100, 100}, 3, 5200 + 5 * 300 + 125},
        {"even that is not enough: the narrowest", {0, 150, 150, 150, 150, 150, 150}, 3, 5200 + 6 * 300 + 150},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        std::vector<viewer::TextLine> lines;
        std::vector<viewer::LineSpan> spans;
        for (double gap : k.gaps) {
            lines.push_back({u"Regel met een g."_s, 100, gap, 0});
            spans.push_back({gap, 12});
        }
        EXPECT_EQ(viewer::gapNarrowing(c, 5200, spans), k.narrowing);
        std::vector<ui::DrawRecord> log;
        c.setDrawLog(&log);
        c.setCurrentY(5200);
        viewer::printLines(c, lines);
        c.setDrawLog(nullptr);
        ASSERT_EQ(log.size(), k.gaps.size());
        EXPECT_EQ(log.back().y1, k.lastTop);
    }
    EXPECT_EQ(viewer::inkBottom(c, 6937, 12), viewer::kScreenBottom);
    EXPECT_EQ(viewer::inkBottom(c, 6938, 12), viewer::kScreenBottom + 15);
    // A lowered index digit of the last line reaches lower than the line.
    std::vector<viewer::LineSpan> indexed {{0, 12}, {150, 12}, {0, 12}, {150, 12}, {0, 12, -1, 300, 8}};
    EXPECT_EQ(viewer::gapNarrowing(c, 5200, indexed), 0);
    indexed.back().drop = 350;
    EXPECT_EQ(viewer::gapNarrowing(c, 5200, indexed), 1);
}

// The rule holds on the screen at every zoom: the lowest line it allows
// inks nothing from the screen's bottom row on. At zoom 1 it is also tight:
// one pixel lower, the descenders of the page text (12 points) would be cut.
// Enlarged text keeps its descenders inside the printed line, so there the
// rule is on the safe side.
TEST(PrintLines, TheInkBottomIsTheBottomOfTheDescendersAtEveryZoom)
{
    for (double zoom : {1.0, 1.6, 2.25})
        for (double points : {8.0, 10.0, 12.0, 16.0}) {
            SCOPED_TRACE(testing::Message() << "zoom " << zoom << ", " << points << " points");
            ui::Canvas measure;
            measure.setFontName(u"MS Sans Serif"_s);
            double top = 7200;
            while (viewer::inkBottom(measure, top, points) > viewer::kScreenBottom)
                top -= 15;
            for (double y : {top, top + 15}) {
                if (y > top && (points != 12 || zoom != 1))
                    continue;
                ui::Canvas c(640, 520); // room under the screen to see ink that would be cut
                c.setDeviceScale(zoom);
                c.setFontName(u"MS Sans Serif"_s);
                c.setFontSize(points);
                c.setCurrentY(y);
                c.print(u"gjpqy"_s);
                const QImage& shown = zoom > 1 ? c.deviceDisplay() : c.display();
                const int screenBottom = int(480 * zoom);
                bool below = false;
                for (int row = screenBottom; row < shown.height() && !below; ++row)
                    for (int x = 0; x < 200 && !below; ++x)
                        below = (shown.pixel(x, row) & RGB_MASK) != (QColor(Qt::white).rgb() & RGB_MASK);
                EXPECT_EQ(below, y > top) << "line at " << y;
            }
        }
}

} // namespace
