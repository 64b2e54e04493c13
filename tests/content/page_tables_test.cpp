// The reference tables as drawn: every printed item inside its grid cell at
// the screens' font metrics, the data rows in their own cells, and the state
// each table leaves for the page text.
#include "content/page_tables.h"
#include "content/thread_table_geometry.h"

#include "ui/canvas.h"
#include "ui/palette.h"

#include <QFontMetrics>

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <vector>

namespace {

using content::IsoHalf;
using ui::colour;
using ui::DrawRecord;
using ui::Palette;
using ui::px;

// A cell in twips: left, top, right, bottom.
struct Cell {
    double x1, y1, x2, y2;
};

// The pixels a printed item inks, from the glyph font at its size.
QRect inkOf(ui::Canvas& c, const DrawRecord& r)
{
    // The canvas's own size is saved and put back, so measuring an item changes nothing for later
    // drawing or for the next inkOf call; only the metrics are read at the item's size.
    const double size = c.fontSize();
    c.setFontSize(r.fontSize);
    const QFontMetrics fm(c.font());
    c.setFontSize(size);
    // Leading blanks move the ink right by their advance.
    const QString ink = r.text.trimmed();
    // Only the trimmed text's ink is boxed, so the advance of the blanks before its first
    // character shifts the box right: for " 12" the box of "12" moves by the width of one blank.
    // The text must hold a non-blank character, which is why expectContained skips blank items.
    const int lead = fm.horizontalAdvance(r.text.left(r.text.indexOf(ink.at(0))));
    const QRect tight = fm.tightBoundingRect(ink);
    // tightBoundingRect measures from the baseline, with negative tops above it; adding the ascent
    // to the item's top y puts the baseline there and the box in canvas pixels.
    return tight.translated(px(r.x1) + lead, px(r.y1) + fm.ascent());
}

// Strictly inside: no inked pixel on or beyond the cell's lines.
bool inside(const QRect& ink, const Cell& cell)
{
    // The comparisons are strict, so ink on the very pixel of a grid line counts as outside.
    return ink.left() > px(cell.x1) && ink.right() < px(cell.x2) && ink.top() > px(cell.y1)
        && ink.bottom() < px(cell.y2);
}

struct Drawn {
    std::vector<DrawRecord> log;
    // Only Text records are kept, in drawing order; expectContained relies on that order to take
    // the last items as the data.
    std::vector<DrawRecord> texts() const
    {
        std::vector<DrawRecord> t;
        for (const auto& r : log)
            if (r.kind == DrawRecord::Text)
                t.push_back(r);
        return t;
    }
};

// The log is attached only while the table draws and is detached before returning, so the canvas
// never keeps a pointer into the local d. The size is set to 12 first so each table starts from
// the same size.
Drawn draw(ui::Canvas& c, const std::function<void(ui::Canvas&)>& table)
{
    Drawn d;
    c.setDrawLog(&d.log);
    c.setFontSize(12);
    table(c);
    c.setDrawLog(nullptr);
    return d;
}

// Cells of a grid given by its column edges and row edges.
std::vector<Cell> grid(const std::vector<double>& xs, const std::vector<double>& ys)
{
    std::vector<Cell> cells;
    // Cells come row by row, left to right; n edges give n - 1 cells, and lists with fewer than
    // two edges give none.
    for (size_t i = 0; i + 1 < ys.size(); ++i)
        for (size_t j = 0; j + 1 < xs.size(); ++j)
            cells.push_back({xs[j], ys[i], xs[j + 1], ys[i + 1]});
    return cells;
}

// Every item inside one of the cells, and the last rows*columns items each
// in its own data cell, row by row.
void expectContained(ui::Canvas& c, const Drawn& d, const std::vector<Cell>& cells,
    const std::function<Cell(int row, int column)>& dataCell, int rows, int columns)
{
    const auto texts = d.texts();
    for (const auto& r : texts) {
        // Blank items have no ink to place.
        if (r.text.trimmed().isEmpty())
            continue;
        const QRect ink = inkOf(c, r);
        bool found = false;
        for (const Cell& cell : cells)
            found = found || inside(ink, cell);
        EXPECT_TRUE(found) << r.text.toStdString() << " at " << r.x1 << ", " << r.y1;
    }
    // Stops before first could go negative and index before the list.
    ASSERT_GE(int(texts.size()), rows * columns);
    // The data are taken to be the last rows * columns items, row by row: in the metric table 13 *
    // 6 = 78 items, and item 7 belongs to row 7 / 6 = 1, column 7 % 6 = 1.
    const int first = int(texts.size()) - rows * columns;
    for (int i = 0; i < rows * columns; ++i) {
        const auto& r = texts[first + i];
        const Cell cell = dataCell(i / columns, i % columns);
        EXPECT_TRUE(inside(inkOf(c, r), cell))
            << r.text.toStdString() << " row " << i / columns << " column " << i % columns << " ink "
            << inkOf(c, r).left() << ".." << inkOf(c, r).right() << ", " << inkOf(c, r).top() << ".."
            << inkOf(c, r).bottom() << " cell " << cell.x1 << ".." << cell.x2;
    }
}

TEST(PageTables, EveryItemOfEveryTableLiesInsideItsCell)
{
    namespace tt = content::thread_table;
    // The heading band runs from kHeaderTop to rowTop(0); after it come the edges rowTop(0) to
    // rowTop(kRows).
    std::vector<double> threadRows {tt::kHeaderTop};
    for (int k = 0; k <= tt::kRows; ++k)
        threadRows.push_back(tt::rowTop(k));
    // The title is not part of the grid, so each thread table adds it as one more allowed cell.
    const Cell threadTitle {5100, 60, 9540, 480};
    auto threadCell = [&](const std::vector<double>& xs) {
        // xs is captured by value because the returned lambda is used after threadCell has
        // returned.
        return [xs](int row, int column) {
            return Cell {xs[column], tt::rowTop(row), xs[column + 1], tt::rowBottom(row)};
        };
    };
    {
        SCOPED_TRACE("metric");
        ui::Canvas c;
        const Drawn d = draw(c, [](ui::Canvas& c) { content::drawMetricThreadTable(c); });
        const std::vector<double> xs(tt::kColumnEdges.begin(), tt::kColumnEdges.end());
        auto cells = grid(xs, threadRows);
        cells.push_back(threadTitle);
        expectContained(c, d, cells, threadCell(xs), 13, 6);
    }
    {
        SCOPED_TRACE("trapezoidal");
        ui::Canvas c;
        const Drawn d = draw(c, [](ui::Canvas& c) { content::drawTrapezoidalThreadTable(c); });
        // Eight edges give the seven columns passed below.
        const std::vector<double> xs {5040, 6090, 6500, 6970, 7570, 8200, 8800, 9630};
        auto cells = grid(xs, threadRows);
        cells.push_back(threadTitle);
        expectContained(c, d, cells, threadCell(xs), 13, 7);
    }
    // Eight column edges make seven columns. The row edges are 3100, then 3465 to 4665 in steps of
    // 240 (six edges), then 4905: a heading band and six data rows, so data row r lies between
    // boltYs[r + 1] and boltYs[r + 2].
    const std::vector<double> boltXs {150, 1550, 2800, 3450, 4200, 4800, 5450, 6100};
    std::vector<double> boltYs {3100};
    for (double y = 3465; y <= 4665; y += 240)
        boltYs.push_back(y);
    boltYs.push_back(4905);
    for (auto which : {content::BoltTable::SocketScrews, content::BoltTable::HexBolts}) {
        SCOPED_TRACE(which == content::BoltTable::HexBolts ? "hexagon bolts" : "socket screws");
        ui::Canvas c;
        const Drawn d = draw(c, [which](ui::Canvas& c) { content::drawBoltTable(c, which); });
        // "l " and "van t/m" share the length column's heading cell.
        expectContained(
            c, d, grid(boltXs, boltYs),
            [&](int row, int column) {
                return Cell {boltXs[column], boltYs[row + 1], boltXs[column + 1], boltYs[row + 2]};
            },
            6, 7);
    }
    {
        SCOPED_TRACE("tap drills");
        ui::Canvas c;
        const Drawn d = draw(c, [](ui::Canvas& c) { content::drawTapDrillTable(c); });
        const Cell title {6250, 400, 9350, 800};
        const Cell headings {6250, 1000, 9350, 1400};
        // Rows 0-3 map to the first block and rows 4-7 to the second through row / 4; the column
        // is ignored, so both items of a row need only lie in their block.
        const Cell blocks[2] = {{6350, 1400, 9250, 2500}, {6350, 2700, 9250, 3800}};
        expectContained(
            c, d, {title, headings, blocks[0], blocks[1]}, [&](int row, int) { return blocks[row / 4]; }, 8, 2);
    }
    for (IsoHalf half : {IsoHalf::Shafts, IsoHalf::Holes}) {
        SCOPED_TRACE(half == IsoHalf::Shafts ? "ISO shafts" : "ISO holes");
        ui::Canvas c;
        content::IsoTableOptions options;
        options.half = half;
        const Drawn d = draw(c, [&](ui::Canvas& c) { content::drawIsoFitsTable(c, options); });
        // Fit column k starts at 1635 and is 475 wide, with a step of 490; k = 6 gives 4575 to
        // 5050.
        auto column = [](int k) { return std::pair<double, double> {1635 + 490.0 * k, 2110 + 490.0 * k}; };
        auto rowTop = [](int r) { return 1890 + 500.0 * r; };
        std::vector<Cell> cells {
            {100, 100, 5050, 600}, // title
            {115, 815, 1060, 1300}, // size heading
            {1115, 815, 1605, 1300}, // base heading
            {1645, 815, 5035, 1200}, // legend over the fits
            {1630, 1200, 2600, 1465}, // LOS
            {2615, 1200, 4070, 1465}, // OVERGANG
            {4085, 1200, 5050, 1465}, // VAST
            {100, 1300, 570, 1890}, // "bov."
            {585, 1300, 1085, 1890}, // "t/m"
            {1100, 1300, 1620, 1890}, // base column heading
        };
        for (int k = 0; k < 7; ++k)
            cells.push_back({column(k).first, 1480, column(k).second, 1875});
        // Per row: the size range's two halves, the base column and the fits.
        auto dataCell = [&](int r, int i) {
            // Rows are 500 apart with 485-high cells; row 0 begins at 1890.
            const double y1 = rowTop(r);
            const double y2 = y1 + 485;
            if (i == 0)
                return Cell {100, y1, 570, y2};
            if (i == 1)
                return Cell {585, y1, 1085, y2};
            if (i == 2 || i == 10)
                return Cell {1100, y1, 1620, y2};
            // Each row prints the base and the seven fits twice, as items 2-9 and 10-17. Item 12
            // gives k = 1, the cell from 2125 to 2600.
            const int k = i < 10 ? i - 3 : i - 11;
            return Cell {column(k).first, y1, column(k).second, y2};
        };
        // All 180 data cells are also allowed cells, so the first pass accepts any item in any of
        // them.
        for (int r = 0; r < 10; ++r)
            for (int i = 0; i < 18; ++i)
                cells.push_back(dataCell(r, i));
        expectContained(c, d, cells, dataCell, 10, 18);
    }
}

// Every table must leave the print position at its case's x and y, size 12, black ink and CopyPen
// mode. Red ink, size 8 and width 3 are set first so that a table which does not restore them
// fails.
TEST(PageTables, EachTableLeavesThePrintPositionSizeAndInkForWhatFollows)
{
    struct Case {
        const char* name;
        std::function<void(ui::Canvas&)> draw;
        double x, y;
    };
    content::IsoTableOptions iso;
    // With bands set, the state is checked after drawing the banded form.
    iso.bands = content::IsoBandValues {3, 4};
    const Case cases[] = {
        {"tap drills", [](ui::Canvas& c) { content::drawTapDrillTable(c); }, 100, 5200},
        {"socket screws", [](ui::Canvas& c) { content::drawBoltTable(c, content::BoltTable::SocketScrews); }, 100,
            5200},
        {"hexagon bolts", [](ui::Canvas& c) { content::drawBoltTable(c, content::BoltTable::HexBolts); }, 100, 5200},
        {"trapezoidal", [](ui::Canvas& c) { content::drawTrapezoidalThreadTable(c); }, 100, 5200},
        {"metric", [](ui::Canvas& c) { content::drawMetricThreadTable(c); }, 100, 5200},
        {"ISO", [&](ui::Canvas& c) { content::drawIsoFitsTable(c, iso); }, 5300, 200},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        ui::Canvas c;
        c.setForeColor(colour(Palette::red));
        c.setFontSize(8);
        c.setDrawWidth(3);
        k.draw(c);
        EXPECT_EQ(c.currentX(), k.x);
        EXPECT_EQ(c.currentY(), k.y);
        EXPECT_EQ(c.fontSize(), 12);
        EXPECT_EQ(c.foreColor(), colour(Palette::black));
        EXPECT_EQ(c.drawMode(), ui::Canvas::CopyPen);
    }
}

TEST(PageTables, TheQuizsBoltTableHasLightRedLettersAndNoPanel)
{
    ui::Canvas lesson;
    ui::Canvas quiz;
    std::vector<DrawRecord> lessonLog;
    std::vector<DrawRecord> quizLog;
    lesson.setDrawLog(&lessonLog);
    quiz.setDrawLog(&quizLog);
    content::drawBoltTable(lesson, content::BoltTable::HexBolts);
    content::BoltTableOptions options;
    options.panel = false;
    options.letterInk = 12;
    content::drawBoltTable(quiz, content::BoltTable::HexBolts, options);
    // Gives the colour of the first Text record with exactly this text, or an invalid QColor when
    // there is none, which then fails the comparison.
    auto inkOf = [](const std::vector<DrawRecord>& log, const QString& text) {
        for (const auto& r : log)
            if (r.kind == DrawRecord::Text && r.text == text)
                return r.colour;
        return QColor();
    };
    // "l " is matched with its trailing blank, exactly as it is printed.
    for (const char* letter : {"l ", "s", "e", "k", "m", "b"}) {
        EXPECT_EQ(inkOf(lessonLog, QString::fromLatin1(letter)), colour(Palette::red)) << letter;
        EXPECT_EQ(inkOf(quizLog, QString::fromLatin1(letter)), colour(Palette::lightRed)) << letter;
    }
    EXPECT_EQ(inkOf(quizLog, QStringLiteral("van t/m")), colour(Palette::black));
    // No grey field: the quiz screen's own background stays under the table.
    EXPECT_EQ(quiz.pixel(px(200), px(5000)), quiz.backColor());
    // The same point is grey on the lesson canvas, which shows that it lies under the panel.
    EXPECT_EQ(lesson.pixel(px(200), px(5000)), colour(Palette::lightGrey));
}

TEST(PageTables, TheIsoTableOfTheQuizIsTheHoleTableWithItsBandsAndNoSwitchFrame)
{
    ui::Canvas plain;
    ui::Canvas banded;
    content::IsoTableOptions options;
    options.half = IsoHalf::Holes;
    options.switchFrame = false;
    content::drawIsoFitsTable(plain, options);
    options.bands = content::IsoBandValues {6, 9};
    content::drawIsoFitsTable(banded, options);
    // The switch frame's sunken line is not drawn.
    EXPECT_EQ(plain.pixel(px(6000), px(5350)), plain.backColor());
    // The bands invert exactly their boxes.
    const QRectF column = content::isoColumnBand(6);
    const QRectF row = content::isoRowBand(9);
    // Row bands are 500 high and reach across the table from 100 to 5050; the column band runs
    // from the fits' heading row down to the bottom of that last row.
    EXPECT_EQ(column, QRectF(QPointF(4574, 1480), QPointF(5064, 6890)));
    EXPECT_EQ(row, QRectF(QPointF(100, 6390), QPointF(5050, 6890)));
    // Every third pixel of the leftmost 360 is sampled. Pixels in exactly one band must differ
    // from the plain table, pixels in neither must match, and pixels where both bands meet are not
    // checked.
    for (int y = 0; y < plain.heightPx(); y += 3)
        for (int x = 0; x < 360; x += 3) {
            const bool inBand = (x >= px(column.left()) && x <= px(column.right()) && y >= px(column.top())
                                    && y <= px(column.bottom()))
                || (x >= px(row.left()) && x <= px(row.right()) && y >= px(row.top()) && y <= px(row.bottom()));
            const bool inBoth
                = x >= px(column.left()) && x <= px(column.right()) && y >= px(row.top()) && y <= px(row.bottom());
            if (inBand && !inBoth)
                EXPECT_NE(banded.pixel(x, y), plain.pixel(x, y)) << x << ", " << y;
            else if (!inBand)
                EXPECT_EQ(banded.pixel(x, y), plain.pixel(x, y)) << x << ", " << y;
        }
}

} // namespace

