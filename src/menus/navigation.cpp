#include "menus/navigation.h"

#include "app/app_state.h"

namespace menus {

std::vector<ButtonSetting> openSubject(int subject)
{
    auto& s = app::KORVANEX1();
    s.currentSubject = subject;
    s.helpStep = 0;
    return subMenuLayout(subject);
}

void leaveSubMenu() { app::KORVANEX1().helpStep = 0; }

void leaveMainMenu() { app::KORVANEX1().helpStep = 0; }

void openResultsTable() { app::KORVANEX1().currentLesson = kResultsTableLesson; }

bool takeOneTimeSetUp()
{
    auto& s = app::KORVANEX1();
    if (s.mainMenuReady != 0)
        return false;
    s.mainMenuReady = 1;
    s.helpStep = 0;
    return true;
}

void mainMenuDrawn() { app::KORVANEX1().skipRepaint = 0; }

void subMenuActivated() { app::KORVANEX1().skipRepaint = 0; }

bool subMenuPaintWanted()
{
    auto& s = app::KORVANEX1();
    if (s.skipRepaint == 0)
        return true;
    s.skipRepaint = 0;
    return false;
}

} // namespace menus
