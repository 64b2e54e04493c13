// The teacher's results views on the login screen: results per pupil (the
// class list, the pupil's grid, next, previous and the pupil list, and the
// question behind a clicked answer) and results per class (the class list,
// the overview, the redo of a lesson and the printout).
//
// Each view reads what it shows when the teacher enters it or changes it;
// a repaint draws what was read last. A Cancel in the retry question leaves
// the view, the pupil shown and the file as they were.
#include "login/login_screen.h"

#include "content/results_drawing.h"
#include "content/results_model.h"
#include "content/results_reading.h"
#include "content/results_texts.h"
#include "login/login_texts.h"
#include "platform/services.h"
#include "records/lesson_result.h"
#include "records/record_codec.h"
#include "state/shared_state.h"
#include "state/shared_texts.h"
#include "ui/canvas.h"
#include "ui/controls.h"
#include "ui/dispatcher.h"
#include "ui/printed_page.h"

namespace login {

using state::LoginMode;
using state::StudentRecord;

namespace {

// Shows the text in a message box with only an OK button and waits for it to be closed.
void message(QStringView text) { platform::dialogs().msgBox(text.toString(), platform::MsgBox::OkOnly); }

// Drops the first character of the stored class name, which is the "#" that new classes are given,
// so a stored "#4A" is shown as "4A".
QString shownClassTitle(int c) { return state::shared().pupil.classNames[c].mid(1); }

// The list's place for the class lists, and below the grid for the pupils.
constexpr double kListLeft = 1200;
constexpr double kListTop = 2040;
constexpr double kListHeight = 1950;
// showPupilList moves List1 to this place below the pupil's grid. leaveResults moves it back to
// the class-list place before the teacher menu uses the list again.
constexpr double kPupilListLeft = 130;
constexpr double kPupilListTop = 5250;
constexpr double kPupilListHeight = 1600;

} // namespace

// --- entering the views ---

void LoginScreen::startPupilResults()
{
    // The mode is set first so that resultsListChoice sends the class picked from List1 to
    // showChosenClassGrid. Previous, next and the other pupil buttons stay disabled until a class
    // with at least one pupil has been chosen.
    auto& s = state::shared();
    s.login.loginMode = LoginMode::ResultsPickClass;
    for (ui::CommandButton* b : {Command1, Command2, Command4, command13, Command14})
        b->setVisible(false);
    for (ui::CommandButton* b : {Command3, Command10, Command11})
        b->setEnabled(false);
    fillClassList();
    List1->setVisible(true);
    List1->setFocus();
    RedrawScreen();
}

// Same entry as startPupilResults, but in OverviewPickClass mode a picked class goes to
// showChosenClassOverview. Command14 is hidden here and comes back later as the print button.
void LoginScreen::startClassResults()
{
    auto& s = state::shared();
    s.login.loginMode = LoginMode::OverviewPickClass;
    for (ui::CommandButton* b : {Command1, Command2, Command3, Command4, Command10, command13, Command14})
        b->setVisible(false);
    Command11->setEnabled(false);
    fillClassList();
    List1->setVisible(true);
    List1->setFocus();
    RedrawScreen();
}

void LoginScreen::resultsListChoice()
{
    // List1 serves for both the class list and the pupil list, so the mode decides what a choice
    // means. A choice in any other mode is ignored.
    switch (state::shared().login.loginMode) {
    case LoginMode::ResultsPickClass:
        showChosenClassGrid();
        break;
    case LoginMode::StudentResults:
        showPupilList();
        break;
    case LoginMode::StudentList:
        showChosenPupil();
        break;
    case LoginMode::OverviewPickClass:
        showChosenClassOverview();
        break;
    default:
        break;
    }
}

void LoginScreen::showChosenClassGrid()
{
    auto& s = state::shared();
    // Class numbers count from 1, so the first row of the list (index 0) picks class 1.
    const int chosen = List1->listIndex() + 1;
    // Slot 1 tells whether the class has any pupil. If the read fails, the class list stays up and
    // the shared state is left unchanged.
    const std::optional<StudentRecord> first = content::readPupil(chosen, 1);
    if (!first)
        return;
    if (records::isFreeSlot(*first)) {
        // A free slot's "*" is no pupil to show.
        message(content::kNoPupilsYet);
        return;
    }
    // The shared state changes only after both checks pass, so a refused choice keeps the
    // previously shown class and pupil.
    s.pupil.currentClass = chosen;
    s.pupil.currentStudent = 1;
    s.pupil.studentRecord = *first;
    // In the results views Command3 and Command10 act as previous and next, Command2 opens the
    // pupil list, and Command11 is re-enabled. leaveResults puts back the teacher-menu captions.
    Command3->setCaption(content::kPreviousPupilCaption.toString());
    Command3->setEnabled(true);
    Command10->setCaption(content::kNextPupilCaption.toString());
    Command10->setEnabled(true);
    Command2->setCaption(content::kPupilListCaption.toString());
    Command2->setVisible(true);
    Command2->setEnabled(true);
    Command11->setEnabled(true);
    s.login.loginMode = LoginMode::StudentResults;
    canvas().cls();
    List1->setVisible(false);
    refresh();
}

void LoginScreen::showChosenClassOverview()
{
    auto& s = state::shared();
    const int chosen = List1->listIndex() + 1;
    // If the rows cannot be read, the class list stays up and nothing changes.
    std::optional<std::vector<StudentRecord>> rows = content::readClassRows(chosen);
    if (!rows)
        return;
    // The rows are kept so that redrawResults and the redo code can redraw the overview without
    // reading the file again.
    overviewRows_ = std::move(*rows);
    s.login.loginMode = LoginMode::ClassOverview;
    s.pupil.currentClass = chosen;
    s.pupil.currentStudent = 1;
    List1->setVisible(false);
    canvas().cls();
    ui::NoRepaintScope quiet(*this);
    content::ShowClassOverview(canvas(), shownClassTitle(chosen), overviewRows_);
    Command11->setEnabled(true);
    // Command14 becomes the print button. In ClassOverview mode Command14_Click calls
    // PrintClassResults.
    Command14->setCaption(content::kPrintCaption.toString());
    Command14->setEnabled(true);
    Command14->setVisible(true);
}

// --- the pupil shown ---

void LoginScreen::showPupilHere(int slot, const StudentRecord& r)
{
    // Only the name line is replaced and the grid is filled, with no clear of the canvas, so the
    // grid frame drawn before stays.
    auto& s = state::shared();
    s.pupil.currentStudent = slot;
    s.pupil.studentRecord = r;
    content::replaceNameLine(canvas(), r);
    content::FillStudentGrid(canvas(), r);
}

void LoginScreen::stepPupil(int step)
{
    auto& s = state::shared();
    // The slot is worked out before the checks. For example, with pupil 3 shown, step +1 reads
    // slot 4. If slot 4 is free, kLastPupil is shown and pupil 3 stays.
    const int slot = s.pupil.currentStudent + step;
    // At the last slot a step forward does nothing and shows no message, while a step back from
    // slot 1 tells the teacher this is the first pupil.
    if (step > 0 && s.pupil.currentStudent >= content::kSlotsPerClass)
        return;
    if (step < 0 && s.pupil.currentStudent <= 1) {
        message(content::kFirstPupil);
        return;
    }
    const std::optional<StudentRecord> r = content::readPupil(s.pupil.currentClass, slot);
    if (!r)
        return;
    // A free slot reached by stepping marks the end of the class's pupils, so the pupil now shown
    // is kept.
    if (records::isFreeSlot(*r)) {
        message(content::kLastPupil);
        return;
    }
    showPupilHere(slot, *r);
}

void LoginScreen::pupilListButton()
{
    // Command2_Click comes here outside the teacher menu. While the pupil list is already open, a
    // second press only beeps.
    switch (state::shared().login.loginMode) {
    case LoginMode::StudentResults:
        showPupilList();
        break;
    case LoginMode::StudentList:
        platform::services().sound->beep();
        break;
    default:
        break;
    }
}

void LoginScreen::showPupilList()
{
    auto& s = state::shared();
    // The rows are read again each time the list opens, so the list shows the file as it is now,
    // not the rows read when the class was chosen.
    const std::optional<std::vector<StudentRecord>> rows = content::readClassRows(s.pupil.currentClass);
    if (!rows)
        return;
    s.login.loginMode = LoginMode::StudentList;
    List1->clear();
    for (const StudentRecord& r : *rows)
        List1->addItem(content::pupilListRow(r));
    ui::NoRepaintScope quiet(*this);
    List1->move(kPupilListLeft, kPupilListTop, List1->width(), kPupilListHeight);
    List1->setVisible(true);
    List1->setFocus();
}

void LoginScreen::showChosenPupil()
{
    auto& s = state::shared();
    // The list row number plus 1 is taken as the slot, which relies on the rows of readClassRows
    // following the slots from 1 in order.
    const int slot = List1->listIndex() + 1;
    const std::optional<StudentRecord> r = content::readPupil(s.pupil.currentClass, slot);
    if (!r)
        return;
    ui::NoRepaintScope quiet(*this);
    List1->setVisible(false);
    showPupilHere(slot, *r);
    // Going back to StudentResults makes the next press of Command2 or a list choice open the
    // pupil list again.
    s.login.loginMode = LoginMode::StudentResults;
}

// --- clicks, redraws and the way back ---

void LoginScreen::resultsMouseDown(double x, double y)
{
    // In both pupil modes a click shows the question behind the answer at that point. In the class
    // overview a click may redo a lesson.
    switch (state::shared().login.loginMode) {
    case LoginMode::StudentResults:
    case LoginMode::StudentList:
        content::ShowQuestionDetail(canvas(), x, y);
        break;
    case LoginMode::ClassOverview:
        RedoLesson(x, y);
        break;
    default:
        break;
    }
}

void LoginScreen::redrawResults()
{
    auto& s = state::shared();
    // A repaint reads no file: the overview comes from overviewRows_, and the pupil grid comes
    // from the record shown last.
    if (s.login.loginMode == LoginMode::ClassOverview) {
        content::ShowClassOverview(canvas(), shownClassTitle(s.pupil.currentClass), overviewRows_);
        return;
    }
    content::ShowStudentGrid(canvas(), s.pupil.studentRecord);
    content::FillStudentGrid(canvas(), s.pupil.studentRecord);
}

void LoginScreen::leaveResults()
{
    auto& s = state::shared();
    // The overview had hidden all of these buttons. The pupil views had only changed captions and
    // the list position, so each path undoes just its own changes.
    if (s.login.loginMode == LoginMode::ClassOverview) {
        for (ui::CommandButton* b : {Command1, Command2, Command3, Command4, Command10, command13, Command14})
            b->setVisible(true);
        Command14->setCaption(content::kChangeCodeCaption.toString());
    } else {
        Command1->setVisible(true);
        Command2->setCaption(content::kDeleteClassCaption.toString());
        Command3->setCaption(texts::kPupilManagementCaption.toString());
        Command3->setEnabled(true);
        Command4->setVisible(true);
        Command10->setCaption(content::kClassResultsCaption.toString());
        Command10->setEnabled(true);
        command13->setVisible(true);
        Command14->setVisible(true);
        List1->setVisible(false);
        List1->move(kListLeft, kListTop, List1->width(), kListHeight);
    }
    // The cached rows are dropped so that a later overview cannot draw another class's data.
    overviewRows_.clear();
    s.login.loginMode = LoginMode::TeacherMenu;
    canvas().cls();
    RedrawScreen();
}

// --- the redo of a lesson ---

void LoginScreen::RedoLesson(double x, double y)
{
    auto& s = state::shared();
    // Returns a false cell for a click outside any redo cell, and then nothing happens.
    const content::RedoCell cell = content::redoCellAt(x, y);
    if (!cell)
        return;
    const int c = s.pupil.currentClass;
    // The pupil is read fresh from the file rather than taken from overviewRows_. Only a lesson
    // whose stored result parses as done can be redone.
    const std::optional<StudentRecord> pupil = content::readPupil(c, cell.row);
    if (!pupil || records::isFreeSlot(*pupil) || !records::LessonResult::parse(pupil->lessonResult[cell.lesson]).done())
        return;
    // The file is not held while the teacher decides.
    const int answer = platform::dialogs().msgBox(content::redoQuestion(*pupil, cell.lesson, state::kLineBreak),
        platform::MsgBox::YesNo | platform::MsgBox::Question | platform::MsgBox::SecondDefault,
        content::kRedoTitle.toString());
    // Any answer other than Yes, including closing the box, leaves the file unchanged.
    if (answer != platform::MsgBox::Yes)
        return;
    // clearLesson gets the pupil as read before the question. Changed still redraws after its
    // message, while Cancelled and Failed leave the overview as it was.
    switch (content::clearLesson(c, cell.row, *pupil, cell.lesson)) {
    case content::RedoWrite::Cleared:
        break;
    case content::RedoWrite::Changed:
        message(state::kChangedMeanwhile);
        break;
    case content::RedoWrite::Cancelled:
    case content::RedoWrite::Failed:
        return;
    }
    // If the read-back fails, the previous rows are redrawn.
    if (std::optional<std::vector<StudentRecord>> rows = content::readClassRows(c))
        overviewRows_ = std::move(*rows);
    canvas().cls();
    content::ShowClassOverview(canvas(), shownClassTitle(c), overviewRows_);
}

// --- the printout ---

void LoginScreen::PrintClassResults()
{
    auto& s = state::shared();
    // The pointer in use is saved so that it is put back on every way out, including when the rows
    // cannot be read.
    const int pointer = mousePointer();
    setMousePointer(PointerHourglass);
    const std::optional<std::vector<StudentRecord>> rows = content::readClassRows(s.pupil.currentClass);
    if (!rows) {
        setMousePointer(pointer);
        return;
    }
    const QString title = shownClassTitle(s.pupil.currentClass);
    // The lambdas hold title and rows by reference. This is only valid because printPage uses
    // drawPage before this function returns.
    const auto drawPage = [&](QPainter& painter) {
        ui::drawPrintedPage(painter, content::kPrintedPageWidth, content::kPrintedPageHeight,
            [&](ui::Canvas& page) { content::drawPrintedOverview(page, title, *rows, noticeLine_); });
    };
    platform::PrintTarget* printer = platform::services().printer;
    // With no printer the result counts as Failed. Only Failed shows a message; any other result
    // ends silently.
    const platform::PrintResult printed = printer ? printer->printPage(drawPage) : platform::PrintResult::Failed;
    setMousePointer(pointer);
    if (printed == platform::PrintResult::Failed)
        message(content::kPrintFailed);
}

} // namespace login
