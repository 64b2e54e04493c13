#pragma once
// The texts of the threads chapter "Schroefdraad." as data: the title page,
// the text of pages 1 to 31, the pointing questions, the legend lines and
// the summary. An index digit is written as '_' and the digit ("D_1"); the
// printer lowers it.
#include "lessons/threads/thread_chapter.h"
#include "ui/printed_text.h"

#include "viewer/chapter_table.h"

#include <QStringView>

#include <span>
#include <vector>

namespace lessons::threads {

inline constexpr int kLastTextPage = 31;
inline constexpr int kSummaryPage = kLastTextPage + 1;

// Its row of the chapter table (viewer/chapter_table.h), its pages taken
// from the constants above.
std::span<const viewer::ChapterRow> chapterTableRows();

struct Line {
    QStringView text;
    double gap = 0; // added to the current y before the line
    double x = 100;
    int ink = 0; // palette number
    double y = -1; // an own y instead of the current one
};

// A page of 1 to 31: its heading (empty: none) and its body lines.
struct PageText {
    QStringView heading;
    std::span<const Line> body;
};
PageText pageText(int page);

// How far an index digit of the body is lowered and its size on `page`.
struct IndexDigit {
    double drop;
    double points;
};
IndexDigit bodyIndexDigit(int page);
inline constexpr IndexDigit kHeadingIndexDigit {200, 8};

// The title page: a line at a print column in a palette colour; an empty
// text is an empty line.
using TitleLine = ThreadTitleLine;
QStringView titleText();
std::span<const TitleLine> titleLines();

// The question of pointing page 19 to 23; empty elsewhere.
QStringView pointingQuestion(int page);

// The legend: a symbol or label in black from column 4, its explanation in
// red at a column.
struct LegendLine {
    QStringView label;
    int column;
    QStringView value;
};
std::span<const LegendLine> symbolLegend();
std::span<const LegendLine> fasteningLegend();
std::span<const LegendLine> motionLegend();

// The summary: the two kinds with their points, then the letter lines of
// three pieces (outer pieces light cyan, the middle one white).
struct SummaryKindText {
    QStringView name;
    std::span<const QStringView> points;
};
std::span<const SummaryKindText> summaryKinds();
struct SummaryLetterLine {
    QStringView before;
    QStringView middle;
    QStringView after;
};
std::span<const SummaryLetterLine> summaryLetterLines();

// Every text of the chapter with its box, for the width test.
std::vector<ui::PrintedText> threadsPrintedTexts();

} // namespace lessons::threads
