#include "program_rows.h"

#include "student_data.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QMap>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <cstdio>

namespace bench {

namespace {

constexpr double kStartTarget = 1.1; // against the reference, in pairs
constexpr double kFirstPaintTarget = 1.2;
constexpr double kCallsTarget = 1.5;

QString probeLibrary() { return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("libkorvanex_probe.so")); }

// Fontconfig keeps its cache in a cache folder too: a cache folder of a
// run's own shares the user's, so that no run scans every font again.
void shareFontCache(const QString& home)
{
    const QString fonts = QDir(QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation))
                              .filePath(QStringLiteral("fontconfig"));
    if (QFileInfo::exists(fonts))
        QFile::link(fonts, QDir(home).filePath(QStringLiteral("fontconfig")));
}

// What the probe reports from one run of `program` with `script` on a
// display of `display`, with a full student file; the start in
// milliseconds from this process's start of the program. The program keeps
// what it measures once in `cacheHome` (its XDG_CACHE_HOME); without one,
// in a new empty folder, as on a computer it starts on for the first time.
QMap<QString, double> probeRun(
    const QString& program, const QString& script, QSize display, const QString& cacheHome, int lingerMs = 0)
{
    QTemporaryDir fresh;
    shareFontCache(fresh.path());
    QMap<QString, double> figures;
    QTemporaryDir data;
    if (!writeSettledStudentFile(data.path(), fullStudentFile()))
        return figures;
    QProcessEnvironment env;
    env.insert(QStringLiteral("LD_PRELOAD"), probeLibrary());
    env.insert(QStringLiteral("KX_PROBE"), script);
    env.insert(QStringLiteral("KORVANEX_DATA"), QFileInfo(data.path()).canonicalFilePath());
    env.insert(QStringLiteral("XDG_CACHE_HOME"), cacheHome.isEmpty() ? fresh.path() : cacheHome);
    if (lingerMs > 0)
        env.insert(QStringLiteral("KX_PROBE_LINGER"), QString::number(lingerMs));
    QProcess p;
    p.setProcessChannelMode(QProcess::SeparateChannels);
    const double started = wallSeconds();
    startChild(p, program, {}, display, env);
    if (!p.waitForFinished(60000)) {
        std::fprintf(stderr, "bench: %s (%s) did not finish\n", qPrintable(program), qPrintable(script));
        p.kill();
        p.waitForFinished();
    }
    for (const QByteArray& line : p.readAllStandardOutput().split('\n')) {
        const QList<QByteArray> f = line.split('\t');
        if (f.size() == 3 && f[0] == "@probe")
            figures[QString::fromUtf8(f[1])] = f[2].toDouble();
    }
    if (qEnvironmentVariableIsSet("KX_PROBE_TRACE"))
        std::fprintf(stderr, "%s", p.readAllStandardError().constData());
    if (figures.contains(QStringLiteral("start")))
        figures[QStringLiteral("start")] = (figures[QStringLiteral("start")] - started) * 1000;
    else
        std::fprintf(stderr, "bench: %s (%s) reported no drawn screen\n%s\n", qPrintable(program),
            qPrintable(script), p.readAllStandardError().constData());
    return figures;
}

// Every figure of `runs` runs of each program with `script`, taken in turns:
// the medians, by figure, of the program and of the reference.
struct Pair {
    QMap<QString, double> program;
    QMap<QString, double> reference;
};

// With `kept`, each program keeps what it measures once in a cache folder
// of its own that one run before the measured ones has filled, as every
// start after the first on a computer finds it.
Pair pairedRuns(const Programs& programs, const QString& script, QSize display, int runs, bool kept = false)
{
    QMap<QString, std::vector<double>> program;
    QMap<QString, std::vector<double>> reference;
    QTemporaryDir programCache;
    QTemporaryDir referenceCache;
    const QString programHome = kept ? programCache.path() : QString();
    const QString referenceHome = kept ? referenceCache.path() : QString();
    if (kept) {
        // The run before rests long enough to keep what it measured.
        constexpr int kRestMs = 3000;
        for (const QString& home : {programHome, referenceHome})
            shareFontCache(home);
        probeRun(programs.program, script, display, programHome, kRestMs);
        if (!programs.reference.isEmpty())
            probeRun(programs.reference, script, display, referenceHome, kRestMs);
    }
    for (int i = 0; i < runs; ++i) {
        for (const auto& [k, v] : probeRun(programs.program, script, display, programHome).asKeyValueRange())
            program[k].push_back(v);
        if (!programs.reference.isEmpty())
            for (const auto& [k, v] : probeRun(programs.reference, script, display, referenceHome).asKeyValueRange())
                reference[k].push_back(v);
    }
    Pair pair;
    for (const auto& [k, v] : program.asKeyValueRange())
        pair.program[k] = median(v);
    for (const auto& [k, v] : reference.asKeyValueRange())
        pair.reference[k] = median(v);
    return pair;
}

