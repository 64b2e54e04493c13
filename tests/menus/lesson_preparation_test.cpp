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

namespace menus_test {
namespace {

using namespace Qt::Literals::StringLiterals;
using Prep = menus::SetUp;
using ui::colour;
using ui::Palette;
using ui::ScreenId;

class TestPictures : public platform::PictureStore {
public:
    QHash<QString, QSize> sizes; // pixels; any other name is missing
    QImage load(const QString& name) override
    {
        const auto it = sizes.find(name.toLower());
        if (it == sizes.end())
            return {};
        QImage img(*it, QImage::Format_RGB32);
        img.fill(Qt::gray);
        return img;
    }
};

class LessonButtonsTest : public MenuScreensTest {
protected:
    void SetUp() override
    {
        MenuScreensTest::SetUp();
        viewer::ChapterRegistry::instance().clear();
        lessons::registerChapters();
        speed::registerSpeedLessons();
        platform::services().pictures = &pics;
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
        mainMenu = static_cast<menus::MainMenuScreen*>(stage->screen(ScreenId::MainMenu));
        subMenu = static_cast<menus::SubMenuScreen*>(stage->screen(ScreenId::SubMenu));
        login = static_cast<login::LoginScreen*>(stage->screen(ScreenId::Login));
        lesson = static_cast<viewer::LessonScreen*>(stage->screen(ScreenId::Lesson));
        machining = static_cast<machining::MachiningScreen*>(stage->screen(ScreenId::Machining));
    }
    void TearDown() override
    {
        MenuScreensTest::TearDown();
        viewer::ChapterRegistry::instance().clear();
    }

