#pragma once
// The words of the two menus that are not the catalogue's (menus/catalogue.cpp
// holds the rows with their captions and the sub-menu's help descriptions):
// the main menu's own buttons, the class in the footer, and the help, line
// breaks as shown: the main menu's topics panel, the legend of the marks and
// the last message.
#include <QStringView>

#include <span>

namespace menus::texts {

// The main menu's window title and its two buttons beside the rows.
inline constexpr QStringView kMainMenuTitle = u"HOOFDMENU";
inline constexpr QStringView kStopCaption = u"Stoppen";
inline constexpr QStringView kHelpCaption = u"Help";

// The footer's second line: this, then the pupil's class.
inline constexpr QStringView kClassLabel = u"Klas: ";

// One entry of the main menu's topics panel: printed at `x` on the first
// (`line` 0) or the second (`line` 1) line beside menu row `row` (0 to 5).
struct TopicEntry {
    int row;
    int line;
    int x;
    QStringView text;
};
// Row by row, each line's entries from left to right.
std::span<const TopicEntry> topicEntries();

// The legend of the marks, line by line; an empty entry is an empty line.
std::span<const QStringView> marksLegendLines();

inline constexpr QStringView kNoMoreHelp = u"Er is verder geen hulp meer beschikbaar.";

} // namespace menus::texts
