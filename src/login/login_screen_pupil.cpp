// The pupil's login on the login screen: class list, name list, password,
// the teacher code, and the self-registration of a class or a name.
#include "login/login_screen.h"

#include "login/login_texts.h"
#include "platform/cp1252.h"
#include "platform/services.h"
#include "platform/vb.h"
#include "records/pupil_session.h"
#include "records/record_codec.h"
#include "records/records_texts.h"
#include "records/settings_file.h"
#include "records/student_file.h"
#include "state/shared_state.h"
#include "state/shared_texts.h"
#include "ui/controls.h"
#include "ui/dispatcher.h"
#include "ui/stage.h"

namespace login {

using namespace records;

using state::shared;

namespace {

// "Jan Dijk": first and last name without their blanks, the infix left out.
QString nameRow(const state::StudentRecord& r)
{
    return r.firstName.trimmed() + QLatin1Char(' ') + r.lastName.trimmed();
}

// The password as it is stored: upper case, at most nine characters, and
// compared without its trailing blanks.
QString storedForm(const QString& typed)
{
    QString s = platform::vbUCase(typed).left(state::StudentRecord::kPasswordWidth - 1);
    while (s.endsWith(QLatin1Char(' ')))
        s.chop(1);
    return s;
}

QString withoutTrailingBlanks(QString s)
{
    while (s.endsWith(QLatin1Char(' ')))
        s.chop(1);
    return s;
}

void message(const QString& text, const QString& title = {})
{
    platform::dialogs().msgBox(text, platform::MsgBox::OkOnly, title);
}

} // namespace

// Row i of the list is class i+1 (classNames is counted from 1), and pickClass relies on that.
// mid(1) drops each name's first character, the "#" that opens a class head, so "#GROEP5" is
// listed as "GROEP5".
void LoginScreen::fillClassList()
{
    auto& s = state::shared();
    List1->clear();
    for (int c = 1; c <= s.pupil.classCount; ++c)
        List1->addItem(s.pupil.classNames[c].mid(1));
}

// Unlike backToClassList, this reads the class table anew first, so classCount and classNames
// match the file before the list is filled.
void LoginScreen::ResetLoginScreen()
{
    auto& s = state::shared();
    LoadClassTable();
    s.login.loginMode = state::LoginMode::PickClass;
    // With no student data the message is shown and the list stays unfilled and hidden; only
    // Command3 and Command11 are offered. Command3 keeps whatever caption it had.
    if (s.login.noStudentData == 1) {
        message(texts::kNoStudentData.toString(), texts::kNoStudentDataTitle.toString());
        Command3->setVisible(true);
        Command3->setEnabled(true);
        Command11->setVisible(true);
        return;
    }
    // The caption is set again because a correct teacher code changes it to the pupil-management
    // caption.
    Command3->setCaption(texts::kTeacherModuleCaption.toString());
    Command3->setVisible(true);
    Command11->setVisible(true);
    fillClassList();
    CMD_Klas_Naam_Toevoegen->setCaption(texts::kAddClassCaption.toString());
    List1->setVisible(true);
    List1->setFocus();
}

// After a cancelled or failed read: the class list again, nothing changed.
void LoginScreen::backToClassList()
{
    // The class table is not read again here: the list is refilled from the names already in
    // memory.
    auto& s = state::shared();
    s.login.loginMode = state::LoginMode::PickClass;
    s.login.typedPassword.clear();
    Text1->setText(QString());
    Text1->setVisible(false);
    Command3->setEnabled(true);
    CMD_Klas_Naam_Toevoegen->setCaption(texts::kAddClassCaption.toString());
    fillClassList();
    List1->setVisible(true);
    List1->setFocus();
    refresh();
}

void LoginScreen::HandleListSelection()
{
    // -1 means no row is chosen; the event is ignored.
    if (List1->listIndex() == -1)
        return;
    // The one list serves several modes, so the current mode decides what a chosen row means.
    switch (state::shared().login.loginMode) {
    case state::LoginMode::PickClass:
        pickClass();
        break;
    case state::LoginMode::PickName:
        pickName();
        break;
    case state::LoginMode::DeleteClass:
        deleteChosenClass();
        break;
    case state::LoginMode::ManageClass:
        manageChosenClass();
        break;
    case state::LoginMode::ResultsPickClass:
    case state::LoginMode::StudentResults:
    case state::LoginMode::StudentList:
    case state::LoginMode::OverviewPickClass:
        resultsListChoice();
        break;
    default:
        break;
    }
}

void LoginScreen::pickClass()
{
    // Example: the third row chosen gives currentClass 3. The mode turns to PickName before
    // DrawPrompt, so the prompt asks for a name.
    auto& s = state::shared();
    List1->setVisible(false);
    s.pupil.currentClass = List1->listIndex() + 1;
    Command3->setEnabled(false);
    CMD_Klas_Naam_Toevoegen->setCaption(texts::kAddNameCaption.toString());
    s.login.loginMode = state::LoginMode::PickName;
    DrawPrompt();

    List1->clear();
    StudentFile file = OpenStudentFile();
    // Any failed open or read goes back to the class list; the names listed so far are dropped
    // there.
    if (!file) {
        backToClassList();
        return;
    }
    state::StudentRecord r;
    // A class holds at most 30 slots. Listing stops at the first free slot, so row r of the name
    // list is slot r+1, which pickName relies on.
    for (int slot = 1; slot <= 30; ++slot) {
        if (!file.get(recordNumber(s.pupil.currentClass, slot), &r)) {
            backToClassList();
            return;
        }
        if (isFreeSlot(r))
            break;
        List1->addItem(nameRow(r));
    }
    file.close();
    ui::NoRepaintScope quiet(*this);
    List1->setVisible(true);
    List1->setFocus();
}

void LoginScreen::pickName()
{
    auto& s = state::shared();
    // The row is taken before the list is hidden and the record is read anew, not kept from the
    // listing. Example: the second row reads slot 2.
    const int row = List1->listIndex();
    s.login.loginMode = state::LoginMode::StudentPassword;
    List1->setVisible(false);

    state::StudentRecord r;
    {
        StudentFile file = OpenStudentFile();
        if (!file || !file.get(recordNumber(s.pupil.currentClass, row + 1), &r) || !file.close()) {
            backToClassList();
            return;
        }
    }
    s.pupil.currentStudent = row + 1;
    s.pupil.studentRecord = r;

    // A stored password without "#" has not been set yet. The instruction is shown, and
    // submitPassword then treats the typed text as the new password.
    if (!s.pupil.studentRecord.password.contains(QLatin1Char('#'))) {
        message(texts::kPasswordInstruction.toString(), texts::kPasswordInstructionTitle.toString());
    }
    s.login.typedPassword.clear();
    Text1->setText(QString());
    Text1->setVisible(true);
    Text1->setEnabled(true);
    Text1->setFocus();
    DrawPrompt();
}

void LoginScreen::Command3_Click()
{
    // Command3's meaning follows the mode. From the class list it opens teacher-code entry, in the
    // teacher menu it opens a class for managing, and in a pupil's results or pupil list it steps
    // to the previous pupil.
    auto& s = state::shared();
    switch (s.login.loginMode) {
    case state::LoginMode::PickClass:
        // The teacher code: typed into the password box, echoed as stars.
        List1->setVisible(false);
        CMD_Help->setVisible(false);
        CMD_Klas_Naam_Toevoegen->setVisible(false);
        s.login.typedPassword.clear();
        Text1->setText(QString());
        Text1->setVisible(true);
        Text1->setEnabled(true);
        s.login.loginMode = state::LoginMode::TeacherCode;
        Text1->setFocus();
        DrawPrompt();
        break;
    case state::LoginMode::TeacherCode:
        Text1->setFocus();
        break;
    case state::LoginMode::TeacherMenu:
        openClassForManaging();
        break;
    default:
        if (s.login.loginMode == state::LoginMode::StudentResults || s.login.loginMode == state::LoginMode::StudentList)
            stepPupil(-1);
        break;
    }
}

void LoginScreen::Text1_KeyPress(int& key)
{
    auto& s = state::shared();
    // Enter counts as a submission only when the box holds text. Setting key to 0 keeps the box
    // from taking it.
    const bool submission = key == 13 && !Text1->text().isEmpty();
    if (submission) {
        key = 0;
        switch (s.login.loginMode) {
        case state::LoginMode::NewClass:
            newClassEntered();
            break;
        case state::LoginMode::TeacherCode:
            submitTeacherCode();
            break;
        case state::LoginMode::StudentPassword:
            submitPassword();
            break;
        default:
            break;
        }
        return;
    }
    // In the two secret modes the real characters gather in typedPassword while the box receives
    // "*" for each one. Example: typing "ab" gives typedPassword "ab" and the box "**".
    if (s.login.loginMode == state::LoginMode::StudentPassword || s.login.loginMode == state::LoginMode::TeacherCode) {
        // Backspace wipes the whole entry, not one character: the box holds only stars, and
        // typedPassword and the box must stay the same length.
        if (key == 8) {
            if (!Text1->text().isEmpty()) {
                Text1->setText(QString());
                s.login.typedPassword.clear();
            }
            key = 0;
            return;
        }
        // Enter on an empty box and other control keys are no part of a
        // password; a character the student file cannot hold is refused.
        if (!acceptableNameKey(key)) {
            // Only printable keys are refused with a beep; control keys are dropped silently.
            if (key >= 32)
                platform::services().sound->beep();
            key = 0;
            return;
        }
        // The key is taken as a cp1252 byte and turned into its Unicode character before it is
        // kept.
        s.login.typedPassword += platform::cp1252::toUnicode(static_cast<unsigned char>(key));
        key = '*';
        return;
    }
    if (s.login.loginMode == state::LoginMode::NewClass)
        classNameKey(Text1, key);
}

void LoginScreen::submitTeacherCode()
{
    auto& s = state::shared();
    // Without the settings file no code is right or wrong.
    const bool checkable = retryReadingSettings(&settings_);
    // The check ignores case on both sides: "meester" matches a stored "MEESTER". An empty stored
    // code never matches.
    if (checkable && platform::vbUCase(settings_.teacherCode) == platform::vbUCase(s.login.typedPassword)
        && !settings_.teacherCode.isEmpty()) {
        Image1->setVisible(false);
        Command3->setCaption(texts::kPupilManagementCaption.toString());
        // The logo is hidden and the teacher-menu buttons are shown. Command3 now manages pupils.
        for (ui::CommandButton* b : {Command1, Command2, Command4, Command10, command13, Command14})
            b->setVisible(true);
        Text1->setVisible(false);
        Text1->setText(QString());
        s.login.typedPassword.clear();
        // The "no data" state of the start may have been lifted since by a
        // pupil who registered himself.
        for (ui::CommandButton* b : {Command2, Command3, Command4, Command10})
            b->setEnabled(s.login.noStudentData != 1);
        canvas().cls();
        s.login.loginMode = state::LoginMode::TeacherMenu;
        RedrawScreen();
        return;
    }
    // A wrong code and an unreadable settings file get different messages. Either way the mode
    // returns to PickClass, and the class list is shown again only when student data exists.
    message(checkable ? texts::kWrongPassword.toString() : teacherCodeUncheckableText());
    if (s.login.noStudentData != 1)
        List1->setVisible(true);
    Text1->setVisible(false);
    Text1->setText(QString());
    s.login.typedPassword.clear();
    s.login.loginMode = state::LoginMode::PickClass;
}

void LoginScreen::submitPassword()
{
    auto& s = state::shared();
    // typedPassword is cleared at once, so it does not remain on any of the paths below. shown is
    // the record as it was read when the name was chosen.
    const int n = recordNumber(s.pupil.currentClass, s.pupil.currentStudent);
    const state::StudentRecord shown = s.pupil.studentRecord;
    const QString typed = s.login.typedPassword;
    s.login.typedPassword.clear();

    // Mode PickClass and screenReady 0 mean that a later return to this screen finds the class
    // list, and its next paint runs the set-up.
    auto loggedIn = [&] {
        Command3->setEnabled(true);
        Text1->setVisible(false);
        Text1->setText(QString());
        s.login.loginMode = state::LoginMode::PickClass;
        screenReady = 0;
        records::PupilSession().logIn(s.pupil.currentClass, s.pupil.currentStudent, s.pupil.studentRecord);
        stage()->screen(ui::ScreenId::MainMenu)->show();
    };
    // The pupil may have been renamed, deleted or moved elsewhere since the
    // name was chosen: only the same pupil in the same slot logs in.
    auto stillThere = [&](const state::StudentRecord& now) { return stillHolds(now, shown); };

    if (!shown.password.contains(QLatin1Char('#'))) {
        // First login: the password is set, unless another computer set one
        // meanwhile.
        bool refused = false;
        // The callback returns false to refuse the write. refused separates that case from a
        // cancelled or failed modifyRecord, which goes back to the list without a message.
        const Change result = modifyRecord(n, [&](state::StudentRecord& now) {
            if (!stillThere(now) || now.password.contains(QLatin1Char('#'))) {
                refused = true;
                return false;
            }
            // The "#" marks the password as set; the typed text is stored in upper case. The
            // shared copy of the record is updated only when the write goes ahead.
            now.setPassword(QStringLiteral("#") + platform::vbUCase(typed));
            s.pupil.studentRecord = now;
            return true;
        });
        if (result == Change::Written) {
            loggedIn();
            return;
        }
        if (!refused) {
            backToClassList(); // cancelled or failed: nothing was read or written
            return;
        }
        message(state::kChangedMeanwhile.toString());
        Command3->setEnabled(true);
        Text1->setVisible(false);
        Text1->setText(QString());
        ResetLoginScreen();
        return;
    }

    // For a password already set, the record is read anew so that a change made on another
    // computer is seen.
    state::StudentRecord now;
    {
        StudentFile file = OpenStudentFile();
        if (!file || !file.get(n, &now) || !file.close()) {
            backToClassList();
            return;
        }
    }
    s.pupil.studentRecord = now;
    // The stored password is the text after "#" without its trailing blanks. Example: "#GEHEIM   "
    // gives "GEHEIM", and a typed "geheim" becomes "GEHEIM" in storedForm, so the two match.
    const QString stored = withoutTrailingBlanks(now.password.mid(now.password.indexOf(QLatin1Char('#')) + 1));
    if (stillThere(now) && storedForm(typed) == stored) {
        loggedIn();
        return;
    }
    message(texts::kWrongPassword.toString(), texts::kWrongPasswordTitle.toString());
    Command3->setEnabled(true);
    Text1->setVisible(false);
    Text1->setText(QString());
    // A wrong password is followed by a full reset, which reads the class table again.
    ResetLoginScreen();
}

// --- self-registration ---

void LoginScreen::CMD_Klas_Naam_Toevoegen_Click()
{
    auto& s = state::shared();
    // On the class list the button registers a new class, but only when roomForAnotherClass allows
    // another one.
    if (s.login.loginMode == state::LoginMode::PickClass) {
        if (!roomForAnotherClass(s.pupil.classCount))
            return;
        startRegistration(texts::kClassNameLabel.toString());
        s.login.loginMode = state::LoginMode::RegisterClass;
        return;
    }
    if (s.login.loginMode != state::LoginMode::PickName)
        return;

    // Whether the class has room; the slot itself is taken when the name is
    // stored, so two pupils registering at once do not meet in one slot.
    state::StudentRecord r;
    // The scan finds the first free slot. Example: slots 1 to 4 taken gives slot 5. When all 30
    // are taken the loop stops at slot 30 with r still occupied, and that is what signals a full
    // class. A failed open or read returns with no message.
    int slot = 1;
    {
        StudentFile file = OpenStudentFile();
        if (!file)
            return;
        for (;; ++slot) {
            if (!file.get(recordNumber(s.pupil.currentClass, slot), &r))
                return;
            if (isFreeSlot(r) || slot >= 30)
                break;
        }
        file.close();
    }
    s.pupil.currentStudent = slot;
    // r is the last record read, so it is occupied only when every slot up to 30 was taken.
    if (!isFreeSlot(r)) {
        message(texts::kClassFull.toString());
        return;
    }
    s.pupil.studentRecord = r;
    startRegistration(texts::kFirstNameLabel.toString());
    showNameBoxes();
}

// The list and the buttons rest while a pupil types; the first box asks for
// what `caption` says.
void LoginScreen::startRegistration(const QString& caption)
{
    // The list and both buttons are disabled so the mode cannot change while a pupil types.
    // leaveSelfRegistration enables them again.
    List1->setEnabled(false);
    Command3->setEnabled(false);
    CMD_Klas_Naam_Toevoegen->setEnabled(false);
    Label_Klas_Naam->setCaption(caption);
    Label_Klas_Naam->setVisible(true);
    Tekst_Klas_Voornaam->setText(QString());
    Tekst_Klas_Voornaam->setVisible(true);
    Tekst_Klas_Voornaam->setFocus();
}

// The first box takes the first name; infix and last name join it.
void LoginScreen::showNameBoxes()
{
    // This serves both the first pupil of a new class and a new name in an existing class; either
    // way Enter in the last-name box then reaches registerPupil.
    Label_Klas_Naam->setCaption(texts::kFirstNameLabel.toString());
    Tekst_Klas_Voornaam->setText(QString());
    Tekst_Klas_Voornaam->setFocus();
    Label_Tussenvoegsel->setVisible(true);
    Tekst_Tussenvoegsel->setText(QString());
    Tekst_Tussenvoegsel->setVisible(true);
    Label_NaamAchter->setVisible(true);
    Tekst_Achternaam->setText(QString());
    Tekst_Achternaam->setVisible(true);
    state::shared().login.loginMode = state::LoginMode::RegisterName;
}

void LoginScreen::classNameKey(ui::TextBox* box, int& key)
{
    // Control keys pass through untouched, so Backspace and Enter still reach the box.
    if (key < 32)
        return;
    // "#" opens a class head in the file and may not start a name.
    if (!acceptableNameKey(key) || (key == '#' && box->text().isEmpty())) {
        platform::services().sound->beep();
        key = 0;
        return;
    }
    // The file keeps nine characters: a tenth replaces the ninth.
    if (box->text().size() > 8) {
        message(texts::kAtMostNine.toString());
        box->setText(box->text().left(8));
    }
}

void LoginScreen::Tekst_Klas_Voornaam_KeyPress(int& key)
{
    auto& s = state::shared();
    // One box takes the class name or the first name, depending on the mode.
    if (key < 32)
        return;
    if (s.login.loginMode == state::LoginMode::RegisterClass) {
        classNameKey(Tekst_Klas_Voornaam, key);
        return;
    }
    if (!acceptableNameKey(key) || key == '*') {
        // A "*" in a first name would mark the slot as free.
        if (key == '*')
            message(texts::kNoStarInFirstName.toString());
        else
            platform::services().sound->beep();
        key = 0;
    }
}

void LoginScreen::Tekst_Klas_Voornaam_KeyDown(int key, int)
{
    auto& s = state::shared();
    if (s.login.loginMode == state::LoginMode::RegisterClass) {
        if (key != 13)
            return; // the length is kept by KeyPress, which sees only typed characters
        const QString name = Tekst_Klas_Voornaam->text();
        if (name.trimmed().isEmpty()) {
            message(texts::kClassNameNeeded.toString());
            return;
        }
        // Names are compared in upper case against the stored names without their trailing blanks.
        // Example: typing "groep5" while "#GROEP5   " is stored counts as existing.
        for (int c = 1; c <= s.pupil.classCount; ++c) {
            if (QStringLiteral("#") + platform::vbUCase(name)
                == withoutTrailingBlanks(platform::vbUCase(s.pupil.classNames[c]))) {
                message(texts::kClassExists.toString());
                List1->setEnabled(true);
                Command3->setEnabled(true);
                Label_Klas_Naam->setVisible(false);
                Tekst_Klas_Voornaam->setVisible(false);
                CMD_Klas_Naam_Toevoegen->setCaption(texts::kAddClassCaption.toString());
                CMD_Klas_Naam_Toevoegen->setEnabled(true);
                s.login.loginMode = state::LoginMode::PickClass;
                return;
            }
        }
        // A new class: nothing is written until the first pupil's name is in.
        s.pupil.currentClass = s.pupil.classCount + 1;
        Text1->setVisible(false);
        s.pupil.studentRecord = freeSlotRecord();
        s.pupil.studentRecord.setClassName(QStringLiteral("#") + name);
        s.pupil.currentStudent = 1;
        pendingClassName_ = name;
        showNameBoxes();
        return;
    }
    // Enter moves the focus from first name to infix to last name. Enter in the last-name box
    // stores the pupil.
    if (s.login.loginMode == state::LoginMode::RegisterName && key == 13)
        Tekst_Tussenvoegsel->setFocus();
}

void LoginScreen::Tekst_Tussenvoegsel_KeyDown(int key, int)
{
    if (key == 13)
        Tekst_Achternaam->setFocus();
}

void LoginScreen::Tekst_Achternaam_KeyDown(int key, int)
{
    if (key == 13 && state::shared().login.loginMode == state::LoginMode::RegisterName)
        registerPupil();
}

void LoginScreen::registerPupil()
{
    auto& s = state::shared();
    // A name of blanks only is no name: it would be stored empty.
    if (Tekst_Klas_Voornaam->text().trimmed().isEmpty()) {
        message(texts::kFirstNameNeeded.toString());
        return;
    }
    if (Tekst_Achternaam->text().trimmed().isEmpty()) {
        message(texts::kLastNameNeeded.toString());
        return;
    }
    // The names are stored trimmed. The slot reserved earlier is not passed on, because the add
    // itself picks the slot.
    const PupilNames names {Tekst_Klas_Voornaam->text().trimmed(), Tekst_Tussenvoegsel->text().trimmed(),
        Tekst_Achternaam->text().trimmed()};
    AddResult result;
    if (!pendingClassName_.isEmpty())
        result = addClass(pendingClassName_, names);
    else
        result = addPupilToClass(s.pupil.currentClass, s.pupil.classNames[s.pupil.currentClass], names);

    switch (result.kind) {
    case AddResult::Added:
        // The class and slot come from the add's result and may differ from those chosen before,
        // for example when another pupil took that slot meanwhile.
        s.pupil.currentClass = result.classNumber;
        s.pupil.currentStudent = result.slot;
        message(texts::kPupilAdded.toString());
        break;
    case AddResult::ClassFull:
        message(texts::kClassFull.toString());
        break;
    case AddResult::ClassExists:
        message(texts::kClassExists.toString());
        break;
    default:
        // Cancelled, refused or failed: the user has been told and nothing
        // was stored; the file is not read again now.
        leaveSelfRegistration();
        backToClassList();
        return;
    }
    // Full and existing classes also end with a reset, which reads the class table again; only the
    // default branch returns without reading.
    leaveSelfRegistration();
    ResetLoginScreen();
    RedrawScreen();
}

void LoginScreen::leaveSelfRegistration()
{
    auto& s = state::shared();
    // Clearing the pending name keeps a later registration in an existing class from creating a
    // class.
    pendingClassName_.clear();
    Command3->setEnabled(true);
    // The add button comes back only when settings_, as last read, allows pupils to register.
    if (settings_.studentsMayRegister != 0)
        CMD_Klas_Naam_Toevoegen->setEnabled(true);
    List1->setEnabled(true);
    for (ui::Label* l : {Label_Klas_Naam, Label_Tussenvoegsel, Label_NaamAchter})
        l->setVisible(false);
    for (ui::TextBox* b : {Tekst_Klas_Voornaam, Tekst_Tussenvoegsel, Tekst_Achternaam}) {
        b->setText(QString());
        b->setVisible(false);
    }
    s.login.loginMode = state::LoginMode::PickClass;
}

} // namespace login
