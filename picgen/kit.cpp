#include "kit.h"

#include "ui/palette.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainterPathStroker>
#include <QtMath>

#include <algorithm>
#include <cmath>

namespace picgen {

namespace {

QFont pictureFont(int devicePx)
{
    QFont f(QStringLiteral("Liberation Sans"));
    f.setPixelSize(devicePx);
    f.setBold(true);
    f.setStyleStrategy(QFont::StyleStrategy(QFont::NoAntialias | QFont::PreferMatch));
    f.setHintingPreference(QFont::PreferFullHinting);
    return f;
}

// A text split into plain runs and lowered index runs ("D_1").
struct Run {
    QString text;
    bool index;
};

std::vector<Run> splitRuns(const QString& text)
{
    std::vector<Run> runs;
    QString plain;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'_' && i + 1 < text.size() && text[i + 1].isLetterOrNumber()) {
            if (!plain.isEmpty())
                runs.push_back({plain, false});
            plain.clear();
            QString idx;
            ++i;
            while (i < text.size() && text[i].isLetterOrNumber())
                idx += text[i++];
            --i;
            runs.push_back({idx, true});
        } else {
            plain += text[i];
        }
    }
    if (!plain.isEmpty())
        runs.push_back({plain, false});
    return runs;
}

constexpr int kIndexDrop = 3;
constexpr int kIndexSmaller = 2;

} // namespace

QColor inkColour(int ink) { return ui::colour(ui::Palette(ink)); }

QPointF turned(QPointF p, QPointF centre, double degrees)
{
    const double a = qDegreesToRadians(degrees);
    const double dx = p.x() - centre.x(), dy = p.y() - centre.y();
    // Screen y points down, so counter-clockwise on screen is -a in maths.
    return {centre.x() + dx * std::cos(a) + dy * std::sin(a), centre.y() - dx * std::sin(a) + dy * std::cos(a)};
}

QString decimal(double value, int decimals)
{
    QString s = QString::number(value, 'f', decimals);
    s.replace(u'.', u',');
    if (s.startsWith(u'-') && s.count(u'0') == s.size() - 2)
        s.remove(0, 1); // no "-0,0"
    return s;
}

Kit::Kit(QImage& target, int width, int height, int scale)
    : target_(target)
    , width_(width)
    , height_(height)
    , scale_(scale)
{
    Q_ASSERT(target.width() == width * scale && target.height() == height * scale);
    target_.fill(inkColour(White));
    painter_.begin(&target_);
    painter_.setRenderHint(QPainter::Antialiasing, false);
    painter_.setRenderHint(QPainter::TextAntialiasing, false);
    painter_.setRenderHint(QPainter::SmoothPixmapTransform, false);
    setLayoutTransform();
}

Kit::~Kit() { painter_.end(); }

void Kit::setLayoutTransform()
{
    // Layout point (x, y) is the centre of pixel (x, y): shift by half a
    // pixel, then scale to device pixels.
    painter_.setTransform(user_ * QTransform::fromTranslate(0.5, 0.5) * QTransform::fromScale(scale_, scale_));
}

void Kit::save()
{
    saved_.push_back(user_);
    painter_.save();
}

void Kit::restore()
{
    painter_.restore();
    if (!saved_.empty()) {
        user_ = saved_.back();
        saved_.pop_back();
    }
    setLayoutTransform();
}

void Kit::translate(double dx, double dy)
{
    user_ = QTransform::fromTranslate(dx, dy) * user_;
    setLayoutTransform();
}

void Kit::rotate(double degrees, QPointF centre)
{
    QTransform t;
    t.translate(centre.x(), centre.y());
    t.rotate(-degrees);
    t.translate(-centre.x(), -centre.y());
    user_ = t * user_;
    setLayoutTransform();
}

// ---------------------------------------------------------------- areas

void Kit::fillPath(const QPainterPath& shape, int ink)
{
    if (ink == kNone)
        return;
    painter_.fillPath(shape, inkColour(ink));
}

void Kit::fill(int ink) { cells(0, 0, width_, height_, ink); }

void Kit::cells(int x, int y, int w, int h, int ink)
{
    if (ink == kNone || w <= 0 || h <= 0)
        return;
    QPainterPath p;
    p.addRect(QRectF(x - 0.5, y - 0.5, w, h));
    fillPath(p, ink);
}

void Kit::pixel(int x, int y, int ink) { cells(x, y, 1, 1, ink); }

void Kit::rect(int x, int y, int w, int h, int fillInk, int lineInk, double lineWidth)
{
    cells(x, y, w, h, fillInk);
    if (lineInk == kNone)
        return;
    const int lw = std::max(1, int(std::lround(lineWidth)));
    cells(x, y, w, lw, lineInk);
    cells(x, y + h - lw, w, lw, lineInk);
    cells(x, y, lw, h, lineInk);
    cells(x + w - lw, y, lw, h, lineInk);
}

