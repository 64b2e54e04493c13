#pragma once
// The main menu: the five subjects and the pupil's results table as six
// large buttons, each with a mark box that shows how far the pupil has come;
// a footer with the pupil's name and class, the logo, Help and Stoppen.
// The screen draws itself completely on every paint.
#include "menus/menu_help.h"
#include "ui/screen.h"

#include <array>

namespace ui {
class CommandButton;
class Image;
} // namespace ui

namespace menus {

class MainMenuScreen : public ui::Screen {
public:
    MainMenuScreen();

    // --- controls ---
    // | control           | role                                   |
    // |-------------------|----------------------------------------|
    // | Hoofddraaien      | subject 1 "Draaien"                    |
    // | hoofdfrezen       | subject 2 "Frezen"                     |
    // | hoofdboren        | subject 3 "Boren en Ruimen"            |
    // | hoofdschroefdraad | subject 4 "Schroefdraad"               |
    // | hoofdpassingen    | subject 5 "Passingen"                  |
    // | hoorfdruwheid     | the pupil's results table              |
    // | hoofdstoppen      | back to the login screen               |
    // | hoofdhelp         | Help: marks legend, then the help panel |
    // | Image1            | the logo; a click shows the about box  |
    ui::CommandButton* Hoofddraaien;
    ui::CommandButton* hoofdfrezen;
    ui::CommandButton* hoofdboren;
    ui::CommandButton* hoofdschroefdraad;
    ui::CommandButton* hoofdpassingen;
    ui::CommandButton* hoorfdruwheid;
    ui::CommandButton* hoofdstoppen;
    ui::CommandButton* hoofdhelp;
    ui::Image* Image1;
    // The button of menu row 0 to 5, top to bottom.
    ui::CommandButton* rowButton(int row) const { return rows_.at(row); }

    // --- drawing ---
    void DrawMainMenu();
    void InitMenuColours();
    void DrawMainMenuHelpPanel();

    // The screens' colours have been set (on the first redraw).
    bool coloursSet() const { return coloursSet_; }
    // How far Help has walked this menu (tests).
    int helpStep() const { return help_.step(); }

private:
    void Form_Paint();
    // The five subject buttons: one operation with the subject as its data.
    void SubjectButton_Click(int subject);
    void hoorfdruwheid_Click();
    void hoofdstoppen_Click();
    void hoofdhelp_Click();
    void Image1_Click();

    void drawBandsAndTitle();
    void drawFooter();
    void drawMarks();

    std::array<ui::CommandButton*, 6> rows_ {};
    MenuHelp help_;
    bool coloursSet_ = false;
};

} // namespace menus
