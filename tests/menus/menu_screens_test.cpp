#include "menu_screens_fixture.h"
#include "state/session.h"

#include "login/login_texts.h"
#include "menus/catalogue.h"
#include "menus/menu_help.h"
#include "state/shared_texts.h"
#include "ui/dispatcher.h"

#include <QCoreApplication>
#include <QKeyEvent>

using ui::colour;
using ui::Palette;

using namespace menus_test;

namespace {

const QString kNoMoreHelp = QStringLiteral("Er is verder geen hulp meer beschikbaar.");

// The leftmost column of black ink inside a rectangle (twips), or -1.
int leftmostInk(ui::Screen* s, double x1, double y1, double x2, double y2)
{
    for (int x = ui::px(x1); x <= ui::px(x2); ++x)
        for (int y = ui::px(y1); y <= ui::px(y2); ++y)
            if (s->canvas().pixel(x, y) == colour(Palette::black))
                return x;
    return -1;
}

} // namespace

TEST_F(MenuScreensTest, MainMenuMarksFollowThePupilsResults)
{
    for (const auto& c : kMainMenuMarksCases) {
        openMainMenu(c.done);
        EXPECT_EQ(mainMenuMarksOnScreen(), c.marks);
        for (int row = 0; row < 6; ++row)
            EXPECT_TRUE(mainMenu->rowButton(row)->enabled());
        mainMenu->hide();
        testing_support::settle();
    }
}

TEST_F(MenuScreensTest, MainMenuLayoutAndFooter)
{
    openMainMenu();
    EXPECT_EQ(stage->front(), mainMenu);
    const QStringList captions {
        "Draaien", "Frezen", "Boren en Ruimen", "Schroefdraad", "Passingen", "Behaalde Cijfers"};
    for (int row = 0; row < 6; ++row) {
        EXPECT_EQ(mainMenu->rowButton(row)->caption(), captions[row]);
        EXPECT_EQ(mainMenu->rowButton(row)->top(), 1080 + 840 * row);
    }
    // The screens the menus use are white from the first redraw on.
    EXPECT_TRUE(mainMenu->coloursSet());
    using ui::ScreenId;
    for (ScreenId id : {ScreenId::MainMenu, ScreenId::Lesson, ScreenId::Speed, ScreenId::SubMenu, ScreenId::Machining})
        EXPECT_EQ(stage->screen(id)->canvas().backColor(), colour(Palette::white)) << ui::formNumber(id);
    // Grey bands, the black bar under the header, the logo in its frame.
    EXPECT_EQ(pixelAt(mainMenu, 60, 60), colour(Palette::lightGrey));
    EXPECT_EQ(pixelAt(mainMenu, 5000, 822), colour(Palette::black));
    EXPECT_EQ(pixelAt(mainMenu, 9000, 3000), colour(Palette::white));
    EXPECT_FALSE(mainMenu->logoImage->picture().isNull());
    // The footer's name and class start two average widths (12 points,
    // 135 twips each) from the left, inside the name frame; the glyphs keep
    // a pixel of their own room.
    const int footerInk = leftmostInk(mainMenu, 175, 6300, 4200, 7040);
    EXPECT_GE(footerInk, ui::px(270));
    EXPECT_LE(footerInk, ui::px(270) + 2);
}

// What the pupil sees on each sub-menu, for no quiz done, each of its
// topics done alone and all of them: the marks beside the rows and the
// chapter buttons of done quizzes disabled.
TEST_F(MenuScreensTest, SubMenuMarksAndChapterButtons)
{
    for (int subject = 1; subject <= 5; ++subject)
        for (const std::set<int>& done : menus_test::doneCases(state::subjectAt(subject))) {
            SCOPED_TRACE(testing::Message() << "subject " << subject << ", " << done.size() << " topics done");
            const menus_test::ExpectedSubMenu expected = menus_test::expectedSubMenu(state::subjectAt(subject), done);
            openSubMenu(subject, done);
            ASSERT_EQ(stage->front(), subMenu);
            EXPECT_EQ(subMenuMarksOnScreen(), expected.marks);
            EXPECT_EQ(enabledLessonButtons(), expected.enabled);
            click(subMenu->mainMenuButton);
            EXPECT_EQ(stage->front(), mainMenu);
            mainMenu->hide();
            testing_support::settle();
        }
}

