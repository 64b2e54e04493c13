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

constexpr int kAnyLesson = INT_MIN;
constexpr int kAll = INT_MAX;

// One step of the plan: drawn for (subject, lesson) on pages from to to,
// in the order of the table.
struct PlanRow {
    int subject;
    int lesson; // kAnyLesson: every lesson of the subject
    int from;
    int to;
    Element element;
    QStringView procedure = {}; // the chapter of an Element::Chapter step
};

constexpr PlanRow kPlan[] = {
    // Turning tools.
    {1, kAnyLesson, INT_MIN, kAll, E::ThreeToolPageFrame},
    {1, kAnyLesson, INT_MIN, kAll, E::Chapter, u"LessonTurningTools"},
    // Milling.
    {2, kAnyLesson, 0, 9, E::ThreeToolPageFrame},
    {2, kAnyLesson, 0, 9, E::Chapter, u"LessonMillingOne"},
    {2, kAnyLesson, 10, 16, E::MillingHolderLegend},
    {2, kAnyLesson, 10, 17, E::Chapter, u"LessonMillingTwo"},
    // Drilling and reaming.
    {3, 1, INT_MIN, kAll, E::Chapter, u"LessonDrilling"},
    {3, 1, 0, 15, E::DrillPageFrame},
    {3, 1, 0, 15, E::DrillInfoBox},
    {3, 2, INT_MIN, kAll, E::Chapter, u"LessonReaming"},
    {3, 2, 0, 20, E::DrillPageFrame},
    {3, 2, 0, 20, E::ReamerInfoBox},
    // Threads. The bars part the picture area, the text band and the button
    // panel of the content pages; the title page has none of these, and bars
    // drawn after its text would cut through its lines.
    {4, 1, INT_MIN, kAll, E::Chapter, u"LessonThreads"},
    {4, 1, INT_MIN, kAll, E::ButtonPanel},
    {4, 1, 1, 31, E::Bars},
    {4, 1, 3, 12, E::SketchBoxA},
    {4, 1, 3, 12, E::ThreadLegendBox},
    {4, 1, 24, 26, E::SketchBoxA},
    {4, 1, 24, 26, E::ThreadLegendBox},
    {4, 1, 13, 23, E::SketchBoxB},
    {4, 1, 13, 23, E::ThreadLegendBox},
    {4, 1, 13, 23, E::PageMetricThreadTable},
    {4, 1, 13, 23, E::ThreadLookupMarks},
    {4, 1, 27, 31, E::SketchBoxB},
    {4, 1, 27, 31, E::ThreadLegendBox},
    {4, 1, 27, 31, E::PageTrapezoidalThreadTable},
    // Fasteners.
    {4, 2, INT_MIN, kAll, E::Chapter, u"LessonFasteners"},
    {4, 2, INT_MIN, kAll, E::ButtonPanel},
    {4, 2, 1, 27, E::Bars},
    {4, 2, 4, 27, E::BoltLegendBox},
    {4, 2, 5, 17, E::PageHexBoltTable},
    {4, 2, 21, 22, E::PageSocketScrewTable},
    {4, 2, INT_MIN, kAll, E::FastenerColumnMarks},
    // Tapping and die cutting.
    {4, 3, INT_MIN, kAll, E::Chapter, u"LessonTappingDieCutting"},
    {4, 3, INT_MIN, kAll, E::ButtonPanel},
    {4, 3, 1, kAll, E::Bars},
    {4, 3, 5, 9, E::PageTapDrillTable},
    {4, 3, 11, 15, E::TapSetBoxes},
    {4, 3, 24, 29, E::TapFormulaBox},
    {4, 3, 24, 29, E::PageMetricThreadTable},
    // Fit concepts.
    {5, 14, INT_MIN, kAll, E::ButtonPanel},
    {5, 14, 1, kAll, E::Bars},
    {5, 14, INT_MIN, kAll, E::Chapter, u"LessonFitConcepts"},
    {5, 14, 9, 14, E::ToleranceNote},
    {5, 14, 15, 32, E::GeneralToleranceNote},
    // ISO fits.
    {5, 13, INT_MIN, kAll, E::ButtonPanel},
    {5, 13, 0, 18, E::Bars},
    {5, 13, 19, 37, E::IsoRightPanel},
    {5, 13, 19, 37, E::IsoBars},
    {5, 13, 1, 18, E::IsoSketchBox},
    {5, 13, 1, 18, E::IsoDesignationBox},
    {5, 13, 19, 37, E::PageIsoFitsTable},
    {5, 13, 20, 37, E::IsoHeaderFrame},
    {5, 13, 20, 37, E::IsoDesignationBox},
    {5, 13, INT_MIN, kAll, E::Chapter, u"LessonIsoFits"},
    // The ISO table viewer.
    {5, 15, INT_MIN, kAll, E::ShaftTableFirst},
    {5, 15, INT_MIN, kAll, E::IsoBars},
    {5, 15, INT_MIN, kAll, E::PageIsoFitsTable},
    {5, 15, INT_MIN, kAll, E::IsoLookupExample},
};

} // namespace

std::vector<RedrawStep> redrawPlan(int subject, int lesson, int page)
{
    std::vector<RedrawStep> steps;
    for (const PlanRow& r : kPlan)
        if (r.subject == subject && (r.lesson == kAnyLesson || r.lesson == lesson) && in(page, r.from, r.to))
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
