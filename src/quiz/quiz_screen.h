#pragma once
// The quiz screen (caption "TOETS"): ten three-choice questions of one
// topic, the grading and the safe write of the result into the pupil's
// record, then the review of the wrongly answered questions, after which the
// screen resets itself and hides. A chapter hands over to it through
// ui::toQuiz, which readies it with ui::QuizIntents::startQuiz and shows it.
//
// The mode machine (QuizMode) lives in the handlers: the click on nextButton
// records an answer and draws the next question; the click that gives the
// tenth answer grades, stores the result once and starts the review (or
// ends the quiz when nothing was stored); each click in the review steps to
// the next wrong answer and, past the last, ends the quiz. A repaint only
// draws the page of the mode and question in force (after DrawQuizFrame),
// and nothing while the grading runs. Per topic a dispatch table names the
// question page, the review panel and the table a table question's frame
// carries; an empty entry draws nothing. Page functions only draw.
//
// | role               | objectName | what it does                                        |
// |--------------------|------------|-----------------------------------------------------|
// | nextButton         | Command1   | "Volgende Vraag" while asking, "Verder" in review   |
// | helpButton         | Command2   | "Help" of the cutting-speed table questions         |
// | firstAnswerOption  | Option1    | the answer shown first (bank answer A in review)    |
// | secondAnswerOption | Option2    | the answer shown second (B in the review)           |
// | thirdAnswerOption  | Option3    | the answer shown third (C in the review)            |
// | questionPicture    | Picture1   | question and explanation pictures; Vdn speed line   |
// | diameterLine       | Picture2   | the Vdn diameter line                               |
// | diagramBox         | Picture3   | the Vdn diagram                                     |
// | sketchBox          | Picture4   | the workpiece sketch of Vdn question 3              |
// | columnBar          | HScroll1   | the tables' column highlight, the Vdn diameter line |
// | rowBar             | VScroll1   | the tables' row highlight, the Vdn speed line       |
//
// Handlers: paint (the screen's repaint), onNextClicked, onHelpClicked,
// onAnswerClicked (any answer option), onColumnBarChanged, onRowBarChanged.
#include "content/question_bank.h"
#include "quiz/quiz_engine.h"
#include "state/student_record.h"
#include "ui/screen.h"
#include "ui/screen_intents.h"

#include <QString>

#include <array>
#include <functional>

namespace ui {
class CommandButton;
class OptionButton;
class PictureBox;
class ScrollBar;
} // namespace ui

namespace quiz {

// Where a quiz stands: its topic, its mode, the question on screen and the
// order in which each question's answers were shown. The quiz screen's
// handlers step it; its pages read it.
struct QuizProgress {
    state::QuizTopic quizTopic = state::QuizTopic::None; // None after a quiz
    QuizMode mode = QuizMode::Asking;
    int questionNumber = 0; // 1..10 asked or reviewed; 11 just past the tenth answer; 0 after a quiz
    AnswerOrders answerOrders {}; // the order of each question of the quiz, by number
};

class QuizScreen;

// What one topic draws on the quiz screen.
struct TopicProcedures {
    // The page of questionNumber for the mode in force, also at question 11
    // (just past the tenth answer, before the grading). It loads the
    // question from the topic's bank and calls ShuffleAnswers only when
    // drawnQuestion differs from questionNumber, and ends with drawnQuestion
    // := questionNumber. It draws; it never moves the quiz on.
    std::function<void(QuizScreen&)> questionPage;
    // The review panel of questionNumber: the given answer and the verdicts.
    std::function<void(QuizScreen&)> explanation;
    // The table that a table question's frame carries, drawn with the frame
    // when it is asked for (see DrawQuizFrame).
    std::function<void(QuizScreen&)> frameTable;
};

using TopicTable = state::ByTopic<TopicProcedures>;

class QuizScreen : public ui::Screen, public ui::QuizIntents {
public:
    QuizScreen();

    void startQuiz(int topic) override;

