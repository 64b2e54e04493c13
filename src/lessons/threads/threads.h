#pragma once
// The chapter "Schroefdraad." (subject 4, lesson 1): fastening and motion
// thread, the triangular form and its diameters on pages 0 to 12, the metric
// table with the look-up of M 24 on 13 to 18 and the pointing exercise on
// 19 to 23, trapezoidal thread and its table on 24 to 31, the summary on 32;
// page 33 hands over to the threads quiz. The figure area has two layouts:
// the legend under the drawing across the width (pages 3 to 12 and 24 to
// 26), or the legend at the lower left with a table to the right (13 to 23
// and 27 to 31); a page changes layout only where it is entered across the
// border, and a repaint leaves the figure area to the page redraw.
#include "lessons/threads/thread_chapter.h"
#include "viewer/chapter_pages.h"

#include <span>
#include <vector>

namespace lessons {

class LessonThreads : public ThreadChapter {
public:
    LessonThreads();
    void drawElement(viewer::Element e, viewer::PageContext& ctx) override;

    // The legend in the grey frame, chosen by the page; leaves the text
    // position at (100, 5200), 12 points, black.
    static void ThreadLegendBox(viewer::PageContext& ctx);

private:
    void titlePage(viewer::PageContext& ctx) override;
    void contentPage(viewer::PageContext& ctx) override;
    static void figureBefore(viewer::PageContext& ctx);
    static void figureAfter(viewer::PageContext& ctx);
    void summaryPage(viewer::PageContext& ctx) override;
};

// The look-up of M 24 in the metric table on pages 14 to 18: exclusive-or
// boxes over the row and the column the page reads (the last column of
// page 17 in dark grey); none on other pages.
std::vector<viewer::MarkBox> threadLookupMarks(int page);

// The chapter's redraw plan and page help, registered by registerChapters.
viewer::ChapterPages threadsPages();
std::span<const viewer::HelpRow> threadsHelpRows(); // thread_lessons_help_texts.cpp

} // namespace lessons
