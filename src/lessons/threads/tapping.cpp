/*
 * Draws the tapping and die cutting chapter page by page. Before any text, titlePage and
 * contentPage run kArrivalSteps, a table keyed by page and by how the page was reached. Its
 * entries place, swap or clear pictures and tables, so going back a page undoes what the next
 * page's forward step added. contentPage then prints the page's heading, lines and picture labels
 * from the tapping texts, and uses exerciseShown_ to time the move from page 28 to page 29.
 * TapSetBoxes and drawTapFormulaBox draw the fixed frames, and tappingPages lists them per page
 * range so that drawElement can draw them again.
 */
#include "lessons/threads/tapping.h"

#include "lessons/threads/tapping_texts.h"

#include "lessons/figure_screen.h"
#include "viewer/page_steps.h"

#include "viewer/lesson_frames.h"
#include "viewer/lesson_screen.h"

#include "platform/services.h"
#include "ui/canvas.h"
#include "ui/controls.h"
#include "ui/dispatcher.h"
#include "ui/palette.h"
#include "ui/screen.h"

using ui::colour;
using ui::Palette;

using namespace viewer::pagesteps;

namespace lessons {

namespace {

using namespace tapping;

// Page 29 prints the quick remark only when fewer than this many seconds have passed since page 28
// was drawn.
constexpr double kQuickSeconds = 5;
// This is the wait after each handle position. The 85 steps of a full swing make 4.25 s.
constexpr double kSwingStepSeconds = 0.05;

ui::PictureBox* box(viewer::PageContext& ctx, int n) { return ctx.screen().picture(n); }

// Hidden, loaded, placed and shown under the repaint suppressor.
void put(viewer::PageContext& ctx, int n, QStringView file, double left, double top)
{
    // The box is hidden before its picture and position change, so it never shows the new picture
    // at the old place.
    ui::PictureBox* p = box(ctx, n);
    p->setVisible(false);
    p->setPicture(viewer::loadPicture(file));
    p->move(left, top);
    ui::skipNextRepaint(ctx.screen());
    p->setVisible(true);
}

// The same, centred on x: the left follows from the loaded picture's width.
void putCentred(viewer::PageContext& ctx, int n, QStringView file, double x, double top)
{
    ui::PictureBox* p = box(ctx, n);
    p->setVisible(false);
    p->setPicture(viewer::loadPicture(file));
    // Width is read after setPicture, so it is the new picture's width. A picture 2000 wide
    // centred on x 4800 gets a left of 3800.
    p->move(x - p->width() / 2, top);
    ui::skipNextRepaint(ctx.screen());
    p->setVisible(true);
}

void hideAll(viewer::PageContext& ctx)
{
    ui::skipNextRepaint(ctx.screen());
    // Arms the suppressor once for all three boxes. Only boxes 1 to 3 are touched.
    for (int n = 1; n <= 3; ++n)
        box(ctx, n)->setVisible(false);
}

void threeTaps(viewer::PageContext& ctx)
{
    // The tops 500, 2000 and 3500 sit 100 inside the frames that TapSetBoxes draws from 400, 1900
    // and 3400.
    put(ctx, 1, u"tap1e.bmp", 500, 500);
    put(ctx, 2, u"tap2e.bmp", 500, 2000);
    put(ctx, 3, u"tap3e.bmp", 500, 3500);
}

// The arrows of page 13 gone and the three rows of the tap set framed again.
// The arrows are drawn two pixels wide, so their ink reaches a pixel beyond
// their ends on every side.
void restoreTapRows(viewer::PageContext& ctx)
{
    ui::Canvas& c = ctx.canvas();
    // The white box spans x 4250 to 4830 and y 1440 to 5020, which is just past the arrows' tips
    // at x 4290 and their ends down to y 4985. The box cuts the frames' edges, so each frame is
    // redrawn on the same rectangle TapSetBoxes uses: 300 to 9000 wide and 1170 high. The grey
    // panels start at x 5030, clear of the white box.
    ui::filledBox(c, 4250, 1440, 4830, 5020, Palette::white);
    c.setDrawWidth(2);
    for (double top : {400.0, 1900.0, 3400.0})
        c.line(300, top, 9000, top + 1170, colour(Palette::black), ui::BoxKind::Box);
    c.setDrawWidth(1);
    toTextBandTop(c);
}

// One arrow per tap, pointing at the ground-off lead, in the colour of its
// lines.
void leadArrows(ui::Canvas& c)
{
    c.setDrawWidth(2);
    // The arrows are 1500 apart, like the tap rows. Their palette values are the same ones kPage13
    // carries on each tap's two lines.
    const std::pair<double, int> arrows[] = {{1470, 1}, {2970, 12}, {4470, 2}};
    // The binding named colour hides the function ui::colour, so the calls below must be
    // qualified.
    for (const auto& [y, colour] : arrows) {
        // Draws three strokes from one tip at x 4290: a shaft to (4800, y + 515) and two shorter
        // strokes that form the head.
        c.line(4290, y, 4800, y + 515, ui::colour(Palette(colour)));
        c.line(4290, y, 4490, y + 300, ui::colour(Palette(colour)));
        c.line(4290, y, 4590, y + 200, ui::colour(Palette(colour)));
    }
    c.setDrawWidth(1);
}

void formulaBoxAndTable(viewer::PageContext& ctx)
{
    drawTapFormulaBox(ctx.canvas());
    ctx.screen().PageMetricThreadTable();
}

void printLabels(ui::Canvas& c, int page)
{
    // Labels print at 18 points in blue. Afterwards the font and ink go back to the 12-point black
    // that contentPage set before the text.
    c.setFontSize(18);
    c.setForeColor(colour(Palette::blue));
    for (const Label& label : pictureLabels(page)) {
        c.setCurrentX(label.x);
        c.setCurrentY(label.y);
        c.print(label.text.toString());
    }
    c.setFontSize(12);
    c.setForeColor(colour(Palette::black));
}

// --- what a page restores or prepares on its arrival ---

void removeTapAndDie(viewer::PageContext& ctx)
{
    // Undoes page 2 when going back to page 1. It hides pictures 1 and 2 and paints over the TAP
    // and SNIJPLAAT labels, which are printed at (1500, 2500) and (6500, 3500).
    ui::Canvas& c = ctx.canvas();
    viewer::LessonScreen& s = ctx.screen();
    ui::skipNextRepaint(ctx.screen());
    s.firstPicture->setVisible(false);
    s.secondPicture->setVisible(false);
    ui::filledBox(c, 1500, 2500, 2500, 3000, Palette::white);
    ui::filledBox(c, 6500, 3500, 8600, 4000, Palette::white);
}

void showTap(viewer::PageContext& ctx) { put(ctx, 1, u"tap3e.bmp", 500, 1500); }
void showDie(viewer::PageContext& ctx) { put(ctx, 2, u"snijplaa.bmp", 6000, 500); }

// Page 3 keeps the tap and its label, so only the die and the area of the SNIJPLAAT label are
// cleared.
void removeDie(viewer::PageContext& ctx)
{
    ui::skipNextRepaint(ctx.screen());
    ctx.screen().secondPicture->setVisible(false);
    ui::filledBox(ctx.canvas(), 6500, 3500, 8600, 4000, Palette::white);
}

void showTappedWorkpiece(viewer::PageContext& ctx)
{
    // Keeps the top that showTap gave picture 1 (1500) and moves the new picture to x 1500.
    put(ctx, 1, u"werkstap.bmp", 1500, ctx.screen().firstPicture->top());
}

// Clears the same area that replaceTableByTapSet clears: x 5950 to 9600, over the full height.
void clearTapDrillTable(viewer::PageContext& ctx) { ui::filledBox(ctx.canvas(), 5950, 0, 9600, 5040, Palette::white); }
void showTapDrillTable(viewer::PageContext& ctx) { ctx.screen().PageTapDrillTable(); }

// Used when going back to page 9 from page 10. It puts the workpiece back where
// showTappedWorkpiece placed it and draws the table again.
void bringBackWorkpieceAndTable(viewer::PageContext& ctx)
{
    hideAll(ctx);
    put(ctx, 1, u"werkstap.bmp", 1500, 1500);
    ctx.screen().PageTapDrillTable();
}

// Covers the three frames from x 285 to 9000 and from y 385 to 4570, starting just outside their
// left and top edges.
void clearTapSetFrames(viewer::PageContext& ctx) { ui::filledBox(ctx.canvas(), 285, 385, 9000, 4570, Palette::white); }

void replaceTableByTapSet(viewer::PageContext& ctx)
{
    ui::filledBox(ctx.canvas(), 5950, 0, 9600, 5040, Palette::white);
    threeTaps(ctx);
}

void frameTapSet(viewer::PageContext& ctx) { TapSetBoxes(ctx.canvas()); }

void bringBackTapSet(viewer::PageContext& ctx)
{
    threeTaps(ctx);
    TapSetBoxes(ctx.canvas());
}

void showMachineTapAlone(viewer::PageContext& ctx)
{
    ui::Canvas& c = ctx.canvas();
    ui::filledBox(c, 0, 0, 9000, 5000, Palette::white);
    hideAll(ctx);
    putCentred(ctx, 1, u"tapmachi.bmp", 4800, 1500);
    toTextBandTop(c);
}

void hideSecondPicture(viewer::PageContext& ctx)
{
    if (ctx.screen().secondPicture->visible())
        ctx.screen().secondPicture->setVisible(false);
}

void bringBackMachineTap(viewer::PageContext& ctx)
{
    // Used when coming back from page 19. It centres the machine tap again on the top that picture
    // 1 still has.
    putCentred(ctx, 1, u"tapmachi.bmp", 4800, ctx.screen().firstPicture->top());
}

void showTapWrench(viewer::PageContext& ctx)
{
    putCentred(ctx, 1, u"wringij.bmp", 4800, ctx.screen().firstPicture->top());
}
void bringBackTapWrench(viewer::PageContext& ctx) { putCentred(ctx, 1, u"wringij.bmp", 4800, 1500); }
void showDieLarge(viewer::PageContext& ctx) { putCentred(ctx, 1, u"snijplaa.bmp", 2000, 1000); }
void showCutWorkpiece(viewer::PageContext& ctx) { putCentred(ctx, 1, u"werksnij.bmp", 2400, 500); }

void clearFormulaAndTable(viewer::PageContext& ctx)
{
    ui::Canvas& c = ctx.canvas();
    ui::filledBox(c, 5000, 0, 9600, 5040, Palette::white);
    ui::filledBox(c, 0, 3000, 5000, 5045, Palette::white);
    toTextBandTop(c);
}

// Used when going back to page 29 from page 30. It restores the workpiece, the formula box and the
// metric table that pages 24 onward show.
void bringBackExercise(viewer::PageContext& ctx)
{
    putCentred(ctx, 1, u"werksnij.bmp", 2400, 500);
    formulaBoxAndTable(ctx);
}

void showDieStockAlone(viewer::PageContext& ctx)
{
    ui::Canvas& c = ctx.canvas();
    // This area reaches further right and lower than the other clears, so the formula box and the
    // table of pages 24 to 29 are removed as well.
    ui::filledBox(c, 0, 0, 9700, 5045, Palette::white);
    putCentred(ctx, 1, u"snijraam.bmp", 4500, 1500);
    toTextBandTop(c);
}

void bringBackDieStock(viewer::PageContext& ctx) { putCentred(ctx, 1, u"snijraam.bmp", 4500, 1500); }
void showDieNut(viewer::PageContext& ctx) { putCentred(ctx, 1, u"snijmoer.bmp", 4500, 1500); }

// The pictures and tables of a page, before its text; a repaint runs none
// of them.
constexpr ArrivalStep kArrivalSteps[] = {
    {0, from(1), leaveFiguresForTitle},
    {1, from(0), whiteFigureScreen},
    {1, from(2), removeTapAndDie},
    {2, goingOn, showTap},
    {2, onEntry, showDie},
    {3, goingOn, removeDie},
    {3, from(4), showTap},
    {4, goingOn, showTappedWorkpiece},
    {4, from(5), clearTapDrillTable},
    {5, goingOn, showTapDrillTable},
    {9, from(10), bringBackWorkpieceAndTable},
    {10, from(11), clearTapSetFrames},
    {10, goingOn, replaceTableByTapSet},
    {11, goingOn, frameTapSet},
    {12, from(13), restoreTapRows},
    {14, goingOn, restoreTapRows},
    {15, from(16), bringBackTapSet},
    {16, goingOn, showMachineTapAlone},
    {17, goingOn, hideSecondPicture},
    {18, from(19), bringBackMachineTap},
    {19, goingOn, showTapWrench},
    {20, from(21), bringBackTapWrench},
    {20, goingOn, LessonTappingDieCutting::swingTapWrench},
    {21, onEntry, showDieLarge},
    {22, goingOn, showCutWorkpiece},
    {23, from(24), clearFormulaAndTable},
    {24, goingOn, formulaBoxAndTable},
    {29, from(30), bringBackExercise},
    {30, goingOn, showDieStockAlone},
    {31, from(32), bringBackDieStock},
    {32, goingOn, showDieNut},
};

} // namespace

LessonTappingDieCutting::LessonTappingDieCutting()
    : ThreadChapter(kLastTextPage, kSummaryPage)
{
}

void LessonTappingDieCutting::titlePage(viewer::PageContext& ctx)
{
    // The page 0 step runs only when arriving from page 1. It takes away that page's figures
    // before the title prints.
    runPageSteps(kArrivalSteps, ctx);
    printTitlePage(ctx.canvas(), titleText(), titleLines());
}

void LessonTappingDieCutting::contentPage(viewer::PageContext& ctx)
{
    ui::Canvas& c = ctx.canvas();
    const int page = ctx.page();
    // The arrival steps run first, so pictures and tables are in place before any text is printed.
    // Several steps end at the top of the text band.
    runPageSteps(kArrivalSteps, ctx);

    const PageText text = pageText(page);
    if (!text.heading.text.isEmpty()) {
        c.setCurrentX(100);
        c.setCurrentY(5100);
        const PageLine heading[] = {text.heading};
        printPage(c, heading);
    } else {
        toTextBandTop(c);
    }
    c.setFontSize(12);
    c.setForeColor(colour(Palette::black));
    // exerciseShown_ is set only when page 28 is drawn. Reaching page 29 within kQuickSeconds
    // prints the remark before the page's lines. Arriving at page 29 without having drawn page 28
    // finds no value and prints no remark.
    if (page == 29) {
        const double now = platform::clock().now();
        if (exerciseShown_ && now - *exerciseShown_ < kQuickSeconds) {
            c.setCurrentX(100);
            c.print(quickRemark().toString());
        }
    }
    printPage(c, text.before);
    // The open text starts at x 100 and, like a piece without endsLine in summaryPage, leaves the
    // line open, so the after lines follow it.
    if (!text.open.isEmpty()) {
        c.setCurrentX(100);
        c.printOn(text.open.toString());
        printPage(c, text.after);
    }
    printLabels(c, page);
    if (page == 13)
        leadArrows(c);
    // The time is taken after the page is drawn, so the interval counts from the end of drawing
    // page 28.
    if (page == 28)
        exerciseShown_ = platform::clock().now();
}

void LessonTappingDieCutting::swingTapWrench(viewer::PageContext& ctx)
{
    // Picture 2 serves as the handle over the wrench in picture 1. It is placed at (4785, 1745)
    // and hidden again at the end.
    ui::PictureBox* handle = ctx.screen().secondPicture;
    handle->setPicture(viewer::loadPicture(u"wringani.bmp"));
    handle->move(4785, 1745);
    handle->setVisible(true);
    // No press or page button is taken while the handle swings; the waits
    // let the screen show each position.
    ui::BusyScope busy(ctx.screen());
    double x = 0;
    // x is captured by reference, so each call moves the handle to the loop's current x while
    // keeping its top.
    auto stepTo = [&] {
        handle->move(x, handle->top());
        ui::skipNextRepaint(ctx.screen());
        platform::clock().wait(kSwingStepSeconds);
    };
    // Each swing takes 9 steps left (4785 down to 4665) and 8 steps back (4675 up to 4780), which
    // is 17 steps. Five swings make 85 steps.
    for (int swing = 0; swing < 5; ++swing) {
        for (x = 4785; x >= 4660; x -= 15)
            stepTo();
        for (x = 4675; x <= 4785; x += 15)
            stepTo();
    }
    handle->setVisible(false);
}

void LessonTappingDieCutting::summaryPage(viewer::PageContext& ctx)
{
    // The frame has printed the heading and the introduction.
    ui::Canvas& c = ctx.canvas();
    c.setFontSize(12);
    bool lineOpen = false;
    // A piece on an open line continues where the last piece stopped. Otherwise the gap is added,
    // and x becomes 0 for a tabbed piece or 100 for an untabbed one. For example, the first tap
    // name, at column 35, tabs on the still-open line above it, and the next names start new lines
    // at x 0 and tab to 35.
    for (const SummaryPiece& piece : summaryPieces()) {
        if (!lineOpen) {
            c.setCurrentY(c.currentY() + piece.gap);
            c.setCurrentX(piece.column > 0 ? 0 : 100);
        }
        if (piece.column > 0)
            c.tab(piece.column);
        c.setForeColor(colour(Palette(piece.ink)));
        if (piece.endsLine)
            c.print(piece.text.toString());
        else
            c.printOn(piece.text.toString());
        lineOpen = !piece.endsLine;
    }
    c.setForeColor(colour(Palette::black));
}

void LessonTappingDieCutting::drawElement(viewer::Element e, viewer::PageContext& ctx)
{
    // Only these two elements are drawn by this chapter. Any other element passed in is ignored
    // here.
    if (e == viewer::Element::TapSetBoxes)
        TapSetBoxes(ctx.canvas());
    else if (e == viewer::Element::TapFormulaBox)
        drawTapFormulaBox(ctx.canvas());
}

void TapSetBoxes(ui::Canvas& c)
{
    // Draws one frame per caption, each 1170 high and 1500 below the last, so the tops are 400,
    // 1900 and 3400. Right of the divider at x 5000 is a grey panel inset 30 at the left and top
    // and 45 at the right and bottom. The two-line caption is printed from (6000, top + 300).
    double y0 = 400;
    for (const TapSetCaption& caption : tapSetCaptions()) {
        c.setDrawWidth(2);
        ui::outlineBox(c, 300, y0, 9000, y0 + 1170, Palette::black);
        c.line(5000, y0, 5000, y0 + 1170, colour(Palette::black));
        c.setDrawWidth(1);
        ui::filledBox(c, 5030, y0 + 30, 8955, y0 + 1125, Palette::lightGrey);
        c.setForeColor(colour(Palette::blue));
        printAt(c, 6000, y0 + 300, caption.first);
        printNextAt(c, 6000, caption.second);
        y0 += 1500;
    }
    toTextBandTop(c);
    c.setFontSize(12);
    c.setForeColor(colour(Palette::black));
}

void drawTapFormulaBox(ui::Canvas& c)
{
    // Draws bars 30 wide: a vertical one at x 5000 over the full height and a horizontal one at y
    // 3000 across the left part. Below them is the grey panel holding the sunken field, with the
    // formula printed in it at 14 points.
    ui::filledBox(c, 5000, 0, 5030, 5040, Palette::black);
    ui::filledBox(c, 0, 3000, 5000, 3030, Palette::black);
    ui::filledBox(c, 0, 3045, 4985, 5040, Palette::lightGrey);
    ui::Draw3DSunken(c, 100, 3545, 4885, 4440);
    c.setFontSize(14);
    printAt(c, 300, 3800, tapFormulaText());
    c.setFontSize(12);
}

// These ranges must agree with the arrival steps. The drill table comes in on page 5 and is
// replaced on page 10. The tap set frames come in on page 11 and are cleared on page 16. The
// formula box comes in on page 24 and is cleared on page 30. A redraw within each range therefore
// draws what the steps put there.
viewer::ChapterPages tappingPages()
{
    using E = viewer::Element;
    constexpr int kFirst = viewer::kFirstPageAny;
    constexpr int kAll = viewer::kLastPageAny;
    static constexpr viewer::PlanRow kPlan[] = {
        {kFirst, kAll, E::Chapter, u"LessonTappingDieCutting"},
        {kFirst, kAll, E::ButtonPanel},
        {1, kAll, E::Bars},
        {5, 9, E::PageTapDrillTable},
        {11, 15, E::TapSetBoxes},
        {24, 29, E::TapFormulaBox},
        {24, 29, E::PageMetricThreadTable},
    };
    return {.chapter = state::ChapterId::TappingDieCutting,
        .plan = kPlan,
        .helpName = u"tapping and die cutting",
        .help = tappingHelpRows(),
        .rows = tapping::chapterTableRows()};
}

} // namespace lessons
