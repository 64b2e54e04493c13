// A pupil opens "Boren en Ruimen", reads each chapter forward and back with
// the program's own pictures and reaches its quiz.
#include "menus/menu_screens_fixture.h"

#include "lessons/register.h"
#include "quiz/quiz_screen.h"
#include "viewer/chapter_registry.h"
#include "viewer/lesson_screen.h"

#include "platform/picture_store.h"
#include "platform/services.h"

#include <gtest/gtest.h>

namespace {

class ToolLessonsMenuTest : public menus_test::MenuScreensTest {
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

    // Reads the chapter from page 0 to its last content page and back,
    // checking that the top picture and the info box are there on every
    // page, then steps on to the quiz.
    void readChapter(ui::CommandButton* lessonButton, int lastContentPage, int topic)
    {
        openSubMenu(3);
        click(lessonButton);
        ASSERT_EQ(stage->front(), lesson);
        auto check = [&] {
            SCOPED_TRACE(lesson->currentPage());
            EXPECT_TRUE(lesson->firstPicture->visible());
            EXPECT_FALSE(lesson->firstPicture->picture().isNull());
            // The grey info box with black text at its first line.
            EXPECT_EQ(pixelAt(lesson, 250, 2450), ui::colour(ui::Palette::lightGrey));
        };
        check();
        while (lesson->currentPage() < lastContentPage) {
            click(lesson->nextButton);
            check();
        }
        while (lesson->currentPage() > 0) {
            click(lesson->backButton);
            check();
        }
        while (lesson->shown())
            click(lesson->nextButton);
        ASSERT_EQ(stage->front(), stage->screen(ui::ScreenId::Quiz));
        EXPECT_EQ(static_cast<quiz::QuizScreen*>(stage->screen(ui::ScreenId::Quiz))->quizTopic(), state::quizTopicAt(topic));
        EXPECT_EQ(static_cast<quiz::QuizScreen*>(stage->screen(ui::ScreenId::Quiz))->questionNumber(), 1);
        EXPECT_TRUE(lesson->backButton->enabled());
    }

    platform::FolderPictures folder {QStringLiteral(KX_PICTURES_DIR)};
    viewer::LessonScreen* lesson = nullptr;
};

TEST_F(ToolLessonsMenuTest, ThePupilReadsTheDrillingChapterAndReachesItsQuiz)
{
    readChapter(subMenu->button(1), 15, 5);
}

TEST_F(ToolLessonsMenuTest, ThePupilReadsTheReamingChapterAndReachesItsQuiz) { readChapter(subMenu->button(3), 20, 6); }

} // namespace
