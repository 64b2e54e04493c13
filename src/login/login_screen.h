#pragma once
// The login screen. One screen serves, one mode after the other, as the
// start picture, the pupil's login, the self-registration and the teacher
// module; `loginMode` in the shared state says which.
//
// Modes: 0 start picture; 9 pick class; 10 pick name; 11 pupil's password;
// 12 teacher code; 21 register a class; 22 register a name; 5 teacher menu;
// 1 new class; 8 enter pupils; 2 delete a class; 3 pick a class to manage;
// 6 a class's pupils; 7, 4, 13, 14, 15 the results views.
#include "records/settings_file.h"
#include "state/student_record.h"
#include "ui/screen.h"
#include "ui/screen_intents.h"

#include <QString>

#include <vector>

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

    // The footer line with the user's name, on the screen and the printout.
    const QString& noticeLine() const { return noticeLine_; }
    // The teacher code and the registration switch, as last read or written.
    const records::Settings& settings() const { return settings_; }

    // --- drawing ---
    void RedrawScreen();
    void DrawLoginTitle();
    void DrawLoginFrames();
    void DrawPrompt();
    void DrawTeacherTitle();
    void DrawClassScreen();
    void ShowAbout();
    void showAbout() override { ShowAbout(); }

    // --- login and self-registration ---
    void ResetLoginScreen();
    void HandleListSelection();
    void DeleteClass();

private:
    // Events.
    void Form_Paint();
    void Form_KeyDown(int key, int shift);
    void Form_MouseDown(int button, int shift, double x, double y);
    void CMD_Help_Click();
    void Command11_Click();
    void Command3_Click();
    void Text1_KeyPress(int& key);
    void CMD_Klas_Naam_Toevoegen_Click();
    void Tekst_Klas_Voornaam_KeyDown(int key, int shift);
    void Tekst_Klas_Voornaam_KeyPress(int& key);
    void Tekst_Tussenvoegsel_KeyDown(int key, int shift);
    void Tekst_Achternaam_KeyDown(int key, int shift);

    // Teacher module.
    void Command1_Click();
    void Command2_Click();
    void Command4_Click();
    void Command10_Click();
    void command13_Click();
    void Command14_Click();
    void Command5_Click();
    void Command6_Click();
    void Command7_Click();
    void Command8_Click();
    void Command9_Click();
    void Command12_Click();
    void NameBox_KeyPress(ui::TextBox* box, int& key);

    // Steps shared by several handlers.
    void firstSetUp();
    void pickClass();
    void pickName();
    void submitTeacherCode();
    void submitPassword();
    void leaveSelfRegistration();
    void leaveTeacherModule();
    void backToClassList();
    void registerPupil();
    void fillClassList();
    void setTeacherMenuEnabled(bool enabled);
    void showPupil();
    void setSlotLabel(int slot);
    void addClassNamed(const QString& name);
    void deleteChosenClass();
    void manageChosenClass();
    void endClassScreen();
    void changeTeacherCode();

    void classNameKey(ui::TextBox* box, int& key);
    void renamePupil();
    void changeShownPupil(const std::function<void(state::StudentRecord&)>& change);
    void startRegistration(const QString& caption);
    void showNameBoxes();
    void addPupilHere();
    bool readSlot(int slot, state::StudentRecord* into);
    void newClassEntered();
    void openClassForManaging();

    // The results views (modes 7, 4, 13, 14, 15).
    void startPupilResults();
    void startClassResults();
    void resultsListChoice();
    void showChosenClassGrid();
    void showPupilList();
    void showChosenPupil();
    void showChosenClassOverview();
    void stepPupil(int step);
    void pupilListButton();
    void resultsMouseDown(double x, double y);
    void RedoLesson(double x, double y);
    void PrintClassResults();
    void leaveResults();
    void redrawResults();
    void showPupilHere(int slot, const state::StudentRecord& r);

    QString rememberedClassName_; // the class's name field while a pupil is added
    QString pendingClassName_; // a self-registered class, stored with its first pupil
    // The class overview as last read: repaints draw it without reading.
    std::vector<state::StudentRecord> overviewRows_;
    QString noticeLine_;
    // Nothing read yet: no code, no registration.
    records::Settings settings_ {QString(), 0};
    bool startupDone_ = false; // the once-per-run part of the set-up has run
};

// The bevelled panel of the login screen around (x1, y1)-(x2, y2): a sunken

// Whether a typed key may go into a name, class or password box: printable
// and representable in the student file's character set.
bool acceptableNameKey(int key);

} // namespace login
