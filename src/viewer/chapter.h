#pragma once
// A chapter of the lesson screen or of the cutting-speed screen: one class
// per chapter, whose drawPage draws the page on the screen (its PageHost).
// The frame around it (wipe, text set-up, summary page, hand-over to the
// quiz and `previousPage` last) is the ChapterRunner's, driven by the
// chapter's row of the chapter table; a chapter draws only its own pages,
// and the boxes the page redraw asks of it (drawElement).
//
// A chapter in code:
//   src/lessons/<group>/<chapter>.{h,cpp}  class <Chapter> : public viewer::Chapter;
//       one drawPage for every page: it runs the page's arrival steps,
//       prints the page's text table and adds what the page draws of its
//       own; what a page restores or prepares when the pupil comes from a
//       neighbouring page is a named step (viewer/page_steps.h), not an
//       inline branch on ctx.cameFrom; pictures are placed by showPicture;
//       departures from the frame are fields of its chapter-table row or
//       the hooks below, never a copy of the runner.
//   src/lessons/<group>/<chapter>_pages.cpp  the pages' texts as constexpr
//       lessons::PageLine tables, printed by lessons::printPage (milling,
//       the older form: TextLine tables printed by ctx.print).
//   src/lessons/register.cpp  registers the class under its procedure (the
//       cutting-speed screen's two: speed::registerSpeedLessons).
#include "viewer/chapter_table.h"
#include "viewer/page_host.h"
#include "viewer/page_redraw.h"
#include "viewer/print_lines.h"

#include <QStringView>
#include <QtGlobal>

#include <span>

namespace ui {
class Canvas;
}

namespace viewer {

class LessonScreen;

// What a chapter sees of the call it is in.
class PageContext {
public:
    PageContext(PageHost& host, const ChapterRow& row);

    int page() const;
    int previous() const;
    // Called again for the page on the screen: no picture changes then.
    bool repaint() const { return page() == previous(); }
    bool forward() const { return page() > previous(); }
    bool back() const { return page() < previous(); }
    bool cameFrom(int page) const { return previous() == page; }

    ui::Canvas& canvas();
    // The lesson screen, for the lesson chapters.
    LessonScreen& screen();
    // The host as the screen only some chapters run on.
    template <class T> T& host()
    {
        T* t = dynamic_cast<T*>(&host_);
        Q_ASSERT(t);
        return *t;
    }
    const ChapterRow& row() const { return row_; }

    // The one way a page shows a picture: picture box `box` (1 to 5) is
    // hidden, loaded with `file` from the picture folder, centred on (x, y),
    // and shown with the screen's next paint dropped, so the paint this
    // causes does not draw the page again. A missing file leaves the box
    // empty at its old size.
    void showPicture(int box, QStringView file, double x, double y);

    // The page's text table, printed by the one layout rule.
    void print(std::span<const TextLine> lines);

private:
    PageHost& host_;
    const ChapterRow& row_;
};

class Chapter {
public:
    virtual ~Chapter() = default;
    // Draws page ctx.page(); a page without a case draws nothing.
    virtual void drawPage(PageContext& ctx) = 0;
    // The last page it draws, from its own page tables: its summary page,
    // or, for milling's first chapter, whose pages run on into the
    // second's, the last page it draws alone. Its chapter-table row must
    // end there too (endsTogether).
    virtual int lastPage() const = 0;
    // The key points of the summary page, under its heading.
    virtual std::span<const TextLine> summaryPoints() const { return {}; }
    // The elements of its redraw plan that are the chapter's own: its
    // information boxes, legends, notes and look-up marks, the ISO
    // designation and example. The lesson screen draws only the page frames
    // and the reference tables itself.
    virtual void drawElement(Element, PageContext&) { }
    // Runs first in every call, before the wipe.
    virtual void beforeWipe(PageContext&) { }
    // Runs after the wipe, before the text set-up.
    virtual void afterWipe(PageContext&) { }
    // Runs after the call has set `previousPage`.
    virtual void afterCall(PageContext&) { }
    // A tick of the host's blinking timer.
    virtual void tick(PageContext&) { }
    // The sub-menu has just opened the chapter on its first page.
    virtual void opened() { }
};

// Whether a chapter-table row ends on the chapter's last page: its summary
// page (a row without one: its last page going back) is the chapter's
// lastPage, and its hand-over, if it has one, the page after. A row one
// page behind would show the chapter's last content page as the summary
// page, and the pupil would never read it.
bool endsTogether(const ChapterRow& row, const Chapter& chapter);

} // namespace viewer
