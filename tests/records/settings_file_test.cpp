#include "records/settings_file.h"

#include "records/records_fixture.h"

#include <QFile>

#include <sys/stat.h>

using records_testing::RecordsTest;

namespace {

QString settingsFile(const QString& dataFolder) { return QDir(dataFolder).filePath(QStringLiteral("korvanex.ini")); }

QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void writeAll(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(f.write(bytes), bytes.size());
}

// The message of a Data folder that cannot be made or written: the folder,
// and what to ask of the administrator.
QString unusableFolderMessage(const QString& folder)
{
    return QStringLiteral("De map Data kan niet worden aangemaakt of beschreven:\r") + folder
        + QStringLiteral("\rVraag de beheerder om deze map aan te maken als die er nog niet is,\r"
                         "en om iedereen die met het programma werkt er schrijfrechten op te geven.");
}

} // namespace

TEST(SettingsFile, LinesAreReadWithListInput)
{
    const QString defaultCode = records::SettingsDefaults::teacherCode();
    const struct {
        QByteArray file;
        QString code;
        int mayRegister;
    } cases[] = {
        {"GEHEIM\r\n 1 \r\n", QStringLiteral("GEHEIM"), 1},
        {"\r\n0\r\n", defaultCode, 0},
        {"", defaultCode, 1},
        {"AB,CD\r\n0\r\n", QStringLiteral("AB"), 0},
        {"\"AB,CD\"\r\n 0 \r\n", QStringLiteral("AB,CD"), 0},
        {"\"\"\r\n0\r\n", defaultCode, 0},
        {"   LERAAR  \r\n0\r\n", QStringLiteral("LERAAR"), 0},
        {"\"OPEN\r\n0\r\n", QStringLiteral("OPEN"), 0},
        {"CODE\r\n", QStringLiteral("CODE"), 1},
        {"CODE", QStringLiteral("CODE"), 1},
        {"CODE\r\nja\r\n", QStringLiteral("CODE"), 1},
        {"CODE\r\n\r\n", QStringLiteral("CODE"), 1},
        {"CODE\n2\n", QStringLiteral("CODE"), 2},
        {"Zo\xEB\r\n0\r\n", QStringLiteral("Zoë"), 0},
    };
    for (const auto& c : cases) {
        const records::Settings s = records::parseSettings(c.file);
        EXPECT_EQ(s.teacherCode, c.code) << c.file.toStdString();
        EXPECT_EQ(s.studentsMayRegister, c.mayRegister) << c.file.toStdString();
    }
}

TEST_F(RecordsTest, AMissingSettingsFileIsCreatedWithItsDefaults)
{
    records::Settings s {QString(), 0};
    ASSERT_TRUE(records::runSettingsStep(&s));
    EXPECT_EQ(readAll(settingsFile(dataFolder())), QByteArray("KOPRIS\r\n1\r\n"));
    EXPECT_EQ(s.teacherCode, records::SettingsDefaults::teacherCode());
    EXPECT_EQ(s.studentsMayRegister, 1);
    EXPECT_TRUE(dialogs.shown().empty());
}

TEST_F(RecordsTest, AnExistingSettingsFileIsReadAndLeftAsItIs)
{
    const QByteArray bytes(",rest\r\n0\r\n");
    writeAll(settingsFile(dataFolder()), bytes);
    records::Settings s {QString(), 1};
    ASSERT_TRUE(records::runSettingsStep(&s));
    EXPECT_EQ(s.teacherCode, records::SettingsDefaults::teacherCode());
    EXPECT_EQ(s.studentsMayRegister, 0);
    EXPECT_EQ(readAll(settingsFile(dataFolder())), bytes);
}

TEST_F(RecordsTest, TheTeacherModuleRewritesBothLinesOrNothing)
{
    ASSERT_TRUE(records::writeSettings(QStringLiteral("Zoë"), 1));
    EXPECT_EQ(readAll(settingsFile(dataFolder())), QByteArray("Zo\xEB\r\n 1 \r\n"));
    records::Settings s;
    ASSERT_TRUE(records::runSettingsStep(&s));
    EXPECT_EQ(s.teacherCode, QStringLiteral("Zoë"));

    // A Data folder that takes no new file: the old settings stay.
    const QByteArray before = readAll(settingsFile(dataFolder()));
    ASSERT_EQ(::chmod(dataFolder().toLocal8Bit().constData(), 0555), 0);
    ASSERT_EQ(::chmod(programFolder().toLocal8Bit().constData(), 0755), 0);
    EXPECT_TRUE(records_testing::runWithoutPrivileges([] {
        QString error;
        return !records::writeSettings(QStringLiteral("NIEUW"), 0, &error) && !error.isEmpty();
    }));
    ASSERT_EQ(::chmod(dataFolder().toLocal8Bit().constData(), 0755), 0);
    EXPECT_EQ(readAll(settingsFile(dataFolder())), before);
}

TEST_F(RecordsTest, TheDataFolderComesFromKorvanexDataWhenSet)
{
    EXPECT_EQ(records::dataFolderPath(), dataFolder());
    const QString elsewhere = QDir(programFolder()).filePath(QStringLiteral("shared/klas"));
    qputenv("KORVANEX_DATA", elsewhere.toLocal8Bit());
    EXPECT_EQ(records::dataFolderPath(), elsewhere);
    EXPECT_EQ(records::studentFilePath(), elsewhere + QStringLiteral("/mechdata.dat"));
    ASSERT_TRUE(records::prepareDataFolder());
    EXPECT_TRUE(QFileInfo(elsewhere).isDir());
    records::Settings settings;
    ASSERT_TRUE(records::runSettingsStep(&settings));
    EXPECT_TRUE(QFileInfo::exists(settingsFile(elsewhere)));
    EXPECT_FALSE(QFileInfo::exists(settingsFile(dataFolder())));
    qunsetenv("KORVANEX_DATA");
    EXPECT_TRUE(dialogs.shown().empty());
}

