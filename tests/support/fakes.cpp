#include "support/fakes.h"

#include <QCoreApplication>
#include <QDir>

namespace testing_support {

int ScriptedDialogs::msgBox(const QString& text, int style, const QString& title)
{
    shown_.push_back({DialogRecord::Message, text, style, title});
    if (!script_.empty() && std::holds_alternative<int>(script_.front())) {
        const int code = std::get<int>(script_.front());
        script_.pop_front();
        return code;
    }
    if ((style & 7) == 0)
        return 1;
    ADD_FAILURE() << "unscripted message box with a choice: " << text.toStdString();
    return 2;
}

std::optional<QString> ScriptedDialogs::inputBox(const QString& prompt, const QString& title,
                                                 const QString&)
{
    shown_.push_back({DialogRecord::Input, prompt, 0, title});
    if (!script_.empty() && std::holds_alternative<std::optional<QString>>(script_.front())) {
        auto answer = std::get<std::optional<QString>>(script_.front());
        script_.pop_front();
        return answer;
    }
    ADD_FAILURE() << "unscripted input box: " << prompt.toStdString();
    return std::nullopt;
}

void TestClock::wait(double seconds)
{
    if (seconds > 0)
        t_ += seconds;
    QCoreApplication::processEvents();
}

double SequenceRandom::uniform()
{
    const double v = values[next_ % values.size()];
    ++next_;
    return v;
}

int FakeDisplay::changeMode(int width, int height)
{
    requests.push_back({width, height});
    int r = 0;
    if (!results.empty()) {
        r = results.front();
        results.pop_front();
    }
    if (r == 0)
        size = {width, height};
    return r;
}

void AppTest::SetUp()
{
    ASSERT_TRUE(dir_.isValid());
    platform::ProgramFolder::setForTesting(dir_.path());
    platform::install({&dialogs, &clock, &random, &display, &clipboard, &sound, &pictures});
    app::resetState();
}

void AppTest::TearDown()
{
    platform::ProgramFolder::setForTesting(QString());
    platform::install({});
}

QString AppTest::dataFolder() const { return QDir(dir_.path()).filePath(QStringLiteral("Data")); }

} // namespace testing_support
