#include "platform/record_file.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace platform {

namespace {

constexpr std::chrono::milliseconds kDefaultLockWait {1000};
// A taken lock is tried again after 1 ms, then after twice as long each
// time, up to 10 ms: most locks are held for a read or a write of a moment,
// and a first pause of 10 ms made every wait for one at least that long.
constexpr std::chrono::milliseconds kFirstLockPause {1};
constexpr std::chrono::milliseconds kLockPause {10};
std::chrono::milliseconds g_lockWait = kDefaultLockWait;
RecordFileFaults g_faults;
int g_steps = 0;
bool g_crashed = false;
bool g_halfWrittenSeen = false;
std::atomic<int> g_unlocks {0}; // unlock calls since the fault scope's start
bool g_flushesWait = true;
// Counted from every thread that uses a record file (a test plays two
// copies at once in two threads).
std::atomic<long> g_reads {0};
std::atomic<long> g_locks {0};
std::chrono::microseconds g_callDelay {0}; // only while a FileCallDelayForMeasuring lives

off_t recordOffset(int n) { return off_t(n - 1) * kRecordBytes; }

// Up to length bytes at offset, fewer only at the end of the file; -1 on an
// error.
ssize_t readAt(int fd, char* buf, ssize_t length, off_t offset)
{
    file_calls::roundTrip();
    ssize_t done = 0;
    while (done < length) {
        const ssize_t got = ::pread(fd, buf + done, size_t(length - done), offset + done);
        if (got < 0) {
            if (errno == EINTR)
                continue;
            return -1;
        }
        if (got == 0)
            break;
        done += got;
    }
    return done;
}

// One positioned write: the bytes it put, or -1 on an error.
ssize_t writeAt(int fd, const char* buf, ssize_t length, off_t offset)
{
    file_calls::roundTrip();
    ssize_t put;
    do {
        put = ::pwrite(fd, buf, size_t(length), offset);
    } while (put < 0 && errno == EINTR);
    return put;
}

} // namespace

RecordFileUse recordFileUse() { return {g_reads.load(), g_locks.load()}; }

FileCallDelayForMeasuring::FileCallDelayForMeasuring(std::chrono::microseconds perCall) { g_callDelay = perCall; }

FileCallDelayForMeasuring::~FileCallDelayForMeasuring() { g_callDelay = std::chrono::microseconds(0); }

void file_calls::roundTrip()
{
    if (g_callDelay.count() > 0)
        std::this_thread::sleep_for(g_callDelay);
}

RecordFileFaultScope::RecordFileFaultScope(const RecordFileFaults& faults)
{
    g_faults = faults;
    g_steps = 0;
    g_crashed = false;
    g_halfWrittenSeen = false;
    g_unlocks = 0;
}

RecordFileFaultScope::~RecordFileFaultScope()
{
    g_faults = {};
    g_steps = 0;
    g_crashed = false;
    g_halfWrittenSeen = false;
    g_unlocks = 0;
}

int RecordFileFaultScope::steps() const { return g_steps; }

bool RecordFileFaultScope::crashed() const { return g_crashed; }

int disk_steps::take()
{
    if (g_crashed)
        return EIO;
    ++g_steps;
    g_crashed = g_faults.crashAfterStep > 0 && g_steps >= g_faults.crashAfterStep;
    return g_steps == g_faults.failStep ? g_faults.failError : 0;
}

const RecordFileFaults& disk_steps::faults() { return g_faults; }

namespace {

int flushNow(int fd, bool folder)
{
    if (!g_flushesWait)
        return 0;
    file_calls::roundTrip();
    return (folder ? ::fsync(fd) : ::fdatasync(fd)) == 0 ? 0 : errno;
}

} // namespace

int disk_steps::flush(int fd, bool folder)
{
    if (const int err = take())
        return err;
    return g_faults.failedFlush ? EIO : flushNow(fd, folder);
}

