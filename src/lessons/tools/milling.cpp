/*
 * Draws the milling chapter with two chapters that share the lesson screen's picture boxes and
 * tool panels. LessonMillingOne prints the band text of pages 0 to 9 under the three tool panels,
 * first switching the page's cutter panel into the state its text needs, and clears or restores
 * the panels when the reader crosses between pages 9 and 10. LessonMillingTwo draws pages 10 to 16
 * in a grey column on the right: arrival steps keyed to the page the reader came from, then the
 * column text, the spanner on page 12 and a verdict from page 13. Page 17 prints the summary items
 * instead. Each picture change hides its box, changes it and shows it again after skipNextRepaint.
 */
#include "lessons/tools/milling.h"

#include "viewer/page_steps.h"

#include "lessons/page_text.h"
#include "lessons/tools/tool_panels.h"
#include "lessons/tools/tool_panels_texts.h"

#include "viewer/lesson_frames.h"
#include "viewer/lesson_screen.h"

#include "platform/services.h"
#include "ui/canvas.h"
#include "ui/controls.h"
#include "ui/dispatcher.h"
#include "ui/fonts.h"
#include "ui/palette.h"
#include "ui/screen.h"

#include <array>

using namespace viewer::pagesteps;

namespace lessons {

namespace {

using ui::colour;
using ui::Palette;

constexpr state::Subject kSubject = state::Subject::Milling;
constexpr double kHeadingPoints = 16;
constexpr Palette kHeadingInk = Palette::lightRed;
// A band page with a heading prints it at y 5100 and its lines follow; without a heading the lines
// start at 5200.
constexpr double kBandHeadingY = 5100;
constexpr double kBandTextY = 5200;

// Hides box `box`, loads `file` into it, puts its top-left corner on
// (left, top) and shows it under the repaint suppressor. A missing file
// leaves the box empty at its old size.
void showAt(viewer::LessonScreen& lesson, int box, QStringView file, double left, double top)
{
    ui::PictureBox* p = lesson.picture(box);
    p->setVisible(false);
    p->setPicture(viewer::loadPicture(file));
    p->move(left, top);
    ui::skipNextRepaint(lesson);
    p->setVisible(true);
}

// Puts a panel into `state`: the picture of that state centred in its
// column, then its caption and box texts, each change under the repaint
// suppressor. `centreX` replaces the column's centre where given (the
// restore of the way back from page 10).
void setPanel(viewer::LessonScreen& lesson, int panel, int state, double centreX = 0)
{
    // With no face for this panel and state nothing changes, and the stored state is not updated
    // either.
    const PanelFace* face = panelFace(kSubject, panel, state);
    if (!face)
        return;
    ui::PictureBox* p = lesson.picture(panel);
    p->setVisible(false);
    p->setPicture(viewer::loadPicture(face->picture));
    // A centreX of 0 means the column's own centre; for example, a picture 1000 wide placed with
    // centreX 8050 gets its left edge at 7550.
    const double x = centreX > 0 ? centreX : panelCentreX(panel);
    p->move(x - p->width() * 0.5, kPanelCentreY - p->height() / 2);
    ui::skipNextRepaint(lesson);
    p->setVisible(true);
    lesson.toggleButton(panel)->setCaption(face->toggleCaption.toString());
    // Only panel 3 also updates the name box.
    if (panel == 3)
        lesson.rightNameBox->setText(face->name.toString());
    // The state is stored last, so the next putCutterInPageVersion compares against the version
    // actually shown.
    lesson.materialBox(panel)->setText(face->material.toString());
    *lesson.toolPanelMaterial(kSubject, panel) = state;
}

void setPanelControlsVisible(viewer::LessonScreen& lesson, bool visible)
{
    // Buttons and panel boxes go from 1 to 6, while the pictures go only from 1 to 3.
    for (int n = 1; n <= 6; ++n) {
        lesson.button(n)->setVisible(visible);
        lesson.panelBox(n)->setVisible(visible);
    }
    for (int n = 1; n <= 3; ++n)
        lesson.picture(n)->setVisible(visible);
}

// The version of its cutter a page of the first part shows: panel `panel`
// goes into `state` when it stands in `from` (kAnyOther: in any other).
struct CutterVersion {
    int page;
    int panel;
    int state;
    int from;
};
constexpr int kAnyOther = -1;
// For example, page 3 puts panel 1 into state 2 from any state other than 2, and page 6 switches
// panel 2 to state 2 only while it stands in state 1. Pages 0 and 9 have no row and leave the
// panels as they are.
constexpr CutterVersion kCutterVersions[] = {
    {1, 1, 1, 2},
    {2, 1, 1, 2},
    {3, 1, 2, kAnyOther},
    {4, 2, 1, 2},
    {5, 2, 1, 2},
    {6, 2, 2, 1},
    {7, 3, 1, 2},
    {8, 3, 2, 1},
};

} // namespace

// --- pages 0 to 10 ---

void LessonMillingOne::drawPage(viewer::PageContext& ctx)
{
    const int page = ctx.page();
    // Pages above 10 belong to LessonMillingTwo.
    if (page < 0 || page > 10)
        return;
    // This runs on every drawing, before the page steps.
    putCutterInPageVersion(ctx);
    using Step = void (LessonMillingOne::*)(viewer::PageContext&);
    // Arriving on 9 from 10 puts the panels back, and arriving on 10 from 9 clears them for the
    // holder picture.
    static constexpr PageStep<Step> kSteps[] = {
        {9, from(10), &LessonMillingOne::restorePanels},
        {10, from(9), &LessonMillingOne::clearPanels},
    };
    runPageSteps(kSteps, ctx, *this);
    // Page 10 only runs its steps; its text is drawn by the second chapter.
    if (page == 10)
        return;

    ui::Canvas& c = ctx.canvas();
    const MillingBandPage& text = millingBandPage(page);
    c.setCurrentX(100);
    if (text.heading.isEmpty()) {
        c.setCurrentY(kBandTextY);
    } else {
        c.setCurrentY(kBandHeadingY);
        c.setFontSize(kHeadingPoints);
        c.setForeColor(colour(kHeadingInk));
        c.print(text.heading.toString());
        c.setForeColor(colour(Palette::black));
        c.setFontSize(12);
    }
    ctx.print(text.lines);
    // Pages with a blinking panel start the blink timer; nothing here stops it.
    if (blinkingPanel(kSubject, page) != 0)
        ctx.screen().blinkTimer->setEnabled(true);
}

// Each page puts its cutter back into the version its text talks about, on
// a repaint too: a panel the pupil switched on the page switches back.
void LessonMillingOne::putCutterInPageVersion(viewer::PageContext& ctx)
{
    viewer::LessonScreen& lesson = ctx.screen();
    for (const CutterVersion& v : kCutterVersions) {
        if (v.page != ctx.page())
            continue;
        const int material = *lesson.toolPanelMaterial(kSubject, v.panel);
        // Trace: the row {6, 2, 2, 1} with panel 2 in state 1 sets state 2, but in state 2 it does
        // nothing. The row {3, 1, 2, kAnyOther} sets state 2 from state 0 or 1.
        if (v.from == kAnyOther ? material != v.state : material == v.from)
            setPanel(lesson, v.panel, v.state);
    }
}

void LessonMillingOne::restorePanels(viewer::PageContext& ctx)
{
    viewer::LessonScreen& lesson = ctx.screen();
    lesson.firstPicture->setVisible(false);
    setPanel(lesson, 1, 1);
    setPanel(lesson, 2, 2);
    // The shell mill stands where the sub-menu first put it.
    setPanel(lesson, 3, 1, 8050);
    ui::Canvas& c = ctx.canvas();
    // The canvas is cleared before the panel controls and the three-tool frame are redrawn on it.
    c.cls();
    setPanelControlsVisible(lesson, true);
    viewer::ThreeToolPageFrame(c);
    c.setFontSize(12);
    c.setForeColor(colour(Palette::black));
}

void LessonMillingOne::clearPanels(viewer::PageContext& ctx)
{
    viewer::LessonScreen& lesson = ctx.screen();
    ctx.canvas().cls();
    setPanelControlsVisible(lesson, false);
    // Box 1 now shows the holder at (700, 1000) in place of the first panel's cutter.
    showAt(lesson, 1, u"autolock.bmp", 700, 1000);
}

// --- pages 10 to 18 ---

namespace {

// The pictures of the two milling methods.
struct MillingRun {
    // The workpiece picture and its left edge; only the climb run moves the workpiece to this left
    // edge (see animate).
    QStringView workpiece;
    double workpieceLeft;
    // Where the cutter frames stand during the run.
    double cutterLeft;
    std::array<QStringView, 3> frames;
    QStringView result;
};

constexpr MillingRun kConventional {
    u"tegenwer.bmp", 90, 1265, {u"frees00.bmp", u"frees15.bmp", u"frees30.bmp"}, u"tegelofr.bmp"};
constexpr MillingRun kClimb {
    u"meewerk.bmp", 1585, 150, {u"freest00.bmp", u"freest15.bmp", u"freest30.bmp"}, u"meelofr.bmp"};

constexpr double kPictureLeft = 90;
constexpr double kPictureTop = 1000;
constexpr double kHolderLeft = 700;
constexpr double kCutterTop = 2100;
constexpr double kSpannerLeft = 4200;
constexpr double kSpannerTop = 1500;
constexpr double kVerdictX = 500;
constexpr double kVerdictY = 6000;
constexpr double kVerdictPoints = 30;

constexpr double kSummaryItemGap = 200;
constexpr double kSummaryTightItemGap = 100;
constexpr double kSummaryBottom = 7200;

// Covers the verdict, which is printed from (500, 6000).
void eraseVerdict(ui::Canvas& c) { ui::filledBox(c, 500, 6000, 3000, 7000, Palette::white); }
// The upper part of the column, where the spanner and its frame stand on page 12.
void greyUpperColumn(ui::Canvas& c) { ui::filledBox(c, 3815, 1000, 9700, 3000, Palette::lightGrey); }

} // namespace

void LessonMillingTwo::drawPage(viewer::PageContext& ctx)
{
    const int page = ctx.page();
    ui::Canvas& c = ctx.canvas();
    // The summary page gets no grey text area.
    if (page != kMillingSummaryPage)
        textArea(c);
    c.setForeColor(colour(Palette::black));
    c.setFontSize(12);
    if (page == kMillingSummaryPage) {
        summaryItems(ctx);
        return;
    }
    if (page < kFirstColumnPage || page > kLastColumnPage)
        return;
    // Arrival steps run before the text, so restored pictures and the legend are drawn under it;
    // the verdict comes last.
    arrive(ctx);
    printColumnPage(ctx, page);
    if (page == 12)
        spannerPicture(ctx);
    verdict(ctx, page);
}

void LessonMillingTwo::drawElement(viewer::Element e, viewer::PageContext& ctx)
{
    if (e == viewer::Element::MillingHolderLegend)
        MillingHolderLegend(ctx.canvas(), ctx.page());
}

void MillingHolderLegend(ui::Canvas& c, int page)
{
    c.setDrawWidth(4);
    c.line(3800, 0, 3800, 7200, colour(Palette::black));
    c.setDrawWidth(1);
    // The fixed part is the black and dark grey bands under the column and three swatches from y
    // 6000 to 6900.
    ui::filledBox(c, 3800, 5100, 7885, 7200, Palette::black);
    ui::filledBox(c, 7900, 5100, 9700, 7200, Palette::darkGrey);
    ui::filledBox(c, 4100, 6000, 7600, 6300, Palette::lightBlue);
    ui::filledBox(c, 4100, 6300, 7600, 6600, Palette::yellow);
    ui::filledBox(c, 4100, 6600, 7600, 6900, Palette::lightGrey);
    c.setFontSize(12);
    c.setForeColor(colour(Palette::black));
    Palette upper = Palette::black;
    Palette lower = Palette::black;
    if (page >= 10 && page <= 12) {
        upper = Palette::darkGrey;
        lower = Palette::lightRed;
    } else if (page >= 13 && page <= 14) {
        upper = Palette::green;
        lower = Palette::lightGreen;
    } else if (page >= 15 && page <= 17) {
        upper = Palette::red;
        lower = Palette::lightRed;
    } else {
        // Pages outside 10 to 17 keep only the fixed part, with no top swatches and no labels.
        return;
    }
    ui::filledBox(c, 4100, 5400, 7600, 5700, upper);
    ui::filledBox(c, 4100, 5700, 7600, 6000, lower);
    // The labels lie 300 apart from 5400, one beside each swatch: five labels land at 5400, 5700,
    // 6000, 6300 and 6600.
    double y = 5400;
    for (QStringView label : millingLegendLabels(page)) {
        printAt(c, 4400, y, label);
        y += 300;
    }
}

void LessonMillingTwo::textArea(ui::Canvas& c)
{
    // Grey, with a raised title panel: white upper and left edge, black
    // lower and right edge.
    ui::filledBox(c, kColumnLeft, 0, kColumnRight, kColumnBottom, Palette::lightGrey);
    ui::filledBox(c, 4000, 100, 9500, 550, Palette::white);
    ui::filledBox(c, 4015, 115, 9500, 550, Palette::black);
    ui::filledBox(c, 4015, 115, 9485, 535, Palette::lightGrey);
}

// What a page of the second part restores or prepares on its arrival.
struct LessonMillingTwo::ArrivalSteps {
    using Step = void (*)(LessonMillingTwo&, viewer::PageContext&);

