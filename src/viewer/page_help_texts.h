#pragma once
// The page help of the lesson screen: what the "Help" button says on every
// page of every chapter. The rows are data, one table per chapter, kept by
// the chapter beside its class and registered with its redraw plan
// (viewer/chapter_pages.h); `pageHelp` picks the row for the page on the
// screen and builds the message. Nothing here draws or shows anything.
#include "viewer/page_redraw.h"

#include <QString>

#include <array>
#include <initializer_list>
#include <optional>
#include <span>
#include <vector>

namespace viewer {

// A message holds at most this many lines, empty lines included, and a line
// at most this many characters. The fixed fit's help needs 21: its note on
// the lesson's enlarged sizes comes on top of the three ways to fit the
// parts, and a message of 21 lines still stands whole on the smallest screen.
inline constexpr int kMaxHelpLines = 21;
inline constexpr int kMaxHelpLineLength = 52;

// Every row is shown with the OK button and the information icon; the two
// fallback messages have the OK button only.
inline constexpr int kHelpRowStyle = 64;
inline constexpr int kHelpFallbackStyle = 0;

// What selects between the rows of one page.
enum class HelpCondition {
    None,
    MillingPanel2Is1, // the slot mill of milling panel 2 in its first version
    MillingPanel2Not1, // any other panel state
    FitConceptsDone, // the fit-concepts quiz has a grade (see pageHelp)
    FitConceptsNotDone,
    ItemSelectorIs, // the ISO table on the screen equals `conditionValue`
    ItemSelectorIsNot, // the ISO table on the screen differs from `conditionValue`
    ItemSelectorNeither1Nor2,
};

// What a press does besides, or instead of, the message.
enum class HelpEffect {
    None,
    // After OK: the hand tap is placed under the machine tap (kHandTapPicture
    // in secondPicture, top kHandTapTop, centred on x kHandTapCentreX).
    ShowHandTap,
    // No message: the look-up mark on the ISO table is switched on or off
    // (boxes by lookupMarkBoxes, drawn with exclusive-or).
    ToggleLookupMark,
};

inline constexpr const char16_t* kHandTapPicture = u"tap1e.bmp";
inline constexpr double kHandTapTop = 3000;
inline constexpr double kHandTapCentreX = 4800;

struct HelpRow {
    int firstPage = 0;
    int lastPage = 0;
    HelpCondition condition = HelpCondition::None;
    int conditionValue = 0;
    // nullptr on a row that shows no message.
    const char16_t* title = nullptr;
    // The lines in order; u"" is an empty line, nullptr ends the text.
    std::array<const char16_t*, kMaxHelpLines> lines {};
    // The text ends with a line break (one row does).
    bool trailingBreak = false;
    HelpEffect effect = HelpEffect::None;

    bool showsMessage() const { return title != nullptr; }
    int lineCount() const
    {
        int n = 0;
        while (n < kMaxHelpLines && lines[n])
            ++n;
        return n;
    }
};

// The rows of one chapter (milling's two chapters share one table).
struct HelpTable {
    state::ChapterId chapter = state::ChapterId::None;
    const char16_t* name = nullptr; // a short name for test messages
    std::span<const HelpRow> rows;
    // A page without a row answers "Geen hulp beschikbaar." (else nothing).
    bool noHelpFallback = false;
};

// The table of every registered chapter, in the order of registration (the
// order of the subjects).
std::vector<HelpTable> helpTables();

// The help of the summary page of every chapter but turning tools: its
// title and its lines (help::summaryPage makes the row).
inline constexpr const char16_t* kSummaryHelpTitle = u"Toets.";
inline constexpr std::array<const char16_t*, 7> kSummaryHelpLines {
    u"De belangrijkste onderwerpen van de les",
    u"staan hier nog eens op het scherm.",
    u"",
    u"Lees het aandachtig door.",
    u"",
    u"Wanneer je het goed gelezen hebt, kun",
    u"je de toets goed maken.",
};
std::span<const char16_t* const> summaryHelpLines();

// The line break between the lines of a message.
inline const QString& helpLineBreak()
{
    static const QString lineBreak = QStringLiteral("\r\n");
    return lineBreak;
}

// The lines of a row joined by the line break, with the trailing break
// where the row has one.
QString helpText(const HelpRow& row);

// The state of the lesson screen that a few rows depend on.
struct HelpState {
    int millingPanel2Material = 0;
    int itemSelector = 0;
    // The tenth lesson result of the pupil's record (the fit-concepts quiz).
    QString fitConceptsResult;
};

// What one press of "Help" comes to.
struct PageHelp {
    bool showsMessage = true;
    bool hasTitle = true; // false: the box shows the program's own title
    QString title;
    QString text;
    int style = kHelpRowStyle;
    HelpEffect effect = HelpEffect::None;
};

// The help for a page of the chapter open; nullopt when the press does
// nothing at all. No subject yet: the "not ready" notice.
std::optional<PageHelp> pageHelp(state::Subject subject, state::ChapterId chapter, int page, const HelpState& state);

// True when the fit-concepts chapter counts as done: character 12 of the
// result, read as a number (a blank or any other character reads as 0), is
// greater than 0.
bool fitConceptsDone(const QString& fitConceptsResult);

// The boxes of the look-up mark for an ISO chapter page (white, drawn with
// exclusive-or by drawMarks), in drawing order: the row box, then the
// column box where there is one. Empty on a page without a mark.
std::vector<MarkBox> lookupMarkBoxes(int page, int itemSelector);

} // namespace viewer
