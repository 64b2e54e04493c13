#pragma once
// The program's shared state: one record that every screen reads and writes,
// in groups by owner, each group in a header of its own. Each field's
// behaviour belongs to the screen that owns it; there stand its type and its
// value at start. A field is added by the work that first needs it.
#include "state/display_state.h"
#include "state/lesson_state.h"
#include "state/login_state.h"
#include "state/menu_state.h"
#include "state/quiz_state.h"

namespace state {

struct SharedState {
    LoginState login;
    MenuState menus;
    DisplayState display;
    LessonState lesson;
    QuizState quiz;
};

// The one shared instance.
SharedState& shared();
// Back to the values at start, the installed session's too (tests).
void resetState();

} // namespace state
