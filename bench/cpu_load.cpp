#include "cpu_load.h"
#include "platform/freed_memory.h"

#include "bench_support.h"
#include "program_session.h"

#include "machining/machining_screen.h"
#include "ui/controls.h"
#include "viewer/lesson_screen.h"

#include <QApplication>
#include <QEventLoop>
#include <QKeyEvent>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <cstdlib>

namespace bench {

namespace {

constexpr double kIdleSeconds = 3.0;
constexpr double kIdleTarget = 0.5; // per cent: nothing but the odd event
constexpr double kDemoTarget = 3.0;
const QSize kDisplay(1920, 1080);

struct Window {
    double cpu = processCpuSeconds();
    double wall = wallSeconds();
    double percent() const { return 100 * (processCpuSeconds() - cpu) / (wallSeconds() - wall); }
};

// The load while the event loop runs for `seconds` with nothing to do.
double idlePercent(double seconds)
{
    const Window w;
    QEventLoop loop;
    QTimer::singleShot(int(seconds * 1000), &loop, &QEventLoop::quit);
    loop.exec();
    return w.percent();
}

void reportPercent(const QString& name, double percent, double target)
{
    report({name, percent, QStringLiteral("%"), none(), target});
}

int bareIdle(int argc, char** argv)
{
    QApplication app(argc, argv);
    QWidget bare;
    bare.resize(kDisplay);
    bare.show();
    settle();
    reportPercent(QStringLiteral("CPU: bare window, idle"), idlePercent(kIdleSeconds), none());
    return 0;
}

// The program as it starts: the start picture waits for a key.
int startPicture(int argc, char** argv)
{
    QApplication app(argc, argv);
    Machine machine(kDisplay, true);
    platform::keepFreedMemoryForReuse(); // as main does
    app::Program program;
    if (!program.start(QString()))
        return 1;
    QTimer::singleShot(500, [] {
        reportPercent(QStringLiteral("CPU: start picture, idle"), idlePercent(kIdleSeconds), kIdleTarget);
        std::_Exit(0);
    });
    return QApplication::exec();
}

// The first page of the turning chapter: the text, the tool panels and
// their pictures.
viewer::LessonScreen* turningChapter(Session& session)
{
    session.openLesson(state::Subject::Turning, 1);
    return session.screen<viewer::LessonScreen>(ui::ScreenId::Lesson);
}

// That page standing still.
int lessonIdle(int argc, char** argv)
{
    QApplication app(argc, argv);
    Session session(kDisplay, true);
    turningChapter(session);
    idlePercent(0.5);
    reportPercent(QStringLiteral("CPU: lesson page, idle"), idlePercent(kIdleSeconds), kIdleTarget);
    return 0;
}

// "Verder" on the first page of the turning chapter: the wipe of the text
// band and the next page.
int pageWipe(int argc, char** argv)
{
    QApplication app(argc, argv);
    Session session(kDisplay, true);
    auto* lesson = turningChapter(session);
    const Window w;
    click(lesson->nextButton);
    reportPercent(QStringLiteral("CPU: page wipe (Verder)"), w.percent(), none());
    return 0;
}

// The longitudinal turning with the high-speed steel tool, from the tool
// panel's "Bewerk": 20 steps a second; measured over 60 steps after the
// first 20.
int turningDemo(int argc, char** argv)
{
    QApplication app(argc, argv);
    Session session(kDisplay, true);
    click(turningChapter(session)->leftDemoButton);
    auto* machining = session.screen<machining::MachiningScreen>(ui::ScreenId::Machining);
    Window w;
    long steps = 0;
    machining->onStep = [&] {
        ++steps;
        if (steps == 20)
            w = Window();
        if (steps == 80) {
            reportPercent(QStringLiteral("CPU: turning demonstration, 1920x1080"), w.percent(), kDemoTarget);
            std::_Exit(0);
        }
    };
    click(machining->demoButton);
    return 1; // the demonstration ended before 80 steps
}

struct Mode {
    const char* flag;
    int (*run)(int, char**);
};
constexpr Mode kModes[] {
    {"--cpu-bare-idle", bareIdle},
    {"--cpu-start-picture", startPicture},
    {"--cpu-lesson-idle", lessonIdle},
    {"--cpu-page-wipe", pageWipe},
    {"--cpu-turning-demo", turningDemo},
};

} // namespace

QStringList cpuModes()
{
    QStringList modes;
    for (const Mode& m : kModes)
        modes << QString::fromLatin1(m.flag);
    return modes;
}

bool runCpuMode(const QString& mode, int argc, char** argv, int* exitCode)
{
    for (const Mode& m : kModes)
        if (mode == QLatin1String(m.flag)) {
            *exitCode = m.run(argc, argv);
            return true;
        }
    return false;
}

} // namespace bench
