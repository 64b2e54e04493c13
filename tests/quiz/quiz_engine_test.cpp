// The rules of a quiz apart from the screen: orders, grading, the review's
// walk and the frame of each page.
#include "content/question_bank.h"
#include "quiz/quiz_engine.h"

#include <gtest/gtest.h>

#include <array>
#include <map>
#include <set>

namespace {

using quiz::QuizFrame;
using quiz::QuizMode;

// The grading's own wording of the orders, read the other way round: per
// given letter, the orders that turn it into each bank letter.
struct BackRow {
    char given;
    std::array<int, 2> orders;
    char bank;
};
// Each given letter A to C appears with each bank letter once, and each row holds two orders.
// Every order from 1 to 6 therefore turns up exactly once per given letter, which makes 9 rows × 2
// = 18 checks.
constexpr BackRow kBack[] = {
    {'A', {1, 4}, 'A'},
    {'A', {2, 6}, 'C'},
    {'A', {3, 5}, 'B'},
    {'B', {1, 6}, 'B'},
    {'B', {2, 5}, 'A'},
    {'B', {3, 4}, 'C'},
    {'C', {1, 5}, 'C'},
    {'C', {2, 4}, 'B'},
    {'C', {3, 6}, 'A'},
};

TEST(QuizOrders, EveryGivenLetterMapsBackToItsBankLetterInAllEighteenCases)
{
    int rows = 0;
    for (const BackRow& row : kBack) {
        for (int order : row.orders) {
            SCOPED_TRACE(testing::Message() << row.given << " in order " << order);
            EXPECT_EQ(quiz::bankLetter(QChar(row.given), order), QChar(row.bank));
            ++rows;
        }
    }
    // Counting the checks catches a row of kBack that went missing or lost an order; the total
    // must be 9 × 2.
    EXPECT_EQ(rows, 18);
    // Each order shows the three answers once each, and orders differ.
    std::set<QString> seen;
    // The three bank letters shown at options 1 to 3 form one string per order. Three distinct
    // characters prove each order is a permutation, and six distinct strings prove all 3! = 6
    // permutations are used.
    for (int order = 1; order <= 6; ++order) {
        QString shown;
        for (int option = 1; option <= 3; ++option)
            shown += quiz::bankLetterAt(order, option);
        EXPECT_EQ(std::set<QChar>(shown.begin(), shown.end()).size(), 3u) << order;
        seen.insert(shown);
    }
    EXPECT_EQ(seen.size(), 6u);
    // Orders outside 1 to 6, and letters outside A to C, give a null QChar rather than a letter.
    for (int order : {0, 7})
        EXPECT_TRUE(quiz::bankLetter(QChar('A'), order).isNull()) << order;
    EXPECT_TRUE(quiz::bankLetter(QChar('D'), 1).isNull());
}

TEST(QuizOrders, ADrawGivesTheWholePartOfSixTimesItPlusOne)
{
    // The order is floor(6r) + 1. For example 0.5 gives 3 + 1 = 4, and 0.1666 stays just under 1/6
    // and gives 1. A draw just over 1/6 crosses into order 2.
    const std::pair<double, int> cases[] = {
        {0.0, 1},
        {0.1666, 1},
        {1.0 / 6 + 1e-9, 2},
        {0.2, 2},
        {0.4, 3},
        {0.5, 4},
        {0.6, 4},
        {0.7, 5},
        {0.9, 6},
        {0.999999, 6},
    };
    for (const auto& [r, order] : cases)
        EXPECT_EQ(quiz::orderFor(r), order) << r;
    // Evenly spread draws give each order equally often.
    std::map<int, int> count;
    // Midpoints (i + 0.5)/600 never land on a boundary i/6, so each sixth receives exactly 100
    // draws.
    for (int i = 0; i < 600; ++i)
        ++count[quiz::orderFor((i + 0.5) / 600)];
    for (int order = 1; order <= 6; ++order)
        EXPECT_EQ(count[order], 100) << order;
}

// Questions 1 to 10 sit at their own index, all sharing one order; slots 0 and 11 stay 0.
std::array<int, 12> orders(int all)
{
    std::array<int, 12> o {};
    for (int i = 1; i <= 10; ++i)
        o[i] = all;
    return o;
}

TEST(QuizGrading, FieldsScoresAndRefusals)
{
    const QStringView key = content::answerKey(1); // "BBCABABAAC"
    struct Row {
        const char* what;
        QString given;
        std::array<int, 12> orders;
        std::optional<QString> field;
        int score;
    };
    // A field is the ten letters in bank terms, with wrong ones in lower case, then the grade,
    // padded to 15 characters. For example nine right gives "BBCABABAAa 9   ". A row with no field
    // means grading refuses.
    const Row rows[] = {
        {"the worked example", QStringLiteral("BBCABABAAA"), orders(1), QStringLiteral("BBCABABAAa 9   "), 9},
        {"all right", QStringLiteral("BBCABABAAC"), orders(1), QStringLiteral("BBCABABAAC 10  "), 10},
        {"all wrong counts as 1", QStringLiteral("CCACCCCCCA"), orders(1), QStringLiteral("ccacccccca 1   "), 1},
        // In order 3 firstAnswerOption shows B, secondAnswerOption C and thirdAnswerOption A.
        {"the example given by option in order 3", QStringLiteral("AABCACACCC"), orders(3),
            QStringLiteral("BBCABABAAa 9   "), 9},
        {"nine answers", QStringLiteral("BBCABABAA"), orders(1), std::nullopt, 0},
        {"eleven answers", QStringLiteral("BBCABABAACA"), orders(1), std::nullopt, 0},
        {"a question never shown", QStringLiteral("BBCABABAAC"), orders(0), std::nullopt, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        // Each given letter is mapped back through its question's order before it is compared with
        // the key.
        const auto grade = quiz::gradeAnswers(row.given, row.orders, key);
        ASSERT_EQ(grade.has_value(), row.field.has_value());
        if (!grade)
            continue;
        EXPECT_EQ(grade->result.field(), *row.field);
        EXPECT_EQ(grade->result.grade(), row.score);
        // The bank letters are the field's first ten letters upper-cased, whatever order showed
        // the answers.
        EXPECT_EQ(grade->bankLetters, row.field->left(10).toUpper());
    }
    // The same ten answers that pass with topic 1's key give no grade with answerKey(12).
    EXPECT_FALSE(quiz::gradeAnswers(u"BBCABABAAC", orders(1), content::answerKey(12)).has_value());
}

TEST(QuizReview, TheWalkStopsAtEachWrongAnswerAndEndsPastTen)
{
    const QString key = QStringLiteral("BBCABABAAC");
    struct Row {
        QString given;
        int from;
        int next;
    };
    // Against the key, "BACABACAAC" is wrong only at questions 2 and 7. From 1 the walk finds 2,
    // from 3 it finds 7, and from 8 it finds nothing, giving 11. The last row shows the start
    // question itself counts.
    const Row rows[] = {
        {QStringLiteral("BACABACAAC"), 1, 2},
        {QStringLiteral("BACABACAAC"), 3, 7},
        {QStringLiteral("BACABACAAC"), 8, 11},
        {QStringLiteral("BBCABABAAA"), 1, 10},
        {QStringLiteral("BBCABABAAC"), 1, 11},
        {QStringLiteral("BBCABABAAC"), 11, 11},
        // Case counts: a lower-case letter is not the key's.
        {QStringLiteral("bBCABABAAC"), 1, 1},
    };
    for (const Row& row : rows)
        EXPECT_EQ(quiz::nextWrongQuestion(row.from, row.given, key), row.next)
            << row.given.toStdString() << " from " << row.from;
}

TEST(QuizFrames, EachTopicQuestionAndModeGetsItsFrame)
{
    struct Row {
        int topic;
        int question;
        QuizMode mode;
        QuizFrame frame;
    };
    // One-letter aliases keep each table row on a single line.
    const auto A = QuizMode::Asking, R = QuizMode::Reviewing;
    const auto S = QuizFrame::Standard, T = QuizFrame::Table, D = QuizFrame::Diagram, N = QuizFrame::None;
    // In these rows topics other than 2, 3 and 11 are Standard for any question. Topics 2 and 11
    // use Table for questions 6 or 7 to 10 while asking, and topic 3 uses Diagram for 7 to 10.
    // Reviewing is Standard, and questions 0 or 11 there, or topics 0 and 12, give None.
    const Row rows[] = {
        {1, 1, A, S},
        {1, 11, A, S},
        {4, 0, R, S},
        {5, 7, R, S},
        {6, 10, A, S},
        {7, 3, A, S},
        {8, 9, R, S},
        {9, 2, A, S},
        {10, 10, A, S},
        {2, 1, A, S},
        {2, 5, A, S},
        {2, 6, A, T},
        {2, 10, A, T},
        {2, 6, R, S},
        {2, 10, R, S},
        {2, 0, R, N},
        {2, 11, A, N},
        {3, 6, A, S},
        {3, 7, A, D},
        {3, 10, A, D},
        {3, 7, R, S},
        {3, 11, A, N},
        {11, 6, A, S},
        {11, 7, A, T},
        {11, 10, A, T},
        {11, 9, R, S},
        {11, 0, A, N},
        {0, 1, A, N},
        {12, 1, A, N},
    };
    // The topic number is turned into a topic with state::quizTopicAt before frameFor sees it.
    for (const Row& row : rows)
        EXPECT_EQ(quiz::frameFor(state::quizTopicAt(row.topic), row.question, row.mode), row.frame)
            << "topic " << row.topic << " question " << row.question << (row.mode == A ? " asked" : " reviewed");
}

} // namespace
