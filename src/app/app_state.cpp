#include "app/app_state.h"

namespace app {

namespace {
AppState g_state;
}

AppState& KORVANEX1() { return g_state; }

void resetState() { g_state = AppState{}; }

} // namespace app
