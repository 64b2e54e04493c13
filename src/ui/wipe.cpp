#include "ui/wipe.h"

#include "platform/services.h"
#include "ui/screen.h"

#include <cmath>

namespace ui {

namespace {

// One frame of a pass: the lines that are due are drawn, then events run.
constexpr double kFrameSeconds = 0.016;

int lineCount(const WipeBand& b) { return static_cast<int>(std::floor(std::abs(b.to - b.from) / b.step + 1e-9)) + 1; }

// The lines of one frame, from y `first` to y `last`. Lines one pixel wide
// no more than a pixel apart cover every row between the first and the
// last: drawn as that band at once, they leave the same pixels as one by
// one, in a fraction of the time.
void drawLines(Canvas& c, const WipeBand& band, const QColor& colour, double first, double last, double direction)
{
    const bool asBand
        = band.step <= kTwipsPerPixel && c.drawWidth() == 1 && c.drawStyle() == 0 && c.drawMode() == Canvas::CopyPen;
    if (asBand && first != last) {
        c.line(band.x1, first, band.x2, last, colour, BoxKind::BoxFilled);
        return;
    }
    for (double y = first;; y += direction * band.step) {
        c.line(band.x1, y, band.x2, y, colour);
        if (std::abs(y - last) < band.step / 2)
            break;
    }
}

} // namespace

void Wipe(
    Screen& screen, const WipeBand& band, std::initializer_list<QColor> passes, const QString& label, bool backAndForth)
{
    Q_ASSERT(band.step > 0);
    BusyScope busy(screen);
    Canvas& c = screen.canvas();
    std::vector<DrawRecord>* log = c.drawLog();
    c.setDrawLog(nullptr);

    const int n = lineCount(band);
    double from = band.from;
    double direction = band.to >= band.from ? 1.0 : -1.0;
    platform::Clock& clock = platform::clock();
    bool first = true;
    for (const QColor& colour : passes) {
        if (backAndForth && !first) {
            from = from + direction * band.step * (n - 1);
            direction = -direction;
        }
        first = false;
        const double start = clock.now();
        int drawn = 0;
        for (;;) {
            const double share = (clock.now() - start) / kWipePassSeconds;
            const int due = std::min(n, static_cast<int>(std::floor(n * share + 1e-6)));
            if (due > drawn)
                drawLines(c, band, colour, from + direction * band.step * drawn,
                    from + direction * band.step * (due - 1), direction);
            drawn = std::max(drawn, due);
            if (drawn >= n)
                break;
            clock.wait(kFrameSeconds);
        }
    }

    c.setDrawLog(log);
    if (log && passes.size() > 0) {
        DrawRecord r = DrawRecord::of(DrawRecord::Wipe, band.x1, band.from, band.x2, band.to, *(passes.end() - 1));
        r.text = label;
        c.logRecord(std::move(r));
    }
}

} // namespace ui
