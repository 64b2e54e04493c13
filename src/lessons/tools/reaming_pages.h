#pragma once
// The pages of the reaming chapter as data: texts, the summary and the info
// box of the reamer at the top of the page.
#include "lessons/page_text.h"

#include "viewer/chapter_table.h"

#include <QStringView>

#include <span>

namespace lessons::reaming {

inline constexpr int kLastContentPage = 20;
inline constexpr int kSummaryPage = kLastContentPage + 1;

// Its row of the chapter table (viewer/chapter_table.h), its pages taken
// from the constants above.
std::span<const viewer::ChapterRow> chapterTableRows();

// The text of content page `page` (0 to 20); empty elsewhere.
std::span<const PageLine> pageText(int page);

// The summary's lines under its introduction.
std::span<const PageLine> summaryLines();

// The names printed beside the two reamer pictures of pages 2 to 4, and
// under the two surface profiles of page 7.
inline constexpr QStringView kMachineReamerLabel = u"Machineruimer";
inline constexpr QStringView kHandReamerLabel = u"Handruimer";
inline constexpr QStringView kRoughnessLabels = u"Boren  Ruimen";

// The info box's lines for the reamer on `page` (0 to 20), from a table of
// runs of pages; empty elsewhere. A chapter that runs on behind this one
// and keeps its info box gives its pages a run of their own there.
std::span<const QStringView> infoLines(int page);

} // namespace lessons::reaming
