/*
 * Sends each page number to the title, content or summary hook and prints the title page the
 * thread chapters share. drawPage compares the page with the last text page and summary page given
 * to the constructor; any page outside 0 to the summary page draws nothing. printTitlePage prints
 * each line in its ink, splitting it at the second tab only when secondColumn is nonzero.
 */
#include "lessons/threads/thread_chapter.h"

#include "ui/canvas.h"
#include "ui/fonts.h"
#include "ui/palette.h"
#include "viewer/lesson_frames.h"

namespace lessons {

void ThreadChapter::drawPage(viewer::PageContext& ctx)
{
    const int page = ctx.page();
    if (page == 0)
        titlePage(ctx);
    else if (page >= 1 && page <= lastTextPage_)
        contentPage(ctx);
    else if (page == summaryPage_)
        summaryPage(ctx);
}

ui::PrintedText ThreadChapter::printedTitle(QStringView title)
{
    // The room given is the 9600-twip width less four average 18-point character widths.
    return {title.toString(), {u"MS Sans Serif", 18, true, 9600 - 4.0 * ui::Fonts::row(18).averageTwips}};
}

void ThreadChapter::printTitlePage(ui::Canvas& c, QStringView title, std::span<const ThreadTitleLine> lines)
{
    c.cls();
    viewer::SetInkWhite(c);
    viewer::drawButtonPanel(c);
    c.setFontSize(18);
    c.setCurrentX(0);
    c.setCurrentY(100);
    c.tab(5);
    c.print(title.toString());
    c.setFontSize(12);
    for (const ThreadTitleLine& line : lines) {
        c.setForeColor(ui::colour(ui::Palette(line.ink)));
        if (line.column > 1)
            c.tab(line.column);
        if (line.secondColumn == 0) {
            c.print(line.text.toString());
            continue;
        }
        c.printOn(line.text.toString());
        c.tab(line.secondColumn);
        c.print(line.secondText.toString());
    }
}

} // namespace lessons
