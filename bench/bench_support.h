#pragma once
// What every part of the benchmark shares: the machine seams it installs,
// a clock that does not sleep, process CPU time and resident memory, a few
// ways to drive screens as a user does, and the result lines a child
// process hands to the parent, which prints them all in one table.
#include "platform/picture_store.h"
#include "platform/services.h"
#include "platform/system_services.h"

#include <QImage>
#include <QProcess>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QWidget>

#include <functional>
#include <limits>
#include <optional>
#include <vector>

namespace ui {
class Control;
class ListBox;
class Screen;
class TextBox;
class Stage;
} // namespace ui

namespace bench {

// Every box is answered at once: Yes on a question, OK otherwise; an input
// box gets the next scripted text, or an empty one.
class QuietDialogs : public platform::DialogService {
public:
    QStringList inputs;
    int msgBox(const QString&, int style, const QString&, const QRect&) override;
    std::optional<QString> inputBox(const QString&, const QString&, const QString&) override;
};

// A display of a fixed size that switches "to 640 by 480" by zooming.
class FixedDisplay : public platform::Display {
public:
    explicit FixedDisplay(QSize size)
        : size_(size)
    {
    }
    QSize deviceSize() override { return size_; }
    void requestMode(int width, int height) override;
    double zoom() override { return zoom_; }

private:
    QSize size_;
    double zoom_ = 1.0;
};

// Virtual time: a wait advances it and lets pending events run once, so
// wipes and pauses cost only their drawing.
class VirtualClock : public platform::Clock {
public:
    double now() override { return t_; }
    void wait(double seconds) override;

private:
    double t_ = 1000.0;
};

// The program's seams on a display of `displaySize`, with the program's own
// pictures (the build's Afbeeldingen folder) and a temporary Data folder
// (KORVANEX_DATA), never the user's. `realTime` keeps the system clock.
struct Machine {
    QuietDialogs dialogs;
    platform::SystemClock systemClock;
    VirtualClock virtualClock;
    platform::SystemRandom random;
    FixedDisplay display;
    platform::SystemClipboard clipboard;
    platform::SystemSound sound;
    platform::FolderPictures pictures;
    platform::SystemPrinter printer;
    QTemporaryDir data;

    Machine(QSize displaySize, bool realTime);
    ~Machine();
    QString dataFolder() const { return data.path(); }
};

// The folder the build draws the program's pictures into.
QString pictureFolder();

// A bare window that shows one prepared image: the least any program that
// shows a picture does on a paint.
class ImageWindow : public QWidget {
public:
    explicit ImageWindow(QImage image);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QImage image_;
};

// Starts the benchmark itself in `mode` (with `arguments`) as a child process
// on a display of `display`. Under the offscreen platform the child's screen
// is given that size, so that the program's full-screen window and the bare
// windows and the floor it is compared with are equally large; on an X
// display the screen is what the display is.
// `environment` adds variables to the child's environment.
void startChild(QProcess& process, const QString& self, const QStringList& arguments,
    QSize display = QSize(1920, 1080), const QProcessEnvironment& environment = {});

// --- measuring ---
double processCpuSeconds(); // CPU time of this process, all threads
double wallSeconds(); // monotonic
long residentKb(); // VmRSS
double median(std::vector<double> v);
// Milliseconds of `action`, the median of `runs` runs: wall-clock time, or
// the process's CPU time, which a busy machine disturbs far less (on a quiet
// one the two agree for work that never waits).
double medianMs(int runs, const std::function<void()>& action);
double medianCpuMs(int runs, const std::function<void()>& action);

// --- driving screens as a user does ---
void settle(); // pending events, then the Paint and Activate queue
void restFor(int ms); // the event loop runs, nobody clicks
// For KX_BENCH_TRACE: the image memory each screen and its picture boxes
// hold, on stderr.
void traceHeldImages(const ui::Stage& stage);
void click(ui::Control* control); // a left click in its middle, then settle
void type(ui::TextBox* box, const QString& keys); // "\r" is Enter
void choose(ui::ListBox* list, int row); // a press on row `row`
// A left click on the screen itself at a position in twips, then settle.
void clickAt(ui::Screen* screen, double xTwips, double yTwips);
void pressKey(ui::Screen* screen, int qtKey, const QString& text);
// What the user waits for when a screen is painted again: its kept drawing
// restored, its Paint handler and the blit of the whole screen with its
// controls to the window.
void repaintScreen(ui::Screen* screen);

// --- results ---
// One figure. `base` is what it is compared with (a bare window measured in
// the same run, or the floor of a file operation); NaN when there is none.
// `floor` is the honest floor beside it: a bare window that also shows one
// screen-sized image and text in the program's fonts, which no program of
// this kind can undercut. A target is met when value (or value / floor, or
// value / base where there is no floor, when `targetIsRatio`) is at most
// `target`; a NaN target is none.
struct Row {
    QString name;
    double value = 0;
    QString unit;
    double base = 0;
    double target = 0;
    bool targetIsRatio = false;
    double floor = std::numeric_limits<double>::quiet_NaN();
};
double none();
// Prints the row for the parent to collect (one tagged line on stdout).
void report(const Row& row);
// The rows among a child's output; other lines are passed on to stderr.
std::vector<Row> collectRows(const QByteArray& output);
// The closing table.
void printTable(const std::vector<Row>& rows);

} // namespace bench
