#pragma once
// A file of fixed-length records (kRecordBytes each, record_length.h) shared
// by several copies of the program, possibly on several computers. Record n
// (from 1) lies at (n - 1) * kRecordBytes.
// Copies keep out of each other's way with open-file-description locks:
// a lock belongs to this open of the file, so two opens in one process
// exclude each other just as two processes do.
#include "platform/file_sharing.h"
#include "platform/path_cause.h"
#include "platform/record_length.h"

#include <QByteArray>
#include <QString>

#include <cerrno>
#include <chrono>
#include <sys/types.h>

namespace platform {

enum class FileStatus {
    Ok,
    Busy, // the lock stayed taken for the whole bounded wait
    Failed, // any other error: see RecordFile::lastError()
};

// Which file a name leads to, after links: equal for two names of one file.
struct FileIdentity {
    dev_t device = 0;
    ino_t inode = 0;
    bool valid = false;
    bool operator==(const FileIdentity&) const = default;
};

// Faults of the machine that a test makes every RecordFile and RecordJournal
// of this process meet, to show that each is reported and leaves the file as
// it was.
struct RecordFileFaults {
    bool shortWrite = false; // a write puts only part of its bytes on the disk
    bool failedFlush = false; // the flush to the disk after a write fails
    bool refusedLock = false; // the file system refuses record locks
    // The unlock call of this number, counted from 1 at the scope's start
    // over every record file, fails as a network lock manager's error may
    // fail it (ENOLCK), letting nothing go. 0: none.
    int failedUnlock = 0;
    // Steps are the writes, flushes, cuts and removals of record files and
    // journals, counted from 1 at the scope's start.
    // The computer stops dead after this step: every later one fails and
    // changes nothing, so nothing is undone, and the locks go as the files
    // are closed. 0: never.
    int crashAfterStep = 0;
    // This step fails as on a full disk, changing nothing; the program goes
    // on. 0: none.
    int failStep = 0;
    // The system's error number the failing step meets: a full disk, or
    // with EDQUOT a full quota.
    int failError = ENOSPC;
    // The error every attempt to make or write a file or a folder meets, as
    // on a file system mounted read-only (EROFS) or where this account may
    // not write (EACCES): an open of a record file for writing, a journal or
    // a folder's trial file made, a folder made (makeFolder) and the check
    // whether a file may be written (mayWrite, fileCause). 0: none.
    int refusedWrites = 0;
    // A record another copy is writing at this very moment: the first read
    // that takes record `halfWrittenRecord` gets `halfWrittenBytes` in its
    // place, once; every later read sees the file. 0: none.
    int halfWrittenRecord = 0;
    QByteArray halfWrittenBytes {};
};

// Makes the faults happen while it lives; none after it.
class RecordFileFaultScope {
public:
    explicit RecordFileFaultScope(const RecordFileFaults& faults);
    ~RecordFileFaultScope();
    RecordFileFaultScope(const RecordFileFaultScope&) = delete;
    RecordFileFaultScope& operator=(const RecordFileFaultScope&) = delete;