    TestPictures pics;
    viewer::LessonScreen* lesson = nullptr;
    machining::MachiningScreen* machining = nullptr;
};

TEST(LessonButtons, ChapterTargetSetUpAndHourglassByButtonAndSubject)
{
    using Id = state::ChapterId;
    struct Case {
        int button;
        int subject;
        Id chapter;
        ScreenId target;
        Prep setUp;
    };
    // From the dispatch of the lesson buttons.
    const Case cases[] = {
        {1, 1, Id::TurningTools, ScreenId::Lesson, Prep::TurningToolPanels},
        {1, 2, Id::Milling, ScreenId::Lesson, Prep::MillingCutterPanels},
        {1, 3, Id::Drilling, ScreenId::Lesson, Prep::DrillReamerPictures},
        {1, 4, Id::Threads, ScreenId::Lesson, Prep::ThreadTextPages},
        {1, 5, Id::FitConcepts, ScreenId::Lesson, Prep::FitTextPages},
        {2, 3, Id::DrillingSpeedTable, ScreenId::Speed, Prep::SpeedTablesWithoutScroll},
        {2, 4, Id::Fasteners, ScreenId::Lesson, Prep::ThreadTextPages},
        {3, 1, Id::SpecialTurningTools, ScreenId::Machining, Prep::PicturePage},
        {3, 2, Id::SpecialMillingCutters, ScreenId::Machining, Prep::PicturePage},
        {3, 3, Id::Reaming, ScreenId::Lesson, Prep::DrillReamerPictures},
        {3, 4, Id::TappingDieCutting, ScreenId::Lesson, Prep::ThreadTextPages},
        {3, 5, Id::IsoFits, ScreenId::Lesson, Prep::FitTextPages},
        {4, 1, Id::CuttingSpeedLesson, ScreenId::Speed, Prep::CuttingSpeedChapter},
        {4, 2, Id::ClimbMilling, ScreenId::Machining, Prep::ClimbMilling},
        {4, 3, Id::ReamingSpeedTable, ScreenId::Speed, Prep::SpeedTablesWithoutScroll},
        {4, 4, Id::TappingSpeedTable, ScreenId::Speed, Prep::SpeedTablesWithoutScroll},
        {4, 5, Id::PreferredFits, ScreenId::Tables, Prep::TablesForm},
        {5, 1, Id::CuttingSpeedTable, ScreenId::Speed, Prep::SpeedTables},
        {5, 2, Id::CuttingSpeedTable, ScreenId::Speed, Prep::SpeedTables},
        {5, 3, Id::ReamingDrillSizes, ScreenId::Speed, Prep::ReamingDrillTable},
        {5, 4, Id::TapDrillSizes, ScreenId::Tables, Prep::TablesForm},
        {5, 5, Id::FitCalculator, ScreenId::Tables, Prep::TablesForm},
        {6, 1, Id::VdnLesson, ScreenId::Speed, Prep::VdnChapter},
        {6, 3, Id::TapDrillSizes, ScreenId::Tables, Prep::TablesForm},
        {6, 4, Id::ThreadTables, ScreenId::Tables, Prep::TablesForm},
        {9, 5, Id::IsoFitsTables, ScreenId::Lesson, Prep::FitTables},
        {9, 1, Id::VdnDiagram, ScreenId::Speed, Prep::VdnDiagram},
        {9, 4, Id::VdnDiagram, ScreenId::Speed, Prep::VdnDiagram},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("button " + std::to_string(c.button) + " subject " + std::to_string(c.subject));
        const menus::LessonEntry* e = menus::lessonEntry(state::subjectAt(c.subject), c.button);
        ASSERT_TRUE(e);
        EXPECT_EQ(e->chapter, c.chapter);
        EXPECT_EQ(menus::targetScreen(e->screen), c.target);
        EXPECT_EQ(e->setUp, c.setUp);
        EXPECT_EQ(menus::showsHourglass(c.button), c.button != 9);
    }
    // Hidden buttons have no row.
    EXPECT_FALSE(menus::lessonEntry(state::Subject::Milling, 2));
    EXPECT_FALSE(menus::lessonEntry(state::Subject::Fits, 6));
}

TEST_F(LessonButtonsTest, EveryLessonButtonOpensItsScreenAndComesBackAtAClick)
{
    for (int subject = 1; subject <= 5; ++subject) {
        openSubMenu(subject);
        for (ui::CommandButton* b : lessonButtons()) {
            SCOPED_TRACE("subject " + std::to_string(subject) + " " + b->name().toStdString());
            int button = 1;
            while (subMenu->button(button) != b)
                ++button;
            const menus::LessonEntry* entry = menus::lessonEntry(state::subjectAt(subject), button);
            ASSERT_TRUE(entry);
            click(b);
            ui::Screen* front = stage->front();
            ASSERT_NE(front, subMenu);
            EXPECT_EQ(subMenu->mousePointer(), 0);
            ui::CommandButton* back = previousMenuButton(front);
            ASSERT_TRUE(back);
            // A chapter asks before it lets the pupil go.
            if (entry->kind == menus::RowKind::Chapter)
                dialogs.answer(platform::MsgBox::Yes);
            click(back);
            EXPECT_EQ(stage->front(), subMenu);
        }
        click(subMenu->mainMenuButton);
    }
}

TEST_F(LessonButtonsTest, TurningPanelsOpenOnHighSpeedSteelCentredInTheirColumns)
{
    pics.sizes.insert(u"mesbsnel.bmp"_s, QSize(100, 60)); // 1500 by 900 twips
    pics.sizes.insert(u"stebsnel.bmp"_s, QSize(100, 60));
    *lesson->toolPanelMaterial(state::Subject::Turning, 2) = 2;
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
    for (int n = 1; n <= 10; ++n)
        EXPECT_TRUE(lesson->button(n)->visible()) << n;
    EXPECT_EQ(machining->demoButton->caption(), u"Bewerk"_s);
    EXPECT_EQ(lesson->canvas().backColor(), colour(Palette::white));
}

TEST_F(LessonButtonsTest, MillingLeavesTheDemoCaptionAndPanelThreeNamesTheShellEndMill)
{
    machining->setDemoButtonCaption(u"Tegenlopend");
    openSubMenu(2);
    click(subMenu->button(1));
    EXPECT_EQ(machining->demoButton->caption(), u"Tegenlopend"_s);
    EXPECT_EQ(lesson->rightToggleButton->caption(), u"toon Mantkop."_s);
    EXPECT_TRUE(lesson->rightMaterialBox->text().isEmpty());
    EXPECT_EQ(state::session().chapter, state::ChapterId::Milling);
}

TEST_F(LessonButtonsTest, ReamingAfterDrillingKeepsTheDrillPictureHiddenAndTextChaptersTurnBlack)
{
    pics.sizes.insert(u"doorblin.bmp"_s, QSize(40, 40));
    pics.sizes.insert(u"vingfrsn.bmp"_s, QSize(40, 40));
    openSubMenu(3);
    click(subMenu->button(1));
    EXPECT_TRUE(lesson->secondPicture->visible());
    EXPECT_EQ(lesson->secondPicture->left(), 7000 - 300);
    dialogs.answer(platform::MsgBox::Yes);
    click(lesson->previousMenuButton);
    click(subMenu->button(3));
    EXPECT_EQ(state::session().chapter, state::ChapterId::Reaming);
    EXPECT_FALSE(lesson->secondPicture->visible());
    EXPECT_FALSE(lesson->secondPicture->picture().isNull());
    EXPECT_FALSE(lesson->leftMaterialBox->visible());
    EXPECT_FALSE(lesson->leftDemoButton->visible());
    dialogs.answer(platform::MsgBox::Yes);
    click(lesson->previousMenuButton);
    click(subMenu->mainMenuButton);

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
    for (int n = 1; n <= 6; ++n)
        lesson->panelBox(n)->setBackColor(colour(Palette::lightGrey));
    openMainMenu();
    for (int n = 1; n <= 6; ++n)
        EXPECT_EQ(lesson->panelBox(n)->backColor(), colour(Palette::white)) << n;
}

} // namespace
} // namespace menus_test
