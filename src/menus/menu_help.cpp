/*
 * Steps each menu's Help button through a fixed sequence and builds the panels that Help lays over
 * the menus. Each press raises the screen's MenuHelp counter. The step functions show any message
 * themselves and return what the screen must still draw or disable, and the panel builders turn
 * text tables and catalogue rows into boxes and print positions.
 */
#include "menus/menu_help.h"

#include "menus/menu_texts.h"
#include "platform/services.h"
#include "state/shared_texts.h"

#include <QStringList>

namespace menus {

namespace {

void showHelpMessage(const QString& text) { platform::dialogs().msgBox(text, kHelpMessageStyle); }

} // namespace

QString marksLegendMessage()
{
    QStringList lines;
    // The lines are joined with the shared line break, so an empty entry becomes a blank line in
    // the message.
    for (QStringView line : texts::marksLegendLines())
        lines << line.toString();
    return lines.join(state::kLineBreak);
}

QString noMoreHelpMessage() { return texts::kNoMoreHelp.toString(); }

HelpStep MainMenuHelp(MenuHelp& help)
{
    // raise comes first, so the first press is step 1. Counts beyond the last step return an empty
    // HelpStep that draws and disables nothing.
    switch (help.raise()) {
    case 1:
        return {true, false};
    case 2:
        showHelpMessage(marksLegendMessage());
        return {};
    case 3:
        // The message is shown before returning, so the screen disables Help only after the box
        // has been closed.
        showHelpMessage(noMoreHelpMessage());
        return {false, true};
    default:
        return {};
    }
}

HelpStep SubMenuHelp(MenuHelp& help)
{
    switch (help.raise()) {
    case 1:
        return {true, false};
    case 2:
        showHelpMessage(noMoreHelpMessage());
        return {false, true};
    default:
        return {};
    }
}

std::array<TopicsPanelRow, kMainMenuRowCount> mainMenuHelpPanel()
{
    std::array<TopicsPanelRow, kMainMenuRowCount> rows;
    // Rows are 840 apart. Row 2's box runs from 2770 to 3235, and its first line prints at 2795.
    for (int i = 0; i < kMainMenuRowCount; ++i)
        rows[i] = {FilledBox {3785, 1090 + 840 * i, 9400, 1555 + 840 * i, 7}, 1115 + 840 * i, {}, {}};
    for (const texts::TopicEntry& e : texts::topicEntries())
        (e.line == 0 ? rows[e.row].firstLine : rows[e.row].secondLine).push_back({e.x, e.text});
    return rows;
}

std::vector<DescriptionRow> lessonDescriptions(state::Subject subject)
{
    std::vector<DescriptionRow> rows;
    for (const LessonEntry& e : lessonsOf(subject))
        rows.push_back(
            {FilledBox {3500, e.top, 9600, e.top + 480, 7}, Rect {3700, e.top + 75, 9370, e.top + 420}, e.description});
    return rows;
}

} // namespace menus
