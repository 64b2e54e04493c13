#include "ui/screen.h"

#include "ui/controls.h"
#include "ui/dispatcher.h"
#include "ui/stage.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace ui {

int buttonCode(Qt::MouseButton b)
{
    switch (b) {
    case Qt::LeftButton:
        return LeftButton;
    case Qt::RightButton:
        return RightButton;
    case Qt::MiddleButton:
        return MiddleButton;
    default:
        return 0;
    }
}

int shiftCode(Qt::KeyboardModifiers m)
{
    return (m & Qt::ShiftModifier ? 1 : 0) | (m & Qt::ControlModifier ? 2 : 0) | (m & Qt::AltModifier ? 4 : 0);
}

int keyCode(int qtKey)
{
    if ((qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) || (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z))
        return qtKey; // the same codes
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F12)
        return 112 + (qtKey - Qt::Key_F1);
    switch (qtKey) {
    case Qt::Key_Backspace:
        return 8;
    case Qt::Key_Tab:
        return 9;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return 13;
    case Qt::Key_Shift:
        return 16;
    case Qt::Key_Control:
        return 17;
    case Qt::Key_Alt:
        return 18;
    case Qt::Key_Escape:
        return 27;
    case Qt::Key_Space:
        return 32;
    case Qt::Key_PageUp:
        return 33;
    case Qt::Key_PageDown:
        return 34;
    case Qt::Key_End:
        return 35;
    case Qt::Key_Home:
        return 36;
    case Qt::Key_Left:
        return 37;
    case Qt::Key_Up:
        return 38;
    case Qt::Key_Right:
        return 39;
    case Qt::Key_Down:
        return 40;
    case Qt::Key_Insert:
        return 45;
    case Qt::Key_Delete:
        return 46;
    default:
        return 0;
    }
}

Screen::Screen(ScreenId role)
    : Screen(QStringLiteral("Form%1").arg(formNumber(role)))
{
}

Screen::Screen(const QString& name)
{
    setObjectName(name);
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
    QWidget::setVisible(false);
    resize(640, 480);
    canvas_.onDisplayChanged = [this](const QRect& r) { update(deviceRect(r).adjusted(-1, -1, 1, 1)); };
}

Screen::~Screen()
{
    canvas_.onDisplayChanged = nullptr;
    timers_.clear();
    controls_.clear();
}

void Screen::attach(Stage* stage)
{
    stage_ = stage;
    applyZoom();
}

double Screen::scale() const { return stage_ ? stage_->zoom() : 1.0; }

QRect deviceRectAt(const QRect& logical, double s)
{
    const int x0 = static_cast<int>(std::floor(logical.x() * s));
    const int y0 = static_cast<int>(std::floor(logical.y() * s));
    const int x1 = static_cast<int>(std::floor((logical.x() + logical.width()) * s));
    const int y1 = static_cast<int>(std::floor((logical.y() + logical.height()) * s));
    return QRect(x0, y0, x1 - x0, y1 - y0);
}

QRect Screen::deviceRect(const QRect& logical) const { return deviceRectAt(logical, scale()); }

QPointF Screen::toTwips(const QPointF& device) const
{
    const double s = scale();
    return {std::floor(device.x() / s) * kTwipsPerPixel, std::floor(device.y() / s) * kTwipsPerPixel};
}

void Screen::applyZoom()
{
    canvas_.setDeviceScale(scale());
    if (!stage_ || stage_->backdrop() != this) {
        const QRect r = deviceRect(QRect(px(left_), px(top_), 640, 480));
        setGeometry(r);
    }
    for (auto& c : controls_)
        c->applyGeometry();
    update();
}

double Screen::width() const
{
    if (stage_ && stage_->backdrop() == this)
        return stage_->backdropTwips().width();
    return kWidthTwips;
}

double Screen::height() const
{
    if (stage_ && stage_->backdrop() == this)
        return stage_->backdropTwips().height();
    return kHeightTwips;
}

void Screen::setLeft(double twips)
{
    if (twips == left_)
        return;
    left_ = twips;
    applyZoom();
}

void Screen::setTop(double twips)
{
    if (twips == top_)
        return;
    top_ = twips;
    applyZoom();
}

void Screen::show()
{
    if (stage_)
        stage_->showScreen(this);
    else
        QWidget::setVisible(true);
}

void Screen::hide()
{
    if (stage_)
        stage_->hideScreen(this);
    else
        QWidget::setVisible(false);
}

bool Screen::shown() const { return !isHidden(); }

bool Screen::isFront() const { return stage_ && stage_->front() == this; }

void Screen::refresh()
{
    canvas_.refresh();
    if (shown())
        Dispatcher::instance().requestPaint(this);
}

void Screen::flush()
{
    Q_ASSERT(!inPaintEvent());
    repaint();
}

void Screen::setMousePointer(int pointer)
{
    pointer_ = pointer;
    if (pointer == PointerHourglass)
        setCursor(Qt::WaitCursor);
    else
        unsetCursor();
}

void Screen::restoreAfterFailure(int pointer, int busy)
{
    setMousePointer(pointer);
    const bool wasBusy = busy_ > 0;
    busy_ = busy;
    if (wasBusy && busy_ == 0)
        busyEnded();
}

