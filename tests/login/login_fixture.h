#pragma once
// The login screen on a stage of its own, with the student file and the
// settings file in a temporary Data folder, driven as a pupil or teacher
// drives it.
#include "login/login_screen.h"
#include "records/class_table.h"
#include "records/records_fixture.h"
#include "state/session.h"
#include "ui/controls.h"
#include "ui/stage.h"

#include <QApplication>
#include <QKeyEvent>

#include <algorithm>
#include <memory>
#include <vector>

namespace records_testing {

class LoginTest : public RecordsTest {
protected:
    void SetUp() override
    {
        RecordsTest::SetUp();
        makeStage();
    }
    void makeStage()
    {
        stage = std::make_unique<ui::Stage>([](ui::ScreenId id) -> std::unique_ptr<ui::Screen> {
            if (id == ui::ScreenId::Login)
                return std::make_unique<login::LoginScreen>();
            return nullptr;
        });
        login = static_cast<login::LoginScreen*>(stage->screen(ui::ScreenId::Login));
        login->onStopQuestion = [this] { ++stopQuestions; };
    }
    void TearDown() override
    {
        stopWatching();
        testing_support::settle();
        stage.reset();
        RecordsTest::TearDown();
    }

    // The program ended and started again on the same Data folder.
    void restart()
    {
        testing_support::settle();
        stage.reset();
        state::resetSession();
        records::resetClassTable();
        state::resetSession();
        makeStage();
        start();
    }

    // The program's start: the login screen shown, the start picture
    // released by a key, the set-up run.
    void start()
    {
        QKeyEvent* key = new QKeyEvent(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
        QCoreApplication::postEvent(login, key);
        login->show();
        testing_support::settle();
    }

    // A click on row i of the list, as a mouse press selects and reports it.
    void choose(int row)
    {
        ASSERT_TRUE(login->pickList->visible());
        ASSERT_LT(row, login->pickList->listCount());
        login->pickList->rowPressed(row, 1, 0, 0, 0);
        testing_support::settle();
    }
    void click(ui::Control* c)
    {
        testing_support::click(c);
        testing_support::settle();
    }
    void type(ui::TextBox* box, const QString& keys)
    {
        testing_support::type(box, keys);
        testing_support::settle();
    }
    QStringList listRows() const
    {
        QStringList rows;
        for (int i = 0; i < login->pickList->listCount(); ++i)
            rows << login->pickList->list(i).trimmed();
        return rows;
    }
    // How often a box said `text`.
    int timesShown(QStringView text) const
    {
        return int(std::count_if(dialogs.shown().begin(), dialogs.shown().end(),
            [&](const testing_support::DialogRecord& box) { return box.text == text; }));
    }
    // From here on every box goes on to `dialogs`, and at each, while it
    // stands, listAtBox notes the rows of the list behind it ("no list"
    // where the list is hidden) and watching->freeAtBox whether another copy
    // could have the student file. stopWatching() ends it.
    void watchTheListAtEachBox()
    {
        listAtBox.clear();
        watching = std::make_unique<FileWatchingDialogs>(
            [this] {
                listAtBox.push_back(login->pickList->visible() ? listRows() : QStringList {"no list"});
                return fileFreeForOthers();
            },
            &dialogs);
        platform::services().dialogs = watching.get();
    }
    void stopWatching() { platform::services().dialogs = &dialogs; }
    QString lastMessage() const { return dialogs.shown().empty() ? QString() : dialogs.shown().back().text; }
    QString lastTitle() const { return dialogs.shown().empty() ? QString() : dialogs.shown().back().title; }
    void writeSettingsFile(const QByteArray& bytes)
    {
        QFile f(QDir(dataFolder()).filePath(QStringLiteral("korvanex.ini")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }

    std::unique_ptr<ui::Stage> stage;
    login::LoginScreen* login = nullptr;
    int stopQuestions = 0;
    std::vector<QStringList> listAtBox; // see watchTheListAtEachBox
    std::unique_ptr<FileWatchingDialogs> watching;
};

} // namespace records_testing
