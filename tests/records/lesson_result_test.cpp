// A lesson's result field, read and written in one place, and every reader
// of it below the screens agreeing: the results grid and the class overview
// see the same lesson done or not, with the same grade. The screens' readers
// (the menus' marks and chapter buttons, the fit help) are tried on the same
// fields in tests/menus/lesson_result_readers_test.cpp.
#include "records/lesson_result.h"
#include "records/lesson_result_cases.h"

#include "content/results_drawing.h"
#include "content/results_model.h"
#include "platform/number_text.h"
#include "ui/canvas.h"

#include <gtest/gtest.h>

using lesson_result_cases::Case;
using lesson_result_cases::recordWith;
using records::LessonResult;
using ui::DrawRecord;

namespace {

std::vector<DrawRecord> textsAt(const std::vector<DrawRecord>& log, double x, double y = -1)
{
    std::vector<DrawRecord> out;
    for (const DrawRecord& r : log)
        if (r.kind == DrawRecord::Text && r.x1 == x && (y < 0 || r.y1 == y) && !r.text.isEmpty())
            out.push_back(r);
    return out;
}

} // namespace

TEST(LessonResult, EveryReaderAgreesOnEveryField)
{
    for (const Case& c : lesson_result_cases::cases()) {
        SCOPED_TRACE(std::string(c.name) + " [" + c.field.toStdString() + "]");
        const LessonResult result = LessonResult::parse(c.field);
        EXPECT_EQ(result.done(), c.done);
        EXPECT_EQ(result.grade(), c.grade);
        const state::StudentRecord record = recordWith(1, c.field);

        // The results grid: ten letters and the grade, or an empty column.
        std::vector<DrawRecord> grid;
        {
            ui::Canvas canvas;
            canvas.setDrawLog(&grid);
            content::FillStudentGrid(canvas, record);
            canvas.setDrawLog(nullptr);
        }
        EXPECT_EQ(textsAt(grid, content::gridLettersX(1)).size(), c.done ? 10u : 0u);
        const auto gridGrade = textsAt(grid, content::gridGradeX(1));
        ASSERT_EQ(gridGrade.size(), c.done ? 1u : 0u);
        if (c.done)
            EXPECT_EQ(gridGrade[0].text, platform::printedNumber(c.grade));

        // The class overview: the grade in lesson 1's cell, or " -".
        std::vector<DrawRecord> overview;
        {
            ui::Canvas canvas;
            canvas.setDrawLog(&overview);
            content::ShowClassOverview(canvas, QStringLiteral("Klas 3A"), {record});
            canvas.setDrawLog(nullptr);
        }
        const content::OverviewCell cell = content::gradeCell(1, c.grade, false);
        const auto shown = textsAt(overview, cell.x, content::overviewRowY(1));
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0].text, c.done ? cell.text : QStringLiteral(" -"));
    }
}

TEST(LessonResult, TheQuizWritesWhatEveryReaderTakesBack)
{
    struct Written {
        const char* marked;
        const char* field;
        int grade;
        const char* wrong; // x where the answer was wrong
    } cases[] = {
        {"BBCABABAAa", "BBCABABAAa 9   ", 9, "---------x"},
        {"BBCABABAAC", "BBCABABAAC 10  ", 10, "----------"},
        {"ccacccccca", "ccacccccca 1   ", 1, "xxxxxxxxxx"},
        {"caCABABAAC", "caCABABAAC 8   ", 8, "xx--------"},
    };
    for (const Written& c : cases) {
        SCOPED_TRACE(c.marked);
        const LessonResult written = LessonResult::fromAnswers(QString::fromLatin1(c.marked));
        EXPECT_EQ(written.field(), QString::fromLatin1(c.field));
        EXPECT_EQ(written.field().size(), LessonResult::kWidth);
        EXPECT_EQ(LessonResult::parse(written.field()), written);
        EXPECT_TRUE(written.done());
        EXPECT_FALSE(written.blank());
        EXPECT_EQ(written.grade(), c.grade);
        for (int n = 1; n <= state::kQuestionsPerQuiz; ++n) {
            EXPECT_EQ(written.answer(n), QChar(c.marked[n - 1]).toUpper()) << n;
            EXPECT_EQ(written.wrong(n), c.wrong[n - 1] == 'x') << n;
        }
        EXPECT_EQ(written.answer(0), u' ');
        EXPECT_FALSE(written.wrong(11));
    }
    // The redo writes the blank field; a damaged field shows no answers.
    EXPECT_EQ(LessonResult().field(), QString(15, u' '));
    EXPECT_TRUE(LessonResult().blank());
    EXPECT_EQ(LessonResult::parse(u"ZZZZZZZZZZ 99").answer(1), u' ');
    EXPECT_FALSE(LessonResult::parse(u"ZbcabcabcA 2").wrong(2));
}
