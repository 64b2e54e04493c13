#pragma once
// The running program: the stage with its nine screens, the start-up and
// the end.
#include "app/backdrop.h"
#include "state/session.h"
#include "ui/stage.h"

#include <QString>

namespace app {

class Program {
public:
    Program();

    ui::Stage& stage() { return stage_; }
    Backdrop& backdrop() { return *backdrop_; }

    // Runs Backdrop's start-up as the first handler of the run. False when the
    // program's faces or the Data folder cannot be used: the user was told,
    // and the program ends.
    bool start(const QString& commandLine);

    // The stop question of the login screen; Yes ends the program.
    void askStop();
    // Puts the display back (unless "RA") and leaves the event loop.
    void end();

private:
    // Before the stage: the screens use the session from their first
    // handler on.
    state::Session session_;
    state::SessionInstall installed_ {session_};
    ui::Stage stage_;
    Backdrop* backdrop_;
};

} // namespace app
