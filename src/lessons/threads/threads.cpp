#include "lessons/threads/threads.h"

#include "lessons/threads/threads_texts.h"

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

namespace lessons {

namespace {

using namespace threads;

bool in(int page, int from, int to) { return page >= from && page <= to; }
bool back(const viewer::PageContext& ctx) { return ctx.previous() > ctx.page(); }
bool arrived(const viewer::PageContext& ctx) { return !ctx.repaint(); }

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
    qsizetype from = 0;
    for (qsizetype i = text.indexOf(u'_'); i >= 0 && i + 1 < text.size(); i = text.indexOf(u'_', from)) {
        if (i > from)
            c.printOn(text.mid(from, i - from).toString());
        const double size = c.fontSize();
        c.setCurrentY(c.currentY() + digit.drop);
        c.setFontSize(digit.points);
        c.printOn(text.mid(i + 1, 1).toString());
        c.setFontSize(size);
        c.setCurrentY(c.currentY() - digit.drop);
        from = i + 2;
    }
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
    ui::NoRepaintScope quiet(ctx.screen());
}

// Hidden, loaded, placed and shown.
void put(viewer::PageContext& ctx, int n, QStringView file, double left, double top)
{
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
    ui::NoRepaintScope quiet(ctx.screen());
    box(ctx, n)->setVisible(shown);
}

// --- the two layouts of the figure area ---

// The full-width bar shortened to the legend and the table's bar put up.
void legendToTable(ui::Canvas& c)
{
    ui::filledBox(c, 5030, 3000, 9600, 3030, 15);
    ui::filledBox(c, 0, 3000, 5000, 3030, 0);
    ui::filledBox(c, 5000, 0, 5030, 5040, 0);
}

// The table area white, the full-width bar back, the upper bar gone.
void tableToLegend(ui::Canvas& c)
{
    ui::filledBox(c, 5045, 0, 9600, 5040, 15);
    ui::filledBox(c, 5030, 3000, 9600, 3030, 0);
    ui::filledBox(c, 5000, 0, 5030, 2985, 15);
}

// The look-up marks of the page drawn, then those of the page left
// removed; with both empty nothing is drawn.
void stepMarks(viewer::PageContext& ctx)
{
    const int page = ctx.page();
    if (!arrived(ctx))
        return; // a repaint: the page redraw draws the table and its marks
    std::vector<viewer::MarkBox> boxes = viewer::threadLookupMarks(page);
    const std::vector<viewer::MarkBox> left = viewer::threadLookupMarks(back(ctx) ? page + 1 : page - 1);
    boxes.insert(boxes.end(), left.begin(), left.end());
    if (!boxes.empty())
        viewer::drawMarks(ctx.canvas(), boxes);
}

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
    const IndexDigit digit = bodyIndexDigit(page);
    std::vector<viewer::LineSpan> spans;
    for (const Line& line : lines)
        spans.push_back({line.gap, c.fontSize(), line.y, line.text.contains(u'_') ? digit.drop : 0, digit.points});
    const int narrowing = viewer::gapNarrowing(c, c.currentY(), spans);
    for (const Line& line : lines) {
        c.setCurrentY(line.y >= 0 ? line.y : c.currentY() + viewer::narrowedGap(line.gap, narrowing));
        c.setCurrentX(line.x);
        c.setForeColor(colour(Palette(line.ink)));
        printIndexed(c, line.text, digit, true);
        c.setForeColor(colour(Palette::black));
    }
}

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

} // namespace

void LessonThreads::drawPage(viewer::PageContext& ctx)
{
    const int page = ctx.page();
    if (page == 0)
        titlePage(ctx);
    else if (in(page, 1, kLastTextPage))
        contentPage(ctx);
    else if (page == kSummaryPage)
        summaryPage(ctx);
}

void LessonThreads::drawElement(viewer::Element e, viewer::PageContext& ctx)
{
    if (e == viewer::Element::ThreadLegendBox)
        ThreadLegendBox(ctx);
}

void LessonThreads::ThreadLegendBox(viewer::PageContext& ctx)
{
    ui::Canvas& c = ctx.canvas();
    const int page = ctx.page();
    ui::filledBox(c, 215, 3215, 4785, 4825, 7);
    c.setForeColor(colour(Palette::black));
    c.setFontSize(12);
    if (in(page, 13, 23) || in(page, 26, 31))
        printLegend(c, symbolLegend(), 3450);
    else if (page == 4 || page == 24 || page == 25)
        printLegend(c, motionLegend(), 3450);
    else if (page == 3 || in(page, 5, 12))
        printLegend(c, fasteningLegend(), 3600);
    toTextBandTop(c);
}

void LessonThreads::titlePage(viewer::PageContext& ctx)
{
    ui::Canvas& c = ctx.canvas();
    viewer::LessonScreen& s = ctx.screen();
    if (ctx.cameFrom(1)) {
        s.firstPicture->setVisible(false);
        s.secondPicture->setVisible(false);
        s.setBackColor(colour(Palette::black));
    }
    c.cls();
    c.setForeColor(colour(Palette::white));
    viewer::drawButtonPanel(c);
    c.setCurrentX(0);
    c.setCurrentY(100);
    c.setFontSize(18);
    c.tab(5);
    c.print(titleText().toString());
    c.setFontSize(12);
    for (const TitleLine& line : titleLines()) {
        c.setForeColor(colour(Palette(line.ink)));
        if (line.column > 1)
            c.tab(line.column);
        if (line.secondColumn == 0) {
            c.print(line.text.toString());
            continue;
        }
        c.printOn(line.text.toString());
        c.tab(line.secondColumn);
        c.print(line.secondText.toString());
    }
}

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

