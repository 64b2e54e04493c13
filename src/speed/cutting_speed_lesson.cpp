/*
 * Draws the sixteen pages of the cutting-speed lesson onto the speed screen's canvas, along with
 * three drawings the viewer can ask for by element: the workpiece drawing, the rough/finish sketch
 * and the settings panel. drawPage builds a Page from the screen's tool-material and rough/finish
 * choices. It then runs the before-text steps that match the page and the way the pupil arrived,
 * calls that page's function from kPages by index, and runs the after-text steps. Pages 7 to 10
 * each enable the blink timer; tick then XORs that page's mark in and out, and blinkPhase records
 * whether the mark is on screen, so neighbouring steps can erase a mark that was left on. Text
 * comes from lessontexts through small helpers that keep the cursor in the right-hand column.
 */
#include "speed/speed_lessons.h"

#include "speed/speed_lesson_texts.h"
#include "speed/speed_screen.h"

#include "state/session.h"
#include "ui/canvas.h"
#include "ui/controls.h"
#include "ui/dispatcher.h"
#include "ui/palette.h"
#include "viewer/chapter_registry.h"
#include "viewer/page_steps.h"

namespace speed {

namespace T = lessontexts;
using ui::colour;
using ui::Palette;
using namespace viewer::pagesteps;

namespace {

// Left x of the text column, just right of the separator bar at 5070–5100. say and sayLines start
// every line here unless the caller passes another x.
constexpr double kColumn = 5300;

// Prints one line at x in the given ink. An empty text only advances one line, which is how the
// {u""} entries and the say(c, u"", ...) calls make blank lines.
void say(ui::Canvas& c, QStringView text, Palette ink, double x = kColumn)
{
    c.setCurrentX(x);
    c.setForeColor(colour(ink));
    if (text.isEmpty())
        c.newLine();
    else
        c.print(text.toString());
}

// Prints in the given ink without setting x, so the caller positions it first. A following sayOn,
// or a say(..., c.currentX()), continues right after this text.
void sayOn(ui::Canvas& c, QStringView text, Palette ink)
{
    c.setForeColor(colour(ink));
    c.printOn(text.toString());
}

// Moves the cursor down by g canvas units and leaves x unchanged.
void gap(ui::Canvas& c, double g) { c.setCurrentY(c.currentY() + g); }

// Each line's gap is applied before the line is printed, so a gap separates it from the line
// above. The line's ink is cast to a Palette value.
void sayLines(ui::Canvas& c, T::Lines lines, double x = kColumn)
{
    for (const T::Line& l : lines) {
        gap(c, l.gap);
        say(c, l.text, Palette(l.ink), x);
    }
}

// The four data of the example of pages 13 and 14, a gap of 200 after
// each, so that the guide lines of page 14 each meet their own line.
void exampleData(ui::Canvas& c, double x)
{
    const T::Lines lines = T::cutExampleData();
    for (size_t i = 0; i < lines.size(); ++i) {
        // No gap comes before the first datum, so it starts wherever the caller left the cursor.
        if (i > 0)
            gap(c, 200);
        say(c, lines[i].text, Palette(lines[i].ink), x);
    }
}

// A text ending in "N/mm", then the raised "2", and `after` at the text's
// height when given.
void squared(ui::Canvas& c, QStringView text, Palette ink, QStringView after = {})
{
    sayOn(c, text, ink);
    // Raises the cursor 45 units and drops to size 8, so the "2" sits as a superscript after the
    // text.
    c.setCurrentY(c.currentY() - 45);
    c.setFontSize(8);
    // With no tail, the "2" is printed with its line break and only the font size goes back to 12.
    if (after.isEmpty()) {
        c.print(T::kSquared.toString());
        c.setFontSize(12);
        return;
    }
    c.printOn(T::kSquared.toString());
    c.setFontSize(12);
    // With a tail, the baseline is lowered back by the same 45 so the tail prints at the text's
    // height, as the full stop after the strength on page 2 does.
    c.setCurrentY(c.currentY() + 45);
    c.print(after.toString());
}

// The answer a page comes to, large and light cyan.
void bigAnswer(ui::Canvas& c, QStringView text)
{
    // Size 18 applies to this one line only. Every other helper assumes size 12 afterwards.
    c.setFontSize(18);
    say(c, text, Palette::lightCyan);
    c.setFontSize(12);
}

void headingFrame(ui::Canvas& c)
{
    // Two-tone frame around the heading. White runs down the left edge and across the top; black
    // runs along the bottom and up the right edge, its start offset 15 units inward.
    c.line(5200, 900, 5200, 100, colour(Palette::white));
    c.lineTo(9500, 100, colour(Palette::white));
    c.line(5215, 900, 9500, 900, colour(Palette::black));
    c.lineTo(9500, 115, colour(Palette::black));
}

// Black bar from x 5070 to 5100 that separates the drawing side from the text column.
void separatorBar(ui::Canvas& c) { ui::filledBox(c, 5070, 0, 5100, 7500, Palette::black); }

void numberedHeading(
    ui::Canvas& c, double y, QStringView number, int column, QStringView first, QStringView second = {})
{
    // Prints the blue number, tabs to column and prints first on the same line. second, when
    // given, goes on the next line at the same tab, so both title lines start at one x.
    c.setCurrentY(y);
    c.setCurrentX(kColumn);
    sayOn(c, number, Palette::blue);
    c.tab(column);
    c.print(first.toString());
    if (!second.isEmpty()) {
        c.setCurrentX(kColumn);
        c.tab(column);
        c.print(second.toString());
    }
}

void xorMark(ui::Canvas& c, const QRectF& r)
{
    // Fills r in XOR mode, so drawing the same box a second time restores the pixels under it. The
    // blinking and every take-away step depend on this. The pen returns to copy mode so that later
    // drawing is normal.
    c.setDrawMode(ui::Canvas::XorPen);
    c.line(r.left(), r.top(), r.right(), r.bottom(), colour(Palette::white), ui::BoxKind::BoxFilled);
    c.setDrawMode(ui::Canvas::CopyPen);
}

void chosenCellMarks(ui::Canvas& c, int t, int r)
{
    c.setDrawMode(ui::Canvas::XorPen);
    // Inverts a horizontal band from y 1710 to 2025 and a vertical band 705 wide at the chosen
    // column. A second call with the same t and r takes both away, so every drawing call must be
    // matched by one made with unchanged choices.
    c.line(60, 1710, 5000, 2025, colour(Palette::white), ui::BoxKind::BoxFilled);
    const double x = chosenColumnX(t, r);
    c.line(x, 1000, x + 705, 6535, colour(Palette::white), ui::BoxKind::BoxFilled);
    c.setDrawMode(ui::Canvas::CopyPen);
}

// An arrowhead: two lines from the tip to the tails.
void arrow(ui::Canvas& c, double x, double y, double x1, double y1, double x2, double y2)
{
    // Both tails are given explicitly, so the head's direction and size come entirely from the
    // caller's coordinates.
    c.line(x, y, x1, y1, colour(Palette::lightRed));
    c.line(x, y, x2, y2, colour(Palette::lightRed));
}

void diameterText(ui::Canvas& c, QStringView text, double x, double y)
{
    // The ink is whatever the caller set; in WorkpieceDrawing it is light red.
    c.setCurrentX(x);
    c.setCurrentY(y);
    c.print(text.toString());
}

void ShowToolPictures(SpeedScreen& s)
{
    // Acts only while page 4 is current. It sets up, positions and loads both tool pictures, then
    // hides the other boxes and the rough/finish buttons.
    if (s.currentPage() != 4)
        return;
    for (ui::PictureBox* p : {s.speedLineBox, s.diameterLineBox}) {
        // Auto-size with no border, so each box takes its image's size. Both boxes stay hidden
        // until toolChoicePage shows them.
        p->setAutoSize(true);
        p->setBorderStyle(0);
        p->setVisible(false);
    }
    s.speedLineBox->setLeft(2500);
    s.speedLineBox->setTop(200);
    s.diameterLineBox->setLeft(3500);
    s.diameterLineBox->setTop(4000);
    // A missing picture leaves its box empty at its size; the click on the
    // box area still chooses.
    s.speedLineBox->loadPicture(T::kCarbideToolPicture.toString());
    s.diameterLineBox->loadPicture(T::kHighSpeedSteelToolPicture.toString());
    s.diagramBox->setVisible(false);
    s.spareBox->setVisible(false);
    s.roughingButton->setVisible(false);
    // The captions are set while the buttons are hidden, so they are ready when
    // roughFinishChoicePage shows the buttons.
    s.roughingButton->setCaption(T::kRoughTurning.toString());
    s.finishingButton->setVisible(false);
    s.finishingButton->setCaption(T::kFinishTurning.toString());
}

} // namespace

// --- drawings ---

void WorkpieceDrawing(ui::Canvas& c, state::ChapterId lesson)
{
    // Paints the whole left half white first, so this can be drawn over an old page, as
    // drawingBackFromToolChoice and drawElement do.
    ui::filledBox(c, 0, 0, 5100, 7500, Palette::white);
    c.setDrawWidth(5);
    c.line(60, 60, 5000, 7000, colour(Palette::black), ui::BoxKind::Box);
    c.setDrawWidth(2);
    c.line(260, 260, 4800, 6800, colour(Palette::black), ui::BoxKind::Box);
    c.line(260, 5800, 4800, 6300, colour(Palette::black), ui::BoxKind::Box);
    c.line(760, 5800, 1260, 6800, colour(Palette::black), ui::BoxKind::Box);
    c.line(1200, 1700, 2000, 2500, colour(Palette::black), ui::BoxKind::Box);
    c.line(2000, 1900, 3800, 2300, colour(Palette::black), ui::BoxKind::Box);
    c.setDrawWidth(1);
    // Line style 3 for the centre line at y 2100, which is midway between both diameters
    // (1700–2500 and 1900–2300). Style 0 is set back right after.
    c.setDrawStyle(3);
    c.line(1100, 2100, 3900, 2100, colour(Palette::black));
    c.setDrawStyle(0);
    c.setForeColor(colour(Palette::black));
    c.setFontSize(12);
    c.setCurrentX(1500);
    c.setCurrentY(5900);
    c.print(T::kDrawingTitle.toString());
    c.setCurrentX(1500);
    c.setCurrentY(6400);
    // The material line depends on the session's chapter. In the Vdn lesson the same drawing names
    // Fe690; in any other chapter it names S235JR.
    c.print((lesson == state::ChapterId::VdnLesson ? T::kMatFe690 : T::kMatS235JR).toString());

    c.setForeColor(colour(Palette::lightRed));
    c.setFontSize(10);
    // Overall length 70.
    c.line(1200, 2500, 1200, 3060, colour(Palette::lightRed));
    c.line(3800, 3060, 3800, 2300, colour(Palette::lightRed));
    c.line(1200, 3000, 3800, 3000, colour(Palette::lightRed));
    arrow(c, 1200, 3000, 1400, 2950, 1400, 3050);
    arrow(c, 3800, 3000, 3600, 2950, 3600, 3050);
    c.setCurrentX(2300);
    c.setCurrentY(2770);
    c.print(T::k70.toString());
    // Length 45 of the smaller diameter.
    c.line(2000, 1140, 2000, 1700, colour(Palette::lightRed));
    c.line(3800, 1140, 3800, 1900, colour(Palette::lightRed));
    c.line(2000, 1200, 3800, 1200, colour(Palette::lightRed));
    arrow(c, 2000, 1200, 2200, 1250, 2200, 1150);
    arrow(c, 3800, 1200, 3600, 1250, 3600, 1150);
    c.setCurrentX(2700);
    c.setCurrentY(970);
    c.print(T::k45.toString());
    // Diameter 18, arrows from outside.
    c.line(3800, 1900, 4260, 1900, colour(Palette::lightRed));
    c.line(3800, 2300, 4260, 2300, colour(Palette::lightRed));
    c.line(4200, 1500, 4200, 2700, colour(Palette::lightRed));
    arrow(c, 4200, 1900, 4250, 1700, 4150, 1700);
    arrow(c, 4200, 2300, 4250, 2500, 4150, 2500);
    diameterText(c, T::kMark18, 4230, 1950);
    // Diameter 25.
    c.line(740, 1700, 1200, 1700, colour(Palette::lightRed));
    c.line(740, 2500, 1200, 2500, colour(Palette::lightRed));
    c.line(800, 1700, 800, 2500, colour(Palette::lightRed));
    arrow(c, 800, 1700, 850, 1900, 750, 1900);
    arrow(c, 800, 2500, 850, 2300, 750, 2300);
    diameterText(c, T::kMark25, 330, 1950);

    // Leaves font 12 and black ink, the state the page text helpers expect.
    c.setFontSize(12);
    c.setForeColor(colour(Palette::black));
}

void RoughFinishSketch(ui::Canvas& c)
{
    c.setDrawWidth(2);
    struct Sketch {
        // Y values for one sketch: the stock bar, the turned part to its right, and the two red
        // bands of material cut from the turned part's top and bottom.
        double stockTop, stockBottom, turnedTop, turnedBottom, cutTop1, cutTop2, cutBottom1, cutBottom2;
    };
    // The first sketch sits under the rough caption and the second under the finish caption. The
    // red bands are 185 units thick in the first (1300 to 1485) and 20 in the second (4565 to
    // 4585).
    const Sketch sketches[]
        = {{1300, 2300, 1500, 2100, 1300, 1485, 2115, 2300}, {4300, 5300, 4600, 5000, 4565, 4585, 5015, 5035}};
    for (const Sketch& s : sketches) {
        ui::filledBox(c, 0, s.stockTop, 1500, s.stockBottom, Palette::lightGrey);
        ui::filledBox(c, 1500, s.turnedTop, 3000, s.turnedBottom, Palette::lightGrey);
        c.line(0, s.stockTop, 1500, s.stockBottom, colour(Palette::black), ui::BoxKind::Box);
        c.line(1500, s.turnedTop, 3000, s.turnedBottom, colour(Palette::black), ui::BoxKind::Box);
        ui::filledBox(c, 1515, s.cutTop1, 3000, s.cutTop2, Palette::lightRed);
        ui::filledBox(c, 1515, s.cutBottom1, 3000, s.cutBottom2, Palette::lightRed);
    }
    c.setDrawWidth(1);
    c.setDrawStyle(3);
    // Centre lines through each sketch: 1800 = (1300 + 2300) / 2 and 4800 = (4300 + 5300) / 2.
    c.line(0, 1800, 3200, 1800, colour(Palette::black));
    c.line(0, 4800, 3200, 4800, colour(Palette::black));
    c.setDrawStyle(0);
    c.setCurrentX(1500);
    c.setCurrentY(900);
    c.print(T::kRoughCaption.toString());
    c.setCurrentX(1500);
    c.setCurrentY(3900);
    c.print(T::kFinishCaption.toString());
}

void SpeedSettingsPanel(ui::Canvas& c, int t, int r)
{
    // Grey data panel at the top of the text column. It lists the four data, with t == 1 showing
    // carbide and r == 1 showing finishing; any other value shows the alternative.
    ui::filledBox(c, 5115, 0, 9600, 1950, Palette::lightGrey);
    // The bevel is the reverse of headingFrame: black on the top and left, white on the bottom and
    // right.
    c.line(5245, 1760, 5245, 90, colour(Palette::black));
    c.lineTo(9500, 90, colour(Palette::black));
    c.line(5260, 1760, 9500, 1760, colour(Palette::white), ui::BoxKind::BoxFilled);
    c.lineTo(9500, 105, colour(Palette::white), ui::BoxKind::BoxFilled);
    c.setForeColor(colour(Palette::black));
    c.setFontSize(14);
    c.setCurrentX(5400);
    c.setCurrentY(200);
    const QStringView values[4] = {T::kPanelTurning, T::kPanelS235, t == 1 ? T::kPanelCarbide : T::kPanelHighSpeedSteel,
        r == 1 ? T::kFinishTurning : T::kRoughTurning};
    for (int i = 0; i < 4; ++i) {
        c.setCurrentX(5400);
        sayOn(c, T::kPanelLabels[i], Palette::black);
        // Tab 52 lines the values up in one column, whatever the length of each label.
        c.tab(52);
        sayOn(c, values[i], Palette::blue);
        c.newLine();
    }
    c.setForeColor(colour(Palette::black));
    c.setFontSize(12);
    // Leaves black ink at size 12, 300 below the last row in the text column.
    gap(c, 300);
    c.setCurrentX(kColumn);
}

// x of the chosen cell's column in the speed table: 1545 further right for carbide and 765 more
// for finishing. For t = 1, r = 1 this gives 1965 + 765 + 1545 = 4275; for t = 0, r = 0 it stays
// 1965.
double chosenColumnX(int t, int r) { return 1965 + 765.0 * (r == 1) + 1545.0 * (t == 1); }

QRectF markBox(Mark m, int t, int r)
{
    // ToolMaterial's box shifts by the carbide offset. RoughFinish's box shifts by both offsets,
    // so its left edge equals chosenColumnX(t, r) and its width of 705 matches the column band.
    const double dt = 1545.0 * (t == 1);
    const double dr = 765.0 * (r == 1);
    switch (m) {
    case Mark::Operation:
        return QRectF(QPointF(2655, 180), QPointF(3915, 465));
    case Mark::Material:
        return QRectF(QPointF(90, 1730), QPointF(1920, 2030));
    case Mark::ToolMaterial:
        return QRectF(QPointF(1965 + dt, 585), QPointF(3435 + dt, 960));
    case Mark::RoughFinish:
        return QRectF(QPointF(1965 + dr + dt, 1005), QPointF(2670 + dr + dt, 1335));
    }
    // An enum value the switch does not cover yields an empty rectangle.
    return {};
}

// --- the lesson ---

namespace {

// What a page function of the lesson works with.
struct Page {
    // The references are taken for a single drawPage call and are not kept beyond it.
    viewer::PageContext& ctx;
    SpeedScreen& s;
    ui::Canvas& c;
    int t; // the tool material chosen: 1 carbide
    int r; // roughing (0) or finishing (1)
};

// --- named steps of arriving from a neighbour ---

// Back from the tool choice: the pictures go and the drawing returns.
void drawingBackFromToolChoice(Page& p)
{
    // The paints held here are released by beforeWipe on the next step.
    p.s.holdPaints();
    p.s.speedLineBox->setVisible(false);
    p.s.diameterLineBox->setVisible(false);
    ui::filledBox(p.c, 0, 0, 5100, 7500, Palette::white);
    // Re-enabled because toolChoicePage disabled Next.
    p.s.nextButton->setEnabled(true);
    WorkpieceDrawing(p.c, state::session().chapter);
}

// On from the tool choice: the pictures go and the sketch comes.
void sketchAfterToolChoice(Page& p)
{
    p.s.speedLineBox->setVisible(false);
    p.s.diameterLineBox->setVisible(false);
    p.s.holdPaints();
    // Clears only up to x 5055, short of the separator bar at 5070, so the bar stays.
    ui::filledBox(p.c, 0, 0, 5055, 7500, Palette::white);
    RoughFinishSketch(p.c);
}

// Back from the rough-or-finish choice: its buttons go.
void hideRoughFinishButtons(Page& p)
{
    p.s.roughingButton->setVisible(false);
    p.s.finishingButton->setVisible(false);
    p.s.holdPaints();
}

// Back from the table: the sketch returns.
void sketchBackFromTable(Page& p)
{
    // Runs after page 6's text, so the sketch replaces the table that page 7 left on the drawing
    // side.
    ui::filledBox(p.c, 0, 0, 5085, 7500, Palette::white);
    RoughFinishSketch(p.c);
}

// On from the rough-or-finish choice: the table and the data panel come.
void tableAfterRoughFinishChoice(Page& p)
{
    // Holds paints and hides the choice buttons, lets pending events run, then draws the table
    // with the data panel over it. Next was disabled by roughFinishChoicePage.
    p.s.holdPaints();
    p.s.roughingButton->setVisible(false);
    p.s.finishingButton->setVisible(false);
    p.s.nextButton->setEnabled(true);
    ui::doEvents();
    p.s.TurnMillSpeedTable();
    SpeedSettingsPanel(p.c, p.t, p.r);
    p.c.setFontSize(12);
}

// The mark the page before left blinking on, taken away.
void takeBlinkingMarkAway(Page& p, Mark m)
{
    // blinkPhase 1 means the mark is on screen, and XORing it again erases it. With phase 0 there
    // is nothing to erase, so the call changes nothing.
    if (p.s.blinkPhase != 1)
        return;
    xorMark(p.c, markBox(m, p.t, p.r));
    p.s.blinkPhase = 0;
}

// The mark each table page blinks on, taken away by its neighbour.
void takeOperationMarkAway(Page& p) { takeBlinkingMarkAway(p, Mark::Operation); }
void takeMaterialMarkAway(Page& p) { takeBlinkingMarkAway(p, Mark::Material); }
void takeToolMaterialMarkAway(Page& p) { takeBlinkingMarkAway(p, Mark::ToolMaterial); }
void takeRoughFinishMarkAway(Page& p) { takeBlinkingMarkAway(p, Mark::RoughFinish); }

// From anywhere but the next table page (whose mark its own step takes
// away): the blinking starts with the mark off.
void startBlinkingOff(Page& p) { p.s.blinkPhase = 0; }

// The speed is found: the last mark goes and the blinking stops.
void stopBlinking(Page& p)
{
    // The rough/finish mark belongs to page 10 and must be erased here. tick blinks only on pages
    // 7 to 10, so on page 11 nothing would ever erase it.
    takeRoughFinishMarkAway(p);
    p.s.blinkTimer->setEnabled(false);
}

// Back from the page after: the data panel returns.
void dataPanelBack(Page& p) { SpeedSettingsPanel(p.c, p.t, p.r); }

// Back from the worked answer: the table drawn afresh takes its guide
// lines away.
void guideLinesAway(Page& p) { p.s.TurnMillSpeedTable(); }

// The chosen cell's row and column, inverted (drawn once more: taken away).
void toggleChosenCellMarks(Page& p) { chosenCellMarks(p.c, p.t, p.r); }

using SpeedStep = viewer::PageStep<void (*)(Page&)>;

// What a page restores or prepares before its text, by the way the pupil
// came to it.
constexpr SpeedStep kBeforeTextSteps[] = {
    {3, from(4), drawingBackFromToolChoice},
    {5, from(4), sketchAfterToolChoice},
    {5, from(6), hideRoughFinishButtons},
    {7, from(8), takeMaterialMarkAway},
    {7, notFrom(8), startBlinkingOff},
    {7, from(6), tableAfterRoughFinishChoice},
    {8, goingOn, takeOperationMarkAway},
    {8, comingBack, takeToolMaterialMarkAway},
    {9, goingOn, takeMaterialMarkAway},
    {9, comingBack, takeRoughFinishMarkAway},
    {10, goingOn, takeToolMaterialMarkAway},
    {10, from(11), toggleChosenCellMarks},
    {11, from(12), dataPanelBack},
    {11, onEveryDrawing, stopBlinking},
    {11, goingOn, toggleChosenCellMarks},
    {12, comingBack, toggleChosenCellMarks},
    {13, from(12), toggleChosenCellMarks},
    {13, from(14), guideLinesAway},
};

// What a page restores at its end, over what it drew.
constexpr SpeedStep kAfterTextSteps[] = {
    {6, from(7), sketchBackFromTable},
};

// --- the pages ---

void introPage(Page& p)
{
    // Text starts at y 300. On page 0 the grey panel behind it is painted by afterWipe.
    p.c.setCurrentY(300);
    sayLines(p.c, T::cutPage0());
}

void drawingPage(Page& p)
{
    p.c.setCurrentY(300);
    sayLines(p.c, T::cutPage1());
}

void workpieceMaterialPage(Page& p)
{
    ui::Canvas& c = p.c;
    headingFrame(c);
    numberedHeading(c, 200, T::kHeading1, 42, T::kHeading1a, T::kHeading1b);
    // An empty say gives one blank line between the heading and the body.
    say(c, u"", Palette::black);
    sayLines(c, T::cutPage2Body());
    say(c, T::kStrengthIs, Palette::black);
    // squared prints through sayOn, which does not set x, so x is put back to the column first.
    c.setCurrentX(kColumn);
    squared(c, T::kStrength360, Palette::black, T::kFullStop);
    say(c, u"", Palette::black);
    say(c, T::kMaterialIsThus, Palette::black);
    bigAnswer(c, T::kS235JR);
}

void operationPage(Page& p)
{
    ui::Canvas& c = p.c;
    headingFrame(c);
    // A single-line heading, placed at 350; the two-line headings start at 200.
    numberedHeading(c, 350, T::kHeading2, 43, T::kHeading2a);
    say(c, u"", Palette::black);
    say(c, u"", Palette::black);
    sayLines(c, T::cutPage3Body());
    say(c, T::kTurningIs, Palette::black);
    bigAnswer(c, T::kTurning);
}

void toolChoicePage(Page& p)
{
    ui::Canvas& c = p.c;
    SpeedScreen& s = p.s;
    // Clears up to 5055, leaving the separator bar standing.
    ui::filledBox(c, 0, 0, 5055, 7500, Palette::white);
    headingFrame(c);
    separatorBar(c);
    // ShowToolPictures runs whenever the carbide box has no picture yet. Once the pictures are
    // loaded, later visits skip it.
    if (s.speedLineBox->picture().isNull())
        ShowToolPictures(s);
    s.holdPaints();
    s.speedLineBox->setVisible(true);
    s.diameterLineBox->setVisible(true);
    numberedHeading(c, 200, T::kHeading3, 43, T::kHeading3a, T::kHeading3b);
    say(c, u"", Palette::black);
    say(c, u"", Palette::black);
    sayLines(c, T::cutPage4Body());
    say(c, T::kHighSpeedSteelOr, Palette::lightCyan);
    say(c, T::kOr, Palette::black);
    say(c, T::kCarbideCaps, Palette::lightCyan);
    say(c, u"", Palette::black);
    say(c, T::kClickTheRightTool1, Palette::black);
    say(c, T::kClickTheRightTool2, Palette::black);
    for (int i = 0; i < 2; ++i) {
        // Captions for the two pictures: i 0 at y 300 beside the carbide box (top 200), i 1 at
        // 4000 beside the high-speed-steel box. Both print at x 50, left of the boxes.
        c.setCurrentY(i == 0 ? 300 : 4000);
        c.setFontSize(16);
        say(c, T::kKnifeTool, Palette::blue, 50);
        say(c, i == 0 ? T::kCarbideCaps : T::kHighSpeedSteelCaps, Palette::blue, 50);
        c.setFontSize(12);
        sayLines(c, i == 0 ? T::cutPage4Carbide() : T::cutPage4Hss(), 50);
    }
    // Next is disabled while the tool choice is shown. drawingBackFromToolChoice turns it back on
    // if the pupil returns to page 3.
    s.nextButton->setEnabled(false);
}

void roughFinishPage(Page& p)
{
    headingFrame(p.c);
    separatorBar(p.c);
    p.s.nextButton->setEnabled(true);
    numberedHeading(p.c, 350, T::kHeading4, 43, T::kHeading4a);
    say(p.c, u"", Palette::black);
    say(p.c, u"", Palette::black);
    sayLines(p.c, T::cutPage5Body());
}

void roughFinishChoicePage(Page& p)
{
    SpeedScreen& s = p.s;
    // Stops the timer that pages 7 to 10 start, since the pupil may arrive here from page 7.
    if (s.blinkTimer->enabled())
        s.blinkTimer->setEnabled(false);
    headingFrame(p.c);
    separatorBar(p.c);
    numberedHeading(p.c, 350, T::kHeading4, 43, T::kHeading4a);
    say(p.c, u"", Palette::black);
    say(p.c, u"", Palette::black);
    sayLines(p.c, T::cutPage6Body());
    s.roughingButton->setVisible(true);
    s.finishingButton->setVisible(true);
    // Next stays disabled until a button is chosen; tableAfterRoughFinishChoice re-enables it.
    s.nextButton->setEnabled(false);
    s.holdPaints();
}

void operationInTablePage(Page& p)
{
    // Y 2040 is just below the data panel, whose grey box ends at 1950. From here on, tick blinks
    // the Operation mark.
    p.c.setCurrentY(2040);
    sayLines(p.c, T::cutPage7());
    p.s.blinkTimer->setEnabled(true);
}

void materialInTablePage(Page& p)
{
    ui::Canvas& c = p.c;
    c.setCurrentY(2040);
    sayLines(c, T::cutPage8Before());
    c.setCurrentX(kColumn);
    // The strength ends in the raised "2" with its own line break.
    squared(c, T::kS235Strength, Palette::black);
    sayLines(c, T::cutPage8After());
    c.setCurrentX(kColumn);
    // The same superscript as squared, but printed with printOn, so the line is not broken after
    // the "2".
    sayOn(c, T::kUpTo600, Palette::black);
    c.setCurrentY(c.currentY() - 45);
    c.setFontSize(8);
    c.printOn(T::kSquared.toString());
    c.setFontSize(12);
    p.s.blinkTimer->setEnabled(true);
}

void toolMaterialInTablePage(Page& p)
{
    ui::Canvas& c = p.c;
    // t == 1 selects the carbide texts; any other value selects the high-speed-steel texts.
    const bool carbide = p.t == 1;
    c.setCurrentY(2040);
    c.setCurrentX(kColumn);
    sayOn(c, T::kData3, Palette::blue);
    // say at currentX continues the data line right after the blue label.
    say(c, carbide ? T::kCarbideDot : T::kHighSpeedSteelDot, Palette::blue, c.currentX());
    gap(c, 150);
    say(c, T::kChooseTool1, Palette::black);
    say(c, T::kChooseTool2, Palette::black);
    gap(c, 150);
    say(c, T::kYouChose, Palette::black);
    c.setCurrentX(kColumn);
    sayOn(c, carbide ? T::kCarbideAdjective : T::kHighSpeedSteelAdjective, Palette::blue);
    say(c, T::kToolTurns, Palette::black, c.currentX());
    say(c, T::kThenTable, Palette::black);
    c.setCurrentX(kColumn);
    sayOn(c, T::kBelow, Palette::black);
    sayOn(c, carbide ? T::kCarbideSp : T::kHighSpeedSteelSp, Palette::blue);
    say(c, T::kLook, Palette::black, c.currentX());
    p.s.blinkTimer->setEnabled(true);
}

void roughFinishInTablePage(Page& p)
{
    ui::Canvas& c = p.c;
    const bool carbide = p.t == 1;
    // r == 1 selects the finishing texts; any other value selects the roughing texts.
    const bool finishing = p.r == 1;
    c.setCurrentY(2040);
    c.setCurrentX(kColumn);
    sayOn(c, T::kData4, Palette::blue);
    say(c, finishing ? T::kFinishTurningDot : T::kRoughTurningDot, Palette::blue, c.currentX());
    gap(c, 150);
    say(c, T::kChooseRf1, Palette::black);
    say(c, T::kChooseRf2, Palette::black);
    gap(c, 150);
    say(c, T::kYouWant, Palette::black);
    say(c, finishing ? T::kWantFinishTurning : T::kWantRoughTurning, Palette::blue);
    gap(c, 150);
    say(c, T::kThenTableUnder, Palette::black);
    c.setCurrentX(kColumn);
    sayOn(c, carbide ? T::kCarbideSp : T::kHighSpeedSteelSp, Palette::blue);
    sayOn(c, T::kAlsoAt, Palette::black);
    say(c, finishing ? T::kFinishTurningSp : T::kRoughTurningSp, Palette::blue, c.currentX());
    say(c, T::kLook, Palette::black);
    p.s.blinkTimer->setEnabled(true);
}

void speedFoundPage(Page& p)
{
    ui::Canvas& c = p.c;
    c.setCurrentY(2040);
    say(c, T::kLookUnder, Palette::black);
    c.setCurrentX(kColumn);
    sayOn(c, p.t == 1 ? T::kCarbideAnd : T::kHighSpeedSteelAnd, Palette::blue);
    say(c, p.r == 1 ? T::kFinishTurningDot : T::kRoughTurningDot, Palette::blue, c.currentX());
    sayLines(c, T::cutPage11Tail());
    gap(c, 300);
    c.setCurrentX(kColumn);
    sayOn(c, T::kYouFind, Palette::black);
    // Size 15, raised 45. The unit that follows prints at the same height and size, and then ink
    // and size are reset.
    c.setFontSize(15);
    c.setCurrentY(c.currentY() - 45);
    // For example, t = 0 (high-speed steel) and r = 1 (finishing) give "40" from speedFound.
    sayOn(c, T::speedFound(p.t, p.r), Palette::blue);
    c.print(T::kMMin.toString());
    c.setForeColor(colour(Palette::black));
    c.setFontSize(12);
}

void speedForUsPage(Page& p)
{
    ui::Canvas& c = p.c;
    c.setCurrentY(300);
    sayLines(c, T::cutPage12Head());
    gap(c, 300);
    c.setCurrentX(kColumn);
    sayOn(c, T::kForUs, Palette::black);
    // The same value as page 11, now printed in black inside the sentence.
    sayOn(c, T::speedFound(p.t, p.r), Palette::black);
    c.print(T::kMeterPerMinute.toString());
    sayLines(c, T::cutPage12Tail());
}

void exampleQuestionPage(Page& p)
{
    ui::Canvas& c = p.c;
    // Bevelled box from y 2570 to 4560: black on the top and left, white on the bottom and right.
    c.line(5245, 4560, 5245, 2570, colour(Palette::black));
    c.lineTo(9500, 2570, colour(Palette::black));
    c.line(5260, 4560, 9500, 4560, colour(Palette::white));
    c.lineTo(9500, 2585, colour(Palette::white));
    c.setCurrentY(100);
    sayLines(c, T::cutPage13Head());
    gap(c, 300);
    // The data are indented to x 5500 on this page.
    exampleData(c, 5500);
    gap(c, 300);
    say(c, T::kLookUp, Palette::black);
    gap(c, 150);
    say(c, T::kClickNext, Palette::black);
}

// The yellow guide lines from each datum of the example to the speed.
void exampleGuideLines(ui::Canvas& c)
{
    // Width 2 for four yellow polylines; the width goes back to 1 at the end.
    c.setDrawWidth(2);
    c.line(3900, 300, 7650, 300, colour(Palette::yellow));
    c.lineTo(7650, 480, colour(Palette::yellow));
    c.line(9200, 1150, 9420, 1150, colour(Palette::yellow));
    c.lineTo(9420, 5835, colour(Palette::yellow));
    c.lineTo(1515, 5835, colour(Palette::yellow));
    c.lineTo(1515, 5700, colour(Palette::yellow));
    c.lineTo(660, 5700, colour(Palette::yellow));
    c.line(7320, 2010, 7320, 1900, colour(Palette::yellow));
    c.lineTo(3075, 1900, colour(Palette::yellow));
    c.lineTo(3075, 1350, colour(Palette::yellow));
    c.line(8190, 1500, 8190, 1400, colour(Palette::yellow));
    c.lineTo(3800, 1400, colour(Palette::yellow));
    c.lineTo(3225, 855, colour(Palette::yellow));
    c.setDrawWidth(1);
}

void exampleAnswerPage(Page& p)
{
    ui::Canvas& c = p.c;
    c.setCurrentY(500);
    // Here the data sit at the normal column, spaced 200 apart by exampleData, and the guide lines
    // drawn below meet them there.
    exampleData(c, kColumn);
    gap(c, 300);
    say(c, T::kIfRight, Palette::black);
    gap(c, 200);
    c.setFontSize(18);
    say(c, T::k100, Palette::black);
    c.setFontSize(12);
    gap(c, 200);
    say(c, T::kFound, Palette::black);
    // The guide lines are drawn after the text. guideLinesAway redraws the table when the pupil
    // steps back to page 13.
    exampleGuideLines(c);
    c.setForeColor(colour(Palette::black));
}

// A summary line: the coloured name at the left edge, then its text with
// the raised "2" of N/mm.
void strengthLine(ui::Canvas& c, QStringView lead, QStringView name, QStringView text)
{
    c.setCurrentX(100);
    if (!lead.isEmpty())
        sayOn(c, lead, Palette::white);
    sayOn(c, name, Palette::lightCyan);
    squared(c, text, Palette::white);
}

void summaryPage(Page& p)
{
    ui::Canvas& c = p.c;
    // Back is disabled on the summary page.
    p.s.backButton->setEnabled(false);
    p.s.setBackColor(colour(Palette::black));
    // cls wipes the whole canvas, button bar included, so drawButtonBar redraws the bar straight
    // after.
    c.cls();
    p.s.drawButtonBar();
    c.setCurrentX(1000);
    c.setCurrentY(100);
    c.setFontSize(16);
    say(c, T::kSumTitle, Palette::white, 1000);
    c.setFontSize(12);
    gap(c, 450);
    say(c, T::kSumIntro, Palette::lightGrey, 100);
    gap(c, 450);
    c.setCurrentX(100);
    sayOn(c, T::kSumThe, Palette::white);
    sayOn(c, T::kSumCuttingSpeed, Palette::lightCyan);
    say(c, T::kSumIs, Palette::white, c.currentX());
    gap(c, 200);
    c.setCurrentX(100);
    sayOn(c, T::kSumBy, Palette::white);
    // The first factor stays on the line of the text before it.
    for (const T::Line& l : T::sumFactors())
        say(c, l.text, Palette(l.ink), 5200);
    gap(c, 200);
    // The S235 line has no lead text; the Fe690 line below starts with the "and" lead.
    strengthLine(c, {}, T::kSumS235, T::kSumS235Text);
    gap(c, 195);
    // The old name of S235 ends in no unit, so no raised "2"; the line keeps
    // the pitch of the lines around it, which do.
    c.setCurrentX(100);
    sayOn(c, T::kSumFe360, Palette::lightCyan);
    sayOn(c, T::kSumFe360Text, Palette::white);
    c.setCurrentY(c.currentY() - 45);
    c.setFontSize(8);
    c.newLine();
    c.setFontSize(12);
    gap(c, 195);
    strengthLine(c, T::kSumAnd, T::kSumFe690, T::kSumFe690Text);
    gap(c, 345);
    c.setCurrentX(100);
    sayOn(c, T::kSumRough, Palette::lightCyan);
    // Both explanation lines start at x 2000, to the right of the coloured name printed at x 100.
    say(c, T::kSumRough1, Palette::white, 2000);
    say(c, T::kSumRough2, Palette::white, 2000);
    gap(c, 200);
    c.setCurrentX(100);
    sayOn(c, T::kSumFinish, Palette::lightCyan);
    say(c, T::kSumFinish1, Palette::white, 2000);
    say(c, T::kSumFinish2, Palette::white, 2000);
}

using PageFunction = void (*)(Page&);
// Page 16 hands over to the quiz (the chapter row's hand-over).
constexpr PageFunction kPages[] = {introPage, drawingPage, workpieceMaterialPage, operationPage, toolChoicePage,
    roughFinishPage, roughFinishChoicePage, operationInTablePage, materialInTablePage, toolMaterialInTablePage,
    roughFinishInTablePage, speedFoundPage, speedForUsPage, exampleQuestionPage, exampleAnswerPage, summaryPage};

} // namespace

void LessonCuttingSpeed::drawElement(viewer::Element e, viewer::PageContext& ctx)
{
    // Redraws one named element using the session's chapter and the screen's current choices. Any
    // other element is ignored.
    SpeedScreen& s = ctx.host<SpeedScreen>();
    ui::Canvas& c = s.canvas();
    switch (e) {
    case viewer::Element::WorkpieceDrawing:
        WorkpieceDrawing(c, state::session().chapter);
        break;
    case viewer::Element::RoughFinishSketch:
        RoughFinishSketch(c);
        break;
    case viewer::Element::SpeedSettingsPanel:
        SpeedSettingsPanel(c, s.toolMaterialChoice, s.roughFinishChoice);
        break;
    default:
        break;
    }
}

void LessonCuttingSpeed::tick(viewer::PageContext& ctx)
{
    SpeedScreen& s = ctx.host<SpeedScreen>();
    const int page = ctx.page();
    // Only the four table pages blink. marks[page - 7] gives 7 Operation, 8 Material, 9
    // ToolMaterial and 10 RoughFinish.
    if (page < 7 || page > 10)
        return;
    const Mark marks[] = {Mark::Operation, Mark::Material, Mark::ToolMaterial, Mark::RoughFinish};
    // A phase other than 0 or 1 skips the tick without drawing.
    if (s.blinkPhase != 0 && s.blinkPhase != 1)
        return;
    xorMark(s.canvas(), markBox(marks[page - 7], s.toolMaterialChoice, s.roughFinishChoice));
    // Flips between 0 and 1. From 0 the mark is drawn and the phase becomes 1; the next tick
    // erases it and sets the phase back to 0.
    s.blinkPhase = 1 - s.blinkPhase;
}

// A step draws the page it ends on from scratch: nothing the last page held
// stays held.
void LessonCuttingSpeed::beforeWipe(viewer::PageContext& ctx) { ctx.host<SpeedScreen>().releasePaints(); }

// The title page's panel is grey on every call; the button bar under the
// page buttons on every page.
void LessonCuttingSpeed::afterWipe(viewer::PageContext& ctx)
{
    SpeedScreen& s = ctx.host<SpeedScreen>();
    if (ctx.page() == 0)
        ui::filledBox(s.canvas(), 5115, 0, 9600, 6570, Palette::lightGrey);
    s.drawButtonBar();
}

// Index of summaryPage: 15, from the 16 page functions.
int LessonCuttingSpeed::lastPage() const { return int(std::size(kPages)) - 1; }

// A single row describing this lesson to the viewer, built once as a function-local constant. Its
// summary page (15) and hand-over page (16) follow from the size of kPages.
const viewer::ChapterRow& cuttingSpeedLessonRow()
{
    // Its summary is its last page, an ordinary page of its own; the page
    // after it hands over.
    static constexpr viewer::ChapterRow kRow {
        .procedure = u"LessonCuttingSpeed",
        .subject = state::Subject::Turning,
        .chapter = state::ChapterId::CuttingSpeedLesson,
        .summaryPage = int(std::size(kPages)) - 1,
        .handOverPage = int(std::size(kPages)),
        .topic = state::QuizTopic::CuttingSpeed,
        .wipeFrom = 0,
        .wipeTo = viewer::kLastPage,
        .summary = viewer::SummaryKind::OwnPage,
        .summaryHeadingX = 0,
        .summaryPanelColour = 0,
        .handOver = viewer::HandOverKind::Resume,
        .wipeStyle = viewer::WipeStyle::SpeedPanel,
        .textInk = 0,
    };
    return kRow;
}

void LessonCuttingSpeed::drawPage(viewer::PageContext& ctx)
{
    SpeedScreen& s = ctx.host<SpeedScreen>();
    // t and r are copied from the screen once per call, so every step and the page function see
    // the same choices.
    Page p {ctx, s, s.canvas(), s.toolMaterialChoice, s.roughFinishChoice};
    const int page = ctx.page();
    // A page outside 0 to 15 draws nothing and runs no steps.
    if (page < 0 || page >= int(std::size(kPages)))
        return;
    // Before-text steps restore or erase what the previous page left, before the page's text is
    // drawn; after-text steps then draw over that text.
    viewer::runPageStepsOn(kBeforeTextSteps, ctx, p);
    kPages[page](p);
    viewer::runPageStepsOn(kAfterTextSteps, ctx, p);
}

} // namespace speed
