#pragma once
// The texts of the chapter "TAPPEN en SNIJDEN" as data: the title page,
// pages 1 to 32, the timed remark of the M6 exercise and the summary.
#include "lessons/page_text.h"
#include "lessons/threads/thread_chapter.h"

#include "ui/printed_text.h"

#include "viewer/chapter_table.h"

#include <QStringView>

#include <span>
#include <vector>

namespace lessons::tapping {

inline constexpr int kLastTextPage = 32;
inline constexpr int kSummaryPage = kLastTextPage + 1;

// Its row of the chapter table (viewer/chapter_table.h), its pages taken
// from the constants above.
std::span<const viewer::ChapterRow> chapterTableRows();

// A page: its step heading (empty text: none), the lines before a line
// that does not end, that line (empty: none) and the lines after it, which
// start on its height.
struct PageText {
    PageLine heading;
    std::span<const PageLine> before;
    QStringView open = {};
    std::span<const PageLine> after = {};
};
PageText pageText(int page);

// Printed first on page 29 when page 28 was drawn less than 5 s before.
QStringView quickRemark();

// The captions beside the three hand taps of pages 11 to 15, two lines each.
struct TapSetCaption {
    QStringView first;
    QStringView second;
};
std::span<const TapSetCaption> tapSetCaptions();
// The rule for the bolt diameter in the box under the sketch of pages 24 to 29.
QStringView tapFormulaText();

// The labels over the pictures of pages 2 and 3.
struct Label {
    QStringView text;
    double x;
    double y;
};
std::span<const Label> pictureLabels(int page);

using TitleLine = ThreadTitleLine;
QStringView titleText();
std::span<const TitleLine> titleLines();

// The summary after its introduction: pieces of one line, each with its
// column (0: the line's x), ink and whether it ends the line.
struct SummaryPiece {
    double gap; // before the piece, when it starts a line
    int column; // print column; 0: x 100
    QStringView text;
    int ink;
    bool endsLine;
};
std::span<const SummaryPiece> summaryPieces();

std::vector<ui::PrintedText> tappingPrintedTexts();

} // namespace lessons::tapping
