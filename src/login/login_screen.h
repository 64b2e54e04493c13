#pragma once
// The login screen. One screen serves, one mode after the other, as the
// start picture, the pupil's login, the self-registration, the teacher
// module and the teacher's results views; `mode()` says which.
//
// The screen owns the controls, paints and hands each event to the part
// that serves the mode: `PupilLogin` (login and self-registration),
// `TeacherModule` (classes, pupils, the teacher code, the merge) and
// `ResultsViews` (results per pupil and per class, the printout).
//
// Modes: 0 start picture; 9 pick class; 10 pick name; 11 pupil's password;
// 12 teacher code; 21 register a class; 22 register a name; 5 teacher menu;
// 1 new class; 8 enter pupils; 2 delete a class; 3 pick a class to manage;
// 6 a class's pupils; 7, 4, 13, 14, 15 the results views.
#include "login/pupil_login.h"
#include "login/results_views.h"
#include "login/teacher_module.h"
#include "records/settings_file.h"
#include "state/login_mode.h"
#include "ui/screen.h"
#include "ui/screen_intents.h"

#include <QString>

namespace ui {
class CommandButton;
class Label;
class TextBox;
class ListBox;
class Image;
} // namespace ui

namespace login {

class LoginScreen : public ui::Screen, public ui::LoginIntents {
public:
    LoginScreen();
    ~LoginScreen() override;

    // The stop question of "S T O P P E N" on the class list; the program
    // installs it (Yes ends the program).
    std::function<void()> onStopQuestion;

    // --- controls ---
    // | control                  | role                                          |
    // |--------------------------|-----------------------------------------------|
    // | List1                    | classes, then names, then a class's pupils    |
    // | Text1                    | the password or teacher code (shows stars)    |
    // | CMD_Help                 | Help for the current mode                     |
    // | CMD_Klas_Naam_Toevoegen  | "Klas Toevoegen" / "Naam Toevoegen"           |
    // | Label_* / Tekst_*        | self-registration: class or first name,       |
    // |                          | name infix, last name                         |
    // | Image1                   | the logo; a click shows the about box         |
    // | Command3                 | "Leraarmodule" / "Leerling BEHEER"            |
    // | Command11                | "S T O P P E N": stop question or back        |
    // | Command1, Command2        | teacher: add a class, delete a class          |
    // | Command4, Command10       | teacher: results per pupil, per class         |
    // | command13                | teacher: merge another computer's file        |
    // | Command14                | teacher: change the teacher code; in the      |
    // |                          | class overview "Afdrukken Printer"            |
    // | Label8, Text2, Text4,    | class screen: slot number, first name, infix, |
    // | Text3                    | last name of the pupil shown                  |
    // | Command5, Command6       | class screen: next, previous pupil            |
    // | Command12, Command7      | class screen: password reset, delete pupil    |
    // | Command8, Command9       | class screen: add pupils, back                |
    ui::ListBox* List1;
    ui::TextBox* Text1;
    ui::CommandButton* CMD_Help;
    ui::CommandButton* CMD_Klas_Naam_Toevoegen;
    ui::Label* Label_Klas_Naam;
    ui::TextBox* Tekst_Klas_Voornaam;
    ui::Label* Label_Tussenvoegsel;
    ui::TextBox* Tekst_Tussenvoegsel;
    ui::Label* Label_NaamAchter;
    ui::TextBox* Tekst_Achternaam;
    ui::Image* Image1;
    ui::CommandButton* Command3;
    ui::CommandButton* Command11;
    // Teacher menu.
    ui::CommandButton* Command1;
    ui::CommandButton* Command2;
    ui::CommandButton* Command4;
    ui::CommandButton* Command10;
    ui::CommandButton* command13;
    ui::CommandButton* Command14;
    // Class screen.
    ui::Label* Label8;
    ui::TextBox* Text2;
    ui::TextBox* Text3;
    ui::TextBox* Text4;
    ui::CommandButton* Command5;
    ui::CommandButton* Command6;
    ui::CommandButton* Command7;
    ui::CommandButton* Command8;
    ui::CommandButton* Command9;
    ui::CommandButton* Command12;

    // Screen fields: 0 makes the next paint run the set-up.
    int screenReady = 0;
    int splashReleased = 0;

    // The mode the screen is in. The shell sets it at the start and on the
    // way back to the class list; the three parts set it as the user moves
    // through them.
    state::LoginMode mode() const { return mode_; }
    void setMode(state::LoginMode mode) { mode_ = mode; }

    // The footer line with the user's name, on the screen and the printout.
    const QString& noticeLine() const { return noticeLine_; }
    // The teacher code and the registration switch, as last read or written.
    const records::Settings& settings() const { return settings_; }

    const PupilLogin& pupilLogin() const { return pupil_; }
    const TeacherModule& teacher() const { return teacher_; }
    const ResultsViews& results() const { return results_; }

    // --- drawing ---
    void RedrawScreen();
    void DrawLoginTitle();
    void DrawLoginFrames();
    void DrawPrompt();
    void DrawTeacherTitle();
    void ShowAbout();
    void showAbout() override { ShowAbout(); }

    // --- steps the parts share ---
    // The class list again: the class table read anew, the pupils' buttons.
    void ResetLoginScreen();
    void HandleListSelection();
    // The classes of the class table into the list, without their "#".
    void fillClassList();

private:
    friend class PupilLogin;
    friend class TeacherModule;
    friend class ResultsViews;

    // Events, each handed to the part that serves the mode.
    void Form_Paint();
    void Form_KeyDown(int key, int shift);
    void Form_MouseDown(int button, int shift, double x, double y);
    void CMD_Help_Click();
    void Command11_Click();
    void Command3_Click();
    void Text1_KeyPress(int& key);
    void Command2_Click();
    void Command4_Click();
    void Command10_Click();
    void Command14_Click();

    void firstSetUp();

    state::LoginMode mode_ = state::LoginMode::StartPicture;
    QString noticeLine_;
    // Nothing read yet: no code, no registration. The teacher module writes
    // a new code; the pupil's part reads the file again for the code check.
    records::Settings settings_ {QString(), 0};
    bool startupDone_ = false; // the once-per-run part of the set-up has run

    PupilLogin pupil_ {*this};
    TeacherModule teacher_ {*this};
    ResultsViews results_ {*this};
};

// Whether a typed key may go into a name, class or password box: printable
// and representable in the student file's character set.
bool acceptableNameKey(int key);

} // namespace login
