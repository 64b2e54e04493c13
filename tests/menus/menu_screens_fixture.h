#pragma once
// The program's screens on a stage of their own, with a logged-in pupil whose quiz results each test chooses, driven as
// the pupil drives them.
#include "app/screen_id.h"
#include "login/login_screen.h"
#include "menu_test_support.h"
#include "menus/main_menu_screen.h"
#include "menus/sub_menu_screen.h"
#include "records/class_table.h"
#include "records/pupil_session.h"
#include "records/records_fixture.h"
#include "state/shared_texts.h"
#include "ui/canvas.h"
#include "ui/controls.h"
#include "ui/palette.h"
#include "ui/stage.h"

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace menus_test {

class MenuScreensTest : public records_testing::RecordsTest {
protected:
    void SetUp() override
    {
        RecordsTest::SetUp();
        stage = std::make_unique<ui::Stage>(&app::makeScreen);
        mainMenu = static_cast<menus::MainMenuScreen*>(stage->screen(ui::ScreenId::MainMenu));
        subMenu = static_cast<menus::SubMenuScreen*>(stage->screen(ui::ScreenId::SubMenu));
        login = static_cast<login::LoginScreen*>(stage->screen(ui::ScreenId::Login));
    }
    void TearDown() override
    {
        testing_support::settle();
        stage.reset();
        RecordsTest::TearDown();
    }

    // A pupil of class "3A" with the given quizzes taken, as the login
    // leaves the state, and the main menu shown.
    void openMainMenu(const std::set<int>& done = {})
    {
        state::StudentRecord piet = recordWithDone(done);
        piet.setFirstName(QStringLiteral("Piet"));
        piet.setNameInfix(QStringLiteral("van"));
        piet.setLastName(QStringLiteral("Dijk"));
        records::writableClassTable().names[1] = QStringLiteral("#3A");
        records::writableClassTable().count = 1;
        // He alone in his class, as the login read it.
        records::PupilSession().logIn({{1, QStringLiteral("#3A")}, records::asRead({1, piet}, {{1, piet}})});
        mainMenu->show();
        testing_support::settle();
    }
    void openSubMenu(int subject, const std::set<int>& done = {})
    {
        openMainMenu(done);
        click(mainMenu->rowButton(subject - 1));
    }
    void click(ui::Control* c)
    {
        testing_support::click(c);
        testing_support::settle();
    }

    static QColor pixelAt(ui::Screen* s, double xTwips, double yTwips)
    {
        return s->canvas().pixel(ui::px(xTwips), ui::px(yTwips));
    }

    std::string mainMenuMarksOnScreen() { return menus_test::mainMenuMarksOnScreen(mainMenu); }
    // The sub-menu's visible lesson buttons, top to bottom.
    std::vector<ui::CommandButton*> lessonButtons() const
    {
        std::vector<ui::CommandButton*> shown;
        for (int n : {1, 2, 3, 4, 5, 6, 9})
            if (subMenu->button(n)->visible())
                shown.push_back(subMenu->button(n));
        std::sort(shown.begin(), shown.end(), [](auto* a, auto* b) { return a->top() < b->top(); });
        return shown;
    }
    std::string subMenuMarksOnScreen()
    {
        std::vector<int> tops;
        for (auto* b : lessonButtons())
            tops.push_back(int(b->top()));
        return menus_test::marksOnScreen(subMenu, 2985, tops);
    }
    // '1' for an enabled lesson button, '0' for a disabled one, top to bottom.
    std::string enabledLessonButtons() const
    {
        std::string s;
        for (auto* b : lessonButtons())
            s += b->enabled() ? '1' : '0';
        return s;
    }
    // The visible "Vorige menu" button of a screen.
    static ui::CommandButton* previousMenuButton(const ui::Screen* s)
    {
        for (const auto& c : s->controls())
            if (auto* b = dynamic_cast<ui::CommandButton*>(c.get());
                b && b->visible() && b->caption() == state::kPreviousMenuCaption)
                return b;
        return nullptr;
    }
    QString lastMessage() const { return dialogs.shown().empty() ? QString() : dialogs.shown().back().text; }

    std::unique_ptr<ui::Stage> stage;
    menus::MainMenuScreen* mainMenu = nullptr;
    menus::SubMenuScreen* subMenu = nullptr;
    login::LoginScreen* login = nullptr;
};

} // namespace menus_test
