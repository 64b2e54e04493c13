/*
 * Chooses what one press of "Help" gives on a page. `pageHelp` finds the chapter's registered page
 * data and walks its help rows in order. The first row whose inclusive page range and condition
 * both hold decides the outcome: a titled message, an effect without a message, or nothing. The
 * file also lists the registered tables, joins a row's lines and gives the look-up mark boxes for
 * the ISO pages.
 */
#include "viewer/page_help_texts.h"

#include "platform/number_text.h"
#include "records/lesson_result.h"
#include "viewer/chapter_pages.h"
#include "viewer/help_rows.h"

namespace viewer {

namespace {

// The help of a registered chapter, or null.
const ChapterPages* tableFor(state::ChapterId chapter)
{
    // A chapter whose page data has no help rows counts as absent. `pageHelp` then returns nullopt
    // before `noHelpFallback` is ever read.
    const ChapterPages* pages = chapterPages(chapter);
    return pages && !pages->help.empty() ? pages : nullptr;
}

bool conditionHolds(const HelpRow& row, const HelpState& state)
{
    switch (row.condition) {
    case HelpCondition::None:
        return true;
    case HelpCondition::MillingPanel2Is1:
        return state.millingPanel2Material == 1;
    case HelpCondition::MillingPanel2Not1:
        return state.millingPanel2Material != 1;
    case HelpCondition::FitConceptsDone:
        return fitConceptsDone(state.fitConceptsResult);
    case HelpCondition::FitConceptsNotDone:
        return !fitConceptsDone(state.fitConceptsResult);
    case HelpCondition::ItemSelectorIs:
        return state.itemSelector == row.conditionValue;
    case HelpCondition::ItemSelectorIsNot:
        return state.itemSelector != row.conditionValue;
    case HelpCondition::ItemSelectorNeither1Nor2:
        return state.itemSelector != 1 && state.itemSelector != 2;
    }
    // Reached only for a condition value outside the enumerators.
    return false;
}

// Used for the two fallback notices. Without a title the box falls back to the program's title,
// and the style is the OK button alone.
PageHelp untitledMessage(const char16_t* text)
{
    PageHelp help;
    help.hasTitle = false;
    help.text = QString::fromUtf16(text);
    help.style = kHelpFallbackStyle;
    return help;
}

constexpr const char16_t* kNotReadyText = u"Nog niet klaar.";
constexpr const char16_t* kNoHelpText = u"Geen hulp beschikbaar.";

// Look-up mark boxes: the row of nominal size 25, and the column of H7 (page
// 34, in the shaft or the hole table) or of p6 (page 36).
MarkBox markBox(double x1, double y1, double x2, double y2) { return {QRectF(QPointF(x1, y1), QPointF(x2, y2))}; }
// The row box is shared by every mark on pages 34 and 36.
const MarkBox kRowBox = markBox(100, 3390, 5050, 3890);

} // namespace

std::vector<HelpTable> helpTables()
{
    std::vector<HelpTable> tables;
    for (const ChapterPages& pages : registeredChapterPages())
        if (!pages.help.empty())
            tables.push_back({pages.chapter, pages.helpName, pages.help, pages.noHelpFallback});
    return tables;
}

std::span<const char16_t* const> summaryHelpLines() { return kSummaryHelpLines; }

QString helpText(const HelpRow& row)
{
    QString text;
    const int count = row.lineCount();
    // Breaks go only between lines. For the lines "a", "", "b" the text is a, break, break, b, and
    // a final break is added only when `trailingBreak` is set.
    for (int i = 0; i < count; ++i) {
        if (i > 0)
            text += helpLineBreak();
        text += QString::fromUtf16(row.lines[i]);
    }
    if (row.trailingBreak)
        text += helpLineBreak();
    return text;
}

bool fitConceptsDone(const QString& fitConceptsResult)
{
    return records::LessonResult::parse(fitConceptsResult).done();
}

std::optional<PageHelp> pageHelp(state::Subject subject, state::ChapterId chapter, int page, const HelpState& state)
{
    // This is checked before any chapter lookup, so with no subject `chapter` is never read.
    if (subject == state::Subject::None)
        return untitledMessage(kNotReadyText);
    const ChapterPages* table = tableFor(chapter);
    if (!table)
        return std::nullopt;
    // Row order matters. A row spanning pages 34 to 36 that holds also matches 36 and hides any
    // later row for that page.
    for (const HelpRow& row : table->help) {
        if (page < row.firstPage || page > row.lastPage || !conditionHolds(row, state))
            continue;
        // A row without a title ends the search. With no effect, the press does nothing even if a
        // later row would match.
        if (!row.showsMessage()) {
            if (row.effect == HelpEffect::None)
                return std::nullopt;
            PageHelp help;
            help.showsMessage = false;
            help.hasTitle = false;
            help.effect = row.effect;
            return help;
        }
        PageHelp help;
        help.title = QString::fromUtf16(row.title);
        help.text = helpText(row);
        help.effect = row.effect;
        return help;
    }
    // The fallback is used only when no row matched the page.
    if (table->noHelpFallback)
        return untitledMessage(kNoHelpText);
    return std::nullopt;
}

std::vector<MarkBox> lookupMarkBoxes(int page, int itemSelector)
{
    // On page 34, selector 1 adds the column box at x 1100 to 1620 and selector 2 adds one at x
    // 2125 to 2615. Any other selector gives only the row box.
    if (page == 34) {
        if (itemSelector == 1)
            return {kRowBox, markBox(1100, 800, 1620, 6860)};
        if (itemSelector == 2)
            return {kRowBox, markBox(2125, 1480, 2615, 6860)};
        return {kRowBox};
    }
    // On page 36, every selector but 2 gets the row box and the column box at x 4085 to 4575.
    // Selector 2, like every other page, gets no boxes.
    if (page == 36 && itemSelector != 2)
        return {kRowBox, markBox(4085, 1480, 4575, 6860)};
    return {};
}

} // namespace viewer
