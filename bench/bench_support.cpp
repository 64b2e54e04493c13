/*
 * Holds the helpers every benchmark part shares: the seams a Machine installs for the program
 * (boxes answered at once, a fixed-size display, a clock that need not sleep), readings of CPU
 * time, wall time and resident memory from Linux clocks and /proc, and input sent straight to
 * widgets, each followed by a settle. A child process prints each Row as one tab-separated line
 * through report. The parent starts children with startChild, reads their stdout back through
 * collectRows and prints all rows with printTable. Machine's constructor installs its seams and
 * its destructor installs an empty set.
 */
#include "bench_support.h"

#include "ui/controls.h"
#include "ui/dispatcher.h"
#include "ui/screen.h"
#include "ui/stage.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <limits>
#include <utility>

namespace bench {

int QuietDialogs::msgBox(const QString&, int style, const QString&, const QRect&)
{
    // The low three bits of style pick the kind of box; a YesNo box is answered Yes, every other
    // kind Ok.
    return (style & 7) == platform::MsgBox::YesNo ? platform::MsgBox::Yes : platform::MsgBox::Ok;
}

std::optional<QString> QuietDialogs::inputBox(const QString&, const QString&, const QString&)
{
    // Scripted answers are taken from the front of inputs in order; once the list is empty, each
    // further box gets an empty string rather than no value.
    return inputs.isEmpty() ? QString() : inputs.takeFirst();
}

void FixedDisplay::requestMode(int width, int height)
{
    // The device size never changes; a requested mode only changes the zoom that fitZoom derives
    // for showing that size on the fixed device.
    zoom_ = platform::ScreenDisplay::fitZoom(size_, QSize(width, height));
}

void VirtualClock::wait(double seconds)
{
    // A zero or negative wait leaves the time as it is, so it never runs backward; pending events
    // still run once either way, which is where a pause's drawing happens.
    if (seconds > 0)
        t_ += seconds;
    QCoreApplication::processEvents();
}

QString pictureFolder() { return QStringLiteral(KX_PICTURES_DIR); }

Machine::Machine(QSize displaySize, bool realTime)
    : display(displaySize)
    , pictures(pictureFolder())
{
    // Set before install, so KORVANEX_DATA names the temporary folder, which the QTemporaryDir
    // removes when the Machine goes.
    qputenv("KORVANEX_DATA", data.path().toLocal8Bit());
    // realTime picks the system clock, for measurements whose waits must take real time; otherwise
    // the virtual clock makes waits cost nothing.
    platform::Clock* clock = realTime ? static_cast<platform::Clock*>(&systemClock) : &virtualClock;
    platform::install({&dialogs, clock, &random, &display, &clipboard, &sound, &pictures, &printer});
}

// An empty set removes the pointers to this Machine's members before those members are destroyed.
Machine::~Machine() { platform::install({}); }

ImageWindow::ImageWindow(QImage image)
    : image_(std::move(image))
{
    // WA_OpaquePaintEvent lets Qt skip erasing the background; the image covers the whole window
    // because the window is resized to it.
    setAttribute(Qt::WA_OpaquePaintEvent);
    resize(image_.size());
}

void ImageWindow::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.drawImage(0, 0, image_);
}

double processCpuSeconds()
{
    timespec t {};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    // For example, 2 s and 500000000 ns give 2.5 seconds.
    return double(t.tv_sec) + t.tv_nsec / 1e9;
}

double wallSeconds()
{
    timespec t {};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return double(t.tv_sec) + t.tv_nsec / 1e9;
}

long residentKb()
{
    QFile f(QStringLiteral("/proc/self/status"));
    // 0 when /proc cannot be read, and also when no VmRSS line is found.
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : f.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').front().toLong();
    return 0;
}