    // The steps taken so far under this scope, the crash's own included.
    int steps() const;
    bool crashed() const;
};

namespace disk_steps {
// Every step on the disk asks first: 0 to take it, else the error it fails
// with, changing nothing.
int take();
const RecordFileFaults& faults();
// A flush of fd as a step: fdatasync, or fsync for a folder. 0 or the error.
int flush(int fd, bool folder = false);
} // namespace disk_steps

// The identity of the file a path leads to; not valid when there is none.
FileIdentity fileIdentity(const QString& path);

// How much this process asked of its record files since it started: read
// calls (one per call, however many records it spans) and lock or unlock
// calls. Each is a round trip to the server on a shared network folder: the
// tests and the benchmark count them.
struct RecordFileUse {
    long reads = 0;
    long locks = 0;
};
RecordFileUse recordFileUse();

// For measuring only (the benchmark plays a network folder, where every call
// on a file is a round trip to the server): while one lives, every call of a
// RecordFile or a RecordJournal on the disk or on a lock (an open, a read, a
// write, a flush, a lock try, a close) first sleeps `perCall`. The program
// never makes one.
class FileCallDelayForMeasuring {
public:
    explicit FileCallDelayForMeasuring(std::chrono::microseconds perCall);
    ~FileCallDelayForMeasuring();
    FileCallDelayForMeasuring(const FileCallDelayForMeasuring&) = delete;
    FileCallDelayForMeasuring& operator=(const FileCallDelayForMeasuring&) = delete;
};

namespace file_calls {
// One call on a file or a lock: sleeps while a FileCallDelayForMeasuring
// lives, else returns at once.
void roundTrip();
} // namespace file_calls

class RecordFile {
public:
    // The lock that stands for the whole file lies far beyond any record.
    static constexpr off_t kWholeFileLockOffset = off_t(1) << 30;
    // Beside it, the byte a whole-file writer takes first, to announce that
    // it waits: while it holds it no copy of this version takes the
    // whole-file lock shared (for the first quarter of its wait at most,
    // lockWholeFile).
    static constexpr off_t kPendingLockOffset = kWholeFileLockOffset + 1;
    static constexpr int kMaxRecordNumber = int(kWholeFileLockOffset / kRecordBytes);

    enum class LockKind { Shared, Exclusive };

    RecordFile() = default;
    ~RecordFile();
    RecordFile(const RecordFile&) = delete;
    RecordFile& operator=(const RecordFile&) = delete;

    // Read-write; creates a missing file, never truncates an existing one.
    // Refuses a link (never followed) and anything but a regular file. A file
    // it creates is as writable as its folder (shareLikeFolder), so that
    // every account that may write the folder may write the file.
    FileStatus open(const QString& path);
    // Read-only, for a file that belongs to someone else: never creates,
    // never writes, and refuses anything but a regular file (a folder, a
    // pipe or a device) without waiting on it.
    FileStatus openReadOnly(const QString& path);
    // Closes and drops every lock this open holds.
    FileStatus close();
    bool isOpen() const { return fd_ >= 0; }

    // Record n into exactly kRecordBytes bytes. The part of a record beyond
    // the end of the file reads as NUL bytes, so a record past the end is
    // empty; *whole, when given, tells whether all its bytes are in the file.
    FileStatus read(int n, QByteArray* bytes, bool* whole = nullptr);
    // Records first to last in one read, the same way: *bytes gets
    // kRecordBytes for each; *wholeRecords, when given, how many of them, from
    // the first, are wholly in the file.
    FileStatus readRecords(int first, int last, QByteArray* bytes, int* wholeRecords = nullptr);
    // One positioned write of the record's bytes, flushed to the disk before it
    // returns, so another copy never sees half a record. When the write comes
    // short or the flush fails, the record's old bytes are put back (and a
    // file grown under the exclusive whole-file lock gets its old length
    // again) before the failure is reported.
    FileStatus write(int n, const QByteArray& bytes);

    // For putting many records back at once, under the exclusive whole-file
    // lock: a write without its flush, a cut to a length, and the flush.
    FileStatus writeUnflushed(int n, const QByteArray& bytes);
    FileStatus truncate(off_t length);
    FileStatus flush();
    // The file's length in bytes.
    FileStatus length(off_t* bytes);
    bool holdsWholeFile() const { return holdsWholeFile_; }

