#include "student_file_bench.h"

#include "bench_support.h"
#include "student_data.h"

#include "content/question_bank.h"
#include "records/class_blocks.h"
#include "records/listed_row.h"
#include "records/merge.h"
#include "records/record_codec.h"
#include "records/student_file.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <cstdio>

namespace bench {

namespace {

using records::StudentFile;

// One operation on the student file: `prepare` puts the file as the
// operation expects it (not timed), `operation` is timed.
struct FileOperation {
    QString name;
    int runs;
    std::function<void()> prepare;
    std::function<void()> operation;
    bool manyRecords = false; // a change of several records, made under the journal
};

double timedMs(const FileOperation& op)
{
    std::vector<double> ms;
    for (int i = 0; i < op.runs; ++i) {
        if (op.prepare)
            op.prepare();
        const double start = wallSeconds();
        op.operation();
        ms.push_back((wallSeconds() - start) * 1000);
    }
    return median(ms);
}

// The login: a class's names read until the first free slot, then the
// pupil chosen read again, each with its own open, as the login screen does.
void loginLookup(int classNumber, int slot)
{
    state::StudentRecord r;
    {
        StudentFile file = records::OpenStudentFile();
        for (int s = 1; s <= kFullPupils && file.get(records::recordNumber(classNumber, s), &r); ++s)
            if (records::isFreeSlot(r))
                break;
        file.close();
    }
    StudentFile file = records::OpenStudentFile();
    file.get(records::recordNumber(classNumber, slot), &r);
    file.close();
}

// A quiz's result written to the pupil's own record, found where he is now
// in his class under the whole-file lock, as the quiz does.
void resultWrite(const records::ListedPupil& pupil)
{
    records::changeListedPupil(
        pupil, [](state::StudentRecord& now) { now.setLessonResult(5, QStringLiteral("ABCABCABCA 10")); });
}

state::StudentRecord recordIn(const QByteArray& file, int classNumber, int slot)
{
    return records::decodeRecord(file.mid(
        int(records::recordByteOffset(records::recordNumber(classNumber, slot))), state::StudentRecord::kRecordBytes));
}

std::vector<FileOperation> operations(const QString& data, const QString& otherFile)
{
    const QByteArray full = fullStudentFile();
    // The last class's block emptied: room for one more class.
    QByteArray roomForOne = full;
    const qsizetype lastBlock = (kFullClasses - 1) * kFullPupils * state::StudentRecord::kRecordBytes;
    QByteArray freeBlock;
    state::StudentRecord free = records::freeSlotRecord();
    for (int p = 0; p < kFullPupils; ++p)
        freeBlock += records::encodeRecord(free);
    roomForOne.replace(lastBlock, freeBlock.size(), freeBlock);

    auto restore = [data](const QByteArray& bytes) {
        return [data, bytes] {
            writeStudentFile(data, bytes);
            records::LoadClassTable();
        };
    };
    const QString firstClass = recordIn(full, 1, 1).className;
    return {
        {QStringLiteral("student file: read the class table"), 21, nullptr, [] { records::LoadClassTable(); }},
        {QStringLiteral("student file: login lookup (class 25, pupil 30)"), 21, nullptr, [] { loginLookup(25, 30); }},
        {QStringLiteral("student file: result write"), 21, nullptr,
            [lastPupil = listedPupilIn(full, 25, 30)] { resultWrite(lastPupil); }},
        {QStringLiteral("student file: add class"), 9, restore(roomForOne),
            [] {
                records::addClass(
                    QStringLiteral("NIEUW"), {QStringLiteral("Nieuwe"), QString(), QStringLiteral("Leerling")});
            },
            true},
        {QStringLiteral("student file: delete class 1 of 25"), 9, restore(full),
            [firstClass] { records::deleteClass({1, firstClass}); }, true},
        {QStringLiteral("student file: \"Wis !\" pupil 1 of 30"), 9, restore(full),
            [full] { records::deletePupil(listedPupilIn(full, 1, 1)); }, true},
        {QStringLiteral("student file: merge a full file"), 5, restore(full),
            [otherFile] {
                records::MergeSourceFile source;
                if (source.open(otherFile))
                    records::mergeFrom(source, content::answerKeys());
            },
            true},
    };
}

} // namespace

int studentFileTimes(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    Machine machine(QSize(1920, 1080), false);
    const QString data = machine.dataFolder();
    const QString otherFile = QDir(data).filePath(QStringLiteral("other/mechdata.dat"));
    QDir(data).mkpath(QStringLiteral("other"));
    writeStudentFile(QDir(data).filePath(QStringLiteral("other")), fullStudentFile(1));
    if (!writeStudentFile(data, fullStudentFile()))
        return 1;

    // The floor: the file's bytes read once, with its own open and close.
    const QString path = studentFilePath(data);
    const double floor = medianMs(41, [&path] {
        QFile f(path);
        if (f.open(QIODevice::ReadOnly))
            f.readAll();
    });
    report(
        {QStringLiteral("student file: read its bytes once (the floor)"), floor, QStringLiteral("ms"), none(), none()});
    for (const FileOperation& op : operations(data, otherFile)) {
        const double ms = timedMs(op);
        report({op.name, ms, QStringLiteral("ms"), floor, none()});
        if (!op.manyRecords)
            continue;
        // The price of all-or-nothing: the same change without its journal,
        // written record by record with a flush after each.
        double unjournaled = 0;
        {
            records::WithoutJournalForMeasuring off;
            unjournaled = timedMs(op);
        }
        report({op.name + QStringLiteral(", journal against none"), ms, QStringLiteral("ms"), unjournaled, 3, true});
    }
    return 0;
}

} // namespace bench
