#include "lessons/tools/turning_tools.h"

#include "lessons/tools/tool_panels.h"

#include "viewer/lesson_screen.h"
#include "viewer/print_lines.h"

#include "platform/services.h"
#include "ui/canvas.h"
#include "ui/controls.h"
#include "ui/fonts.h"
#include "ui/palette.h"

using ui::colour;
using ui::Palette;

namespace lessons {

namespace {

constexpr int kPage0Pieces = 9;

bool startsLine(std::span<const TextPiece> pieces, size_t i) { return i == 0 || pieces[i - 1].endsLine; }

void printPieces(ui::Canvas& c, std::span<const TextPiece> pieces, std::span<const QString> texts)
{
    std::vector<viewer::LineSpan> spans;
    for (size_t i = 0; i < pieces.size(); ++i)
        if (startsLine(pieces, i))
            spans.push_back({pieces[i].gap, c.fontSize()});
    const int narrowing = viewer::gapNarrowing(c, c.currentY(), spans);
    for (size_t i = 0; i < pieces.size(); ++i) {
        const TextPiece& p = pieces[i];
        if (startsLine(pieces, i)) {
            c.setCurrentY(c.currentY() + viewer::narrowedGap(p.gap, narrowing));
            c.setCurrentX(p.x >= 0 ? p.x : 100);
        } else if (p.x >= 0) {
            c.setCurrentX(p.x);
        }
        c.setForeColor(colour(Palette(p.ink)));
        if (p.italic)
            c.setFontItalic(true);
        if (p.endsLine)
            c.print(texts[i]);
        else
            c.printOn(texts[i]);
        if (p.italic)
            c.setFontItalic(false);
    }
}

} // namespace

void TurningTools::drawPage(viewer::PageContext& ctx)
{
    const int page = ctx.page();
    if (page < 0 || page >= kTurningPages)
        return;
    if (page == 5)
        switchPanels(ctx, 2);
    else if (page == 6)
        switchPanels(ctx, 1);
    if (page == 0) {
        const auto pieces = turningPage(0).pieces;
        for (int i = 0; i < kPage0Pieces; ++i)
            pageLines_[i + 1] = pieces[i].text.toString();
    } else if (page == 1) {
        pageLines_[1].clear();
    }
    printPage(ctx, page);
    if (page >= 2 && page <= 4)
        ctx.screen().blinkTimer->setEnabled(true);
}

void TurningTools::printPage(viewer::PageContext& ctx, int number)
{
    const TurningPage& page = turningPage(number);
    ui::Canvas& c = ctx.canvas();
    if (!page.heading.isEmpty()) {
        c.setCurrentY(kHeadingY);
        c.setFontSize(kHeadingPoints);
        c.setForeColor(colour(kHeadingInk));
        c.print(page.heading.toString());
        c.setForeColor(colour(Palette::black));
        c.setFontSize(12);
    }
    std::vector<QString> texts;
    texts.reserve(page.pieces.size());
    for (size_t i = 0; i < page.pieces.size(); ++i)
        // The first page prints its pieces from where it keeps them.
        texts.push_back(number == 0 ? pageLines_[i + 1] : page.pieces[i].text.toString());
    printPieces(c, page.pieces, texts);
    if (!page.inkStays)
        c.setForeColor(colour(Palette::black));
}

void TurningTools::switchPanels(viewer::PageContext& ctx, int fromState)
{
    for (int panel = 1; panel <= 3; ++panel) {
        if (*ctx.screen().toolPanelMaterial(state::Subject::Turning, panel) != fromState)
            continue;
        ToggleTurningToolPanel(ctx.screen(), panel);
    }
}

void TurningTools::afterCall(viewer::PageContext& ctx)
{
    // Once per opening: the first page's text for the pupil to paste; a
    // repaint, another page or the way back leaves the clipboard alone.
    if (ctx.page() != 0 || !openedNow_)
        return;
    openedNow_ = false;
    QString text;
    for (const QString& line : pageLines_)
        if (!line.isEmpty())
            text += line + u'\n';
    if (platform::Clipboard* clipboard = platform::services().clipboard)
        clipboard->setText(text);
}

viewer::ChapterPages turningToolsPages()
{
    using E = viewer::Element;
    constexpr int kFirst = viewer::kFirstPageAny;
    constexpr int kAll = viewer::kLastPageAny;
    static constexpr viewer::PlanRow kPlan[] = {
        {kFirst, kAll, E::ThreeToolPageFrame},
        {kFirst, kAll, E::Chapter, u"LessonTurningTools"},
    };
    return {.chapter = state::ChapterId::TurningTools,
        .plan = kPlan,
        .helpName = u"turning tools",
        .help = turningToolsHelpRows(),
        .rows = turningToolsTableRows()};
}

} // namespace lessons
