/*
 * Draws the pages of the fasteners chapter. On arrival, a page first runs its entries in
 * kArrivalSteps, which swap the two figure pictures, draw the bolt legend, or clear or show a
 * table, depending on whether the pupil went on, came back or simply entered the page. On pages 5
 * to 15, moveHighlight then moves the marked header cell, and the page text is printed from the
 * top of the text band. drawElement and the plan in fastenersPages serve repaints: these draw the
 * legend, the tables and the whole set of column marks without the arrival steps. The summary page
 * prints lines of one or two inks under the frame's heading.
 */
#include "lessons/threads/fasteners.h"

#include "lessons/threads/fasteners_texts.h"

#include "lessons/figure_screen.h"
#include "viewer/page_steps.h"

#include "viewer/lesson_frames.h"
#include "viewer/lesson_screen.h"

#include "ui/canvas.h"
#include "ui/controls.h"
#include "ui/dispatcher.h"
#include "ui/palette.h"

#include <algorithm>
#include <vector>

using ui::colour;
using ui::Palette;

using namespace viewer::pagesteps;

namespace lessons {

namespace {

using namespace fasteners;

// Both ends count, so in(page, 5, 15) holds for pages 5 and 15.
bool in(int page, int from, int to) { return page >= from && page <= to; }

// Hidden, loaded, placed and shown, under the repaint suppressor.
void put(viewer::PageContext& ctx, int n, QStringView file, double left, double top)
{
    ui::PictureBox* p = ctx.screen().picture(n);
    p->setVisible(false);
    p->setPicture(viewer::loadPicture(file));
    // left and top place the box's corner, unlike placePicture, which centres the box on its
    // point.
    p->move(left, top);
    ui::skipNextRepaint(ctx.screen());
    p->setVisible(true);
}

void hide(viewer::PageContext& ctx, int n)
{
    // The repaint suppressor is set before the change it covers, as in put.
    ui::skipNextRepaint(ctx.screen());
    ctx.screen().picture(n)->setVisible(false);
}

// The dimension table and its highlight gone; a few pages clear 20 twips
// further, over the table's right edge.
void clearTableArea(ui::Canvas& c, double right = 6330)
{
    // The white box runs from y 3040 to 5045, under the black band at 3000 to 3030, so it clears
    // the table region without touching the band or the text band at 5200; the text position is
    // then reset to the top of that band.
    ui::filledBox(c, 30, 3040, right, 5045, Palette::white);
    toTextBandTop(c);
}

// The highlighted cells of the page left off and those of the page reached
// on: a cell both pages share stays.
void moveHighlight(viewer::PageContext& ctx)
{
    // The marks are exclusive-or boxes, so drawing a box a second time removes it. Drawing the
    // symmetric difference of the two pages' sets turns off the old cell and turns on the new one.
    // From page 6 to 7 both pages give cell 1545 to 2800, so nothing is drawn; from 7 to 8 that
    // cell goes off and 2800 to 3450 comes on.
    const std::vector<viewer::MarkBox> from = fastenerColumnMarks(ctx.previous());
    const std::vector<viewer::MarkBox> to = fastenerColumnMarks(ctx.page());
    auto contains = [](const std::vector<viewer::MarkBox>& set, const viewer::MarkBox& m) {
        // Two marks count as the same when their rectangles are equal.
        return std::any_of(set.begin(), set.end(), [&](const viewer::MarkBox& x) { return x.box == m.box; });
    };
    std::vector<viewer::MarkBox> toggled;
    for (const viewer::MarkBox& m : from)
        if (!contains(to, m))
            toggled.push_back(m);
    for (const viewer::MarkBox& m : to)
        if (!contains(from, m))
            toggled.push_back(m);
    if (!toggled.empty())
        viewer::drawMarks(ctx.canvas(), toggled);
}

// --- what a page restores or prepares on its arrival ---

void whiteFigureScreenWithBolt(viewer::PageContext& ctx)
{
    whiteFigureScreen(ctx);
    put(ctx, 1, u"boutje.bmp", 1000, 1000);
}

void hideUpperPicture(viewer::PageContext& ctx) { hide(ctx, 1); }
void hideLowerPicture(viewer::PageContext& ctx) { hide(ctx, 2); }
void showSimplifiedThread(viewer::PageContext& ctx) { put(ctx, 2, u"zeskeenv.bmp", 1000, 3000); }

void returnToBoltDrawings(viewer::PageContext& ctx)
{
    ui::Canvas& c = ctx.canvas();
    // These white strips cover the black band at y 3000 and the whole legend area on the right,
    // which BoltLegendBox draws from page 4 on, because page 3 comes before the legend.
    ui::filledBox(c, 0, 3000, 6300, 3030, Palette::white);
    ui::filledBox(c, 6300, 0, 9700, 3030, Palette::white);
    hide(ctx, 1);
    hide(ctx, 2);
    put(ctx, 1, u"boutje.bmp", 1000, 1000);
    put(ctx, 2, u"zeskeenv.bmp", 1000, 3000);
}

void showHexBoltWithLegend(viewer::PageContext& ctx)
{
    hide(ctx, 1);
    hide(ctx, 2);
    put(ctx, 1, u"zeskbout.bmp", 150, 250);
    ui::filledBox(ctx.canvas(), 0, 3000, 9700, 3030, Palette::black);
    LessonFasteners::BoltLegendBox(ctx);
}

void clearTable(viewer::PageContext& ctx) { clearTableArea(ctx.canvas()); }
void clearWideTable(viewer::PageContext& ctx) { clearTableArea(ctx.canvas(), 6350); }
void showHexBoltTable(viewer::PageContext& ctx) { ctx.screen().PageHexBoltTable(); }
void showSpanner(viewer::PageContext& ctx) { put(ctx, 2, u"steeksl.bmp", 6400, 3300); }

void returnToHexBoltTable(viewer::PageContext& ctx)
{
    put(ctx, 1, u"zeskbout.bmp", 150, 250);
    ctx.screen().PageHexBoltTable();
}

void showCapScrewsInBlock(viewer::PageContext& ctx) { put(ctx, 1, u"cilkblok.bmp", 700, 800); }

void showSocketScrew(viewer::PageContext& ctx)
{
    // This clear reaches to 6350, 20 twips past the usual edge, to catch the right side of the
    // wider table.
    clearTableArea(ctx.canvas(), 6350);
    put(ctx, 1, u"inbus.bmp", 150, 700);
}

// The y is the current top of the screen's secondPicture, so only the horizontal place is set
// here.
void showHexKey(viewer::PageContext& ctx) { put(ctx, 2, u"inbussl.bmp", 6400, ctx.screen().secondPicture->top()); }

void showSocketScrewTable(viewer::PageContext& ctx)
{
    hide(ctx, 2);
    hide(ctx, 3);
    ctx.screen().PageSocketScrewTable();
}

void returnToSocketScrewTable(viewer::PageContext& ctx)
{
    put(ctx, 1, u"inbus.bmp", 150, 700);
    ctx.screen().PageSocketScrewTable();
}

void showCountersunkScrew(viewer::PageContext& ctx)
{
    clearTableArea(ctx.canvas());
    put(ctx, 1, u"verzschr.bmp", 1200, 400);
}

void showBlockBelow(viewer::PageContext& ctx) { put(ctx, 2, u"cilkblok.bmp", 500, 3200); }
void bringBackCountersunkScrew(viewer::PageContext& ctx) { put(ctx, 1, u"verzschr.bmp", 1200, 400); }
void showCheeseHeadScrew(viewer::PageContext& ctx) { put(ctx, 1, u"cilschro.bmp", 1200, 400); }

// The pictures, the legend and the tables of a page, before its text; a
// repaint runs none of them.
constexpr ArrivalStep kArrivalSteps[] = {
    {0, from(1), leaveFiguresForTitle},
    {1, from(0), whiteFigureScreenWithBolt},
    {1, comingBack, hideLowerPicture},
    {2, goingOn, showSimplifiedThread},
    {3, comingBack, returnToBoltDrawings},
    {4, goingOn, showHexBoltWithLegend},
    {4, comingBack, clearTable},
    {5, goingOn, showHexBoltTable},
    {8, goingOn, showSpanner},
    {9, comingBack, showSpanner},
    {10, goingOn, hideLowerPicture},
    {17, comingBack, returnToHexBoltTable},
    {18, onEntry, showCapScrewsInBlock},
    {18, goingOn, clearWideTable},
    {19, goingOn, showSocketScrew},
    {19, comingBack, hideLowerPicture},
    {20, onEntry, showHexKey},
    {20, comingBack, clearTable},
    {21, goingOn, showSocketScrewTable},
    {22, comingBack, returnToSocketScrewTable},
    {23, goingOn, showCountersunkScrew},
    {23, comingBack, hideLowerPicture},
    {24, goingOn, showBlockBelow},
    {24, comingBack, bringBackCountersunkScrew},
    {25, onEntry, showCheeseHeadScrew},
    {26, goingOn, hideUpperPicture},
};

} // namespace

void LessonFasteners::drawElement(viewer::Element e, viewer::PageContext& ctx)
{
    // Only the two elements this chapter draws itself are handled here; any other element draws
    // nothing.
    if (e == viewer::Element::BoltLegendBox)
        BoltLegendBox(ctx);
    else if (e == viewer::Element::FastenerColumnMarks)
        viewer::drawMarks(ctx.canvas(), fastenerColumnMarks(ctx.page()));
}

std::vector<viewer::MarkBox> fastenerColumnMarks(int page)
{
    // The header row's cell from x1 to x2.
    auto cell = [](double x1, double x2) { return viewer::MarkBox {QRectF(QPointF(x1, 4185), QPointF(x2, 4430))}; };
    // Pages that share a cell (6 and 7, 8 and 9, 11 and 12) keep the same highlight. Pages from 15
    // on have none, so going from 14 to 15 turns off the cell from 5450 to 6100.
    switch (page) {
    case 5:
        return {cell(150, 1545)};
    case 6:
    case 7:
        return {cell(1545, 2800)};
    case 8:
    case 9:
        return {cell(2800, 3450)};
    case 10:
        return {cell(3450, 4200)};
    case 11:
    case 12:
        return {cell(4200, 4800)};
    case 13:
        return {cell(4800, 5450)};
    case 14:
        return {cell(5450, 6100)};
    default:
        return {};
    }
}

void LessonFasteners::BoltLegendBox(viewer::PageContext& ctx)
{
    ui::Canvas& c = ctx.canvas();
    ui::filledBox(c, 0, 3000, 9700, 3030, Palette::black);
    // The top and left edges are drawn black and the bottom and right edges white, so the grey
    // panel gets a shaded frame.
    ui::filledBox(c, 6300, 0, 6330, 3000, Palette::black);
    ui::filledBox(c, 6345, 0, 9700, 2985, Palette::lightGrey);
    c.line(6430, 200, 9500, 200, colour(Palette::black));
    c.line(9500, 200, 9500, 2800, colour(Palette::white));
    c.line(9500, 2800, 6430, 2800, colour(Palette::white));
    c.line(6430, 2800, 6430, 200, colour(Palette::black));
    // From the summary page on, only the frame and the panel are drawn.
    if (ctx.page() < kSummaryPage) {
        c.setCurrentY(400);
        // Each row prints its red letter with printOn, which stays on the line, then its black
        // explanation from x 6790 with print, which moves down one line for the next row.
        for (const LegendRow& row : boltLegend()) {
            c.setCurrentX(6555);
            viewer::SetInkRed(c);
            c.printOn(row.letter.toString());
            c.setCurrentX(6790);
            viewer::SetInkBlack(c);
            c.print(row.explanation.toString());
        }
    }
    // Leaves the same text position that toTextBandTop sets.
    c.setCurrentX(100);
    c.setCurrentY(5200);
}

LessonFasteners::LessonFasteners()
    : ThreadChapter(kLastTextPage, kSummaryPage)
{
}

void LessonFasteners::titlePage(viewer::PageContext& ctx)
{
    // The title page runs the arrival steps too, so coming back to page 0 from page 1 leaves the
    // figures in place for the title.
    runPageSteps(kArrivalSteps, ctx);
    printTitlePage(ctx.canvas(), titleText(), titleLines());
}

void LessonFasteners::contentPage(viewer::PageContext& ctx)
{
    ui::Canvas& c = ctx.canvas();
    const int page = ctx.page();
    runPageSteps(kArrivalSteps, ctx);
    // A repaint is skipped here because the plan's FastenerColumnMarks element draws the page's
    // full set. Page 4 is outside the range because going back to it clears the whole table area,
    // marks included; page 15 is inside it so that leaving 14 turns its cell off.
    if (!ctx.repaint() && in(page, 5, 15))
        moveHighlight(ctx);
    toTextBandTop(c);
    printPage(c, pageText(page));
    // Page 20 adds the key question. Because the question is printed with printOn, the first key
    // name stands on the question's line at kKeyNamesX, and each later name goes on the line below
    // it.
    if (page == 20) {
        const PageLine& question = keyQuestion();
        c.setCurrentY(c.currentY() + question.gap);
        c.setCurrentX(question.x);
        c.printOn(question.text.toString());
        for (QStringView name : keyNames()) {
            c.setCurrentX(kKeyNamesX);
            c.print(name.toString());
        }
    }
}

void LessonFasteners::summaryPage(viewer::PageContext& ctx)
{
    // The frame has printed the heading and the introduction.
    ui::Canvas& c = ctx.canvas();
    // The size is set here because the frame may leave another size. A line with a second part
    // prints it in its own ink on the same line, after the first part.
    c.setFontSize(12);
    for (const SummaryLine& line : summaryLines()) {
        c.setCurrentY(c.currentY() + line.gap);
        c.setCurrentX(line.x);
        c.setForeColor(colour(Palette(line.firstInk)));
        if (line.second.isEmpty()) {
            c.print(line.first.toString());
            continue;
        }
        c.printOn(line.first.toString());
        c.setForeColor(colour(Palette(line.secondInk)));
        c.print(line.second.toString());
    }
    c.setForeColor(colour(Palette::black));
}

viewer::ChapterPages fastenersPages()
{
    using E = viewer::Element;
    constexpr int kFirst = viewer::kFirstPageAny;
    constexpr int kAll = viewer::kLastPageAny;
    // Each row gives a page range and the element a repaint draws there. The bars stop at the last
    // text page, the legend starts at page 4, and each table covers the pages that show it; the
    // column marks are drawn on every page but are empty outside 5 to 14.
    static constexpr viewer::PlanRow kPlan[] = {
        {kFirst, kAll, E::Chapter, u"LessonFasteners"},
        {kFirst, kAll, E::ButtonPanel},
        {1, fasteners::kLastTextPage, E::Bars},
        {4, fasteners::kLastTextPage, E::BoltLegendBox},
        {5, 17, E::PageHexBoltTable},
        {21, 22, E::PageSocketScrewTable},
        {kFirst, kAll, E::FastenerColumnMarks},
    };
    // The help key is "fasteners", and the chapter table rows come from the chapter's own page
    // constants.
    return {.chapter = state::ChapterId::Fasteners,
        .plan = kPlan,
        .helpName = u"fasteners",
        .help = fastenersHelpRows(),
        .rows = fasteners::chapterTableRows()};
}

} // namespace lessons