double figure(const QMap<QString, double>& figures, const QString& name) { return figures.value(name, none()); }

} // namespace

Programs programsFromArguments(QStringList* arguments)
{
    Programs programs;
    programs.program = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("../korvanex"));
    for (const QString& option : {QStringLiteral("--program"), QStringLiteral("--reference")}) {
        const int at = arguments->indexOf(option);
        if (at < 0 || at + 1 >= arguments->size())
            continue;
        (option == u"--program" ? programs.program : programs.reference) =
            QFileInfo(arguments->at(at + 1)).absoluteFilePath();
        arguments->remove(at, 2);
    }
    return programs;
}

std::vector<Row> programStartRows(const Programs& programs, int runs)
{
    std::vector<Row> rows;
    for (const bool kept : {false, true})
        for (const QSize size : {QSize(640, 480), QSize(1920, 1080)}) {
            std::fprintf(stderr, "bench: start to a drawn login screen, %dx%d%s\n", size.width(), size.height(),
                kept ? ", outlines kept" : "");
            const Pair pair = pairedRuns(programs, QStringLiteral("start"), size, runs, kept);
            rows.push_back({QStringLiteral("start to a drawn login screen, %1x%2%3")
                                .arg(size.width())
                                .arg(size.height())
                                .arg(kept ? QStringLiteral(", outlines kept") : QString()),
                figure(pair.program, QStringLiteral("start")), QStringLiteral("ms"),
                figure(pair.reference, QStringLiteral("start")), kStartTarget, true});
        }
    return rows;
}

std::vector<Row> teacherMenuRows(const Programs& programs, int runs)
{
    std::fprintf(stderr, "bench: teacher menu\n");
    // At 640 by 480 the program draws at zoom 1.
    const Pair pair = pairedRuns(programs, QStringLiteral("teacher"), QSize(640, 480), runs);
    const Pair kept = pairedRuns(programs, QStringLiteral("teacher"), QSize(640, 480), runs, true);
    auto row = [&](const QString& name, const QString& figureName, const QString& unit, double target, bool ratio) {
        return Row {name, figure(pair.program, figureName), unit, figure(pair.reference, figureName), target, ratio};
    };
    const QString first = QStringLiteral("teacher menu, first entry");
    const QString second = QStringLiteral("teacher menu, second entry");
    return {
        row(QStringLiteral("first paint: teacher menu, zoom 1, Enter to drawn"), first, QStringLiteral("ms"),
            kFirstPaintTarget, true),
        Row {QStringLiteral("first paint: teacher menu, zoom 1, Enter to drawn, outlines kept"),
            figure(kept.program, first), QStringLiteral("ms"), figure(kept.reference, first), kFirstPaintTarget,
            true},
        row(QStringLiteral("teacher menu, full file, first entry: calls"), first + QStringLiteral(" calls"),
            QStringLiteral("calls"), kCallsTarget, true),
        row(QStringLiteral("teacher menu, full file, first entry: calls on the file"),
            first + QStringLiteral(" file calls"), QStringLiteral("calls"), none(), false),
        row(QStringLiteral("teacher menu, full file, first entry: reads"), first + QStringLiteral(" reads"),
            QStringLiteral("reads"), none(), false),
        row(QStringLiteral("teacher menu, full file, first entry: locks"), first + QStringLiteral(" locks"),
            QStringLiteral("locks"), none(), false),
        row(QStringLiteral("teacher menu, unchanged file, second entry: calls"), second + QStringLiteral(" calls"),
            QStringLiteral("calls"), kCallsTarget, true),
        // Every entry reads the whole file once, whatever its times say: a
        // share may hide another computer's write behind unchanged times.
        row(QStringLiteral("teacher menu, unchanged file, second entry: reads"), second + QStringLiteral(" reads"),
            QStringLiteral("reads"), 2, false),
        row(QStringLiteral("teacher menu, unchanged file, second entry: locks"), second + QStringLiteral(" locks"),
            QStringLiteral("locks"), none(), false),
    };
}

} // namespace bench
