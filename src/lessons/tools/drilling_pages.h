#pragma once
// The pages of the drilling chapter as data: texts, pictures and the info
// box of each drill.
#include "lessons/page_text.h"

#include "viewer/chapter_table.h"

#include <QStringView>

#include <span>

namespace lessons::drilling {

inline constexpr int kLastContentPage = 15;
inline constexpr int kSummaryPage = kLastContentPage + 1;

// Its row of the chapter table (viewer/chapter_table.h), its pages taken
// from the constants above.
std::span<const viewer::ChapterRow> chapterTableRows();

// The text of content page `page` (0 to 15), heading first; empty elsewhere.
std::span<const PageLine> pageText(int page);

// A picture a page loads when it is reached from one of two pages.
struct PictureLoad {
    int page;
    int box;
    QStringView file;
    double x;
    double y;
    int from1;
    int from2; // -1: only from1
};
std::span<const PictureLoad> pictureLoads();

// The info box of the drill on `page`: the title, then the data lines; the
// special drills have a gap of 300 under the title.
struct InfoBox {
    std::span<const QStringView> lines;
    double gapAfterTitle;
};
InfoBox infoBox(int page);

// The summary: each drill with its description lines, and the flutes'
// three purposes.
struct SummaryEntry {
    QStringView name;
    std::span<const QStringView> lines;
};
std::span<const SummaryEntry> summaryEntries();
QStringView flutesLine();
std::span<const QStringView> flutePurposes();

} // namespace lessons::drilling
