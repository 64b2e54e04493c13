#pragma once
// Text inside its row: in a drawn grid or list, the ink of every printed text
// keeps a clear pixel row from every horizontal line that runs over or under
// it (a row line, a box's top or bottom), at the zoom the canvas is drawn at.
// Texts and lines come from the canvas's draw log; each is drawn alone, so
// the rows are those the device really inks.
#include "ui/canvas.h"
#include "ui/canvas_test_util.h"

#include <gtest/gtest.h>

#include <QImage>

#include <algorithm>
#include <functional>
#include <map>
#include <tuple>
#include <utility>
#include <vector>

namespace grid_rows {

// The device rows and columns a horizontal line from x1 to x2 at y, `width`
// pixels wide, inks on a canvas of `screen`'s size at `zoom`: its zoom-1
// pixels, which the larger zooms enlarge block by block.
inline QRect lineInk(const ui::Canvas& screen, double x1, double x2, double y, int width, double zoom)
{
    ui::Canvas c(screen.widthPx(), screen.heightPx());
    c.setDrawWidth(width);
    c.line(x1, y, x2, y, Qt::black);
    const QImage& image = c.display();
    QRect ink;
    for (int row = std::max(0, ui::px(y) - width - 1); row <= std::min(image.height() - 1, ui::px(y) + width + 1); ++row)
        for (int col = 0; col < image.width(); ++col)
            if ((image.pixel(col, row) & RGB_MASK) == 0)
                ink |= QRect(col, row, 1, 1);
    if (zoom == 1.0 || ink.isEmpty())
        return ink;
    ui::Canvas device(screen.widthPx(), screen.heightPx());
    device.setDeviceScale(zoom);
    return device.toDevice(ink);
}

// Every printed text of `log` keeps a clear device row from every
// horizontal line of the log that runs over or under its ink.
inline void expectTextsBetweenRowLines(const ui::Canvas& screen, const std::vector<ui::DrawRecord>& log, double zoom)
{
    std::vector<QRect> lines;
    std::map<std::tuple<double, double, double, int>, QRect> drawn;
    auto addLine = [&](double x1, double x2, double y, int width) {
        const auto key = std::tuple(std::min(x1, x2), std::max(x1, x2), y, width);
        auto [it, fresh] = drawn.try_emplace(key);
        if (fresh)
            it->second = lineInk(screen, std::get<0>(key), std::get<1>(key), y, width, zoom);
        lines.push_back(it->second);
    };
    for (const ui::DrawRecord& r : log) {
        if (r.kind == ui::DrawRecord::Line && r.y1 == r.y2 && r.x1 != r.x2)
            addLine(r.x1, r.x2, r.y1, r.width);
        else if (r.kind == ui::DrawRecord::Box) {
            addLine(r.x1, r.x2, r.y1, r.width);
            addLine(r.x1, r.x2, r.y2, r.width);
        }
    }
    for (const ui::DrawRecord& r : log) {
        if (r.kind != ui::DrawRecord::Text || r.text.trimmed().isEmpty())
            continue;
        const QRect ink = canvas_test::inkAlone(screen, r, zoom).bounds;
        if (ink.isEmpty())
            continue;
        const QRect withMargin = ink.adjusted(0, -1, 0, 1);
        for (const QRect& line : lines)
            if (line.intersects(withMargin))
                ADD_FAILURE() << "\"" << r.text.toStdString() << "\" at zoom " << zoom << ": its ink (rows "
                              << ink.top() << " to " << ink.bottom() << ") touches the line on rows " << line.top()
                              << " to " << line.bottom();
    }
}

// The same for what `draw` draws on a canvas at `zoom` in the screens' own
// face, MS Sans Serif bold.
inline void expectDrawnTextsBetweenRowLines(double zoom, const std::function<void(ui::Canvas&)>& draw)
{
    ui::Canvas c;
    c.setDeviceScale(zoom);
    c.setFontName(QStringLiteral("MS Sans Serif"));
    c.setFontBold(true);
    std::vector<ui::DrawRecord> log;
    c.setDrawLog(&log);
    draw(c);
    expectTextsBetweenRowLines(c, log, zoom);
}

} // namespace grid_rows
