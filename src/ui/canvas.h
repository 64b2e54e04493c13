#pragma once
// A drawing surface with the immediate-mode calls the screens use: positions
// in twips (15 to a pixel) or pixels, text printed at a current position,
// lines, boxes, circles, exclusive-or drawing and flood fill.
//
// It keeps two images: `persistent`, what a redraw restores (the background,
// plus everything drawn while AutoRedraw is on), and `display`, what the user
// sees. Drawing with AutoRedraw off reaches the display only and is lost at
// the next refresh or erase. The images are made at the first drawing: until
// then the canvas is its background and costs no image memory.
#include "ui/packed_image.h"
#include "ui/palette.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPen>
#include <QRect>
#include <QString>

#include <array>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

class QPainter;

namespace ui {

struct FontMetricRow;
struct TextRun;

constexpr double kTwipsPerPixel = 15.0;

// Logical pixel of a twips position: floor(t / 15 + 0.5).
int px(double twips);

// Line: a line. Box (B): the outline of the inclusive pixel rectangle, its
// inside filled with FillColor when FillStyle is 0. BoxFilled (BF): the
// rectangle filled in the line colour.
enum class BoxKind { Line, Box, BoxFilled };

// One entry of a canvas's draw log: what was drawn, in twips, with its
// colour, the draw mode and line width in force and, for text, the text and
// its size. A wipe is logged as one entry over its band, its lines not.
struct DrawRecord {
    enum Kind { Line, Box, BoxFilled, Point, Circle, Picture, Text, Clear, Wipe };
    Kind kind = Line;
    double x1 = 0;
    double y1 = 0;
    double x2 = 0;
    double y2 = 0;
    QColor colour;
    int mode = 13;
    int width = 1;
    QString text;
    double fontSize = 0;

    static DrawRecord of(Kind kind, double x1, double y1, double x2, double y2, const QColor& colour = {})
    {
        DrawRecord r;
        r.kind = kind;
        r.x1 = x1;
        r.y1 = y1;
        r.x2 = x2;
        r.y2 = y2;
        r.colour = colour;
        return r;
    }
};

class Canvas {
public:
    enum ScaleModeValue { Twips = 1, Pixels = 3 };
    enum DrawModeValue { XorPen = 7, CopyPen = 13 };

    explicit Canvas(int widthPx = 640, int heightPx = 480);

    int widthPx() const { return size_.width(); }
    int heightPx() const { return size_.height(); }
    // Whether anything was drawn since the images were last the background.
    bool hasImages() const { return !persistent_.isNull() || stowed_; }
    // A new size keeps what is drawn at the top left; new area is background.
    void resize(int widthPx, int heightPx);

    const QImage& display() const
    {
        ensureImages();
        return display_;
    }
    const QImage& persistent() const
    {
        ensureImages();
        return persistent_;
    }
    QColor pixel(int xPx, int yPx) const; // of the display image
    bool savePng(const QString& path) const;

    // Called with the changed pixel rectangle whenever the display changes,
    // so the widget showing this canvas can schedule a blit.
    std::function<void(const QRect&)> onDisplayChanged;

    // --- properties ---
    bool autoRedraw() const { return autoRedraw_; }
    void setAutoRedraw(bool on) { autoRedraw_ = on; }
    QColor backColor() const { return backColor_; }
    void setBackColor(const QColor& c); // erases all drawing
    const QImage& picture() const { return picture_; }
    void setPicture(const QImage& image); // null image clears; erases all drawing

    QColor foreColor() const { return foreColor_; }
    void setForeColor(const QColor& c) { foreColor_ = c; }
    QColor fillColor() const { return fillColor_; }
    void setFillColor(const QColor& c) { fillColor_ = c; }
    int fillStyle() const { return fillStyle_; } // 0 solid, 1 transparent
    void setFillStyle(int s) { fillStyle_ = s; }
    int drawWidth() const { return drawWidth_; }
    void setDrawWidth(int w) { drawWidth_ = w < 1 ? 1 : w; }
    int drawStyle() const { return drawStyle_; } // 0 solid .. 5 invisible
    void setDrawStyle(int s) { drawStyle_ = s; }
    int drawMode() const { return drawMode_; }
    void setDrawMode(int m);
    int scaleMode() const { return scaleMode_; }
    void setScaleMode(int m);

