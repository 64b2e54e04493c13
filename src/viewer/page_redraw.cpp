#include "viewer/page_redraw.h"

#include "viewer/chapter_pages.h"

namespace viewer {

namespace {

bool in(int page, int from, int to) { return page >= from && page <= to; }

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

} // namespace viewer
