#include "viewer/page_redraw.h"

#include "viewer/chapter_pages.h"

namespace viewer {

namespace {

bool in(int page, int from, int to) { return page >= from && page <= to; }

MarkBox box(double x1, double y1, double x2, double y2, int colour = 15)
{
    return {QRectF(QPointF(x1, y1), QPointF(x2, y2)), colour};
}

} // namespace

std::vector<RedrawStep> redrawPlan(state::ChapterId chapter, int page)
{
    std::vector<RedrawStep> steps;
    const ChapterPages* pages = chapterPages(chapter);
    if (!pages)
        return steps;
    for (const PlanRow& r : pages->plan)
        if (in(page, r.from, r.to))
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
