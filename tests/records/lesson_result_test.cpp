// A lesson's result field, read and written in one place, and every reader
// of it agreeing: the menus' marks and chapter buttons, the results grid,
// the class overview and the fit help see the same lesson done or not, with
// the same grade.
#include "records/lesson_result.h"

#include "content/results_drawing.h"
#include "content/results_model.h"
#include "menus/catalogue.h"
#include "menus/marks.h"
#include "platform/number_text.h"
#include "ui/canvas.h"
#include "viewer/page_help_texts.h"

#include <gtest/gtest.h>

using records::LessonResult;
using ui::DrawRecord;

namespace {

const QString kNul(1, QChar(u'\0'));

struct Case {
    const char* name;
    QString field;
    bool done;
    int grade;
};

// Every field the quiz writes, and the damaged or foreign ones a shared file
// may hold.
std::vector<Case> cases()
{
    std::vector<Case> c = {
        {"blank", QString(15, u' '), false, 0},
        {"empty", QString(), false, 0},
        {"partial answers", QStringLiteral("ABC            "), false, 0},
        {"answers, blank grade", QStringLiteral("ABCABCABCA     "), false, 0},
        {"answers, grade 0", QStringLiteral("ABCABCABCA 0   "), false, 0},
        {"grade one column right", QStringLiteral("ABCABCABCA  10 "), false, 0},
        {"grade, no answers", QStringLiteral("           7   "), false, 0},
        {"grade the letters do not give", QStringLiteral("ABCabcABCa 7   "), false, 0},
        {"ZZZZZZZZZZ 99", QStringLiteral("ZZZZZZZZZZ 99  "), false, 0},
        {"negative", QStringLiteral("ABCABCABCA -5  "), false, 0},
        {"digit first", QStringLiteral("1BCABCABCA 9   "), false, 0},
        {"1x", QStringLiteral("Abcabcabca 1x  "), false, 0},
        {"something after the grade", QStringLiteral("Abcabcabca 1  x"), false, 0},
        {"NUL before the grade", QStringLiteral("Abcabcabca ") + kNul + QStringLiteral("1  "), false, 0},
        {"NUL-padded", QStringLiteral("ABCABCAbca 7") + kNul + kNul + kNul, true, 7},
        {"NUL-padded, unpadded 10", QStringLiteral("ABCABCABCA 10") + kNul, true, 10},
        {"written without the padding", QStringLiteral("ABCABCAbca 7"), true, 7},
        {"all wrong is stored as 1", QStringLiteral("abcabcabca 1   "), true, 1},
    };
    // Written: every grade from 1 to 10.
    for (int g = 1; g <= 10; ++g) {
        const QString letters = QStringLiteral("CBACBACBAC").left(g) + QStringLiteral("cbacbacbac").mid(g);
        c.push_back({"written", LessonResult::fromAnswers(letters).field(), true, g});
    }
    return c;
}

std::vector<DrawRecord> textsAt(const std::vector<DrawRecord>& log, double x, double y = -1)
{
    std::vector<DrawRecord> out;
    for (const DrawRecord& r : log)
        if (r.kind == DrawRecord::Text && r.x1 == x && (y < 0 || r.y1 == y) && !r.text.isEmpty())
            out.push_back(r);
    return out;
}

state::StudentRecord recordWith(int topic, const QString& field)
{
    state::StudentRecord r;
    r.setFirstName(QStringLiteral("Jan"));
    r.setLastName(QStringLiteral("Vos"));
    for (int k = 1; k <= state::kQuizTopicCount; ++k)
        r.setLessonResult(k, QString());
    r.lessonResult[topic] = field; // as it is, NULs and all
    return r;
}

} // namespace

TEST(LessonResult, EveryReaderAgreesOnEveryField)
{
    // Topic 1 is the first chapter of the first subject; topic 10 the fit
    // concepts chapter that the ISO fits help looks back at.
    const std::vector<menus::LessonEntry> subject1 = menus::lessonsOf(state::Subject::Turning);
    ASSERT_EQ(subject1.front().topic, state::QuizTopic::TurningTools);
    ASSERT_EQ(subject1.front().kind, menus::RowKind::Chapter);
    for (const Case& c : cases()) {
        SCOPED_TRACE(std::string(c.name) + " [" + c.field.toStdString() + "]");
        const LessonResult result = LessonResult::parse(c.field);
        EXPECT_EQ(result.done(), c.done);
        EXPECT_EQ(result.grade(), c.grade);

        // The menus: the tick and the chapter button.
        const state::StudentRecord record = recordWith(1, c.field);
        EXPECT_EQ(menus::IsLessonDone(record, state::QuizTopic::TurningTools), c.done);
        const menus::SubMenuMarks marks = menus::subMenuMarks(state::Subject::Turning, record);
        EXPECT_EQ(marks.chapters.front().enabled, !c.done);
        EXPECT_EQ(marks.rows.front().mark.colour, c.done ? ui::Palette::blue : ui::Palette::green);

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

        // The fit help's "earlier lesson" line.
        EXPECT_EQ(viewer::fitConceptsDone(c.field), c.done);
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