TEST_F(MenuScreensTest, SubjectButtonsLayOutTheSubMenu)
{
    for (int subject = 1; subject <= 5; ++subject) {
        openSubMenu(subject);
        EXPECT_EQ(state::session().subject, state::subjectAt(subject));
        const auto rows = menus::lessonsOf(state::subjectAt(subject));
        const auto shown = lessonButtons();
        ASSERT_EQ(shown.size(), rows.size());
        for (size_t i = 0; i < rows.size(); ++i) {
            EXPECT_EQ(shown[i]->name(), QStringLiteral("Command%1").arg(rows[i].button));
            EXPECT_EQ(shown[i]->caption(), rows[i].caption);
            EXPECT_EQ(shown[i]->left(), 480);
            EXPECT_EQ(shown[i]->top(), rows[i].top);
        }
        EXPECT_EQ(subMenu->helpButton->caption(), "Help");
        EXPECT_EQ(subMenu->mainMenuButton->caption(), "Hoofdmenu");
        // The header's grey band and the heading in black on it.
        EXPECT_EQ(pixelAt(subMenu, 9550, 700), colour(Palette::lightGrey));
        EXPECT_GE(leftmostInk(subMenu, 400, 240, 1500, 600), ui::px(500) - 1);
        // The same footer as the main menu's.
        const int footerInk = leftmostInk(subMenu, 175, 6345, 4200, 7030);
        EXPECT_GE(footerInk, ui::px(270));
        EXPECT_LE(footerInk, ui::px(270) + 2);
        click(subMenu->mainMenuButton);
    }
    // Frezen after Boren en Ruimen: buttons 2 and 6 hidden, keeping
    // the captions Boren en Ruimen gave them.
    openSubMenu(3);
    click(subMenu->mainMenuButton);
    click(mainMenu->millingButton);
    EXPECT_FALSE(subMenu->button(2)->visible());
    EXPECT_FALSE(subMenu->button(6)->visible());
    EXPECT_EQ(subMenu->button(2)->caption(), "Snijsnelheid BOREN.");
    EXPECT_EQ(subMenu->button(6)->caption(), "BOORMAAT voor TAPPEN.");
}

TEST_F(MenuScreensTest, ALessonButtonDisabledInOneSubjectIsEnabledInTheNext)
{
    // Topics 1 and 3 done: Soorten BEITELS. (button 1) is disabled in Draaien, but
    // button 1 of Schroefdraad is open; its "Vdn-diagram." follows topic 3.
    openSubMenu(1, {1, 3});
    EXPECT_FALSE(subMenu->button(1)->enabled());
    click(subMenu->mainMenuButton);
    click(mainMenu->threadsButton);
    EXPECT_TRUE(subMenu->button(1)->enabled());
    EXPECT_EQ(subMenuMarksOnScreen(), "GRRRRRY");
}

TEST_F(MenuScreensTest, AFinishedQuizTurnsTheMarkBlueWhenTheSubMenuIsUncovered)
{
    openSubMenu(1);
    EXPECT_EQ(subMenuMarksOnScreen(), "GRRRRR");
    // A lesson screen covers the sub-menu; its quiz stores a grade of 10.
    stage->screen(ui::ScreenId::Lesson)->show();
    testing_support::settle();
    state::session().record.setLessonResult(1, storedResult(10));
    stage->screen(ui::ScreenId::Lesson)->hide();
    testing_support::settle();

    EXPECT_EQ(stage->front(), subMenu);
    EXPECT_EQ(subMenuMarksOnScreen(), "BYGRRR");
    EXPECT_EQ(enabledLessonButtons(), "011111");
    // And the main menu, uncovered in its turn, still waits on row 0.
    click(subMenu->mainMenuButton);
    EXPECT_EQ(mainMenuMarksOnScreen(), "GRRRRD");
}

