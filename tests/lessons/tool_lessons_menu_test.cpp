// A pupil opens "Boren en Ruimen", reads each chapter forward and back with
// the program's own pictures and reaches its quiz.
#include "lessons/lesson_menus_fixture.h"

#include <gtest/gtest.h>

namespace {

class ToolLessonsMenuTest : public menus_test::LessonMenusTest {
protected:
    // Reads the chapter of `key` from page 0 to the page before its summary
    // and back, checking that the top picture and the info box are there on
    // every page, then steps on to the quiz. Its button and quiz are the
    // catalogue's, its pages the chapter table's.
    void readChapter(state::ChapterId key)
    {
        const menus::LessonEntry& row = *menus::catalogueRow(key);
        const int lastContentPage = viewer::chapterOf(key)->summaryPage - 1;
        openSubMenu(state::subjectNumber(row.subject));
        click(subMenu->button(row.button));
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
        EXPECT_EQ(static_cast<quiz::QuizScreen*>(stage->screen(ui::ScreenId::Quiz))->quizTopic(), row.topic);
        EXPECT_EQ(static_cast<quiz::QuizScreen*>(stage->screen(ui::ScreenId::Quiz))->questionNumber(), 1);
        EXPECT_TRUE(lesson->backButton->enabled());
    }

};

TEST_F(ToolLessonsMenuTest, ThePupilReadsTheDrillingChapterAndReachesItsQuiz)
{
    readChapter(state::ChapterId::Drilling);
}

TEST_F(ToolLessonsMenuTest, ThePupilReadsTheReamingChapterAndReachesItsQuiz) { readChapter(state::ChapterId::Reaming); }

} // namespace
