#include "content/question_bank.h"

#include "content/banks/banks.h"

namespace content {

namespace {

using BankAccessor = const banks::QuestionBank& (*)();

// In topic order, topic 1 first.
constexpr BankAccessor kBanks[state::kQuizTopicCount] = {
    banks::turningToolsBank,
    banks::cuttingSpeedBank,
    banks::vdnBank,
    banks::millingBank,
    banks::drillingBank,
    banks::reamingBank,
    banks::threadsBank,
    banks::fastenersBank,
    banks::tappingBank,
    banks::fitsBank,
    banks::isoFitsBank,
};

const banks::QuestionBank* bankOf(int topic)
{
    if (topic < 1 || topic > state::kQuizTopicCount)
        return nullptr;
    return &kBanks[topic - 1]();
}

} // namespace

QuizQuestion fetchQuestion(int topic, int number)
{
    QuizQuestion question {};
    if (const banks::QuestionBank* bank = bankOf(topic); bank && number >= 1 && number <= state::kQuestionsPerQuiz)
        question = bank->questions[number - 1];
    return question;
}

QStringView answerKey(int topic)
{
    const banks::QuestionBank* bank = bankOf(topic);
    return bank ? bank->key : QStringView();
}

records::AnswerKeys answerKeys()
{
    records::AnswerKeys keys;
    for (int topic = 1; topic <= state::kQuizTopicCount; ++topic)
        keys[topic] = answerKey(topic);
    return keys;
}

} // namespace content
