// Pictures of the chapter on reamers and reamed holes.
//
// Reamers lie horizontal with the cutting end to the right. Their teeth are
// yellow. A reamer has eight teeth whose pitches alternate between 42 and
// 48 degrees, so that opposite teeth stand exactly across from each other;
// every view of teeth here uses that division.
#include "reaming_texts.h"
#include "registry.h"

#include <QtMath>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <vector>

namespace picgen {

namespace {

QString str(const char16_t* text) { return QString::fromUtf16(text); }

// The eight teeth, in degrees: 42, 48, 42, 48 ... apart.
constexpr double kTeeth[8] = {0, 42, 90, 132, 180, 222, 270, 312};

QPainterPath polygonPath(const QPolygonF& points)
{
    QPainterPath p;
    p.addPolygon(points);
    p.closeSubpath();
    return p;
}

// A point at `radius` and `deg` degrees (counter-clockwise) from `c`.
QPointF polar(QPointF c, double radius, double deg)
{
    const double a = qDegreesToRadians(deg);
    return c + QPointF(radius * std::cos(a), -radius * std::sin(a));
}

// The radius of a head along its length: (x, radius) points, left to right.
using Profile = std::vector<QPointF>;

// A head's outline from its profile, mirrored about the axis.
QPolygonF headOutline(const Profile& profile, double cy)
{
    QPolygonF outline;
    for (const QPointF& p : profile)
        outline << QPointF(p.x(), cy - p.y());
    for (auto it = profile.rbegin(); it != profile.rend(); ++it)
        outline << QPointF(it->x(), cy + it->y());
    return outline;
}

// Straight teeth seen from the side: each tooth a yellow band `toothDeg`
// wide, its angle counted from the top over the front; `turn` turns the
// reamer about its axis. Clipped to `clip`.
void straightTeeth(Kit& k, const QPainterPath& clip, const Profile& profile, double cy, double turn, double toothDeg)
{
    k.save();
    k.painter().setClipPath(clip, Qt::IntersectClip);
    for (double tooth : kTeeth) {
        const double face = std::fmod(tooth + turn, 360.0);
        for (double shift : {-360.0, 0.0, 360.0}) {
            const double lo = std::max(face - toothDeg + shift, 0.0);
            const double hi = std::min(face + shift, 180.0);
            if (hi - lo < 1)
                continue;
            QPolygonF band;
            for (const QPointF& p : profile)
                band << QPointF(p.x(), cy - p.y() * std::cos(qDegreesToRadians(lo)));
            for (auto it = profile.rbegin(); it != profile.rend(); ++it)
                band << QPointF(it->x(), cy - it->y() * std::cos(qDegreesToRadians(hi)));
            k.polygon(band, Yellow);
        }
    }
    k.restore();
}

// Helical teeth on a cylindrical head of radius r between x0 and x1.
void helicalTeeth(
    Kit& k, const QPainterPath& clip, double x0, double x1, double cy, double r, double pitch, double toothDeg)
{
    k.save();
    k.painter().setClipPath(clip, Qt::IntersectClip);
    const double step = std::abs(pitch);
    for (double tooth : kTeeth)
        for (double a = x0 - 2 * step; a <= x1 + 2 * step; a += step)
            k.polygon(helixBand(a, cy, r, pitch, qDegreesToRadians(tooth), qDegreesToRadians(toothDeg)), Yellow);
    k.restore();
}

// The clip of a toothed head whose flutes run out in a curve at its left end.
QPainterPath runOutClip(const QPolygonF& outline, double x0, double cy, double r, double runOut)
{
    QPainterPath clip = polygonPath(outline);
    QPainterPath cut;
    cut.moveTo(x0 - 1, cy - r - 2);
    cut.lineTo(x0, cy - r - 2);
    cut.quadTo(x0 + 2 * runOut, cy, x0, cy + r + 2);
    cut.lineTo(x0 - 1, cy + r + 2);
    cut.closeSubpath();
    return clip.subtracted(cut);
}

// The square end a tap wrench grips: one flat seen face on, marked with the
// thin diagonal cross of a flat.
void squareEnd(Kit& k, double x0, double x1, double cy, double half)
{
    k.polygon(QPolygonF {{x0, cy - half + 1}, {x0 + 1, cy - half}, {x1, cy - half}, {x1, cy + half},
                  {x0 + 1, cy + half}, {x0, cy + half - 1}},
        White);
    k.line(QPointF(x0 + 1, cy - half + 1), QPointF(x1 - 1, cy + half - 1));
    k.line(QPointF(x0 + 1, cy + half - 1), QPointF(x1 - 1, cy - half + 1));
}

// A plain round part between x0 and x1: the radius may change along it.
void round(Kit& k, double x0, double r0, double x1, double r1, double cy)
{
    k.polygon(QPolygonF {{x0, cy - r0}, {x1, cy - r1}, {x1, cy + r1}, {x0, cy + r0}}, White);
}

// A hexagon nut seen across its corners: three faces, chamfered corners.
void nut(Kit& k, double x0, double x1, double cy, double r)
{
    const double c = 3;
    k.polygon(QPolygonF {{x0, cy - r + c}, {x0 + c, cy - r}, {x1 - c, cy - r}, {x1, cy - r + c}, {x1, cy + r - c},
                  {x1 - c, cy + r}, {x0 + c, cy + r}, {x0, cy + r - c}},
        White);
    k.line(QPointF(x0, cy - r / 2), QPointF(x1, cy - r / 2));
    k.line(QPointF(x0, cy + r / 2), QPointF(x1, cy + r / 2));
}

// --- ruimer: machine reamer with helical teeth and a Morse taper ------------

void drawRuimer(Kit& k)
{
    constexpr double cy = 50, r = 18, x0 = 268, lead = 588, end = 592;
    tang(k, 4, 26, cy, 7);
    round(k, 24, 11, 212, 15, cy);
    round(k, 212, 11, x0, 11, cy);
    const QPolygonF outline = headOutline({{x0, r}, {lead, r}, {end, r - 4}}, cy);
    k.polygon(outline, White, kNone);
    helicalTeeth(k, runOutClip(outline, x0, cy, r, 16), x0, end, cy, r, -420, 18);
    k.polygon(outline, kNone);
    k.line(QPointF(lead, cy - r), QPointF(lead, cy + r));
    k.centreLine(QPointF(2, cy), QPointF(597, cy));
}

// --- ruimklma / ruimklha: machine and hand reamer at one scale -------------

constexpr double kSmallCy = 17.5;
constexpr double kSmallR = 11.5;

void drawRuimklma(Kit& k)
{
    constexpr double cy = kSmallCy, r = kSmallR, x0 = 170;
    tang(k, 2, 14, cy, 5);
    round(k, 12, 8.5, 130, 10.5, cy);
    round(k, 130, 7.5, x0, 7.5, cy);
    const Profile profile {{x0, r}, {230, r}, {233, r - 3}};
    const QPolygonF outline = headOutline(profile, cy);
    k.polygon(outline, White, kNone);
    straightTeeth(k, runOutClip(outline, x0, cy, r, 6), profile, cy, 20, 18);
    k.polygon(outline, kNone);
    k.line(QPointF(230, cy - r), QPointF(230, cy + r));
    k.centreLine(QPointF(2, cy), QPointF(233, cy));
}

void drawRuimklha(Kit& k)
{
    constexpr double cy = kSmallCy, r = kSmallR, x0 = 110;
    squareEnd(k, 2, 18, cy, 7.5);
    round(k, 18, 9.5, 104, 9.5, cy);
    round(k, 104, 7.5, x0, 7.5, cy);
    // Long teeth with a long tapered lead.
    const Profile profile {{x0, r}, {196, r}, {233, r - 2.5}};
    const QPolygonF outline = headOutline(profile, cy);
    k.polygon(outline, White, kNone);
    straightTeeth(k, runOutClip(outline, x0, cy, r, 6), profile, cy, 20, 18);
    k.polygon(outline, kNone);
    k.line(QPointF(196, cy - r), QPointF(196, cy + r));
    k.centreLine(QPointF(2, cy), QPointF(233, cy));
}

// --- End view of the reamer in its hole ------------------------------------

// The eight teeth seen from the cutting end, turning counter-clockwise: the
// cutting face of each tooth radial, a narrow land at full radius behind it,
// then the clearance back to the core. `reach` moves single teeth outwards
// (index, extra radius).
void reamerEndView(Kit& k, QPointF c, double R, double core, double turn, int reachTooth = -1, double reach = 0)
{
    k.circle(c, core, White);
    for (int i = 0; i < 8; ++i) {
        const double a = kTeeth[i] + turn;
        const double tip = R + (i == reachTooth ? reach : 0);
        QPolygonF tooth;
        tooth << polar(c, core - 1, a) << polar(c, tip, a) << polar(c, tip, a - 5) << polar(c, tip - 3, a - 12)
              << polar(c, core + 2, a - 26);
        for (int j = 1; j <= 4; ++j)
            tooth << polar(c, core - 1, a - 26 + 26.0 * j / 4);
        k.polygon(tooth, Yellow);
    }
    k.circle(c, 3, White);
}

void drawRuimpunt(Kit& k)
{
    const QPointF c(100, 88);
    constexpr double R = 58;
    reamerEndView(k, c, R - 1, 38, 0);
    k.circle(c, R, kNone, Black, 2); // the hole
    // The two unequal pitches, between three neighbouring teeth.
    for (double a : {0.0, 42.0, 90.0})
        k.centreLine(c, polar(c, R + 18, a));
    k.arc(c, R + 10, 0, 42);
    k.arc(c, R + 10, 42, 48);
    k.text(polar(c, R + 22, 21) + QPointF(2, 0), str(reaming_texts::kPitchSmall), kFigure, Black,
        Qt::AlignHCenter | Qt::AlignVCenter);
    k.text(polar(c, R + 22, 66), str(reaming_texts::kPitchLarge), kFigure, Black, Qt::AlignHCenter | Qt::AlignVCenter);
    k.centreLine(c - QPointF(R + 8, 0), c - QPointF(8, 0));
    k.centreLine(c + QPointF(0, 8), c + QPointF(0, R + 8));
}

// --- gatspgle: a straight tooth drops into the keyway ----------------------

void drawGatspgle(Kit& k)
{
    const QPointF c(100, 88);
    constexpr double R = 52, outer = 76, keyHalf = 10, keyTop = 22;
    QPainterPath hub;
    hub.addEllipse(c, outer, outer);
    QPainterPath hole;
    hole.addEllipse(c, R, R);
    QPainterPath keyway;
    keyway.addRect(QRectF(c.x() - keyHalf, keyTop, 2 * keyHalf, c.y() - keyTop));
    hole = hole.united(keyway);
    // Where the tooth swung into the keyway it cut the hole wider: a thin
    // sliver beside each edge of the keyway.
    const double edge = qRadiansToDegrees(std::asin(keyHalf / R));
    QPainterPath runOut;
    for (int side : {-1, 1}) {
        QPolygonF sliver;
        const double from = 90 + side * edge;
        for (int i = 0; i <= 6; ++i)
            sliver << polar(c, R + 6 * (1 - i / 6.0), from + side * 20.0 * i / 6);
        for (int i = 6; i >= 0; --i)
            sliver << polar(c, R - 1, from + side * 20.0 * i / 6);
        sliver << QPointF(c.x() + side * keyHalf, c.y() - R - 6);
        runOut.addPath(polygonPath(sliver));
    }
    const QPainterPath section = hub.subtracted(hole).subtracted(runOut);
    k.path(section, White, kNone);
    k.hatch(section);
    k.path(section, kNone);
    k.path(runOut.subtracted(hole), Red);
    // The reamer with a tooth in the keyway.
    reamerEndView(k, c, R - 1, 34, 0, 2, 4);
    k.centreLine(c - QPointF(outer + 6, 0), c + QPointF(outer + 6, 0));
    k.centreLine(QPointF(c.x(), 4), c + QPointF(0, outer + 4));
}

// --- boorruim: a drilled and a reamed hole ------------------------------------

void drawBoorruim(Kit& k)
{
    constexpr double top = 44, bottom = 140;
    constexpr double drilled = 68, reamed = 192;
    QPainterPath plate;
    plate.addRect(QRectF(6, top, 248, bottom - top));
    // The drilled hole is a little too large and rough; the reamed one
    // smooth and to size.
    QPolygonF rough;
    constexpr double dr = 24;
    rough << QPointF(drilled - dr, top - 4) << QPointF(drilled + dr, top - 4);
    const double bumps[] = {0, 1.5, -0.5, 2, 0.5, -1, 1.5, 0, 2, -0.5, 1, 0, 1.5, -1, 0.5, 2, 0, 1, -0.5, 1.5, 0.5, -1,
        2, 0, 1, -0.5, 1.5, 0.5, -1, 1, 0, 2, 0.5};
    constexpr int nBumps = sizeof(bumps) / sizeof(bumps[0]);
    for (int i = 0; i < nBumps; ++i)
        rough << QPointF(drilled + dr + 1.6 * bumps[i], top + (bottom - top) * i / (nBumps - 1.0));
    rough << QPointF(drilled + dr, bottom + 4) << QPointF(drilled - dr, bottom + 4);
    for (int i = nBumps - 1; i >= 0; --i)
        rough << QPointF(drilled - dr - 1.6 * bumps[(i + 7) % nBumps], top + (bottom - top) * i / (nBumps - 1.0));
    QPainterPath holes = polygonPath(rough);
    holes.addRect(QRectF(reamed - 22, top - 4, 44, bottom - top + 8));
    const QPainterPath section = plate.subtracted(holes);
    k.path(section, White, kNone);
    k.hatch(section);
    k.path(section, kNone);
    for (double x : {drilled, reamed})
        k.centreLine(QPointF(x, top - 6), QPointF(x, bottom + 6));
    for (int line = 0; line < 2; ++line) {
        k.text(QPointF(drilled, 4 + 16 * line), str(reaming_texts::kDrilled[line]), kLabel, Black,
            Qt::AlignHCenter | Qt::AlignTop);
        k.text(QPointF(reamed, 4 + 16 * line), str(reaming_texts::kReamed[line]), kLabel, Black,
            Qt::AlignHCenter | Qt::AlignTop);
    }
}

// --- ruwhboru: the two surfaces, enlarged -----------------------------------

// Surface roughness sign (surface machined) with its value, the point of
// the sign on the surface at (x, y).
void roughnessSign(Kit& k, double x, double y, const char16_t* value)
{
    k.line(QPointF(x, y), QPointF(x - 6, y - 10));
    k.line(QPointF(x, y), QPointF(x + 16, y - 27));
    k.line(QPointF(x - 6, y - 10), QPointF(x + 6, y - 10));
    k.text(QPointF(x - 2, y - 13), str(value), kFigure, Black, Qt::AlignHCenter | Qt::AlignBottom);
}

// A piece of wall in section with its surface profile on top.
void surfaceProfile(Kit& k, double x0, double x1, double mean, const double* heights, int count, double bottom)
{
    QPolygonF outline;
    for (int i = 0; i < count; ++i)
        outline << QPointF(x0 + (x1 - x0) * i / (count - 1.0), mean + heights[i]);
    outline << QPointF(x1, bottom) << QPointF(x0, bottom);
    const QPainterPath piece = polygonPath(outline);
    k.path(piece, White, kNone);
    k.hatch(piece);
    k.path(piece, kNone);
    k.centreLine(QPointF(x0, mean), QPointF(x1, mean));
}

void drawRuwhboru(Kit& k)
{
    constexpr double mean = 62, bottom = 104;
    const double rough[] = {2, -6, 4, -3, 7, -7, 1, -4, 6, -5, 3, -7, 5, -2, 6};
    const double smooth[] = {0, -1.5, 1, -1, 1.5, -1, 0.5, -1.5, 1, -0.5, 1.5, -1, 1, -1.5, 0.5, -1, 1.5, -0.5, 1, 0};
    surfaceProfile(k, 2, 42, mean, rough, int(std::size(rough)), bottom);
    surfaceProfile(k, 50, 100, mean, smooth, int(std::size(smooth)), bottom);
    roughnessSign(k, 20, mean - 9, reaming_texts::kRoughDrilled);
    roughnessSign(k, 75, mean - 3, reaming_texts::kRoughReamed);
}

// --- taberuim: undersize for reaming ------------------------------------------

void drawTaberuim(Kit& k)
{
    constexpr int left = 2, right = 277, split = 150, top = 4, row = 28;
    const int bottom = top + 4 * row;
    k.rect(left, top, right - left + 1, bottom - top + 1, White, Black, 2);
    k.line(QPointF(split, top), QPointF(split, bottom));
    k.line(QPointF(left, top + row), QPointF(right, top + row), Black, 2);
    for (int i = 2; i < 4; ++i)
        k.line(QPointF(left, top + i * row), QPointF(right, top + i * row));
    const double columns[2] = {(left + split) / 2.0, (split + right) / 2.0};
    for (int c = 0; c < 2; ++c) {
        k.text(QPointF(columns[c], top + row / 2.0 + 1), str(reaming_texts::kTableHead[c]), kLabel14, Black,
            Qt::AlignHCenter | Qt::AlignVCenter);
        for (int r = 0; r < 3; ++r)
            k.text(QPointF(columns[c], top + (r + 1.5) * row + 1), str(reaming_texts::kTableRows[r][c]), kLabel, Black,
                Qt::AlignHCenter | Qt::AlignVCenter);
    }
}

// --- ruirecht: the head of a reamer with straight teeth, enlarged ----------

void drawRuirecht(Kit& k)
{
    constexpr double cy = 75, r = 52, neck = 36, x0 = 62, lead = 280, end = 287;
    // The neck, broken off at the left.
    QPolygonF neckOutline {{x0, cy - neck}, {x0, cy + neck}};
    const double wave[] = {10, 5, 11, 6, 12, 6, 10};
    for (int i = 6; i >= 0; --i)
        neckOutline << QPointF(wave[i], cy - neck + 2 * neck * i / 6.0);
    k.polygon(neckOutline, White);
    const Profile profile {{x0, r}, {lead, r}, {end, r - 7}};
    const QPolygonF outline = headOutline(profile, cy);
    k.polygon(outline, White, kNone);
    straightTeeth(k, runOutClip(outline, x0, cy, r, 22), profile, cy, 20, 18);
    k.polygon(outline, kNone, Black, 1);
    k.line(QPointF(lead, cy - r), QPointF(lead, cy + r));
    k.centreLine(QPointF(2, cy), QPointF(297, cy));
}

// --- ruiverst: adjustable hand reamer ---------------------------------------

// Blades of an adjustable reamer seen from the side, between x0 and x1 on
// a body of radius core, standing out to radius out; the outer edge falls
// away at both ends. Six blades; the three facing us are seen.
void blades(Kit& k, double x0, double x1, double cy, double core, double out)
{
    auto outer = [&](double x) {
        if (x < x0 + 10)
            return out - 4 * (x0 + 10 - x) / 10;
        if (x > x1 - 16)
            return out - 5 * (x - (x1 - 16)) / 16;
        return out;
    };
    const double xs[] = {x0, x0 + 10, x1 - 16, x1};
    for (double deg : {30.0, 150.0}) {
        const double c = std::cos(qDegreesToRadians(deg));
        QPolygonF band;
        for (double x : xs)
            band << QPointF(x, cy - outer(x) * c);
        for (int i = 3; i >= 0; --i)
            band << QPointF(xs[i], cy - (core - 3) * c);
        k.polygon(band, Yellow);
    }
    k.polygon(QPolygonF {{x0, cy - 3}, {x1, cy - 3}, {x1, cy + 3}, {x0, cy + 3}}, Yellow);
}

void drawRuiverst(Kit& k)
{
    constexpr double cy = 55, body = 16;
    squareEnd(k, 4, 28, cy, 10);
    round(k, 28, 12, 196, 12, cy);
    round(k, 196, 12, 202, body, cy);
    // Threaded body, the blades in its slots, a nut at each end of them.
    k.rect(202, int(cy - body), 390, int(2 * body + 1), White);
    k.outerThread(202, 300, cy, body, body - 3);
    k.outerThread(522, 588, cy, body, body - 3);
    blades(k, 300, 520, cy, body, 24);
    nut(k, 266, 299, cy, 27);
    nut(k, 521, 554, cy, 27);
    k.polygon(QPolygonF {{588, cy - body}, {592, cy - body + 4}, {592, cy + body - 4}, {588, cy + body}}, White);
    k.centreLine(QPointF(2, cy), QPointF(597, cy));
}

// --- ruiverwe: how the adjustable reamer is set, in section -----------------

void drawRuiverwe(Kit& k)
{
    constexpr double cy = 95, body = 30, bladeOut = 42, nutR = 50;
    constexpr double slotL = 84, slotR = 226, bladeL = 92, bladeR = 218;
    auto slotBottom = [&](double x) { return 24 - 8 * (x - slotL) / (slotR - slotL); };
    // The body in section; its slots are tapered, deeper to the right.
    QPolygonF bodyOutline {{8, cy - body}, {292, cy - body}, {292, cy + body}, {8, cy + body}};
    QPainterPath section = polygonPath(bodyOutline);
    for (int side : {-1, 1})
        section = section.subtracted(
            polygonPath(QPolygonF {{slotL, cy + side * (body + 1)}, {slotR, cy + side * (body + 1)},
                {slotR, cy + side * slotBottom(slotR)}, {slotL, cy + side * slotBottom(slotL)}}));
    k.path(section, White, kNone);
    k.hatch(section);
    k.path(section, kNone);
    // Thread of the body under the nuts: the thin core line.
    for (int side : {-1, 1}) {
        k.line(QPointF(30, cy + side * (body - 3)), QPointF(slotL - 1, cy + side * (body - 3)));
        k.line(QPointF(slotR + 1, cy + side * (body - 3)), QPointF(272, cy + side * (body - 3)));
    }
    // The blades, sloping on the inside like the slots.
    for (int side : {-1, 1}) {
        k.polygon(QPolygonF {{bladeL, cy + side * slotBottom(bladeL)}, {bladeL, cy + side * (bladeOut - 4)},
                      {bladeL + 6, cy + side * bladeOut}, {bladeR - 10, cy + side * bladeOut},
                      {bladeR, cy + side * (bladeOut - 6)}, {bladeR, cy + side * slotBottom(bladeR)}},
            Yellow);
    }
    // Left nut backed off, right nut against the blades.
    auto nutSection = [&](double x0, double x1) {
        for (int side : {-1, 1}) {
            const QPainterPath half
                = polygonPath(QPolygonF {{x0, cy + side * body}, {x1, cy + side * body}, {x1, cy + side * (nutR - 3)},
                    {x1 - 3, cy + side * nutR}, {x0 + 3, cy + side * nutR}, {x0, cy + side * (nutR - 3)}});
            k.path(half, White, kNone);
            k.hatch(half, Black, true);
            k.path(half, kNone);
        }
    };
    nutSection(44, 80);
    nutSection(bladeR, bladeR + 36);
    k.centreLine(QPointF(2, cy), QPointF(297, cy));

    // Turning the right nut pushes the blades to the left; the slope drives
    // them outwards.
    k.arcArrow(QPointF(bladeR + 18, 26), 11, 200, -250, Black, 1);
    k.arrow(QPointF(206, 36), QPointF(150, 36));
    k.arrow(QPointF(112, cy - bladeOut - 4), QPointF(112, 22));
    k.arrow(QPointF(112, cy + bladeOut + 4), QPointF(112, 164));
}

// --- ruimconi: taper reamer with a steep cone and short teeth ---------------

void drawRuimconi(Kit& k)
{
    constexpr double cy = 50;
    squareEnd(k, 4, 30, cy, 10);
    round(k, 30, 12, 380, 12, cy);
    round(k, 380, 12, 392, 20, cy);
    round(k, 392, 20, 440, 20, cy);
    const Profile profile {{440, 34}, {592, 12}};
    const QPolygonF outline = headOutline(profile, cy);
    k.polygon(outline, White, kNone);
    straightTeeth(k, polygonPath(outline), profile, cy, 20, 18);
    k.polygon(outline, kNone);
    k.centreLine(QPointF(2, cy), QPointF(597, cy));
}

// --- kegelpen: a taper pin through hub and shaft ------------------------------

// A thin freehand line where a local section of the shaft ends.
void breakOut(Kit& k, double x, double top, double bottom)
{
    QPolygonF wave;
    for (int i = 0; top + 7 * i <= bottom; ++i)
        wave << QPointF(x + (i % 2 ? 2 : -2), top + 7 * i);
    wave << QPointF(x, bottom);
    k.polyline(wave);
}

// A label with a thin leader line from its near end to the part it names.
void label(Kit& k, QPointF at, Qt::Alignment align, const char16_t* word, QPointF from, QPointF to)
{
    k.text(at, str(word), kLabel, Black, align);
    k.line(from, to);
}

void drawKegelpen(Kit& k)
{
    constexpr double cy = 85; // axis of the shaft
    constexpr double shaftR = 28, hubR = 60, hubL = 90, hubRight = 210;
    constexpr double px = 150; // axis of the pin
    // The pin stands a little out of the hub at both ends. Its taper is
    // 1:50 on the diameter, drawn true: over its length the diameter falls
    // by a fiftieth of that length, the thick end on top.
    constexpr double pinTop = cy - hubR - 4, pinBottom = cy + hubR + 4;
    constexpr double bigR = 7;
    const double smallR = bigR - (pinBottom - pinTop) / 50 / 2;
    const QPolygonF pin {{px - bigR + 1, pinTop}, {px + bigR - 1, pinTop}, {px + bigR, pinTop + 1},
        {px + smallR, pinBottom - 1}, {px + smallR - 1, pinBottom}, {px - smallR + 1, pinBottom},
        {px - smallR, pinBottom - 1}, {px - bigR, pinTop + 1}};
    const QPainterPath pinPath = polygonPath(pin);

    // The hub in section, round the shaft.
    QPainterPath hub;
    hub.addRect(QRectF(hubL, cy - hubR, hubRight - hubL, 2 * hubR));
    QPainterPath shaftBand;
    shaftBand.addRect(QRectF(0, cy - shaftR, 300, 2 * shaftR));
    const QPainterPath hubSection = hub.subtracted(shaftBand).subtracted(pinPath);
    k.path(hubSection, White, kNone);
    k.hatch(hubSection);
    k.path(hubSection, kNone);

    // The shaft in view, broken off at both ends, with a local section
    // round the pin so that the hole through it can be seen.
    constexpr double shaftL = 14, shaftRight = 286, cutL = 122, cutR = 178;
    k.rect(int(shaftL), int(cy - shaftR), int(shaftRight - shaftL + 1), int(2 * shaftR + 1), White);
    QPainterPath local;
    local.addRect(QRectF(cutL, cy - shaftR, cutR - cutL, 2 * shaftR));
    const QPainterPath shaftSection = local.subtracted(pinPath);
    k.hatch(shaftSection, Black, true);
    breakOut(k, cutL, cy - shaftR, cy + shaftR);
    breakOut(k, cutR, cy - shaftR, cy + shaftR);
    k.cells(int(shaftL) - 2, int(cy - shaftR) - 1, 3, int(2 * shaftR) + 3, White);
    k.cells(int(shaftRight), int(cy - shaftR) - 1, 3, int(2 * shaftR) + 3, White);
    breakOut(k, shaftL, cy - shaftR, cy + shaftR);
    breakOut(k, shaftRight, cy - shaftR, cy + shaftR);

    // The pin in view: a pin is never hatched along its length.
    k.polygon(pin, White);

    k.centreLine(QPointF(4, cy), QPointF(296, cy));
    k.centreLine(QPointF(px, pinTop - 6), QPointF(px, pinBottom + 6));

    label(k, QPointF(40, 6), Qt::AlignHCenter | Qt::AlignTop, reaming_texts::kHub, QPointF(52, 21),
        QPointF(hubL + 10, cy - hubR + 10));
    label(k, QPointF(40, 164), Qt::AlignHCenter | Qt::AlignBottom, reaming_texts::kShaft, QPointF(46, 150),
        QPointF(60, cy + shaftR - 6));
    label(k, QPointF(297, 6), Qt::AlignRight | Qt::AlignTop, reaming_texts::kTaperPin, QPointF(222, 21),
        QPointF(px + bigR - 1, pinTop + 8));
}

} // namespace

PictureTable reamingPictures()
{
    PictureTable table;
    table.push_back({"ruimer", {}, drawRuimer});
    table.push_back({"ruimklma", {}, drawRuimklma});
    table.push_back({"ruimklha", {}, drawRuimklha});
    table.push_back({"ruimpunt", {}, drawRuimpunt});
    table.push_back({"boorruim", {}, drawBoorruim});
    table.push_back({"ruwhboru", {}, drawRuwhboru});
    table.push_back({"taberuim", {}, drawTaberuim});
    table.push_back({"ruirecht", {}, drawRuirecht});
    table.push_back({"gatspgle", {}, drawGatspgle});
    table.push_back({"ruiverst", {}, drawRuiverst});
    table.push_back({"ruiverwe", {}, drawRuiverwe});
    table.push_back({"ruimconi", {}, drawRuimconi});
    table.push_back({"kegelpen", {}, drawKegelpen});
    return table;
}

} // namespace picgen
