#pragma once
// The chapter "TAPPEN en SNIJDEN" (subject 4, lesson 3): tapping on pages 1
// to 20 (the four steps, the tap-drill table and its rule, the set of hand
// taps, machine taps and the tap wrench with its swinging animation), die
// cutting on 21 to 32 (the turning diameter and its rule, the worked M16
// example and the M6 exercise with its timed remark, the die stock and the
// die nut); the summary on 33 and the hand-over to the tapping quiz on 34.
#include "lessons/threads/thread_chapter.h"

#include <optional>

namespace lessons {

class LessonTappingDieCutting : public ThreadChapter {
public:
    LessonTappingDieCutting();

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

} // namespace lessons