    // The print position, in scale units.
    double currentX() const;
    double currentY() const;
    void setCurrentX(double v);
    void setCurrentY(double v);

    QString fontName() const { return fontName_; }
    void setFontName(const QString& n) { fontName_ = n; }
    double fontSize() const { return fontSize_; }
    void setFontSize(double s) { fontSize_ = s; }
    bool fontBold() const { return fontBold_; }
    void setFontBold(bool b) { fontBold_ = b; }
    bool fontItalic() const { return fontItalic_; }
    void setFontItalic(bool b) { fontItalic_ = b; }
    bool fontUnderline() const { return fontUnderline_; }
    void setFontUnderline(bool b) { fontUnderline_ = b; }
    bool fontTransparent() const { return fontTransparent_; }
    void setFontTransparent(bool b) { fontTransparent_ = b; }
    // The glyph font of the current font settings, and its metric table row.
    QFont font() const;
    const FontMetricRow& metricRow() const;

    // --- draw log: every primitive is appended while a log is set ---
    void setDrawLog(std::vector<DrawRecord>* log) { log_ = log; }
    std::vector<DrawRecord>* drawLog() const { return log_; }
    // A painter that gets every drawing as well, in logical pixels through
    // its own transform: a printed page gets lines and text as such, not as
    // pixels. Exclusive-or drawings are not passed on.
    void setVectorSink(QPainter* painter) { sink_ = painter; }
    void logRecord(DrawRecord r);

    // --- clearing and redraw ---
    void cls(); // drawing gone, position to 0, 0
    void refresh(); // display := persistent
    // The canvas goes out of sight until a refresh brings it back (a screen
    // hidden or covered): display := persistent, and a kept drawing that is
    // only the background holds no images meanwhile.
    void outOfSight();
    // Lets go of the images that can be made again exactly as they are: all
    // of them while the canvas shows only its background, and the pictures
    // kept at the device's size.
    void freeWhatCanBeRemade();
    // The canvas goes out of sight for longer (its screen hidden): as
    // outOfSight, and a kept drawing is packed and its images let go. The
    // next drawing or blit unpacks it pixel for pixel, at the device's
    // resolution too while the scale stays the same.
    void stow();
    // Bytes of image memory the canvas holds of its own (drawing, display,
    // device images, packed drawing), images shared with others included.
    qsizetype heldBytes() const;
    void erase(const QRect& pixelRect); // that rectangle of display := persistent

    // --- geometry (scale units) ---
    // Pens are DrawWidth pixels wide and centred on the line; DrawStyle 1-4
    // dash a pen of width 1 only, DrawStyle 5 draws no line at all. The
    // current position moves to (x2, y2).
    void line(
        double x1, double y1, double x2, double y2, std::optional<QColor> colour = {}, BoxKind kind = BoxKind::Line);
    // From the current position.
    void lineTo(double x2, double y2, std::optional<QColor> colour = {}, BoxKind kind = BoxKind::Line);
    // One pixel; the position moves there.
    void pset(double x, double y, std::optional<QColor> colour = {});
    // Angles in radians, 0 at three o'clock, counter-clockwise, measured as
    // the direction from the centre; without angles a full ellipse, filled
    // per FillStyle. ratio is height over width: below 1 `radius` is the
    // horizontal radius and the vertical one radius * ratio; otherwise
    // radius is the vertical one and the horizontal one radius / ratio.
    // The position moves to the centre.
    void circle(double x, double y, double radius, std::optional<QColor> colour = {}, std::optional<double> start = {},
        std::optional<double> end = {}, double ratio = 1.0);
    // Draws `image` with its top left at (x, y), size unchanged.
    void drawImage(double x, double y, const QImage& image);

    // --- text ---
    // Text is printed with its top at the current y. Opaque text
    // (FontTransparent off) first paints its background in BackColor, and
    // so does every stretch a tab passes over.
    void print(const QString& s); // prints and ends the line
    void printOn(const QString& s); // prints and stays on the line (";")
    void newLine(); // an empty print
    void tab(int column); // Tab(n)
    void setTabStops(std::vector<double> twips); // empty: every 8 columns
    const std::vector<double>& tabStops() const { return tabStops_; }
    double textWidth(const QString& s) const; // scale units
    // How far the boxes of `s`'s glyphs, printed on one line from the current
    // x, reach to the right of that x where it is shown (on a large screen a
    // device glyph's box may reach a little beyond the line's width); at
    // least its width. Read from the font's glyph boxes, nothing is drawn.
    // Scale units.
    double glyphBoxWidth(const QString& s) const;
    double textHeight(const QString& s) const; // scale units

