#include "lessons/tools/drilling.h"

#include "lessons/tools/drilling_pages.h"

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

using namespace drilling;

// The info box inside the grey panel's sunken frame.
constexpr double kBoxLeft = 230;
constexpr double kBoxTop = 2430;
constexpr double kBoxRight = 4270;
constexpr double kBoxBottom = 4840;

void fillInfoBox(ui::Canvas& c)
{
    c.line(kBoxLeft, kBoxTop, kBoxRight, kBoxBottom, colour(Palette::lightGrey), ui::BoxKind::BoxFilled);
}

// The pictures of `page` in the load table, for the page it comes from.
void loadPictures(viewer::PageContext& ctx)
{
    for (const PictureLoad& load : pictureLoads())
        if (load.page == ctx.page() && (ctx.cameFrom(load.from1) || (load.from2 >= 0 && ctx.cameFrom(load.from2))))
            ctx.showPicture(load.box, load.file, load.x, load.y);
}

// --- what a page restores or prepares on its arrival ---

// The special drills stand in the top picture; the area on the right stays
// empty until the first of them is shown.
void emptyRightPicture(viewer::PageContext& ctx)
{
    ui::skipNextRepaint(ctx.screen());
    ui::PictureBox* right = ctx.screen().secondPicture;
    right->setVisible(false);
    right->setPicture({});
}

void bringBackDrillInfo(viewer::PageContext& ctx)
{
    LessonDrilling::DrillInfoBox(ctx);
    toTextBandTop(ctx.canvas());
}

void emptyInfoBox(viewer::PageContext& ctx) { fillInfoBox(ctx.canvas()); }
void describeDrill(viewer::PageContext& ctx) { LessonDrilling::DrillInfoBox(ctx); }

constexpr ArrivalStep kBeforePictureSteps[] = {
    {10, from(9), emptyRightPicture},
    {10, from(11), emptyRightPicture},
};

constexpr ArrivalStep kBeforeTextSteps[] = {
    {9, from(10), bringBackDrillInfo},
};

// The info box under the text: empty on the page that introduces the
// special drills, then each drill's own.
constexpr ArrivalStep kAfterTextSteps[] = {
    {10, onEveryDrawing, emptyInfoBox},
    {11, from(10), describeDrill},
    {12, from(13), describeDrill},
    {13, onEveryDrawing, describeDrill},
    {14, onEveryDrawing, describeDrill},
    {15, onEveryDrawing, describeDrill},
};

} // namespace

int LessonDrilling::lastPage() const { return kSummaryPage; }

void LessonDrilling::drawPage(viewer::PageContext& ctx)
{
    if (ctx.page() >= 0 && ctx.page() <= kLastContentPage)
        contentPage(ctx);
    else if (ctx.page() == kSummaryPage)
        summaryPage(ctx);
}

void LessonDrilling::contentPage(viewer::PageContext& ctx)
{
    runPageSteps(kBeforePictureSteps, ctx);
    loadPictures(ctx);
    runPageSteps(kBeforeTextSteps, ctx);
    printPage(ctx.canvas(), pageText(ctx.page()));
    runPageSteps(kAfterTextSteps, ctx);
}

void LessonDrilling::summaryPage(viewer::PageContext& ctx)
{
    // The frame has printed the heading and the introduction; the drills
    // follow with their name, a dash and the description in three columns.
    ui::Canvas& c = ctx.canvas();
    c.setForeColor(colour(Palette::lightCyan));
    c.setCurrentY(c.currentY() + 300);
    bool first = true;
    for (const SummaryEntry& entry : summaryEntries()) {
        if (!first)
            c.setCurrentY(c.currentY() + 200);
        first = false;
        c.setCurrentX(100);
        c.printOn(entry.name.toString());
        c.setCurrentX(2150);
        c.printOn(QStringLiteral("-"));
        for (QStringView line : entry.lines) {
            c.setCurrentX(2300);
            c.print(line.toString());
        }
    }
    c.setCurrentY(c.currentY() + 200);
    c.setCurrentX(100);
    c.printOn(flutesLine().toString());
    for (QStringView purpose : flutePurposes()) {
        c.setCurrentX(4400);
        c.print(purpose.toString());
    }
    c.setForeColor(colour(Palette::black));
}

void LessonDrilling::drawElement(viewer::Element e, viewer::PageContext& ctx)
{
    if (e == viewer::Element::DrillInfoBox)
        DrillInfoBox(ctx);
}

void LessonDrilling::DrillInfoBox(viewer::PageContext& ctx)
{
    ui::Canvas& c = ctx.canvas();
    fillInfoBox(c);
    c.setFontSize(12);
    c.setForeColor(colour(Palette::black));
    const InfoBox box = infoBox(ctx.page());
    c.setCurrentY(2800);
    for (size_t i = 0; i < box.lines.size(); ++i) {
        c.setCurrentX(600);
        c.print(box.lines[i].toString());
        if (i == 0)
            c.setCurrentY(c.currentY() + box.gapAfterTitle);
    }
}

viewer::ChapterPages drillingPages()
{
    using E = viewer::Element;
    constexpr int kFirst = viewer::kFirstPageAny;
    constexpr int kAll = viewer::kLastPageAny;
    static constexpr viewer::PlanRow kPlan[] = {
        {kFirst, kAll, E::Chapter, u"LessonDrilling"},
        {0, drilling::kLastContentPage, E::DrillPageFrame},
        {0, drilling::kLastContentPage, E::DrillInfoBox},
    };
    return {.chapter = state::ChapterId::Drilling,
        .plan = kPlan,
        .helpName = u"drilling",
        .help = drillingHelpRows(),
        .rows = drilling::chapterTableRows()};
}

} // namespace lessons
