/*
 * Builds the texts the lesson screen shows on its own. `leaveQuestion` joins a chapter row's one
 * or two leave lines to fixed sentences about repetition and stopping. `printedTexts` collects
 * every printed text with the box it is laid out in: first, for each chapter row, its leave
 * question, leave title and summary heading; then the shared begin message, the summary intro and
 * the button captions in their Arial boxes.
 */
#include "viewer/lesson_screen_texts.h"

#include "viewer/chapter_runner.h"

#include "content/page_tables_texts.h"
#include "state/shared_texts.h"
#include "ui/canvas.h"

#include <initializer_list>

namespace viewer::texts {

namespace {

constexpr QStringView kLineBreak = u"\r\n";
constexpr QStringView kRepetition1 = u"Bij een repetitie kun je dus niet alle";
constexpr QStringView kRepetition2 = u"vragen beantwoorden.";
constexpr QStringView kStopQuestion = u"Wil je stoppen met dit hoofdstuk?";

} // namespace

// Without `leaveLine2`, `leaveLine1` is followed by a single line break and then the fixed
// sentences. With it, the second line ends in two breaks, so one empty line stands before the
// fixed part.
QString leaveQuestion(const ChapterRow& row)
{
    QString q;
    auto add = [&q](std::initializer_list<QStringView> parts) {
        for (QStringView p : parts)
            q += p;
    };
    add({row.leaveLine1, kLineBreak});
    if (!row.leaveLine2.isEmpty())
        add({row.leaveLine2, kLineBreak, kLineBreak});
    add({kRepetition1, kLineBreak, kRepetition2, kLineBreak, kLineBreak, kStopQuestion});
    return q;
}

namespace {

// The heading's point size comes from `summaryHeadingSize`, measured on a fresh canvas with bold
// MS Sans Serif, the font the heading box in `printedTexts` uses.
double summaryHeadingPoints(const ChapterRow& row)
{
    ui::Canvas c;
    c.setFontName(QStringLiteral("MS Sans Serif"));
    c.setFontBold(true);
    return summaryHeadingSize(c, row.summaryHeading.toString(), row.summaryHeadingX);
}

} // namespace

std::vector<ui::PrintedText> printedTexts()
{
    constexpr QStringView screenFont = u"MS Sans Serif";
    constexpr QStringView buttonFont = u"Arial";
    auto at = [&](double points, double width) { return ui::PrintBox {screenFont, points, true, width}; };
    std::vector<ui::PrintedText> all;
    for (const ChapterRow& row : chapterTable()) {
        all.push_back({leaveQuestion(row), ui::kMessageBox});
        all.push_back({row.leaveTitle.toString(), ui::kMessageBox});
        // The box width shrinks by the heading's x. A heading at 1200 gets 9600 - 1200 = 8400, and
        // the intro below, at 100, gets 9500.
        all.push_back({row.summaryHeading.toString(), at(summaryHeadingPoints(row), 9600 - row.summaryHeadingX)});
    }
    all.push_back({state::kBeginOfChapter.toString(), ui::kMessageBox});
    all.push_back({kSummaryIntro.toString(), at(12, 9600 - 100)});
    // The navigation captions and `kShowCarbide` share a 1455-wide box. The demonstrate caption
    // gets 975 and the two ISO table captions get 2055.
    for (QStringView caption :
        {state::kNextCaption, state::kBackCaption, state::kHelpCaption, state::kPreviousMenuCaption, kShowCarbide})
        all.push_back({caption.toString(), {buttonFont, 8.25, true, 1455, true}});
    all.push_back({state::kDemonstrateCaption.toString(), {buttonFont, 8.25, true, 975, true}});
    for (QStringView caption : {content::texts::kShafts, content::texts::kHoles})
        all.push_back({caption.toString(), {buttonFont, 8.25, true, 2055, true}});
    return all;
}

} // namespace viewer::texts
