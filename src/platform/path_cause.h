#pragma once
// Why a path cannot be used, in the program's own terms: the one reading of
// the system's error numbers, so that every message about a file or a
// folder names the same cause for the same error.
namespace platform {

enum class PathCause {
    Missing, // nothing by that name, or a part of the way to it is no folder
    NoAccess, // this account may not reach, open, read or write it
    ReadOnly, // it may be read but not written: a file system mounted read-only
    NotAFile, // a folder, a link, a pipe or a device where a plain file belongs
    LinkLoop, // symbolic links that lead back to themselves
    DiskFull, // a write did not fit: the disk, or this account's quota, is full
    Other, // any other error of reading or writing
};

// The cause the system's error number `err` stands for; 0 and every number
// not named here are Other.
PathCause causeOfError(int err);

} // namespace platform
