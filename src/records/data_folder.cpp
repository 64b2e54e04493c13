#include "records/data_folder.h"

#include "platform/path_probe.h"
#include "platform/program_folder.h"
#include "platform/record_file.h"
#include "platform/services.h"
#include "records/data_folder_texts.h"
#include "records/student_file.h"

#include <QDir>

#include <optional>

namespace records {

namespace {

constexpr char kDataFolderVariable[] = "KORVANEX_DATA";

void tellAboutDataFolder(DataFolderText which, AfterMessage after = AfterMessage::ProgramStops)
{
    platform::dialogs().msgBox(dataFolderMessage(which, dataFolderPath(), after),
        platform::MsgBox::Critical | platform::MsgBox::SelectableText);
}

// The Data folder made when missing and tried: nothing when it can be used,
// else the message that says why not.
std::optional<DataFolderText> dataFolderTrouble()
{
    const QString folder = dataFolderPath();
    platform::PathCause cause = platform::PathCause::Other;
    if (!platform::makeFolder(folder, &cause))
        return dataFolderTextOf(cause, true);
    switch (platform::tryFolder(folder, &cause)) {
    case platform::FolderTrial::Usable:
        return std::nullopt;
    case platform::FolderTrial::NotWritable:
        return dataFolderTextOf(cause, false);
    case platform::FolderTrial::DiskFull:
        return DataFolderText::DiskFull;
    case platform::FolderTrial::NoLocks:
        return DataFolderText::NoLocking;
    }
    return DataFolderText::Unusable;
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
    if (platform::ProgramFolder::isBuildFolder() || platform::pathExists(beside))
        return beside;
    return platform::ProgramFolder::userDataFolder();
}

QString studentFilePath() { return QDir(dataFolderPath()).filePath(QStringLiteral("mechdata.dat")); }

QString studentJournalPath() { return QDir(dataFolderPath()).filePath(QStringLiteral("mechdata.jnl")); }

QString settingsFilePath() { return QDir(dataFolderPath()).filePath(QStringLiteral("korvanex.ini")); }

bool prepareDataFolder()
{
    if (const std::optional<DataFolderText> trouble = dataFolderTrouble()) {
        tellAboutDataFolder(*trouble);
        return false;
    }
    return checkStudentFileWritable();
}

// Tried again, so that the message names why, where the folder can tell.
void showDataFolderUnusable()
{
    tellAboutDataFolder(dataFolderTrouble().value_or(DataFolderText::Unusable), AfterMessage::ProgramGoesOn);
}

} // namespace records
