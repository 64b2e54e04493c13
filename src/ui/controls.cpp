/*
 * Wraps Qt widgets as the controls of a screen, with positions kept in twips, and runs the user's
 * actions through handler functions inside HandlerScope on the owning screen. Private Qt
 * subclasses hold their control by reference and pass mouse, key and paint events to it,
 * converting positions to twips and keys to codes. Control keeps geometry, font and colours:
 * applyGeometry maps pixelRect through the screen's deviceRect and refits the font, while move and
 * setVisible erase the uncovered canvas area and ask the Dispatcher for a Paint. ScrollBar keeps
 * its own model, which syncWidget mirrors into the Qt bar with signals blocked. Timer holds a tick
 * that falls while its screen is busy until deliverHeld.
 */
#include "ui/controls.h"

#include "ui/brand_pictures.h"

#include "ui/fonts.h"

#include "platform/cp1252.h"
#include "platform/services.h"

#include "ui/dispatcher.h"
#include "ui/palette.h"
#include "ui/screen.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QProxyStyle>
#include <QPushButton>
#include <QRadioButton>
#include <QRegion>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStyleFactory>
#include <QTimer>

#include <cmath>

namespace ui {

namespace {

// A character code as the key handlers see it: the code page value of the
// character, '?' for one outside the first 256.
// The key code of a typed character is its byte in Windows-1252, the
// character set of the files the boxes feed; -1 when it has none.
int charCode(QChar c)
{
    // The byte is returned only when the conversion succeeds, so the result lies in 0 to 255;
    // callers treat -1 as a character to refuse with a beep.
    unsigned char byte = 0;
    return platform::cp1252::fromUnicode(c, &byte) ? byte : -1;
}

// A push button that Return and Enter click as well; every other key keeps QPushButton's own
// handling.
class ButtonWidget : public QPushButton {
public:
    using QPushButton::QPushButton;

protected:
    void keyPressEvent(QKeyEvent* e) override
    {
        if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
            click();
            return;
        }
        QPushButton::keyPressEvent(e);
    }
};

class LabelWidget : public QLabel {
public:
    LabelWidget(QWidget* parent, Label& owner)
        : QLabel(parent)
        , owner_(owner)
    {
    }

protected:
    void mouseReleaseEvent(QMouseEvent* e) override
    {
        // Click needs a left release that lands inside the label, so a press dragged off the label
        // before release raises nothing.
        if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()) && owner_.onClick)
            HandlerScope::run(&owner_.screen(), owner_.onClick);
    }

private:
    Label& owner_;
};

// Reports the given character as the password mask, so a line edit in Password echo mode shows
// that character in place of the style's usual one.
class PasswordStyle : public QProxyStyle {
public:
    explicit PasswordStyle(QChar mask)
        : mask_(mask)
    {
    }
    int styleHint(
        StyleHint hint, const QStyleOption* option, const QWidget* widget, QStyleHintReturn* returnData) const override
    {
        if (hint == SH_LineEdit_PasswordCharacter)
            return mask_.unicode();
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }

private:
    QChar mask_;
};

// The parts of a control the style draws at a fixed size grow with the
// stage, as the control and its caption do: the round mark of an option
// button and the gap to its caption; the arrow buttons and the shortest
// thumb of a scroll bar, so that a press where the enlarged arrow shows is
// an arrow press (one small change) and not a press beside the thumb (a
// large one) at every zoom.
class ZoomedPartsStyle : public QProxyStyle {
public:
    explicit ZoomedPartsStyle(const Screen& screen)
        : screen_(screen)
    {
    }
    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override
    {
        const int base = QProxyStyle::pixelMetric(metric, option, widget);
        switch (metric) {
        case PM_ExclusiveIndicatorWidth:
        case PM_ExclusiveIndicatorHeight:
        case PM_RadioButtonLabelSpacing:
        case PM_ScrollBarExtent:
        case PM_ScrollBarSliderMin:
            // Rounded to the nearest device pixel: a base of 13 at scale 1.5 gives lround(19.5) =
            // 20, and 16 at scale 1.5 gives 24.
            return static_cast<int>(std::lround(base * screen_.scale()));
        default:
            return base;
        }
    }

private:
    const Screen& screen_;
};

