#pragma once
// What a chapter brings to the lesson screen besides its class: its rows of
// the chapter table, the redraw plan of its pages and the rows of its page
// help, keyed by the session's chapter. Each chapter keeps them in its own
// folder of src/lessons and lessons::registerChapterPages registers them;
// the screen looks them up here, so the viewer holds no chapter's data.
#include "state/keys.h"
#include "viewer/chapter_table.h"
#include "viewer/page_help_texts.h"
#include "viewer/page_redraw.h"

#include <span>

namespace viewer {

struct ChapterPages {
    state::ChapterId chapter = state::ChapterId::None;
    // Its redraw plan, in drawing order (milling's two chapters share one).
    std::span<const PlanRow> plan;
    // Its page help: a short name for test messages, the rows, and whether a
    // page without a row answers "Geen hulp beschikbaar.".
    const char16_t* helpName = nullptr;
    std::span<const HelpRow> help;
    bool noHelpFallback = false;
    // Its rows of the chapter table, in the order a pupil reads them (two
    // for milling, whose first chapter's pages run on into the second's);
    // none for the ISO table viewer, which is no chapter.
    std::span<const ChapterRow> rows;
};

// Registers the pages of `pages.chapter`, replacing an earlier record of the
// same chapter in its place.
void addChapterPages(const ChapterPages& pages);
// The record of `chapter`, or null.
const ChapterPages* chapterPages(state::ChapterId chapter);
// Every record, in the order of their first registration.
std::span<const ChapterPages> registeredChapterPages();

} // namespace viewer
