#pragma once
// The quiz screen on a stage with the menus and the login screen, a student
// file of three classes with the pupil logged in, and a test topic: the
// turning-tools bank and key drawn by a question page of the tests' own, with
// a review panel that only notes which question it was asked to explain.
#include "app/screen_id.h"
#include "content/question_bank.h"
#include "login/login_screen.h"
#include "menus/main_menu_screen.h"
#include "menus/sub_menu_screen.h"
#include "platform/number_text.h"
#include "quiz/quiz_screen.h"
#include "records/class_table.h"
#include "records/pupil_session.h"
#include "records/records_fixture.h"
#include "ui/canvas.h"
#include "ui/controls.h"
#include "ui/palette.h"
#include "ui/screen_intents.h"
#include "ui/stage.h"

#include <functional>
#include <memory>
#include <vector>

namespace quiz_test {

using state::StudentRecord;

inline constexpr int kTopic = 1; // its key: "BBCABABAAC"
inline constexpr int kClass = 2; // the pupil's class, "#2B"
inline constexpr int kSlot = 3; // and slot
inline constexpr int kRecord = 30 + kSlot; // record (2 - 1) * 30 + 3
// The r that draws order 1 to 6 (index 0 unused).
inline constexpr double kDraws[7] = {0, 0.0, 0.2, 0.4, 0.6, 0.7, 0.9};

class QuizTest : public records_testing::RecordsTest {
protected:
    void SetUp() override
    {
        RecordsTest::SetUp();
        makeStage();
        random.values = {kDraws[1]};
        writeStudentFile(threeClasses());
        logIn();
    }
    // Every screen of the program on a new stage, the quiz with the test
    // topic's pages.
    void makeStage()
    {
        stage = std::make_unique<ui::Stage>(&app::makeScreen);
        mainMenu = static_cast<menus::MainMenuScreen*>(stage->screen(ui::ScreenId::MainMenu));
        subMenu = static_cast<menus::SubMenuScreen*>(stage->screen(ui::ScreenId::SubMenu));
        quiz = static_cast<quiz::QuizScreen*>(stage->screen(ui::ScreenId::Quiz));
        quiz->setTopicProcedures(state::quizTopicAt(kTopic),
            {[this](quiz::QuizScreen& f) { questionPage(f); },
                [this](quiz::QuizScreen&) { explained.push_back(progress().questionNumber); }, {}});
    }
    void TearDown() override
    {
        testing_support::settle();
        stage.reset();
        RecordsTest::TearDown();
    }

    quiz::QuizProgress& progress() { return quiz->progress(); }

public:
    // Three classes; the pupil Piet van Dijk in slot 3 of the second, with
    // a password and an earlier result of topic 4.
    static QByteArray threeClasses()
    {
        QByteArray bytes
            = records_testing::classBlock(QStringLiteral("#1A"), {QStringLiteral("Ans"), QStringLiteral("Bob")});
        QByteArray second = records_testing::classBlock(
            QStringLiteral("#2B"), {QStringLiteral("Cor"), QStringLiteral("Dik"), QStringLiteral("Piet")});
        StudentRecord piet = records::decodeRecord(second.mid(2 * platform::kRecordBytes, platform::kRecordBytes));
        piet.setNameInfix(QStringLiteral("van"));
        piet.setLastName(QStringLiteral("Dijk"));
        piet.setPassword(QStringLiteral("#GEHEIM"));
        piet.setLessonResult(4, QStringLiteral("ACBCBABCAB 10"));
        second.replace(2 * platform::kRecordBytes, platform::kRecordBytes, records::encodeRecord(piet));
        bytes += second;
        bytes += records_testing::classBlock(QStringLiteral("#3C"), {QStringLiteral("Els")});
        return bytes;
    }

protected:
    // The state a login leaves: the record read, the class table loaded.
    void logIn()
    {
        records::writableClassTable().names[1] = QStringLiteral("#1A       ");
        records::writableClassTable().names[2] = QStringLiteral("#2B       ");
        records::writableClassTable().names[3] = QStringLiteral("#3C       ");
        records::writableClassTable().count = 3;
        records::PupilSession().logIn(listedNow(kClass, records::classTable().names[kClass], kSlot));
    }