TEST_F(MenuScreensTest, SubMenuPaintSwallowedOnceBySkipRepaint)
{
    openSubMenu(2);
    ui::skipNextRepaint(*subMenu);
    subMenu->refresh();
    testing_support::settle();
    EXPECT_EQ(pixelAt(subMenu, 60, 60), colour(Palette::white));
    EXPECT_FALSE(ui::Dispatcher::instance().noRepaintMarked(subMenu));
    subMenu->refresh();
    testing_support::settle();
    EXPECT_EQ(pixelAt(subMenu, 60, 60), colour(Palette::lightGrey));
    EXPECT_EQ(subMenuMarksOnScreen(), "GRRRR");
}

// The main menu sets the screens' colours on its first redraw only, and a
// later redraw keeps how far Help has gone; the sub-menu uncovered is drawn
// even when its paint was marked to be dropped.
TEST_F(MenuScreensTest, MenuRepaintRules)
{
    openMainMenu();
    EXPECT_TRUE(mainMenu->coloursSet());
    click(mainMenu->helpButton);
    click(mainMenu->helpButton);
    mainMenu->refresh();
    testing_support::settle();
    EXPECT_EQ(mainMenu->helpStep(), 2);
    EXPECT_EQ(pixelAt(mainMenu, 9300, 1150), colour(Palette::lightGrey));

    openSubMenu(2);
    ui::Screen* lesson = stage->screen(ui::ScreenId::Lesson);
    ui::HandlerScope::run(subMenu, [&] {
        subMenu->canvas().cls();
        ui::skipNextRepaint(*subMenu);
        lesson->show();
        lesson->hide();
    });
    testing_support::settle();
    EXPECT_EQ(pixelAt(subMenu, 60, 60), colour(Palette::lightGrey));
}

TEST_F(MenuScreensTest, MainMenuHelpInThreeSteps)
{
    openMainMenu();
    const QColor panelSpot = pixelAt(mainMenu, 9300, 1150);
    EXPECT_EQ(panelSpot, colour(Palette::white));

    click(mainMenu->helpButton);
    EXPECT_TRUE(dialogs.shown().empty());
    EXPECT_EQ(pixelAt(mainMenu, 9300, 1150), colour(Palette::lightGrey));
    EXPECT_GE(leftmostInk(mainMenu, 3800, 1120, 4500, 1500), ui::px(3900) - 1);

    click(mainMenu->helpButton);
    ASSERT_EQ(dialogs.shown().size(), 1u);
    EXPECT_EQ(dialogs.shown()[0].text, menus::marksLegendMessage());
    EXPECT_TRUE(dialogs.shown()[0].text.contains("een blauw V-tje.\r\n\r\nGroen V-tje    - "));
    EXPECT_EQ(dialogs.shown()[0].style, 0);
    EXPECT_TRUE(dialogs.shown()[0].title.isEmpty());
    EXPECT_EQ(pixelAt(mainMenu, 9300, 1150), colour(Palette::lightGrey));

    click(mainMenu->helpButton);
    ASSERT_EQ(dialogs.shown().size(), 2u);
    EXPECT_EQ(lastMessage(), kNoMoreHelp);
    EXPECT_FALSE(mainMenu->helpButton->enabled());
    EXPECT_EQ(mainMenu->helpStep(), 3);

    // The results table and back: panel again, Help still disabled.
    click(mainMenu->resultsButton);
    EXPECT_EQ(state::session().chapter, state::ChapterId::ResultsTable);
    EXPECT_EQ(stage->front(), stage->screen(ui::ScreenId::Machining));
    click(previousMenuButton(stage->screen(ui::ScreenId::Machining)));
    EXPECT_EQ(stage->front(), mainMenu);
    EXPECT_EQ(pixelAt(mainMenu, 9300, 1150), colour(Palette::lightGrey));
    EXPECT_FALSE(mainMenu->helpButton->enabled());

    // A subject and Hoofdmenu: no panel, Help enabled, counting from 1.
    click(mainMenu->turningButton);
    EXPECT_EQ(mainMenu->helpStep(), 0);
    EXPECT_EQ(subMenu->helpStep(), 0);
    click(subMenu->mainMenuButton);
    EXPECT_EQ(pixelAt(mainMenu, 9300, 1150), colour(Palette::white));
    EXPECT_TRUE(mainMenu->helpButton->enabled());
    click(mainMenu->helpButton);
    EXPECT_EQ(mainMenu->helpStep(), 1);
    EXPECT_EQ(dialogs.shown().size(), 2u);
}

