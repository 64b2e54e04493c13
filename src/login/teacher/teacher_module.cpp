// The teacher module on the login screen: the teacher menu, adding and
// deleting classes, the class screen with its pupils, passwords, and a new
// teacher code.
#include "login/teacher/teacher_module.h"

#include "login/login_screen.h"
#include "login/login_texts.h"
#include "login/pupil_login.h"

#include "content/question_bank.h"
#include "content/results_texts.h"
#include "platform/cp1252.h"
#include "platform/merge_source.h"
#include "platform/number_text.h"
#include "platform/services.h"
#include "records/class_blocks.h"
#include "records/class_head.h"
#include "records/class_results.h"
#include "records/class_slots.h"
#include "records/class_table.h"
#include "records/merge.h"
#include "records/password_field.h"
#include "records/pupil_session.h"
#include "records/record_codec.h"
#include "records/records_texts.h"
#include "records/settings_file.h"
#include "records/student_file.h"
#include "state/shared_texts.h"
#include "ui/canvas.h"
#include "ui/controls.h"
#include "ui/palette.h"

namespace login {

using namespace records;

using state::StudentRecord;
using ui::colour;
using ui::Palette;

namespace {

void message(const QString& text, int style = platform::MsgBox::OkOnly, const QString& title = {})
{
    platform::dialogs().msgBox(text, style, title);
}

QString withoutTrailingBlanks(QString s)
{
    while (s.endsWith(QLatin1Char(' ')))
        s.chop(1);
    return s;
}

// Where the labels of the class screen's number and names begin.
constexpr double kClassScreenLabelLeft = 1300;

// A class name as the lists show it: without its "#".
QString shownClassName(int c) { return records::listedClassName(c); }

// The names in the class screen's three boxes, as they are stored.
PupilNames typedNames(const LoginScreen& screen)
{
    return pupilNamesAsStored(
        screen.pupilFirstNameBox->text(), screen.pupilInfixBox->text(), screen.pupilLastNameBox->text());
}

} // namespace

void TeacherModule::enter()
{
    // The login screen's class list may be hours old: the menu's lists are
    // the file as it is now, read whole once with its damage.
    const std::optional<FileAsItIs> found = readFileAsItIs();
    if (found)
        adoptClassTable(found->classes);
    screen_.logoImage->setVisible(false);
    screen_.teacherModuleButton->setCaption(texts::kPupilManagementCaption.toString());
    for (ui::CommandButton* b : {screen_.addClassButton, screen_.deleteClassButton, screen_.pupilResultsButton,
             screen_.classResultsButton, screen_.mergeButton, screen_.changeCodeButton})
        b->setVisible(true);
    screen_.entryBox->setVisible(false);
    screen_.entryBox->setText(QString());
    // The "no data" state of the start may have been lifted since by a
    // pupil who registered himself.
    for (ui::CommandButton* b : {screen_.deleteClassButton, screen_.teacherModuleButton, screen_.pupilResultsButton,
             screen_.classResultsButton})
        b->setEnabled(records::classTable().noStudentData != 1);
    screen_.canvas().cls();
    screen_.setMode(LoginMode::TeacherMenu);
    screen_.RedrawScreen();
    if (found)
        tellOfDamage(found->damage);
}

// A damaged student file is told once, here where the teacher can act on
// it; pupils at the login screen are not troubled with it. Damage that
// changes is told again.
void TeacherModule::tellOfDamage(const FileDamage& damage)
{
    if (damage.empty())
        return;
    const QString text = studentFileDamagedText(damage.classLines, damage.passwordLines);
    if (text == damageTold_)
        return;
    damageTold_ = text;
    message(text, platform::MsgBox::OkOnly | platform::MsgBox::Exclamation);
}

void TeacherModule::setTeacherMenuEnabled(bool enabled)
{
    for (ui::CommandButton* b :
        {screen_.addClassButton, screen_.deleteClassButton, screen_.teacherModuleButton, screen_.pupilResultsButton,
            screen_.classResultsButton, screen_.stopButton, screen_.mergeButton, screen_.changeCodeButton})
        b->setEnabled(enabled);
}

void TeacherModule::setSlotLabel(int slot) { screen_.slotLabel->setCaption(platform::signedNumberText(slot)); }

void TeacherModule::showPupil()
{
    // A free slot (a damaged class without pupils) shows empty boxes.
    const StudentRecord r = isFreeSlot(shown_.record) ? StudentRecord() : shown_.record;
    screen_.pupilFirstNameBox->setText(StudentRecord::fitted(r.firstName, StudentRecord::kFirstNameWidth));
    screen_.pupilLastNameBox->setText(StudentRecord::fitted(r.lastName, StudentRecord::kLastNameWidth));
    screen_.pupilInfixBox->setText(StudentRecord::fitted(r.nameInfix, StudentRecord::kNameInfixWidth));
}

QString TeacherModule::enteredClassHead() const
{
    // Once its first pupil is stored the class is in the class table, at
    // the place it was given (a wholly free damaged block, else the last).
    if (!provisionalClass_.isEmpty())
        return provisionalClass_;
    return shown_.inClass.head;
}

void TeacherModule::DrawClassScreen()
{
    auto& c = screen_.canvas();
    screen_.DrawTeacherTitle();
    c.setDrawWidth(2);
    ui::Draw3DRaised(c, 550, 1300, 7700, 5100);
    c.setDrawWidth(1);
    ui::Draw3DSunken(c, 700, 4300, 7500, 4950);
    ui::Draw3DSunken(c, 700, 1500, 7500, 2050);

    c.setFontSize(18);
    c.setForeColor(colour(Palette::black));
    c.setCurrentX(1200);
    c.setCurrentY(1570);
    if (screen_.mode() == LoginMode::ClassStudents) {
        c.print(texts::kOverviewOfClass.toString() + shownClassName(shown_.inClass.number));
    } else {
        c.print(texts::kEnteringClass.toString() + classNameIn(enteredClassHead()));
        screen_.entryBox->setVisible(false);
    }
    c.setFontSize(10);
    c.setForeColor(colour(Palette::blue));
    double y = 2530;
    for (QStringView label : texts::kClassScreenLabels) {
        c.setCurrentX(kClassScreenLabelLeft);
        c.setCurrentY(y);
        c.print(label.toString());
        y += 360;
    }
}

// --- adding a class ---

void TeacherModule::onAddClassClicked()
{
    if (!mayStartNewClass())
        return;
    screen_.setMode(LoginMode::NewClass);
    screen_.entryBox->setText(QString());
    screen_.entryBox->setVisible(true);
    screen_.entryBox->setEnabled(true);
    screen_.entryBox->setFocus();
    setTeacherMenuEnabled(false);
}

// The name box of a new class.
void TeacherModule::onEntryKeyPress(int& key)
{
    if (key == 13 && !screen_.entryBox->text().isEmpty()) {
        key = 0;
        newClassEntered();
        return;
    }
    classNameKey(screen_.entryBox, key);
}

void TeacherModule::newClassEntered()
{
    const QString typed = screen_.entryBox->text();
    if (typed.trimmed().isEmpty()) {
        message(texts::kClassNameNeeded.toString());
        return;
    }
    // The menu read the file when it opened: the name and the room go by
    // the file as it is now. After a Cancel or a failure the box keeps the
    // name.
    ClassTable now;
    if (readClassTable(&now) != FileResult::Ok)
        return;
    if (const std::optional<AddResult::Kind> refusal = refusedNewClass(now, typed)) {
        if (*refusal == AddResult::ClassExists) {
            tellClassRefused(*refusal);
            return; // another name may do
        }
        adoptClassTable(now);
        newClassRefused(*refusal);
        return;
    }
    // The file keeps nine characters; the lists show what is kept.
    const QString head = classHeadFor(typed);
    screen_.setMode(LoginMode::EnterStudents);
    screen_.entryBox->setVisible(false);
    shown_.record = freeSlotRecord();
    shown_.record.setClassName(head);
    screen_.slotLabel->setVisible(true);
    for (ui::TextBox* b : {screen_.pupilFirstNameBox, screen_.pupilLastNameBox, screen_.pupilInfixBox}) {
        b->setText(QString());
        b->setVisible(true);
    }
    screen_.addPupilButton->setVisible(true);
    screen_.leaveClassButton->setVisible(true);
    shown_.slot = 1;
    setSlotLabel(1);
    // The class lives here until its first pupil is stored, which gives it
    // its place.
    provisionalClass_ = head;
    shown_.inClass.number = placeForNewClass(now).value_or(0); // there is room
    shown_.inClass.head.clear();
    screen_.canvas().cls();
    screen_.RedrawScreen();
    screen_.pupilFirstNameBox->setFocus();
}

void TeacherModule::onAddPupilClicked()
{
    if (screen_.mode() == LoginMode::EnterStudents) {
        const PupilNames names = typedNames(screen_);
        if (!bothNamesGiven(names)) {
            message(texts::kNameStillNeeded.toString());
            screen_.pupilFirstNameBox->setFocus();
            return;
        }
        if (shown_.slot > state::kSlotsPerClass) {
            message(texts::kAtMostThirty.toString());
            return;
        }
        AddResult r = shown_.slot == 1
            ? addClass(classNameIn(provisionalClass_).trimmed(), names)
            : addPupilToClass(shown_.inClass, names, state::kSlotsPerClass, ClassField::ClassName);
        if (r.kind == AddResult::ClassExists || r.kind == AddResult::TooManyClasses) {
            // Another computer added the class, or the last class there was
            // room for, since the name was entered.
            newClassRefused(r.kind);
            return;
        }
        if (r.kind == AddResult::ClassFull)
            message(texts::kAtMostThirty.toString());
        if (r.kind == AddResult::ClassChanged) {
            // Another computer deleted the class being entered; what was
            // stored went with it.
            classGone();
            return;
        }
        if (r.kind != AddResult::Added)
            return; // the boxes keep what was typed
        if (shown_.slot == 1)
            shown_.inClass.head = records::classTable().names[r.classNumber];
        provisionalClass_.clear();
        shown_.inClass.number = r.classNumber;
        shown_.slot = r.slot + 1;
        setSlotLabel(shown_.slot);
        for (ui::TextBox* b : {screen_.pupilFirstNameBox, screen_.pupilLastNameBox, screen_.pupilInfixBox})
            b->setText(QString());
        screen_.pupilFirstNameBox->setFocus();
        return;
    }
    if (screen_.mode() == LoginMode::ClassStudents)
        addPupilHere();
}

// The class typed cannot be added after all: the teacher is told once and
// goes on from the teacher menu, which shows the classes as the file held
// them when it refused the class (the class table).
void TeacherModule::newClassRefused(AddResult::Kind refusal)
{
    tellClassRefused(refusal);
    provisionalClass_.clear();
    shown_.record = freeSlotRecord();
    endClassScreen();
    screen_.canvas().cls();
    screen_.RedrawScreen();
}

void TeacherModule::onLeaveClassClicked()
{
    if (screen_.mode() == LoginMode::EnterStudents) {
        if (shown_.slot == 1) {
            // No pupil stored: the class was never written and is dropped.
            provisionalClass_.clear();
            shown_.record = freeSlotRecord();
        }
        // A stored class already has free slots up to its last one.
        screen_.canvas().cls();
    } else if (screen_.mode() == LoginMode::ClassStudents) {
        nameEntry_ = NameEntry::None;
    } else {
        return;
    }
    endClassScreen();
}

void TeacherModule::endClassScreen()
{
    for (ui::Control* c : std::initializer_list<ui::Control*> {screen_.slotLabel, screen_.pupilFirstNameBox,
             screen_.pupilLastNameBox, screen_.pupilInfixBox, screen_.nextPupilButton, screen_.previousPupilButton,
             screen_.deletePupilButton, screen_.addPupilButton, screen_.leaveClassButton, screen_.showCodeButton})
        c->setVisible(false);
    screen_.slotLabel->setCaption(QString());
    screen_.entryBox->setText(QString());
    screen_.entryBox->setVisible(false);
    screen_.addClassButton->setEnabled(true);
    screen_.stopButton->setEnabled(true);
    screen_.changeCodeButton->setEnabled(false);
    if (records::classTable().count != 0) {
        for (ui::CommandButton* b : {screen_.deleteClassButton, screen_.teacherModuleButton, screen_.pupilResultsButton,
                 screen_.classResultsButton, screen_.mergeButton, screen_.changeCodeButton})
            b->setEnabled(true);
    }
    screen_.canvas().line(530, 1200, 7700, 5100, colour(Palette::lightGrey), ui::BoxKind::BoxFilled);
    screen_.setMode(LoginMode::TeacherMenu);
}

// --- deleting a class ---

void TeacherModule::onDeleteClassClicked()
{
    if (!screen_.readTeacherClassList())
        return;
    screen_.setMode(LoginMode::DeleteClass);
    setTeacherMenuEnabled(false);
    screen_.pickList->setVisible(true);
    screen_.pickList->setFocus();
}

void TeacherModule::deleteChosenClass()
{
    const std::optional<ListedClass> picked = screen_.chosenClass();
    if (!picked)
        return;
    // The delete itself makes sure, under the lock, that the block still
    // holds the class named in the question.
    shown_.inClass = *picked;
    const int answer
        = platform::dialogs().msgBox(deleteClassQuestion(withoutTrailingBlanks(shownClassName(shown_.inClass.number))),
            platform::MsgBox::OkCancel, texts::kDeleteClassTitle.toString());
    bool changed = false;
    if (answer == platform::MsgBox::Ok) {
        shown_.record = freeSlotRecord();
        changed = DeleteClass() == DeleteClassResult::Changed;
        if (changed && records::classTable().count != 0) {
            // The list shows the classes as they are now, and then the
            // teacher is told.
            screen_.fillClassList(LoginScreen::ClassListFor::Teacher);
            tellChangedMeanwhile(screen_);
            return;
        }
    }
    if (records::classTable().count != 0) {
        for (ui::CommandButton* b : {screen_.deleteClassButton, screen_.teacherModuleButton, screen_.pupilResultsButton,
                 screen_.classResultsButton, screen_.changeCodeButton})
            b->setEnabled(true);
    }
    screen_.canvas().cls();
    screen_.pickList->setVisible(false);
    screen_.addClassButton->setEnabled(true);
    screen_.stopButton->setEnabled(true);
    screen_.mergeButton->setEnabled(true);
    screen_.setMode(LoginMode::TeacherMenu);
    if (changed) {
        // No class is left to list: the teacher menu, and then the box.
        screen_.RedrawScreen();
        tellChangedMeanwhile(screen_);
    }
}

DeleteClassResult TeacherModule::DeleteClass()
{
    const DeleteClassResult result = deleteClass(shown_.inClass);
    if (result == DeleteClassResult::Cancelled || result == DeleteClassResult::Failed)
        return result;
    // The last class in the file took the place of the deleted one; another
    // computer may have added a class since the list was read, so the class
    // table is read again rather than shifted here.
    LoadClassTable();
    if (result == DeleteClassResult::Deleted)
        shown_.record = freeSlotRecord();
    return result;
}

// --- managing the pupils of a class ---

void TeacherModule::openClassForManaging()
{
    if (!screen_.readTeacherClassList())
        return;
    screen_.DrawLoginFrames();
    screen_.DrawPrompt();
    screen_.setMode(LoginMode::ManageClass);
    setTeacherMenuEnabled(false);
    screen_.pickList->setVisible(true);
    screen_.pickList->setFocus();
}

// The class of the row chosen, when its block still holds it. Else the
// teacher is told, and the list shows the classes as they are now; when no
// class is left, the teacher menu comes back.
bool TeacherModule::takeChosenClass(ClassSlots* classSlots)
{
    const std::optional<ListedClass> picked = screen_.chosenClass();
    if (!picked)
        return false;
    // After a Cancel the class list stays.
    if (!wasRead(readListedClass(*picked, classSlots), [this](Meanwhile) { classGone(); }))
        return false;
    shown_.inClass = *picked;
    return true;
}

void TeacherModule::manageChosenClass()
{
    ClassSlots classSlots;
    if (!takeChosenClass(&classSlots))
        return;
    // The class's first pupil, which damage may have moved past slot 1; a
    // damaged class without pupils shows empty boxes at slot 1.
    const ClassPupils pupils = classSlots.pupils();
    const std::optional<SlotRecord> first = pupils.pupilFrom(1, +1);
    screen_.pickList->setVisible(false);
    screen_.canvas().cls();
    screen_.setMode(LoginMode::ClassStudents);
    nameEntry_ = NameEntry::Rename;
    shown_.movedTo(first ? pupils.asRead(*first) : PupilAsRead {1, freeSlotRecord(), {}});
    setSlotLabel(shown_.slot);
    showPupil();
    for (ui::Control* ctl : std::initializer_list<ui::Control*> {screen_.slotLabel, screen_.pupilFirstNameBox,
             screen_.pupilLastNameBox, screen_.pupilInfixBox, screen_.nextPupilButton, screen_.previousPupilButton,
             screen_.deletePupilButton, screen_.addPupilButton, screen_.leaveClassButton, screen_.showCodeButton})
        ctl->setVisible(true);
    screen_.RedrawScreen();
}

// The class shown, read anew; when its block no longer holds it, the teacher
// is told and chooses again from the classes as they are now.
bool TeacherModule::readShownClass(ClassSlots* classSlots)
{
    return wasRead(readListedClass(shown_.inClass, classSlots), [this](Meanwhile) { classGone(); });
}

// The class chosen is no longer in its block: another computer deleted it,
// and the last class took its place. The teacher sees the classes as they
// are now (with none left, the teacher menu), and then is told; he chooses
// again from that list.
void TeacherModule::classGone()
{
    showClassesNow();
    tellChangedMeanwhile(screen_);
}

void TeacherModule::showClassesNow()
{
    const bool onList = screen_.mode() == LoginMode::DeleteClass || screen_.mode() == LoginMode::ManageClass;
    if (onList && screen_.readTeacherClassList())
        return;
    screen_.pickList->setVisible(false);
    nameEntry_ = NameEntry::None;
    endClassScreen(); // the teacher menu
    if (!onList)
        openClassForManaging();
    if (screen_.mode() == LoginMode::TeacherMenu) {
        screen_.canvas().cls();
        screen_.RedrawScreen();
    }
}

void TeacherModule::onNextPupilClicked() { stepToPupil(+1, texts::kMostPupils, content::kLastPupil); }

void TeacherModule::onPreviousPupilClicked() { stepToPupil(-1, content::kFirstPupil, content::kFirstPupil); }

// `onLastSlot`: the pupil shown stands in the class's last slot, so no
// pupil can follow; `noneFurther`: no pupil follows him that way.
void TeacherModule::stepToPupil(int step, QStringView onLastSlot, QStringView noneFurther)
{
    if (screen_.mode() != LoginMode::ClassStudents)
        return;
    ClassSlots classSlots;
    if (!readShownClass(&classSlots))
        return;
    // From where the pupil shown is now: a pupil deleted before him
    // elsewhere moved him up a slot, and one registering meanwhile may have
    // filled the slot after him.
    const PupilStep next = std::move(classSlots).pupils().stepFrom(shown_, step);
    if (!next.atEnd) {
        showPupilAt(next.shown);
        return;
    }
    // Nothing moved and he is as shown: the screen stays as it stood, a
    // name typed and not yet stored included.
    if (next.shown && next.shown->slot == shown_.slot && next.shown->record == shown_.record)
        shown_.movedTo(*next.shown);
    else
        showPupilAt(next.shown);
    message((step > 0 && next.onLastSlot() ? onLastSlot : noneFurther).toString());
}

// The pupil `at`, or a free slot 1 in a class that has none.
void TeacherModule::showPupilAt(const std::optional<PupilAsRead>& at)
{
    shown_.movedTo(at.value_or(PupilAsRead {1, freeSlotRecord(), {}}));
    setSlotLabel(shown_.slot);
    showPupil();
}

void TeacherModule::onNameBoxKeyPress(ui::TextBox* box, int& key)
{
    if (key != 13) {
        if (key < 32)
            return;
        if (box == screen_.pupilFirstNameBox && freeSlotMarkKey(key)) {
            message(texts::kNoStarInFirstName.toString());
            key = 0;
        } else if (!acceptableNameKey(key)) {
            platform::services().sound->beep();
            key = 0;
        }
        return;
    }
    key = 0;
    if (screen_.mode() == LoginMode::ClassStudents && nameEntry_ == NameEntry::Rename) {
        renamePupil();
        return;
    }
    if (box == screen_.pupilFirstNameBox)
        screen_.pupilInfixBox->setFocus();
    else if (box == screen_.pupilInfixBox)
        screen_.pupilLastNameBox->setFocus();
    else
        screen_.addPupilButton->setFocus();
}

// A rename takes the names a new pupil would need; names that would not do
// are refused before the question, and nothing is written.
void TeacherModule::renamePupil()
{
    if (isFreeSlot(shown_.record))
        return; // a free slot has no pupil to rename
    if (!typedNamesAcceptable())
        return;
    if (platform::dialogs().msgBox(texts::kRenameQuestion.toString(),
            platform::MsgBox::OkCancel | platform::MsgBox::Question, texts::kRenameTitle.toString())
        != platform::MsgBox::Ok) {
        showPupil();
        return;
    }
    const PupilNames names = typedNames(screen_);
    changeShownPupil(
        [&names](StudentRecord& r) {
            r.setFirstName(names.firstName);
            r.setLastName(names.lastName);
            r.setNameInfix(names.nameInfix);
        },
        Shown::Names);
}

// Changes fields of the pupil shown, in the file as it is now: only when the
// class and the slot still hold that pupil as shown (another computer may
// have deleted, renamed or moved him), and the rest of the record, results
// included, as stored. `acted`: what the teacher acts on as the screen
// showed it (the code in the box, or the names a rename writes back), which
// must still be so.
void TeacherModule::changeShownPupil(const std::function<void(StudentRecord&)>& change, Shown acted)
{
    ListedPupil pupil = shown_;
    pupil.codeShown = acted == Shown::Code;
    pupil.namesShown = acted == Shown::Names;
    PupilAsRead written;
    if (!wasWritten(changeListedPupil(pupil, change, &written), [this](Meanwhile what) { pupilChangedMeanwhile(what); }))
        return;
    // He as stored, where he is now: a new name as the file keeps it.
    showPupilAt(written);
}

// What the class screen showed is no longer so in the file: the teacher
// sees the class as it is now (the pupil shown where he is now, else the
// pupil in his slot or before it, so that a second try acts on what is there
// now), and then is told once. A class that left its block sends the teacher
// to the class list, told once as well.
void TeacherModule::pupilChangedMeanwhile(Meanwhile what)
{
    showNowThenTell(
        screen_, what,
        [this] {
            ClassSlots classSlots;
            if (!readShownClass(&classSlots))
                return false;
            showPupilAt(std::move(classSlots).pupils().shownAgain(shown_));
            return true;
        },
        shownPupilArea());
}

// The pupil's number and his three names with their labels, left of them
// on the rows of the fields: what the box about a changed class sends the
// teacher to look at, so it leaves them in sight.
QRect TeacherModule::shownPupilArea() const
{
    QRect area = screen_.slotLabel->pixelRect();
    for (const ui::TextBox* box : {screen_.pupilFirstNameBox, screen_.pupilInfixBox, screen_.pupilLastNameBox})
        area |= box->pixelRect();
    area.setLeft(ui::px(kClassScreenLabelLeft));
    return area;
}

void TeacherModule::onDeletePupilClicked()
{
    if (screen_.mode() != LoginMode::ClassStudents || isFreeSlot(shown_.record))
        return;
    if (platform::dialogs().msgBox(texts::kDeletePupilQuestion.toString(),
            platform::MsgBox::YesNo | platform::MsgBox::SecondDefault, texts::kDeletePupilTitle.toString())
        != platform::MsgBox::Yes)
        return;

    const DeletePupilResult r = deletePupil(shown_);
    switch (r.kind) {
    case DeletePupilResult::Deleted:
        break;
    case DeletePupilResult::Changed:
        pupilChangedMeanwhile(Meanwhile::Changed);
        return;
    case DeletePupilResult::Gone:
        pupilChangedMeanwhile(Meanwhile::PupilGone);
        return;
    case DeletePupilResult::OnlyPupil:
        message(texts::kLastPupilDeleteClass.toString());
        return;
    case DeletePupilResult::Cancelled:
    case DeletePupilResult::Failed:
        return;
    }
    shown_.movedTo(r.shown);
    showPupil();
    setSlotLabel(shown_.slot);
}

// "Toevoegen" on the class screen: the first click clears the boxes at the
// class's first free slot, the second stores the pupil typed there.
void TeacherModule::addPupilHere()
{
    StudentRecord r;
    int slot = 1;
    if (!findFirstFreeSlot(&slot, &r))
        return;
    const bool firstClick = screen_.nextPupilButton->enabled();
    if (slot >= state::kSlotsPerClass) {
        message(texts::kNoMorePupils.toString());
        if (!firstClick)
            backToBrowsing();
        return;
    }
    if (firstClick)
        startNewPupil(slot, r);
    else if (typedNamesAcceptable())
        storeNewPupil();
}

// The first free slot of the class as the teacher sees it now (30 when none
// before it is free); the class's name field is kept for the new record.
bool TeacherModule::findFirstFreeSlot(int* slot, StudentRecord* r)
{
    ClassSlots classSlots;
    if (!readShownClass(&classSlots))
        return false;
    *slot = classSlots.firstFree();
    if (*slot == 0)
        *slot = state::kSlotsPerClass;
    *r = classSlots.at(*slot);
    return true;
}

void TeacherModule::setBrowsingEnabled(bool enabled)
{
    for (ui::CommandButton* b :
        {screen_.nextPupilButton, screen_.previousPupilButton, screen_.deletePupilButton, screen_.leaveClassButton})
        b->setEnabled(enabled);
}

// Empty boxes at the free slot; browsing rests until the pupil is stored.
void TeacherModule::startNewPupil(int slot, const StudentRecord& r)
{
    shown_.movedTo({slot, r, {}});
    setSlotLabel(slot);
    setBrowsingEnabled(false);
    screen_.pupilFirstNameBox->setText(QString());
    screen_.pupilLastNameBox->setText(QString());
    screen_.pupilInfixBox->setText(QString());
    screen_.pupilFirstNameBox->setFocus();
    nameEntry_ = NameEntry::NewPupil;
}

// The names in the boxes, for a new pupil or a rename: a first and a last
// name that are more than blanks (a pupil without them is an empty row in
// every list), and no free-slot mark in the first name.
bool TeacherModule::typedNamesAcceptable()
{
    const PupilNames names = typedNames(screen_);
    if (!bothNamesGiven(names)) {
        message(texts::kBothNamesNeeded.toString());
        screen_.pupilFirstNameBox->setFocus();
        return false;
    }
    if (holdsFreeSlotMark(names.firstName)) {
        message(texts::kNoStarInFirstName.toString());
        screen_.pupilFirstNameBox->setFocus();
        return false;
    }
    return true;
}

void TeacherModule::storeNewPupil()
{
    // Slot 30 stays free here, so the free record after the new pupil
    // always lies inside the class.
    PupilAsRead stored;
    const AddResult added
        = addPupilToClass(shown_.inClass, typedNames(screen_), 29, ClassField::ClassName, &stored);
    if (added.kind == AddResult::ClassChanged) {
        // The pupil typed has no class to go to.
        setBrowsingEnabled(true);
        classGone();
        return;
    }
    if (added.kind == AddResult::ClassFull)
        message(texts::kNoMorePupils.toString());
    if (added.kind == AddResult::Cancelled || added.kind == AddResult::Failed)
        return; // nothing stored; the teacher may try again
    if (added.kind == AddResult::Added) {
        // The pupil as written: whatever another computer did since, the
        // boxes show whom this click stored.
        shown_.movedTo(stored);
        setSlotLabel(stored.slot);
    }
    backToBrowsing();
}

// Browsing again: the buttons back, Enter renames, the pupil shown.
void TeacherModule::backToBrowsing()
{
    setBrowsingEnabled(true);
    nameEntry_ = NameEntry::Rename;
    showPupil();
}

void TeacherModule::onShowCodeClicked()
{
    if (screen_.mode() != LoginMode::ClassStudents || isFreeSlot(shown_.record))
        return;
    // The code as the file holds it now: another computer may have changed
    // or wiped it since the pupil was shown.
    PupilAsRead found;
    if (!wasRead(readListedPupil(shown_, &found), [this](Meanwhile what) { pupilChangedMeanwhile(what); }))
        return;
    shown_.movedTo(found);
    setSlotLabel(shown_.slot);
    const StudentRecord& now = shown_.record;
    const bool damaged = passwordDamaged(now);
    if (!hasPassword(now) && !damaged) {
        platform::services().sound->beep();
        return;
    }
    // A damaged code is not shown: nobody knows what it was. Wiping it lets
    // the pupil choose a new one.
    const int answer = platform::dialogs().msgBox(damaged ? damagedCodeText() : shownCodeText(storedPassword(now)),
        platform::MsgBox::YesNo | platform::MsgBox::SecondDefault, texts::kWipeCodeTitle.toString());
    if (answer == platform::MsgBox::Yes)
        changeShownPupil([](StudentRecord& r) { r.setPassword(QString()); }, Shown::Code);
}

// --- teacher code ---

void TeacherModule::onChangeCodeClicked()
{
    const QString prompt = newCodePrompt(SettingsDefaults::teacherCode());
    for (;;) {
        const std::optional<QString> answer
            = platform::dialogs().inputBox(prompt, texts::kNewCodeTitle.toString(), QString());
        if (!answer)
            return; // Cancel keeps the code and the file as they are
        QString code = *answer;
        if (code.isEmpty())
            code = SettingsDefaults::teacherCode();
        // The settings file is read back with list input: a code that would
        // read back differently is refused rather than silently changed.
        if (code.contains(QLatin1Char(',')) || code.contains(QLatin1Char('"')) || code.startsWith(QLatin1Char(' '))
            || code.endsWith(QLatin1Char(' '))) {
            message(texts::kCodeBadCharacters.toString());
            continue;
        }
        if (!platform::cp1252::canEncode(code)) {
            message(texts::kCodeNotStorable.toString());
            continue;
        }
        if (!writeSettings(code, screen_.settings_.studentsMayRegister)) {
            message(texts::kCodeNotSaved.toString());
            return;
        }
        screen_.settings_.teacherCode = code;
        return;
    }
}

// --- the merge ---

void TeacherModule::onMergeClicked()
{
    if (screen_.mode() != LoginMode::TeacherMenu)
        return;
    MergeSeams seams;
    seams.chooseFolder = [this] { return platform::chooseMergeFolder(&screen_); };
    seams.workingLine = [this](const QString& text) {
        auto& c = screen_.canvas();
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
        screen_.flush();
    };
    RunMerge(content::answerKeys(), seams);
}

void TeacherModule::leaveTeacherModule()
{
    screen_.ResetLoginScreen();
    screen_.logoImage->setVisible(true);
    for (ui::CommandButton* b : {screen_.addClassButton, screen_.deleteClassButton, screen_.pupilResultsButton,
             screen_.classResultsButton, screen_.mergeButton, screen_.changeCodeButton})
        b->setVisible(false);
    screen_.helpButton->setVisible(true);
    if (screen_.settings_.studentsMayRegister != 0)
        screen_.addClassOrNameButton->setVisible(true);
    screen_.canvas().cls();
    screen_.setMode(LoginMode::PickClass);
    screen_.RedrawScreen();
}

} // namespace login
