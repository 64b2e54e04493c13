#pragma once
// The chapter "Bevestigingsartikelen." (subject 4, lesson 2): drawing a
// bolt and simplified thread on pages 1 to 3, the hexagon bolt with nut and
// the look-up of M10 in its table on 4 to 17 (one highlighted cell per
// dimension), then the socket head cap screw, the countersunk screw and
// the slotted cheese head screw on 18 to 27; the summary on 28 and the
// hand-over to the fasteners quiz on 29. From page 4 the bolt legend stands
// at the top right; the tables stand in the lower left of the figure area.
#include "lessons/threads/thread_chapter.h"
#include "viewer/chapter_pages.h"

#include <span>
#include <vector>

namespace lessons {

class LessonFasteners : public ThreadChapter {
public:
    LessonFasteners();
    void drawElement(viewer::Element e, viewer::PageContext& ctx) override;

    // The framed legend of the bolt's letters at the top right; the letters
    // only on pages below the summary. Leaves the position at (100, 5200).
    static void BoltLegendBox(viewer::PageContext& ctx);

private:
    void titlePage(viewer::PageContext& ctx) override;
    void contentPage(viewer::PageContext& ctx) override;
    void summaryPage(viewer::PageContext& ctx) override;
};

// The look-up of M10 in the hexagon bolt table: on pages 5 to 14 one
// exclusive-or box on the header cell of the dimension the page is about;
// none on other pages.
std::vector<viewer::MarkBox> fastenerColumnMarks(int page);

// The chapter's redraw plan and page help, registered by registerChapters.
viewer::ChapterPages fastenersPages();
std::span<const viewer::HelpRow> fastenersHelpRows(); // thread_lessons_help_texts.cpp

} // namespace lessons
