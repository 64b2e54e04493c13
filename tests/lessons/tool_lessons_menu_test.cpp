// A pupil opens "Boren en Ruimen", reads each chapter forward and back with
// the program's own pictures, the info box's text on every page, and
// reaches its quiz.
#include "lessons/lesson_menus_fixture.h"

#include "lessons/tools/drilling_pages.h"
#include "lessons/tools/reaming_pages.h"

#include <QStringList>
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <span>
#include <vector>

namespace {

// The lines of the grey info box as the canvas's draw log leaves them: a
// fill over the whole box empties it, a line printed inside it is added.
class InfoBoxReader {
public:
    void follow(const std::vector<ui::DrawRecord>& drawn)
    {
        for (const ui::DrawRecord& r : drawn) {
            if (r.kind == ui::DrawRecord::Clear
                || (r.kind == ui::DrawRecord::BoxFilled && r.x1 <= kLeft && r.y1 <= kTop && r.x2 >= kRight
                    && r.y2 >= kBottom))
                lines.clear();
            else if (r.kind == ui::DrawRecord::Text && r.x1 > kLeft && r.x1 < kRight && r.y1 > kTop && r.y1 < kBottom)
                lines << r.text;
        }
    }
    QStringList lines;

private:
    static constexpr double kLeft = 230, kTop = 2430, kRight = 4270, kBottom = 4840;
};

QStringList listOf(std::span<const QStringView> lines)
{
    QStringList list;
    for (QStringView line : lines)
        list << line.toString();
    return list;
}

class ToolLessonsMenuTest : public menus_test::LessonMenusTest {
protected:
    // Reads the chapter of `key` from page 0 to the page before its summary
    // and back, checking that the top picture and the info box are there on
    // every page, the box holding the lines `boxLines` gives for the page
    // (none only on the pages `emptyBox` names), then steps on to the quiz.
    // Its button and quiz are the catalogue's, its pages the chapter table's,
    // so a chapter that runs on behind it is read as well.
    void readChapter(
        state::ChapterId key, const std::function<QStringList(int)>& boxLines, const std::set<int>& emptyBox = {})
    {
        const menus::LessonEntry& row = *menus::catalogueRow(key);
        const int lastContentPage = viewer::chapterOf(key)->summaryPage - 1;
        std::vector<ui::DrawRecord> drawn;
        lesson->canvas().setDrawLog(&drawn);
        InfoBoxReader box;
        openSubMenu(state::subjectNumber(row.subject));
        click(subMenu->button(row.button));
        ASSERT_EQ(stage->front(), lesson);
        auto check = [&] {
            const int page = lesson->currentPage();
            SCOPED_TRACE(page);
            box.follow(drawn);
            drawn.clear();
            EXPECT_TRUE(lesson->firstPicture->visible());
            EXPECT_FALSE(lesson->firstPicture->picture().isNull());
            EXPECT_EQ(pixelAt(lesson, 250, 2450), ui::colour(ui::Palette::lightGrey));
            const std::string shown = box.lines.join(u" / ").toStdString();
            EXPECT_EQ(shown, boxLines(page).join(u" / ").toStdString());
            EXPECT_EQ(shown.empty(), emptyBox.count(page) == 1) << "the box shows \"" << shown << "\"";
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
        lesson->canvas().setDrawLog(nullptr);
        while (lesson->shown())
            click(lesson->nextButton);
        ASSERT_EQ(stage->front(), stage->screen(ui::ScreenId::Quiz));
        EXPECT_EQ(static_cast<quiz::QuizScreen*>(stage->screen(ui::ScreenId::Quiz))->quizTopic(), row.topic);
        EXPECT_EQ(static_cast<quiz::QuizScreen*>(stage->screen(ui::ScreenId::Quiz))->questionNumber(), 1);
        EXPECT_TRUE(lesson->backButton->enabled());
    }
};

// The page that introduces the special drills keeps the box empty.
TEST_F(ToolLessonsMenuTest, ThePupilReadsTheDrillingChapterAndReachesItsQuiz)
{
    readChapter(
        state::ChapterId::Drilling, [](int page) { return listOf(lessons::drilling::infoBox(page).lines); }, {10});
}

TEST_F(ToolLessonsMenuTest, ThePupilReadsTheReamingChapterAndReachesItsQuiz)
{
    readChapter(state::ChapterId::Reaming, [](int page) { return listOf(lessons::reaming::infoLines(page)); });
}

} // namespace
