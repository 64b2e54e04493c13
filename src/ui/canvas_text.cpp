// Printing on a canvas: the layout rules live in TextLayout; this file
// measures with the canvas's glyph font and draws the runs, at zoom 1 as the
// font engine lays them out, at a larger zoom as ui/zoomed_glyphs.h says.
#include "ui/canvas.h"
#include "ui/fonts.h"
#include "ui/text_layout.h"
#include "ui/zoomed_glyphs.h"

#include <QFontMetrics>
#include <QGlyphRun>
#include <QPainter>
#include <QRawFont>

#include <algorithm>
#include <cmath>

namespace ui {

namespace {

// Lines and columns from the metric table, widths from the real glyphs in
// whole pixels, so that positions stay on the pixel grid.
class CanvasMetrics : public TextMetrics {
public:
    CanvasMetrics(const QFont& font, const FontMetricRow& row)
        : fm_(font)
        , row_(row)
    {
    }
    double lineHeight() const override { return row_.lineTwips; }
    double averageWidth() const override { return row_.averageTwips; }
    double width(const QString& line) const override { return fm_.horizontalAdvance(line) * kTwipsPerPixel; }

private:
    QFontMetrics fm_;
    const FontMetricRow& row_;
};

QRect pixelRect(double x, double y, double width, double height)
{
    return QRect(QPoint(px(x), px(y)), QPoint(px(x + width) - 1, px(y + height) - 1));
}

// A line at a larger zoom: its glyphs as the device shows them (see
// ui/zoomed_glyphs.h), from the device point where its zoom-1 line starts.
// The baseline is held so that the descenders end inside the printed line,
// where an opaque print or an erased line reaches.
struct DeviceRun {
    int baseline;
    QList<QGlyphRun> glyphs;
};

// The canvas font at the device's size.
QFont deviceFontOf(const QFont& f, double scale)
{
    QFont deviceFont = f;
    deviceFont.setPixelSize(std::max(1, static_cast<int>(std::lround(f.pixelSize() * scale))));
    return deviceFont;
}

DeviceRun deviceRun(const Canvas& c, const TextRun& run, const QFont& font, const QFont& deviceFont, double linePx)
{
    const QFontMetrics fm(font);
    const QFontMetrics dm(deviceFont);
    const int top = px(run.y);
    const QPointF start = c.toDevice(QPointF(px(run.x), top));
    const int lineBottom = static_cast<int>(std::floor(c.toDevice(QPointF(0, top + linePx)).y()));
    const int baseline = std::min(
        static_cast<int>(std::lround(c.toDevice(QPointF(0, top + fm.ascent())).y())), lineBottom - dm.descent());
    return {baseline, zoomedLine(run.text, font, deviceFont, c.deviceScale(), start.x())};
}

} // namespace

QFont Canvas::font() const { return Fonts::canvasFont(fontName_, fontSize_, fontBold_, fontItalic_, fontUnderline_); }

const FontMetricRow& Canvas::metricRow() const { return Fonts::row(fontSize_); }

void Canvas::setTabStops(std::vector<double> twips)
{
    std::sort(twips.begin(), twips.end());
    tabStops_ = std::move(twips);
}

void Canvas::drawRuns(const std::vector<TextRun>& runs)
{
    if (runs.empty())
        return;
    const QFont f = font();
    const QFontMetrics fm(f);
    const double line = metricRow().lineTwips;
    QRect bounds;
    for (const TextRun& run : runs) {
        // Glyphs may overhang their advance a little (italics, bold).
        const QRect cell = pixelRect(run.x, run.y, run.width, line);
        bounds |= run.text.isEmpty() ? cell : cell.adjusted(-2, 0, fm.height(), fm.height());
    }
    paint(
        bounds,
        [&](QPainter& p) {
            p.setFont(f);
            p.setPen(foreColor_);
            // All backgrounds first, so that no glyph's overhang is painted away.
            if (!fontTransparent_)
                for (const TextRun& run : runs)
                    p.fillRect(pixelRect(run.x, run.y, run.width, line), backColor_);
            for (const TextRun& run : runs)
                if (!run.text.isEmpty())
                    p.drawText(QPointF(px(run.x), px(run.y) + fm.ascent()), run.text);
        },
        false, false);
    if (!deviceActive())
        return;
    ensureDevice();
    const QFont deviceFont = deviceFontOf(f, deviceScale_);
    std::vector<DeviceRun> deviceRuns;
    for (const TextRun& run : runs)
        if (!run.text.isEmpty())
            deviceRuns.push_back(deviceRun(*this, run, f, deviceFont, line / kTwipsPerPixel));
    for (QImage* img : targets()) {
        QPainter p(deviceFor(img));
        p.setRenderHint(QPainter::Antialiasing, false);
        p.setRenderHint(QPainter::TextAntialiasing, false);
        p.setFont(deviceFont);
        p.setPen(foreColor_);
        if (!fontTransparent_)
            for (const TextRun& run : runs)
                p.fillRect(toDevice(pixelRect(run.x, run.y, run.width, line)), backColor_);
        for (const DeviceRun& run : deviceRuns) {
            for (const QGlyphRun& g : run.glyphs)
                p.drawGlyphRun(QPointF(0, run.baseline), g);
        }
    }
}

void Canvas::printText(const QString& s, bool endLine)
{
    const CanvasMetrics m(font(), metricRow());
    TextPosition pos {x_, y_};
    if (log_ && !s.isEmpty()) {
        DrawRecord r = DrawRecord::of(DrawRecord::Text, x_, y_, x_, y_, foreColor_);
        r.text = s;
        r.fontSize = fontSize_;
        logRecord(std::move(r));
    }
    const std::vector<TextRun> runs = TextLayout(m, tabStops_).print(pos, s, endLine);
    x_ = pos.x;
    y_ = pos.y;
    drawRuns(runs);
}

void Canvas::print(const QString& s) { printText(s, true); }
void Canvas::printOn(const QString& s) { printText(s, false); }
void Canvas::newLine() { printText(QString(), true); }

void Canvas::tab(int column)
{
    const CanvasMetrics m(font(), metricRow());
    TextPosition pos {x_, y_};
    const std::vector<TextRun> runs = TextLayout(m, tabStops_).tab(pos, column);
    x_ = pos.x;
    y_ = pos.y;
    drawRuns(runs);
}

double Canvas::textWidth(const QString& s) const
{
    const CanvasMetrics m(font(), metricRow());
    return fromTwips(TextLayout(m, tabStops_).textWidth(s));
}

double Canvas::glyphBoxWidth(const QString& s) const
{
    const double width = textWidth(s);
    if (!deviceActive() || s.isEmpty())
        return width;
    const QFont f = font();
    const double start = toDevice(QPointF(px(x_), 0)).x();
    qreal right = start;
    // Each glyph's own box where the line puts it (the run's bounding box is
    // the device font's, from before the glyphs were placed).
    for (const QGlyphRun& g : zoomedLine(s, f, deviceFontOf(f, deviceScale_), deviceScale_, start)) {
        const QList<quint32> glyphs = g.glyphIndexes();
        const QList<QPointF> at = g.positions();
        for (qsizetype i = 0; i < glyphs.size(); ++i)
            right = std::max(right, at[i].x() + g.rawFont().boundingRect(glyphs[i]).right());
    }
    return std::max(width, fromTwips((right - start) / deviceScale_ * kTwipsPerPixel));
}

double Canvas::textHeight(const QString& s) const
{
    const CanvasMetrics m(font(), metricRow());
    return fromTwips(TextLayout(m, tabStops_).textHeight(s));
}

} // namespace ui
