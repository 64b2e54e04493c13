// Lines, boxes, points, circles and pictures on a canvas. Everything is
// rasterised on the logical pixel grid without antialiasing, so that an
// exclusive-or figure drawn twice restores every pixel it touched.
#include "ui/canvas.h"

#include <QPainter>
#include <QRegion>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace ui {

namespace {

// Dash patterns of DrawStyle 1 (dash) to 4 (dash-dot-dot), in pixels.
const QList<qreal> kDashes[] = {
    {18, 6},
    {3, 3},
    {9, 6, 3, 6},
    {9, 3, 3, 3, 3, 3},
};

constexpr int kInvisible = 5;

// The pixels a centred pen of width w covers around an edge at p:
// p + lo .. p + hi (w = 2 covers p - 1 and p).
struct PenSpan {
    int lo;
    int hi;
    explicit PenSpan(int w)
        : lo(-(w / 2))
        , hi(-(w / 2) + w - 1)
    {
    }
};

QRect inclusive(QPoint a, QPoint b)
{
    return QRect(
        QPoint(std::min(a.x(), b.x()), std::min(a.y(), b.y())), QPoint(std::max(a.x(), b.x()), std::max(a.y(), b.y())));
}

// Qt's drawArc takes parametric angles; the program gives directions seen
// from the centre.
double parametric(double theta, double rx, double ry)
{
    double t = std::atan2(rx * std::sin(theta), ry * std::cos(theta));
    return t < 0 ? t + 2 * std::numbers::pi : t;
}

int sixteenthsOfDegree(double radians)
{
    return static_cast<int>(std::lround(radians * 180.0 / std::numbers::pi * 16.0));
}

} // namespace

void Canvas::paint(const QRect& bounds, const std::function<void(QPainter&)>& draw, bool honourDrawMode,
    bool mirrorToDevice, const RowColumns& columns)
{
    const QRect r = bounds.intersected(QRect(QPoint(0, 0), size_));
    const bool exclusiveOr = honourDrawMode && drawMode_ == XorPen;
    const bool device = mirrorToDevice && deviceActive() && !r.isEmpty();
    // The device images are made before the logical ones are drawn on, also
    // when the caller draws the device's own version itself (text,
    // pictures): made afterwards, they would get this drawing enlarged
    // block by block under the sharp one.
    if (deviceActive())
        ensureDevice();
    // In copy mode every pixel the drawing covers becomes its colour, also
    // one that had that colour already: its whole device block then takes
    // it, over whatever text or picture the device showed finer there.
    QImage covered;
    if (device && !exclusiveOr) {
        covered = QImage(r.size(), QImage::Format_ARGB32_Premultiplied);
        covered.fill(Qt::transparent);
        QPainter p(&covered);
        p.setRenderHint(QPainter::Antialiasing, false);
        p.translate(-r.topLeft());
        draw(p);
    }
    for (QImage* img : targets()) {
        const QImage before = device ? img->copy(r) : QImage();
        QPainter p(img);
        p.setRenderHint(QPainter::Antialiasing, false);
        p.setRenderHint(QPainter::TextAntialiasing, false);
        if (exclusiveOr)
            p.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
        draw(p);
        p.end();
        // Geometry is drawn on the logical grid; its device pixels are the
        // logical ones enlarged block by block.
        if (device)
            mirror(*img, before, r, *deviceFor(img), exclusiveOr, covered.isNull() ? nullptr : &covered,
                columns ? &columns : nullptr);
    }
    if (sink_ && !exclusiveOr) {
        sink_->save();
        sink_->setRenderHint(QPainter::Antialiasing, false);
        draw(*sink_);
        sink_->restore();
    }
    drawnOnDisplayOnly(r);
    if (!r.isEmpty())
        changed(r);
}

QPen Canvas::pen(const QColor& colour) const
{
    QPen p(colour);
    p.setWidth(drawWidth_);
    p.setCapStyle(Qt::SquareCap);
    p.setJoinStyle(Qt::MiterJoin);
    if (drawWidth_ == 1 && drawStyle_ >= 1 && drawStyle_ <= 4)
        p.setDashPattern(kDashes[drawStyle_ - 1]);
    return p;
}

