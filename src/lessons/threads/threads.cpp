/*
 * Draws the threads chapter, page by page. A content page first runs kFigureSteps through
 * runPageSteps to change the pictures, bars, legend and tables of the figure area, then prints its
 * heading and body in the text band below, then sets the look-up marks and the pointing state.
 * ThreadLegendBox fills the grey legend box with the legend that belongs to the page's range and
 * leaves the position at the top of the text band. threadsPages gives the viewer a plan of which
 * elements each page range has, and the rows of the chapter table.
 */
#include "lessons/threads/threads.h"

#include "lessons/threads/threads_texts.h"

#include "lessons/figure_screen.h"
#include "viewer/page_steps.h"

#include "viewer/lesson_frames.h"
#include "viewer/lesson_screen.h"
#include "viewer/print_lines.h"
#include "viewer/thread_pointing.h"

#include "ui/canvas.h"
#include "ui/controls.h"
#include "ui/dispatcher.h"
#include "ui/fonts.h"
#include "ui/palette.h"

#include <algorithm>
#include <vector>

using ui::colour;
using ui::Palette;

using namespace viewer::pagesteps;

namespace lessons {

namespace {

using namespace threads;

// Both ends are included: in(13, 13, 23) is true.
bool in(int page, int from, int to) { return page >= from && page <= to; }
// True when the pupil came from a later page, for example from 15 to 14.
bool back(const viewer::PageContext& ctx) { return ctx.previous() > ctx.page(); }
bool arrived(const viewer::PageContext& ctx) { return !ctx.repaint(); }

// The left margin and top of the text band, used on pages without a heading and after the legend
// box is drawn.
void toTextBandTop(ui::Canvas& c)
{
    c.setCurrentX(100);
    c.setCurrentY(5200);
    c.setFontSize(12);
    c.setForeColor(colour(Palette::black));
}

// Prints `text` from the current position; each "_d" is the digit d
// lowered by `digit.drop` at `digit.points`, after which the size and the
// height of the line come back.
void printIndexed(ui::Canvas& c, QStringView text, IndexDigit digit, bool endLine)
{
    // An underscore that is the last character has no digit after it and is printed as plain text
    // with the rest. For "M_1x" the loop prints "M", then a lowered "1", then the remaining "x".
    qsizetype from = 0;
    for (qsizetype i = text.indexOf(u'_'); i >= 0 && i + 1 < text.size(); i = text.indexOf(u'_', from)) {
        if (i > from)
            c.printOn(text.mid(from, i - from).toString());
        // The size and height are saved and put back so that only the digit is small and lowered,
        // and the text after it stays on the line.
        const double size = c.fontSize();
        c.setCurrentY(c.currentY() + digit.drop);
        c.setFontSize(digit.points);
        c.printOn(text.mid(i + 1, 1).toString());
        c.setFontSize(size);
        c.setCurrentY(c.currentY() - digit.drop);
        from = i + 2;
    }
    // Without endLine the position stays on the line, so the legend can print its value after the
    // label.
    const QString rest = text.mid(from).toString();
    if (endLine)
        c.print(rest);
    else
        c.printOn(rest);
}

// --- pictures: a page names the box's left and top ---

ui::PictureBox* box(viewer::PageContext& ctx, int n) { return ctx.screen().picture(n); }

void load(viewer::PageContext& ctx, int n, QStringView file)
{
    box(ctx, n)->setPicture(viewer::loadPicture(file));
    ui::skipNextRepaint(ctx.screen());
}

// Hidden, loaded, placed and shown.
void put(viewer::PageContext& ctx, int n, QStringView file, double left, double top)
{
    // The box is hidden while it is loaded and moved, so it only appears once its new picture is
    // in place.
    box(ctx, n)->setVisible(false);
    load(ctx, n, file);
    box(ctx, n)->move(left, top);
    box(ctx, n)->setVisible(true);
}

// Loaded where the box stands and shown.
void putKept(viewer::PageContext& ctx, int n, QStringView file)
{
    load(ctx, n, file);
    box(ctx, n)->setVisible(true);
}

void showBox(viewer::PageContext& ctx, int n, bool shown)
{
    ui::skipNextRepaint(ctx.screen());
    box(ctx, n)->setVisible(shown);
}

// --- the two layouts of the figure area ---

// The full-width bar shortened to the legend and the table's bar put up.
void legendToTable(ui::Canvas& c)
{
    // The first box paints the right part of the horizontal bar white, leaving the part from 0 to
    // 5000 black, and the third puts up the vertical bar at x 5000 to 5030.
    ui::filledBox(c, 5030, 3000, 9600, 3030, Palette::white);
    ui::filledBox(c, 0, 3000, 5000, 3030, Palette::black);
    ui::filledBox(c, 5000, 0, 5030, 5040, Palette::black);
}

// The table area white, the full-width bar back, the upper bar gone.
void tableToLegend(ui::Canvas& c)
{
    // Reverses legendToTable, but only whites the vertical bar above y 2985.
    ui::filledBox(c, 5045, 0, 9600, 5040, Palette::white);
    ui::filledBox(c, 5030, 3000, 9600, 3030, Palette::black);
    ui::filledBox(c, 5000, 0, 5030, 2985, Palette::white);
}

// The look-up marks of the page drawn, then those of the page left
// removed; with both empty nothing is drawn.
void stepMarks(viewer::PageContext& ctx)
{
    // For example, going from 14 to 15 draws the two boxes of 15 and the one box of 14. Going
    // forward from 12 to 13 finds no boxes at all.
    const int page = ctx.page();
    if (!arrived(ctx))
        return; // a repaint: the page redraw draws the table and its marks
    std::vector<viewer::MarkBox> boxes = threadLookupMarks(page);
    // The page left is the next page when coming back and the previous page otherwise.
    const std::vector<viewer::MarkBox> left = threadLookupMarks(back(ctx) ? page + 1 : page - 1);
    boxes.insert(boxes.end(), left.begin(), left.end());
    if (!boxes.empty())
        viewer::drawMarks(ctx.canvas(), boxes);
}

// The heading starts 100 twips higher than the body's top at 5200. After it, the ink and size are
// set back to those of the body.
void printHeading(ui::Canvas& c, QStringView heading)
{
    c.setCurrentX(100);
    c.setCurrentY(5100);
    c.setFontSize(16);
    c.setForeColor(colour(Palette::lightRed));
    printIndexed(c, heading, kHeadingIndexDigit, true);
    c.setFontSize(12);
    c.setForeColor(colour(Palette::black));
}

// The pages were written for a lower line than our font table's: a crowded
// page narrows its gaps (see viewer::gapNarrowing).
void printBody(ui::Canvas& c, int page, std::span<const Line> lines)
{
    // A line's drop is only counted when it holds an index digit, so only those lines add depth to
    // the space the narrowing measures.
    const IndexDigit digit = bodyIndexDigit(page);
    std::vector<viewer::LineSpan> spans;
    for (const Line& line : lines)
        spans.push_back({line.gap, c.fontSize(), line.y, line.text.contains(u'_') ? digit.drop : 0, digit.points});
    const int narrowing = viewer::gapNarrowing(c, c.currentY(), spans);
    for (const Line& line : lines) {
        // A line with y of 0 or more stands at that height. A negative y follows on from the last
        // line, after its gap narrowed for the page.
        c.setCurrentY(line.y >= 0 ? line.y : c.currentY() + viewer::narrowedGap(line.gap, narrowing));
        c.setCurrentX(line.x);
        c.setForeColor(colour(Palette(line.ink)));
        printIndexed(c, line.text, digit, true);
        c.setForeColor(colour(Palette::black));
    }
}

// Each line prints its label from tab 4 with its digits lowered 60 twips at 12 points. The red
// value follows on the same line at the line's own column, and ends the line.
void printLegend(ui::Canvas& c, std::span<const LegendLine> lines, double top)
{
    c.setCurrentX(0);
    c.setCurrentY(top);
    for (const LegendLine& line : lines) {
        c.tab(4);
        printIndexed(c, line.label, {60, 12}, false);
        viewer::SetInkRed(c);
        c.tab(line.column);
        c.print(line.value.toString());
        viewer::SetInkBlack(c);
    }
}

// --- what a page restores or prepares on its arrival ---

void clearFigureScreen(viewer::PageContext& ctx)
{
    ui::Canvas& c = ctx.canvas();
    c.cls();
    viewer::drawButtonPanel(c);
    viewer::drawBars(c);
}

void showBolt(viewer::PageContext& ctx) { put(ctx, 1, u"boutje.bmp", 1000, 1000); }
void showVice(viewer::PageContext& ctx) { put(ctx, 1, u"bankschr.bmp", 1000, 200); }
void showFasteningThread(viewer::PageContext& ctx) { put(ctx, 1, u"schbevor.bmp", 500, 700); }
void drawSketchFrame(viewer::PageContext& ctx) { viewer::drawSketchBox(ctx.canvas(), viewer::SketchBox::A); }

// Both boxes are hidden first, so a second picture, such as the pitch that page 5 shows, does not
// stay up when page 4 is drawn.
void showMotionThreadAlone(viewer::PageContext& ctx)
{
    viewer::LessonScreen& s = ctx.screen();
    s.firstPicture->setVisible(false);
    s.secondPicture->setVisible(false);
    put(ctx, 1, u"schbewor.bmp", 500, 700);
}

// Box 1 gets its picture again at the place where it stands, and box 2 gets the pitch picture
// beside it.
void bringBackFasteningThreadWithPitch(viewer::PageContext& ctx)
{
    putKept(ctx, 1, u"schbevor.bmp");
    put(ctx, 2, u"schrveba.bmp", 6000, 3400);
}

void showMetricDimensions(viewer::PageContext& ctx) { put(ctx, 1, u"schbeves.bmp", 200, 400); }

void returnFromMetricTable(viewer::PageContext& ctx)
{
    put(ctx, 2, u"schrveba.bmp", 6000, 3400);
    tableToLegend(ctx.canvas());
}

// The pitch picture is hidden because the table takes the right half of the figure area.
void openMetricTable(viewer::PageContext& ctx)
{
    showBox(ctx, 2, false);
    legendToTable(ctx.canvas());
    LessonThreads::ThreadLegendBox(ctx);
    ctx.screen().PageMetricThreadTable();
}

// Page 15 shows the pitch large where the dimensions stood.
void hidePitchShowDimensions(viewer::PageContext& ctx)
{
    showBox(ctx, 2, false);
    ctx.screen().firstPicture->setVisible(true);
}

// Box 2 is loaded and moved while hidden. Box 1 is hidden just before box 2 is shown, so the pitch
// takes the place of the dimensions.
void showPitchLarge(viewer::PageContext& ctx)
{
    viewer::LessonScreen& s = ctx.screen();
    s.secondPicture->setVisible(false);
    load(ctx, 2, u"schrveba.bmp");
    s.secondPicture->move(1000, 800);
    s.firstPicture->setVisible(false);
    s.secondPicture->setVisible(true);
}

void showDimensionsHidePitch(viewer::PageContext& ctx)
{
    showBox(ctx, 1, true);
    ctx.screen().secondPicture->setVisible(false);
}

// The exercise of pages 19 to 23 holds "Verder" until the pupil has pointed.
void endPointingBeforeExercise(viewer::PageContext& ctx)
{
    ctx.screen().nextButton->setEnabled(true);
    ctx.screen().setPointing(false);
}

void holdNextForPointing(viewer::PageContext& ctx) { ctx.screen().nextButton->setEnabled(false); }

void returnToMetricTable(viewer::PageContext& ctx)
{
    load(ctx, 1, u"Schbeves.bmp");
    legendToTable(ctx.canvas());
    LessonThreads::ThreadLegendBox(ctx);
    ctx.screen().PageMetricThreadTable();
}

// This runs on every drawing of page 24, because pages 19 to 23 may have left pointing on and
// "Verder" disabled.
void endPointingAfterExercise(viewer::PageContext& ctx)
{
    ctx.screen().setPointing(false);
    ctx.screen().nextButton->setEnabled(true);
}

void closeMetricTableForMotionThread(viewer::PageContext& ctx)
{
    load(ctx, 1, u"Schbewor.bmp");
    tableToLegend(ctx.canvas());
    LessonThreads::ThreadLegendBox(ctx);
}

void hideTrapezoidPitch(viewer::PageContext& ctx) { showBox(ctx, 2, false); }
void showTrapezoidPitch(viewer::PageContext& ctx) { put(ctx, 2, u"schrbeba.bmp", 6000, 3400); }

void bringBackMotionThread(viewer::PageContext& ctx)
{
    putKept(ctx, 1, u"schbewor.bmp");
    LessonThreads::ThreadLegendBox(ctx);
}

void showTrapezoidDimensions(viewer::PageContext& ctx)
{
    putKept(ctx, 1, u"schbeweg.bmp");
    LessonThreads::ThreadLegendBox(ctx);
}

void closeTrapezoidTable(viewer::PageContext& ctx) { tableToLegend(ctx.canvas()); }

void openTrapezoidTable(viewer::PageContext& ctx)
{
    showBox(ctx, 2, false);
    legendToTable(ctx.canvas());
    ctx.screen().PageTrapezoidalThreadTable();
}

// Only the left edge changes; the box keeps its top.
void bringBackTrapezoidDimensions(viewer::PageContext& ctx)
{
    viewer::LessonScreen& s = ctx.screen();
    load(ctx, 1, u"schbeweg.bmp");
    s.firstPicture->move(195, s.firstPicture->top());
    s.firstPicture->setVisible(true);
}

void showPitchAndCore(viewer::PageContext& ctx)
{
    viewer::LessonScreen& s = ctx.screen();
    load(ctx, 1, u"schrspoe.bmp");
    s.firstPicture->move(1500, s.firstPicture->top());
    s.firstPicture->setVisible(true);
}

// The pictures, frames and tables of the figure area, before the page's text.
constexpr ArrivalStep kFigureSteps[] = {
    {0, from(1), leaveFiguresForTitle},
    {1, from(0), whiteFigureScreen},
    {1, onEntry, showBolt},
    {2, from(3), clearFigureScreen},
    {2, onEntry, showVice},
    {3, onEntry, showFasteningThread},
    {3, goingOn, drawSketchFrame},
    {3, onEntry, LessonThreads::ThreadLegendBox},
    {4, onEntry, showMotionThreadAlone},
    {4, onEntry, LessonThreads::ThreadLegendBox},
    {5, from(4), bringBackFasteningThreadWithPitch},
    {6, from(7), showFasteningThread},
    {7, from(6), showMetricDimensions},
    {12, comingBack, returnFromMetricTable},
    {12, comingBack, LessonThreads::ThreadLegendBox},
    {13, goingOn, openMetricTable},
    {14, comingBack, hidePitchShowDimensions},
    {15, onEntry, showPitchLarge},
    {16, goingOn, showDimensionsHidePitch},
    {18, comingBack, endPointingBeforeExercise},
    {19, onEveryDrawing, holdNextForPointing},
    {23, comingBack, returnToMetricTable},
    {24, onEveryDrawing, endPointingAfterExercise},
    {24, goingOn, closeMetricTableForMotionThread},
    {24, comingBack, hideTrapezoidPitch},
    {25, onEntry, showTrapezoidPitch},
    {25, comingBack, bringBackMotionThread},
    {26, goingOn, showTrapezoidDimensions},
    {26, comingBack, closeTrapezoidTable},
    {27, goingOn, openTrapezoidTable},
    {29, comingBack, bringBackTrapezoidDimensions},
    {30, goingOn, showPitchAndCore},
};

} // namespace

// The viewer asks for these two elements by name. Any other element is ignored here.
void LessonThreads::drawElement(viewer::Element e, viewer::PageContext& ctx)
{
    if (e == viewer::Element::ThreadLegendBox)
        ThreadLegendBox(ctx);
    else if (e == viewer::Element::ThreadLookupMarks)
        viewer::drawMarks(ctx.canvas(), threadLookupMarks(ctx.page()));
}

std::vector<viewer::MarkBox> threadLookupMarks(int page)
{
    // The corners are given in twips. A mark's colour number is 15 unless one is given.
    auto box = [](double x1, double y1, double x2, double y2, int colour = 15) {
        return viewer::MarkBox {QRectF(QPointF(x1, y1), QPointF(x2, y2)), colour};
    };
    // On pages 15 to 18, one box covers the row from y 3870 to 4130 and the other covers a column,
    // which moves to the right from page to page. Page 17 adds a third box in colour 8, and pages
    // other than 14 to 18 have no marks.
    switch (page) {
    case 14:
        return {box(5045, 560, 6155, 1270)};
    case 15:
        return {box(5045, 3870, 6730, 4130), box(6185, 560, 6730, 3855)};
    case 16:
        return {box(5045, 3870, 7315, 4130), box(6760, 560, 7315, 3855)};
    case 17:
        return {box(5045, 3870, 8060, 4130), box(7345, 560, 8060, 3855), box(8100, 560, 8785, 4130, 8)};
    case 18:
        return {box(5045, 3870, 9600, 4130), box(8815, 560, 9600, 3855)};
    default:
        return {};
    }
}

void LessonThreads::ThreadLegendBox(viewer::PageContext& ctx)
{
    ui::Canvas& c = ctx.canvas();
    const int page = ctx.page();
    ui::filledBox(c, 215, 3215, 4785, 4825, Palette::lightGrey);
    c.setForeColor(colour(Palette::black));
    c.setFontSize(12);
    // Pages in none of these ranges, such as 1 and 2, get only the empty grey box. The fastening
    // legend starts lower than the other two.
    if (in(page, 13, 23) || in(page, 26, 31))
        printLegend(c, symbolLegend(), 3450);
    else if (page == 4 || page == 24 || page == 25)
        printLegend(c, motionLegend(), 3450);
    else if (page == 3 || in(page, 5, 12))
        printLegend(c, fasteningLegend(), 3600);
    // The position is left at the text band, because the legend is drawn between a page's figure
    // steps and its text.
    toTextBandTop(c);
}

LessonThreads::LessonThreads()
    : ThreadChapter(kLastTextPage, kSummaryPage)
{
}

// The steps run first, so that page 0 reached from page 1 clears away what the figure area showed.
void LessonThreads::titlePage(viewer::PageContext& ctx)
{
    runPageSteps(kFigureSteps, ctx);
    printTitlePage(ctx.canvas(), titleText(), titleLines());
}

// The figure comes before the text, and figureAfter comes after the body, so marks and pointing
// are set on a page whose text is already printed.
void LessonThreads::contentPage(viewer::PageContext& ctx)
{
    ui::Canvas& c = ctx.canvas();
    const int page = ctx.page();
    figureBefore(ctx);
    const PageText text = pageText(page);
    if (!text.heading.isEmpty())
        printHeading(c, text.heading);
    else
        toTextBandTop(c);
    printBody(c, page, text.body);
    figureAfter(ctx);
}

void LessonThreads::figureBefore(viewer::PageContext& ctx) { runPageSteps(kFigureSteps, ctx); }

void LessonThreads::figureAfter(viewer::PageContext& ctx)
{
    const int page = ctx.page();
    // The legend is only drawn again after the text when page 5 is reached going forward.
    if (page == 5 && ctx.forward())
        ThreadLegendBox(ctx);
    // Pages 13 to 19 cover the pages that have marks and the ones next to them, so the marks of
    // the page left can be drawn again.
    if (in(page, 13, 19))
        stepMarks(ctx);
    // Every drawing of an exercise page waits for the press again, also a
    // repaint: the question stands on the screen.
    if (in(page, viewer::kFirstPointingPage, viewer::kLastPointingPage))
        ctx.screen().setPointing(true);
}

void LessonThreads::summaryPage(viewer::PageContext& ctx)
{
    // The frame has printed the heading and the introduction.
    ui::Canvas& c = ctx.canvas();
    c.setFontSize(12);
    // Each kind's name is white at x 100 and a cyan dash is at 3400. Its points are cyan at 3600,
    // each ending a line, so the first point shares the name's line. Kinds are 200 twips apart and
    // the first one is 300 below the introduction.
    c.setCurrentY(c.currentY() + 300);
    bool first = true;
    for (const SummaryKindText& kind : summaryKinds()) {
        if (!first)
            c.setCurrentY(c.currentY() + 200);
        first = false;
        c.setCurrentX(100);
        viewer::SetInkWhite(c);
        c.printOn(kind.name.toString());
        viewer::SetInkLightCyan(c);
        c.setCurrentX(3400);
        c.printOn(QStringLiteral("-"));
        for (QStringView point : kind.points) {
            c.setCurrentX(3600);
            c.print(point.toString());
        }
    }
    // Each letter line is 200 twips below the last, with its middle part in white between cyan
    // parts.
    for (const SummaryLetterLine& line : summaryLetterLines()) {
        c.setCurrentY(c.currentY() + 200);
        c.setCurrentX(100);
        viewer::SetInkLightCyan(c);
        c.printOn(line.before.toString());
        viewer::SetInkWhite(c);
        c.printOn(line.middle.toString());
        viewer::SetInkLightCyan(c);
        c.print(line.after.toString());
    }
    // The ink is set back to black so that later printing does not go on in cyan.
    c.setForeColor(colour(Palette::black));
}

// The plan gives the viewer the elements of each page range. Pages 3 to 12 and 24 to 26 have
// sketch box A and the legend. Pages 13 to 23 have sketch box B, the legend, the metric table and
// its marks, and pages 27 to the last text page have sketch box B, the legend and the trapezoid
// table.
viewer::ChapterPages threadsPages()
{
    using E = viewer::Element;
    constexpr int kFirst = viewer::kFirstPageAny;
    constexpr int kAll = viewer::kLastPageAny;
    // The bars part the picture area, the text band and the button panel of
    // the content pages; the title page has none of these, and bars drawn
    // after its text would cut through its lines.
    static constexpr viewer::PlanRow kPlan[] = {
        {kFirst, kAll, E::Chapter, u"LessonThreads"},
        {kFirst, kAll, E::ButtonPanel},
        {1, threads::kLastTextPage, E::Bars},
        {3, 12, E::SketchBoxA},
        {3, 12, E::ThreadLegendBox},
        {24, 26, E::SketchBoxA},
        {24, 26, E::ThreadLegendBox},
        {13, 23, E::SketchBoxB},
        {13, 23, E::ThreadLegendBox},
        {13, 23, E::PageMetricThreadTable},
        {13, 23, E::ThreadLookupMarks},
        {27, threads::kLastTextPage, E::SketchBoxB},
        {27, threads::kLastTextPage, E::ThreadLegendBox},
        {27, threads::kLastTextPage, E::PageTrapezoidalThreadTable},
    };
    return {.chapter = state::ChapterId::Threads,
        .plan = kPlan,
        .helpName = u"threads",
        .help = threadsHelpRows(),
        .rows = threads::chapterTableRows()};
}

} // namespace lessons
