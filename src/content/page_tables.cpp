/*
 * Draws the reference tables of the lesson pages on a canvas: tap drills, socket-head screws and
 * hexagon bolts, trapezoidal and metric threads, and the ISO fits table for either half. Each
 * routine paints an optional grey panel, then frames and lines, then headings and the rows of
 * page_table_data by tabbing to print columns. All layout rests on the canvas's current position:
 * cell stays on the line and lastCell ends it, so the order of calls within a row fixes where each
 * value lands. The first four tables end with toPageText; the fits table ends at its own position
 * and puts the pen back to width 1 and copy mode, after its bands have been inverted by XOR.
 */
#include "content/page_tables.h"

#include "content/page_tables_texts.h"
#include "content/thread_table_geometry.h"

#include "ui/canvas.h"
#include "ui/palette.h"

namespace content {

namespace {

using ui::BoxKind;
using ui::colour;
using ui::Palette;

// Moves the print position to (x, y) in the canvas's units, the twips the layout numbers below are
// given in.
void at(ui::Canvas& c, double x, double y)
{
    c.setCurrentX(x);
    c.setCurrentY(y);
}

// Tab(n), then the text, staying on the line.
void cell(ui::Canvas& c, int column, QStringView text)
{
    c.tab(column);
    c.printOn(text.toString());
}

// Tab(n), then the text, ending the line.
void lastCell(ui::Canvas& c, int column, QStringView text)
{
    c.tab(column);
    c.print(text.toString());
}

// Puts the canvas back at the page's text position (100, 5200) in 12-point black, so text printed
// after a table does not take on the table's font or colour.
void toPageText(ui::Canvas& c)
{
    at(c, 100, 5200);
    c.setFontSize(12);
    c.setForeColor(colour(Palette::black));
}

// A lowered index digit of the 10-point thread-table headings.
void indexDigit(ui::Canvas& c, QStringView digit)
{
    // Drops 90 twips and prints at 8 points, then rises and sets 10 points again; the restored
    // size is fixed at 10, not the size that was current before the call.
    c.setCurrentY(c.currentY() + 90);
    c.setFontSize(8);
    c.printOn(digit.toString());
    c.setCurrentY(c.currentY() - 90);
    c.setFontSize(10);
}

// The thread tables' title box: a sunken frame of four lines.
void threadTitleBox(ui::Canvas& c)
{
    // line draws the left edge and each lineTo continues from the previous end: black left and
    // top, white right and bottom give the sunken look, so the order of the four calls matters.
    c.line(5100, 480, 5100, 60, colour(Palette::black));
    c.lineTo(9540, 60, colour(Palette::black));
    c.lineTo(9540, 480, colour(Palette::white));
    c.lineTo(5100, 480, colour(Palette::white));
}

// The horizontal lines of both thread tables: under the header and under
// every row.
void threadTableRows(ui::Canvas& c)
{
    using namespace thread_table;
    // k runs 0 to kRows inclusive, so besides the header line kRows + 1 lines are drawn and the
    // last row is closed at rowTop(kRows).
    c.line(kLeft, kHeaderTop, kRight, kHeaderTop, colour(Palette::black));
    for (int k = 0; k <= kRows; ++k)
        c.line(kLeft, rowTop(k), kRight, rowTop(k), colour(Palette::black));
}

void threadTitle(ui::Canvas& c, QStringView title)
{
    // The size is 8 when tab(62) is taken and becomes 16 only afterwards, so the stop is reached
    // at the small size and only the title is large.
    at(c, 0, 90);
    c.setFontSize(8);
    c.setForeColor(colour(Palette::blue));
    c.tab(62);
    c.setFontSize(16);
    c.print(title.toString());
}

// A thread table's row k stands this far below its band's top, so the
// 10-point line lies inside the band of 285 twips.
constexpr double kThreadRowInset = 20;
// Baseline y of the heading line of both thread tables.
constexpr double kThreadHeaderTop = 945;

// Row k starts at the left margin, kThreadRowInset below the top of its band.
void startThreadRow(ui::Canvas& c, int k) { at(c, 0, thread_table::rowTop(k) + kThreadRowInset); }

// --- ISO fits table ---

constexpr double kIsoBandColumnLeft = 1634;
// Column k's frame runs from 1635 + 490k to 475 twips further, leaving a 15-twip gap; the band
// from 1634 + 490k spans the full 490, so it covers the frame's edges.
constexpr double kIsoColumnPitch = 490;
constexpr double kIsoRowTop = 1890;
// Rows repeat every 500 twips while a row frame is 485 tall; row 3's frame spans 3390 to 3875.
constexpr double kIsoRowPitch = 500;
// The three lines of row r (upper deviations, size range, lower
// deviations) are printed around y_r, so that all three lie in the row's
// frame (1890 + 500r to 2375 + 500r).
constexpr double kIsoFirstRowY = 2050;

// Where a fit column's heading goes: the tab stop, then a shift in twips added after tabbing,
// positive to the right.
struct IsoHeading {
    int tab;
    double nudge;
};
constexpr std::array<IsoHeading, kIsoColumns> kShaftHeadingTabs {
    {{14, 0}, {17, 140}, {21, 45}, {25, 0}, {28, 130}, {32, 0}, {36, -45}}};
// "N6" is wider than "n6": it stands 45 twips right of its stop, not 130,
// so that it ends inside its heading cell.
constexpr std::array<IsoHeading, kIsoColumns> kHoleHeadingTabs {
    {{14, -45}, {18, -75}, {21, 120}, {25, -45}, {28, 45}, {32, 0}, {36, -45}}};
// The common stop of each fit column's deviations, used by isoTab wherever none of its special
// cases applies.
constexpr std::array<int, kIsoColumns> kIsoValueTabs {20, 26, 31, 37, 42, 47, 53};

// The print column of a deviation: the common stop of its column, or one
// column left where the wider value needs it.
int isoTab(IsoHalf half, int column, int row, bool upper)
{
    // The cases are tried in order. Shafts, upper, column 3 (k6): row 0 gets kIsoValueTabs[3] =
    // 37, rows 1 and up get 36. Holes, lower, column 1 (H7) always gets 27. Holes, column 0 (D9)
    // gets 19 where its data carries a leading blank: upper from row 3 (" +117"), lower from row 5
    // (" +100"). For holes the upper column 6 case yields 53, the same as the default.
    const bool shafts = half == IsoHalf::Shafts;
    if (shafts && upper && column == 3 && row >= 1)
        return 36;
    if (upper && column == 6 && row >= 8)
        return shafts ? 52 : kIsoValueTabs[6];
    if (!shafts && !upper) {
        if (column == 1)
            return 27;
        if (column == 3 && row >= 1)
            return 36;
        if (column == 6 && row >= 8)
            return 52;
    }
    if (!shafts && column == 0 && ((upper && row >= 3) || (!upper && row >= 5)))
        return 19;
    return kIsoValueTabs[column];
}

// The shafts half is hole-basis (H7), so its base cell shows the hole word, and the holes half the
// shaft word.
void isoHeaderText(ui::Canvas& c, IsoHalf half)
{
    const bool shafts = half == IsoHalf::Shafts;
    // "Nominale" over "maat" in the size heading cell, the basis word in
    // the base heading cell and the half's name in the legend cell.
    at(c, 0, 850);
    c.setFontSize(8);
    c.setForeColor(colour(Palette::blue));
    cell(c, 3, texts::kNominal);
    c.tab(14);
    c.setCurrentX(c.currentX() + 15);
    c.setForeColor(colour(Palette::magenta));
    c.printOn((shafts ? texts::kHoleWord : texts::kShaftWord).toString());
    // Tab 33 is taken at 8 points, then the size goes to 16 and y up to 780, so the half's name
    // prints large and higher than the basis word.
    c.tab(33);
    c.setFontSize(16);
    c.setCurrentY(780);
    c.setForeColor(colour(Palette::black));
    c.print((shafts ? texts::kShafts : texts::kHoles).toString());

    at(c, 0, 1085);
    c.setFontSize(8);
    c.setForeColor(colour(Palette::blue));
    cell(c, 3, texts::kSize);
    // The kind words stand over the three raised cells from isoFrames: clearance over columns 0-1
    // (1630-2600), transition over columns 2-4 (2615-4070), interference over columns 5-6
    // (4085-5050).
    c.setCurrentY(1235);
    c.setForeColor(colour(Palette::magenta));
    cell(c, 23, texts::kClearance);
    cell(c, 32, texts::kTransition);
    lastCell(c, 50, texts::kInterference);
    // "bov." and "t/m" over the two halves of the size column, one line in
    // the middle of their cells.
    c.setCurrentY(1500);
    c.setForeColor(colour(Palette::blue));
    cell(c, 3, texts::kOver);
    lastCell(c, 8, texts::kUpTo);
}

// Headings print on the line at y 1500 with per-column nudges; only the last one, with print, ends
// the line.
void isoColumnHeadings(ui::Canvas& c, IsoHalf half)
{
    const bool shafts = half == IsoHalf::Shafts;
    at(c, 0, 1500);
    c.setFontSize(12);
    c.setForeColor(colour(Palette::magenta));
    cell(c, 10, isoBaseHeading(half));
    c.setForeColor(colour(Palette::black));
    const auto& tabs = shafts ? kShaftHeadingTabs : kHoleHeadingTabs;
    const auto headings = isoFitHeadings(half);
    for (int k = 0; k < kIsoColumns; ++k) {
        c.tab(tabs[k].tab);
        c.setCurrentX(c.currentX() + tabs[k].nudge);
        if (k + 1 < kIsoColumns)
            c.printOn(headings[k].toString());
        else
            c.print(headings[k].toString());
    }
}

// The column frames from 1890 down are drawn after the row frames, so they lie on top where both
// overlap.
void isoFrames(ui::Canvas& c)
{
    ui::Draw3DRaised(c, 100, 100, 5050, 600);
    ui::Draw3DRaised(c, 100, 800, 1085, 6890);
    ui::Draw3DRaised(c, 1100, 800, 1620, 6890);
    ui::Draw3DRaised(c, 1630, 800, 5050, 1465);
    ui::Draw3DSunken(c, 115, 815, 1060, 1300);
    ui::Draw3DSunken(c, 1115, 815, 1605, 1300);
    ui::Draw3DSunken(c, 1645, 815, 5035, 1200);
    ui::Draw3DRaised(c, 1630, 1200, 2600, 1465);
    ui::Draw3DRaised(c, 2615, 1200, 4070, 1465);
    ui::Draw3DRaised(c, 4085, 1200, 5050, 1465);
    for (int k = 0; k < kIsoColumns; ++k) {
        const double x = 1635 + kIsoColumnPitch * k;
        ui::Draw3DRaised(c, x, 1480, x + 475, 1875);
    }
    for (int r = 0; r < kIsoRows; ++r) {
        const double y = kIsoRowTop + kIsoRowPitch * r;
        ui::Draw3DRaised(c, 100, y, 5050, y + 485);
    }
    // A black and a white line side by side form a groove that splits the size column into its
    // "bov." and "t/m" halves.
    c.line(570, 1315, 570, 6890, colour(Palette::black));
    c.line(585, 1315, 585, 6890, colour(Palette::white));
    for (int k = 0; k < kIsoColumns; ++k) {
        const double x = 1635 + kIsoColumnPitch * k;
        ui::Draw3DRaised(c, x, 1890, x + 475, 6890);
    }
}

// Each row prints its size range at y, its upper deviations 100 twips higher and its lower
// deviations on the following line, all within the row's frame.
void drawIsoRows(ui::Canvas& c, IsoHalf half)
{
    const bool shafts = half == IsoHalf::Shafts;
    c.setFontSize(8);
    const auto rows = isoRows(half);
    for (int r = 0; r < kIsoRows; ++r) {
        const IsoRow& row = rows[r];
        const double y = kIsoFirstRowY + kIsoRowPitch * r;
        at(c, 0, y);
        c.setForeColor(colour(Palette::blue));
        // A three-character lower bound such as "100" starts one column left (3), shorter ones at
        // 4.
        const bool wideLower = row.over.size() == 3;
        cell(c, wideLower ? 3 : 4, row.over);
        // The upper bound ends at the same place whatever its length: "6" at 10, "10" at 9, "100"
        // at 8.
        cell(c, row.upTo.size() == 1 ? 10 : row.upTo.size() == 2 ? 9 : 8, row.upTo);

        c.setCurrentY(c.currentY() - 100);
        c.setForeColor(colour(Palette::magenta));
        // In the shafts half the base upper ("+12") goes to 14 and the lower ("0") to 16; in the
        // holes half the "0" is the upper and is at 16, so the lone zero always stands two columns
        // right.
        cell(c, shafts ? 14 : 16, row.base.upper);
        c.setForeColor(colour(Palette::black));
        for (int k = 0; k < kIsoColumns; ++k)
            cell(c, isoTab(half, k, r, true), row.fits[k].upper);

        // The base column's stop lies left of the position: the lower
        // deviations start on the next line.
        c.setCurrentY(c.currentY() + 10);
        c.setForeColor(colour(Palette::magenta));
        cell(c, shafts ? 16 : 14, row.base.lower);
        c.setForeColor(colour(Palette::black));
        for (int k = 0; k < kIsoColumns; ++k) {
            if (k + 1 < kIsoColumns)
                cell(c, isoTab(half, k, r, false), row.fits[k].lower);
            else
                lastCell(c, isoTab(half, k, r, false), row.fits[k].lower);
        }
    }
}

// Filling white in XOR mode inverts what lies under the box, so drawing the same box twice
// restores it; the previous draw mode is put back afterwards.
void xorBox(ui::Canvas& c, const QRectF& box)
{
    const int mode = c.drawMode();
    c.setDrawMode(ui::Canvas::XorPen);
    ui::filledBox(c, box.left(), box.top(), box.right(), box.bottom(), Palette::white);
    c.setDrawMode(mode);
}

} // namespace

// The optional panel is light grey with a black strip along its left side.
void drawTapDrillTable(ui::Canvas& c, const TableOptions& options)
{
    if (options.panel) {
        ui::filledBox(c, 6000, 0, 9600, 5040, Palette::lightGrey);
        ui::filledBox(c, 5955, 0, 5985, 5040, Palette::black);
    }
    ui::Draw3DSunken(c, 6100, 200, 9500, 4300);
    ui::Draw3DRaised(c, 6250, 400, 9350, 800);
    at(c, 6500, 450);
    c.print(texts::kTapDrillTitle.toString());
    ui::Draw3DRaised(c, 6250, 1000, 9350, 4200);
    c.setFontSize(10);
    c.setForeColor(colour(Palette::blue));
    at(c, 6500, 1100);
    c.printOn(texts::kDesignation.toString());
    lastCell(c, 68, texts::kDrillSize);

    const auto rows = tapDrillRows();
    // The eight tap-drill rows print in two framed blocks of four, rows[block * 4 + i], so the
    // table must hold at least eight rows; each block's first line is 80 below its top.
    const double blockTop[2] = {1400, 2700};
    for (int block = 0; block < 2; ++block) {
        ui::Draw3DSunken(c, 6350, blockTop[block], 9250, blockTop[block] + 1100);
        at(c, 6700, blockTop[block] + 80);
        for (int i = 0; i < 4; ++i) {
            const PageTapDrillRow& row = rows[block * 4 + i];
            cell(c, 58, row.designation);
            lastCell(c, 72, row.drill);
        }
    }
    toPageText(c);
}

// The letters of the heading print in options.letterInk, the rest in black; every row then prints
// its seven cells at its own tabs.
void drawBoltTable(ui::Canvas& c, BoltTable which, const BoltTableOptions& options)
{
    if (options.panel) {
        ui::filledBox(c, 30, 3055, 6270, 5030, Palette::lightGrey);
        ui::filledBox(c, 6300, 3000, 6330, 5055, Palette::black);
    }
    at(c, 100, 3150);
    c.setFontSize(10);
    cell(c, 3, texts::kDesignation);
    c.tab(16);
    c.setForeColor(colour(Palette(options.letterInk)));
    c.printOn(texts::kLengthLetter.toString());
    c.setForeColor(colour(Palette::black));
    c.printOn(texts::kLengthRange.toString());
    c.setForeColor(colour(Palette(options.letterInk)));
    cell(c, 27, texts::kLetterS);
    cell(c, 33, texts::kLetterE);
    cell(c, 38, texts::kLetterK);
    cell(c, 43, texts::kLetterM);
    lastCell(c, 48, texts::kLetterB);
    c.setForeColor(colour(Palette::black));
    // An 80-twip gap between the heading line and the first row.
    c.setCurrentY(c.currentY() + 80);

    for (const BoltRow& row : which == BoltTable::SocketScrews ? socketScrewRows() : hexBoltRows()) {
        const QStringView cells[7] = {row.designation, row.l, row.s, row.e, row.k, row.m, row.b};
        for (int i = 0; i < 6; ++i)
            cell(c, row.tabs[i], cells[i]);
        lastCell(c, row.tabs[6], cells[6]);
    }

    ui::outlineBox(c, 150, 3100, 6100, 4905, Palette::black);
    // A box with equal top and bottom is a single horizontal line; y 3465, 3705, ... 4665 gives
    // six row separators.
    for (double y = 3465; y <= 4665; y += 240)
        ui::outlineBox(c, 150, y, 6100, y, Palette::black);
    // The left and right edges of these three boxes supply the vertical column lines.
    ui::outlineBox(c, 1550, 3100, 2800, 4905, Palette::black);
    ui::outlineBox(c, 3450, 3100, 4200, 4905, Palette::black);
    ui::outlineBox(c, 4800, 3100, 5450, 4905, Palette::black);
    toPageText(c);
}

void drawTrapezoidalThreadTable(ui::Canvas& c, const TableOptions& options)
{
    using namespace thread_table;
    if (options.panel)
        ui::filledBox(c, kFieldLeft, 0, kFieldRight, kFieldBottom, Palette::lightGrey);
    threadTitleBox(c);
    // The trapezoidal table's column lines are at fixed x; the metric table takes kColumnEdges
    // instead.
    for (double x : {6090, 6500, 6970, 7570, 8200, 8800})
        c.line(x, kHeaderTop, x, kGridBottom, colour(Palette::black));
    threadTableRows(c);
    threadTitle(c, texts::kTrapezoidalTitle);

    c.setFontSize(10);
    c.setCurrentY(kThreadHeaderTop);
    c.tab(43);
    c.setFontSize(8);
    c.setCurrentX(c.currentX() + 30);
    c.printOn(texts::kDesignation.toString());
    c.setFontSize(10);
    // The designation is printed at 8 points; the remaining headings then continue 30 twips higher
    // at 10 points.
    c.setCurrentY(c.currentY() - 30);
    cell(c, 53, texts::kLetterP);
    cell(c, 57, texts::kLetterD);
    cell(c, 61, texts::kLetterD);
    indexDigit(c, texts::kIndex1);
    cell(c, 66, texts::kLetterBigD);
    cell(c, 71, texts::kLetterBigD);
    indexDigit(c, texts::kIndex1);
    cell(c, 75, texts::kLetterD);
    indexDigit(c, texts::kIndex2);
    c.printOn(texts::kAndBigD.toString());
    indexDigit(c, texts::kIndex2);

    const auto rows = trapezoidalRows();
    for (int k = 0; k < int(rows.size()); ++k) {
        const TrapezoidalRow& row = rows[k];
        startThreadRow(c, k);
        cell(c, 44, row.designation);
        cell(c, 53, row.p);
        cell(c, 56, row.d);
        // Narrower values stand one column further right.
        cell(c, row.d1.size() <= 3 ? 61 : 60, row.d1);
        cell(c, 65, row.bigD);
        cell(c, row.bigD1.size() == 1 ? 71 : 70, row.bigD1);
        lastCell(c, row.d2.size() == 1 ? 77 : 76, row.d2);
    }
    toPageText(c);
}

void drawMetricThreadTable(ui::Canvas& c, const TableOptions& options)
{
    using namespace thread_table;
    if (options.panel)
        ui::filledBox(c, kFieldLeft, 0, kFieldRight, kFieldBottom, Palette::lightGrey);
    threadTitleBox(c);
    for (int edge = 1; edge < kColumns; ++edge)
        c.line(kColumnEdges[edge], kHeaderTop, kColumnEdges[edge], kGridBottom, colour(Palette::black));
    threadTableRows(c);
    threadTitle(c, texts::kMetricTitle);

    c.setFontSize(10);
    c.setCurrentY(kThreadHeaderTop);
    c.tab(44);
    c.setFontSize(8);
    c.printOn(texts::kDesignation.toString());
    c.setFontSize(10);
    cell(c, 54, texts::kLetterP);
    cell(c, 58, texts::kOuterBoth);
    cell(c, 65, texts::kLetterD);
    indexDigit(c, texts::kIndex1);
    cell(c, 70, texts::kLetterBigD);
    indexDigit(c, texts::kIndex1);
    cell(c, 75, texts::kLetterD);
    indexDigit(c, texts::kIndex2);
    c.printOn(texts::kAndBigD.toString());
    indexDigit(c, texts::kIndex2);

    const auto rows = metricRows();
    for (int k = 0; k < int(rows.size()); ++k) {
        const MetricRow& row = rows[k];
        startThreadRow(c, k);
        cell(c, 45, row.designation);
        cell(c, 53, row.p);
        // Right-aligned by length: d "10" at 59, "3" at 60; five-character cores such as "10,11"
        // one column left of "8,16".
        cell(c, row.d.size() == 2 ? 59 : 60, row.d);
        cell(c, row.d1.size() == 5 ? 63 : 64, row.d1);
        cell(c, row.bigD1.size() == 5 ? 69 : 70, row.bigD1);
        lastCell(c, row.d2.size() == 5 ? 75 : 76, row.d2);
    }
    toPageText(c);
}

// Headings, frames and rows are drawn before any band, so the XOR bands invert the finished table
// and the toggle functions can later remove them.
void drawIsoFitsTable(ui::Canvas& c, const IsoTableOptions& options)
{
    const IsoHalf half = options.half;
    if (options.panel)
        ui::filledBox(c, 0, 0, 5100, 7615, Palette::lightGrey);
    if (options.switchFrame) {
        ui::Draw3DSunken(c, 5350, 5350, 7700, 7000);
        ui::Draw3DRaised(c, 5380, 5380, 7670, 6970);
    }
    at(c, 100, 180);
    c.setFontSize(16);
    c.setForeColor(colour(Palette::black));
    c.tab(3);
    c.printOn(texts::kIsoTitle.toString());
    c.print((half == IsoHalf::Shafts ? texts::kShafts : texts::kHoles).toString());

    isoHeaderText(c, half);
    isoColumnHeadings(c, half);
    isoFrames(c);
    drawIsoRows(c, half);

    if (options.bands) {
        toggleIsoColumnBand(c, options.bands->column);
        toggleIsoRowBand(c, options.bands->row);
    }
    at(c, 5300, 200);
    c.setFontSize(12);
    c.setForeColor(colour(Palette::black));
    // Pen width 1 and copy mode are set regardless of the bands, so later drawing is not XOR.
    c.setDrawWidth(1);
    c.setDrawMode(ui::Canvas::CopyPen);
}

// Spans the column from its heading frame (1480) to the bottom of the table; column 0 runs from x
// 1634 to 2124.
QRectF isoColumnBand(int column)
{
    const double x = kIsoBandColumnLeft + kIsoColumnPitch * column;
    return QRectF(QPointF(x, 1480), QPointF(x + 490, 6890));
}

// The full table width, 500 tall; row 0 spans y 1890 to 2390.
QRectF isoRowBand(int row)
{
    const double y = kIsoRowTop + kIsoRowPitch * row;
    return QRectF(QPointF(100, y), QPointF(5050, y + 500));
}

void toggleIsoColumnBand(ui::Canvas& c, int column) { xorBox(c, isoColumnBand(column)); }
void toggleIsoRowBand(ui::Canvas& c, int row) { xorBox(c, isoRowBand(row)); }

} // namespace content
