#include "viewer/chapter_table.h"

#include "viewer/chapter_pages.h"

namespace viewer {

namespace {

// The rows of the cutting-speed screen's lessons, as they registered them.
std::vector<const ChapterRow*>& speedRows()
{
    static std::vector<const ChapterRow*> rows;
    return rows;
}

} // namespace

void addSpeedChapterRow(const ChapterRow& row)
{
    for (const ChapterRow*& kept : speedRows())
        if (kept->procedure == row.procedure) {
            kept = &row;
            return;
        }
    speedRows().push_back(&row);
}

std::vector<std::reference_wrapper<const ChapterRow>> chapterTable()
{
    std::vector<std::reference_wrapper<const ChapterRow>> table;
    for (const ChapterPages& pages : registeredChapterPages())
        for (const ChapterRow& row : pages.rows)
            table.push_back(row);
    return table;
}

const ChapterRow* chapterRow(QStringView procedure)
{
    for (const ChapterRow& r : chapterTable())
        if (r.procedure == procedure)
            return &r;
    for (const ChapterRow* r : speedRows())
        if (r->procedure == procedure)
            return r;
    return nullptr;
}

const ChapterRow* speedChapterRow(state::ChapterId chapter)
{
    for (const ChapterRow* r : speedRows())
        if (r->chapter == chapter)
            return r;
    return nullptr;
}

std::vector<const ChapterRow*> chapterRows(state::ChapterId chapter)
{
    std::vector<const ChapterRow*> rows;
    for (const ChapterRow& r : chapterTable())
        if (chapter != state::ChapterId::None && r.chapter == chapter)
            rows.push_back(&r);
    return rows;
}

const ChapterRow* chapterOf(state::ChapterId chapter)
{
    const std::vector<const ChapterRow*> rows = chapterRows(chapter);
    // The last one: milling's second chapter holds its summary.
    return rows.empty() ? nullptr : rows.back();
}

std::vector<const ChapterRow*> chapterCalls(state::ChapterId chapter, int page, Step step)
{
    std::vector<const ChapterRow*> calls;
    for (const ChapterRow* r : chapterRows(chapter)) {
        const int last = step == Step::Forward ? r->lastPageForward : r->lastPageBack;
        if (page >= r->firstPage && page <= last)
            calls.push_back(r);
    }
    return calls;
}

WipeKind wipeFor(const ChapterRow& row, int previousPage, int currentPage)
{
    if (row.wipeFrom == kNone || currentPage < row.wipeFrom || currentPage > row.wipeTo)
        return WipeKind::None;
    if (row.noWipeComingFrom != kNone && previousPage == row.noWipeComingFrom)
        return WipeKind::None;
    if (previousPage > currentPage)
        return currentPage == row.noBackWipeOnto ? WipeKind::None : WipeKind::Back;
    if (previousPage != currentPage && currentPage != row.noForwardWipeOn)
        return WipeKind::Forward;
    return WipeKind::None;
}

} // namespace viewer
