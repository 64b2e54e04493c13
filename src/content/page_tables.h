#pragma once
// The reference tables drawn on lesson pages: tap drills, socket-head cap
// screws, hexagon bolts, trapezoidal and metric threads and the ISO fits
// table. One routine per table, on any canvas in twips, so the lesson
// screen and the quiz screen draw the same table from the same rows
// (page_table_data.h). Each routine leaves the print position, font size
// and ink ready for the text that follows it, as its comment says.
#include "content/page_table_data.h"

#include <QRectF>

#include <optional>

namespace ui {
class Canvas;
}

namespace content {

// What every table routine may leave out.
struct TableOptions {
    // The table's own grey field (and black bar) under it; without it the
    // table is drawn on what the canvas shows.
    bool panel = true;
};

// Ends at (100, 5200), 12 points, black ink. The title takes the ink and
// size the canvas has at the call; headings and rows are blue.
void drawTapDrillTable(ui::Canvas& c, const TableOptions& options = {});

enum class BoltTable { SocketScrews, HexBolts };
struct BoltTableOptions : TableOptions {
    int letterInk = 4; // palette number of the heading letters; black for the rest
};
// Ends at (100, 5200), 12 points, black ink.
void drawBoltTable(ui::Canvas& c, BoltTable which, const BoltTableOptions& options = {});

// Both end at (100, 5200), 12 points, black ink.
void drawTrapezoidalThreadTable(ui::Canvas& c, const TableOptions& options = {});
void drawMetricThreadTable(ui::Canvas& c, const TableOptions& options = {});

// The ISO fits table on the left of the screen, x 0 to 5100.
struct IsoBandValues {
    int column = 0; // 0 to 6
    int row = 0; // 0 to 9
};
struct IsoTableOptions : TableOptions {
    IsoHalf half = IsoHalf::Shafts;
    bool switchFrame = true; // the frame round the "assen" and "GATEN" buttons
    // The column and row highlight at these values, in exclusive-or.
    std::optional<IsoBandValues> bands;
};
// Ends at (5300, 200), 12 points, black ink, line width 1, copy pen.
void drawIsoFitsTable(ui::Canvas& c, const IsoTableOptions& options);

// The highlight bands of the ISO table, in twips; each covers its frame and
// the gap after it, the column band also its heading cell.
QRectF isoColumnBand(int column);
QRectF isoRowBand(int row);
// One band as a white box in exclusive-or: drawn twice it leaves no trace.
void toggleIsoColumnBand(ui::Canvas& c, int column);
void toggleIsoRowBand(ui::Canvas& c, int row);

} // namespace content
