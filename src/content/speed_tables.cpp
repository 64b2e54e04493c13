/*
 * Draws the cutting-speed tables and the reamer drill-size table on a canvas in twips. Every speed
 * table follows one sequence: tableHead writes the title and the column heads, the caller sets the
 * y of the first line, tableBody writes the lines and their cells, and tableFrames draws the 3D
 * frames over the text. The canvas carries the current position, font size and colour from one
 * call to the next, so each step depends on where the previous one left them. ReamerDrillTable
 * draws its own panel, text and grid in one pass.
 */
#include "content/speed_tables.h"

#include "content/speed_table_texts.h"

#include "ui/canvas.h"
#include "ui/palette.h"

namespace content {

namespace {

using ui::colour;
using ui::Palette;

// Four 750-twip columns with 15-twip gaps. Each of the two wide columns spans a pair of them, one
// per tool material. The five reamer columns are 1200 twips wide and match the vertical lines
// ReamerDrillTable draws.
constexpr Span kFourColumns[] = {{1950, 2700}, {2715, 3465}, {3480, 4230}, {4245, 4995}};
constexpr Span kTwoColumns[] = {{1950, 3465}, {3480, 4995}};
constexpr Span kReamerColumns[] = {{2900, 4100}, {4100, 5300}, {5300, 6500}, {6500, 7700}, {7700, 8900}};

// The raised "2" of N/mm2: printed 45 twips higher in the same size, a
// pixel clear of the "m": raised this little, it stands beside the m's
// last stem and would touch it.
void raisedTwo(ui::Canvas& c)
{
    // Moves one pixel right before raising the "2". After printing, y is put back, so whatever
    // follows on the line stands on its base again.
    c.setCurrentX(c.currentX() + ui::kTwipsPerPixel);
    c.setCurrentY(c.currentY() - 45);
    c.printOn(texts::kSquared.toString());
    c.setCurrentY(c.currentY() + 45);
}

// Title, "Materiaal" and the tool-material header of a speed table.
void tableHead(ui::Canvas& c, QStringView title, QStringView left, QStringView right)
{
    c.setFontSize(12);
    c.setForeColor(colour(Palette::black));
    c.setCurrentX(100);
    c.setCurrentY(180);
    // Tab stops follow the current font, so the tab must come after the font size is set to 12.
    c.tab(3);
    c.print(title.toString());
    // "Materiaal" goes at y 885, then the position goes back up to 680 for the tool-material
    // heads. The canvas is left after the right-hand head.
    c.setCurrentX(360);
    c.setCurrentY(885);
    c.print(texts::kMaterial.toString());
    c.setCurrentX(100);
    c.setCurrentY(680);
    c.tab(16);
    c.printOn(left.toString());
    c.tab(27);
    c.print(right.toString());
}

// The fifteen lines with the cells of `kind` (none when `withCells` is off).
void tableBody(ui::Canvas& c, SpeedKind kind, bool withCells)
{
    c.setFontSize(8);
    const auto lines = tableLines();
    for (int i = 0; i < kTableLines; ++i) {
        const TableLine& line = lines[i];
        // The first line uses the y the caller set. Each later line adds 150 to the y the previous
        // line left.
        if (i > 0)
            c.setCurrentY(c.currentY() + 150);
        c.setCurrentX(100);
        c.setForeColor(colour(Palette(line.ink)));
        // With cells off, every line gets an empty span and prints as text only, which leaves a
        // blank table.
        const auto cells = withCells ? speedCells(kind, i) : std::span<const SpeedTableCell> {};
        // A line without cells ends here. A strength line was printed with printOn for its raised
        // "2", so it needs newLine to move on.
        if (line.nameLine || cells.empty()) {
            if (line.strength) {
                c.printOn(line.text.toString());
                raisedTwo(c);
                c.newLine();
            } else {
                c.print(line.text.toString());
            }
            continue;
        }
        c.printOn(line.text.toString());
        if (line.strength)
            raisedTwo(c);
        // Cells are always black, whatever ink the line's text uses.
        c.setForeColor(colour(Palette::black));
        for (std::size_t k = 0; k < cells.size(); ++k) {
            c.tab(cells[k].tab);
            // Only the last cell ends the line with print; the others use printOn and stay on it.
            if (k + 1 == cells.size())
                c.print(cells[k].text.toString());
            else
                c.printOn(cells[k].text.toString());
        }
    }
}

// Frames of a speed table around `columns` cell columns.
void tableFrames(ui::Canvas& c, std::span<const Span> columns)
{
    c.setDrawWidth(1);
    ui::Draw3DRaised(c, 60, 60, 5010, 6525);
    ui::Draw3DSunken(c, 75, 75, 4995, 555);
    ui::Draw3DSunken(c, 75, 570, 4995, 1365);
    ui::Draw3DSunken(c, 1945, 570, 3465, 970);
    ui::Draw3DSunken(c, 3480, 570, 4995, 970);
    // The white line at x 1930 separates the material column from the cell columns.
    c.line(1930, 570, 1930, 6525, colour(Palette::white));
    for (const Span& s : columns)
        ui::Draw3DSunken(c, s.from, 985, s.to, 6525);
    // Draws a raised 330-twip band every kLinePitch from 1365, as long as the band starts at or
    // above 6195.
    for (double y = 1365; y <= 6195; y += kLinePitch)
        ui::Draw3DRaised(c, 60, y, 5010, y + 330);
    c.setDrawWidth(1);
}

} // namespace

std::span<const Span> cellColumns(SpeedKind kind)
{
    // Turning and milling have a rough and a finish column for each tool material, which makes
    // four. All other kinds have two.
    if (kind == SpeedKind::Turning || kind == SpeedKind::Milling)
        return kFourColumns;
    return kTwoColumns;
}

std::span<const Span> reamerColumns() { return kReamerColumns; }

void TurnMillSpeedTable(ui::Canvas& c, const SpeedTableOptions& options)
{
    // Fills the grey background. darkEdge adds a 30-twip black strip on the right, from 5070 to
    // 5100.
    c.line(0, 0, 5100, 7615, colour(Palette::lightGrey), ui::BoxKind::BoxFilled);
    if (options.darkEdge)
        c.line(5070, 0, 5100, 7500, colour(Palette::black), ui::BoxKind::BoxFilled);
    const bool turning = options.subject == state::Subject::Turning;
    const bool milling = options.subject == state::Subject::Milling;
    // A subject other than turning or milling gets an empty title, and tableBody runs with cells
    // off, giving a blank turning table.
    QStringView title = turning ? texts::kTitleTurning : milling ? texts::kTitleMilling : QStringView {};
    tableHead(c, title, texts::kHighSpeedSteel, texts::kCarbide);

    // The second header line: tab columns of the 12-point font, words in 8 points.
    c.setCurrentY(1150);
    const QStringView rough = turning ? texts::kTurnRough : texts::kMillRough;
    const QStringView finish = turning ? texts::kTurnFinish : texts::kMillFinish;
    // Tabs 16 and 27 match where tableHead puts the two tool-material heads, so each rough/finish
    // pair stands under its own head.
    const std::pair<int, QStringView> words[] = {{16, rough}, {22, finish}, {27, rough}, {34, finish}};
    for (const auto& [column, word] : words) {
        // The tab is taken in the 12-point font so it lines up with the head row, and only then is
        // the word set in 8 points.
        c.setFontSize(12);
        c.tab(column);
        c.setFontSize(8);
        c.printOn(word.toString());
    }
    c.setCurrentY(c.currentY() + 300);
    tableBody(c, milling ? SpeedKind::Milling : SpeedKind::Turning, turning || milling);
    tableFrames(c, kFourColumns);
}

void DrillReamSpeedTable(ui::Canvas& c, SpeedKind kind)
{
    const bool drilling = kind == SpeedKind::Drilling;
    const bool reaming = kind == SpeedKind::Reaming;
    // As in TurnMillSpeedTable, a kind other than drilling or reaming gets an empty title and no
    // cells.
    tableHead(c,
        drilling      ? texts::kTitleDrilling
            : reaming ? texts::kTitleReaming
                      : QStringView {},
        texts::kHighSpeedSteel, texts::kCarbide);
    c.setCurrentY(kFirstLineY);
    tableBody(c, reaming ? SpeedKind::Reaming : SpeedKind::Drilling, drilling || reaming);
    tableFrames(c, kTwoColumns);
}

void TapSpeedTable(ui::Canvas& c)
{
    // Tapping puts speed and lubricant where the other tables put the two tool materials.
    tableHead(c, texts::kTitleTapping, texts::kTapSpeed, texts::kTapLubricant);
    c.setCurrentY(kFirstLineY);
    tableBody(c, SpeedKind::Tapping, true);
    tableFrames(c, kTwoColumns);
}

void ReamerDrillTable(ui::Canvas& c)
{
    // The white panel the chapter's picture stands in.
    c.line(315, 5715, 4165, 6665, colour(Palette::white), ui::BoxKind::BoxFilled);
    // Its black outline is 2 twips wide and lies 15 outside the white fill on the left, right and
    // top, and 35 below it.
    c.setDrawWidth(2);
    c.line(300, 5700, 4200, 6700, colour(Palette::black), ui::BoxKind::Box);
    // Raised border of the table area.
    c.line(150, 5000, 150, 260, colour(Palette::white));
    c.lineTo(9100, 260, colour(Palette::white));
    c.lineTo(9100, 5000, colour(Palette::black));
    c.lineTo(150, 5000, colour(Palette::black));

    c.setFontSize(18);
    c.setForeColor(colour(Palette::black));
    c.setCurrentX(500);
    c.setCurrentY(400);
    c.print(texts::kReamerTitle.toString());
    c.setCurrentY(550);
    c.setFontSize(14);
    c.setForeColor(colour(Palette::magenta));
    c.tab(45);
    c.print(texts::kDiameter.toString());
    c.setCurrentX(450);
    c.setCurrentY(c.currentY() + 100);
    c.setForeColor(colour(Palette::blue));
    c.print(texts::kMaterial.toString());

    c.setFontSize(10);
    c.setForeColor(colour(Palette::magenta));
    c.setCurrentX(450);
    // The headings go 300 above where "Materiaal" left y, back up beside the title row.
    c.setCurrentY(c.currentY() - 300);
    const auto headings = reamerHeadings();
    for (std::size_t k = 0; k < headings.size(); ++k) {
        c.tab(headings[k].tab);
        if (k + 1 == headings.size())
            c.print(headings[k].text.toString());
        else
            c.printOn(headings[k].text.toString());
    }
    // Each material row is set 200 below the y left by the previous print.
    for (const ReamerRow& row : reamerRows()) {
        c.setCurrentX(450);
        c.setCurrentY(c.currentY() + 200);
        c.setForeColor(colour(Palette::blue));
        c.printOn(row.material.toString());
        c.setForeColor(colour(Palette::black));
        for (std::size_t k = 0; k < row.cells.size(); ++k) {
            c.tab(row.cells[k].tab);
            if (k + 1 == row.cells.size())
                c.print(row.cells[k].text.toString());
            else
                c.printOn(row.cells[k].text.toString());
        }
    }

    c.setDrawWidth(2);
    // Eight horizontal lines from 1430 to 4475, 435 apart, split the box into nine rows. The
    // vertical lines from 2900 to 8900 fall on the reamer column edges, and the last one lies on
    // the box's right side.
    c.line(290, 995, 8900, 4910, colour(Palette::black), ui::BoxKind::Box);
    for (double y = 1430; y <= 4475; y += 435)
        c.line(290, y, 8900, y, colour(Palette::black));
    for (double x = 2900; x <= 8900; x += 1200)
        c.line(x, 995, x, 4910, colour(Palette::black));
}

} // namespace content
