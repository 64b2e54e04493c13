#pragma once
// The cutting-speed screen, the sub-menu and the reference tables screen on
// a stage of their own, opened as the pupil opens them: a subject's lesson
// button, then the screen shown.
#include "support/fakes.h"

#include "menus/lesson_preparation.h"
#include "speed/speed_screen.h"
#include "tables/tables_screen.h"

#include "state/session.h"
#include "ui/canvas.h"
#include "ui/controls.h"
#include "ui/dispatcher.h"
#include "ui/palette.h"
#include "ui/stage.h"

#include <QHash>

#include <memory>

namespace speed_test {

// Pictures by name, of a size the test chooses; any other name is missing.
class TestPictures : public platform::PictureStore {
public:
    QHash<QString, QSize> sizes; // pixels
    QImage load(const QString& name) override
    {
        const auto it = sizes.find(name.toLower());
        if (it == sizes.end())
            return {};
        QImage img(*it, QImage::Format_RGB32);
        img.fill(Qt::darkYellow);
        return img;
    }
};

class SpeedTest : public testing_support::AppTest {
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        platform::services().pictures = &pics;
        pics.sizes.insert(QStringLiteral("ruimklma.bmp"), QSize(236, 36));
        pics.sizes.insert(QStringLiteral("tap1e.bmp"), QSize(100, 40));
        pics.sizes.insert(QStringLiteral("schbeves.bmp"), QSize(120, 60));
        pics.sizes.insert(QStringLiteral("losspass.bmp"), QSize(200, 100));
        stage = std::make_unique<ui::Stage>([](ui::ScreenId id) -> std::unique_ptr<ui::Screen> {
            switch (id) {
            case ui::ScreenId::Speed:
                return std::make_unique<speed::SpeedScreen>();
            case ui::ScreenId::Tables:
                return std::make_unique<tables::TablesScreen>();
            case ui::ScreenId::SubMenu:
                return std::make_unique<testing_support::SubMenuStandIn>();
            default:
                return nullptr;
            }
        });
        speed = static_cast<speed::SpeedScreen*>(stage->screen(ui::ScreenId::Speed));
        tables = static_cast<tables::TablesScreen*>(stage->screen(ui::ScreenId::Tables));
        under = stage->screen(ui::ScreenId::SubMenu);
        under->show();
        testing_support::settle();
    }
    void TearDown() override
    {
        testing_support::settle();
        stage.reset();
        AppTest::TearDown();
    }

    // The sub-menu's lesson button `button` of `subject`, as the pupil clicks it.
    void open(int subject, int button)
    {
        state::session().subject = state::subjectAt(subject);
        const menus::LessonEntry* entry = menus::openLesson(state::subjectAt(subject), button, *stage);
        ASSERT_NE(entry, nullptr);
        stage->screen(menus::targetScreen(entry->screen))->show();
        testing_support::settle();
    }

    QImage shot() const { return speed->canvas().display().copy(); }
    // The open chapter stands on `page` as drawn.
    void standOn(int page)
    {
        speed->openAt(page);
        speed->pageDrawn();
    }

    TestPictures pics;
    std::unique_ptr<ui::Stage> stage;
    speed::SpeedScreen* speed = nullptr;
    tables::TablesScreen* tables = nullptr;
    ui::Screen* under = nullptr;
};

} // namespace speed_test
