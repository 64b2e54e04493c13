// One Data folder for every account of a computer, or of several: the files
// the program makes there are as writable as the folder is, whatever the
// umask of the account that made them; a journal left behind can be played
// back by any other account; and an account that may not write the student
// file is told so at the start.
#include "records/class_blocks.h"
#include "records/class_table.h"
#include "records/records_fixture.h"
#include "records/settings_file.h"
#include "records/student_file.h"

#include <QFileInfo>

#include <sys/stat.h>
#include <unistd.h>

using records::AddResult;
using records::FileResult;
using records_testing::classBlock;
using records_testing::runWithoutPrivileges;

namespace {

// The program runs under another umask while it lives.
class UmaskScope {
public:
    explicit UmaskScope(mode_t mask)
        : old_(::umask(mask))
    {
    }
    ~UmaskScope() { ::umask(old_); }
    UmaskScope(const UmaskScope&) = delete;
    UmaskScope& operator=(const UmaskScope&) = delete;

private:
    mode_t old_;
};

struct stat statOf(const QString& path)
{
    struct stat st { };
    EXPECT_EQ(::stat(path.toLocal8Bit().constData(), &st), 0) << path.toStdString();
    return st;
}

mode_t modeOf(const QString& path) { return statOf(path).st_mode & 07777; }

bool asRoot() { return ::geteuid() == 0; }

// The group another account of the tests belongs to (runWithoutPrivileges);
// without root the tests' own, the only one a folder can be given.
gid_t sharedGroup() { return asRoot() ? gid_t(65534) : ::getegid(); }

const records::PupilNames kAnn {QStringLiteral("Ann"), {}, QStringLiteral("Smit")};
const records::PupilNames kBob {QStringLiteral("Bob"), {}, QStringLiteral("Vos")};

} // namespace

class SharedDataTest : public records_testing::RecordsTest {
protected:
    void SetUp() override
    {
        RecordsTest::SetUp();
        // Another account reaches the Data folder through the program folder.
        ASSERT_EQ(::chmod(programFolder().toLocal8Bit().constData(), 0755), 0);
    }
    QString settingsFile() const { return QDir(dataFolder()).filePath(QStringLiteral("korvanex.ini")); }
    QString journalFile() const { return QDir(dataFolder()).filePath(QStringLiteral("mechdata.jnl")); }

    // An empty Data folder that lets `mode` and belongs to `group`.
    void shareDataFolder(mode_t mode, gid_t group)
    {
        ASSERT_TRUE(QDir(dataFolder()).removeRecursively());
        ASSERT_TRUE(QDir().mkpath(dataFolder()));
        const QByteArray folder = dataFolder().toLocal8Bit();
        ASSERT_EQ(::chown(folder.constData(), uid_t(-1), group), 0);
        ASSERT_EQ(::chmod(folder.constData(), mode), 0);
    }
    // The first start of the first account: the settings file and the
    // student file made, with two classes.
    void firstStart()
    {
        records::Settings settings;
        ASSERT_TRUE(records::prepareDataFolder());
        ASSERT_TRUE(records::runSettingsStep(&settings));
        ASSERT_EQ(records::addClass(QStringLiteral("1A"), kAnn).kind, AddResult::Added);
        ASSERT_EQ(records::addClass(QStringLiteral("2B"), kBob).kind, AddResult::Added);
    }
    // A delete of class 1 stopped dead halfway: its journal stays behind.
    // What the stopped program showed is gone with it.
    void leaveHalfDoneChange()
    {
        {
            platform::RecordFileFaultScope crash({.crashAfterStep = 20});
            records::deleteClass({1, QStringLiteral("#1A       ")});
        }
        ASSERT_TRUE(QFileInfo::exists(journalFile()));
        dialogs = {};
    }
    // What another account, with its own umask, does at its start and after.
    bool anotherAccountWorks(mode_t mask)
    {
        ::umask(mask);
        records::Settings settings;
        return records::prepareDataFolder() && records::runSettingsStep(&settings)
            && records::LoadClassTable() == FileResult::Ok && records::classTable().count == 2
            && !QFileInfo::exists(journalFile())
            && records::addPupilToClass({1, QStringLiteral("#1A")}, kBob).kind == AddResult::Added
            && records::writeSettings(QStringLiteral("NIEUW"), 1) && records::runSettingsStep(&settings)
            && settings.teacherCode == QStringLiteral("NIEUW") && dialogs.shown().empty();
    }
};