    // Conversions between twips (1) and pixels (3).
    static double scaleValue(double v, int from, int to);

    // The images drawing goes to, for the layer's own use. Call changed()
    // after writing into them directly; modifyPixels does both and also keeps
    // the device images in step.
    std::vector<QImage*> targets();
    void changed(const QRect& pixelRect);
    // Runs fn on every target image; fn returns the pixel rectangle it changed.
    void modifyPixels(const std::function<QRect(QImage&)>& fn);

    // --- device resolution ---
    // Device pixels per logical pixel (the stage's zoom). Above 1 the canvas
    // also keeps its two images at device size: geometry is drawn on the
    // logical grid and enlarged block by block, so every zoom shows the
    // zoom-1 pattern and an exclusive-or erase or a fill hits the same
    // pixels; text and pictures are drawn at the device's own resolution.
    // The device images are made at the first drawing or blit after a change
    // of scale, so a canvas that is never drawn on costs nothing.
    double deviceScale() const { return deviceScale_; }
    void setDeviceScale(double s);
    // Where the canvas stands on its screen's logical grid: a picture box
    // at logical pixel o of its screen. Its device pixels then follow the
    // screen's blocks, so that the box's device image fills exactly the
    // device pixels the box covers on the screen, whatever its place.
    void setDeviceOrigin(QPoint logical);
    // The display image at device size; the logical one at scale 1. A null
    // image while the canvas is only its background colour.
    const QImage& deviceDisplay() const;
    // Logical pixel p covers device pixels floor((o + p) * s) - floor(o * s)
    // to floor((o + p + 1) * s) - floor(o * s) - 1, o the device origin.
    QRect toDevice(const QRect& logical) const;
    // The device position of a logical position, on the same mapping.
    QPointF toDevice(QPointF logical) const;

private:
    double toTwips(double v) const { return scaleMode_ == Pixels ? v * kTwipsPerPixel : v; }
    double fromTwips(double t) const { return scaleMode_ == Pixels ? t / kTwipsPerPixel : t; }
    // The canvas without drawing (`inSpare`: made in a spare image's memory).
    QImage background(bool inSpare = false) const;
    // Runs draw on every target image with antialiasing off, in exclusive-or
    // when DrawMode is 7 and honourDrawMode is set; bounds (pixels) is what
    // it may change.
    // `columns`, when given, names for each row the columns the drawing can
    // reach (first, last); the device images are kept in step only there.
    using RowColumns = std::function<std::pair<int, int>(int row)>;
    void paint(const QRect& bounds, const std::function<void(QPainter&)>& draw, bool honourDrawMode = true,
        bool mirrorToDevice = true, const RowColumns& columns = {});
    QPen pen(const QColor& colour) const;
    // The pieces of line(): a line, a box (outlined or filled), and a filled
    // box straight onto the device images.
    void strokeLine(QPoint a, QPoint b, const QColor& c);
    static RowColumns lineColumns(QPoint a, QPoint b, int w);
    void drawBox(QPoint a, QPoint b, const QColor& c, bool filled);
    void fillBoxOnDevice(const QRect& outer, const QColor& c);
    void drawRuns(const std::vector<TextRun>& runs);
    void ensureImages() const;
    void unstow() const;
    bool deviceActive() const { return deviceScale_ > 1.0; }
    int deviceStart(int logical, int origin) const;
    void dropDeviceImages();
    void dropImages();
    void ensureDevice() const;
    QImage* deviceFor(const QImage* logical) const;
    QImage deviceBackground() const;
    QImage sharpest(const QImage& picture) const;
    // Copies every logical pixel of r that differs from `before` (the same
    // rectangle as it was), and every one `covered` (the same rectangle, not
    // transparent where a drawing covered it) marks, to its device block;
    // with exclusive-or the device block is xored with the difference
    // instead. With `columns` only the columns it names for each row are
    // looked at.
    void mirror(const QImage& logical, const QImage& before, const QRect& r, QImage& device, bool exclusiveOr,
        const QImage* covered = nullptr, const RowColumns* columns = nullptr) const;
    void printText(const QString& s, bool endLine);
    void drawnOnDisplayOnly(const QRect& pixelRect);
    void keepAsSpare(QImage& image) const;
    QImage takeSpare(const QSize& size) const;
    void ownPixels(QImage& image) const;

