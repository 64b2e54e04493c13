#include "platform/program_folder.h"

#include <QCoreApplication>
#include <QDir>

namespace platform {

namespace {
QString g_override;
}

QString ProgramFolder::path()
{
    if (!g_override.isEmpty())
        return g_override;
    return QCoreApplication::applicationDirPath();
}

void ProgramFolder::setForTesting(const QString& dir) { g_override = dir; }

QString ProgramFolder::pictureFolder() { return QDir(path()).filePath(QStringLiteral("Afbeeldingen")); }

} // namespace platform
