// A pupil opens "Schroefdraad", reads each of its three chapters with the
// program's own pictures, answers the pointing questions of the threads
// chapter, sees the tap wrench swing and reaches each chapter's quiz.
#include "lessons/lesson_menus_fixture.h"
#include "ui/canvas_test_util.h"

#include "content/thread_table_geometry.h"

#include <QApplication>
#include <QMouseEvent>

#include <gtest/gtest.h>

#include <map>

namespace {

namespace tt = content::thread_table;

class ThreadLessonsMenuTest : public menus_test::LessonMenusTest {
protected:
    void pressCell(int row, int column)
    {
        const QPointF pos(ui::px((tt::columnLeft(column) + tt::columnRight(column)) / 2) + 0.5,
            ui::px((tt::rowTop(row) + tt::rowBottom(row)) / 2) + 0.5);
        QMouseEvent press(
            QEvent::MouseButtonPress, pos, lesson->mapToGlobal(pos), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(lesson, &press);
        QMouseEvent release(
            QEvent::MouseButtonRelease, pos, lesson->mapToGlobal(pos), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(lesson, &release);
        testing_support::settle();
    }
    // Reads the chapter of `key` forward from its button to its quiz, both
    // the catalogue's; on the pointing pages of the threads chapter the
    // asked cell is pressed instead of "Verder".
    void readChapter(state::ChapterId key)
    {
        const menus::LessonEntry& row = *menus::catalogueRow(key);
        openSubMenu(state::subjectNumber(row.subject));
        click(subMenu->button(row.button));
        ASSERT_EQ(stage->front(), lesson);
        const std::map<int, std::pair<int, int>> asked {{19, {3, tt::NutCore}}, {20, {12, tt::Flank}},
            {21, {7, tt::Outer}}, {22, {2, tt::Pitch}}, {23, {10, tt::BoltCore}}};
        int steps = 0;
        while (lesson->shown() && steps++ < 60) {
            const auto it = asked.find(lesson->currentPage());
            if (key == state::ChapterId::Threads && it != asked.end()) {
                EXPECT_FALSE(lesson->nextButton->enabled());
                pressCell(it->second.first, it->second.second);
            } else {
                click(lesson->nextButton);
            }
        }
        ASSERT_EQ(stage->front(), stage->screen(ui::ScreenId::Quiz));
        EXPECT_EQ(static_cast<quiz::QuizScreen*>(stage->screen(ui::ScreenId::Quiz))->quizTopic(), row.topic);
        EXPECT_EQ(static_cast<quiz::QuizScreen*>(stage->screen(ui::ScreenId::Quiz))->questionNumber(), 1);
        EXPECT_TRUE(lesson->backButton->enabled());
    }
};

// The title page, opened from the sub-menu and drawn afresh as a paint
// draws it, shows every line whole at zoom 1, 1.6 and 2.25: the black bars
// of the content pages are not drawn over it ("- Bewegingsschroefdraad."
// stands where the upper one would).
TEST_F(ThreadLessonsMenuTest, TheTitlePageShowsEveryLineWholeAtEveryZoom)
{
    openSubMenu(4);
    click(subMenu->button(1));
    ASSERT_EQ(stage->front(), lesson);
    std::vector<ui::DrawRecord> drawn;
    lesson->canvas().setDrawLog(&drawn);
    for (double zoom : {1.0, 1.6, 2.25}) {
        SCOPED_TRACE(testing::Message() << "zoom " << zoom);
        stage->setZoom(zoom);
        drawn.clear();
        lesson->refresh();
        testing_support::settle();
        int lines = 0;
        for (const ui::DrawRecord& r : drawn) {
            if (r.kind != ui::DrawRecord::Text || r.text.trimmed().isEmpty())
                continue;
            ++lines;
            EXPECT_TRUE(canvas_test::shownWhole(lesson->canvas(), r, zoom)) << r.text.toStdString();
        }
        EXPECT_GE(lines, 15);
    }
    lesson->canvas().setDrawLog(nullptr);
}

TEST_F(ThreadLessonsMenuTest, ThePupilReadsTheThreadsChapterAnswersThePointingQuestionsAndReachesItsQuiz)
{
    readChapter(state::ChapterId::Threads);
}

TEST_F(ThreadLessonsMenuTest, ThePupilReadsTheFastenersChapterAndReachesItsQuiz)
{
    readChapter(state::ChapterId::Fasteners);
}

TEST_F(ThreadLessonsMenuTest, ThePupilReadsTheTappingChapterSeesTheWrenchSwingAndReachesItsQuiz)
{
    const double start = clock.now();
    readChapter(state::ChapterId::TappingDieCutting);
    EXPECT_GE(clock.now() - start, 4.25);
    EXPECT_EQ(lesson->secondPicture->left(), 4780);
}

} // namespace
