#pragma once
// The lesson screen: the page engine every chapter runs in. It
// steps the pages with "Verder" and "Terug", redraws the page on activation
// and paint, leaves the chapter with "Vorige Menu", and holds the tool
// panels, picture boxes, table switches and scroll bars the chapters use.
//
// | role                                 | objectName         | what it does                                     |
// |--------------------------------------|--------------------|--------------------------------------------------|
// | firstPicture, secondPicture,         | Picture1 - Picture3| tool panel pictures 1 to 3; the chapters'        |
// | thirdPicture                         |                    | picture places (`picture(box)`)                  |
// | firstFrameStore, secondFrameStore    | Picture4, Picture5 | hidden frame stores of the animations            |
// | left/middle/rightMaterialBox         | Text1 - Text3      | material boxes of tool panels 1 to 3             |
// | left/middle/rightNameBox             | Text4 - Text6      | name boxes of tool panels 1 to 3                 |
// | left/middle/rightDemoButton          | Command1/3/5       | "Bewerk": the tool's machining demonstration     |
// | left/middle/rightToggleButton        | Command2/4/6       | the panel's other tool material                  |
// | helpButton                           | Command7           | "Help": help for the page                        |
// | previousMenuButton                   | Command8           | "Vorige Menu": leave the chapter                 |
// | nextButton                           | Command9           | "Verder": next page                              |
// | backButton                           | Command10          | "Terug": previous page                           |
// | shaftsButton, holesButton            | Command11/12       | "assen" / "GATEN": the ISO table shown           |
// | columnBar, rowBar                    | HScroll1, VScroll1 | column and row highlight of the ISO table viewer |
// | blinkTimer                           | Timer1             | blinking of the tool panels, 1000 ms, off at     |
// |                                      |                    | start                                            |
#include "viewer/chapter_table.h"
#include "viewer/page_help_texts.h"
#include "viewer/page_host.h"
#include "viewer/page_redraw.h"

#include <QImage>

#include "ui/screen.h"
#include "ui/screen_intents.h"

#include <array>
#include <optional>

namespace ui {
class CommandButton;
class PictureBox;
class ScrollBar;
class TextBox;
class Timer;
} // namespace ui

namespace viewer {

class Chapter;

class LessonScreen : public ui::Screen, public ui::LessonIntents, public PageHost {
public:
    LessonScreen();

    ui::PictureBox* firstPicture;
    ui::PictureBox* secondPicture;
    ui::PictureBox* thirdPicture;
    ui::PictureBox* firstFrameStore;
    ui::PictureBox* secondFrameStore;
    ui::TextBox* leftMaterialBox;
    ui::TextBox* middleMaterialBox;
    ui::TextBox* rightMaterialBox;
    ui::TextBox* leftNameBox;
    ui::TextBox* middleNameBox;
    ui::TextBox* rightNameBox;
    ui::CommandButton* leftDemoButton;
    ui::CommandButton* leftToggleButton;
    ui::CommandButton* middleDemoButton;
    ui::CommandButton* middleToggleButton;
    ui::CommandButton* rightDemoButton;
    ui::CommandButton* rightToggleButton;
    ui::CommandButton* helpButton;
    ui::CommandButton* previousMenuButton;
    ui::CommandButton* nextButton;
    ui::CommandButton* backButton;
    ui::CommandButton* shaftsButton;
    ui::CommandButton* holesButton;
    ui::ScrollBar* columnBar;
    ui::ScrollBar* rowBar;
    ui::Timer* blinkTimer;

    // Picture place 1 to 5, by the box number of a page table (1 to 3 are
    // also the tool panels' pictures).
    ui::PictureBox* picture(int box) const { return pictures_.at(box); }
    // For what is done to all of them: the six boxes of the tool panels (1
    // to 3 the material boxes, 4 to 6 the name boxes) and the buttons by
    // their place in the role table (1 to 6 the panels' buttons, 7 "Help",
    // 8 "Vorige Menu", 9 "Verder", 10 "Terug", 11 and 12 the ISO tables).
    ui::TextBox* panelBox(int n) const { return texts_.at(n); }
    ui::CommandButton* button(int n) const { return commands_.at(n); }
    // The boxes and buttons of tool panel 1 to 3 (left to right).
    ui::TextBox* materialBox(int panel) const { return texts_.at(panel); }
    ui::TextBox* nameBox(int panel) const { return texts_.at(panel + 3); }
    ui::CommandButton* demoButton(int panel) const { return commands_.at(2 * panel - 1); }
    ui::CommandButton* toggleButton(int panel) const { return commands_.at(2 * panel); }

    // Screen-level fields, kept while the program runs.
    int itemSelector = 0; // ISO table shown: 1 shafts, any other value holes; 0 not chosen yet
    int toolPanel = 0; // the turning chapter's panel (1 to 3) that its toggles change
    int lastColumnMark = 0; // the column whose highlight is on the screen
    int lastRowMark = 0; // the row whose highlight is on the screen
    int drawnTableMark = 0; // 1 while the help's look-up mark is on the ISO table

