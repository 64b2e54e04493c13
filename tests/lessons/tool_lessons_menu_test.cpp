// A pupil opens "Boren en Ruimen", reads each chapter forward and back with
// the program's own pictures and reaches its quiz.
#include "lessons/lesson_menus_fixture.h"

#include <gtest/gtest.h>

namespace {

class ToolLessonsMenuTest : public menus_test::LessonMenusTest {
protected:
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

};

TEST_F(ToolLessonsMenuTest, ThePupilReadsTheDrillingChapterAndReachesItsQuiz)
{
    readChapter(subMenu->button(1), 15, 5);
}

TEST_F(ToolLessonsMenuTest, ThePupilReadsTheReamingChapterAndReachesItsQuiz) { readChapter(subMenu->button(3), 20, 6); }

} // namespace
