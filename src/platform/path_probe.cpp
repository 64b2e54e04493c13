#include "platform/path_probe.h"

#include <QDir>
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
        return {PathKind::Failed, causeOfError(errno), {}};
    const FileIdentity identity {st.st_dev, st.st_ino, true};
    if (S_ISDIR(st.st_mode))
        return {PathKind::Folder, PathCause::Other, identity};
    return {S_ISREG(st.st_mode) ? PathKind::File : PathKind::Other, PathCause::Other, identity};
}

bool pathExists(const QString& path) { return probePath(path).kind != PathKind::Failed; }

bool mayRead(const QString& path) { return ::access(QFile::encodeName(path).constData(), R_OK) == 0; }

bool mayWrite(const QString& path) { return ::access(QFile::encodeName(path).constData(), W_OK) == 0; }

PathCause fileCause(const QString& path, PathCause failed)
{
    const PathKind found = probePath(path, Links::Keep);
    if (found.kind == PathKind::Failed)
        return PathCause::NoAccess; // not there, and it could not be made
    if (found.kind != PathKind::File)
        return PathCause::NotAFile;
    if (!mayRead(path))
        return PathCause::NoAccess;
    if (!mayWrite(path))
        return PathCause::ReadOnly;
    return failed;
}

PathCause madeFileCause(const QString& path, PathCause cause)
{
    const PathKind found = probePath(path, Links::Keep);
    return found.kind != PathKind::Failed && found.kind != PathKind::File ? PathCause::NotAFile : cause;
}

bool makeFolder(const QString& path) { return QDir().mkpath(path); }

} // namespace platform
