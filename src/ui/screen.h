#pragma once
// A screen: one 640 by 480 drawing surface (a Canvas) with its controls,
// created once and shown and hidden for the whole run.
//
// Handlers. Every event of a screen or of one of its controls is a
// std::function member named after the event (onPaint, onActivate,
// onMouseDown, onClick, onChange, onKeyPress, onTimer ...). A screen class
// sets them in its constructor, usually to its own member functions:
//
//     stopButton = addButton("Command11", 4200, 6600, 1215, 375, "S T O P P E N");
//     stopButton->onClick = [this] { onStopClicked(); };
//     onPaint = [this] { paint(); };
//
// The member is named by its role; the first argument, the objectName, keeps
// the control name the screen's role table maps it to.
//
// Handlers are called through HandlerScope; Activate and Paint come from the
// Dispatcher's queue after the handler that caused them has returned.
//
// Positions and sizes are twips (15 to a logical pixel). The whole screen is
// enlarged by the stage's zoom; Qt's paint event only copies the canvas.
#include "ui/canvas.h"
#include "ui/screen_id.h"

#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

namespace ui {

class Stage;
class Control;
class CommandButton;
class Label;
class TextBox;
class ListBox;
class PictureBox;
class Image;
class OptionButton;
class ScrollBar;
class Timer;

// Mouse buttons and shift state as the handlers receive them.
enum MouseButton { LeftButton = 1, RightButton = 2, MiddleButton = 4 };
int buttonCode(Qt::MouseButton b);
int shiftCode(Qt::KeyboardModifiers m); // 1 Shift, 2 Ctrl, 4 Alt
int keyCode(int qtKey); // the key code of a KeyDown handler

// The device pixels a rectangle of logical pixels covers at `scale`: logical
// pixel p covers device pixels floor(p * scale) to floor((p + 1) * scale) - 1.
QRect deviceRectAt(const QRect& logical, double scale);

class Screen : public QWidget {
    Q_OBJECT
public:
    enum Pointer { PointerNormal = 0, PointerHourglass = 11 };
    static constexpr double kWidthTwips = 9600;
    static constexpr double kHeightTwips = 7200;

    // A screen of the program, named from its role: "Form" + its number.
    explicit Screen(ScreenId role);
    // A screen under a name of its own (tests' stand-ins).
    explicit Screen(const QString& name);
    ~Screen() override;

    QString name() const { return objectName(); }
    Canvas& canvas() { return canvas_; }
    Stage* stage() const { return stage_; }

    // --- handlers ---
    std::function<void()> onActivate;
    std::function<void()> onPaint;
    std::function<void(int button, int shift, double x, double y)> onMouseDown;
    std::function<void(int button, int shift, double x, double y)> onMouseUp;
    std::function<void(int keyCode, int shift)> onKeyDown;
    std::function<void(int& keyAscii)> onKeyPress;

    // --- showing (these hide QWidget's own show and hide on purpose) ---
    void show(); // modeless, to the front
    void hide();
    bool shown() const; // Visible
    bool isFront() const; // the screen in front of all others
    bool isBackdrop() const;
    void refresh(); // display := drawing kept, then a Paint
    void flush(); // an immediate blit of the canvas, no handler runs

    // --- position, twips ---
    double left() const { return left_; }
    double top() const { return top_; }
    void setLeft(double twips);
    void setTop(double twips);
    double width() const; // 9600, or the whole display for the backdrop
    double height() const; // 7200, or the whole display for the backdrop

    // BackColor is the canvas's; a screen shows its canvas at this colour.
    void setBackColor(const QColor& c) { canvas_.setBackColor(c); }

    int mousePointer() const { return pointer_; }
    void setMousePointer(int pointer);

    // --- busy guard: see BusyScope ---
    int busyCount() const { return busy_; }
    bool busy() const { return busy_ > 0; }

    // --- controls, declared in the order they stack (later on top) ---
    CommandButton* addButton(
        const QString& name, double left, double top, double width, double height, const QString& caption = {});
    Label* addLabel(
        const QString& name, double left, double top, double width, double height, const QString& caption = {});
    TextBox* addTextBox(const QString& name, double left, double top, double width, double height);
    ListBox* addListBox(const QString& name, double left, double top, double width, double height);
    PictureBox* addPictureBox(const QString& name, double left, double top, double width, double height);
    Image* addImage(const QString& name, double left, double top, double width, double height);
    OptionButton* addOption(
        const QString& name, double left, double top, double width, double height, const QString& caption = {});
    ScrollBar* addHScrollBar(const QString& name, double left, double top, double width, double height);
    ScrollBar* addVScrollBar(const QString& name, double left, double top, double width, double height);
    Timer* addTimer(const QString& name, int intervalMs = 0, bool enabled = true);

    Control* control(const QString& name) const;
    const std::vector<std::unique_ptr<Control>>& controls() const { return controls_; }

    // --- for the layer ---
    double scale() const; // device pixels per logical pixel
    QRect deviceRect(const QRect& logical) const; // deviceRectAt(logical, scale())
    QPointF toTwips(const QPointF& device) const; // floor(d / s) * 15
    void attach(Stage* stage);
    void applyZoom();
    void restoreAfterFailure(int pointer, int busy);

protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    friend class BusyScope;
    friend class Stage;
    template <typename T, typename... A> T* add(A&&... args);
    void busyEnded();
    void focusFirst();

    Canvas canvas_;
    Stage* stage_ = nullptr;
    std::vector<std::unique_ptr<Control>> controls_;
    std::vector<std::unique_ptr<Timer>> timers_;
    double left_ = 0;
    double top_ = 0;
    int pointer_ = PointerNormal;
    int busy_ = 0;
};

// Keeps mouse buttons and keys away from every screen while a step, a wipe
// or an animation of `screen` runs; a tick of a timer of that screen is held
// and delivered once afterwards.
class BusyScope {
public:
    explicit BusyScope(Screen& screen);
    ~BusyScope();
    BusyScope(const BusyScope&) = delete;
    BusyScope& operator=(const BusyScope&) = delete;

private:
    Screen& screen_;
};

} // namespace ui
