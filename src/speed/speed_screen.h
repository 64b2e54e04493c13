#pragma once
// The cutting-speed screen: the cutting-speed and Vdn lessons,
// the cutting-speed tables with their selection bars, the drill size before
// reaming and the Vdn diagram. The sub-menu sets the chapter (the
// session's chapter) and the controls and shows the screen; activation draws
// the page; the page buttons step the lessons; "Vorige Menu" leaves.
//
// | role               | objectName | what it does                                          |
// |--------------------|------------|-------------------------------------------------------|
// | nextButton         | Command1   | "Verder": next page                                   |
// | backButton         | Command2   | "Terug": previous page                                |
// | helpButton         | Command3   | "Help": help message of the chapter or page           |
// | previousMenuButton | Command4   | "Vorige Menu": back to the sub-menu                   |
// | roughingButton     | Command5   | the cutting-speed lesson's choice "Voordraaien"       |
// | finishingButton    | Command6   | the cutting-speed lesson's choice "Nadraaien"         |
// | columnBar          | HScroll1   | table column, or the diameter line of the Vdn diagram |
// | rowBar             | VScroll1   | table row, or the speed line of the Vdn diagram       |
// | speedLineBox       | Picture1   | the green speed line of the diagram; the carbide tool |
// |                    |            | of the lesson; the reamer table's picture             |
// | diameterLineBox    | Picture2   | the yellow diameter line of the diagram; the          |
// |                    |            | high-speed-steel tool of the lesson                   |
// | diagramBox         | Picture3   | the Vdn diagram's box                                 |
// | spareBox           | Picture4   | kept hidden                                           |
// | blinkTimer         | Timer1     | the lesson's blinking, 1000 ms, off at start          |
#include "ui/screen.h"
#include "ui/screen_intents.h"
#include "ui/wipe.h"
#include "viewer/page_host.h"

#include <QColor>

#include <optional>
#include <vector>

namespace ui {
class CommandButton;
class PictureBox;
class ScrollBar;
class Timer;
} // namespace ui

namespace viewer {
class Chapter;
}

namespace speed {

// The panel wipes of the two lessons: forward and back, the cutting-speed
// lesson's and the Vdn lesson's.
enum class WipeKind {
    Forward,
    Back,
    ForwardVdn,
    BackVdn,
    // How many wipes there are; never a wipe. A wipe added above it without
    // its name does not compile.
    WipeKindCount
};

// One wipe of the text panel: its band, its two pass colours and whether
// the button bar is drawn after it.
struct PanelWipe {
    ui::WipeBand band;
    QColor first;
    QColor second;
    bool buttonBar;
};
// The wipe of `kind` on `page`; none where the page is not wiped.
std::optional<PanelWipe> panelWipe(WipeKind kind, int page);

class SpeedScreen : public ui::Screen, public ui::SpeedIntents, public viewer::PageHost {
public:
    SpeedScreen();

    ui::CommandButton* nextButton;
    ui::CommandButton* backButton;
    ui::CommandButton* helpButton;
    ui::CommandButton* previousMenuButton;
    ui::CommandButton* roughingButton;
    ui::CommandButton* finishingButton;
    ui::ScrollBar* columnBar;
    ui::ScrollBar* rowBar;
    ui::PictureBox* speedLineBox;
    ui::PictureBox* diameterLineBox;
    ui::PictureBox* diagramBox;
    ui::PictureBox* spareBox;
    ui::Timer* blinkTimer;

    // Screen-level fields, kept for the whole run.
    int roughFinishChoice = 0; // the lesson's choice: 0 roughing, 1 finishing
    int toolMaterialChoice = 0; // 0 high-speed steel, 1 carbide
    int blinkPhase = 0; // the lesson timer's blink toggle
    int lastColumnValue = 0; // the values the selection on the screen was drawn at
    int lastRowValue = 0;

    // --- the page cursor of the open chapter (PageHost) ---
    // The page on the screen or about to be drawn, from 0.
    int currentPage() const override { return currentPage_; }
    // The page the lesson drew last; 0 when the chapter was opened.
    int previousPage() const override { return previousPage_; }
    // The lesson has drawn the current page.
    void pageDrawn() override { previousPage_ = currentPage_; }

    // --- the rest of PageHost ---
    ui::Screen& pageScreen() override { return *this; }
    void wipe(viewer::WipeStyle style, viewer::WipeKind kind) override;
    ui::PictureBox* picture(int n) const override { return box(n); }
    void setBackEnabled(bool enabled) override;
    void resumeAt(int page) override;

    // --- the paint hold ---
    // A lesson step that shows or hides controls keeps the page it drew:
    // the canvas holds it, and a Paint that drew the page again would
    // restart the blinking marks. The hold lasts over every Paint until the
    // page is drawn anew (RedrawPage, the next cutting-speed page, the next
    // activation) or the chapter is left.
    void holdPaints() { paintsHeld_ = true; }
    void releasePaints() { paintsHeld_ = false; }
    bool paintsHeld() const { return paintsHeld_; }

    // --- the page engine ---
    void RedrawPage();
    void ShowPageContent();
    void DrawTableBars();
    // The filled box of the button bar under the page buttons.
    void drawButtonBar();
    // The table of the chapter, with blinkPhase reset as every table draw does.
    void TurnMillSpeedTable();
    void VdnDiagram();

    // --- handlers, public so the lessons and tests reach them as the user does ---
    void onNextClicked();
    void onBackClicked();
    void onHelpClicked();
    void onPreviousMenuClicked();
    // The cutting-speed lesson's choices: roughing or finishing, and on page
    // 4 the carbide (speedLineBox) or high-speed-steel (diameterLineBox) tool.
    void onRoughingClicked();
    void onFinishingClicked();
    void onSpeedLineBoxClicked();
    void onDiameterLineBoxClicked();
    void onColumnBarChanged();
    void onRowBarChanged();

    // --- SpeedIntents ---
    void setSpeedBackground(ui::Palette colour) override;
    void setSpeedForeground(ui::Palette colour) override;
    void setSpeedVisible(ui::SpeedControl control, bool visible) override;
    void setSpeedEnabled(ui::SpeedControl control, bool enabled) override;
    void setSpeedScroll(bool horizontal, ui::ScrollField field, int value) override;
    void setSpeedScrollRange(bool horizontal, std::span<const ui::ScrollWrite> writes) override;
    void loadSpeedPicture(int box, bool autoSize, bool border, QStringView file, double left, double top) override;
    void setUpSpeedBox(int box, const ui::SpeedBoxSetting& setting) override;
    void setSpeedCaption(int button, QStringView caption) override;
    void openAt(int page) override;

private:
    // The controls in the order they stack, and their handlers.
    void addButtons();
    void addBoxesAndBars();
    void connectHandlers();
    // The chapter steps `by` pages from the current one and draws the page.
    void step(int by);
    // The open lesson's chapter through the chapter runner.
    void runChapter();
    viewer::Chapter& registeredChapter(const viewer::ChapterRow& row);
    void activate();
    void paint();
    void drawLessonPage(state::ChapterId lesson, int page);
    void chosenCellMarks();
    void dataBox(QStringView diameter, QStringView speed);
    void panelAsEntered();
    void runWipe(WipeKind kind);
    void onBlinkTimer();
    void choose(bool tool, int value);
    ui::Control* control(ui::SpeedControl c) const;
    ui::PictureBox* box(int n) const;

    int currentPage_ = 0;
    int previousPage_ = 0;
    bool paintsHeld_ = false;
};

} // namespace speed