RecordFile::~RecordFile()
{
    if (fd_ >= 0) {
        file_calls::roundTrip();
        ::close(fd_);
    }
}

std::chrono::milliseconds RecordFile::lockWait() { return g_lockWait; }

void RecordFile::setLockWaitForTesting(std::chrono::milliseconds wait)
{
    g_lockWait = wait.count() > 0 ? wait : kDefaultLockWait;
}

void RecordFile::setFlushesForTesting(bool wait) { g_flushesWait = wait; }

FileStatus RecordFile::fail(const char* what, int err)
{
    error_ = QString::fromLatin1(what) + QStringLiteral(": ") + QString::fromLocal8Bit(std::strerror(err));
    cause_ = causeOfError(err);
    return FileStatus::Failed;
}

bool RecordFile::validRecord(int n)
{
    if (fd_ < 0) {
        error_ = QStringLiteral("file not open");
        return false;
    }
    if (n < 1 || n > kMaxRecordNumber) {
        error_ = QStringLiteral("record number out of range: %1").arg(n);
        return false;
    }
    return true;
}

bool RecordFile::validRange(int first, int last)
{
    if (!validRecord(first) || !validRecord(last))
        return false;
    if (last < first) {
        error_ = QStringLiteral("records %1 to %2: no records").arg(first).arg(last);
        return false;
    }
    return true;
}

// Only a regular file is a student file: a folder, a pipe or a device under
// its name is refused, and the descriptor closed.
FileStatus RecordFile::keepIfRegular(int fd)
{
    struct stat st { };
    if (::fstat(fd, &st) != 0) {
        const int err = errno;
        ::close(fd);
        return fail("stat", err);
    }
    if (!S_ISREG(st.st_mode)) {
        ::close(fd);
        error_ = QStringLiteral("not a regular file");
        cause_ = PathCause::NotAFile;
        return FileStatus::Failed;
    }
    fd_ = fd;
    return FileStatus::Ok;
}

FileStatus RecordFile::open(const QString& path) { return openAs(path, Access::ReadWrite); }

FileStatus RecordFile::openReadOnly(const QString& path) { return openAs(path, Access::ReadOnly); }

FileStatus RecordFile::openAs(const QString& path, Access access)
{
    if (fd_ >= 0)
        close();
    const QByteArray name = path.toLocal8Bit();
    const bool writing = access == Access::ReadWrite;
    // Non-blocking only so that a pipe does not hold the open up; a regular
    // file reads the same either way. A file to write through is never
    // reached by a link (a dangling one would create its target elsewhere).
    const int flags = (writing ? O_RDWR | O_NOFOLLOW : O_RDONLY) | O_NONBLOCK | O_CLOEXEC;
    int fd = -1;
    bool created = false;
    if (writing && g_faults.refusedWrites)
        return fail("open", g_faults.refusedWrites);
    file_calls::roundTrip();
    for (;;) {
        fd = ::open(name.constData(), flags);
        if (fd >= 0 || (errno != ENOENT && errno != EINTR))
            break;
        if (errno == EINTR)
            continue;
        if (!writing)
            break; // a file that belongs to someone else is never made
        // Missing: made here, unless another copy makes it first.
        fd = ::open(name.constData(), flags | O_CREAT | O_EXCL, 0666);
        created = fd >= 0;
        if (fd >= 0 || (errno != EEXIST && errno != EINTR))
            break;
    }
    if (fd < 0)
        return fail("open", errno);
    if (const FileStatus s = keepIfRegular(fd); s != FileStatus::Ok)
        return s;
    if (created)
        shareLikeFolder(fd_, QFileInfo(path).absolutePath());
    holdsWholeFile_ = false;
    error_.clear();
    cause_ = PathCause::Other;
    return FileStatus::Ok;
}

FileIdentity RecordFile::identity() const
{
    struct stat st { };
    if (fd_ < 0 || ::fstat(fd_, &st) != 0)
        return {};
    return {st.st_dev, st.st_ino, true};
}