    static void drawHolderLegend(LessonMillingTwo&, viewer::PageContext& ctx)
    {
        MillingHolderLegend(ctx.canvas(), ctx.page());
    }

    static void removeSpanner(LessonMillingTwo&, viewer::PageContext& ctx)
    {
        // Going back from 12 to 11 hides the spanner and greys the area its white frame covered.
        ui::skipNextRepaint(ctx.screen());
        ctx.screen().secondPicture->setVisible(false);
        greyUpperColumn(ctx.canvas());
    }

    static void bringBackHolder(LessonMillingTwo&, viewer::PageContext& ctx)
    {
        MillingHolderLegend(ctx.canvas(), ctx.page());
        showAt(ctx.screen(), 1, u"autolock.bmp", kHolderLeft, kPictureTop);
        eraseVerdict(ctx.canvas());
    }

    static void showConventionalResult(LessonMillingTwo&, viewer::PageContext& ctx)
    {
        viewer::LessonScreen& lesson = ctx.screen();
        ui::Canvas& c = ctx.canvas();
        ui::skipNextRepaint(lesson);
        lesson.secondPicture->setVisible(false);
        lesson.firstPicture->setVisible(false);
        // The result is shown at left 90, keeping the first picture's current top.
        lesson.firstPicture->setLeft(kPictureLeft);
        showAt(lesson, 1, kConventional.result, kPictureLeft, lesson.firstPicture->top());
        greyUpperColumn(c);
        MillingHolderLegend(c, ctx.page());
    }

