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
#include "ui/palette.h"

#include <algorithm>
#include <cmath>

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

// A row of the chapter table ends where its chapter does. A row one page
// behind (summary and hand-over a page early) still passes the walk below,
// every page printing lines, but it shows the chapter's last content page as
// the summary page, and the pupil never reads that page.
TEST(ChapterRegistration, EveryRowEndsOnItsChaptersLastPage)
{
    auto& registry = viewer::ChapterRegistry::instance();
    registry.clear();
    lessons::registerChapters();
    speed::registerSpeedLessons();
    std::vector<const viewer::ChapterRow*> rows;
    for (const viewer::ChapterRow& row : viewer::chapterTable())
        rows.push_back(&row);
    for (state::ChapterId lesson : {state::ChapterId::CuttingSpeedLesson, state::ChapterId::VdnLesson})
        rows.push_back(viewer::speedChapterRow(lesson));
    for (const viewer::ChapterRow* row : rows) {
        ASSERT_NE(row, nullptr);
        const viewer::Chapter* chapter = registry.find(row->procedure);
        ASSERT_NE(chapter, nullptr) << row->procedure.toString().toStdString();
        EXPECT_TRUE(viewer::endsTogether(*row, *chapter))
            << row->procedure.toString().toStdString() << ": the chapter's last page is " << chapter->lastPage()
            << ", the row's summary page " << row->summaryPage << " and hand-over " << row->handOverPage;
        viewer::ChapterRow behind = *row;
        (behind.summaryPage != viewer::kNone ? behind.summaryPage : behind.lastPageBack) -= 1;
        if (behind.handOverPage != viewer::kNone)
            --behind.handOverPage;
        EXPECT_FALSE(viewer::endsTogether(behind, *chapter)) << row->procedure.toString().toStdString();
    }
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

// The black bar between the picture area and the text band, as the page
// frames draw it: a black box a few pixels high across the page. A chapter
// that draws it after the summary's lines (at a repaint) cuts any line that
// reaches into it.
bool isBar(const ui::DrawRecord& r)
{
    return r.kind == ui::DrawRecord::BoxFilled && r.colour == ui::colour(ui::Palette::black)
        && std::abs(r.y2 - r.y1) <= 60 && std::abs(r.x2 - r.x1) >= 2000 && std::min(r.y1, r.y2) > 4500
        && std::max(r.y1, r.y2) < 5600;
}

// The lines of a draw log that a bar drawn after them crosses.
std::vector<QString> linesCrossedByALaterBar(ui::Canvas& canvas, const std::vector<ui::DrawRecord>& log)
{
    std::vector<QString> crossed;
    for (size_t i = 0; i < log.size(); ++i) {
        const ui::DrawRecord& r = log[i];
        if (r.kind != ui::DrawRecord::Text || r.text.trimmed().isEmpty())
            continue;
        canvas.setFontSize(r.fontSize);
        const double right = r.x1 + canvas.textWidth(r.text);
        const double bottom = canvas_test::inkBottom(canvas, r);
        for (size_t j = i + 1; j < log.size(); ++j) {
            const ui::DrawRecord& bar = log[j];
            if (!isBar(bar))
                continue;
            const double top = std::min(bar.y1, bar.y2), barBottom = std::max(bar.y1, bar.y2);
            const double left = std::min(bar.x1, bar.x2), barRight = std::max(bar.x1, bar.x2);
            // A line printed again over the bar stays whole.
            const bool printedAgain = std::any_of(log.begin() + j, log.end(), [&](const ui::DrawRecord& k) {
                return k.kind == ui::DrawRecord::Text && k.text == r.text && k.x1 == r.x1 && k.y1 == r.y1;
            });
            if (!printedAgain && r.y1 < barBottom && bottom > top && r.x1 < barRight && right > left) {
                crossed.push_back(QStringLiteral("\"%1\" from y %2 to %3").arg(r.text).arg(r.y1).arg(bottom));
                break;
            }
        }
    }
    return crossed;
}

TEST_F(EveryChapterTest, NoLineOfASummaryPageCrossesTheBarAboveTheTextBand)
{
    int summaries = 0;
    for (const lessons_test::ChapterCase& chapter : lessons_test::everyChapter()) {
        if (!chapter.handOver || chapter.handOver->summaryPage == viewer::kNone)
            continue;
        SCOPED_TRACE(chapter.name);
        const int summaryPage = chapter.handOver->summaryPage;
        openSubMenu(chapter.subject());
        click(subMenu->button(chapter.button()));
        ui::Screen* screen = stage->front();
        viewer::PageHost& pages = screen == lesson ? static_cast<viewer::PageHost&>(*lesson) : *speed;
        ui::CommandButton* next = screen == lesson ? lesson->nextButton : speed->nextButton;
        for (int count = 0; screen->shown() && pages.currentPage() != summaryPage && count < 60; ++count) {
            drawn.clear();
            next->setEnabled(true);
            click(next);
        }
        ASSERT_EQ(pages.currentPage(), summaryPage);
        ++summaries;
        // The page as it arrives, and as a repaint draws it again.
        const std::vector<ui::DrawRecord> arrival = drawn;
        drawn.clear();
        screen->refresh();
        testing_support::settle();
        const std::vector<ui::DrawRecord> repaint = drawn;
        EXPECT_TRUE(std::any_of(arrival.begin(), arrival.end(), [](const ui::DrawRecord& r) {
            return r.kind == ui::DrawRecord::Text;
        }));
        for (const auto* log : {&arrival, &repaint})
            for (const QString& line : linesCrossedByALaterBar(screen->canvas(), *log))
                ADD_FAILURE() << (log == &arrival ? "on arrival: " : "at a repaint: ") << line.toStdString();
        drawn.clear();
        // Back to the menus for the next chapter.
        next->setEnabled(true);
        click(next);
    }
    EXPECT_GE(summaries, 8);
}
} // namespace
