// The teacher's results views driven on the login screen as a teacher uses
// them, with the student file's bytes checked, and the pupil's own record
// read for the results table.
#include "login/login_fixture.h"
#include "support/text_printer.h"

#include "content/results_model.h"
#include "content/results_texts.h"
#include "records/class_table.h"
#include "records/pupil_session.h"
#include "records/record_codec.h"
#include "state/shared_texts.h"
#include "ui/canvas.h"
#include "ui/palette.h"

#include <QFileInfo>
#include <QKeyEvent>
#include <QListWidget>
#include <QPainter>

#include <cmath>

using namespace records_testing;
using login::LoginMode;
using platform::kRecordBytes;
using state::StudentRecord;

namespace {

StudentRecord withLessons(const QString& first, const QString& infix, const QString& last,
    std::initializer_list<std::pair<int, const char*>> lessons, const QString& className = {})
{
    StudentRecord r = pupil(first, last, className);
    r.setNameInfix(infix);
    for (auto [k, field] : lessons)
        r.setLessonResult(k, QString::fromLatin1(field));
    return r;
}

QByteArray testFile()
{
    using Pupils = std::vector<StudentRecord>;
    return classBlock("#1A",
               Pupils {withLessons("Ans", "", "Berg", {{2, "ABCabcABCA 7"}, {4, "AAAAAAAAAA 10"}}, "#1A"),
                   withLessons("Bob", "van", "Dijk", {}), withLessons("Cor", "", "Eng", {{2, "abcabcabca 1"}})})
        + classBlock("#2B", Pupils {})
        + classBlock("#3C", Pupils {withLessons("Dirk", "", "Vos", {{1, "ABCABCABCA 9"}}, "#3C")});
}

} // namespace

class ResultsScreensTest : public LoginTest {
protected:
    void enterTeacherModule()
    {
        start();
        click(login->teacherModuleButton);
        type(login->entryBox, "kopris\r");
        ASSERT_EQ(login->mode(), LoginMode::TeacherMenu);
    }
    void openPupilResults(int row)
    {
        click(login->pupilResultsButton);
        ASSERT_EQ(login->mode(), LoginMode::ResultsPickClass);
        choose(row);
    }
    void openOverview(int row)
    {
        click(login->classResultsButton);
        ASSERT_EQ(login->mode(), LoginMode::OverviewPickClass);
        choose(row);
    }
    void clickScreen(double x, double y)
    {
        testing_support::clickAt(login, x, y);
        testing_support::settle();
    }
    // The middle of lesson c's grade cell in overview row r.
    void clickCell(int c, int r) { clickScreen(3075 + 300.0 * c + 150, 405 + 210.0 * r + 105); }
};

