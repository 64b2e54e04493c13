#pragma once
// What one screen may ask of another. A screen never reaches into another
// screen's controls: it asks the stage for the screen that offers an intent
// (`stage()->intent<LoginIntents>()`) and calls it. Each interface names the
// one screen that offers it, and every screen of the program offers its
// own: a stage without it is a fault of the program's wiring.
#include "ui/palette.h"
#include "ui/screen_id.h"

#include <QSizeF>
#include <QStringView>

#include <span>

namespace ui {

class LoginIntents {
public:
    static constexpr ScreenId kScreen = ScreenId::Login;
    virtual void showAbout() = 0;

protected:
    ~LoginIntents() = default;
};

class SubMenuIntents {
public:
    static constexpr ScreenId kScreen = ScreenId::SubMenu;
    // Lays out the sub-menu of `subject` and shows it. `subject` is a
    // subject's main-menu row, state::subjectNumber (ui cannot name the key).
    virtual void showSubject(int subject) = 0;
    // The Help button starts again from its first step.
    virtual void resetHelp() = 0;

protected:
    ~SubMenuIntents() = default;
};

// One tool panel of the lesson screen as a chapter opens: picture, name,
// material and the caption of the toggle button.
struct ToolPanelSetting {
    QStringView picture;
    QStringView name;
    QStringView material;
    QStringView toggleCaption;
};

// What the sub-menu sets on the hidden lesson screen before it shows it.
class LessonIntents {
public:
    static constexpr ScreenId kScreen = ScreenId::Lesson;
    // The name and material boxes of the tool panels start white.
    virtual void whitenToolPanels() = 0;
    // The screen's background, a palette number.
    virtual void setLessonBackground(Palette colour) = 0;
    // Panel 1 to 3: its picture centred in its column, its name and
    // material boxes and its toggle caption, all shown.
    virtual void setUpToolPanel(int panel, const ToolPanelSetting& setting) = 0;
    // Picture box 1 to 3 sized to its picture and without a border; an
    // empty file keeps the picture it has. Centred on (x, y) and shown.
    virtual void placePicture(int box, QStringView file, double x, double y) = 0;
    // Sized to its picture, without a border, hidden.
    virtual void hidePicture(int box) = 0;
    // The name and material boxes and the panel buttons hidden.
    virtual void hidePanelControls() = 0;
    // The panel buttons and the four page buttons shown.
    virtual void showPageButtons() = 0;
    // The ISO table viewer: Help and "Vorige Menu" only, the table
    // switches and both scroll bars shown, grey background.
    virtual void setUpFitTables() = 0;
    // The page the chapter opens on, from 0.
    virtual void openAt(int page) = 0;
    // The chapter has just been opened from the sub-menu: its first page
    // is drawn as on a first arrival.
    virtual void chapterOpened() = 0;

protected:
    ~LessonIntents() = default;
};

class MachiningIntents {
public:
    static constexpr ScreenId kScreen = ScreenId::Machining;
    // Reads the pupil's own record again and hides the demonstration
    // controls, so the results table stands alone on the screen when it is
    // shown next. False when the pupil cancelled the reading: nothing is to
    // be shown then.
    virtual bool prepareResultsTable() = 0;
    // The caption of the demonstration's "Bewerk" button.
    virtual void setDemoButtonCaption(QStringView caption) = 0;
    // Pages 2 and 4, the annotated pictures: no tool picture and no button;
    // the legend in 12 point black.
    virtual void preparePicturePage() = 0;
    // Page 5, climb and conventional milling: the climb-milling picture at
    // (500, 300) and the button offering the conventional run.
    virtual void prepareClimbMilling() = 0;
    // Page 1: the chuck frames, the tool of `demo` (1 to 6: 2 x (panel - 1)
    // + material) at (6000, 3500) and the "Bewerk" button shown and enabled;
    // the screen's "Bewerk" then runs that tool.
    virtual void prepareTurningDemo(int demo) = 0;
    // Page 3: the cutter of `demo` centred on (7800, 3150), no button.
    virtual void prepareCutterPage(int demo) = 0;
    // The pace of the demonstrations: 0 a pause of its own per step, a
    // positive number that many passes of a counting loop, below 0 none.
    virtual void setPace(double pace) = 0;

protected:
    ~MachiningIntents() = default;
};

class QuizIntents {
public:
    static constexpr ScreenId kScreen = ScreenId::Quiz;
    // Readies the hidden quiz screen for a new quiz of `topic`, a quiz
    // topic's number (state::topicNumber; ui cannot name the key): a
    // clean screen, no picture, the three answers shown and unchosen, the
    // "Volgende Vraag" button without Help, no answer or order left from an
    // earlier quiz, question 1 of the topic. The scroll bars as the topic's
    // figure questions need them: hidden, except that the ISO fits topic
    // keeps their visibility and gets its table's ranges (columns 0 to 6,
    // large change 2; rows 0 to 9, large change 3); the cutting-speed topic
    // gets its table's, columns 0 to 3 and rows 0 to 13 (large change 5); the
    // Vdn-diagram topic both bars 500 to 5900 (small change 15, large 150) at
    // 1000 and the hidden green speed line (questionPicture), yellow diameter line
    // (diameterLine) and grey diagram box (diagramBox). No scroll-change handler
    // runs while the bars are written. Called through ui::toQuiz.
    virtual void startQuiz(int topic) = 0;

protected:
    ~QuizIntents() = default;
};

// The scroll-bar properties an opener writes, one at a time, in its own order.
enum class ScrollField { Min, Max, SmallChange, LargeChange, Value };
struct ScrollWrite {
    ScrollField field;
    int value;
};

// The controls of the cutting-speed screen that the sub-menu sets, by role
// (the screen's role table names each one's objectName).
enum class SpeedControl {
    NextButton,
    BackButton,
    HelpButton,
    PreviousMenuButton,
    RoughingButton,
    FinishingButton,
    SpeedLineBox,
    DiameterLineBox,
    DiagramBox,
    SpareBox,
    ColumnBar,
    RowBar,
};

// A line box of the Vdn chapters (the green speed line, the yellow diameter
// line) or the diagram box, as an opener sets it: picture cleared, AutoRedraw,
// size, background colour, moved.
struct SpeedBoxSetting {
    bool clearPicture;
    bool autoRedraw;
    double width;
    double height;
    int backColour;
    double left;
    double top;
};

// What the sub-menu sets on the hidden cutting-speed screen before it shows
// it, one property at a time, so each preparation keeps its own order.
class SpeedIntents {
public:
    static constexpr ScreenId kScreen = ScreenId::Speed;
    virtual void setSpeedBackground(Palette colour) = 0;
    virtual void setSpeedForeground(Palette colour) = 0;
    virtual void setSpeedVisible(SpeedControl control, bool visible) = 0;
    virtual void setSpeedEnabled(SpeedControl control, bool enabled) = 0;
    // The column bar (horizontal) or the row bar.
    virtual void setSpeedScroll(bool horizontal, ScrollField field, int value) = 0;
    // The writes in their order with the bar's change handler quiet: a
    // value the new range moves runs none of the screen's handling.
    virtual void setSpeedScrollRange(bool horizontal, std::span<const ScrollWrite> writes) = 0;
    // Picture box 1 to 4: AutoSize and border, then the picture by file name
    // ("" clears it), then Top and Left.
    virtual void loadSpeedPicture(int box, bool autoSize, bool border, QStringView file, double left, double top) = 0;
    virtual void setUpSpeedBox(int box, const SpeedBoxSetting& setting) = 0;
    virtual void setSpeedCaption(int button, QStringView caption) = 0;
    // The page the chapter or table opens on; no page drawn before it.
    virtual void openAt(int page) = 0;

protected:
    ~SpeedIntents() = default;
};

// The controls of the reference tables screen that the sub-menu sets: the
// four table buttons, the page's picture and the scroll bar that pages the
// tables.
enum class TablesControl { TableButton1, TableButton2, TableButton3, TableButton4, PagePicture, PageBar };

class TablesIntents {
public:
    static constexpr ScreenId kScreen = ScreenId::Tables;
    virtual void setTablesVisible(TablesControl control, bool visible) = 0;
    virtual void setTablesCaption(int button, QStringView caption) = 0;
    virtual void setTablesScroll(ScrollField field, int value) = 0;
    // The writes in their order with the bar's change handler quiet.
    virtual void setTablesScrollRange(std::span<const ScrollWrite> writes) = 0;
    virtual void moveTablesScroll(double left, double top) = 0;
    // The page's picture box with AutoSize on and the picture loaded; its
    // size after.
    virtual QSizeF loadTablesPicture(QStringView file) = 0;
    virtual void moveTablesPicture(double left, double top) = 0;
    // The fit calculator opens on 25 H7/g6.
    virtual void resetFitSetting() = 0;

protected:
    ~TablesIntents() = default;
};

} // namespace ui