FileShare RecordFile::share() const { return fd_ < 0 ? FileShare {} : shareOf(fd_); }

FileIdentity fileIdentity(const QString& path)
{
    struct stat st { };
    if (::stat(path.toLocal8Bit().constData(), &st) != 0)
        return {};
    return {st.st_dev, st.st_ino, true};
}

FileStatus RecordFile::close()
{
    if (fd_ < 0)
        return FileStatus::Ok;
    const int fd = fd_;
    fd_ = -1;
    holdsWholeFile_ = false;
    // Linux releases the descriptor even when close reports an error; a retry
    // could close a descriptor that another thread opened meanwhile.
    file_calls::roundTrip();
    if (::close(fd) != 0 && errno != EINTR)
        return fail("close", errno);
    return FileStatus::Ok;
}

FileStatus RecordFile::read(int n, QByteArray* bytes, bool* whole)
{
    int wholeRecords = 0;
    const FileStatus st = readRecords(n, n, bytes, &wholeRecords);
    if (st == FileStatus::Ok && whole)
        *whole = wholeRecords == 1;
    return st;
}

FileStatus RecordFile::readRecords(int first, int last, QByteArray* bytes, int* wholeRecords)
{
    if (!validRange(first, last))
        return FileStatus::Failed;
    ++g_reads;
    const ssize_t length = ssize_t(last - first + 1) * kRecordBytes;
    QByteArray buf(int(length), '\0'); // beyond the end of the file the rest stays NUL
    const ssize_t got = readAt(fd_, buf.data(), length, recordOffset(first));
    if (got < 0)
        return fail("read", errno);
    if (const int n = g_faults.halfWrittenRecord; n >= first && n <= last && !g_halfWrittenSeen) {
        g_halfWrittenSeen = true;
        buf.replace(int(recordOffset(n) - recordOffset(first)), kRecordBytes, g_faults.halfWrittenBytes);
    }
    *bytes = buf;
    if (wholeRecords)
        *wholeRecords = int(got / kRecordBytes);
    return FileStatus::Ok;
}

bool RecordFile::validWrite(int n, const QByteArray& bytes)
{
    if (!validRecord(n))
        return false;
    if (bytes.size() != kRecordBytes) {
        error_ = QStringLiteral("a record must be %1 bytes, not %2").arg(kRecordBytes).arg(bytes.size());
        return false;
    }
    return true;
}

FileStatus RecordFile::write(int n, const QByteArray& bytes)
{
    if (!validWrite(n, bytes))
        return FileStatus::Failed;
    // What the record holds now, to put back when the write cannot be finished.
    const off_t offset = recordOffset(n);
    struct stat st { };
    file_calls::roundTrip();
    if (::fstat(fd_, &st) != 0)
        return fail("stat", errno);
    const off_t sizeBefore = st.st_size;
    QByteArray before(int(std::clamp<off_t>(sizeBefore - offset, 0, kRecordBytes)), '\0');
    const ssize_t got = readAt(fd_, before.data(), before.size(), offset);
    if (got < 0)
        return fail("read", errno);
    before.truncate(int(got));

    if (const int err = disk_steps::take())
        return fail("write", err);
    const ssize_t put = writeAt(fd_, bytes.constData(), g_faults.shortWrite ? kRecordBytes / 2 : kRecordBytes, offset);
    if (put < 0)
        return fail("write", errno);
    if (put != kRecordBytes) // a disk that is full: half a record must not stay
        return failWrite("write", ENOSPC, restore(offset, before, sizeBefore, put));
    const int syncError = disk_steps::flush(fd_);
    if (syncError != 0) {
        // The caller counts the record as not written, so the file must not
        // hold it either.
        return failWrite("fdatasync", syncError, restore(offset, before, sizeBefore, put));
    }
    return FileStatus::Ok;
}