// The ISO table groups its seven columns under LOS, OVERGANG and VAST. In
// every row of both halves, the fit a column gives with the base column
// must be the one its heading frame names, or a pupil learns the wrong kind
// of fit from the table itself.
TEST(PageTables, EveryIsoColumnStandsUnderTheKindOfFitItGivesWithTheBaseColumn)
{
    // The three heading frames over the fits, left to right.
    const std::pair<double, double> frames[3] = {{1630, 2600}, {2615, 4070}, {4085, 5050}};
    // toInt parses a leading sign, so "+25" gives 25; text it cannot parse gives 0.
    auto deviation = [](QStringView cell) { return cell.trimmed().toInt(); };
    for (IsoHalf half : {IsoHalf::Shafts, IsoHalf::Holes}) {
        SCOPED_TRACE(half == IsoHalf::Shafts ? "ISO shafts against H7" : "ISO holes against the base shaft");
        ui::Canvas c;
        content::IsoTableOptions options;
        options.half = half;
        const auto texts = draw(c, [&](ui::Canvas& c) { content::drawIsoFitsTable(c, options); }).texts();
        // If several items print in the box, the last one drawn is returned; none gives an empty
        // string.
        auto printedIn = [&](double x1, double x2, double y1, double y2) {
            QString found;
            for (const DrawRecord& r : texts)
                if (!r.text.trimmed().isEmpty() && r.x1 >= x1 && r.x1 < x2 && r.y1 >= y1 && r.y1 < y2)
                    found = r.text.trimmed();
            return found;
        };
        // Each column's heading, and the group heading of the frame it is printed in.
        const auto headings = content::isoFitHeadings(half);
        std::array<QString, 7> group;
        for (int k = 0; k < 7; ++k) {
            // x stays -1 when the heading is not printed in the band 1480-1875, and the ASSERT
            // then fails.
            double x = -1;
            for (const DrawRecord& r : texts)
                if (r.text.trimmed() == headings[k].toString() && r.y1 >= 1480 && r.y1 < 1875)
                    x = r.x1;
            ASSERT_GE(x, 0) << headings[k].toString().toStdString();
            // The frame ranges are half-open; a heading that falls in a gap between frames leaves
            // its group empty, and the comparison below fails.
            for (const auto& [x1, x2] : frames)
                if (x >= x1 && x < x2)
                    group[k] = printedIn(x1, x2, 1200, 1465);
        }
        for (const content::IsoRow& row : content::isoRows(half)) {
            for (int k = 0; k < 7; ++k) {
                // In the shafts half the base column is the hole and each fit column a shaft; in
                // the holes half the roles swap.
                const content::Deviation& hole = half == IsoHalf::Shafts ? row.base : row.fits[k];
                const content::Deviation& shaft = half == IsoHalf::Shafts ? row.fits[k] : row.base;
                // For a hole +25/0 and a shaft -9/-25 the smallest clearance is 0 - (-9) = 9 and
                // the largest 25 - (-25) = 50, so the pair is LOS.
                const int smallestClearance = deviation(hole.lower) - deviation(shaft.upper);
                const int largestClearance = deviation(hole.upper) - deviation(shaft.lower);
                // A smallest clearance of exactly zero counts as LOS, and a largest of exactly
                // zero as VAST.
                const char* kind = smallestClearance >= 0 ? "LOS" : largestClearance <= 0 ? "VAST" : "OVERGANG";
                EXPECT_EQ(group[k].toStdString(), kind)
                    << headings[k].toString().toStdString() << " in " << row.over.toString().toStdString()
                    << " - " << row.upTo.toString().toStdString() << " against "
                    << content::isoBaseHeading(half).toString().toStdString();
            }
        }
    }
}
