#pragma once
// The chapter "TAPPEN en SNIJDEN" (subject 4, lesson 3): tapping on pages 1
// to 20 (the four steps, the tap-drill table and its rule, the set of hand
// taps, machine taps and the tap wrench with its swinging animation), die
// cutting on 21 to 32 (the turning diameter and its rule, the worked M16
// example and the M6 exercise with its timed remark, the die stock and the
// die nut); the summary on 33 and the hand-over to the tapping quiz on 34.
#include "lessons/threads/thread_chapter.h"
#include "viewer/chapter_pages.h"

#include <optional>
#include <span>

namespace lessons {

class LessonTappingDieCutting : public ThreadChapter {
public:
    LessonTappingDieCutting();
    void drawElement(viewer::Element e, viewer::PageContext& ctx) override;

    // The swing of the tap wrench's handle on page 20: 85 steps of 0,05 s
    // while the screen takes no input.
    static void swingTapWrench(viewer::PageContext& ctx);

private:
    void contentPage(viewer::PageContext& ctx) override;
    void titlePage(viewer::PageContext& ctx) override;
    void summaryPage(viewer::PageContext& ctx) override;

    // When page 28 was last drawn, on the monotonic clock; only page 29
    // reads it.
    std::optional<double> exerciseShown_;
};

// The frames of the three hand taps with their captions (pages 11 to 15).
// Ends with the position at (100, 5200), 12 points and black ink.
void TapSetBoxes(ui::Canvas& c);
// The rule for the bolt diameter in a sunken box under the sketch (pages 24
// to 29), with the bars round the sketch.
void drawTapFormulaBox(ui::Canvas& c);

// The chapter's redraw plan and page help, registered by registerChapters.
viewer::ChapterPages tappingPages();
std::span<const viewer::HelpRow> tappingHelpRows(); // thread_lessons_help_texts.cpp

} // namespace lessons
