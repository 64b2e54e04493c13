// Speed and memory of the program against a bare Qt Widgets window measured
// in the same run. Never part of the tests: timings only inform.
//
//   build/bench/korvanex_bench       every measurement, then one table
//   build/bench/korvanex_bench --reference OLD/build/korvanex
//                                    the same, with an older build measured
//                                    beside it where a row takes a program
//   build/bench/korvanex_bench --waits [--reference ...]
//                                    only what a pupil waits for: the start
//                                    to a drawn screen, first paints, a long
//                                    line, the teacher menu's entry and the
//                                    memory at rest after five tours
//   build/bench/korvanex_bench --locks
//                                    only what the student file's locks make
//                                    a lab wait for (a few minutes)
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
// - what the student file's locks make a lab wait for, with other computers
//   reading and writing at once;
// - resident memory after a tour of every screen at 1920 by 1080, against a
//   bare window and the honest floor.
#include "bench_support.h"
#include "cpu_load.h"
#include "first_paints.h"
#include "lock_waits.h"
#include "page_redraws.h"
#include "program_rows.h"
#include "student_data.h"
#include "screen_switches.h"
#include "start_memory.h"
#include "screen_shots.h"
#include "student_file_bench.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QSysInfo>
#include <QTemporaryDir>

#include <cmath>
#include <cstdio>
#include <limits>

