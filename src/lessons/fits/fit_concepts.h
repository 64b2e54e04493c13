#pragma once
// The chapter "Maatbegrippen." (subject 5, lesson 14): nominal size,
// limits, tolerance and actual size on pages 0 to 16, designations with
// upper and lower deviations on 17 to 32, the three kinds of fit with a
// shaft sliding into its hole on 33 to 45, the summary on 46; page 47 hands
// over to the fits quiz. Pictures, the designation box and the slides change
// only on the arrivals that can miss them; a repaint prints the text again.
#include "viewer/chapter.h"
#include "viewer/chapter_pages.h"

#include <span>

namespace lessons {

class LessonFitConcepts : public viewer::Chapter {
public:
    void drawPage(viewer::PageContext& ctx) override;
    int lastPage() const override;
    void drawElement(viewer::Element e, viewer::PageContext& ctx) override;

    // The shaft picture's slide: secondPicture moved from `start` towards `end`
    // by `step` twips, stopping at the last place not past `end`, 0,05 s a
    // step on the program's clock. Returns the number of steps.
    static int slideShaft(viewer::PageContext& ctx, double start, double end, double step, double top);

private:
    static void titlePage(viewer::PageContext& ctx);
    static void contentPage(viewer::PageContext& ctx);
    static void summaryPage(viewer::PageContext& ctx);
};

// The grey note beside the sketch with the designation of the limits
// (pages 9 to 14); leaves black ink and the position at (100, 5200).
void drawToleranceNote(ui::Canvas& c);
// The same note with the general tolerance (pages 15 to 32); leaves black
// ink and the position under its second line.
void drawGeneralToleranceNote(ui::Canvas& c);

// The chapter's redraw plan and page help, registered by registerChapters.
viewer::ChapterPages fitConceptsPages();
std::span<const viewer::HelpRow> fitConceptsHelpRows(); // fit_lessons_help_texts.cpp

} // namespace lessons
