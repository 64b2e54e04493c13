// Pictures of the chapter on the ISO system of fits.
//
// Tolerance zones keep the colours of the key the pages print beside them:
// the zone everything is compared with light red; loose fits light magenta,
// transition fits dark grey, interference fits light blue.
//
// Two pairs move against each other on screen:
//   - zuiger rises into cilinder: the bore is 104 px wide (columns 23-126,
//     white from row 7 down) and the piston 100, so 2 px of play show on
//     either side, and the piston's top stops one row under the head.
//   - aspass slides along gaten with its zero line (row 31) on gaten's (row
//     60); it stops over gaten's columns 106-131, 190-215 and 225-250 and
//     bumps over 220-251, so those columns hold no zone and no letter.
#include "iso_texts.h"
#include "registry.h"

#include <QtMath>

#include <cmath>

namespace picgen {

namespace {

namespace tx = iso_texts;

QString t(const char16_t* s) { return QString::fromUtf16(s); }

void hatchPath(Kit& k, const QPainterPath& p, bool falling = false) { k.hatch(p, Black, falling); }

// A tolerance zone: the cells x..x+w-1, top..top+h-1, in its key colour.
void zone(Kit& k, int x, int top, int w, int h, int ink) { k.rect(x, top, w, h, ink); }

void letter(Kit& k, double centreX, double top, const char16_t* s, int size = kFigure)
{
    k.text(QPointF(centreX, top), t(s), size, Black, Qt::AlignHCenter | Qt::AlignTop);
}

// --- Piston and cylinder -------------------------------------------------

constexpr int kBoreLeft = 23; // first white column of the bore
constexpr int kBoreRight = 126; // last
constexpr int kBoreTop = 7; // first white row under the head

void drawCilinder(Kit& k)
{
    // An air-cooled cylinder cut through its axis: head and walls in one
    // casting, cooling fins outside, a flange at the foot, open below.
    const int right = k.width() - 3; // 147
    const int foot = 104;
    QPolygonF half; // the left half's outer contour, top to bottom
    half << QPointF(2, 2) << QPointF(2, 10) << QPointF(12, 10);
    for (int fin = 16; fin <= 86; fin += 10)
        half << QPointF(12, fin) << QPointF(2, fin) << QPointF(2, fin + 4) << QPointF(12, fin + 4);
    half << QPointF(12, 96) << QPointF(2, 96) << QPointF(2, foot) << QPointF(kBoreLeft - 1, foot);
    QPolygonF section = half;
    section << QPointF(kBoreLeft - 1, kBoreTop - 1) << QPointF(kBoreRight + 1, kBoreTop - 1)
            << QPointF(kBoreRight + 1, foot);
    for (int i = half.size() - 1; i >= 0; --i)
        section << QPointF(2 + right - half[i].x(), half[i].y());
    k.polygon(section, White);
    QPainterPath p;
    p.addPolygon(section);
    p.closeSubpath();
    hatchPath(k, p);
    k.polygon(section, kNone);
    k.centreLine(QPointF(74, 2), QPointF(74, k.height() - 3));
}

void drawZuiger(Kit& k)
{
    // Seen from the side: crown, three ring grooves, the skirt with the
    // boss of the gudgeon pin. The piston fills the picture's width.
    const double r = k.width() - 1, b = k.height() - 1;
    QPolygonF outline;
    outline << QPointF(0, 0) << QPointF(r, 0);
    const int grooves[3] = {6, 13, 20};
    for (int g : grooves)
        outline << QPointF(r, g) << QPointF(r - 2, g) << QPointF(r - 2, g + 3) << QPointF(r, g + 3);
    outline << QPointF(r, b) << QPointF(0, b);
    for (int i = 2; i >= 0; --i)
        outline << QPointF(0, grooves[i] + 3) << QPointF(2, grooves[i] + 3) << QPointF(2, grooves[i])
                << QPointF(0, grooves[i]);
    k.polygon(outline, White);
    for (int g : grooves) {
        k.line(QPointF(2, g), QPointF(r - 2, g));
        k.line(QPointF(2, g + 3), QPointF(r - 2, g + 3));
    }
    // Edge between the ring zone and the slightly narrower skirt.
    k.line(QPointF(1, 28), QPointF(r - 1, 28));
    const QPointF pin(49.5, 52);
    k.circle(pin, 13, White);
    k.circle(pin, 7, LightGrey);
    k.circle(pin, 4, White);
    k.centreLine(QPointF(pin.x() - 18, pin.y()), QPointF(pin.x() + 18, pin.y()));
}

// --- The shaft with two designations --------------------------------------

void drawAspassin(Kit& k)
{
    // Ø 22 x 45 and Ø 15 x 40 at 3,5 px a millimetre.
    const double axis = 76, x0 = 36, step = x0 + 158, x1 = step + 140;
    const double R = 38, r = 26, c = 4;
    QPolygonF outline {{x0, axis - R + c}, {x0 + c, axis - R}, {step, axis - R}, {step, axis - r}, {x1 - c, axis - r},
        {x1, axis - r + c}, {x1, axis + r - c}, {x1 - c, axis + r}, {step, axis + r}, {step, axis + R},
        {x0 + c, axis + R}, {x0, axis + R - c}};
    k.polygon(outline, White, Black, 2);
    k.line(QPointF(x0 + c, axis - R + 2), QPointF(x0 + c, axis + R - 1));
    k.line(QPointF(x1 - c, axis - r + 2), QPointF(x1 - c, axis + r - 1));
    // A keyway in the thin end.
    QPainterPath key;
    key.addRoundedRect(QRectF(step + 50, axis - 6, 64, 12), 6, 6);
    k.path(key, White);
    k.centreLine(QPointF(x0 - 14, axis), QPointF(x1 + 14, axis));

    const double dThick = x0 + 70, dThin = step + 30;
    k.dimension(QPointF(dThick, axis - R + 2), QPointF(dThick, axis + R - 1), QString());
    k.text(QPointF(dThick + 5, axis - 22), t(tx::kShaftPlain), kLabel, Black, Qt::AlignLeft | Qt::AlignVCenter);
    k.dimension(QPointF(dThin, axis - r + 2), QPointF(dThin, axis + r - 1), QString());
    k.text(QPointF(dThin + 5, axis - 15), t(tx::kShaftFit), kLabel, Black, Qt::AlignLeft | Qt::AlignVCenter);
}

// --- Zones of shafts against the hole H -----------------------------------

void drawAssen(Kit& k)
{
    const int zero = 64, w = 12;
    k.line(QPointF(2, zero), QPointF(k.width() - 3, zero));
    k.text(QPointF(3, zero + 3), t(tx::kNominal), kFigure);
    // The hole H: from the nominal size upwards.
    zone(k, 6, zero - 11, 24, 12, Red);
    letter(k, 18, zero - 25, tx::kHoleH, kLabel);
    // a to h: under the nominal size, h touching it; loose in H.
    for (int i = 0; i < 8; ++i) {
        const int x = 40 + 18 * i, top = zero + 6 * (7 - i);
        zone(k, x, top, w, 10, Magenta);
        letter(k, x + w / 2.0 - 0.5, top + 11, tx::kShaftLetters[i]);
    }
    // j to n: across the top of H, so shaft and hole overlap.
    const int overlapTops[4] = {zero - 5, zero - 10, zero - 14, zero - 17};
    for (int i = 0; i < 4; ++i) {
        const int x = 196 + 18 * i;
        zone(k, x, overlapTops[i], w, 11, DarkGrey);
        letter(k, x + w / 2.0 - 0.5, zero + 8, tx::kShaftLetters[8 + i]);
    }
    // p to z: wholly above the hole's largest limit.
    for (int i = 0; i < 9; ++i) {
        const int x = 280 + 18 * i, bottom = zero - 13 - 4 * i;
        zone(k, x, bottom - 9, w, 10, Blue);
        letter(k, x + w / 2.0 - 0.5, zero + 8, tx::kShaftLetters[12 + i]);
    }
}

// --- Zones of holes against the shaft h6 -----------------------------------
//
// The letters sort the holes into loose, transition and interference fits
// only against an h shaft: its zone starts on the zero line, so H just
// touches it from above.

constexpr int kGatenZero = 60;
constexpr int kAspassZero = 31;
constexpr int kH6Top = 0; // rows under the zero line where h6 starts
constexpr int kH6Height = 11;

void drawGaten(Kit& k)
{
    const int zero = kGatenZero;
    k.line(QPointF(2, zero), QPointF(k.width() - 3, zero));
    k.text(QPointF(k.width() - 3, zero - 3), t(tx::kNominal), kFigure, Black, Qt::AlignRight | Qt::AlignBottom);
    // A to H in columns 2-104, above the nominal size; H starts on it.
    for (int i = 0; i < 8; ++i) {
        const int x = 2 + 13 * i, bottom = zero - 6 * (7 - i);
        zone(k, x, bottom - 10, 11, 11, Magenta);
        letter(k, x + 5, zero + 3, tx::kHoleLetters[i]);
    }
    // J, K, M, N in columns 137-188, around the nominal size, reaching into
    // the shaft's zone.
    const int h6Top = zero + kH6Top, h6Bottom = h6Top + kH6Height - 1;
    for (int i = 0; i < 4; ++i) {
        const int x = 137 + 13 * i, top = zero - 8 + 3 * i;
        zone(k, x, top, 11, 13, DarkGrey);
        letter(k, x + 5, top - 13, tx::kHoleLetters[8 + i]);
    }
    // P to Z from column 253, below the shaft's zone.
    for (int i = 0; i < 9; ++i) {
        const int x = 253 + 18 * i, top = h6Bottom + 3 + (9 * i) / 2;
        zone(k, x, top, 13, 10, Blue);
        letter(k, x + 6, top + 11, tx::kHoleLetters[12 + i]);
    }
}

void drawAspass(Kit& k)
{
    // A short piece of zero line with the shaft's zone h6 starting on it.
    k.line(QPointF(0, kAspassZero), QPointF(k.width() - 1, kAspassZero));
    zone(k, 6, kAspassZero + kH6Top, 14, kH6Height, Red);
    letter(k, 12.5, kAspassZero + kH6Top + kH6Height + 1, tx::kH6);
}

// --- Roller with its hole, and the roller on its shaft ----------------------

void drawRol(Kit& k)
{
    // Ø 40 x 60 with a Ø 15 bore at 2,6 px a millimetre: a section through
    // the axis and the end view.
    const double x0 = 20, x1 = x0 + 156, axis = 80, R = 52, r = 19, c = 4, cb = 3;
    QPolygonF upper {{x0, axis - R + c}, {x0 + c, axis - R}, {x1 - c, axis - R}, {x1, axis - R + c},
        {x1, axis - r - cb}, {x1 - cb, axis - r}, {x0 + cb, axis - r}, {x0, axis - r - cb}};
    QPolygonF lower;
    for (const QPointF& p : upper)
        lower << QPointF(p.x(), 2 * axis - p.y());
    for (const QPolygonF& part : {upper, lower}) {
        k.polygon(part, White);
        k.hatch(part);
        k.polygon(part, kNone);
    }
    // The bore's chamfers seen behind the cut.
    k.line(QPointF(x0 + cb, axis - r), QPointF(x0 + cb, axis + r));
    k.line(QPointF(x1 - cb, axis - r), QPointF(x1 - cb, axis + r));
    k.line(QPointF(x0, axis - r - cb), QPointF(x0, axis + r + cb));
    k.line(QPointF(x1, axis - r - cb), QPointF(x1, axis + r + cb));
    k.centreLine(QPointF(x0 - 10, axis), QPointF(x1 + 8, axis));
    const double dx = x0 + 30;
    k.dimension(QPointF(dx, axis - r + 1), QPointF(dx, axis + r - 1), QString());
    k.text(QPointF(dx + 5, axis - 10), t(tx::kRollerHole), kLabel, Black, Qt::AlignLeft | Qt::AlignVCenter);

    // End view.
    const QPointF centre(240, axis);
    k.circle(centre, R, White);
    k.circle(centre, R - c, kNone);
    k.circle(centre, r + cb, kNone);
    k.circle(centre, r, kNone);
    k.centreLine(QPointF(centre.x() - R - 6, axis), QPointF(centre.x() + R + 5, axis));
    k.centreLine(QPointF(centre.x(), axis - R - 6), QPointF(centre.x(), axis + R + 6));
}

void drawRolas(Kit& k)
{
    // The small window: the roller in section on its shaft, which is not
    // cut.
    k.rect(2, 2, k.width() - 4, k.height() - 4, White, Black, 2);
    const double axis = 55, x0 = 56, x1 = 144, R = 30, r = 11, c = 3;
    QPolygonF upper {
        {x0, axis - R + c}, {x0 + c, axis - R}, {x1 - c, axis - R}, {x1, axis - R + c}, {x1, axis - r}, {x0, axis - r}};
    QPolygonF lower;
    for (const QPointF& p : upper)
        lower << QPointF(p.x(), 2 * axis - p.y());
    for (const QPolygonF& part : {upper, lower}) {
        k.polygon(part, White);
        k.hatch(part);
        k.polygon(part, kNone);
    }
    const double s0 = 16, s1 = 184;
    k.polygon(QPolygonF {{s0, axis - r + 2}, {s0 + 2, axis - r}, {s1 - 2, axis - r}, {s1, axis - r + 2},
                  {s1, axis + r - 2}, {s1 - 2, axis + r}, {s0 + 2, axis + r}, {s0, axis + r - 2}},
        White);
    k.line(QPointF(s0 + 2, axis - r + 1), QPointF(s0 + 2, axis + r - 1));
    k.line(QPointF(s1 - 2, axis - r + 1), QPointF(s1 - 2, axis + r - 1));
    k.centreLine(QPointF(10, axis), QPointF(190, axis));
}

// --- The three kinds of fit ----------------------------------------------

enum class Fit { Loose, Transition, Interference };

// A tolerance zone numbered as the help of the pages reads it: the largest
// limit at its upper edge, the smallest at its lower edge and the tolerance
// as a dimension of its height. Extension lines run `side` (-1 left, +1
// right) from the zone; the tolerance's number stands between them, the
// limits' numbers at their ends. `bottomLine` says whether the lower
// extension is drawn (the hole's lower edge is the zero line itself).
void numberZone(Kit& k, int x0, int x1, int top, int bottom, int side, const char16_t* const numbers[3],
    bool bottomLine = true)
{
    const int edge = side < 0 ? x0 - 1 : x1 + 1, end = edge + side * 19, dim = edge + side * 5;
    k.extension(QPointF(edge, top), QPointF(end, top));
    if (bottomLine)
        k.extension(QPointF(edge, bottom), QPointF(end, bottom));
    k.dimension(QPointF(dim, top), QPointF(dim, bottom), QString());
    const Qt::Alignment outward = (side < 0 ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter;
    const double mid = (top + bottom) / 2.0 + 1;
    k.text(QPointF(dim + side * 3, mid), t(numbers[2]), kFigure, Black, outward);
    k.text(QPointF(end + side * 2, top + 1), t(numbers[0]), kFigure, Black, outward);
    k.text(QPointF(end + side * 2, bottom + 1), t(numbers[1]), kFigure, Black, outward);
}

void drawFit(Kit& k, Fit fit)
{
    // Left: the two zones against the nominal size, the hole's numbered on
    // its left, the shaft's on its right, and between them the clearance or
    // the interference. Right: shaft and hole in a section across the
    // shaft. Under both: the name of the fit.
    const int zero = 56, holeX = 34, shaftX = 78, w = 24, holeTop = zero - 17;
    const int holeInk = fit == Fit::Loose ? Magenta : fit == Fit::Transition ? DarkGrey : Blue;
    int shaftTop = 0;
    switch (fit) {
    case Fit::Loose:
        shaftTop = zero + 10;
        break;
    case Fit::Transition:
        shaftTop = zero - 10;
        break;
    case Fit::Interference:
        shaftTop = zero - 40;
        break;
    }
    const int shaftBottom = shaftTop + 18;
    // The zero line, which is also the lower edge of the hole H, runs from
    // the end of the hole's extension lines to the shaft zone.
    k.line(QPointF(holeX - 20, zero), QPointF(shaftX + w - 1, zero));
    zone(k, holeX, holeTop, w, zero - holeTop + 1, holeInk); // H: from the nominal size up
    zone(k, shaftX, shaftTop, w, shaftBottom - shaftTop + 1, Red);
    numberZone(k, holeX, holeX + w - 1, holeTop, zero, -1, tx::kHoleNumbers, false);
    numberZone(k, shaftX, shaftX + w - 1, shaftTop, shaftBottom, +1, tx::kShaftNumbers);
    letter(k, holeX + w / 2.0, fit == Fit::Interference ? zero + 3 : zero - 31, tx::kHole);
    if (fit == Fit::Interference)
        letter(k, shaftX + w / 2.0, shaftTop - 13, tx::kShaft);
    else
        letter(k, shaftX + w / 2.0, shaftBottom + 2, tx::kShaft);

    // Between the zones, arrows from outside onto the two edges.
    const int mx = (holeX + w + shaftX - 1) / 2;
    if (fit == Fit::Loose) {
        // Clearance: from the hole's smallest limit down to the shaft's
        // largest one.
        k.extension(QPointF(shaftX - 1, shaftTop), QPointF(mx - 3, shaftTop));
        k.arrow(QPointF(mx, zero - 12), QPointF(mx, zero));
        k.arrow(QPointF(mx, shaftTop + 12), QPointF(mx, shaftTop));
        k.text(QPointF(mx - 5, shaftTop + 7), t(tx::kClearance), kFigure, Black, Qt::AlignRight | Qt::AlignVCenter);
    } else if (fit == Fit::Interference) {
        k.extension(QPointF(holeX + w, holeTop), QPointF(mx + 3, holeTop));
        k.extension(QPointF(shaftX - 1, shaftBottom), QPointF(mx - 3, shaftBottom));
        k.arrow(QPointF(mx, shaftBottom - 12), QPointF(mx, shaftBottom));
        k.arrow(QPointF(mx, holeTop + 12), QPointF(mx, holeTop));
        k.text(QPointF(mx - 5, shaftBottom - 7), t(tx::kInterference), kFigure, Black,
            Qt::AlignRight | Qt::AlignVCenter);
    }

    // Section across the fit: the hub hatched one way, the shaft the other.
    const QPointF c(206, 50);
    const double hub = 40, bore = 24;
    const double shaftR = fit == Fit::Loose ? 19 : bore;
    const QPointF sc = fit == Fit::Loose ? c + QPointF(0, bore - shaftR) : c; // resting in the bore
    QPainterPath ring;
    ring.addEllipse(c, hub, hub);
    ring.addEllipse(c, bore, bore);
    k.path(ring, White);
    hatchPath(k, ring);
    k.path(ring, kNone);
    QPainterPath shaft;
    shaft.addEllipse(sc, shaftR, shaftR);
    k.path(shaft, White);
    hatchPath(k, shaft, true);
    k.path(shaft, kNone);
    if (fit == Fit::Interference) {
        // The shaft's size before it was pressed in, as a dashed circle.
        for (double a = 0; a < 360; a += 20)
            k.arc(c, bore + 4, a, 12);
    }
    k.centreLine(QPointF(c.x() - hub - 5, c.y()), QPointF(c.x() + hub + 5, c.y()));
    k.centreLine(QPointF(c.x(), c.y() - hub - 5), QPointF(c.x(), c.y() + hub + 5));

    k.text(QPointF(k.width() / 2.0, k.height() - 3), t(tx::kFitNames[int(fit)]), kCaption, Black,
        Qt::AlignHCenter | Qt::AlignBottom);
}

// --- Grades -----------------------------------------------------------

void drawKwalcijf(Kit& k)
{
    // The zone of 15g1 ... 15g16: each starts 6 µm under the nominal size
    // and is as deep as its tolerance, up to 15g7 at 1 px a micrometre; the
    // two coarse grades are cut short.
    const int zero = 32, top = zero + 3;
    const int depth[6] = {3, 8, 11, 18, 52, 94};
    k.line(QPointF(3, zero), QPointF(k.width() - 4, zero));
    k.text(QPointF(4, zero - 2), t(tx::kNominal), kFigure, Black, Qt::AlignLeft | Qt::AlignBottom);
    k.text(QPointF(4, 84), t(tx::kNotToScale), kLabel, Black, Qt::AlignLeft | Qt::AlignVCenter);
    k.text(QPointF(4, k.height() - 9), t(tx::kToleranceWord), kFigure, Black, Qt::AlignLeft | Qt::AlignVCenter);
    for (int i = 0; i < 6; ++i) {
        const int cx = 146 + 66 * i, w = 34, x = cx - w / 2;
        k.text(QPointF(cx, zero - 3), t(tx::kGrades[i]), kLabel, Black, Qt::AlignHCenter | Qt::AlignBottom);
        zone(k, x, top, w, depth[i], Red);
        if (i >= 4) {
            // Broken off: the real zone is far deeper.
            const int y = top + depth[i] / 2;
            k.cells(x, y - 2, w, 6, White);
            QPolygonF wave1, wave2;
            for (int j = 0; j <= w + 2; j += 2) {
                const double dy = (j / 2) % 2 ? 2 : 0;
                wave1 << QPointF(x - 1 + j, y - 3 + dy);
                wave2 << QPointF(x - 1 + j, y + 4 + dy);
            }
            k.polyline(wave1);
            k.polyline(wave2);
        }
        k.text(QPointF(cx, k.height() - 9), t(tx::kGradeTolerances[i]), kFigure, Black,
            Qt::AlignHCenter | Qt::AlignVCenter);
    }
}

} // namespace

PictureTable isoPictures()
{
    PictureTable table;
    table.push_back({"cilinder", {}, drawCilinder});
    table.push_back({"zuiger", {}, drawZuiger});
    table.push_back({"aspassin", {}, drawAspassin});
    table.push_back({"assen", {}, drawAssen});
    table.push_back({"rol", {}, drawRol});
    table.push_back({"rolas", {}, drawRolas});
    table.push_back({"gaten", {}, drawGaten});
    table.push_back({"aspass", {}, drawAspass});
    table.push_back({"losspass", {}, [](Kit& k) { drawFit(k, Fit::Loose); }});
    table.push_back({"overpass", {}, [](Kit& k) { drawFit(k, Fit::Transition); }});
    table.push_back({"vasspass", {}, [](Kit& k) { drawFit(k, Fit::Interference); }});
    table.push_back({"kwalcijf", {}, drawKwalcijf});
    return table;
}

} // namespace picgen