// Gives `widget` the style whose fixed-size parts grow with its screen.
void zoomParts(QWidget* widget, const Screen& screen)
{
    auto* style = new ZoomedPartsStyle(screen);
    // The widget becomes the style's parent, because setStyle does not take ownership; the style
    // is then destroyed with the widget.
    style->setParent(widget);
    widget->setStyle(style);
}

// An option button answers a click anywhere on it, not only on its mark and
// caption: a short answer must not leave most of its row dead to the mouse.
class WholeAreaRadio : public QRadioButton {
public:
    using QRadioButton::QRadioButton;

protected:
    bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }
};

} // namespace

// Whether a key's text would be typed into a box: anything but control
// characters (Tab, Escape and the like leave the box to its key handling).
bool producesText(const QString& text)
{
    // A key counts when any of its units is printable: "a" gives true, while "\t", "\x1b", "\x7f"
    // and an empty text give false.
    for (const QChar c : text)
        if (c.unicode() >= 0x20 && c.unicode() != 0x7F)
            return true;
    return false;
}

// A line edit whose keys pass the text box's KeyDown and KeyPress first.
class TextBoxWidget : public QLineEdit {
public:
    TextBoxWidget(QWidget* parent, TextBox& owner)
        : QLineEdit(parent)
        , owner_(owner)
    {
    }

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override
    {
        if (e->button() == Qt::MiddleButton && owner_.onKeyPress)
            return; // the X selection would bypass KeyPress
        QLineEdit::mousePressEvent(e);
    }
    void mouseReleaseEvent(QMouseEvent* e) override
    {
        if (e->button() == Qt::MiddleButton && owner_.onKeyPress)
            return;
        QLineEdit::mouseReleaseEvent(e);
    }
    void contextMenuEvent(QContextMenuEvent* e) override
    {
        if (!owner_.onKeyPress)
            QLineEdit::contextMenuEvent(e);
    }
    void dragEnterEvent(QDragEnterEvent* e) override
    {
        if (!owner_.onKeyPress)
            QLineEdit::dragEnterEvent(e);
    }
    void dropEvent(QDropEvent* e) override
    {
        if (!owner_.onKeyPress)
            QLineEdit::dropEvent(e);
    }
    // Text composed by an input method goes through KeyPress one character
    // at a time, as typed keys do.
    void inputMethodEvent(QInputMethodEvent* e) override;

private:
    TextBox& owner_;
};

// KeyDown runs first for every key with a nonzero code. Without a KeyPress handler the line edit
// takes the key as usual. With one, each key that would type a character is turned into a code and
// offered to the handler before anything reaches the text.
void TextBoxWidget::keyPressEvent(QKeyEvent* e)
{
    Screen* screen = &owner_.screen();
    const int code = keyCode(e->key());
    const int shift = shiftCode(e->modifiers());
    // Runs whether or not KeyPress exists; keys that keyCode maps to 0 skip KeyDown.
    if (owner_.onKeyDown && code != 0)
        HandlerScope::run(screen, [&] { owner_.onKeyDown(code, shift); });
    if (!owner_.onKeyPress) {
        QLineEdit::keyPressEvent(e);
        return;
    }
    // The paste shortcut is dropped outright, so pasted text never reaches the box without passing
    // KeyPress.
    if (e->matches(QKeySequence::Paste))
        return;
    int ascii = -1;
    // Enter, Backspace and Escape get fixed codes; other control keys such as Tab or the arrows
    // keep -1 and fall to the line edit below.
    switch (e->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        ascii = 13;
        break;
    case Qt::Key_Backspace:
        ascii = 8;
        break;
    case Qt::Key_Escape:
        ascii = 27;
        break;
    default:
        if (producesText(e->text())) {
            // One character the files can hold, or nothing at all: an emoji
            // (two UTF-16 units) or a character outside Windows-1252 never
            // reaches the box.
            ascii = e->text().size() == 1 && e->text().at(0).isPrint() ? charCode(e->text().at(0)) : -1;
            if (ascii < 0) {
                platform::services().sound->beep();
                return;
            }
        }
    }
    if (ascii < 0) {
        QLineEdit::keyPressEvent(e); // cursor keys and the like
        return;
    }
    // The handler takes the code by reference and may change it.
    int key = ascii;
    HandlerScope::run(screen, [&] { owner_.onKeyPress(key); });
    // A key set to 0 is swallowed: the line edit never sees it.
    if (key == 0)
        return;
    // An unchanged code lets the line edit handle the original event, so Enter, Backspace and
    // Escape keep their usual effect and a typed character is inserted as typed.
    if (key == ascii) {
        QLineEdit::keyPressEvent(e);
        return;
    }
    // A replaced code types its own character: the handler turning 97 ('a') into 65 inserts "A". 8
    // deletes one character, and any other code below 32 or above 255 does nothing.
    if (key == 8)
        backspace();
    else if (key >= 32 && key < 256)
        insert(QString(platform::cp1252::toUnicode(static_cast<unsigned char>(key))));
}