bool RecordFile::restore(off_t offset, const QByteArray& before, off_t sizeBefore, ssize_t written)
{
    bool restored = !disk_steps::take() && writeAt(fd_, before.constData(), before.size(), offset) == before.size();
    const off_t end = offset + written;
    if (end > sizeBefore) {
        if (holdsWholeFile_) {
            restored = !disk_steps::take() && ::ftruncate(fd_, sizeBefore) == 0 && restored;
        } else {
            // Under a record lock another copy may have written a record
            // beyond this one meanwhile, so the file keeps its length; NUL
            // bytes read as the empty record that was there before.
            const off_t from = std::max(offset, sizeBefore);
            const QByteArray nul(int(end - from), '\0');
            restored = !disk_steps::take() && writeAt(fd_, nul.constData(), nul.size(), from) == nul.size() && restored;
        }
    }
    // The old bytes reach the disk as well: a flush of the restore's own,
    // not the one a test makes fail.
    return !disk_steps::take() && flushNow(fd_, false) == 0 && restored;
}

FileStatus RecordFile::writeUnflushed(int n, const QByteArray& bytes)
{
    if (!validWrite(n, bytes))
        return FileStatus::Failed;
    if (const int err = disk_steps::take())
        return fail("write", err);
    const ssize_t put
        = writeAt(fd_, bytes.constData(), g_faults.shortWrite ? kRecordBytes / 2 : kRecordBytes, recordOffset(n));
    if (put < 0)
        return fail("write", errno);
    if (put != kRecordBytes)
        return fail("write", ENOSPC);
    return FileStatus::Ok;
}

FileStatus RecordFile::truncate(off_t length)
{
    if (fd_ < 0 || !holdsWholeFile_) {
        error_ = QStringLiteral("truncate without the exclusive whole-file lock");
        return FileStatus::Failed;
    }
    if (const int err = disk_steps::take())
        return fail("ftruncate", err);
    file_calls::roundTrip();
    if (::ftruncate(fd_, length) != 0)
        return fail("ftruncate", errno);
    return FileStatus::Ok;
}

FileStatus RecordFile::flush()
{
    if (fd_ < 0) {
        error_ = QStringLiteral("file not open");
        return FileStatus::Failed;
    }
    const int err = disk_steps::flush(fd_);
    return err == 0 ? FileStatus::Ok : fail("fdatasync", err);
}

FileStatus RecordFile::length(off_t* bytes)
{
    struct stat st { };
    file_calls::roundTrip();
    if (fd_ < 0 || ::fstat(fd_, &st) != 0)
        return fail("stat", fd_ < 0 ? EBADF : errno);
    *bytes = st.st_size;
    return FileStatus::Ok;
}

FileStatus RecordFile::failWrite(const char* what, int err, bool restored)
{
    fail(what, err);
    if (!restored)
        error_ += QStringLiteral(" (the old bytes could not be put back)");
    return FileStatus::Failed;
}

FileStatus RecordFile::lockRange(off_t start, off_t length, LockKind kind)
{
    return lockRangeUntil(start, length, kind, std::chrono::steady_clock::now() + g_lockWait);
}

FileStatus RecordFile::lockRangeUntil(off_t start, off_t length, LockKind kind, Deadline deadline)
{
    if (fd_ < 0) {
        error_ = QStringLiteral("file not open");
        return FileStatus::Failed;
    }
    struct flock fl { };
    fl.l_type = kind == LockKind::Exclusive ? F_WRLCK : F_RDLCK;
    fl.l_whence = SEEK_SET;
    fl.l_start = start;
    fl.l_len = length;
    fl.l_pid = 0; // required for open-file-description locks
    if (g_faults.refusedLock)
        return fail("lock", ENOLCK);
    ++g_locks;
    std::chrono::milliseconds pause = pollsAsOlderCopies_ ? kLockPause : kFirstLockPause;
    for (;;) {
        file_calls::roundTrip();
        if (::fcntl(fd_, F_OFD_SETLK, &fl) == 0)
            return FileStatus::Ok;
        const int err = errno;
        if (err == EINTR)
            continue;
        if (err != EAGAIN && err != EACCES)
            return fail("lock", err);
        if (std::chrono::steady_clock::now() >= deadline) {
            error_ = QStringLiteral("lock busy");
            return FileStatus::Busy;
        }
        std::this_thread::sleep_for(pause);
        pause = std::min(pause * 2, kLockPause);
    }
}

