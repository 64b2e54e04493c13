#include "program_session.h"
#include "platform/freed_memory.h"

#include "records/class_table.h"
#include "student_data.h"

#include "login/login_screen.h"
#include "menus/main_menu_screen.h"
#include "menus/sub_menu_screen.h"
#include "quiz/quiz_screen.h"
#include "records/pupil_session.h"
#include "records/record_codec.h"
#include "speed/speed_screen.h"
#include "tables/tables_screen.h"
#include "ui/controls.h"
#include "ui/hand_over.h"
#include "ui/screen.h"
#include "ui/screen_intents.h"
#include "viewer/lesson_screen.h"

#include <QCoreApplication>
#include <QKeyEvent>

#include <cstdio>

namespace bench {

using ui::ScreenId;

Session::Session(QSize displaySize, bool realTime)
    : machine_(displaySize, realTime)
{
    writeSettledStudentFile(machine_.dataFolder(), fullStudentFile());
    platform::keepFreedMemoryForReuse(); // as main does
    program_ = std::make_unique<app::Program>();
    // The program's own start, its start picture released by a key.
    auto* login = stage().screen(ScreenId::Login);
    QCoreApplication::postEvent(
        login, new QKeyEvent(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" ")));
    program_->start(QString());
    settle();
}

Session::~Session()
{
    settle();
    program_.reset();
}

double Session::fullZoom() { return platform::ScreenDisplay::fitZoom(machine_.display.deviceSize(), {640, 480}); }

void Session::openMainMenu()
{
    const QByteArray file = fullStudentFile();
    // A pupil at the start of the year: a chapter whose quiz is done cannot
    // be opened again.
    records::ListedPupil pupil = listedPupilIn(file, 1, 1);
    for (int t = 1; t <= state::kQuizTopicCount; ++t)
        pupil.record.setLessonResult(t, QString());
    for (int c = 1; c <= kFullClasses; ++c)
        records::writableClassTable().names[c] = records::decodeRecord(
            file.mid(int(records::recordByteOffset(records::recordNumber(c, 1))), state::StudentRecord::kRecordBytes))
                                                     .className;
    records::writableClassTable().count = kFullClasses;
    records::PupilSession().logIn(pupil);
    stage().screen(ScreenId::MainMenu)->show();
    settle();
}

ui::Screen* Session::openLesson(state::Subject subject, int button)
{
    if (stage().front() != stage().screen(ScreenId::MainMenu))
        openMainMenu();
    click(screen<menus::MainMenuScreen>(ScreenId::MainMenu)->rowButton(state::subjectNumber(subject) - 1));
    click(screen<menus::SubMenuScreen>(ScreenId::SubMenu)->button(button));
    return stage().front();
}

ui::Screen* Session::openTeacherMenu()
{
    auto* login = screen<login::LoginScreen>(ScreenId::Login);
    // From the main menu, its way back to the login screen: the teacher
    // menu is drawn on the login screen in view, never on a hidden one.
    auto* mainMenu = screen<menus::MainMenuScreen>(ScreenId::MainMenu);
    if (stage().front() != login) {
        if (stage().front() != mainMenu)
            openMainMenu();
        click(mainMenu->stopButton);
    }
    click(login->teacherModuleButton);
    type(login->entryBox, QStringLiteral("kopris\r"));
    return login;
}

