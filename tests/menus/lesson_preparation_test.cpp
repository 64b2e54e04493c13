// The sub-menu's lesson buttons: what each one sets and prepares, the
// lesson screen as the preparations leave it, and every button coming back
// to the sub-menu at a click.
#include "menu_screens_fixture.h"
#include "state/session.h"

#include "menus/lesson_preparation.h"
#include "viewer/chapter_registry.h"
#include "viewer/lesson_screen.h"

#include "app/screen_id.h"
#include "lessons/register.h"
#include "machining/machining_screen.h"
#include "speed/speed_lessons.h"

#include <algorithm>
#include <map>

namespace menus_test {
namespace {

using namespace Qt::Literals::StringLiterals;
using Prep = menus::SetUp;
using ui::colour;
using ui::Palette;
using ui::ScreenId;

// A picture store whose loads are answered from `sizes`. `load` lower-cases the asked name before
// the lookup, so keys must be stored lower case: "MESBSNEL.BMP" finds "mesbsnel.bmp". A name that
// is not listed gives a default-constructed, null QImage.
class TestPictures : public platform::PictureStore {
public:
    QHash<QString, QSize> sizes; // pixels; any other name is missing
    QImage load(const QString& name) override
    {
        const auto it = sizes.find(name.toLower());
        if (it == sizes.end())
            return {};
        // A QImage built from a size holds undefined pixels, so it is filled grey to give every
        // loaded picture a defined content.
        QImage img(*it, QImage::Format_RGB32);
        img.fill(Qt::gray);
        return img;
    }
};

// The menu fixture with the real lesson and machining screens on its stage, and the lesson
// chapters and speed lessons registered, so that lesson buttons open screens that can be
// inspected.
class LessonButtonsTest : public MenuScreensTest {
protected:
    void SetUp() override
    {
        MenuScreensTest::SetUp();
        // The registry is a process-wide singleton. It is emptied before registering so that
        // chapters left by an earlier test are not registered twice. TearDown empties it again.
        viewer::ChapterRegistry::instance().clear();
        lessons::registerChapters();
        speed::registerSpeedLessons();
        // Every picture load from here on goes to this fixture's `pics`. Tests fill `sizes` before
        // the screen that loads the pictures is opened.
        platform::services().pictures = &pics;
        // Replaces the stage the base SetUp built, which destroys the old stage and its screens.
        // This factory builds the menus, login, lesson and machining screens itself. It gives no
        // screen for Backdrop and leaves every other id to `app::makeScreen`.
        stage = std::make_unique<ui::Stage>([](ScreenId id) -> std::unique_ptr<ui::Screen> {
            switch (id) {
            case ScreenId::MainMenu:
                return std::make_unique<menus::MainMenuScreen>();
            case ScreenId::SubMenu:
                return std::make_unique<menus::SubMenuScreen>();
            case ScreenId::Login:
                return std::make_unique<login::LoginScreen>();
            case ScreenId::Lesson:
                return std::make_unique<viewer::LessonScreen>();
            case ScreenId::Machining:
                return std::make_unique<machining::MachiningScreen>();
            case ScreenId::Backdrop:
                return nullptr;
            default:
                return app::makeScreen(id);
            }
        });
        // The base class's screen pointers belonged to the destroyed stage, so all of them are
        // read again from the new one. Each `static_cast` relies on the factory above building
        // that type for that id.
        mainMenu = static_cast<menus::MainMenuScreen*>(stage->screen(ScreenId::MainMenu));
        subMenu = static_cast<menus::SubMenuScreen*>(stage->screen(ScreenId::SubMenu));
        login = static_cast<login::LoginScreen*>(stage->screen(ScreenId::Login));
        lesson = static_cast<viewer::LessonScreen*>(stage->screen(ScreenId::Lesson));
        machining = static_cast<machining::MachiningScreen*>(stage->screen(ScreenId::Machining));
    }
    void TearDown() override
    {
        // The base TearDown settles and drops the stage first, so no screen is still alive when
        // the registry is emptied.
        MenuScreensTest::TearDown();
        viewer::ChapterRegistry::instance().clear();
    }

