#include "menus/navigation.h"

#include "state/session.h"
#include "state/shared_state.h"

namespace menus {

std::vector<ButtonSetting> openSubject(int subject)
{
    auto& s = state::shared();
    state::session().subject = subject;
    s.menus.helpStep = 0;
    return subMenuLayout(subject);
}

void leaveSubMenu() { state::shared().menus.helpStep = 0; }

void leaveMainMenu() { state::shared().menus.helpStep = 0; }

void openResultsTable() { state::session().lesson = kResultsTableLesson; }

bool takeOneTimeSetUp()
{
    auto& s = state::shared();
    if (s.menus.mainMenuReady != 0)
        return false;
    s.menus.mainMenuReady = 1;
    s.menus.helpStep = 0;
    return true;
}

void mainMenuDrawn() { state::shared().display.skipRepaint = 0; }

void subMenuActivated() { state::shared().display.skipRepaint = 0; }

bool subMenuPaintWanted()
{
    auto& s = state::shared();
    if (s.display.skipRepaint == 0)
        return true;
    s.display.skipRepaint = 0;
    return false;
}

} // namespace menus