double median(std::vector<double> v)
{
    // No runs give NaN, which the table shows as "-".
    if (v.empty())
        return none();
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    // An odd count takes the middle value; an even one averages the two middle values, so 1, 3, 5,
    // 9 give 4.
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

namespace {

double medianOf(int runs, const std::function<void()>& action, double (*clock)())
{
    std::vector<double> ms;
    for (int i = 0; i < runs; ++i) {
        const double start = clock();
        action();
        // The clocks give seconds; each run's difference is turned into milliseconds before the
        // median.
        ms.push_back((clock() - start) * 1000);
    }
    return median(ms);
}

} // namespace

double medianMs(int runs, const std::function<void()>& action) { return medianOf(runs, action, wallSeconds); }
double medianCpuMs(int runs, const std::function<void()>& action) { return medianOf(runs, action, processCpuSeconds); }

void settle()
{
    // Posted events run first so the program sees them, then the dispatcher's Paint and Activate
    // queue is drained.
    QCoreApplication::processEvents();
    ui::Dispatcher::instance().drain();
}

namespace {

void sendClick(QWidget* w, const QPointF& pos)
{
    const QPointF global = w->mapToGlobal(pos);
    QMouseEvent press(QEvent::MouseButtonPress, pos, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, pos, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w, &release);
}

void sendKey(QWidget* w, int key, const QString& text)
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(w, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(w, &release);
}

} // namespace

void click(ui::Control* control)
{
    // A hidden or disabled control is reported on stderr and left unclicked, so the step that
    // follows measures nothing happening.
    if (!control->visible() || !control->enabled()) {
        std::fprintf(stderr, "bench: %s on %s cannot be clicked (visible %d, enabled %d)\n",
            qPrintable(control->name()), qPrintable(control->screen().name()), control->visible(), control->enabled());
        return;
    }
    QWidget* w = control->widget();
    sendClick(w, QPointF(w->width() / 2.0, w->height() / 2.0));
    settle();
}

void type(ui::TextBox* box, const QString& keys)
{
    for (QChar c : keys) {
        // Enter and space get their own Qt keys; any other character sends the code of its upper
        // case, so 'a' sends the same key as 'A', while the text keeps the character as typed.
        const int key = c == u'\r' ? int(Qt::Key_Return) : c == u' ' ? int(Qt::Key_Space) : c.toUpper().unicode();
        sendKey(box->widget(), key, QString(c));
    }
    settle();
}

void choose(ui::ListBox* list, int row)
{
    list->rowPressed(row, 1, 0, 0, 0);
    settle();
}

void clickAt(ui::Screen* screen, double xTwips, double yTwips)
{
    // The middle of the device block that shows that logical pixel.
    const double s = screen->scale();
    // Scaling the logical pixel plus a half by the screen's scale lands in the middle of its
    // device block: pixel 10 at scale 2 gives 21.
    sendClick(screen, QPointF((ui::px(xTwips) + 0.5) * s, (ui::px(yTwips) + 0.5) * s));
    settle();
}

void pressKey(ui::Screen* screen, int qtKey, const QString& text)
{
    sendKey(screen, qtKey, text);
    settle();
}

// The image memory each screen and its picture boxes hold, in kB.
void traceHeldImages(const ui::Stage& stage)
{
    // Screens are numbered from 1 to kScreenCount and turned into ScreenIds.
    for (int n = 1; n <= ui::kScreenCount; ++n) {
        ui::Screen* s = stage.screen(ui::ScreenId(n));
        qsizetype boxes = 0;
        for (const auto& c : s->controls())
            if (const auto* box = dynamic_cast<const ui::PictureBox*>(c.get()))
                boxes += box->canvas().heldBytes();
        std::fprintf(stderr, "%s%s: drawing %lld kB, picture boxes %lld kB\n", qPrintable(s->name()),
            s->shown() ? " (shown)" : "", static_cast<long long>(s->canvas().heldBytes() / 1024),
            static_cast<long long>(boxes / 1024));
    }
}

void restFor(int ms)
{
    // A local loop that the timer quits, so events and timers keep running during the rest.
    QEventLoop rest;
    QTimer::singleShot(ms, &rest, &QEventLoop::quit);
    rest.exec();
}

void repaintScreen(ui::Screen* screen)
{
    // The order matters: the kept drawing is restored first, the Paint handler draws over it, and
    // repaint blits the result at once rather than later.
    screen->canvas().refresh();
    if (screen->onPaint)
        ui::HandlerScope::run(screen, screen->onPaint);
    screen->repaint();
}

namespace {

// A screen of `display` for the offscreen platform, as its configuration
// file describes one; the path of that file.
QString offscreenConfiguration(QSize display)
{
    // One file for each display size in the temp folder, rewritten on each start; the path is
    // returned even when the file could not be written.
    const QString path = QDir::temp().filePath(
        QStringLiteral("korvanex-bench-offscreen-%1x%2.json").arg(display.width()).arg(display.height()));
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(QStringLiteral("{\"screens\": [{\"name\": \"bench\", \"x\": 0, \"y\": 0, \"width\": %1, "
                                  "\"height\": %2, \"logicalDpi\": 96, \"logicalBaseDpi\": 96, \"dpr\": 1}]}\n")
                       .arg(display.width())
                       .arg(display.height())
                       .toUtf8());
    return path;
}

} // namespace

void startChild(QProcess& process, const QString& self, const QStringList& arguments, QSize display,
    const QProcessEnvironment& environment)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The child inherits this process's environment, with the given variables added over it.
    env.insert(environment);
    const QString platform = env.value(QStringLiteral("QT_QPA_PLATFORM"));
    // Only the offscreen platform is given a screen of the requested size; any other platform
    // keeps the display it is on.
    if (platform == u"offscreen")
        env.insert(QStringLiteral("QT_QPA_PLATFORM"),
            QStringLiteral("offscreen:configfile=") + offscreenConfiguration(display));
    process.setProcessEnvironment(env);
    process.start(self, arguments);
}

// --- results ---

double none() { return std::numeric_limits<double>::quiet_NaN(); }

void report(const Row& row)
{
    std::printf("@row\t%s\t%.6g\t%s\t%.6g\t%.6g\t%d\t%.6g\n", qPrintable(row.name), row.value, qPrintable(row.unit),
        row.base, row.target, row.targetIsRatio ? 1 : 0, row.floor);
    // Flushed at once, so the line reaches the parent even when a child ends with std::_Exit,
    // which does not flush stdio.
    std::fflush(stdout);
}

