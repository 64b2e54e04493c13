#include "records/settings_file.h"

#include "records/listed_row.h"
#include "records/records_fixture.h"
#include "records/student_file.h"

#include <QFile>

#include <functional>
#include <optional>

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
// why, what to ask of the administrator, and at the start that the program
// stops.
QString unusableFolderMessage(const QString& folder, const QString& causeAndAdvice, bool stops = true)
{
    return QStringLiteral("De map Data kan niet worden aangemaakt of beschreven:\r\n") + folder
        + QStringLiteral("\r\nOorzaak: ") + causeAndAdvice
        + (stops ? QStringLiteral("\r\nHet programma stopt nu.") : QString());
}

const QString kNotAFolder = QStringLiteral("een deel van dit pad is een bestand en geen map\r\n"
                                           "Vraag de beheerder om dat bestand te vervangen door een map,\r\n"
                                           "of om met KORVANEX_DATA een andere map te kiezen.");
const QString kNoWriteRights = QStringLiteral("geen schrijfrechten voor deze gebruiker\r\n"
                                              "Vraag de beheerder om iedereen die met het programma werkt\r\n"
                                              "lees- en schrijfrechten op deze map te geven.");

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
    EXPECT_EQ(dialogs.shown()[0].text.toStdString(), unusableFolderMessage(wanted, kNotAFolder).toStdString());
    // The settings step's program goes on, with the settings it has.
    EXPECT_EQ(dialogs.shown()[1].text.toStdString(), unusableFolderMessage(wanted, kNotAFolder, false).toStdString());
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
            && dialogs.shown()[0].text == unusableFolderMessage(dataFolder(), kNoWriteRights);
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
        QStringLiteral("De map Data ondersteunt geen bestandsvergrendeling:\r\n") + dataFolder()
            + QStringLiteral("\r\nComputers die deze map delen, kunnen daardoor elkaars werk overschrijven.\r\n"
                             "Vraag de beheerder om de map op een schijf met bestandsvergrendeling te zetten\r\n"
                             "(zie de handleiding), of om met KORVANEX_DATA een andere map te kiezen.\r\n"
                             "Het programma stopt nu."));
    EXPECT_EQ(dialogs.shown()[0].style, 16);
    EXPECT_TRUE(QDir(dataFolder()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).isEmpty());
}

// Each cause that keeps the Data folder or the student file from being
// written is named, each with its own fix: a file system mounted read-only
// (rights would not help there), an account without write permission, a
// missing folder whose parent may not be written, and, in the middle of a
// session, a file system that mounted read-only or stopped taking record
// locks, named as the start names it. The system's refusals come from the
// fault seam, so that they hold when the tests run as root too; nothing is
// made or written.
TEST_F(RecordsTest, EveryCauseOfAStopIsNamedWithItsOwnFix)
{
    const QString readOnlyDisk = QStringLiteral("de schijf is alleen-lezen gekoppeld\r\n"
                                                "Vraag de beheerder om de schijf met schrijfrechten te koppelen.");
    const QString cannotBeMade
        = QStringLiteral("geen schrijfrechten op de bovenliggende map\r\n"
                         "Vraag de beheerder om deze map aan te maken en iedereen die met het programma werkt\r\n"
                         "er lees- en schrijfrechten op te geven.\r\n"
                         "Staat de map op een netwerkschijf, dan moet die schijf gekoppeld zijn.");
    const QString studentFile = QDir(dataFolder()).filePath(QStringLiteral("mechdata.dat"));
    const auto fileMessage = [&](const char* causeAndAdvice) {
        return QStringLiteral("Het leerlingbestand kan niet worden gebruikt.\r\nBestand: ") + studentFile
            + QStringLiteral("\r\nOorzaak: ") + QString::fromUtf8(causeAndAdvice);
    };
    const struct {
        const char* what;
        platform::RecordFileFaults faults;
        bool folderThere;
        bool atStart; // else a pupil's change in a session
        QString message;
    } rows[] = {
        {"a read-only file system", {.refusedWrites = EROFS}, true, true,
            unusableFolderMessage(dataFolder(), readOnlyDisk)},
        {"a read-only file system without the folder", {.refusedWrites = EROFS}, false, true,
            unusableFolderMessage(dataFolder(), readOnlyDisk)},
        {"a folder this account may not write", {.refusedWrites = EACCES}, true, true,
            unusableFolderMessage(dataFolder(), kNoWriteRights)},
        {"a parent folder this account may not write", {.refusedWrites = EACCES}, false, true,
            unusableFolderMessage(dataFolder(), cannotBeMade)},
        {"record locks refused in a session", {.refusedLock = true}, true, false,
            fileMessage("de map Data ondersteunt geen bestandsvergrendeling\r\n\r\n"
                        "Computers die deze map delen, kunnen daardoor elkaars werk overschrijven.\r\n"
                        "Vraag de beheerder om de map op een schijf met bestandsvergrendeling te zetten\r\n"
                        "(zie de handleiding), of om met KORVANEX_DATA een andere map te kiezen.")},
        {"a file system mounted read-only in a session", {.refusedWrites = EROFS}, true, false,
            fileMessage("de schijf is alleen-lezen gekoppeld\r\n\r\n"
                        "Vraag de beheerder om de schijf met schrijfrechten te koppelen.")},
    };
    const QByteArray bytes = records_testing::classBlock(QStringLiteral("#1A"), {QStringLiteral("Ann")});
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        ASSERT_TRUE(QDir(dataFolder()).removeRecursively());
        if (row.folderThere) {
            ASSERT_TRUE(QDir().mkpath(dataFolder()));
            writeStudentFile(bytes);
        }
        dialogs = {};
        {
            platform::RecordFileFaultScope faults(row.faults);
            if (row.atStart) {
                EXPECT_FALSE(records::prepareDataFolder());
            } else {
                // Ann as the list of her class, her alone, showed her.
                const state::StudentRecord annRead
                    = records_testing::pupil(QStringLiteral("Ann"), QStringLiteral("Jansen"), QStringLiteral("#1A"));
                const records::ListedPupil ann(
                    {1, QStringLiteral("#1A")}, records::asRead({1, annRead}, {{1, annRead}}));
                EXPECT_EQ(records::changeListedPupil(
                              ann, [](state::StudentRecord& r) { r.setPassword(QStringLiteral("#X")); }),
                    records::ListedWrite::Failed);
            }
        }
        ASSERT_EQ(dialogs.shown().size(), 1u);
        EXPECT_EQ(dialogs.shown()[0].text.toStdString(), row.message.toStdString());
        EXPECT_EQ(dialogs.shown()[0].style, 16);
        if (row.folderThere)
            EXPECT_EQ(studentFileBytes(), bytes);
        else
            EXPECT_FALSE(QFileInfo::exists(dataFolder()));
    }
}