TEST_F(ResultsScreensTest, ResultsPerPupilStepThroughTheClassAndBack)
{
    writeStudentFile(testFile());
    enterTeacherModule();
    click(login->pupilResultsButton);
    EXPECT_EQ(login->mode(), LoginMode::ResultsPickClass);
    EXPECT_EQ(listRows(), QStringList({"1A", "2B", "3C"}));
    EXPECT_FALSE(login->stopButton->enabled());
    EXPECT_FALSE(login->teacherModuleButton->enabled());
    EXPECT_FALSE(login->addClassButton->visible());
    EXPECT_FALSE(login->changeCodeButton->visible());

    choose(0);
    EXPECT_EQ(login->mode(), LoginMode::StudentResults);
    EXPECT_EQ(login->teacherModuleButton->caption(), "Vorige leerling");
    EXPECT_EQ(login->classResultsButton->caption(), "Volgende leerling");
    EXPECT_EQ(login->deleteClassButton->caption(), "Leerlinglijst");
    EXPECT_TRUE(login->stopButton->enabled());
    EXPECT_FALSE(login->pickList->visible());
    EXPECT_EQ(login->results().shown().slot, 1);
    // The grid is on the screen: the black panel and a yellow column.
    EXPECT_EQ(login->canvas().pixel(ui::px(100), ui::px(100)), ui::colour(ui::Palette::black));
    EXPECT_EQ(login->canvas().pixel(ui::px(2000), ui::px(4300)), ui::colour(ui::Palette::yellow));

    click(login->classResultsButton);
    EXPECT_EQ(login->results().shown().slot, 2);
    EXPECT_EQ(login->results().shown().record.firstName.trimmed(), "Bob");
    click(login->classResultsButton);
    click(login->classResultsButton);
    EXPECT_EQ(login->results().shown().slot, 3);
    EXPECT_EQ(lastMessage(), "De laatste leerling van de klas.");
    EXPECT_EQ(dialogs.shown().back().style, 0);
    EXPECT_EQ(login->results().shown().record.firstName.trimmed(), "Cor");
    click(login->teacherModuleButton);
    click(login->teacherModuleButton);
    EXPECT_EQ(login->results().shown().slot, 1);
    const size_t shown = dialogs.shown().size();
    click(login->teacherModuleButton);
    EXPECT_EQ(dialogs.shown().size(), shown + 1);
    EXPECT_EQ(lastMessage(), "Dit is de eerste leerling.");

    // The pupil list below the grid.
    click(login->deleteClassButton);
    EXPECT_EQ(login->mode(), LoginMode::StudentList);
    EXPECT_EQ(listRows(), QStringList({"Ans Berg", "Bob van Dijk", "Cor Eng"}));
    EXPECT_EQ(login->pickList->left(), 130);
    EXPECT_EQ(login->pickList->top(), 5250);
    EXPECT_EQ(login->pickList->height(), 1600);
    click(login->deleteClassButton);
    EXPECT_EQ(sound.beeps, 1);
    click(login->classResultsButton); // the list stays while stepping
    EXPECT_EQ(login->mode(), LoginMode::StudentList);
    EXPECT_TRUE(login->pickList->visible());
    choose(2);
    EXPECT_EQ(login->mode(), LoginMode::StudentResults);
    EXPECT_EQ(login->results().shown().slot, 3);
    EXPECT_FALSE(login->pickList->visible());

    // A click on an answer shows its question in the panel.
    std::vector<ui::DrawRecord> log;
    login->canvas().setDrawLog(&log);
    clickScreen(1850, 2000);
    login->canvas().setDrawLog(nullptr);
    bool word = false;
    for (const auto& r : log)
        word = word || (r.kind == ui::DrawRecord::Text && r.text == "Snijsnelheid.");
    EXPECT_TRUE(word);

    click(login->stopButton);
    EXPECT_EQ(login->mode(), LoginMode::TeacherMenu);
    EXPECT_EQ(login->deleteClassButton->caption(), "Klas WISSEN"); // as the menu first showed it
    EXPECT_EQ(login->teacherModuleButton->caption(), "Leerling BEHEER");
    EXPECT_EQ(login->classResultsButton->caption(), "Resultaten per KLAS");
    EXPECT_TRUE(login->addClassButton->visible());
    EXPECT_TRUE(login->pupilResultsButton->visible());
    EXPECT_TRUE(login->changeCodeButton->visible());
    EXPECT_EQ(login->pickList->left(), 1200);
    EXPECT_EQ(login->pickList->top(), 2040);
    EXPECT_EQ(login->pickList->height(), 1950);
    // The teacher menu's own buttons work again.
    click(login->teacherModuleButton);
    EXPECT_EQ(login->mode(), LoginMode::ManageClass);
}

// The pupil list opened while a pupil is shown marks that pupil, not the
// first row, and goes on marking the one shown while the teacher steps; Enter
// on the list keeps him.
TEST_F(ResultsScreensTest, ThePupilListMarksThePupilShown)
{
    writeStudentFile(testFile());
    enterTeacherModule();
    openPupilResults(0);
    click(login->classResultsButton);
    ASSERT_EQ(login->results().shown().slot, 2);
    click(login->deleteClassButton);
    ASSERT_EQ(login->mode(), LoginMode::StudentList);
    const auto* list = static_cast<const QListWidget*>(login->pickList->widget());
    const auto marked = [&] {
        QList<int> rows;
        for (int i = 0; i < list->count(); ++i)
            if (list->item(i)->isSelected())
                rows << i;
        return rows;
    };
    EXPECT_EQ(login->pickList->listIndex(), 1);
    EXPECT_EQ(list->currentRow(), 1);
    EXPECT_EQ(marked(), QList<int>({1}));

    click(login->classResultsButton);
    EXPECT_EQ(login->results().shown().slot, 3);
    EXPECT_EQ(list->currentRow(), 2);
    EXPECT_EQ(marked(), QList<int>({2}));
    click(login->teacherModuleButton);
    click(login->teacherModuleButton);
    EXPECT_EQ(marked(), QList<int>({0}));
    click(login->classResultsButton);

    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    QApplication::sendEvent(login->pickList->widget(), &enter);
    testing_support::settle();
    EXPECT_EQ(login->mode(), LoginMode::StudentResults);
    EXPECT_EQ(login->results().shown().slot, 2);
    EXPECT_EQ(login->results().shown().record.firstName.trimmed(), "Bob");
}

TEST_F(ResultsScreensTest, AClassWithoutPupilsShowsNoGrid)
{
    writeStudentFile(testFile());
    enterTeacherModule();
    openPupilResults(1);
    EXPECT_EQ(lastMessage(), "Deze klas heeft nog geen leerlingen.");
    EXPECT_EQ(login->mode(), LoginMode::ResultsPickClass);
    EXPECT_TRUE(login->pickList->visible());
    choose(2);
    EXPECT_EQ(login->mode(), LoginMode::StudentResults);
    EXPECT_EQ(login->results().shown().record.firstName.trimmed(), "Dirk");
}

