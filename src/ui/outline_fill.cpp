#include "ui/outline_fill.h"

#include <QtMath>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>

namespace ui {

namespace {

// A cubic curve's four points.
struct Cubic {
    double x1, y1, x2, y2, x3, y3, x4, y4;
};

// Cuts `b` in halves at its middle: the first half into `first`, the second
// into `b` itself, each coordinate as the average of two, the way the
// toolkit cuts a curve, one axis after the other.
void halve(Cubic& b, Cubic& first)
{
    const auto axis = [&](double Cubic::*p1, double Cubic::*p2, double Cubic::*p3, double Cubic::*p4) {
        const double c = (b.*p2 + b.*p3) * .5;
        first.*p2 = (b.*p1 + b.*p2) * .5;
        b.*p3 = (b.*p3 + b.*p4) * .5;
        first.*p1 = b.*p1;
        first.*p3 = (first.*p2 + c) * .5;
        b.*p2 = (b.*p3 + c) * .5;
        first.*p4 = b.*p1 = (first.*p3 + b.*p2) * .5;
    };
    axis(&Cubic::x1, &Cubic::x2, &Cubic::x3, &Cubic::x4);
    axis(&Cubic::y1, &Cubic::y2, &Cubic::y3, &Cubic::y4);
}

// A line between two points in 26.6 fixed point, as the scan sees it: from
// row `top` to row `bottom` its x at each row's centre, in 16.16, starting
// at `x` and moving by `slope` a row.
struct ScanLine {
    std::int64_t x;
    std::int64_t slope;
    int top;
    int bottom;
    int winding;
};

// Where a line of the outline crosses a pixel row's centre.
struct Crossing {
    int row;
    int x; // the first pixel at or right of the crossing
    int winding;
};

class Scan {
public:
    Scan(QPoint corner, int scale, QSize size)
        : dx_(-corner.x())
        , dy_(-corner.y())
        , scale_(scale)
        , size_(size)
    {
    }

    // The painter's device coordinate of a point of the path, unrounded, and
    // its 26.6 fixed point.
    double deviceX(double x) const { return double(scale_) * x + dx_; }
    double deviceY(double y) const { return double(scale_) * y + dy_; }
    static int fixed(double device) { return qRound(device * 64); }

    void moveTo(QPointF p)
    {
        closeSubpath();
        start_ = p;
        last_ = p;
        lastFixedY_ = fixed(deviceY(p.y()));
        open_ = true;
    }
    void lineTo(QPointF p)
    {
        // Most lines of a cut curve cross no row centre: their x is not
        // needed.
        const int toY = fixed(deviceY(p.y()));
        const auto [low, high] = std::minmax(lastFixedY_, toY);
        if (((low + 32) >> 6) <= ((high - 32) >> 6))
            line({fixed(deviceX(last_.x())), lastFixedY_}, {fixed(deviceX(p.x())), toY});
        lastFixedY_ = toY;
        last_ = p;
    }
    void curveTo(QPointF c1, QPointF c2, QPointF end, double threshold);
    void closeSubpath()
    {
        if (open_ && last_ != start_)
            lineTo(start_);
    }

    // Whether every point of `b` lies between the same two row centres,
    // with a margin for the rounding to 26.6 and of the halving: then no
    // line between points cut from it crosses a row.
    bool withinOneRow(const Cubic& b) const
    {
        const double low = deviceY(std::min({b.y1, b.y2, b.y3, b.y4})) * 64 - 1;
        const double high = deviceY(std::max({b.y1, b.y2, b.y3, b.y4})) * 64 + 1;
        // The centre of row k lies at 64 k + 32: no k between the two.
        const double lowRow = (low - 32) * (1. / 64);
        const double highRow = (high - 32) * (1. / 64);
        if (lowRow < 0)
            return std::ceil(lowRow) > std::floor(highRow);
        const auto below = static_cast<long>(lowRow); // rounded down
        const long firstRow = below + (double(below) < lowRow ? 1 : 0);
        return firstRow > static_cast<long>(highRow);
    }

    std::vector<std::pair<int, int>> rows(Qt::FillRule rule);

private:
    // A line between two points in 26.6 fixed point, with the toolkit's
    // rows and steps (its scan converter, without the legacy rounding).
    void line(std::pair<int, int> a, std::pair<int, int> b)
    {
        int winding = 1;
        if (a.second > b.second) {
            std::swap(a, b);
            winding = -1;
        }
        const int top = std::max(0, (a.second + 32) >> 6);
        const int bottom = std::min(size_.height() - 1, (b.second - 32) >> 6);
        if (top > bottom)
            return;
        const std::int64_t aFixed = (std::int64_t(1) << 15) + std::int64_t(a.first) * (1 << 10);
        if (b.first == a.first) {
            lines_.push_back({aFixed, 0, top, bottom, winding});
            return;
        }
        const double slope = double(b.first - a.first) / double(b.second - a.second);
        const auto slopeFixed = std::int64_t(slope * 65536.);
        const std::int64_t fromA = std::int64_t(top) * 65536 + 32768 - std::int64_t(a.second) * (1 << 10);
        lines_.push_back({aFixed + ((slopeFixed * fromA) >> 16), slopeFixed, top, bottom, winding});
    }

