#include "records/class_head.h"
#include "records/class_results.h"
#include "records/class_table.h"
#include "records/lesson_result.h"
#include "records/merge.h"
#include "records/password_field.h"
#include "records/record_codec.h"
#include "records/record_validity.h"
#include "records/records_fixture.h"
#include "records/records_texts.h"
#include "records/student_file.h"

#include "support/fakes.h"

#include <QFile>
#include <QTemporaryDir>

using records_testing::RecordsTest;
using state::StudentRecord;
using testing_support::AppTest;

namespace {

QByteArray blanks(int n) { return QByteArray(n, ' '); }

} // namespace

TEST(RecordCodec, RecordNumbersAndByteOffsets)
{
    const struct {
        int classNumber, slot, record;
        qint64 offset;
    } cases[] = {
        {1, 1, 1, 0},
        {1, 30, 30, 6525},
        {2, 1, 31, 6750},
        {3, 30, 90, 20025},
        {25, 1, 721, 162000},
        {25, 30, 750, 168525},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(records::recordNumber(c.classNumber, c.slot), c.record) << c.classNumber << "/" << c.slot;
        EXPECT_EQ(records::recordByteOffset(c.record), c.offset) << c.record;
    }
}

TEST(RecordCodec, ExactBytesOfAClassHeadAPupilAndAFreeSlot)
{
    StudentRecord head = records::freeSlotRecord();
    head.setClassName(QStringLiteral("#3A"));
    head.setFirstName(QStringLiteral("Zoë"));
    head.setNameInfix(QStringLiteral("van de"));
    head.setLastName(QStringLiteral("Berg"));
    head.setPassword(QStringLiteral("#GEHEIM"));
    head.setLessonResult(1, QStringLiteral("ABCabcABCa 7"));
    head.setLessonResult(11, QStringLiteral("ABCABCABCA 10"));

    StudentRecord pupil; // fields never set must come out as blanks
    pupil.firstName = QStringLiteral("Maximiliaan-Alexander"); // longer than 15: cut
    pupil.lastName = QStringLiteral("Jansen");

    const struct {
        const char* what;
        StudentRecord record;
        QByteArray bytes;
    } cases[] = {
        {"class head", head,
            QByteArray("#3A") + blanks(7) + "Zo\xEB" + blanks(12) + "van de" + blanks(4) + "Berg" + blanks(11)
                + "#GEHEIM" + blanks(3) + "ABCabcABCa 7" + blanks(3) + blanks(9 * 15) + "ABCABCABCA 10" + blanks(2)},
        {"pupil", pupil, blanks(10) + "Maximiliaan-Ale" + blanks(10) + "Jansen" + blanks(9) + blanks(10) + blanks(165)},
        {"free slot", records::freeSlotRecord(), blanks(10) + "*" + blanks(14) + blanks(200)},
    };
    // 225 bytes a record is the file format's own fact, which every
    // computer sharing the file reads: this is the one test that states the
    // number, so that a change of the record length is seen to change the
    // format (everywhere else tests use StudentRecord::kRecordBytes).
    ASSERT_EQ(StudentRecord::kRecordBytes, 225);
    for (const auto& c : cases) {
        const QByteArray bytes = records::encodeRecord(c.record);
        ASSERT_EQ(bytes.size(), StudentRecord::kRecordBytes) << c.what;
        EXPECT_EQ(bytes, c.bytes) << c.what;
    }
    EXPECT_EQ(records::decodeRecord(records::encodeRecord(head)), head);
}

TEST(RecordCodec, NulAndMissingBytesReadAsBlanks)
{
    QByteArray bytes(StudentRecord::kRecordBytes, '\0');
    bytes.replace(10, 3, "Ann");
    const StudentRecord r = records::decodeRecord(bytes);
    EXPECT_EQ(r.firstName, QStringLiteral("Ann") + QString(12, u' '));
    EXPECT_EQ(r.className, QString(10, u' '));
    EXPECT_EQ(r.lessonResult[11], QString(15, u' '));
    EXPECT_EQ(records::encodeRecord(r), blanks(10) + "Ann" + blanks(212));

    const StudentRecord empty = records::decodeRecord(QByteArray());
    EXPECT_FALSE(records::isClassHead(empty.className));
    EXPECT_FALSE(empty.password.contains(u'#'));
    EXPECT_FALSE(records::isFreeSlot(empty));
    EXPECT_EQ(records::encodeRecord(empty), blanks(StudentRecord::kRecordBytes));
}