    // The result of a run where the picture stands, its legend, no verdict.
    static void bringBackResult(viewer::PageContext& ctx, const MillingRun& run)
    {
        viewer::LessonScreen& lesson = ctx.screen();
        // The result keeps the position the first picture already has.
        showAt(lesson, 1, run.result, lesson.firstPicture->left(), lesson.firstPicture->top());
        MillingHolderLegend(ctx.canvas(), ctx.page());
        eraseVerdict(ctx.canvas());
    }

    static void bringBackConventionalResult(LessonMillingTwo&, viewer::PageContext& ctx)
    {
        bringBackResult(ctx, kConventional);
    }

    static void showClimbResult(LessonMillingTwo&, viewer::PageContext& ctx) { bringBackResult(ctx, kClimb); }
    static void runConventionalMilling(LessonMillingTwo& self, viewer::PageContext& ctx) { self.animate(ctx, false); }
    static void runClimbMilling(LessonMillingTwo& self, viewer::PageContext& ctx) { self.animate(ctx, true); }

    static void putResultBackLeft(LessonMillingTwo&, viewer::PageContext& ctx)
    {
        ctx.screen().firstPicture->setLeft(kPictureLeft);
    }

    // A from(n) row runs only on arrival from page n. On page 15, arriving from 14 shows the climb
    // result, while arriving from 16 only moves the picture back to the left.
    static constexpr PageStep<Step> kSteps[] = {
        {10, onEveryDrawing, drawHolderLegend},
        {11, from(12), removeSpanner},
        {12, from(13), bringBackHolder},
        {13, from(12), showConventionalResult},
        {14, from(15), bringBackConventionalResult},
        {14, goingOn, runConventionalMilling},
        {15, from(14), showClimbResult},
        {15, from(16), putResultBackLeft},
        {16, goingOn, runClimbMilling},
    };
};

void LessonMillingTwo::arrive(viewer::PageContext& ctx)
{
    runPageSteps(ArrivalSteps::kSteps, ctx, *this);
    // Steps may have changed the ink or the font size, so both are reset before the text.
    ctx.canvas().setForeColor(colour(Palette::black));
    ctx.canvas().setFontSize(12);
}

void LessonMillingTwo::printColumnPage(viewer::PageContext& ctx, int page)
{
    ui::Canvas& c = ctx.canvas();
    const MillingColumnPage& text = millingColumnPage(page);
    c.setCurrentX(kColumnHeadingX);
    c.setCurrentY(kColumnHeadingY);
    c.setFontSize(kHeadingPoints);
    c.print(text.heading.toString());
    c.setFontSize(12);
    if (text.belowSpannerFrom < 0) {
        ctx.print(text.lines);
        return;
    }
    ctx.print(text.lines.first(text.belowSpannerFrom));
    c.setCurrentY(kSpannerTextY);
    ctx.print(text.lines.subspan(text.belowSpannerFrom));
}

void LessonMillingTwo::spannerPicture(viewer::PageContext& ctx)
{
    viewer::LessonScreen& lesson = ctx.screen();
    ui::PictureBox* spanner = lesson.secondPicture;
    if (!spanner->visible()) {
        // The box still holds the spanner while it stands where the
        // spanner stood.
        if (spanner->top() != kSpannerTop) {
            spanner->setPicture(viewer::loadPicture(u"aulocksl.bmp"));
            spanner->move(kSpannerLeft, kSpannerTop);
        }
        spanner->setVisible(true);
        ui::skipNextRepaint(lesson);
    }
    ui::Canvas& c = ctx.canvas();
    // The white, bordered frame is drawn on every drawing of page 12, because the canvas is drawn
    // again each time.
    ui::filledBox(c, 3985, kSpannerFrameTop, 9000, 3145, Palette::white);
    c.setDrawWidth(2);
    c.line(3985, kSpannerFrameTop, 9000, 3145, colour(Palette::black), ui::BoxKind::Box);
    c.setDrawWidth(1);
}

void LessonMillingTwo::animate(viewer::PageContext& ctx, bool climb)
{
    const MillingRun& run = climb ? kClimb : kConventional;
    viewer::LessonScreen& lesson = ctx.screen();
    // One busy period: clicks and keys are dropped and the page is not
    // drawn again until the run has ended.
    ui::BusyScope busy(lesson);
    ui::PictureBox* work = lesson.firstPicture;
    ui::PictureBox* cutter = lesson.secondPicture;
    work->setVisible(false);
    cutter->setVisible(false);
    cutter->move(run.cutterLeft, kCutterTop);
    // A conventional run keeps the workpiece's current left, which the arrival steps have set to
    // 90.
    if (climb)
        work->setLeft(run.workpieceLeft);
    work->setPicture(viewer::loadPicture(run.workpiece));
    // The third picture and both frame stores hold the three cutter frames, so each frame change
    // only copies a picture already loaded.
    ui::PictureBox* stores[] = {lesson.thirdPicture, lesson.firstFrameStore, lesson.secondFrameStore};
    for (int i = 0; i < 3; ++i)
        stores[i]->setPicture(viewer::loadPicture(run.frames[i]));
    cutter->setPictureFrom(*stores[0]);
    work->setVisible(true);
    cutter->setVisible(true);
    // 20 passes of 3 frames give 60 frame changes, moving the workpiece 60 × 15 = 900 twips down
    // with 60 pauses of 0.05.
    for (int pass = 1; pass <= kMillingPasses; ++pass) {
        for (ui::PictureBox* frame : stores) {
            cutter->setPictureFrom(*frame);
            work->setTop(work->top() + kMillingFrameStep);
            platform::clock().wait(kMillingFramePause);
        }
    }
    ui::skipNextRepaint(lesson);
    cutter->setVisible(false);
    work->setVisible(false);
    // Afterwards the result replaces the workpiece at (90, 1000), so the arrival steps find it
    // there.
    work->move(kPictureLeft, kPictureTop);
    work->setPicture(viewer::loadPicture(run.result));
    work->setVisible(true);
}

void LessonMillingTwo::verdict(viewer::PageContext& ctx, int page)
{
    // Pages below 13 show the holder, not a method, and get no verdict.
    if (page < 13)
        return;
    // Conventional milling is the right way on the workshop's machines.
    const bool right = page <= 14;
    ui::Canvas& c = ctx.canvas();
    c.setFontSize(kVerdictPoints);
    c.setCurrentX(kVerdictX);
    c.setCurrentY(kVerdictY);
    c.setForeColor(colour(right ? Palette::green : Palette::lightRed));
    c.print(right ? millingVerdictRight().toString() : millingVerdictWrong().toString());
    c.setFontSize(12);
    c.setForeColor(colour(Palette::black));
}

void LessonMillingTwo::summaryItems(viewer::PageContext& ctx)
{
    // The frame has printed the heading and the introduction.
    ui::Canvas& c = ctx.canvas();
    c.setForeColor(colour(Palette::lightCyan));
    // Leaves 300 below the introduction before the first item.
    c.setCurrentY(c.currentY() + 300);
    // The items were spaced for a lower line height than our font table's:
    // when the last line would end below the screen, the gaps between the
    // items close from 200 to 100.
    const auto items = millingSummaryItems();
    // Trace with, say, 5 items starting at y 2000, lineTwips 240 and 18 lines in all: the end is
    // 2000 + 4 × 200 + 18 × 240 = 7120, which keeps the 200 gap. With 19 lines the end is 7360,
    // which is past 7200, so the gap becomes 100.
    double end = c.currentY() + kSummaryItemGap * (static_cast<double>(items.size()) - 1);
    for (const MillingSummaryItem& item : items)
        end += c.metricRow().lineTwips * static_cast<double>(item.lines.size());
    const double gap = end > kSummaryBottom ? kSummaryTightItemGap : kSummaryItemGap;
    bool first = true;
    for (const MillingSummaryItem& item : items) {
        if (!first)
            c.setCurrentY(c.currentY() + gap);
        first = false;
        // Each item starts with its key word at x 100, a dash at 2150 and its description lines at
        // 2300.
        c.setCurrentX(100);
        c.printOn(item.keyWord.toString());
        c.setCurrentX(2150);
        c.printOn(QStringLiteral("-"));
        for (QStringView line : item.lines) {
            c.setCurrentX(2300);
            c.print(line.toString());
        }
    }
}

viewer::ChapterPages millingPages()
{
    using E = viewer::Element;
    // The frame and the first chapter cover pages 0 to 9, and the legend element covers 10 to 16.
    // The second chapter covers 10 to 17, and its drawElement answers the legend rows.
    static constexpr viewer::PlanRow kPlan[] = {
        {0, kMillingBandPages - 1, E::ThreeToolPageFrame},
        {0, kMillingBandPages - 1, E::Chapter, u"LessonMillingOne"},
        {kFirstColumnPage, kLastColumnPage, E::MillingHolderLegend},
        {kFirstColumnPage, kMillingSummaryPage, E::Chapter, u"LessonMillingTwo"},
    };
    return {.chapter = state::ChapterId::Milling,
        .plan = kPlan,
        .helpName = u"milling",
        .help = millingHelpRows(),
        .rows = millingTableRows()};
}

} // namespace lessons
