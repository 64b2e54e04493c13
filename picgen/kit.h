#pragma once
// The drawing kit every lesson picture is drawn with.
//
// One drawing function draws its picture at every scale: picgen calls it
// three times, with a Kit at scale 1 (name.bmp), 2 (name@2x.bmp) and 3
// (name@3x.bmp). The function always works in LAYOUT pixels, the pixels of
// the 1x picture; the kit multiplies coordinates, line widths, arrowheads,
// hatch spacing, dash lengths and text sizes by the scale. Never look at
// scale() to draw something different; it is there for the rare case where
// a drawing needs to know the size of one device pixel.
//
// Coordinates
//   - (x, y) in layout pixels, x to the right, y down, (0, 0) the top-left
//     pixel. Integer coordinates name the CENTRE of a pixel: a 1 px line from
//     (0, 0) to (7, 0) covers exactly the pixels 0..7 of row 0 (at scale s:
//     device columns 0..8s-1, rows 0..s-1). Fractions are allowed.
//   - cells(x, y, w, h) and rect(x, y, w, h) take pixel cells: they cover
//     columns x..x+w-1 and rows y..y+h-1, like QRect.
//   - Angles are in degrees, 0 = pointing right (3 o'clock), POSITIVE =
//     COUNTER-CLOCKWISE on screen (the mathematical sense, as Qt's arcs).
//     Clockwise on screen ("rechtsom") is therefore a negative angle.
//   - translate()/rotate() move the drawing, with save()/restore() around
//     them. Text positions follow them; the glyphs stay upright.
//
// Ink: the 16 palette colours of the program (src/ui/palette.h), named
// below; pass an Ink wherever an ink is asked, or kNone for "no fill" /
// "no outline". Antialiasing is always off, so every pixel stays one of the
// 16 colours. Colour meanings and sizes of the house style:
//   Black outlines 1 px (2 px for the thick lines of simplified thread and
//   outer contours that would look faint); steel bodies White with a Black
//   outline; LightGrey ground edges and teeth of HSS tools; Yellow carbide
//   inserts, reamer teeth and drill lands; DarkGrey drill flutes; Maroon for
//   dimension letters (d, l, s ...); Red where a text says "rood".
//
// Text: Liberation Sans Bold, no antialiasing. Sizes kFigure (11 px,
// dimension figures and letters), kLabel (13 px), kLabel14 (14 px) and
// kCaption (16 px). In any text "_" lowers the run of letters and digits
// after it as an index (3 px lower, 2 px smaller): "D_1", "M_16". Write the
// decimal comma yourself, or use decimal(). Texts a pupil reads are not
// typed inside drawing code: put them in the group's *_texts.cpp table (see
// turning_texts.cpp) and pass them in.
//
// A drawing function has the form
//     void drawSomething(Kit& k)   // k.width() x k.height() layout pixels
// and starts on a white ground. Keep a 2 px white margin except where the
// geometry asks an edge to touch. See registry.h for how a group registers.
#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPointF>
#include <QPolygonF>
#include <QString>

#include <vector>

namespace picgen {

// Palette indices, the numbers the lesson texts use.
enum Ink : int {
    Black = 0,
    Navy = 1, // "blauw" of the screens' workpieces, inner thread
    Green = 2,
    Teal = 3,
    Maroon = 4, // dimension letters
    Purple = 5,
    Olive = 6,
    LightGrey = 7, // ground edges and teeth of HSS tools, "grijs"
    DarkGrey = 8, // drill flutes, "donkergrijs"
    Blue = 9, // "lichtblauw"
    LightGreen = 10,
    Cyan = 11,
    Red = 12, // "rood", "lichtrood"
    Magenta = 13,
    Yellow = 14, // carbide, reamer teeth, drill lands
    White = 15,
    kNone = -1, // no fill / no outline
};

QColor inkColour(int ink); // the palette colour, from ui::colour

// Text sizes of the house style, in layout pixels.
constexpr int kFigure = 11;
constexpr int kLabel = 13;
constexpr int kLabel14 = 14;
constexpr int kCaption = 16;

constexpr int kMargin = 2; // white margin around a picture
constexpr double kArrowLength = 7; // filled arrowheads 7 x 5
constexpr double kArrowWidth = 5;
constexpr double kHatchStep = 4; // 45 degree section hatching, 4 px apart

// A point turned about a centre by `degrees` (counter-clockwise on screen).
QPointF turned(QPointF p, QPointF centre, double degrees);
// "0,2": a number with `decimals` decimals and the decimal comma.
QString decimal(double value, int decimals);

class Kit {
public:
    // Draws on `target`, which must be width*scale x height*scale, RGB32.
    // The constructor fills it white.
    Kit(QImage& target, int width, int height, int scale);
    ~Kit();
    Kit(const Kit&) = delete;
    Kit& operator=(const Kit&) = delete;

    int width() const { return width_; } // layout pixels
    int height() const { return height_; }
    int scale() const { return scale_; }

    // --- Areas -----------------------------------------------------------
    void fill(int ink); // the whole picture
    void cells(int x, int y, int w, int h, int ink); // exact pixel block
    void pixel(int x, int y, int ink);
    // A box of cells with a 1 px outline on its outermost cells.
    void rect(int x, int y, int w, int h, int fillInk, int lineInk = Black, double lineWidth = 1);

