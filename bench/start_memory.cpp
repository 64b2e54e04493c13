#include "start_memory.h"
#include "platform/freed_memory.h"

#include "bench_support.h"
#include "program_session.h"

#include "app/program.h"
#include "ui/controls.h"
#include "ui/fonts.h"
#include "ui/screen.h"
#include "ui/stage.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QWidget>

#include <cstdio>
#include <cstdlib>
#include <malloc.h>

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

// The display size a start mode is given, 1920 by 1080 without one.
QSize displayArgument(int argc, char** argv)
{
    if (argc > 2) {
        const QStringList wh = QString::fromLocal8Bit(argv[2]).split(u'x');
        if (wh.size() == 2 && wh[0].toInt() > 0 && wh[1].toInt() > 0)
            return QSize(wh[0].toInt(), wh[1].toInt());
    }
    return kDisplay;
}

// What the honest floor shows: a bare window of the display's size that shows one image
// of that size, with a line of text printed on it in each face and weight
// of the program's fonts (at the size of most of its texts) before it is
// shown, as the program draws its first screen before showing it. No
// program that shows a picture and text can start faster or hold less.
QImage floorImage(QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(QColor(192, 192, 192));
    QPainter p(&image);
    p.setPen(Qt::black);
    QPoint at(8, 0);
    for (const QString& face : {QStringLiteral("Arial"), QStringLiteral("Arial Narrow")})
        for (bool bold : {false, true}) {
            const QFont font = ui::Fonts::canvasFont(face, 8.25, bold);
            at.ry() += font.pixelSize() + 4;
            p.setFont(font);
            p.drawText(at, QStringLiteral("Korvanex 0123456789 ABCDEFGHIJKLM nopqrstuvwxyz"));
        }
    return image;
}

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
    const QSize display = displayArgument(argc, argv);
    QApplication app(argc, argv);
    stage("application");
    Machine machine(display, true);
    FirstPaint watch(QStringLiteral("Form7"));
    app.installEventFilter(&watch);
    platform::keepFreedMemoryForReuse(); // as main does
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

int startFloor(int argc, char** argv)
{
    const QSize display = displayArgument(argc, argv);
    QApplication app(argc, argv);
    FirstPaint watch(QStringLiteral("floor"));
    app.installEventFilter(&watch);
    ImageWindow w(floorImage(display));
    w.setObjectName(QStringLiteral("floor"));
    w.show();
    return QApplication::exec();
}

namespace {

double startMs(const QString& self, const QStringList& arguments, QSize display)
{
    QProcess p;
    QElapsedTimer t;
    t.start();
    startChild(p, self, arguments, display);
    if (!p.waitForReadyRead(30000))
        return none();
    const double ms = t.nsecsElapsed() / 1e6;
    p.waitForFinished(5000);
    return ms;
}

} // namespace

StartTimes medianStartTimes(const QString& self, QSize size, int runs)
{
    // Taken in turns, so that all three see the same load of the machine.
    const QString display = QStringLiteral("%1x%2").arg(size.width()).arg(size.height());
    std::vector<double> program;
    std::vector<double> bare;
    std::vector<double> floor;
    for (int i = 0; i < runs; ++i) {
        program.push_back(startMs(self, {QStringLiteral("--start-program"), display}, size));
        bare.push_back(startMs(self, {QStringLiteral("--start-bare")}, size));
        floor.push_back(startMs(self, {QStringLiteral("--start-floor"), display}, size));
    }
    return {median(program), median(bare), median(floor)};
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
        // As a pupil reads the menu: the program at rest, with what it keeps
        // then (it hands freed memory back only when at rest).
        restFor(3000);
        if (qEnvironmentVariableIsSet("KX_BENCH_TRACE")) {
            traceHeldImages(session.stage());
            const struct mallinfo2 m = mallinfo2();
            std::fprintf(stderr, "allocator: heap %zu kB, in use %zu kB, free %zu kB, mapped %zu kB\n", m.arena / 1024,
                m.uordblks / 1024, m.fordblks / 1024, m.hblkhd / 1024);
        }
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

int memoryFloor(int argc, char** argv)
{
    QApplication app(argc, argv);
    ImageWindow w(floorImage(kDisplay));
    w.show();
    settle();
    w.repaint();
    std::printf("%ld\n", residentKb());
    return 0;
}

long childNumber(const QString& self, const QString& mode)
{
    QProcess p;
    startChild(p, self, {mode});
    p.waitForFinished(300000);
    return p.readAllStandardOutput().trimmed().toLong();
}

} // namespace bench
