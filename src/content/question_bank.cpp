/*
 * Looks up each quiz topic's bank through its accessor in kBanks and serves questions and answer
 * keys from it. No topic, or a question number outside 1 to kQuestionsPerQuiz, gives empty views
 * instead.
 */
#include "content/question_bank.h"

#include "content/banks/banks.h"

namespace content {

namespace {

using BankAccessor = const banks::QuestionBank& (*)();

// In topic order, turning tools first.
constexpr state::ByTopic<BankAccessor> kBanks = state::byTopic<BankAccessor>({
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
});

const banks::QuestionBank* bankOf(state::QuizTopic topic)
{
    // None is answered with null before kBanks is indexed, so callers only need to test for null.
    if (topic == state::QuizTopic::None)
        return nullptr;
    return &kBanks[topic]();
}

} // namespace

QuizQuestion fetchQuestion(state::QuizTopic topic, int number)
{
    QuizQuestion question {};
    // Numbers count from 1, so question 1 is questions[0]; any other number keeps the
    // value-initialised question with every view empty.
    if (const banks::QuestionBank* bank = bankOf(topic); bank && number >= 1 && number <= state::kQuestionsPerQuiz)
        question = bank->questions[number - 1];
    return question;
}

QStringView answerKey(state::QuizTopic topic)
{
    const banks::QuestionBank* bank = bankOf(topic);
    // An empty view, not a null bank, reaches the caller.
    return bank ? bank->key : QStringView();
}

records::AnswerKeys answerKeys()
{
    records::AnswerKeys keys;
    for (const state::QuizTopic topic : state::allQuizTopics())
        keys[topic] = answerKey(topic);
    return keys;
}

} // namespace content
