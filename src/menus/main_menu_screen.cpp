/*
 * Builds the main menu's controls once in the constructor and redraws its whole face on every
 * paint. The constructor makes six row buttons from the catalogue's rows, and those with a subject
 * share one handler that receives the subject. Each paint calls DrawMainMenu: on its first run it
 * whitens the other screens, then it draws the bands, the footer, the mark boxes, the marks and,
 * once Help has been pressed, the topics panel. The MenuHelp counter links the Help button to that
 * redraw. It is reset when a subject opens or the pupil stops, so the next paint leaves the panel
 * out and enables Help again.
 */
#include "menus/main_menu_screen.h"

#include "menus/catalogue.h"
#include "menus/marks.h"
#include "menus/menu_drawing.h"
#include "menus/menu_help.h"
#include "menus/menu_texts.h"
#include "menus/navigation.h"
#include "state/session.h"
#include "state/shared_texts.h"
#include "ui/brand_pictures.h"
#include "ui/controls.h"
#include "ui/palette.h"
#include "ui/screen_intents.h"
#include "ui/stage.h"
#include "ui/title_panel.h"

namespace menus {

namespace {

using ui::colour;
using ui::Palette;
using ui::ScreenId;

// The screens whose background the one-time set-up makes white, in order.
constexpr std::array<ScreenId, 5> kWhiteScreens {
    ScreenId::MainMenu, ScreenId::Lesson, ScreenId::Speed, ScreenId::SubMenu, ScreenId::Machining};

} // namespace

MainMenuScreen::MainMenuScreen()
    : ui::Screen(ui::ScreenId::MainMenu)
{
    setWindowTitle(texts::kMainMenuTitle.toString());
    canvas().setFontName(QStringLiteral("MS Sans Serif"));
    canvas().setFontBold(true);

    const auto menuRows = mainMenuRows();
    // The rows follow mainMenuRows in order, so a row's index is also its tab index and its slot
    // in rows_. The named members below take rows 0 to 5 in that order.
    for (int row = 0; row < kMainMenuRowCount; ++row) {
        const MainMenuRow& r = menuRows[row];
        auto* b = addButton(r.control.toString(), kMainMenuButtonLeft, mainMenuButtonTop(row), kMainMenuButtonWidth,
            kMainMenuButtonHeight, r.caption.toString());
        b->setFont(QStringLiteral("Arial"), 14.25, true);
        b->setTabIndex(row);
        rows_[row] = b;
        // A row whose subject is None gets no handler here. The results button's handler is set
        // after the loop in any case.
        if (r.subject != state::Subject::None)
            b->onClick = [this, subject = r.subject] { onSubjectClicked(subject); };
    }
    turningButton = rows_[0];
    millingButton = rows_[1];
    drillingButton = rows_[2];
    threadsButton = rows_[3];
    fitsButton = rows_[4];
    resultsButton = rows_[5];

    // Stop and Help take tab indices 6 and 7, after the six rows.
    stopButton = addButton(QStringLiteral("hoofdstoppen"), 7920, 6500, 1455, 375, texts::kStopCaption.toString());
    stopButton->setFont(QStringLiteral("Arial"), 8.25, true);
    stopButton->setTabIndex(6);
    helpButton = addButton(QStringLiteral("hoofdhelp"), 6960, 6500, 975, 375, texts::kHelpCaption.toString());
    helpButton->setFont(QStringLiteral("Arial"), 8.25, true);
    helpButton->setTabIndex(7);

    logoImage = addImage(QStringLiteral("Image1"), 4920, 6300, 1350, 750);
    logoImage->setPicture(ui::emblemPicture(143, 91));

    onPaint = [this] { paint(); };
    resultsButton->onClick = [this] { onResultsClicked(); };
    stopButton->onClick = [this] { onStopClicked(); };
    helpButton->onClick = [this] { onHelpClicked(); };
    logoImage->onClick = [this] { onLogoClicked(); };
}

// The main menu draws on every paint.
void MainMenuScreen::paint() { DrawMainMenu(); }

void MainMenuScreen::DrawMainMenu()
{
    auto& c = canvas();
    // The hourglass stays up for the whole redraw and is put back at the end.
    setMousePointer(PointerHourglass);
    // Only the first draw sets the colours. InitMenuColours also resets help_, so running it on
    // every paint would drop the help panel each time.
    if (!coloursSet_)
        InitMenuColours();
    // Without a stage the menu draws on its own and hides no other screen.
    if (stage())
        stage()->screen(ScreenId::Login)->hide();

    drawBandsAndTitle();
    drawFooter();
    // All six mark boxes are filled before drawMarks, so each tick or cross lands on top of its
    // box's grey face.
    for (int row = 0; row < kMainMenuRowCount; ++row)
        fillBoxes(c, mainMenuMarkBox(row));
    drawMarks();
    // drawRowMarks leaves the width at kMarkLineWidth, and this puts it back to 1.
    c.setDrawWidth(1);

    // From the first press on, a redraw draws the panel again and leaves Help as it is. At step 0
    // Help is enabled again, which undoes the disabling that the third press caused.
    if (help_.panelShown())
        DrawMainMenuHelpPanel();
    else
        helpButton->setEnabled(true);

    setMousePointer(PointerNormal);
}

void MainMenuScreen::InitMenuColours()
{
    // Without a stage only this screen turns white.
    coloursSet_ = true;
    help_.reset();
    if (!stage()) {
        setBackColor(colour(Palette::white));
        return;
    }
    for (ScreenId id : kWhiteScreens)
        stage()->screen(id)->setBackColor(colour(Palette::white));
    stage()->intent<ui::LessonIntents>().whitenToolPanels();
}

void MainMenuScreen::drawBandsAndTitle()
{
    auto& c = canvas();
    c.setDrawWidth(2);
    // Each filled line is a rectangle from corner to corner in twips: a grey band from 0 to 800, a
    // black rule, another black rule, and a grey footer band from 6100 to 7200.
    c.line(0, 0, 9600, 800, colour(Palette::lightGrey), ui::BoxKind::BoxFilled);
    c.line(0, 815, 9600, 830, colour(Palette::black), ui::BoxKind::BoxFilled);
    c.line(0, 6070, 9600, 6085, colour(Palette::black), ui::BoxKind::BoxFilled);
    c.line(0, 6100, 9600, 7200, colour(Palette::lightGrey), ui::BoxKind::BoxFilled);
    c.setDrawWidth(1);

    ui::DrawTitlePanel(c, state::titleLine());
}

void MainMenuScreen::drawFooter()
{
    auto& c = canvas();
    ui::DrawBevelledPanel(c, 160, 6280, 4210, 7060);

    // The bevelled name frame just drawn leaves the print position to the right of text column 3.
    // printFooter needs that, so its tab starts a new line.
    printFooter(c);

    ui::Draw3DRaised(c, 6730, 6250, 9540, 7090);
    ui::Draw3DSunken(c, 6760, 6280, 9510, 7060);
    c.setDrawWidth(1);

    ui::DrawBevelledPanel(c, 4530, 6280, 6470, 7060);
}

void MainMenuScreen::drawMarks() { drawRowMarks(canvas(), mainMenuMarks(state::session().shownRecord())); }

void MainMenuScreen::DrawMainMenuHelpPanel()
{
    auto& c = canvas();
    c.setDrawWidth(kTopicsPanelLineWidth);
    const auto panel = mainMenuHelpPanel();
    // Every entry except the last is printed with printOn, which keeps the print position on the
    // line. The last uses print, which ends the line, so currentY afterwards is where the next
    // line would start.
    auto printLine = [&c](const std::vector<PanelEntry>& entries, double y) {
        for (size_t i = 0; i < entries.size(); ++i) {
            c.setCurrentX(entries[i].x);
            c.setCurrentY(y);
            if (i + 1 < entries.size())
                c.printOn(entries[i].text.toString());
            else
                c.print(entries[i].text.toString());
        }
    };
    for (const TopicsPanelRow& row : panel) {
        // A span over the single box lets fillBoxes be reused.
        fillBoxes(c, std::span(&row.box, 1));
        c.setFontSize(kTopicsPanelFontSize);
        c.setForeColor(colour(Palette::black));
        printLine(row.firstLine, row.firstLineY);
        if (!row.secondLine.empty())
            printLine(row.secondLine, c.currentY() - kSecondLineRaise);
    }
}

void MainMenuScreen::onHelpClicked()
{
    // MainMenuHelp raises the count. Press 1 draws the panel, press 2 shows the marks legend, and
    // press 3 shows the last message and disables Help.
    const HelpStep step = MainMenuHelp(help_);
    if (step.drawPanel)
        DrawMainMenuHelpPanel();
    if (step.disableHelp)
        helpButton->setEnabled(false);
}

void MainMenuScreen::onSubjectClicked(state::Subject subject)
{
    setMousePointer(PointerHourglass);
    // Help starts again when the pupil comes back from the sub-menu.
    help_.reset();
    // The sub-menu receives the subject as its number.
    stage()->intent<ui::SubMenuIntents>().showSubject(state::subjectNumber(subject));
    setMousePointer(PointerNormal);
}

void MainMenuScreen::onResultsClicked()
{
    // The pupil's own record is read again first; a cancelled reading keeps
    // the main menu.
    if (!stage()->intent<ui::MachiningIntents>().prepareResultsTable())
        return;
    // The results table is opened before the Machining screen is shown.
    openResultsTable();
    stage()->screen(ScreenId::Machining)->show();
}

void MainMenuScreen::onStopClicked()
{
    help_.reset();
    // This screen hides before the login screen shows, and the help count starts again for the
    // next pupil.
    hide();
    stage()->screen(ScreenId::Login)->show();
}

void MainMenuScreen::onLogoClicked() { stage()->intent<ui::LoginIntents>().showAbout(); }

} // namespace menus
