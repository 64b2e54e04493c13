// Printing on a canvas: the layout rules live in TextLayout; this file
// measures with the canvas's glyph font and draws the runs.
#include "ui/canvas.h"
#include "ui/fonts.h"
#include "ui/text_layout.h"

#include <QFontMetrics>
#include <QGlyphRun>
#include <QPainter>
#include <QTextLayout>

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

// The glyphs of a text as one line laid out in `font`.
QList<QGlyphRun> glyphRunsOf(const QString& text, const QFont& font)
{
    QTextLayout layout(text, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    return layout.glyphRuns();
}

// Draws a run at the device's scale s: the glyphs at the device's own size,
// each at the place the layout gives it at zoom 1, times s. Drawn as a
// string, the enlarged glyphs' own advances add up to more than the
// layout's times s at some zooms, and a long text then ran into what is
// printed after it on the same line (the next words, a raised or lowered
// digit).
void drawScaledRun(
    QPainter& p, const QFont& logical, const QFont& device, const QString& text, QPointF baseline, double s)
{
    const QList<QGlyphRun> at = glyphRunsOf(text, logical);
    QList<QGlyphRun> glyphs = glyphRunsOf(text, device);
    bool same = at.size() == glyphs.size();
    for (qsizetype k = 0; same && k < at.size(); ++k)
        same = at[k].glyphIndexes().size() == glyphs[k].glyphIndexes().size();
    if (!same) {
        p.setFont(device);
        p.drawText(baseline, text);
        return;
    }
    for (qsizetype k = 0; k < at.size(); ++k) {
        QList<QPointF> positions = at[k].positions();
        for (QPointF& pos : positions)
            pos = QPointF(pos.x() * s, 0);
        glyphs[k].setPositions(positions);
        p.drawGlyphRun(baseline, glyphs[k]);
    }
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
                    p.drawText(QPoint(px(run.x), px(run.y) + fm.ascent()), run.text);
        },
        false, false);
    if (!deviceActive())
        return;
    // At the device's resolution the glyphs are drawn at their own size
    // times the scale, at the same logical positions: the layout, measured
    // at zoom 1, does not move.
    ensureDevice();
    const double s = deviceScale_;
    QFont deviceFont = f;
    deviceFont.setPixelSize(std::max(1, static_cast<int>(std::lround(f.pixelSize() * s))));
    for (QImage* img : targets()) {
        QPainter p(deviceFor(img));
        p.setRenderHint(QPainter::Antialiasing, false);
        p.setRenderHint(QPainter::TextAntialiasing, false);
        p.setPen(foreColor_);
        if (!fontTransparent_)
            for (const TextRun& run : runs)
                p.fillRect(toDevice(pixelRect(run.x, run.y, run.width, line)), backColor_);
        for (const TextRun& run : runs)
            if (!run.text.isEmpty())
                drawScaledRun(p, f, deviceFont, run.text, QPointF(px(run.x) * s, (px(run.y) + fm.ascent()) * s), s);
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

double Canvas::textHeight(const QString& s) const
{
    const CanvasMetrics m(font(), metricRow());
    return fromTwips(TextLayout(m, tabStops_).textHeight(s));
}

} // namespace ui