    // --- controls ---
    ui::PictureBox* diagramBox;
    ui::PictureBox* sketchBox;
    ui::PictureBox* questionPicture;
    ui::PictureBox* diameterLine;
    ui::OptionButton* firstAnswerOption;
    ui::OptionButton* secondAnswerOption;
    ui::OptionButton* thirdAnswerOption;
    ui::CommandButton* nextButton;
    ui::CommandButton* helpButton;
    ui::ScrollBar* columnBar;
    ui::ScrollBar* rowBar;

    // --- for the question pages and explanations ---
    // The topic handed over; None between quizzes.
    state::QuizTopic quizTopic() const;
    // 1..10 asked or reviewed; 11 just past the tenth answer.
    int questionNumber() const;
    // The whole standing, for tests that put a quiz at a given question.
    QuizProgress& progress() { return progress_; }
    // The question whose page was drawn last; -1 before the first and after
    // a quiz.
    int drawnQuestion() const { return drawnQuestion_; }
    void setDrawnQuestion(int number) { drawnQuestion_ = number; }
    // The current question's lines and answers A, B, C in the bank's order,
    // as the last bank call left them.
    const content::QuizQuestion& question() const { return question_; }
    void setQuestion(const content::QuizQuestion& question) { question_ = question; }
    // 1 to 6: how the current question's answers stand in the options.
    int answerOrder() const { return answerOrder_; }
    QuizMode quizMode() const { return progress_.mode; }
    // One letter per answered question: while asking the option chosen
    // ("A" firstAnswerOption ...), after grading the bank's letters.
    const QString& givenAnswers() const { return givenAnswers_; }
    // The graded topic's key, for the review.
    const QString& answerKey() const { return answerKey_; }

    // Puts the question's answers into the options in a random order of six (a new
    // one per question while asking, the bank's order in the review) and
    // keeps the order for the grading.
    void ShuffleAnswers();
    // Size 12, light red, from (200, 1000): the question lines follow.
    void SetQuestionTextStyle();
    // The frame of the page for topic, question and mode; a table question's
    // frame carries its table only `withTable`.
    void DrawQuizFrame(bool withTable);
    // Over the table just drawn (cutting speed or ISO fits, by quizTopic):
    // the column and row highlight at the bars' values, which are stored as
    // the highlights on screen.
    void DrawInitialHighlight();
    // The bar values whose highlights are on the table; 0 at the start of a
    // run, carried over from one quiz to the next.
    int lastColumnValue() const { return lastColumnValue_; }
    int lastRowValue() const { return lastRowValue_; }

    // The topic's procedures; the program's own come from topicTable().
    void setTopicProcedures(state::QuizTopic topic, TopicProcedures procedures);
    static const TopicTable& topicTable();

private:
    // The clean screen of a new quiz; the bars hidden, or kept with the ISO
    // table's ranges.
    void clearForQuiz(bool keepBars);
    void setUpSpeedTableBars();
    void setUpVdnFigure();
    void paint();
    void onNextClicked();
    void onHelpClicked();
    void onAnswerClicked();
    void onColumnBarChanged();
    void onRowBarChanged();
    // One highlight of the table of quizTopic, in exclusive-or.
    void toggleColumn(int value);
    void toggleRow(int value);
    void RecordAnswer();
    // The steps the handlers take.
    void finishQuestions();
    void showNextWrongAnswer();
    // False when nothing was stored: the quiz then ends without a review.
    bool GradeQuiz();
    void layOutReview();
    void markKeyAnswer();
    void endQuiz();
    // The pages, drawn and nothing more.
    const TopicProcedures* procedures() const;
    void drawQuestionPage();
    void drawReviewPage();
    void drawFrameLines(QuizFrame frame);

    TopicTable topics_;
    int drawnQuestion_ = 0;
    int answerOrder_ = 0;
    QuizProgress progress_;
    content::QuizQuestion question_ {};
    QString givenAnswers_;
    QString answerKey_;
    int lastColumnValue_ = 0;
    int lastRowValue_ = 0;
};

} // namespace quiz
