// The pupil's login on the login screen: class list, name list, password,
// the teacher code, and the self-registration of a class or a name.
#include "login/pupil_login.h"

#include "login/login_screen.h"

#include "content/results_model.h"
#include "login/login_texts.h"
#include "platform/cp1252.h"
#include "platform/fixed_text.h"
#include "platform/services.h"
#include "records/class_head.h"
#include "records/class_table.h"
#include "records/password_field.h"
#include "records/pupil_session.h"
#include "records/record_codec.h"
#include "records/records_texts.h"
#include "records/settings_file.h"
#include "records/student_file.h"
#include "state/shared_texts.h"
#include "ui/controls.h"
#include "ui/dispatcher.h"
#include "ui/stage.h"

namespace login {

using namespace records;

namespace {

void message(const QString& text, const QString& title = {})
{
    platform::dialogs().msgBox(text, platform::MsgBox::OkOnly, title);
}

} // namespace

// The class chosen is no longer in its block (another computer deleted it,
// and the last class took its place): the user sees the classes as they
// are now, and then is told.
void PupilLogin::classChangedMeanwhile()
{
    clearEntry();
    screen_.teacherModuleButton->setEnabled(true);
    screen_.ResetLoginScreen();
    screen_.canvas().cls();
    screen_.RedrawScreen();
    tellChangedMeanwhile(screen_);
}

// The pupil chosen is no longer as the name list showed him (another
// computer deleted or renamed him, or set his code), or the rule cannot
// tell whether a record of his names is he: the pupil sees the names of his
// class as they are now, and then is told. A class gone as well is told
// once, with the class list.
void PupilLogin::pupilChangedMeanwhile(Meanwhile what)
{
    // Gone or changed, he picks again from the names as they are now and
    // sees there whether his own still stands: the box says to try again.
    // Where a name there may be his or another child's, it sends him to the
    // teacher.
    clearEntry();
    ClassSlots classSlots;
    if (!wasRead(
            readListedClass(chosen_.inClass, &classSlots), [this](Meanwhile) { classChangedMeanwhile(); },
            [this] { backToClassList(); }))
        return;
    showNames(std::move(classSlots));
    tellChangedMeanwhile(screen_, what);
}

void PupilLogin::clearEntry()
{
    screen_.entryBox->setVisible(false);
    screen_.entryBox->setText(QString());
    typed_.clear();
}

// After a cancelled or failed read: the class list again, nothing changed.
void PupilLogin::backToClassList()
{
    screen_.setMode(LoginMode::PickClass);
    typed_.clear();
    screen_.entryBox->setText(QString());
    screen_.entryBox->setVisible(false);
    screen_.teacherModuleButton->setEnabled(true);
    screen_.addClassOrNameButton->setCaption(texts::kAddClassCaption.toString());
    screen_.fillClassList(LoginScreen::ClassListFor::Pupils);
    screen_.pickList->setVisible(true);
    screen_.pickList->setFocus();
    screen_.refresh();
}

void PupilLogin::pickClass()
{
    const std::optional<ListedClass> picked = screen_.chosenClass();
    if (!picked)
        return;
    // The class list may have stood for hours: the names shown are those of
    // the class picked, or none.
    ClassSlots classSlots;
    if (!wasRead(readListedClass(*picked, &classSlots), [this](Meanwhile) { classChangedMeanwhile(); }))
        return; // after a Cancel the class list stays as it was
    chosen_.inClass = *picked;
    showNames(std::move(classSlots));
}

// The name list of the class chosen, as just read.
void PupilLogin::showNames(ClassSlots classSlots)
{
    screen_.pickList->setVisible(false);
    screen_.teacherModuleButton->setEnabled(false);
    screen_.addClassOrNameButton->setCaption(texts::kAddNameCaption.toString());
    screen_.setMode(LoginMode::PickName);
    screen_.DrawPrompt();

    screen_.pickList->clear();
    // Every pupil of the class, also those after a free slot that damage
    // left between them.
    listed_ = std::move(classSlots).pupils();
    for (const SlotRecord& row : listed_)
        screen_.pickList->addItem(content::pupilListRow(row.record));
    ui::skipNextRepaint(screen_);
    screen_.pickList->setVisible(true);
    screen_.pickList->setFocus();
}

void PupilLogin::pickName()
{
    const int row = screen_.pickList->listIndex();
    if (row < 0 || row >= listed_.size())
        return;
    // The list may have stood while another computer deleted a pupil before
    // this one: he then stands a slot higher. The row's pupil is read where
    // he is now, or none.
    const ListedPupil picked = listedPupil(chosen_.inClass, listed_, row);
    screen_.setMode(LoginMode::StudentPassword);
    screen_.pickList->setVisible(false);

    PupilAsRead now;
    if (!wasRead(
            readListedPupil(picked, &now), [this](Meanwhile what) { pupilChangedMeanwhile(what); }, [this] { backToClassList(); }))
        return;
    chosen_ = picked;
    chosen_.movedTo(now);
    const state::StudentRecord& r = chosen_.record;

    // Nobody knows a damaged password: whoever typed one now would take the
    // pupil's results. The teacher wipes it first.
    if (passwordDamaged(r)) {
        refuseLogin(texts::kPasswordDamaged.toString(), QString());
        return;
    }
    if (!hasPassword(chosen_.record)) {
        message(texts::kPasswordInstruction.toString(), texts::kPasswordInstructionTitle.toString());
    }
    typed_.clear();
    screen_.entryBox->setText(QString());
    screen_.entryBox->setVisible(true);
    screen_.entryBox->setEnabled(true);
    screen_.entryBox->setFocus();
    screen_.DrawPrompt();
}

void PupilLogin::onTeacherModuleClicked()
{
    if (screen_.mode() == LoginMode::TeacherCode) {
        screen_.entryBox->setFocus();
        return;
    }
    // The teacher code: typed into the password box, echoed as stars.
    screen_.pickList->setVisible(false);
    screen_.helpButton->setVisible(false);
    screen_.addClassOrNameButton->setVisible(false);
    typed_.clear();
    screen_.entryBox->setText(QString());
    screen_.entryBox->setVisible(true);
    screen_.entryBox->setEnabled(true);
    screen_.setMode(LoginMode::TeacherCode);
    screen_.entryBox->setFocus();
    screen_.DrawPrompt();
}

// Stop on the name list, the password, the code or a registration: back to
// the class list.
void PupilLogin::onStopClicked()
{
    switch (screen_.mode()) {
    case LoginMode::PickName:
    case LoginMode::StudentPassword:
    case LoginMode::TeacherCode:
        screen_.pickList->setVisible(false);
        screen_.entryBox->setVisible(false);
        // What was typed so far must not become the start of the next entry.
        screen_.entryBox->setText(QString());
        typed_.clear();
        screen_.teacherModuleButton->setEnabled(true);
        screen_.screenReady = 0;
        break;
    case LoginMode::RegisterClass:
        screen_.pickList->setEnabled(true);
        screen_.teacherModuleButton->setEnabled(true);
        screen_.classOrFirstNameLabel->setVisible(false);
        screen_.classOrFirstNameBox->setVisible(false);
        screen_.addClassOrNameButton->setCaption(texts::kAddClassCaption.toString());
        if (screen_.settings_.studentsMayRegister != 0)
            screen_.addClassOrNameButton->setEnabled(true);
        screen_.setMode(LoginMode::PickClass);
        screen_.RedrawScreen();
        break;
    case LoginMode::RegisterName:
        leaveSelfRegistration();
        screen_.ResetLoginScreen();
        screen_.RedrawScreen();
        break;
    default:
        break;
    }
}

// The password box in the password and teacher code modes.
void PupilLogin::onEntryKeyPress(int& key)
{
    if (key == 13 && !screen_.entryBox->text().isEmpty()) {
        key = 0;
        if (screen_.mode() == LoginMode::TeacherCode)
            submitTeacherCode();
        else
            submitPassword();
        return;
    }
    if (key == 8) {
        if (!screen_.entryBox->text().isEmpty()) {
            screen_.entryBox->setText(QString());
            typed_.clear();
        }
        key = 0;
        return;
    }
    // Enter on an empty box and other control keys are no part of a
    // password; a character the student file cannot hold is refused.
    if (!acceptableNameKey(key)) {
        if (key >= 32)
            platform::services().sound->beep();
        key = 0;
        return;
    }
    typed_ += platform::cp1252::toUnicode(static_cast<unsigned char>(key));
    key = '*';
}

void PupilLogin::submitTeacherCode()
{
    // Without the settings file no code is right or wrong.
    const bool checkable = retryReadingSettings(&screen_.settings_);
    if (checkable && platform::upperSameLength(screen_.settings_.teacherCode) == platform::upperSameLength(typed_)
        && !screen_.settings_.teacherCode.isEmpty()) {
        typed_.clear();
        screen_.teacher_.enter();
        return;
    }
    message(checkable ? texts::kWrongPassword.toString() : teacherCodeUncheckableText());
    if (records::classTable().noStudentData != 1)
        screen_.pickList->setVisible(true);
    screen_.entryBox->setVisible(false);
    screen_.entryBox->setText(QString());
    typed_.clear();
    screen_.setMode(LoginMode::PickClass);
}

// The pupil may have been renamed, deleted or moved elsewhere since the
// name was chosen: only the same pupil logs in, where he is now.
void PupilLogin::submitPassword()
{
    const QString typed = typed_;
    typed_.clear();
    if (!hasPassword(chosen_.record))
        setFirstPassword(typed);
    else
        checkPassword(typed);
}

// First login: the password is set, unless another computer set one, or
// changed the pupil or his class, meanwhile.
void PupilLogin::setFirstPassword(const QString& typed)
{
    ListedPupil pupil = chosen_;
    pupil.codeShown = true; // he was asked for a first code: he had none
    PupilAsRead written;
    // After a Cancel or a failure nothing was read or written.
    if (!wasWritten(
            changeListedPupil(
                pupil, [&](state::StudentRecord& now) { now.setPassword(passwordFieldFor(typed)); }, &written),
            [this](Meanwhile what) { pupilChangedMeanwhile(what); }, [this] { backToClassList(); }))
        return;
    chosen_.movedTo(written);
    logIn();
}

void PupilLogin::checkPassword(const QString& typed)
{
    // He was asked for the code he has: one the teacher wiped or another
    // computer changed meanwhile is no longer his to type.
    ListedPupil pupil = chosen_;
    pupil.codeShown = true;
    PupilAsRead now;
    if (!wasRead(
            readListedPupil(pupil, &now), [this](Meanwhile what) { pupilChangedMeanwhile(what); }, [this] { backToClassList(); }))
        return;
    chosen_.movedTo(now);
    if (passwordDamaged(chosen_.record))
        refuseLogin(texts::kPasswordDamaged.toString(), QString());
    else if (passwordMatches(chosen_.record, typed))
        logIn();
    else
        refuseLogin(texts::kWrongPassword.toString(), texts::kWrongPasswordTitle.toString());
}

// The chosen pupil's session starts and the main menu opens; the login
// screen waits on its class list.
void PupilLogin::logIn()
{
    screen_.teacherModuleButton->setEnabled(true);
    screen_.entryBox->setVisible(false);
    screen_.entryBox->setText(QString());
    screen_.setMode(LoginMode::PickClass);
    screen_.screenReady = 0;
    state::session().classmates = listed_.records();
    records::PupilSession().logIn(chosen_);
    screen_.stage()->screen(ui::ScreenId::MainMenu)->show();
}

// The message, then the class list read anew.
void PupilLogin::refuseLogin(const QString& text, const QString& title)
{
    message(text, title);
    screen_.teacherModuleButton->setEnabled(true);
    screen_.entryBox->setVisible(false);
    screen_.entryBox->setText(QString());
    screen_.ResetLoginScreen();
}

// --- self-registration ---

void PupilLogin::onAddClassOrNameClicked()
{
    if (screen_.mode() == LoginMode::PickClass) {
        if (!mayStartNewClass())
            return;
        startRegistration(texts::kClassNameLabel.toString());
        screen_.setMode(LoginMode::RegisterClass);
        return;
    }
    if (screen_.mode() != LoginMode::PickName)
        return;

    // Whether the class has room; the slot itself is taken when the name is
    // stored, so two pupils registering at once do not meet in one slot.
    ClassSlots classSlots;
    if (!wasRead(readListedClass(chosen_.inClass, &classSlots), [this](Meanwhile) { classChangedMeanwhile(); }))
        return;
    const int slot = classSlots.firstFree();
    if (slot == 0) {
        chosen_.slot = state::kSlotsPerClass;
        message(texts::kClassFull.toString());
        return;
    }
    chosen_.slot = slot;
    chosen_.record = classSlots.at(slot);
    startRegistration(texts::kFirstNameLabel.toString());
    showNameBoxes();
}

// The list and the buttons rest while a pupil types; the first box asks for
// what `caption` says.
void PupilLogin::startRegistration(const QString& caption)
{
    screen_.pickList->setEnabled(false);
    screen_.teacherModuleButton->setEnabled(false);
    screen_.addClassOrNameButton->setEnabled(false);
    screen_.classOrFirstNameLabel->setCaption(caption);
    screen_.classOrFirstNameLabel->setVisible(true);
    screen_.classOrFirstNameBox->setText(QString());
    screen_.classOrFirstNameBox->setVisible(true);
    screen_.classOrFirstNameBox->setFocus();
}

// The first box takes the first name; infix and last name join it.
void PupilLogin::showNameBoxes()
{
    screen_.classOrFirstNameLabel->setCaption(texts::kFirstNameLabel.toString());
    screen_.classOrFirstNameBox->setText(QString());
    screen_.classOrFirstNameBox->setFocus();
    screen_.infixLabel->setVisible(true);
    screen_.infixBox->setText(QString());
    screen_.infixBox->setVisible(true);
    screen_.lastNameLabel->setVisible(true);
    screen_.lastNameBox->setText(QString());
    screen_.lastNameBox->setVisible(true);
    screen_.setMode(LoginMode::RegisterName);
}

void classNameKey(ui::TextBox* box, int& key)
{
    if (key < 32)
        return;
    // "#" opens a class head in the file and may not start a name, also not
    // after blanks: the name is stored without them.
    if (!acceptableNameKey(key) || (key == records::kClassMark.unicode() && box->text().trimmed().isEmpty())) {
        platform::services().sound->beep();
        key = 0;
        return;
    }
    // The file keeps nine characters: a tenth replaces the ninth.
    if (box->text().size() >= records::kClassNameChars) {
        message(texts::kAtMostNine.toString());
        box->setText(box->text().left(records::kClassNameChars - 1));
    }
}

void tellClassRefused(records::AddResult::Kind refusal)
{
    message(refusal == records::AddResult::ClassExists ? texts::kClassExists.toString() : tooManyClassesText());
}

bool mayStartNewClass()
{
    if (roomForAnotherClass(records::classTable()))
        return true;
    // The class table may be hours old: a class deleted elsewhere since
    // makes room.
    ClassTable now;
    if (readClassTable(&now) != FileResult::Ok)
        return false;
    if (roomForAnotherClass(now))
        return true;
    tellClassRefused(AddResult::TooManyClasses);
    return false;
}

void PupilLogin::onClassOrFirstNameKeyPress(int& key)
{
    if (key < 32)
        return;
    if (screen_.mode() == LoginMode::RegisterClass) {
        classNameKey(screen_.classOrFirstNameBox, key);
        return;
    }
    if (!acceptableNameKey(key) || freeSlotMarkKey(key)) {
        // The mark in a first name would mark the slot as free.
        if (freeSlotMarkKey(key))
            message(texts::kNoStarInFirstName.toString());
        else
            platform::services().sound->beep();
        key = 0;
    }
}

void PupilLogin::onClassOrFirstNameKeyDown(int key, int)
{
    if (screen_.mode() == LoginMode::RegisterClass) {
        if (key != 13)
            return; // the key-press handler keeps the length; it sees only typed characters
        const QString name = screen_.classOrFirstNameBox->text();
        if (name.trimmed().isEmpty()) {
            message(texts::kClassNameNeeded.toString());
            return;
        }
        // The class list may be hours old: the name and the room go by the
        // file as it is now. After a Cancel or a failure the box keeps the name.
        ClassTable now;
        if (readClassTable(&now) != FileResult::Ok)
            return;
        if (const std::optional<AddResult::Kind> refusal = refusedNewClass(now, name)) {
            // The list shows the classes as just read, the refusing one too.
            adoptClassTable(now);
            tellClassRefused(*refusal);
            leaveSelfRegistration();
            backToClassList();
            return;
        }
        // A new class: nothing is written until the first pupil's name is in.
        chosen_.inClass.number = placeForNewClass(now).value_or(0); // there is room
        screen_.entryBox->setVisible(false);
        chosen_.record = freeSlotRecord();
        chosen_.record.setClassName(records::classHeadFor(name));
        chosen_.slot = 1;
        pendingClassName_ = name;
        showNameBoxes();
        return;
    }
    if (screen_.mode() == LoginMode::RegisterName && key == 13)
        screen_.infixBox->setFocus();
}

void PupilLogin::onInfixKeyDown(int key, int)
{
    if (key == 13)
        screen_.lastNameBox->setFocus();
}

void PupilLogin::onLastNameKeyDown(int key, int)
{
    if (key == 13 && screen_.mode() == LoginMode::RegisterName)
        registerPupil();
}

void PupilLogin::registerPupil()
{
    // A name of blanks only is no name: it would be stored empty.
    const PupilNames names = pupilNamesAsStored(
        screen_.classOrFirstNameBox->text(), screen_.infixBox->text(), screen_.lastNameBox->text());
    if (names.firstName.isEmpty()) {
        message(texts::kFirstNameNeeded.toString());
        return;
    }
    if (names.lastName.isEmpty()) {
        message(texts::kLastNameNeeded.toString());
        return;
    }
    AddResult result;
    if (!pendingClassName_.isEmpty())
        result = addClass(pendingClassName_, names);
    else
        result = addPupilToClass(chosen_.inClass, names);

    switch (result.kind) {
    case AddResult::Added:
        chosen_.inClass.number = result.classNumber;
        chosen_.slot = result.slot;
        message(texts::kPupilAdded.toString());
        break;
    case AddResult::ClassFull:
        message(texts::kClassFull.toString());
        break;
    case AddResult::ClassExists:
    case AddResult::TooManyClasses:
        // Another computer added the class, or the last class there was
        // room for, since the name was entered: told once, and the class
        // list read afresh.
        tellClassRefused(result.kind);
        break;
    case AddResult::ClassChanged:
        leaveSelfRegistration();
        classChangedMeanwhile();
        return;
    default:
        // Cancelled or failed: the user has been told and nothing was
        // stored; the file is not read again now.
        leaveSelfRegistration();
        backToClassList();
        return;
    }
    leaveSelfRegistration();
    screen_.ResetLoginScreen();
    screen_.RedrawScreen();
}

void PupilLogin::leaveSelfRegistration()
{
    pendingClassName_.clear();
    screen_.teacherModuleButton->setEnabled(true);
    if (screen_.settings_.studentsMayRegister != 0)
        screen_.addClassOrNameButton->setEnabled(true);
    screen_.pickList->setEnabled(true);
    for (ui::Label* l : {screen_.classOrFirstNameLabel, screen_.infixLabel, screen_.lastNameLabel})
        l->setVisible(false);
    for (ui::TextBox* b : {screen_.classOrFirstNameBox, screen_.infixBox, screen_.lastNameBox}) {
        b->setText(QString());
        b->setVisible(false);
    }
    screen_.setMode(LoginMode::PickClass);
}

} // namespace login