TEST_F(SharedDataTest, FilesMadeUnderAnyUmaskAreAsWritableAsTheFolder)
{
    const struct {
        const char* what;
        mode_t folder;
        mode_t umask;
        mode_t files;
    } cases[] = {
        {"everyone may write, umask 022", 0777, 022, 0666},
        {"everyone may write, umask 077", 0777, 077, 0666},
        {"the group may write, umask 022", 02775, 022, 0664},
        {"the group may write, umask 077", 02770, 077, 0660},
        {"the group may write, no setgid bit", 0770, 077, 0660},
        {"only the owner writes, umask 022", 0755, 022, 0644},
        {"only the owner writes, umask 077", 0700, 077, 0600},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        shareDataFolder(c.folder, sharedGroup());
        UmaskScope mask(c.umask);
        firstStart();
        const QByteArray before = studentFileBytes();
        for (const QString& path : {studentFile(), settingsFile()}) {
            SCOPED_TRACE(path.toStdString());
            EXPECT_EQ(modeOf(path), c.files);
            if (c.folder & S_IWGRP)
                EXPECT_EQ(statOf(path).st_gid, sharedGroup());
        }
        // The teacher's new code is written anew: as writable as before.
        ASSERT_TRUE(records::writeSettings(QStringLiteral("NIEUW"), 1));
        EXPECT_EQ(modeOf(settingsFile()), c.files);

        // The journal a change leaves behind takes the student file's
        // bits and group, also when an administrator set them.
        for (const mode_t set : {c.files, mode_t(0664)}) {
            writeStudentFile(before);
            ASSERT_EQ(::chmod(studentFile().toLocal8Bit().constData(), set), 0);
            leaveHalfDoneChange();
            EXPECT_EQ(modeOf(journalFile()), set);
            EXPECT_EQ(statOf(journalFile()).st_gid, statOf(studentFile()).st_gid);
            ASSERT_EQ(records::LoadClassTable(), FileResult::Ok); // played back
            EXPECT_EQ(studentFileBytes(), before);
        }
        EXPECT_TRUE(dialogs.shown().empty());
    }
}