namespace {

using namespace bench;

// Against the honest floor.
constexpr double kStartTarget = 1.1;
constexpr double kMemoryTarget = 1.3;

std::vector<Row> runChild(const QString& self, const QString& mode, const QStringList& arguments = {},
    QSize display = QSize(1920, 1080), const QProcessEnvironment& environment = {})
{
    std::fprintf(stderr, "bench: %s %s\n", qPrintable(mode), qPrintable(arguments.join(u' ')));
    QProcess p;
    p.setProcessChannelMode(QProcess::SeparateChannels);
    startChild(p, self, QStringList {mode} + arguments, display, environment);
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

// The benchmark built with the reference program (this benchmark's sources
// on the reference's), beside it as in a build folder; empty when there is
// none. It measures the rows that run the program's code in its own process.
QString referenceBench(const Programs& programs)
{
    if (programs.reference.isEmpty())
        return {};
    const QString bench = QFileInfo(programs.reference).dir().filePath(QStringLiteral("bench/korvanex_bench"));
    if (!QFileInfo(bench).isExecutable())
        return {};
    // An older benchmark, built with the reference's own sources, has not
    // these modes.
    QProcess p;
    p.start(bench, {QStringLiteral("--modes")});
    return p.waitForFinished(10000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0 ? bench
                                                                                                    : QString();
}

// The median value of a row of `mode`, run `runs` times by this benchmark
// and by the reference's in turns: the row with the reference's as base.
// With `environment`, the children run in it.
Row pairedRow(const QString& self, const QString& reference, const QString& mode, const QStringList& arguments,
    QSize display, int runs, double target, const QProcessEnvironment& environment = {})
{
    std::vector<double> mine;
    std::vector<double> theirs;
    Row row;
    for (int i = 0; i < runs; ++i) {
        for (const Row& r : runChild(self, mode, arguments, display, environment)) {
            row = r;
            mine.push_back(r.value);
        }
        if (!reference.isEmpty())
            for (const Row& r : runChild(reference, mode, arguments, display, environment))
                theirs.push_back(r.value);
    }
    row.value = median(mine);
    row.base = median(theirs);
    row.target = target;
    row.targetIsRatio = !std::isnan(target);
    return row;
}

// What a pupil waits for, beside the reference where one is given.
void pupilWaits(const QString& self, const Programs& programs, std::vector<Row>& rows)
{
    constexpr double kFirstPaintTarget = 1.2; // against the reference
    // A first paint is one click of a few milliseconds in a fresh process:
    // its time varies by a tenth and more from run to run.
    constexpr int kFirstPaintPairs = 11;
    constexpr double kSmallMemoryMore = 1.0; // MB more than the reference at 640 by 480
    constexpr double kLargeMemoryTarget = 1.45; // against the floor at 1920 by 1080
    const QString reference = referenceBench(programs);
    for (const Row& r : programStartRows(programs, 15))
        rows.push_back(r);
    for (const Row& r : teacherMenuRows(programs, 5))
        rows.push_back(r);
    for (const char* const* name = firstPaintScreens(); *name; ++name)
        rows.push_back(pairedRow(self, reference, QStringLiteral("--first-paint"), {QString::fromLatin1(*name)},
            QSize(640, 480), kFirstPaintPairs, kFirstPaintTarget));
    // The same with the glyph outlines a first run measured kept on disk, as
    // every later visit of the screen on the same computer finds them.
    for (const char* const* name = firstPaintScreens(); *name; ++name) {
        QTemporaryDir kept;
        QProcessEnvironment environment;
        environment.insert(QStringLiteral("KX_BENCH_GLYPH_ROWS"), kept.path());
        runChild(self, QStringLiteral("--first-paint"), {QString::fromLatin1(*name)}, QSize(640, 480), environment);
        rows.push_back(pairedRow(self, reference, QStringLiteral("--first-paint"), {QString::fromLatin1(*name)},
            QSize(640, 480), kFirstPaintPairs, kFirstPaintTarget, environment));
    }
    for (const Row& r : runChild(self, QStringLiteral("--long-line")))
        rows.push_back(r);
    Row small = pairedRow(self, reference, QStringLiteral("--memory-tours"), {QStringLiteral("640x480")},
        QSize(640, 480), 3, std::numeric_limits<double>::quiet_NaN());
    rows.push_back(small);
    rows.push_back({QStringLiteral("resident memory after five tours, 640x480, more than the reference"),
        small.value - small.base, QStringLiteral("MB"), none(), kSmallMemoryMore, false});
    Row large = pairedRow(self, reference, QStringLiteral("--memory-tours"), {QStringLiteral("1920x1080")},
        QSize(1920, 1080), 3, kLargeMemoryTarget);
    large.floor = medianChildNumber(self, QStringLiteral("--memory-floor"), 3) / 1024;
    rows.push_back(large);
}

int parent(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QString self = QCoreApplication::applicationFilePath();
    QStringList arguments = QCoreApplication::arguments().mid(1);
    const Programs programs = programsFromArguments(&arguments);
    std::vector<Row> rows;
    auto printAll = [&] {
        std::printf("\nKorvanex benchmark, platform %s, %s\nprogram %s\nreference %s\n\n",
            qPrintable(QString::fromLocal8Bit(qgetenv("QT_QPA_PLATFORM"))), qPrintable(QSysInfo::prettyProductName()),
            qPrintable(programs.program),
            qPrintable(programs.reference.isEmpty() ? QStringLiteral("none") : programs.reference));
        printTable(rows);
    };
    const auto lockRows = [&] {
        for (const Row& r : runChild(self, QStringLiteral("--lock-waits")))
            rows.push_back(r);
    };
    if (arguments.contains(QStringLiteral("--locks"))) {
        lockRows();
        printAll();
        return 0;
    }
    pupilWaits(self, programs, rows);
    if (arguments.contains(QStringLiteral("--waits"))) {
        printAll();
        return 0;
    }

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
    lockRows();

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

    printAll();
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    const QString mode = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    int code = 0;
    if (mode.isEmpty() || mode == u"--reference" || mode == u"--program" || mode == u"--waits" || mode == u"--locks")
        return parent(argc, argv);
    if (mode == u"--modes")
        return 0; // a benchmark that knows the modes of what a pupil waits for
    if (mode == u"--full-file" && argc > 2) // a full student file into a Data folder
        return writeStudentFile(QString::fromLocal8Bit(argv[2]), fullStudentFile()) ? 0 : 1;
    if (mode == u"--first-paint")
        return firstPaintTimes(argc, argv);
    if (mode == u"--long-line")
        return longLineTimes(argc, argv);
    if (mode == u"--memory-tours")
        return memoryAfterTours(argc, argv);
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
    if (mode == u"--lock-waits")
        return lockWaits(argc, argv);
    if (mode == u"--shots")
        return screenShots(argc, argv);
    if (runCpuMode(mode, argc, argv, &code))
        return code;
    std::fprintf(stderr, "korvanex_bench: unknown mode %s\n", argv[1]);
    return 2;
}
