#include "platform/record_journal.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtEndian>
#include <gtest/gtest.h>

#include <functional>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

using platform::FileStatus;
using platform::kRecordBytes;
using platform::RecordFile;
using platform::RecordJournal;
using Kind = platform::RecordFile::LockKind;

namespace {

QByteArray record(char fill) { return QByteArray(kRecordBytes, fill); }

class RecordJournalTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir_.isValid());
        path_ = dir_.filePath(QStringLiteral("records.dat"));
        journalPath_ = dir_.filePath(QStringLiteral("records.jnl"));
        writeFile(path_, kBefore);
        ASSERT_EQ(file_.open(path_), FileStatus::Ok);
        ASSERT_EQ(file_.lockWholeFile(Kind::Exclusive), FileStatus::Ok);
    }

    static void writeFile(const QString& path, const QByteArray& bytes)
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(f.write(bytes), bytes.size());
    }
    static QByteArray readFile(const QString& path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    // A change of records 2 and 4 to 5: record 2 and 4 rewritten, 5 added.
    void change()
    {
        ASSERT_EQ(file_.write(2, record('x')), FileStatus::Ok);
        ASSERT_EQ(file_.write(4, record('y')), FileStatus::Ok);
        ASSERT_EQ(file_.write(5, record('z')), FileStatus::Ok);
    }
    // The journal of that change, as begin() writes it.
    QByteArray journalOfTheChange()
    {
        RecordJournal journal(journalPath_);
        EXPECT_EQ(journal.begin(file_, {{2, 2}, {4, 5}}), FileStatus::Ok);
        return readFile(journalPath_);
    }

    // Three records and a part of a fourth.
    const QByteArray kBefore = record('a') + record('b') + record('c') + QByteArray(100, 'd');
    QTemporaryDir dir_;
    QString path_;
    QString journalPath_;
    RecordFile file_;
};

} // namespace

// The journal holds the file's length and the old bytes of the records in
// the file that the change may write, checked and marked complete; a record
// beyond the end needs none, as cutting the file back restores it.
TEST_F(RecordJournalTest, TheJournalHoldsTheOldLengthAndTheRecordsInTheFile)
{
    const QByteArray j = journalOfTheChange();
    EXPECT_EQ(readFile(path_), kBefore); // beginning changes nothing
    const int entries = 2; // records 2 and 4; 5 lies beyond the end
    const int entry = 4 + kRecordBytes; // the record's number and its bytes
    ASSERT_EQ(j.size(), 28 + entries * entry + 16);
    EXPECT_TRUE(j.startsWith("KVXJRNL1"));
    EXPECT_EQ(qFromLittleEndian<quint32>(j.constData() + 8), 1u); // version
    EXPECT_EQ(qFromLittleEndian<quint32>(j.constData() + 12), quint32(kRecordBytes)); // record size
    EXPECT_EQ(qFromLittleEndian<quint64>(j.constData() + 16), quint64(kBefore.size()));
    EXPECT_EQ(qFromLittleEndian<quint32>(j.constData() + 24), quint32(entries));
    EXPECT_EQ(qFromLittleEndian<quint32>(j.constData() + 28), 2u);
    EXPECT_EQ(j.mid(32, kRecordBytes), record('b'));
    EXPECT_EQ(qFromLittleEndian<quint32>(j.constData() + 28 + entry), 4u);
    EXPECT_EQ(j.mid(32 + entry, kRecordBytes), QByteArray(100, 'd') + QByteArray(kRecordBytes - 100, '\0'));
    EXPECT_TRUE(j.endsWith("COMPLETE"));
}

TEST_F(RecordJournalTest, CommitRemovesTheJournalAndRollBackPutsTheOldBytesBack)
{
    for (const bool commit : {true, false}) {
        SCOPED_TRACE(commit ? "commit" : "roll back");
        writeFile(path_, kBefore);
        RecordJournal journal(journalPath_);
        ASSERT_EQ(journal.begin(file_, {{2, 2}, {4, 5}}), FileStatus::Ok);
        change();
        const QByteArray changed = readFile(path_);
        ASSERT_EQ(changed.size(), 5 * kRecordBytes);
        ASSERT_EQ(commit ? journal.commit() : journal.rollBack(file_), FileStatus::Ok);
        EXPECT_FALSE(journal.active());
        EXPECT_FALSE(QFileInfo::exists(journalPath_));
        EXPECT_EQ(readFile(path_), commit ? changed : kBefore);
    }
}

