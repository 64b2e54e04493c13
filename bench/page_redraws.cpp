#include "page_redraws.h"

#include "bench_support.h"
#include "profile_parts.h"
#include "program_session.h"

#include "ui/dispatcher.h"
#include "ui/screen.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QWidget>

#include <array>
#include <cstdio>
#include <map>

namespace bench {

namespace {

constexpr std::array<double, 3> kZooms {1.0, 1.6, 2.25};
constexpr double kTargetMs = 4.0;

// What the user waits for when the page is painted again: the kept drawing
// restored, the screen's Paint handler drawing the page, and the blit of the
// whole screen with its controls to the window. CPU time, so that other work
// on the machine does not count.
double redrawMs(ui::Screen* screen, int runs, const QString& name)
{
    CALLGRIND_ZERO_STATS;
    const double ms = medianCpuMs(runs, [screen] { repaintScreen(screen); });
    CALLGRIND_DUMP_STATS_AT(qPrintable(QStringLiteral("%1, %2 runs").arg(name).arg(runs)));
    settle();
    return ms;
}

// A bare window of the screen's device size that paints one prepared image.
QImage bareScreen(QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::lightGray);
    return image;
}

double bareBlitMs(double zoom)
{
    ImageWindow bare(bareScreen(QSize(int(640 * zoom), int(480 * zoom))));
    bare.show();
    settle();
    const double ms = medianCpuMs(31, [&bare] { bare.repaint(); });
    bare.hide();
    return ms;
}

struct Heaviest {
    double ms = -1;
    QString page;
};

QString rowName(const Scene& scene, double zoom, const QString& page)
{
    QString name = QStringLiteral("redraw: %1").arg(scene.name);
    if (!page.isEmpty())
        name += QStringLiteral(" (%1)").arg(page);
    return name + QStringLiteral(", zoom %1").arg(zoom, 0, 'f', 2);
}

} // namespace

int redrawTimes(int argc, char** argv)
{
    QApplication app(argc, argv);
    std::map<double, double> bare;
    for (double zoom : kZooms)
        bare[zoom] = bareBlitMs(zoom);
    Session session(QSize(1920, 1080), false);
    session.openMainMenu();
    // A second argument picks the scenes whose name holds it.
    const QString only = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QString();
    for (const Scene& scene : scenes()) {
        if (!scene.name.contains(only))
            continue;
        std::map<double, Heaviest> heaviest;
        ui::Screen* screen = scene.open(session);
        if (screen != session.stage().front() || !screen->shown())
            std::fprintf(stderr, "bench: %s: %s is not in front (%s is)\n", qPrintable(scene.name),
                qPrintable(screen->name()),
                session.stage().front() ? qPrintable(session.stage().front()->name()) : "none");
        // KX_BENCH_RUNS sets the runs per figure, for a profiler's long run.
        const int runs = qEnvironmentVariableIntValue("KX_BENCH_RUNS") > 0
            ? qEnvironmentVariableIntValue("KX_BENCH_RUNS")
            : scene.next ? 9
                         : 31;
        for (;;) {
            for (double zoom : kZooms) {
                session.stage().setZoom(zoom);
                settle();
                const QString page = scene.pageName ? scene.pageName(session) : QString();
                const double ms = redrawMs(screen, runs, rowName(scene, zoom, page));
                if (ms > heaviest[zoom].ms)
                    heaviest[zoom] = {ms, page};
            }
            if (!scene.next || !scene.next(session))
                break;
        }
        for (double zoom : kZooms)
            report({rowName(scene, zoom, heaviest[zoom].page), heaviest[zoom].ms, QStringLiteral("ms"), bare[zoom],
                zoom == 2.25 ? kTargetMs : none()});
        scene.leave(session);
        session.stage().setZoom(session.fullZoom());
        settle();
    }
    return 0;
}

} // namespace bench
