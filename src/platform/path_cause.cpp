#include "platform/path_cause.h"

#include <cerrno>

namespace platform {

PathCause causeOfError(int err)
{
    switch (err) {
    case ENOENT:
    case ENOTDIR:
        return PathCause::Missing;
    case EACCES:
    case EPERM:
        return PathCause::NoAccess;
    case EROFS:
        return PathCause::ReadOnlyDisk;
    case EISDIR:
        return PathCause::NotAFile;
    case ELOOP:
        return PathCause::LinkLoop;
    case ENOSPC:
    case EDQUOT:
        return PathCause::DiskFull;
    case ENOLCK:
        return PathCause::NoLocks;
    default:
        return PathCause::Other;
    }
}

} // namespace platform