    TestPictures pics;
    viewer::LessonScreen* lesson = nullptr;
    machining::MachiningScreen* machining = nullptr;
};

// Every row of the catalogue opens the screen its preparation makes ready,
// with the hourglass for every lesson button but 9; a lesson button
// without a row is hidden and opens nothing.
TEST(LessonButtons, ChapterTargetSetUpAndHourglassByButtonAndSubject)
{
    // The screen each preparation makes ready.
    const std::map<Prep, ScreenId> prepared {
        {Prep::TurningToolPanels, ScreenId::Lesson},
        {Prep::MillingCutterPanels, ScreenId::Lesson},
        {Prep::DrillReamerPictures, ScreenId::Lesson},
        {Prep::ThreadTextPages, ScreenId::Lesson},
        {Prep::FitTextPages, ScreenId::Lesson},
        {Prep::FitTables, ScreenId::Lesson},
        {Prep::PicturePage, ScreenId::Machining},
        {Prep::ClimbMilling, ScreenId::Machining},
        {Prep::CuttingSpeedChapter, ScreenId::Speed},
        {Prep::VdnChapter, ScreenId::Speed},
        {Prep::VdnDiagram, ScreenId::Speed},
        {Prep::SpeedTables, ScreenId::Speed},
        {Prep::SpeedTablesWithoutScroll, ScreenId::Speed},
        {Prep::ReamingDrillTable, ScreenId::Speed},
        {Prep::TablesForm, ScreenId::Tables},
    };
    // Button 9 is tried alongside 1 to 6 because the catalogue can place a lesson row on it, as
    // subject 5's fit tables do.
    for (int subject = 1; subject <= 5; ++subject) {
        const auto layout = menus::subMenuLayout(state::subjectAt(subject));
        for (int button : {1, 2, 3, 4, 5, 6, 9}) {
            SCOPED_TRACE("button " + std::to_string(button) + " subject " + std::to_string(subject));
            const menus::LessonEntry* e = menus::lessonEntry(state::subjectAt(subject), button);
            const auto shown = std::find_if(layout.begin(), layout.end(),
                [button](const menus::ButtonSetting& b) { return b.button == button && b.visible; });
            // A catalogue row exists exactly when the sub-menu layout shows that button. A hidden
            // button therefore has no entry, and no entry means a hidden button.
            EXPECT_EQ(e != nullptr, shown != layout.end());
            if (!e)
                continue;
            // This is an assertion rather than an expectation so that `prepared.at` below cannot
            // throw for a preparation that is missing from the map.
            ASSERT_TRUE(prepared.count(e->setUp));
            EXPECT_EQ(menus::targetScreen(e->screen), prepared.at(e->setUp));
            // Whether the hourglass is shown depends on the button number alone, not on the
            // subject.
            EXPECT_EQ(menus::showsHourglass(button), button != 9);
        }
    }
}

TEST_F(LessonButtonsTest, EveryLessonButtonOpensItsScreenAndComesBackAtAClick)
{
    for (int subject = 1; subject <= 5; ++subject) {
        openSubMenu(subject);
        for (ui::CommandButton* b : lessonButtons()) {
            SCOPED_TRACE("subject " + std::to_string(subject) + " " + b->name().toStdString());
            // Finds the number of the clicked button by scanning. The loop ends because
            // `lessonButtons` only returns buttons the sub-menu owns.
            int button = 1;
            while (subMenu->button(button) != b)
                ++button;
            // The catalogue row is looked up by number so the test knows whether the opened screen
            // is a chapter that will ask before closing.
            const menus::LessonEntry* entry = menus::lessonEntry(state::subjectAt(subject), button);
            ASSERT_TRUE(entry);
            click(b);
            ui::Screen* front = stage->front();
            ASSERT_NE(front, subMenu);
            // Once the lesson screen is in front, the mouse pointer must be back at 0, that is,
            // the hourglass is gone.
            EXPECT_EQ(subMenu->mousePointer(), 0);
            ui::CommandButton* back = previousMenuButton(front);
            ASSERT_TRUE(back);
            // A chapter asks before it lets the pupil go.
            if (entry->kind == menus::RowKind::Chapter)
                dialogs.answer(platform::MsgBox::Yes);
            // The answer is set before the click because the question comes up during it.
            click(back);
            EXPECT_EQ(stage->front(), subMenu);
        }
        // Back to the main menu, so the next subject's `openSubMenu` starts from there.
        click(subMenu->mainMenuButton);
    }
}

TEST_F(LessonButtonsTest, TurningPanelsOpenOnHighSpeedSteelCentredInTheirColumns)
{
    // At 15 twips per pixel, 100 by 60 pixels is 1500 by 900 twips. These sizes are what the
    // centring in the checks below works from.
    pics.sizes.insert(u"mesbsnel.bmp"_s, QSize(100, 60)); // 1500 by 900 twips
    pics.sizes.insert(u"stebsnel.bmp"_s, QSize(100, 60));
    *lesson->toolPanelMaterial(state::Subject::Turning, 2) = 2;
    // A foreign caption is planted so that the expected "Bewerk" shows turning rewrites the demo
    // caption. The milling test below plants the same caption and expects it to stay.
    machining->setDemoButtonCaption(u"Tegenlopend");
    openSubMenu(1);
    // As the preparation leaves the screen, before the chapter draws its first page.
    ASSERT_TRUE(menus::openLesson(state::Subject::Turning, 1, *stage));
    EXPECT_EQ(lesson->firstPicture->left(), 1300);
    EXPECT_EQ(lesson->firstPicture->top(), 2325);
    EXPECT_EQ(lesson->thirdPicture->left(), 7300);
    EXPECT_EQ(lesson->middleNameBox->text(), u"Vlakbeitel"_s);
    EXPECT_EQ(lesson->middleMaterialBox->text(), u"Snelstaal"_s);
    EXPECT_EQ(lesson->middleToggleButton->caption(), u"toon Hardmet."_s);
    EXPECT_EQ(*lesson->toolPanelMaterial(state::Subject::Turning, 2), 1);
    EXPECT_EQ(state::session().chapter, state::ChapterId::TurningTools);
    EXPECT_EQ(lesson->currentPage(), 0);
    EXPECT_EQ(lesson->leftNameBox->foreColor(), colour(Palette::lightRed));
    EXPECT_EQ(lesson->leftMaterialBox->foreColor(), colour(Palette::lightBlue));
    EXPECT_EQ(lesson->leftMaterialBox->fontSize(), 20);
    // All ten of the lesson screen's buttons are visible after the turning preparation.
    for (int n = 1; n <= 10; ++n)
        EXPECT_TRUE(lesson->button(n)->visible()) << n;
    EXPECT_EQ(machining->demoButton->caption(), u"Bewerk"_s);
    EXPECT_EQ(lesson->canvas().backColor(), colour(Palette::white));
}

TEST_F(LessonButtonsTest, MillingLeavesTheDemoCaptionAndPanelThreeNamesTheShellEndMill)
{
    machining->setDemoButtonCaption(u"Tegenlopend");
    openSubMenu(2);
    // Milling's button 1 opens the milling chapter, whose preparation leaves the caption planted
    // above in place.
    click(subMenu->button(1));
    EXPECT_EQ(machining->demoButton->caption(), u"Tegenlopend"_s);
    EXPECT_EQ(lesson->rightToggleButton->caption(), u"toon Mantkop."_s);
    EXPECT_EQ(lesson->rightMaterialBox->text(), u"Snelstaal"_s);
    EXPECT_EQ(state::session().chapter, state::ChapterId::Milling);
}

TEST_F(LessonButtonsTest, ReamingAfterDrillingKeepsTheDrillPictureHiddenAndTextChaptersTurnBlack)
{
    pics.sizes.insert(u"doorblin.bmp"_s, QSize(40, 40));
    pics.sizes.insert(u"vingfrsn.bmp"_s, QSize(40, 40));
    openSubMenu(3);
    click(subMenu->button(1));
    EXPECT_TRUE(lesson->secondPicture->visible());
    // With the drilling chapter, the second picture is shown with its left edge at 7000 - 300 =
    // 6700 twips.
    EXPECT_EQ(lesson->secondPicture->left(), 7000 - 300);
    // Leaving a chapter asks first. The Yes answer is set before the click that raises the
    // question.
    dialogs.answer(platform::MsgBox::Yes);
    click(lesson->previousMenuButton);
    click(subMenu->button(3));
    EXPECT_EQ(state::session().chapter, state::ChapterId::Reaming);
    // Reaming's preparation hides the second picture that drilling showed, yet its image stays
    // loaded. The next check proves the picture was hidden, not emptied.
    EXPECT_FALSE(lesson->secondPicture->visible());
    EXPECT_FALSE(lesson->secondPicture->picture().isNull());
    EXPECT_FALSE(lesson->leftMaterialBox->visible());
    EXPECT_FALSE(lesson->leftDemoButton->visible());
    dialogs.answer(platform::MsgBox::Yes);
    click(lesson->previousMenuButton);
    click(subMenu->mainMenuButton);

    // The milling chapter is opened and left before the fasteners chapter, so the black background
    // is checked after another chapter has already prepared the screen.
    openSubMenu(2);
    click(subMenu->button(1));
    dialogs.answer(platform::MsgBox::Yes);
    click(lesson->previousMenuButton);
    click(subMenu->mainMenuButton);
    openSubMenu(4);
    click(subMenu->button(2));
    EXPECT_EQ(state::session().chapter, state::ChapterId::Fasteners);
    EXPECT_FALSE(lesson->firstPicture->visible());
    EXPECT_FALSE(lesson->firstPicture->picture().isNull());
    EXPECT_EQ(lesson->canvas().backColor(), colour(Palette::black));
}

TEST_F(LessonButtonsTest, FitTablesShowTheViewersControlsOnGrey)
{
    openSubMenu(5);
    // Button 9 of subject 5 holds the fit tables. There the paging buttons are hidden and the
    // shaft/hole buttons and both scroll bars are shown.
    click(subMenu->button(9));
    EXPECT_EQ(state::session().chapter, state::ChapterId::IsoFitsTables);
    EXPECT_FALSE(lesson->nextButton->visible());
    EXPECT_FALSE(lesson->backButton->visible());
    EXPECT_TRUE(lesson->shaftsButton->visible());
    EXPECT_TRUE(lesson->holesButton->visible());
    EXPECT_TRUE(lesson->columnBar->visible());
    EXPECT_TRUE(lesson->rowBar->visible());
}

TEST_F(LessonButtonsTest, TheMainMenusSetUpWhitensTheToolPanels)
{
    // All six panels are greyed first so that the white afterwards can only come from the main
    // menu's setup.
    for (int n = 1; n <= 6; ++n)
        lesson->panelBox(n)->setBackColor(colour(Palette::lightGrey));
    openMainMenu();
    for (int n = 1; n <= 6; ++n)
        EXPECT_EQ(lesson->panelBox(n)->backColor(), colour(Palette::white)) << n;
}

} // namespace
} // namespace menus_test