void Canvas::line(double x1, double y1, double x2, double y2, std::optional<QColor> colour, BoxKind kind)
{
    const QColor c = colour.value_or(foreColor_);
    logRecord(DrawRecord::of(kind == BoxKind::Line ? DrawRecord::Line
            : kind == BoxKind::Box                 ? DrawRecord::Box
                                                   : DrawRecord::BoxFilled,
        toTwips(x1), toTwips(y1), toTwips(x2), toTwips(y2), c));
    const QPoint a(px(toTwips(x1)), px(toTwips(y1)));
    const QPoint b(px(toTwips(x2)), px(toTwips(y2)));
    x_ = toTwips(x2);
    y_ = toTwips(y2);
    if (kind == BoxKind::Line)
        strokeLine(a, b, c);
    else
        drawBox(a, b, c, kind == BoxKind::BoxFilled);
}

void Canvas::strokeLine(QPoint a, QPoint b, const QColor& c)
{
    if (drawStyle_ == kInvisible)
        return;
    const int w = drawWidth_;
    // A solid line one pixel wide along a row or a column covers exactly the
    // pixels from one end to the other, both included; filled as that strip
    // it costs a fraction of a stroke, and a page wipe draws hundreds. A
    // printed page still gets it as a line.
    const bool strip = w == 1 && drawStyle_ == 0 && a != b && (a.x() == b.x() || a.y() == b.y());
    paint(
        inclusive(a, b).adjusted(-w, -w, w, w),
        [&](QPainter& p) {
            if (strip && &p != sink_) {
                p.fillRect(inclusive(a, b), c);
                return;
            }
            p.setPen(pen(c));
            p.drawLine(a, b);
        },
        true, true, lineColumns(a, b, w));
}

// The columns of each row a line from a to b, w pixels wide, can reach: a
// slanting line's bounding rectangle is mostly empty, and the device images
// need to follow only the band along the line. Generous by a pixel or two
// on every side: the pen's width, its square caps and the rasteriser's
// rounding all stay inside.
Canvas::RowColumns Canvas::lineColumns(QPoint a, QPoint b, int w)
{
    const int reach = w + 2;
    if (a.y() == b.y())
        return [=](int) { return std::pair(std::min(a.x(), b.x()) - reach, std::max(a.x(), b.x()) + reach); };
    return [=](int row) {
        auto xAt = [&](double y) {
            const double t = std::clamp((y - a.y()) / double(b.y() - a.y()), 0.0, 1.0);
            return a.x() + t * (b.x() - a.x());
        };
        const double x0 = xAt(row - reach);
        const double x1 = xAt(row + reach);
        return std::pair(static_cast<int>(std::floor(std::min(x0, x1))) - reach,
            static_cast<int>(std::ceil(std::max(x0, x1))) + reach);
    };
}

void Canvas::drawBox(QPoint a, QPoint b, const QColor& c, bool filled)
{
    const int w = drawWidth_;
    const QRect bounds = inclusive(a, b).adjusted(-w, -w, w, w);
    const QRect r = inclusive(a, b);
    const PenSpan s(w);
    const QRect outer(QPoint(r.left() + s.lo, r.top() + s.lo), QPoint(r.right() + s.hi, r.bottom() + s.hi));
    const QRect inner(
        QPoint(r.left() + s.hi + 1, r.top() + s.hi + 1), QPoint(r.right() + s.lo - 1, r.bottom() + s.lo - 1));
    const bool dashed = w == 1 && drawStyle_ >= 1 && drawStyle_ <= 4;

    if (filled && drawMode_ == CopyPen && drawStyle_ != kInvisible && deviceActive()) {
        fillBoxOnDevice(outer, c);
        return;
    }

    // Every pixel is painted once, so exclusive-or boxes toggle cleanly.
    paint(bounds, [&](QPainter& p) {
        if (filled) {
            if (drawStyle_ != kInvisible)
                p.fillRect(outer, c);
            return;
        }
        if (fillStyle_ == 0) {
            const QRect inside = drawStyle_ == kInvisible ? r : inner;
            if (inside.isValid())
                p.fillRect(inside, fillColor_);
        }
        if (drawStyle_ == kInvisible)
            return;
        if (dashed) {
            p.setPen(pen(c));
            p.setBrush(Qt::NoBrush);
            p.drawRect(QRect(r.topLeft(), QSize(r.width() - 1, r.height() - 1)));
            return;
        }
        for (const QRect& part : QRegion(outer) - QRegion(inner))
            p.fillRect(part, c);
    });
}

