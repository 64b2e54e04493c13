// Every page of every chapter, on the lesson screen or the cutting-speed
// screen, read from its sub-menu button to its quiz: every page prints at
// least one line, and the ink of every printed line, descenders included,
// ends above the bottom of the screen.
// The chapters are the catalogue's and the chapter table's (chapter_cases.h).
#include "chapter_cases.h"
#include "turning_fixture.h"
#include "ui/canvas_test_util.h"

#include "lessons/register.h"
#include "speed/speed_lessons.h"
#include "speed/speed_screen.h"
#include "viewer/chapter_registry.h"
#include "viewer/chapter_table.h"

#include <algorithm>

#include <gtest/gtest.h>

namespace {

// The lesson screen leaves a page blank when its chapter is missing, which
// only a test's stage may do: the program registers every chapter of the
// chapter table.
TEST(ChapterRegistration, EveryChapterOfTheTableIsRegistered)
{
    viewer::ChapterRegistry::instance().clear();
    lessons::registerChapters();
    for (const viewer::ChapterRow& row : viewer::chapterTable())
        EXPECT_NE(viewer::ChapterRegistry::instance().find(row.procedure), nullptr)
            << row.procedure.toString().toStdString();
}

// The program's screens and chapters, a pupil logged in.
class EveryChapterTest : public lessons_test::TurningChapterTest {
protected:
    void SetUp() override
    {
        TurningChapterTest::SetUp();
        speed::registerSpeedLessons();
        speed = static_cast<speed::SpeedScreen*>(stage->screen(ui::ScreenId::Speed));
        speed->canvas().setDrawLog(&drawn);
    }
    void TearDown() override
    {
        speed->canvas().setDrawLog(nullptr);
        TurningChapterTest::TearDown();
    }

    speed::SpeedScreen* speed = nullptr;
};

TEST_F(EveryChapterTest, NoLineOfAnyPageRunsOffTheScreen)
{
    const std::vector<lessons_test::ChapterCase> chapters = lessons_test::everyChapter();
    // The walk reaches every chapter of the table.
    for (const viewer::ChapterRow& row : viewer::chapterTable())
        EXPECT_TRUE(std::any_of(chapters.begin(), chapters.end(), [&](const lessons_test::ChapterCase& k) {
            return k.chapter() == row.chapter;
        })) << row.procedure.toString().toStdString();
    for (const lessons_test::ChapterCase& chapter : chapters) {
        SCOPED_TRACE(chapter.name);
        ASSERT_NE(chapter.handOver, nullptr);
        openSubMenu(chapter.subject());
        drawn.clear();
        click(subMenu->button(chapter.button()));
        ui::Screen* screen = stage->front();
        ASSERT_EQ(screen, chapter.entry->screen == menus::Screen::Speed ? static_cast<ui::Screen*>(speed) : lesson);
        viewer::PageHost& pages = screen == lesson ? static_cast<viewer::PageHost&>(*lesson) : *speed;
        ui::CommandButton* next = screen == lesson ? lesson->nextButton : speed->nextButton;
        int count = 0;
        while (screen->shown() && count < 60) {
            ++count;
            const int page = pages.currentPage();
            int lines = 0;
            for (const ui::DrawRecord& r : drawn) {
                if (r.kind != ui::DrawRecord::Text || r.text.trimmed().isEmpty())
                    continue;
                ++lines;
                EXPECT_LE(canvas_test::inkBottom(screen->canvas(), r), 7200)
                    << "page " << page << ": \"" << r.text.toStdString() << "\" at y " << r.y1;
            }
            // A page that prints nothing is a page the chapter table gives
            // the chapter but the chapter does not have: its row's hand-over
            // stands later than the chapter's last page.
            EXPECT_GT(lines, 0) << "page " << page << " prints no line";
            drawn.clear();
            // The exercises are not what this walk reads: step past them.
            next->setEnabled(true);
            click(next);
        }
        // Every page from the first to the one before the hand-over.
        EXPECT_EQ(count, chapter.handOver->handOverPage);
        EXPECT_EQ(stage->front(), stage->screen(ui::ScreenId::Quiz));
    }
}

} // namespace
