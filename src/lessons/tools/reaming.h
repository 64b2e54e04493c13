#pragma once
// The chapter "Soorten RUIMERS." (subject 3, lesson 2): why a drilled hole
// is reamed, machine and hand reamers, the three qualities of a reamed hole,
// the undersize table and four special reamers on pages 0 to 20, the
// summary on 21; page 22 hands over to the reaming quiz. ReamerInfoBox
// describes the reamer at the top of the page.
#include "viewer/chapter.h"
#include "viewer/chapter_pages.h"

#include <span>

namespace lessons {

class LessonReaming : public viewer::Chapter {
public:
    void drawPage(viewer::PageContext& ctx) override;
    int lastPage() const override;
    void drawElement(viewer::Element e, viewer::PageContext& ctx) override;

    static void ReamerInfoBox(viewer::PageContext& ctx);
};

// The chapter's redraw plan and page help, registered by registerChapters.
viewer::ChapterPages reamingPages();
std::span<const viewer::HelpRow> reamingHelpRows(); // drilling_reaming_help_texts.cpp

} // namespace lessons
