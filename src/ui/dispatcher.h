#pragma once
// How program code is entered from the window system, and when the screens'
// Activate and Paint handlers run.
//
// Every call from Qt into program code (a click, a key, a tick, a paint or
// activation of a screen, the start-up) goes through HandlerScope::run. It
// counts how deep handlers are nested and catches an exception that escapes
// a handler, so one failing handler leaves the program running.
//
// Activate and Paint are never run where they are caused. A request is
// queued (at most one Activate and one Paint per screen) and the queue
// drains only once the outermost handler has returned: never inside a
// nested wait, a message box or Qt's own paint event. So a Paint handler
// never runs re-entrantly, and a handler that changes controls and draws the
// whole screen itself can have the Paint its changes raise dropped
// (skipNextRepaint).
#include <QPointer>
#include <QString>

#include <functional>
#include <vector>

namespace ui {

class Screen;

class Dispatcher {
public:
    enum Event { Activate, Paint };
    struct LogEntry {
        QString screen;
        Event event;
        bool operator==(const LogEntry&) const = default;
    };

    static Dispatcher& instance();

    void requestActivate(Screen* screen);
    void requestPaint(Screen* screen);

    // Runs what is queued now, unless a handler is running. A queued call
    // does the same after the outermost handler returns.
    void drain();
    bool pending() const;
    int depth() const { return depth_; }

    // Tests record the handlers the queue runs; nullptr stops recording.
    // A dropped Paint runs no handler and is not recorded.
    void setLog(std::vector<LogEntry>* log) { log_ = log; }

    // The next Paint the queue reaches for `screen` is dropped (see
    // skipNextRepaint); a mark no Paint used up ends with the drain.
    void markNoRepaint(Screen* screen);
    // Showing or uncovering a screen clears its mark: it always draws then.
    void clearNoRepaint(Screen* screen);
    bool noRepaintMarked(const Screen* screen) const;

private:
    friend class HandlerScope;
    struct Request {
        QPointer<Screen> screen;
        bool activate = false;
        bool paint = false;
    };
    Request& entry(Screen* screen);
    void enter() { ++depth_; }
    void leave();
    void schedule();
    void raise(Screen* screen, Event event);
    bool takeNoRepaint(Screen* screen);

    std::vector<Request> queue_;
    std::vector<QPointer<Screen>> skipRepaint_; // the marked screens
    std::vector<LogEntry>* log_ = nullptr;
    int depth_ = 0;
    bool draining_ = false;
    bool scheduled_ = false;
};

// The boundary between Qt and a handler. `screen` is the screen whose
// handler runs (or null); if the handler throws, the error is logged with
// qCritical and that screen's mouse pointer and busy count are put back.
class HandlerScope {
public:
    static void run(Screen* screen, const std::function<void()>& handler);

    HandlerScope();
    ~HandlerScope();
    HandlerScope(const HandlerScope&) = delete;
    HandlerScope& operator=(const HandlerScope&) = delete;
};

// Marks `screen`, when it is shown: the next Paint the dispatcher reaches
// for it (already queued, or requested while the mark stands) is dropped,
// and that uses the mark up. For a handler that changes controls and then
// draws the whole screen itself; where in the handler it is called makes no
// difference. The mark ends when a Paint uses it up, when the screen is
// shown or uncovered, or at the end of the drain that follows the handler.
// Called in an Activate handler, it drops the Paint of the same activation.
void skipNextRepaint(Screen& screen);

// True while a widget's paintEvent runs; program code must not run then.
bool inPaintEvent();

class PaintEventMark {
public:
    PaintEventMark();
    ~PaintEventMark();
};

// Lets pending window events run once.
void doEvents();

// Runs a nested event loop until `done` holds, checked each time the loop
// has run what arrived and is about to sleep, so that waiting costs nothing
// while nothing happens.
void waitUntil(const std::function<bool()>& done);

} // namespace ui
