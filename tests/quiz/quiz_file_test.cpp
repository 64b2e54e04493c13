// The quiz result in a student file that other copies of the program share:
// only the topic's field is written, into the pupil's record as it is in the
// file at that moment, and every way the write can fail leaves the file and
// the pupil's record as they were and ends the quiz without a grade.
#include "content/results_model.h"
#include "menus/menu_test_support.h"
#include "quiz/quiz_texts.h"
#include "quiz_fixture.h"
#include "support/box_lines.h"

#include <sys/stat.h>

#include <algorithm>
#include <utility>

namespace quiz_test {
namespace {

const QString kKey = QStringLiteral("BBCABABAAC");
const QString kExample = QStringLiteral("BBCABABAAA");
const QString kExampleField = QStringLiteral("BBCABABAAa 9   ");
const QString kNotSaved = QStringLiteral("Je resultaat is niet opgeslagen. Roep de leraar.");
const QString kPupilGone = QStringLiteral("Je resultaat is niet opgeslagen: je naam of je klas\r\n"
                                          "is intussen veranderd of gewist.\r\n"
                                          "Ga naar het hoofdmenu en klik op Stoppen.\r\n"
                                          "Log opnieuw in en maak de toets nog eens.\r\n"
                                          "Staat je naam niet meer in de lijst? Roep dan de leraar.");
const QString kMayBeAnother = QStringLiteral("Je resultaat is niet opgeslagen: je gegevens zijn\r\n"
                                             "intussen op een andere computer veranderd.\r\n"
                                             "Ga naar het hoofdmenu en klik op Stoppen.\r\n"
                                             "Roep de leraar voordat je opnieuw inlogt.");
const QString kNamesakes = QStringLiteral("Je resultaat is niet opgeslagen: in je klas staan\r\n"
                                          "twee leerlingen met jouw naam.\r\n"
                                          "Roep de leraar: een van de twee namen moet anders.\r\n"
                                          "Maak daarna de toets nog eens.");

bool isGradeMessage(const QString& text) { return text.startsWith(QStringLiteral("Je hebt voor deze toets")); }

// Pupil `slot` of class 2B as the file starts.
StudentRecord recordAt2B(int slot)
{
    return records::decodeRecord(
        QuizTest::threeClasses().mid((30 + slot - 1) * platform::kRecordBytes, platform::kRecordBytes));
}

StudentRecord coded(StudentRecord r, const QString& code)
{
    r.setPassword(code);
    return r;
}

// Pupils whom other computers add to class 2B, each with a code of his own:
// Ola, Kees, and B, a pupil of Piet's names (Piet van Dijk) with the code PB.
StudentRecord olaBerg()
{
    return coded(records_testing::pupil(QStringLiteral("Ola"), QStringLiteral("Berg")), QStringLiteral("#OB"));
}
StudentRecord keesBos()
{
    return coded(records_testing::pupil(QStringLiteral("Kees"), QStringLiteral("Bos")), QStringLiteral("#KB"));
}
StudentRecord pietB()
{
    StudentRecord b
        = coded(records_testing::pupil(QStringLiteral("Piet"), QStringLiteral("Dijk")), QStringLiteral("#PB"));
    b.setNameInfix(QStringLiteral("van"));
    return b;
}

// Class 2B as another computer left it: these pupils in these slots, the
// rest free.
QByteArray withSecondClass(std::vector<StudentRecord> pupils)
{
    QByteArray bytes = QuizTest::threeClasses();
    return bytes.replace(30 * platform::kRecordBytes, 30 * platform::kRecordBytes,
        records_testing::classBlock(QStringLiteral("#2B"), pupils));
}

TEST_F(QuizTest, OnlyTheTopicsFifteenBytesChangeAndTheChapterIsMarkedDone)
{
    openSubMenu();
    ASSERT_TRUE(subMenu->button(1)->enabled());
    const QByteArray before = studentFileBytes();
    handOver();
    answerAll(kExample);
    click(quiz->nextButton); // past question 10, the only wrong one

    const QByteArray after = studentFileBytes();
    ASSERT_EQ(after.size(), before.size());
    const int field = int(records::recordByteOffset(kRecord)) + StudentRecord::fieldOffset(4 + kTopic);
    EXPECT_EQ(after.left(field), before.left(field));
    EXPECT_EQ(after.mid(field, 15), kExampleField.toLatin1());
    EXPECT_EQ(after.mid(field + 15), before.mid(field + 15));
    EXPECT_EQ(state::session().record, recordAt(kRecord));
    // The sub-menu, uncovered, shows the chapter done.
    EXPECT_FALSE(quiz->shown());
    EXPECT_EQ(stage->front(), subMenu);
    EXPECT_FALSE(subMenu->button(1)->enabled());
}

TEST_F(QuizTest, ChangesMadeElsewhereSinceTheLoginSurviveTheQuiz)
{
    // After the login the teacher wipes the password, or clears lesson 4,
    // on another computer. Eva, after him, chose her code: nobody
    // registered since stands before her.
    const std::function<void(StudentRecord&)> changes[] = {
        [](StudentRecord& r) { r.setPassword(QString()); },
        [](StudentRecord& r) { r.setLessonResult(4, QString()); },
    };
    StudentRecord eva = records_testing::pupil(QStringLiteral("Eva"), QStringLiteral("Kok"));
    eva.setPassword(QStringLiteral("#EK"));
    for (const auto& change : changes) {
        writeStudentFile(threeClasses());
        std::vector<StudentRecord> pupils;
        for (int slot = 1; slot <= kSlot; ++slot)
            pupils.push_back(recordAt(30 + slot));
        pupils.push_back(eva);
        writeStudentFile(withSecondClass(pupils));
        logIn();
        StudentRecord changed = recordAt(kRecord);
        change(changed);
        ASSERT_EQ(otherCopy().write(kRecord, records::encodeRecord(changed)), platform::FileStatus::Ok);

        handOver();
        answerAll(kExample);
        changed.setLessonResult(kTopic, kExampleField);
        EXPECT_EQ(recordAt(kRecord), changed);
        EXPECT_EQ(state::session().record, changed);
        while (quiz->shown())
            click(quiz->nextButton);
    }
}

// Another computer deleted the pupil, renamed him or deleted his class, or
// changed his class so that one record may be he or another child of his
// names, or a pupil of his names stands beside him and nothing tells which
// is he: nobody's record is written, and the pupil learns why and what he
// can do. Where a record may be another child, he calls the teacher before
// he logs in again, lest he log in as that child; his menus and his results
// table show what he held, his lesson 4 (milling) done, for that record's
// grades may be the other child's. Else they show the file as it is: his
// lesson 4, which it no longer holds for him, is open again. Every line of
// each message stands whole in its box.
TEST_F(QuizTest, ARecordThatNoLongerHoldsThePupilIsLeftAsItIs)
{
    struct Row {
        const char* what;
        std::function<QByteArray(const StudentRecord& piet)> meanwhile;
        QString message;
        QByteArray atLogin = threeClasses(); // the file the pupil logged in on
    };
    // Ola, B, Piet himself (GEHEIM) and Kees.
    const StudentRecord b = pietB();
    const StudentRecord ola = olaBerg();
    const StudentRecord kees = keesBos();
    const Row rows[] = {
        {"renamed",
            [](StudentRecord piet) {
                piet.setFirstName(QStringLiteral("Klaas"));
                return withSecondClass({recordAt2B(1), recordAt2B(2), piet});
            },
            kPupilGone},
        {"deleted",
            [](const StudentRecord&) {
                return withSecondClass({recordAt2B(1), recordAt2B(2)});
            },
            kPupilGone},
        {"another class in the block",
            [](const StudentRecord& piet) {
                QByteArray bytes = withSecondClass({recordAt2B(1), recordAt2B(2), piet});
                StudentRecord head = recordAt2B(1);
                head.setClassName(QStringLiteral("#4D"));
                return bytes.replace(30 * platform::kRecordBytes, platform::kRecordBytes, records::encodeRecord(head));
            },
            kPupilGone},
        // Both at once leave a record of his names without a code and
        // without a grade, as a pupil of his names who registered after he
        // was deleted would be.
        {"his code wiped and his lesson 4 redone",
            [](StudentRecord piet) {
                piet.setPassword(QString());
                piet.setLessonResult(4, QString());
                return withSecondClass({recordAt2B(1), recordAt2B(2), piet});
            },
            kMayBeAnother},
        // With nobody between them, B without his code may stand where he
        // stood: B, or he himself with his code wiped.
        {"deleted, and the code of a pupil of his names right above him wiped",
            [&](const StudentRecord&) {
                return withSecondClass({ola, coded(b, QString()), kees});
            },
            kMayBeAnother, withSecondClass({ola, b, recordAt2B(3), kees})},
        // The teacher redid his lesson 4 elsewhere, and a pupil of his names
        // and code, as he now is, was added after him.
        {"a namesake alike in every field",
            [](StudentRecord piet) {
                piet.setLessonResult(4, QString());
                return withSecondClass({recordAt2B(1), recordAt2B(2), piet, piet});
            },
            kNamesakes},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        writeStudentFile(row.atLogin);
        logIn();
        const StudentRecord pupil = state::session().record;
        const QByteArray bytes = row.meanwhile(pupil);
        writeStudentFile(bytes);
        dialogs = {};
        explained.clear();

        handOver();
        answerAll(kExample);
        EXPECT_EQ(studentFileBytes(), bytes);
        ASSERT_EQ(dialogs.shown().size(), 1u);
        EXPECT_EQ(dialogs.shown()[0].text, row.message);
        EXPECT_EQ(dialogs.shown()[0].style, 48);
        testing_support::expectWholeLinesAtEveryZoom(dialogs.shown()[0]);
        EXPECT_EQ(state::session().record, pupil);
        EXPECT_EQ(state::session().slot, kSlot);
        EXPECT_TRUE(explained.empty());
        EXPECT_FALSE(quiz->shown());
        EXPECT_EQ(progress().quizTopic, state::QuizTopic::None);

        const bool held = row.message == kMayBeAnother;
        mainMenu->show();
        testing_support::settle();
        click(mainMenu->millingButton);
        ASSERT_EQ(stage->front(), subMenu);
        EXPECT_EQ(subMenu->button(1)->enabled(), !held); // the milling chapter, open or done
        click(subMenu->mainMenuButton);
        std::vector<ui::DrawRecord> drawn;
        ui::Screen* results = stage->screen(ui::ScreenId::Machining);
        results->canvas().setDrawLog(&drawn);
        click(mainMenu->resultsButton);
        results->canvas().setDrawLog(nullptr);
        ASSERT_EQ(stage->front(), results);
        EXPECT_EQ(
            std::any_of(drawn.begin(), drawn.end(),
                [](const ui::DrawRecord& r) { return r.kind == ui::DrawRecord::Text && r.text.trimmed() == u"10"; }),
            held)
            << "lesson 4's grade shown";
        EXPECT_EQ(dialogs.shown().size(), 1u);
        results->hide();
    }
}

// The grade of each lesson as "Behaalde Cijfers" draws it, lessons 1 to 11
// ("" where none is drawn). The results table reads the pupil's record
// again as it opens.
QStringList gradesInOwnResults(ui::Stage& stage, menus::MainMenuScreen& mainMenu)
{
    std::vector<ui::DrawRecord> drawn;
    ui::Screen* results = stage.screen(ui::ScreenId::Machining);
    results->canvas().setDrawLog(&drawn);
    testing_support::click(mainMenu.resultsButton);
    testing_support::settle();
    results->canvas().setDrawLog(nullptr);
    EXPECT_EQ(stage.front(), results);
    results->hide();
    QStringList grades;
    for (int lesson = 1; lesson <= state::kQuizTopicCount; ++lesson) {
        QString grade;
        for (const ui::DrawRecord& r : drawn)
            if (r.kind == ui::DrawRecord::Text && r.x1 == content::gridGradeX(lesson))
                grade = r.text.trimmed();
        grades << grade;
    }
    return grades;
}

// Another computer deleted the pupil (Piet van Dijk, who did lesson 4) and
// wiped the code of B, a pupil of his names right above him who did lesson
// 1: B without his code may stand where Piet stood, or be another child.
// Piet's grade is not stored, and until a read finds him again his main
// menu and "Behaalde Cijfers" show what he held, never B's "Beitels 10" as
// his. Once his record is found again (the teacher put it back, and redid
// his lesson 4), they show the file's.
TEST_F(QuizTest, WhileARecordMayBeAnotherChildThePupilSeesWhatHeHeld)
{
    StudentRecord b = pietB();
    b.setLessonResult(1, QStringLiteral("ABCABCABCA 10"));
    const StudentRecord ola = olaBerg();
    const StudentRecord kees = keesBos();
    const StudentRecord piet = recordAt2B(3);
    writeStudentFile(withSecondClass({ola, b, piet, kees}));
    logIn();
    const QByteArray bWiped = withSecondClass({ola, coded(b, QString()), kees});
    writeStudentFile(bWiped);
    dialogs = {};

    handOver();
    answerAll(kExample);
    EXPECT_EQ(studentFileBytes(), bWiped);
    ASSERT_EQ(dialogs.shown().size(), 1u);
    EXPECT_EQ(dialogs.shown()[0].text, kMayBeAnother);

    // His lesson 4 (milling) done, not B's lesson 1.
    QStringList heldGrades(state::kQuizTopicCount);
    heldGrades[3] = QStringLiteral("10");
    mainMenu->show();
    testing_support::settle();
    EXPECT_EQ(menus_test::mainMenuMarksOnScreen(mainMenu), "GBRRRD");
    EXPECT_EQ(gradesInOwnResults(*stage, *mainMenu), heldGrades);
    testing_support::settle();
    EXPECT_EQ(menus_test::mainMenuMarksOnScreen(mainMenu), "GBRRRD");
    EXPECT_EQ(state::session().record, piet);
    EXPECT_EQ(state::session().slot, kSlot);

    StudentRecord redone = piet;
    redone.setLessonResult(4, QString());
    writeStudentFile(withSecondClass({ola, b, redone, kees}));
    EXPECT_EQ(gradesInOwnResults(*stage, *mainMenu), QStringList(state::kQuizTopicCount));
    testing_support::settle();
    EXPECT_EQ(menus_test::mainMenuMarksOnScreen(mainMenu), "GRRRRD");
    EXPECT_EQ(dialogs.shown().size(), 1u);
}

// In a lab the teacher deletes a pupil who left while the class takes
// quizzes: every pupil after him moves up a slot. The pupil's grade still
// goes to him, where he is now, and the session follows him there: his next
// quiz and his own results table find him too. Nobody else's record
// changes.
TEST_F(QuizTest, AGradeFollowsThePupilWhomADeleteElsewhereMovedUp)
{
    const StudentRecord piet = recordAt(kRecord);
    const QByteArray corDeleted = withSecondClass({recordAt2B(2), piet});
    writeStudentFile(corDeleted);

    handOver();
    answerAll(kExample);
    StudentRecord expected = piet;
    expected.setLessonResult(kTopic, kExampleField);
    EXPECT_EQ(studentFileBytes(), withSecondClass({recordAt2B(2), expected}));
    EXPECT_EQ(state::session().slot, 2);
    EXPECT_EQ(state::session().record, expected);
    ASSERT_FALSE(dialogs.shown().empty());
    EXPECT_TRUE(isGradeMessage(dialogs.shown()[0].text));
    while (quiz->shown())
        click(quiz->nextButton);

    // Dik deleted as well: the next quiz of the session finds him in slot 1,
    // and so does his own results table.
    writeStudentFile(withSecondClass({expected}));
    handOver();
    dialogs = {};
    answerAll(kKey);
    EXPECT_EQ(state::session().slot, 1);
    expected.setLessonResult(kTopic, QStringLiteral("BBCABABAAC 10"));
    EXPECT_EQ(studentFileBytes(), withSecondClass({expected}));
    ASSERT_FALSE(dialogs.shown().empty());
    EXPECT_TRUE(isGradeMessage(dialogs.shown()[0].text));
    StudentRecord redone = expected;
    redone.setLessonResult(4, QString());
    writeStudentFile(withSecondClass({records_testing::pupil(QStringLiteral("Eva"), QStringLiteral("Kok")), redone}));
    ASSERT_TRUE(records::PupilSession().refreshOwnRecord());
    EXPECT_EQ(state::session().slot, 2);
    EXPECT_EQ(state::session().record, redone);
}

TEST_F(QuizTest, CancelWhileAnotherCopyHoldsTheRecordStoresNothingAndSaysSo)
{
    openSubMenu();
    // Another copy writes the pupil's record: its whole-file lock shared,
    // the record's own exclusive.
    ASSERT_EQ(otherCopy().lockWholeFile(platform::RecordFile::LockKind::Shared), platform::FileStatus::Ok);
    ASSERT_EQ(otherCopy().lockRecord(kRecord, platform::RecordFile::LockKind::Exclusive), platform::FileStatus::Ok);
    const QByteArray bytes = studentFileBytes();
    const StudentRecord pupil = state::session().record;
    handOver();
    dialogs.answer(platform::MsgBox::Cancel);
    answerAll(kExample);

    EXPECT_EQ(studentFileBytes(), bytes);
    EXPECT_EQ(state::session().record, pupil);
    ASSERT_EQ(dialogs.shown().size(), 2u);
    EXPECT_EQ(dialogs.shown()[0].title, QStringLiteral("Probleempje"));
    // No grade and no review follow the retry question; the pupil learns
    // that the result was not kept.
    EXPECT_EQ(dialogs.shown()[1].text, kNotSaved);
    EXPECT_TRUE(explained.empty());
    EXPECT_FALSE(quiz->shown());
    EXPECT_EQ(stage->front(), subMenu);
    EXPECT_TRUE(subMenu->button(1)->enabled());
}

// While the pupil took his quiz, a delete elsewhere moved him up into slot
// 2, and an older copy is writing that record when he stores his grade: his
// session, which held his old record, meets that copy's lock where he
// stands now. He is asked "Nog eens proberen?" as when the file is taken at
// its open, with the file let go while he decides; OK stores the grade where
// he is, Cancel stores nothing and he learns the result was not kept.
TEST_F(QuizTest, AGradeThatMeetsAnotherCopysLockWhereThePupilStandsNowAsksToTryAgain)
{
    const StudentRecord piet = recordAt(kRecord);
    const QByteArray corDeleted = withSecondClass({recordAt2B(2), piet});
    StudentRecord graded = piet;
    graded.setLessonResult(kTopic, kExampleField);
    for (const bool ok : {true, false}) {
        SCOPED_TRACE(ok ? "OK" : "Cancel");
        writeStudentFile(threeClasses());
        logIn();
        writeStudentFile(corDeleted);
        ASSERT_EQ(otherCopy().lockWholeFileAsOlderCopies(platform::RecordFile::LockKind::Shared),
            platform::FileStatus::Ok);
        ASSERT_EQ(otherCopy().lockRecord(kRecord - 1, platform::RecordFile::LockKind::Exclusive),
            platform::FileStatus::Ok);
        testing_support::MeanwhileDialogs asked;
        asked.whileTitled = QStringLiteral("Probleempje");
        std::vector<bool> freeWhileAsked;
        asked.meanwhile = [&] {
            otherCopy().close(); // the older copy is done by then
            freeWhileAsked.push_back(fileFreeForOthers());
        };
        asked.answer(ok ? platform::MsgBox::Ok : platform::MsgBox::Cancel);
        platform::services().dialogs = &asked;
        handOver();
        answerAll(kExample);

        ASSERT_EQ(asked.shown().size(), 2u);
        EXPECT_EQ(asked.shown()[0].text, QStringLiteral("Bestand wordt door een ander gebruikt!\r\nNog eens proberen?"));
        EXPECT_EQ(asked.shown()[0].title, QStringLiteral("Probleempje"));
        EXPECT_EQ(freeWhileAsked, std::vector<bool> {true});
        if (ok) {
            EXPECT_TRUE(isGradeMessage(asked.shown()[1].text));
            EXPECT_EQ(studentFileBytes(), withSecondClass({recordAt2B(2), graded}));
            EXPECT_EQ(state::session().slot, 2);
            while (quiz->shown())
                click(quiz->nextButton);
        } else {
            EXPECT_EQ(asked.shown()[1].text, kNotSaved);
            EXPECT_EQ(studentFileBytes(), corDeleted);
            EXPECT_EQ(state::session().record, piet);
            EXPECT_FALSE(quiz->shown());
        }
        platform::services().dialogs = &dialogs;
    }
}

TEST_F(QuizTest, AFileThatCannotBeWrittenGivesTheMessage)
{
    handOver();
    answerAll(kExample.left(9));
    click(quiz->firstAnswerOption); // answer A to question 10
    const QByteArray bytes = studentFileBytes();
    ASSERT_EQ(::chmod(studentFile().toLocal8Bit().constData(), 0444), 0);
    ASSERT_EQ(::chmod(dataFolder().toLocal8Bit().constData(), 0755), 0);
    ASSERT_EQ(::chmod(programFolder().toLocal8Bit().constData(), 0755), 0);

    EXPECT_TRUE(records_testing::runWithoutPrivileges([&] {
        testing_support::click(quiz->nextButton);
        return dialogs.shown().size() == 1 && dialogs.shown()[0].text == kNotSaved && dialogs.shown()[0].style == 48
            && !quiz->shown() && explained.empty();
    }));
    EXPECT_EQ(studentFileBytes(), bytes);
}

TEST_F(QuizTest, AFailedWriteGivesTheMessage)
{
    handOver();
    answerAll(kExample.left(9));
    click(quiz->firstAnswerOption);
    const QByteArray bytes = studentFileBytes();
    {
        platform::RecordFileFaultScope faults({.shortWrite = true});
        click(quiz->nextButton);
    }
    EXPECT_EQ(studentFileBytes(), bytes);
    ASSERT_EQ(dialogs.shown().size(), 1u);
    EXPECT_EQ(dialogs.shown()[0].text, kNotSaved);
    EXPECT_FALSE(quiz->shown());
}

// Message boxes as the fixture's, and a repaint of the quiz screen while the
// grade message or the retry question stands over it.
class PaintingDialogs : public testing_support::ScriptedDialogs {
public:
    std::function<void()> duringGrade;
    std::function<void()> duringRetry;
    int msgBox(const QString& text, int style, const QString& title, const QRect& keepClear) override
    {
        if (isGradeMessage(text) && duringGrade)
            duringGrade();
        if (title == QStringLiteral("Probleempje") && duringRetry)
            duringRetry();
        return ScriptedDialogs::msgBox(text, style, title, keepClear);
    }
};

TEST_F(QuizTest, ARepaintDuringTheGradeMessageGradesNothingAgain)
{
    PaintingDialogs painting;
    platform::services().dialogs = &painting;
    int paints = 0;
    painting.duringGrade = [&] {
        ++paints;
        quiz->onPaint();
        quiz->refresh();
    };
    // Every question in order 3, so grading the bank's letters a second
    // time would store other letters.
    random.values = {kDraws[3]};
    handOver();
    answerAll(kExample);
    EXPECT_EQ(paints, 1);
    EXPECT_EQ(fieldInFile(), kExampleField);
    ASSERT_EQ(painting.shown().size(), 1u);
    // The review page of question 10, and once more for the repaint, which
    // runs after the message has closed.
    EXPECT_EQ(explained, (std::vector<int> {10, 10}));
    EXPECT_EQ(progress().questionNumber, 10);
    platform::services().dialogs = &dialogs;
}

// Between the tenth answer and the grade message the screen may be asked to
// draw itself: while the page past the tenth answer is drawn, or while the
// retry question of a record another copy holds stands over the write. The
// grade is still decided, stored and shown once.
TEST_F(QuizTest, ARepaintBeforeTheGradeMessageStoresTheResultOnce)
{
    PaintingDialogs painting;
    platform::services().dialogs = &painting;
    // The disk steps of one result write, from a quiz without a repaint.
    int oneWrite = 0;
    {
        handOver();
        answerAll(kExample.left(9));
        platform::RecordFileFaultScope steps({});
        answerBank(u'A');
        oneWrite = steps.steps();
        ASSERT_GT(oneWrite, 0);
        ASSERT_EQ(fieldInFile(), kExampleField);
        click(quiz->nextButton);
    }
    bool repainted = false;
    const auto repaint = [&] {
        if (std::exchange(repainted, true))
            return; // once: the repaint may draw the same page again
        quiz->onPaint();
        quiz->refresh();
    };
    struct Moment {
        const char* what;
        std::function<void()> arrange;
    };
    const Moment moments[] = {
        {"while the page past the tenth answer is drawn", [&] { whilePastTheTenth = repaint; }},
        {"while the retry question stands",
            [&] {
                ASSERT_EQ(otherCopy().lockWholeFile(platform::RecordFile::LockKind::Shared),
                    platform::FileStatus::Ok);
                ASSERT_EQ(otherCopy().lockRecord(kRecord, platform::RecordFile::LockKind::Exclusive),
                    platform::FileStatus::Ok);
                painting.answer(platform::MsgBox::Ok); // try again
                painting.answer(platform::MsgBox::Ok); // the grade
                painting.duringRetry = [&] {
                    ASSERT_EQ(otherCopy().unlockRecord(kRecord), platform::FileStatus::Ok);
                    ASSERT_EQ(otherCopy().unlockWholeFile(), platform::FileStatus::Ok);
                    repaint();
                };
            }},
    };
    for (const Moment& moment : moments) {
        SCOPED_TRACE(moment.what);
        writeStudentFile(threeClasses());
        logIn();
        painting = {};
        whilePastTheTenth = {};
        repainted = false;
        explained.clear();
        // Every question in order 3: letters mapped back twice would differ.
        random.values = {kDraws[3]};
        handOver();
        answerAll(kExample.left(9));
        moment.arrange();
        platform::RecordFileFaultScope steps({});
        answerBank(u'A');
        EXPECT_TRUE(repainted);
        EXPECT_EQ(steps.steps(), oneWrite);
        EXPECT_EQ(fieldInFile(), kExampleField);
        EXPECT_EQ(state::session().record, recordAt(kRecord));
        const auto grades = std::count_if(painting.shown().begin(), painting.shown().end(),
            [](const testing_support::DialogRecord& box) { return isGradeMessage(box.text); });
        EXPECT_EQ(grades, 1);
        EXPECT_TRUE(painting.scriptDone());
        // The review stands on question 10, the only wrong answer.
        EXPECT_TRUE(quiz->shown());
        EXPECT_EQ(progress().questionNumber, 10);
        ASSERT_FALSE(explained.empty());
        EXPECT_EQ(explained.back(), 10);
        click(quiz->nextButton);
        EXPECT_FALSE(quiz->shown());
    }
    platform::services().dialogs = &dialogs;
}

TEST_F(QuizTest, ASecondHandOverGradesOnlyItsOwnTenAnswers)
{
    handOver();
    answerAll(QStringLiteral("CCAB"));
    quiz->hide();
    handOver();
    answerAll(kExample);
    EXPECT_EQ(fieldInFile(), kExampleField);
}

} // namespace
} // namespace quiz_test