FileStatus RecordFile::unlockRange(off_t start, off_t length)
{
    if (fd_ < 0)
        return FileStatus::Ok;
    struct flock fl { };
    fl.l_type = F_UNLCK;
    fl.l_whence = SEEK_SET;
    fl.l_start = start;
    fl.l_len = length;
    fl.l_pid = 0;
    ++g_locks;
    if (g_faults.failedUnlock > 0 && ++g_unlocks == g_faults.failedUnlock)
        return fail("unlock", ENOLCK);
    file_calls::roundTrip();
    if (::fcntl(fd_, F_OFD_SETLK, &fl) != 0)
        return fail("unlock", errno);
    return FileStatus::Ok;
}

FileStatus RecordFile::lockRecord(int n, LockKind kind) { return lockRecords(n, n, kind); }

FileStatus RecordFile::unlockRecord(int n) { return unlockRecords(n, n); }

FileStatus RecordFile::lockRecords(int first, int last, LockKind kind)
{
    if (!validRange(first, last))
        return FileStatus::Failed;
    return lockRange(recordOffset(first), off_t(last - first + 1) * kRecordBytes, kind);
}

FileStatus RecordFile::unlockRecords(int first, int last)
{
    if (!validRange(first, last))
        return FileStatus::Failed;
    return unlockRange(recordOffset(first), off_t(last - first + 1) * kRecordBytes);
}

FileStatus RecordFile::lockWholeFile(LockKind kind)
{
    const Deadline deadline = std::chrono::steady_clock::now() + g_lockWait;
    if (kind == LockKind::Shared) {
        // Both bytes in one lock: it fails while a writer holds the pending
        // byte, even before that writer has the whole-file byte.
        if (const FileStatus s = lockRangeUntil(kWholeFileLockOffset, 2, LockKind::Shared, deadline);
            s != FileStatus::Ok)
            return s;
        holdsWholeFile_ = false;
        return unlockRange(kPendingLockOffset, 1);
    }
    if (const FileStatus s = lockRangeUntil(kPendingLockOffset, 1, LockKind::Exclusive, deadline);
        s != FileStatus::Ok)
        return s;
    // The pending byte is kept for the first quarter of the wait only. The
    // readers and one-pupil changes of this version hold the whole file
    // for a moment each (a few round trips on a network folder), so those
    // inside have let it go long before, and those kept out cannot keep
    // the writer out for ever. A writer still kept out after that is kept
    // out by something the pending byte does not hold back: an older
    // copy's readers, which do not know it, may hold the whole file shared
    // without a break. Kept to the end of the wait, the byte would hold
    // back for nothing every reader of this version that comes meanwhile,
    // and one that came a moment after the writer would wait out its own
    // wait beside it and ask the retry question. Let go after a quarter,
    // every such reader is in with three quarters of its wait to spare, and
    // still in time behind three writers that wait one after the other; the
    // writer waits out the rest as older copies' writers wait. The quarter
    // is counted from now, when the pending byte is held, and never runs
    // past the end of the wait.
    const Deadline preferred = std::min(deadline, std::chrono::steady_clock::now() + g_lockWait / 4);
    FileStatus status = lockRangeUntil(kWholeFileLockOffset, 1, LockKind::Exclusive, preferred);
    // A pending byte that cannot be let go (a network lock manager's error)
    // may stay held and keep this version's readers out for as long as the
    // file is open: Failed at once, so that the caller closes the file,
    // which lets every lock go.
    bool pendingHeld = true;
    if (status == FileStatus::Busy && preferred < deadline) {
        if (const FileStatus letGo = unlockRange(kPendingLockOffset, 1); letGo != FileStatus::Ok)
            return letGo;
        pendingHeld = false;
        status = lockRangeUntil(kWholeFileLockOffset, 1, LockKind::Exclusive, deadline);
    }
    if (status != FileStatus::Ok) {
        // Not kept while the user is asked: readers go on. Only a byte still
        // held is let go: one let go at the quarter is not asked for again,
        // so no failure of an unlock that had nothing to let go turns the
        // retry question into a file that cannot be used.
        if (!pendingHeld)
            return status;
        const FileStatus letGo = unlockRange(kPendingLockOffset, 1);
        return letGo == FileStatus::Ok ? status : letGo;
    }
    holdsWholeFile_ = true;
    return FileStatus::Ok;
}

