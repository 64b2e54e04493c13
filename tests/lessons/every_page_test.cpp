// Every page of every lesson chapter, read from its sub-menu button to its
// quiz: the ink of every printed line, descenders included, ends above the
// bottom of the screen.
#include "turning_fixture.h"
#include "ui/canvas_test_util.h"

#include "lessons/register.h"
#include "viewer/chapter_registry.h"
#include "viewer/chapter_table.h"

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
class EveryChapterTest : public lessons_test::TurningChapterTest { };

struct ChapterCase {
    const char* name;
    int subject;
    int button;
    int pages; // drawn before the quiz opens
};

const ChapterCase kChapters[] = {
    {"Soorten BEITELS.", 1, 1, 10},
    {"Soorten FREZEN.", 2, 1, 18},
    {"Soorten BOREN.", 3, 1, 17},
    {"Soorten RUIMERS.", 3, 3, 22},
    {"Soorten SCHROEFDRAAD", 4, 1, 33},
    {"BEVESTIGINGS-artikelen", 4, 2, 29},
    {"TAPPEN en SNIJDEN", 4, 3, 34},
    {"MAAT begrippen.", 5, 1, 47},
    {"ISO-Passingstelsel.", 5, 3, 39},
};

TEST_F(EveryChapterTest, NoLineOfAnyPageRunsOffTheScreen)
{
    for (const ChapterCase& chapter : kChapters) {
        SCOPED_TRACE(chapter.name);
        openSubMenu(chapter.subject);
        drawn.clear();
        click(subMenu->button(chapter.button));
        ASSERT_EQ(stage->front(), lesson);
        int pages = 0;
        while (lesson->shown() && pages < 60) {
            ++pages;
            const int page = lesson->currentPage();
            for (const ui::DrawRecord& r : drawn) {
                if (r.kind != ui::DrawRecord::Text || r.text.trimmed().isEmpty())
                    continue;
                EXPECT_LE(canvas_test::inkBottom(lesson->canvas(), r), 7200)
                    << "page " << page << ": \"" << r.text.toStdString() << "\" at y " << r.y1;
            }
            drawn.clear();
            // The exercises are not what this walk reads: step past them.
            lesson->nextButton->setEnabled(true);
            click(lesson->nextButton);
        }
        EXPECT_EQ(pages, chapter.pages);
        EXPECT_EQ(stage->front(), stage->screen(ui::ScreenId::Quiz));
    }
}

} // namespace
