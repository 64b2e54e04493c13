#pragma once
// A group of the shared state; state/shared_state.h gathers them.
#include <QString>

#include <array>

namespace state {

// The quiz: the topic a chapter hands over and the question on the quiz
// screen, as its page procedures and the question banks leave them.
struct QuizState {
    int quizTopic = 0; // 1..11 while a quiz runs; 0 after it
    int questionNumber = 0; // 1..10 asked; 11 just past the tenth; 0 asks for the grading
    int drawnQuestion = 0; // the question whose page was drawn last; -1 after a quiz
    int answerOrder = 0; // 1..6: how the current question's answers stand in the options
    std::array<int, 12> answerOrders {}; // the order of each question of the quiz, by number
    QString questionLine1; // the current question's lines and its answers A, B, C
    QString questionLine2; // in the bank's order, as the last bank call left them
    QString questionLine3;
    QString questionLine4;
    QString answerA;
    QString answerB;
    QString answerC;
};

} // namespace state