void LessonThreads::figureBefore(viewer::PageContext& ctx)
{
    ui::Canvas& c = ctx.canvas();
    viewer::LessonScreen& s = ctx.screen();
    const bool isNew = arrived(ctx);
    const bool isBack = back(ctx);
    const bool isForward = ctx.forward();
    switch (ctx.page()) {
    case 1:
        if (ctx.cameFrom(0)) {
            c.setForeColor(colour(Palette::black));
            s.setBackColor(colour(Palette::white));
            c.cls();
            viewer::drawButtonPanel(c);
            viewer::drawBars(c);
        }
        if (isNew)
            put(ctx, 1, u"boutje.bmp", 1000, 1000);
        break;
    case 2:
        if (ctx.cameFrom(3)) {
            c.cls();
            viewer::drawButtonPanel(c);
            viewer::drawBars(c);
        }
        if (isNew)
            put(ctx, 1, u"bankschr.bmp", 1000, 200);
        break;
    case 3:
        if (isNew)
            put(ctx, 1, u"schbevor.bmp", 500, 700);
        if (isForward)
            viewer::drawSketchBox(c, viewer::SketchBox::A);
        if (isNew)
            ThreadLegendBox(ctx);
        break;
    case 4:
        if (isNew) {
            s.firstPicture->setVisible(false);
            s.secondPicture->setVisible(false);
            put(ctx, 1, u"schbewor.bmp", 500, 700);
            ThreadLegendBox(ctx);
        }
        break;
    case 5:
        if (ctx.cameFrom(4)) {
            putKept(ctx, 1, u"schbevor.bmp");
            put(ctx, 2, u"schrveba.bmp", 6000, 3400);
        }
        break;
    case 6:
        if (ctx.cameFrom(7))
            put(ctx, 1, u"schbevor.bmp", 500, 700);
        break;
    case 7:
        if (ctx.cameFrom(6))
            put(ctx, 1, u"schbeves.bmp", 200, 400);
        break;
    case 12:
        if (isBack) {
            put(ctx, 2, u"schrveba.bmp", 6000, 3400);
            tableToLegend(c);
            ThreadLegendBox(ctx);
        }
        break;
    case 13:
        if (isForward) {
            showBox(ctx, 2, false);
            legendToTable(c);
            ThreadLegendBox(ctx);
            s.PageMetricThreadTable();
        }
        break;
    case 14:
        if (isBack) {
            showBox(ctx, 2, false);
            s.firstPicture->setVisible(true);
        }
        break;
    case 15:
        if (isNew) {
            s.secondPicture->setVisible(false);
            load(ctx, 2, u"schrveba.bmp");
            s.secondPicture->move(1000, 800);
            s.firstPicture->setVisible(false);
            s.secondPicture->setVisible(true);
        }
        break;
    case 16:
        if (isForward) {
            showBox(ctx, 1, true);
            s.secondPicture->setVisible(false);
        }
        break;
    case 18:
        if (isBack) {
            s.nextButton->setEnabled(true);
            s.setPointing(false);
        }
        break;
    case 19:
        s.nextButton->setEnabled(false);
        break;
    case 23:
        if (isBack) {
            load(ctx, 1, u"Schbeves.bmp");
            legendToTable(c);
            ThreadLegendBox(ctx);
            s.PageMetricThreadTable();
        }
        break;
    case 24:
        s.setPointing(false);
        s.nextButton->setEnabled(true);
        if (isForward) {
            load(ctx, 1, u"Schbewor.bmp");
            tableToLegend(c);
            ThreadLegendBox(ctx);
        } else if (isBack) {
            showBox(ctx, 2, false);
        }
        break;
    case 25:
        if (isNew)
            put(ctx, 2, u"schrbeba.bmp", 6000, 3400);
        if (isBack) {
            putKept(ctx, 1, u"schbewor.bmp");
            ThreadLegendBox(ctx);
        }
        break;
    case 26:
        if (isForward) {
            putKept(ctx, 1, u"schbeweg.bmp");
            ThreadLegendBox(ctx);
        } else if (isBack) {
            tableToLegend(c);
        }
        break;
    case 27:
        if (isForward) {
            showBox(ctx, 2, false);
            legendToTable(c);
            s.PageTrapezoidalThreadTable();
        }
        break;
    case 29:
        if (isBack) {
            load(ctx, 1, u"schbeweg.bmp");
            s.firstPicture->move(195, s.firstPicture->top());
            s.firstPicture->setVisible(true);
        }
        break;
    case 30:
        if (isForward) {
            load(ctx, 1, u"schrspoe.bmp");
            s.firstPicture->move(1500, s.firstPicture->top());
            s.firstPicture->setVisible(true);
        }
        break;
    default:
        break;
    }
}

void LessonThreads::figureAfter(viewer::PageContext& ctx)
{
    const int page = ctx.page();
    if (page == 5 && ctx.forward())
        ThreadLegendBox(ctx);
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
    c.setForeColor(colour(Palette::black));
}

} // namespace lessons
