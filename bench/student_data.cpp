#include "student_data.h"

#include "content/question_bank.h"
#include "records/lesson_result.h"
#include "records/record_codec.h"
#include "records/record_validity.h"
#include "state/student_record.h"

// The head of a class is written by its owner. An older build measured as a
// reference (bench/reference-build) may be from before it had one; there
// the head is the mark and the name, as that build's file takes it.
#if __has_include("records/class_head.h")
#include "records/class_head.h"
#define KX_BENCH_CLASS_HEAD_OWNER
#endif

#include <QDateTime>
#include <QDir>
#include <QFile>

namespace bench {

namespace {

// A result as the quiz writes it, with `right` right answers first (a merge
// takes no other), or blank for a topic without a quiz.
QString quizResult(int topic, int right)
{
    const QStringView key = content::answerKey(topic);
    if (key.isEmpty())
        return QString();
    QString answers;
    for (int i = 0; i < key.size(); ++i)
        answers += i < right ? key[i] : QChar(u'a' + (key[i].unicode() - u'A' + 1) % 3);
    return records::LessonResult::fromAnswers(answers).field();
}

QString classHead(const QString& name)
{
#ifdef KX_BENCH_CLASS_HEAD_OWNER
    return records::classHeadFor(name);
#else
    return QLatin1Char('#') + name;
#endif
}

} // namespace

QByteArray fullStudentFile(int seed)
{
    QByteArray bytes;
    for (int c = 1; c <= kFullClasses; ++c) {
        const QString head = classHead(QStringLiteral("K%1").arg(c, 2, 10, QLatin1Char('0')));
        for (int p = 1; p <= kFullPupils; ++p) {
            state::StudentRecord r = records::freeSlotRecord();
            r.setClassName(head);
            r.setFirstName(QStringLiteral("Leerling%1").arg(p));
            r.setLastName(QStringLiteral("Klas%1").arg(c));
            r.setPassword(QStringLiteral("#GEHEIM"));
            for (int t = 1; t <= state::kQuizTopicCount; ++t)
                r.setLessonResult(t, quizResult(t, (p + t + seed) % 11));
            bytes += records::encodeRecord(r);
        }
    }
    return bytes;
}

QString studentFilePath(const QString& dataFolder) { return QDir(dataFolder).filePath(QStringLiteral("mechdata.dat")); }

records::ListedPupil listedPupilIn(const QByteArray& bytes, int classNumber, int slot)
{
    const auto at = [&](int s) {
        return records::decodeRecord(bytes.mid(
            int(records::recordByteOffset(records::recordNumber(classNumber, s))), state::StudentRecord::kRecordBytes));
    };
    std::vector<state::SlotRecord> pupils;
    for (int s = 1; s <= state::kSlotsPerClass; ++s)
        if (const state::StudentRecord r = at(s); !records::isFreeSlot(r))
            pupils.push_back({s, r});
    return {{classNumber, at(1).className}, records::asRead({slot, at(slot)}, pupils)};
}

bool writeStudentFile(const QString& dataFolder, const QByteArray& bytes)
{
    QFile f(studentFilePath(dataFolder));
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

bool writeSettledStudentFile(const QString& dataFolder, const QByteArray& bytes)
{
    if (!writeStudentFile(dataFolder, bytes))
        return false;
    QFile file(studentFilePath(dataFolder));
    return file.open(QIODevice::ReadWrite)
        && file.setFileTime(QDateTime::currentDateTime().addSecs(-60), QFileDevice::FileModificationTime);
}

} // namespace bench
