#include "machining/cutter_drawings.h"

#include "machining/machining_texts.h"

#include "ui/canvas.h"
#include "ui/palette.h"

#include <array>
#include <cmath>
#include <numbers>
#include <vector>

namespace machining {

namespace {

using ui::colour;
using ui::Palette;
using Line = std::array<Point, 2>;

constexpr double kTwoPi = 2 * std::numbers::pi;

// --- the shapes, in twips ---

// A block with an open channel along its length between a back and a front arm.
constexpr std::array<Point, 13> kChannelBlock {{{600, 1200}, {600, 2100}, {1800, 2820}, {1800, 1920}, {1500, 1740},
    {1500, 2160}, {900, 1800}, {900, 1380}, {600, 1200}, {2400, 120}, {2700, 300}, {2700, 720}, {2940, 900}}};
constexpr std::array<Point, 5> kChannelBlockFront {
    {{1500, 1740}, {3300, 660}, {3600, 840}, {3600, 1740}, {1800, 2820}}};
constexpr Line kChannelEdge1 {{{1800, 1920}, {3600, 840}}};
constexpr Line kChannelEdge2 {{{900, 1800}, {2700, 720}}};
constexpr Line kChannelEdge3 {{{900, 1380}, {2700, 300}}};

constexpr std::array<Point, 9> kPlate {{{1800, 4140}, {1800, 4500}, {3000, 5220}, {4800, 4140}, {4800, 3780},
    {3000, 4860}, {1800, 4140}, {3660, 3060}, {4800, 3780}}};
constexpr Line kPlateEdge {{{3000, 4860}, {3000, 5220}}};

// A high ledge at the back and a lower step in front.
constexpr std::array<Point, 13> kStepBlock {{{600, 1200}, {600, 2100}, {1800, 2820}, {1800, 2340}, {900, 1800},
    {900, 1380}, {600, 1200}, {2400, 120}, {2700, 300}, {2700, 720}, {3600, 1200}, {3600, 1740}, {1800, 2820}}};
constexpr Line kStepEdge1 {{{1800, 2340}, {3600, 1200}}};

// A plate with a block standing on it.
constexpr std::array<Point, 8> kBasePlate {
    {{1800, 4140}, {1800, 4500}, {3000, 5220}, {4800, 4140}, {4800, 3780}, {3000, 4860}, {1800, 4140}, {2400, 3780}}};
constexpr Line kBasePlateBack {{{4800, 3780}, {4200, 3420}}};
constexpr std::array<Point, 9> kStandingBlock {{{2400, 3600}, {2400, 4200}, {3000, 4560}, {3000, 3960}, {2400, 3600},
    {3600, 2880}, {4200, 3240}, {4200, 3840}, {3000, 4560}}};
constexpr Line kStandingBlockEdge {{{3000, 3960}, {4200, 3240}}};

// A small block with a high part and a low step.
constexpr std::array<Point, 13> kSmallStepBlock {{{600, 6600}, {1800, 5870}, {1800, 5340}, {1500, 5160}, {900, 5520},
    {900, 5750}, {300, 6120}, {300, 6420}, {600, 6600}, {600, 6300}, {1200, 5930}, {1200, 5700}, {1800, 5340}}};
constexpr Line kSmallStepEdge1 {{{1200, 5700}, {900, 5520}}};
constexpr Line kSmallStepEdge2 {{{1200, 5930}, {900, 5750}}};
constexpr Line kSmallStepEdge3 {{{600, 6300}, {300, 6120}}};

// A block with a pocket with round corners, and a shaft with a keyway.
constexpr std::array<Point, 9> kPocketBlock {{{600, 1380}, {600, 2280}, {2400, 3300}, {4500, 2100}, {4500, 1200},
    {2400, 2400}, {600, 1380}, {2700, 180}, {4500, 1200}}};
constexpr Line kPocketBlockEdge {{{2400, 2400}, {2400, 3300}}};
constexpr Line kPocketSide1 {{{2370, 810}, {1725, 1185}}};
constexpr Line kPocketSide2 {{{1710, 1575}, {2250, 1875}}};
constexpr Line kPocketSide3 {{{2820, 810}, {3345, 1080}}};
constexpr Line kPocketSide4 {{{3375, 1425}, {2595, 1860}}};
constexpr Line kPocketSide5 {{{2385, 1155}, {1690, 1555}}};
constexpr Line kPocketSide6 {{{2805, 1150}, {3360, 1425}}};
constexpr Line kShaftSide1 {{{2100, 5470}, {3975, 4415}}};
constexpr Line kShaftSide2 {{{2775, 6480}, {4830, 5235}}};
constexpr Line kKeywaySide1 {{{2895, 5100}, {3855, 4560}}};
constexpr Line kKeywaySide2 {{{3150, 5310}, {4185, 4740}}};
constexpr Line kKeywayFloor {{{3855, 4680}, {2820, 5280}}};
constexpr Line kShaftShading {{{2955, 5790}, {4875, 4665}}};

// --- the four drawings ---

constexpr std::array<std::span<const Point>, 14> kOpenSlotsLines {kChannelBlock, kChannelBlockFront, kChannelEdge1,
    kChannelEdge2, kChannelEdge3, kBasePlate, kBasePlateBack, kPlateEdge, kStandingBlock, kStandingBlockEdge,
    kSmallStepBlock, kSmallStepEdge1, kSmallStepEdge2, kSmallStepEdge3};
constexpr std::array<Caption, 2> kOpenSlotsCaptions {
    {{texts::kOpenSlots, {3700, 1000}}, {texts::kCorners, {2300, 5500}}}};
constexpr std::array<Seed, 17> kOpenSlotsSeeds {{
    {125, 40, 7},
    {190, 80, 7},
    {110, 160, 7},
    {150, 300, 7},
    {220, 210, 7},
    {80, 365, 7},
    {30, 420, 7},
    {210, 80, 8},
    {260, 300, 8},
    {100, 380, 8},
    {110, 80, 3},
    {140, 90, 3},
    {140, 280, 3},
    {240, 260, 3},
    {180, 280, 3},
    {40, 415, 3},
    {70, 380, 3},
}};

constexpr std::array<std::span<const Point>, 14> kBlindHolesLines {kPocketBlock, kPocketBlockEdge, kPocketSide1,
    kPocketSide2, kPocketSide3, kPocketSide4, kPocketSide5, kPocketSide6, kShaftSide1, kShaftSide2, kKeywaySide1,
    kKeywaySide2, kKeywayFloor, kShaftShading};
constexpr std::array<Arc, 13> kBlindHolesArcs {{
    {{2600, 960}, 300, 0.7, 2.5, 0.75},
    {{2600, 1320}, 300, 0.7, 2.6, 0.75},
    {{1880, 1380}, 300, 2.1, 4.2, 0.75},
    {{2400, 1680}, 300, 4.2, 5.5, 0.75},
    {{3160, 1260}, 300, 5.5, 6.28, 0.75},
    {{3160, 1260}, 300, 0, 1.0, 0.75},
    {{2400, 6000}, 600, 0, 0, 1, true},
    {{4320, 4900}, 600, 0, 2.2, 1},
    {{4320, 4900}, 600, 5.7, kTwoPi, 1},
    {{3000, 5220}, 200, 2.1, 5.7, 0.75},
    {{4000, 4665}, 200, 5.7, kTwoPi, 0.75},
    {{4000, 4665}, 200, 0, 2.5, 0.75},
    {{4000, 4780}, 200, 0.7, 2.5, 0.75},
}};
constexpr std::array<Caption, 2> kBlindHolesCaptions {
    {{texts::kBlindHoles, {3800, 2800}}, {texts::kSlots, {1200, 4800}}}};
constexpr std::array<Seed, 9> kBlindHolesSeeds {{
    {80, 100, 7},
    {80, 140, 7},
    {164, 402, 7},
    {297, 305, 7},
    {200, 160, 8},
    {250, 360, 8},
    {160, 100, 3},
    {120, 85, 3},
    {226, 340, 3},
}};

constexpr std::array<std::span<const Point>, 7> kFlatSurfacesLines {
    kChannelBlock, kChannelBlockFront, kChannelEdge1, kChannelEdge2, kChannelEdge3, kPlate, kPlateEdge};
constexpr std::array<Caption, 1> kFlatSurfacesCaptions {{{texts::kFlatSurfaces, {3500, 2400}}}};
constexpr std::array<Seed, 9> kFlatSurfacesSeeds {{
    {110, 160, 7},
    {140, 90, 7},
    {160, 320, 7},
    {210, 80, 7},
    {110, 80, 7},
    {240, 315, 7},
    {125, 40, 3},
    {190, 80, 3},
    {200, 240, 3},
}};

constexpr std::array<std::span<const Point>, 6> kCornersAndFlatsLines {
    kStepBlock, kChannelEdge2, kChannelEdge3, kStepEdge1, kPlate, kPlateEdge};
constexpr std::array<Caption, 2> kCornersAndFlatsCaptions {
    {{texts::kCorners, {3000, 500}}, {texts::kFlatSurfaces, {3900, 2900}}}};
constexpr std::array<Seed, 8> kCornersAndFlatsSeeds {{
    {110, 160, 7},
    {125, 40, 7},
    {160, 320, 7},
    {160, 160, 8},
    {240, 315, 8},
    {190, 80, 3},
    {110, 80, 3},
    {200, 240, 3},
}};

const CutterDrawing kOpenSlotsAndCorners {kOpenSlotsLines, {}, kOpenSlotsCaptions, kOpenSlotsSeeds};
const CutterDrawing kBlindHolesAndSlots {kBlindHolesLines, kBlindHolesArcs, kBlindHolesCaptions, kBlindHolesSeeds};
const CutterDrawing kFlatSurfaces {kFlatSurfacesLines, {}, kFlatSurfacesCaptions, kFlatSurfacesSeeds};
const CutterDrawing kCornersAndFlats {kCornersAndFlatsLines, {}, kCornersAndFlatsCaptions, kCornersAndFlatsSeeds};

} // namespace

const CutterDrawing* cutterDrawing(int demo)
{
    switch (demo) {
    case 1:
    case 2:
        return &kOpenSlotsAndCorners;
    case 3:
    case 4:
        return &kBlindHolesAndSlots;
    case 5:
        return &kFlatSurfaces;
    case 6:
        return &kCornersAndFlats;
    default:
        return nullptr;
    }
}

void DrawCutterPage(ui::Canvas& c, int demo)
{
    c.line(6000, 0, 9700, 7200, colour(Palette::lightGrey), ui::BoxKind::BoxFilled);
    c.line(6500, 1430, 9100, 4800, colour(Palette::white), ui::BoxKind::BoxFilled);
    c.setDrawWidth(2);
    c.line(6500, 1430, 9100, 4800, colour(Palette::black), ui::BoxKind::Box);
    c.setDrawWidth(1);
    c.line(6500, 5550, 9100, 6000, colour(Palette::cyan), ui::BoxKind::BoxFilled);
    c.setForeColor(colour(Palette::black));
    c.setFontSize(16);
    c.setCurrentX(6550);
    c.setCurrentY(5600);
    c.print(texts::kCutAwayKey.toString());
    DrawCutterNamePanel(c, demo);
}

void DrawCutterNamePanel(ui::Canvas& c, int demo)
{
    c.setAutoRedraw(false);
    c.line(6300, 5200, 6300, 100, colour(Palette::white));
    c.lineTo(9300, 100, colour(Palette::white));
    c.lineTo(9300, 5200, colour(Palette::black));
    c.lineTo(6300, 5200, colour(Palette::black));
    c.setFontSize(16);
    c.setForeColor(colour(Palette::blue));
    c.setCurrentX(6600);
    c.setCurrentY(200);
    const QStringView material = texts::cutterMaterial(demo);
    if (!material.isEmpty())
        c.print(material.toString());
    const QStringView name = texts::cutterName(demo);
    if (!name.isEmpty()) {
        c.setCurrentX(6600);
        c.print(name.toString());
        c.setCurrentX(6500);
        c.setCurrentY(1000);
    }
}

namespace {

// Where an arc of the circle operation ends: the point of the ellipse in the
// direction `angle` from its centre.
Point arcEnd(const Arc& a, double angle)
{
    const double rx = a.aspect < 1 ? a.radius : a.radius / a.aspect;
    const double ry = a.aspect < 1 ? a.radius * a.aspect : a.radius;
    const double t = std::atan2(rx * std::sin(angle), ry * std::cos(angle));
    return {a.centre.x + rx * std::cos(t), a.centre.y - ry * std::sin(t)};
}

// The arcs are meant to end on their lines, but rasterised they may stop a
// pixel or two short, and a fill would then leak through the gap into the
// next face. Each arc end is joined to the nearest line or arc end within a
// few pixels by a short line of its own.
void closeArcJoints(ui::Canvas& c, const CutterDrawing& d)
{
    constexpr double kReach = 4 * ui::kTwipsPerPixel;
    std::vector<Point> ends;
    for (std::span<const Point> polyline : d.polylines) {
        ends.push_back(polyline.front());
        ends.push_back(polyline.back());
    }
    std::vector<Point> arcEnds;
    for (const Arc& a : d.arcs)
        if (!a.full) {
            arcEnds.push_back(arcEnd(a, a.start));
            arcEnds.push_back(arcEnd(a, a.end));
        }
    for (size_t i = 0; i < arcEnds.size(); ++i) {
        const Point& p = arcEnds[i];
        const Point* nearest = nullptr;
        double best = kReach;
        auto consider = [&](const Point& q) {
            const double dist = std::hypot(q.x - p.x, q.y - p.y);
            if (dist <= best) {
                best = dist;
                nearest = &q;
            }
        };
        for (const Point& q : ends)
            consider(q);
        for (size_t j = 0; j < arcEnds.size(); ++j)
            if (j / 2 != i / 2)
                consider(arcEnds[j]);
        if (nearest)
            c.line(p.x, p.y, nearest->x, nearest->y);
    }
}

} // namespace

void DrawCutterOutline(ui::Canvas& c, const CutterDrawing& d)
{
    c.setForeColor(colour(Palette::black));
    for (std::span<const Point> polyline : d.polylines) {
        c.setCurrentX(polyline.front().x);
        c.setCurrentY(polyline.front().y);
        for (const Point& p : polyline.subspan(1))
            c.lineTo(p.x, p.y);
    }
    for (const Arc& a : d.arcs) {
        if (a.full)
            c.circle(a.centre.x, a.centre.y, a.radius, {}, {}, {}, a.aspect);
        else
            c.circle(a.centre.x, a.centre.y, a.radius, {}, a.start, a.end, a.aspect);
    }
    closeArcJoints(c, d);
}

void DrawCutterDrawing(ui::Canvas& c, const CutterDrawing& d, const FloodPaint& paint)
{
    DrawCutterOutline(c, d);
    for (const Caption& caption : d.captions) {
        c.setCurrentX(caption.at.x);
        c.setCurrentY(caption.at.y);
        c.print(caption.text.toString());
    }
    c.setScaleMode(ui::Canvas::Pixels);
    c.setFillStyle(0);
    for (const Seed& s : d.seeds)
        paint(c, s.x, s.y, colour(Palette(s.colour)), 0, colour(Palette::black), 0);
    c.setScaleMode(ui::Canvas::Twips);
    c.setFillStyle(1);
}

void DrawOpenSlotsAndCorners(ui::Canvas& c, const FloodPaint& paint)
{
    DrawCutterDrawing(c, kOpenSlotsAndCorners, paint);
}
void DrawBlindHolesAndSlots(ui::Canvas& c, const FloodPaint& paint)
{
    DrawCutterDrawing(c, kBlindHolesAndSlots, paint);
}
void DrawFlatSurfaces(ui::Canvas& c, const FloodPaint& paint) { DrawCutterDrawing(c, kFlatSurfaces, paint); }
void DrawCornersAndFlats(ui::Canvas& c, const FloodPaint& paint) { DrawCutterDrawing(c, kCornersAndFlats, paint); }

} // namespace machining
