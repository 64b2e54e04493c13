#include "state/session.h"

#include <QtGlobal>

namespace state {

namespace {
Session* g_installed = nullptr;
} // namespace

Session& session()
{
    Q_ASSERT_X(g_installed, "state::session", "no session installed");
    return *g_installed;
}

void resetSession()
{
    if (g_installed)
        *g_installed = Session {};
}

SessionInstall::SessionInstall(Session& owned)
    : previous_(g_installed)
{
    g_installed = &owned;
}

SessionInstall::~SessionInstall() { g_installed = previous_; }

} // namespace state
