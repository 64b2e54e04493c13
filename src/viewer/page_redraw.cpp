#include "viewer/page_redraw.h"

#include <climits>

namespace viewer {

namespace {

using E = Element;

bool in(int page, int from, int to) { return page >= from && page <= to; }

MarkBox box(double x1, double y1, double x2, double y2, int colour = 15)
{
    return {QRectF(QPointF(x1, y1), QPointF(x2, y2)), colour};
}

constexpr int kAll = INT_MAX;
using Id = state::ChapterId;

// One step of the plan: drawn for a chapter on pages from to to, in the
// order of the table.
struct PlanRow {
    state::ChapterId chapter;
    int from;
    int to;
    Element element;
    QStringView procedure = {}; // the chapter of an Element::Chapter step
};

constexpr PlanRow kPlan[] = {
    // Turning tools.
    {Id::TurningTools, INT_MIN, kAll, E::ThreeToolPageFrame},
    {Id::TurningTools, INT_MIN, kAll, E::Chapter, u"LessonTurningTools"},
    // Milling.
    {Id::Milling, 0, 9, E::ThreeToolPageFrame},
    {Id::Milling, 0, 9, E::Chapter, u"LessonMillingOne"},
    {Id::Milling, 10, 16, E::MillingHolderLegend},
    {Id::Milling, 10, 17, E::Chapter, u"LessonMillingTwo"},
    // Drilling and reaming.
    {Id::Drilling, INT_MIN, kAll, E::Chapter, u"LessonDrilling"},
    {Id::Drilling, 0, 15, E::DrillPageFrame},
    {Id::Drilling, 0, 15, E::DrillInfoBox},
    {Id::Reaming, INT_MIN, kAll, E::Chapter, u"LessonReaming"},
    {Id::Reaming, 0, 20, E::DrillPageFrame},
    {Id::Reaming, 0, 20, E::ReamerInfoBox},
    // Threads. The bars part the picture area, the text band and the button
    // panel of the content pages; the title page has none of these, and bars
    // drawn after its text would cut through its lines.
    {Id::Threads, INT_MIN, kAll, E::Chapter, u"LessonThreads"},
    {Id::Threads, INT_MIN, kAll, E::ButtonPanel},
    {Id::Threads, 1, 31, E::Bars},
    {Id::Threads, 3, 12, E::SketchBoxA},
    {Id::Threads, 3, 12, E::ThreadLegendBox},
    {Id::Threads, 24, 26, E::SketchBoxA},
    {Id::Threads, 24, 26, E::ThreadLegendBox},
    {Id::Threads, 13, 23, E::SketchBoxB},
    {Id::Threads, 13, 23, E::ThreadLegendBox},
    {Id::Threads, 13, 23, E::PageMetricThreadTable},
    {Id::Threads, 13, 23, E::ThreadLookupMarks},
    {Id::Threads, 27, 31, E::SketchBoxB},
    {Id::Threads, 27, 31, E::ThreadLegendBox},
    {Id::Threads, 27, 31, E::PageTrapezoidalThreadTable},
    // Fasteners.
    {Id::Fasteners, INT_MIN, kAll, E::Chapter, u"LessonFasteners"},
    {Id::Fasteners, INT_MIN, kAll, E::ButtonPanel},
    {Id::Fasteners, 1, 27, E::Bars},
    {Id::Fasteners, 4, 27, E::BoltLegendBox},
    {Id::Fasteners, 5, 17, E::PageHexBoltTable},
    {Id::Fasteners, 21, 22, E::PageSocketScrewTable},
    {Id::Fasteners, INT_MIN, kAll, E::FastenerColumnMarks},
    // Tapping and die cutting.
    {Id::TappingDieCutting, INT_MIN, kAll, E::Chapter, u"LessonTappingDieCutting"},
    {Id::TappingDieCutting, INT_MIN, kAll, E::ButtonPanel},
    {Id::TappingDieCutting, 1, kAll, E::Bars},
    {Id::TappingDieCutting, 5, 9, E::PageTapDrillTable},
    {Id::TappingDieCutting, 11, 15, E::TapSetBoxes},
    {Id::TappingDieCutting, 24, 29, E::TapFormulaBox},
    {Id::TappingDieCutting, 24, 29, E::PageMetricThreadTable},
    // Fit concepts.
    {Id::FitConcepts, INT_MIN, kAll, E::ButtonPanel},
    {Id::FitConcepts, 1, kAll, E::Bars},
    {Id::FitConcepts, INT_MIN, kAll, E::Chapter, u"LessonFitConcepts"},
    {Id::FitConcepts, 9, 14, E::ToleranceNote},
    {Id::FitConcepts, 15, 32, E::GeneralToleranceNote},
    // ISO fits.
    {Id::IsoFits, INT_MIN, kAll, E::ButtonPanel},
    {Id::IsoFits, 0, 18, E::Bars},
    {Id::IsoFits, 19, 37, E::IsoRightPanel},
    {Id::IsoFits, 19, 37, E::IsoBars},
    {Id::IsoFits, 1, 18, E::IsoSketchBox},
    {Id::IsoFits, 1, 18, E::IsoDesignationBox},
    {Id::IsoFits, 19, 37, E::PageIsoFitsTable},
    {Id::IsoFits, 20, 37, E::IsoHeaderFrame},
    {Id::IsoFits, 20, 37, E::IsoDesignationBox},
    {Id::IsoFits, INT_MIN, kAll, E::Chapter, u"LessonIsoFits"},
    // The ISO table viewer.
    {Id::IsoFitsTables, INT_MIN, kAll, E::ShaftTableFirst},
    {Id::IsoFitsTables, INT_MIN, kAll, E::IsoBars},
    {Id::IsoFitsTables, INT_MIN, kAll, E::PageIsoFitsTable},
    {Id::IsoFitsTables, INT_MIN, kAll, E::IsoLookupExample},
};

} // namespace

std::vector<RedrawStep> redrawPlan(state::ChapterId chapter, int page)
{
    std::vector<RedrawStep> steps;
    for (const PlanRow& r : kPlan)
        if (r.chapter == chapter && in(page, r.from, r.to))
            steps.push_back({r.element, r.procedure});
    return steps;
}

std::vector<MarkBox> threadLookupMarks(int page)
{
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

std::vector<MarkBox> fastenerColumnMarks(int page)
{
    switch (page) {
    case 5:
        return {box(150, 4185, 1545, 4430)};
    case 6:
    case 7:
        return {box(1545, 4185, 2800, 4430)};
    case 8:
    case 9:
        return {box(2800, 4185, 3450, 4430)};
    case 10:
        return {box(3450, 4185, 4200, 4430)};
    case 11:
    case 12:
        return {box(4200, 4185, 4800, 4430)};
    case 13:
        return {box(4800, 4185, 5450, 4430)};
    case 14:
        return {box(5450, 4185, 6100, 4430)};
    default:
        return {};
    }
}

} // namespace viewer
