#pragma once
// The frame every chapter call keeps, around the chapter's own drawPage:
//  1. the wipe its row and the page it comes from ask for, in the host's
//     style (the chapter's beforeWipe and afterWipe around it);
//  2. in the wipe range the text set-up: (100, 5200), 12 points, black, or
//     on every call 12 points in the row's text ink;
//     (tool chapters: the blinking off and the panel colours back);
//  3. the page: drawn by the chapter; the summary page by the template,
//     the hand-over page by handOverToQuiz;
//  4. `previousPage` := `currentPage`, last, whatever the page.
#include "viewer/chapter_table.h"

#include <QString>

namespace ui {
class Canvas;
}

namespace viewer {

class Chapter;

// A summary's heading is printed at 16 points. Our font table's 16-point
// glyphs are wider than the screens were laid out for, so a heading that
// would run past the screen's right edge takes the largest smaller size
// that fits, down to 14.
inline constexpr double kSummaryHeadingPoints = 16;
inline constexpr double kSmallestHeadingPoints = 14;
double summaryHeadingSize(ui::Canvas& c, const QString& heading, double x);
class PageHost;

class ChapterRunner {
public:
    explicit ChapterRunner(PageHost& host);
    void call(const ChapterRow& row, Chapter& chapter);

private:
    void summary(const ChapterRow& row, Chapter& chapter);
    PageHost& host_;
};

// The chapter's last page: the screen is tidied (cleared, its tool panels
// hidden, or its cursor set where the chapter resumes) and the quiz of the
// chapter's topic takes over.
void handOverToQuiz(PageHost& host, const ChapterRow& row);

} // namespace viewer
