#include "speed/speed_lessons.h"

#include "speed/speed_help.h"
#include "speed/speed_lesson_texts.h"
#include "speed/speed_screen.h"
#include "speed/speed_texts.h"

#include "ui/canvas.h"
#include "ui/controls.h"
#include "ui/palette.h"
#include "viewer/chapter_registry.h"
#include "viewer/page_steps.h"

namespace speed {

namespace T = lessontexts;
using ui::colour;
using ui::Palette;
using namespace viewer::pagesteps;

Verdict judgeVdnExercise1(int h)
{
    if (h >= 1800 && h <= 1815)
        return Verdict::Right;
    if (h >= 1770 && h <= 1830)
        return Verdict::Nearly;
    return Verdict::Wrong;
}

Verdict judgeVdnExercise2(int v) { return v >= 3960 && v <= 3975 ? Verdict::Right : Verdict::Wrong; }

int vdnExercise3Errors(int h, int v)
{
    int errors = 0;
    if (v > 2870 || v < 2840)
        errors += 2;
    if (h > 1430 || h < 1400)
        errors += 1;
    return errors;
}

namespace {

// The text column of the diagram pages; pages 1 to 4 use 5300.
constexpr double kDiagramColumn = 6500;

void say(ui::Canvas& c, QStringView text, Palette ink, double x)
{
    c.setCurrentX(x);
    c.setForeColor(colour(ink));
    if (text.isEmpty())
        c.newLine();
    else
        c.print(text.toString());
}

void gap(ui::Canvas& c, double g) { c.setCurrentY(c.currentY() + g); }

void sayLines(ui::Canvas& c, T::Lines lines, double x)
{
    for (const T::Line& l : lines) {
        gap(c, l.gap);
        say(c, l.text, Palette(l.ink), x);
    }
}

void textFrom(ui::Canvas& c, double x, double y)
{
    c.setCurrentX(x);
    c.setCurrentY(y);
}

// Lines of a diagram page in the text column under the data box.
void columnText(ui::Canvas& c, T::Lines lines)
{
    textFrom(c, kDiagramColumn, 1400);
    sayLines(c, lines, kDiagramColumn);
}

// The big yellow heading of a wrong answer.
void printWrongHeading(ui::Canvas& c)
{
    c.setFontSize(18);
    say(c, T::kWrong, Palette::yellow, kDiagramColumn);
    c.setFontSize(12);
    c.setForeColor(colour(Palette::lightCyan));
}

void givenPanel(ui::Canvas& c, bool second)
{
    c.line(6400, 0, 9600, 1300, colour(Palette::lightGrey), ui::BoxKind::BoxFilled);
    c.line(6500, 100, 9500, 1200, colour(Palette::black), ui::BoxKind::BoxFilled);
    c.line(6530, 130, 9500, 1200, colour(Palette::white), ui::BoxKind::BoxFilled);
    c.line(6530, 130, 9470, 1170, colour(Palette::darkGrey), ui::BoxKind::BoxFilled);
    textFrom(c, 6600, 250);
    say(c, second ? texts::kDiameter20 : texts::kDiameter25, Palette::yellow, 6600);
    gap(c, 100);
    say(c, second ? texts::kSpeed80 : texts::kSpeed35, Palette::lightGreen, 6600);
}

// Scroll bars to the table's column and row ranges, or to the diagram's
// line positions; the change handlers stay quiet while they are written.
void tableMode(SpeedScreen& s)
{
    ui::ScrollBar::QuietScope quiet {s.columnBar, s.rowBar};
    s.columnBar->setLargeChange(1);
    s.columnBar->setMax(3);
    s.columnBar->setSmallChange(1);
    s.columnBar->setMin(0);
    s.rowBar->setLargeChange(5);
    s.rowBar->setMax(13);
    s.rowBar->setSmallChange(1);
    s.rowBar->setMin(0);
}

// The black line from the crossing down to the red line of 400; with the
// blue one along that line up to the top: drawn without AutoRedraw, so a
// refresh of the box takes them away.
void readingLines(SpeedScreen& s, bool blue)
{
    ui::Canvas& c = s.diagramBox->canvas();
    c.setDrawWidth(2);
    c.setAutoRedraw(false);
    c.line(1830, 3990, 1935, 4095, colour(Palette::black));
    if (blue)
        c.line(5520, 500, 1935, 4095, colour(Palette::blue));
    c.setDrawWidth(1);
    c.setAutoRedraw(true);
}

void refreshLines(SpeedScreen& s)
{
    s.diagramBox->refresh();
    s.speedLineBox->setVisible(false);
    s.speedLineBox->setVisible(true);
    s.diameterLineBox->setVisible(false);
    s.diameterLineBox->setVisible(true);
}

void exercise1(SpeedScreen& s, ui::Canvas& c)
{
    s.columnBar->setVisible(false);
    const int v = s.columnBar->value();
    textFrom(c, kDiagramColumn, 1400);
    switch (judgeVdnExercise1(v)) {
    case Verdict::Right:
        say(c, T::kRightFirst, Palette::lightCyan, kDiagramColumn);
        sayLines(c, T::vdnEx1Right(), kDiagramColumn);
        gap(c, 150);
        break;
    case Verdict::Nearly:
        say(c, T::kNearlyFirst, Palette::lightCyan, kDiagramColumn);
        sayLines(c, T::vdnEx1Nearly(), kDiagramColumn);
        break;
    case Verdict::Wrong: {
        printWrongHeading(c);
        sayLines(c, T::vdnEx1Wrong(), kDiagramColumn);
        // The line is put right; the bar's handler must not move it too.
        ui::ScrollBar::QuietScope quiet {s.columnBar};
        s.columnBar->setValue(1800);
        break;
    }
    }
    sayLines(c, T::vdnEx1Always(), kDiagramColumn);
    s.holdPaints();
    s.diameterLineBox->move(s.columnBar->value(), 500);
}

void exercise2(SpeedScreen& s, ui::Canvas& c)
{
    s.rowBar->setVisible(false);
    const int v = s.rowBar->value();
    textFrom(c, kDiagramColumn, 1400);
    if (judgeVdnExercise2(v) == Verdict::Right) {
        say(c, T::kRightFirst, Palette::lightCyan, kDiagramColumn);
        sayLines(c, T::vdnEx2Right(), kDiagramColumn);
        gap(c, 150);
    } else {
        printWrongHeading(c);
        sayLines(c, T::vdnEx2Wrong(), kDiagramColumn);
        s.rowBar->setValue(3960);
    }
    sayLines(c, T::vdnEx2Always(), kDiagramColumn);
    s.holdPaints();
    s.speedLineBox->move(500, s.rowBar->value());
}

void exercise3(SpeedScreen& s, ui::Canvas& c)
{
    s.holdPaints();
    s.rowBar->setVisible(false);
    s.columnBar->setVisible(false);
    const int h = s.columnBar->value();
    const int v = s.rowBar->value();
    const int errors = judgeVdnExercise3(h, v) ? 0 : vdnExercise3Errors(h, v);
    textFrom(c, kDiagramColumn, 1400);
    switch (errors) {
    case 0:
        sayLines(c, T::vdnEx3Right(), kDiagramColumn);
        break;
    case 1:
        sayLines(c, T::vdnEx3Diameter(), kDiagramColumn);
        break;
    case 2:
        sayLines(c, T::vdnEx3Speed(), kDiagramColumn);
        break;
    default:
        printWrongHeading(c);
        sayLines(c, T::vdnEx3Both(), kDiagramColumn);
        break;
    }
    if (errors != 0)
        s.nextButton->setEnabled(false);
}

} // namespace

namespace {

// What a page function of the lesson works with.
struct Page {
    viewer::PageContext& ctx;
    SpeedScreen& s;
    ui::Canvas& c;
};

// The workshop drawing on a white left half.
void drawingOnWhite(ui::Canvas& c)
{
    c.line(0, 0, 5100, 7500, colour(Palette::white), ui::BoxKind::BoxFilled);
    WorkpieceDrawing(c, state::ChapterId::VdnLesson);
    c.setForeColor(colour(Palette::lightCyan));
}

// --- named steps of arriving from a neighbour ---

// Into the title page (not a repaint): the screen wiped, the button bar drawn.
void freshTitleScreen(Page& p)
{
    p.c.cls();
    p.s.drawButtonBar();
}

// On from the title: the drawing comes.
void showDrawingOnWhite(Page& p) { drawingOnWhite(p.c); }

// The table pages need the bars' table ranges; set once on the way in.
void ensureTableMode(Page& p)
{
    if (p.s.columnBar->largeChange() != 1)
        tableMode(p.s);
}

// Back from the table: the drawing returns and the bars go.
void drawingBackFromTable(Page& p)
{
    drawingOnWhite(p.c);
    p.s.nextButton->setEnabled(true);
    p.s.rowBar->setVisible(false);
    p.s.columnBar->setVisible(false);
    p.s.holdPaints();
}

// On from the drawing: the bars and the table with its selection come.
void tableAfterDrawing(Page& p)
{
    p.s.rowBar->setVisible(true);
    p.s.columnBar->setVisible(true);
    p.s.TurnMillSpeedTable();
    p.s.DrawTableBars();
    p.s.holdPaints();
}

// Back from the table's answer: the bars show again.
void showTableBars(Page& p)
{
    p.s.rowBar->setVisible(true);
    p.s.columnBar->setVisible(true);
    p.s.holdPaints();
}

// Back from the diagram: the table returns with the selection of the answer.
void tableBackFromDiagram(Page& p)
{
    SpeedScreen& s = p.s;
    s.diagramBox->setVisible(false);
    s.holdPaints();
    s.TurnMillSpeedTable();
    {
        ui::ScrollBar::QuietScope quiet {s.columnBar, s.rowBar};
        s.columnBar->setValue(1);
        s.rowBar->setValue(1);
    }
    s.DrawTableBars();
}

// On from the table's question: its bars go.
void hideTableBars(Page& p)
{
    p.s.holdPaints();
    p.s.rowBar->setVisible(false);
    p.s.columnBar->setVisible(false);
}

// On from the table: the diagram comes.
void diagramAfterTable(Page& p)
{
    p.c.cls();
    p.s.diagramBox->setVisible(true);
    p.s.holdPaints();
    p.s.VdnDiagram();
}

// On from the diagram: the first example's data.
void firstExampleData(Page& p) { givenPanel(p.c, false); }

// Back from the diameter line: its bar and line go.
void hideDiameterLine(Page& p)
{
    p.s.columnBar->setVisible(false);
    p.s.holdPaints();
    p.s.diameterLineBox->setVisible(false);
}

// The bars' ranges to the diagram's line positions.
void diagramMode(SpeedScreen& s)
{
    ui::ScrollBar::QuietScope quiet {s.columnBar, s.rowBar};
    s.columnBar->setVisible(true);
    s.columnBar->setLargeChange(150);
    s.columnBar->setMin(500);
    s.columnBar->setMax(5900);
    s.columnBar->setSmallChange(15);
    s.rowBar->setVisible(false);
    s.rowBar->setLargeChange(150);
    s.rowBar->setMin(500);
    s.rowBar->setMax(5900);
    s.rowBar->setSmallChange(15);
    s.rowBar->setValue(900);
}

// Back from the speed line: its bar and line go.
void hideSpeedLine(Page& p)
{
    p.s.rowBar->setVisible(false);
    p.s.speedLineBox->setVisible(false);
}

// Back from the first exercise's answer: the speed line starts again.
void restartSpeedLine(Page& p)
{
    p.s.holdPaints();
    p.s.rowBar->setValue(900);
}

// On from the first exercise: the speed line shows where its bar stands,
// so what the pupil sees is what is judged.
void showSpeedLine(Page& p)
{
    p.s.holdPaints();
    p.s.speedLineBox->move(500, p.s.rowBar->value());
    p.s.speedLineBox->setVisible(true);
}

// Back from the second example: the first one's data and lines return.
void firstExampleBack(Page& p)
{
    SpeedScreen& s = p.s;
    givenPanel(p.c, false);
    p.c.setForeColor(colour(Palette::lightCyan));
    s.columnBar->setVisible(false);
    s.columnBar->setValue(1800);
    s.diameterLineBox->move(s.columnBar->value(), 500);
    s.rowBar->setVisible(false);
    s.rowBar->setValue(3960);
    s.speedLineBox->move(500, s.rowBar->value());
    s.holdPaints();
}

// On from the first example: the second one's data, the reading lines gone.
void secondExample(Page& p)
{
    givenPanel(p.c, true);
    refreshLines(p.s);
}

// Back from a later page: the diagram refreshed takes away the lines drawn
// on it without AutoRedraw, and the two movable lines show again.
void linesRefreshed(Page& p) { refreshLines(p.s); }

// What a page restores or prepares before its text, by the way the pupil
// came to it.
using VdnStep = viewer::PageStep<void (*)(Page&)>;
constexpr VdnStep kBeforeTextSteps[] = {
    {0, onEntry, freshTitleScreen},
    {1, goingOn, showDrawingOnWhite},
    {2, comingBack, drawingBackFromTable},
    {3, onEveryDrawing, ensureTableMode},
    {3, goingOn, tableAfterDrawing},
    {3, comingBack, showTableBars},
    {4, onEveryDrawing, ensureTableMode},
    {4, comingBack, tableBackFromDiagram},
    {4, goingOn, hideTableBars},
    {5, goingOn, diagramAfterTable},
    {6, goingOn, firstExampleData},
    {6, comingBack, hideDiameterLine},
    {8, from(9), hideSpeedLine},
    {9, from(10), restartSpeedLine},
    {9, from(8), showSpeedLine},
    {10, from(11), linesRefreshed},
    {12, from(13), firstExampleBack},
    {13, from(12), secondExample},
    {14, from(15), linesRefreshed},
};

// --- the pages ---

void titlePage(Page& p)
{
    ui::Canvas& c = p.c;
    textFrom(c, 100, 100);
    c.setFontSize(18);
    say(c, T::kVdnTitle, Palette::white, 100);
    c.setFontSize(12);
    c.setForeColor(colour(Palette::lightCyan));
    gap(c, 300);
    sayLines(c, T::vdnPage0(), 0);
}

void drawingPage(Page& p)
{
    textFrom(p.c, 5300, 300);
    sayLines(p.c, T::vdnPage1(), 5300);
}

void speedAndDiameterPage(Page& p)
{
    textFrom(p.c, 5300, 300);
    sayLines(p.c, T::vdnPage2(), 5300);
}

void tableQuestionPage(Page& p)
{
    ui::Canvas& c = p.c;
    textFrom(c, 5300, 300);
    c.setFontSize(12);
    sayLines(c, T::vdnPage3Head(), 5300);
    gap(c, 150);
    for (const T::Given& g : T::vdnPage3Given()) {
        c.setCurrentX(5300);
        c.setForeColor(colour(Palette::yellow));
        c.printOn(g.label.toString());
        c.tab(58);
        c.print(g.value.toString());
    }
    sayLines(c, T::vdnPage3Tail(), 5300);
}

void tableAnswerPage(Page& p)
{
    SpeedScreen& s = p.s;
    textFrom(p.c, 5300, 300);
    if (s.rowBar->value() != 1 || s.columnBar->value() != 1) {
        sayLines(p.c, T::vdnPage4Wrong(), 5300);
        s.columnBar->setValue(1);
        s.rowBar->setValue(1);
    } else {
        sayLines(p.c, T::vdnPage4Right(), 5300);
    }
}

void diagramPage(Page& p)
{
    textFrom(p.c, kDiagramColumn, 260);
    sayLines(p.c, T::vdnPage5(), kDiagramColumn);
    p.c.setForeColor(colour(Palette::lightCyan));
}

void firstExamplePage(Page& p)
{
    ui::Canvas& c = p.c;
    c.line(6400, 1315, 9600, 6570, colour(Palette::black), ui::BoxKind::BoxFilled);
    c.setForeColor(colour(Palette::lightCyan));
    columnText(c, T::vdnPage6Head());
    say(c, T::kVdnNumbers, Palette::lightBlue, kDiagramColumn);
    sayLines(c, T::vdnPage6Tail(), kDiagramColumn);
}

void diameterLinePage(Page& p)
{
    SpeedScreen& s = p.s;
    if (s.columnBar->largeChange() != 150)
        diagramMode(s);
    s.holdPaints();
    s.columnBar->setValue(900);
    s.diameterLineBox->setVisible(true);
    s.columnBar->setVisible(true);
    columnText(p.c, T::vdnPage7());
}

void firstExercisePage(Page& p) { exercise1(p.s, p.c); }

void speedLinePage(Page& p)
{
    p.s.rowBar->setVisible(true);
    columnText(p.c, T::vdnPage9());
}

void secondExercisePage(Page& p) { exercise2(p.s, p.c); }

void crossingPage(Page& p)
{
    columnText(p.c, T::vdnPage11());
    readingLines(p.s, false);
}

void readingPage(Page& p)
{
    ui::Canvas& c = p.c;
    c.setForeColor(colour(Palette::lightCyan));
    columnText(c, T::vdnPage12Head());
    gap(c, 300);
    c.setCurrentX(kDiagramColumn);
    c.printOn(T::kInThisExample.toString());
    c.setForeColor(colour(Palette::lightRed));
    c.setFontSize(18);
    c.setCurrentY(c.currentY() - 100);
    c.print(T::k400.toString());
    c.setForeColor(colour(Palette::lightCyan));
    c.setFontSize(12);
    gap(c, 100);
    sayLines(c, T::vdnPage12Tail(), kDiagramColumn);
    readingLines(p.s, true);
}

void secondExamplePage(Page& p)
{
    SpeedScreen& s = p.s;
    s.holdPaints();
    s.columnBar->setVisible(true);
    s.rowBar->setVisible(true);
    if (!s.nextButton->enabled())
        s.nextButton->setEnabled(true);
    p.c.setForeColor(colour(Palette::lightCyan));
    columnText(p.c, T::vdnPage13());
}

void thirdExercisePage(Page& p) { exercise3(p.s, p.c); }

void afterExercisesPage(Page& p) { columnText(p.c, T::vdnPage15()); }

void summaryPage(Page& p)
{
    ui::Canvas& c = p.c;
    SpeedScreen& s = p.s;
    s.backButton->setEnabled(false);
    s.speedLineBox->setVisible(false);
    s.diameterLineBox->setVisible(false);
    s.diagramBox->setVisible(false);
    s.setBackColor(colour(Palette::black));
    c.cls();
    textFrom(c, 1000, 100);
    c.setFontSize(16);
    say(c, T::kVdnSumTitle, Palette::white, 1000);
    c.setFontSize(12);
    gap(c, 450);
    say(c, T::kSumIntro, Palette::lightGrey, 100);
    gap(c, 450);
    sayLines(c, T::vdnSummary(), 100);
    sayLines(c, T::vdnSummaryLetters(), 2200);
    gap(c, 200);
    c.setCurrentX(100);
}

using PageFunction = void (*)(Page&);
// Page 17 hands over to the quiz (the chapter row's hand-over).
constexpr PageFunction kPages[] = {titlePage, drawingPage, speedAndDiameterPage, tableQuestionPage, tableAnswerPage,
    diagramPage, firstExamplePage, diameterLinePage, firstExercisePage, speedLinePage, secondExercisePage, crossingPage,
    readingPage, secondExamplePage, thirdExercisePage, afterExercisesPage, summaryPage};

} // namespace

void LessonVdnDiagram::drawElement(viewer::Element e, viewer::PageContext& ctx)
{
    if (e == viewer::Element::WorkpieceDrawing)
        WorkpieceDrawing(ctx.canvas(), state::ChapterId::VdnLesson);
}

// Forward onto the drawing page the panel is filled black at once, not wiped.
void LessonVdnDiagram::afterWipe(viewer::PageContext& ctx)
{
    if (ctx.forward() && ctx.page() == 1)
        ctx.canvas().line(5115, 0, 9600, 6570, colour(Palette::black), ui::BoxKind::BoxFilled);
}

int LessonVdnDiagram::lastPage() const { return int(std::size(kPages)) - 1; }

const viewer::ChapterRow& vdnLessonRow()
{
    // Its summary is its last page, an ordinary page of its own; the page
    // after it hands over, and after the quiz the screen waits on page 5.
    static constexpr viewer::ChapterRow kRow {
        .procedure = u"LessonVdnDiagram",
        .subject = state::Subject::Turning,
        .chapter = state::ChapterId::VdnLesson,
        .summaryPage = int(std::size(kPages)) - 1,
        .handOverPage = int(std::size(kPages)),
        .topic = state::QuizTopic::VdnDiagram,
        .wipeFrom = 0,
        .wipeTo = viewer::kLastPage,
        .noForwardWipeOn = 1,
        .summary = viewer::SummaryKind::OwnPage,
        .summaryHeadingX = 0,
        .summaryPanelColour = 0,
        .handOver = viewer::HandOverKind::Resume,
        .wipeStyle = viewer::WipeStyle::VdnPanel,
        .textInk = 11,
        .resumePage = 5,
    };
    return kRow;
}

void LessonVdnDiagram::drawPage(viewer::PageContext& ctx)
{
    SpeedScreen& s = ctx.host<SpeedScreen>();
    Page p {ctx, s, s.canvas()};
    const int page = ctx.page();
    if (page < 0 || page >= int(std::size(kPages)))
        return;
    viewer::runPageStepsOn(kBeforeTextSteps, ctx, p);
    kPages[page](p);
}

void registerSpeedLessons()
{
    viewer::addSpeedChapterRow(cuttingSpeedLessonRow());
    viewer::addSpeedChapterRow(vdnLessonRow());
    auto& registry = viewer::ChapterRegistry::instance();
    registry.add(u"LessonCuttingSpeed", std::make_unique<LessonCuttingSpeed>());
    registry.add(u"LessonVdnDiagram", std::make_unique<LessonVdnDiagram>());
}

} // namespace speed