// ---------------------------------------------------------------- lines

void Kit::strokePath(const QPainterPath& shape, int ink, double width)
{
    if (ink == kNone)
        return;
    QPainterPathStroker stroker;
    stroker.setWidth(width);
    stroker.setCapStyle(Qt::FlatCap);
    stroker.setJoinStyle(Qt::MiterJoin);
    stroker.setMiterLimit(3);
    QPainterPath outline = stroker.createStroke(shape);
    outline.setFillRule(Qt::WindingFill);
    fillPath(outline, ink);
}

namespace {

// Ends moved half a pixel outwards so that flat caps cover the end pixels;
// even widths moved half a pixel sideways so that they cover whole pixels.
void adjustEnds(QPointF& a, QPointF& b, double width)
{
    const QPointF d = b - a;
    const double len = std::hypot(d.x(), d.y());
    const bool even = std::lround(width) % 2 == 0;
    if (even) {
        const QPointF side = std::abs(d.x()) >= std::abs(d.y()) ? QPointF(0, 0.5) : QPointF(0.5, 0);
        a += side;
        b += side;
    }
    if (len < 1e-9) {
        a -= QPointF(0.5, 0);
        b += QPointF(0.5, 0);
        return;
    }
    const QPointF u = d / len * 0.5;
    a -= u;
    b += u;
}

} // namespace

QPen Kit::pen(int ink, double width) const
{
    QPen p(inkColour(ink == kNone ? White : ink), width);
    p.setCapStyle(Qt::FlatCap);
    p.setJoinStyle(Qt::MiterJoin);
    return p;
}

void Kit::line(QPointF a, QPointF b, int ink, double width)
{
    adjustEnds(a, b, width);
    QPainterPath p(a);
    p.lineTo(b);
    strokePath(p, ink, width);
}

void Kit::polyline(const QPolygonF& points, int ink, double width)
{
    if (points.size() < 2)
        return;
    QPolygonF pts = points;
    QPointF a = pts[0], b = pts[1];
    adjustEnds(a, b, width);
    pts[0] = a;
    QPointF c = pts[pts.size() - 2], d = pts[pts.size() - 1];
    adjustEnds(c, d, width);
    pts[pts.size() - 1] = d;
    if (std::lround(width) % 2 == 0) {
        // Interior points take the same sideways shift as the first segment.
        const QPointF d0 = points[1] - points[0];
        const QPointF side = std::abs(d0.x()) >= std::abs(d0.y()) ? QPointF(0, 0.5) : QPointF(0.5, 0);
        for (qsizetype i = 1; i + 1 < pts.size(); ++i)
            pts[i] += side;
    }
    QPainterPath p;
    p.addPolygon(pts);
    strokePath(p, ink, width);
}

void Kit::dashes(QPointF a, QPointF b, int ink, const double* pattern, int count)
{
    const QPointF d = b - a;
    const double len = std::hypot(d.x(), d.y());
    if (len < 1e-9)
        return;
    const QPointF u = d / len;
    // Dashes are laid along the pixel length of the line (end pixels included).
    double pos = 0;
    int k = 0;
    while (pos <= len + 1e-9) {
        const double on = pattern[k % count];
        const double off = pattern[(k + 1) % count];
        const double end = std::min(len, pos + on - 1);
        line(a + u * pos, a + u * end, ink, 1);
        pos += on + off;
        k += 2;
    }
}

void Kit::centreLine(QPointF a, QPointF b, int ink)
{
    static const double pattern[] = {6, 2, 1, 2};
    dashes(a, b, ink, pattern, 4);
}

void Kit::hiddenLine(QPointF a, QPointF b, int ink)
{
    static const double pattern[] = {4, 2};
    dashes(a, b, ink, pattern, 2);
}

// ---------------------------------------------------------------- shapes

void Kit::path(const QPainterPath& shape, int fillInk, int lineInk, double lineWidth)
{
    fillPath(shape, fillInk);
    strokePath(shape, lineInk, lineWidth);
}

void Kit::polygon(const QPolygonF& points, int fillInk, int lineInk, double lineWidth)
{
    QPainterPath p;
    p.addPolygon(points);
    p.closeSubpath();
    path(p, fillInk, lineInk, lineWidth);
}

void Kit::circle(QPointF centre, double radius, int fillInk, int lineInk, double lineWidth)
{
    ellipse(centre, radius, radius, fillInk, lineInk, lineWidth);
}

void Kit::ellipse(QPointF centre, double rx, double ry, int fillInk, int lineInk, double lineWidth)
{
    QPainterPath p;
    p.addEllipse(centre, rx, ry);
    path(p, fillInk, lineInk, lineWidth);
}