FileStatus RecordFile::lockWholeFileAsOlderCopies(LockKind kind)
{
    const FileStatus status = lockRange(kWholeFileLockOffset, 1, kind);
    if (status == FileStatus::Ok)
        holdsWholeFile_ = kind == LockKind::Exclusive;
    return status;
}

FileStatus RecordFile::unlockWholeFile()
{
    const FileStatus status = unlockRange(kWholeFileLockOffset, 2);
    if (status == FileStatus::Ok)
        holdsWholeFile_ = false;
    return status;
}

namespace {

constexpr char kTrialPrefix[] = ".korvanex-";
constexpr qint64 kStaleTrialSeconds = 60 * 60;

void removeStaleTrials(const QString& folder)
{
    const QDateTime now = QDateTime::currentDateTimeUtc();
    const QDir dir(folder);
    // A trial file's name is the prefix and the six characters mkostemp
    // gives it, in either case as a shared folder may show it. Matched
    // here rather than by a name filter: the toolkit turns a filter's
    // wildcards into a regular expression, and that library, paged in at
    // every start, then stays in memory for the rest of the run.
    const QLatin1StringView prefix(kTrialPrefix);
    for (const QFileInfo& f : dir.entryInfoList(QDir::Files | QDir::Hidden | QDir::System)) {
        const QString name = f.fileName();
        if (name.size() != prefix.size() + 6 || !name.startsWith(prefix, Qt::CaseInsensitive))
            continue;
        if (f.lastModified().secsTo(now) > kStaleTrialSeconds)
            QFile::remove(f.filePath());
    }
}

} // namespace

FolderTrial tryFolder(const QString& folder, PathCause* cause)
{
    const auto notWritable = [cause](PathCause why) {
        if (why == PathCause::DiskFull)
            return FolderTrial::DiskFull;
        if (cause)
            *cause = why;
        return FolderTrial::NotWritable;
    };
    removeStaleTrials(folder);
    if (g_faults.refusedWrites)
        return notWritable(causeOfError(g_faults.refusedWrites));
    QByteArray name = QDir(folder).filePath(QString::fromLatin1(kTrialPrefix) + QStringLiteral("XXXXXX")).toLocal8Bit();
    const int fd = ::mkostemp(name.data(), O_CLOEXEC);
    if (fd < 0)
        return notWritable(causeOfError(errno));
    ::close(fd);
    FolderTrial found = FolderTrial::Usable;
    {
        using LockKind = RecordFile::LockKind;
        RecordFile file;
        if (file.open(QString::fromLocal8Bit(name)) != FileStatus::Ok
            || file.write(1, QByteArray(kRecordBytes, ' ')) != FileStatus::Ok)
            found = notWritable(file.lastCause());
        // A lock that is taken (never so for a fresh file) still shows that
        // the file system takes them.
        else if (file.lockRecord(1, LockKind::Exclusive) == FileStatus::Failed
            || file.lockWholeFile(LockKind::Exclusive) == FileStatus::Failed)
            found = FolderTrial::NoLocks;
    }
    ::unlink(name.constData());
    return found;
}

} // namespace platform
