/*
 * Button effects on the session: openSubject records the subject and returns its sub-menu layout,
 * and openResultsTable switches the chapter.
 */
#include "menus/navigation.h"

#include "state/session.h"

namespace menus {

std::vector<ButtonSetting> openSubject(state::Subject subject)
{
    state::session().subject = subject;
    return subMenuLayout(subject);
}

void openResultsTable() { state::session().chapter = state::ChapterId::ResultsTable; }

} // namespace menus
