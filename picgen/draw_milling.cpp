// Pictures of the milling chapter: the six panel cutters, the autolock
// holder and its spanner, the conventional/climb animation with its
// workpieces and closing pictures, the quiz picture of conventional milling
// with a shell end mill, and the special milling cutters.
//
// Colours follow the legends printed beside the pictures: the cutter of the
// animation grey 7, the conventional workpiece green 2 with its milled part
// light green 10, the climb workpiece red 4 with light red 12, the chip per
// tooth light blue 9 and the directions of movement yellow 14. The HSS
// cutters have light grey teeth on a white body; carbide parts are yellow.
//
// The panel cutters hang upright, shank up, and are seen from a little
// below, so that the bottom face with its end teeth (or its bore) shows as
// an ellipse under the body: that is where the pupil counts the edges.
#include "milling_texts.h"
#include "registry.h"

#include <QtMath>

#include <cmath>
#include <vector>

namespace picgen {

namespace {

QPointF polar(QPointF centre, double radius, double degrees)
{
    const double a = qDegreesToRadians(degrees);
    return centre + QPointF(radius * std::cos(a), -radius * std::sin(a));
}

// A broad arrow along a centre line, filled with `ink` and outlined in
// black, so that a yellow arrow stays visible on every ground.
void broadArrow(Kit& k, const std::vector<QPointF>& centreLine, int ink = Yellow, double halfWidth = 2,
    double headLength = 11, double headHalf = 6)
{
    if (centreLine.size() < 2)
        return;
    // Cut the centre line where the head begins.
    std::vector<QPointF> shaft {centreLine.front()};
    double left = headLength;
    QPointF tip = centreLine.back();
    QPointF headBase = tip;
    for (int i = int(centreLine.size()) - 1; i > 0; --i) {
        const QPointF a = centreLine[i - 1], b = centreLine[i];
        const double len = std::hypot(b.x() - a.x(), b.y() - a.y());
        if (len >= left) {
            headBase = b + (a - b) * (left / len);
            shaft.assign(centreLine.begin(), centreLine.begin() + i);
            shaft.push_back(headBase);
            break;
        }
        left -= len;
    }
    auto normal = [&](std::size_t i) {
        const QPointF a = shaft[i == 0 ? 0 : i - 1];
        const QPointF b = shaft[i + 1 < shaft.size() ? i + 1 : i];
        const QPointF d = b - a;
        const double len = std::hypot(d.x(), d.y());
        return len < 1e-9 ? QPointF(0, 0) : QPointF(-d.y() / len, d.x() / len);
    };
    QPolygonF outline;
    for (std::size_t i = 0; i < shaft.size(); ++i)
        outline << shaft[i] + normal(i) * halfWidth;
    const QPointF nb = normal(shaft.size() - 1);
    outline << headBase + nb * headHalf << tip << headBase - nb * headHalf;
    for (std::size_t i = shaft.size(); i-- > 0;)
        outline << shaft[i] - normal(i) * halfWidth;
    k.polygon(outline, ink, Black, 1);
}

// The centre line of a circular arc, for broadArrow.
std::vector<QPointF> arcLine(QPointF centre, double radius, double fromDeg, double toDeg)
{
    std::vector<QPointF> pts;
    const int n = std::max(4, int(std::abs(toDeg - fromDeg) / 4));
    for (int i = 0; i <= n; ++i)
        pts.push_back(polar(centre, radius, fromDeg + (toDeg - fromDeg) * i / n));
    return pts;
}

// --- The animation: cutter frames, workpieces, closing pictures -----------

constexpr double kFrameCentre = 46.5; // centre of the 94 x 94 frame
constexpr double kTipRadius = 44.5;
constexpr double kLandRadius = 39;
constexpr double kGulletRadius = 34;
constexpr int kCutterTeeth = 8;

// The disc cutter of the animation seen along its axis, with 8 teeth every
// 45 degrees, turned `turn` degrees clockwise. The cutter turns clockwise,
// so each tooth has its radial cutting face in front (clockwise side) and
// its relieved back behind it.
void drawCutterDisc(Kit& k, QPointF c, double turn, int toothInk)
{
    const double tip = kTipRadius, land = kLandRadius, gullet = kGulletRadius;
    QPolygonF outline;
    for (int t = 0; t < kCutterTeeth; ++t) {
        // Angles counter-clockwise; the cutting face is at `a`, the tooth's
        // back runs counter-clockwise from it, behind the face.
        const double a = 90 - turn + 360.0 * t / kCutterTeeth;
        outline << polar(c, gullet, a - 2) << polar(c, tip, a);
        for (double d = 4; d <= 24; d += 4)
            outline << polar(c, tip - (tip - land) * d / 24, a + d);
        // The gullet in front of the next tooth, at a + 45.
        for (double d = 28; d <= 43; d += 3)
            outline << polar(c, land - (land - gullet) * std::sin(qDegreesToRadians((d - 24) * 90 / 19)), a + d);
    }
    k.polygon(outline, toothInk);
    // The hub with its bore and keyway.
    k.circle(c, 17, kNone, Black);
    QPainterPath bore;
    bore.addEllipse(c, 9, 9);
    QPolygonF slot;
    for (QPointF p : {QPointF(-2.5, -7), QPointF(2.5, -7), QPointF(2.5, -12), QPointF(-2.5, -12)})
        slot << turned(c + p, c, -turn);
    QPainterPath slotPath;
    slotPath.addPolygon(slot);
    slotPath.closeSubpath();
    k.path(bore.united(slotPath), White);
    // Centre lines of the bore; they stand still while the cutter turns.
    k.centreLine(c + QPointF(-14, 0), c + QPointF(14, 0));
    k.centreLine(c + QPointF(0, -14), c + QPointF(0, 14));
}

void drawFrame(Kit& k, double turn) { drawCutterDisc(k, QPointF(kFrameCentre, kFrameCentre), turn, LightGrey); }

// The workpieces: a block that feeds down past the cutter, with the strip
// already milled from row 120 (the cutter's centre at the start) down.
constexpr int kMilledFrom = 120;
constexpr int kDepthOfCut = 8;

void drawTegenwer(Kit& k)
{
    const int right = k.width() - 1; // touches the cutter frame
    k.rect(2, 2, right - 1, 196, Green);
    k.rect(right - kDepthOfCut + 1, kMilledFrom, kDepthOfCut, 198 - kMilledFrom, LightGreen);
}

void drawMeewerk(Kit& k)
{
    k.rect(0, 2, k.width() - 2, 196, Maroon);
    k.rect(0, kMilledFrom, kDepthOfCut, 198 - kMilledFrom, Red);
}

// The chip per tooth of the closing pictures. The workpiece feeds down, so
// seen from the workpiece the cutter moves up, and the tooth before the
// present one cut along the same circle `feed` lower; the chip is what lies inside the present tooth's
// path, outside the previous one's, and inside the workpiece's original
// face. Where the two paths run together the chip is thin.
void chipAndMilledZone(Kit& k, QPointF c, double radius, double face, bool workLeft, int milledInk)
{
    constexpr double feed = 20;
    QPainterPath present, previous, work;
    present.addEllipse(c, radius, radius);
    previous.addEllipse(c + QPointF(0, feed), radius, radius);
    const double top = c.y() - radius - feed;
    if (workLeft)
        work.addRect(QRectF(face - radius, top, radius, c.y() - top + 0.5));
    else
        work.addRect(QRectF(face, top, radius, c.y() - top + 0.5));
    // The part the earlier teeth took away above the milled strip.
    k.path(previous.intersected(work), milledInk, kNone);
    k.path(present.subtracted(previous).intersected(work), Blue, Black);
}

void drawTegelofrOverlay(Kit& k)
{
    const QPointF c(78 + kFrameCentre, 73 + kFrameCentre);
    const double face = 77.5, radius = c.x() - (face - kDepthOfCut);
    chipAndMilledZone(k, c, radius, face, true, LightGreen);
    // The cutter turns clockwise: at the contact its teeth move up ...
    broadArrow(k, arcLine(c, 29, 225, 135));
    // ... against the workpiece, which feeds down.
    broadArrow(k, {QPointF(48, 80), QPointF(48, 156)});
}

void drawMeelofrOverlay(Kit& k)
{
    const QPointF c(4 + kFrameCentre, 73 + kFrameCentre);
    const double face = 99.5, radius = (face + kDepthOfCut) - c.x();
    chipAndMilledZone(k, c, radius, face, false, Red);
    // Clockwise again: at the contact the teeth move down, with the feed.
    broadArrow(k, arcLine(c, 29, 45, -45));
    broadArrow(k, {QPointF(138, 80), QPointF(138, 156)});
}

// --- The panel cutters ----------------------------------------------------
//
// A cylinder standing upright, seen a little from below: a point at height
// h above the bottom face, at the angle phi round the axis (0 = nearest to
// us, positive to the right), lies on the screen at
//     x = cx + r sin(phi),  y = bottom - h - kTilt r cos(phi).
// The cutters turn clockwise seen from the spindle, so the teeth nearest to
// us move to the left: each tooth's cutting edge is its left edge.

constexpr double kTilt = 0.5; // how much of the bottom face we see
constexpr double kCentreX = 69.5; // the panel cutters' axis

QPointF onCylinder(double bottom, double r, double h, double phiDeg)
{
    const double a = qDegreesToRadians(phiDeg);
    return {kCentreX + r * std::sin(a), bottom - h - kTilt * r * std::cos(a)};
}

// The visible side of a cylinder from height h0 to h1.
QPainterPath cylinderSide(double bottom, double r, double h0, double h1)
{
    QPainterPath p;
    p.moveTo(onCylinder(bottom, r, h1, -90));
    for (int d = -84; d <= 90; d += 6)
        p.lineTo(onCylinder(bottom, r, h1, d));
    for (int d = 90; d >= -90; d -= 6)
        p.lineTo(onCylinder(bottom, r, h0, d));
    p.closeSubpath();
    return p;
}

QPainterPath faceEllipse(double bottom, double r, double h = 0)
{
    QPainterPath p;
    p.addEllipse(QPointF(kCentreX, bottom - h), r, kTilt * r);
    return p;
}

// Helical teeth on the visible side between heights h0 and h1: `teeth`
// teeth, the cutting edge of tooth i at angle phase + i * 360 / teeth on the
// bottom face, rising to the right (right-hand helix) by `lead` per turn;
// each tooth covers `share` of the pitch. Carbide teeth are split into
// plates every `plate` of height.
void helicalTeeth(Kit& k, double bottom, double r, double h0, double h1, int teeth, double phase, double lead,
    double share, int ink, double plate = 0)
{
    const QPainterPath side = cylinderSide(bottom, r, h0, h1);
    const double pitch = 360.0 / teeth, width = pitch * share;
    const double perDeg = lead / 360.0;
    for (int i = 0; i < teeth; ++i)
        for (int turn = -2; turn <= 2; ++turn) {
            // Leading edge at height h: phi = psi + h / perDeg.
            const double psi = phase + i * pitch + 360.0 * turn;
            QPolygonF band;
            for (double phi = -90; phi <= 90.01; phi += 5)
                band << onCylinder(bottom, r, h0 + (phi - psi) * perDeg, phi);
            for (double phi = 90; phi >= -90.01; phi -= 5)
                band << onCylinder(bottom, r, h0 + (phi - psi - width) * perDeg, phi);
            QPainterPath bp;
            bp.addPolygon(band);
            bp.closeSubpath();
            const QPainterPath tooth = bp.intersected(side);
            if (tooth.isEmpty())
                continue;
            k.path(tooth, ink);
            if (plate > 0)
                for (double h = h0 + plate; h < h1 - 4; h += plate) {
                    // The joint between two plates, across the tooth.
                    const double phiA = psi + (h - h0) / perDeg;
                    const double phiB = phiA + width;
                    if (phiA < -88 || phiB > 88)
                        continue;
                    k.line(onCylinder(bottom, r, h, phiA), onCylinder(bottom, r, h, phiB));
                }
        }
}

// An end tooth on the bottom face: its cutting edge runs from the rim at
// angle psi straight towards the centre and stops at `inner` (negative:
// past the centre); the tooth lies behind the edge, `width` wide.
void endTooth(Kit& k, double bottom, double r, double psi, double inner, double width, int ink)
{
    const double a = qDegreesToRadians(psi);
    const QPointF d(std::sin(a), std::cos(a)), n(std::cos(a), -std::sin(a));
    auto map = [&](QPointF uv) { return QPointF(kCentreX + uv.x(), bottom - kTilt * uv.y()); };
    QPolygonF q {map(d * (r + 2)), map(d * inner), map(d * inner + n * width), map(d * (r + 2) + n * width)};
    QPainterPath qp;
    qp.addPolygon(q);
    qp.closeSubpath();
    k.path(qp.intersected(faceEllipse(bottom, r)), ink);
}

// The shank of the end mills: upright, chamfered at the top.
void shank(Kit& k, double bottom, double r, double h0, double h1)
{
    k.path(cylinderSide(bottom, r, h0, h1 - 2), White);
    k.path(cylinderSide(bottom, r - 2, h1 - 2, h1), White);
}

constexpr double kMillBottom = 186; // bottom face of the end mills
constexpr double kMillRadius = 34;
constexpr double kShankRadius = 24;

enum class EndMill { Four, SlotRight, SlotLeft };

void drawEndMill(Kit& k, EndMill kind, bool carbide)
{
    const double b = kMillBottom, r = kMillRadius;
    const int ink = carbide ? Yellow : LightGrey;
    shank(k, b, kShankRadius, 96, 170);
    // Body: plain neck, then the fluted part.
    k.path(cylinderSide(b, r, 0, 100), White);
    const int teeth = kind == EndMill::Four ? 4 : 2;
    const double phase = kind == EndMill::Four ? -45 : (kind == EndMill::SlotRight ? 60 : -60);
    const double share = kind == EndMill::Four ? 0.42 : 0.3;
    helicalTeeth(k, b, r, 0, 82, teeth, phase, 370, share, ink, carbide && kind == EndMill::Four ? 24 : 0);
    // The end where the flutes run out.
    QPainterPath runOut;
    for (int d = -90; d <= 90; d += 6)
        d == -90 ? runOut.moveTo(onCylinder(b, r, 82, d)) : runOut.lineTo(onCylinder(b, r, 82, d));
    k.path(runOut, kNone);
    // The bottom face with the end teeth.
    k.path(faceEllipse(b, r), White);
    const double pitch = 360.0 / teeth;
    for (int i = 0; i < teeth; ++i) {
        const double psi = phase + i * pitch;
        double inner = 0.34 * r;
        if (kind != EndMill::Four && i == 0)
            inner = -0.2 * r; // the long edge runs past the centre
        endTooth(k, b, r, psi, inner, kind == EndMill::Four ? 11 : 10, ink);
    }
    if (kind == EndMill::Four) // the centre has no cutting edge
        k.path(faceEllipse(b, 0.22 * r), White);
    k.path(faceEllipse(b, r), kNone);
}

// The shell mill and the shell end mill: bored cutters on an arbor's
// spigot, seen as the end mills are.
constexpr double kShellRadius = 44;

void bore(Kit& k, double bottom, double r, double height, bool keyway)
{
    k.path(faceEllipse(bottom, r), White);
    // The bore seen from below: its far wall rises into the body.
    k.line(QPointF(kCentreX - r, bottom), QPointF(kCentreX - r, bottom - 8));
    k.line(QPointF(kCentreX + r, bottom), QPointF(kCentreX + r, bottom - 8));
    k.hiddenLine(QPointF(kCentreX - r, bottom - 8), QPointF(kCentreX - r, bottom - height));
    k.hiddenLine(QPointF(kCentreX + r, bottom - 8), QPointF(kCentreX + r, bottom - height));
    if (keyway)
        k.rect(int(kCentreX) - 3, int(bottom - kTilt * r) - 3, 8, 4, White);
    k.centreLine(QPointF(kCentreX, bottom - height - 8), QPointF(kCentreX, bottom + kTilt * r + 8));
}

void drawMantfrsn(Kit& k)
{
    const double b = 160, r = kShellRadius, h = 100;
    k.path(cylinderSide(b, r, 0, h), White);
    helicalTeeth(k, b, r, 0, h, 10, -60, 560, 0.45, LightGrey);
    // The faces are plain: no teeth are ground on them.
    k.path(faceEllipse(b, r), White);
    bore(k, b, 15, h, true);
}

void drawMankfrsn(Kit& k)
{
    const double b = 160, r = kShellRadius, h = 58;
    // Driving hub on top with the slot for the arbor's driving keys.
    k.path(cylinderSide(b, 27, h - 2, h + 26), White);
    k.rect(int(kCentreX) - 8, int(b - h - 26 - kTilt * 27), 17, 9, White);
    k.path(cylinderSide(b, r, 0, h), White);
    helicalTeeth(k, b, r, 0, h, 10, -60, 560, 0.45, LightGrey);
    // Face teeth from the rim inwards, to the recess of the arbor screw.
    k.path(faceEllipse(b, r), White);
    for (int i = 0; i < 10; ++i)
        endTooth(k, b, r, -60 + 36 * i, 22, 7, LightGrey);
    k.path(faceEllipse(b, r), kNone);
    k.path(faceEllipse(b, 22), White);
    bore(k, b, 13, h + 26, false);
}

// --- The autolock holder and its spanner -------------------------------------
//
// The holder in half section: left of the axis the parts are cut open, right
// of it they are seen from outside. Each part has the colour of the legend
// beside it: holder dark grey 8, centre light red 12, clamping nut light
// blue 9, collet yellow 14, end mill grey 7.

constexpr double kHolderAxis = 94.5;

// A profile given as (radius, row) pairs, drawn left of the axis (the cut
// half) or right of it (the outside).
QPolygonF half(std::initializer_list<QPointF> profile, bool left)
{
    QPolygonF p;
    for (QPointF rp : profile)
        p << QPointF(left ? kHolderAxis - rp.x() : kHolderAxis + rp.x(), rp.y());
    return p;
}

void sectioned(Kit& k, const QPolygonF& p, int ink, bool falling)
{
    k.polygon(p, ink);
    k.hatch(p, Black, falling);
    k.polygon(p, kNone);
}

void drawAutolock(Kit& k)
{
    // Outside view, right half: holder with its steep taper, flange and nose,
    // the clamping nut over the nose.
    k.polygon(
        half({{0, 4}, {10, 4}, {10, 16}, {14, 16}, {30, 100}, {56, 100}, {56, 130}, {40, 130}, {40, 190}, {0, 190}},
            false),
        DarkGrey);
    // The flange's driving slot.
    k.rect(int(kHolderAxis) + 44, 100, 13, 12, White);
    const QPolygonF nutOutside = half({{0, 182}, {50, 182}, {50, 236}, {0, 236}}, false);
    k.polygon(nutOutside, Blue);
    // Slots for the hook spanner in the rim of the nut.
    k.rect(int(kHolderAxis) + 44, 201, 7, 10, White);
    k.rect(int(kHolderAxis) + 12, 201, 8, 10, White);
    k.line(QPointF(kHolderAxis + 1, 186), QPointF(kHolderAxis + 49, 186));
    k.line(QPointF(kHolderAxis + 1, 232), QPointF(kHolderAxis + 49, 232));

    // Section, left half. The end mill's shank is not cut: it is seen whole.
    k.polygon(half({{0, 168}, {12, 168}, {12, 240}, {0, 240}}, true), LightGrey);
    // Its centre hole, in which the point of the centre sits.
    k.polygon(half({{0, 168}, {6, 168}, {0, 174}}, true), White);
    sectioned(k,
        half({{6, 4}, {10, 4}, {10, 16}, {14, 16}, {30, 100}, {56, 100}, {56, 130}, {40, 130}, {40, 195}, {22, 195},
                 {22, 145}, {0, 145}, {0, 40}, {6, 40}},
            true),
        DarkGrey, false);
    // The draw-in thread at the top of the taper.
    k.line(QPointF(kHolderAxis - 8, 5), QPointF(kHolderAxis - 8, 39));
    sectioned(k, half({{0, 145}, {22, 145}, {22, 163}, {8, 163}, {0, 171}}, true), Red, true);
    sectioned(k, half({{12, 172}, {22, 172}, {22, 198}, {30, 202}, {16, 230}, {12, 230}}, true), Yellow, true);
    sectioned(k,
        half({{40, 182}, {50, 182}, {50, 236}, {13, 236}, {13, 230}, {16, 230}, {30, 202}, {30, 198}, {40, 198}}, true),
        Blue, false);
    // The thread between nut and holder.
    for (int y = 184; y <= 194; y += 3)
        k.line(QPointF(kHolderAxis - 43, y), QPointF(kHolderAxis - 37, y));

    // The end mill below the nut, seen whole.
    k.polygon(
        QPolygonF {{kHolderAxis - 12, 236}, {kHolderAxis + 12, 236}, {kHolderAxis + 12, 246}, {kHolderAxis - 12, 246}},
        LightGrey);
    k.polygon(QPolygonF {{kHolderAxis - 15, 246}, {kHolderAxis + 15, 246}, {kHolderAxis + 15, 292},
                  {kHolderAxis + 13, 295}, {kHolderAxis - 13, 295}, {kHolderAxis - 15, 292}},
        LightGrey);
    for (double y = 252; y < 284; y += 12)
        k.line(QPointF(kHolderAxis - 14, y + 9), QPointF(kHolderAxis + 14, y));
    k.centreLine(QPointF(kHolderAxis, 2), QPointF(kHolderAxis, 297));
}

// The hook spanner on the clamping nut, seen along the axis: its jaw lies
// round the nut and its hook sits in one of the nut's slots.
void drawAulocksl(Kit& k)
{
    const QPointF c(51, 50);
    constexpr double nut = 36, jaw = 46;
    // The nut with its four slots.
    QPainterPath nutPath;
    nutPath.addEllipse(c, nut, nut);
    for (int i = 0; i < 4; ++i) {
        const double a = 150 - 90 * i;
        QPainterPath slot;
        QPolygonF q;
        for (QPointF p : {QPointF(nut - 7, -4), QPointF(nut + 2, -4), QPointF(nut + 2, 4), QPointF(nut - 7, 4)})
            q << turned(c + p, c, a);
        slot.addPolygon(q);
        slot.closeSubpath();
        nutPath = nutPath.subtracted(slot);
    }
    k.path(nutPath, Blue);
    k.circle(c, 16, White);
    k.circle(c, 10, LightGrey);
    k.centreLine(c + QPointF(-22, 0), c + QPointF(22, 0));
    k.centreLine(c + QPointF(0, -22), c + QPointF(0, 22));

    // Jaw: a ring segment from the hook (at 150 degrees) clockwise round the
    // top and the right of the nut, running into the handle.
    QPainterPath spanner;
    spanner.moveTo(polar(c, jaw, 150));
    spanner.arcTo(QRectF(c.x() - jaw, c.y() - jaw, 2 * jaw, 2 * jaw), 150, -150);
    spanner.lineTo(QPointF(268, c.y() - 9));
    spanner.arcTo(QRectF(260, c.y() - 9, 16, 18), 90, -180);
    spanner.lineTo(polar(c, jaw, -18) + QPointF(4, 0));
    spanner.lineTo(polar(c, nut + 1, -18));
    spanner.arcTo(QRectF(c.x() - nut - 1, c.y() - nut - 1, 2 * nut + 2, 2 * nut + 2), -18, 168);
    spanner.closeSubpath();
    // The hook, bent into the slot.
    QPolygonF hook;
    for (QPointF p : {QPointF(nut - 6, -3.5), QPointF(jaw, -3.5), QPointF(jaw, 5), QPointF(nut - 6, 3.5)})
        hook << turned(c + p, c, 150);
    QPainterPath hookPath;
    hookPath.addPolygon(hook);
    hookPath.closeSubpath();
    k.path(spanner.united(hookPath), White);
    // A hole to hang the spanner by.
    k.circle(QPointF(262, c.y()), 4, White);
}

// --- Quiz: milling with a shell end mill ------------------------------------
//
// The shell end mill seen along its axis, as the animation shows its cutter,
// with the workpiece at its left; the arrows show the motions. No words.
void drawTeglofrh(Kit& k)
{
    const QPointF c(190, 100);
    constexpr double tip = 80, gullet = 70;
    constexpr int teeth = 12;
    // The workpiece: uncut above, milled below where the cutter has passed.
    const double milled = c.x() - tip, face = milled + 12;
    const double arcTop = c.y() - std::sqrt(tip * tip - (c.x() - face) * (c.x() - face));
    QPainterPath work;
    work.moveTo(4, 8);
    work.lineTo(face, 8);
    work.lineTo(face, arcTop);
    work.lineTo(milled, c.y());
    work.lineTo(milled, 192);
    work.lineTo(4, 192);
    work.closeSubpath();
    k.path(work, Green);

    // Teeth on the circumference, each running on as a tooth of the face.
    QPolygonF outline;
    for (int t = 0; t < teeth; ++t) {
        const double a = 90 + 360.0 * t / teeth;
        outline << polar(c, gullet, a - 2) << polar(c, tip, a);
        for (double d = 4; d <= 16; d += 4)
            outline << polar(c, tip - 5 * d / 16, a + d);
        for (double d = 20; d <= 28; d += 4)
            outline << polar(c, gullet + 5 - 5 * (d - 16) / 12, a + d);
    }
    k.polygon(outline, White);
    for (int t = 0; t < teeth; ++t) {
        const double a = 90 + 360.0 * t / teeth;
        // The cutting edge of the face runs in from the tooth's tip; the
        // ground land behind it follows the tooth's back.
        k.polygon(
            QPolygonF {polar(c, tip, a), polar(c, tip - 2.5, a + 8), polar(c, 40, a + 10), polar(c, 40, a)}, LightGrey);
    }
    // Hub: recess for the arbor's screw, the screw with its hexagon socket.
    k.circle(c, 40, White);
    k.circle(c, 26, White);
    k.circle(c, 17, LightGrey);
    QPolygonF hex;
    for (int i = 0; i < 6; ++i)
        hex << polar(c, 8, 60 * i);
    k.polygon(hex, Black);
    // The cutter turns clockwise; where it meets the workpiece its teeth go
    // up, against the workpiece that feeds down.
    broadArrow(k, arcLine(c, 56, 208, 150));
    broadArrow(k, {QPointF(64, 40), QPointF(64, 150)});
}

// --- Special milling cutters ---------------------------------------------------
//
// Six cutters, each at work on its workpiece, seen along the cut: the
// workpiece in section (dark grey outline and hatching), the material the
// cutter removes light red 12 ("Verspaande deel", the legend beside the
// picture), the cutter grey 7. The legend strip at the upper right and the
// button corner at the lower right stay white.

void workpiece(Kit& k, const QPainterPath& shape)
{
    k.path(shape, White, kNone);
    k.hatch(shape, DarkGrey);
    k.path(shape, kNone, DarkGrey);
}

QPainterPath box(double x0, double y0, double x1, double y1)
{
    QPainterPath p;
    p.addRect(QRectF(x0, y0, x1 - x0, y1 - y0));
    return p;
}

void removed(Kit& k, const QPainterPath& shape) { k.path(shape, Red, DarkGrey); }

// A horizontal arbor through a cutter seen edge-on, with its centre line.
void arbor(Kit& k, double cx, double y, double halfLength)
{
    k.rect(int(cx - halfLength), int(y - 8), int(2 * halfLength + 1), 17, White);
    k.centreLine(QPointF(cx - halfLength - 6, y), QPointF(cx + halfLength + 6, y));
}

// Short strokes that mark the teeth along an edge of a cutter.
void teethAlong(Kit& k, QPointF a, QPointF b, QPointF inward, double step)
{
    const QPointF d = b - a;
    const double len = std::hypot(d.x(), d.y());
    for (double t = step / 2; t < len; t += step) {
        const QPointF p = a + d * (t / len);
        k.line(p, p + inward);
    }
}

void cutterLabel(Kit& k, double cx, double y, int which)
{
    k.text(QPointF(cx, y), QString::fromUtf16(milling_texts::kSpecialCutters[which]), kLabel14, Black,
        Qt::AlignHCenter | Qt::AlignTop);
}

// The upper row shares its width with the screen's legend strip (x from 493
// on, down to y 225), which stays white: its three scenes stand left of it
// on narrower workpieces.
constexpr double kUpperHalfWidth = 75;
constexpr double kUpperCentres[3] = {82, 246, 410};
constexpr double kLowerCentres[3] = {105, 320, 535};

void tSlotScene(Kit& k, double cx)
{
    QPainterPath tee = box(cx - 14, 130, cx + 14, 171).united(box(cx - 36, 170, cx + 36, 197));
    workpiece(k, box(cx - kUpperHalfWidth, 140, cx + kUpperHalfWidth, 226).subtracted(tee));
    removed(k, box(cx - 36, 170, cx + 36, 196));
    // Shank down through the slot's neck, toothed disc at its end.
    k.rect(int(cx) - 8, 62, 17, 111, LightGrey);
    k.rect(int(cx) - 32, 172, 65, 22, LightGrey);
    teethAlong(k, QPointF(cx - 31, 193), QPointF(cx + 31, 193), QPointF(3, -4), 8);
    teethAlong(k, QPointF(cx - 31, 173), QPointF(cx + 31, 173), QPointF(3, 4), 8);
    k.centreLine(QPointF(cx, 56), QPointF(cx, 202));
    cutterLabel(k, cx, 40, 0);
}

void dovetailScene(Kit& k, double cx)
{
    QPolygonF slot {{cx - 22, 140}, {cx + 22, 140}, {cx + 42, 176}, {cx - 42, 176}};
    QPainterPath slotPath;
    slotPath.addPolygon(slot);
    slotPath.closeSubpath();
    workpiece(k, box(cx - kUpperHalfWidth, 140, cx + kUpperHalfWidth, 226).subtracted(slotPath));
    k.path(slotPath, Red, DarkGrey);
    // The cutter works along the left flank: a cone, wide at the bottom.
    const double ax = cx - 10;
    k.rect(int(ax) - 8, 62, 17, 90, LightGrey);
    const QPolygonF head {{ax - 16, 151}, {ax + 16, 151}, {ax + 29, 174}, {ax - 29, 174}};
    k.polygon(head, LightGrey);
    teethAlong(k, head[3], head[0], QPointF(4, 0), 6);
    teethAlong(k, head[2], head[3], QPointF(0, -4), 7);
    k.centreLine(QPointF(ax, 56), QPointF(ax, 180));
    cutterLabel(k, cx, 40, 1);
}

void angleScene(Kit& k, double cx)
{
    QPolygonF vee {{cx - 27, 150}, {cx, 177}, {cx + 27, 150}};
    QPainterPath veePath;
    veePath.addPolygon(vee);
    veePath.closeSubpath();
    workpiece(k, box(cx - kUpperHalfWidth, 150, cx + kUpperHalfWidth, 226).subtracted(veePath));
    k.path(veePath, Red, DarkGrey);
    // A double-angle cutter seen edge-on on a horizontal arbor; its edge is
    // the 90 degree point that cuts the groove.
    arbor(k, cx, 112, 70);
    const QPolygonF cutter {{cx, 54}, {cx + 14, 68}, {cx + 14, 156}, {cx, 172}, {cx - 14, 156}, {cx - 14, 68}};
    k.polygon(cutter, LightGrey);
    teethAlong(k, cutter[2], cutter[3], QPointF(-4, -1), 5);
    teethAlong(k, cutter[3], cutter[4], QPointF(-1, -4), 5);
    teethAlong(k, cutter[0], cutter[1], QPointF(-1, 4), 5);
    teethAlong(k, cutter[5], cutter[0], QPointF(4, 1), 5);
    k.line(QPointF(cx - 13, 104), QPointF(cx + 13, 104));
    k.line(QPointF(cx - 13, 120), QPointF(cx + 13, 120));
    cutterLabel(k, cx, 40, 2);
}

void sideAndFaceScene(Kit& k, double cx)
{
    workpiece(k, box(cx - 85, 372, cx + 85, 442).subtracted(box(cx - 15, 360, cx + 15, 402)));
    removed(k, box(cx - 15, 372, cx + 15, 401));
    arbor(k, cx, 334, 70);
    k.rect(int(cx) - 12, 280, 25, 119, LightGrey);
    // Teeth on the circumference and on both faces.
    teethAlong(k, QPointF(cx - 12, 285), QPointF(cx - 12, 324), QPointF(5, 0), 8);
    teethAlong(k, QPointF(cx + 12, 285), QPointF(cx + 12, 324), QPointF(-5, 0), 8);
    teethAlong(k, QPointF(cx - 12, 345), QPointF(cx - 12, 396), QPointF(5, 0), 8);
    teethAlong(k, QPointF(cx + 12, 345), QPointF(cx + 12, 396), QPointF(-5, 0), 8);
    k.line(QPointF(cx - 11, 326), QPointF(cx + 11, 326));
    k.line(QPointF(cx - 11, 342), QPointF(cx + 11, 342));
    cutterLabel(k, cx, 258, 3);
}

void radiusScene(Kit& k, double cx)
{
    QPainterPath groove;
    groove.addEllipse(QPointF(cx, 372), 19, 19);
    workpiece(k, box(cx - 85, 372, cx + 85, 442).subtracted(groove));
    removed(k, groove.intersected(box(cx - 20, 372, cx + 20, 392)));
    arbor(k, cx, 334, 70);
    // A convex radius cutter edge-on: a round edge of the groove's radius.
    QPainterPath cutter;
    cutter.moveTo(cx - 17, 300);
    cutter.arcTo(QRectF(cx - 17, 283, 34, 34), 180, -180);
    cutter.lineTo(cx + 17, 371);
    cutter.arcTo(QRectF(cx - 17, 354, 34, 34), 0, -180);
    cutter.closeSubpath();
    k.path(cutter, LightGrey);
    for (int a = 200; a <= 340; a += 20)
        k.line(polar(QPointF(cx, 371), 17, a), polar(QPointF(cx, 371), 12, a));
    k.line(QPointF(cx - 16, 326), QPointF(cx + 16, 326));
    k.line(QPointF(cx - 16, 342), QPointF(cx + 16, 342));
    cutterLabel(k, cx, 258, 4);
}

void woodruffScene(Kit& k, double cx)
{
    // A shaft seen from the side with a half-moon keyseat in its top.
    const QPointF seat(cx, 366);
    constexpr double r = 27;
    QPainterPath disc;
    disc.addEllipse(seat, r, r);
    const QPainterPath shaft = box(cx - 85, 380, cx + 85, 432);
    workpiece(k, shaft.subtracted(disc));
    removed(k, shaft.intersected(disc));
    k.centreLine(QPointF(cx - 92, 406), QPointF(cx + 92, 406));
    // The cutter, a small toothed disc on a shank that points at us, drawn
    // lifted out of the seat it has cut.
    const QPointF c = seat - QPointF(0, 10);
    QPolygonF teeth;
    for (int i = 0; i < 16; ++i) {
        const double a = 90 + 22.5 * i;
        teeth << polar(c, r - 4, a - 3) << polar(c, r - 1, a) << polar(c, r - 3, a + 12);
    }
    k.polygon(teeth, LightGrey);
    k.circle(c, 10, LightGrey);
    k.centreLine(c - QPointF(16, 0), c + QPointF(16, 0));
    k.centreLine(c - QPointF(0, 16), c + QPointF(0, 16));
    cutterLabel(k, cx, 258, 5);
}

void drawAllefrez(Kit& k)
{
    tSlotScene(k, kUpperCentres[0]);
    dovetailScene(k, kUpperCentres[1]);
    angleScene(k, kUpperCentres[2]);
    sideAndFaceScene(k, kLowerCentres[0]);
    radiusScene(k, kLowerCentres[1]);
    woodruffScene(k, kLowerCentres[2]);
}

} // namespace

PictureTable millingPictures()
{
    PictureTable table;
    table.push_back({"vingfrsn", {}, [](Kit& k) { drawEndMill(k, EndMill::Four, false); }});
    table.push_back({"vingfrha", {}, [](Kit& k) { drawEndMill(k, EndMill::Four, true); }});
    table.push_back({"spiefrsn", {}, [](Kit& k) { drawEndMill(k, EndMill::SlotRight, false); }});
    table.push_back({"spiefrha", {}, [](Kit& k) { drawEndMill(k, EndMill::SlotLeft, true); }});
    table.push_back({"mantfrsn", {}, drawMantfrsn});
    table.push_back({"mankfrsn", {}, drawMankfrsn});
    table.push_back({"autolock", {}, drawAutolock});
    table.push_back({"aulocksl", {}, drawAulocksl});
    table.push_back({"teglofrh", {}, drawTeglofrh});
    table.push_back({"allefrez", {}, drawAllefrez});
    table.push_back({"frees00", {}, [](Kit& k) { drawFrame(k, 0); }});
    table.push_back({"frees15", {}, [](Kit& k) { drawFrame(k, 15); }});
    table.push_back({"frees30", {}, [](Kit& k) { drawFrame(k, 30); }});
    // The climb-milling frames are the same cutter as the conventional ones:
    // the difference lies only in where the workpiece is.
    table.push_back({"freest00", {{"frees00", QRect(0, 0, 94, 94), QPoint(0, 0)}}, {}});
    table.push_back({"freest15", {{"frees15", QRect(0, 0, 94, 94), QPoint(0, 0)}}, {}});
    table.push_back({"freest30", {{"frees30", QRect(0, 0, 94, 94), QPoint(0, 0)}}, {}});
    table.push_back({"tegenwer", {}, drawTegenwer});
    table.push_back({"meewerk", {}, drawMeewerk});
    // The closing pictures repeat the animation's arrangement: workpiece and
    // first cutter frame where the screens put them, with the directions of
    // movement and the chip drawn over them.
    table.push_back({"tegelofr",
        {{"tegenwer", QRect(0, 0, 78, 200), QPoint(0, 0)}, {"frees00", QRect(0, 0, 94, 94), QPoint(78, 73)}},
        drawTegelofrOverlay});
    table.push_back({"meelofr",
        {{"meewerk", QRect(0, 0, 100, 200), QPoint(100, 0)}, {"frees00", QRect(0, 0, 94, 94), QPoint(4, 73)}},
        drawMeelofrOverlay});
    return table;
}

} // namespace picgen
