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
#include "login/login_mode.h"
#include "login/pupil_login.h"
#include "login/teacher/results_views.h"
#include "login/teacher/teacher_module.h"
#include "records/class_slots.h"
#include "records/settings_file.h"
#include "ui/screen.h"
#include "ui/screen_intents.h"

#include <QString>

#include <optional>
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
    // | role                  | objectName              | what it does                              |
    // |-----------------------|-------------------------|-------------------------------------------|
    // | pickList              | List1                   | classes, then names, then a class's       |
    // |                       |                         | pupils to pick from                       |
    // | entryBox              | Text1                   | the password or teacher code (shows       |
    // |                       |                         | stars); the teacher's new class name      |
    // | helpButton            | CMD_Help                | Help for the current mode                 |
    // | addClassOrNameButton  | CMD_Klas_Naam_Toevoegen | "Klas Toevoegen" / "Naam Toevoegen"       |
    // | classOrFirstNameLabel | Label_Klas_Naam         | self-registration: the class's name or    |
    // | classOrFirstNameBox   | Tekst_Klas_Voornaam     | the pupil's first name                    |
    // | infixLabel, infixBox  | Label_Tussenvoegsel,    | self-registration: the name infix         |
    // |                       | Tekst_Tussenvoegsel     |                                           |
    // | lastNameLabel         | Label_NaamAchter        | self-registration: the last name          |
    // | lastNameBox           | Tekst_Achternaam        |                                           |
    // | logoImage             | Image1                  | the logo; a click shows the about box     |
    // | teacherModuleButton   | Command3                | "Leraarmodule" / "Leerling BEHEER"; in a  |
    // |                       |                         | pupil's results "Vorige leerling"         |
    // | stopButton            | Command11               | "S T O P P E N": stop question or back    |
    // | addClassButton        | Command1                | teacher: add a class                      |
    // | deleteClassButton     | Command2                | teacher: delete a class; in a pupil's     |
    // |                       |                         | results "Leerlinglijst"                   |
    // | pupilResultsButton    | Command4                | teacher: results per pupil                |
    // | classResultsButton    | Command10               | teacher: results per class; in a pupil's  |
    // |                       |                         | results "Volgende leerling"               |
    // | mergeButton           | command13               | teacher: merge another computer's file    |
    // | changeCodeButton      | Command14               | teacher: change the teacher code; in the  |
    // |                       |                         | class overview "Afdrukken Printer"        |
    // | slotLabel             | Label8                  | class screen: slot number of the pupil    |
    // | pupilFirstNameBox     | Text2                   | class screen: the pupil's first name,     |
    // | pupilInfixBox         | Text4                   | name infix                                |
    // | pupilLastNameBox      | Text3                   | and last name                             |
    // | nextPupilButton       | Command5                | class screen: next pupil                  |
    // | previousPupilButton   | Command6                | class screen: previous pupil              |
    // | showCodeButton        | Command12               | class screen: show and wipe the password  |
    // | deletePupilButton     | Command7                | class screen: delete the pupil            |
    // | addPupilButton        | Command8                | class screen: add pupils                  |
    // | leaveClassButton      | Command9                | class screen: back to the teacher menu    |
    ui::ListBox* pickList;
    ui::TextBox* entryBox;
    ui::CommandButton* helpButton;
    ui::CommandButton* addClassOrNameButton;
    ui::Label* classOrFirstNameLabel;
    ui::TextBox* classOrFirstNameBox;
    ui::Label* infixLabel;
    ui::TextBox* infixBox;
    ui::Label* lastNameLabel;
    ui::TextBox* lastNameBox;
    ui::Image* logoImage;
    ui::CommandButton* teacherModuleButton;
    ui::CommandButton* stopButton;
    // Teacher menu.
    ui::CommandButton* addClassButton;
    ui::CommandButton* deleteClassButton;
    ui::CommandButton* pupilResultsButton;
    ui::CommandButton* classResultsButton;
    ui::CommandButton* mergeButton;
    ui::CommandButton* changeCodeButton;
    // Class screen.
    ui::Label* slotLabel;
    ui::TextBox* pupilFirstNameBox;
    ui::TextBox* pupilLastNameBox;
    ui::TextBox* pupilInfixBox;
    ui::CommandButton* nextPupilButton;
    ui::CommandButton* previousPupilButton;
    ui::CommandButton* deletePupilButton;
    ui::CommandButton* addPupilButton;
    ui::CommandButton* leaveClassButton;
    ui::CommandButton* showCodeButton;

    // Screen fields: 0 makes the next paint run the set-up.
    int screenReady = 0;
    int splashReleased = 0;

    // The mode the screen is in. The shell sets it at the start and on the
    // way back to the class list; the three parts set it as the user moves
    // through them.
    LoginMode mode() const { return mode_; }
    void setMode(LoginMode mode) { mode_ = mode; }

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
    // Whom a class list is for. The teacher sees every class, a damaged one
    // that holds nobody too; pupils are not offered such a block to join: it
    // is where the next new class goes.
    enum class ClassListFor { Pupils, Teacher };
    // The classes of the class table into the list, without their "#".
    void fillClassList(ClassListFor who);
    // A teacher's class list: the classes read anew from the file, so that
    // the list is the file as it is when the list opens. False when the file
    // could not be read or holds no class (the teacher menu's buttons say
    // so): the list is not opened.
    bool readTeacherClassList();
    // The class of the row chosen in the class list, as the list showed it.
    std::optional<records::ListedClass> chosenClass() const;

private:
    friend class PupilLogin;
    friend class TeacherModule;
    friend class ResultsViews;

    // Events, each handed to the part that serves the mode.
    void paint();
    void keyDown(int key, int shift);
    void mouseDown(int button, int shift, double x, double y);
    void onHelpClicked();
    void onStopClicked();
    void onTeacherModuleClicked();
    void onEntryKeyPress(int& key);
    void onDeleteClassClicked();
    void onPupilResultsClicked();
    void onClassResultsClicked();
    void onChangeCodeClicked();

    void createPupilControls();
    void createClassScreenControls();
    void orderTabs();
    void connectPupilEvents();
    void connectTeacherEvents();
    void firstSetUp();

    LoginMode mode_ = LoginMode::StartPicture;
    std::vector<records::ListedClass> listedClasses_; // the class list's rows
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
// Whether a typed key is the free-slot mark, which no first name may hold
// (records::holdsFreeSlotMark).
bool freeSlotMarkKey(int key);

} // namespace login
