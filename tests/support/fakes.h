#pragma once
// Test stand-ins for the machine seams, and a fixture that installs fresh
// ones for every test.
#include "app/app_state.h"
#include "platform/program_folder.h"
#include "platform/services.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <deque>
#include <variant>
#include <vector>

namespace testing_support {

struct DialogRecord {
    enum Kind { Message, Input } kind;
    QString text;
    int style;
    QString title;
};

// Answers message and input boxes from a script and records every box.
// An OK-only box needs no script; a box with a choice and no scripted answer
// fails the test.
class ScriptedDialogs : public platform::DialogService {
public:
    void answer(int code) { script_.push_back(code); }
    void answerInput(std::optional<QString> text) { script_.push_back(std::move(text)); }

    int msgBox(const QString& text, int style, const QString& title) override;
    std::optional<QString> inputBox(const QString& prompt, const QString& title,
                                    const QString& defaultText) override;

    const std::vector<DialogRecord>& shown() const { return shown_; }
    bool scriptDone() const { return script_.empty(); }

private:
    std::deque<std::variant<int, std::optional<QString>>> script_;
    std::vector<DialogRecord> shown_;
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
    std::vector<double> values{0.5};
    double uniform() override;

private:
    size_t next_ = 0;
};

class FakeDisplay : public platform::Display {
public:
    QSize size{640, 480};
    std::deque<int> results; // scripted changeMode answers; 0 when empty
    std::vector<QSize> requests;
    int restarts = 0;
    QSize deviceSize() override { return size; }
    int changeMode(int width, int height) override;
    void requestRestart() override { ++restarts; }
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

// Fresh fakes, a fresh shared state and a temporary program folder per test.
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
};

} // namespace testing_support
