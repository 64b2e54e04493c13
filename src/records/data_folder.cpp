#include "records/data_folder.h"

#include "platform/program_folder.h"
#include "platform/record_file.h"
#include "platform/services.h"
#include "records/data_folder_texts.h"
#include "records/student_file.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryFile>

namespace records {

namespace {

constexpr char kDataFolderVariable[] = "KORVANEX_DATA";

// Whether the file system of path takes the locks the student file needs.
// A lock that is taken (never so for a fresh file) still shows it does.
bool recordLocksWork(const QString& path)
{
    using platform::FileStatus;
    using LockKind = platform::RecordFile::LockKind;
    platform::RecordFile file;
    return file.open(path) == FileStatus::Ok && file.lockRecord(1, LockKind::Exclusive) != FileStatus::Failed
        && file.lockWholeFile(LockKind::Exclusive) != FileStatus::Failed;
}

void tellAboutDataFolder(DataFolderText which)
{
    platform::dialogs().msgBox(dataFolderMessage(which, dataFolderPath()), platform::MsgBox::Critical);
}

} // namespace

QString dataFolderPath()
{
    const QString chosen = qEnvironmentVariable(kDataFolderVariable);
    if (!chosen.isEmpty())
        return QDir::cleanPath(chosen);
    const QString beside = QDir(platform::ProgramFolder::path()).filePath(QStringLiteral("Data"));
    // Where the program was built, Data lies beside it and is made when
    // missing. An installed program never makes one in its folder, whoever
    // starts it (root too, who may write there): every other user would
    // then meet a folder he cannot write. A Data folder there is one the
    // administrator made for every user, and it is the one meant even when
    // it turns out to be unusable: the user is then told so rather than
    // sent elsewhere.
    if (platform::ProgramFolder::isBuildFolder() || QFileInfo::exists(beside))
        return beside;
    return platform::ProgramFolder::userDataFolder();
}

QString studentFilePath() { return QDir(dataFolderPath()).filePath(QStringLiteral("mechdata.dat")); }

QString studentJournalPath() { return QDir(dataFolderPath()).filePath(QStringLiteral("mechdata.jnl")); }

QString settingsFilePath() { return QDir(dataFolderPath()).filePath(QStringLiteral("korvanex.ini")); }

bool prepareDataFolder()
{
    const QString folder = dataFolderPath();
    bool usable = QDir().mkpath(folder);
    if (usable) {
        // Only a real write proves the folder can be written: permission bits
        // say nothing about read-only mounts or full disks.
        QTemporaryFile probe(QDir(folder).filePath(QStringLiteral(".korvanex-XXXXXX")));
        usable = probe.open() && probe.write("x", 1) == 1 && probe.flush();
        if (usable && !recordLocksWork(probe.fileName())) {
            tellAboutDataFolder(DataFolderText::NoLocking);
            return false;
        }
    }
    if (!usable) {
        showDataFolderUnusable();
        return false;
    }
    return checkStudentFileWritable();
}

void showDataFolderUnusable() { tellAboutDataFolder(DataFolderText::Unusable); }

} // namespace records
