// The teacher module on the login screen: the teacher menu, adding and
// deleting classes, the class screen with its pupils, passwords, and a new
// teacher code.
#include "login/login_screen.h"
#include "login/login_texts.h"

#include "content/question_bank.h"
#include "platform/cp1252.h"
#include "platform/merge_source.h"
#include "platform/services.h"
#include "platform/vb.h"
#include "records/class_blocks.h"
#include "records/merge.h"
#include "records/pupil_session.h"
#include "records/record_codec.h"
#include "records/records_texts.h"
#include "records/settings_file.h"
#include "records/student_file.h"
#include "state/shared_state.h"
#include "state/shared_texts.h"
#include "ui/controls.h"
#include "ui/palette.h"

namespace login {

using namespace records;

using state::shared;
using state::StudentRecord;

namespace {

// Line break used to build the multi-line texts of the message boxes below.
const QString kCRLF = QStringLiteral("\r\n");

// Defaults to an OK-only box without a title. Any answer from the box is discarded.
void message(const QString& text, int style = platform::MsgBox::OkOnly, const QString& title = {})
{
    platform::dialogs().msgBox(text, style, title);
}

void changedMeanwhile() { message(state::kChangedMeanwhile.toString()); }

// Removes spaces only at the end, so "4A   " and "4A" compare equal while leading and inner spaces
// still count.
QString withoutTrailingBlanks(QString s)
{
    while (s.endsWith(QLatin1Char(' ')))
        s.chop(1);
    return s;
}

// A class name as the lists show it: without its "#".
QString shownClassName(int c) { return state::shared().pupil.classNames[c].mid(1); }

} // namespace

// All eight teacher-menu buttons are switched together while a sub-task such as a new class, a
// deletion or class management owns the screen.
void LoginScreen::setTeacherMenuEnabled(bool enabled)
{
    for (ui::CommandButton* b : {Command1, Command2, Command3, Command4, Command10, Command11, command13, Command14})
        b->setEnabled(enabled);
}

void LoginScreen::setSlotLabel(int slot) { Label8->setCaption(platform::vbStr(slot)); }

// Fills the three name boxes from the shared record, each cut to its field width. Text3 holds the
// last name and Text4 the infix, which is also the order Enter moves through.
void LoginScreen::showPupil()
{
    const auto& r = state::shared().pupil.studentRecord;
    Text2->setText(StudentRecord::fitted(r.firstName, StudentRecord::kFirstNameWidth));
    Text3->setText(StudentRecord::fitted(r.lastName, StudentRecord::kLastNameWidth));
    Text4->setText(StudentRecord::fitted(r.nameInfix, StudentRecord::kNameInfixWidth));
}

// Draws the sunken title panel and the filled band under it, then the module title at size 15 and
// the teacher's title line at size 12 further right.
void LoginScreen::DrawTeacherTitle()
{
    auto& c = canvas();
    c.setDrawWidth(1);
    ui::Draw3DSunken(c, 150, 150, 9450, 650);
    c.line(0, 815, 9600, 830, ui::qb(0), ui::BoxKind::BoxFilled);
    c.setFontSize(15);
    c.setForeColor(ui::qb(1));
    c.setCurrentX(1000);
    c.setCurrentY(225);
    c.printOn(texts::kTeacherModuleTitle.toString());
    c.setFontSize(12);
    c.setForeColor(ui::qb(0));
    c.setCurrentY(c.currentY() + 70);
    c.setCurrentX(4000);
    c.print(state::teacherTitleLine());
}

// The heading follows the mode. ClassStudents names the class being managed; otherwise the class
// at classCount is named, which newClassEntered has just appended, and the class-name box is
// hidden.
void LoginScreen::DrawClassScreen()
{
    auto& s = state::shared();
    auto& c = canvas();
    DrawTeacherTitle();
    c.setDrawWidth(2);
    ui::Draw3DRaised(c, 550, 1300, 7700, 5100);
    c.setDrawWidth(1);
    ui::Draw3DSunken(c, 700, 4300, 7500, 4950);
    ui::Draw3DSunken(c, 700, 1500, 7500, 2050);

    c.setFontSize(18);
    c.setForeColor(ui::qb(0));
    c.setCurrentX(1200);
    c.setCurrentY(1570);
    if (s.login.loginMode == state::LoginMode::ClassStudents) {
        c.print(texts::kOverviewOfClass.toString() + shownClassName(s.pupil.currentClass));
    } else {
        c.print(texts::kEnteringClass.toString() + shownClassName(s.pupil.classCount));
        Text1->setVisible(false);
    }
    c.setFontSize(10);
    c.setForeColor(ui::qb(1));
    // The four labels are 360 units apart, in the order slot, first name, infix and last name.
    const std::pair<double, const char*> labels[] = {{2530, "Leerling nummer :"}, {2890, "Voornaam leerling :"},
        {3250, "Tussenvoegsel :"}, {3610, "Achternaam leerling :"}};
    for (auto [y, text] : labels) {
        c.setCurrentX(1300);
        c.setCurrentY(y);
        c.print(QString::fromUtf8(text));
    }
}

// --- adding a class ---

void LoginScreen::Command1_Click()
{
    auto& s = state::shared();
    // When roomForAnotherClass refuses, nothing is changed.
    if (!roomForAnotherClass(s.pupil.classCount))
        return;
    // The teacher menu stays disabled while a name is typed into Text1. It is enabled again by
    // endClassScreen.
    s.login.loginMode = state::LoginMode::NewClass;
    Text1->setText(QString());
    Text1->setVisible(true);
    Text1->setEnabled(true);
    Text1->setFocus();
    setTeacherMenuEnabled(false);
}

void LoginScreen::newClassEntered()
{
    auto& s = state::shared();
    const QString typed = Text1->text();
    // An empty or all-blank name is refused, and the box stays open for another try.
    if (typed.trimmed().isEmpty()) {
        message(texts::kClassNameNeeded.toString());
        return;
    }
    // The file keeps nine characters; the lists show what is kept.
    const QString head = StudentRecord::fitted(QStringLiteral("#") + typed, StudentRecord::kClassNameWidth);
    // Each class in memory is compared after vbUCase on both sides and with trailing blanks
    // ignored. For example, typing "4a" becomes "#4a", which matches a stored "#4A", so the name
    // is refused.
    for (int c = 1; c <= s.pupil.classCount; ++c) {
        if (withoutTrailingBlanks(platform::vbUCase(s.pupil.classNames[c]))
            == withoutTrailingBlanks(platform::vbUCase(head))) {
            message(texts::kClassExists.toString());
            return;
        }
    }
    // The record being built is a free slot carrying the new class name.
    s.login.loginMode = state::LoginMode::EnterStudents;
    Text1->setVisible(false);
    s.pupil.studentRecord = freeSlotRecord();
    s.pupil.studentRecord.setClassName(head);
    Label8->setVisible(true);
    for (ui::TextBox* b : {Text2, Text3, Text4}) {
        b->setText(QString());
        b->setVisible(true);
    }
    Command8->setVisible(true);
    Command9->setVisible(true);
    // currentStudent 1 means no pupil has been stored yet. Command8 then creates the class in the
    // file, and Command9 drops it from memory.
    s.pupil.currentStudent = 1;
    setSlotLabel(1);
    // The class lives in memory until its first pupil is stored.
    s.pupil.classCount += 1;
    // classNames counts from 1, so the new class takes the index classCount has just been raised
    // to.
    s.pupil.classNames[s.pupil.classCount] = head;
    s.pupil.currentClass = s.pupil.classCount;
    canvas().cls();
    RedrawScreen();
    Text2->setFocus();
}

void LoginScreen::Command8_Click()
{
    auto& s = state::shared();
    if (s.login.loginMode == state::LoginMode::EnterStudents) {
        // The first and last names are required, while the infix may stay empty.
        if (Text2->text().trimmed().isEmpty() || Text3->text().trimmed().isEmpty()) {
            message(texts::kNameStillNeeded.toString());
            Text2->setFocus();
            return;
        }
        if (s.pupil.currentStudent > 30) {
            message(texts::kAtMostThirty.toString());
            return;
        }
        const PupilNames names {Text2->text().trimmed(), Text4->text().trimmed(), Text3->text().trimmed()};
        // The first pupil creates the class in the file with addClass, using the name without its
        // "#" and trimmed. Later pupils are added to the class number the file gave back.
        AddResult r = s.pupil.currentStudent == 1
            ? addClass(s.pupil.classNames[s.pupil.classCount].mid(1).trimmed(), names)
            : addPupilToClass(s.pupil.currentClass, s.pupil.classNames[s.pupil.currentClass], names, kSlotsPerClass,
                ClassField::ClassName);
        if (r.kind == AddResult::ClassExists)
            message(texts::kClassExists.toString());
        else if (r.kind == AddResult::ClassFull)
            message(texts::kAtMostThirty.toString());
        if (r.kind != AddResult::Added)
            return; // the boxes keep what was typed
        // The class number comes from the file's answer, not from the in-memory index. The next
        // slot follows the stored one, so a pupil stored in slot 3 makes the label show 4.
        s.pupil.currentClass = r.classNumber;
        s.pupil.currentStudent = r.slot + 1;
        setSlotLabel(s.pupil.currentStudent);
        for (ui::TextBox* b : {Text2, Text3, Text4})
            b->setText(QString());
        Text2->setFocus();
        return;
    }
    // On the class screen the same button adds a pupil in the class being managed.
    if (s.login.loginMode == state::LoginMode::ClassStudents)
        addPupilHere();
}

void LoginScreen::Command9_Click()
{
    auto& s = state::shared();
    // While entering a new class, this button ends the entry. On the class screen it leaves the
    // screen, and in any other mode it does nothing.
    if (s.login.loginMode == state::LoginMode::EnterStudents) {
        if (s.pupil.currentStudent == 1) {
            // No pupil stored: the class was never written and is dropped.
            s.pupil.classNames[s.pupil.classCount].clear();
            s.pupil.classCount -= 1;
            s.pupil.studentRecord = freeSlotRecord();
        }
        // A stored class already has free slots up to its last one.
        canvas().cls();
    } else if (s.login.loginMode == state::LoginMode::ClassStudents) {
        // Resets the edit mode so that a later Enter in a name box does not ask to rename a pupil.
        s.login.studentEditMode = 0;
    } else {
        return;
    }
    endClassScreen();
}

// Hides every class-screen control, then paints the panel area over with a filled box in colour 7
// and returns to the teacher menu.
void LoginScreen::endClassScreen()
{
    auto& s = state::shared();
    for (ui::Control* c : std::initializer_list<ui::Control*> {
             Label8, Text2, Text3, Text4, Command5, Command6, Command7, Command8, Command9, Command12})
        c->setVisible(false);
    Label8->setCaption(QString());
    Text1->setText(QString());
    Text1->setVisible(false);
    Command1->setEnabled(true);
    Command11->setEnabled(true);
    // Command14 and the class-based buttons are enabled only when at least one class remains.
    // Command1 and Command11 are always enabled again.
    Command14->setEnabled(false);
    if (s.pupil.classCount != 0) {
        for (ui::CommandButton* b : {Command2, Command3, Command4, Command10, command13, Command14})
            b->setEnabled(true);
    }
    canvas().line(530, 1200, 7700, 5100, ui::qb(7), ui::BoxKind::BoxFilled);
    s.login.loginMode = state::LoginMode::TeacherMenu;
}

// --- deleting a class ---

void LoginScreen::Command2_Click()
{
    auto& s = state::shared();
    // Outside the teacher menu, Command2 is the pupil-list button of the results views.
    if (s.login.loginMode != state::LoginMode::TeacherMenu) {
        pupilListButton();
        return;
    }
    s.login.loginMode = state::LoginMode::DeleteClass;
    setTeacherMenuEnabled(false);
    fillClassList();
    List1->setVisible(true);
    List1->setFocus();
}

void LoginScreen::deleteChosenClass()
{
    auto& s = state::shared();
    // The chosen class is stored before the question. On Cancel it stays stored, but nothing is
    // deleted.
    s.pupil.currentClass = List1->listIndex() + 1;
    const int answer = platform::dialogs().msgBox(texts::kClassWord.toString()
            + withoutTrailingBlanks(shownClassName(s.pupil.currentClass)) + texts::kWillBeDeleted.toString() + kCRLF
            + kCRLF + texts::kAreYouSure.toString() + kCRLF,
        platform::MsgBox::OkCancel, texts::kDeleteClassTitle.toString());
    if (answer == platform::MsgBox::Ok) {
        s.pupil.studentRecord = freeSlotRecord();
        DeleteClass();
    }
    // Whatever the answer, the menu comes back. The class buttons return only if at least one
    // class is left.
    if (s.pupil.classCount != 0) {
        for (ui::CommandButton* b : {Command2, Command3, Command4, Command10, Command14})
            b->setEnabled(true);
    }
    canvas().cls();
    List1->setVisible(false);
    Command1->setEnabled(true);
    Command11->setEnabled(true);
    command13->setEnabled(true);
    s.login.loginMode = state::LoginMode::TeacherMenu;
}

void LoginScreen::DeleteClass()
{
    auto& s = state::shared();
    const int c = s.pupil.currentClass;
    // The stored name is passed along with the number. The deletion is refused on Cancelled or
    // Failed, and in those cases the class table is not reloaded.
    const DeleteClassResult result = deleteClass(c, s.pupil.classNames[c]);
    if (result == DeleteClassResult::Cancelled || result == DeleteClassResult::Failed)
        return;
    // The last class in the file took the place of the deleted one; another
    // computer may have added a class since the list was read, so the class
    // table is read again rather than shifted here.
    LoadClassTable();
    // Any result other than Cancelled or Failed reloads the table, but only Deleted also resets
    // the shown record.
    if (result == DeleteClassResult::Deleted)
        s.pupil.studentRecord = freeSlotRecord();
}

// --- managing the pupils of a class ---

void LoginScreen::openClassForManaging()
{
    auto& s = state::shared();
    DrawLoginFrames();
    DrawPrompt();
    s.login.loginMode = state::LoginMode::ManageClass;
    // The teacher menu stays disabled while the class list is up.
    setTeacherMenuEnabled(false);
    fillClassList();
    List1->setVisible(true);
    List1->setFocus();
}

void LoginScreen::manageChosenClass()
{
    auto& s = state::shared();
    // As with the other class lists, list index 0 is class 1.
    const int c = List1->listIndex() + 1;
    StudentRecord r;
    {
        // The file is opened in its own block so that it is closed, and the close checked, before
        // the screen changes. Any failure leaves everything as it was.
        StudentFile file = OpenStudentFile();
        if (!file || !file.get(recordNumber(c, 1), &r) || !file.close())
            return; // stays on the class list
    }
    s.pupil.currentClass = c;
    List1->setVisible(false);
    canvas().cls();
    s.login.loginMode = state::LoginMode::ClassStudents;
    // Edit mode 1 is the value under which Enter in a name box asks to rename the pupil.
    // addPupilHere sets it back to 1 after adding.
    s.login.studentEditMode = 1;
    s.pupil.currentStudent = 1;
    setSlotLabel(1);
    s.pupil.studentRecord = r;
    showPupil();
    for (ui::Control* ctl : std::initializer_list<ui::Control*> {
             Label8, Text2, Text3, Text4, Command5, Command6, Command7, Command8, Command9, Command12})
        ctl->setVisible(true);
    RedrawScreen();
}

// Opens, reads and closes in turn. The result is true only when all three succeed, and callers use
// the record only then.
bool LoginScreen::readSlot(int slot, StudentRecord* into)
{
    StudentFile file = OpenStudentFile();
    return file && file.get(recordNumber(state::shared().pupil.currentClass, slot), into) && file.close();
}

void LoginScreen::Command5_Click()
{
    auto& s = state::shared();
    if (s.login.loginMode != state::LoginMode::ClassStudents)
        return;
    // Stepping forward stops at slot 30.
    if (s.pupil.currentStudent >= 30) {
        message(texts::kMostPupils.toString());
        return;
    }
    StudentRecord next;
    if (!readSlot(s.pupil.currentStudent + 1, &next))
        return;
    // A free next slot means the pupil shown is the last one, so the position and the boxes stay.
    if (isFreeSlot(next)) {
        message(texts::kLastPupilOfClass.toString());
        return;
    }
    s.pupil.currentStudent += 1;
    s.pupil.studentRecord = next;
    setSlotLabel(s.pupil.currentStudent);
    showPupil();
}

void LoginScreen::Command6_Click()
{
    auto& s = state::shared();
    if (s.login.loginMode != state::LoginMode::ClassStudents)
        return;
    if (s.pupil.currentStudent <= 1) {
        message(texts::kFirstPupil.toString());
        return;
    }
    StudentRecord prev;
    if (!readSlot(s.pupil.currentStudent - 1, &prev))
        return;
    s.pupil.currentStudent -= 1;
    s.pupil.studentRecord = prev;
    setSlotLabel(s.pupil.currentStudent);
    showPupil();
}

void LoginScreen::NameBox_KeyPress(ui::TextBox* box, int& key)
{
    auto& s = state::shared();
    // Enter (13) is handled below. Other control keys below 32, such as backspace, pass through
    // unchanged.
    if (key != 13) {
        if (key < 32)
            return;
        // Setting key to 0 swallows the key. A "*" in the first-name box gets a message, and any
        // other unacceptable key gets a beep.
        if (box == Text2 && key == '*') {
            message(texts::kNoStarInFirstName.toString());
            key = 0;
        } else if (!acceptableNameKey(key)) {
            platform::services().sound->beep();
            key = 0;
        }
        return;
    }
    // Enter is swallowed. When browsing a class it asks to rename; otherwise focus moves from the
    // first name to the infix, then to the last name, then to Command8.
    key = 0;
    if (s.login.loginMode == state::LoginMode::ClassStudents && s.login.studentEditMode == 1) {
        renamePupil();
        return;
    }
    if (box == Text2)
        Text4->setFocus();
    else if (box == Text4)
        Text3->setFocus();
    else
        Command8->setFocus();
}

void LoginScreen::renamePupil()
{
    auto& s = state::shared();
    if (platform::dialogs().msgBox(texts::kRenameQuestion.toString(),
            platform::MsgBox::OkCancel | platform::MsgBox::Question, texts::kRenameTitle.toString())
        != platform::MsgBox::Ok) {
        // On Cancel the boxes are refilled from the stored record, discarding what was typed.
        showPupil();
        return;
    }
    // Checked again here because text can reach the box without passing through the key filter.
    if (Text2->text().contains(QLatin1Char('*'))) {
        message(texts::kNoStarInFirstName.toString());
        return;
    }
    if (isFreeSlot(s.pupil.studentRecord))
        return; // a free slot has no pupil to rename
    changeShownPupil([this](StudentRecord& r) {
        r.setFirstName(Text2->text());
        r.setLastName(Text3->text());
        r.setNameInfix(Text4->text());
    });
}

// Changes fields of the pupil shown, in the file as it is now: only when the
// slot still holds that pupil (another computer may have deleted or moved
// them), and the rest of the record, results included, as stored.
void LoginScreen::changeShownPupil(const std::function<void(StudentRecord&)>& change)
{
    auto& s = state::shared();
    // The shown record is copied before the change so that stillHolds can compare the file's
    // record against it.
    const StudentRecord shown = s.pupil.studentRecord;
    bool moved = false;
    const Change result
        = modifyRecord(recordNumber(s.pupil.currentClass, s.pupil.currentStudent), [&](StudentRecord& now) {
              if (!stillHolds(now, shown)) {
                  moved = true;
                  // Returning false leaves the record unwritten. The flag separates this mismatch
                  // from other reasons modifyRecord may report Unchanged, so the message appears
                  // only for it.
                  return false;
              }
              change(now);
              // The shown record becomes the one written, including any results stored since it
              // was read.
              s.pupil.studentRecord = now;
              return true;
          });
    if (result == Change::Unchanged && moved)
        changedMeanwhile();
}

void LoginScreen::Command7_Click()
{
    auto& s = state::shared();
    if (s.login.loginMode != state::LoginMode::ClassStudents || isFreeSlot(s.pupil.studentRecord))
        return;
    // The second button, No, is the default, so Enter alone does not delete.
    if (platform::dialogs().msgBox(texts::kDeletePupilQuestion.toString(),
            platform::MsgBox::YesNo | platform::MsgBox::SecondDefault, texts::kDeletePupilTitle.toString())
        != platform::MsgBox::Yes)
        return;

    const DeletePupilResult r = deletePupil(s.pupil.currentClass, s.pupil.currentStudent, s.pupil.studentRecord);
    // The only pupil of a class cannot be deleted; the message sends the teacher to deleting the
    // class.
    if (r.kind == DeletePupilResult::OnlyPupil) {
        message(texts::kLastPupilDeleteClass.toString());
        return;
    }
    if (r.kind == DeletePupilResult::Moved) {
        changedMeanwhile();
        return;
    }
    if (r.kind != DeletePupilResult::Deleted)
        return;
    // After a deletion the screen shows the slot and record that deletePupil chose.
    s.pupil.currentStudent = r.showSlot;
    s.pupil.studentRecord = r.showRecord;
    showPupil();
    setSlotLabel(s.pupil.currentStudent);
}

void LoginScreen::addPupilHere()
{
    auto& s = state::shared();
    // Find the first free slot of the class, as the teacher sees it now.
    StudentRecord r;
    // Slots are read from 1 up until a free one or slot 30. For example, pupils in slots 1 to 4
    // give slot 5.
    int slot = 1;
    {
        StudentFile file = OpenStudentFile();
        if (!file || !file.get(recordNumber(s.pupil.currentClass, 1), &r))
            return;
        // The class name is taken from slot 1 as the file holds it now. It is used again when the
        // pupil is stored.
        rememberedClassName_ = r.className;
        while (!isFreeSlot(r) && slot < 30) {
            ++slot;
            if (!file.get(recordNumber(s.pupil.currentClass, slot), &r))
                return;
        }
        if (!file.close())
            return;
    }
    // The first click disables Command5, so its enabled state tells the two clicks apart: the
    // first clears the boxes for input, the second stores the pupil.
    const bool firstClick = Command5->enabled();
    auto backToBrowsing = [&] {
        for (ui::CommandButton* b : {Command5, Command6, Command7, Command9})
            b->setEnabled(true);
        s.login.studentEditMode = 1;
    };
    // Reaching slot 30 means no room is left. On the second click this also goes back to browsing.
    if (slot >= 30) {
        message(texts::kNoMorePupils.toString());
        if (!firstClick) {
            backToBrowsing();
            showPupil();
        }
        return;
    }
    if (firstClick) {
        s.pupil.currentStudent = slot;
        s.pupil.studentRecord = r;
        setSlotLabel(slot);
        for (ui::CommandButton* b : {Command5, Command6, Command7, Command9})
            b->setEnabled(false);
        Text2->setText(QString());
        Text3->setText(QString());
        Text4->setText(QString());
        Text2->setFocus();
        // Edit mode 2 keeps Enter in the name boxes from asking to rename while a new pupil is
        // typed.
        s.login.studentEditMode = 2;
        return;
    }
    if (Text2->text().trimmed().isEmpty() || Text3->text().trimmed().isEmpty()) {
        message(texts::kBothNamesNeeded.toString());
        Text2->setFocus();
        return;
    }
    if (Text2->text().contains(QLatin1Char('*'))) {
        message(texts::kNoStarInFirstName.toString());
        Text2->setFocus();
        return;
    }
    // Slot 30 stays free here, so the free record after the new pupil
    // always lies inside the class.
    const AddResult added = addPupilToClass(s.pupil.currentClass, rememberedClassName_,
        {Text2->text(), Text4->text(), Text3->text()}, 29, ClassField::ClassName);
    // A full class shows the message, then falls through to browsing.
    if (added.kind == AddResult::ClassFull)
        message(texts::kNoMorePupils.toString());
    // Any result other than Cancelled or Failed goes back to browsing.
    if (added.kind == AddResult::Cancelled || added.kind == AddResult::Failed)
        return; // nothing stored; the teacher may try again
    if (added.kind == AddResult::Added) {
        s.pupil.currentStudent = added.slot;
        StudentRecord stored;
        // The stored record is read back so the boxes show what the file holds. If that read
        // fails, the free record found earlier stays shown.
        if (readSlot(added.slot, &stored))
            s.pupil.studentRecord = stored;
        setSlotLabel(added.slot);
    }
    backToBrowsing();
    showPupil();
}

void LoginScreen::Command12_Click()
{
    auto& s = state::shared();
    if (s.login.loginMode != state::LoginMode::ClassStudents)
        return;
    const QString& password = s.pupil.studentRecord.password;
    // A password without "#" has no code to show, so the button only beeps.
    const int mark = password.indexOf(QLatin1Char('#'));
    if (mark < 0) {
        platform::services().sound->beep();
        return;
    }
    // The password is first fitted to its field width, then up to nine characters after the "#"
    // are taken. For example, with "#" at index 1 the code starts at index 2.
    const QString code = StudentRecord::fitted(password, StudentRecord::kPasswordWidth).mid(mark + 1, 9);
    const int answer = platform::dialogs().msgBox(
        texts::kCodeIs.toString() + kCRLF + kCRLF + code + kCRLF + kCRLF + texts::kWipeCodeQuestion.toString() + kCRLF,
        platform::MsgBox::YesNo | platform::MsgBox::SecondDefault, texts::kWipeCodeTitle.toString());
    // Only Yes wipes the password, through the same still-holds check as renaming.
    if (answer == platform::MsgBox::Yes)
        changeShownPupil([](StudentRecord& r) { r.setPassword(QString()); });
}

// --- teacher code ---

void LoginScreen::Command14_Click()
{
    auto& s = state::shared();
    // Outside the teacher menu, Command14 prints, and only in the class overview.
    if (s.login.loginMode != state::LoginMode::TeacherMenu) {
        if (s.login.loginMode == state::LoginMode::ClassOverview)
            PrintClassResults();
        return;
    }
    const QString prompt = texts::kNewCodePrompt.toString() + kCRLF + kCRLF + texts::kNewCodeDefault1.toString()
        + SettingsDefaults::teacherCode() + texts::kNewCodeDefault2.toString();
    // The question is asked again after each refused code, until one is saved, the write fails or
    // the teacher cancels.
    for (;;) {
        const std::optional<QString> answer
            = platform::dialogs().inputBox(prompt, texts::kNewCodeTitle.toString(), QString());
        if (!answer)
            return; // Cancel keeps the code and the file as they are
        QString code = *answer;
        // An empty answer stands for the default code shown in the prompt.
        if (code.isEmpty())
            code = SettingsDefaults::teacherCode();
        // The settings file is read back with list input: a code that would
        // read back differently is refused rather than silently changed.
        if (code.contains(QLatin1Char(',')) || code.contains(QLatin1Char('"')) || code.startsWith(QLatin1Char(' '))
            || code.endsWith(QLatin1Char(' '))) {
            message(texts::kCodeBadCharacters.toString());
            continue;
        }
        // A code that cannot be encoded in Windows-1252 is refused.
        if (!platform::cp1252::canEncode(code)) {
            message(texts::kCodeNotStorable.toString());
            continue;
        }
        // If the write fails, the code in memory is kept as well, so it still matches the file.
        if (!writeSettings(code, settings_.studentsMayRegister)) {
            message(texts::kCodeNotSaved.toString());
            return;
        }
        settings_.teacherCode = code;
        return;
    }
}

// --- the other teacher buttons ---

void LoginScreen::Command4_Click()
{
    // Results per pupil open only from the teacher menu.
    if (state::shared().login.loginMode == state::LoginMode::TeacherMenu)
        startPupilResults();
}

void LoginScreen::Command10_Click()
{
    // In the teacher menu Command10 opens results per class. In both pupil views it steps to the
    // next pupil.
    switch (state::shared().login.loginMode) {
    case state::LoginMode::TeacherMenu:
        startClassResults();
        break;
    case state::LoginMode::StudentResults:
    case state::LoginMode::StudentList:
        stepPupil(+1);
        break;
    default:
        break;
    }
}

void LoginScreen::command13_Click()
{
    if (state::shared().login.loginMode != state::LoginMode::TeacherMenu)
        return;
    // The seams give the merge its folder choice and a status line at 2000,2000, which is flushed
    // after each text so it shows while the merge runs.
    MergeSeams seams;
    seams.chooseFolder = [this] { return platform::chooseMergeFolder(this); };
    seams.workingLine = [this](const QString& text) {
        auto& c = canvas();
        if (text.isEmpty()) {
            // Blanked by printing over it on the background colour.
            c.setFontTransparent(false);
            c.pset(2000, 2000);
            c.tab(80);
            c.printOn(QString());
            c.setFontTransparent(true);
        } else {
            c.pset(2000, 2000);
            c.printOn(text);
        }
        flush();
    };
    RunMerge(content::answerKeys(), seams);
}

void LoginScreen::leaveTeacherModule()
{
    auto& s = state::shared();
    // The login screen is reset and the teacher buttons hidden before the mode returns to
    // PickClass.
    ResetLoginScreen();
    Image1->setVisible(true);
    for (ui::CommandButton* b : {Command1, Command2, Command4, Command10, command13, Command14})
        b->setVisible(false);
    CMD_Help->setVisible(true);
    // The button for adding a class name appears only when settings allow pupils to register.
    if (settings_.studentsMayRegister != 0)
        CMD_Klas_Naam_Toevoegen->setVisible(true);
    canvas().cls();
    s.login.loginMode = state::LoginMode::PickClass;
    RedrawScreen();
}

} // namespace login
