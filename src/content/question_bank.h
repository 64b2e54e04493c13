#pragma once
// The question banks of the eleven quizzes: per topic ten fixed questions of
// one to four lines with three answers, and the letter of the right answer of
// each. The quiz screen fetches a question only when it changes; the teacher's
// question detail fetches the question behind a stored answer.
//
#include "records/record_validity.h"

#include <QStringView>

namespace content {

// A question as the screen shows it: the lines it uses from lines[0] on, the
// rest empty, and the answers in the bank's order A, B, C (the letters of the
// answer keys and of the stored results). The texts are static; the views
// stay valid for the whole run.
struct QuizQuestion {
    QStringView lines[4];
    QStringView answerA;
    QStringView answerB;
    QStringView answerC;
};

// Question `number` (1 to 10) of `topic`. No topic or any other number gives
// a question whose seven fields are all empty: the page after the tenth
// question relies on that to show no text and blank answers.
QuizQuestion fetchQuestion(state::QuizTopic topic, int number);

// The ten letters "A", "B" or "C" of the right answers of `topic`, question 1
// first; empty for no topic.
QStringView answerKey(state::QuizTopic topic);

// The same by the topic's place in the record (1 to 11), as the results
// views count their columns.
inline QuizQuestion fetchQuestion(int topic, int number) { return fetchQuestion(state::quizTopicAt(topic), number); }
inline QStringView answerKey(int topic) { return answerKey(state::quizTopicAt(topic)); }
// The keys of all eleven topics, for judging stored results.
records::AnswerKeys answerKeys();

} // namespace content
