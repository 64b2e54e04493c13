#include "menus/navigation.h"

#include "state/session.h"

namespace menus {

std::vector<ButtonSetting> openSubject(int subject)
{
    state::session().subject = subject;
    return subMenuLayout(subject);
}

void openResultsTable() { state::session().lesson = kResultsTableLesson; }

} // namespace menus
