#include "start_memory.h"

#include "bench_support.h"
#include "program_session.h"

#include "app/program.h"
#include "ui/screen.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QWidget>

#include <cstdio>
#include <cstdlib>

namespace bench {

namespace {

const QSize kDisplay(1920, 1080);

// Reports the first paint of the widget named `name` and ends the process.
class FirstPaint : public QObject {
public:
    explicit FirstPaint(QString name)
        : name_(std::move(name))
    {
    }

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::Paint && o->objectName() == name_) {
            std::printf("painted\n");
            std::fflush(stdout);
            std::_Exit(0);
        }
        return false;
    }

private:
    QString name_;
};

} // namespace

int startProgram(int argc, char** argv)
{
    // KX_BENCH_TRACE prints when each stage of the start is reached.
    const bool trace = qEnvironmentVariableIsSet("KX_BENCH_TRACE");
    const double t0 = wallSeconds();
    auto stage = [&](const char* name) {
        if (trace)
            std::fprintf(stderr, "%-12s %6.1f ms\n", name, (wallSeconds() - t0) * 1000);
    };
    QApplication app(argc, argv);
    stage("application");
    Machine machine(kDisplay, true);
    FirstPaint watch(QStringLiteral("Form7"));
    app.installEventFilter(&watch);
    app::Program program;
    stage("screens");
    if (!program.start(QString()))
        return 1;
    stage("started");
    return QApplication::exec();
}

int startBare(int argc, char** argv)
{
    QApplication app(argc, argv);
    FirstPaint watch(QStringLiteral("bare"));
    app.installEventFilter(&watch);
    QWidget w;
    w.setObjectName(QStringLiteral("bare"));
    w.resize(640, 480);
    w.show();
    return QApplication::exec();
}

namespace {

double startMs(const QString& self, const QString& mode)
{
    QProcess p;
    QElapsedTimer t;
    t.start();
    p.start(self, {mode});
    if (!p.waitForReadyRead(30000))
        return none();
    const double ms = t.nsecsElapsed() / 1e6;
    p.waitForFinished(5000);
    return ms;
}

} // namespace

StartTimes medianStartTimes(const QString& self, int runs)
{
    // Taken in turns, so that both see the same load of the machine.
    std::vector<double> program;
    std::vector<double> bare;
    for (int i = 0; i < runs; ++i) {
        program.push_back(startMs(self, QStringLiteral("--start-program")));
        bare.push_back(startMs(self, QStringLiteral("--start-bare")));
    }
    return {median(program), median(bare)};
}

// Every measured page visited and left as the user leaves it, every other
// screen shown once, and back to the main menu.
int memoryProgram(int argc, char** argv)
{
    QApplication app(argc, argv);
    {
        Session session(kDisplay, false);
        session.openMainMenu();
        for (const Scene& scene : scenes()) {
            scene.open(session);
            while (scene.next && scene.next(session)) { }
            scene.leave(session);
            if (qEnvironmentVariableIsSet("KX_BENCH_TRACE"))
                std::fprintf(stderr, "after %s: %ld kB\n", qPrintable(scene.name), residentKb());
        }
        for (ui::ScreenId id : {ui::ScreenId::Machining}) {
            session.stage().screen(id)->show();
            settle();
            session.stage().screen(id)->hide();
            settle();
        }
        session.openMainMenu();
        settle();
        std::printf("%ld\n", residentKb());
        std::fflush(stdout);
        std::_Exit(0); // the figure is taken; tearing down would only cost time
    }
}

int memoryBare(int argc, char** argv)
{
    QApplication app(argc, argv);
    QWidget w;
    w.resize(kDisplay);
    w.show();
    settle();
    w.repaint();
    std::printf("%ld\n", residentKb());
    return 0;
}

long childNumber(const QString& self, const QString& mode)
{
    QProcess p;
    p.start(self, {mode});
    p.waitForFinished(300000);
    return p.readAllStandardOutput().trimmed().toLong();
}

} // namespace bench