    // --- the page cursor of the open chapter ---
    // The page on the screen or about to be drawn, from 0.
    int currentPage() const { return currentPage_; }
    // The page the last chapter call drew; 0 after an activation.
    int previousPage() const { return previousPage_; }
    // The chapter stands on `page` as drawn: its next call is a repaint.
    void standOn(int page) { currentPage_ = previousPage_ = page; }
    // The chapter call has drawn the current page.
    void pageDrawn() { previousPage_ = currentPage_; }
    // True while the thread-table pointing exercise waits for a press.
    bool pointing() const { return pointing_; }
    void setPointing(bool waiting) { pointing_ = waiting; }
    // The face a tool panel (1 to 3) of the turning or milling chapter
    // shows: 1 its first picture (high-speed steel), 2 its second; null for
    // another subject or panel. Setting up a panel puts it on its first face.
    int* toolPanelMaterial(state::Subject subject, int panel);
    const int* toolPanelMaterial(state::Subject subject, int panel) const
    {
        return const_cast<LessonScreen*>(this)->toolPanelMaterial(subject, panel);
    }

    // --- procedures the chapters call ---
    void wipeForward(); // wipe of the text band, bottom to top
    void wipeBack(); // the same, top to bottom
    void RedrawLessonPage();
    // The resting colours of the panels' boxes: names light blue, materials light red.
    void ResetToolBoxColors();
    // The ISO chapter's right-hand box swept grey and back to white.
    void sweepIsoBox();
    // Leaving `page` of the ISO chapter: the help's look-up mark of that
    // page, when it is on the table, is drawn once more (which removes it).
    void removeLookupMark(int page);
    // The flood fill every screen offers; the one of src/ui.
    void Paint(ui::Canvas& canvas, double x, double y, const QColor& fillColor, int fillStyle,
        const QColor& borderColor, int flags);

    // --- LessonIntents ---
    void whitenToolPanels() override;
    void setLessonBackground(ui::Palette colour) override;
    void setUpToolPanel(int panel, const ui::ToolPanelSetting& setting) override;
    void placePicture(int box, QStringView file, double x, double y) override;
    void hidePicture(int box) override;
    void hidePanelControls() override;
    void showPageButtons() override;
    void setUpFitTables() override;
    void openAt(int page) override;
    void chapterOpened() override;

    // --- the reference tables of the lesson pages; each ends ready for
    // the page text (see page_tables.h) ---
    void PageTapDrillTable();
    void PageSocketScrewTable();
    void PageHexBoltTable();
    void PageTrapezoidalThreadTable();
    void PageMetricThreadTable();
    // The half of `itemSelector`; in the table viewer with both highlights
    // at the scroll bars' values. No look-up mark is left on it.
    void PageIsoFitsTable();
    // The table viewer's worked example beside the ISO table, drawn by the
    // ISO chapter; without it the example's area is white.
    void IsoLookupExample();

    // An element of the page redraw: the screen draws the page frames and
    // the reference tables itself, and hands every other element to the
    // plan's chapter, `owner` (Chapter::drawElement).
    void drawElement(Element e, const ChapterRow* owner);

    // --- PageHost (the cursor and picture(n) above serve it too) ---
    ui::Screen& pageScreen() override { return *this; }
    void wipe(WipeStyle style, WipeKind kind) override;
    void setBackEnabled(bool enabled) override;
    void resetToolPanels() override;
    void sweepBox() override { sweepIsoBox(); }
    void hideToolPanels() override;

private:
    // --- the controls ---
    void addPanelControls();
    void addButtons();
    void addTableViewerControls();
    void nameControls();
    void connectHandlers();

    // --- drawing the page ---
    void drawPlan(const std::vector<RedrawStep>& plan, const ChapterRow* owner);
    bool drawScreenElement(Element e);

    void activate();
    void paint();
    void onPreviousMenuClicked();
    void onNextClicked();
    void onBackClicked();
    void releaseLeftPictures();
    void step(Step direction);

    // --- page help ---
    void onHelpClicked();
    void ShowPageHelp();
    void TurningToolsHelp();
    void MillingHelp();
    void DrillingReamingHelp();
    void ThreadLessonsHelp();
    void FitLessonsHelp();
    // Shows the message for the page on the screen and returns what the
    // press comes to, for the procedures with an effect to carry out.
    std::optional<PageHelp> showHelpMessage();
    // The hand tap under the machine tap of the tapping chapter.
    void showHandTap();
    // The look-up mark on the ISO table, drawn again to remove it.
    void toggleLookupMark();

    void onShaftsClicked();
    void onHolesClicked();
    void switchIsoTable(int selector);
    void onColumnBarChanged();
    void onRowBarChanged();
    void onScreenPressed(int button, int shift, double x, double y);
    void CheckThreadTableClick();

    int currentPage_ = 0;
    int previousPage_ = 0;
    bool pointing_ = false;
    std::array<int, 4> turningMaterials_ {}; // 1..3
    std::array<int, 4> millingMaterials_ {}; // 1..3
    // Where the last press on the screen was, for the pointing exercise.
    double clickX_ = 0;
    double clickY_ = 0;

    std::array<ui::PictureBox*, 6> pictures_ {};
    std::array<ui::TextBox*, 7> texts_ {};
    std::array<ui::CommandButton*, 13> commands_ {};
};

// A picture from the picture folder; null when the file is missing.
QImage loadPicture(QStringView file);

} // namespace viewer
