#pragma once
// What a path names on this machine, asked in one place, so that the layers
// above never call the system's file look-ups themselves.
#include "platform/record_file.h"

#include <QString>

namespace platform {

// Whether a look-up follows a symbolic link to what it names, or reports
// the link itself (a link is then `Other`).
enum class Links { Follow, Keep };

// What one look-up finds at a path: a folder, a plain file, something else,
// or nothing it can tell, with the system's error number then (ENOENT where
// nothing is there); and the device and inode of what it found.
struct PathKind {
    enum Kind { Folder, File, Other, Failed } kind = Failed;
    int error = 0;
    FileIdentity identity;
};
PathKind probePath(const QString& path, Links links = Links::Follow);

// Whether this process may read, or write, the file at path now.
bool mayRead(const QString& path);
bool mayWrite(const QString& path);

} // namespace platform
