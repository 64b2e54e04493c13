#pragma once
// The menus' data: the five subjects, the rows of the main menu and the
// lesson catalogue that lays out the sub-menu of each subject. Positions are
// twips. Every text is the program's own.
#include "state/keys.h"

#include <QStringView>

#include <span>
#include <vector>

namespace menus {

// The screen a sub-menu button opens.
enum class Screen {
    Lesson, // Form2, the lesson page viewer
    Speed, // Form3, cutting speed and the Vdn-diagram
    Machining, // Form5, demonstrations and pictures
    Tables, // Form8, reference tables and the fit calculator
};

// What is prepared before that screen is shown.
enum class SetUp {
    TurningToolPanels,
    MillingCutterPanels,
    PicturePage,
    ClimbMilling,
    CuttingSpeedChapter,
    VdnChapter,
    VdnDiagram,
    SpeedTables,
    SpeedTablesWithoutScroll, // the speed tables without their column scroll bar
    ReamingDrillTable,
    DrillReamerPictures,
    ThreadTextPages,
    FitTextPages,
    FitTables, // the fit text pages, then the fit-table set-up
    TablesForm,
};

// A chapter ends in its own quiz; a follower (a table, picture or
// demonstration) belongs to the chapter of its topic.
enum class RowKind { Chapter, Follower };

// The help panel's line beside a button; `second`, when not empty, is
// printed on the same line at kDescriptionSecondX.
struct Description {
    int x;
    int y;
    QStringView text;
    QStringView second = {};
};
constexpr int kDescriptionSecondX = 6500;

// One lesson button of a subject's sub-menu. A row sets its fields by
// name, and every one of them: only the description's second part has a
// default, so a row that leaves a field out draws the compiler's warning.
struct LessonEntry {
    state::Subject subject;
    int button; // N of the sub-menu's CommandN: 1 to 6 or 9
    QStringView caption;
    int top; // the button's Top; its Left is kLessonButtonLeft
    state::ChapterId chapter; // the session's chapter when the screen opens
    Screen screen;
    SetUp setUp;
    RowKind kind;
    state::QuizTopic topic; // the quiz topic of the chapter, or the one it follows
    Description description;

    bool isChapter() const { return kind == RowKind::Chapter; }
};
constexpr int kLessonButtonLeft = 480;

// Every visible lesson button of every subject, top to bottom per subject.
std::span<const LessonEntry> lessonCatalogue();
// The rows of one subject, top to bottom; empty for no subject.
std::vector<LessonEntry> lessonsOf(state::Subject subject);
// The row of a chapter; null for a chapter no button opens. A chapter
// that two subjects list gives the first subject's row.
const LessonEntry* catalogueRow(state::ChapterId chapter);

struct Subject {
    state::Subject key;
    QStringView mainMenuButton; // control name on the main menu
    QStringView caption; // its caption
    QStringView heading; // the sub-menu's spaced heading, blanks included
    bool sixLast; // the sub-menu sets button 9 before button 6
};
std::span<const Subject> subjects();
// Null for no subject.
const Subject* subject(state::Subject key);

// One row of the main menu: its button and its subject, whose chapters must
// all be done for the row to count as done. The results row has none.
struct MainMenuRow {
    QStringView control;
    QStringView caption;
    state::Subject subject; // None for the results table
};
std::span<const MainMenuRow> mainMenuRows();
constexpr int kMainMenuRowCount = 6;
// The six buttons stand in one column, Arial bold 14.25, tab index = row.
constexpr int kMainMenuButtonLeft = 360;
constexpr int kMainMenuButtonWidth = 2895;
constexpr int kMainMenuButtonHeight = 495;
constexpr int mainMenuButtonTop(int row) { return 1080 + 840 * row; }

// A button as a subject leaves it on the sub-menu. A hidden button keeps
// the caption and place that the previous subject gave it: only `visible`
// counts then.
struct ButtonSetting {
    int button; // N of CommandN
    bool visible;
    bool enabled;
    QStringView caption;
    int left;
    int top;
};

// The nine buttons of the sub-menu for a subject, in the order they are set.
std::vector<ButtonSetting> subMenuLayout(state::Subject subject);

// Fixed size and tab order of the sub-menu's buttons.
struct ButtonFrame {
    int width;
    int height;
    int tabIndex;
};
ButtonFrame subMenuButtonFrame(int button);

} // namespace menus