    double dx_;
    double dy_;
    int scale_;
    QSize size_;
    QPointF start_;
    QPointF last_;
    int lastFixedY_ = 0; // the last point's y in 26.6
    bool open_ = false;
    std::vector<ScanLine> lines_;
};

void Scan::curveTo(QPointF c1, QPointF c2, QPointF end, double threshold)
{
    // The toolkit's cutting of a curve into lines: halved until both inner
    // points lie near enough the line between its ends, nine times at most.
    Cubic stack[10];
    int levels[10];
    stack[0] = {last_.x(), last_.y(), c1.x(), c1.y(), c2.x(), c2.y(), end.x(), end.y()};
    levels[0] = 9;
    int top = 0;
    while (top >= 0) {
        Cubic& b = stack[top];
        bool flat = withinOneRow(b);
        if (!flat) {
            const double y4y1 = b.y4 - b.y1;
            const double x4x1 = b.x4 - b.x1;
            double l = std::abs(x4x1) + std::abs(y4y1);
            double d = 0;
            if (l > 1.) {
                d = std::abs((x4x1) * (b.y1 - b.y2) - (y4y1) * (b.x1 - b.x2))
                    + std::abs((x4x1) * (b.y1 - b.y3) - (y4y1) * (b.x1 - b.x3));
            } else {
                d = std::abs(b.x1 - b.x2) + std::abs(b.y1 - b.y2) + std::abs(b.x1 - b.x3) + std::abs(b.y1 - b.y3);
                l = 1.;
            }
            flat = d < threshold * l || levels[top] == 0;
        }
        if (flat) {
            lineTo(QPointF(b.x4, b.y4));
            --top;
        } else {
            halve(b, stack[top + 1]);
            levels[top + 1] = --levels[top];
            ++top;
        }
    }
}

std::vector<std::pair<int, int>> Scan::rows(Qt::FillRule rule)
{
    closeSubpath();
    // The crossings row by row (counted, then placed), each row's in the
    // order of x: a row holds a few.
    std::vector<int> starts(size_t(size_.height()) + 1, 0);
    for (const ScanLine& l : lines_)
        for (int row = l.top; row <= l.bottom; ++row)
            ++starts[size_t(row) + 1];
    for (size_t row = 1; row < starts.size(); ++row)
        starts[row] += starts[row - 1];
    std::vector<Crossing> crossings(size_t(starts.back()));
    std::vector<int> placed(starts.begin(), starts.end() - 1);
    for (const ScanLine& l : lines_) {
        std::int64_t x = l.x;
        for (int row = l.top; row <= l.bottom; ++row, x += l.slope) {
            Crossing* rowStart = crossings.data() + starts[size_t(row)];
            Crossing* at = crossings.data() + placed[size_t(row)]++;
            const Crossing c {row, int(x >> 16), l.winding};
            for (; at > rowStart && (at - 1)->x > c.x; --at)
                *at = *(at - 1);
            *at = c;
        }
    }
    const int mask = rule == Qt::WindingFill ? ~0 : 1;
    std::vector<std::pair<int, int>> rows(size_t(size_.height()), {INT_MAX, INT_MIN});
    for (size_t i = 0; i < crossings.size();) {
        const int row = crossings[i].row;
        auto& [first, last] = rows[size_t(row)];
        int winding = 0;
        int x = 0;
        for (; i < crossings.size() && crossings[i].row == row; ++i) {
            // The span from the crossing before up to this one is covered
            // where the winding between them says so.
            if ((winding & mask) && crossings[i].x > x) {
                first = std::min(first, std::max(x, 0));
                last = std::max(last, std::min(crossings[i].x, size_.width()) - 1);
            }
            x = crossings[i].x;
            winding += crossings[i].winding;
        }
    }
    return rows;
}

} // namespace

std::vector<std::pair<int, int>> filledRows(const QPainterPath& path, QPoint corner, int scale, QSize size)
{
    Scan scan(corner, scale, size);
    // The toolkit cuts curves to a quarter of a device pixel.
    const double threshold = 0.25 / scale;
    const int count = path.elementCount();
    for (int i = 0; i < count; ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        switch (e.type) {
        case QPainterPath::MoveToElement:
            if (i + 1 < count)
                scan.moveTo(e);
            break;
        case QPainterPath::LineToElement:
            scan.lineTo(e);
            break;
        case QPainterPath::CurveToElement:
            scan.curveTo(e, path.elementAt(i + 1), path.elementAt(i + 2), threshold);
            i += 2;
            break;
        default:
            break;
        }
    }
    return scan.rows(path.fillRule());
}

} // namespace ui
