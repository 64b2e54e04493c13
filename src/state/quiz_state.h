#pragma once
// A group of the shared state; state/shared_state.h gathers them.
#include <array>

namespace state {

// The quiz in progress, as far as its grading still reads it here; every
// other part of the quiz reaches these through quiz::QuizScreen, the one
// writer.
struct QuizState {
    int quizTopic = 0; // 1..11 while a quiz runs; 0 after it
    int questionNumber = 0; // 1..10 asked; 11 just past the tenth; 0 asks for the grading
    std::array<int, 12> answerOrders {}; // the order of each question of the quiz, by number
};

} // namespace state
