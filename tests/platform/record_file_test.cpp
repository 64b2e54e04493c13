#include "platform/record_file.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sys/stat.h>

using platform::FileStatus;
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

QByteArray record(char fill) { return QByteArray(RecordFile::kRecordBytes, fill); }

} // namespace

TEST_F(RecordFileTest, RecordsLieAtTheirOffsetsAndTheFileGrowsOnWrite)
{
    RecordFile f;
    ASSERT_EQ(f.open(path_), FileStatus::Ok);
    EXPECT_TRUE(QFile::exists(path_));
    ASSERT_EQ(f.write(3, record('c')), FileStatus::Ok);
    EXPECT_EQ(bytes().size(), 3 * 225);
    EXPECT_EQ(bytes().mid(450), record('c'));
    EXPECT_EQ(bytes().left(450), QByteArray(450, '\0'));
    ASSERT_EQ(f.write(1, record('a')), FileStatus::Ok);
    EXPECT_EQ(bytes().left(225), record('a'));

    QByteArray got;
    ASSERT_EQ(f.read(3, &got), FileStatus::Ok);
    EXPECT_EQ(got, record('c'));
    ASSERT_EQ(f.read(9, &got), FileStatus::Ok); // past the end: empty
    EXPECT_EQ(got, QByteArray(225, '\0'));
    EXPECT_EQ(f.write(2, QByteArray(224, 'x')), FileStatus::Failed);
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
    ASSERT_EQ(f.read(2, &got), FileStatus::Ok);
    EXPECT_EQ(got, QByteArray(100, 'b') + QByteArray(125, '\0'));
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

TEST_F(RecordFileTest, AFolderInsteadOfAFileFailsWithoutAWait)
{
    ASSERT_TRUE(QDir(dir_.path()).mkdir(QStringLiteral("records.dat")));
    RecordFile f;
    EXPECT_EQ(f.open(path_), FileStatus::Failed);
    EXPECT_FALSE(f.lastError().isEmpty());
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