// Only the committed string is used. The event is accepted without reaching the line edit, so text
// still being composed is not shown.
void TextBoxWidget::inputMethodEvent(QInputMethodEvent* e)
{
    if (!owner_.onKeyPress) {
        QLineEdit::inputMethodEvent(e);
        return;
    }
    const QString commit = e->commitString();
    e->accept();
    for (int i = 0; i < commit.size(); ++i) {
        const QChar c = commit.at(i);
        const int ascii = c.isPrint() ? charCode(c) : -1;
        if (ascii < 0) {
            platform::services().sound->beep();
            // An emoji arrives as two UTF-16 units; its high half is not printable, so one beep is
            // given and the low half is skipped with it.
            if (c.isHighSurrogate())
                ++i; // the other half of the same character
            continue;
        }
        int key = ascii;
        HandlerScope::run(&owner_.screen(), [&] { owner_.onKeyPress(key); });
        // No line edit event exists here, so even an unchanged code is inserted by hand; 0, 13 and
        // 27 insert nothing.
        if (key == 8)
            backspace();
        else if (key >= 32 && key < 256)
            insert(QString(platform::cp1252::toUnicode(static_cast<unsigned char>(key))));
    }
}

class ListBoxWidget : public QListWidget {
public:
    ListBoxWidget(QWidget* parent, ListBox& owner)
        : QListWidget(parent)
        , owner_(owner)
    {
    }

protected:
    void mousePressEvent(QMouseEvent* e) override
    {
        // The base handler runs first so Qt moves the current row before the owner reads it; a
        // press below the last row gives row -1.
        QListWidget::mousePressEvent(e);
        const QModelIndex index = indexAt(e->position().toPoint());
        // The press position within the box in twips, as onMouseDown expects.
        const QPointF t = owner_.screen().toTwips(e->position());
        owner_.rowPressed(
            index.isValid() ? index.row() : -1, buttonCode(e->button()), shiftCode(e->modifiers()), t.x(), t.y());
    }
    // Keys go through the owner so that KeyDown runs before Qt moves the current row; the owner
    // then calls baseKeyPress for Qt's handling.
    void keyPressEvent(QKeyEvent* e) override { owner_.keyPressed(e); }

public:
    void baseKeyPress(QKeyEvent* e) { QListWidget::keyPressEvent(e); }

private:
    ListBox& owner_;
};

class PictureWidget : public QWidget {
public:
    PictureWidget(QWidget* parent, PictureBox& owner)
        : QWidget(parent)
        , owner_(owner)
    {
        // paintEvent fills every pixel, so Qt need not erase the background first.
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        PaintEventMark mark;
        QPainter p(this);
        const double s = owner_.screen().scale();
        p.fillRect(rect(), owner_.canvas().backColor());
        if (owner_.borderStyle() == 1) {
            // One ring of the sunken border is floor(scale) device pixels, at least 1: scale 1.5
            // gives 1 and scale 2.5 gives 2. The four fills overlay grey, white, black and light
            // grey, each inset further, leaving grey and white outside and black and light grey
            // inside.
            const int b = std::max(1, static_cast<int>(std::floor(s)));
            p.fillRect(rect(), QColor(128, 128, 128));
            p.fillRect(rect().adjusted(b, b, 0, 0), Qt::white);
            p.fillRect(rect().adjusted(b, b, -b, -b), Qt::black);
            p.fillRect(rect().adjusted(2 * b, 2 * b, -b, -b), QColor(192, 192, 192));
        }
        // The canvas's device image is made on the screen's blocks from the
        // box's inner corner (Canvas::setDeviceOrigin): it fills the device
        // pixels inside the border exactly.
        const Screen& screen = owner_.screen();
        // The offset is taken as the difference of two deviceRect corners and not as a scaled
        // border width, so it rounds exactly as the canvas origin does.
        const QPoint inner
            = screen.deviceRect(owner_.innerPixelRect()).topLeft() - screen.deviceRect(owner_.pixelRect()).topLeft();
        p.drawImage(inner, owner_.canvas().deviceDisplay());
    }
    void mousePressEvent(QMouseEvent* e) override
    {
        owner_.pressed(buttonCode(e->button()), shiftCode(e->modifiers()), e->position());
    }

private:
    PictureBox& owner_;
};