TEST_F(ResultsScreensTest, TheOverviewAndTheRedoOfALesson)
{
    const QByteArray file = testFile();
    writeStudentFile(file);
    enterTeacherModule();
    click(login->classResultsButton);
    EXPECT_FALSE(login->stopButton->enabled());
    EXPECT_FALSE(login->pupilResultsButton->visible());
    choose(0);
    EXPECT_EQ(login->mode(), LoginMode::ClassOverview);
    EXPECT_EQ(login->changeCodeButton->caption(), "Afdrukken Printer");
    EXPECT_TRUE(login->changeCodeButton->visible());
    EXPECT_TRUE(login->stopButton->enabled());

    // Nothing is asked for a lesson not done, a free row, the names or the
    // averages.
    const size_t before = dialogs.shown().size();
    clickCell(1, 1);
    clickCell(2, 2);
    clickCell(2, 4);
    clickScreen(1000, 700);
    clickScreen(6800, 700);
    EXPECT_EQ(dialogs.shown().size(), before);

    // No changes nothing.
    dialogs.answer(platform::MsgBox::No);
    clickCell(2, 1);
    ASSERT_EQ(dialogs.shown().size(), before + 1);
    EXPECT_EQ(lastTitle(), "Wis Gegevens?");
    EXPECT_EQ(dialogs.shown().back().style, 292);
    EXPECT_EQ(lastMessage(),
        content::redoQuestion(
            records::decodeRecord(file.left(kRecordBytes)), state::QuizTopic::CuttingSpeed, QStringLiteral("\r\n")));
    EXPECT_EQ(studentFileBytes(), file);

    // Yes blanks the 15 bytes of that lesson and nothing else.
    dialogs.answer(platform::MsgBox::Yes);
    clickCell(2, 1);
    const QByteArray after = studentFileBytes();
    const int field = state::StudentRecord::fieldOffset(4 + 2);
    EXPECT_EQ(after.mid(field, 15), QByteArray(15, ' '));
    EXPECT_EQ(after.left(field) + after.mid(field + 15), file.left(field) + file.mid(field + 15));
    EXPECT_EQ(login->mode(), LoginMode::ClassOverview);
    // The cell asks nothing now.
    const size_t asked = dialogs.shown().size();
    clickCell(2, 1);
    EXPECT_EQ(dialogs.shown().size(), asked);

    click(login->stopButton);
    EXPECT_EQ(login->mode(), LoginMode::TeacherMenu);
    EXPECT_EQ(login->changeCodeButton->caption(), "Wijzig Wachtwoord");
    EXPECT_TRUE(login->teacherModuleButton->visible());
}

// While the question waits the file is free: another copy writes the
// record without meeting a retry box, and its change survives the redo.
TEST_F(ResultsScreensTest, AnotherCopyWritesWhileTheQuestionWaits)
{
    // Ans chose her code at her first login: by it she is found, whatever
    // else the other copy writes into her record.
    QByteArray file = testFile();
    StudentRecord ans = records::decodeRecord(file.left(kRecordBytes));
    ans.setPassword("#ANS");
    writeStudentFile(file.replace(0, kRecordBytes, records::encodeRecord(ans)));
    enterTeacherModule();
    openOverview(0);

    class WritingDialogs : public platform::DialogService {
    public:
        std::function<void()> meanwhile;
        int msgBox(const QString&, int, const QString& title, const QRect&) override
        {
            if (title == "Wis Gegevens?") {
                meanwhile();
                return platform::MsgBox::Yes;
            }
            ADD_FAILURE() << "unexpected box " << title.toStdString();
            return platform::MsgBox::Cancel;
        }
        std::optional<QString> inputBox(const QString&, const QString&, const QString&) override { return {}; }
    } writing;
    bool otherWrote = false;
    writing.meanwhile = [&] {
        platform::RecordFile& other = otherCopy();
        ASSERT_EQ(other.lockRecord(1, platform::RecordFile::LockKind::Exclusive), platform::FileStatus::Ok);
        StudentRecord r = recordAt(1);
        r.setLessonResult(5, "ABCABCABCA 9");
        otherWrote = other.write(1, records::encodeRecord(r)) == platform::FileStatus::Ok;
        ASSERT_EQ(other.unlockRecord(1), platform::FileStatus::Ok);
    };
    platform::services().dialogs = &writing;
    clickCell(4, 1);
    platform::services().dialogs = &dialogs;
    EXPECT_TRUE(otherWrote);
    EXPECT_EQ(recordAt(1).lessonResult[4].trimmed(), "");
    EXPECT_EQ(recordAt(1).lessonResult[5].trimmed(), "ABCABCABCA 9");
    EXPECT_EQ(recordAt(1).lessonResult[2].trimmed(), "ABCabcABCA 7");
}

