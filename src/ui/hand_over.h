#pragma once
// Passing the pupil from one screen to another.
namespace ui {

class Screen;

// The quiz of `topic` (1 to 11) takes over from `from`: `from` hides itself,
// pending window events run once, the quiz screen is readied for the topic
// (ui::QuizIntents::startQuiz) and shown.
void toQuiz(Screen& from, int topic);

} // namespace ui
