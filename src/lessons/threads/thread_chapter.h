#pragma once
// What the three thread chapters (threads, fasteners, tapping and die
// cutting) share: one page dispatch (page 0 the title page, pages 1 to the
// last text page the content, then the summary) and one title page.
#include "ui/printed_text.h"
#include "viewer/chapter.h"

#include <QStringView>

#include <span>

namespace ui {
class Canvas;
}

namespace lessons {

// One line of a thread chapter's title page, printed from its tab column
// in its ink; a second part, when it has one, follows on the same line at
// its own column.
struct ThreadTitleLine {
    int column;
    QStringView text;
    int ink;
    int secondColumn = 0; // 0: no second part
    QStringView secondText = {};
};

class ThreadChapter : public viewer::Chapter {
public:
    void drawPage(viewer::PageContext& ctx) final;
    int lastPage() const final { return summaryPage_; }

protected:
    ThreadChapter(int lastTextPage, int summaryPage)
        : lastTextPage_(lastTextPage)
        , summaryPage_(summaryPage)
    {
    }

    // Page 0: the chapter's own arrival, then printTitlePage.
    virtual void titlePage(viewer::PageContext& ctx) = 0;
    virtual void contentPage(viewer::PageContext& ctx) = 0;
    virtual void summaryPage(viewer::PageContext& ctx) = 0;

    // The title page on a cleared screen: the button panel, the title in
    // white at 18 points from tab 5, then the lines at 12 points. Leaves 12
    // points and the last line's ink.
    static void printTitlePage(ui::Canvas& c, QStringView title, std::span<const ThreadTitleLine> lines);

public:
    // The title as printTitlePage prints it, with the room it has.
    static ui::PrintedText printedTitle(QStringView title);

private:
    int lastTextPage_;
    int summaryPage_;
};

} // namespace lessons
