#pragma once
// The question pages of the eleven quizzes: one routine, driven per topic by
// a row of layout (lines printed, review heading, blanking, figure questions)
// and the picture rows of questionPicture per question.
//
// Every drawing of a page: line width 1 and light blue ink; when the question
// differs from drawnQuestion, the question from the topic's bank and a new
// order of its answers, and the heading band and question area wiped; the
// heading "Vraag" with the number, the review heading where the topic has
// one, the question lines; while asking, the picture row of the question;
// and drawnQuestion set last. A page draws; the quiz screen's handlers move
// the quiz on, also past the tenth answer into the grading.
#include "state/keys.h"

#include <functional>

namespace quiz {

class QuizScreen;

// What a page leaves to the figures drawn beside the questions. An empty hook
// draws nothing.
struct FigureHooks {
    // Draws a figure question (cutting speed 6 to 10, Vdn-diagram 7 to 10,
    // ISO fits 7 to 10) in place of the plain page, in either mode; the
    // question is already loaded and its answers shuffled, and drawnQuestion
    // still names the question drawn before. Without it a figure question
    // is asked on the plain page with its bank lines, and the review leaves
    // it to the explanation.
    std::function<void(QuizScreen&)> figureQuestion;
    // Called on every drawing after the question lines and before the
    // picture row, in either mode and for any number: the bolt table of
    // fasteners questions 1 to 5, the Vdn workpiece sketch of questions 3 and
    // 4 and the Vdn figure put away at question 11.
    std::function<void(QuizScreen&)> withQuestion;
};

// The question page of `topic`, for the dispatch table; none for no topic.
std::function<void(QuizScreen&)> questionPage(state::QuizTopic topic, FigureHooks hooks = {});

} // namespace quiz
