#pragma once
// The teacher module on the login screen: the teacher menu, adding and
// deleting classes, the class screen with its pupils, passwords, a new
// teacher code and the merge of another computer's file.
#include "login/changed_meanwhile.h"
#include "records/class_blocks.h"
#include "records/class_results.h"
#include "records/class_slots.h"
#include "records/listed_row.h"
#include "state/student_record.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace ui {
class TextBox;
}

namespace login {

class LoginScreen;

class TeacherModule {
public:
    explicit TeacherModule(LoginScreen& screen)
        : screen_(screen)
    {
    }

    // The pupil the class screen shows.
    const records::ListedPupil& shown() const { return shown_; }
    // What Enter in a name box of the class screen does.
    enum class NameEntry {
        None, // no pupil shown
        Rename, // renames the pupil shown
        NewPupil, // goes on to the next box of the pupil being added
    };
    NameEntry nameEntry() const { return nameEntry_; }

    // The right teacher code was typed: the teacher menu.
    void enter();
    void leaveTeacherModule();
    void DrawClassScreen();

    // Events of the teacher's modes.
    void onAddClassClicked();
    void onDeleteClassClicked();
    void onNextPupilClicked();
    void onPreviousPupilClicked();
    void onDeletePupilClicked();
    void onAddPupilClicked();
    void onLeaveClassClicked();
    void onShowCodeClicked();
    void onChangeCodeClicked();
    void onMergeClicked();
    void onEntryKeyPress(int& key);
    void onNameBoxKeyPress(ui::TextBox* box, int& key);
    void openClassForManaging();
    void deleteChosenClass();
    void manageChosenClass();

private:
    void setTeacherMenuEnabled(bool enabled);
    void tellOfDamage(const records::FileDamage& damage);
    bool takeChosenClass(records::ClassSlots* classSlots);
    bool readShownClass(records::ClassSlots* classSlots);
    void classGone();
    void showClassesNow();
    void showPupil();
    void showPupilAt(const std::optional<records::PupilAsRead>& at);
    void setSlotLabel(int slot);
    records::DeleteClassResult DeleteClass();
    void endClassScreen();
    void renamePupil();
    // What of the pupil shown a change acts on as the screen showed it.
    enum class Shown { Code, Names };
    void changeShownPupil(const std::function<void(state::StudentRecord&)>& change, Shown acted);
    void pupilChangedMeanwhile(Meanwhile what);
    QRect shownPupilArea() const;
    void addPupilHere();
    bool findFirstFreeSlot(int* slot, state::StudentRecord* r);
    void setBrowsingEnabled(bool enabled);
    void startNewPupil(int slot, const state::StudentRecord& r);
    bool typedNamesAcceptable();
    void storeNewPupil();
    void backToBrowsing();
    // Shows the next pupil in the direction of `step` (+1 or -1) from where
    // the pupil shown is now, or says `atEnd` when the shown pupil has the
    // last slot that way and `noneFurther` when no pupil follows.
    void stepToPupil(int step, QStringView onLastSlot, QStringView noneFurther);
    void newClassEntered();
    void newClassRefused(records::AddResult::Kind refusal);
    // The class field of the class being entered, as its heading shows it.
    QString enteredClassHead() const;

    LoginScreen& screen_;
    records::ListedPupil shown_;
    NameEntry nameEntry_ = NameEntry::None;
    // A new class lives here, not in the file, until its first pupil is
    // stored; empty otherwise.
    QString provisionalClass_;
    QString damageTold_; // the damage the teacher was last told of
};

} // namespace login