// The very grade the cell showed changes while the redo question stands:
// the pupil took the quiz again on another computer. "Ja" wipes nothing;
// the teacher is told once and sees the overview as it is now.
TEST_F(ResultsScreensTest, AGradeChangedWhileTheRedoQuestionStandsIsNotWiped)
{
    writeStudentFile(testFile());
    enterTeacherModule();
    openOverview(0);
    testing_support::MeanwhileDialogs writing;
    writing.whileTitled = content::kRedoTitle.toString();
    QByteArray changed;
    writing.meanwhile = [&] {
        StudentRecord ans = recordAt(1);
        ans.setLessonResult(2, "ABCABCABCA 9");
        changed = studentFileBytes().replace(0, kRecordBytes, records::encodeRecord(ans));
        writeStudentFile(changed);
    };
    writing.answer(platform::MsgBox::Yes);
    platform::services().dialogs = &writing;
    clickCell(2, 1);
    platform::services().dialogs = &dialogs;
    EXPECT_EQ(studentFileBytes(), changed);
    ASSERT_EQ(writing.shown().size(), 2u);
    EXPECT_EQ(writing.shown()[1].text, state::kPupilChangedMeanwhile.toString());
    EXPECT_EQ(login->mode(), LoginMode::ClassOverview);
}

// A pupil who is no longer in the slot when Yes is given keeps the record,
// and the teacher is told that he is no longer in the file.
TEST_F(ResultsScreensTest, ARedoOfAPupilWhoLeftTheSlotWritesNothing)
{
    writeStudentFile(testFile());
    enterTeacherModule();
    openOverview(0);
    class MovingDialogs : public platform::DialogService {
    public:
        std::function<void()> meanwhile;
        std::vector<QString> titles;
        int msgBox(const QString& text, int, const QString& title, const QRect&) override
        {
            titles.push_back(title.isEmpty() ? text : title);
            if (title == "Wis Gegevens?")
                meanwhile();
            return platform::MsgBox::Yes;
        }
        std::optional<QString> inputBox(const QString&, const QString&, const QString&) override { return {}; }
    } moving;
    QByteArray changed;
    moving.meanwhile = [&] {
        QByteArray bytes = studentFileBytes();
        StudentRecord other = withLessons("Eva", "", "Kok", {{2, "ABCABCABCA 8"}}, "#1A");
        bytes.replace(0, kRecordBytes, records::encodeRecord(other));
        writeStudentFile(bytes);
        changed = bytes;
    };
    platform::services().dialogs = &moving;
    clickCell(2, 1);
    platform::services().dialogs = &dialogs;
    EXPECT_EQ(studentFileBytes(), changed);
    ASSERT_EQ(moving.titles.size(), 2u);
    EXPECT_EQ(moving.titles[1], state::kPupilGoneMeanwhile.toString());
}

