#include "platform/record_file.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <atomic>
#include <fcntl.h>
#include <functional>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <vector>

using platform::FileStatus;
using platform::kRecordBytes;
using platform::RecordFile;
using Kind = platform::RecordFile::LockKind;

namespace {

class RecordFileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir_.isValid());
        path_ = QDir(dir_.path()).filePath(QStringLiteral("records.dat"));
        RecordFile::setLockWaitForTesting(std::chrono::milliseconds(30));
    }
    void TearDown() override { RecordFile::setLockWaitForTesting(std::chrono::milliseconds(0)); }
    QByteArray bytes() const
    {
        QFile f(path_);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    QTemporaryDir dir_;
    QString path_;
};

QByteArray record(char fill) { return QByteArray(kRecordBytes, fill); }

} // namespace

TEST_F(RecordFileTest, RecordsLieAtTheirOffsetsAndTheFileGrowsOnWrite)
{
    RecordFile f;
    ASSERT_EQ(f.open(path_), FileStatus::Ok);
    EXPECT_TRUE(QFile::exists(path_));
    ASSERT_EQ(f.write(3, record('c')), FileStatus::Ok);
    EXPECT_EQ(bytes().size(), 3 * kRecordBytes);
    EXPECT_EQ(bytes().mid(2 * kRecordBytes), record('c'));
    EXPECT_EQ(bytes().left(2 * kRecordBytes), QByteArray(2 * kRecordBytes, '\0'));
    ASSERT_EQ(f.write(1, record('a')), FileStatus::Ok);
    EXPECT_EQ(bytes().left(kRecordBytes), record('a'));

    QByteArray got;
    ASSERT_EQ(f.read(3, &got), FileStatus::Ok);
    EXPECT_EQ(got, record('c'));
    ASSERT_EQ(f.read(9, &got), FileStatus::Ok); // past the end: empty
    EXPECT_EQ(got, QByteArray(kRecordBytes, '\0'));
    EXPECT_EQ(f.write(2, QByteArray(kRecordBytes - 1, 'x')), FileStatus::Failed);
    EXPECT_EQ(f.read(0, &got), FileStatus::Failed);
}

TEST_F(RecordFileTest, OpeningNeverTruncatesAndAShortTailReadsAsNul)
{
    {
        QFile raw(path_);
        ASSERT_TRUE(raw.open(QIODevice::WriteOnly));
        raw.write(record('a') + QByteArray(100, 'b'));
    }
    RecordFile f;
    ASSERT_EQ(f.open(path_), FileStatus::Ok);
    EXPECT_EQ(bytes().size(), 325);
    QByteArray got;
    bool whole = true;
    ASSERT_EQ(f.read(2, &got, &whole), FileStatus::Ok);
    EXPECT_EQ(got, QByteArray(100, 'b') + QByteArray(125, '\0'));
    EXPECT_FALSE(whole); // cut short by the end of the file
    ASSERT_EQ(f.read(1, &got, &whole), FileStatus::Ok);
    EXPECT_TRUE(whole);
    ASSERT_EQ(f.read(3, &got, &whole), FileStatus::Ok);
    EXPECT_FALSE(whole);
}

TEST_F(RecordFileTest, LocksOfTwoOpensExcludeEachOtherAndNeverTouchTheData)
{
    RecordFile a, b;
    ASSERT_EQ(a.open(path_), FileStatus::Ok);
    ASSERT_EQ(b.open(path_), FileStatus::Ok);

    ASSERT_EQ(a.lockRecord(5, Kind::Exclusive), FileStatus::Ok);
    EXPECT_EQ(b.lockRecord(5, Kind::Shared), FileStatus::Busy);
    EXPECT_EQ(b.lockRecord(4, Kind::Exclusive), FileStatus::Ok);
    EXPECT_EQ(b.lockRecord(6, Kind::Exclusive), FileStatus::Ok);
    ASSERT_EQ(a.unlockRecord(5), FileStatus::Ok);
    EXPECT_EQ(b.lockRecord(5, Kind::Exclusive), FileStatus::Ok);

    ASSERT_EQ(a.lockWholeFile(Kind::Shared), FileStatus::Ok);
    EXPECT_EQ(b.lockWholeFile(Kind::Shared), FileStatus::Ok);
    ASSERT_EQ(b.unlockWholeFile(), FileStatus::Ok);
    EXPECT_EQ(b.lockWholeFile(Kind::Exclusive), FileStatus::Busy);
    ASSERT_EQ(a.close(), FileStatus::Ok); // closing drops every lock
    EXPECT_EQ(b.lockWholeFile(Kind::Exclusive), FileStatus::Ok);

    EXPECT_EQ(bytes().size(), 0);
}

