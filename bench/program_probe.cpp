// A probe the benchmark loads into the program it starts (LD_PRELOAD), so
// that any build of the program, also one older than the benchmark, is
// measured from outside in the same way: it needs nothing of the program but
// Qt and the names of its screens and controls.
//
// It watches every paint of the program's windows. A screen counts as drawn
// when its last paint has reached the window and the program has then been
// quiet for a moment (quietMs): the end of that last paint is what a pupil
// waits for. It drives the program as a user does, with clicks on controls
// found by name and keys, and counts the calls into the C library's read,
// pread, write, pwrite, fcntl, open, openat and close while it counts: all
// of them, and those on the Data folder's files. What it measures it prints on stdout, one
// tagged line each:
//
//   @probe <what> <value>
//
// KX_PROBE names the script: "start" (the login screen drawn with the
// notice the program shows at its start in front of it, the start picture
// released by a key at once, as a pupil who presses a key at once) or
// "teacher" (the start, the notice answered, then the teacher menu entered
// twice with the password, back to the login screen between the two).
#include <QApplication>
#include <QCoreApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QObject>
#include <QTimer>
#include <QWidget>

#include <atomic>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <deque>
#include <dlfcn.h>
#include <fcntl.h>
#include <functional>
#include <string>
#include <unistd.h>

namespace {

// Milliseconds without a paint: the screen is drawn. KX_PROBE_QUIET sets
// another (under valgrind, whose program runs some fifty times slower).
int quietMs()
{
    bool ok = false;
    const int ms = qEnvironmentVariableIntValue("KX_PROBE_QUIET", &ok);
    return ok && ms > 0 ? ms : 300;
}

double monotonicSeconds()
{
    timespec t {};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return double(t.tv_sec) + t.tv_nsec / 1e9;
}

// --- counting the calls on the Data folder's files ---

std::atomic<bool> counting { false };
std::atomic<long> reads { 0 };
std::atomic<long> locks { 0 };
std::atomic<long> calls { 0 }; // on any file, socket or pipe
std::atomic<long> fileCalls { 0 }; // on the Data folder's files
std::string dataFolder;

bool inDataFolder(int fd)
{
    if (fd < 0 || dataFolder.empty())
        return false;
    char link[64];
    std::snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
    char path[4096];
    const ssize_t n = readlink(link, path, sizeof path - 1);
    if (n <= 0)
        return false;
    path[n] = 0;
    return std::strncmp(path, dataFolder.c_str(), dataFolder.size()) == 0;
}

// Counts a call on `fd` while counting; `kind` 'r' a read, 'l' a lock.
void count(int fd, char kind)
{
    if (!counting.load(std::memory_order_relaxed))
        return;
    ++calls;
    if (!inDataFolder(fd))
        return;
    ++fileCalls;
    if (kind == 'r')
        ++reads;
    if (kind == 'l')
        ++locks;
}

template <class F> F next(const char* name) { return reinterpret_cast<F>(dlsym(RTLD_NEXT, name)); }

bool isLock(int cmd)
{
    return cmd == F_SETLK || cmd == F_SETLKW || cmd == F_GETLK
#if defined(F_OFD_SETLK)
        || cmd == F_OFD_SETLK || cmd == F_OFD_SETLKW || cmd == F_OFD_GETLK
#endif
        ;
}

// --- the probe in the program ---

struct Step {
    QString name; // what is measured when this step's screen is drawn; empty: nothing
    std::function<void()> act;
};

class Probe : public QObject {
public:
    Probe()
    {
        quiet_.setSingleShot(true);
        quiet_.setInterval(quietMs());
        connect(&quiet_, &QTimer::timeout, this, [this] { drawn(); });
    }

    void add(Step s) { steps_.push_back(std::move(s)); }

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::Paint) {
            if (trace_)
                std::fprintf(stderr, "probe: %.1f ms paint %s\n", (monotonicSeconds() - created_) * 1000,
                    qPrintable(o->objectName()));
            // The paint ends and reaches the window before the event loop
            // runs a timer again.
            QTimer::singleShot(0, this, [this] {
                lastPaintEnd_ = monotonicSeconds();
                quiet_.start();
            });
        } else if (trace_ && e->type() == QEvent::Show && o->inherits("QDialog")) {
            for (const QLabel* label : o->findChildren<QLabel*>())
                std::fprintf(stderr, "probe: a box says %s\n", qPrintable(label->text()));
        } else if (!keyPosted_ && o->objectName() == u"Form7" && e->type() == QEvent::Show) {
            keyPosted_ = true;
            // The start picture waits for a key: pressed at once.
            QCoreApplication::postEvent(
                o, new QKeyEvent(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" ")));
            QCoreApplication::postEvent(
                o, new QKeyEvent(QEvent::KeyRelease, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" ")));
        }
        return false;
    }