    // The main menu and the sub-menu of turning, as the pupil opens them.
    void openSubMenu()
    {
        mainMenu->show();
        testing_support::settle();
        click(mainMenu->rowButton(0));
        ASSERT_EQ(stage->front(), subMenu);
    }

    // A chapter's hand-over: the quiz readied for the topic through its
    // intent and the screen shown.
    void handOver(int topic = kTopic)
    {
        stage->intent<ui::QuizIntents>().startQuiz(topic);
        quiz->show();
        testing_support::settle();
    }

    void click(ui::Control* c)
    {
        testing_support::click(c);
        testing_support::settle();
    }
    ui::OptionButton* option(int n) const
    {
        return n == 1 ? quiz->firstAnswerOption : n == 2 ? quiz->secondAnswerOption : quiz->thirdAnswerOption;
    }

    // Answers the question on screen with the option that shows `bank`.
    void answerBank(QChar bank)
    {
        for (int n = 1; n <= 3; ++n) {
            if (quiz::bankLetterAt(quiz->answerOrder(), n) == bank) {
                click(option(n));
                click(quiz->nextButton);
                return;
            }
        }
        ADD_FAILURE() << "no option shows answer " << QString(bank).toStdString();
    }
    void answerAll(const QString& bankLetters)
    {
        for (QChar c : bankLetters)
            answerBank(c);
    }

    // A question page as the topics draw one: the question of the bank,
    // loaded and shuffled only when the question changes.
    void questionPage(quiz::QuizScreen& f)
    {
        auto& q = progress();
        auto& c = f.canvas();
        c.setDrawWidth(1);
        c.setForeColor(ui::colour(ui::Palette::lightBlue));
        if (f.drawnQuestion() != q.questionNumber) {
            f.setQuestion(content::fetchQuestion(q.quizTopic, q.questionNumber));
            f.ShuffleAnswers();
            ++shuffles;
            c.line(0, 200, 2570, 820, ui::colour(ui::Palette::white), ui::BoxKind::BoxFilled);
            c.line(0, 885, 4570, 2500, ui::colour(ui::Palette::white), ui::BoxKind::BoxFilled);
        }
        c.setFontSize(18);
        c.setCurrentX(300);
        c.setCurrentY(200);
        c.print(QStringLiteral("Vraag ") + platform::printedNumber(q.questionNumber));
        f.SetQuestionTextStyle();
        c.print(f.question().lines[0].toString());
        if (q.questionNumber == 11 && whilePastTheTenth)
            whilePastTheTenth();
        f.setDrawnQuestion(q.questionNumber);
    }

    QString captions() const
    {
        return quiz->firstAnswerOption->caption() + u'|' + quiz->secondAnswerOption->caption() + u'|'
            + quiz->thirdAnswerOption->caption();
    }
    QString bankCaptions(int question, const char* order) const
    {
        const content::QuizQuestion q = content::fetchQuestion(kTopic, question);
        QStringList parts;
        for (const char* l = order; *l; ++l)
            parts << (*l == 'A' ? q.answerA : *l == 'B' ? q.answerB : q.answerC).toString();
        return parts.join(u'|');
    }
    std::vector<QString> boxTexts() const
    {
        std::vector<QString> texts;
        for (const auto& box : dialogs.shown())
            texts.push_back(box.text);
        return texts;
    }
    QString fieldInFile(int topic = kTopic) const { return recordAt(kRecord).lessonResult[topic]; }

    std::unique_ptr<ui::Stage> stage;
    menus::MainMenuScreen* mainMenu = nullptr;
    menus::SubMenuScreen* subMenu = nullptr;
    quiz::QuizScreen* quiz = nullptr;
    std::vector<int> explained; // the questions the review panel was drawn for
    std::function<void()> whilePastTheTenth; // runs inside the drawing of the page past question 10
    int shuffles = 0;
};

} // namespace quiz_test
