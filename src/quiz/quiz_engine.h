#pragma once
// The rules of a quiz, apart from the screen: the six orders in which a
// question's answers can stand, grading the given answers against the key,
// the walk through the wrong answers in the review, and the frame each page
// gets.
#include "records/lesson_result.h"
#include "state/student_record.h"

#include <QChar>
#include <QString>
#include <QStringView>

#include <array>
#include <optional>

namespace quiz {

inline constexpr int kOrderCount = 6;

// Where a quiz stands between two handlers. Only the quiz screen's handlers
// move it on; the pages read it to know what to draw.
enum class QuizMode {
    Asking, // the questions are asked, up to the tenth answer
    Grading, // the tenth answer is in: the grade is stored and shown; a repaint draws nothing
    Reviewing, // the wrongly answered questions are shown again, one per step
};

// The order each question of a quiz was shown in, by question number: 1 to
// 10 the questions, 0 and 11 (the page just past the tenth) unused.
using AnswerOrders = std::array<int, state::kQuestionsPerQuiz + 2>;

// The bank letter ('A', 'B' or 'C') that option 1 to 3 shows in order 1 to 6;
// a null character for an order or option out of range.
QChar bankLetterAt(int order, int option);

// The bank letter a given letter ('A' for the first answer option, 'B' for
// the second, 'C' for the third) stands for in an order; a null character
// when either is invalid.
QChar bankLetter(QChar given, int order);

// The order that a uniform number r, 0 <= r < 1, draws: 1 to 6.
int orderFor(double r);

struct Grade {
    QString bankLetters; // the ten answers as the bank's letters, capitals
    // What is stored for the topic; its grade is the number of right
    // answers, at least 1.
    records::LessonResult result;
};

// Grades a quiz: the ten letters given (by option) with the order each
// question was shown in (orders[1] to orders[10]) against the topic's key.
// Nothing when there are not exactly ten given letters, or one of them does
// not map back to a bank letter: a quiz that was not answered whole is never
// stored.
std::optional<Grade> gradeAnswers(QStringView given, const AnswerOrders& orders, QStringView key);

// The first question from `from` on whose given bank letter differs from the
// key's, exactly; 11 (one past the last) when there is none up to question 10.
int nextWrongQuestion(int from, QStringView given, QStringView key);

enum class QuizFrame { None, Standard, Table, Diagram };

// The frame of a page: topic, question, quiz mode. The table and diagram
// questions get their own frame only while asked.
QuizFrame frameFor(state::QuizTopic topic, int question, QuizMode mode);

} // namespace quiz
