#include "lessons/tools/milling.h"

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

namespace lessons {

namespace {

using ui::colour;
using ui::Palette;

constexpr int kSubject = 2;
constexpr double kHeadingPoints = 16;
constexpr Palette kHeadingInk = Palette::lightRed;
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
    ui::NoRepaintScope quiet(lesson);
    p->setVisible(true);
}

// Puts a panel into `state`: the picture of that state centred in its
// column, then its caption and box texts, each change under the repaint
// suppressor. `caption` and `centreX` replace the face's where given (the
// restore of the way back from page 10).
void setPanel(viewer::LessonScreen& lesson, int panel, int state, QStringView caption = {}, double centreX = 0)
{
    const PanelFace* face = panelFace(kSubject, panel, state);
    if (!face)
        return;
    ui::PictureBox* p = lesson.picture(panel);
    p->setVisible(false);
    p->setPicture(viewer::loadPicture(face->picture));
    const double x = centreX > 0 ? centreX : panelCentreX(panel);
    p->move(x - p->width() * 0.5, kPanelCentreY - p->height() / 2);
    ui::NoRepaintScope quiet(lesson);
    p->setVisible(true);
    lesson.toggleButton(panel)->setCaption((caption.isEmpty() ? face->toggleCaption : caption).toString());
    if (panel == 3)
        lesson.rightNameBox->setText(face->name.toString());
    lesson.materialBox(panel)->setText(face->material.toString());
    *lesson.toolPanelMaterial(kSubject, panel) = state;
}

void setPanelControlsVisible(viewer::LessonScreen& lesson, bool visible)
{
    for (int n = 1; n <= 6; ++n) {
        lesson.button(n)->setVisible(visible);
        lesson.panelBox(n)->setVisible(visible);
    }
    for (int n = 1; n <= 3; ++n)
        lesson.picture(n)->setVisible(visible);
}

} // namespace

// --- pages 0 to 10 ---

void LessonMillingOne::drawPage(viewer::PageContext& ctx)
{
    const int page = ctx.page();
    if (page < 0 || page > 10)
        return;
    viewer::LessonScreen& lesson = ctx.screen();
    auto material = [&lesson](int panel) { return *lesson.toolPanelMaterial(kSubject, panel); };
    // Each page puts its cutter back into the version its text talks about,
    // on a repaint too: a panel the pupil switched on the page switches back.
    switch (page) {
    case 1:
    case 2:
        if (material(1) == 2)
            setPanel(lesson, 1, 1);
        break;
    case 3:
        if (material(1) != 2)
            setPanel(lesson, 1, 2);
        break;
    case 4:
    case 5:
        if (material(2) == 2)
            setPanel(lesson, 2, 1);
        break;
    case 6:
        if (material(2) == 1)
            setPanel(lesson, 2, 2);
        break;
    case 7:
        if (material(3) == 2)
            setPanel(lesson, 3, 1);
        break;
    case 8:
        if (material(3) == 1)
            setPanel(lesson, 3, 2);
        break;
    case 9:
        if (ctx.cameFrom(10))
            restorePanels(ctx);
        break;
    case 10:
        if (ctx.cameFrom(9))
            clearPanels(ctx);
        return;
    default:
        break;
    }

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
    if (blinkingPanel(kSubject, page) != 0)
        lesson.blinkTimer->setEnabled(true);
}

void LessonMillingOne::restorePanels(viewer::PageContext& ctx)
{
    viewer::LessonScreen& lesson = ctx.screen();
    lesson.firstPicture->setVisible(false);
    setPanel(lesson, 1, 1);
    setPanel(lesson, 2, 2);
    // The shell mill stands where the sub-menu first put it, its button
    // offering the shell end mill under the sub-menu's caption.
    setPanel(lesson, 3, 1, millingRestoreCaption(), 8050);
    ui::Canvas& c = ctx.canvas();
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
    showAt(lesson, 1, u"autolock.bmp", 700, 1000);
}

// --- pages 10 to 18 ---