    // --- Lines -----------------------------------------------------------
    // Lines run from pixel centre to pixel centre and include both end
    // pixels; joins are mitred. Width in layout pixels: an odd width is
    // centred on the line, an even one covers the line's pixels and the next
    // ones below (right of a steep line): a 2 px line at y covers y and y+1.
    void line(QPointF a, QPointF b, int ink = Black, double width = 1);
    void polyline(const QPolygonF& points, int ink = Black, double width = 1);
    // Dash-dot centre line: 6 on, 2 off, 1 on, 2 off.
    void centreLine(QPointF a, QPointF b, int ink = Black);
    // Hidden (dashed) line: 4 on, 2 off.
    void hiddenLine(QPointF a, QPointF b, int ink = Black);

    // --- Shapes (fill first, then outline on the boundary pixels) -----------
    void polygon(const QPolygonF& points, int fillInk, int lineInk = Black, double lineWidth = 1);
    void circle(QPointF centre, double radius, int fillInk, int lineInk = Black, double lineWidth = 1);
    void ellipse(QPointF centre, double rx, double ry, int fillInk, int lineInk = Black, double lineWidth = 1);
    // Any outline built in layout coordinates (arcs, curves, holes by the
    // odd-even rule).
    void path(const QPainterPath& shape, int fillInk, int lineInk = Black, double lineWidth = 1);
    // An open arc of a circle; start and span in degrees (see above).
    void arc(QPointF centre, double radius, double startDeg, double spanDeg, int ink = Black, double width = 1);

    // --- Sections --------------------------------------------------------
    // 45 degree hatching, 1 px lines kHatchStep apart, clipped to the region
    // (rising to the right; falling = true for the neighbouring part).
    void hatch(const QPolygonF& region, int ink = Black, bool falling = false);
    void hatch(const QPainterPath& region, int ink = Black, bool falling = false);

    // --- Arrows and dimensions ----------------------------------------------
    // Filled arrowhead 7 long and 5 wide with its point at `tip`, pointing
    // away from `from`.
    void arrowHead(QPointF tip, QPointF from, int ink = Black);
    // A straight arrow with its head at `to`.
    void arrow(QPointF from, QPointF to, int ink = Black, double width = 1);
    // A curved arrow along a circle, head at the end of the span.
    void arcArrow(QPointF centre, double radius, double startDeg, double spanDeg, int ink, double width = 2);
    // Dimension line between a and b with arrowheads at both ends pointing
    // outwards onto the extension lines, and `text` (kFigure) centred beside
    // it: above a horizontal line, left of a vertical one. Empty text: none.
    void dimension(QPointF a, QPointF b, const QString& text, int textInk = Black, int lineInk = Black);
    // Thin extension line (the same as line(), named for reading).
    void extension(QPointF a, QPointF b, int ink = Black) { line(a, b, ink, 1); }
    // A size with its deviations stacked small at its right ("40" then
    // "+0,3" over "-0,2"); `anchor` is the left end of the baseline box top.
    // Returns the width used, in layout pixels.
    int sizeWithDeviations(QPointF topLeft, const QString& size, const QString& upper, const QString& lower,
        int ink = Black, int sizePx = kFigure);

    // --- Thread (simplified, as in the workshop drawings) ------------------
    // Outer thread on a horizontal part between x1 and x2: thick 2 px lines
    // at the major diameter, thin lines at the minor one, thick end line at x2.
    void outerThread(double x1, double x2, double axisY, double majorRadius, double minorRadius);
    // Inner thread in section: thick lines at the minor diameter, thin at
    // the major one.
    void innerThread(double x1, double x2, double axisY, double majorRadius, double minorRadius);

    // --- Text ------------------------------------------------------------
    // Draws `text` at `anchor` with the given alignment (Qt::AlignLeft,
    // AlignHCenter, AlignRight combined with AlignTop, AlignVCenter,
    // AlignBottom). AlignLeft|AlignTop puts the text box's top-left corner on
    // the top-left of pixel `anchor`. Returns the box in layout pixels.
    QRectF text(QPointF anchor, const QString& text, int sizePx = kLabel, int ink = Black,
        Qt::Alignment align = Qt::AlignLeft | Qt::AlignTop);
    double textWidth(const QString& text, int sizePx = kLabel) const; // layout pixels
    double textHeight(int sizePx = kLabel) const;

    // --- Transforms ------------------------------------------------------
    void save();
    void restore();
    void translate(double dx, double dy);
    void rotate(double degrees, QPointF centre); // counter-clockwise

    // For anything the kit does not cover. The painter works in layout
    // pixels with pixel centres on whole numbers, antialiasing off; set
    // inks with inkColour() only, and scale pen widths by nothing.
    QPainter& painter() { return painter_; }

private:
    QPen pen(int ink, double width) const;
    void fillPath(const QPainterPath& shape, int ink);
    void strokePath(const QPainterPath& shape, int ink, double width);
    void dashes(QPointF a, QPointF b, int ink, const double* pattern, int count);
    void setLayoutTransform();

    QImage& target_;
    int width_;
    int height_;
    int scale_;
    QPainter painter_;
    QTransform user_; // translate/rotate of the drawing, layout pixels
    std::vector<QTransform> saved_;
};

// One band of a helix (a flute, a land, a tooth) over the visible half of a
// cylinder of radius r round the axis at row cy, seen from the side: the
// surface angles alpha .. alpha + width (radians) at the axial position a. A
// positive pitch is a right-hand helix, whose lines run from upper left to
// lower right; a negative pitch a left-hand one.
QPolygonF helixBand(double a, double cy, double r, double pitch, double alpha, double width);

// The flattened tang at the end of a Morse taper (drills, reamers), from x0
// to the taper at x1, half its height round the axis at row cy.
void tang(Kit& k, double x0, double x1, double cy, double half);

} // namespace picgen
