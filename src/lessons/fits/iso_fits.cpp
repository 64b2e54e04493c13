#include "lessons/fits/iso_fits.h"

#include "lessons/fits/iso_fits_pages.h"

#include "lessons/figure_screen.h"
#include "viewer/page_steps.h"

#include "viewer/lesson_frames.h"
#include "viewer/lesson_screen.h"
#include "viewer/page_redraw.h"

#include "platform/services.h"
#include "records/lesson_result.h"
#include "state/session.h"
#include "ui/canvas.h"
#include "ui/controls.h"
#include "ui/dispatcher.h"
#include "ui/fonts.h"
#include "ui/palette.h"
#include "ui/screen.h"

#include <QRectF>

#include <cstdlib>
#include <vector>

using ui::colour;
using ui::Palette;

using namespace viewer::pagesteps;

namespace lessons {

namespace {

using namespace isofits;

// The ink of the text beside the table ends above the bar under it.
constexpr double kBoxBottom = 5045;
constexpr double kPistonStepSeconds = 0.01;

// --- printing ---

// One printed line of a page: a table line or a line of inline pieces.
struct Row {
    double gap;
    const PageLine* line = nullptr;
    std::span<const Piece> pieces = {};
};

void pieceRows(std::vector<Row>& rows, std::span<const std::span<const Piece>> lines, double gap)
{
    for (std::span<const Piece> pieces : lines) {
        rows.push_back({gap, nullptr, pieces});
        gap = 0;
    }
}

void lineRows(std::vector<Row>& rows, std::span<const PageLine> lines)
{
    for (const PageLine& line : lines)
        rows.push_back({line.gap, &line});
}

void printDiameterThen(ui::Canvas& c, const QString& text)
{
    c.setFontSize(10);
    c.setCurrentY(c.currentY() + 45);
    c.printOn(QStringLiteral("\u00d8"));
    c.setFontSize(12);
    c.setCurrentY(c.currentY() - 45);
    c.print(text);
}

void printPieces(ui::Canvas& c, std::span<const Piece> pieces, double x)
{
    c.setCurrentX(x);
    c.setFontSize(12);
    for (size_t i = 0; i < pieces.size(); ++i) {
        c.setForeColor(colour(Palette(pieces[i].ink)));
        const bool last = i + 1 == pieces.size();
        if (pieces[i].diameter) {
            printDiameterThen(c, pieces[i].text.toString());
            continue;
        }
        if (last)
            c.print(pieces[i].text.toString());
        else
            c.printOn(pieces[i].text.toString());
    }
    c.setForeColor(colour(Palette::black));
}

// Our font's lines are taller than the pages were written for: a page that
// would run past the bottom of its area narrows its gaps.
void printRows(ui::Canvas& c, const std::vector<Row>& rows, double x, double bottom)
{
    std::vector<viewer::LineSpan> spans;
    for (const Row& r : rows)
        spans.push_back({r.gap, r.line ? r.line->points : 12});
    const int narrowing = viewer::gapNarrowing(c, c.currentY(), spans, bottom);
    for (const Row& r : rows) {
        c.setCurrentY(c.currentY() + viewer::narrowedGap(r.gap, narrowing));
        if (r.line) {
            PageLine line = *r.line;
            line.gap = 0;
            printPage(c, std::span(&line, 1));
        } else {
            printPieces(c, r.pieces, x);
        }
    }
    c.setFontSize(12);
    c.setForeColor(colour(Palette::black));
}

// --- pictures ---

// Loads `file` into picture box `box` at (left, top); `centreX` > 0 centres
// the box on that x instead.
void placeAt(viewer::PageContext& ctx, int box, QStringView file, double left, double top, bool hideFirst = true)
{
    ui::PictureBox* p = ctx.screen().picture(box);
    if (hideFirst)
        p->setVisible(false);
    p->setPicture(viewer::loadPicture(file));
    p->move(left, top);
}

void centreOn(viewer::PageContext& ctx, int box, QStringView file, double x, double top)
{
    ui::PictureBox* p = ctx.screen().picture(box);
    p->setVisible(false);
    p->setPicture(viewer::loadPicture(file));
    p->move(x - p->width() / 2, top);
}

void shown(viewer::PageContext& ctx, std::initializer_list<int> boxes)
{
    ui::skipNextRepaint(ctx.screen());
    for (int box : boxes)
        ctx.screen().picture(box)->setVisible(true);
}

void hidden(viewer::PageContext& ctx, std::initializer_list<int> boxes)
{
    for (int box : boxes)
        ctx.screen().picture(box)->setVisible(false);
}

// One edge of a picture box moved through a counted loop, 0,01 s a step.
enum class Edge { Left, Top };
void slide(viewer::PageContext& ctx, int box, Edge edge, double from, double to, double step)
{
    ui::BusyScope busy(ctx.screen());
    ui::PictureBox* p = ctx.screen().picture(box);
    for (double v = from; step > 0 ? v <= to : v >= to; v += step) {
        if (edge == Edge::Left)
            p->move(v, p->top());
        else
            p->move(p->left(), v);
        platform::clock().wait(kPistonStepSeconds);
    }
}

void cylinderAndPiston(viewer::PageContext& ctx)
{
    centreOn(ctx, 1, u"cilinder.bmp", 3000, 500);
    centreOn(ctx, 2, u"zuiger.bmp", 3000, 1300);
    shown(ctx, {1, 2});
}

void fullFrame(ui::Canvas& c)
{
    viewer::drawButtonPanel(c);
    viewer::drawBars(c);
    viewer::drawIsoSketchBox(c);
}

// --- the designation panel ---

void printExerciseDesignation(ui::Canvas& c, int page)
{
    c.setFontSize(18);
    c.setForeColor(colour(Palette::blue));
    c.setCurrentX(5600);
    c.setCurrentY(180);
    c.print(exerciseDesignation(page).toString());
}

void printPanelHeading(ui::Canvas& c, const PanelLines& p)
{
    c.setForeColor(colour(Palette(p.headingInk)));
    c.setFontSize(18);
    c.setCurrentX(600);
    c.setCurrentY(p.headingY);
    c.print(kPanelHeading.toString());
    c.setFontSize(12);
}

void printPanelDesignation(ui::Canvas& c, const PanelLines& p)
{
    c.setCurrentX(600);
    c.setFontSize(12);
    c.printOn(kPanelLead.toString());
    printDiameterThen(c, p.designation.toString());
}

// The colour key: a hole zone and the three kinds of shaft zone, or the
// other way round, each label a little above its box.
void printColourKey(ui::Canvas& c, const PanelLines& p)
{
    constexpr Palette kInks[] = {Palette::lightRed, Palette::lightMagenta, Palette::darkGrey, Palette::lightBlue};
    for (int i = 0; i < 4; ++i) {
        const double top = 3400 + 400 * i;
        c.line(600, top, 900, top + 100, colour(kInks[i]), ui::BoxKind::BoxFilled);
        c.setCurrentX(1200);
        c.setCurrentY(top - 100);
        c.print(p.lines[size_t(i)].toString());
    }
}

// The panel of a text page, by its kind.
void printPanel(ui::Canvas& c, const PanelLines& p)
{
    if (p.kind == 4) {
        printColourKey(c, p);
        return;
    }
    printPanelHeading(c, p);
    if (p.kind == 2 || p.kind == 3)
        printPanelDesignation(c, p);
    if (p.kind == 3) {
        for (QStringView line : p.lines) {
            c.setCurrentX(600);
            c.print(line.toString());
        }
    } else if (p.kind == 5) {
        c.setCurrentX(600);
        c.print(kPanelGrade.toString());
    }
}

// --- the table's marks ---

viewer::MarkBox markBox(double x1, double y1, double x2, double y2)
{
    return {QRectF(QPointF(x1, y1), QPointF(x2, y2)), 15};
}

std::vector<viewer::MarkBox> markBoxes(int marks)
{
    using M = LessonIsoFits::Mark;
    std::vector<viewer::MarkBox> boxes;
    if (marks & M::SizeColumn)
        boxes.push_back(markBox(130, 830, 1055, 6860));
    if (marks & M::Row10To18)
        boxes.push_back(markBox(100, 2890, 5050, 3390));
    if (marks & M::DesignationRow)
        boxes.push_back(markBox(1630, 1480, 5050, 1890));
    if (marks & M::ColumnG6)
        boxes.push_back(markBox(2130, 1480, 2630, 6890));
    if (marks & M::Row30To50)
        boxes.push_back(markBox(100, 3890, 5050, 4390));
    if (marks & M::ColumnD9)
        boxes.push_back(markBox(1630, 1480, 2130, 6890));
    if (marks & M::UpToAndIncluding)
        boxes.push_back(markBox(560, 1300, 1085, 1890));
    return boxes;
}

// The exercise designation in the header band, printed by the chapter.
void headerDesignation(ui::Canvas& c, int page)
{
    c.line(5300, 200, 9400, 600, colour(Palette::lightGrey), ui::BoxKind::BoxFilled);
    printExerciseDesignation(c, page);
    c.setFontSize(12);
    c.setForeColor(colour(Palette::black));
}

// The grade of the fit concepts chapter; 0 while it is not done.
int fitConceptsGrade()
{
    return records::LessonResult::parse(state::session().shownRecord().lessonResult[state::QuizTopic::FitConcepts]).grade();
}

// --- what a text page restores or prepares on its arrival ---

void designationBox(viewer::PageContext& ctx) { LessonIsoFits::IsoDesignationBox(ctx); }

void whiteFigureScreenWithPiston(viewer::PageContext& ctx)
{
    whiteFigureScreen(ctx);
    viewer::drawIsoSketchBox(ctx.canvas());
    designationBox(ctx);
    cylinderAndPiston(ctx);
}

void bringBackPiston(viewer::PageContext& ctx)
{
    cylinderAndPiston(ctx);
    designationBox(ctx);
}

void showShaftDesignation(viewer::PageContext& ctx)
{
    hidden(ctx, {1, 2});
    placeAt(ctx, 1, u"aspassin.bmp", 2000, 500);
    shown(ctx, {1});
}

void bringBackShaftDesignation(viewer::PageContext& ctx)
{
    placeAt(ctx, 1, u"aspassin.bmp", 2000, 500);
    shown(ctx, {1});
    designationBox(ctx);
}

void showShafts(viewer::PageContext& ctx)
{
    placeAt(ctx, 1, u"assen.bmp", 2000, 1000);
    shown(ctx, {1});
    designationBox(ctx);
}

void showUpperPictureAgain(viewer::PageContext& ctx) { shown(ctx, {1}); }

void bringBackShafts(viewer::PageContext& ctx)
{
    hidden(ctx, {1, 2});
    showShafts(ctx);
}

void showRollerWithHole(viewer::PageContext& ctx)
{
    hidden(ctx, {1, 2});
    placeAt(ctx, 1, u"rol.bmp", 2000, 400);
    placeAt(ctx, 2, u"rolas.bmp", 5300, 3150);
    shown(ctx, {1, 2});
    designationBox(ctx);
}

void showHolesAndShaft(viewer::PageContext& ctx)
{
    hidden(ctx, {1, 2});
    placeAt(ctx, 1, u"gaten.bmp", 2850, 800);
    placeAt(ctx, 2, u"aspass.bmp", 1700, 1230);
    shown(ctx, {1, 2});
    designationBox(ctx);
}

// The shaft of pages 12 to 15 slides from hole to hole.
void slideShaftBackToStart(viewer::PageContext& ctx)
{
    hidden(ctx, {3});
    slide(ctx, 2, Edge::Left, 4450, 1700, -45);
    ui::skipNextRepaint(ctx.screen());
}

void slideShaftToLooseFit(viewer::PageContext& ctx) { slide(ctx, 2, Edge::Left, 1700, 4450, 15); }

void slideShaftBackToLooseFit(viewer::PageContext& ctx)
{
    hidden(ctx, {3});
    slide(ctx, 2, Edge::Left, 5700, 4450, -45);
    ui::skipNextRepaint(ctx.screen());
}

void showFitPicture(viewer::PageContext& ctx, QStringView file)
{
    placeAt(ctx, 3, file, 5400, 3100);
    shown(ctx, {3});
}

void showLooseFit(viewer::PageContext& ctx) { showFitPicture(ctx, u"losspass.bmp"); }
void hideFitPicture(viewer::PageContext& ctx) { hidden(ctx, {3}); }
void slideShaftToTransitionFit(viewer::PageContext& ctx) { slide(ctx, 2, Edge::Left, 4450, 5700, 15); }
void slideShaftBackToTransitionFit(viewer::PageContext& ctx) { slide(ctx, 2, Edge::Left, 6250, 5700, -45); }
void showTransitionFit(viewer::PageContext& ctx) { showFitPicture(ctx, u"overpass.bmp"); }

void pushShaftToInterferenceFit(viewer::PageContext& ctx)
{
    hidden(ctx, {3});
    slide(ctx, 2, Edge::Left, 5700, 6235, 15);
    // The larger shaft runs into the hole twice.
    for (int bump = 0; bump < 2; ++bump) {
        slide(ctx, 2, Edge::Left, 6235, 6150, -15);
        slide(ctx, 2, Edge::Left, 6150, 6235, 15);
    }
    ui::skipNextRepaint(ctx.screen());
}

void bringBackHolesAndShaft(viewer::PageContext& ctx)
{
    hidden(ctx, {1, 2});
    placeAt(ctx, 1, u"gaten.bmp", 2850, 800);
    placeAt(ctx, 2, u"aspass.bmp", 6225, 1230);
    shown(ctx, {1, 2});
}

void showInterferenceFit(viewer::PageContext& ctx)
{
    showFitPicture(ctx, u"vasspass.bmp");
    designationBox(ctx);
}

void showShaftDesignationAlone(viewer::PageContext& ctx)
{
    hidden(ctx, {1, 2, 3});
    placeAt(ctx, 1, u"aspassin.bmp", 2000, 500);
    shown(ctx, {1});
    designationBox(ctx);
}

void showGrades(viewer::PageContext& ctx)
{
    placeAt(ctx, 1, u"kwalcijf.bmp", 1600, 500);
    shown(ctx, {1});
    designationBox(ctx);
}

void leaveTableForGrades(viewer::PageContext& ctx)
{
    ui::Canvas& c = ctx.canvas();
    ctx.screen().shaftsButton->setVisible(false);
    ctx.screen().holesButton->setVisible(false);
    c.cls();
    fullFrame(c);
    designationBox(ctx);
    placeAt(ctx, 1, u"kwalcijf.bmp", 1600, 500);
    shown(ctx, {1});
}

// The pictures, slides and designation box of pages 0 to 18, before the
// text, on the arrivals that can miss them.
constexpr ArrivalStep kPictureSteps[] = {
    {0, from(1), leaveFiguresForTitle},
    {1, from(0), whiteFigureScreenWithPiston},
    {3, comingBack, bringBackPiston},
    {4, goingOn, showShaftDesignation},
    {4, onEntry, designationBox},
    {5, goingOn, designationBox},
    {8, comingBack, bringBackShaftDesignation},
    {9, goingOn, showShafts},
    {9, comingBack, showUpperPictureAgain},
    {10, comingBack, bringBackShafts},
    {11, onEntry, showRollerWithHole},
    {12, goingOn, showHolesAndShaft},
    {12, comingBack, slideShaftBackToStart},
    {13, goingOn, slideShaftToLooseFit},
    {13, comingBack, slideShaftBackToLooseFit},
    {13, onEntry, showLooseFit},
    {14, onEntry, hideFitPicture},
    {14, goingOn, slideShaftToTransitionFit},
    {14, comingBack, slideShaftBackToTransitionFit},
    {14, onEntry, showTransitionFit},
    {15, goingOn, pushShaftToInterferenceFit},
    {15, comingBack, bringBackHolesAndShaft},
    {15, onEntry, showInterferenceFit},
    {16, onEntry, showShaftDesignationAlone},
    {17, goingOn, showGrades},
    {18, from(19), leaveTableForGrades},
};

// Leaving a page whose help marked the table takes that mark away.
void removeLookupMarkOfPageLeft(viewer::PageContext& ctx)
{
    if (!ctx.repaint() && (ctx.previous() == 34 || ctx.previous() == 36))
        ctx.screen().removeLookupMark(ctx.previous());
}

} // namespace

int LessonIsoFits::lastPage() const { return kSummaryPage; }

void LessonIsoFits::drawPage(viewer::PageContext& ctx)
{
    const int page = ctx.page();
    if (page == 0 || page > kSummaryPage) {
        if (page == 0)
            textPage(ctx);
        return;
    }
    if (page <= 18) {
        marksOnTable_ = 0;
        textPage(ctx);
    } else if (page <= kLastContentPage) {
        tablePage(ctx);
    } else {
        marksOnTable_ = 0;
        summaryPage(ctx);
    }
}

void LessonIsoFits::textPage(viewer::PageContext& ctx)
{
    ui::Canvas& c = ctx.canvas();
    const int page = ctx.page();
    if (page == 0) {
        runPageSteps(kPictureSteps, ctx);
        c.cls();
        c.setForeColor(colour(Palette::white));
        viewer::drawButtonPanel(c);
        c.setCurrentX(0);
        c.setCurrentY(100);
        printPage(c, pageText(0));
        return;
    }
    runPageSteps(kPictureSteps, ctx);
    c.setCurrentX(100);
    c.setCurrentY(page == 2 || page == 3 ? 5100 : 5200);
    c.setFontSize(12);
    c.setForeColor(colour(Palette::black));
    const QStringView title = heading(page);
    if (!title.isEmpty()) {
        c.setCurrentY(5100);
        c.setFontSize(16);
        c.setForeColor(colour(Palette::lightRed));
        c.print(title.toString());
        c.setFontSize(12);
        c.setForeColor(colour(Palette::black));
    }

    std::vector<Row> rows;
    const PageLine earlier {kEarlierLesson};
    if (page == 6 && fitConceptsGrade() > 0)
        rows.push_back({0, &earlier});
    lineRows(rows, pageText(page));
    pieceRows(rows, pieceLines(page), page == 4 ? 100 : 0);
    lineRows(rows, middleText(page));
    pieceRows(rows, secondPieceLines(page), 100);
    lineRows(rows, pageTextAfter(page));
    printRows(c, rows, 100, viewer::kScreenBottom);

    if (page == 1 && !ctx.repaint()) {
        // The piston goes up and down in its cylinder twice.
        ui::doEvents();
        ctx.screen().setMousePointer(ui::Screen::PointerHourglass);
        for (int run = 0; run < 2; ++run) {
            slide(ctx, 2, Edge::Top, 1300, 600, -30);
            slide(ctx, 2, Edge::Top, 600, 1300, 30);
        }
        ctx.screen().setMousePointer(ui::Screen::PointerNormal);
    }
}

// The set-ups of the table pages, on the arrivals that can miss them, and
// the table buttons ("assen" shaftsButton, "GATEN" holesButton) each page allows.
struct LessonIsoFits::TableSteps {
    using Step = void (*)(LessonIsoFits&, viewer::PageContext&);

