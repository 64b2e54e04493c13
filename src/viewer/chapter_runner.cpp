#include "viewer/chapter_runner.h"

#include "viewer/chapter.h"
#include "viewer/lesson_frames.h"
#include "viewer/lesson_screen.h"
#include "viewer/lesson_screen_texts.h"
#include "viewer/page_host.h"

#include "ui/controls.h"
#include "ui/dispatcher.h"
#include "ui/hand_over.h"
#include "ui/palette.h"
#include "ui/screen.h"

using ui::colour;
using ui::Palette;

namespace viewer {

namespace {

bool inWipeRange(const ChapterRow& row, int page)
{
    return row.wipeFrom != kNone && page >= row.wipeFrom && page <= row.wipeTo;
}

void textSetUp(ui::Canvas& c)
{
    c.setCurrentX(100);
    c.setCurrentY(5200);
    c.setFontSize(12);
    c.setForeColor(colour(Palette::black));
}

} // namespace

double summaryHeadingSize(ui::Canvas& c, const QString& heading, double x)
{
    const double size = c.fontSize();
    double points = kSummaryHeadingPoints;
    for (; points > kSmallestHeadingPoints; points -= 1) {
        c.setFontSize(points);
        if (x + c.textWidth(heading) <= ui::Screen::kWidthTwips)
            break;
    }
    c.setFontSize(size);
    return points;
}

// --- PageContext ---

bool endsTogether(const ChapterRow& row, const Chapter& chapter)
{
    const int last = chapter.lastPage();
    const int rowLast = row.summaryPage != kNone ? row.summaryPage : row.lastPageBack;
    return rowLast == last && (row.handOverPage == kNone || row.handOverPage == last + 1);
}

PageContext::PageContext(PageHost& host, const ChapterRow& row)
    : host_(host)
    , row_(row)
{
}

int PageContext::page() const { return host_.currentPage(); }
int PageContext::previous() const { return host_.previousPage(); }
ui::Canvas& PageContext::canvas() { return host_.pageScreen().canvas(); }
LessonScreen& PageContext::screen() { return host<LessonScreen>(); }

void PageContext::showPicture(int box, QStringView file, double x, double y)
{
    ui::PictureBox* p = host_.picture(box);
    p->setVisible(false);
    p->setPicture(loadPicture(file));
    p->move(x - p->width() / 2, y - p->height() / 2);
    ui::skipNextRepaint(host_.pageScreen());
    p->setVisible(true);
}

void PageContext::print(std::span<const TextLine> lines) { printLines(canvas(), lines); }

// --- ChapterRunner ---

ChapterRunner::ChapterRunner(PageHost& host)
    : host_(host)
{
}

void ChapterRunner::call(const ChapterRow& row, Chapter& chapter)
{
    ui::Canvas& c = host_.pageScreen().canvas();
    PageContext ctx(host_, row);
    const int page = host_.currentPage();
    const int previous = host_.previousPage();

    chapter.beforeWipe(ctx);
    if (row.fontAndInkFirst) {
        c.setFontSize(12);
        c.setForeColor(colour(Palette::black));
    }
    if (const WipeKind wipe = wipeFor(row, previous, page); wipe != WipeKind::None)
        host_.wipe(row.wipeStyle, wipe);
    chapter.afterWipe(ctx);
    if (row.textInk != kNone) {
        c.setFontSize(12);
        c.setForeColor(colour(Palette(row.textInk)));
    } else if (inWipeRange(row, page)) {
        textSetUp(c);
    }
    if (row.resetToolPanels)
        host_.resetToolPanels();
    if (page == row.boxFillPage) {
        if (page != previous)
            c.line(5160, 0, 9600, 5045, colour(Palette::white), ui::BoxKind::BoxFilled);
        c.setCurrentX(5300);
        c.setCurrentY(200);
    } else if (row.boxSweepFrom != kNone && page >= row.boxSweepFrom && page <= row.boxSweepTo) {
        if (page != previous)
            host_.sweepBox();
        c.setCurrentX(5300);
        c.setCurrentY(1000);
    }

    if (page == row.handOverPage) {
        handOverToQuiz(host_, row);
    } else if (page == row.summaryPage && row.summary == SummaryKind::Template) {
        summary(row, chapter);
        chapter.drawPage(ctx);
    } else {
        chapter.drawPage(ctx);
    }

    host_.pageDrawn();
    chapter.afterCall(ctx);
}

void ChapterRunner::summary(const ChapterRow& row, Chapter& chapter)
{
    ui::Canvas& c = host_.pageScreen().canvas();
    host_.setBackEnabled(false);
    for (int box = 1; box <= 3; ++box)
        if (row.summaryHides & (1 << (box - 1)))
            host_.picture(box)->setVisible(false);
    host_.pageScreen().setBackColor(colour(Palette::black));
    c.cls();
    drawButtonPanel(c, row.summaryPanelColour);
    c.setCurrentX(row.summaryHeadingX);
    c.setCurrentY(0);
    c.setForeColor(colour(Palette::white));
    const QString heading = row.summaryHeading.toString();
    c.setFontSize(summaryHeadingSize(c, heading, row.summaryHeadingX));
    c.print(heading);
    c.setFontSize(12);
    c.setCurrentY(c.currentY() + 300);
    c.setCurrentX(100);
    c.setForeColor(colour(Palette::lightGrey));
    c.print(texts::kSummaryIntro.toString());
    printLines(c, chapter.summaryPoints());
}

void handOverToQuiz(PageHost& host, const ChapterRow& row)
{
    switch (row.handOver) {
    case HandOverKind::HidePanels:
        host.hideToolPanels();
        break;
    case HandOverKind::ClearScreen:
        host.pageScreen().canvas().cls();
        host.setBackEnabled(true);
        break;
    case HandOverKind::Resume:
        host.resumeAt(row.resumePage);
        break;
    }
    ui::toQuiz(host.pageScreen(), state::topicNumber(row.topic));
}

} // namespace viewer