// A complete journal left behind is played back; any other was never
// followed by a record write and is only removed. Anything but a regular
// file under its name is left alone and refused.
TEST_F(RecordJournalTest, AJournalLeftBehindIsPlayedBackOnlyWhenWhole)
{
    const QByteArray whole = journalOfTheChange();
    QFile::remove(journalPath_);
    QByteArray flipped = whole;
    flipped[40] = char(flipped[40] ^ 1);
    QByteArray otherVersion = whole;
    otherVersion[8] = 2;
    const QString elsewhere = dir_.filePath(QStringLiteral("elsewhere.jnl"));
    struct Case {
        const char* what;
        std::function<void()> make;
        bool playedBack;
        RecordJournal::Found found = RecordJournal::Found::Journal;
    };
    const std::vector<Case> cases = {
        {"whole", [&] { writeFile(journalPath_, whole); }, true},
        {"without its mark", [&] { writeFile(journalPath_, whole.chopped(1)); }, false},
        {"cut in a record", [&] { writeFile(journalPath_, whole.left(100)); }, false},
        {"empty", [&] { writeFile(journalPath_, {}); }, false},
        {"a byte changed", [&] { writeFile(journalPath_, flipped); }, false},
        {"another version", [&] { writeFile(journalPath_, otherVersion); }, false},
        {"a link to a journal",
            [&] {
                writeFile(elsewhere, whole);
                ASSERT_TRUE(QFile::link(elsewhere, journalPath_));
            },
            false, RecordJournal::Found::Unusable},
        {"a folder", [&] { ASSERT_TRUE(QDir().mkdir(journalPath_)); }, false, RecordJournal::Found::Unusable},
        {"a pipe", [&] { ASSERT_EQ(::mkfifo(journalPath_.toLocal8Bit().constData(), 0666), 0); }, false,
            RecordJournal::Found::Unusable},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        writeFile(path_, kBefore);
        change();
        const QByteArray changed = readFile(path_);
        c.make();
        RecordJournal journal(journalPath_);
        ASSERT_EQ(journal.look(), c.found);
        if (c.found == RecordJournal::Found::Journal) {
            EXPECT_EQ(journal.recover(file_), FileStatus::Ok);
            EXPECT_FALSE(QFileInfo::exists(journalPath_));
        } else {
            EXPECT_EQ(journal.recover(file_), FileStatus::Failed);
            EXPECT_TRUE(QFileInfo(journalPath_).isSymLink() || QFileInfo::exists(journalPath_));
            ::unlink(journalPath_.toLocal8Bit().constData());
            ::rmdir(journalPath_.toLocal8Bit().constData());
        }
        EXPECT_EQ(readFile(path_), c.playedBack ? kBefore : changed);
        if (QFileInfo::exists(elsewhere)) {
            EXPECT_EQ(readFile(elsewhere), whole);
            QFile::remove(elsewhere);
        }
    }
    RecordJournal none(journalPath_);
    EXPECT_EQ(none.look(), RecordJournal::Found::Nothing);
}

// A journal that cannot be written whole and flushed refuses the change
// before any record is touched and leaves no journal; one already there is
// never written over.
TEST_F(RecordJournalTest, AJournalThatCannotBeWrittenRefusesTheChange)
{
    struct Row {
        const char* what;
        platform::RecordFileFaults faults;
        platform::PathCause cause;
    };
    using Cause = platform::PathCause;
    const Row rows[] = {
        {"a full disk", {.shortWrite = true}, Cause::DiskFull},
        {"a failed flush", {.failedFlush = true}, Cause::Other},
        {"the write fails", {.failStep = 1}, Cause::DiskFull},
        {"the flush fails", {.failStep = 2}, Cause::DiskFull},
        {"the folder's flush fails", {.failStep = 3}, Cause::DiskFull},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        RecordJournal journal(journalPath_);
        {
            platform::RecordFileFaultScope faults(row.faults);
            EXPECT_EQ(journal.begin(file_, {{1, 3}}), FileStatus::Failed);
        }
        EXPECT_EQ(journal.lastCause(), row.cause);
        EXPECT_FALSE(journal.active());
        EXPECT_FALSE(QFileInfo::exists(journalPath_));
        EXPECT_EQ(readFile(path_), kBefore);
    }
    writeFile(journalPath_, "someone else's");
    RecordJournal journal(journalPath_);
    EXPECT_EQ(journal.begin(file_, {{1, 3}}), FileStatus::Failed);
    EXPECT_EQ(readFile(journalPath_), QByteArray("someone else's"));

    // Without the exclusive whole-file lock there is no journal.
    ASSERT_EQ(file_.lockWholeFile(Kind::Shared), FileStatus::Ok);
    QFile::remove(journalPath_);
    EXPECT_EQ(journal.begin(file_, {{1, 3}}), FileStatus::Failed);
    EXPECT_FALSE(QFileInfo::exists(journalPath_));
}

// A crash while a journal is played back leaves it hot: the next play-back
// finishes the work, whatever step the first one stopped after.
TEST_F(RecordJournalTest, APlayBackStoppedAnywhereIsFinishedByTheNext)
{
    for (int k = 1;; ++k) {
        SCOPED_TRACE(testing::Message() << "stopped after step " << k);
        writeFile(path_, kBefore);
        QFile::remove(journalPath_);
        journalOfTheChange();
        change();
        RecordJournal journal(journalPath_);
        bool stopped;
        {
            platform::RecordFileFaultScope crash({.crashAfterStep = k});
            journal.recover(file_);
            stopped = crash.crashed();
        }
        if (!stopped)
            break;
        if (QFileInfo::exists(journalPath_))
            EXPECT_EQ(journal.recover(file_), FileStatus::Ok);
        EXPECT_FALSE(QFileInfo::exists(journalPath_));
        EXPECT_EQ(readFile(path_), kBefore);
    }
}