    // A fresh table: no marks on it yet.
    static void freshTable(LessonIsoFits& self, viewer::PageContext& ctx, int selector)
    {
        ctx.screen().itemSelector = selector;
        ctx.screen().PageIsoFitsTable();
        self.marksOnTable_ = 0;
    }

    static void openTableFromTextPages(LessonIsoFits& self, viewer::PageContext& ctx)
    {
        ui::Canvas& c = ctx.canvas();
        viewer::LessonScreen& screen = ctx.screen();
        c.cls();
        hidden(ctx, {1});
        ui::skipNextRepaint(ctx.screen());
        screen.shaftsButton->setVisible(true);
        screen.holesButton->setVisible(true);
        viewer::drawIsoRightPanel(c);
        viewer::drawIsoBars(c);
        freshTable(self, ctx, 1);
    }

    static void releaseNext(LessonIsoFits&, viewer::PageContext& ctx)
    {
        if (!ctx.screen().nextButton->enabled())
            ctx.screen().nextButton->setEnabled(true);
    }

    static void allowHoleTable(LessonIsoFits&, viewer::PageContext& ctx) { ctx.screen().holesButton->setEnabled(true); }
    static void holdHoleTable(LessonIsoFits&, viewer::PageContext& ctx) { ctx.screen().holesButton->setEnabled(false); }
    static void allowShaftTable(LessonIsoFits&, viewer::PageContext& ctx)
    {
        ctx.screen().shaftsButton->setEnabled(true);
    }
    static void holdShaftTable(LessonIsoFits&, viewer::PageContext& ctx)
    {
        ctx.screen().shaftsButton->setEnabled(false);
    }

