// The teacher's results views on the login screen: results per pupil (the
// class list, the pupil's grid, next, previous and the pupil list, and the
// question behind a clicked answer) and results per class (the class list,
// the overview, the redo of a lesson and the printout).
//
// Each view reads what it shows when the teacher enters it or changes it;
// a repaint draws what was read last. A Cancel in the retry question leaves
// the view, the pupil shown and the file as they were.
#include "login/teacher/results_views.h"

#include "login/login_screen.h"

#include "content/results_drawing.h"
#include "content/results_model.h"
#include "content/results_texts.h"
#include "login/login_texts.h"
#include "platform/services.h"
#include "records/class_results.h"
#include "records/class_table.h"
#include "records/lesson_result.h"
#include "records/record_codec.h"
#include "state/shared_texts.h"
#include "ui/canvas.h"
#include "ui/controls.h"
#include "ui/dispatcher.h"
#include "ui/printed_page.h"

namespace login {

using state::StudentRecord;

namespace {

void message(QStringView text) { platform::dialogs().msgBox(text.toString(), platform::MsgBox::OkOnly); }

QString shownClassTitle(int c) { return records::listedClassName(c); }

// The list's place for the class lists, and below the grid for the pupils.
constexpr double kListLeft = 1200;
constexpr double kListTop = 2040;
constexpr double kListHeight = 1950;
constexpr double kPupilListLeft = 130;
constexpr double kPupilListTop = 5250;
constexpr double kPupilListHeight = 1600;

} // namespace

// --- entering the views ---

void ResultsViews::startPupilResults()
{
    if (!screen_.readTeacherClassList())
        return;
    screen_.setMode(LoginMode::ResultsPickClass);
    for (ui::CommandButton* b : {screen_.addClassButton, screen_.deleteClassButton, screen_.pupilResultsButton,
             screen_.mergeButton, screen_.changeCodeButton})
        b->setVisible(false);
    for (ui::CommandButton* b : {screen_.teacherModuleButton, screen_.classResultsButton, screen_.stopButton})
        b->setEnabled(false);
    screen_.pickList->setVisible(true);
    screen_.pickList->setFocus();
    screen_.RedrawScreen();
}

void ResultsViews::startClassResults()
{
    if (!screen_.readTeacherClassList())
        return;
    screen_.setMode(LoginMode::OverviewPickClass);
    for (ui::CommandButton* b : {screen_.addClassButton, screen_.deleteClassButton, screen_.teacherModuleButton,
             screen_.pupilResultsButton, screen_.classResultsButton, screen_.mergeButton, screen_.changeCodeButton})
        b->setVisible(false);
    screen_.stopButton->setEnabled(false);
    screen_.pickList->setVisible(true);
    screen_.pickList->setFocus();
    screen_.RedrawScreen();
}

void ResultsViews::resultsListChoice()
{
    switch (screen_.mode()) {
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

// The class of the row chosen, read, when its block still holds it.
std::optional<records::ClassPupils> ResultsViews::readChosenClass()
{
    const std::optional<records::ListedClass> picked = screen_.chosenClass();
    if (!picked)
        return std::nullopt;
    records::ClassSlots classSlots;
    if (!wasRead(records::readListedClass(*picked, &classSlots), [this](Meanwhile) { classGone(); }))
        return std::nullopt;
    shown_.inClass = *picked;
    return std::move(classSlots).pupils();
}

// The class shown, read anew, when its block still holds it.
std::optional<records::ClassPupils> ResultsViews::readShownClass()
{
    records::ClassSlots classSlots;
    if (!wasRead(records::readListedClass(shown_.inClass, &classSlots), [this](Meanwhile) { classGone(); }))
        return std::nullopt;
    return std::move(classSlots).pupils();
}

// The class chosen or shown is no longer in its block: another computer
// deleted it, and the last class took its place. The teacher sees the
// classes as they are now, in the same view (with none left, the teacher
// menu), and then is told; he chooses again from that list.
void ResultsViews::classGone()
{
    showClassesNow();
    tellChangedMeanwhile(screen_);
}

void ResultsViews::showClassesNow()
{
    const LoginMode mode = screen_.mode();
    const bool onList = mode == LoginMode::ResultsPickClass || mode == LoginMode::OverviewPickClass;
    if (onList && screen_.readTeacherClassList())
        return;
    const bool perPupil
        = mode == LoginMode::ResultsPickClass || mode == LoginMode::StudentResults || mode == LoginMode::StudentList;
    leaveResults();
    if (onList)
        return;
    if (perPupil)
        startPupilResults();
    else
        startClassResults();
}

void ResultsViews::showChosenClassGrid()
{
    const std::optional<records::ClassPupils> pupils = readChosenClass();
    if (!pupils)
        return;
    const std::optional<records::SlotRecord> first = pupils->pupilFrom(1, +1);
    if (!first) {
        // A free slot's "*" is no pupil to show.
        message(content::kNoPupilsYet);
        return;
    }
    shown_.movedTo(pupils->asRead(*first));
    overview_ = *pupils;
    screen_.teacherModuleButton->setCaption(content::kPreviousPupilCaption.toString());
    screen_.teacherModuleButton->setEnabled(true);
    screen_.classResultsButton->setCaption(content::kNextPupilCaption.toString());
    screen_.classResultsButton->setEnabled(true);
    screen_.deleteClassButton->setCaption(content::kPupilListCaption.toString());
    screen_.deleteClassButton->setVisible(true);
    screen_.deleteClassButton->setEnabled(true);
    screen_.stopButton->setEnabled(true);
    screen_.setMode(LoginMode::StudentResults);
    screen_.canvas().cls();
    screen_.pickList->setVisible(false);
    screen_.refresh();
}

void ResultsViews::showChosenClassOverview()
{
    std::optional<records::ClassPupils> pupils = readChosenClass();
    if (!pupils)
        return;
    overview_ = std::move(*pupils);
    screen_.setMode(LoginMode::ClassOverview);
    shown_.slot = 1;
    screen_.pickList->setVisible(false);
    screen_.canvas().cls();
    ui::skipNextRepaint(screen_);
    content::ShowClassOverview(screen_.canvas(), shownClassTitle(shown_.inClass.number), overview_.records());
    screen_.stopButton->setEnabled(true);
    screen_.changeCodeButton->setCaption(content::kPrintCaption.toString());
    screen_.changeCodeButton->setEnabled(true);
    screen_.changeCodeButton->setVisible(true);
}

// --- the pupil shown ---

// The pupil `at` under the grid, and marked in the pupil list while it
// stays in view; nobody (an empty grid) when he is none.
void ResultsViews::showPupilHere(const std::optional<records::PupilAsRead>& at)
{
    if (at)
        shown_.movedTo(*at);
    else
        shown_.movedTo({shown_.slot, records::freeSlotRecord(), {}}); // his slot stays: a step goes on from there
    if (screen_.mode() == LoginMode::StudentList)
        markShownPupil();
    const StudentRecord r = shownRecord();
    content::replaceNameLine(screen_.canvas(), r, overview_.records());
    content::FillStudentGrid(screen_.canvas(), r);
}

// Whether the grid shows `at` (or nobody, for none) as it is.
bool ResultsViews::showsAlready(const std::optional<records::PupilAsRead>& at) const
{
    if (!at)
        return records::isFreeSlot(shown_.record);
    return at->slot == shown_.slot && at->record == shown_.record;
}

// The pupil shown as the grid draws him: an empty grid when he is none.
StudentRecord ResultsViews::shownRecord() const
{
    return records::isFreeSlot(shown_.record) ? StudentRecord() : shown_.record;
}

// The pupil shown where `pupils` hold him now; none when he is gone.
std::optional<records::PupilAsRead> ResultsViews::shownIn(const records::ClassPupils& pupils) const
{
    const records::Whereabouts where = pupils.whereIs(shown_);
    if (where.kind != records::Whereabouts::Found)
        return std::nullopt;
    return where.at;
}

// The pupil list marks the pupil shown where the list shows him, or none.
void ResultsViews::markShownPupil()
{
    const std::optional<records::PupilAsRead> at = shownIn(listed_);
    screen_.pickList->setListIndex(at ? listed_.rowOfSlot(at->slot) : -1);
}

void ResultsViews::stepPupil(int step)
{
    const std::optional<records::ClassPupils> pupils = readShownClass();
    if (!pupils)
        return;
    overview_ = *pupils;
    // From where the pupil shown is now: a pupil deleted before him
    // elsewhere moved him up a slot, and one registering meanwhile may have
    // filled the slot after him.
    const records::PupilStep next = pupils->stepFrom(shown_, step);
    if (!showsAlready(next.shown))
        showPupilHere(next.shown);
    // On the last slot of a full class "Volgende leerling" does nothing.
    if (next.atEnd && !(step > 0 && next.onLastSlot()))
        message(step > 0 ? content::kLastPupil : content::kFirstPupil);
}

void ResultsViews::pupilListButton()
{
    switch (screen_.mode()) {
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

void ResultsViews::showPupilList()
{
    std::optional<records::ClassPupils> pupils = readShownClass();
    if (pupils)
        listPupils(std::move(*pupils));
}

// The pupil list of the class shown, as just read.
void ResultsViews::listPupils(records::ClassPupils pupils)
{
    overview_ = pupils; // the class as last read, for the name under the grid
    listed_ = std::move(pupils);
    screen_.setMode(LoginMode::StudentList);
    screen_.pickList->clear();
    for (const records::SlotRecord& row : listed_)
        screen_.pickList->addItem(content::pupilListRow(row.record));
    // The pupil shown is the one marked, so Enter keeps him; his grid is
    // the file's as well, and nobody's when he is gone.
    const std::optional<records::PupilAsRead> shownNow = shownIn(listed_);
    if (showsAlready(shownNow))
        markShownPupil();
    else
        showPupilHere(shownNow);
    ui::skipNextRepaint(screen_);
    screen_.pickList->move(kPupilListLeft, kPupilListTop, screen_.pickList->width(), kPupilListHeight);
    screen_.pickList->setVisible(true);
    screen_.pickList->setFocus();
}

void ResultsViews::showChosenPupil()
{
    const int row = screen_.pickList->listIndex();
    if (row < 0 || row >= listed_.size())
        return;
    // The list may have stood while another computer deleted a pupil before
    // this one: the row's pupil is shown, or none.
    const records::ListedPupil picked = records::listedPupil(shown_.inClass, listed_, row);
    records::PupilAsRead now;
    if (!wasRead(records::readListedPupil(picked, &now), [this](Meanwhile what) { pupilChangedMeanwhile(what); }))
        return;
    ui::skipNextRepaint(screen_);
    screen_.pickList->setVisible(false);
    screen_.setMode(LoginMode::StudentResults);
    showPupilHere(now);
}

// A pupil the view showed is no longer as shown: the view shows the class
// as it is now (the pupil list afresh, or the overview), and then the
// teacher is told once. A class that left its block sends the teacher to the
// class list, told once as well. The box stands clear of the pupil list,
// which stays where the teacher picked from it. The overview's names run
// down the whole screen, and the room beside them is narrower than the box
// of a changed class: that box stands in the middle.
void ResultsViews::pupilChangedMeanwhile(Meanwhile what)
{
    const bool overview = screen_.mode() == LoginMode::ClassOverview;
    showNowThenTell(
        screen_, what,
        [this, overview] {
            std::optional<records::ClassPupils> pupils = readShownClass();
            if (!pupils)
                return false;
            if (overview)
                showOverviewAnew(std::move(*pupils));
            else
                listPupils(std::move(*pupils));
            return true;
        },
        overview ? QRect() : screen_.pickList->pixelRect());
}

// --- clicks, redraws and the way back ---

void ResultsViews::resultsMouseDown(double x, double y)
{
    switch (screen_.mode()) {
    case LoginMode::StudentResults:
    case LoginMode::StudentList:
        content::ShowQuestionDetail(screen_.canvas(), x, y);
        break;
    case LoginMode::ClassOverview:
        RedoLesson(x, y);
        break;
    default:
        break;
    }
}

void ResultsViews::redrawResults()
{
    if (screen_.mode() == LoginMode::ClassOverview) {
        content::ShowClassOverview(screen_.canvas(), shownClassTitle(shown_.inClass.number), overview_.records());
        return;
    }
    content::ShowStudentGrid(screen_.canvas(), shownRecord(), overview_.records());
    content::FillStudentGrid(screen_.canvas(), shownRecord());
}

// Back to the teacher menu from any step of the views: every menu button in
// view with its own caption, also where a class list hid or re-captioned
// it.
void ResultsViews::leaveResults()
{
    screen_.deleteClassButton->setCaption(content::kDeleteClassCaption.toString());
    screen_.teacherModuleButton->setCaption(texts::kPupilManagementCaption.toString());
    screen_.classResultsButton->setCaption(content::kClassResultsCaption.toString());
    screen_.changeCodeButton->setCaption(content::kChangeCodeCaption.toString());
    for (ui::CommandButton* b : {screen_.addClassButton, screen_.deleteClassButton, screen_.teacherModuleButton,
             screen_.pupilResultsButton, screen_.classResultsButton, screen_.mergeButton, screen_.changeCodeButton})
        b->setVisible(true);
    for (ui::CommandButton* b : {screen_.teacherModuleButton, screen_.classResultsButton, screen_.stopButton})
        b->setEnabled(true);
    screen_.pickList->setVisible(false);
    screen_.pickList->move(kListLeft, kListTop, screen_.pickList->width(), kListHeight);
    overview_ = records::ClassPupils();
    screen_.setMode(LoginMode::TeacherMenu);
    screen_.canvas().cls();
    screen_.RedrawScreen();
}

// --- the redo of a lesson ---

void ResultsViews::RedoLesson(double x, double y)
{
    const content::RedoCell cell = content::redoCellAt(x, y);
    if (!cell)
        return;
    // The rows pass over free slots: row n is the n-th pupil, not slot n.
    const int row = cell.row - 1;
    if (row < 0 || row >= overview_.size())
        return;
    // The overview may have stood while another computer changed the class:
    // the question names the pupil of the row, with the grade the cell
    // showed, or none is asked.
    records::ListedPupil pupil = records::listedPupil(shown_.inClass, overview_, row);
    pupil.lessonShown = cell.lesson;
    if (!records::LessonResult::parse(pupil.record.lessonResult[cell.lesson]).done())
        return;
    records::PupilAsRead now;
    if (!wasRead(records::readListedPupil(pupil, &now), [this](Meanwhile what) { pupilChangedMeanwhile(what); }))
        return;
    // The file is not held while the teacher decides.
    const int answer = platform::dialogs().msgBox(content::redoQuestion(now.record, cell.lesson, state::kLineBreak),
        platform::MsgBox::YesNo | platform::MsgBox::Question | platform::MsgBox::SecondDefault,
        content::kRedoTitle.toString());
    if (answer != platform::MsgBox::Yes)
        return;
    if (!wasWritten(records::clearLesson(pupil, cell.lesson), [this](Meanwhile what) { pupilChangedMeanwhile(what); }))
        return;
    // The overview as the file holds it now.
    std::optional<records::ClassPupils> pupils = readShownClass();
    if (!pupils)
        return; // a class that left its block: the teacher chooses again
    showOverviewAnew(std::move(*pupils));
}

// The class overview of `pupils`, as just read, drawn on a cleared screen.
void ResultsViews::showOverviewAnew(records::ClassPupils pupils)
{
    overview_ = std::move(pupils);
    screen_.canvas().cls();
    content::ShowClassOverview(screen_.canvas(), shownClassTitle(shown_.inClass.number), overview_.records());
}

// --- the printout ---

void ResultsViews::PrintClassResults()
{
    const int pointer = screen_.mousePointer();
    screen_.setMousePointer(ui::Screen::PointerHourglass);
    const std::optional<records::ClassPupils> pupils = readShownClass();
    if (!pupils) {
        screen_.setMousePointer(pointer);
        return;
    }
    const std::vector<StudentRecord> rows = pupils->records();
    const QString title = shownClassTitle(shown_.inClass.number);
    const auto drawPage = [&](QPainter& painter) {
        ui::drawPrintedPage(painter, content::kPrintedPageWidth, content::kPrintedPageHeight,
            [&](ui::Canvas& page) { content::drawPrintedOverview(page, title, rows, screen_.noticeLine_); });
    };
    platform::PrintTarget* printer = platform::services().printer;
    const platform::PrintResult printed = printer ? printer->printPage(drawPage) : platform::PrintResult::Failed;
    screen_.setMousePointer(pointer);
    if (printed == platform::PrintResult::Failed)
        message(content::kPrintFailed);
}

} // namespace login
