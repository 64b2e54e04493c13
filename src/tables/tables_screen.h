#pragma once
// The reference tables screen: tap-drill and thread tables, the
// fit calculator and the preferred fits, one page chosen by the subject and
// lesson the sub-menu set. The sub-menu sets the controls up before it shows
// the screen. The two thread pages show one of four tables, paged by whole
// blocks of four rows with the scroll bar; rows are printed straight over
// the old ones, which the screen's opaque text replaces. The fit calculator
// steps its settings while a mark is held.
//
// | role                | objectName | what it does                              |
// |---------------------|------------|-------------------------------------------|
// | pagePicture         | Picture1   | the page's picture                        |
// | pageBar             | VScroll1   | pages the tables                          |
// | tableButton1        | Command1   | the first table or precision class        |
// | tableButton2        | Command2   | the second                                |
// | tableButton3        | Command3   | the third                                 |
// | tableButton4        | Command4   | the fourth                                |
// | helpButton          | Command10  | "Help"                                    |
// | previousMenuButton  | Command11  | "Vorige Menu"                             |
// | stepTimer           | StepTimer  | repeats a held step of the fit calculator |
//
// Handlers: paint (the screen's repaint), mouseDown and mouseUp (the fit
// calculator's marks), onTableClicked (any table button), onPageBarChanged,
// onHelpClicked, onPreviousMenuClicked.
#include "ui/screen.h"
#include "ui/screen_intents.h"

#include <memory>
#include <vector>

namespace ui {
class CommandButton;
class PictureBox;
class ScrollBar;
class Timer;
} // namespace ui

namespace tables {

class FitCalculatorPage;

class TablesScreen : public ui::Screen, public ui::TablesIntents {
public:
    TablesScreen();
    ~TablesScreen() override;

    ui::PictureBox* pagePicture;
    ui::ScrollBar* pageBar;
    ui::CommandButton* tableButton1;
    ui::CommandButton* tableButton2;
    ui::CommandButton* tableButton3;
    ui::CommandButton* tableButton4;
    ui::CommandButton* helpButton;
    ui::CommandButton* previousMenuButton;
    ui::Timer* stepTimer;

    // Which of the four tables (or precision classes) the page shows.
    int chosenTable = 0;

    void setTablesVisible(ui::TablesControl control, bool visible) override;
    void setTablesCaption(int button, QStringView caption) override;
    void setTablesScroll(ui::ScrollField field, int value) override;
    void setTablesScrollRange(std::span<const ui::ScrollWrite> writes) override;
    void moveTablesScroll(double left, double top) override;
    QSizeF loadTablesPicture(QStringView file) override;
    void moveTablesPicture(double left, double top) override;
    void resetFitSetting() override;

    // The fit calculator's page (subject 5, code 11).
    FitCalculatorPage& fitPage() { return *fitPage_; }

    void DrawTablesPage();
    // The frame of the thread page of the session's lesson (8 tap drills,
    // 9 dimensions), ending in black ink.
    void DrawThreadTableFrame();
    void SetInkBlue();
    void SetInkBlack();
    // The rows of the chosen table at the scroll bar's value, over what is
    // on screen: one routine per page kind.
    void DrawTapDrillTable();
    void DrawDimensionTable();
    void printDimensionHeader();

    // The tab stops of a tap-drill table's rows, in twips: under the second
    // and third word of its column header, and the end of a row at print
    // column 32.
    std::vector<double> tapDrillTabStops(int table);

protected:
    // A hidden screen or a lost focus ends a held step of the fit calculator.
    void hideEvent(QHideEvent* e) override;
    void changeEvent(QEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;

private:
    void paint();
    void mouseDown(int button, double x, double y);
    void mouseUp();
    void onTableClicked(int chosen);
    void changeDimensionPicture(int chosen);
    void onPageBarChanged();
    void onHelpClicked();
    void onPreviousMenuClicked();
    bool onFitCalculator() const;
    bool onPreferredFits() const;
    void drawTapDrillFrame();
    void printTapDrillHeader();
    void drawDimensionFrame();
    void leave();
    ui::CommandButton* tableButton(int n) const;

    std::unique_ptr<FitCalculatorPage> fitPage_;
};

} // namespace tables
