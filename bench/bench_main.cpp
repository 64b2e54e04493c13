// Speed and memory of the program against a bare Qt Widgets window measured
// in the same run. Never part of the tests: timings only inform.
//
//   build/bench/korvanex_bench       every measurement, then one table
//
// It runs under whatever Qt platform the environment names (offscreen, or
// xcb on an X display such as Xvfb). Each measurement runs in a child
// process of its own (the same program with a mode flag), so that one cannot
// warm or load another; the parent collects their figures.
//
// - start to the first painted screen at 640 by 480 and 1920 by 1080,
//   against a bare window and the honest floor (medians);
// - the redraw of the heaviest page of every screen at zoom 1, 1.6, 2.25;
// - CPU load, idle and while a wipe or a demonstration runs;
// - the student file's operations on a full file, against reading it once;
// - resident memory after a tour of every screen at 1920 by 1080, against a
//   bare window and the honest floor.
#include "bench_support.h"
#include "cpu_load.h"
#include "page_redraws.h"
#include "screen_switches.h"
#include "start_memory.h"
#include "student_file_bench.h"

#include <QCoreApplication>
#include <QProcess>
#include <QSysInfo>

#include <cstdio>

namespace {

using namespace bench;

// Against the honest floor.
constexpr double kStartTarget = 1.1;
constexpr double kMemoryTarget = 1.3;

std::vector<Row> runChild(const QString& self, const QString& mode)
{
    std::fprintf(stderr, "bench: %s\n", qPrintable(mode));
    QProcess p;
    p.setProcessChannelMode(QProcess::SeparateChannels);
    startChild(p, self, {mode});
    p.waitForFinished(600000);
    const QByteArray err = p.readAllStandardError();
    if (p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        std::fprintf(stderr, "bench: %s failed (%d)\n%s\n", qPrintable(mode), p.exitCode(), err.constData());
    return collectRows(p.readAllStandardOutput());
}

double medianChildNumber(const QString& self, const QString& mode, int runs)
{
    std::vector<double> v;
    for (int i = 0; i < runs; ++i)
        v.push_back(double(childNumber(self, mode)));
    return median(v);
}

int parent(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QString self = QCoreApplication::applicationFilePath();
    std::vector<Row> rows;

    for (const QSize size : {QSize(640, 480), QSize(1920, 1080)}) {
        std::fprintf(stderr, "bench: start, %dx%d\n", size.width(), size.height());
        const StartTimes start = medianStartTimes(self, size, 15);
        rows.push_back({QStringLiteral("start to the first painted screen, %1x%2").arg(size.width()).arg(size.height()),
            start.program, QStringLiteral("ms"), start.bare, kStartTarget, true, start.floor});
    }

    for (const QString& mode :
        {QStringLiteral("--redraw"), QStringLiteral("--switches"), QStringLiteral("--student-file")})
        for (const Row& r : runChild(self, mode))
            rows.push_back(r);

    const QStringList cpu = cpuModes();
    double bareIdle = none();
    for (const QString& mode : cpu)
        for (Row r : runChild(self, mode)) {
            if (mode == u"--cpu-bare-idle") {
                bareIdle = r.value;
                continue;
            }
            if (r.name.contains(QStringLiteral("idle")))
                r.base = bareIdle;
            rows.push_back(r);
        }

    std::fprintf(stderr, "bench: memory\n");
    const double programKb = medianChildNumber(self, QStringLiteral("--memory-program"), 3);
    const double bareKb = medianChildNumber(self, QStringLiteral("--memory-bare"), 3);
    const double floorKb = medianChildNumber(self, QStringLiteral("--memory-floor"), 3);
    rows.push_back({QStringLiteral("resident memory after every screen, 1920x1080"), programKb / 1024,
        QStringLiteral("MB"), bareKb / 1024, kMemoryTarget, true, floorKb / 1024});

    std::printf("\nKorvanex benchmark, platform %s, %s\n\n",
        qPrintable(QString::fromLocal8Bit(qgetenv("QT_QPA_PLATFORM"))), qPrintable(QSysInfo::prettyProductName()));
    printTable(rows);
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    const QString mode = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    int code = 0;
    if (mode.isEmpty())
        return parent(argc, argv);
    if (mode == u"--start-program")
        return startProgram(argc, argv);
    if (mode == u"--start-bare")
        return startBare(argc, argv);
    if (mode == u"--start-floor")
        return startFloor(argc, argv);
    if (mode == u"--memory-program")
        return memoryProgram(argc, argv);
    if (mode == u"--memory-bare")
        return memoryBare(argc, argv);
    if (mode == u"--memory-floor")
        return memoryFloor(argc, argv);
    if (mode == u"--redraw")
        return redrawTimes(argc, argv);
    if (mode == u"--switches")
        return switchTimes(argc, argv);
    if (mode == u"--student-file")
        return studentFileTimes(argc, argv);
    if (runCpuMode(mode, argc, argv, &code))
        return code;
    std::fprintf(stderr, "korvanex_bench: unknown mode %s\n", argv[1]);
    return 2;
}
