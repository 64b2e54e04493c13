#pragma once
// What a path names on this machine, and why a path cannot be used, asked in
// one place: the layers above never look a path up nor read the system's
// error numbers themselves.
#include "platform/path_cause.h"
#include "platform/record_file.h"

#include <QString>

namespace platform {

// Whether a look-up follows a symbolic link to what it names, or reports
// the link itself (a link is then `Other`).
enum class Links { Follow, Keep };

// What one look-up finds at a path: a folder, a plain file, something else,
// or nothing it can tell, and then why (PathCause::Missing where nothing is
// there); and the device and inode of what it found.
struct PathKind {
    enum Kind { Folder, File, Other, Failed } kind = Failed;
    PathCause cause = PathCause::Other; // when Failed
    FileIdentity identity;
};
PathKind probePath(const QString& path, Links links = Links::Follow);
// Whether anything is there by that name, a link followed.
bool pathExists(const QString& path);

// Whether this process may read, or write, the file at path now.
bool mayRead(const QString& path);
bool mayWrite(const QString& path);

// Why the file at path, which the program reads and writes, cannot be used:
// what the name holds now decides first (nothing there, and it could not
// be made: ReadOnlyDisk where `failed` says so, else NoAccess; a link or
// anything but a plain file: NotAFile; a file this account may not read:
// NoAccess; one it may read but not write: ReadOnlyDisk on a file system
// mounted read-only, ReadOnlyFile where its permissions let nobody write
// it, else NoWriteAccess); only a file it may read and write is judged by
// `failed`, why the step that failed on it could not be taken (a full disk
// and refused locks are known by that alone).
PathCause fileCause(const QString& path, PathCause failed);

// Why a plain file that the program itself makes and removes beside
// another (a journal) could not be used: anything else under its name is
// NotAFile; otherwise `cause`, what the failed step met.
PathCause madeFileCause(const QString& path, PathCause cause);

// Makes the folder at path, and the folders on the way to it, when missing;
// false when it is not a folder afterwards, and then *cause, when given,
// says why: the system's refusal to make the first missing one (NoAccess
// where the folder above it may not be written, ReadOnlyDisk), or
// NotAFolder where a name on the way holds something else.
bool makeFolder(const QString& path, PathCause* cause = nullptr);

} // namespace platform
