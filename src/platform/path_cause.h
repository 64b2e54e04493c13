#pragma once
// Why a path cannot be used, in the program's own terms: the one reading of
// the system's error numbers, so that every message about a file or a
// folder names the same cause for the same error.
namespace platform {

enum class PathCause {
    Missing, // nothing by that name, or a part of the way to it is no folder
    NoAccess, // this account may not reach, open, read or write it
    NoWriteAccess, // this account may read it, but its permissions do not let it write
    ReadOnlyFile, // the file is marked read-only: its permissions let nobody write it
    ReadOnlyDisk, // the file system it is on is mounted read-only
    NotAFile, // a folder, a link, a pipe or a device where a plain file belongs
    NotAFolder, // a file, or anything but a folder, where a folder belongs
    LinkLoop, // symbolic links that lead back to themselves
    DiskFull, // a write did not fit: the disk, or this account's quota, is full
    NoLocks, // the file system refuses record locks
    Other, // any other error of reading or writing
};

// The cause the system's error number `err` stands for; 0 and every number
// not named here are Other. A refusal (EACCES) is NoAccess: the number
// alone cannot tell a file that may not be read from one that may not be
// written (path_probe.h's fileCause can).
PathCause causeOfError(int err);

} // namespace platform