    QSize size_;
    mutable QImage persistent_;
    mutable QImage display_;
    // Nothing drawn on the images since they were made from the background.
    mutable bool onlyBackground_ = false;
    // Nothing kept since then: the persistent image is the background.
    mutable bool keptIsBackground_ = false;
    // Where the display may differ from the kept drawing: what was drawn
    // with AutoRedraw off since the last refresh. Elsewhere they are equal.
    mutable QRect displayOnly_;
    // The kept drawing packed while the canvas is stowed, and its device
    // version when it had one.
    mutable bool stowed_ = false;
    mutable PackedImage packedKept_;
    mutable PackedImage packedDevice_;
    QImage picture_;
    QColor backColor_ = Qt::white;
    bool autoRedraw_ = false;
    QColor foreColor_ = Qt::black;
    QColor fillColor_ = Qt::black;
    int fillStyle_ = 1;
    int drawWidth_ = 1;
    int drawStyle_ = 0;
    int drawMode_ = CopyPen;
    int scaleMode_ = Twips;
    double x_ = 0; // current position, always twips
    double y_ = 0;
    QString fontName_ = QStringLiteral("MS Sans Serif");
    double fontSize_ = 8.25;
    bool fontBold_ = true;
    bool fontItalic_ = false;
    bool fontUnderline_ = false;
    bool fontTransparent_ = true;
    std::vector<double> tabStops_;
    double deviceScale_ = 1.0;
    mutable bool deviceValid_ = false;
    mutable QImage devicePersistent_;
    mutable QImage deviceDisplay_;
    // The last pictures made at the device's size, at most three and 3 MB.
    struct DeviceBackground {
        qint64 picture;
        double scale;
        QRgb backColor;
        QSize size;
        QImage image;
        bool sameAs(const DeviceBackground& o) const
        {
            return picture == o.picture && scale == o.scale && backColor == o.backColor && size == o.size;
        }
    };
    static constexpr size_t kDeviceBackgroundCacheCount = 3;
    static constexpr qsizetype kDeviceBackgroundCacheBytes = 3 * 1024 * 1024;
    mutable std::vector<DeviceBackground> deviceBackgrounds_;
    mutable std::array<QImage, 2> spares_; // images the canvas let go, their memory to be filled anew
    QPoint deviceOrigin_;
    // The device column and row where each logical one starts, for the
    // scale and origin they were worked out for (blockScale_ 0: none yet).
    mutable std::vector<int> columnStarts_;
    mutable std::vector<int> rowStarts_;
    mutable double blockScale_ = 0;
    std::vector<DrawRecord>* log_ = nullptr;
    QPainter* sink_ = nullptr;
};

// The frame pair every screen draws around its panels: four connected lines
// from (x2, y1) down, left, up and back; Raised has black right and bottom
// edges and white left and top ones, Sunken the reverse. The position ends
// at (x2, y1).
void Draw3DRaised(Canvas& c, double x1, double y1, double x2, double y2);
void Draw3DSunken(Canvas& c, double x1, double y1, double x2, double y2);

// The bevelled panel of the title bars, footers and login boxes: a raised
// frame round (x1, y1)-(x2, y2), a sunken one 30 twips outside it and a
// dark-grey box between the two; drawn with a line width of 1.
void DrawBevelledPanel(Canvas& c, double x1, double y1, double x2, double y2);

// Flood fill from a seed (scale units). flags 0: fill up to borderColor;
// flags 1: replace the connected area that has borderColor's colour.
// A seed on the border or outside the canvas fills nothing.
void floodFill(
    Canvas& c, double x, double y, const QColor& fillColor, int fillStyle, const QColor& borderColor, int flags);

// A box between two corners, in twips, in palette colour `colour` (0 to
// 15): filled, or as its outline.
void filledBox(Canvas& c, double x1, double y1, double x2, double y2, Palette colour);
void outlineBox(Canvas& c, double x1, double y1, double x2, double y2, Palette colour);

} // namespace ui
