#pragma once
// Test stand-ins for the machine seams, and a fixture that installs fresh
// ones for every test.
#include "platform/program_folder.h"
#include "platform/services.h"
#include "state/session.h"
#include "ui/controls.h"
#include "ui/dispatcher.h"
#include "ui/screen.h"
#include "ui/screen_intents.h"
#include "ui/stage.h"

#include <QPrinter>
#include <QStyle>

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <memory>
#include <variant>
#include <vector>

namespace testing_support {

struct DialogRecord {
    enum Kind { Message, Input } kind;
    QString text;
    int style; // buttons, icon and options, without SelectableText
    QString title;
    bool selectable = false; // MsgBox::SelectableText
    QRect keepClear; // the part of the stage the box was asked to keep clear of; null: none
};

// Answers message and input boxes from a script and records every box.
// An OK-only box needs no script; a box with a choice and no scripted answer
// fails the test.
class ScriptedDialogs : public platform::DialogService {
public:
    void answer(int code) { script_.push_back(code); }
    void answerInput(std::optional<QString> text) { script_.push_back(std::move(text)); }

    int msgBox(const QString& text, int style, const QString& title, const QRect& keepClear) override;
    std::optional<QString> inputBox(const QString& prompt, const QString& title, const QString& defaultText) override;

    const std::vector<DialogRecord>& shown() const { return shown_; }
    bool scriptDone() const { return script_.empty(); }

private:
    std::deque<std::variant<int, std::optional<QString>>> script_;
    std::vector<DialogRecord> shown_;
};

// Boxes as scripted, and another computer at work while the box of title
// `whileTitled` stands, before it is answered.
class MeanwhileDialogs : public ScriptedDialogs {
public:
    QString whileTitled;
    std::function<void()> meanwhile;
    int msgBox(const QString& text, int style, const QString& title, const QRect& keepClear) override
    {
        if (title == whileTitled && meanwhile)
            meanwhile();
        return ScriptedDialogs::msgBox(text, style, title, keepClear);
    }
};

// Virtual time: wait() advances it and lets pending events run once.
class TestClock : public platform::Clock {
public:
    double now() override { return t_; }
    void wait(double seconds) override;
    void advance(double seconds) { t_ += seconds; }

private:
    double t_ = 1000.0;
};

class SequenceRandom : public platform::Random {
public:
    std::vector<double> values {0.5};
    double uniform() override;

private:
    size_t next_ = 0;
};

class FakeDisplay : public platform::Display {
public:
    QSize size {640, 480};
    // Off: the display takes the size asked for. On: it keeps its size, as
    // a display that only emulates the mode does.
    bool keepsSize = false;
    // On: it keeps its size and enlarges the stage to fill it with the mode
    // asked for, as the program's own display does.
    bool zooms = false;
    std::vector<QSize> requests;
    QSize deviceSize() override { return size; }
    void requestMode(int width, int height) override;
    double zoom() override { return zoom_; }

private:
    double zoom_ = 1.0;
};

class FakeClipboard : public platform::Clipboard {
public:
    QString text;
    void setText(const QString& t) override { text = t; }
};

class FakeSound : public platform::Sound {
public:
    int beeps = 0;
    void beep() override { ++beeps; }
};

class EmptyPictures : public platform::PictureStore {
public:
    QImage load(const QString&) override { return {}; }
};

// A printer that writes a PDF into a temporary folder.
class PdfPrinter : public platform::PrintTarget {
public:
    explicit PdfPrinter(QString path);
    ~PdfPrinter() override;
    bool available() override { return true; }
    QPrinter* printer() override;
    const QString& path() const { return path_; }

private:
    QString path_;
    std::unique_ptr<QPrinter> printer_;
};

// The sub-menu under a screen that is left back to it: counts the times its
// Help is started again.
class SubMenuStandIn : public ui::Screen, public ui::SubMenuIntents {
public:
    SubMenuStandIn()
        : ui::Screen(QStringLiteral("Form4"))
    {
    }
    void showSubject(int) override { show(); }
    void resetHelp() override { ++helpRestarts; }
    int helpRestarts = 0;
};

// Fresh fakes, a fresh session and class table, and a temporary program
// folder per test.
class AppTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    QString programFolder() const { return dir_.path(); }
    QString dataFolder() const;

    ScriptedDialogs dialogs;
    TestClock clock;
    SequenceRandom random;
    FakeDisplay display;
    FakeClipboard clipboard;
    FakeSound sound;
    EmptyPictures pictures;

private:
    QTemporaryDir dir_;
    QByteArray savedDataVariable_;
    // The session the screens of a test use, fresh for every test; a
    // program made in a test installs its own over it.
    state::Session session_;
    state::SessionInstall installed_ {session_};

protected:
    PdfPrinter printer {dir_.filePath(QStringLiteral("print.pdf"))};
};

// --- Driving screens as a user does -------------------------------------

// A click with the left mouse button in the middle of the control.
void click(ui::Control* control);
// Types the characters one key at a time through KeyDown and KeyPress;
// "\r" is Enter, "\b" Backspace.
void type(ui::TextBox* box, const QString& keys);
// A left click at a position of the screen in twips; it reaches the control
// that lies there, or the screen itself.
void clickAt(ui::Screen* screen, double xTwips, double yTwips);
// The user moves the bar to v.
void scrollTo(ui::ScrollBar* bar, int v);
// Where the style puts a part of the bar (an arrow, the track beside the
// thumb), in the bar's own device pixels.
QRect scrollBarPart(ui::ScrollBar* bar, QStyle::SubControl part);
// A press and release of the left button at `at` on the bar, in its own
// device pixels, as the user's click.
void pressScrollBar(ui::ScrollBar* bar, QPointF at);
// Lets queued work run: pending events, then the Paint and Activate queue.
void settle();

// AppTest with the nine screens of a fresh stage and the log of the
// Activate and Paint handlers that ran.
class StageTest : public AppTest {
protected:
    void SetUp() override;
    void TearDown() override;
    ui::Screen* screen(ui::ScreenId id) { return stage->screen(id); }

    std::unique_ptr<ui::Stage> stage;
    std::vector<ui::Dispatcher::LogEntry> events;
};

} // namespace testing_support
