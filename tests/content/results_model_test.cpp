// The results views' arithmetic without a screen: done lessons and grades,
// the name lines, the question detail's hit-test, the overview's cells and
// averages, the redo's hit-test and its question.
#include "content/results_model.h"
#include "content/results_texts.h"
#include "records/lesson_result.h"

#include <gtest/gtest.h>

using namespace content;

namespace {

// Sets the three name parts and gives every topic an empty lesson field.
state::StudentRecord named(const QString& first, const QString& infix, const QString& last)
{
    state::StudentRecord r;
    r.setFirstName(first);
    r.setNameInfix(infix);
    r.setLastName(last);
    for (int k = 1; k <= state::kQuizTopicCount; ++k)
        r.setLessonResult(k, QString());
    return r;
}

} // namespace

TEST(ResultsModel, DoneAndGrade)
{
    struct Case {
        const char* field;
        bool done;
        int grade;
    } cases[] = {
        {"AbCaBCcbAA 6   ", true, 6},
        {"abcabcabca 1   ", true, 1},
        {"AAAAAAAAAA 10  ", true, 10},
        {"               ", false, 0},
        {"*bCaBCcbAA 6   ", false, 0},
        {"DbCaBCcbAA 6   ", false, 0},
        {"", false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field);
        const auto result = records::LessonResult::parse(QString::fromLatin1(c.field));
        EXPECT_EQ(result.done(), c.done);
        EXPECT_EQ(result.grade(), c.grade);
    }
    // Questions count from 1. A lower-case letter marks a wrong answer, and answer() gives it in
    // capitals.
    const auto result = records::LessonResult::parse(u"aBcabcabca 1");
    EXPECT_TRUE(result.wrong(1));
    EXPECT_FALSE(result.wrong(2));
    EXPECT_EQ(result.answer(1), u'A');
}

TEST(ResultsModel, NameLines)
{
    const state::StudentRecord withInfix = named("Jan", "van", "Dijk");
    const state::StudentRecord without = named("Jan", "", "Dijk");
    const state::StudentRecord leadingBlanks = named(" Jan", "", "  Dijk");
    EXPECT_EQ(gridNameLine(withInfix), "Jan van Dijk");
    EXPECT_EQ(gridNameLine(without), "Jan Dijk");
    // gridNameLine keeps the first name's leading blank but not the last name's, while
    // overviewName keeps both. That makes one joining space plus two blanks before "Dijk".
    EXPECT_EQ(gridNameLine(leadingBlanks), " Jan Dijk");
    EXPECT_EQ(overviewName(leadingBlanks), " Jan   Dijk");
    EXPECT_EQ(pupilListRow(withInfix), "Jan van Dijk");
    // pupilListRow trims each part and joins them with single spaces.
    EXPECT_EQ(pupilListRow(named(" Jan ", "  van de ", " Berg ")), "Jan van de Berg");
    EXPECT_EQ(pupilListRow(leadingBlanks), "Jan Dijk");
}

TEST(ResultsModel, QuestionDetailHits)
{
    struct Case {
        double x, y;
        bool window;
        int row, lesson;
    } cases[] = {
        {500, 2000, false, 3, 0},
        {500.5, 2000, true, 3, 0},
        {900, 2000, true, 3, 1},
        {2450, 2000, true, 3, 0},
        {2500, 2000, true, 3, 3},
        {9000, 2000, false, 3, 11},
        {8999, 2000, true, 3, 11},
        {4100, 1349, false, 0, 5},
        {4100, 1350, true, 1, 5},
        {4100, 1650, true, 1, 5},
        {4100, 1651, true, 2, 5},
        {4100, 4350, true, 10, 5},
        {4100, 4351, false, 0, 5},
        {1600, 2000, true, 3, 0},
        {2250, 2000, true, 3, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << ", " << c.y);
        EXPECT_EQ(inDetailWindow(c.x, c.y), c.window);
        EXPECT_EQ(questionRowAt(c.y), c.row);
        EXPECT_EQ(lessonBandAt(c.x), state::quizTopicAt(c.lesson));
    }
}

