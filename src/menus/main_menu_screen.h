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
    // | role           | objectName        | what it does                             |
    // |----------------|-------------------|------------------------------------------|
    // | turningButton  | Hoofddraaien      | subject 1 "Draaien"                      |
    // | millingButton  | hoofdfrezen       | subject 2 "Frezen"                       |
    // | drillingButton | hoofdboren        | subject 3 "Boren en Ruimen"              |
    // | threadsButton  | hoofdschroefdraad | subject 4 "Schroefdraad"                 |
    // | fitsButton     | hoofdpassingen    | subject 5 "Passingen"                    |
    // | resultsButton  | hoorfdruwheid     | the pupil's results table                |
    // | stopButton     | hoofdstoppen      | back to the login screen                 |
    // | helpButton     | hoofdhelp         | Help: marks legend, then the help panel  |
    // | logoImage      | Image1            | the logo; a click shows the about box    |
    ui::CommandButton* turningButton;
    ui::CommandButton* millingButton;
    ui::CommandButton* drillingButton;
    ui::CommandButton* threadsButton;
    ui::CommandButton* fitsButton;
    ui::CommandButton* resultsButton;
    ui::CommandButton* stopButton;
    ui::CommandButton* helpButton;
    ui::Image* logoImage;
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
    void paint();
    // The five subject buttons: one operation with the subject as its data.
    void onSubjectClicked(state::Subject subject);
    void onResultsClicked();
    void onStopClicked();
    void onHelpClicked();
    void onLogoClicked();

    void drawBandsAndTitle();
    void drawFooter();
    void drawMarks();

    std::array<ui::CommandButton*, 6> rows_ {};
    MenuHelp help_;
    bool coloursSet_ = false;
};

} // namespace menus