// The pupil list and the class overview may stand while another computer
// deletes a pupil before the one the teacher picks, and the pupils after him
// move up a slot: a row is the pupil it showed, where he is now. Picked, he
// is shown; his grade clicked, the question names him and the redo clears
// his lesson only. A row whose pupil was deleted himself gives the box once
// and the list or the overview as it is now, and nothing is asked or wiped.
TEST_F(ResultsScreensTest, ARowOfAStandingListOrOverviewIsThePupilItShowed)
{
    using Pupils = std::vector<StudentRecord>;
    const StudentRecord bob = withLessons("Bob", "van", "Dijk", {}, "#1A");
    const StudentRecord cor = withLessons("Cor", "", "Eng", {{2, "abcabcabca 1"}});
    const QByteArray ansDeleted = classBlock("#1A", Pupils {bob, cor}) + testFile().mid(30 * kRecordBytes);

    // The pupil list: "Cor Eng" picked, a slot higher now.
    writeStudentFile(testFile());
    enterTeacherModule();
    openPupilResults(0);
    click(login->deleteClassButton);
    ASSERT_EQ(listRows(), QStringList({"Ans Berg", "Bob van Dijk", "Cor Eng"}));
    writeStudentFile(ansDeleted);
    choose(2);
    EXPECT_EQ(timesShown(state::kPupilChangedMeanwhile), 0);
    EXPECT_EQ(login->mode(), LoginMode::StudentResults);
    EXPECT_EQ(login->results().shown().record.firstName.trimmed(), "Cor");
    EXPECT_EQ(login->results().shown().slot, 2);
    EXPECT_EQ(studentFileBytes(), ansDeleted);

    // The overview: Cor's grade clicked in his old row.
    const auto overviewRead = [&] {
        writeStudentFile(testFile());
        dialogs = {};
        restart();
        click(login->teacherModuleButton);
        type(login->entryBox, "kopris\r");
        openOverview(0);
        writeStudentFile(ansDeleted);
    };
    overviewRead();
    dialogs.answer(6);
    clickCell(2, 3);
    EXPECT_TRUE(lastMessage().startsWith("Mag Cor Eng\r\n")) << lastMessage().toStdString();
    EXPECT_EQ(timesShown(state::kPupilChangedMeanwhile), 0);
    StudentRecord corRedone = cor;
    corRedone.setLessonResult(2, QString());
    EXPECT_EQ(studentFileBytes(), classBlock("#1A", Pupils {bob, corRedone}) + testFile().mid(30 * kRecordBytes));

    // Ans's grade clicked: she is gone.
    overviewRead();
    const size_t before = dialogs.shown().size();
    clickCell(2, 1);
    EXPECT_EQ(timesShown(state::kPupilGoneMeanwhile), 1);
    EXPECT_EQ(dialogs.shown().size(), before + 1); // no question about anyone
    EXPECT_EQ(studentFileBytes(), ansDeleted);
    EXPECT_EQ(login->mode(), LoginMode::ClassOverview);
    dialogs.answer(6);
    clickCell(2, 2);
    EXPECT_TRUE(lastMessage().startsWith("Mag Cor Eng\r\n")) << lastMessage().toStdString();
    EXPECT_TRUE(recordAt(2).lessonResult[2].trimmed().isEmpty());
    EXPECT_EQ(recordAt(1), records::decodeRecord(ansDeleted.left(kRecordBytes)));
}

// "Volgende leerling", "Vorige leerling" and the pupil list go from where
// the pupil shown is now: another computer deleted Ans, the first pupil, so
// Bob and Cor stand a slot higher. The list marks the pupil shown, or none
// when he is gone, and a deleted pupil's grid never stays on show.
TEST_F(ResultsScreensTest, StepsAndThePupilListFollowThePupilShownWhereHeIsNow)
{
    using Pupils = std::vector<StudentRecord>;
    const StudentRecord bob = withLessons("Bob", "van", "Dijk", {}, "#1A");
    const StudentRecord cor = withLessons("Cor", "", "Eng", {{2, "abcabcabca 1"}});
    const QByteArray rest = testFile().mid(30 * kRecordBytes);
    const QByteArray ansDeleted = classBlock("#1A", Pupils {bob, cor}) + rest;
    const auto shownName = [&] { return login->results().shown().record.firstName.trimmed(); };
    const auto shownSlot = [&] { return login->results().shown().slot; };

    writeStudentFile(testFile());
    enterTeacherModule();
    openPupilResults(0);
    click(login->classResultsButton);
    ASSERT_EQ(shownName(), "Bob");
    ASSERT_EQ(shownSlot(), 2);
    writeStudentFile(ansDeleted);
    click(login->classResultsButton); // "Volgende leerling"
    EXPECT_EQ(shownName(), "Cor");
    EXPECT_EQ(shownSlot(), 2);
    click(login->teacherModuleButton); // "Vorige leerling"
    EXPECT_EQ(shownName(), "Bob");
    EXPECT_EQ(shownSlot(), 1);
    click(login->teacherModuleButton);
    EXPECT_EQ(lastMessage(), "Dit is de eerste leerling.");
    EXPECT_EQ(timesShown(content::kLastPupil), 0);
    EXPECT_EQ(timesShown(state::kPupilChangedMeanwhile), 0);

    // The list opened on Bob, shown at slot 2 before Ans was deleted.
    writeStudentFile(testFile());
    restart();
    click(login->teacherModuleButton);
    type(login->entryBox, "kopris\r");
    openPupilResults(0);
    click(login->classResultsButton);
    writeStudentFile(ansDeleted);
    click(login->deleteClassButton);
    EXPECT_EQ(listRows(), QStringList({"Bob van Dijk", "Cor Eng"}));
    EXPECT_EQ(login->pickList->listIndex(), 0);
    EXPECT_EQ(shownSlot(), 1);

    // Bob deleted elsewhere while the list stands: his pick is refused, and
    // the list afresh marks nobody under an empty grid.
    writeStudentFile(classBlock("#1A", Pupils {withLessons("Cor", "", "Eng", {{2, "abcabcabca 1"}}, "#1A")}) + rest);
    std::vector<ui::DrawRecord> log;
    login->canvas().setDrawLog(&log);
    choose(0);
    EXPECT_EQ(timesShown(state::kPupilGoneMeanwhile), 1);
    EXPECT_EQ(login->mode(), LoginMode::StudentList);
    EXPECT_EQ(listRows(), QStringList({"Cor Eng"}));
    EXPECT_EQ(login->pickList->listIndex(), -1);
    EXPECT_TRUE(records::isFreeSlot(login->results().shown().record));
    log.clear();
    login->refresh();
    testing_support::settle();
    for (const ui::DrawRecord& r : log)
        EXPECT_FALSE(r.kind == ui::DrawRecord::Text && r.text.contains(u"Bob")) << r.text.toStdString();
    login->canvas().setDrawLog(nullptr);
    // "Volgende leerling" goes on from where Bob stood.
    click(login->classResultsButton);
    EXPECT_EQ(shownName(), "Cor");
    EXPECT_EQ(shownSlot(), 1);
    EXPECT_EQ(login->pickList->listIndex(), 0);
}

