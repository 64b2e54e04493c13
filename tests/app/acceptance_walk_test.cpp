// The whole program driven as its users drive it, from the start picture to
// the teacher's printout: a pupil registers, logs in, reads every chapter
// from its sub-menu to its quiz, answers the ten questions and walks the
// review, opens the results table; the teacher adds a class with pupils,
// changes the code, merges another computer's file, looks at the results,
// has a lesson done again and prints the class overview.
//
// What is compared is what the users get: the student file's bytes after
// each part of the walk, the settings file, the texts of the results table,
// of the teacher's results views and of the printed page, and every message
// box. A change to any of them is a change of behaviour. The walk reads no
// state of the program, only its screens and files, so it holds while the
// code behind the screens is rearranged.
//
// Re-recording, only when a change of behaviour is intended and reviewed:
// run `korvanex_tests --gtest_filter='AcceptanceWalk.*'`; each failing
// checkpoint prints the value it found ("found ..."); put that value in
// kExpected below and say in the commit why it changed.
#include "app/program.h"
#include "content/question_bank.h"
#include "platform/picture_store.h"
#include "records/records_fixture.h"
#include "support/text_printer.h"
#include "ui/canvas.h"
#include "ui/controls.h"
#include "ui/screen_id.h"
#include "ui/stage.h"

// The screens the walk drives, for their controls.
#include "content/thread_table_geometry.h"
#include "login/login_screen.h"
#include "machining/machining_screen.h"
#include "menus/main_menu_screen.h"
#include "menus/sub_menu_screen.h"
#include "quiz/quiz_screen.h"
#include "speed/speed_screen.h"
#include "viewer/lesson_screen.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QKeyEvent>
#include <QTemporaryDir>

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <tuple>

using namespace records_testing;
using platform::kRecordBytes;
using ui::ScreenId;

namespace {

// The checkpoints and the values recorded for them.
const std::map<std::string, std::string> kExpected = {
    {"registered", "0a16188ac9b3ea3974d0815c20f6da37de4ece31"},
    {"quizzes", "84710c551fa1a3ef8ed99af5da9db9f764642b8f"},
    {"results table", "3b3e03d532b0ac2696cca3d8f6089c9a064a4fc2"},
    {"teacher", "18f4475b6dae8263029845bf6c945cf80544b3e0"},
    {"merged", "fbd55ee2b468ece20e210882f8df5652af15f243"},
    {"results views", "a6a629a024dc1023115d96f9cc12814d20cf0f4a"},
    {"redo", "e461ee32e226edb04dbfca54a7e13c3376dd119d"},
    {"printout", "53e3e0c5d2f7f18aff612cb0bf9f03c1fb13e1da"},
    {"again", "f03922eaa36150b38259fc4fa12035d20b134ad1"},
    {"messages", "3660473461e12483124a27d5892e84fd1210c664"},
};

QString sha1(const QByteArray& bytes)
{
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha1).toHex());
}

// An action at a point of a chapter: before the step that would leave page
// `page`; `advances` when the action itself turns the page.
struct PageAction {
    int page;
    std::function<void()> act;
    bool advances = false;
};

class AcceptanceWalk : public RecordsTest {
protected:
    void SetUp() override
    {
        RecordsTest::SetUp();
        platform::services().pictures = &folder;
        // The answer orders differ from question to question.
        random.values = {0.05, 0.25, 0.45, 0.65, 0.85, 0.95, 0.35};
    }
    void TearDown() override
    {
        testing_support::settle();
        program.reset();
        RecordsTest::TearDown();
    }