namespace {

// Whether another open could lock the byte at `offset` of the file at
// `path` now, as `kind`; the lock is let go at once.
bool byteFree(const QString& path, off_t offset, Kind kind)
{
    const int fd = ::open(path.toLocal8Bit().constData(), O_RDWR | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct flock fl { };
    fl.l_type = kind == Kind::Exclusive ? F_WRLCK : F_RDLCK;
    fl.l_whence = SEEK_SET;
    fl.l_start = offset;
    fl.l_len = 1;
    const bool free = ::fcntl(fd, F_OFD_SETLK, &fl) == 0;
    ::close(fd);
    return free;
}

} // namespace

// A whole-file writer takes the pending byte first: while it holds it (the
// first quarter of its wait), readers of this version stay out, so a stream
// of them cannot keep it out for ever; readers of older copies, which do not know the byte, still come
// in. A reader holds the whole-file byte alone, never the pending byte, and
// a writer that gives up lets go of the pending byte too.
TEST_F(RecordFileTest, AWholeFileWriterThatWaitsKeepsLaterReadersOut)
{
    const off_t whole = RecordFile::kWholeFileLockOffset;
    const off_t pending = RecordFile::kPendingLockOffset;
    RecordFile reader, writer, later;
    ASSERT_EQ(reader.open(path_), FileStatus::Ok);
    ASSERT_EQ(writer.open(path_), FileStatus::Ok);
    ASSERT_EQ(later.open(path_), FileStatus::Ok);

    ASSERT_EQ(reader.lockWholeFile(Kind::Shared), FileStatus::Ok);
    EXPECT_FALSE(byteFree(path_, whole, Kind::Exclusive));
    EXPECT_TRUE(byteFree(path_, pending, Kind::Exclusive));
    EXPECT_EQ(writer.lockWholeFile(Kind::Exclusive), FileStatus::Busy);
    EXPECT_TRUE(byteFree(path_, pending, Kind::Exclusive)); // given up: not kept while the user is asked
    ASSERT_EQ(reader.unlockWholeFile(), FileStatus::Ok);

    {
        // A writer waiting for the whole-file byte holds the pending byte.
        const int waiting = ::open(path_.toLocal8Bit().constData(), O_RDWR | O_CLOEXEC);
        ASSERT_GE(waiting, 0);
        struct flock fl { };
        fl.l_type = F_WRLCK;
        fl.l_whence = SEEK_SET;
        fl.l_start = pending;
        fl.l_len = 1;
        ASSERT_EQ(::fcntl(waiting, F_OFD_SETLK, &fl), 0);
        EXPECT_EQ(later.lockWholeFile(Kind::Shared), FileStatus::Busy);
        EXPECT_EQ(writer.lockWholeFile(Kind::Exclusive), FileStatus::Busy);
        EXPECT_EQ(later.lockWholeFileAsOlderCopies(Kind::Shared), FileStatus::Ok);
        ASSERT_EQ(later.unlockWholeFile(), FileStatus::Ok);
        ::close(waiting);
    }

    ASSERT_EQ(writer.lockWholeFile(Kind::Exclusive), FileStatus::Ok);
    EXPECT_TRUE(writer.holdsWholeFile());
    EXPECT_FALSE(byteFree(path_, whole, Kind::Shared));
    EXPECT_FALSE(byteFree(path_, pending, Kind::Shared));
    EXPECT_EQ(later.lockWholeFileAsOlderCopies(Kind::Shared), FileStatus::Busy);
    ASSERT_EQ(writer.unlockWholeFile(), FileStatus::Ok);
    EXPECT_FALSE(writer.holdsWholeFile());
    EXPECT_TRUE(byteFree(path_, whole, Kind::Exclusive));
    EXPECT_TRUE(byteFree(path_, pending, Kind::Exclusive));
    EXPECT_EQ(bytes().size(), 0);
}

namespace {

// Whether another open holds a lock on the byte at `offset`: only looked
// at through `fd`, nothing taken.
bool byteHeld(int fd, off_t offset)
{
    struct flock fl { };
    fl.l_type = F_WRLCK;
    fl.l_whence = SEEK_SET;
    fl.l_start = offset;
    fl.l_len = 1;
    return ::fcntl(fd, F_OFD_GETLK, &fl) == 0 && fl.l_type != F_UNLCK;
}

} // namespace

// Readers of older copies, who do not know the pending byte, hold the
// whole-file byte shared without a break and keep a whole-file writer of
// this version out for its whole wait, and again each time its user tries
// again at once. A reader of this version that comes while that writer
// waits, after it took the pending byte, is not kept out to the end of its
// own wait: the writer lets the pending byte go long before. Once the older
// readers are gone the writer has the file.
TEST_F(RecordFileTest, AReaderThatComesWhileAWriterWaitsNeverWaitsOutThatWait)
{
    RecordFile::setLockWaitForTesting(std::chrono::milliseconds(400));
    const struct {
        const char* what;
        bool triesAgainAtOnce;
    } writers[] = {
        {"a writer that waits once", false},
        {"a writer whose user tries again at once", true},
    };
    for (const auto& w : writers) {
        SCOPED_TRACE(w.what);
        RecordFile older, writer, reader;
        ASSERT_EQ(older.open(path_), FileStatus::Ok);
        ASSERT_EQ(writer.open(path_), FileStatus::Ok);
        ASSERT_EQ(reader.open(path_), FileStatus::Ok);
        ASSERT_EQ(older.lockWholeFileAsOlderCopies(Kind::Shared), FileStatus::Ok);
        FileStatus written = FileStatus::Failed;
        std::thread writing([&] {
            do
                written = writer.lockWholeFile(Kind::Exclusive);
            while (written == FileStatus::Busy && w.triesAgainAtOnce);
        });
        const int looking = ::open(path_.toLocal8Bit().constData(), O_RDWR | O_CLOEXEC);
        ASSERT_GE(looking, 0);
        while (!byteHeld(looking, RecordFile::kPendingLockOffset))
            std::this_thread::yield();
        ::close(looking);

        EXPECT_EQ(reader.lockWholeFile(Kind::Shared), FileStatus::Ok);
        ASSERT_EQ(reader.close(), FileStatus::Ok);
        ASSERT_EQ(older.close(), FileStatus::Ok);
        writing.join();
        EXPECT_EQ(written, FileStatus::Ok);
        EXPECT_TRUE(writer.holdsWholeFile());
    }
}

// Past the first quarter of its wait a whole-file writer no longer holds
// the pending byte: readers of this version come in beside the older
// readers that keep it out. Each holds the file for a moment only, so once
// the older readers are gone the writer still gets in against a steady
// stream of them, one after the other, none of them kept out.
TEST_F(RecordFileTest, AfterTheQuarterAWriterStillGetsInAgainstAStreamOfThisVersionsReaders)
{
    RecordFile::setLockWaitForTesting(std::chrono::milliseconds(1000));
    RecordFile older, writer;
    ASSERT_EQ(older.open(path_), FileStatus::Ok);
    ASSERT_EQ(writer.open(path_), FileStatus::Ok);
    ASSERT_EQ(older.lockWholeFileAsOlderCopies(Kind::Shared), FileStatus::Ok);
    FileStatus written = FileStatus::Failed;
    bool held = false;
    std::atomic<bool> done {false};
    std::thread writing([&] {
        written = writer.lockWholeFile(Kind::Exclusive);
        held = writer.holdsWholeFile();
        writer.close();
        done = true;
    });
    // The writer holds the pending byte, then lets it go at the quarter.
    const int looking = ::open(path_.toLocal8Bit().constData(), O_RDWR | O_CLOEXEC);
    ASSERT_GE(looking, 0);
    while (!done && !byteHeld(looking, RecordFile::kPendingLockOffset))
        std::this_thread::yield();
    while (!done && byteHeld(looking, RecordFile::kPendingLockOffset))
        std::this_thread::yield();
    ::close(looking);

    std::atomic<int> readsIn {0}, keptOut {0};
    std::thread stream([&] {
        while (!done) {
            RecordFile reader;
            QByteArray bytes;
            if (reader.open(path_) == FileStatus::Ok && reader.lockWholeFile(Kind::Shared) == FileStatus::Ok
                && reader.readRecords(1, 30, &bytes) == FileStatus::Ok)
                ++readsIn;
            else
                ++keptOut;
        }
    });
    while (!done && readsIn == 0)
        std::this_thread::yield();
    ASSERT_EQ(older.close(), FileStatus::Ok);
    writing.join();
    stream.join();
    EXPECT_GT(readsIn, 0); // beside the older reader, while the writer waited
    EXPECT_EQ(keptOut, 0);
    EXPECT_EQ(written, FileStatus::Ok);
    EXPECT_TRUE(held);
}

// An unlock of the pending byte that a network lock manager fails, at the
// quarter, may leave the byte held, keeping this version's readers out: the
// writer answers Failed at once, trying no lock after it, for its caller to
// close the file, which lets every lock go. A writer that let the byte go at
// the quarter holds nothing of it when it gives up: it lets nothing go again,
// so no failure there can turn its Busy, and with it the retry question, into
// Failed. The fault seam's second unlock is the one such a writer would make.
TEST_F(RecordFileTest, APendingByteThatCannotBeLetGoFailsTheWriterAtOnce)
{
    const struct {
        const char* what;
        int failedUnlock; // of the writer's unlocks
        FileStatus answer;
        long lockCalls; // the writer's lock and unlock calls
    } rows[] = {
        {"at the quarter", 1, FileStatus::Failed, 3},
        {"on giving up, the byte let go at the quarter", 2, FileStatus::Busy, 4},
        {"no unlock fails", 0, FileStatus::Busy, 4},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        RecordFile older, writer;
        ASSERT_EQ(older.open(path_), FileStatus::Ok);
        ASSERT_EQ(writer.open(path_), FileStatus::Ok);
        ASSERT_EQ(older.lockWholeFileAsOlderCopies(Kind::Shared), FileStatus::Ok);
        const long before = platform::recordFileUse().locks;
        {
            platform::RecordFileFaultScope faults({.failedUnlock = row.failedUnlock});
            EXPECT_EQ(writer.lockWholeFile(Kind::Exclusive), row.answer);
        }
        EXPECT_EQ(platform::recordFileUse().locks - before, row.lockCalls);
        if (row.answer == FileStatus::Failed) {
            EXPECT_TRUE(writer.lastError().startsWith(QStringLiteral("unlock: "))) << writer.lastError().toStdString();
        } else {
            // Kept out, it holds nothing while the user is asked.
            EXPECT_FALSE(writer.holdsWholeFile());
            EXPECT_TRUE(byteFree(path_, RecordFile::kPendingLockOffset, Kind::Exclusive));
        }
        ASSERT_EQ(writer.close(), FileStatus::Ok);
        EXPECT_TRUE(byteFree(path_, RecordFile::kPendingLockOffset, Kind::Exclusive));
    }
}

// Both opens, for writing and read-only, refuse what is not a regular file
// at once: a pipe with no writer would otherwise hold a read-only open up.
TEST_F(RecordFileTest, AFolderOrAPipeInsteadOfAFileFailsWithoutAWait)
{
    const QByteArray name = path_.toLocal8Bit();
    const struct {
        const char* what;
        std::function<void()> make;
    } places[] = {
        {"a folder", [&] { ASSERT_TRUE(QDir(dir_.path()).mkdir(QStringLiteral("records.dat"))); }},
        {"a pipe", [&] { ASSERT_EQ(::mkfifo(name.constData(), 0600), 0); }},
    };
    for (const auto& place : places) {
        SCOPED_TRACE(place.what);
        QFile::remove(path_);
        QDir(dir_.path()).rmdir(QStringLiteral("records.dat"));
        place.make();
        RecordFile writing;
        EXPECT_EQ(writing.open(path_), FileStatus::Failed);
        EXPECT_FALSE(writing.isOpen());
        EXPECT_FALSE(writing.lastError().isEmpty());
        RecordFile reading;
        EXPECT_EQ(reading.openReadOnly(path_), FileStatus::Failed);
        EXPECT_FALSE(reading.isOpen());
        EXPECT_FALSE(reading.lastError().isEmpty());
    }
}

TEST_F(RecordFileTest, AReadOnlyOpenNeverCreatesNorWritesAndKnowsItsFile)
{
    RecordFile missing;
    EXPECT_EQ(missing.openReadOnly(path_), FileStatus::Failed);
    EXPECT_FALSE(QFile::exists(path_));

    {
        QFile f(path_);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(record('a') + record('b'));
    }
    const QString link = QDir(dir_.path()).filePath(QStringLiteral("link.dat"));
    ASSERT_TRUE(QFile::link(path_, link));
    RecordFile file;
    ASSERT_EQ(file.openReadOnly(link), FileStatus::Ok);
    QByteArray got;
    ASSERT_EQ(file.read(2, &got), FileStatus::Ok);
    EXPECT_EQ(got, record('b'));
    EXPECT_EQ(file.write(1, record('c')), FileStatus::Failed);
    EXPECT_EQ(bytes(), record('a') + record('b'));
    EXPECT_TRUE(file.identity().valid);
    EXPECT_EQ(file.identity(), platform::fileIdentity(path_));
    EXPECT_NE(file.identity(), platform::fileIdentity(dir_.path()));
}

TEST_F(RecordFileTest, AShortWriteAFailedFlushOrARefusedLockIsReportedAndLeavesTheFileWhole)
{
    struct Row {
        const char* what;
        platform::RecordFileFaults faults;
        int record;
        bool wholeFile; // the exclusive whole-file lock, else the record's own
        QString error; // how lastError() begins
        QByteArray tailAfter; // what follows the old bytes afterwards
    };
    const std::vector<Row> rows {
        {"short write over a record", {.shortWrite = true}, 2, false, "write", {}},
        {"short write of a new record", {.shortWrite = true}, 5, true, "write", {}},
        // Under a record lock another copy may have grown the file: it keeps
        // its length, and the tail reads as the empty record it was.
        {"short write of a new record, record lock", {.shortWrite = true}, 4, false, "write",
            QByteArray(kRecordBytes / 2, '\0')},
        {"failed flush over a record", {.failedFlush = true}, 2, false, "fdatasync", {}},
        {"failed flush of a new record", {.failedFlush = true}, 4, true, "fdatasync", {}},
        {"refused record lock", {.refusedLock = true}, 2, false, "lock", {}},
        {"refused whole-file lock", {.refusedLock = true}, 2, true, "lock", {}},
    };
    const QByteArray before = record('a') + record('b') + record('c');
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        {
            QFile raw(path_);
            ASSERT_TRUE(raw.open(QIODevice::WriteOnly | QIODevice::Truncate));
            ASSERT_EQ(raw.write(before), before.size());
        }
        RecordFile f;
        ASSERT_EQ(f.open(path_), FileStatus::Ok);
        const auto lock = [&] {
            return row.wholeFile ? f.lockWholeFile(Kind::Exclusive) : f.lockRecord(row.record, Kind::Exclusive);
        };
        FileStatus status;
        {
            platform::RecordFileFaultScope faults(row.faults);
            status = lock();
            if (status == FileStatus::Ok)
                status = f.write(row.record, record('x'));
        }
        EXPECT_EQ(status, FileStatus::Failed);
        EXPECT_TRUE(f.lastError().startsWith(row.error + QStringLiteral(": "))) << f.lastError().toStdString();
        EXPECT_FALSE(f.lastError().contains(QStringLiteral("put back")));
        EXPECT_EQ(bytes(), before + row.tailAfter);

        // Once the fault is gone the same open writes as ever.
        ASSERT_EQ(lock(), FileStatus::Ok);
        ASSERT_EQ(f.write(row.record, record('x')), FileStatus::Ok);
        QByteArray got;
        ASSERT_EQ(f.read(row.record, &got), FileStatus::Ok);
        EXPECT_EQ(got, record('x'));
    }
}

