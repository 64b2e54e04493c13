#pragma once
// Passing the pupil from one screen to another.
namespace ui {

class Screen;

// The quiz of `topic` takes over from `from`: `from` hides itself, pending
// window events run once, the quiz screen is readied for the topic
// (ui::QuizIntents::startQuiz) and shown. `topic` is a quiz topic's number,
// state::topicNumber: ui sits beside state and cannot name the key, so it
// passes the number on unread, and the quiz screen turns it back.
void toQuiz(Screen& from, int topic);

} // namespace ui
