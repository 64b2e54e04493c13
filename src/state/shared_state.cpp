#include "state/shared_state.h"

#include "state/session.h"

namespace state {

namespace {
SharedState g_state;
}

SharedState& shared() { return g_state; }

void resetState()
{
    g_state = SharedState {};
    resetSession();
}

} // namespace state