// "Volgende leerling" reads the end of the class from the class as it is
// now: the pupil shown stood in slot 30 of a full class, another computer
// deleted the first pupil and a pupil registered into the slot freed. The
// new pupil is shown; on the last slot the button then does nothing.
TEST_F(ResultsScreensTest, TheEndOfTheClassIsReadFromTheClassAsItIsNow)
{
    std::vector<StudentRecord> full;
    for (int i = 1; i <= 30; ++i)
        full.push_back(pupil(QStringLiteral("P%1").arg(i), "Vos"));
    std::vector<StudentRecord> now(full.begin() + 1, full.end());
    now.push_back(pupil("Nieuw", "Kok"));
    writeStudentFile(classBlock("#3A", full));
    enterTeacherModule();
    openPupilResults(0);
    for (int i = 1; i < 30; ++i)
        click(login->classResultsButton);
    ASSERT_EQ(login->results().shown().record.firstName.trimmed(), "P30");
    writeStudentFile(classBlock("#3A", now));
    dialogs = {};
    click(login->classResultsButton);
    EXPECT_EQ(login->results().shown().slot, 30);
    EXPECT_EQ(login->results().shown().record.firstName.trimmed(), "Nieuw");
    click(login->classResultsButton);
    EXPECT_EQ(login->results().shown().record.firstName.trimmed(), "Nieuw");
    EXPECT_TRUE(dialogs.shown().empty());
}

TEST_F(ResultsScreensTest, ThePrintoutGoesToTheFile)
{
    writeStudentFile(testFile());
    enterTeacherModule();
    openOverview(0);
    click(login->changeCodeButton);
    QFile pdf(printer.path());
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    const QByteArray bytes = pdf.readAll();
    // Lines and text, not a picture of them: the page carries its fonts.
    EXPECT_TRUE(bytes.contains("/FontFile")) << bytes.left(200).toStdString();
    EXPECT_FALSE(bytes.contains("/Subtype /Image"));
    EXPECT_EQ(login->mousePointer(), ui::Screen::PointerNormal);
    EXPECT_EQ(login->mode(), LoginMode::ClassOverview);
}

TEST_F(ResultsScreensTest, AFailedPrintJobIsReported)
{
    class FailingPrinter : public platform::PrintTarget {
    public:
        int pages = 0;
        bool available() override { return false; }
        QPrinter* printer() override { return nullptr; }
        platform::PrintResult printPage(const std::function<void(QPainter&)>&) override
        {
            ++pages;
            return platform::PrintResult::Failed;
        }
    } failing;
    writeStudentFile(testFile());
    enterTeacherModule();
    openOverview(0);
    platform::services().printer = &failing;
    click(login->changeCodeButton);
    platform::services().printer = &printer;
    EXPECT_EQ(failing.pages, 1);
    EXPECT_EQ(lastMessage(), "Het afdrukken is mislukt.");
    EXPECT_EQ(login->mousePointer(), ui::Screen::PointerNormal);
    EXPECT_EQ(login->mode(), LoginMode::ClassOverview);
}

