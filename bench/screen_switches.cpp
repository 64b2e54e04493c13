#include "screen_switches.h"

#include "bench_support.h"
#include "profile_parts.h"
#include "program_session.h"

#include "login/login_screen.h"
#include "menus/main_menu_screen.h"
#include "menus/sub_menu_screen.h"
#include "quiz/quiz_screen.h"
#include "ui/controls.h"
#include "ui/hand_over.h"
#include "ui/screen.h"

#include <QApplication>

#include <sys/resource.h>

namespace bench {

namespace {

using ui::ScreenId;

// A switch may take twice the repaint of the screen it leads to: the old
// screen goes, the new one is drawn once. Fresh pages are what made a switch
// slow, so a switch takes almost none.
constexpr double kRepaintRatio = 2.0;
constexpr double kFaultTarget = 100;
constexpr int kRounds = 9;
// Longer than the program waits before it counts itself at rest.
constexpr int kReading = 1500; // ms

long minorFaults()
{
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_minflt;
}

struct Cost {
    double ms = 0;
    double faults = 0;
};

// The user's action and everything it makes the program paint. Under
// callgrind each is a profile part of its own.
Cost measured(const std::function<void()>& action)
{
    CALLGRIND_ZERO_STATS;
    const long faults = minorFaults();
    const double start = wallSeconds();
    action(); // every action here settles
    const Cost cost {(wallSeconds() - start) * 1000, double(minorFaults() - faults)};
    CALLGRIND_DUMP_STATS_AT("switch");
    return cost;
}

// One switch: how to get to the screen it starts from, the user's click
// that switches (measured), and the screen it leads to.
struct Switch {
    QString name;
    std::function<void(Session&)> prepare;
    std::function<Cost(Session&)> take;
    ScreenId target;
};

menus::SubMenuScreen* subMenu(Session& s) { return s.screen<menus::SubMenuScreen>(ScreenId::SubMenu); }
menus::MainMenuScreen* mainMenu(Session& s) { return s.screen<menus::MainMenuScreen>(ScreenId::MainMenu); }
ui::CommandButton* turningRow(Session& s)
{
    return mainMenu(s)->rowButton(state::subjectNumber(state::Subject::Turning) - 1);
}

void onMainMenu(Session& s)
{
    if (s.stage().front() != mainMenu(s))
        s.openMainMenu();
}

// The turning sub-menu in front, the main menu behind it.
void onTurningSubMenu(Session& s)
{
    onMainMenu(s);
    click(turningRow(s));
}

// The quiz of the turning chapter over its sub-menu, every question
// answered but the last one's "Volgende Vraag".
void inTheTurningQuiz(Session& s)
{
    onTurningSubMenu(s);
    auto* quiz = s.screen<quiz::QuizScreen>(ScreenId::Quiz);
    ui::toQuiz(*s.stage().screen(ScreenId::Lesson), state::topicNumber(state::QuizTopic::TurningTools));
    settle();
    click(quiz->firstAnswerOption);
    while (quiz->questionNumber() < state::kQuestionsPerQuiz) {
        click(quiz->nextButton);
        click(quiz->firstAnswerOption);
    }
}

// Clicks on, through the review, up to the click that ends the quiz: only
// that one is the switch.
Cost quizEnd(Session& s)
{
    auto* quiz = s.screen<quiz::QuizScreen>(ScreenId::Quiz);
    for (;;) {
        const Cost cost = measured([quiz] { click(quiz->nextButton); });
        if (!quiz->shown())
            return cost;
    }
}

Cost clickOn(ui::Control* control)
{
    return measured([control] { click(control); });
}

std::vector<Switch> switches()
{
    return {
        {QStringLiteral("sub-menu -> main menu (\"Hoofdmenu\")"), onTurningSubMenu,
            [](Session& s) { return clickOn(subMenu(s)->mainMenuButton); }, ScreenId::MainMenu},
        {QStringLiteral("main menu -> sub-menu (\"Draaien\")"), onMainMenu,
            [](Session& s) { return clickOn(turningRow(s)); }, ScreenId::SubMenu},
        {QStringLiteral("quiz -> the lesson's sub-menu"), inTheTurningQuiz, quizEnd, ScreenId::SubMenu},
        {QStringLiteral("teacher menu -> login (\"S T O P P E N\")"), [](Session& s) { s.openTeacherMenu(); },
            [](Session& s) { return clickOn(s.screen<login::LoginScreen>(ScreenId::Login)->stopButton); },
            ScreenId::Login},
    };
}

// The screen's repaint as the redraw figures take it: the kept drawing
// restored, its Paint and the blit, in wall time like the switches, and
// after the same rest, so that both meet the machine as the pupil's click
// does.
double repaintMs(ui::Screen* screen)
{
    restFor(kReading);
    const double start = wallSeconds();
    repaintScreen(screen);
    return (wallSeconds() - start) * 1000;
}

} // namespace

int switchTimes(int argc, char** argv)
{
    QApplication app(argc, argv);
    Session session(QSize(1920, 1080), false);
    session.openMainMenu();
    // A second argument picks the switches whose name holds it.
    const QString only = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QString();
    for (const Switch& sw : switches()) {
        if (!sw.name.contains(only))
            continue;
        std::vector<double> ms;
        std::vector<double> faults;
        std::vector<double> repaints;
        for (int round = 0; round < kRounds; ++round) {
            sw.prepare(session);
            // As a pupil reads the screen before the next click: the
            // program at rest, as it is then.
            restFor(kReading);
            const bool trace = qEnvironmentVariableIsSet("KX_BENCH_TRACE");
            if (trace)
                traceHeldImages(session.stage());
            const Cost cost = sw.take(session);
            if (trace) {
                std::fprintf(stderr, "%s: %.0f faults\n", qPrintable(sw.name), cost.faults);
                traceHeldImages(session.stage());
            }
            ms.push_back(cost.ms);
            faults.push_back(cost.faults);
            ui::Screen* target = session.stage().screen(sw.target);
            if (session.stage().front() != target)
                std::fprintf(
                    stderr, "bench: %s: %s is not in front\n", qPrintable(sw.name), qPrintable(target->name()));
            repaints.push_back(repaintMs(target));
        }
        report({QStringLiteral("switch: %1, time").arg(sw.name), median(ms), QStringLiteral("ms"), median(repaints),
            kRepaintRatio, true});
        report({QStringLiteral("switch: %1, page faults").arg(sw.name), median(faults), QStringLiteral("faults"),
            none(), kFaultTarget, false});
    }
    return 0;
}

} // namespace bench