    static void releaseHoleTable(LessonIsoFits&, viewer::PageContext& ctx)
    {
        if (!ctx.screen().holesButton->enabled())
            ctx.screen().holesButton->setEnabled(true);
    }

    static void frameExercise(LessonIsoFits&, viewer::PageContext& ctx)
    {
        viewer::drawIsoHeaderFrame(ctx.canvas());
        IsoDesignationBox(ctx);
    }

    static void showExerciseDesignation(LessonIsoFits&, viewer::PageContext& ctx)
    {
        headerDesignation(ctx.canvas(), ctx.page());
    }

    // Back into the 15g6 exercise: the shaft table, "Verder" free.
    static void returnToShaftExercise(LessonIsoFits& self, viewer::PageContext& ctx)
    {
        viewer::LessonScreen& screen = ctx.screen();
        headerDesignation(ctx.canvas(), ctx.page());
        if (screen.itemSelector == 2)
            freshTable(self, ctx, 1);
        screen.holesButton->setEnabled(false);
        screen.nextButton->setEnabled(true);
    }

    // Back into the 50D9 exercise: the hole table.
    static void returnToHoleExercise(LessonIsoFits& self, viewer::PageContext& ctx)
    {
        viewer::LessonScreen& screen = ctx.screen();
        screen.shaftsButton->setEnabled(false);
        if (screen.itemSelector != 2) {
            // The pupil may have looked at the shaft table on page 31.
            self.showMarks(ctx, 0);
            freshTable(self, ctx, 2);
        }
    }