class ImageWidget : public QWidget {
public:
    ImageWidget(QWidget* parent, Image& owner)
        : QWidget(parent)
        , owner_(owner)
    {
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        PaintEventMark mark;
        // With no picture nothing is drawn; the widget's background shows.
        if (owner_.picture().isNull())
            return;
        QPainter p(this);
        const QImage& picture = owner_.picture();
        // The program's emblem is drawn again at the control's device size;
        // other pictures are scaled smoothly.
        if (picture.text(QStringLiteral("brand")) == u"emblem") {
            // The emblem picture is kept and made again only when the control's device size
            // changes.
            if (emblem_.size() != rect().size())
                emblem_ = emblemPicture(rect().width(), rect().height());
            p.drawImage(rect().topLeft(), emblem_);
            return;
        }
        p.setRenderHint(QPainter::SmoothPixmapTransform, true);
        p.drawImage(rect(), picture);
    }
    void mouseReleaseEvent(QMouseEvent* e) override
    {
        if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()) && owner_.onClick)
            HandlerScope::run(&owner_.screen(), owner_.onClick);
    }

private:
    Image& owner_;
    QImage emblem_;
};

// ---------------------------------------------------------------- Control

Control::Control(
    Screen& screen, const QString& name, QWidget* widget, double left, double top, double width, double height)
    : screen_(screen)
    , name_(name)
    , widget_(widget)
    , left_(left)
    , top_(top)
    , width_(width)
    , height_(height)
{
    widget_->setObjectName(name);
    // Only the base placement runs here: a derived class's applyGeometry is not reached from a
    // base constructor, and its members are not built yet.
    Control::applyGeometry();
    widget_->setVisible(true);
}

Control::~Control() = default;

QRect Control::pixelRect() const
{
    // Width and height come from rounding both edges, not the width alone, so a control whose
    // right edge meets another's left edge leaves neither a gap nor an overlap.
    const int x0 = px(left_), y0 = px(top_);
    return QRect(x0, y0, px(left_ + width_) - x0, px(top_ + height_) - y0);
}

void Control::applyGeometry()
{
    widget_->setGeometry(screen_.deviceRect(pixelRect()));
    applyFont();
}

void Control::move(double left, double top, double width, double height)
{
    // Exact comparison: writing the current geometry does nothing and asks for no Paint.
    if (left == left_ && top == top_ && width == width_ && height == height_)
        return;
    const QRect before = pixelRect();
    left_ = left;
    top_ = top;
    width_ = width;
    height_ = height;
    applyGeometry();
    // A hidden control, or one on a screen not yet shown, is only placed; nothing is erased or
    // painted.
    if (!visible_ || !screen_.shown())
        return;
    // Only the part left bare is erased: moving (0,0,100,20) to (50,0,100,20) erases (0,0,50,20).
    const QRegion uncovered = QRegion(before).subtracted(QRegion(pixelRect()));
    for (const QRect& r : uncovered)
        screen_.canvas().erase(r);
    Dispatcher::instance().requestPaint(&screen_);
}

void Control::setVisible(bool v)
{
    if (v == visible_)
        return;
    visible_ = v;
    widget_->setVisible(v);
    if (!screen_.shown())
        return;
    // Hiding erases the whole area; showing only needs the Paint.
    if (!v)
        screen_.canvas().erase(pixelRect());
    Dispatcher::instance().requestPaint(&screen_);
}

void Control::setEnabled(bool e)
{
    if (e == enabled_)
        return;
    enabled_ = e;
    widget_->setEnabled(e);
}

void Control::setFocus() { widget_->setFocus(); }