void Kit::arc(QPointF centre, double radius, double startDeg, double spanDeg, int ink, double width)
{
    QPainterPath p;
    const QRectF box(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius);
    p.arcMoveTo(box, startDeg);
    p.arcTo(box, startDeg, spanDeg);
    strokePath(p, ink, width);
}

// ---------------------------------------------------------------- sections

void Kit::hatch(const QPolygonF& region, int ink, bool falling)
{
    QPainterPath p;
    p.addPolygon(region);
    p.closeSubpath();
    hatch(p, ink, falling);
}

void Kit::hatch(const QPainterPath& region, int ink, bool falling)
{
    painter_.save();
    painter_.setClipPath(region, Qt::IntersectClip);
    const QRectF r = region.boundingRect();
    const int x0 = int(std::floor(r.left())) - 1, x1 = int(std::ceil(r.right())) + 1;
    const int y0 = int(std::floor(r.top())) - 1, y1 = int(std::ceil(r.bottom())) + 1;
    const int step = int(kHatchStep);
    // Lines x + y = c (rising) or x - y = c (falling), c on a fixed grid so
    // that neighbouring sections of one part line up.
    if (!falling) {
        int c = x0 + y0;
        c -= ((c % step) + step) % step;
        for (; c <= x1 + y1; c += step)
            line(QPointF(c - y1, y1), QPointF(c - y0, y0), ink, 1);
    } else {
        int c = x0 - y1;
        c -= ((c % step) + step) % step;
        for (; c <= x1 - y0; c += step)
            line(QPointF(c + y0, y0), QPointF(c + y1, y1), ink, 1);
    }
    painter_.restore();
}

// ---------------------------------------------------------------- arrows

void Kit::arrowHead(QPointF tip, QPointF from, int ink)
{
    const QPointF d = tip - from;
    const double len = std::hypot(d.x(), d.y());
    if (len < 1e-9)
        return;
    const QPointF u = d / len;
    const QPointF n(-u.y(), u.x());
    const QPointF base = tip - u * (kArrowLength - 1);
    const double half = (kArrowWidth - 1) / 2.0;
    QPolygonF tri {tip, base + n * half, base - n * half};
    polygon(tri, ink, ink, 1);
}

void Kit::arrow(QPointF from, QPointF to, int ink, double width)
{
    const QPointF d = to - from;
    const double len = std::hypot(d.x(), d.y());
    if (len < 1e-9)
        return;
    const QPointF u = d / len;
    line(from, to - u * (kArrowLength - 2), ink, width);
    arrowHead(to, from, ink);
}

void Kit::arcArrow(QPointF centre, double radius, double startDeg, double spanDeg, int ink, double width)
{
    const double sign = spanDeg >= 0 ? 1 : -1;
    const double headDeg = qRadiansToDegrees((kArrowLength - 2) / radius);
    arc(centre, radius, startDeg, spanDeg - sign * headDeg, ink, width);
    const double a = qDegreesToRadians(startDeg + spanDeg);
    const QPointF tip = centre + QPointF(std::cos(a), -std::sin(a)) * radius;
    const QPointF tangent = QPointF(-std::sin(a), -std::cos(a)) * sign; // direction of travel
    arrowHead(tip, tip - tangent * kArrowLength, ink);
}

void Kit::dimension(QPointF a, QPointF b, const QString& label, int textInk, int lineInk)
{
    line(a, b, lineInk, 1);
    arrowHead(a, b, lineInk);
    arrowHead(b, a, lineInk);
    if (label.isEmpty())
        return;
    const QPointF mid = (a + b) / 2;
    if (std::abs(b.x() - a.x()) >= std::abs(b.y() - a.y()))
        text(QPointF(mid.x(), mid.y() - 2), label, kFigure, textInk, Qt::AlignHCenter | Qt::AlignBottom);
    else
        text(QPointF(mid.x() - 3, mid.y()), label, kFigure, textInk, Qt::AlignRight | Qt::AlignVCenter);
}

int Kit::sizeWithDeviations(
    QPointF topLeft, const QString& size, const QString& upper, const QString& lower, int ink, int sizePx)
{
    const QRectF main = text(topLeft, size, sizePx, ink);
    const int small = std::max(8, sizePx - 2);
    const double x = topLeft.x() + std::ceil(main.width()) + 1;
    const double h = textHeight(small);
    const double mid = main.top() + main.height() / 2 + 0.5;
    const QRectF up = text(QPointF(x, mid - h), upper, small, ink);
    const QRectF low = text(QPointF(x, mid), lower, small, ink);
    return int(std::ceil(std::max(up.right(), low.right()) - (topLeft.x() - 0.5)));
}

