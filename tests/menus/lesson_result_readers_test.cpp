// The screens' readers of a lesson's result field agree with the field's
// own reading on every field the records' test tries
// (tests/records/lesson_result_test.cpp): the menus' tick and chapter button,
// and the fit help's "earlier lesson" line.
#include "records/lesson_result_cases.h"

#include "menus/catalogue.h"
#include "menus/marks.h"
#include "viewer/page_help_texts.h"

#include <gtest/gtest.h>

using lesson_result_cases::Case;
using lesson_result_cases::recordWith;

TEST(LessonResult, TheMenusAndTheFitHelpReadEveryFieldAlike)
{
    // Topic 1 is the first chapter of the first subject.
    const std::vector<menus::LessonEntry> subject1 = menus::lessonsOf(state::Subject::Turning);
    ASSERT_EQ(subject1.front().topic, state::QuizTopic::TurningTools);
    ASSERT_EQ(subject1.front().kind, menus::RowKind::Chapter);
    for (const Case& c : lesson_result_cases::cases()) {
        SCOPED_TRACE(std::string(c.name) + " [" + c.field.toStdString() + "]");

        // The menus: the tick and the chapter button.
        const state::StudentRecord record = recordWith(1, c.field);
        EXPECT_EQ(menus::IsLessonDone(record, state::QuizTopic::TurningTools), c.done);
        const menus::SubMenuMarks marks = menus::subMenuMarks(state::Subject::Turning, record);
        EXPECT_EQ(marks.chapters.front().enabled, !c.done);
        EXPECT_EQ(marks.rows.front().mark.colour, c.done ? ui::Palette::blue : ui::Palette::green);

        // The fit help's "earlier lesson" line.
        EXPECT_EQ(viewer::fitConceptsDone(c.field), c.done);
    }
}
