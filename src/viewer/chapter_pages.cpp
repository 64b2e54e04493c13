#include "viewer/chapter_pages.h"

#include <algorithm>
#include <vector>

namespace viewer {

namespace {

std::vector<ChapterPages>& records()
{
    static std::vector<ChapterPages> all;
    return all;
}

} // namespace

void addChapterPages(const ChapterPages& pages)
{
    std::vector<ChapterPages>& all = records();
    const auto it = std::find_if(
        all.begin(), all.end(), [&](const ChapterPages& p) { return p.chapter == pages.chapter; });
    if (it != all.end())
        *it = pages;
    else
        all.push_back(pages);
}

const ChapterPages* chapterPages(state::ChapterId chapter)
{
    for (const ChapterPages& p : records())
        if (p.chapter == chapter)
            return &p;
    return nullptr;
}

std::span<const ChapterPages> registeredChapterPages() { return records(); }

} // namespace viewer
