#pragma once
// The seams between the program and the machine. main() installs the real
// implementations; every test installs fakes so that it controls message
// boxes, time, chance, the display, folders, printer, clipboard and sound.
#include <QImage>
#include <QRect>
#include <QSize>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

class QPrinter;
class QPainter;

namespace platform {

// Message-box styles and answers, with the classic values: a style is the
// buttons plus an icon plus options, e.g. MsgBox::YesNo | MsgBox::Question |
// MsgBox::SecondDefault.
namespace MsgBox {
enum Style : int {
    OkOnly = 0,
    OkCancel = 1,
    YesNo = 4,
    Critical = 16,
    Question = 32,
    Exclamation = 48,
    Information = 64,
    SecondDefault = 256,
    SystemModal = 4096,
    // The program's own option, no classic value: the text can be selected
    // and copied. Every message that names a file or folder sets it, so that
    // an administrator need not retype the path.
    SelectableText = 0x100000,
};
enum Answer : int {
    Ok = 1,
    Cancel = 2,
    Yes = 6,
    No = 7,
};
} // namespace MsgBox

// Message box and input box; msgBox takes a MsgBox style and returns a
// MsgBox answer.
class DialogService {
public:
    virtual ~DialogService() = default;
    // An empty title shows the program's own title. A box that sends the
    // user to look at something on the screen is asked to keep clear of it:
    // `keepClear` is that part of the stage, in the stage's own 640 by 480
    // pixels; the box then stands beside it. A null rectangle (every other
    // box): the box stands in the middle.
    virtual int msgBox(const QString& text, int style = 0, const QString& title = {}, const QRect& keepClear = {}) = 0;
    // nullopt when the user cancels, so Cancel differs from an empty answer.
    virtual std::optional<QString> inputBox(
        const QString& prompt, const QString& title = {}, const QString& defaultText = {})
        = 0;
};

// Monotonic seconds. wait() lets pending events run and never spins a core.
class Clock {
public:
    virtual ~Clock() = default;
    virtual double now() = 0;
    virtual void wait(double seconds) = 0;
};

class Random {
public:
    virtual ~Random() = default;
    virtual double uniform() = 0; // in [0, 1)
};

// The display: its size in pixels and the request for another mode.
// zoom() is the factor by which the whole stage is enlarged; a display that
// emulates a smaller mode reports it after the request, others 1.
class Display {
public:
    virtual ~Display() = default;
    virtual QSize deviceSize() = 0;
    virtual void requestMode(int width, int height) = 0;
    virtual double zoom() { return 1.0; }
};

class Clipboard {
public:
    virtual ~Clipboard() = default;
    virtual void setText(const QString& text) = 0;
};

class Sound {
public:
    virtual ~Sound() = default;
    virtual void beep() = 0;
};

// Pictures loaded by name from the picture folder; a null image when the
// file is missing or unreadable.
class PictureStore {
public:
    virtual ~PictureStore() = default;
    virtual QImage load(const QString& name) = 0;
    // The same picture drawn at `factor` (2 or 3) times its size, for large
    // screens; a null image when there is none. A loaded picture carries its
    // name in its text "name".
    virtual QImage variant(const QString& name, int factor)
    {
        Q_UNUSED(name);
        Q_UNUSED(factor);
        return {};
    }
    // Lets go of the decoded pictures that nothing shows any more (a page
    // with them was left); they are read again when wanted.
    virtual void releaseUnused() { }
};

enum class PrintResult { Printed, Cancelled, Failed };

// The printer the class overview goes to. available() is false when the
// machine has no printer; printer() is then null.
class PrintTarget {
public:
    virtual ~PrintTarget() = default;
    virtual bool available() = 0;
    virtual QPrinter* printer() = 0;
    // Prints one page that drawPage draws on the painter it is given (a
    // printer's). The program's own one shows a preview whose Print button
    // leads to the print dialog (a printer or a PDF file); this one draws
    // once on printer().
    virtual PrintResult printPage(const std::function<void(QPainter&)>& drawPage);
};

struct Services {
    DialogService* dialogs = nullptr;
    Clock* clock = nullptr;
    Random* random = nullptr;
    Display* display = nullptr;
    Clipboard* clipboard = nullptr;
    Sound* sound = nullptr;
    PictureStore* pictures = nullptr;
    PrintTarget* printer = nullptr;
};

// The services in force. Never null after install().
Services& services();
void install(const Services& s);

// Short-hands used throughout the program.
inline DialogService& dialogs() { return *services().dialogs; }
inline Clock& clock() { return *services().clock; }

} // namespace platform