namespace {

// Back to the main menu the way the user goes: the screen's own button,
// then the sub-menu's "Vorige Menu".
void backToMainMenu(Session& s)
{
    auto* sub = s.screen<menus::SubMenuScreen>(ScreenId::SubMenu);
    if (s.stage().front() == sub)
        click(sub->mainMenuButton);
}

viewer::LessonScreen* lesson(Session& s) { return s.screen<viewer::LessonScreen>(ScreenId::Lesson); }

// "Verder" up to `lastPage`; false when the chapter is there already.
bool nextPage(Session& s, int lastPage)
{
    auto* lessonScreen = lesson(s);
    const int page = lessonScreen->currentPage();
    if (page >= lastPage || !lessonScreen->nextButton->enabled())
        return false;
    // The ISO exercise that wants the hole table gets it first.
    if (page == 27 && lessonScreen->itemSelector != 2 && lessonScreen->holesButton->visible())
        click(lessonScreen->holesButton);
    click(lessonScreen->nextButton);
    return lessonScreen->currentPage() > page;
}

void leaveChapter(Session& s)
{
    click(lesson(s)->previousMenuButton); // "Vorige Menu"; its question is answered Yes
    backToMainMenu(s);
}

QString pageNumber(Session& s) { return QStringLiteral("page %1").arg(lesson(s)->currentPage()); }

// Both bars of a screen half way, as the user drags them.
void barsHalfWay(ui::ScrollBar* h, ui::ScrollBar* v)
{
    for (ui::ScrollBar* bar : {h, v})
        if (bar && bar->visible())
            bar->movedByUser((bar->min() + bar->max()) / 2);
    settle();
}

ui::Screen* speedPage(Session& s, state::Subject subject, int button)
{
    s.openLesson(subject, button);
    auto* speed = s.screen<speed::SpeedScreen>(ScreenId::Speed);
    barsHalfWay(speed->columnBar, speed->rowBar);
    // The activation holds the screen's paints (the page is on its canvas);
    // the redraws measured here are the page drawn again.
    speed->releasePaints();
    return speed;
}

void leaveSpeed(Session& s)
{
    click(s.screen<speed::SpeedScreen>(ScreenId::Speed)->previousMenuButton);
    backToMainMenu(s);
}

// The ISO chapter's hand-over to its quiz, answered up to question 7,
// whose figure is the ISO table with the row and column marked.
ui::Screen* isoFigureQuestion(Session& s)
{
    s.openMainMenu();
    auto* quiz = s.screen<quiz::QuizScreen>(ScreenId::Quiz);
    ui::toQuiz(*s.screen<ui::Screen>(ScreenId::MainMenu), 11);
    settle();
    while (quiz->questionNumber() < 7 && quiz->quizMode() == quiz::QuizMode::Asking) {
        click(quiz->firstAnswerOption);
        click(quiz->nextButton);
    }
    return quiz;
}

void leaveQuiz(Session& s)
{
    s.stage().screen(ScreenId::Quiz)->hide();
    settle();
}

ui::Screen* classOverview(Session& s)
{
    auto* login = static_cast<login::LoginScreen*>(s.openTeacherMenu());
    click(login->classResultsButton);
    choose(login->pickList, 0);
    if (login->mode() != login::LoginMode::ClassOverview)
        std::fprintf(stderr, "bench: the class overview did not open\n");
    return login;
}

void leaveLogin(Session& s)
{
    s.stage().screen(ScreenId::Login)->hide();
    settle();
}

// The calculator opened on 25 H7/g6, then one click on the size's upper
// mark: one step, and the fit computed again.
ui::Screen* fitCalculatorAfterAStep(Session& s)
{
    s.openLesson(state::Subject::Fits, 5);
    auto* tables = s.screen<tables::TablesScreen>(ScreenId::Tables);
    clickAt(tables, 1050, 2800);
    return tables;
}

void leaveTables(Session& s)
{
    click(s.screen<tables::TablesScreen>(ScreenId::Tables)->previousMenuButton);
    backToMainMenu(s);
}

} // namespace

std::vector<Scene> scenes()
{
    return {
        {QStringLiteral("lesson page, pictures and tool panels"),
            [](Session& s) { return s.openLesson(state::Subject::Turning, 1); },
            [](Session& s) { return nextPage(s, 9); }, leaveChapter, pageNumber},
        {QStringLiteral("ISO chapter, table page"),
            [](Session& s) {
                s.openLesson(state::Subject::Fits, 3);
                while (lesson(s)->currentPage() < 19 && nextPage(s, 19)) { }
                return s.stage().front();
            },
            [](Session& s) { return nextPage(s, 37); }, leaveChapter, pageNumber},
        {QStringLiteral("Vdn diagram with its lines"),
            [](Session& s) { return speedPage(s, state::Subject::Turning, 9); }, nullptr, leaveSpeed, nullptr},
        {QStringLiteral("cutting-speed table with its bars"),
            [](Session& s) { return speedPage(s, state::Subject::Turning, 5); }, nullptr, leaveSpeed, nullptr},
        {QStringLiteral("quiz figure question, ISO table"), isoFigureQuestion, nullptr, leaveQuiz, nullptr},
        {QStringLiteral("class overview, 30 pupils"), classOverview, nullptr, leaveLogin, nullptr},
        {QStringLiteral("fit calculator after a step"), fitCalculatorAfterAStep, nullptr, leaveTables, nullptr},
    };
}

} // namespace bench
