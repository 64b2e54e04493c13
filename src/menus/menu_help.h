#pragma once
// The help of the main menu (three presses) and of the sub-menu (two),
// counted by each menu screen, and the panels that help lays over them.
#include "menus/catalogue.h"
#include "menus/marks.h"
#include "platform/services.h"

#include <QString>
#include <array>
#include <vector>

namespace menus {

// What the screen does after a press of Help: draw its panel at once,
// and disable the Help button (after any message has been closed).
struct HelpStep {
    bool drawPanel = false;
    bool disableHelp = false;
};

// How far a menu's Help button has walked the screen: 0 before the first
// press; the menu starts it again when the pupil moves to another menu.
class MenuHelp {
public:
    int step() const { return step_; }
    int raise() { return ++step_; }
    void reset() { step_ = 0; }
    // From the first press on a redraw draws the menu's panel again and
    // leaves Help as it is; at 0 it draws no panel and enables Help.
    bool panelShown() const { return step_ >= 1; }

private:
    int step_ = 0;
};

// Raise the count and give that step: 1 the topics panel, 2 the legend of
// the marks, 3 the last message and Help disabled.
HelpStep MainMenuHelp(MenuHelp& help);
// Raise the count and give that step: 1 the descriptions panel, 2 the last
// message and Help disabled.
HelpStep SubMenuHelp(MenuHelp& help);

// The messages: OK only, no icon, the program's own title.
constexpr int kHelpMessageStyle = platform::MsgBox::OkOnly;
QString marksLegendMessage();
QString noMoreHelpMessage();

// The main menu's topics panel: one grey box per menu row, then its text in
// font size 10, black, line width 2. Each entry is printed at its x on the
// row's line; the second line starts kSecondLineRaise above the line that
// would follow the first.
struct PanelEntry {
    int x;
    QStringView text;
};
struct TopicsPanelRow {
    FilledBox box;
    int firstLineY;
    std::vector<PanelEntry> firstLine;
    std::vector<PanelEntry> secondLine; // may be empty
};
constexpr int kTopicsPanelFontSize = 10;
constexpr int kTopicsPanelLineWidth = 2;
constexpr int kSecondLineRaise = 40;
std::array<TopicsPanelRow, kMainMenuRowCount> mainMenuHelpPanel();

// The sub-menu's descriptions panel: for each row a grey box and a sunken
// frame (all boxes first), then each row's text in font size 12, black,
// line width 1.
struct Rect {
    int x1, y1, x2, y2;
    bool operator==(const Rect&) const = default;
};
struct DescriptionRow {
    FilledBox box;
    Rect sunkenFrame;
    Description text;
};
constexpr int kDescriptionFontSize = 12;
// Empty outside 1 to 5.
std::vector<DescriptionRow> lessonDescriptions(state::Subject subject);

} // namespace menus
