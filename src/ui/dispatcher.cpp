/*
 * Queues Activate and Paint requests per screen and delivers them later from one queued call on
 * the event loop, never while a HandlerScope is open. HandlerScope keeps the nesting depth on the
 * single Dispatcher: scheduling waits while any scope is open, and the outermost scope's end
 * schedules a drain if work is left. drain walks the queue in rounds, raising Activate then Paint
 * for each screen in front, and drops one Paint for a screen marked by skipNextRepaint. The free
 * functions refuse to process events inside a paint event, which PaintEventMark counts.
 */
#include "ui/dispatcher.h"

#include "ui/screen.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>
#include <QtGlobal>

#include <algorithm>

namespace ui {

namespace {
// Number of live PaintEventMark objects; above zero means a paint event is running.
int g_paintEvents = 0;
// Cap on drain rounds, so handlers that keep requesting each other cannot loop forever.
constexpr int kMaxRounds = 50;
} // namespace

Dispatcher& Dispatcher::instance()
{
    static Dispatcher d;
    return d;
}

// At most one entry per screen: a repeated request only sets a flag on the existing entry, which
// keeps its place in the queue.
Dispatcher::Request& Dispatcher::entry(Screen* screen)
{
    for (Request& r : queue_)
        if (r.screen == screen)
            return r;
    queue_.push_back({screen, false, false});
    return queue_.back();
}

void Dispatcher::requestActivate(Screen* screen)
{
    entry(screen).activate = true;
    schedule();
}

void Dispatcher::requestPaint(Screen* screen)
{
    entry(screen).paint = true;
    schedule();
}

bool Dispatcher::pending() const
{
    for (const Request& r : queue_)
        if (r.screen && (r.activate || r.paint))
            return true;
    return false;
}

void Dispatcher::schedule()
{
    // A queued call already exists, an open scope reschedules in leave, or a running drain picks
    // new requests up in its rounds.
    if (scheduled_ || depth_ > 0 || draining_)
        return;
    scheduled_ = true;
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [this] {
            // Cleared before draining so requests made afterwards can queue a fresh call.
            scheduled_ = false;
            drain();
        },
        Qt::QueuedConnection);
}

void Dispatcher::leave()
{
    --depth_;
    // Marks alone also get a drain, which clears them at its end.
    if (depth_ == 0 && (pending() || !skipRepaint_.empty()))
        schedule();
}

void Dispatcher::markNoRepaint(Screen* screen)
{
    if (!screen || !screen->shown() || noRepaintMarked(screen))
        return;
    skipRepaint_.emplace_back(screen);
    schedule();
}

void Dispatcher::clearNoRepaint(Screen* screen)
{
    // Also drops marks whose screen has been destroyed.
    std::erase_if(skipRepaint_, [screen](const QPointer<Screen>& s) { return !s || s == screen; });
}

bool Dispatcher::noRepaintMarked(const Screen* screen) const
{
    return std::any_of(
        skipRepaint_.begin(), skipRepaint_.end(), [screen](const QPointer<Screen>& s) { return s == screen; });
}

bool Dispatcher::takeNoRepaint(Screen* screen)
{
    if (!noRepaintMarked(screen))
        return false;
    clearNoRepaint(screen);
    return true;
}

void Dispatcher::raise(Screen* screen, Event event)
{
    if (log_)
        log_->push_back({screen->objectName(), event});
    HandlerScope::run(screen, [screen, event] {
        const auto& handler = event == Activate ? screen->onActivate : screen->onPaint;
        if (handler)
            handler();
    });
}

void Dispatcher::drain()
{
    if (depth_ > 0 || draining_)
        return;
    draining_ = true;
    // One round walks the queue once; what a handler requests for a screen
    // further down joins this round, what it requests for one already done
    // waits for the next round.
    for (int round = 0; pending(); ++round) {
        if (round == kMaxRounds) {
            qCritical("Paint en Activate blijven elkaar oproepen; de wachtrij is geleegd.");
            break;
        }
        // By index, because a handler may append to queue_ during raise; appended entries are
        // reached in this same round.
        for (size_t i = 0; i < queue_.size(); ++i) {
            Screen* screen = queue_[i].screen;
            if (!screen)
                continue;
            if (queue_[i].activate) {
                // Cleared before raising, so a handler that asks again sets it for the next round.
                queue_[i].activate = false;
                if (screen->isFront())
                    raise(screen, Activate);
            }
            if (queue_[i].paint) {
                queue_[i].paint = false;
                // A marked screen's paint is swallowed and its mark used up.
                if (screen->isFront() && !takeNoRepaint(screen))
                    raise(screen, Paint);
            }
        }
        std::erase_if(queue_, [](const Request& r) { return !r.screen || (!r.activate && !r.paint); });
    }
    // Non-empty only when the cap was hit: leftover requests and unused marks are dropped.
    queue_.clear();
    skipRepaint_.clear();
    draining_ = false;
}

HandlerScope::HandlerScope()
{
    Q_ASSERT_X(!inPaintEvent(), "HandlerScope", "program code runs inside a paint event");
    Dispatcher::instance().enter();
}

HandlerScope::~HandlerScope() { Dispatcher::instance().leave(); }

void HandlerScope::run(Screen* screen, const std::function<void()>& handler)
{
    QPointer<Screen> guard(screen);
    // Saved before the handler so a failing one can be undone, if the screen still exists.
    const int pointer = screen ? screen->mousePointer() : 0;
    const int busy = screen ? screen->busyCount() : 0;
    HandlerScope scope;
    bool failed = false;
    try {
        handler();
    } catch (const std::exception& e) {
        failed = true;
        qCritical("Fout in een handler: %s", e.what());
    } catch (...) {
        failed = true;
        qCritical("Onbekende fout in een handler");
    }
    if (failed && guard)
        guard->restoreAfterFailure(pointer, busy);
}

void skipNextRepaint(Screen& screen) { Dispatcher::instance().markNoRepaint(&screen); }

bool inPaintEvent() { return g_paintEvents > 0; }

PaintEventMark::PaintEventMark() { ++g_paintEvents; }
PaintEventMark::~PaintEventMark() { --g_paintEvents; }

void doEvents()
{
    Q_ASSERT_X(!inPaintEvent(), "doEvents", "events processed inside a paint event");
    QCoreApplication::processEvents();
}

void waitUntil(const std::function<bool()>& done)
{
    Q_ASSERT_X(!inPaintEvent(), "waitUntil", "wait inside a paint event");
    if (done())
        return;
    QEventLoop loop;
    auto check = [&] {
        if (done())
            loop.quit();
    };
    // aboutToBlock fires whenever the loop is about to wait, so `done` is rechecked after each
    // batch of events.
    if (QAbstractEventDispatcher* d = QAbstractEventDispatcher::instance())
        QObject::connect(d, &QAbstractEventDispatcher::aboutToBlock, &loop, check);
    // A slow check as well, for an event dispatcher that never blocks.
    QTimer tick;
    tick.setInterval(1000);
    QObject::connect(&tick, &QTimer::timeout, &loop, check);
    tick.start();
    loop.exec();
}

} // namespace ui
