#pragma once
// What the screens share about the pupil's place in the program: the
// subject and the chapter open. The program owns it (app::Program) and
// installs it for the screens; a test installs its own. Each field has one
// writer, named beside it.
namespace state {

struct Session {
    // 1 "Draaien" .. 5 "Passingen". Writer: menus, when a subject's sub-menu
    // opens.
    int subject = 0;
    // The chapter or table code within the subject; 16 the results table.
    // Writer: menus, when a lesson or the results table opens.
    int lesson = 0;
};

// The installed session. There is always one while screens run: the
// program's, or a test's.
Session& session();

// The installed session, if any, back to its values at start (tests).
void resetSession();

// Installs `owned` for as long as it lives, and puts back what was
// installed before.
class SessionInstall {
public:
    explicit SessionInstall(Session& owned);
    ~SessionInstall();
    SessionInstall(const SessionInstall&) = delete;
    SessionInstall& operator=(const SessionInstall&) = delete;

private:
    Session* previous_;
};

} // namespace state
