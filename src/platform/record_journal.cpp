#include "platform/record_journal.h"

#include "platform/record_length.h"

#include <QFileInfo>
#include <QtEndian>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <set>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

// The journal's layout, all numbers little-endian:
//   magic (8 bytes), version (4), record size (4), the file's old length (8),
//   the number of records (4), then per record its number (4) and its old
//   bytes (kRecordBytes), then a checksum (8) over everything before it, and
//   the mark.
constexpr char kMagic[] = "KVXJRNL1";
constexpr char kCompleteMark[] = "COMPLETE";
constexpr int kMarkBytes = 8;
constexpr quint32 kVersion = 1;
constexpr int kHeaderBytes = kMarkBytes + 4 + 4 + 8 + 4;
constexpr int kEntryBytes = 4 + kRecordBytes;
constexpr int kTrailerBytes = 8 + kMarkBytes;

// FNV-1a, 64 bits: enough to tell a journal torn by a crash from a whole one.
quint64 checksum(const char* data, qsizetype size)
{
    quint64 h = 14695981039346656037ull;
    for (qsizetype i = 0; i < size; ++i) {
        h ^= quint8(data[i]);
        h *= 1099511628211ull;
    }
    return h;
}

template <typename T> void append(QByteArray& out, T value)
{
    const T le = qToLittleEndian(value);
    out.append(reinterpret_cast<const char*>(&le), sizeof le);
}

template <typename T> T take(const QByteArray& in, qsizetype at) { return qFromLittleEndian<T>(in.constData() + at); }

} // namespace

RecordJournal::RecordJournal(QString path)
    : path_(std::move(path))
{
}

RecordJournal::~RecordJournal() = default;

FileStatus RecordJournal::fail(const char* what, int err)
{
    errno_ = err;
    error_ = QString::fromLatin1(what) + QStringLiteral(": ") + QString::fromLocal8Bit(std::strerror(err));
    return FileStatus::Failed;
}

FileStatus RecordJournal::failFrom(RecordFile& file)
{
    errno_ = EIO;
    error_ = file.lastError();
    return FileStatus::Failed;
}

RecordJournal::Found RecordJournal::look()
{
    struct stat st { };
    file_calls::roundTrip();
    if (::lstat(path_.toLocal8Bit().constData(), &st) != 0) {
        if (errno == ENOENT)
            return Found::Nothing;
        fail("lstat", errno);
        return Found::Unusable;
    }
    if (!S_ISREG(st.st_mode)) {
        fail("journal", EINVAL);
        error_ = QStringLiteral("not a regular file");
        return Found::Unusable;
    }
    return Found::Journal;
}

QByteArray RecordJournal::encode(const Saved& saved)
{
    QByteArray out;
    out.reserve(kHeaderBytes + qsizetype(saved.records.size()) * kEntryBytes + kTrailerBytes);
    out.append(kMagic, kMarkBytes);
    append<quint32>(out, kVersion);
    append<quint32>(out, kRecordBytes);
    append<quint64>(out, quint64(saved.length));
    append<quint32>(out, quint32(saved.records.size()));
    for (const auto& [n, bytes] : saved.records) {
        append<quint32>(out, quint32(n));
        out.append(bytes);
    }
    append<quint64>(out, checksum(out.constData(), out.size()));
    out.append(kCompleteMark, kMarkBytes);
    return out;
}

bool RecordJournal::decode(const QByteArray& in, Saved* saved)
{
    if (in.size() < kHeaderBytes + kTrailerBytes || !in.startsWith(QByteArray(kMagic, kMarkBytes))
        || !in.endsWith(QByteArray(kCompleteMark, kMarkBytes)))
        return false;
    if (take<quint32>(in, 8) != kVersion || take<quint32>(in, 12) != quint32(kRecordBytes))
        return false;
    const quint32 count = take<quint32>(in, 24);
    const qsizetype body = kHeaderBytes + qsizetype(count) * kEntryBytes;
    if (count > quint32(RecordFile::kMaxRecordNumber) || in.size() != body + kTrailerBytes)
        return false;
    if (take<quint64>(in, body) != checksum(in.constData(), body))
        return false;
    saved->length = off_t(take<quint64>(in, 16));
    saved->records.clear();
    for (qsizetype at = kHeaderBytes; at < body; at += kEntryBytes) {
        const quint32 n = take<quint32>(in, at);
        if (n < 1 || n > quint32(RecordFile::kMaxRecordNumber))
            return false;
        saved->records.emplace_back(int(n), in.mid(at + 4, kRecordBytes));
    }
    return true;
}

// The folder's entry of the journal made lasting. A file system that cannot
// flush a folder says so with EINVAL; its entries are then as lasting as it
// makes them.
bool RecordJournal::syncFolder()
{
    const QByteArray folder = QFileInfo(path_).absolutePath().toLocal8Bit();
    file_calls::roundTrip();
    const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        fail("open folder", errno);
        return false;
    }
    const int err = disk_steps::flush(fd, true);
    ::close(fd);
    if (err != 0 && err != EINVAL) {
        fail("fsync folder", err);
        return false;
    }
    return true;
}

