// Every quiz topic has what its quiz and the results views need. Each table
// by topic is sized from the topic count, so a topic left out does not
// compile; this catches a topic whose entry is there but empty.
#include "content/explanations.h"
#include "content/question_bank.h"
#include "content/results_model.h"
#include "content/results_texts.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

#include <algorithm>

TEST(TopicTables, EveryQuizTopicHasItsBankExplanationsHeaderTabAndResultsTexts)
{
    const QRegularExpression tenLetters(QStringLiteral("^[ABC]{%1}$").arg(state::kQuestionsPerQuiz));
    int previousTab = 0;
    for (const state::QuizTopic topic : state::allQuizTopics()) {
        const int k = state::topicNumber(topic);
        SCOPED_TRACE(testing::Message() << "topic " << k);

        // The bank: ten questions with their three answers, and a key of
        // one letter A, B or C for each.
        const QString key = content::answerKey(topic).toString();
        EXPECT_TRUE(tenLetters.match(key).hasMatch()) << key.toStdString();
        for (int n = 1; n <= state::kQuestionsPerQuiz; ++n) {
            const content::QuizQuestion q = content::fetchQuestion(topic, n);
            EXPECT_FALSE(q.lines[0].isEmpty()) << "question " << n;
            for (const QStringView answer : {q.answerA, q.answerB, q.answerC})
                EXPECT_FALSE(answer.isEmpty()) << "question " << n;
        }

        // The review's explanations: a filled table, one answer of each
        // question marked right (tests/quiz/explanations_test.cpp checks
        // their lines and that the right one is the key's).
        const content::TopicExplanations* explanations = content::topicExplanations(topic);
        ASSERT_NE(explanations, nullptr);
        for (int n = 1; n <= state::kQuestionsPerQuiz; ++n) {
            const auto& blocks = explanations->questions[n - 1].blocks;
            EXPECT_EQ(std::count_if(blocks.begin(), blocks.end(), [](const auto& b) { return b.right; }), 1)
                << "question " << n;
        }

        // The grid's header: a tab column right of the one before, so that
        // no two names of a row share a column.
        EXPECT_GT(content::gridHeaderTab(k), previousTab);
        previousTab = content::gridHeaderTab(k);

        // The texts of the grid, the question detail, the redo question and
        // the overview's legend, which numbers the lesson as its column.
        EXPECT_FALSE(content::kGridHeaders[topic].isEmpty());
        EXPECT_FALSE(content::kDetailWords[topic].isEmpty());
        EXPECT_FALSE(content::kRedoLessonLines[topic].trimmed().isEmpty());
        EXPECT_TRUE(content::kLegendLines[topic].startsWith(QStringLiteral("%1 = ").arg(k)))
            << content::kLegendLines[topic].toString().toStdString();
    }
}