void Control::setFont(const QString& name, double points, bool bold)
{
    fontName_ = name;
    fontSize_ = points;
    fontBold_ = bold;
    applyFont();
}

void Control::applyFont()
{
    // Enlarged with the stage, and made smaller when the control is too low
    // for it.
    const int inner = screen_.deviceRect(innerPixelRect()).height();
    // A control with no inner height passes 1 << 20, a limit high enough that the font is never
    // made smaller for it.
    widget_->setFont(Fonts::controlFont(fontName_, fontSize_, fontBold_, inner > 0 ? inner : 1 << 20, screen_.scale()));
}

void Control::setBackColor(const QColor& c)
{
    if (c == backColor_)
        return;
    backColor_ = c;
    applyColours();
}

void Control::setForeColor(const QColor& c)
{
    if (c == foreColor_)
        return;
    foreColor_ = c;
    applyColours();
}

void Control::applyColours()
{
    QPalette p = widget_->palette();
    // An invalid colour, as a QColor that was never set is, leaves the style's colours for those
    // roles.
    if (backColor_.isValid()) {
        for (auto role : {QPalette::Window, QPalette::Base, QPalette::Button})
            p.setColor(role, backColor_);
        // Needed for the Window colour to be painted behind widgets that do not fill their own
        // background.
        widget_->setAutoFillBackground(true);
    }
    if (foreColor_.isValid())
        for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
            p.setColor(role, foreColor_);
    widget_->setPalette(p);
}

// ---------------------------------------------------------------- CommandButton

CommandButton::CommandButton(Screen& s, const QString& name, double l, double t, double w, double h)
    : Control(s, name, new ButtonWidget(&s), l, t, w, h)
    , button_(static_cast<QPushButton*>(widget()))
{
    // Without auto-default, Enter reaches only the focused button through ButtonWidget.
    button_->setAutoDefault(false);
    button_->setFocusPolicy(Qt::StrongFocus);
    // clicked comes from the mouse, from Space and from the click() that ButtonWidget makes for
    // Enter.
    QObject::connect(button_, &QPushButton::clicked, button_, [this] {
        if (onClick)
            HandlerScope::run(&screen(), onClick);
    });
}

QString CommandButton::caption() const { return button_->text(); }
void CommandButton::setCaption(const QString& c) { button_->setText(c); }

// ---------------------------------------------------------------- Label

