#pragma once
// The demonstration screen on a stage of its own, over a stand-in for the
// screen that opened it, with the program's own pictures and the canvas's
// draw log.
#include "machining/machining_screen.h"
#include "support/fakes.h"

#include "platform/picture_store.h"
#include "state/session.h"
#include "ui/canvas.h"
#include "ui/controls.h"
#include "ui/palette.h"
#include "ui/stage.h"

#include <QCoreApplication>
#include <QMouseEvent>

#include <memory>
#include <vector>

namespace machining_test {

class MachiningTest : public testing_support::AppTest {
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        platform::services().pictures = &folder;
        stage = std::make_unique<ui::Stage>([](ui::ScreenId id) -> std::unique_ptr<ui::Screen> {
            if (id == ui::ScreenId::Machining)
                return std::make_unique<machining::MachiningScreen>();
            return nullptr;
        });
        machining = static_cast<machining::MachiningScreen*>(stage->screen(ui::ScreenId::Machining));
        stage->screen(ui::ScreenId::MainMenu)->show();
        testing_support::settle();
        machining->canvas().setDrawLog(&log);
    }
    void TearDown() override
    {
        testing_support::settle();
        machining->canvas().setDrawLog(nullptr);
        stage.reset();
        AppTest::TearDown();
    }

    // Shows the screen on the page of `chapter`, as its opener leaves it.
    void open(state::ChapterId chapter)
    {
        state::session().chapter = chapter;
        machining->show();
        testing_support::settle();
    }
    void click(ui::Control* c)
    {
        testing_support::click(c);
        testing_support::settle();
    }
    // A press on a control whatever its state: what a user's click would send.
    static void press(ui::Control* c)
    {
        QWidget* w = c->widget();
        const QPointF at(w->width() / 2.0, w->height() / 2.0);
        QMouseEvent down(
            QEvent::MouseButtonPress, at, w->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QMouseEvent up(
            QEvent::MouseButtonRelease, at, w->mapToGlobal(at), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(w, &down);
        QCoreApplication::sendEvent(w, &up);
    }

    // The texts printed since the log was last cleared.
    std::vector<ui::DrawRecord> texts() const
    {
        std::vector<ui::DrawRecord> out;
        for (const ui::DrawRecord& r : log)
            if (r.kind == ui::DrawRecord::Text)
                out.push_back(r);
        return out;
    }
    QStringList textStrings() const
    {
        QStringList out;
        for (const ui::DrawRecord& r : texts())
            out << r.text;
        return out;
    }
    static QImage picture(const char* name)
    {
        return platform::FolderPictures(QStringLiteral(KX_PICTURES_DIR)).load(QString::fromLatin1(name));
    }
    QColor pixelAt(double xTwips, double yTwips) const
    {
        return machining->canvas().pixel(ui::px(xTwips), ui::px(yTwips));
    }

    platform::FolderPictures folder {QStringLiteral(KX_PICTURES_DIR)};
    std::unique_ptr<ui::Stage> stage;
    machining::MachiningScreen* machining = nullptr;
    std::vector<ui::DrawRecord> log;
};

} // namespace machining_test
