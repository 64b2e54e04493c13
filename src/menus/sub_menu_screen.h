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

    // --- controls: Command1 to Command6 and Command9 open lessons and
    // tables, Command7 is Help and Command8 goes back to the main menu.
    ui::CommandButton* Command1;
    ui::CommandButton* Command2;
    ui::CommandButton* Command3;
    ui::CommandButton* Command4;
    ui::CommandButton* Command5;
    ui::CommandButton* Command6;
    ui::CommandButton* Command7;
    ui::CommandButton* Command8;
    ui::CommandButton* Command9;
    // CommandN by its number, 1 to 9.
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
    void Form_Paint();
    // Command1 to Command6 and Command9: the lesson or table of the row.
    void lessonButtonClick(int button);
    void Command7_Click();
    void Command8_Click();
    void drawHeader();
    void drawFooter();
    // The mark boxes and marks of the current subject, and the enabled state
    // of its chapter buttons.
    void drawMarks(int subject);

    std::array<ui::CommandButton*, 10> buttons_ {};
    MenuHelp help_;
};

} // namespace menus