// ---------------------------------------------------------------- thread

void Kit::outerThread(double x1, double x2, double axisY, double majorRadius, double minorRadius)
{
    line(QPointF(x1, axisY - majorRadius), QPointF(x2, axisY - majorRadius), Black, 2);
    line(QPointF(x1, axisY + majorRadius - 1), QPointF(x2, axisY + majorRadius - 1), Black, 2);
    line(QPointF(x1, axisY - minorRadius), QPointF(x2, axisY - minorRadius), Black, 1);
    line(QPointF(x1, axisY + minorRadius), QPointF(x2, axisY + minorRadius), Black, 1);
    line(QPointF(x2, axisY - majorRadius), QPointF(x2, axisY + majorRadius), Black, 2);
}

void Kit::innerThread(double x1, double x2, double axisY, double majorRadius, double minorRadius)
{
    line(QPointF(x1, axisY - minorRadius), QPointF(x2, axisY - minorRadius), Black, 2);
    line(QPointF(x1, axisY + minorRadius - 1), QPointF(x2, axisY + minorRadius - 1), Black, 2);
    line(QPointF(x1, axisY - majorRadius), QPointF(x2, axisY - majorRadius), Black, 1);
    line(QPointF(x1, axisY + majorRadius), QPointF(x2, axisY + majorRadius), Black, 1);
}

// ---------------------------------------------------------------- text

double Kit::textWidth(const QString& text, int sizePx) const
{
    double w = 0;
    for (const Run& r : splitRuns(text)) {
        const int px = (r.index ? sizePx - kIndexSmaller : sizePx) * scale_;
        w += QFontMetricsF(pictureFont(px)).horizontalAdvance(r.text);
    }
    return std::ceil(w) / scale_;
}

double Kit::textHeight(int sizePx) const
{
    const QFontMetricsF m(pictureFont(sizePx * scale_));
    return std::ceil(m.ascent() + m.descent()) / scale_;
}

QRectF Kit::text(QPointF anchor, const QString& str, int sizePx, int ink, Qt::Alignment align)
{
    const double w = textWidth(str, sizePx);
    const double h = textHeight(sizePx);
    // Box in pixel-edge coordinates (pixel x spans x-0.5 .. x+0.5).
    double left = anchor.x() - 0.5;
    if (align & Qt::AlignHCenter)
        left = anchor.x() - w / 2;
    else if (align & Qt::AlignRight)
        left = anchor.x() + 0.5 - w;
    double top = anchor.y() - 0.5;
    if (align & Qt::AlignVCenter)
        top = anchor.y() - h / 2;
    else if (align & Qt::AlignBottom)
        top = anchor.y() + 0.5 - h;
    const QRectF box(left, top, w, h);

    // Glyphs are drawn at device size with an upright transform, so a 3x
    // picture gets 33 px glyphs rather than enlarged 11 px ones.
    const QPointF dev = painter_.transform().map(box.topLeft());
    double x = std::round(dev.x());
    const double y = std::round(dev.y());
    painter_.save();
    painter_.resetTransform();
    painter_.setPen(inkColour(ink));
    for (const Run& r : splitRuns(str)) {
        const int px = (r.index ? sizePx - kIndexSmaller : sizePx) * scale_;
        const QFont f = pictureFont(px);
        const QFontMetricsF m(f);
        const double baseline = y + std::round(QFontMetricsF(pictureFont(sizePx * scale_)).ascent())
            + (r.index ? kIndexDrop * scale_ : 0);
        painter_.setFont(f);
        painter_.drawText(QPointF(x, baseline), r.text);
        x += m.horizontalAdvance(r.text);
    }
    painter_.restore();
    return box;
}

QPolygonF helixBand(double a, double cy, double r, double pitch, double alpha, double width)
{
    constexpr int steps = 24;
    QPolygonF band;
    for (int i = 0; i <= steps; ++i) {
        const double t = M_PI * i / steps;
        band << QPointF(a + pitch * (t - alpha) / (2 * M_PI), cy - r * std::cos(t));
    }
    for (int i = steps; i >= 0; --i) {
        const double t = M_PI * i / steps;
        band << QPointF(a + pitch * (t - alpha - width) / (2 * M_PI), cy - r * std::cos(t));
    }
    return band;
}

void tang(Kit& k, double x0, double x1, double cy, double half)
{
    QPainterPath p;
    p.moveTo(x1, cy - half);
    p.lineTo(x0 + half, cy - half);
    p.quadTo(x0, cy - half, x0, cy);
    p.quadTo(x0, cy + half, x0 + half, cy + half);
    p.lineTo(x1, cy + half);
    p.closeSubpath();
    k.path(p, White);
}

} // namespace picgen
