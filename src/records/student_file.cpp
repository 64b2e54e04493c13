#include "records/student_file.h"
#include "records/class_table.h"

#include "platform/path_probe.h"
#include "platform/record_file.h"
#include "platform/services.h"
#include "records/class_head.h"
#include "records/class_slots.h"
#include "records/data_folder.h"
#include "records/pupil_session.h"
#include "records/record_codec.h"
#include "records/records_texts.h"
#include "state/shared_texts.h"

#include <algorithm>

namespace records {

using platform::FileStatus;
using platform::RecordFile;
using LockKind = platform::RecordFile::LockKind;

namespace {

bool g_withoutJournal = false; // only while a WithoutJournalForMeasuring lives

std::function<void(bool)>& noStudentDataHook()
{
    static std::function<void(bool)> hook;
    return hook;
}

bool askRetry()
{
    return platform::dialogs().msgBox(retryText(), platform::MsgBox::OkCancel, retryTitle()) == platform::MsgBox::Ok;
}

// Why the file at path cannot be used, judged from what it is now and from
// why the last step on it failed.
FileCause causeOf(const QString& path, platform::PathCause failed = platform::PathCause::Other)
{
    return fileCauseOf(platform::fileCause(path, failed));
}

// A read-only student file is still read. The read-only open follows links,
// so the file it opened must be the regular file found under the name.
FileStatus openReadOnlyFile(RecordFile& file, const QString& path)
{
    const platform::PathKind found = platform::probePath(path, platform::Links::Keep);
    if (found.kind != platform::PathKind::File)
        return FileStatus::Failed;
    if (file.openReadOnly(path) != FileStatus::Ok)
        return FileStatus::Failed;
    const platform::FileIdentity opened = file.identity();
    if (!opened.valid || opened != found.identity) {
        file.close();
        return FileStatus::Failed;
    }
    return FileStatus::Ok;
}

void showFileUnusable(const QString& path, FileCause cause, UnusableFile which = UnusableFile::StudentFile)
{
    platform::dialogs().msgBox(
        fileUnusableText(path, cause, which), platform::MsgBox::Critical | platform::MsgBox::SelectableText);
}

void showJournalUnusable(const platform::RecordJournal& journal)
{
    const QString path = studentJournalPath();
    showFileUnusable(path, fileCauseOf(platform::madeFileCause(path, journal.lastCause())), UnusableFile::Journal);
}

// What the journal beside the student file asks of an open that holds the
// file's whole-file lock, so that no change another copy left half done is
// ever trusted or written into.
enum class Journal { Settled, NeedsExclusiveLock, Unusable };

Journal settleJournal(RecordFile& file, platform::RecordJournal& journal)
{
    switch (journal.look()) {
    case platform::RecordJournal::Found::Nothing:
        return Journal::Settled;
    case platform::RecordJournal::Found::Unusable:
        return Journal::Unusable;
    case platform::RecordJournal::Found::Journal:
        break;
    }
    if (!file.holdsWholeFile())
        return Journal::NeedsExclusiveLock;
    return journal.recover(file) == FileStatus::Ok ? Journal::Settled : Journal::Unusable;
}

// The whole-file lock first, then a one-record session's record or a
// class-block session's block: records are never waited for without the
// whole-file lock, and the whole-file lock never while records are held, so
// no two copies wait for each other.
FileStatus takeLocks(RecordFile& file, StudentFile::Access access, int lockedAt)
{
    const auto thenRecords = [&file](int first, int last) {
        const FileStatus whole = file.lockWholeFile(LockKind::Shared);
        return whole == FileStatus::Ok ? file.lockRecords(first, last, LockKind::Exclusive) : whole;
    };
    switch (access) {
    case StudentFile::Access::Whole:
        return file.lockWholeFile(LockKind::Exclusive);
    case StudentFile::Access::Read:
        return file.lockWholeFile(LockKind::Shared);
    case StudentFile::Access::OneRecord:
        return thenRecords(lockedAt, lockedAt);
    case StudentFile::Access::ClassBlock:
        return thenRecords(recordNumber(lockedAt, 1), recordNumber(lockedAt, state::kSlotsPerClass));
    }
    return FileStatus::Failed;
}

AddResult::Kind resultOf(FileResult r) { return r == FileResult::Cancelled ? AddResult::Cancelled : AddResult::Failed; }

} // namespace

StudentFile::StudentFile() = default;
StudentFile::StudentFile(StudentFile&&) noexcept = default;

// RecordFile closes itself, dropping the locks; a change not committed is
// undone first.
StudentFile::~StudentFile() { abandon(); }

void StudentFile::abandon()
{
    // Should the undoing fail, the journal stays for the next open.
    if (journal_ && file_ && file_->isOpen())
        journal_->rollBack(*file_);
    journal_.reset();
    file_.reset();
    inChange_ = false;
    if (status_ == FileResult::Ok)
        status_ = FileResult::Failed;
}

WithoutJournalForMeasuring::WithoutJournalForMeasuring() { g_withoutJournal = true; }

WithoutJournalForMeasuring::~WithoutJournalForMeasuring() { g_withoutJournal = false; }

StudentFile OpenStudentFile(StudentFile::Access access, int lockedAt, StudentFile::Failures failures)
{
    StudentFile f;
    f.access_ = access;
    f.failures_ = failures;
    int classNumber = 0; // whose block a session that writes in one class reads without locks
    if (access == StudentFile::Access::OneRecord)
        classNumber = (lockedAt - 1) / state::kSlotsPerClass + 1;
    else if (access == StudentFile::Access::ClassBlock)
        classNumber = lockedAt;
    if (classNumber != 0) {
        f.blockFirst_ = recordNumber(classNumber, 1);
        f.blockLast_ = recordNumber(classNumber, state::kSlotsPerClass);
    }
    if (access == StudentFile::Access::OneRecord)
        f.held_ = lockedAt;
    const QString path = studentFilePath();
    f.path_ = path;
    f.existedBefore_ = platform::pathExists(path);
    for (;;) {
        auto file = std::make_unique<RecordFile>();
        FileStatus st = file->open(path);
        if (st == FileStatus::Failed && access == StudentFile::Access::Read
            && mayStillBeRead(causeOf(path, file->lastCause())))
            st = openReadOnlyFile(*file, path);
        if (st == FileStatus::Ok)
            st = takeLocks(*file, access, lockedAt);
        if (st == FileStatus::Ok) {
            platform::RecordJournal journal(studentJournalPath());
            const Journal settled = settleJournal(*file, journal);
            if (settled == Journal::Settled) {
                f.file_ = std::move(file);
                f.status_ = FileResult::Ok;
                return f;
            }
            file->close();
            if (settled == Journal::Unusable) {
                if (failures == StudentFile::Failures::Reported)
                    showJournalUnusable(journal);
                f.status_ = FileResult::Failed;
                return f;
            }
            // A change another copy left half done: undone under the
            // exclusive lock by a whole-file open, then opened as asked.
            StudentFile settling = OpenStudentFile(StudentFile::Access::Whole, 0, failures);
            if (!settling || !settling.close()) {
                f.status_ = settling.status() == FileResult::Cancelled ? FileResult::Cancelled : FileResult::Failed;
                return f;
            }
            continue;
        }
        const platform::PathCause failed = file->lastCause();
        file->close(); // never keep the file open while the user is asked
        if (st == FileStatus::Failed) {
            if (failures == StudentFile::Failures::Reported)
                showFileUnusable(path, causeOf(path, failed));
            f.status_ = FileResult::Failed;
            return f;
        }
        if (!askRetry()) {
            f.status_ = FileResult::Cancelled;
            return f;
        }
    }
}

void StudentFile::beginChange(std::vector<platform::RecordRange> ranges)
{
    if (status_ != FileResult::Ok || access_ != Access::Whole || inChange_)
        return;
    // The journal itself is written just before the first record, so a
    // change that finds nothing to write leaves the disk alone.
    change_ = std::move(ranges);
    inChange_ = true;
}

bool StudentFile::mayWrite(int n)
{
    if (access_ == Access::Read)
        return fail();
    if (!inChange_) {
        // Two records written one by one would not be all or nothing.
        return ++writesOutsideChange_ == 1 || fail();
    }
    const bool covered = std::any_of(
        change_.begin(), change_.end(), [n](const platform::RecordRange& r) { return n >= r.first && n <= r.last; });
    if (!covered)
        return fail();
    if (journal_ || g_withoutJournal)
        return true;
    journal_ = std::make_unique<platform::RecordJournal>(studentJournalPath());
    return journal_->begin(*file_, change_) == FileStatus::Ok || failJournal();
}

// A write cut short by a full disk leaves part of a record at the end. Only a
// copy that holds the whole file may shorten it: no other copy is writing.
void StudentFile::cutBackToWholeRecords()
{
    if (access_ != Access::Whole || !file_ || !file_->isOpen())
        return;
    off_t length = 0;
    if (file_->length(&length) != FileStatus::Ok)
        return;
    const off_t whole = length - length % platform::kRecordBytes;
    if (whole != length && file_->truncate(whole) == FileStatus::Ok)
        file_->flush(); // should either fail, the next whole write mends it
}

bool StudentFile::fail()
{
    const platform::PathCause failed = file_ ? file_->lastCause() : platform::PathCause::Other;
    const bool tell = status_ == FileResult::Ok && failures_ == Failures::Reported;
    undoAndClose();
    if (tell)
        showFileUnusable(path_, causeOf(path_, failed));
    return false;
}

// A lock that stays taken inside the session is met as one at its open:
// what was not committed undone and the file let go first, then the retry
// question, whatever the caller does with failures. OK: the step runs
// again from its open (runInStudentFile), Cancel: it stops.
bool StudentFile::busy()
{
    const bool ask = status_ == FileResult::Ok;
    undoAndClose();
    if (ask) {
        if (askRetry())
            triesAgain_ = true;
        else
            status_ = FileResult::Cancelled;
    }
    return false;
}

// A lock that another copy holds, or any other failure.
bool StudentFile::failLock(FileStatus status) { return status == FileStatus::Busy ? busy() : fail(); }

void StudentFile::undoAndClose()
{
    // A change cut short is undone whole. Should that fail too, the journal
    // stays, and the next open of any copy undoes it before anything else.
    if (journal_ && file_ && file_->isOpen())
        journal_->rollBack(*file_);
    else
        cutBackToWholeRecords();
    closeToTell();
    journal_.reset();
}

bool StudentFile::failJournal()
{
    const bool tell = status_ == FileResult::Ok && failures_ == Failures::Reported;
    closeToTell();
    if (tell)
        showJournalUnusable(*journal_);
    journal_.reset();
    return false;
}

// The file let go before the user is told: other computers go on while the
// box stands, however long.
void StudentFile::closeToTell()
{
    status_ = FileResult::Failed;
    file_.reset();
    inChange_ = false;
}

bool StudentFile::mayTouch(int n, bool writing)
{
    if (status_ != FileResult::Ok || !file_)
        return false;
    // A one-record or class-block session writes in its class's block only.
    const bool inOneClass = access_ == Access::OneRecord || access_ == Access::ClassBlock;
    if (writing && inOneClass && !inBlock(n))
        return fail();
    return true;
}

bool StudentFile::get(int n, state::StudentRecord* record)
{
    std::vector<state::StudentRecord> records;
    if (!getRange(n, n, &records))
        return false;
    *record = records.front();
    return true;
}

// The bytes of records first to last and how many of them, from the first,
// are whole: from readAhead()'s bytes when it read them, else read now. A
// reader takes the lock of the records for the moment of the read, so a
// write in progress elsewhere is seen whole or not at all; a session that
// writes in one class locks so only what lies outside that class's block
// (Access says why).
bool StudentFile::readRaw(int first, int last, QByteArray* bytes, int* wholeRecords)
{
    if (last <= aheadEnd_) {
        const int length = (last - first + 1) * platform::kRecordBytes;
        *bytes = ahead_.mid(int(recordByteOffset(first)), length);
        *wholeRecords = std::clamp(aheadWhole_ - (first - 1), 0, last - first + 1);
        return true;
    }
    const bool lockRun = access_ != Access::Whole && (last < blockFirst_ || first > blockLast_);
    if (lockRun) {
        if (const FileStatus locked = file_->lockRecords(first, last, LockKind::Shared); locked != FileStatus::Ok)
            return failLock(locked);
    }
    const FileStatus st = file_->readRecords(first, last, bytes, wholeRecords);
    if (lockRun && file_->unlockRecords(first, last) != FileStatus::Ok)
        return fail();
    return st == FileStatus::Ok || fail();
}

bool StudentFile::getRange(int first, int last, std::vector<state::StudentRecord>* records)
{
    if (!mayTouch(first, false))
        return false;
    records->clear();
    // A run partly in a one-record or class-block session's block is read
    // one by one, never under a lock over the block: it would replace the
    // session's own lock there.
    const bool partlyInBlock
        = (first < blockFirst_ && last >= blockFirst_) || (first <= blockLast_ && last > blockLast_);
    if (first != last && partlyInBlock) {
        for (int n = first; n <= last; ++n) {
            state::StudentRecord r;
            if (!get(n, &r))
                return false;
            records->push_back(r);
        }
        return true;
    }
    QByteArray bytes;
    int wholeRecords = 0;
    if (!readRaw(first, last, &bytes, &wholeRecords))
        return false;
    for (int i = 0; i <= last - first; ++i)
        records->push_back(storedRecord(
            partOf(bytes, qsizetype(i) * platform::kRecordBytes, platform::kRecordBytes), i < wholeRecords));
    return true;
}

bool StudentFile::readAhead(int lastRecord)
{
    if (access_ != Access::Read || !mayTouch(1, false) || lastRecord < 1)
        return false; // a session that writes reads what it writes
    // One read under one lock: every later look of this session at these
    // records sees the file as it was at that moment, as one read of the
    // whole file does. Nothing of it outlives the session: the next one
    // reads again, whatever the file's times say (a share may keep them
    // in whole seconds, its clock may lag the reader's, and a copy laid
    // over the file may keep its old ones).
    if (!readRaw(1, lastRecord, &ahead_, &aheadWhole_))
        return false;
    aheadEnd_ = lastRecord;
    return true;
}

bool StudentFile::recordCount(int* count)
{
    if (status_ != FileResult::Ok || !file_)
        return false;
    off_t length = 0;
    if (file_->length(&length) != FileStatus::Ok)
        return fail();
    *count = int((length + platform::kRecordBytes - 1) / platform::kRecordBytes);
    return true;
}

bool StudentFile::put(int n, const state::StudentRecord& record)
{
    if (!mayTouch(n, true) || !mayWrite(n))
        return false;
    const QByteArray bytes = encodeRecord(record);
    // A one-record session writes the record it holds, which it read under
    // that lock.
    if (access_ == Access::OneRecord && n != held_)
        return fail();
    // The records of a change under its journal reach the disk together, in
    // one flush before the commit: should anything fail, the journal puts
    // them all back anyway.
    if ((journal_ ? file_->writeUnflushed(n, bytes) : file_->write(n, bytes)) != FileStatus::Ok)
        return fail();
    return true;
}

bool StudentFile::hold(int n)
{
    if (status_ != FileResult::Ok || !file_ || access_ != Access::OneRecord || !inBlock(n))
        return false;
    if (n == held_)
        return true;
    // The record held is let go first: this session never waits for a
    // record while it holds one.
    if (file_->unlockRecord(held_) != FileStatus::Ok)
        return fail();
    held_ = 0;
    if (const FileStatus locked = file_->lockRecord(n, LockKind::Exclusive); locked != FileStatus::Ok)
        return failLock(locked);
    held_ = n;
    return true;
}

bool StudentFile::close()
{
    if (status_ != FileResult::Ok || !file_)
        return false;
    // The commit: once the journal is gone the change stands.
    if (journal_ && file_->flush() != FileStatus::Ok)
        return fail();
    if (journal_ && journal_->commit() != FileStatus::Ok) {
        journal_->rollBack(*file_);
        return failJournal();
    }
    journal_.reset();
    inChange_ = false;
    if (file_->close() != FileStatus::Ok)
        return fail();
    file_.reset(); // closed: later gets and puts do nothing
    return true;
}

bool checkStudentFileWritable()
{
    const QString path = studentFilePath();
    const platform::PathKind found = platform::probePath(path, platform::Links::Keep);
    if (found.kind == platform::PathKind::Failed && found.cause == platform::PathCause::Missing)
        return true; // made, as writable as its folder, with the first class
    RecordFile file;
    if (file.open(path) == FileStatus::Ok)
        return true;
    platform::dialogs().msgBox(fileUnwritableAtStartText(path, causeOf(path, file.lastCause())),
        platform::MsgBox::Critical | platform::MsgBox::SelectableText);
    return false;
}

void setNoStudentDataHook(std::function<void(bool noStudentData)> enableButtons)
{
    noStudentDataHook() = std::move(enableButtons);
}

void SetNoStudentData()
{
    writableClassTable().noStudentData = 1;
    PupilSession().logOut();
    if (noStudentDataHook())
        noStudentDataHook()(true);
}

bool readFileClasses(StudentFile& file, ClassTable* classes)
{
    *classes = ClassTable();
    int records = 0;
    if (!file.recordCount(&records))
        return false;
    const int blocks = std::min(kMaxClasses, (records + state::kSlotsPerClass - 1) / state::kSlotsPerClass);
    for (int k = 1; k <= blocks; ++k) {
        state::StudentRecord head;
        if (!file.get(recordNumber(k, 1), &head))
            return false;
        classes->names[k] = head.className;
        if (isClassHead(head.className)) {
            classes->count = k;
            continue;
        }
        // No head: damaged, and a class only when it holds a pupil or a class
        // follows. Until then it is merely the room after the last class.
        ClassSlots block;
        if (!block.read(file, k))
            return false;
        classes->damaged[k] = true;
        classes->emptyDamaged[k] = !block.holdsPupil();
        if (!classes->emptyDamaged[k])
            classes->count = k;
    }
    for (int k = classes->count + 1; k <= kMaxClasses; ++k) {
        classes->names[k].clear();
        classes->damaged[k] = false;
        classes->emptyDamaged[k] = false;
    }
    return true;
}

namespace {

// The classes read from the file become the class table; the "no student
// data" state stays the program's own.
void takeClasses(const ClassTable& classes)
{
    const int noStudentData = writableClassTable().noStudentData;
    writableClassTable() = classes;
    writableClassTable().noStudentData = noStudentData;
}

} // namespace

FileResult readClassTable(ClassTable* classes)
{
    return runInStudentFile(
        StudentFile::Access::Read, 0, StudentFile::Failures::Reported, [classes](StudentFile& file) {
            *classes = ClassTable();
            if (!file)
                return file.status();
            // The heads in one read under one lock: on a network folder each
            // lock is a round trip, and a damaged head reads its whole block
            // as well.
            const bool read = !file.existedBefore()
                || (file.readAhead(recordNumber(kMaxClasses, state::kSlotsPerClass))
                    && readFileClasses(file, classes));
            if (!read || !file.close()) {
                *classes = ClassTable();
                return file.status() == FileResult::Cancelled ? FileResult::Cancelled : FileResult::Failed;
            }
            return FileResult::Ok;
        });
}

FileResult LoadClassTable()
{
    ClassTable classes;
    const FileResult read = readClassTable(&classes);
    if (read == FileResult::Ok)
        adoptClassTable(classes);
    return read;
}

void adoptClassTable(const ClassTable& classes)
{
    takeClasses(classes);
    if (classes.count == 0) {
        SetNoStudentData();
    } else if (writableClassTable().noStudentData == 1) {
        // Another computer added classes since this one found none.
        writableClassTable().noStudentData = 0;
        if (noStudentDataHook())
            noStudentDataHook()(false);
    }
}

AddResult addClass(const QString& className, const PupilNames& firstPupil)
{
    StudentFile file = OpenStudentFile(StudentFile::Access::Whole);
    if (!file)
        return {resultOf(file.status())};
    ClassTable classes;
    if (!readFileClasses(file, &classes))
        return {AddResult::Failed};
    if (const std::optional<AddResult::Kind> refusal = refusedNewClass(classes, className)) {
        if (!file.close())
            return {AddResult::Failed};
        // Another copy added the class, or the last class there is room
        // for, since the screen read the file: it goes on from the classes
        // as they are.
        adoptClassTable(classes);
        return {*refusal};
    }
    const QString wanted = classHeadFor(className);
    const int classNumber = *placeForNewClass(classes);
    // The new block whole: its first pupil and 29 free slots.
    file.beginChange({{recordNumber(classNumber, 1), recordNumber(classNumber, state::kSlotsPerClass)}});
    state::StudentRecord first = freeSlotRecord();
    first.setClassName(wanted);
    first.setFirstName(firstPupil.firstName);
    first.setNameInfix(firstPupil.nameInfix);
    first.setLastName(firstPupil.lastName);
    if (!file.put(recordNumber(classNumber, 1), first))
        return {AddResult::Failed};
    const state::StudentRecord free = freeSlotRecord();
    for (int slot = 2; slot <= state::kSlotsPerClass; ++slot)
        if (!file.put(recordNumber(classNumber, slot), free))
            return {AddResult::Failed};
    if (!file.close())
        return {AddResult::Failed};
    classes.names[classNumber] = wanted;
    classes.damaged[classNumber] = false;
    classes.emptyDamaged[classNumber] = false;
    classes.count = std::max(classes.count, classNumber);
    takeClasses(classes);
    writableClassTable().noStudentData = 0;
    return {AddResult::Added, classNumber, 1};
}

std::optional<AddResult::Kind> refusedNewClass(const ClassTable& classes, const QString& className)
{
    if (findClass(classes, classHeadFor(className)))
        return AddResult::ClassExists;
    if (!placeForNewClass(classes))
        return AddResult::TooManyClasses;
    return std::nullopt;
}

} // namespace records
