#include "platform/path_probe.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

// 0 when this process may write the file at path now, else the system's
// refusal (or the one a test makes every write meet).
int writeRefusal(const QString& path)
{
    if (const int err = disk_steps::faults().refusedWrites)
        return err;
    return ::access(QFile::encodeName(path).constData(), W_OK) == 0 ? 0 : errno;
}

// Whether the permissions of the file at path let nobody write it.
bool markedReadOnly(const QString& path)
{
    struct stat st { };
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 && (st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0;
}

} // namespace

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

bool mayWrite(const QString& path) { return writeRefusal(path) == 0; }

PathCause fileCause(const QString& path, PathCause failed)
{
    const PathKind found = probePath(path, Links::Keep);
    if (found.kind == PathKind::Failed) // not there, and it could not be made
        return failed == PathCause::ReadOnlyDisk ? failed : PathCause::NoAccess;
    if (found.kind != PathKind::File)
        return PathCause::NotAFile;
    if (!mayRead(path))
        return PathCause::NoAccess;
    if (const int refusal = writeRefusal(path)) {
        if (causeOfError(refusal) == PathCause::ReadOnlyDisk)
            return PathCause::ReadOnlyDisk;
        return markedReadOnly(path) ? PathCause::ReadOnlyFile : PathCause::NoWriteAccess;
    }
    return failed;
}

PathCause madeFileCause(const QString& path, PathCause cause)
{
    const PathKind found = probePath(path, Links::Keep);
    return found.kind != PathKind::Failed && found.kind != PathKind::File ? PathCause::NotAFile : cause;
}

bool makeFolder(const QString& path, PathCause* cause)
{
    // Each missing folder on the way is made in turn, so that the first one
    // that cannot be made says why.
    const QString absolute = QDir::cleanPath(QDir(path).absolutePath());
    PathCause why = PathCause::Other;
    for (qsizetype from = 1;;) {
        const qsizetype slash = absolute.indexOf(u'/', from);
        const QString step = slash < 0 ? absolute : absolute.left(slash);
        const PathKind found = probePath(step);
        if (found.kind != PathKind::Folder) {
            if (found.kind != PathKind::Failed) {
                why = PathCause::NotAFolder;
                break;
            }
            int err = disk_steps::faults().refusedWrites;
            if (err == 0 && ::mkdir(QFile::encodeName(step).constData(), 0777) != 0)
                err = errno;
            // Another copy may have made it meanwhile.
            if (err != 0 && !(err == EEXIST && probePath(step).kind == PathKind::Folder)) {
                why = err == EEXIST || err == ENOTDIR ? PathCause::NotAFolder : causeOfError(err);
                break;
            }
        }
        if (slash < 0)
            return true;
        from = slash + 1;
    }
    if (cause)
        *cause = why;
    return false;
}

} // namespace platform