// Where the program was built (a test's program folder is such a folder),
// Data lies beside it and is made when missing.
TEST_F(RecordsTest, AMissingDataFolderIsCreated)
{
    ASSERT_TRUE(platform::ProgramFolder::isBuildFolder());
    ASSERT_TRUE(QDir(dataFolder()).removeRecursively());
    EXPECT_TRUE(records::prepareDataFolder());
    EXPECT_TRUE(QFileInfo(dataFolder()).isDir());
    EXPECT_TRUE(QDir(dataFolder()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).isEmpty());
}

TEST_F(RecordsTest, ADataFolderThatCannotBeMadeIsNamedInAMessage)
{
    // A file where the folder should be: no folder can be made there.
    const QString blocked = QDir(programFolder()).filePath(QStringLiteral("bestand"));
    {
        QFile f(blocked);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    const QString wanted = blocked + QStringLiteral("/Data");
    qputenv("KORVANEX_DATA", wanted.toLocal8Bit());
    EXPECT_FALSE(records::prepareDataFolder());
    records::Settings settings;
    EXPECT_FALSE(records::runSettingsStep(&settings));
    qunsetenv("KORVANEX_DATA");
    ASSERT_EQ(dialogs.shown().size(), 2u);
    for (const auto& box : dialogs.shown())
        EXPECT_EQ(box.text, unusableFolderMessage(wanted));
}

// An installed program (no CMake cache in its folder) never makes a Data
// folder beside itself, not even when the first to start it is root, who may
// write there: the folder would be root's, and every other user would find
// it unwritable. Each user keeps his own, unless KORVANEX_DATA names one.
TEST_F(RecordsTest, AnInstalledProgramNeverMakesADataFolderBesideItself)
{
    ASSERT_TRUE(QFile::remove(QDir(programFolder()).filePath(QStringLiteral("CMakeCache.txt"))));
    ASSERT_TRUE(QDir(dataFolder()).removeRecursively());
    const QString home = QDir(programFolder()).filePath(QStringLiteral("home"));
    ASSERT_TRUE(QDir().mkpath(home));
    ASSERT_EQ(::chmod(home.toLocal8Bit().constData(), 0777), 0);
    ASSERT_EQ(::chmod(programFolder().toLocal8Bit().constData(), 0755), 0);
    const auto startsWithItsOwnFolder = [&] {
        const QString own = platform::ProgramFolder::userDataFolder();
        return own.startsWith(home + u'/') && records::dataFolderPath() == own && records::prepareDataFolder()
            && records::studentFilePath() == own + QStringLiteral("/mechdata.dat") && QFileInfo(own).isDir()
            && dialogs.shown().empty();
    };

    // The first start, by whoever may write the program folder.
    EXPECT_TRUE(startsWithItsOwnFolder());
    EXPECT_FALSE(QFileInfo::exists(dataFolder()));
    // Every other user after him.
    EXPECT_TRUE(records_testing::runWithoutPrivileges(startsWithItsOwnFolder));
    EXPECT_FALSE(QFileInfo::exists(dataFolder()));

    // KORVANEX_DATA goes before the user's own folder.
    const QString shared = QDir(home).filePath(QStringLiteral("gedeeld"));
    qputenv("KORVANEX_DATA", shared.toLocal8Bit());
    EXPECT_TRUE(records_testing::runWithoutPrivileges([&] {
        return records::dataFolderPath() == shared && records::prepareDataFolder() && dialogs.shown().empty();
    }));
    qunsetenv("KORVANEX_DATA");

    // A Data folder the administrator made beside the program is the one
    // meant, for every user, and one he cannot write is named with what to
    // ask of the administrator.
    ASSERT_TRUE(QDir().mkpath(dataFolder()));
    ASSERT_EQ(::chmod(dataFolder().toLocal8Bit().constData(), 0555), 0);
    EXPECT_TRUE(records_testing::runWithoutPrivileges([&] {
        return records::dataFolderPath() == dataFolder() && !records::prepareDataFolder() && dialogs.shown().size() == 1
            && dialogs.shown()[0].text == unusableFolderMessage(dataFolder());
    }));
    ASSERT_EQ(::chmod(dataFolder().toLocal8Bit().constData(), 0777), 0);
    EXPECT_TRUE(records_testing::runWithoutPrivileges(
        [&] { return records::dataFolderPath() == dataFolder() && records::prepareDataFolder(); }));
}

TEST_F(RecordsTest, ADataFolderThatRefusesRecordLocksIsNamedAndNotUsed)
{
    platform::RecordFileFaultScope faults({.refusedLock = true});
    EXPECT_FALSE(records::prepareDataFolder());
    ASSERT_EQ(dialogs.shown().size(), 1u);
    EXPECT_EQ(dialogs.shown()[0].text,
        QStringLiteral("De map Data ondersteunt geen vergrendeling; daardoor kunnen computers\r"
                       "die de map delen elkaars werk overschrijven.\r"
                       "De leraar moet een andere map kiezen:\r")
            + dataFolder());
    EXPECT_EQ(dialogs.shown()[0].style, 16);
    EXPECT_TRUE(QDir(dataFolder()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).isEmpty());
}