std::vector<Row> collectRows(const QByteArray& output)
{
    std::vector<Row> rows;
    for (const QByteArray& line : output.split('\n')) {
        const QList<QByteArray> f = line.split('\t');
        // Anything but exactly eight fields tagged @row is the child's other output and goes to
        // stderr; empty lines are dropped.
        if (f.size() != 8 || f[0] != "@row") {
            if (!line.isEmpty())
                std::fprintf(stderr, "%s\n", line.constData());
            continue;
        }
        Row r;
        r.name = QString::fromUtf8(f[1]);
        r.value = f[2].toDouble();
        r.unit = QString::fromUtf8(f[3]);
        r.base = f[4] == "nan" ? none() : f[4].toDouble();
        r.target = f[5] == "nan" ? none() : f[5].toDouble();
        r.targetIsRatio = f[6] == "1";
        r.floor = f[7] == "nan" ? none() : f[7].toDouble();
        rows.push_back(r);
    }
    return rows;
}

namespace {

QString number(double v, const QString& unit = {})
{
    if (std::isnan(v))
        return QStringLiteral("-");
    const double a = std::abs(v);
    // Fewer decimals as the figure grows: 1234.5 shows as 1235, 12.34 as 12.3, 0.5 as 0.50, 0.05
    // as 0.050, and 0 as 0.00.
    const int decimals = a >= 100 ? 0 : a >= 10 ? 1 : a >= 0.1 || a == 0 ? 2 : 3;
    QString s = QString::number(v, 'f', decimals);
    return unit.isEmpty() ? s : s + u' ' + unit;
}

} // namespace

namespace {

QString ratioOf(double value, double base)
{
    // A ratio needs a positive base; otherwise it shows "-".
    return std::isnan(base) || base <= 0 ? QStringLiteral("-") : QString::number(value / base, 'f', 2);
}

// The target and whether it is met, judged against the floor where there is
// one and the base otherwise.
std::pair<QString, QString> judged(const Row& r)
{
    if (std::isnan(r.target))
        return {QStringLiteral("-"), QStringLiteral("-")};
    const QString target = r.targetIsRatio ? QStringLiteral("<= %1x").arg(r.target)
                                           : QStringLiteral("< %1").arg(number(r.target, r.unit));
    const double against = std::isnan(r.floor) ? r.base : r.floor;
    // A plain target compares the value itself; a ratio target divides by the floor, or by the
    // base where the floor is NaN, and has no figure without a positive divisor.
    const double figure = !r.targetIsRatio ? r.value : std::isnan(against) || against <= 0 ? none() : r.value / against;
    if (std::isnan(figure))
        return {target, QStringLiteral("?")};
    // A ratio target is met at equality, a plain one only below it: 120 ms over a 100 ms floor
    // gives 1.2, which misses a 1.1 target.
    const bool met = r.targetIsRatio ? figure <= r.target : figure < r.target;
    return {target, met ? QStringLiteral("yes") : QStringLiteral("NO")};
}

} // namespace

void printTable(const std::vector<Row>& rows)
{
    // The name column is at least four wide and widens to the longest name.
    int width = 4;
    for (const Row& r : rows)
        width = std::max(width, int(r.name.size()));
    auto line = [width](const QString& name, const QString& value, const QString& base, const QString& ratio,
                    const QString& floor, const QString& floorRatio, const QString& target, const QString& met) {
        std::printf("| %-*s | %10s | %10s | %6s | %10s | %6s | %10s | %4s |\n", width, qPrintable(name),
            qPrintable(value), qPrintable(base), qPrintable(ratio), qPrintable(floor), qPrintable(floorRatio),
            qPrintable(target), qPrintable(met));
    };
    line(QStringLiteral("figure"), QStringLiteral("value"), QStringLiteral("bare/base"), QStringLiteral("ratio"),
        QStringLiteral("floor"), QStringLiteral("ratio"), QStringLiteral("target"), QStringLiteral("met?"));
    auto dashes = [](int n) { return QString(n, u'-'); };
    // Each run of dashes is the column's width plus the two spaces beside it, so the rule lines up
    // with the rows.
    std::printf("|%s|%s|%s|%s|%s|%s|%s|%s|\n", qPrintable(dashes(width + 2)), qPrintable(dashes(12)),
        qPrintable(dashes(12)), qPrintable(dashes(8)), qPrintable(dashes(12)), qPrintable(dashes(8)),
        qPrintable(dashes(12)), qPrintable(dashes(6)));
    for (const Row& r : rows) {
        const auto [target, met] = judged(r);
        // A base or floor gets its unit only when it is a number; NaN shows as a bare "-".
        line(r.name, number(r.value, r.unit), number(r.base, std::isnan(r.base) ? QString() : r.unit),
            ratioOf(r.value, r.base), number(r.floor, std::isnan(r.floor) ? QString() : r.unit),
            ratioOf(r.value, r.floor), target, met);
    }
}

} // namespace bench
