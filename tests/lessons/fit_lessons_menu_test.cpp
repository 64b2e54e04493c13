// A pupil opens "Passingen", reads both chapters with the program's own
// pictures, watches the piston and the shafts slide, switches the ISO
// table and reaches each quiz.
#include "lessons/lesson_menus_fixture.h"

#include <gtest/gtest.h>

namespace {

class FitLessonsMenuTest : public menus_test::LessonMenusTest {
protected:
    // The sub-menu of the chapter of `key`, and a click on its button: the
    // catalogue's row gives both, and the quiz it ends in.
    const menus::LessonEntry& open(state::ChapterId key)
    {
        const menus::LessonEntry& row = *menus::catalogueRow(key);
        openSubMenu(state::subjectNumber(row.subject));
        click(subMenu->button(row.button));
        return row;
    }
    bool pictureIn(int box) const
    {
        const ui::PictureBox* p = lesson->picture(box);
        return p->visible() && !p->picture().isNull();
    }
};

TEST_F(FitLessonsMenuTest, ThePupilReadsTheFitConceptsChapterAndReachesItsQuiz)
{
    const menus::LessonEntry& row = open(state::ChapterId::FitConcepts);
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
    EXPECT_EQ(static_cast<quiz::QuizScreen*>(stage->screen(ui::ScreenId::Quiz))->quizTopic(), row.topic);
    EXPECT_EQ(static_cast<quiz::QuizScreen*>(stage->screen(ui::ScreenId::Quiz))->questionNumber(), 1);
}

TEST_F(FitLessonsMenuTest, ThePupilReadsTheIsoChapterSwitchesTheTableAndReachesItsQuiz)
{
    const menus::LessonEntry& row = open(state::ChapterId::IsoFits);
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
    EXPECT_EQ(static_cast<quiz::QuizScreen*>(stage->screen(ui::ScreenId::Quiz))->quizTopic(), row.topic);
    EXPECT_EQ(static_cast<quiz::QuizScreen*>(stage->screen(ui::ScreenId::Quiz))->questionNumber(), 1);
    EXPECT_FALSE(lesson->shaftsButton->visible());
}

} // namespace