private:
    void drawn()
    {
        if (!measuring_.isEmpty()) {
            // The start in the monotonic clock's seconds, for the parent to
            // take from its own start of the program; a step in milliseconds.
            const bool start = measuring_ == u"start";
            std::printf("@probe\t%s\t%.6f\n", qPrintable(measuring_),
                start ? lastPaintEnd_ : (lastPaintEnd_ - actedAt_) * 1000);
            if (counting) {
                counting = false;
                const QByteArray m = measuring_.toUtf8();
                std::printf("@probe\t%s reads\t%ld\n@probe\t%s locks\t%ld\n@probe\t%s file calls\t%ld\n"
                            "@probe\t%s calls\t%ld\n",
                    m.constData(), reads.load(), m.constData(), locks.load(), m.constData(), fileCalls.load(),
                    m.constData(), calls.load());
            }
        }
        std::fflush(stdout);
        if (steps_.empty()) {
            // KX_PROBE_LINGER: the program rests that many milliseconds
            // more before it ends, as a pupil reads the screen (what it
            // does at rest is then done).
            const int linger = qEnvironmentVariableIntValue("KX_PROBE_LINGER");
            if (linger <= 0 || ending_)
                std::_Exit(0);
            ending_ = true;
            measuring_.clear();
            QTimer::singleShot(linger, [] { std::_Exit(0); });
            return;
        }
        Step s = std::move(steps_.front());
        steps_.pop_front();
        measuring_ = s.name;
        actedAt_ = monotonicSeconds();
        lastPaintEnd_ = actedAt_;
        s.act();
        quiet_.start(); // an action that paints nothing is done too
    }

public:
    // The program's first screen drawn is reported as "start".
    void startReported() { measuring_ = QStringLiteral("start"); }

private:
    QTimer quiet_;
    std::deque<Step> steps_;
    QString measuring_;
    double actedAt_ = 0;
    double lastPaintEnd_ = 0;
    bool keyPosted_ = false;
    bool ending_ = false;
    // KX_PROBE_TRACE: every paint on stderr, in ms since the probe began.
    const bool trace_ = qEnvironmentVariableIsSet("KX_PROBE_TRACE");
    const double created_ = monotonicSeconds();
};

QWidget* named(const QString& name)
{
    for (QWidget* w : QApplication::allWidgets())
        if (w->objectName() == name && w->isVisible())
            return w;
    std::fprintf(stderr, "probe: no visible %s\n", qPrintable(name));
    return nullptr;
}

void clickOn(const QString& name)
{
    QWidget* w = named(name);
    if (!w)
        return;
    const QPointF at(w->width() / 2.0, w->height() / 2.0);
    const QPointF global = w->mapToGlobal(at);
    QMouseEvent press(QEvent::MouseButtonPress, at, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, at, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w, &release);
}

void typeInto(const QString& name, const QString& keys)
{
    QWidget* w = named(name);
    if (!w)
        return;
    for (QChar c : keys) {
        const int key = c == u'\r' ? int(Qt::Key_Return) : c.toUpper().unicode();
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(c));
        QApplication::sendEvent(w, &press);
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, QString(c));
        QApplication::sendEvent(w, &release);
    }
}

// The box in front answered with its default button, as Enter does.
void answerBox()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* box = qobject_cast<QDialog*>(w); box && box->isVisible()) {
            box->accept();
            return;
        }
    std::fprintf(stderr, "probe: no box to answer\n");
}

void startCounting()
{
    reads = locks = calls = fileCalls = 0;
    counting = true;
}

// The teacher's password, then Enter: the teacher menu, counted.
Step teacherMenuEntry(const QString& name)
{
    return {name, [] {
                typeInto(QStringLiteral("Text1"), QStringLiteral("kopris"));
                startCounting();
                typeInto(QStringLiteral("Text1"), QStringLiteral("\r"));
            }};
}

