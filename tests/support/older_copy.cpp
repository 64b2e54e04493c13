#include "support/older_copy.h"

#include "platform/record_file.h"
#include "platform/record_journal.h"
#include "records/data_folder.h"
#include "records/record_codec.h"
#include "records/student_file.h"

namespace older_copy {

namespace {

using platform::FileStatus;
using platform::RecordFile;
using LockKind = RecordFile::LockKind;

Outcome outcomeOf(FileStatus status) { return status == FileStatus::Busy ? Outcome::Busy : Outcome::Failed; }

// The student file opened with the whole-file byte alone, as those copies
// take it (`kind`), after any journal left behind is settled. `step` reads
// (and writes) the open file.
Outcome withOpenFile(LockKind kind, const std::function<Outcome(RecordFile&)>& step)
{
    for (;;) {
        RecordFile file;
        file.pollAsOlderCopies();
        FileStatus status = file.open(records::studentFilePath());
        if (status == FileStatus::Ok)
            status = file.lockWholeFileAsOlderCopies(kind);
        if (status != FileStatus::Ok)
            return outcomeOf(status);
        platform::RecordJournal journal(records::studentJournalPath());
        switch (journal.look()) {
        case platform::RecordJournal::Found::Nothing:
            return step(file);
        case platform::RecordJournal::Found::Unusable:
            return Outcome::Failed;
        case platform::RecordJournal::Found::Journal:
            break;
        }
        // Left half done by a copy that stopped: undone under the exclusive
        // lock, at once by an open that holds it, else by a whole-file open,
        // and then opened again.
        if (kind == LockKind::Exclusive)
            return journal.recover(file) == FileStatus::Ok ? step(file) : Outcome::Failed;
        file.close();
        records::StudentFile settling = records::OpenStudentFile(
            records::StudentFile::Access::Whole, 0, records::StudentFile::Failures::LeftToCaller);
        if (!settling.close())
            return settling.status() == records::FileResult::Cancelled ? Outcome::Busy : Outcome::Failed;
    }
}

// Record n of the open file, read as it is now.
bool readRecord(RecordFile& file, int n, state::StudentRecord* record)
{
    QByteArray bytes;
    bool whole = false;
    if (file.read(n, &bytes, &whole) != FileStatus::Ok)
        return false;
    *record = records::storedRecord(bytes, whole);
    return true;
}

// His class's head, read under its own lock shared for the moment of the
// read, as the record-lock write read it beside the record it holds.
Outcome readHeadBeside(RecordFile& file, int n)
{
    const int head = (n - 1) / state::kSlotsPerClass * state::kSlotsPerClass + 1;
    if (head == n)
        return Outcome::Done;
    if (const FileStatus locked = file.lockRecord(head, LockKind::Shared); locked != FileStatus::Ok)
        return outcomeOf(locked);
    state::StudentRecord read;
    if (!readRecord(file, head, &read) || file.unlockRecord(head) != FileStatus::Ok)
        return Outcome::Failed;
    return Outcome::Done;
}

} // namespace

Outcome modifyRecord(int n, const std::function<bool(state::StudentRecord&)>& change, Write write)
{
    const bool recordLock = write == Write::RecordLock;
    return withOpenFile(recordLock ? LockKind::Shared : LockKind::Exclusive, [&](RecordFile& file) {
        if (recordLock) {
            if (const FileStatus locked = file.lockRecord(n, LockKind::Exclusive); locked != FileStatus::Ok)
                return outcomeOf(locked);
        }
        state::StudentRecord record;
        if (!readRecord(file, n, &record))
            return Outcome::Failed;
        if (recordLock) {
            if (const Outcome head = readHeadBeside(file, n); head != Outcome::Done)
                return head;
        }
        if (!change(record))
            return file.close() == FileStatus::Ok ? Outcome::Unchanged : Outcome::Failed;
        if (file.write(n, records::encodeRecord(record)) != FileStatus::Ok || file.close() != FileStatus::Ok)
            return Outcome::Failed;
        return Outcome::Done;
    });
}

Outcome readRecords(int first, int last, std::vector<state::StudentRecord>* records)
{
    return withOpenFile(LockKind::Shared, [&](RecordFile& file) {
        if (const FileStatus locked = file.lockRecords(first, last, LockKind::Shared); locked != FileStatus::Ok)
            return outcomeOf(locked);
        QByteArray bytes;
        int wholeRecords = 0;
        if (file.readRecords(first, last, &bytes, &wholeRecords) != FileStatus::Ok
            || file.unlockRecords(first, last) != FileStatus::Ok || file.close() != FileStatus::Ok)
            return Outcome::Failed;
        records->clear();
        for (int i = 0; i <= last - first; ++i)
            records->push_back(records::storedRecord(
                records::partOf(bytes, qsizetype(i) * platform::kRecordBytes, platform::kRecordBytes),
                i < wholeRecords));
        return Outcome::Done;
    });
}

} // namespace older_copy