Label::Label(Screen& s, const QString& name, double l, double t, double w, double h)
    : Control(s, name, new LabelWidget(&s, *this), l, t, w, h)
    , label_(static_cast<QLabel*>(widget()))
{
    // Plain text, so a caption that looks like markup is shown as written.
    label_->setTextFormat(Qt::PlainText);
    label_->setWordWrap(true);
    label_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

QString Label::caption() const { return label_->text(); }

void Label::setCaption(const QString& c) { label_->setText(c); }

void Label::setAlignment(int a)
{
    // Any value other than RightJustify or Center aligns left.
    const Qt::Alignment h = a == RightJustify ? Qt::AlignRight : a == Center ? Qt::AlignHCenter : Qt::AlignLeft;
    label_->setAlignment(h | Qt::AlignTop);
}

// ---------------------------------------------------------------- TextBox

TextBox::TextBox(Screen& s, const QString& name, double l, double t, double w, double h)
    : Control(s, name, new TextBoxWidget(&s, *this), l, t, w, h)
    , edit_(static_cast<QLineEdit*>(widget()))
{
    // 32767 is the cap whenever no limit is set; setMaxLength(0) returns to it.
    edit_->setMaxLength(32767);
    // textChanged is also emitted for changes made by code, so onChange runs for setText as well
    // as for typing.
    QObject::connect(edit_, &QLineEdit::textChanged, edit_, [this] {
        if (onChange)
            HandlerScope::run(&screen(), onChange);
    });
}

QString TextBox::text() const { return edit_->text(); }

void TextBox::setText(const QString& t)
{
    // Comparing first keeps an identical write from raising Change.
    if (t != edit_->text())
        edit_->setText(t);
}

void TextBox::setMaxLength(int n)
{
    maxLength_ = n;
    edit_->setMaxLength(n > 0 ? n : 32767);
}

void TextBox::setPasswordChar(const QString& c)
{
    if (c == passwordChar_)
        return;
    passwordChar_ = c;
    if (c.isEmpty()) {
        edit_->setEchoMode(QLineEdit::Normal);
        // Resets the box to the default style; the PasswordStyle object stays a child of the edit
        // until the edit is destroyed.
        edit_->setStyle(nullptr);
        return;
    }
    // Only the first character of the string is used; each new mask makes a new style owned by the
    // edit.
    auto* style = new PasswordStyle(c.at(0));
    style->setParent(edit_);
    edit_->setStyle(style);
    edit_->setEchoMode(QLineEdit::Password);
}

void TextBox::setLocked(bool l)
{
    locked_ = l;
    edit_->setReadOnly(l);
    // A locked box also leaves the tab order, so focus never lands on it.
    edit_->setFocusPolicy(l ? Qt::NoFocus : Qt::StrongFocus);
}

// ---------------------------------------------------------------- ListBox

ListBox::ListBox(Screen& s, const QString& name, double l, double t, double w, double h)
    : Control(s, name, new ListBoxWidget(&s, *this), l, t, w, h)
    , list_(static_cast<QListWidget*>(widget()))
{
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
}

void ListBox::addItem(const QString& item) { list_->addItem(item); }

void ListBox::clear()
{
    list_->clear();
    listIndex_ = -1;
}

int ListBox::listCount() const { return list_->count(); }

QString ListBox::list(int i) const
{
    const QListWidgetItem* item = i >= 0 ? list_->item(i) : nullptr;
    return item ? item->text() : QString();
}

void ListBox::setListIndex(int i)
{
    // Any index outside the list becomes -1: 5 on a three-row list chooses nothing.
    if (i < -1 || i >= listCount())
        i = -1;
    listIndex_ = i;
    const QSignalBlocker block(list_);
    // The selection is cleared first so that no row still shows as chosen when the current row is
    // removed.
    if (i < 0)
        list_->clearSelection();
    list_->setCurrentRow(i);
}

void ListBox::rowPressed(int row, int button, int shift, double x, double y)
{
    // The index is set before the handlers run, so they read the new ListIndex. A press on no row
    // leaves the index, still raises MouseDown, and raises Click only for a left press on a row.
    if (row >= 0)
        setListIndex(row);
    Screen* s = &screen();
    if (onMouseDown)
        HandlerScope::run(s, [&] { onMouseDown(button, shift, x, y); });
    if (row >= 0 && button == LeftButton && onClick)
        HandlerScope::run(s, onClick);
}

void ListBox::keyPressed(QKeyEvent* e)
{
    Screen* s = &screen();
    const int code = keyCode(e->key());
    const int shift = shiftCode(e->modifiers());
    if (onKeyDown && code != 0)
        HandlerScope::run(s, [&] { onKeyDown(code, shift); });
    static_cast<ListBoxWidget*>(widget())->baseKeyPress(e);
    // Click follows a key only when it moved the current row: Down from row 2 to 3 raises it,
    // while Up on row 0 stays at row 0 and raises nothing.
    const int row = list_->currentRow();
    if (row >= 0 && row != listIndex_) {
        listIndex_ = row;
        if (onClick)
            HandlerScope::run(s, onClick);
    }
}

// ---------------------------------------------------------------- PictureBox

PictureBox::PictureBox(Screen& s, const QString& name, double l, double t, double w, double h)
    : Control(s, name, new PictureWidget(&s, *this), l, t, w, h)
{
    canvas_.setBackColor(kDefaultBackColor);
    fitCanvas();
    // Any change to the canvas's display repaints the widget; the destructor clears this before
    // the canvas member is destroyed.
    canvas_.onDisplayChanged = [this](const QRect&) { widget()->update(); };
}

PictureBox::~PictureBox() { canvas_.onDisplayChanged = nullptr; }

QRect PictureBox::innerPixelRect() const
{
    const int b = borderPx();
    return pixelRect().adjusted(b, b, -b, -b);
}

void PictureBox::fitCanvas()
{
    const QRect inner = innerPixelRect();
    // The canvas is at least 1 by 1, even when the box is no larger than its border.
    canvas_.resize(std::max(1, inner.width()), std::max(1, inner.height()));
}

void PictureBox::applyGeometry()
{
    // Scale and origin are set before the widget is placed and the canvas refitted, so the device
    // image lines up with the pixels inside the border.
    canvas_.setDeviceScale(screen().scale());
    canvas_.setDeviceOrigin(innerPixelRect().topLeft());
    Control::applyGeometry();
    fitCanvas();
    widget()->update();
}

void PictureBox::loadPicture(const QString& name)
{
    QImage image;
    // An empty name, or no picture store, leaves the image null, which clears the box.
    if (!name.isEmpty())
        if (platform::PictureStore* store = platform::services().pictures)
            image = store->load(name);
    setPicture(image);
}

void PictureBox::setPicture(const QImage& image)
{
    canvas_.setPicture(image);
    if (autoSize_ && !image.isNull()) {
        const int b = 2 * borderPx();
        // The border counts on both sides: a 100 by 50 picture in a box with style 1 (b = 4) makes
        // the box 104 by 54 pixels, times kTwipsPerPixel.
        move(left(), top(), (image.width() + b) * kTwipsPerPixel, (image.height() + b) * kTwipsPerPixel);
    }
}

void PictureBox::setPictureFrom(const PictureBox& other) { setPicture(other.picture()); }

void PictureBox::setAutoSize(bool on)
{
    autoSize_ = on;
    // Turning AutoSize on resizes the box to its current picture at once.
    if (on && !picture().isNull())
        setPicture(picture());
}

void PictureBox::setBorderStyle(int style)
{
    if (style == borderStyle_)
        return;
    borderStyle_ = style;
    // The border changes the inner rectangle, so the canvas is placed and resized again.
    applyGeometry();
}

void PictureBox::pressed(int button, int shift, const QPointF& device)
{
    Screen* s = &screen();
    const QPointF t = s->toTwips(device);
    if (onMouseDown)
        HandlerScope::run(s, [&] { onMouseDown(button, shift, t.x(), t.y()); });
    if (button == LeftButton && onClick)
        HandlerScope::run(s, onClick);
}

// ---------------------------------------------------------------- Image

Image::Image(Screen& s, const QString& name, double l, double t, double w, double h)
    : Control(s, name, new ImageWidget(&s, *this), l, t, w, h)
{
}

void Image::loadPicture(const QString& name)
{
    QImage image;
    if (!name.isEmpty())
        if (platform::PictureStore* store = platform::services().pictures)
            image = store->load(name);
    setPicture(image);
}

void Image::setPicture(const QImage& image)
{
    picture_ = image;
    widget()->update();
}

// ---------------------------------------------------------------- OptionButton

OptionButton::OptionButton(Screen& s, const QString& name, double l, double t, double w, double h)
    : Control(s, name, new WholeAreaRadio(&s), l, t, w, h)
    , radio_(static_cast<QRadioButton*>(widget()))
{
    // Qt's grouping is off so that all buttons may be unchosen; setValue does the grouping across
    // the whole screen.
    radio_->setAutoExclusive(false);
    zoomParts(radio_, s);
    // clicked is not emitted by setChecked, so only the user's choice reaches chosenByUser and
    // Click.
    QObject::connect(radio_, &QRadioButton::clicked, radio_, [this] { chosenByUser(); });
}

QString OptionButton::caption() const { return radio_->text(); }
void OptionButton::setCaption(const QString& c) { radio_->setText(c); }
bool OptionButton::value() const { return radio_->isChecked(); }

void OptionButton::setValue(bool v)
{
    // Every other option button on the screen is unchosen, whatever it is placed in.
    if (v)
        for (auto& c : screen().controls())
            if (auto* o = dynamic_cast<OptionButton*>(c.get()); o && o != this)
                o->radio_->setChecked(false);
    radio_->setChecked(v);
}

void OptionButton::chosenByUser()
{
    setValue(true);
    if (onClick)
        HandlerScope::run(&screen(), onClick);
}

// ---------------------------------------------------------------- ScrollBar

ScrollBar::ScrollBar(Screen& s, const QString& name, Qt::Orientation o, double l, double t, double w, double h)
    : Control(s, name, new QScrollBar(o, &s), l, t, w, h)
    , bar_(static_cast<QScrollBar*>(widget()))
{
    // Without tracking, valueChanged comes only when a drag ends, not at each step of it.
    bar_->setTracking(false);
    zoomParts(bar_, s);
    syncWidget();
    QObject::connect(bar_, &QScrollBar::valueChanged, bar_, [this](int v) { movedByUser(v); });
}

void ScrollBar::syncWidget()
{
    // Signals are blocked so that writing the model into the bar never reaches movedByUser.
    const QSignalBlocker block(bar_);
    bar_->setRange(lo(), hi());
    // With Min 10 and Max 0 the bar covers 0 to 10 but runs the other way, so value 10 sits at the
    // start.
    bar_->setInvertedAppearance(min_ > max_);
    bar_->setInvertedControls(min_ > max_);
    bar_->setSingleStep(small_);
    bar_->setPageStep(large_);
    bar_->setValue(value_);
}

void ScrollBar::setValueAndNotify(int v)
{
    value_ = v;
    syncWidget();
    // Each QuietScope holding this bar raises quiet_, and Change is not raised while it is above
    // 0.
    if (onChange && quiet_ == 0)
        HandlerScope::run(&screen(), onChange);
}

ScrollBar::QuietScope::QuietScope(std::initializer_list<ScrollBar*> bars)
    : bars_(bars)
{
    for (ScrollBar* bar : bars_)
        ++bar->quiet_;
}

ScrollBar::QuietScope::~QuietScope()
{
    for (ScrollBar* bar : bars_)
        --bar->quiet_;
}

void ScrollBar::setMin(int v)
{
    if (v == min_)
        return;
    min_ = v;
    syncWidget();
    // A value left outside moves to the nearest bound: value 50 with a new Max of 20 becomes 20
    // and raises Change.
    if (value_ < lo() || value_ > hi())
        setValueAndNotify(std::clamp(value_, lo(), hi()));
}

void ScrollBar::setMax(int v)
{
    if (v == max_)
        return;
    max_ = v;
    syncWidget();
    if (value_ < lo() || value_ > hi())
        setValueAndNotify(std::clamp(value_, lo(), hi()));
}

void ScrollBar::setValue(int v)
{
    // The assertion stops only debug builds; others clamp the value and go on.
    Q_ASSERT_X(v >= lo() && v <= hi(), "ScrollBar::setValue", "value outside the range");
    v = std::clamp(v, lo(), hi());
    if (v != value_)
        setValueAndNotify(v);
}

void ScrollBar::setSmallChange(int v)
{
    small_ = v;
    syncWidget();
}

void ScrollBar::setLargeChange(int v)
{
    large_ = v;
    syncWidget();
}

void ScrollBar::movedByUser(int v)
{
    v = std::clamp(v, lo(), hi());
    if (v != value_)
        setValueAndNotify(v);
}

// ---------------------------------------------------------------- Timer

Timer::Timer(Screen& screen, const QString& name, int intervalMs, bool enabled)
    : screen_(screen)
    , name_(name)
    , timer_(std::make_unique<QTimer>())
    , interval_(intervalMs)
    , enabled_(enabled)
{
    QObject::connect(timer_.get(), &QTimer::timeout, timer_.get(), [this] { tick(); });
    restart();
}

Timer::~Timer() = default;

void Timer::restart()
{
    // An interval of 0 or less stops the timer as disabling does, and drops any held tick.
    if (enabled_ && interval_ > 0) {
        timer_->start(interval_);
    } else {
        timer_->stop();
        held_ = false;
    }
}

void Timer::setInterval(int ms)
{
    if (ms == interval_)
        return;
    interval_ = ms;
    restart();
}

void Timer::setEnabled(bool on)
{
    if (on == enabled_)
        return;
    enabled_ = on;
    restart();
}

bool Timer::running() const { return timer_->isActive(); }

// QTimer gives -1 when it is not running.
int Timer::remainingMs() const { return timer_->remainingTime(); }

void Timer::tick()
{
    // Guards the direct paths: tests calling tick, and deliverHeld after the timer was disabled.
    if (!enabled_)
        return;
    // Ticks that fall during one busy period all set the same flag, so at most one is delivered.
    if (screen_.busy()) {
        held_ = true;
        return;
    }
    if (onTimer)
        HandlerScope::run(&screen_, onTimer);
}

void Timer::deliverHeld()
{
    if (!held_)
        return;
    // Cleared before the tick, so a screen still busy sets it again and the tick stays held.
    held_ = false;
    tick();
}

} // namespace ui
