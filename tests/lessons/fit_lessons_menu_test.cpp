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
        lesson = static_cast<viewer::LessonScreen*>(stage->screen(ui::ScreenId::Lesson));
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
        const ui::PictureBox* p = lesson->picture(box);
        return p->visible() && !p->picture().isNull();
    }

    platform::FolderPictures folder {QStringLiteral(KX_PICTURES_DIR)};
    viewer::LessonScreen* lesson = nullptr;
};

TEST_F(FitLessonsMenuTest, ThePupilReadsTheFitConceptsChapterAndReachesItsQuiz)
{
    openSubMenu(5);
    click(subMenu->button(1));
    ASSERT_EQ(stage->front(), lesson);
    while (lesson->currentPage() < 45) {
        click(lesson->nextButton);
        const int page = lesson->currentPage();
        SCOPED_TRACE(page);
        EXPECT_EQ(pictureIn(1), page <= 32 || page >= 35);
        EXPECT_EQ(pictureIn(2), page >= 35);
    }
    EXPECT_EQ(lesson->secondPicture->left(), 2005);
    while (lesson->currentPage() > 0)
        click(lesson->backButton);
    EXPECT_FALSE(lesson->firstPicture->visible());
    while (lesson->shown())
        click(lesson->nextButton);
    ASSERT_EQ(stage->front(), stage->screen(ui::ScreenId::Quiz));
    EXPECT_EQ(static_cast<quiz::QuizScreen*>(stage->screen(ui::ScreenId::Quiz))->quizTopic(), state::quizTopicAt(10));
    EXPECT_EQ(static_cast<quiz::QuizScreen*>(stage->screen(ui::ScreenId::Quiz))->questionNumber(), 1);
}

TEST_F(FitLessonsMenuTest, ThePupilReadsTheIsoChapterSwitchesTheTableAndReachesItsQuiz)
{
    openSubMenu(5);
    click(subMenu->button(3));
    ASSERT_EQ(stage->front(), lesson);
    click(lesson->nextButton);
    EXPECT_EQ(lesson->secondPicture->top(), 1290); // the piston is back down
    while (lesson->currentPage() < 20) {
        click(lesson->nextButton);
        const int page = lesson->currentPage();
        SCOPED_TRACE(page);
        EXPECT_EQ(pictureIn(1), page <= 18);
    }
    click(lesson->holesButton);
    EXPECT_FALSE(lesson->nextButton->enabled());
    click(lesson->shaftsButton);
    EXPECT_TRUE(lesson->nextButton->enabled());
    while (lesson->shown()) {
        if (lesson->currentPage() == 27 && !lesson->nextButton->enabled())
            click(lesson->holesButton);
        click(lesson->nextButton);
    }
    ASSERT_EQ(stage->front(), stage->screen(ui::ScreenId::Quiz));
    EXPECT_EQ(static_cast<quiz::QuizScreen*>(stage->screen(ui::ScreenId::Quiz))->quizTopic(), state::quizTopicAt(11));
    EXPECT_EQ(static_cast<quiz::QuizScreen*>(stage->screen(ui::ScreenId::Quiz))->questionNumber(), 1);
    EXPECT_FALSE(lesson->shaftsButton->visible());
}

} // namespace
