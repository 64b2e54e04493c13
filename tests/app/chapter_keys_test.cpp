// A chapter's pieces live in several folders, tied by its keys: the chapter
// table's row, the class registered under the row's procedure, the sub-menu
// button that opens it, the quiz topic it hands over to and the redraw plan
// of its pages. One table walk checks that every chapter's keys agree.
#include "lessons/register.h"
#include "menus/catalogue.h"
#include "quiz/quiz_screen.h"
#include "speed/speed_lessons.h"
#include "viewer/chapter_registry.h"
#include "viewer/chapter_table.h"
#include "viewer/page_redraw.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

std::string nameOf(const viewer::ChapterRow& row) { return row.procedure.toString().toStdString(); }

// The rows of every chapter: the lesson screen's, then the cutting-speed
// screen's two lessons.
std::vector<const viewer::ChapterRow*> everyChapterRow()
{
    std::vector<const viewer::ChapterRow*> rows;
    for (const viewer::ChapterRow& row : viewer::chapterTable())
        rows.push_back(&row);
    for (state::ChapterId id : {state::ChapterId::CuttingSpeedLesson, state::ChapterId::VdnLesson})
        if (const viewer::ChapterRow* row = viewer::speedChapterRow(id))
            rows.push_back(row);
    return rows;
}

class ChapterKeys : public testing::Test {
protected:
    void SetUp() override
    {
        viewer::ChapterRegistry::instance().clear();
        lessons::registerChapters();
        speed::registerSpeedLessons();
    }
    void TearDown() override { viewer::ChapterRegistry::instance().clear(); }
};

TEST_F(ChapterKeys, EveryChaptersKeysAgree)
{
    const std::vector<const viewer::ChapterRow*> rows = everyChapterRow();
    ASSERT_EQ(rows.size(), viewer::chapterTable().size() + 2);
    for (const viewer::ChapterRow* row : rows) {
        SCOPED_TRACE(nameOf(*row));
        // Registered: a step onto its pages finds its class.
        EXPECT_NE(viewer::ChapterRegistry::instance().find(row->procedure), nullptr);

        // A sub-menu button opens it, in its subject, as a chapter with the
        // same quiz topic.
        const menus::LessonEntry* entry = menus::catalogueRow(row->chapter);
        ASSERT_NE(entry, nullptr);
        EXPECT_EQ(entry->subject, row->subject);
        EXPECT_TRUE(entry->isChapter());
        EXPECT_EQ(entry->topic, row->topic);

        // Its quiz topic has a question page to hand over to.
        ASSERT_NE(row->topic, state::QuizTopic::None);
        EXPECT_TRUE(quiz::QuizScreen::topicTable()[row->topic].questionPage);

        // The lesson screen's redraw plan of its first page calls this very
        // chapter (the speed lessons draw on their own screen).
        if (row->wipeStyle != viewer::WipeStyle::TextBand)
            continue;
        const std::vector<viewer::RedrawStep> plan = viewer::redrawPlan(row->chapter, row->firstPage);
        EXPECT_TRUE(std::any_of(plan.begin(), plan.end(), [&](const viewer::RedrawStep& step) {
            return step.element == viewer::Element::Chapter && step.procedure == row->procedure;
        }));
        // And every chapter step of its plan names a chapter of the same key.
        for (const viewer::RedrawStep& step : plan) {
            if (step.element != viewer::Element::Chapter)
                continue;
            const viewer::ChapterRow* named = viewer::chapterRow(step.procedure);
            ASSERT_NE(named, nullptr) << step.procedure.toString().toStdString();
            EXPECT_EQ(named->chapter, row->chapter);
        }
    }

    // Every chapter button has its row, and no other button has one.
    state::ByTopic<int> chaptersOfTopic;
    for (const menus::LessonEntry& entry : menus::lessonCatalogue()) {
        SCOPED_TRACE(entry.caption.toString().toStdString());
        const bool hasRow = std::any_of(
            rows.begin(), rows.end(), [&](const viewer::ChapterRow* row) { return row->chapter == entry.chapter; });
        EXPECT_EQ(hasRow, entry.isChapter());
        if (entry.isChapter())
            ++chaptersOfTopic[entry.topic];
    }
    // Each quiz topic, and so each lesson result of the student file, is
    // handed over by exactly one chapter.
    for (state::QuizTopic topic : state::allQuizTopics())
        EXPECT_EQ(chaptersOfTopic[topic], 1) << "topic " << state::topicNumber(topic);
}

} // namespace