namespace {

// The pictures of the two milling methods.
struct MillingRun {
    QStringView workpiece;
    double workpieceLeft;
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

void eraseVerdict(ui::Canvas& c) { ui::filledBox(c, 500, 6000, 3000, 7000, 15); }
void greyUpperColumn(ui::Canvas& c) { ui::filledBox(c, 3815, 1000, 9700, 3000, 7); }

} // namespace

void LessonMillingTwo::drawPage(viewer::PageContext& ctx)
{
    const int page = ctx.page();
    ui::Canvas& c = ctx.canvas();
    if (page != 17)
        textArea(c);
    c.setForeColor(colour(Palette::black));
    c.setFontSize(12);
    if (page == 17) {
        summaryItems(ctx);
        return;
    }
    if (page < kFirstColumnPage || page > kLastColumnPage)
        return;
    arrive(ctx, page);
    printColumnPage(ctx, page);
    if (page == 12)
        spannerPicture(ctx);
    verdict(ctx, page);
}

void LessonMillingTwo::textArea(ui::Canvas& c)
{
    // Grey, with a raised title panel: white upper and left edge, black
    // lower and right edge.
    ui::filledBox(c, kColumnLeft, 0, kColumnRight, kColumnBottom, 7);
    ui::filledBox(c, 4000, 100, 9500, 550, 15);
    ui::filledBox(c, 4015, 115, 9500, 550, 0);
    ui::filledBox(c, 4015, 115, 9485, 535, 7);
}

void LessonMillingTwo::arrive(viewer::PageContext& ctx, int page)
{
    viewer::LessonScreen& lesson = ctx.screen();
    ui::Canvas& c = ctx.canvas();
    switch (page) {
    case 10:
        viewer::MillingHolderLegend(c, page);
        break;
    case 11:
        if (ctx.cameFrom(12)) {
            ui::NoRepaintScope quiet(lesson);
            lesson.secondPicture->setVisible(false);
            greyUpperColumn(c);
        }
        break;
    case 12:
        if (ctx.cameFrom(13)) {
            viewer::MillingHolderLegend(c, page);
            showAt(lesson, 1, u"autolock.bmp", kHolderLeft, kPictureTop);
            eraseVerdict(c);
        }
        break;
    case 13:
        if (ctx.cameFrom(12)) {
            ui::NoRepaintScope quiet(lesson);
            lesson.secondPicture->setVisible(false);
            lesson.firstPicture->setVisible(false);
            lesson.firstPicture->setLeft(kPictureLeft);
            showAt(lesson, 1, kConventional.result, kPictureLeft, lesson.firstPicture->top());
            greyUpperColumn(c);
            viewer::MillingHolderLegend(c, page);
        }
        break;
    case 14:
        if (ctx.cameFrom(15)) {
            showAt(lesson, 1, kConventional.result, lesson.firstPicture->left(), lesson.firstPicture->top());
            viewer::MillingHolderLegend(c, page);
            eraseVerdict(c);
        }
        if (ctx.forward())
            animate(ctx, false);
        break;
    case 15:
        if (ctx.cameFrom(14)) {
            showAt(lesson, 1, kClimb.result, lesson.firstPicture->left(), lesson.firstPicture->top());
            viewer::MillingHolderLegend(c, page);
            eraseVerdict(c);
        }
        if (ctx.cameFrom(16))
            lesson.firstPicture->setLeft(kPictureLeft);
        break;
    case 16:
        if (ctx.forward())
            animate(ctx, true);
        break;
    default:
        break;
    }
    c.setForeColor(colour(Palette::black));
    c.setFontSize(12);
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
        ui::NoRepaintScope quiet(lesson);
    }
    ui::Canvas& c = ctx.canvas();
    ui::filledBox(c, 3985, kSpannerFrameTop, 9000, 3145, 15);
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
    if (climb)
        work->setLeft(run.workpieceLeft);
    work->setPicture(viewer::loadPicture(run.workpiece));
    ui::PictureBox* stores[] = {lesson.thirdPicture, lesson.firstFrameStore, lesson.secondFrameStore};
    for (int i = 0; i < 3; ++i)
        stores[i]->setPicture(viewer::loadPicture(run.frames[i]));
    cutter->setPictureFrom(*stores[0]);
    work->setVisible(true);
    cutter->setVisible(true);
    for (int pass = 1; pass <= kMillingPasses; ++pass) {
        for (ui::PictureBox* frame : stores) {
            cutter->setPictureFrom(*frame);
            work->setTop(work->top() + kMillingFrameStep);
            platform::clock().wait(kMillingFramePause);
        }
    }
    ui::NoRepaintScope quiet(lesson);
    cutter->setVisible(false);
    work->setVisible(false);
    work->move(kPictureLeft, kPictureTop);
    work->setPicture(viewer::loadPicture(run.result));
    work->setVisible(true);
}

void LessonMillingTwo::verdict(viewer::PageContext& ctx, int page)
{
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
    c.setCurrentY(c.currentY() + 300);
    // The items were spaced for a lower line height than our font table's:
    // when the last line would end below the screen, the gaps between the
    // items close from 200 to 100.
    const auto items = millingSummaryItems();
    double end = c.currentY() + kSummaryItemGap * (static_cast<double>(items.size()) - 1);
    for (const MillingSummaryItem& item : items)
        end += c.metricRow().lineTwips * static_cast<double>(item.lines.size());
    const double gap = end > kSummaryBottom ? kSummaryTightItemGap : kSummaryItemGap;
    bool first = true;
    for (const MillingSummaryItem& item : items) {
        if (!first)
            c.setCurrentY(c.currentY() + gap);
        first = false;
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

} // namespace lessons
