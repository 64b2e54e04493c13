#pragma once
// The texts of the fasteners chapter "Bevestigingsartikelen." as data:
// the title page, pages 1 to 27, the bolt legend and the summary.
#include "lessons/page_text.h"
#include "lessons/threads/thread_chapter.h"

#include "ui/printed_text.h"

#include "viewer/chapter_table.h"

#include <QStringView>

#include <span>
#include <vector>

namespace lessons::fasteners {

inline constexpr int kLastTextPage = 27;
inline constexpr int kSummaryPage = kLastTextPage + 1;

// Its row of the chapter table (viewer/chapter_table.h), its pages taken
// from the constants above.
std::span<const viewer::ChapterRow> chapterTableRows();

// The text of page 1 to 27, heading first; empty elsewhere.
std::span<const PageLine> pageText(int page);

// Page 20 ends with the key's other names at x 5400, the first on the
// line of the question.
inline constexpr double kKeyNamesX = 5400;
std::span<const QStringView> keyNames();
const PageLine& keyQuestion();

// The title page: a line at a print column in a palette colour; an empty
// text is an empty line.
using TitleLine = ThreadTitleLine;
QStringView titleText();
std::span<const TitleLine> titleLines();

// The bolt legend: a red letter and its black explanation.
struct LegendRow {
    QStringView letter;
    QStringView explanation;
};
std::span<const LegendRow> boltLegend();

// The summary lines after the introduction: gap, x and the two parts with
// their palette colours (an empty second part: one colour).
struct SummaryLine {
    double gap;
    double x;
    QStringView first;
    int firstInk;
    QStringView second = {};
    int secondInk = 0;
};
std::span<const SummaryLine> summaryLines();

std::vector<ui::PrintedText> fastenersPrintedTexts();

} // namespace lessons::fasteners
