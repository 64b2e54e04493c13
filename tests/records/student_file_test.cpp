#include "records/class_slots.h"
#include "records/class_table.h"
#include "records/student_file.h"
#include "state/session.h"

#include "records/class_blocks.h"
#include "records/class_results.h"
#include "records/listed_row.h"
#include "records/merge.h"
#include "records/records_fixture.h"
#include "support/older_copy.h"

#include <QFileInfo>
#include <QTemporaryDir>

#include <algorithm>
#include <cerrno>
#include <functional>
#include <thread>
#include <vector>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using platform::kRecordBytes;
using records_testing::runWithoutPrivileges;

using records::AddResult;
using records::FileResult;
using records_testing::classBlock;
using records_testing::RecordsTest;
using Kind = platform::RecordFile::LockKind;

namespace {

const QString kRetryText = QStringLiteral("Bestand wordt door een ander gebruikt!\r\nNog eens proberen?");
const QString kUnusableText = QStringLiteral("Het leerlingbestand kan niet worden gebruikt.");

// The user of a copy that finds the file busy: he answers "Nog eens
// proberen?" with OK as often as it comes. On a loaded computer one copy may
// wait out the whole lock wait while the other is still storing its pupils;
// trying again is what a user does then. Any other box is counted.
class TryingAgain : public platform::DialogService {
public:
    int msgBox(const QString& text, int, const QString&, const QRect&) override
    {
        if (text == kRetryText)
            return platform::MsgBox::Ok;
        ++otherBoxes;
        return platform::MsgBox::Cancel;
    }
    std::optional<QString> inputBox(const QString&, const QString&, const QString&) override
    {
        ++otherBoxes;
        return std::nullopt;
    }
    int otherBoxes = 0;
};

QByteArray classes(std::initializer_list<QString> names)
{
    QByteArray bytes;
    for (const QString& name : names)
        bytes += classBlock(name, {QStringLiteral("Ann"), QStringLiteral("Bob")});
    return bytes;
}

// Bob, the second pupil of class `classNumber` (`head`) of classes(), as a
// screen showed him: with Ann, as his class was read.
records::ListedPupil bobOf(int classNumber, const QString& head)
{
    const state::StudentRecord ann = records_testing::pupil(QStringLiteral("Ann"), QStringLiteral("Jansen"), head);
    const state::StudentRecord bob = records_testing::pupil(QStringLiteral("Bob"), QStringLiteral("Jansen"));
    return {{classNumber, head}, records::asRead({2, bob}, {{1, ann}, {2, bob}})};
}

// A new code for `pupil`, written as a screen writes it.
records::ListedWrite setCode(const records::ListedPupil& pupil)
{
    return records::changeListedPupil(pupil, [](state::StudentRecord& r) { r.setPassword(QStringLiteral("#X")); });
}

} // namespace

class ClassTableTest : public RecordsTest { };

