#pragma once
// The controls a screen declares, each a thin wrapper over a Qt widget that
// is a child of its screen. Geometry is in twips; hiding, showing, moving and
// resizing a control ask the screen for a Paint, and hiding or moving first
// erase the uncovered area to the screen's background. Setting a property to
// the value it has changes nothing.
//
// Events are std::function members (see screen.h); they run through
// HandlerScope and only for what the user does, unless noted.
#include "ui/canvas.h"

#include <QColor>
#include <QImage>
#include <QRect>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <memory>
#include <vector>

class QWidget;
class QPushButton;
class QLabel;
class QLineEdit;
class QListWidget;
class QRadioButton;
class QScrollBar;
class QTimer;
class QKeyEvent;

namespace ui {

class Screen;

// Button face grey: what a picture box shows before anything is set.
inline const QColor kDefaultBackColor {192, 192, 192};

class Control {
public:
    Control(Screen& screen, const QString& name, QWidget* widget, double left, double top, double width, double height);
    virtual ~Control();
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    const QString& name() const { return name_; }
    Screen& screen() const { return screen_; }
    QWidget* widget() const { return widget_; }

    double left() const { return left_; }
    double top() const { return top_; }
    double width() const { return width_; }
    double height() const { return height_; }
    void setLeft(double v) { move(v, top_, width_, height_); }
    void setTop(double v) { move(left_, v, width_, height_); }
    void setWidth(double v) { move(left_, top_, v, height_); }
    void setHeight(double v) { move(left_, top_, width_, v); }
    void move(double left, double top) { move(left, top, width_, height_); }
    void move(double left, double top, double width, double height);

    bool visible() const { return visible_; }
    void setVisible(bool v);
    bool enabled() const { return enabled_; }
    void setEnabled(bool e);
    int tabIndex() const { return tabIndex_; }
    void setTabIndex(int i) { tabIndex_ = i; }
    void setFocus();

    // Font by the family name the screens were laid out with: "Arial", "Arial Narrow", "MS Sans Serif".
    void setFont(const QString& name, double points, bool bold = true);
    QString fontName() const { return fontName_; }
    double fontSize() const { return fontSize_; }
    void setFontSize(double points) { setFont(fontName_, points, fontBold_); }
    void setBackColor(const QColor& c);
    void setForeColor(const QColor& c);
    QColor backColor() const { return backColor_; }
    QColor foreColor() const { return foreColor_; }

    // The logical pixels the control covers: px(Left) to px(Left + Width) - 1.
    QRect pixelRect() const;
    // Places the widget for the screen's zoom; the layer calls it.
    virtual void applyGeometry();

protected:
    virtual QRect innerPixelRect() const { return pixelRect(); }
    void applyFont();
    void applyColours();

private:
    Screen& screen_;
    QString name_;
    QWidget* widget_;
    double left_, top_, width_, height_;
    bool visible_ = true;
    bool enabled_ = true;
    int tabIndex_ = 0;
    QString fontName_ = QStringLiteral("MS Sans Serif");
    double fontSize_ = 8.25;
    bool fontBold_ = true;
    QColor backColor_;
    QColor foreColor_;
};

class CommandButton : public Control {
public:
    CommandButton(Screen& s, const QString& name, double l, double t, double w, double h);
    QString caption() const;
    void setCaption(const QString& c);
    std::function<void()> onClick; // mouse, Space or Enter on the focused button

private:
    QPushButton* button_;
};

class Label : public Control {
public:
    enum Alignment { LeftJustify = 0, RightJustify = 1, Center = 2 };
    Label(Screen& s, const QString& name, double l, double t, double w, double h);
    QString caption() const;
    void setCaption(const QString& c); // plain text, leading blanks kept
    void setAlignment(int a);
    std::function<void()> onClick;

private:
    QLabel* label_;
};

class TextBox : public Control {
public:
    TextBox(Screen& s, const QString& name, double l, double t, double w, double h);
    QString text() const;
    void setText(const QString& t); // raises Change when the text differs
    int maxLength() const { return maxLength_; }
    void setMaxLength(int n); // 0: no limit
    QString passwordChar() const { return passwordChar_; }
    void setPasswordChar(const QString& c); // "" shows the text
    bool locked() const { return locked_; }
    void setLocked(bool l); // read-only and out of the tab order

    // Key codes of KeyPress: the character's code, 13 Enter, 8 Backspace,
    // 27 Esc. Setting the key to 0 swallows it; another code types that
    // character instead. A box with a KeyPress handler takes no paste, drop
    // or context menu, so no text passes the handler.
    std::function<void(int& keyAscii)> onKeyPress;
    std::function<void(int keyCode, int shift)> onKeyDown;
    std::function<void()> onChange; // every change, also from code

private:
    QLineEdit* edit_;
    int maxLength_ = 0;
    QString passwordChar_;
    bool locked_ = false;
};

class ListBox : public Control {
public:
    ListBox(Screen& s, const QString& name, double l, double t, double w, double h);
    void addItem(const QString& item);
    void clear(); // ListIndex -1
    int listCount() const;
    QString list(int i) const; // "" outside the list
    // -1 when nothing is chosen. Set by the user's choice or by code; code
    // raises no Click. Hiding, showing and moving keep it.
    int listIndex() const { return listIndex_; }
    void setListIndex(int i);
    QString text() const { return list(listIndex_); }