    // Locks wait for a taken lock up to lockWait(), sleeping between tries
    // (a short pause first, then longer ones).
    FileStatus lockRecord(int n, LockKind kind);
    FileStatus unlockRecord(int n);
    // One lock over records first to last.
    FileStatus lockRecords(int first, int last, LockKind kind);
    FileStatus unlockRecords(int first, int last);
    // The whole-file lock with writer preference. Exclusive: the pending
    // byte first, then the whole-file byte, both exclusive, within one wait;
    // the pending byte is let go after the first quarter of the wait when
    // the whole-file byte is still taken then, and the rest of the wait goes
    // to the whole-file byte alone; what is taken is kept until
    // unlockWholeFile or close. The quarter starts when the pending byte is
    // held. An unlock of the pending byte that fails answers Failed at once,
    // for the caller to close the file; giving up, a writer lets the byte go
    // only when it still holds it, so one that let it go at the quarter
    // answers Busy whatever the lock manager would say. Shared: one shared lock over both bytes,
    // taken only while no whole-file writer holds the pending byte, whose
    // share is let go at once, so that readers never keep a waiting writer
    // out, nor a waiting writer them to the end of their wait. A shared lock
    // is never waited for while this open holds the whole-file byte, and the
    // pending byte never while it holds anything else: no two opens can
    // wait for each other.
    FileStatus lockWholeFile(LockKind kind);
    FileStatus unlockWholeFile();
    // The whole-file byte alone, as copies from before the pending byte take
    // it: their readers are not held back by a whole-file writer that
    // waits. The program never locks it so; tests and the benchmark play
    // such copies with it.
    FileStatus lockWholeFileAsOlderCopies(LockKind kind);
    // From now on this open tries a taken lock again every 10 ms, as copies
    // from before this version do, rather than after 1 ms first; for the
    // benchmark, which plays such copies.
    void pollAsOlderCopies() { pollsAsOlderCopies_ = true; }

    // The device and inode of the open file, whatever name it was opened by.
    FileIdentity identity() const;
    // Who may use the open file: its read and write bits and its group.
    FileShare share() const;

    // What went wrong last, for a developer; the user sees the caller's text.
    QString lastError() const { return error_; }
    // Why the last step that failed since the open could not be taken (a
    // name that holds no plain file: NotAFile); Other when none failed.
    PathCause lastCause() const { return cause_; }

    static std::chrono::milliseconds lockWait();
    // Tests shorten the wait; a zero or negative value restores one second.
    static void setLockWaitForTesting(std::chrono::milliseconds wait);
    // A test that stops the program, never the power, has no need to wait
    // for the disk: with false every flush (of a record file, a journal and
    // its folder) is still a step but returns at once. True restores them.
    static void setFlushesForTesting(bool wait);

private:
    enum class Access { ReadWrite, ReadOnly };
    FileStatus openAs(const QString& path, Access access);
    using Deadline = std::chrono::steady_clock::time_point;
    FileStatus lockRange(off_t start, off_t length, LockKind kind);
    FileStatus lockRangeUntil(off_t start, off_t length, LockKind kind, Deadline deadline);
    FileStatus unlockRange(off_t start, off_t length);
    FileStatus fail(const char* what, int err);
    FileStatus keepIfRegular(int fd);
    bool validRecord(int n);
    bool validRange(int first, int last);
    bool validWrite(int n, const QByteArray& bytes);
    // Puts a record's old bytes back after a failed write; false when that
    // failed too.
    bool restore(off_t offset, const QByteArray& before, off_t sizeBefore, ssize_t written);
    FileStatus failWrite(const char* what, int err, bool restored);

    int fd_ = -1;
    bool holdsWholeFile_ = false; // the exclusive whole-file lock of this open
    bool pollsAsOlderCopies_ = false;
    QString error_;
    PathCause cause_ = PathCause::Other;
};

// What a trial in a folder found: a new file made there, one record written
// and flushed to it, and the locks the student file needs taken on it (the
// file is removed again). Only doing it proves a folder usable: permission
// bits say nothing about a read-only mount, a full disk or a file system
// without locks. A trial file that a program killed during its trial left
// behind is removed by a later trial, once it is an hour old: the folder is
// shared, and a younger one may be another computer's trial under way.
enum class FolderTrial {
    Usable,
    NotWritable, // no file can be made or written there
    DiskFull, // the write did not fit: no room left on the disk (or the quota)
    NoLocks, // the file system refuses record locks
};
// *cause, when given, says why a folder is NotWritable.
FolderTrial tryFolder(const QString& folder, PathCause* cause = nullptr);

} // namespace platform