TEST_F(ResultsScreensTest, ThePrintedPageCarriesBothHeaderLinesInItsLowerRightBox)
{
    testing_support::TextPrinter paper;
    writeStudentFile(testFile());
    enterTeacherModule();
    openOverview(0);
    platform::services().printer = &paper;
    click(login->changeCodeButton);
    platform::services().printer = &printer;
    // The 9600 twips of the layout stand centred across the page; the page
    // places its texts on its 15-twip grid.
    const double left = (testing_support::TextPage::kWidthTwips - 9600) / 2.0;
    auto printed = [&](double x, double top, double bottom) {
        for (const testing_support::TextPage::Text& t : paper.page.texts)
            if (std::abs(t.at.x() - left - x) <= 7.5 && t.at.y() > top && t.at.y() < bottom)
                return t;
        return testing_support::TextPage::Text {};
    };
    // Each line's baseline lies below its top and inside the lower right box
    // (7315, 3415)-(9515, 5915); the school line is the smaller one.
    const testing_support::TextPage::Text author = printed(7570, 4300, 4700);
    const testing_support::TextPage::Text school = printed(7500, 4700, 5915);
    EXPECT_EQ(author.text, content::kPrintHeaderLine1.toString());
    EXPECT_EQ(school.text, content::kPrintHeaderLine2.toString());
    EXPECT_FALSE(school.text.trimmed().isEmpty());
    EXPECT_TRUE(author.font.bold());
    EXPECT_TRUE(school.font.bold());
    EXPECT_LT(school.font.pixelSize(), author.font.pixelSize());
    EXPECT_EQ(printed(400, 7550, 7950).text, "Gebruiker: " + login->noticeLine());
}