void Screen::busyEnded()
{
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (busy_ > 0)
                return;
            for (auto& t : timers_)
                t->deliverHeld();
        },
        Qt::QueuedConnection);
}

void Screen::focusFirst()
{
    std::vector<Control*> order;
    for (auto& c : controls_)
        if (c->visible() && c->enabled() && c->widget()->focusPolicy() != Qt::NoFocus)
            order.push_back(c.get());
    std::stable_sort(order.begin(), order.end(), [](Control* a, Control* b) { return a->tabIndex() < b->tabIndex(); });
    for (size_t i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1]->widget(), order[i]->widget());
    if (!order.empty())
        order.front()->widget()->setFocus();
    else
        setFocus();
}

template <typename T, typename... A> T* Screen::add(A&&... args)
{
    auto control = std::make_unique<T>(*this, std::forward<A>(args)...);
    T* raw = control.get();
    controls_.push_back(std::move(control));
    return raw;
}

CommandButton* Screen::addButton(const QString& name, double l, double t, double w, double h, const QString& caption)
{
    auto* b = add<CommandButton>(name, l, t, w, h);
    b->setCaption(caption);
    return b;
}

Label* Screen::addLabel(const QString& name, double l, double t, double w, double h, const QString& caption)
{
    auto* c = add<Label>(name, l, t, w, h);
    c->setCaption(caption);
    return c;
}

TextBox* Screen::addTextBox(const QString& name, double l, double t, double w, double h)
{
    return add<TextBox>(name, l, t, w, h);
}

ListBox* Screen::addListBox(const QString& name, double l, double t, double w, double h)
{
    return add<ListBox>(name, l, t, w, h);
}

PictureBox* Screen::addPictureBox(const QString& name, double l, double t, double w, double h)
{
    return add<PictureBox>(name, l, t, w, h);
}

Image* Screen::addImage(const QString& name, double l, double t, double w, double h)
{
    return add<Image>(name, l, t, w, h);
}

OptionButton* Screen::addOption(const QString& name, double l, double t, double w, double h, const QString& caption)
{
    auto* o = add<OptionButton>(name, l, t, w, h);
    o->setCaption(caption);
    return o;
}

ScrollBar* Screen::addHScrollBar(const QString& name, double l, double t, double w, double h)
{
    return add<ScrollBar>(name, Qt::Horizontal, l, t, w, h);
}

ScrollBar* Screen::addVScrollBar(const QString& name, double l, double t, double w, double h)
{
    return add<ScrollBar>(name, Qt::Vertical, l, t, w, h);
}

Timer* Screen::addTimer(const QString& name, int intervalMs, bool enabled)
{
    timers_.push_back(std::make_unique<Timer>(*this, name, intervalMs, enabled));
    return timers_.back().get();
}

Control* Screen::control(const QString& name) const
{
    for (auto& c : controls_)
        if (c->name().compare(name, Qt::CaseInsensitive) == 0)
            return c.get();
    return nullptr;
}

bool Screen::isBackdrop() const { return stage_ && stage_->backdrop() == this; }

void Screen::paintEvent(QPaintEvent*)
{
    PaintEventMark mark;
    QPainter p(this);
    const QImage& image = isBackdrop() ? QImage() : canvas_.deviceDisplay();
    const QRect area = deviceRect(QRect(0, 0, canvas_.widthPx(), canvas_.heightPx()));
    // The canvas keeps its drawing at the device's size: a plain blit, and
    // the background colour only where no image covers the window.
    if (image.isNull() || !QRect(area.topLeft(), image.size()).contains(rect()))
        p.fillRect(rect(), canvas_.backColor());
    if (!image.isNull())
        p.drawImage(area.topLeft(), image);
}

void Screen::mousePressEvent(QMouseEvent* e)
{
    if (isBackdrop() || !onMouseDown)
        return;
    const QPointF t = toTwips(e->position());
    const int button = buttonCode(e->button());
    const int shift = shiftCode(e->modifiers());
    HandlerScope::run(this, [&] { onMouseDown(button, shift, t.x(), t.y()); });
}

void Screen::mouseReleaseEvent(QMouseEvent* e)
{
    if (isBackdrop() || !onMouseUp)
        return;
    const QPointF t = toTwips(e->position());
    const int button = buttonCode(e->button());
    const int shift = shiftCode(e->modifiers());
    HandlerScope::run(this, [&] { onMouseUp(button, shift, t.x(), t.y()); });
}

void Screen::keyPressEvent(QKeyEvent* e)
{
    if (isBackdrop())
        return;
    const int code = keyCode(e->key());
    const int shift = shiftCode(e->modifiers());
    if (onKeyDown && code != 0)
        HandlerScope::run(this, [&] { onKeyDown(code, shift); });
    if (onKeyPress && !e->text().isEmpty()) {
        int ascii = e->text().at(0).unicode();
        if (ascii < 256)
            HandlerScope::run(this, [&] { onKeyPress(ascii); });
    }
}

void Screen::closeEvent(QCloseEvent* e)
{
    e->ignore();
    if (isBackdrop())
        HandlerScope::run(nullptr, [this] { stage_->closeRequested(); });
}

BusyScope::BusyScope(Screen& screen)
    : screen_(screen)
{
    ++screen_.busy_;
}

BusyScope::~BusyScope()
{
    if (--screen_.busy_ == 0)
        screen_.busyEnded();
}

} // namespace ui
