// The cutter page: its panel by cutter, and every drawing's fills staying
// inside the faces their seeds lie in.
#include "machining_fixture.h"

#include "machining/cutter_drawings.h"
#include "ui/flood_fill.h"

#include <string>

using namespace machining_test;
using ui::colour;
using ui::Palette;

namespace {

// Each case prepares the page for one demo number, clears the log, opens the milling chapter and
// compares what is printed with "Verspaand deel" followed by that case's panel and caption lines.
// It then leaves through "Vorige Menu", so the next case opens a screen that was hidden. Demos 0
// and 7 expect the heading alone.
TEST_F(MachiningTest, TheCutterPageNamesTheCutterAndDrawsItsDrawing)
{
    struct Case {
        int demo;
        QStringList panel;
        QStringList captions;
    };
    const Case cases[] = {
        {0, {}, {}},
        {1, {"Snelstalen", "Vingerfrees."}, {"Open sleuven", "Hoeken"}},
        {2, {"Hardmetalen", "Vingerfrees."}, {"Open sleuven", "Hoeken"}},
        {3, {"Snelstalen", "Spiebaanfrees."}, {"Blinde gaten", "Sleuven"}},
        {4, {"Hardmetalen", "Spiebaanfrees."}, {"Blinde gaten", "Sleuven"}},
        {5, {"Snelstalen", "Mantelfrees."}, {"Platte vlakken"}},
        {6, {"Snelstalen", "Mantelkopfrees."}, {"Hoeken", "Platte vlakken"}},
        {7, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("machiningDemo " + std::to_string(c.demo));
        machining->prepareCutterPage(c.demo);
        // Cleared after prepareCutterPage and before open, so the log holds only what showing the
        // page prints.
        log.clear();
        open(state::ChapterId::Milling);
        const QStringList expected = QStringList {QStringLiteral("Verspaand deel")} + c.panel + c.captions;
        // A paint with automatic redraw off draws the page again.
        const QStringList printed = textStrings();
        // The page may be drawn more than once, so the printed count must be a whole multiple of
        // the expected count. For example, 5 expected lines drawn twice give 10. Only the first
        // copy is compared.
        ASSERT_EQ(printed.size() % expected.size(), 0);
        EXPECT_EQ(printed.mid(0, expected.size()), expected);
        EXPECT_FALSE(machining->canvas().autoRedraw());
        EXPECT_EQ(machining->canvas().scaleMode(), ui::Canvas::Twips);
        EXPECT_EQ(machining->canvas().fillStyle(), 1);
        EXPECT_EQ(machining->canvas().drawWidth(), 1);
        // The cutter's picture stands in the white field.
        if (c.demo >= 1 && c.demo <= 6) {
            // The picture's horizontal centre, left plus half its width, must be at 7800 twips,
            // and its whole height must lie between 1430 and 4800.
            EXPECT_EQ(machining->toolPicture->left() + machining->toolPicture->width() / 2, 7800);
            EXPECT_GE(machining->toolPicture->top(), 1430);
            EXPECT_LE(machining->toolPicture->top() + machining->toolPicture->height(), 4800);
        }
        EXPECT_FALSE(machining->demoButton->visible());
        EXPECT_EQ(pixelAt(8950, 5700), colour(Palette::cyan)); // the key, right of its text
        EXPECT_EQ(pixelAt(6100, 6500), colour(Palette::lightGrey)); // the panel
        // Returns to the opener, so every case starts from a closed screen.
        click(machining->previousMenuButton);
    }
}

// The pixels a fill from `seed` reaches on `outline`.
QImage reach(const QImage& outline, QPoint seed)
{
    // The fill runs on an RGB32 copy, so the caller's outline stays unchanged. Fills stop at
    // black. Every pixel reached is set to qRgb(1, 2, 3), the marker the tests look for.
    QImage copy = outline.convertToFormat(QImage::Format_RGB32);
    ui::scanlineFill(copy, seed, colour(Palette::black).rgb(), ui::FloodMode::UpToBorder, qRgb(1, 2, 3));
    return copy;
}

// For each demo that has a drawing, only the outline is drawn. A fill from the corner (0, 0) marks
// the outside, and a fill from each seed marks that seed's face. The full drawing is then checked
// against these maps.
TEST(CutterDrawings, EveryFillStaysInsideItsOwnFace)
{
    for (const int demo : {1, 3, 5, 6}) {
        SCOPED_TRACE("machiningDemo " + std::to_string(demo));
        const machining::CutterDrawing* d = machining::cutterDrawing(demo);
        ASSERT_TRUE(d);
        ui::Canvas outlineCanvas;
        machining::DrawCutterOutline(outlineCanvas, *d);
        const QImage outline = outlineCanvas.display().convertToFormat(QImage::Format_RGB32);
        const QImage outside = reach(outline, {0, 0});
        std::vector<QImage> faces;
        for (const machining::Seed& s : d->seeds) {
            SCOPED_TRACE("seed " + std::to_string(s.x) + ", " + std::to_string(s.y));
            // A seed must lie on a white pixel of the outline; a seed on a black border would
            // start its fill on the border itself.
            ASSERT_EQ(outline.pixel(s.x, s.y), ui::colour(Palette::white).rgb());
            faces.push_back(reach(outline, {s.x, s.y}));
            // If the corner fill reached this seed, the outline around its face has a gap.
            EXPECT_NE(outside.pixel(s.x, s.y), qRgb(1, 2, 3)) << "the seed's face is open to the outside";
        }
        // No two seeds share a face.
        for (size_t a = 0; a < faces.size(); ++a)
            for (size_t b = a + 1; b < faces.size(); ++b)
                EXPECT_NE(faces[a].pixel(d->seeds[b].x, d->seeds[b].y), qRgb(1, 2, 3))
                    << "seeds " << a << " and " << b << " fill one face";

        // The drawing itself: each seed's face in its colour, the outside white.
        ui::Canvas c;
        // The fill callback hands each request unchanged to ui::floodFill, so the drawing is
        // checked with the real fill routine.
        machining::DrawCutterDrawing(c, *d,
            [](ui::Canvas& t, double x, double y, const QColor& fill, int style, const QColor& border, int flags) {
                ui::floodFill(t, x, y, fill, style, border, flags);
            });
        const QImage drawn = c.display();
        // Each seed's pixel must end up in the palette colour that the seed names.
        for (const machining::Seed& s : d->seeds)
            EXPECT_EQ(drawn.pixelColor(s.x, s.y), ui::colour(Palette(s.colour))) << s.x << ", " << s.y;
        // Counts pixels that are outside every face, white in the outline, and no longer white in
        // the drawing. Printed captions account for these, so a bound of 3000 is allowed.
        int changedOutside = 0;
        for (int y = 0; y < outline.height(); ++y)
            for (int x = 0; x < outline.width(); ++x)
                if (outside.pixel(x, y) == qRgb(1, 2, 3) && drawn.pixel(x, y) != ui::colour(Palette::white).rgb()
                    && outline.pixel(x, y) == ui::colour(Palette::white).rgb())
                    ++changedOutside;
        // Only the captions print outside the workpieces.
        EXPECT_LT(changedOutside, 3000);
        // The three fill colours may not appear outside at all. A face fill leaking through a gap
        // would show up here even where captions are tolerated.
        int filledOutside = 0;
        for (const QRgb colour : {ui::colour(Palette::cyan).rgb(), ui::colour(Palette::lightGrey).rgb(),
                 ui::colour(Palette::darkGrey).rgb()})
            for (int y = 0; y < outline.height(); ++y)
                for (int x = 0; x < outline.width(); ++x)
                    if (outside.pixel(x, y) == qRgb(1, 2, 3) && drawn.pixel(x, y) == colour)
                        ++filledOutside;
        EXPECT_EQ(filledOutside, 0);
        // After drawing, the canvas must still be in twips with fill style 1.
        EXPECT_EQ(c.scaleMode(), ui::Canvas::Twips);
        EXPECT_EQ(c.fillStyle(), 1);
    }
}

// Demo 5's seeds must include none with colour 8 and exactly three with colour 3. The lookup also
// gives one shared drawing per pair of demos and none at all for 0 and 7.
TEST(CutterDrawings, TheFlatSurfacesHaveNoShadowFace)
{
    const machining::CutterDrawing* d = machining::cutterDrawing(5);
    ASSERT_TRUE(d);
    int machined = 0;
    for (const machining::Seed& s : d->seeds) {
        EXPECT_NE(s.colour, 8);
        machined += s.colour == 3;
    }
    EXPECT_EQ(machined, 3);
    // These compare pointers, so demos 1 and 2 return the very same drawing, not just equal ones.
    EXPECT_EQ(machining::cutterDrawing(1), machining::cutterDrawing(2));
    EXPECT_EQ(machining::cutterDrawing(3), machining::cutterDrawing(4));
    EXPECT_FALSE(machining::cutterDrawing(0));
    EXPECT_FALSE(machining::cutterDrawing(7));
}

} // namespace