TEST(RecordCodec, LessonGradeReadsCharactersTwelveAndThirteen)
{
    const QString nul(1, QChar(u'\0'));
    const struct {
        QString field;
        int grade;
    } cases[] = {
        {QStringLiteral("ABCabcABCa 6   "), 6},
        {QStringLiteral("ABCABCABCA 10  "), 10},
        {QStringLiteral("abcabcabca 1   "), 1},
        {QString(15, u' '), 0},
        {QString(), 0},
        {QString(15, QChar(u'\0')), 0},
        {QStringLiteral("ABCabcABCa 6") + nul + nul + nul, 6},
        // A NUL before the grade reads as a blank: the grade stands a
        // column too far right, which the quiz never writes.
        {QStringLiteral("ABCabcABCa ") + nul + QStringLiteral("6"), 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(records::LessonResult::parse(c.field).grade(), c.grade) << c.field.toStdString();
}

TEST(RecordCodec, AssignedTextsAreCutOrPadded)
{
    StudentRecord r;
    r.setPassword(QStringLiteral("#ABCDEFGHIJKL"));
    EXPECT_EQ(r.password, QStringLiteral("#ABCDEFGHI"));
    r.setNameInfix(QStringLiteral("van"));
    EXPECT_EQ(r.nameInfix, QStringLiteral("van       "));
    const std::array<int, 5> nameOffsets {0, 10, 25, 35, 50};
    for (int i = 0; i < StudentRecord::kFieldCount; ++i)
        EXPECT_EQ(StudentRecord::fieldOffset(i), i < 5 ? nameOffsets[i] : 60 + 15 * (i - 5)) << i;
}

TEST(RecordCodec, AFreeSlotIsAStarAndBlanks)
{
    const StudentRecord free = records::freeSlotRecord();
    EXPECT_EQ(free.firstName, QStringLiteral("*") + QString(14, u' '));
    for (int i = 0; i < StudentRecord::kFieldCount; ++i)
        if (i != 1) {
            EXPECT_EQ(free.field(i), QString(StudentRecord::fieldWidth(i), u' ')) << i;
        }
    EXPECT_TRUE(records::isFreeSlot(free));
}

// A record that names nobody, read from this computer's own file and merged
// from another computer's, side by side: the two rules differ on purpose.
// The merge is run on a source whose class 3A holds a pupil in slot 1 and
// the record in slot 2.
TEST_F(RecordsTest, ARecordThatNamesNobodyInTheOwnFileAndInAMergeSource)
{
    enum Own { FreeSlot, Pupil };
    enum Source { Refused, PassedOver, LeftOut, Taken };
    const QByteArray nulNames(40, '\0'); // first name, infix and last name
    const auto record = [](const QByteArray& names, const QByteArray& password, const QByteArray& result) {
        QByteArray bytes = QByteArray("#3A") + blanks(7) + names + password + result;
        return bytes + blanks(platform::kRecordBytes - bytes.size());
    };
    const QByteArray noPassword = blanks(10);
    const QByteArray password = QByteArray("#GEHEIM") + blanks(3);
    const QByteArray noResult;
    const QByteArray aResult = QByteArray("ABCABCABCA 10") + blanks(2);
    const QByteArray blankNames = blanks(40);
    const struct {
        const char* what;
        QByteArray bytes;
        bool whole;
        Own own;
        Source source;
    } cases[] = {
        // A source that ends inside a record is not merged at all.
        {"cut short by the file's end", record("Jan" + blanks(37), password, aResult).left(100), false, FreeSlot,
            Refused},
        {"a star as first name", record("*" + blanks(39), noPassword, noResult), true, FreeSlot, PassedOver},
        {"NUL names, nothing else", record(nulNames, noPassword, noResult), true, FreeSlot, LeftOut},
        {"all NUL", QByteArray(platform::kRecordBytes, '\0'), true, FreeSlot, LeftOut},
        {"NUL names with a password", record(nulNames, password, noResult), true, Pupil, LeftOut},
        {"NUL names with a result", record(nulNames, noPassword, aResult), true, Pupil, LeftOut},
        // What is left of a name keeps a pupil the teacher can see.
        {"a NUL inside a last name", record("Jan" + blanks(27) + "Bak" + QByteArray(7, '\0'), noPassword, noResult),
            true, Pupil, LeftOut},
        {"NUL after part of a first name", record("Iris" + QByteArray(36, '\0'), noPassword, noResult), true, Pupil,
            LeftOut},
        {"blank names, nothing else", record(blankNames, noPassword, noResult), true, Pupil, LeftOut},
        {"blank names with a password", record(blankNames, password, noResult), true, Pupil, Taken},
        {"blank names with a result", record(blankNames, noPassword, aResult), true, Pupil, Taken},
        {"a pupil", record("Jan" + blanks(22) + "Bakker" + blanks(9), password, aResult), true, Pupil, Taken},
    };
    const records::AnswerKeys keys = [] {
        records::AnswerKeys k;
        for (const state::QuizTopic topic : state::allQuizTopics())
            k[topic] = u"ABCABCABCA";
        return k;
    }();
    const QByteArray head = records::encodeRecord(records_testing::pupil("Kop", "Eerst", "#3A"));
    QTemporaryDir stick;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const StudentRecord own = records::storedRecord(c.bytes, c.whole);
        EXPECT_EQ(records::isFreeSlot(own), c.own == FreeSlot);
        if (c.own == FreeSlot && c.whole)
            EXPECT_EQ(own.className.trimmed(), c.bytes.startsWith('#') ? "#3A" : ""); // a class head stays listed

        QFile::remove(studentFile());
        dialogs = {};
        QByteArray source = records_testing::classBlock(QStringLiteral("#3A"), {QStringLiteral("Kop")});
        source = c.whole ? source.replace(platform::kRecordBytes, platform::kRecordBytes, c.bytes) : head + c.bytes;
        const QString path = stick.filePath(QStringLiteral("mechdata.dat"));
        QFile sourceFile(path);
        ASSERT_TRUE(sourceFile.open(QIODevice::WriteOnly | QIODevice::Truncate));
        sourceFile.write(source);
        sourceFile.close();
        records::MergeSourceFile other;
        ASSERT_TRUE(other.open(path));
        const records::MergeResult merged = records::mergeFrom(other, keys);

        const QByteArray slot2 = studentFileBytes().mid(platform::kRecordBytes, platform::kRecordBytes);
        switch (c.source) {
        case Refused:
            EXPECT_EQ(merged, records::MergeResult::NotStarted);
            EXPECT_TRUE(studentFileBytes().isEmpty());
            break;
        case PassedOver:
        case LeftOut:
            EXPECT_EQ(merged, records::MergeResult::Merged);
            EXPECT_TRUE(records::isFreeSlot(records::decodeRecord(slot2)));
            EXPECT_EQ(dialogs.shown().size(), c.source == LeftOut ? 1u : 0u);
            if (c.source == LeftOut && !dialogs.shown().empty())
                EXPECT_EQ(dialogs.shown()[0].text, "1 leerling met beschadigde gegevens is niet samengevoegd.");
            break;
        case Taken:
            EXPECT_EQ(merged, records::MergeResult::Merged);
            EXPECT_EQ(slot2, c.bytes);
            EXPECT_TRUE(dialogs.shown().empty());
            break;
        }
    }
}

// The head of a class as every reader takes it: the table read, the lists,
// the teacher's damage notice, the merge's check of a class name and the
// merge itself. A head whose first byte was lost heads a damaged class,
// also when the name behind it holds a "#": its pupils stay listed in the
// own file, and the merge leaves the class out with them and counts it.
TEST_F(RecordsTest, AClassHeadInTheOwnFileAndInAMergeSource)
{
    const struct {
        const char* what;
        QByteArray head; // the first bytes of the class field
        bool damaged;
        QString listed;
    } cases[] = {
        {"a class", "#3A", false, QStringLiteral("3A       ")},
        {"a name that holds a #", "#A#B", false, QStringLiteral("A#B      ")},
        {"the first byte lost", QByteArray(1, '\0') + "A#B", true, QStringLiteral("?klas 1")},
        {"the mark lost", QByteArray(1, '\0') + "3A", true, QStringLiteral("?klas 1")},
    };
    const QByteArray pupils
        = records_testing::classBlock(QStringLiteral("#X"), {QStringLiteral("Kop"), QStringLiteral("Jan")});
    const QByteArray second = records_testing::classBlock(QStringLiteral("#2B"), {QStringLiteral("Ann")});
    QTemporaryDir stick;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        constexpr int width = StudentRecord::kClassNameWidth;
        const QByteArray block = QByteArray(pupils).replace(0, width, c.head.leftJustified(width, ' '));

        // The own file: the class and the one after it are listed, a
        // damaged one by its place, and the teacher is told of it.
        dialogs = {};
        records::resetClassTable();
        writeStudentFile(block + second);
        ASSERT_EQ(records::LoadClassTable(), records::FileResult::Ok);
        EXPECT_EQ(records::isClassHead(records::classTable().names[1]), !c.damaged);
        EXPECT_EQ(records::classTable().count, 2);
        EXPECT_EQ(records::classTable().damaged[1], c.damaged);
        EXPECT_EQ(records::listedClassName(1), c.listed);
        EXPECT_EQ(records::listedClassName(2), QStringLiteral("2B       "));
        EXPECT_EQ(records::placeForNewClass(records::classTable()), 3); // never over its pupils
        EXPECT_EQ(records::validClassNameField(records::classTable().names[1], true), !c.damaged);
        const std::optional<records::FileAsItIs> found = records::readFileAsItIs();
        ASSERT_TRUE(found.has_value());
        EXPECT_EQ(found->damage.classLines, c.damaged ? QStringList {records::damagedClassLine(1)} : QStringList {});
        EXPECT_TRUE(found->damage.passwordLines.isEmpty());
        EXPECT_EQ(found->classes.damaged[1], c.damaged);
        EXPECT_EQ(studentFileBytes(), block + second); // reading writes nothing

        // The same block as the second class of another computer's file.
        QFile::remove(studentFile());
        const QString path = stick.filePath(QStringLiteral("mechdata.dat"));
        QFile sourceFile(path);
        ASSERT_TRUE(sourceFile.open(QIODevice::WriteOnly | QIODevice::Truncate));
        sourceFile.write(second + block);
        sourceFile.close();
        records::MergeSourceFile other;
        ASSERT_TRUE(other.open(path));
        EXPECT_EQ(records::mergeFrom(other, records_testing::quizKeys()), records::MergeResult::Merged);
        if (c.damaged) {
            EXPECT_EQ(studentFileBytes(), second);
            ASSERT_EQ(dialogs.shown().size(), 1u);
            EXPECT_EQ(dialogs.shown()[0].text,
                "1 klas met een beschadigde klasnaam is met al haar leerlingen niet samengevoegd.");
        } else {
            EXPECT_EQ(studentFileBytes(), second + block);
            EXPECT_TRUE(dialogs.shown().empty());
        }
    }
}