// A block whose head lost its "#" hides nothing: it is a damaged class when
// it holds a pupil or a class follows it, and the table goes on after it.
TEST_F(ClassTableTest, ClassesAreTheBlocksUpToTheLastThatHoldsAClassOrAPupil)
{
    QByteArray twentySix;
    for (int c = 1; c <= 26; ++c)
        twentySix += classBlock(QStringLiteral("#K%1").arg(c), {QStringLiteral("Ann")});
    const struct {
        const char* what;
        QByteArray file;
        int count;
        QString last;
        std::vector<int> damaged {};
    } cases[] = {
        {"empty file", QByteArray(), 0, {}},
        {"one class", classes({QStringLiteral("#1A")}), 1, QStringLiteral("#1A       ")},
        {"three classes, then the end", classes({QStringLiteral("#1A"), QStringLiteral("#2B"), QStringLiteral("#3C")}),
            3, QStringLiteral("#3C       ")},
        {"three classes, then an empty block",
            classes({QStringLiteral("#1A"), QStringLiteral("#2B"), QStringLiteral("#3C")}) + classBlock({}, {})
                + classes({QStringLiteral("#5E")}),
            5, QStringLiteral("#5E       "), {4}},
        {"three classes, then empty blocks only",
            classes({QStringLiteral("#1A"), QStringLiteral("#2B"), QStringLiteral("#3C")}) + classBlock({}, {})
                + classBlock({}, {}),
            3, QStringLiteral("#3C       ")},
        {"first record without a mark",
            classBlock(QStringLiteral("1A"), {QStringLiteral("Zoe")}) + classes({QStringLiteral("#2B")}), 2,
            QStringLiteral("#2B       "), {1}},
        {"a last block without a mark that holds a pupil",
            classes({QStringLiteral("#1A")}) + classBlock(QStringLiteral("2B"), {QStringLiteral("Zoe")}), 2,
            QStringLiteral("2B        "), {2}},
        {"a pupil after a free head without a mark",
            classes({QStringLiteral("#1A")})
                + classBlock({}, {}).replace(2 * kRecordBytes, kRecordBytes,
                    records::encodeRecord(records_testing::pupil(QStringLiteral("Zoe"), QStringLiteral("Berg")))),
            2, QString(10, u' '), {2}},
        {"twenty-six classes", twentySix, 25, QStringLiteral("#K25      ")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        state::resetSession();
        records::resetClassTable();
        writeStudentFile(c.file);
        int hookCalls = 0;
        records::setNoStudentDataHook([&](bool) { ++hookCalls; });
        ASSERT_EQ(records::LoadClassTable(), FileResult::Ok);
        EXPECT_EQ(records::classTable().count, c.count);
        EXPECT_EQ(records::classTable().names[c.count], c.last);
        for (int k = 1; k <= c.count; ++k)
            EXPECT_EQ(
                records::classTable().damaged[k], std::find(c.damaged.begin(), c.damaged.end(), k) != c.damaged.end())
                << k;
        EXPECT_EQ(records::classTable().noStudentData, c.count == 0 ? 1 : 0);
        EXPECT_EQ(hookCalls, c.count == 0 ? 1 : 0);
        EXPECT_EQ(studentFileBytes(), c.file); // reading writes nothing
    }
    records::setNoStudentDataHook({});
    EXPECT_TRUE(dialogs.shown().empty());
}

TEST_F(ClassTableTest, AMissingFileIsCreatedEmptyAndMeansNoStudentData)
{
    ASSERT_EQ(records::LoadClassTable(), FileResult::Ok);
    EXPECT_TRUE(QFileInfo::exists(studentFile()));
    EXPECT_EQ(QFileInfo(studentFile()).size(), 0);
    EXPECT_EQ(records::classTable().noStudentData, 1);
}

TEST_F(RecordsTest, CancelInTheRetryBoxLeavesFileAndMemoryUnchanged)
{
    writeStudentFile(classes({QStringLiteral("#1A"), QStringLiteral("#2B")}));
    ASSERT_EQ(records::LoadClassTable(), FileResult::Ok);
    const records::ClassTable before = records::classTable();
    const QByteArray bytes = studentFileBytes();
    ASSERT_EQ(otherCopy().lockWholeFile(Kind::Exclusive), platform::FileStatus::Ok);

    const records::PupilNames cas {QStringLiteral("Cas"), {}, QStringLiteral("Vos")};
    const std::function<bool()> operations[] = {
        [] { return records::LoadClassTable() == FileResult::Cancelled; },
        [&] {
            return records::addPupilToClass({1, QStringLiteral("#1A")}, cas).kind == AddResult::Cancelled;
        },
        [&] { return records::addClass(QStringLiteral("3C"), cas).kind == AddResult::Cancelled; },
        [] { return setCode(bobOf(1, QStringLiteral("#1A"))) == records::ListedWrite::Cancelled; },
        [] { return records::OpenStudentFile(records::StudentFile::Access::Read).status() == FileResult::Cancelled; },
    };
    for (size_t i = 0; i < std::size(operations); ++i) {
        SCOPED_TRACE(i);
        const size_t shownBefore = dialogs.shown().size();
        dialogs.answer(2);
        EXPECT_TRUE(operations[i]());
        ASSERT_EQ(dialogs.shown().size(), shownBefore + 1); // the retry box and nothing after it
        const auto& box = dialogs.shown().back();
        EXPECT_EQ(box.text, kRetryText);
        EXPECT_EQ(box.title, QStringLiteral("Probleempje"));
        EXPECT_EQ(box.style, 1);
        EXPECT_EQ(studentFileBytes(), bytes);
        EXPECT_EQ(records::classTable().count, before.count);
        EXPECT_EQ(records::classTable().names, before.names);
        EXPECT_EQ(records::classTable().noStudentData, before.noStudentData);
    }
}

// An older copy writing one record holds it exclusively: a change of that
// pupil waits for it (OK in the retry box tries again), a change of another
// pupil of his class does not.
TEST_F(RecordsTest, OkInTheRetryBoxTriesAgain)
{
    writeStudentFile(classes({QStringLiteral("#1A")}));
    ASSERT_EQ(otherCopy().lockWholeFileAsOlderCopies(Kind::Shared), platform::FileStatus::Ok);
    ASSERT_EQ(otherCopy().lockRecord(2, Kind::Exclusive), platform::FileStatus::Ok);
    dialogs.answer(1);
    dialogs.answer(2);
    EXPECT_EQ(setCode(bobOf(1, QStringLiteral("#1A"))), records::ListedWrite::Cancelled);
    EXPECT_EQ(dialogs.shown().size(), 2u);
    EXPECT_EQ(setCode(listedNow(1, QStringLiteral("#1A"), 1)), records::ListedWrite::Written);
    EXPECT_EQ(recordAt(1).password, QStringLiteral("#X        "));
    ASSERT_EQ(otherCopy().unlockRecord(2), platform::FileStatus::Ok);
    EXPECT_EQ(setCode(bobOf(1, QStringLiteral("#1A"))), records::ListedWrite::Written);
    EXPECT_EQ(recordAt(2).password, QStringLiteral("#X        "));
    EXPECT_EQ(dialogs.shown().size(), 2u);
}

// A lock that a step takes after its open and that another copy keeps
// (here an older copy writing Cas, whom a delete elsewhere moved up into
// slot 2) is met as a lock at the open: no failure message, but the retry
// question, asked only after the file is let go. OK runs the step again
// from its read: the class read afresh, Cas found and held where he is;
// Cancel stops it with nothing written.
TEST_F(RecordsTest, ALockTakenInsideAStepThatStaysTakenAsksTheRetryQuestion)
{
    const state::StudentRecord ann = records_testing::pupil(QStringLiteral("Ann"), QStringLiteral("Jansen"));
    const state::StudentRecord cas = records_testing::pupil(QStringLiteral("Cas"), QStringLiteral("Vos"));
    const QByteArray file = classBlock(QStringLiteral("#1A"), {ann, cas}) + classes({QStringLiteral("#2B")});
    const records::ListedClass firstClass {1, QStringLiteral("#1A")};
    // Cas as a row showed him before Bob, above him, was deleted elsewhere.
    const state::StudentRecord bob = records_testing::pupil(QStringLiteral("Bob"), QStringLiteral("Jansen"));
    const records::ListedPupil casInSlot3 {firstClass, records::asRead({3, cas}, {{1, ann}, {2, bob}, {3, cas}})};
    records::ClassSlots readClass;
    records::ClassTable readTable;
    const struct {
        const char* what;
        std::function<bool()> cancelled; // the step, true when it tells it was cancelled
        std::function<bool()> done; // the step, true when it tells it was done
    } steps[] = {
        {"\"Code =\" of a pupil whose row showed him in slot 3: his record now held instead",
            [&] { return setCode(casInSlot3) == records::ListedWrite::Cancelled; },
            [&] { return setCode(casInSlot3) == records::ListedWrite::Written; }},
        {"a class read for its list",
            [&] { return records::readListedClass(firstClass, &readClass) == records::ListedRead::Cancelled; },
            [&] {
                return records::readListedClass(firstClass, &readClass) == records::ListedRead::Read
                    && readClass.at(2).firstName.trimmed() == QStringLiteral("Cas");
            }},
        {"the classes read for the login screen",
            [&] { return records::readClassTable(&readTable) == FileResult::Cancelled; },
            [&] { return records::readClassTable(&readTable) == FileResult::Ok && readTable.count == 2; }},
    };
    // At the box the older copy is done, and another computer must be able to
    // have the whole file at once.
    records_testing::FileWatchingDialogs watching([this] {
        otherCopy().close();
        return fileFreeForOthers();
    });
    platform::services().dialogs = &watching;
    for (const auto& step : steps) {
        for (const bool ok : {false, true}) {
            SCOPED_TRACE(testing::Message() << step.what << (ok ? ", OK" : ", Cancel"));
            writeStudentFile(file);
            ASSERT_EQ(otherCopy().lockWholeFileAsOlderCopies(Kind::Shared), platform::FileStatus::Ok);
            ASSERT_EQ(otherCopy().lockRecord(2, Kind::Exclusive), platform::FileStatus::Ok);
            const size_t before = watching.shown().size();
            watching.answer(ok ? platform::MsgBox::Ok : platform::MsgBox::Cancel);
            EXPECT_TRUE(ok ? step.done() : step.cancelled());
            ASSERT_EQ(watching.shown().size(), before + 1);
            EXPECT_EQ(watching.shown().back().text, kRetryText);
            EXPECT_TRUE(watching.freeAtBox.back());
            state::StudentRecord coded = cas;
            coded.setPassword(QStringLiteral("#X"));
            const bool written = ok && QByteArray(step.what).startsWith("\"Code =\"");
            EXPECT_EQ(studentFileBytes(),
                written ? QByteArray(file).replace(kRecordBytes, kRecordBytes, records::encodeRecord(coded)) : file);
            otherCopy().close();
        }
    }
    platform::services().dialogs = &dialogs;
}

// A pupil whom a delete elsewhere moved up since his row was read stands in
// another record than the one his change holds. The session writes only the
// record it holds: it holds his record now instead, letting the other go
// first, and reads it again under that lock, so what another copy wrote
// there before is what it judges and writes over, and no copy writes it
// between that read and the write.
TEST_F(RecordsTest, AOneRecordSessionWritesOnlyTheRecordItHoldsAsItReadItThere)
{
    state::StudentRecord bob = records_testing::pupil(QStringLiteral("Bob"), QStringLiteral("Jansen"));
    bob.setPassword(QStringLiteral("#OUD"));
    writeStudentFile(classBlock(QStringLiteral("#1A"),
        {records_testing::pupil(QStringLiteral("Ann"), QStringLiteral("Jansen")), bob,
            records_testing::pupil(QStringLiteral("Cas"), QStringLiteral("Vos"))}));
    const QByteArray before = studentFileBytes();
    platform::RecordFile::setLockWaitForTesting(std::chrono::milliseconds(30));
    // His row showed him in slot 3.
    records::StudentFile file = records::OpenStudentFile(records::StudentFile::Access::OneRecord, 3);
    ASSERT_TRUE(file);
    records::ClassSlots block;
    ASSERT_TRUE(block.read(file, 1));
    ASSERT_EQ(block.at(2).firstName.trimmed(), QStringLiteral("Bob"));
    // Another copy writes record 2 after the read: it does not hold it yet.
    ASSERT_EQ(older_copy::modifyRecord(2,
                  [](state::StudentRecord& r) {
                      r.setPassword(QStringLiteral("#NIEUW"));
                      return true;
                  }),
        older_copy::Outcome::Done);
    ASSERT_TRUE(file.hold(2));
    EXPECT_TRUE(file.holds(2));
    // Now held: another copy's write of it waits, and of the record let go
    // does not.
    EXPECT_NE(older_copy::modifyRecord(2, [](state::StudentRecord&) { return true; }), older_copy::Outcome::Done);
    EXPECT_EQ(older_copy::modifyRecord(3, [](state::StudentRecord&) { return true; }), older_copy::Outcome::Done);
    state::StudentRecord now;
    ASSERT_TRUE(file.get(2, &now));
    EXPECT_EQ(now.password.trimmed(), QStringLiteral("#NIEUW"));
    now.setLessonResult(4, QStringLiteral("ABCABCABCA 9"));
    ASSERT_TRUE(file.put(2, now));
    ASSERT_TRUE(file.close());
    EXPECT_EQ(recordAt(2), now);
    EXPECT_EQ(studentFileBytes().mid(2 * kRecordBytes), before.mid(2 * kRecordBytes));

    // A record it does not hold it never writes.
    records::StudentFile other = records::OpenStudentFile(records::StudentFile::Access::OneRecord, 3);
    ASSERT_TRUE(other);
    const QByteArray held = studentFileBytes();
    EXPECT_FALSE(other.put(2, bob));
    EXPECT_EQ(studentFileBytes(), held);
    EXPECT_EQ(dialogs.shown().size(), 1u); // the file's failure box, the file let go
}

// A one-record session that moves to the record its pupil stands in now
// lets go of the record it held before it waits for the new one: while it
// waits, another copy can take the old one. Held the other way round, two
// copies moving to each other's record would wait for each other.
TEST_F(RecordsTest, HoldLetsGoOfTheOldRecordBeforeItWaitsForTheNew)
{
    writeStudentFile(classes({QStringLiteral("#1A")}));
    // An older copy writes record 2.
    ASSERT_EQ(otherCopy().lockWholeFileAsOlderCopies(Kind::Shared), platform::FileStatus::Ok);
    ASSERT_EQ(otherCopy().lockRecord(2, Kind::Exclusive), platform::FileStatus::Ok);
    records::StudentFile file = records::OpenStudentFile(records::StudentFile::Access::OneRecord, 3);
    ASSERT_TRUE(file);
    // Long enough for the session to be waiting when the third copy comes,
    // on any machine; only a failing order waits it out.
    platform::RecordFile::setLockWaitForTesting(std::chrono::seconds(2));

    bool held = false;
    std::thread moving([&] { held = file.hold(2); });
    // A third copy takes record 3 while the session waits for record 2;
    // only then does the older copy finish.
    platform::RecordFile third;
    ASSERT_EQ(third.open(studentFile()), platform::FileStatus::Ok);
    EXPECT_EQ(third.lockRecord(3, Kind::Exclusive), platform::FileStatus::Ok);
    ASSERT_EQ(otherCopy().unlockRecord(2), platform::FileStatus::Ok);
    moving.join();

    EXPECT_TRUE(held);
    EXPECT_TRUE(file.holds(2));
    EXPECT_TRUE(file.close());
    EXPECT_TRUE(dialogs.shown().empty());
}

// A reader of this version holds the whole file shared for its whole open
// and the records it reads for the moment of its read: a change of one
// pupil in a class it is not reading goes on at once; a change of the whole
// file waits for it.
TEST_F(RecordsTest, AReaderKeepsOutWholeFileChangesOnly)
{
    writeStudentFile(classes({QStringLiteral("#1A"), QStringLiteral("#2B")}));
    ASSERT_EQ(otherCopy().lockWholeFile(Kind::Shared), platform::FileStatus::Ok);
    ASSERT_EQ(otherCopy().lockRecords(31, 60, Kind::Shared), platform::FileStatus::Ok);
    EXPECT_EQ(setCode(bobOf(1, QStringLiteral("#1A"))), records::ListedWrite::Written);
    EXPECT_EQ(
        records::addPupilToClass({1, QStringLiteral("#1A")}, {QStringLiteral("Cas"), {}, QStringLiteral("Vos")}).kind,
        AddResult::Added);
    EXPECT_TRUE(dialogs.shown().empty());
    dialogs.answer(2);
    EXPECT_EQ(setCode(bobOf(2, QStringLiteral("#2B"))), records::ListedWrite::Cancelled);
    dialogs.answer(2);
    EXPECT_EQ(records::deleteClass({2, QStringLiteral("#2B")}), records::DeleteClassResult::Cancelled);
    ASSERT_EQ(dialogs.shown().size(), 2u);
    EXPECT_EQ(dialogs.shown()[1].text, kRetryText);
    EXPECT_EQ(recordAt(2).password, QStringLiteral("#X        "));
    EXPECT_EQ(recordAt(3).firstName.trimmed(), QStringLiteral("Cas"));
    EXPECT_TRUE(recordAt(32).password.trimmed().isEmpty());
    EXPECT_EQ(recordAt(31).className.trimmed(), QStringLiteral("#2B"));
}

// A read-only student file is still read: its classes are listed, and only
// a write is refused, with a message that names the file and says why.
TEST_F(RecordsTest, AReadOnlyFileGivesTheMessageAndKeepsItsBytes)
{
    writeStudentFile(classes({QStringLiteral("#1A"), QStringLiteral("#2B")}));
    const QByteArray bytes = studentFileBytes();
    ASSERT_EQ(::chmod(studentFile().toLocal8Bit().constData(), 0444), 0);
    ASSERT_EQ(::chmod(dataFolder().toLocal8Bit().constData(), 0755), 0);
    ASSERT_EQ(::chmod(programFolder().toLocal8Bit().constData(), 0755), 0);

    EXPECT_TRUE(runWithoutPrivileges([&] {
        const bool listed = records::LoadClassTable() == FileResult::Ok && records::classTable().count == 2
            && dialogs.shown().empty();
        const AddResult r
            = records::addPupilToClass({1, QStringLiteral("#1A")}, {QStringLiteral("Cas"), {}, QStringLiteral("Vos")});
        return listed && r.kind == AddResult::Failed && dialogs.shown().size() == 1
            && dialogs.shown()[0].text.startsWith(kUnusableText)
            && dialogs.shown()[0].text.contains(QDir::toNativeSeparators(studentFile()))
            && dialogs.shown()[0].text.contains(u"\r\nOorzaak: alleen-lezen\r\n");
    }));
    EXPECT_EQ(studentFileBytes(), bytes);
}

// Anything but a regular file under the name mechdata.dat is refused by
// name and cause, and nothing is created or written through a link.
TEST_F(RecordsTest, AStudentFileThatIsNoFileGivesTheMessage)
{
    QTemporaryDir elsewhere;
    ASSERT_TRUE(elsewhere.isValid());
    const QString target = QDir(elsewhere.path()).filePath(QStringLiteral("ander.dat"));
    const QByteArray otherBytes = classes({QStringLiteral("#9Z")});
    const QByteArray path = studentFile().toLocal8Bit();
    struct Case {
        const char* what;
        std::function<void()> make;
    };
    const std::vector<Case> cases = {
        {"a folder", [&] { ASSERT_TRUE(QDir(dataFolder()).mkdir(QStringLiteral("mechdata.dat"))); }},
        {"a link to another file",
            [&] {
                QFile f(target);
                ASSERT_TRUE(f.open(QIODevice::WriteOnly));
                f.write(otherBytes);
                f.close();
                ASSERT_EQ(::symlink(target.toLocal8Bit().constData(), path.constData()), 0);
            }},
        {"a dangling link", [&] { ASSERT_EQ(::symlink(target.toLocal8Bit().constData(), path.constData()), 0); }},
        {"a pipe", [&] { ASSERT_EQ(::mkfifo(path.constData(), 0666), 0); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        dialogs = {};
        c.make();
        records::writableClassTable().noStudentData = 0;
        EXPECT_EQ(records::LoadClassTable(), FileResult::Failed);
        EXPECT_EQ(records::addClass(QStringLiteral("1A"), {QStringLiteral("Cas"), {}, QStringLiteral("Vos")}).kind,
            AddResult::Failed);
        ASSERT_EQ(dialogs.shown().size(), 2u);
        for (const auto& box : dialogs.shown()) {
            EXPECT_TRUE(box.text.startsWith(kUnusableText)) << box.text.toStdString();
            EXPECT_TRUE(box.text.contains(QDir::toNativeSeparators(studentFile())));
            EXPECT_TRUE(box.text.contains(u"\r\nOorzaak: geen gewoon bestand\r\n")) << box.text.toStdString();
        }
        EXPECT_EQ(records::classTable().noStudentData, 0); // the class table is left alone
        QFile t(target);
        if (QString(c.what) == "a dangling link") {
            EXPECT_FALSE(t.exists());
        } else if (t.open(QIODevice::ReadOnly)) {
            EXPECT_EQ(t.readAll(), otherBytes);
        }
        ::unlink(path.constData());
        ::rmdir(path.constData());
        QFile::remove(target);
    }
}

TEST_F(RecordsTest, APupilGoesToTheFirstFreeSlotAndAFullClassTakesNone)
{
    writeStudentFile(classes({QStringLiteral("#1A"), QStringLiteral("#2B")}));
    const AddResult r = records::addPupilToClass(
        {2, QStringLiteral("#2B")}, {QStringLiteral("Cas"), QStringLiteral("de"), QStringLiteral("Vos")});
    EXPECT_EQ(r.kind, AddResult::Added);
    EXPECT_EQ(r.slot, 3);
    EXPECT_EQ(records::encodeRecord(recordAt(33)),
        QByteArray(10, ' ') + "Cas" + QByteArray(12, ' ') + "de" + QByteArray(8, ' ') + "Vos" + QByteArray(12, ' ')
            + QByteArray(175, ' '));
    EXPECT_TRUE(records::isFreeSlot(recordAt(34)));

    std::vector<state::StudentRecord> thirty;
    for (int slot = 1; slot <= 30; ++slot)
        thirty.push_back(records_testing::pupil(QStringLiteral("P%1").arg(slot), QStringLiteral("X")));
    const QByteArray full = classBlock(QStringLiteral("#1A"), thirty);
    writeStudentFile(full);
    EXPECT_EQ(
        records::addPupilToClass({1, QStringLiteral("#1A")}, {QStringLiteral("Cas"), {}, QStringLiteral("Vos")}).kind,
        AddResult::ClassFull);
    EXPECT_EQ(studentFileBytes(), full);
}

// A record that is not wholly in the file (a copy broken off, a disk that
// filled up) is a free slot at every length it is cut to, never a pupil
// without names: a cut class head is no class, a cut pupil's slot is the
// first free one, and the next pupil or class added there is written whole.
TEST_F(RecordsTest, ARecordCutShortIsAFreeSlotAndIsWrittenWhole)
{
    const QByteArray whole = classBlock(QStringLiteral("#1A"), {QStringLiteral("Ann"), QStringLiteral("Bob")});
    const QByteArray cas = records::encodeRecord(records_testing::pupil(QStringLiteral("Cas"), QStringLiteral("Vos")));
    const records::PupilNames casNames {QStringLiteral("Cas"), {}, QStringLiteral("Vos")};
    for (int length = 1; length < 3 * kRecordBytes; ++length) {
        if (length % kRecordBytes == 0)
            continue;
        SCOPED_TRACE(length);
        const int cut = length / kRecordBytes + 1; // the record cut short
        writeStudentFile(whole.left(length));
        ASSERT_EQ(records::LoadClassTable(), FileResult::Ok);
        if (cut == 1) {
            EXPECT_EQ(records::classTable().count, 0);
            ASSERT_EQ(records::addClass(QStringLiteral("2B"), casNames).kind, AddResult::Added);
            const QByteArray bytes = studentFileBytes();
            ASSERT_EQ(bytes.size(), 30 * kRecordBytes);
            EXPECT_EQ(recordAt(1).firstName.trimmed(), QStringLiteral("Cas"));
            EXPECT_EQ(recordAt(30), records::freeSlotRecord());
            continue;
        }
        EXPECT_EQ(records::classTable().count, 1);
        {
            records::StudentFile file = records::OpenStudentFile();
            state::StudentRecord r;
            ASSERT_TRUE(file && file.get(cut, &r) && file.close());
            EXPECT_TRUE(records::isFreeSlot(r));
        }
        const AddResult added = records::addPupilToClass({1, QStringLiteral("#1A")}, casNames);
        EXPECT_EQ(added.slot, cut);
        EXPECT_EQ(studentFileBytes(), whole.left((cut - 1) * kRecordBytes) + cas);
    }
    EXPECT_TRUE(dialogs.shown().empty());
}

// The program never writes a NUL byte. A record of NUL bytes inside a class,
// as a power loss on some file systems leaves it, is a free slot, never a
// row without names: the class lists stop before it and the next pupil
// added takes it. In a class head the class name stays, so the class stays
// listed. Names of NUL bytes beside a password or a result are kept as they
// are: that record holds something of a pupil.
TEST_F(RecordsTest, ARecordOfNulBytesInAClassIsAFreeSlotThatTheNextPupilFills)
{
    const QByteArray nul(kRecordBytes, '\0');
    const QByteArray ann = records::encodeRecord(
        records_testing::pupil(QStringLiteral("Ann"), QStringLiteral("Jansen"), QStringLiteral("#1A")));
    const QByteArray bob
        = records::encodeRecord(records_testing::pupil(QStringLiteral("Bob"), QStringLiteral("Jansen")));
    const QByteArray cas = records::encodeRecord(records_testing::pupil(QStringLiteral("Cas"), QStringLiteral("Vos")));
    const QByteArray free = records::encodeRecord(records::freeSlotRecord());
    const QByteArray head = QByteArray("#1A").leftJustified(10, ' ') + QByteArray(215, '\0');
    const QByteArray nulNamesWithPassword
        = QByteArray(10, ' ') + QByteArray(40, '\0') + QByteArray("#ROOS").leftJustified(175, ' ');
    const auto block = [&](QList<QByteArray> records) {
        while (records.size() < 30)
            records << free;
        return records.join();
    };
    const struct {
        const char* what;
        QByteArray file;
        int slot; // where the next pupil goes
        QStringList listed; // the first names the class lists show
        QByteArray after; // the file after Cas is added
    } cases[] = {
        {"the record after the last pupil", block({ann, bob, nul}), 3, {"Ann", "Bob"}, block({ann, bob, cas})},
        {"the rest of the class zeroed", ann + bob + QByteArray(28 * kRecordBytes, '\0'), 3, {"Ann", "Bob"},
            ann + bob + cas + QByteArray(27 * kRecordBytes, '\0')},
        {"a head zeroed after the class name", block({head, nul}), 1, {},
            block({QByteArray("#1A").leftJustified(10, ' ') + cas.mid(10), nul})},
        {"names zeroed beside a password", block({ann, nulNamesWithPassword}), 3, {"Ann", ""},
            block({ann, nulNamesWithPassword, cas})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        writeStudentFile(c.file);
        ASSERT_EQ(records::LoadClassTable(), FileResult::Ok);
        ASSERT_EQ(records::classTable().count, 1);
        EXPECT_EQ(records::classTable().names[1].trimmed(), QStringLiteral("#1A"));
        records::ClassSlots classSlots;
        ASSERT_EQ(
            records::readListedClass({1, records::classTable().names[1]}, &classSlots), records::ListedRead::Read);
        QStringList listed;
        for (const records::SlotRecord& row : classSlots.pupils())
            listed << row.record.firstName.trimmed();
        EXPECT_EQ(listed, c.listed);

        const AddResult added
            = records::addPupilToClass({1, QStringLiteral("#1A")}, {QStringLiteral("Cas"), {}, QStringLiteral("Vos")});
        EXPECT_EQ(added.kind, AddResult::Added);
        EXPECT_EQ(added.slot, c.slot);
        EXPECT_EQ(studentFileBytes(), c.after);
    }
    EXPECT_TRUE(dialogs.shown().empty());
}

TEST_F(RecordsTest, APupilIsNotAddedToAClassThatMovedMeanwhile)
{
    writeStudentFile(classes({QStringLiteral("#2B")}));
    const QByteArray bytes = studentFileBytes();
    EXPECT_EQ(
        records::addPupilToClass({1, QStringLiteral("#1A")}, {QStringLiteral("Cas"), {}, QStringLiteral("Vos")}).kind,
        AddResult::ClassChanged);
    EXPECT_EQ(studentFileBytes(), bytes);
    EXPECT_TRUE(dialogs.shown().empty()); // the screen that listed the class tells
}

TEST_F(RecordsTest, ANewClassTakesTheFirstBlockWithoutAClass)
{
    writeStudentFile(classes({QStringLiteral("#1A")}) + classBlock({}, {}) + classes({QStringLiteral("#3C")}));
    records::writableClassTable().noStudentData = 1;
    const AddResult r = records::addClass(QStringLiteral("2B"), {QStringLiteral("Zoë"), {}, QStringLiteral("Berg")});
    ASSERT_EQ(r.kind, AddResult::Added);
    EXPECT_EQ(r.classNumber, 2);
    EXPECT_EQ(records::classTable().count, 3); // 3C was never hidden
    EXPECT_EQ(records::classTable().names[2], QStringLiteral("#2B       "));
    EXPECT_EQ(records::classTable().noStudentData, 0);
    const QByteArray bytes = studentFileBytes();
    EXPECT_EQ(bytes.size(), 3 * 30 * kRecordBytes);
    EXPECT_EQ(bytes.mid(30 * kRecordBytes, kRecordBytes),
        QByteArray("#2B") + QByteArray(7, ' ') + "Zo\xEB" + QByteArray(12, ' ') + QByteArray(10, ' ') + "Berg"
            + QByteArray(11, ' ') + QByteArray(175, ' '));
    for (int slot = 2; slot <= 30; ++slot)
        EXPECT_EQ(recordAt(30 + slot), records::freeSlotRecord()) << slot;
    EXPECT_EQ(recordAt(61).className, QStringLiteral("#3C       "));

    // The name as a copy whose list was older may pass it on: another case,
    // blanks of any kind before or after it.
    for (const QString& typed : {QStringLiteral("2b"), QStringLiteral(" 2B"), QString::fromUtf8("\u00a02B ")}) {
        SCOPED_TRACE(typed.toStdString());
        EXPECT_EQ(
            records::addClass(typed, {QStringLiteral("Cas"), {}, QStringLiteral("Vos")}).kind, AddResult::ClassExists);
        EXPECT_EQ(studentFileBytes(), bytes);
    }
}

TEST_F(RecordsTest, ATwentySixthClassIsRefused)
{
    QByteArray file;
    for (int c = 1; c <= 25; ++c)
        file += classBlock(QStringLiteral("#K%1").arg(c), {QStringLiteral("Ann")});
    writeStudentFile(file);
    EXPECT_EQ(records::addClass(QStringLiteral("26"), {QStringLiteral("Cas"), {}, QStringLiteral("Vos")}).kind,
        AddResult::TooManyClasses);
    EXPECT_EQ(studentFileBytes(), file);
    // The screen that typed the class tells the user, once; the add tells
    // nobody, and leaves the class table as it found the file.
    EXPECT_TRUE(dialogs.shown().empty());
    EXPECT_EQ(records::classTable().count, 25);
    // Asked whether there is room, the class table says no and tells nobody.
    ASSERT_EQ(records::LoadClassTable(), FileResult::Ok);
    EXPECT_FALSE(records::roomForAnotherClass(records::classTable()));
    EXPECT_TRUE(dialogs.shown().empty());
}

TEST_F(RecordsTest, TwoCopiesAddingPupilsToOneClassAtOnceBothKeepTheirs)
{
    platform::RecordFile::setLockWaitForTesting(std::chrono::milliseconds(0)); // the real wait
    writeStudentFile(classBlock(QStringLiteral("#1A"), {QStringLiteral("Ann")}));
    constexpr int kEach = 12;
    int go[2];
    ASSERT_EQ(::pipe(go), 0);
    pid_t children[2];
    for (int copy = 0; copy < 2; ++copy) {
        children[copy] = ::fork();
        ASSERT_GE(children[copy], 0);
        if (children[copy] == 0) {
            TryingAgain user;
            platform::services().dialogs = &user;
            char start;
            ::close(go[1]);
            bool ok = ::read(go[0], &start, 1) == 1;
            for (int i = 0; ok && i < kEach; ++i) {
                const QString first = QStringLiteral("%1%2").arg(QChar(copy == 0 ? u'A' : u'B')).arg(i);
                ok = records::addPupilToClass({1, QStringLiteral("#1A")}, {first, {}, QStringLiteral("Vos")}).kind
                    == AddResult::Added;
            }
            ::_exit(ok && user.otherBoxes == 0 ? 0 : 1);
        }
    }
    ::close(go[0]);
    ASSERT_EQ(::write(go[1], "gg", 2), 2); // both start together
    ::close(go[1]);
    for (pid_t child : children) {
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }

    QStringList stored;
    for (int slot = 2; slot <= 1 + 2 * kEach; ++slot)
        stored << recordAt(slot).firstName.trimmed();
    EXPECT_EQ(recordAt(1).firstName.trimmed(), QStringLiteral("Ann"));
    EXPECT_TRUE(records::isFreeSlot(recordAt(2 + 2 * kEach)));
    stored.sort();
    QStringList expected;
    for (int i = 0; i < kEach; ++i)
        expected << QStringLiteral("A%1").arg(i) << QStringLiteral("B%1").arg(i);
    expected.sort();
    EXPECT_EQ(stored.join(u','), expected.join(u','));
    EXPECT_EQ(studentFileBytes().size(), 30 * kRecordBytes);
}

TEST_F(RecordsTest, AShortWriteAFailedFlushOrARefusedLockGivesTheMessageAndKeepsTheBytes)
{
    struct Row {
        const char* what;
        platform::RecordFileFaults faults;
    };
    const Row rows[] = {
        {"short write", {.shortWrite = true}},
        {"failed flush", {.failedFlush = true}},
        {"refused lock", {.refusedLock = true}},
    };
    writeStudentFile(classes({QStringLiteral("#1A")}));
    const QByteArray bytes = studentFileBytes();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        platform::RecordFileFaultScope faults(row.faults);
        dialogs = {};
        // A pupil's record changed, and a pupil added, each under his class
        // block's lock.
        EXPECT_EQ(setCode(bobOf(1, QStringLiteral("#1A"))), records::ListedWrite::Failed);
        const AddResult added
            = records::addPupilToClass({1, QStringLiteral("#1A")}, {QStringLiteral("Cas"), {}, QStringLiteral("Vos")});
        EXPECT_EQ(added.kind, AddResult::Failed);
        ASSERT_EQ(dialogs.shown().size(), 2u);
        for (const auto& box : dialogs.shown()) {
            EXPECT_TRUE(box.text.startsWith(kUnusableText)) << box.text.toStdString();
            EXPECT_TRUE(box.text.contains(QStringLiteral("Oorzaak: "))) << box.text.toStdString();
        }
        EXPECT_EQ(studentFileBytes(), bytes);
    }
}

// A write that fails as on a full disk, wherever it fails (its journal, a
// record, the commit), tells it only after the file is let go, a change cut
// short undone first: while the box stands, however long the teacher
// leaves it, every other computer has the file. Each writer that shows a
// box of its own, with each of its steps on the disk failing in turn.
TEST_F(RecordsTest, AFailedWritesBoxStandsWithTheFileFree)
{
    state::StudentRecord bob = records_testing::pupil(QStringLiteral("Bob"), QStringLiteral("Jansen"));
    bob.setPassword(QStringLiteral("#GEHEIM"));
    bob.setLessonResult(3, records_testing::result(3, 7));
    const QByteArray file = classBlock(QStringLiteral("#1A"),
                                {records_testing::pupil(QStringLiteral("Ann"), QStringLiteral("Jansen")), bob})
        + classes({QStringLiteral("#2B")});
    writeStudentFile(file);
    QTemporaryDir elsewhere;
    ASSERT_TRUE(elsewhere.isValid());
    const QString source = elsewhere.filePath(QStringLiteral("mechdata.dat"));
    {
        QFile f(source);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(classBlock(QStringLiteral("#1A"), {QStringLiteral("Kees")}) + classes({QStringLiteral("#3C")}));
    }
    const records::ListedClass firstClass {1, recordAt(1).className};
    const records::ListedPupil ann = listedNow(firstClass.number, firstClass.head, 1);
    const records::ListedPupil bobShown = listedNow(firstClass.number, firstClass.head, 2);
    const auto withCodeShown = [](records::ListedPupil p) {
        p.codeShown = true;
        return p;
    };
    const struct {
        const char* what;
        std::function<void()> write;
    } writers[] = {
        {"a rename",
            [&] {
                records::changeListedPupil(
                    bobShown, [](state::StudentRecord& r) { r.setFirstName(QStringLiteral("Rob")); });
            }},
        {"\"Code =\"",
            [&] {
                records::changeListedPupil(
                    withCodeShown(bobShown), [](state::StudentRecord& r) { r.setPassword(QString()); });
            }},
        {"the redo's wipe", [&] { records::clearLesson(bobShown, state::QuizTopic(3)); }},
        {"a first code",
            [&] {
                records::changeListedPupil(
                    withCodeShown(ann), [](state::StudentRecord& r) { r.setPassword(QStringLiteral("#NIEUW")); });
            }},
        {"\"Toevoegen\"",
            [&] {
                records::addPupilToClass(firstClass, {QStringLiteral("Cas"), {}, QStringLiteral("Vos")},
                    state::kSlotsPerClass, records::ClassField::ClassName);
            }},
        {"a new class",
            [] {
                records::addClass(QStringLiteral("4D"), {QStringLiteral("Ina"), {}, QStringLiteral("Vos")});
            }},
        {"\"Klas WISSEN\"", [&] { records::deleteClass(firstClass); }},
        {"\"Wis!\"", [&] { records::deletePupil(bobShown); }},
        {"the merge",
            [&] {
                records::MergeSourceFile merged;
                ASSERT_TRUE(merged.open(source));
                records::mergeFrom(merged, records_testing::quizKeys(), elsewhere.path());
            }},
    };
    records_testing::FileWatchingDialogs watching([this] { return fileFreeForOthers(); });
    platform::services().dialogs = &watching;
    platform::RecordFile::setFlushesForTesting(false); // the program fails here, not the power
    for (const auto& writer : writers) {
        int failedWithABox = 0;
        for (int step = 1;; ++step) {
            SCOPED_TRACE(testing::Message() << writer.what << ", step " << step << " fails");
            writeStudentFile(file);
            const size_t boxesBefore = watching.freeAtBox.size();
            bool reached = false;
            {
                platform::RecordFileFaultScope full({.failStep = step, .failError = ENOSPC});
                writer.write();
                reached = full.steps() >= step;
            }
            if (!reached)
                break;
            if (watching.freeAtBox.size() == boxesBefore)
                continue; // a step whose failure changes nothing, as a folder's flush after the commit
            ++failedWithABox;
            for (size_t box = boxesBefore; box < watching.freeAtBox.size(); ++box)
                EXPECT_TRUE(watching.freeAtBox[box]) << watching.shown()[box].text.toStdString();
            EXPECT_EQ(studentFileBytes(), file);
        }
        EXPECT_GT(failedWithABox, 0) << writer.what;
    }
    platform::RecordFile::setFlushesForTesting(true);
    platform::services().dialogs = &dialogs;
}

class JournalTest : public RecordsTest {
protected:
    QString journalPath() const { return QDir(dataFolder()).filePath(QStringLiteral("mechdata.jnl")); }
    // Three classes, and a delete of the first stopped by a crash halfway
    // through its record writes: its journal is left behind.
    void leaveHalfDoneClassDelete()
    {
        writeStudentFile(classes({QStringLiteral("#1A"), QStringLiteral("#2B"), QStringLiteral("#3C")}));
        {
            platform::RecordFileFaultScope crash({.crashAfterStep = 20});
            records::deleteClass({1, QStringLiteral("#1A       ")});
        }
        ASSERT_TRUE(QFileInfo::exists(journalPath()));
        ASSERT_NE(studentFileBytes(), classes({QStringLiteral("#1A"), QStringLiteral("#2B"), QStringLiteral("#3C")}));
        dialogs = {};
    }
};

// Whatever opens the file next, reading, writing one record or changing
// the whole file, first undoes the change left half done, then does its own
// work on the file as it was.
TEST_F(JournalTest, EveryOpenUndoesAHalfDoneChangeFirst)
{
    const records::PupilNames kees {QStringLiteral("Kees"), {}, QStringLiteral("Bos")};
    const std::function<bool()> opens[] = {
        [] { return records::LoadClassTable() == FileResult::Ok && records::classTable().count == 3; },
        [] { return setCode(bobOf(2, QStringLiteral("#2B"))) == records::ListedWrite::Written; },
        [&] {
            return records::addPupilToClass({2, QStringLiteral("#2B")}, kees).kind == AddResult::Added;
        },
        [] {
            records::StudentFile f = records::OpenStudentFile();
            state::StudentRecord r;
            return f && f.get(31, &r) && r.className.trimmed() == QStringLiteral("#2B") && f.close();
        },
    };
    for (size_t i = 0; i < std::size(opens); ++i) {
        SCOPED_TRACE(i);
        writeStudentFile(classes({QStringLiteral("#1A"), QStringLiteral("#2B"), QStringLiteral("#3C")}));
        ASSERT_TRUE(opens[i]());
        const QByteArray expected = studentFileBytes();
        leaveHalfDoneClassDelete();
        EXPECT_TRUE(opens[i]());
        EXPECT_EQ(studentFileBytes(), expected);
        EXPECT_FALSE(QFileInfo::exists(journalPath()));
        EXPECT_TRUE(dialogs.shown().empty());
    }
}

// A journal while another copy holds the file whole is that copy's change
// in progress: waited for, never played back.
TEST_F(JournalTest, AChangeInProgressElsewhereIsWaitedFor)
{
    leaveHalfDoneClassDelete();
    const QByteArray halfDone = studentFileBytes();
    ASSERT_EQ(otherCopy().lockWholeFile(Kind::Exclusive), platform::FileStatus::Ok);
    dialogs.answer(2);
    EXPECT_EQ(records::LoadClassTable(), FileResult::Cancelled);
    ASSERT_EQ(dialogs.shown().size(), 1u);
    EXPECT_EQ(dialogs.shown()[0].text, kRetryText);
    EXPECT_EQ(studentFileBytes(), halfDone);
    EXPECT_TRUE(QFileInfo::exists(journalPath()));

    ASSERT_EQ(otherCopy().close(), platform::FileStatus::Ok); // that copy stopped
    EXPECT_EQ(records::LoadClassTable(), FileResult::Ok);
    EXPECT_EQ(studentFileBytes(), classes({QStringLiteral("#1A"), QStringLiteral("#2B"), QStringLiteral("#3C")}));
    EXPECT_FALSE(QFileInfo::exists(journalPath()));
}

// A journal that cannot be written refuses the change before any record is
// touched, naming the journal and why.
TEST_F(JournalTest, AChangeWhoseJournalCannotBeWrittenTouchesNothing)
{
    const std::function<void()> changes[] = {
        [] {
            records::addClass(QStringLiteral("4D"), {QStringLiteral("Ina"), {}, QStringLiteral("Vos")});
        },
        [] {
            records::deleteClass({2, QStringLiteral("#2B       ")});
        },
        [&] {
            records::deletePupil(listedNow(1, recordAt(1).className, 1));
        },
    };
    const struct {
        const char* what;
        platform::RecordFileFaults faults;
        const char* causeAndAdvice;
    } rows[] = {
        {"full disk", {.shortWrite = true},
            "de schijf is vol\r\n\r\nVraag de beheerder om ruimte op de schijf te maken of het quotum te verhogen."},
        {"failed flush", {.failedFlush = true},
            "lees- of schrijffout\r\n\r\nVraag de beheerder om het bestand, de schijf en (bij een netwerkmap)\r\n"
            "de verbinding te controleren."},
    };
    const QByteArray file = classes({QStringLiteral("#1A"), QStringLiteral("#2B"), QStringLiteral("#3C")});
    for (const auto& row : rows) {
        for (size_t i = 0; i < std::size(changes); ++i) {
            SCOPED_TRACE(testing::Message() << row.what << ", change " << i);
            writeStudentFile(file);
            dialogs = {};
            {
                platform::RecordFileFaultScope faults(row.faults);
                changes[i]();
            }
            ASSERT_EQ(dialogs.shown().size(), 1u);
            EXPECT_EQ(dialogs.shown()[0].text,
                kUnusableText + QStringLiteral("\r\nBestand: ") + QDir::toNativeSeparators(journalPath())
                    + QStringLiteral("\r\nOorzaak: ") + QString::fromLatin1(row.causeAndAdvice));
            EXPECT_EQ(studentFileBytes(), file);
            EXPECT_FALSE(QFileInfo::exists(journalPath()));
        }
    }
}

// A write that does not fit is named as a full disk, whether the disk or
// the account's quota is full, for the student file and for its journal
// alike; nothing is changed.
TEST_F(JournalTest, AFullDiskAndAFullQuotaAreToldAlike)
{
    const struct {
        const char* what;
        std::function<void()> change;
        QString path;
    } writes[] = {
        {"a pupil's record", [] { setCode(bobOf(1, QStringLiteral("#1A"))); }, studentFile()},
        {"the journal of a new class",
            [] {
                records::addClass(QStringLiteral("3C"), {QStringLiteral("Ina"), {}, QStringLiteral("Vos")});
            },
            journalPath()},
    };
    const QByteArray file = classes({QStringLiteral("#1A"), QStringLiteral("#2B")});
    for (const auto& write : writes)
        for (const int error : {ENOSPC, EDQUOT}) {
            SCOPED_TRACE(testing::Message() << write.what << ", error " << error);
            writeStudentFile(file);
            dialogs = {};
            {
                platform::RecordFileFaultScope faults({.failStep = 1, .failError = error});
                write.change();
            }
            ASSERT_EQ(dialogs.shown().size(), 1u);
            EXPECT_EQ(dialogs.shown()[0].text.toStdString(),
                (kUnusableText + QStringLiteral("\r\nBestand: ") + QDir::toNativeSeparators(write.path)
                    + QStringLiteral("\r\nOorzaak: de schijf is vol\r\n\r\n"
                                     "Vraag de beheerder om ruimte op de schijf te maken of het quotum te verhogen."))
                    .toStdString());
            EXPECT_EQ(studentFileBytes(), file);
        }
}

// Anything but a regular file under the journal's name is refused by every
// open, by name and cause, and neither followed nor removed.
TEST_F(JournalTest, AJournalThatIsNoFileIsRefused)
{
    QTemporaryDir elsewhere;
    ASSERT_TRUE(elsewhere.isValid());
    const QString target = elsewhere.filePath(QStringLiteral("ander.jnl"));
    const QByteArray path = journalPath().toLocal8Bit();
    const std::function<void()> makes[] = {
        [&] { ASSERT_TRUE(QDir(dataFolder()).mkdir(QStringLiteral("mechdata.jnl"))); },
        [&] { ASSERT_EQ(::symlink(target.toLocal8Bit().constData(), path.constData()), 0); },
        [&] { ASSERT_EQ(::mkfifo(path.constData(), 0666), 0); },
    };
    const QByteArray file = classes({QStringLiteral("#1A")});
    for (size_t i = 0; i < std::size(makes); ++i) {
        SCOPED_TRACE(i);
        writeStudentFile(file);
        dialogs = {};
        makes[i]();
        EXPECT_EQ(records::LoadClassTable(), FileResult::Failed);
        EXPECT_EQ(records::addClass(QStringLiteral("2B"), {QStringLiteral("Cas"), {}, QStringLiteral("Vos")}).kind,
            AddResult::Failed);
        EXPECT_EQ(setCode(bobOf(1, QStringLiteral("#1A"))), records::ListedWrite::Failed);
        ASSERT_EQ(dialogs.shown().size(), 3u);
        for (const auto& box : dialogs.shown())
            EXPECT_EQ(box.text,
                kUnusableText + QStringLiteral("\r\nBestand: ") + QDir::toNativeSeparators(journalPath())
                    + QStringLiteral("\r\nOorzaak: geen gewoon bestand\r\n\r\n"
                                     "Vraag de beheerder om weg te halen wat onder deze naam staat:\r\n"
                                     "hier maakt het programma zelf een gewoon bestand."));
        EXPECT_EQ(studentFileBytes(), file);
        EXPECT_FALSE(QFileInfo::exists(target));
        ::unlink(path.constData());
        ::rmdir(path.constData());
    }
}
