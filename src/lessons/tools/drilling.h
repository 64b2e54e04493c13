#pragma once
// The chapter "Soorten BOREN." (subject 3, lesson 1): the twist drill and
// its parts on pages 0 to 9, the special drills on 10 to 15, the summary on
// 16; page 17 hands over to the drilling quiz. Pictures change only on
// arrival from a page that showed another one; DrillInfoBox fills the grey
// box on the left with the data of the drill in view.
#include "viewer/chapter.h"
#include "viewer/chapter_pages.h"

#include <span>

namespace lessons {

class LessonDrilling : public viewer::Chapter {
public:
    void drawPage(viewer::PageContext& ctx) override;
    int lastPage() const override;
    void drawElement(viewer::Element e, viewer::PageContext& ctx) override;

    static void DrillInfoBox(viewer::PageContext& ctx);

private:
    static void contentPage(viewer::PageContext& ctx);
    static void summaryPage(viewer::PageContext& ctx);
};

// The chapter's redraw plan and page help, registered by registerChapters.
viewer::ChapterPages drillingPages();
std::span<const viewer::HelpRow> drillingHelpRows(); // drilling_reaming_help_texts.cpp

} // namespace lessons