    void startProgram()
    {
        program = std::make_unique<app::Program>();
        login = static_cast<login::LoginScreen*>(screen(ScreenId::Login));
        mainMenu = static_cast<menus::MainMenuScreen*>(screen(ScreenId::MainMenu));
        subMenu = static_cast<menus::SubMenuScreen*>(screen(ScreenId::SubMenu));
        lesson = static_cast<viewer::LessonScreen*>(screen(ScreenId::Lesson));
        speed = static_cast<speed::SpeedScreen*>(screen(ScreenId::Speed));
        machining = static_cast<machining::MachiningScreen*>(screen(ScreenId::Machining));
        quiz = static_cast<quiz::QuizScreen*>(screen(ScreenId::Quiz));
        // The pupil releases the start picture with a key.
        QCoreApplication::postEvent(login, new QKeyEvent(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, " "));
        // The demonstrations' pace: no pauses.
        ASSERT_TRUE(program->start(QStringLiteral("-1")));
        testing_support::settle();
    }
    QByteArray settingsBytes() const
    {
        QFile f(QDir(dataFolder()).filePath(QStringLiteral("korvanex.ini")));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    ui::Screen* screen(ScreenId id) { return program->stage().screen(id); }
    ui::Screen* front() { return program->stage().front(); }

    void click(ui::Control* c)
    {
        ASSERT_TRUE(c->visible() && c->enabled()) << c->name().toStdString();
        testing_support::click(c);
        testing_support::settle();
    }
    void type(ui::TextBox* box, const QString& keys)
    {
        testing_support::type(box, keys);
        testing_support::settle();
    }
    void scrollTo(ui::ScrollBar* bar, int v)
    {
        testing_support::scrollTo(bar, v);
        testing_support::settle();
    }
    // The row of the login list that reads `text`, chosen with the mouse.
    void choose(const QString& text)
    {
        ASSERT_TRUE(login->pickList->visible());
        for (int i = 0; i < login->pickList->listCount(); ++i) {
            if (login->pickList->list(i).trimmed() == text) {
                login->pickList->rowPressed(i, 1, 0, 0, 0);
                testing_support::settle();
                return;
            }
        }
        QStringList rows;
        for (int i = 0; i < login->pickList->listCount(); ++i)
            rows << login->pickList->list(i);
        FAIL() << "no row " << text.toStdString() << " in " << rows.join(u'|').toStdString();
    }

    void checkpoint(const std::string& name, const QString& found)
    {
        SCOPED_TRACE(name);
        EXPECT_EQ(kExpected.at(name), found.toStdString()) << "found " << found.toStdString();
    }

    // --- the chapters ---

    // From the main menu: the subject's sub-menu, the chapter's button, its
    // pages forward with `actions` where a page asks for one, to its quiz.
    void readChapter(int subject, int button, ui::CommandButton* next, const std::vector<PageAction>& actions = {})
    {
        ASSERT_EQ(front(), mainMenu);
        click(mainMenu->rowButton(subject - 1));
        ASSERT_EQ(front(), subMenu);
        click(subMenu->button(button));
        ui::Screen* chapter = front();
        ASSERT_TRUE(chapter == lesson || chapter == speed);
        int page = 0;
        for (int steps = 0; chapter->shown() && steps < 80; ++steps) {
            bool turned = false;
            for (const PageAction& a : actions) {
                if (a.page == page) {
                    a.act();
                    turned = a.advances;
                }
            }
            if (!turned) {
                ASSERT_TRUE(next->enabled()) << "page " << page;
                click(next);
            }
            ++page;
        }
        ASSERT_EQ(front(), quiz) << "subject " << subject << " button " << button;
    }

    // The ten questions of `topic`: the bank letter chosen for question q is
    // the key's, except on the questions `wrong` names, where it is the next
    // letter. The grade is shown, the review walked, and the quiz hides.
    void takeQuiz(int topic, const std::vector<int>& wrong)
    {
        ASSERT_EQ(front(), quiz);
        const QStringView key = content::answerKey(topic);
        for (int q = 1; q <= 10; ++q) {
            QChar letter = key[q - 1];
            if (std::find(wrong.begin(), wrong.end(), q) != wrong.end())
                letter = QChar(u'A' + (letter.unicode() - u'A' + 1) % 3);
            const content::QuizQuestion bank = content::fetchQuestion(topic, q);
            const QStringView answer = letter == u'A' ? bank.answerA : letter == u'B' ? bank.answerB : bank.answerC;
            ui::OptionButton* chosen = nullptr;
            for (ui::OptionButton* o : {quiz->firstAnswerOption, quiz->secondAnswerOption, quiz->thirdAnswerOption})
                if (o->visible() && o->caption() == answer)
                    chosen = o;
            ASSERT_NE(chosen, nullptr) << "topic " << topic << " question " << q;
            click(chosen);
            click(quiz->nextButton);
        }
        for (int steps = 0; quiz->shown() && steps < 12; ++steps)
            click(quiz->nextButton);
        ASSERT_FALSE(quiz->shown()) << "topic " << topic;
    }

    void backToMainMenu()
    {
        ASSERT_EQ(front(), subMenu);
        click(subMenu->mainMenuButton);
        ASSERT_EQ(front(), mainMenu);
    }

    platform::FolderPictures folder {QStringLiteral(KX_PICTURES_DIR)};
    std::unique_ptr<app::Program> program;
    login::LoginScreen* login = nullptr;
    menus::MainMenuScreen* mainMenu = nullptr;
    menus::SubMenuScreen* subMenu = nullptr;
    viewer::LessonScreen* lesson = nullptr;
    speed::SpeedScreen* speed = nullptr;
    machining::MachiningScreen* machining = nullptr;
    quiz::QuizScreen* quiz = nullptr;
};

TEST_F(AcceptanceWalk, FromTheStartPictureToThePrintedClassOverview)
{
    writeStudentFile(classBlock(QStringLiteral("#3A"), {QStringLiteral("Ans"), QStringLiteral("Bob")}));
    startProgram();
    ASSERT_EQ(front(), login);

    // --- a pupil registers and logs in ---
    choose(QStringLiteral("3A"));
    click(login->addClassOrNameButton);
    type(login->classOrFirstNameBox, QStringLiteral("Piet"));
    type(login->infixBox, QStringLiteral("van"));
    type(login->lastNameBox, QStringLiteral("Dijk\r"));
    checkpoint("registered", sha1(studentFileBytes()));
    choose(QStringLiteral("3A"));
    choose(QStringLiteral("Piet van Dijk"));
    type(login->entryBox, QStringLiteral("geheim\r"));
    ASSERT_EQ(front(), mainMenu);

    // --- every chapter to its quiz ---
    ui::CommandButton* const lessonNext = lesson->nextButton;
    ui::CommandButton* const speedNext = speed->nextButton;
    const std::vector<PageAction> cuttingSpeedChoices
        = {{4, [&] { click(speed->speedLineBox); }, true}, {6, [&] { click(speed->finishingButton); }, true}};
    const std::vector<PageAction> vdnExercises = {{3,
                                                      [&] {
                                                          scrollTo(speed->columnBar, 1);
                                                          scrollTo(speed->rowBar, 1);
                                                      }},
        {7, [&] { scrollTo(speed->columnBar, 1800); }}, {9, [&] { scrollTo(speed->rowBar, 3960); }},
        {13, [&] {
             scrollTo(speed->columnBar, 1415);
             scrollTo(speed->rowBar, 2855);
         }}};
    // The threads chapter's pointing questions: the asked cell of the table.
    namespace tt = content::thread_table;
    std::vector<PageAction> pointing;
    for (const auto& [page, row, column] : {std::tuple {19, 3, int(tt::NutCore)}, {20, 12, int(tt::Flank)},
             {21, 7, int(tt::Outer)}, {22, 2, int(tt::Pitch)}, {23, 10, int(tt::BoltCore)}}) {
        pointing.push_back({page,
            [this, row, column] {
                testing_support::clickAt(lesson, (tt::columnLeft(column) + tt::columnRight(column)) / 2,
                    (tt::rowTop(row) + tt::rowBottom(row)) / 2);
                testing_support::settle();
            },
            true});
    }
    // The ISO chapter's exercise on page 27 wants the other table.
    const std::vector<PageAction> otherTable = {{27, [&] { click(lesson->holesButton); }}};
    struct Chapter {
        int subject, button;
        ui::CommandButton* next;
        const std::vector<PageAction>* actions;
        int topic;
        std::vector<int> wrong;
    };
    const std::vector<PageAction> none;
    const Chapter chapters[] = {
        {1, 1, lessonNext, &none, 1, {2, 7}},
        {1, 4, speedNext, &cuttingSpeedChoices, 2, {1}},
        {1, 6, speedNext, &vdnExercises, 3, {}},
        {2, 1, lessonNext, &none, 4, {3, 4, 5}},
        {3, 1, lessonNext, &none, 5, {10}},
        {3, 3, lessonNext, &none, 6, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
        {4, 1, lessonNext, &pointing, 7, {5}},
        {4, 2, lessonNext, &none, 8, {2, 4}},
        {4, 3, lessonNext, &none, 9, {}},
        {5, 1, lessonNext, &none, 10, {6, 8}},
        {5, 3, lessonNext, &otherTable, 11, {9}},
    };
    for (const Chapter& c : chapters) {
        SCOPED_TRACE(testing::Message() << "topic " << c.topic);
        readChapter(c.subject, c.button, c.next, *c.actions);
        takeQuiz(c.topic, c.wrong);
        backToMainMenu();
        if (HasFatalFailure())
            return;
    }
    checkpoint("quizzes", sha1(studentFileBytes()));
    // The same as a table: Piet's eleven results as the quizzes wrote them.
    const char* const results[] = {"BcCABAcAAC 8   ", "cBBCCBBABA 9   ", "BCCACAACAB 10  ", "ACcacABCAB 7   ",
        "CCBABCACBb 9   ", "abcabaccba 1   ", "CABBbBACCB 9   ", "BcCbCBABCB 8   ", "BBCBCABBAB 10  ",
        "BBBCAcAaAA 8   ", "CABCBAABaB 9   "};
    for (int t = 1; t <= 11; ++t)
        EXPECT_EQ(recordAt(3).lessonResult[t], QString::fromLatin1(results[t - 1])) << "topic " << t;

    // --- the pupil's results table, then back to the login ---
    std::vector<ui::DrawRecord> drawn;
    machining->canvas().setDrawLog(&drawn);
    click(mainMenu->resultsButton);
    ASSERT_EQ(front(), machining);
    machining->canvas().setDrawLog(nullptr);
    QStringList shown;
    for (const ui::DrawRecord& r : drawn)
        if (r.kind == ui::DrawRecord::Text)
            shown << r.text;
    checkpoint("results table", sha1(shown.join(u'\n').toUtf8()));
    click(machining->previousMenuButton);
    ASSERT_EQ(front(), mainMenu);
    click(mainMenu->stopButton);
    ASSERT_EQ(front(), login);

    // --- the teacher: a new class with two pupils, a new code ---
    click(login->teacherModuleButton);
    type(login->entryBox, QStringLiteral("kopris\r"));
    click(login->addClassButton);
    type(login->entryBox, QStringLiteral("4B\r"));
    for (const auto& [first, infix, last] : {std::tuple {"Cas", "", "Eng"}, {"Dina", "de", "Vries"}}) {
        type(login->pupilFirstNameBox, QString::fromLatin1(first));
        type(login->pupilInfixBox, QString::fromLatin1(infix));
        type(login->pupilLastNameBox, QString::fromLatin1(last));
        click(login->addPupilButton);
    }
    click(login->leaveClassButton);
    dialogs.answerInput(QStringLiteral("Tafel7"));
    click(login->changeCodeButton);
    checkpoint("teacher", sha1(studentFileBytes()));
    EXPECT_EQ(settingsBytes(), QByteArray("Tafel7\r\n 1 \r\n"));

    // --- the other computer's file merged: Bob's turning quiz, Piet's
    // better reaming quiz, a pupil and a class this file lacks ---
    QByteArray other
        = classBlock(QStringLiteral("#3A"),
              {QStringLiteral("Ans"), QStringLiteral("Bob"), QStringLiteral("Piet"), QStringLiteral("Kees")})
        + classBlock(QStringLiteral("#9Z"), {QStringLiteral("Zus")});
    state::StudentRecord bob = pupil(QStringLiteral("Bob"), QStringLiteral("Jansen"));
    bob.setLessonResult(1, result(1, 6));
    other.replace(kRecordBytes, kRecordBytes, records::encodeRecord(bob));
    state::StudentRecord piet = pupil(QStringLiteral("Piet"), QStringLiteral("Dijk"));
    piet.setNameInfix(QStringLiteral("van"));
    piet.setLessonResult(6, result(6, 7));
    piet.setLessonResult(9, result(9, 3));
    other.replace(2 * kRecordBytes, kRecordBytes, records::encodeRecord(piet));
    QTemporaryDir otherComputer;
    {
        QFile f(QDir(otherComputer.path()).filePath(QStringLiteral("mechdata.dat")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(other);
    }
    qputenv("KORVANEX_MERGE", otherComputer.path().toLocal8Bit());
    click(login->mergeButton);
    qunsetenv("KORVANEX_MERGE");
    checkpoint("merged", sha1(studentFileBytes()));

    // --- the results views, a redo and the printout ---
    std::vector<ui::DrawRecord> views;
    login->canvas().setDrawLog(&views);
    click(login->pupilResultsButton);
    choose(QStringLiteral("3A"));
    for (int step = 0; step < 3; ++step)
        click(login->classResultsButton);
    click(login->stopButton);
    click(login->classResultsButton);
    choose(QStringLiteral("3A"));
    login->canvas().setDrawLog(nullptr);
    QStringList viewTexts;
    for (const ui::DrawRecord& r : views)
        if (r.kind == ui::DrawRecord::Text)
            viewTexts << r.text;
    checkpoint("results views", sha1(viewTexts.join(u'\n').toUtf8()));
    // Piet has the reaming chapter done again: its cell in the overview.
    dialogs.answer(platform::MsgBox::Yes);
    testing_support::clickAt(login, 3075 + 300.0 * 6 + 150, 405 + 210.0 * 3 + 105);
    testing_support::settle();
    checkpoint("redo", sha1(studentFileBytes()));
    testing_support::TextPrinter paper;
    platform::services().printer = &paper;
    click(login->changeCodeButton);
    platform::services().printer = &printer;
    QStringList printed;
    for (const auto& t : paper.page.texts)
        printed << t.text;
    checkpoint("printout", sha1(printed.join(u'\n').toUtf8()));
    click(login->stopButton);
    click(login->stopButton);

    // --- Piet logs in again and takes the reaming quiz once more ---
    choose(QStringLiteral("3A"));
    choose(QStringLiteral("Piet van Dijk"));
    type(login->entryBox, QStringLiteral("geheim\r"));
    ASSERT_EQ(front(), mainMenu);
    readChapter(3, 3, lesson->nextButton);
    takeQuiz(6, {4});
    backToMainMenu();
    checkpoint("again", sha1(studentFileBytes()));

    // Every message box of the walk, its title and its text.
    QStringList boxes;
    for (const auto& box : dialogs.shown())
        boxes << box.title + u'|' + box.text;
    checkpoint("messages", sha1(boxes.join(u'\n').toUtf8()));
    EXPECT_TRUE(dialogs.scriptDone());
}

} // namespace