// A program killed during its trial of the Data folder leaves its hidden
// trial file there. The next start removes it once it is an hour old; a
// younger one may be another computer's trial under way and stays, and so
// does every other file.
TEST(FolderTrialTest, AStaleTrialFileIsRemovedAtTheNextTrial)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QDateTime now = QDateTime::currentDateTimeUtc();
    struct Planted {
        QString name;
        qint64 ageSeconds;
        bool stays;
    };
    const std::vector<Planted> planted = {
        {QStringLiteral(".korvanex-aB3xY9"), 2 * 60 * 60, false}, // left by a kill
        {QStringLiteral(".korvanex-Qw12Zz"), 61 * 60, false},
        {QStringLiteral(".korvanex-n0w000"), 5, true}, // a trial under way
        {QStringLiteral("mechdata.dat"), 2 * 60 * 60, true},
        {QStringLiteral("korvanex.ini"), 2 * 60 * 60, true},
        {QStringLiteral(".korvanex-toolong1"), 2 * 60 * 60, true},
        {QStringLiteral(".korvanex-short"), 2 * 60 * 60, true},
        {QStringLiteral(".KORVANEX-AB3XY9"), 2 * 60 * 60, false}, // as a shared folder may show it
    };
    for (const Planted& p : planted) {
        QFile f(dir.filePath(p.name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("x");
        f.flush(); // before the time is set, which the write would move on
        ASSERT_TRUE(f.setFileTime(now.addSecs(-p.ageSeconds), QFileDevice::FileModificationTime));
    }

    EXPECT_EQ(platform::tryFolder(dir.path()), platform::FolderTrial::Usable);

    for (const Planted& p : planted) {
        SCOPED_TRACE(p.name.toStdString());
        EXPECT_EQ(QFile::exists(dir.filePath(p.name)), p.stays);
    }
    // And the trial leaves nothing of its own.
    const QStringList left = QDir(dir.path()).entryList(QDir::Files | QDir::Hidden);
    EXPECT_EQ(left.size(), 5) << left.join(u' ').toStdString();
}
