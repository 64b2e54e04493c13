#include "records/record_codec.h"

#include "platform/cp1252.h"
#include "platform/number_text.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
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

QByteArrayView partOf(QByteArrayView bytes, qsizetype from, qsizetype length)
{
    from = std::min(from, bytes.size());
    return bytes.sliced(from, std::min(length, bytes.size() - from));
}

namespace {

// A field's bytes decoded: a NUL byte as a blank.
QString decodedFresh(QByteArrayView bytes)
{
    QString text = platform::cp1252::decode(bytes);
    for (QChar& c : text)
        if (c.isNull())
            c = u' ';
    return text;
}

// The same bytes decode to the same text: the texts of the fields decoded
// last are kept, and a field whose bytes are among them shares that text
// (the toolkit's strings share what they hold until one is changed). A
// full file's results repeat from pupil to pupil and its class names from
// record to record, and the teacher's damage check decodes every field of
// it: most of that was allocating and decoding texts already made.
QString decodedField(QByteArrayView bytes)
{
    constexpr qsizetype kMostBytes = 16;
    struct Kept {
        std::array<std::uint64_t, 2> bytes {};
        qsizetype size = -1;
        QString text;
    };
    constexpr size_t kPlaceBits = 9;
    thread_local std::array<Kept, size_t(1) << kPlaceBits> kept;
    if (bytes.isEmpty() || bytes.size() > kMostBytes)
        return decodedFresh(bytes);
    // The bytes as two words, and a mix of them for the place of their
    // text: the places are this run's own, so any even spread serves.
    std::array<std::uint64_t, 2> words {};
    std::memcpy(words.data(), bytes.data(), size_t(bytes.size()));
    const std::uint64_t mix
        = ((words[0] ^ (words[1] * 0x9E3779B97F4A7C15ULL)) + std::uint64_t(bytes.size())) * 0xBF58476D1CE4E5B9ULL;
    Kept& k = kept[size_t(mix >> (64 - kPlaceBits))];
    if (k.size == bytes.size() && k.bytes == words)
        return k.text;
    k.text = decodedFresh(bytes);
    k.bytes = words;
    k.size = bytes.size();
    return k.text;
}

} // namespace

StudentRecord decodeRecord(QByteArrayView bytes)
{
    StudentRecord record;
    qsizetype from = 0;
    for (int i = 0; i < StudentRecord::kFieldCount; ++i) {
        // A short record (the end of a cut file) gives what it holds,
        // filled up with blanks.
        const qsizetype width = StudentRecord::fieldWidth(i);
        const qsizetype held = std::clamp<qsizetype>(bytes.size() - from, 0, width);
        QString& field = record.field(i);
        field = decodedField(partOf(bytes, from, held));
        if (held < width)
            field.append(QString(width - held, u' '));
        from += width;
    }
    return record;
}

namespace {

bool holdsAnyName(const StudentRecord& record)
{
    return !onlyBlanks(record.firstName) || !onlyBlanks(record.nameInfix) || !onlyBlanks(record.lastName);
}

} // namespace

StudentRecord storedRecord(QByteArrayView bytes, bool wholeInFile)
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

StudentRecord keepingDamagedPassword(StudentRecord record, QByteArrayView bytes)
{
    const int password = StudentRecord::fieldOffset(4);
    const QByteArrayView passwordBytes = partOf(bytes, password, StudentRecord::kPasswordWidth);
    if (passwordBytes.contains('\0'))
        record.password = platform::cp1252::decode(passwordBytes);
    return record;
}

bool namesHoldNul(QByteArrayView bytes)
{
    const int from = StudentRecord::fieldOffset(1);
    const int to = StudentRecord::fieldOffset(4);
    return partOf(bytes, from, to - from).contains('\0');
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
    record.setFirstName(QString(kFreeSlotMark));
    return record;
}

bool holdsFreeSlotMark(QStringView firstName) { return firstName.contains(kFreeSlotMark); }

bool holdsFreeSlotMark(QChar c) { return c == kFreeSlotMark; }

bool isFreeSlot(const StudentRecord& record) { return holdsFreeSlotMark(record.firstName); }

} // namespace records