// The first account runs with a umask of 077 and even leaves a change half
// done; another account, with a umask of its own, then starts, plays the
// journal back and writes the student file and the settings file.
TEST_F(SharedDataTest, AnotherAccountWritesWhatTheFirstMadeAndPlaysItsJournalBack)
{
    if (!asRoot())
        GTEST_SKIP() << "a second account needs root to switch to it";
    const struct {
        const char* what;
        mode_t folder;
        bool administratorSetTheFile; // the student file made 0666 before the first start
    } cases[] = {
        {"a folder for everyone", 0777, false},
        {"a folder of the group, setgid", 02770, false},
        {"a student file the administrator opened up", 0777, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        shareDataFolder(c.folder, sharedGroup());
        if (c.administratorSetTheFile) {
            writeStudentFile(QByteArray());
            ASSERT_EQ(::chmod(studentFile().toLocal8Bit().constData(), 0666), 0);
        }
        {
            UmaskScope mask(077);
            firstStart();
            leaveHalfDoneChange();
        }
        EXPECT_TRUE(runWithoutPrivileges([&] { return anotherAccountWorks(022); }));
        EXPECT_EQ(recordAt(2).firstName.trimmed(), QStringLiteral("Bob"));
        EXPECT_FALSE(QFileInfo::exists(journalFile()));
    }
}

// A journal left by an older build that made it as any new file, with only
// the bits its account's umask left (here 0600): another account cannot read
// it, so it cannot settle it and may not use the student file, and is told
// so, the journal named with its cause, until the administrator gives the
// journal the student file's bits; the next start then settles it.
TEST_F(SharedDataTest, AJournalAnotherAccountCannotReadStopsItUntilTheAdministratorOpensItUp)
{
    if (!asRoot())
        GTEST_SKIP() << "a second account needs root to switch to it";
    shareDataFolder(0777, sharedGroup());
    {
        UmaskScope mask(022);
        firstStart();
        leaveHalfDoneChange();
    }
    ASSERT_EQ(::chmod(journalFile().toLocal8Bit().constData(), 0600), 0);
    const QString expected = QStringLiteral("Het leerlingbestand kan niet worden gebruikt.\r\nBestand: ") + journalFile()
        + QStringLiteral("\r\nOorzaak: geen toegang\r\n\r\n"
                         "Vraag de beheerder om iedereen die met het programma werkt\r\n"
                         "lees- en schrijfrechten op de map Data en de bestanden erin te geven.");
    const QByteArray halfDone = studentFileBytes();
    EXPECT_TRUE(runWithoutPrivileges([&] {
        return records::LoadClassTable() != FileResult::Ok && dialogs.shown().size() == 1
            && dialogs.shown()[0].text == expected;
    }));
    EXPECT_EQ(studentFileBytes(), halfDone);
    EXPECT_TRUE(QFileInfo::exists(journalFile()));

    dialogs = {};
    ASSERT_EQ(::chmod(journalFile().toLocal8Bit().constData(), 0666), 0);
    EXPECT_TRUE(runWithoutPrivileges([&] { return anotherAccountWorks(022); }));
    EXPECT_EQ(recordAt(2).firstName.trimmed(), QStringLiteral("Bob"));
    EXPECT_FALSE(QFileInfo::exists(journalFile()));
}

// A student file this account may read but not write (made before by an
// account with another umask, or set so by hand) is named at the start with
// why and what the administrator must do, not at the first pupil's result.
// Only a file whose permissions let nobody write it is read-only; one that
// others may write is this account's lack of rights.
TEST_F(SharedDataTest, AStudentFileThisAccountCannotWriteIsNamedAtTheStart)
{
    shareDataFolder(0777, sharedGroup());
    writeStudentFile(classBlock(QStringLiteral("#1A"), {QStringLiteral("Ann")}));
    const QByteArray bytes = studentFileBytes();
    const struct {
        const char* what;
        mode_t mode;
        const char* cause;
    } files[] = {
        {"marked read-only", 0444, "alleen-lezen"},
        // Its group may write it; this account is its owner (or, as root,
        // another account), whose bits forbid it.
        {"writable for others only", 0464, "geen schrijfrechten voor deze gebruiker"},
    };
    for (const auto& f : files) {
        SCOPED_TRACE(f.what);
        dialogs = {};
        ASSERT_EQ(::chmod(studentFile().toLocal8Bit().constData(), f.mode), 0);
        const QString expected = QStringLiteral("Het leerlingbestand kan niet worden gebruikt.\r\nBestand: ")
            + studentFile() + QStringLiteral("\r\nOorzaak: ") + QString::fromUtf8(f.cause)
            + QStringLiteral("\r\n\r\n"
                             "Vraag de beheerder om iedereen die met het programma werkt\r\n"
                             "lees- en schrijfrechten op dit bestand te geven.\r\n"
                             "Het programma stopt nu.");
        EXPECT_TRUE(runWithoutPrivileges([&] {
            return !records::prepareDataFolder() && dialogs.shown().size() == 1 && dialogs.shown()[0].text == expected
                && dialogs.shown()[0].style == 16;
        }));
        EXPECT_EQ(studentFileBytes(), bytes);
    }

    // Once the administrator has opened it up, the same account starts.
    dialogs = {};
    ASSERT_EQ(::chmod(studentFile().toLocal8Bit().constData(), 0666), 0);
    EXPECT_TRUE(runWithoutPrivileges([&] { return records::prepareDataFolder() && dialogs.shown().empty(); }));
}
