#include "records/record_codec.h"

#include "platform/cp1252.h"
#include "platform/number_text.h"

#include <algorithm>
#include <utility>

namespace records {

using state::StudentRecord;

QByteArray encodeRecord(const StudentRecord& record)
{
    QByteArray out;
    out.reserve(StudentRecord::kRecordBytes);
    for (int i = 0; i < StudentRecord::kFieldCount; ++i)
        out += platform::cp1252::encode(StudentRecord::fitted(record.field(i), StudentRecord::fieldWidth(i)));
    return out;
}

StudentRecord decodeRecord(const QByteArray& bytes)
{
    StudentRecord record;
    for (int i = 0; i < StudentRecord::kFieldCount; ++i) {
        // A short record (the end of a cut file) gives what it holds.
        const qsizetype from = std::min<qsizetype>(StudentRecord::fieldOffset(i), bytes.size());
        const qsizetype width = std::min<qsizetype>(StudentRecord::fieldWidth(i), bytes.size() - from);
        // Decoded straight into the field, blanks where the record is cut
        // short or holds NUL bytes: the teacher's damage check decodes every
        // field of a full file.
        QString& field = record.field(i);
        field = platform::cp1252::decode(QByteArrayView(bytes).sliced(from, width));
        for (QChar& c : field)
            if (c.isNull())
                c = u' ';
        if (width < StudentRecord::fieldWidth(i))
            field.append(QString(StudentRecord::fieldWidth(i) - width, u' '));
    }
    return record;
}

namespace {

bool holdsAnyName(const StudentRecord& record)
{
    return !onlyBlanks(record.firstName) || !onlyBlanks(record.nameInfix) || !onlyBlanks(record.lastName);
}

} // namespace

StudentRecord storedRecord(const QByteArray& bytes, bool wholeInFile)
{
    if (!wholeInFile)
        return freeSlotRecord();
    StudentRecord record = decodeRecord(bytes);
    if (!isFreeSlot(record) && namesHoldNul(bytes) && keepsNothing(record) && !holdsAnyName(record)) {
        StudentRecord free = freeSlotRecord();
        free.setClassName(record.className);
        return free;
    }
    return keepingDamagedPassword(std::move(record), bytes);
}

StudentRecord keepingDamagedPassword(StudentRecord record, const QByteArray& bytes)
{
    const int password = StudentRecord::fieldOffset(4);
    const QByteArray passwordBytes = bytes.mid(password, StudentRecord::kPasswordWidth);
    if (passwordBytes.contains('\0'))
        record.password = platform::cp1252::decode(passwordBytes);
    return record;
}

bool passwordDamaged(const StudentRecord& record) { return record.password.contains(QChar(u'\0')); }

bool namesHoldNul(const QByteArray& bytes)
{
    const int from = StudentRecord::fieldOffset(1);
    const int to = StudentRecord::fieldOffset(4);
    return bytes.mid(from, to - from).contains('\0');
}

bool keepsNothing(const StudentRecord& record)
{
    if (!onlyBlanks(record.password))
        return false;
    for (const state::QuizTopic topic : state::allQuizTopics())
        if (!onlyBlanks(record.lessonResult[topic]))
            return false;
    return true;
}

bool onlyBlanks(QStringView text)
{
    for (const QChar c : text)
        if (c != u' ')
            return false;
    return true;
}

int recordNumber(int classNumber, int slot) { return (classNumber - 1) * state::kSlotsPerClass + slot; }

qint64 recordByteOffset(int recordNumber) { return qint64(recordNumber - 1) * StudentRecord::kRecordBytes; }

StudentRecord freeSlotRecord()
{
    StudentRecord record;
    for (int i = 0; i < StudentRecord::kFieldCount; ++i)
        record.setField(i, QString());
    record.setFirstName(QStringLiteral("*"));
    return record;
}

bool isFreeSlot(const StudentRecord& record) { return record.firstName.contains(u'*'); }

bool holdsClassMark(const QString& className) { return className.contains(u'#'); }

bool samePupil(const state::StudentRecord& a, const state::StudentRecord& b)
{
    using R = state::StudentRecord;
    return R::fitted(a.firstName, R::kFirstNameWidth) == R::fitted(b.firstName, R::kFirstNameWidth)
        && R::fitted(a.nameInfix, R::kNameInfixWidth) == R::fitted(b.nameInfix, R::kNameInfixWidth)
        && R::fitted(a.lastName, R::kLastNameWidth) == R::fitted(b.lastName, R::kLastNameWidth);
}

} // namespace records