TEST_F(MenuScreensTest, SubMenuHelpInTwoSteps)
{
    // Help left at step 2 on the main menu starts again in the sub-menu.
    openMainMenu();
    click(mainMenu->helpButton);
    click(mainMenu->helpButton);
    click(mainMenu->drillingButton);
    EXPECT_EQ(subMenu->helpStep(), 0);
    EXPECT_EQ(pixelAt(subMenu, 9300, 1100), colour(Palette::white));

    click(subMenu->helpButton);
    EXPECT_EQ(subMenu->helpStep(), 1);
    EXPECT_EQ(dialogs.shown().size(), 1u);
    // A grey box with a sunken frame beside each of the seven buttons.
    for (int top : {1000, 1600, 2600, 3200, 3800, 4800, 5400}) {
        EXPECT_EQ(pixelAt(subMenu, 9500, top + 240), colour(Palette::lightGrey)) << top;
        EXPECT_EQ(pixelAt(subMenu, 5000, top + 75), colour(Palette::black)) << top;
        EXPECT_EQ(pixelAt(subMenu, 5000, top + 420), colour(Palette::white)) << top;
    }
    EXPECT_EQ(subMenuMarksOnScreen(), "GRRRRRR");

    click(subMenu->helpButton);
    EXPECT_EQ(lastMessage(), kNoMoreHelp);
    EXPECT_EQ(dialogs.shown().back().style, 0);
    EXPECT_FALSE(subMenu->helpButton->enabled());

    // Covered and uncovered: the panel comes back with Help still disabled.
    stage->screen(ui::ScreenId::Lesson)->show();
    testing_support::settle();
    stage->screen(ui::ScreenId::Lesson)->hide();
    testing_support::settle();
    EXPECT_EQ(pixelAt(subMenu, 9500, 1240), colour(Palette::lightGrey));
    EXPECT_FALSE(subMenu->helpButton->enabled());

    // Hoofdmenu resets the count; the next subject opens without panel.
    click(subMenu->mainMenuButton);
    EXPECT_EQ(mainMenu->helpStep(), 0);
    EXPECT_EQ(subMenu->helpStep(), 0);
    click(mainMenu->drillingButton);
    EXPECT_TRUE(subMenu->helpButton->enabled());
    EXPECT_EQ(pixelAt(subMenu, 9500, 1240), colour(Palette::white));
}

TEST_F(MenuScreensTest, LogoShowsTheAboutMessage)
{
    openMainMenu();
    click(mainMenu->logoImage);
    ASSERT_EQ(dialogs.shown().size(), 1u);
    EXPECT_EQ(lastMessage(), login::aboutText(state::titleLine(), QStringLiteral("\r\n")));
}

TEST_F(MenuScreensTest, LoginOpensTheMainMenuAndStopGoesBack)
{
    state::StudentRecord piet = records_testing::pupil("Piet", "Jansen", "#3A");
    piet.setPassword("#GEHEIM");
    piet.setLessonResult(4, storedResult(8));
    writeStudentFile(records_testing::classBlock("#3A", std::vector<state::StudentRecord> {piet}));

    // The start picture released by a key, then class, name and password.
    QCoreApplication::postEvent(
        login, new QKeyEvent(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" ")));
    login->show();
    testing_support::settle();
    login->pickList->rowPressed(0, 1, 0, 0, 0);
    testing_support::settle();
    login->pickList->rowPressed(0, 1, 0, 0, 0);
    testing_support::settle();
    testing_support::type(login->entryBox, "geheim\r");
    testing_support::settle();

    ASSERT_EQ(stage->front(), mainMenu);
    EXPECT_FALSE(login->shown());
    EXPECT_EQ(mainMenuMarksOnScreen(), "GBRRRD");

    click(mainMenu->helpButton);
    click(mainMenu->stopButton);
    EXPECT_EQ(mainMenu->helpStep(), 0);
    EXPECT_FALSE(mainMenu->shown());
    EXPECT_EQ(stage->front(), login);
    EXPECT_EQ(login->mode(), login::LoginMode::PickClass);
    EXPECT_TRUE(login->pickList->visible());
    EXPECT_EQ(login->screenReady, 1);
}
