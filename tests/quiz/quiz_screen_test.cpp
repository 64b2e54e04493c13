// The quiz screen driven as a pupil drives it: the answers' orders, the
// page machine from the first question through the grading and the review
// to the end, the messages and the Help of the table questions.
#include "quiz/quiz_texts.h"
#include "quiz_fixture.h"
#include "ui/dispatcher.h"

#include <QStringList>

#include <tuple>

using ui::colour;
using ui::Palette;

namespace quiz_test {
namespace {

// Line break used in the grade messages, between the grade line and the line that announces the
// review.
const QString kBr = QStringLiteral("\r\n");
// The test topic's key: one bank letter for each of questions 1 to 10, in order.
const QString kKey = QStringLiteral("BBCABABAAC");

// The key with the given questions answered wrong (the next letter round).
QString wrongAt(std::initializer_list<int> questions)
{
    // Starts from the key, so every question not listed stays right.
    QString given = kKey;
    for (int n : questions)
        given[n - 1] = QChar(u'A' + (given[n - 1].unicode() - u'A' + 1) % 3);
    return given;
}

// Six draws give the first six questions orders 1 to 6 in turn. A repaint must redraw the same
// captions without calling ShuffleAnswers again. The review must show the answers in the bank's
// own order, whatever order was drawn.
TEST_F(QuizTest, EachDrawPutsTheAnswersInItsOrderARepaintKeepsThemAndTheReviewShowsTheBanksOrder)
{
    // The bank letter each option shows for each order. For example, order 2 "CAB" puts answer C
    // on the first option, A on the second and B on the third. Index 0 is unused.
    const char* shown[7] = {"", "ABC", "CAB", "BCA", "ACB", "BAC", "CBA"};
    random.values = {kDraws[1], kDraws[2], kDraws[3], kDraws[4], kDraws[5], kDraws[6]};
    handOver();
    for (int question = 1; question <= 6; ++question) {
        SCOPED_TRACE(question);
        // Each new question's page takes the next value from random.values, so question n gets
        // kDraws[n] and with it order n.
        const int order = question; // the draws give orders 1 to 6 in turn
        EXPECT_EQ(progress().answerOrders[question], order);
        EXPECT_EQ(captions(), bankCaptions(question, shown[order]));
        // A repaint draws the page again without a new shuffle.
        const int before = shuffles;
        quiz->refresh();
        testing_support::settle();
        EXPECT_EQ(shuffles, before);
        EXPECT_EQ(captions(), bankCaptions(question, shown[order]));
        // Question 2 is answered with C against the key's B, so it is the only wrong answer. The
        // others get their key letter.
        answerBank(question == 2 ? QChar(u'C') : kKey[question - 1]);
    }
    // Questions 7 to 10 are answered with the key's last four letters, which ends the quiz and
    // starts the review at question 2.
    answerAll(kKey.mid(6));
    // Question 2 was answered wrong: the review shows it in the bank's order.
    EXPECT_EQ(explained, std::vector<int> {2});
    // The review shows question 2 in order ABC, not the CAB it was asked in.
    EXPECT_EQ(captions(), bankCaptions(2, "ABC"));
}

TEST_F(QuizTest, ARepaintUnchoosesTheChosenAnswer)
{
    handOver();
    // The choice must really be set before the repaint, or the check below would prove nothing.
    click(quiz->secondAnswerOption);
    ASSERT_TRUE(quiz->secondAnswerOption->value());
    quiz->refresh();
    testing_support::settle();
    // A repaint clears all three options, so the pupil has to choose again.
    EXPECT_FALSE(
        quiz->firstAnswerOption->value() || quiz->secondAnswerOption->value() || quiz->thirdAnswerOption->value());
}

TEST_F(QuizTest, NextQuestionWithoutAnAnswerOnlyShowsTheMessage)
{
    handOver();
    // The captions are saved to show that the message does not reshuffle or redraw the page.
    const QString before = captions();
    click(quiz->nextButton);
    ASSERT_EQ(dialogs.shown().size(), 1u);
    const auto& box = dialogs.shown()[0];
    EXPECT_EQ(box.text,
        QStringLiteral("Je hebt nog geen antwoord op de vraag gegeven.\r\n\r\nKlik op het juiste antwoord.\r\n\r\n"
                       "Klik daarna op 'Volgende Vraag'."));
    EXPECT_EQ(box.style, 48);
    EXPECT_EQ(box.title, QStringLiteral("Foutje bedankt."));
    // Nothing moves forward: still question 1, with no answer recorded.
    EXPECT_EQ(progress().questionNumber, 1);
    EXPECT_TRUE(quiz->givenAnswers().isEmpty());
    EXPECT_EQ(captions(), before);
}

// One pass through a whole quiz. The field is the stored result, 15 characters wide: the ten given
// letters, with wrong ones in lower case, then a space and the grade, padded with spaces. For
// example, "BBCABABAAa 9   " is 10 + 1 + 1 + 3.
struct GradeCase {
    const char* what;
    QString given; // bank letters, answered in order 1
    QString field;
    QString message;
    // The wrong questions, in the order the review visits them.
    std::vector<int> reviewed;
};

TEST_F(QuizTest, TheGradeIsStoredAndShownAndTheReviewWalksTheWrongAnswers)
{
    // The grade equals the number of right answers, but is at least 1. Nine right give 9 and none
    // right give 1. The message adds the review line only when some answer is wrong.
    const GradeCase cases[] = {
        {"the worked example", QStringLiteral("BBCABABAAA"), QStringLiteral("BBCABABAAa 9   "),
            QStringLiteral("Je hebt voor deze toets een 9.") + kBr + QStringLiteral("We bekijken de foute antwoorden."),
            {10}},
        {"all right", kKey, QStringLiteral("BBCABABAAC 10  "), QStringLiteral("Je hebt voor deze toets een 10.") + kBr,
            {}},
        {"all wrong", QStringLiteral("CCABCBCBBA"), QStringLiteral("ccabcbcbba 1   "),
            QStringLiteral("Je hebt voor deze toets een 1.") + kBr + QStringLiteral("We bekijken de foute antwoorden."),
            {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
        {"questions 2 and 7 wrong", wrongAt({2, 7}), QStringLiteral("BcCABAcAAC 8   "),
            QStringLiteral("Je hebt voor deze toets een 8.") + kBr + QStringLiteral("We bekijken de foute antwoorden."),
            {2, 7}},
    };
    for (const GradeCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case runs on the same screen, so dialogs and explained are cleared first. The end
        // of the previous case must leave the quiz ready for the next handOver.
        dialogs = {};
        explained.clear();
        handOver();
        answerAll(c.given);
        ASSERT_EQ(dialogs.shown().size(), 1u);
        EXPECT_EQ(dialogs.shown()[0].text, c.message);
        EXPECT_EQ(dialogs.shown()[0].style, 0);
        EXPECT_EQ(dialogs.shown()[0].title, QString());
        EXPECT_EQ(fieldInFile(), c.field);
        // The result must reach both the student file and the logged-in session's record.
        EXPECT_EQ(state::session().record.lessonResult[kTopic], c.field);

        // "Verder" walks the wrong answers, marking the key's answer light red.
        std::vector<int> walked;
        // The screen hides itself after the last wrong question, which ends this loop.
        while (quiz->shown()) {
            const int n = progress().questionNumber;
            walked.push_back(n);
            EXPECT_EQ(quiz->nextButton->caption(), QStringLiteral("Verder"));
            EXPECT_EQ(captions(), bankCaptions(n, "ABC"));
            // The review shows the bank's order ABC, so the key letter gives the option number
            // directly. C is option 3.
            const int keyOption = kKey[n - 1].unicode() - u'A' + 1;
            for (int o = 1; o <= 3; ++o)
                EXPECT_EQ(option(o)->foreColor(), colour(o == keyOption ? Palette::lightRed : Palette::blue))
                    << "question " << n << " option " << o;
            click(quiz->nextButton);
        }
        EXPECT_EQ(walked, c.reviewed);
        EXPECT_EQ(explained, c.reviewed);
        // The grade message is still the only dialog: clicking "Verder" in the review never shows
        // the no-answer message.
        EXPECT_EQ(dialogs.shown().size(), 1u); // "Verder" never asks for an answer
        // The end: reset and hidden, ready for the next quiz.
        EXPECT_EQ(progress().quizTopic, state::QuizTopic::None);
        EXPECT_EQ(quiz->drawnQuestion(), -1);
        EXPECT_EQ(quiz->quizMode(), quiz::QuizMode::Asking);
        EXPECT_TRUE(quiz->givenAnswers().isEmpty());
        EXPECT_EQ(quiz->nextButton->caption(), QStringLiteral("Volgende Vraag"));
        EXPECT_FALSE(quiz->nextButton->visible());
        for (int o = 1; o <= 3; ++o) {
            EXPECT_FALSE(option(o)->visible());
            EXPECT_EQ(option(o)->foreColor(), colour(Palette::blue));
        }
    }
}

// The answer stored is the bank letter behind the clicked option, not the option's position.
// Question 1 (key B) gets C and question 2 (key B) gets A, so both are stored lower case and the
// grade is 8.
TEST_F(QuizTest, TheChosenOptionIsGradedThroughItsOrder)
{
    // Question 1 in order 2 (C A B): firstAnswerOption is answer C. Question 2 in
    // order 6 (C B A): thirdAnswerOption is answer A. The rest are answered right.
    random.values = {kDraws[2], kDraws[6], kDraws[1]};
    handOver();
    click(quiz->firstAnswerOption);
    click(quiz->nextButton);
    click(quiz->thirdAnswerOption);
    click(quiz->nextButton);
    // The last eight questions are answered right. With kDraws[1] their order is 1, so option n
    // shows bank letter n.
    answerAll(kKey.mid(2));
    EXPECT_EQ(fieldInFile(), QStringLiteral("caCABABAAC 8   "));
}

TEST_F(QuizTest, AnAnswerClickedInTheReviewOnlyShowsTheNotice)
{
    handOver();
    // Questions 2 and 7 are wrong, so the review opens at question 2.
    answerAll(wrongAt({2, 7}));
    // The file bytes and given answers are saved to show that clicking during the review changes
    // neither.
    const QByteArray bytes = studentFileBytes();
    const QString given = quiz->givenAnswers();
    dialogs = {};
    click(quiz->firstAnswerOption);
    ASSERT_EQ(dialogs.shown().size(), 1u);
    EXPECT_EQ(dialogs.shown()[0].text,
        QStringLiteral("Je hoeft geen antwoord meer te geven.\r\n\r\n"
                       "We bekijken alleen de antwoorden die\r\nje in de toets gegeven hebt."));
    EXPECT_EQ(dialogs.shown()[0].style, 0);
    EXPECT_EQ(dialogs.shown()[0].title, QString());
    EXPECT_EQ(quiz->givenAnswers(), given);
    EXPECT_EQ(progress().questionNumber, 2);
    // A repaint of the review draws the same page again: no grading, no move.
    quiz->refresh();
    testing_support::settle();
    EXPECT_EQ(progress().questionNumber, 2);
    // The repaint draws the review panel for question 2 a second time. The panel is called on each
    // drawing of a review page.
    EXPECT_EQ(explained, (std::vector<int> {2, 2}));
    EXPECT_EQ(dialogs.shown().size(), 1u);
    // The student file is byte for byte the same, so no second grading was written.
    EXPECT_EQ(studentFileBytes(), bytes);
}

TEST_F(QuizTest, TheNextQuizStartsAfreshAtQuestionOne)
{
    handOver();
    answerAll(kKey);
    ASSERT_FALSE(quiz->shown());
    // From here, exactly one more shuffle is expected: the new first page.
    const int shufflesBefore = shuffles;
    handOver();
    EXPECT_EQ(progress().questionNumber, 1);
    // drawnQuestion was reset to -1 at the end, so question 1 is new to the page and is shuffled,
    // even though the last question shown before was 10.
    EXPECT_EQ(shuffles, shufflesBefore + 1);
    // Order 1 shows the bank's order ABC.
    EXPECT_EQ(captions(), bankCaptions(1, "ABC"));
    EXPECT_TRUE(quiz->nextButton->visible());
    EXPECT_EQ(quiz->nextButton->caption(), QStringLiteral("Volgende Vraag"));
}

TEST_F(QuizTest, TheEndOfAQuizHidesTheVdnSketch)
{
    handOver();
    // The sketch is shown the way the pages show a picture box.
    ui::skipNextRepaint(*quiz);
    quiz->sketchBox->setVisible(true);
    testing_support::settle();
    answerAll(kKey);
    EXPECT_FALSE(quiz->shown());
    EXPECT_FALSE(quiz->sketchBox->visible());
    // The end of the quiz leaves no pending no-repaint mark for the quiz screen on the dispatcher.
    EXPECT_FALSE(ui::Dispatcher::instance().noRepaintMarked(quiz));
}

TEST_F(QuizTest, TheHandOverKeepsTheBarsOnlyForTheIsoTableAndForgetsTheLastQuiz)
{
    // Topic 11 keeps its column and row bars when a quiz is handed over. Any other topic hides
    // them.
    for (auto [topic, keepBars] : {std::pair {kTopic, false}, {11, true}}) {
        SCOPED_TRACE(topic);
        // Leftovers from an earlier quiz are set up here: bars, picture and Help shown, an option
        // chosen and every order set to 3.
        quiz->columnBar->setVisible(true);
        quiz->rowBar->setVisible(true);
        quiz->questionPicture->setVisible(true);
        quiz->helpButton->setVisible(true);
        quiz->secondAnswerOption->setValue(true);
        progress().answerOrders.fill(3);
        // startQuiz is called without show or settle, so these checks see only what the intent
        // itself sets.
        stage->intent<ui::QuizIntents>().startQuiz(topic);
        EXPECT_EQ(progress().quizTopic, state::quizTopicAt(topic));
        EXPECT_EQ(progress().questionNumber, 1);
        EXPECT_EQ(quiz->columnBar->visible(), keepBars);
        EXPECT_EQ(quiz->rowBar->visible(), keepBars);
        EXPECT_FALSE(quiz->questionPicture->visible());
        EXPECT_FALSE(quiz->helpButton->visible());
        EXPECT_TRUE(quiz->nextButton->visible());
        for (int o = 1; o <= 3; ++o) {
            EXPECT_TRUE(option(o)->visible());
            EXPECT_FALSE(option(o)->value());
        }
        // All twelve orders are zero again, so no order drawn earlier survives into the new quiz.
        EXPECT_EQ(progress().answerOrders, (std::array<int, 12> {}));
        testing_support::settle();
    }
}

TEST_F(QuizTest, TheReviewPutsTheControlsBackWhereTheTableQuestionsMovedThem)
{
    handOver();
    // Nine right answers leave question 10 as the last to answer.
    answerAll(kKey.left(9));
    // As a table question leaves the screen.
    quiz->firstAnswerOption->move(6000, 3700);
    quiz->nextButton->setTop(5880);
    quiz->helpButton->setTop(5880);
    quiz->helpButton->setVisible(true);
    quiz->columnBar->setVisible(true);
    quiz->rowBar->setVisible(true);
    testing_support::settle();
    // Bank letter A against the key's C makes question 10 wrong, so the review starts on it.
    answerBank(u'A'); // question 10 wrong
    // The review moves the first option back to 4920, 960, the Next and Help buttons back to top
    // 2880, and hides Help, both bars and the picture.
    EXPECT_EQ(quiz->firstAnswerOption->left(), 4920);
    EXPECT_EQ(quiz->firstAnswerOption->top(), 960);
    EXPECT_EQ(quiz->nextButton->top(), 2880);
    EXPECT_EQ(quiz->helpButton->top(), 2880);
    EXPECT_FALSE(quiz->helpButton->visible());
    EXPECT_FALSE(quiz->columnBar->visible());
    EXPECT_FALSE(quiz->rowBar->visible());
    EXPECT_FALSE(quiz->questionPicture->visible());
    EXPECT_EQ(quiz->nextButton->caption(), QStringLiteral("Verder"));
}

TEST_F(QuizTest, AnOrderOutsideTheSixShowsTheMessageAndSetsNoCaption)
{
    // A draw of 1.0 gives order 7, one past the six that exist.
    random.values = {1.0}; // outside what a draw can give: order 7
    handOver();
    ASSERT_EQ(dialogs.shown().size(), 1u);
    EXPECT_EQ(dialogs.shown()[0].text, QStringLiteral("Er is iets fout gegaan. Stop het programma."));
    EXPECT_EQ(dialogs.shown()[0].style, 0);
    // No option gets a caption, so the three joined captions are only the separators.
    EXPECT_EQ(captions(), QStringLiteral("||"));
}

TEST_F(QuizTest, AQuizWithoutTenAnswersIsNotGraded)
{
    handOver();
    // Only four answers are given.
    answerAll(QStringLiteral("BBCA"));
    const QByteArray bytes = studentFileBytes();
    // Jumping to question 10 makes the next answer the last one while only five answers exist.
    progress().questionNumber = 10; // a page that skipped questions
    answerBank(u'C');
    ASSERT_EQ(dialogs.shown().size(), 1u);
    EXPECT_EQ(dialogs.shown()[0].text, QStringLiteral("Er is iets fout gegaan. Stop het programma."));
    // The quiz is not graded: the file is unchanged, no review is drawn, and the screen still ends
    // and resets.
    EXPECT_EQ(studentFileBytes(), bytes);
    EXPECT_TRUE(explained.empty());
    EXPECT_FALSE(quiz->shown());
    EXPECT_EQ(progress().quizTopic, state::QuizTopic::None);
}

TEST_F(QuizTest, OnlyAnAskedTableQuestionDrawsItsTableAndTheVdnDiagramQuestionClearsItsLines)
{
    std::vector<int> tables;
    // Each table procedure records topic × 100 + question. For example, topic 2 question 6 gives
    // 206 and topic 11 question 7 gives 1107.
    for (int topic : {2, 3, 11})
        quiz->setTopicProcedures(state::quizTopicAt(topic),
            {{}, {}, [&tables](quiz::QuizScreen& f) {
                 tables.push_back(state::topicNumber(f.quizTopic()) * 100 + f.questionNumber());
             }});
    const auto asked = quiz::QuizMode::Asking, reviewed = quiz::QuizMode::Reviewing;
    // Seven pages across three topics. Only 2/6 and 11/7 are asked table questions. The rest are
    // non-table questions or reviews.
    const std::tuple<int, int, quiz::QuizMode> pages[] = {{2, 5, asked}, {2, 6, asked}, {2, 6, reviewed}, {3, 7, asked},
        {11, 6, asked}, {11, 7, asked}, {11, 10, reviewed}};
    for (const auto& [topic, question, mode] : pages) {
        progress().quizTopic = state::quizTopicAt(topic);
        progress().questionNumber = question;
        progress().mode = mode;
        // DrawQuizFrame is called directly, so each page's mode and question decide whether the
        // table procedure runs.
        quiz->DrawQuizFrame(true);
    }
    // Only the two asked table questions drew a table. Question 6 of topic 2 draws none in the
    // review.
    EXPECT_EQ(tables, (std::vector<int> {206, 1107}));

    // The speed and diameter lines are cleared on the diagram question only.
    for (const auto& [question, cleared] : {std::pair {7, true}, std::pair {8, false}}) {
        // A light red line across the picture's top row stands in for a drawn speed or diameter
        // line.
        quiz->questionPicture->canvas().line(0, 0, 600, 0, colour(Palette::lightRed));
        progress().quizTopic = state::quizTopicAt(3);
        progress().questionNumber = question;
        progress().mode = asked;
        quiz->DrawQuizFrame(true);
        // The line is gone after question 7 of topic 3 and still there after question 8.
        EXPECT_EQ(quiz->questionPicture->canvas().pixel(10, 0) != colour(Palette::lightRed), cleared) << question;
    }
}

TEST_F(QuizTest, HelpExplainsTheCuttingSpeedTableQuestions)
{
    // Help text shared by questions 6 and 9 of topic 2.
    const QString scrollBars = QStringLiteral(
        "De schuifbalken staan rechts onderaan\r\nhet scherm. Wanneer je op een van de\r\npijltjes klikt, verschuift "
        "een\r\n"
        "donkere balk in de tabel.\r\n\r\nOp die manier kun je eenvoudig de\r\ngevraagde snijsnelheid opzoeken.\r\n");
    struct Row {
        int topic;
        int question;
        QString text; // empty: the click does nothing
        QString title;
    };
    const Row rows[] = {
        {2, 6, scrollBars, QStringLiteral("Snijsnelheid en schuifbalken.")},
        {2, 7,
            QStringLiteral(
                "De treksterkte van dit staal is 680 N/mm2.\r\n\r\nDaarom moet je kijken bij Staal ongelegeerd\r\n"
                "van 600 - 800 N/mm2.\r\n"),
            QStringLiteral("Treksterkte 680 N/mm2.")},
        {2, 8,
            QStringLiteral("De treksterkte van dit gietstaal is 600 N/mm2.\r\n\r\nDaarom moet je kijken bij "
                           "Gietstaal\r\nvan 500 - 700 N/mm2.\r\n"),
            QStringLiteral("Treksterkte 600 N/mm2.")},
        {2, 9, scrollBars, QStringLiteral("Snijsnelheid en schuifbalken.")},
        {2, 10,
            QStringLiteral("De treksterkte van S235 is minstens 360 N/mm2.\r\n\r\nDaarom moet je kijken bij Staal "
                           "ongelegeerd\r\ntot 600 N/mm2.\r\n"),
            QStringLiteral("Treksterkte S235.")},
        {2, 5, {}, {}},
        {2, 11, {}, {}},
        {11, 7, {}, {}},
    };
    // The quiz is started on topic 2. Each row then sets its topic and question directly.
    handOver(2);
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << "topic " << row.topic << " question " << row.question);
        dialogs = {};
        progress().quizTopic = state::quizTopicAt(row.topic);
        progress().questionNumber = row.question;
        // The button is shown for every row, so an empty row proves that the click handler itself
        // ignores those questions.
        quiz->helpButton->setVisible(true);
        click(quiz->helpButton);
        if (row.text.isEmpty()) {
            // Question 5, question 11 and topic 11 get no Help dialog.
            EXPECT_TRUE(dialogs.shown().empty());
            continue;
        }
        ASSERT_EQ(dialogs.shown().size(), 1u);
        EXPECT_EQ(dialogs.shown()[0].text, row.text);
        EXPECT_EQ(dialogs.shown()[0].title, row.title);
        EXPECT_EQ(dialogs.shown()[0].style, 64);
    }
}

TEST_F(QuizTest, TheFrameOfEachPageIsDrawnInBlackAtLineWidthThree)
{
    // Points on each frame's lines, and points that only another frame has.
    struct Probe {
        double x, y;
    };
    // Probes are in page units and are converted with ui::px. Each set holds points on one frame's
    // lines.
    const Probe standard[] = {{2000, 850}, {2000, 2650}, {4600, 1200}, {7000, 1450}, {7000, 2050}};
    const Probe table[] = {{7000, 700}, {5130, 2000}, {7000, 3600}, {7000, 5400}};
    const Probe diagram[] = {{3000, 7000}, {6375, 3000}, {8000, 700}, {8000, 4800}, {8000, 5400}};
    const auto asked = quiz::QuizMode::Asking, reviewed = quiz::QuizMode::Reviewing;
    struct Row {
        int topic;
        int question;
        quiz::QuizMode mode;
        const Probe* black;
        size_t count;
        Probe white;
    };
    // Each row names the frame it should draw and one point that only another frame covers. That
    // point must stay non-black.
    const Row rows[] = {
        {2, 3, asked, standard, std::size(standard), {7000, 700}},
        {2, 6, asked, table, std::size(table), {2000, 850}},
        {2, 6, reviewed, standard, std::size(standard), {5130, 4000}},
        {3, 7, asked, diagram, std::size(diagram), {2000, 850}},
        {11, 8, asked, table, std::size(table), {2000, 2650}},
    };
    handOver(2);
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << "topic " << row.topic << " question " << row.question
                                        << (row.mode == asked ? " asked" : " reviewed"));
        // The canvas is cleared so black left by an earlier row cannot pass a probe.
        quiz->canvas().cls();
        progress().quizTopic = state::quizTopicAt(row.topic);
        progress().questionNumber = row.question;
        progress().mode = row.mode;
        quiz->DrawQuizFrame(true);
        for (size_t i = 0; i < row.count; ++i) {
            const Probe p = row.black[i];
            EXPECT_EQ(quiz->canvas().pixel(ui::px(p.x), ui::px(p.y)), colour(Palette::black)) << p.x << ", " << p.y;
        }
        EXPECT_NE(quiz->canvas().pixel(ui::px(row.white.x), ui::px(row.white.y)), colour(Palette::black));
        // The standard frame's line at y 850 has black pixels one above and one below, which shows
        // a width of three.
        if (row.black == standard) {
            // Three pixels wide: the pixels beside the line's own are black too.
            const int y = ui::px(850);
            EXPECT_EQ(quiz->canvas().pixel(ui::px(3000), y - 1), colour(Palette::black));
            EXPECT_EQ(quiz->canvas().pixel(ui::px(3000), y + 1), colour(Palette::black));
        }
        // The frame is drawn at width three, then the width goes back to 1 and the pointer is
        // normal again.
        EXPECT_EQ(quiz->canvas().drawWidth(), 1);
        EXPECT_EQ(quiz->mousePointer(), ui::Screen::PointerNormal);
    }
    progress().mode = asked;
}

} // namespace
} // namespace quiz_test
