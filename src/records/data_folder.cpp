#include "records/data_folder.h"

#include "platform/program_folder.h"
#include "platform/record_file.h"
#include "platform/services.h"
#include "records/data_folder_texts.h"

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
    platform::dialogs().msgBox(
        dataFolderText(which) + QChar(13) + QDir::toNativeSeparators(dataFolderPath()), platform::MsgBox::Critical);
}

} // namespace

QString dataFolderPath()
{
    const QString chosen = qEnvironmentVariable(kDataFolderVariable);
    if (!chosen.isEmpty())
        return QDir::cleanPath(chosen);
    const QString programFolder = platform::ProgramFolder::path();
    const QString beside = QDir(programFolder).filePath(QStringLiteral("Data"));
    // An existing Data folder is the one meant, even when it turns out to be
    // unusable: the user is then told so rather than sent elsewhere.
    if (QFileInfo::exists(beside) || QFileInfo(programFolder).isWritable())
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
    if (!usable)
        showDataFolderUnusable();
    return usable;
}

void showDataFolderUnusable() { tellAboutDataFolder(DataFolderText::Unusable); }

} // namespace records