FileStatus RecordJournal::begin(RecordFile& file, const std::vector<RecordRange>& ranges)
{
    active_ = false;
    saved_ = {};
    if (!file.holdsWholeFile()) {
        error_ = QStringLiteral("a journal needs the exclusive whole-file lock");
        errno_ = 0;
        return FileStatus::Failed;
    }
    if (file.length(&saved_.length) != FileStatus::Ok)
        return failFrom(file);
    const off_t inFile = (saved_.length + kRecordBytes - 1) / kRecordBytes;
    std::set<int> numbers;
    for (const RecordRange& r : ranges)
        for (int n = std::max(r.first, 1); n <= r.last && n <= inFile; ++n)
            numbers.insert(n);
    for (const int n : numbers) {
        QByteArray bytes;
        if (file.read(n, &bytes) != FileStatus::Ok)
            return failFrom(file);
        saved_.records.emplace_back(n, bytes);
    }
    const int err = create(encode(saved_), file.share());
    if (err == EEXIST)
        return fail("create journal", err); // not ours to remove
    if (err != 0 || !syncFolder()) {
        if (err != 0)
            fail("write journal", err);
        // Never followed by a record write: removed again, and harmless
        // should a crash keep it.
        if (disk_steps::take() == 0)
            ::unlink(path_.toLocal8Bit().constData());
        return FileStatus::Failed;
    }
    active_ = true;
    return FileStatus::Ok;
}

// The journal's bytes in a new file with the student file's bits and group,
// flushed: 0 or the error. Whichever copy opens the file next, as whichever
// account, must be able to read a journal left behind, or no copy could use
// the file until an administrator stepped in.
int RecordJournal::create(const QByteArray& journal, const FileShare& share)
{
    if (const int err = disk_steps::take())
        return err;
    if (const int err = disk_steps::faults().refusedWrites)
        return err;
    // A journal already there is hot or someone else's: never written over.
    file_calls::roundTrip();
    const int fd = ::open(
        path_.toLocal8Bit().constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK, 0666);
    if (fd < 0)
        return errno;
    applyShare(fd, share);
    const qsizetype want = disk_steps::faults().shortWrite ? journal.size() / 2 : journal.size();
    qsizetype done = 0;
    int err = 0;
    while (done < want && err == 0) {
        file_calls::roundTrip();
        const ssize_t put = ::write(fd, journal.constData() + done, size_t(want - done));
        if (put > 0)
            done += put;
        else if (put == 0 || errno != EINTR)
            err = put == 0 ? ENOSPC : errno;
    }
    if (err == 0 && done != journal.size())
        err = ENOSPC; // what a full disk does to a write
    if (err == 0)
        err = disk_steps::flush(fd);
    ::close(fd);
    return err;
}

FileStatus RecordJournal::remove()
{
    if (const int err = disk_steps::take())
        return fail("unlink journal", err);
    file_calls::roundTrip();
    if (::unlink(path_.toLocal8Bit().constData()) != 0 && errno != ENOENT)
        return fail("unlink journal", errno);
    // Once the name is gone the change stands; a folder that cannot be
    // flushed only makes it less lasting, so it is no failure here.
    syncFolder();
    error_.clear();
    errno_ = 0;
    return FileStatus::Ok;
}

FileStatus RecordJournal::commit()
{
    if (!active_)
        return FileStatus::Ok;
    const FileStatus status = remove();
    if (status == FileStatus::Ok)
        active_ = false;
    return status;
}

FileStatus RecordJournal::playBack(RecordFile& file, const Saved& saved)
{
    for (const auto& [n, bytes] : saved.records)
        if (file.writeUnflushed(n, bytes) != FileStatus::Ok)
            return failFrom(file);
    if (file.truncate(saved.length) != FileStatus::Ok || file.flush() != FileStatus::Ok)
        return failFrom(file);
    return remove();
}

FileStatus RecordJournal::rollBack(RecordFile& file)
{
    if (!active_)
        return FileStatus::Ok;
    const FileStatus status = playBack(file, saved_);
    if (status == FileStatus::Ok)
        active_ = false;
    return status;
}

FileStatus RecordJournal::readJournal(QByteArray* bytes)
{
    file_calls::roundTrip();
    const int fd = ::open(path_.toLocal8Bit().constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        return fail("open journal", errno);
    struct stat st { };
    if (::fstat(fd, &st) != 0) {
        const int err = errno;
        ::close(fd);
        return fail("stat journal", err);
    }
    if (!S_ISREG(st.st_mode)) {
        ::close(fd);
        fail("journal", EINVAL);
        error_ = QStringLiteral("not a regular file");
        return FileStatus::Failed;
    }
    bytes->resize(qsizetype(st.st_size));
    qsizetype done = 0;
    while (done < bytes->size()) {
        const ssize_t got = ::read(fd, bytes->data() + done, size_t(bytes->size() - done));
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0) {
            const int err = errno;
            ::close(fd);
            return fail("read journal", err);
        }
        if (got == 0)
            break;
        done += got;
    }
    ::close(fd);
    bytes->truncate(done);
    return FileStatus::Ok;
}

FileStatus RecordJournal::recover(RecordFile& file)
{
    if (!file.holdsWholeFile()) {
        error_ = QStringLiteral("a journal is played back under the exclusive whole-file lock only");
        errno_ = 0;
        return FileStatus::Failed;
    }
    QByteArray bytes;
    if (const FileStatus status = readJournal(&bytes); status != FileStatus::Ok)
        return errno_ == ENOENT ? FileStatus::Ok : status; // settled by someone else meanwhile
    Saved saved;
    if (!decode(bytes, &saved))
        return remove(); // never followed by a record write
    return playBack(file, saved);
}

} // namespace platform
