#include "lessons/tools/reaming.h"

#include "lessons/tools/reaming_pages.h"

#include "viewer/page_steps.h"

#include "viewer/lesson_screen.h"

#include "ui/canvas.h"
#include "ui/controls.h"
#include "ui/dispatcher.h"
#include "ui/palette.h"

using ui::colour;
using ui::Palette;

using namespace viewer::pagesteps;

namespace lessons {

namespace {

using namespace reaming;

constexpr QStringView kMachineReamer = u"ruimklma.bmp";
constexpr QStringView kHandReamer = u"ruimklha.bmp";
constexpr QStringView kUndersizeTable = u"taberuim.bmp";
constexpr QStringView kReamer = u"ruimer.bmp";
constexpr QStringView kAdjustableReamer = u"ruiverst.bmp";
constexpr QStringView kAdjustableParts = u"ruiverwe.bmp";

// Beside the pictures: text an earlier page printed there goes.
void whiteEraseBox(ui::Canvas& c)
{
    c.line(4700, 2500, 8000, 5000, colour(Palette::white), ui::BoxKind::BoxFilled);
    toTextBandTop(c);
}

void reamerLabels(ui::Canvas& c)
{
    c.setCurrentX(5500);
    c.setCurrentY(2500);
    c.print(kMachineReamerLabel.toString());
    c.setCurrentX(5500);
    c.setCurrentY(4400);
    c.print(kHandReamerLabel.toString());
    toTextBandTop(c);
}

// The machine and the hand reamer one above the other, with their names.
void bothReamers(viewer::PageContext& ctx)
{
    ctx.showPicture(2, kMachineReamer, 7200, 3100);
    ctx.showPicture(3, kHandReamer, 7200, 4100);
    reamerLabels(ctx.canvas());
}

void hide(viewer::PageContext& ctx, int box) { ctx.screen().picture(box)->setVisible(false); }
// The paint the page's picture changes ask for does not draw the page again.
void suppressRepaint(viewer::PageContext& ctx) { ui::skipNextRepaint(ctx.screen()); }

// --- what a page restores or prepares on its arrival ---

void removeBothReamers(viewer::PageContext& ctx)
{
    hide(ctx, 2);
    hide(ctx, 3);
    suppressRepaint(ctx);
    whiteEraseBox(ctx.canvas());
}

void eraseBesidePictures(viewer::PageContext& ctx) { whiteEraseBox(ctx.canvas()); }

void showReamerPoint(viewer::PageContext& ctx)
{
    hide(ctx, 3);
    ctx.showPicture(2, u"ruimpunt.bmp", 7200, 3600);
}

void showDrilledAndReamed(viewer::PageContext& ctx) { ctx.showPicture(2, u"boorruim.bmp", 7200, 3600); }
void showSurfaceProfiles(viewer::PageContext& ctx) { ctx.showPicture(2, u"ruwhboru.bmp", 7200, 3600); }

void removeSurfaceProfiles(viewer::PageContext& ctx)
{
    suppressRepaint(ctx);
    hide(ctx, 2);
    whiteEraseBox(ctx.canvas());
}

void hideLowerPicture(viewer::PageContext& ctx)
{
    suppressRepaint(ctx);
    hide(ctx, 2);
}

void showUndersizeTable(viewer::PageContext& ctx) { ctx.showPicture(2, kUndersizeTable, 7200, 3600); }
void showStraightFlutes(viewer::PageContext& ctx) { ctx.showPicture(2, u"ruirecht.bmp", 7200, 3600); }
void showKeywayHole(viewer::PageContext& ctx) { ctx.showPicture(2, u"gatspgle.bmp", 7200, 3600); }

void bringBackReamer(viewer::PageContext& ctx)
{
    ctx.showPicture(1, kReamer, 4800, 1100);
    toTextBandTop(ctx.canvas());
    LessonReaming::ReamerInfoBox(ctx);
}

void showAdjustableReamer(viewer::PageContext& ctx)
{
    hide(ctx, 2);
    ctx.showPicture(1, kAdjustableReamer, 4800, 1100);
    LessonReaming::ReamerInfoBox(ctx);
}

void showAdjustableParts(viewer::PageContext& ctx) { ctx.showPicture(2, kAdjustableParts, 7200, 3600); }

void bringBackAdjustableReamer(viewer::PageContext& ctx)
{
    hide(ctx, 1);
    hide(ctx, 2);
    placePicture(ctx, 1, kAdjustableReamer, 4800, 1100);
    placePicture(ctx, 2, kAdjustableParts, 7200, 3600);
    suppressRepaint(ctx);
    ctx.screen().secondPicture->setVisible(true);
    ctx.screen().firstPicture->setVisible(true);
    LessonReaming::ReamerInfoBox(ctx);
}

void showConicalReamer(viewer::PageContext& ctx)
{
    hide(ctx, 2);
    hide(ctx, 1);
    placePicture(ctx, 1, u"ruimconi.bmp", 4800, 1100);
    placePicture(ctx, 2, u"kegelpen.bmp", 7200, 3600);
    suppressRepaint(ctx);
    ctx.screen().firstPicture->setVisible(true);
    ctx.screen().secondPicture->setVisible(true);
    LessonReaming::ReamerInfoBox(ctx);
}

// The picture work of a page: only on arrival, before the text.
constexpr ArrivalStep kArrivalSteps[] = {
    {1, from(2), removeBothReamers},
    {2, from(1), bothReamers},
    {4, from(5), bothReamers},
    {5, from(4), eraseBesidePictures},
    {5, onEntry, showReamerPoint},
    {6, onEntry, showDrilledAndReamed},
    {6, from(7), eraseBesidePictures},
    {7, onEntry, showSurfaceProfiles},
    {8, from(7), removeSurfaceProfiles},
    {9, from(10), hideLowerPicture},
    {10, from(9), showUndersizeTable},
    {13, from(14), showUndersizeTable},
    {14, onEntry, hideLowerPicture},
    {15, onEntry, showStraightFlutes},
    {16, onEntry, showKeywayHole},
    {16, comingBack, bringBackReamer},
    {17, goingOn, showAdjustableReamer},
    {17, comingBack, hideLowerPicture},
    {18, goingOn, showAdjustableParts},
    {19, comingBack, bringBackAdjustableReamer},
    {20, goingOn, showConicalReamer},
};

} // namespace

int LessonReaming::lastPage() const { return kSummaryPage; }

void LessonReaming::drawPage(viewer::PageContext& ctx)
{
    const int page = ctx.page();
    if (page >= 0 && page <= kLastContentPage) {
        runPageSteps(kArrivalSteps, ctx);
        printPage(ctx.canvas(), pageText(page));
        if (page == 7) {
            // Under the two surface profiles, on every call.
            ui::Canvas& c = ctx.canvas();
            c.setCurrentX(6000);
            c.setCurrentY(4500);
            c.print(kRoughnessLabels.toString());
        }
    } else if (page == kSummaryPage) {
        printPage(ctx.canvas(), summaryLines());
    }
}

void LessonReaming::drawElement(viewer::Element e, viewer::PageContext& ctx)
{
    if (e == viewer::Element::ReamerInfoBox)
        ReamerInfoBox(ctx);
}

void LessonReaming::ReamerInfoBox(viewer::PageContext& ctx)
{
    ui::Canvas& c = ctx.canvas();
    const int page = ctx.page();
    c.line(230, 2430, 4270, 4840, colour(Palette::lightGrey), ui::BoxKind::BoxFilled);
    c.setFontSize(12);
    c.setForeColor(colour(Palette::black));
    c.setCurrentY(2800);
    for (QStringView line : infoLines(page)) {
        c.setCurrentX(600);
        c.print(line.toString());
    }
    // An arrow up to the reamer in the top picture.
    c.setDrawWidth(2);
    c.line(400, 3900, 400, 2900, colour(Palette::blue));
    c.lineTo(340, 3150, colour(Palette::blue));
    c.line(400, 2900, 460, 3150, colour(Palette::blue));
    c.setDrawWidth(1);
    if (page >= 2 && page <= 4)
        reamerLabels(c);
    c.setDrawWidth(1);
    toTextBandTop(c);
}

viewer::ChapterPages reamingPages()
{
    using E = viewer::Element;
    constexpr int kFirst = viewer::kFirstPageAny;
    constexpr int kAll = viewer::kLastPageAny;
    static constexpr viewer::PlanRow kPlan[] = {
        {kFirst, kAll, E::Chapter, u"LessonReaming"},
        {0, reaming::kLastContentPage, E::DrillPageFrame},
        {0, reaming::kLastContentPage, E::ReamerInfoBox},
    };
    return {.chapter = state::ChapterId::Reaming,
        .plan = kPlan,
        .helpName = u"reaming",
        .help = reamingHelpRows(),
        .rows = reaming::chapterTableRows()};
}

} // namespace lessons
