#include "ui/stage.h"

#include "platform/freed_memory.h"
#include "platform/services.h"
#include "ui/controls.h"
#include "ui/dispatcher.h"
#include "ui/palette.h"
#include "ui/screen.h"

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QPixmapCache>
#include <QScreen>
#include <QStyle>
#include <QStyleFactory>
#include <QTimer>

#include <algorithm>

namespace ui {

namespace {

// Controls look the same on every desktop: Fusion with a fixed light palette.
void useFixedLook()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    if (QStyle* fusion = QStyleFactory::create(QStringLiteral("Fusion"))) {
        QApplication::setStyle(fusion);
        QApplication::setPalette(fusion->standardPalette());
    }
}

bool isUserInput(QEvent::Type t)
{
    switch (t) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::ContextMenu:
    case QEvent::Shortcut:
    case QEvent::ShortcutOverride:
        return true;
    default:
        return false;
    }
}

} // namespace

Stage::Stage(const Factory& make)
    : make_(make)
{
    useFixedLook();
    backdrop_ = build(ScreenId::Backdrop);
    backdrop_->setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    backdrop_->setBackColor(colour(Palette::black));
    backdrop_->setWindowTitle(QStringLiteral("Korvanex"));
    screens_[formNumber(ScreenId::Backdrop) - 1] = backdrop_.get();
    backdrop_->attach(this);
    qApp->installEventFilter(this);
}

std::unique_ptr<Screen> Stage::build(ScreenId id) const
{
    std::unique_ptr<Screen> s = make_ ? make_(id) : nullptr;
    if (!s)
        s = std::make_unique<Screen>(id);
    return s;
}

Stage::~Stage()
{
    qApp->removeEventFilter(this);
    order_.clear();
    backdrop_.reset();
}

Screen* Stage::screen(ScreenId id) const
{
    const int n = formNumber(id);
    if (n < 1 || n > kScreenCount)
        return nullptr;
    Screen*& s = screens_[n - 1];
    if (!s) {
        // A screen is made when it is first asked for, so a screen the pupil
        // never opens costs neither start-up time nor memory.
        s = build(id).release();
        s->setParent(backdrop_.get()); // owned by the backdrop from here on
        s->QWidget::setVisible(false);
        if (placement_) {
            s->setLeft(placement_->x());
            s->setTop(placement_->y());
        }
        s->attach(const_cast<Stage*>(this));
    }
    return s;
}

void Stage::placeScreens(QPointF topLeftTwips)
{
    placement_ = topLeftTwips;
    for (Screen* s : screens_) {
        if (!s || s == backdrop_.get())
            continue;
        s->setLeft(topLeftTwips.x());
        s->setTop(topLeftTwips.y());
    }
}

Screen* Stage::front() const { return order_.empty() ? nullptr : order_.back(); }

bool Stage::anyBusy() const
{
    return std::any_of(screens_.begin(), screens_.end(), [](Screen* s) { return s && s->busy(); });
}

QSize Stage::displaySize() const
{
    if (platform::Display* d = platform::services().display)
        return d->deviceSize();
    return QSize(640, 480);
}

QSizeF Stage::backdropTwips() const
{
    const QSize d = displaySize();
    return QSizeF(d.width() / zoom_ * 15.0, d.height() / zoom_ * 15.0);
}

void Stage::setZoom(double z)
{
    z = std::max(1.0, z);
    if (z == zoom_)
        return;
    zoom_ = z;
    for (Screen* s : screens_) {
        if (!s)
            continue;
        s->applyZoom();
        // What is shown is drawn again at the new resolution.
        if (s->shown() && s != backdrop_.get())
            Dispatcher::instance().requestPaint(s);
    }
}

void Stage::takeDisplayZoom()
{
    if (platform::Display* d = platform::services().display)
        setZoom(d->zoom());
}

QRect Stage::displayArea() const
{
    QRect area(QPoint(0, 0), displaySize());
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        area.moveTopLeft(screen->geometry().topLeft());
    return area;
}

QRect Stage::stageArea() const
{
    // Every screen stands where placeScreens put them all, as a screen
    // places itself on the backdrop.
    const QPointF at = placement_.value_or(QPointF());
    return deviceRectAt(QRect(px(at.x()), px(at.y()), 640, 480), zoom_).translated(displayArea().topLeft());
}

