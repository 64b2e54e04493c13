#include "platform/program_folder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include <unistd.h>

namespace platform {

namespace {
QString g_override;
}

QString ProgramFolder::path()
{
    if (!g_override.isEmpty())
        return g_override;
    // Before the application object exists the system names the program.
    if (!QCoreApplication::instance())
        return QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath().section(u'/', 0, -2);
    return QCoreApplication::applicationDirPath();
}

void ProgramFolder::setForTesting(const QString& dir) { g_override = dir; }

QString ProgramFolder::pictureFolder() { return QDir(path()).filePath(QStringLiteral("Afbeeldingen")); }

bool ProgramFolder::isBuildFolder()
{
    return QFileInfo(QDir(path()).filePath(QStringLiteral("CMakeCache.txt"))).isFile();
}

QString ProgramFolder::userDataFolder()
{
    const QString home = g_override.isEmpty()
        ? QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
        : QDir(g_override).filePath(QStringLiteral("home/%1/.local/share").arg(::geteuid()));
    return QDir(home).filePath(QStringLiteral("korvanex/Data"));
}

} // namespace platform
