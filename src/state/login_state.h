#pragma once
// A group of the shared state; state/shared_state.h gathers them.
#include "state/login_mode.h"

#include <QString>

namespace state {

// The login screen and the teacher module.
struct LoginState {
    LoginMode loginMode = LoginMode::StartPicture;
    int studentEditMode = 0; // teacher module: 1 rename, 2 password reset, 3 delete
    int noStudentData = 0; // 1 while the student file holds no class
    QString typedPassword; // characters typed so far; the box shows stars
};

} // namespace state