void Stage::placeBackdrop()
{
    takeDisplayZoom();
    backdrop_->setGeometry(displayArea());
    backdrop_->showFullScreen();
}

void Stage::showScreen(Screen* s)
{
    if (front() == s)
        return;
    Screen* old = front();
    // A newly shown or uncovered screen starts from its kept drawing; the
    // toolkit erased what was drawn on it without AutoRedraw.
    s->canvas().refresh();
    std::erase(order_, s);
    order_.push_back(s);
    // The screen now covered starts from its kept drawing when it is
    // uncovered; until then it needs no display of its own.
    if (old && old != backdrop_.get())
        outOfSight(old);
    releasePictures();
    if (s == backdrop_.get()) {
        placeBackdrop();
    } else {
        s->QWidget::setVisible(true);
        s->raise();
    }
    auto& d = Dispatcher::instance();
    d.clearNoRepaint(s);
    if (old != s)
        d.requestActivate(s);
    d.requestPaint(s);
    s->focusFirst();
}

void Stage::hideScreen(Screen* s)
{
    if (!s->shown())
        return;
    const bool wasFront = front() == s;
    std::erase(order_, s);
    s->QWidget::setVisible(false);
    // Shown again, it starts from its kept drawing; until then it holds that
    // drawing packed, not as images, and the memory they took serves the
    // screen shown next.
    stow(s);
    releasePictures();
    returnFreedMemoryWhenAtRest();
    if (!wasFront || order_.empty())
        return;
    Screen* next = order_.back();
    next->canvas().refresh();
    auto& d = Dispatcher::instance();
    d.clearNoRepaint(next);
    d.requestActivate(next);
    d.requestPaint(next);
    next->focusFirst();
}

void Stage::outOfSight(Screen* s)
{
    s->canvas().outOfSight();
    // A picture box keeps what it shows; only what can be made again goes.
    for (const auto& c : s->controls())
        if (auto* box = dynamic_cast<PictureBox*>(c.get()))
            box->canvas().freeWhatCanBeRemade();
}

void Stage::stow(Screen* s)
{
    s->canvas().stow();
    for (const auto& c : s->controls())
        if (auto* box = dynamic_cast<PictureBox*>(c.get()))
            box->canvas().stow();
}

void keepLatestStyleDrawings()
{
    constexpr int kKeptKb = 1024;
    const int limit = QPixmapCache::cacheLimit();
    QPixmapCache::setCacheLimit(kKeptKb); // drops those used longest ago
    QPixmapCache::setCacheLimit(limit);
}

void Stage::returnFreedMemoryWhenAtRest()
{
    // The screen shown next takes what the hidden one let go, without a
    // fresh page. What lies unused after that goes back to the system once
    // the program has been at rest for a moment (the pupil reads the new
    // screen), and only when there is much of it, so that a school computer
    // with little memory gets it for other programs; the next switch again
    // frees what its screen needs just before that screen draws.
    if (!atRest_) {
        atRest_ = new QTimer(this);
        atRest_->setSingleShot(true);
        atRest_->setInterval(kAtRest);
        connect(atRest_, &QTimer::timeout, this, [] {
            keepLatestStyleDrawings();
            platform::returnFreedMemory(kMuchFreed);
        });
    }
    atRest_->start();
}

void Stage::releasePictures()
{
    if (platform::PictureStore* store = platform::services().pictures)
        store->releaseUnused();
}

void Stage::closeRequested()
{
    if (!ended_ && front() == screen(closeScreen) && !anyBusy() && onCloseRequest)
        onCloseRequest();
}

void Stage::endProgram()
{
    ended_ = true;
    // exit, not quit: quit would first offer every window a close event, and
    // the backdrop turns those into the stop question.
    QCoreApplication::exit(0);
}

bool Stage::eventFilter(QObject* watched, QEvent* event)
{
    if (isUserInput(event->type()) && watched->isWidgetType()
        && static_cast<QWidget*>(watched)->window() == backdrop_.get() && anyBusy())
        return true; // dropped, as a busy program ignores input
    return QObject::eventFilter(watched, event);
}

} // namespace ui
