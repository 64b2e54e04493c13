#pragma once
// The chapter "ISO-Passingstelsel." (subject 5, lesson 13): why a system of
// fits, how a designation such as 15g6 is built and what its letter and
// grade do, on pages 0 to 18 with pictures, the piston animation and the
// sliding shaft; the look-ups of 15g6, 50D9 and 25H7/p6 in the ISO table on
// pages 19 to 37, with their marks and the gates that want the right table;
// the summary on 38; page 39 hands over to the ISO quiz. The designation
// panel and the table viewer's worked example are drawn here too.
#include "viewer/chapter.h"
#include "viewer/chapter_pages.h"

#include <span>

namespace lessons {

class LessonIsoFits : public viewer::Chapter {
public:
    void drawPage(viewer::PageContext& ctx) override;
    int lastPage() const override;
    void drawElement(viewer::Element e, viewer::PageContext& ctx) override;

    static void IsoDesignationBox(viewer::PageContext& ctx);
    static void IsoLookupExample(viewer::PageContext& ctx);

    // The marks a page shows on the table, whichever way it was reached.
    enum Mark {
        SizeColumn = 1,
        Row10To18 = 2,
        DesignationRow = 4,
        ColumnG6 = 8,
        Row30To50 = 16,
        ColumnD9 = 32,
        UpToAndIncluding = 64,
    };
    static int marksShown(int page);

private:
    void textPage(viewer::PageContext& ctx);
    void tablePage(viewer::PageContext& ctx);
    static void summaryPage(viewer::PageContext& ctx);
    void showMarks(viewer::PageContext& ctx, int wanted);

    struct TableSteps; // what a table page restores or prepares on its arrival

    int marksOnTable_ = 0; // the marks drawn on the table now on the screen
};

// The chapter's redraw plan and page help, registered by registerChapters.
viewer::ChapterPages isoFitsPages();
std::span<const viewer::HelpRow> isoFitsHelpRows(); // fit_lessons_help_texts.cpp

// The ISO table viewer's redraw plan and page help: the lesson screen
// shows the table, and LessonIsoFits draws its worked example.
viewer::ChapterPages isoTableViewerPages();
std::span<const viewer::HelpRow> isoTableViewerHelpRows(); // fit_lessons_help_texts.cpp

} // namespace lessons
