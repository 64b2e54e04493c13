#include "viewer/chapter_runner.h"

#include "viewer/chapter.h"
#include "viewer/lesson_frames.h"
#include "viewer/lesson_screen.h"
#include "viewer/lesson_screen_texts.h"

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

PageContext::PageContext(LessonScreen& screen, const ChapterRow& row)
    : screen_(screen)
    , row_(row)
{
}

int PageContext::page() const { return screen_.currentPage(); }
int PageContext::previous() const { return screen_.previousPage(); }
ui::Canvas& PageContext::canvas() { return screen_.canvas(); }

void PageContext::showPicture(int box, QStringView file, double x, double y)
{
    ui::PictureBox* p = screen_.picture(box);
    p->setVisible(false);
    p->setPicture(loadPicture(file));
    p->move(x - p->width() / 2, y - p->height() / 2);
    ui::NoRepaintScope quiet(screen_);
    p->setVisible(true);
}

void PageContext::print(std::span<const TextLine> lines) { printLines(canvas(), lines); }

// --- ChapterRunner ---

ChapterRunner::ChapterRunner(LessonScreen& screen)
    : screen_(screen)
{
}

void ChapterRunner::call(const ChapterRow& row, Chapter& chapter)
{
    ui::Canvas& c = screen_.canvas();
    PageContext ctx(screen_, row);
    const int page = screen_.currentPage();
    const int previous = screen_.previousPage();

    if (row.fontAndInkFirst) {
        c.setFontSize(12);
        c.setForeColor(colour(Palette::black));
    }
    switch (wipeFor(row, previous, page)) {
    case WipeKind::Forward:
        screen_.wipeForward();
        break;
    case WipeKind::Back:
        screen_.wipeBack();
        break;
    case WipeKind::None:
        break;
    }
    if (inWipeRange(row, page))
        textSetUp(c);
    if (row.resetToolPanels) {
        screen_.blinkTimer->setEnabled(false);
        screen_.ResetToolBoxColors();
    }
    if (page == row.boxFillPage) {
        if (page != previous)
            c.line(5160, 0, 9600, 5045, colour(Palette::white), ui::BoxKind::BoxFilled);
        c.setCurrentX(5300);
        c.setCurrentY(200);
    } else if (row.boxSweepFrom != kNone && page >= row.boxSweepFrom && page <= row.boxSweepTo) {
        if (page != previous)
            screen_.sweepIsoBox();
        c.setCurrentX(5300);
        c.setCurrentY(1000);
    }

    if (page == row.handOverPage) {
        handOverToQuiz(screen_, row);
    } else if (page == row.summaryPage && row.summary == SummaryKind::Template) {
        summary(row, chapter);
        chapter.drawPage(ctx);
    } else {
        chapter.drawPage(ctx);
    }

    screen_.pageDrawn();
    chapter.afterCall(ctx);
}

void ChapterRunner::summary(const ChapterRow& row, Chapter& chapter)
{
    ui::Canvas& c = screen_.canvas();
    screen_.backButton->setEnabled(false);
    for (int box = 1; box <= 3; ++box)
        if (row.summaryHides & (1 << (box - 1)))
            screen_.picture(box)->setVisible(false);
    screen_.setBackColor(colour(Palette::black));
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

void handOverToQuiz(LessonScreen& screen, const ChapterRow& row)
{
    if (row.handOver == HandOverKind::HidePanels) {
        for (int n = 1; n <= 6; ++n) {
            screen.panelBox(n)->setVisible(false);
            screen.button(n)->setVisible(false);
        }
        for (int n = 1; n <= 3; ++n)
            screen.picture(n)->setVisible(false);
    } else {
        screen.canvas().cls();
        screen.backButton->setEnabled(true);
    }
    ui::toQuiz(screen, row.topic);
}

} // namespace viewer