void install()
{
    const QByteArray script = qgetenv("KX_PROBE");
    if (script.isEmpty())
        return;
    dataFolder = qgetenv("KORVANEX_DATA").toStdString();
    auto* probe = new Probe;
    probe->startReported();
    if (script == "teacher") {
        probe->add({QString(), answerBox}); // the start's notice
        probe->add({QString(), [] { clickOn(QStringLiteral("Command3")); }}); // "Leerling BEHEER"
        probe->add(teacherMenuEntry(QStringLiteral("teacher menu, first entry")));
        probe->add({QString(), [] { clickOn(QStringLiteral("Command11")); }}); // "S T O P P E N"
        probe->add({QString(), [] { clickOn(QStringLiteral("Command3")); }});
        probe->add(teacherMenuEntry(QStringLiteral("teacher menu, second entry")));
    }
    qApp->installEventFilter(probe);
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(install)

// --- the C library's calls, counted on the way through ---

extern "C" {

ssize_t read(int fd, void* buf, size_t n)
{
    static auto real = next<ssize_t (*)(int, void*, size_t)>("read");
    count(fd, 'r');
    return real(fd, buf, n);
}

ssize_t pread(int fd, void* buf, size_t n, off_t at)
{
    static auto real = next<ssize_t (*)(int, void*, size_t, off_t)>("pread");
    count(fd, 'r');
    return real(fd, buf, n, at);
}

ssize_t pread64(int fd, void* buf, size_t n, off64_t at)
{
    static auto real = next<ssize_t (*)(int, void*, size_t, off64_t)>("pread64");
    count(fd, 'r');
    return real(fd, buf, n, at);
}

ssize_t write(int fd, const void* buf, size_t n)
{
    static auto real = next<ssize_t (*)(int, const void*, size_t)>("write");
    count(fd, 'w');
    return real(fd, buf, n);
}

ssize_t pwrite(int fd, const void* buf, size_t n, off_t at)
{
    static auto real = next<ssize_t (*)(int, const void*, size_t, off_t)>("pwrite");
    count(fd, 'w');
    return real(fd, buf, n, at);
}

ssize_t pwrite64(int fd, const void* buf, size_t n, off64_t at)
{
    static auto real = next<ssize_t (*)(int, const void*, size_t, off64_t)>("pwrite64");
    count(fd, 'w');
    return real(fd, buf, n, at);
}

static int fcntlThrough(const char* name, int fd, int cmd, void* arg)
{
    using Fcntl = int (*)(int, int, ...);
    static auto realFcntl = next<Fcntl>("fcntl");
    static auto realFcntl64 = next<Fcntl>("fcntl64");
    count(fd, isLock(cmd) ? 'l' : 'o');
    const Fcntl real = std::strcmp(name, "fcntl64") == 0 && realFcntl64 ? realFcntl64 : realFcntl;
    return real(fd, cmd, arg);
}

int fcntl(int fd, int cmd, ...)
{
    va_list ap;
    va_start(ap, cmd);
    void* arg = va_arg(ap, void*);
    va_end(ap);
    return fcntlThrough("fcntl", fd, cmd, arg);
}

int fcntl64(int fd, int cmd, ...)
{
    va_list ap;
    va_start(ap, cmd);
    void* arg = va_arg(ap, void*);
    va_end(ap);
    return fcntlThrough("fcntl64", fd, cmd, arg);
}

static int opened(int fd)
{
    count(fd, 'o');
    return fd;
}

int open(const char* path, int flags, ...)
{
    static auto real = next<int (*)(const char*, int, ...)>("open");
    va_list ap;
    va_start(ap, flags);
    const mode_t mode = va_arg(ap, mode_t);
    va_end(ap);
    return opened(real(path, flags, mode));
}

int open64(const char* path, int flags, ...)
{
    static auto real = next<int (*)(const char*, int, ...)>("open64");
    va_list ap;
    va_start(ap, flags);
    const mode_t mode = va_arg(ap, mode_t);
    va_end(ap);
    return opened(real(path, flags, mode));
}

int openat(int dir, const char* path, int flags, ...)
{
    static auto real = next<int (*)(int, const char*, int, ...)>("openat");
    va_list ap;
    va_start(ap, flags);
    const mode_t mode = va_arg(ap, mode_t);
    va_end(ap);
    return opened(real(dir, path, flags, mode));
}

int openat64(int dir, const char* path, int flags, ...)
{
    static auto real = next<int (*)(int, const char*, int, ...)>("openat64");
    va_list ap;
    va_start(ap, flags);
    const mode_t mode = va_arg(ap, mode_t);
    va_end(ap);
    return opened(real(dir, path, flags, mode));
}

int close(int fd)
{
    static auto real = next<int (*)(int)>("close");
    count(fd, 'o');
    return real(fd);
}

} // extern "C"
