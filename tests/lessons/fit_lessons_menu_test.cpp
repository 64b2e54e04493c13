// A pupil opens "Passingen", reads both chapters with the program's own
// pictures, watches the piston and the shafts slide, switches the ISO
// table and reaches each quiz.
#include "menus/menu_screens_fixture.h"

#include "lessons/register.h"
#include "quiz/quiz_screen.h"
#include "viewer/chapter_registry.h"
#include "viewer/lesson_screen.h"

#include "platform/picture_store.h"
#include "platform/services.h"

#include <gtest/gtest.h>

namespace {

class FitLessonsMenuTest : public menus_test::MenuScreensTest {
protected:
    void SetUp() override
    {
        MenuScreensTest::SetUp();
        stage = std::make_unique<ui::Stage>([](ui::ScreenId id) -> std::unique_ptr<ui::Screen> {
            switch (id) {
            case ui::ScreenId::MainMenu:
                return std::make_unique<menus::MainMenuScreen>();
            case ui::ScreenId::SubMenu:
                return std::make_unique<menus::SubMenuScreen>();
            case ui::ScreenId::Login:
                return std::make_unique<login::LoginScreen>();
            case ui::ScreenId::Lesson:
                return std::make_unique<viewer::LessonScreen>();
            case ui::ScreenId::Quiz:
                return std::make_unique<quiz::QuizScreen>();
            default:
                return app::makeScreen(id);
            }
        });
        mainMenu = static_cast<menus::MainMenuScreen*>(stage->screen(ui::ScreenId::MainMenu));
        subMenu = static_cast<menus::SubMenuScreen*>(stage->screen(ui::ScreenId::SubMenu));
        login = static_cast<login::LoginScreen*>(stage->screen(ui::ScreenId::Login));
        form2 = static_cast<viewer::LessonScreen*>(stage->screen(ui::ScreenId::Lesson));
        platform::services().pictures = &folder;
        viewer::ChapterRegistry::instance().clear();
        lessons::registerChapters();
    }
    void TearDown() override
    {
        testing_support::settle();
        stage.reset();
        viewer::ChapterRegistry::instance().clear();
        MenuScreensTest::TearDown();
    }
    bool pictureIn(int box) const
    {
        const ui::PictureBox* p = form2->picture(box);
        return p->visible() && !p->picture().isNull();
    }

    platform::FolderPictures folder {QStringLiteral(KX_PICTURES_DIR)};
    viewer::LessonScreen* form2 = nullptr;
};

TEST_F(FitLessonsMenuTest, ThePupilReadsTheFitConceptsChapterAndReachesItsQuiz)
{
    openSubMenu(5);
    click(subMenu->button(1));
    ASSERT_EQ(stage->front(), form2);
    while (form2->currentPage() < 45) {
        click(form2->Command9);
        const int page = form2->currentPage();
        SCOPED_TRACE(page);
        EXPECT_EQ(pictureIn(1), page <= 32 || page >= 35);
        EXPECT_EQ(pictureIn(2), page >= 35);
    }
    EXPECT_EQ(form2->Picture2->left(), 2005);
    while (form2->currentPage() > 0)
        click(form2->Command10);
    EXPECT_FALSE(form2->Picture1->visible());
    while (form2->shown())
        click(form2->Command9);
    ASSERT_EQ(stage->front(), stage->screen(ui::ScreenId::Quiz));
    EXPECT_EQ(static_cast<quiz::QuizScreen*>(stage->screen(ui::ScreenId::Quiz))->quizTopic(), 10);
    EXPECT_EQ(static_cast<quiz::QuizScreen*>(stage->screen(ui::ScreenId::Quiz))->questionNumber(), 1);
}

TEST_F(FitLessonsMenuTest, ThePupilReadsTheIsoChapterSwitchesTheTableAndReachesItsQuiz)
{
    openSubMenu(5);
    click(subMenu->button(3));
    ASSERT_EQ(stage->front(), form2);
    click(form2->Command9);
    EXPECT_EQ(form2->Picture2->top(), 1290); // the piston is back down
    while (form2->currentPage() < 20) {
        click(form2->Command9);
        const int page = form2->currentPage();
        SCOPED_TRACE(page);
        EXPECT_EQ(pictureIn(1), page <= 18);
    }
    click(form2->Command12);
    EXPECT_FALSE(form2->Command9->enabled());
    click(form2->Command11);
    EXPECT_TRUE(form2->Command9->enabled());
    while (form2->shown()) {
        if (form2->currentPage() == 27 && !form2->Command9->enabled())
            click(form2->Command12);
        click(form2->Command9);
    }
    ASSERT_EQ(stage->front(), stage->screen(ui::ScreenId::Quiz));
    EXPECT_EQ(static_cast<quiz::QuizScreen*>(stage->screen(ui::ScreenId::Quiz))->quizTopic(), 11);
    EXPECT_EQ(static_cast<quiz::QuizScreen*>(stage->screen(ui::ScreenId::Quiz))->questionNumber(), 1);
    EXPECT_FALSE(form2->Command11->visible());
}

} // namespace
