#include "platform/path_probe.h"

#include <QFile>

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

PathKind probePath(const QString& path, Links links)
{
    const QByteArray name = QFile::encodeName(path);
    struct stat st { };
    if ((links == Links::Follow ? ::stat(name.constData(), &st) : ::lstat(name.constData(), &st)) != 0)
        return {PathKind::Failed, errno, {}};
    const FileIdentity identity {st.st_dev, st.st_ino, true};
    if (S_ISDIR(st.st_mode))
        return {PathKind::Folder, 0, identity};
    return {S_ISREG(st.st_mode) ? PathKind::File : PathKind::Other, 0, identity};
}

bool mayRead(const QString& path) { return ::access(QFile::encodeName(path).constData(), R_OK) == 0; }

bool mayWrite(const QString& path) { return ::access(QFile::encodeName(path).constData(), W_OK) == 0; }

} // namespace platform