    std::function<void()> onClick; // the user chose a row
    // After the press has chosen its row; x and y in twips within the box.
    std::function<void(int button, int shift, double x, double y)> onMouseDown;
    std::function<void(int keyCode, int shift)> onKeyDown;

    // The layer's input path (also used by the test drivers).
    void rowPressed(int row, int button, int shift, double x, double y);
    void keyPressed(QKeyEvent* e);

private:
    QListWidget* list_;
    int listIndex_ = -1;
};

// A box with its own canvas. AutoSize starts on: loading a picture gives the
// box the picture's size. With AutoSize off the box keeps its size and shows
// the picture's top-left part. An empty picture never resizes the box.
class PictureBox : public Control {
public:
    PictureBox(Screen& s, const QString& name, double l, double t, double w, double h);
    ~PictureBox() override;
    Canvas& canvas() { return canvas_; }
    const Canvas& canvas() const { return canvas_; }

    // By file name from the picture folder; "" clears. A missing picture
    // leaves the box empty.
    void loadPicture(const QString& name);
    void setPicture(const QImage& image);
    void setPictureFrom(const PictureBox& other);
    const QImage& picture() const { return canvas_.picture(); }
    bool autoSize() const { return autoSize_; }
    void setAutoSize(bool on);
    int borderStyle() const { return borderStyle_; }
    void setBorderStyle(int style); // 0 none, 1 fixed single
    void cls() { canvas_.cls(); }
    void refresh() { canvas_.refresh(); }

    std::function<void()> onClick;
    std::function<void(int button, int shift, double x, double y)> onMouseDown;

    void applyGeometry() override;
    void pressed(int button, int shift, const QPointF& device);
    // The logical pixels inside the border: where the canvas stands.
    QRect innerPixelRect() const override;

private:
    int borderPx() const { return borderStyle_ == 1 ? 2 : 0; }
    void fitCanvas();

    Canvas canvas_;
    bool autoSize_ = true;
    int borderStyle_ = 0;
};

// A picture drawn stretched over the control.
class Image : public Control {
public:
    Image(Screen& s, const QString& name, double l, double t, double w, double h);
    void loadPicture(const QString& name);
    void setPicture(const QImage& image);
    const QImage& picture() const { return picture_; }
    std::function<void()> onClick;

private:
    QImage picture_;
};

// Option buttons of one screen form one group, but all may be unchosen.
class OptionButton : public Control {
public:
    OptionButton(Screen& s, const QString& name, double l, double t, double w, double h);
    QString caption() const;
    void setCaption(const QString& c);
    bool value() const;
    void setValue(bool v); // no Click
    std::function<void()> onClick; // the user chose it; the others are unchosen first

    void chosenByUser();

private:
    QRadioButton* radio_;
};

// A scroll bar whose Min may exceed Max while code writes a range; the
// value always lies between them. A new Min or Max that leaves the value
// outside moves it to the nearest bound and raises Change; setting the value
// it has raises nothing. The Qt scroll bar only shows the model.
class ScrollBar : public Control {
public:
    ScrollBar(Screen& s, const QString& name, Qt::Orientation o, double l, double t, double w, double h);
    int min() const { return min_; }
    int max() const { return max_; }
    int value() const { return value_; }
    int smallChange() const { return small_; }
    int largeChange() const { return large_; }
    void setMin(int v);
    void setMax(int v);
    void setValue(int v); // must lie in the range; clamped if not
    void setSmallChange(int v);
    void setLargeChange(int v);

    std::function<void()> onChange;

    // The user moved the bar (a drag ends, an arrow, a page or a key).
    void movedByUser(int v);

    // While one lives, the bars it holds change their value as usual but
    // call no onChange: code that sets bars up writes ranges and values
    // that a change handler must not act on. Scopes nest.
    class QuietScope {
    public:
        QuietScope(std::initializer_list<ScrollBar*> bars);
        ~QuietScope();
        QuietScope(const QuietScope&) = delete;
        QuietScope& operator=(const QuietScope&) = delete;

    private:
        std::vector<ScrollBar*> bars_;
    };
    bool quiet() const { return quiet_ > 0; }

private:
    void setValueAndNotify(int v);
    void syncWidget();
    int lo() const { return std::min(min_, max_); }
    int hi() const { return std::max(min_, max_); }

    QScrollBar* bar_;
    int min_ = 0;
    int max_ = 32767;
    int value_ = 0;
    int small_ = 1;
    int large_ = 1;
    int quiet_ = 0;
};

// A timer of a screen. Enabling an enabled timer does not restart it; a new
// Interval restarts an enabled one; Interval 0 gives no ticks. A tick that
// falls while its screen is busy is held and delivered once afterwards.
class Timer {
public:
    Timer(Screen& screen, const QString& name, int intervalMs, bool enabled);
    ~Timer();
    const QString& name() const { return name_; }
    int interval() const { return interval_; }
    void setInterval(int ms);
    bool enabled() const { return enabled_; }
    void setEnabled(bool on);
    bool running() const;
    int remainingMs() const; // until the next tick; -1 when stopped

    std::function<void()> onTimer;

    void tick(); // the layer's tick path (also used by tests)
    void deliverHeld(); // after the screen's busy period

private:
    void restart();

    Screen& screen_;
    QString name_;
    std::unique_ptr<QTimer> timer_;
    int interval_;
    bool enabled_;
    bool held_ = false;
};

} // namespace ui