// A password field with NUL bytes in it is no "no password yet": it is
// damaged, and a record written back keeps those bytes, so moving or
// renaming the pupil never turns it into a password anybody may set.
TEST(RecordCodec, APasswordFieldWithNulBytesIsDamagedAndWrittenBackAsItWas)
{
    StudentRecord iris = records::freeSlotRecord();
    iris.setFirstName(QStringLiteral("Iris"));
    iris.setLastName(QStringLiteral("Vos"));
    const QByteArray whole = records::encodeRecord(iris);
    const struct {
        const char* what;
        QByteArray password;
        bool damaged;
    } cases[] = {
        {"blank", blanks(10), false},
        {"set", QByteArray("#ROOS") + blanks(5), false},
        {"all NUL", QByteArray(10, '\0'), true},
        {"NUL where the blanks belong", QByteArray("#ROOS") + QByteArray(5, '\0'), true},
        {"NUL where the # belongs", QByteArray(1, '\0') + QByteArray("ROOS") + blanks(5), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QByteArray bytes = whole;
        bytes.replace(50, 10, c.password);
        const StudentRecord stored = records::storedRecord(bytes, true);
        EXPECT_EQ(records::passwordDamaged(stored), c.damaged);
        EXPECT_FALSE(records::isFreeSlot(stored));
        EXPECT_EQ(records::encodeRecord(stored), bytes);
    }
}