// Another copy holds the file and the retry question is answered with
// Cancel: each step keeps the view, the pupil shown and the file.
TEST_F(ResultsScreensTest, CancelInTheRetryBoxKeepsEachView)
{
    const QByteArray file = testFile();
    writeStudentFile(file);
    enterTeacherModule();
    using Kind = platform::RecordFile::LockKind;
    struct Case {
        const char* name;
        std::function<void()> before;
        std::function<void()> action;
        LoginMode mode;
        int student;
        // Another copy reads the class: the whole file shared and the
        // class's records for the moment of its read, so reads pass and a
        // write to the class waits.
        bool reading = false;
        size_t questions = 0;
    };
    const std::vector<Case> cases = {
        {"class for the grid", [&] { click(login->pupilResultsButton); }, [&] { choose(0); },
            LoginMode::ResultsPickClass, 0},
        {"next pupil", [&] { choose(0); }, [&] { click(login->classResultsButton); }, LoginMode::StudentResults, 1},
        {"previous pupil", [&] { click(login->classResultsButton); }, [&] { click(login->teacherModuleButton); },
            LoginMode::StudentResults, 2},
        {"pupil list", [] {}, [&] { click(login->deleteClassButton); }, LoginMode::StudentResults, 2},
        {"pupil chosen", [&] { click(login->deleteClassButton); }, [&] { choose(0); }, LoginMode::StudentList, 2},
        {"class for the overview",
            [&] {
                click(login->stopButton);
                click(login->classResultsButton);
            },
            [&] { choose(0); }, LoginMode::OverviewPickClass, 2},
        {"redo read", [&] { choose(0); }, [&] { clickCell(2, 1); }, LoginMode::ClassOverview, 1},
        {"printout", [] {}, [&] { click(login->changeCodeButton); }, LoginMode::ClassOverview, 1},
        {"redo write", [&] { dialogs.answer(platform::MsgBox::Yes); }, [&] { clickCell(2, 1); },
            LoginMode::ClassOverview, 1, true, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.before();
        ASSERT_EQ(otherCopy().lockWholeFile(c.reading ? Kind::Shared : Kind::Exclusive), platform::FileStatus::Ok);
        if (c.reading)
            ASSERT_EQ(otherCopy().lockRecords(1, 30, Kind::Shared), platform::FileStatus::Ok);
        const size_t shown = dialogs.shown().size();
        dialogs.answer(platform::MsgBox::Cancel);
        c.action();
        ASSERT_EQ(dialogs.shown().size(), shown + c.questions + 1);
        EXPECT_EQ(dialogs.shown().back().title, "Probleempje");
        EXPECT_EQ(studentFileBytes(), file);
        EXPECT_EQ(login->mode(), c.mode);
        EXPECT_EQ(login->results().shown().slot, c.student);
        EXPECT_FALSE(QFileInfo::exists(printer.path()));
        ASSERT_EQ(otherCopy().unlockRecords(1, 30), platform::FileStatus::Ok);
        ASSERT_EQ(otherCopy().unlockWholeFile(), platform::FileStatus::Ok);
    }
}

// Two pupils whose long names differ only in "van der" and "van den": as the
// teacher steps from one to the other, picks one from the pupil list or
// has the grid drawn again, the name under the grid never reads as the
// other's, and the student file stays as it was.
TEST_F(ResultsScreensTest, TwoNamesAlikeButForTheInfixReadApartUnderTheGrid)
{
    using Pupils = std::vector<StudentRecord>;
    const QByteArray file = classBlock("#1A",
        Pupils {withLessons("Maximiliaan-Jan", "van der", "Meulenkamp-Waal", {{2, "ABCabcABCA 7"}}, "#1A"),
            withLessons("Maximiliaan-Jan", "van den", "Meulenkamp-Waal", {})});
    writeStudentFile(file);
    enterTeacherModule();
    std::vector<ui::DrawRecord> log;
    login->canvas().setDrawLog(&log);
    // The name line last printed under the grid.
    const auto nameLine = [&] {
        QString last;
        for (const ui::DrawRecord& r : log)
            if (r.kind == ui::DrawRecord::Text && r.text.contains(u"Meulenkamp"))
                last = r.text;
        log.clear();
        return last.toStdString();
    };
    openPupilResults(0);
    EXPECT_EQ(nameLine(), "M.J. van der Meulenkamp-Waal");
    click(login->classResultsButton);
    EXPECT_EQ(nameLine(), "M.J. van den Meulenkamp-Waal");
    click(login->teacherModuleButton);
    EXPECT_EQ(nameLine(), "M.J. van der Meulenkamp-Waal");
    click(login->deleteClassButton);
    choose(1);
    EXPECT_EQ(nameLine(), "M.J. van den Meulenkamp-Waal");
    login->refresh();
    testing_support::settle();
    EXPECT_EQ(nameLine(), "M.J. van den Meulenkamp-Waal");
    login->canvas().setDrawLog(nullptr);
    EXPECT_EQ(studentFileBytes(), file);
}

// --- the pupil's own record for "Behaalde Cijfers" ---

class OwnResultsTest : public LoginTest {
protected:
    void loggedInAs(int c, int slot)
    {
        auto& table = records::writableClassTable();
        table.count = 3;
        table.names[1] = "#1A";
        table.names[2] = "#2B";
        table.names[3] = "#3C";
        records::PupilSession().logIn(listedNow(c, table.names[c], slot));
    }
};

TEST_F(OwnResultsTest, TheReadIsTakenForTheSamePupilOnly)
{
    QByteArray file = testFile();
    // Logged in, he has a code: without it a lesson cleared would make him
    // a pupil of his names who registered since.
    StudentRecord coded = records::decodeRecord(file.mid(2 * kRecordBytes, kRecordBytes));
    coded.setPassword("#COR");
    file.replace(2 * kRecordBytes, kRecordBytes, records::encodeRecord(coded));
    writeStudentFile(file);
    loggedInAs(1, 3);
    const StudentRecord atLogin = state::session().record;

    // A teacher cleared a lesson elsewhere: it shows as not done.
    StudentRecord cor = atLogin;
    cor.setLessonResult(2, QString());
    file.replace(2 * kRecordBytes, kRecordBytes, records::encodeRecord(cor));
    writeStudentFile(file);
    EXPECT_TRUE(records::PupilSession().refreshOwnRecord());
    EXPECT_EQ(state::session().record, cor);

    // Another pupil moved into the slot: the logged-in pupil's record stays.
    file.replace(
        2 * kRecordBytes, kRecordBytes, records::encodeRecord(withLessons("Eva", "", "Kok", {{1, "ABCABCABCA 8"}})));
    writeStudentFile(file);
    EXPECT_TRUE(records::PupilSession().refreshOwnRecord());
    EXPECT_EQ(state::session().record, cor);
}

TEST_F(OwnResultsTest, CancelKeepsTheRecordAndNoFileIsMade)
{
    loggedInAs(1, 1);
    state::session().record = withLessons("Ans", "", "Berg", {{2, "ABCabcABCA 7"}});
    EXPECT_TRUE(records::PupilSession().refreshOwnRecord());
    EXPECT_FALSE(QFileInfo::exists(studentFile()));

    writeStudentFile(testFile());
    const StudentRecord before = state::session().record;
    ASSERT_EQ(otherCopy().lockWholeFile(platform::RecordFile::LockKind::Exclusive), platform::FileStatus::Ok);
    dialogs.answer(platform::MsgBox::Cancel);
    EXPECT_FALSE(records::PupilSession().refreshOwnRecord());
    EXPECT_EQ(dialogs.shown().size(), 1u);
    EXPECT_EQ(state::session().record, before);
    ASSERT_EQ(otherCopy().unlockWholeFile(), platform::FileStatus::Ok);
}

// After the class overview of another class, a pupil who logs in reads his
// own record.
TEST_F(ResultsScreensTest, APupilAfterTheOverviewReadsHisOwnRecord)
{
    writeStudentFile(testFile());
    enterTeacherModule();
    openOverview(2);
    click(login->stopButton);
    click(login->stopButton); // back to the login screen
    ASSERT_EQ(login->mode(), LoginMode::PickClass);
    choose(0);
    choose(1);
    type(login->entryBox, "geheim\r");
    EXPECT_EQ(state::session().classNumber, 1);
    EXPECT_EQ(state::session().slot, 2);
    EXPECT_TRUE(records::PupilSession().refreshOwnRecord());
    EXPECT_EQ(state::session().record.firstName.trimmed(), "Bob");
}