    static constexpr PageStep<Step> kSteps[] = {
        {19, from(18), openTableFromTextPages},
        {19, onEveryDrawing, releaseNext},
        {20, comingBack, allowHoleTable},
        {20, goingOn, frameExercise},
        {21, onEveryDrawing, holdHoleTable},
        {26, comingBack, returnToShaftExercise},
        {27, goingOn, showExerciseDesignation},
        {27, comingBack, allowShaftTable},
        {27, onEveryDrawing, releaseHoleTable},
        {28, goingOn, holdShaftTable},
        {30, comingBack, returnToHoleExercise},
        {31, goingOn, allowShaftTable},
        {31, comingBack, showExerciseDesignation},
        {32, goingOn, showExerciseDesignation},
    };
};

void LessonIsoFits::tablePage(viewer::PageContext& ctx)
{
    ui::Canvas& c = ctx.canvas();
    viewer::LessonScreen& screen = ctx.screen();
    const int page = ctx.page();
    removeLookupMarkOfPageLeft(ctx);
    // A repaint, an activation or a table button draws a fresh table.
    if (ctx.repaint() || std::abs(page - ctx.previous()) != 1)
        marksOnTable_ = 0;
    runPageSteps(TableSteps::kSteps, ctx, *this);
    showMarks(ctx, marksShown(page));

    c.setCurrentX(kBoxText);
    c.setCurrentY(page == 19 ? 200 : 1000);
    c.setFontSize(12);
    c.setForeColor(colour(Palette::black));
    std::vector<Row> rows;
    lineRows(rows, pageText(page));
    const bool shafts = screen.itemSelector != 2;
    lineRows(rows, gateLines(page, shafts));
    const ValuePair values = columnValues(page);
    PageLine upper {{}, page == 25 ? 150.0 : 0.0, kBoxText, 12, 0, {{{kValueColumn, values.upper}}}};
    PageLine lower {values.size, 0, kBoxText, 12, 0, {{{kValueColumn, values.lower}}}};
    if (!values.size.isEmpty()) {
        rows.push_back({upper.gap, &upper});
        rows.push_back({0, &lower});
    }
    lineRows(rows, pageTextAfter(page));
    printRows(c, rows, kBoxText, kBoxBottom);

    // The gates: "Verder" only with the table the exercise needs.
    if (page == 20)
        screen.nextButton->setEnabled(shafts);
    if (page == 27)
        screen.nextButton->setEnabled(!shafts);
}

int LessonIsoFits::marksShown(int page)
{
    switch (page) {
    case 21:
        return SizeColumn;
    case 22:
        return Row10To18;
    case 23:
        return Row10To18 | DesignationRow;
    case 24:
    case 25:
    case 26:
        return Row10To18 | ColumnG6;
    case 29:
    case 30:
        return Row30To50 | ColumnD9;
    case 31:
        return UpToAndIncluding;
    default:
        return 0;
    }
}

// Draws in exclusive-or the marks that differ between the table on the
// screen and the page's set, so that the table shows exactly that set.
void LessonIsoFits::showMarks(viewer::PageContext& ctx, int wanted)
{
    const int toggle = marksOnTable_ ^ wanted;
    if (toggle != 0)
        viewer::drawMarks(ctx.canvas(), markBoxes(toggle));
    marksOnTable_ = wanted;
}

void LessonIsoFits::summaryPage(viewer::PageContext& ctx)
{
    ui::Canvas& c = ctx.canvas();
    ctx.screen().shaftsButton->setVisible(false);
    ctx.screen().holesButton->setVisible(false);
    // The lines are taller than the page was written for: the gaps are
    // halved so that the last line stays on the screen.
    c.setFontSize(12);
    for (const SummaryLine& line : summaryLines()) {
        c.setCurrentY(c.currentY() + line.gap / 2);
        c.setCurrentX(100);
        c.setForeColor(colour(Palette(line.ink)));
        c.print(line.text.toString());
    }
    viewer::SetInkWhite(c);
}

void LessonIsoFits::drawElement(viewer::Element e, viewer::PageContext& ctx)
{
    if (e == viewer::Element::IsoDesignationBox)
        IsoDesignationBox(ctx);
    else if (e == viewer::Element::IsoLookupExample)
        IsoLookupExample(ctx);
}

void LessonIsoFits::IsoDesignationBox(viewer::PageContext& ctx)
{
    ui::Canvas& c = ctx.canvas();
    const int page = ctx.page();
    const bool panelPage = page >= 1 && page <= 18;
    const bool exercisePage = page >= 20 && page <= 37;
    if (panelPage)
        c.line(250, 3200, 4700, 4850, colour(Palette::lightGrey), ui::BoxKind::BoxFilled);
    else if (page >= 21 && page <= 30)
        c.line(5300, 200, 9400, 600, colour(Palette::lightGrey), ui::BoxKind::BoxFilled);

    const PanelLines p = panel(page);
    if (p.kind >= 1 && p.kind <= 5)
        printPanel(c, p);
    else if (exercisePage)
        printExerciseDesignation(c, page);
    if (panelPage) {
        c.setCurrentX(100);
        c.setCurrentY(5200);
    } else if (exercisePage) {
        c.setCurrentX(5300);
        c.setCurrentY(1200);
    }
    c.setForeColor(colour(Palette::black));
    c.setFontSize(12);
}

void LessonIsoFits::IsoLookupExample(viewer::PageContext& ctx)
{
    ui::Canvas& c = ctx.canvas();
    c.line(5160, 0, 9600, 5045, colour(Palette::white), ui::BoxKind::BoxFilled);
    c.setCurrentX(kBoxText);
    c.setCurrentY(100);
    c.setFontSize(12);
    c.setForeColor(colour(Palette::black));
    // The gaps between the steps are 100 twips, so that the fourteen lines
    // end above the panel's lower edge at 5045.
    for (const ExampleLine& line : lookupExample(ctx.screen().itemSelector)) {
        if (line.gapBefore) {
            c.setCurrentY(c.currentY() + 100);
            c.setForeColor(colour(Palette::black));
        }
        if (line.atColumn) {
            c.setCurrentX(0);
            c.tab(kExampleColumn);
        } else {
            c.setCurrentX(kBoxText);
        }
        if (line.blue.isEmpty()) {
            c.print(line.text.toString());
            continue;
        }
        c.printOn(line.text.toString());
        c.setForeColor(colour(Palette::blue));
        c.print(line.blue.toString());
    }
    c.setForeColor(colour(Palette::black));
}

viewer::ChapterPages isoFitsPages()
{
    using E = viewer::Element;
    constexpr int kFirst = viewer::kFirstPageAny;
    constexpr int kAll = viewer::kLastPageAny;
    static constexpr viewer::PlanRow kPlan[] = {
        {kFirst, kAll, E::ButtonPanel},
        {0, 18, E::Bars},
        {19, isofits::kLastContentPage, E::IsoRightPanel},
        {19, isofits::kLastContentPage, E::IsoBars},
        {1, 18, E::IsoSketchBox},
        {1, 18, E::IsoDesignationBox},
        {19, isofits::kLastContentPage, E::PageIsoFitsTable},
        {20, isofits::kLastContentPage, E::IsoHeaderFrame},
        {20, isofits::kLastContentPage, E::IsoDesignationBox},
        {kFirst, kAll, E::Chapter, u"LessonIsoFits"},
    };
    return {.chapter = state::ChapterId::IsoFits,
        .plan = kPlan,
        .helpName = u"ISO system of fits",
        .help = isoFitsHelpRows(),
        .noHelpFallback = true,
        .rows = isofits::chapterTableRows()};
}

viewer::ChapterPages isoTableViewerPages()
{
    using E = viewer::Element;
    constexpr int kFirst = viewer::kFirstPageAny;
    constexpr int kAll = viewer::kLastPageAny;
    // The ISO table viewer is no chapter class of its own: the lesson screen
    // shows the ISO table, and this chapter draws its worked example.
    static constexpr viewer::PlanRow kPlan[] = {
        {kFirst, kAll, E::ShaftTableFirst},
        {kFirst, kAll, E::IsoBars},
        {kFirst, kAll, E::PageIsoFitsTable},
        {kFirst, kAll, E::IsoLookupExample},
    };
    return {.chapter = state::ChapterId::IsoFitsTables,
        .plan = kPlan,
        .helpName = u"ISO table viewer",
        .help = isoTableViewerHelpRows(),
        .rows = {}};
}

} // namespace lessons