TEST(ResultsModel, OverviewCells)
{
    struct Case {
        int sum, count;
        const char* text;
        double x;
        bool red;
    } cases[] = {
        {29, 4, "7,3", 6790, false},
        {60, 11, "5,5", 6790, true},
        {11, 2, "5,5", 6790, false},
        {110, 11, "10,0", 6700, false},
        {0, 0, "  -", 6700, false},
        {21, 4, "5,3", 6790, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const OverviewCell cell = averageCell(c.sum, c.count, false);
        EXPECT_EQ(cell.text, QString::fromLatin1(c.text));
        EXPECT_EQ(cell.x, c.x);
        EXPECT_EQ(cell.red, c.red);
    }
    // When printed, an empty average is blank.
    EXPECT_EQ(averageCell(0, 0, true).text, "   ");

    // Grade 10 at the column's base x, the others a digit (90) further; red
    // below 6.
    struct GradeCase {
        int k, g;
        const char* text;
        double x;
        bool red;
    } grades[] = {{1, 10, "10", 3370, false}, {1, 9, "9 ", 3460, false}, {3, 5, "5 ", 4060, true},
        {11, 6, "6 ", 6460, false}, {2, 0, " -", 3670, false}};
    for (const GradeCase& g : grades) {
        SCOPED_TRACE(g.text);
        const OverviewCell cell = gradeCell(g.k, g.g, false);
        EXPECT_EQ(cell.text, QString::fromLatin1(g.text));
        EXPECT_EQ(cell.x, g.x);
        EXPECT_EQ(cell.red, g.red);
    }
    EXPECT_EQ(gradeCell(2, 0, true).text, "  ");
    // Thirty rows at a 210-twip pitch: row 30 stands inside the grid.
    EXPECT_EQ(overviewRowY(1), 600);
    EXPECT_EQ(overviewRowY(30), 6690);
    EXPECT_LT(overviewRowY(30) + 210, 6900 + 1);
}

TEST(ResultsModel, RedoCells)
{
    struct Case {
        double x, y;
        int lesson, row;
    } cases[] = {
        {3375, 615, 1, 1},
        {3374.9, 615, 0, 0},
        {3375, 614.9, 0, 0},
        {3674.9, 824.9, 1, 1},
        {3675, 825, 2, 2},
        {6674, 700, 11, 1},
        {6675, 700, 0, 0},
        {4000, 6705, 3, 30},
        {4000, 6914.9, 3, 30},
        {4000, 6915, 0, 0},
        {200, 700, 0, 0},
        {6800, 700, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << ", " << c.y);
        const RedoCell cell = redoCellAt(c.x, c.y);
        EXPECT_EQ(cell.lesson, state::quizTopicAt(c.lesson));
        EXPECT_EQ(cell.row, c.row);
    }
}

TEST(ResultsModel, RedoQuestion)
{
    // The separator given is put between the lines, and the topic's name appears in capitals. A
    // blank follows the question mark, and an empty line comes before the warning.
    const QString q = redoQuestion(named("Jan", "", "Dijk"), state::QuizTopic::IsoFits, QStringLiteral("\r\n"));
    EXPECT_EQ(q,
        QStringLiteral("Mag Jan Dijk\r\nde les over het ISO-PASSINGSTELSEL overdoen? \r\n\r\n"
                       "Als u 'Ja' kiest, worden de gegevens\r\nvan die les gewist!"));
    EXPECT_TRUE(redoQuestion(named("Jan", "van", "Dijk"), state::QuizTopic::CuttingSpeed, QStringLiteral("|"))
                    .startsWith(QStringLiteral("Mag Jan van Dijk|de les over SNIJSNELHEID overdoen? |")));
}