// A filled box in copy mode covers whole blocks of the device images: it is
// filled there directly, which also covers the finer device pixels of text
// over logical pixels that already had the box's colour.
void Canvas::fillBoxOnDevice(const QRect& outer, const QColor& c)
{
    const QRect area = outer.intersected(QRect(QPoint(0, 0), size_));
    paint(
        area, [&](QPainter& p) { p.fillRect(outer, c); }, true, false);
    ensureDevice();
    for (QImage* img : targets()) {
        QPainter p(deviceFor(img));
        p.fillRect(toDevice(area), c);
    }
}

void Canvas::lineTo(double x2, double y2, std::optional<QColor> colour, BoxKind kind)
{
    line(currentX(), currentY(), x2, y2, colour, kind);
}

void Canvas::pset(double x, double y, std::optional<QColor> colour)
{
    const QColor c = colour.value_or(foreColor_);
    x_ = toTwips(x);
    y_ = toTwips(y);
    logRecord(DrawRecord::of(DrawRecord::Point, x_, y_, x_, y_, c));
    const QRect dot(px(x_), px(y_), 1, 1);
    paint(dot, [&](QPainter& p) { p.fillRect(dot, c); });
}

void Canvas::circle(double x, double y, double radius, std::optional<QColor> colour, std::optional<double> start,
    std::optional<double> end, double ratio)
{
    // Negative angles (radius lines to the centre) are not supported.
    Q_ASSERT(start.value_or(0) >= 0 && end.value_or(0) >= 0);
    Q_ASSERT(ratio > 0);
    const QColor c = colour.value_or(foreColor_);
    x_ = toTwips(x);
    y_ = toTwips(y);
    logRecord(DrawRecord::of(DrawRecord::Circle, x_, y_, toTwips(radius), ratio, c));
    const double r = toTwips(radius) / kTwipsPerPixel;
    const double rx = ratio < 1 ? r : r / ratio;
    const double ry = ratio < 1 ? r * ratio : r;
    const QRectF box(px(x_) - rx, px(y_) - ry, 2 * rx, 2 * ry);
    const int w = drawWidth_;
    const QRect bounds = box.toAlignedRect().adjusted(-w - 1, -w - 1, w + 1, w + 1);
    const bool arc = start.has_value() || end.has_value();

    paint(bounds, [&](QPainter& p) {
        p.setPen(drawStyle_ == kInvisible ? QPen(Qt::NoPen) : pen(c));
        if (!arc) {
            p.setBrush(fillStyle_ == 0 ? QBrush(fillColor_) : QBrush(Qt::NoBrush));
            p.drawEllipse(box);
            return;
        }
        const double t1 = parametric(start.value_or(0), rx, ry);
        const double t2 = parametric(end.value_or(2 * std::numbers::pi), rx, ry);
        double span = t2 - t1;
        if (span <= 0)
            span += 2 * std::numbers::pi;
        p.drawArc(box, sixteenthsOfDegree(t1), sixteenthsOfDegree(span));
    });
}

void Canvas::drawImage(double x, double y, const QImage& image)
{
    const QPoint at(px(toTwips(x)), px(toTwips(y)));
    logRecord(DrawRecord::of(DrawRecord::Picture, toTwips(x), toTwips(y), toTwips(x) + image.width() * kTwipsPerPixel,
        toTwips(y) + image.height() * kTwipsPerPixel));
    const QRect area(at, image.size());
    paint(
        area, [&](QPainter& p) { p.drawImage(at, image); }, false, false);
    if (!deviceActive())
        return;
    // At the device's resolution a picture is scaled smoothly.
    ensureDevice();
    for (QImage* img : targets()) {
        QPainter p(deviceFor(img));
        p.setRenderHint(QPainter::SmoothPixmapTransform, true);
        p.drawImage(toDevice(area), sharpest(image));
    }
}

} // namespace ui
