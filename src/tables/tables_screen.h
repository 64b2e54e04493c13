#pragma once
// The reference tables screen ("Form8"): tap-drill and thread tables, the
// fit calculator and the preferred fits, one page chosen by the subject and
// lesson the sub-menu set. The sub-menu sets the controls up before it shows
// the screen. The two thread pages show one of four tables, paged by whole
// blocks of four rows with the scroll bar; rows are printed straight over
// the old ones, which the screen's opaque text replaces. The fit calculator
// steps its settings while a mark is held.
//
// | control             | role                                      |
// |---------------------|-------------------------------------------|
// | Picture1            | the page's picture                        |
// | VScroll1            | pages the tables                          |
// | Command1 - Command4 | the four tables or precision classes      |
// | Command10 "Help"    | help                                      |
// | Command11           | "Vorige Menu"                             |
// | StepTimer           | repeats a held step of the fit calculator |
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

    ui::PictureBox* Picture1;
    ui::ScrollBar* VScroll1;
    ui::CommandButton* Command1;
    ui::CommandButton* Command2;
    ui::CommandButton* Command3;
    ui::CommandButton* Command4;
    ui::CommandButton* Command10;
    ui::CommandButton* Command11;
    ui::Timer* StepTimer;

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
    void DrawThreadTableFrame();
    void SetInkBlue();
    void SetInkBlack();
    // The rows of the chosen table at the scroll bar's value, over what is
    // on screen: one routine per page kind.
    void DrawTapDrillTable();
    void DrawDimensionTable();
    void printDimensionHeader();

    // The tab stops of the tap-drill rows, in twips: under "Spoed", under
    // "Boormaat", and the end of a row at print column 32.
    std::vector<double> tapDrillTabStops();

protected:
    // A hidden screen or a lost focus ends a held step of the fit calculator.
    void hideEvent(QHideEvent* e) override;
    void changeEvent(QEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;

private:
    void Form_Paint();
    void Form_MouseDown(int button, double x, double y);
    void Form_MouseUp();
    void tableButton(int chosen);
    void changeDimensionPicture(int chosen);
    void VScroll1_Change();
    void Command10_Click();
    void Command11_Click();
    bool onFitCalculator() const;
    bool onPreferredFits() const;
    void leave();
    ui::CommandButton* button(int n) const;

    std::unique_ptr<FitCalculatorPage> fitPage_;
};

} // namespace tables
