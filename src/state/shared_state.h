#pragma once
// The program's shared state: one record that every screen reads and writes,
// in groups by owner. Each field's behaviour belongs to the screen that owns
// it; here stand its type and its value at start. A field is added by the
// work that first needs it.
#include "state/login_mode.h"
#include "state/student_record.h"

#include <QString>
#include <array>

namespace state {

// The pupil at work and the class table of the student file.
struct PupilState {
    StudentRecord studentRecord; // the logged-in pupil's record as last read or written
    std::array<QString, 26> classNames {}; // 1..classCount: slot 1's class field ("#" + name)
    int classCount = 0;
    int currentClass = 0; // 1-based block of 30 records in the student file
    int currentStudent = 0; // 1-based slot within that block
};

// The login screen and the teacher module.
struct LoginState {
    LoginMode loginMode = LoginMode::StartPicture;
    int studentEditMode = 0; // teacher module: 1 rename, 2 password reset, 3 delete
    int freeSlot = 0; // first free slot of the class being filled
    int noStudentData = 0; // 1 while the student file holds no class
    QString typedPassword; // characters typed so far; the box shows stars
    QString teacherCode;
    int studentsMayRegister = 0;
    QString noticeLine; // the footer line of the login screen
    int startupDone = 0; // the once-per-run part of the set-up has run
    double scratchValue = 0; // the slot found by the last name look-up
    double clickX = 0; // twips of the last accepted click on the start picture or the thread table
    double clickY = 0;
    StudentRecord mergeRecord; // the merge's record buffer
};

// Strings every screen's messages use, built at the first set-up.
struct MessageState {
    QString lineBreak; // carriage return and line feed
    QString tabChar;
    QString messageText; // the last help text shown
};

// The main menu and the sub-menus (the subject and chapter open are in
// state::Session).
struct MenuState {
    int helpStep = 0; // how far the Help button has walked the screen
    int mainMenuReady = 0; // the screens' colours have been set once
};

// The display mode and the redraw protocol.
struct DisplayState {
    long savedWidth = 0; // the display at start, restored at the end unless "RA"
    long savedHeight = 0;
    int targetWidth = 0;
    int targetHeight = 0;
    int skipRepaint = 0; // one-shot: non-zero swallows the next redraw
    QString commandLine; // as given at start-up; its leading number paces the demonstrations
};

// The lesson screen's pages and the tool panels of its tool chapters.
struct LessonState {
    int currentPage = 0; // page of the open chapter, from 0
    int previousPage = 0; // the page the last chapter call drew; 0 after an activation
    int pointingActive = 0; // 1 while the thread-table pointing exercise waits for a click
    // Each panel shows its first picture (1, high-speed steel) or its second (2).
    int turningPanel1Material = 0;
    int turningPanel2Material = 0;
    int turningPanel3Material = 0;
    int millingPanel1Material = 0;
    int millingPanel2Material = 0;
    int millingPanel3Material = 0;
    int turningToolPanel = 0; // the panel the turning chapter switches next, 1..3
    int turningChapterOpened = 0; // 1 from the sub-menu's preparation until page 0 is drawn
    std::array<QString, 26> pageLines {}; // 1..25: the pieces of the turning chapter's first page
};

// What a chapter's last page hands to the quiz screen.
// The quiz: the topic a chapter hands over and the question on the quiz
// screen, as its page procedures and the question banks leave them.
struct QuizState {
    int quizTopic = 0; // 1..11 while a quiz runs; 0 after it
    int questionNumber = 0; // 1..10 asked; 11 just past the tenth; 0 asks for the grading
    int drawnQuestion = 0; // the question whose page was drawn last; -1 after a quiz
    int answerOrder = 0; // 1..6: how the current question's answers stand in the options
    std::array<int, 12> answerOrders {}; // the order of each question of the quiz, by number
    QString questionLine1; // the current question's lines and its answers A, B, C
    QString questionLine2; // in the bank's order, as the last bank call left them
    QString questionLine3;
    QString questionLine4;
    QString answerA;
    QString answerB;
    QString answerC;
};

// The machining demonstrations.
struct MachiningState {
    int machiningDemo = 0; // tool or cutter chosen on a tool panel: 2 x (panel - 1) + material, 1..6
    // The demonstration screen's temporary: the climb-milling page's mode
    // (0 climb shown, 1 conventional shown); after a longitudinal turning run
    // the upper end of its last blue cut.
    double scratchValue = 0;
};

// The fit calculator of the reference tables screen: the fit it shows.
struct TablesState {
    int nominalSize = 0; // millimetres
    int holeLetter = 0; // from A = 1; 8 is "H"
    int holeGrade = 0; // IT grade
    int shaftLetter = 0; // from a = 1; 7 is "g"
    int shaftGrade = 0;
};

struct SharedState {
    PupilState pupil;
    LoginState login;
    MessageState messages;
    MenuState menus;
    DisplayState display;
    LessonState lesson;
    QuizState quiz;
    MachiningState machining;
    TablesState tables;
};

// The one shared instance.
SharedState& shared();
// Back to the values at start, the installed session's too (tests).
void resetState();

} // namespace state
