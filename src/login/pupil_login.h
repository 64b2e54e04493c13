#pragma once
// The pupil's part of the login screen: the class list, the name list, the
// password, the teacher code, and the self-registration of a class or a
// name.
#include "login/changed_meanwhile.h"
#include "records/class_slots.h"
#include "records/listed_row.h"
#include "state/student_record.h"

#include <QString>

namespace ui {
class TextBox;
}

namespace login {

class LoginScreen;

class PupilLogin {
public:
    explicit PupilLogin(LoginScreen& screen)
        : screen_(screen)
    {
    }

    // The pupil being chosen, until the login hands it to the session.
    const records::ListedPupil& chosen() const { return chosen_; }
    // The password or teacher code typed so far; the box shows stars.
    const QString& typedPassword() const { return typed_; }

    // Events of the pupil's modes.
    void pickClass();
    void pickName();
    void onTeacherModuleClicked();
    void onStopClicked();
    void onEntryKeyPress(int& key);
    void onAddClassOrNameClicked();
    void onClassOrFirstNameKeyDown(int key, int shift);
    void onClassOrFirstNameKeyPress(int& key);
    void onInfixKeyDown(int key, int shift);
    void onLastNameKeyDown(int key, int shift);

private:
    void submitTeacherCode();
    void submitPassword();
    void setFirstPassword(const QString& typed);
    void checkPassword(const QString& typed);
    void logIn();
    void refuseLogin(const QString& text, const QString& title);
    void backToClassList();
    void showNames(records::ClassSlots classSlots);
    void classChangedMeanwhile();
    void pupilChangedMeanwhile(Meanwhile what);
    void clearEntry();
    void leaveSelfRegistration();
    void registerPupil();
    void startRegistration(const QString& caption);
    void showNameBoxes();

    LoginScreen& screen_;
    records::ListedPupil chosen_;
    records::ClassPupils listed_; // the name list's pupils, with their slots
    QString typed_;
    QString pendingClassName_; // a self-registered class, stored with its first pupil
};

// Keeps a class name to what the student file can hold: no "#" at its
// start, at most nine characters. Used by the self-registration and the
// teacher's new class.
void classNameKey(ui::TextBox* box, int& key);

// Tells why a new class cannot be added (records::refusedNewClass: a class
// of its name is there, or no room for another), for the self-registration
// and the teacher's new class alike.
void tellClassRefused(records::AddResult::Kind refusal);

// Whether the teacher or a pupil may start typing a new class: there is room
// for one, in the class table or, where it has none, in the file as it is
// now. False after the box that says there is no room, or after a Cancel or
// a failure.
bool mayStartNewClass();

} // namespace login