// Every message after which the program stops at its start names the folder
// or file, says what the administrator must do, ends by saying the program
// stops, and offers the teacher no choice the program does not have: only an
// administrator chooses another folder, through KORVANEX_DATA. Each shows
// its text so that it can be copied (the critical icon).
TEST_F(RecordsTest, EveryMessageThatStopsTheProgramNamesItsPathAndTheAdministratorsTask)
{
    const QString studentFile = QDir(dataFolder()).filePath(QStringLiteral("mechdata.dat"));
    const QString blocked = QDir(programFolder()).filePath(QStringLiteral("bestand"));
    const auto setMode
        = [](const QString& path, mode_t mode) { return ::chmod(path.toLocal8Bit().constData(), mode) == 0; };
    struct Row {
        const char* what;
        std::function<bool()> prepare; // false when it could not be done
        QString path; // the folder or file the message names
        QString task; // what the administrator must do
        bool unprivileged; // judged by an account without root's rights
        std::optional<platform::RecordFileFaults> disk; // what the disk does
    };
    const std::vector<Row> rows {
        {"a folder that cannot be made",
            [&] {
                QFile f(blocked);
                qputenv("KORVANEX_DATA", (blocked + QStringLiteral("/Data")).toLocal8Bit());
                return f.open(QIODevice::WriteOnly);
            },
            blocked + QStringLiteral("/Data"),
            QStringLiteral("Vraag de beheerder om dat bestand te vervangen door een map"), false, {}},
        {"a folder that cannot be written", [&] { return setMode(dataFolder(), 0555); }, dataFolder(),
            QStringLiteral("lees- en schrijfrechten op deze map te geven"), true, {}},
        {"a full disk", [] { return true; }, dataFolder(),
            QStringLiteral("Vraag de beheerder om ruimte op de schijf te maken of het quotum te verhogen."), false,
            {{.shortWrite = true}}},
        {"a file system without locks", [] { return true; }, dataFolder(),
            QStringLiteral("Vraag de beheerder om de map op een schijf met bestandsvergrendeling"), false,
            {{.refusedLock = true}}},
        {"a student file that may only be read",
            [&] {
                QFile f(studentFile);
                return f.open(QIODevice::WriteOnly) && setMode(studentFile, 0444);
            },
            studentFile, QStringLiteral("lees- en schrijfrechten op dit bestand te geven."), true, {}},
        {"a student file that may not be opened",
            [&] {
                QFile f(studentFile);
                return f.open(QIODevice::WriteOnly) && setMode(studentFile, 0000);
            },
            studentFile, QStringLiteral("lees- en schrijfrechten op dit bestand te geven."), true, {}},
        {"a folder under the student file's name", [&] { return QDir().mkdir(studentFile); }, studentFile,
            QStringLiteral("een gewoon bestand, geen symbolische link en geen map."), false, {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        ASSERT_TRUE(QDir(dataFolder()).removeRecursively());
        ASSERT_TRUE(QDir().mkpath(dataFolder()));
        ASSERT_TRUE(setMode(dataFolder(), 0777) && setMode(programFolder(), 0755));
        dialogs = {};
        ASSERT_TRUE(row.prepare());
        std::optional<platform::RecordFileFaultScope> disk;
        if (row.disk)
            disk.emplace(*row.disk);

        const auto judged = [&] {
            if (records::prepareDataFolder() || dialogs.shown().size() != 1)
                return QStringLiteral("no single message");
            const auto& box = dialogs.shown()[0];
            const QString text = box.text;
            QString wrong;
            if (box.style != 16)
                wrong += QStringLiteral(" not critical;");
            if (!text.contains(QDir::toNativeSeparators(row.path)))
                wrong += QStringLiteral(" no path;");
            if (!text.contains(row.task))
                wrong += QStringLiteral(" no task;");
            if (!text.endsWith(QStringLiteral("Het programma stopt nu.")))
                wrong += QStringLiteral(" no stop;");
            // The only choice named is the administrator's, of another folder.
            QString rest = text;
            rest.remove(QStringLiteral("om met KORVANEX_DATA een andere map te kiezen"));
            if (rest.contains(QStringLiteral("kiez"), Qt::CaseInsensitive)
                || rest.contains(QStringLiteral("leraar"), Qt::CaseInsensitive))
                wrong += QStringLiteral(" a choice the teacher does not have;");
            return wrong.isEmpty() ? QString() : text + wrong;
        };
        if (row.unprivileged)
            EXPECT_TRUE(records_testing::runWithoutPrivileges([&] { return judged().isEmpty(); }));
        else
            EXPECT_EQ(judged(), QString());
        qunsetenv("KORVANEX_DATA");
        setMode(dataFolder(), 0777);
    }
}
