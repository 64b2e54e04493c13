#pragma once
// The sub-menu of one subject: a column of lesson buttons with a mark box
// beside each, a header with the subject's heading and a footer with the
// pupil's name, Help and "Hoofdmenu". The main menu's subject buttons lay
// out its buttons and show it.
#include "menus/catalogue.h"
#include "menus/menu_help.h"
#include "ui/screen.h"
#include "ui/screen_intents.h"

#include <array>
#include <vector>

namespace ui {
class CommandButton;
}

namespace menus {

class SubMenuScreen : public ui::Screen, public ui::SubMenuIntents {
public:
    SubMenuScreen();
    void showSubject(int subject) override;
    void resetHelp() override;

    // --- controls ---
    // | role           | objectName          | what it does                                |
    // |----------------|---------------------|---------------------------------------------|
    // | button(n)      | Command1-6, Command9 | the lesson or table of catalogue button n   |
    // | helpButton     | Command7            | Help: the lessons' descriptions             |
    // | mainMenuButton | Command8            | "Hoofdmenu": back to the main menu          |
    ui::CommandButton* helpButton;
    ui::CommandButton* mainMenuButton;
    // The button the catalogue numbers n, 1 to 9 (objectName "Command<n>").
    ui::CommandButton* button(int n) const { return buttons_.at(n); }

    // Caption, place, visibility and enabled state as a subject leaves them;
    // a hidden button keeps its caption and place.
    void applyLayout(const std::vector<ButtonSetting>& settings);

    // --- drawing ---
    void DrawSubMenu();
    void DrawLessonDescriptions();

    // How far Help has walked this menu (tests).
    int helpStep() const { return help_.step(); }

private:
    void paint();
    // Buttons 1 to 6 and 9: the lesson or table of the row.
    void onLessonClicked(int button);
    void onHelpClicked();
    void onMainMenuClicked();
    void drawHeader();
    void drawFooter();
    // The mark boxes and marks of the current subject, and the enabled state
    // of its chapter buttons.
    void drawMarks(state::Subject subject);

    std::array<ui::CommandButton*, 10> buttons_ {};
    MenuHelp help_;
};

} // namespace menus
