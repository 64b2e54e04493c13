#include "records/lesson_result.h"
#include "records/record_codec.h"

#include "support/fakes.h"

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
    EXPECT_FALSE(records::holdsClassMark(empty.className));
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
