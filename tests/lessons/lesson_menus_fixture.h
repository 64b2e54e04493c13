#pragma once
// The menus and the lesson screen on a stage of their own, with the
// program's own pictures and every chapter registered: a pupil opens a
// subject's sub-menu, reads its chapters and reaches their quizzes.
#include "menus/menu_screens_fixture.h"

#include "lessons/register.h"
#include "menus/catalogue.h"
#include "quiz/quiz_screen.h"
#include "viewer/chapter_registry.h"
#include "viewer/chapter_table.h"
#include "viewer/lesson_screen.h"

#include "platform/picture_store.h"
#include "platform/services.h"

#include <gtest/gtest.h>

namespace menus_test {

class LessonMenusTest : public MenuScreensTest {
protected:
    void SetUp() override
    {
        MenuScreensTest::SetUp();
        // The program's screens, but a lesson screen without the turning and
        // milling tool panels.
        stage = std::make_unique<ui::Stage>([](ui::ScreenId id) -> std::unique_ptr<ui::Screen> {
            if (id == ui::ScreenId::Lesson)
                return std::make_unique<viewer::LessonScreen>();
            return app::makeScreen(id);
        });
        mainMenu = static_cast<menus::MainMenuScreen*>(stage->screen(ui::ScreenId::MainMenu));
        subMenu = static_cast<menus::SubMenuScreen*>(stage->screen(ui::ScreenId::SubMenu));
        login = static_cast<login::LoginScreen*>(stage->screen(ui::ScreenId::Login));
        lesson = static_cast<viewer::LessonScreen*>(stage->screen(ui::ScreenId::Lesson));
        platform::services().pictures = &folder;
        viewer::ChapterRegistry::instance().clear();
        lessons::registerChapters();
    }
    void TearDown() override
    {
        testing_support::settle();
        stage.reset();
        viewer::ChapterRegistry::instance().clear();
        MenuScreensTest::TearDown();
    }

    platform::FolderPictures folder {QStringLiteral(KX_PICTURES_DIR)};
    viewer::LessonScreen* lesson = nullptr;
};

} // namespace menus_test
