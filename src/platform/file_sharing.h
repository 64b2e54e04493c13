#pragma once
// Files this program creates in a folder that several accounts use (the Data
// folder of a computer lab, or a network folder) must be usable by every one
// of them, whatever umask the account that happened to create them runs
// with. A file is only ever opened up this way when it is created: the mode
// of a file someone else made is theirs to set.
#include <QString>

#include <sys/types.h>

namespace platform {

// Who may use a file: its read and write bits, and its group.
struct FileShare {
    mode_t mode = 0;
    gid_t group = 0;
    bool valid = false;
};

// The read and write bits and the group of an open file.
FileShare shareOf(int fd);

// A file just created in `folder`, open as fd, made as writable as the
// folder: where the folder lets its group or everyone write, they may read
// and write the file too, and the file takes the folder's group. The rest
// stays as the creator's umask made it.
void shareLikeFolder(int fd, const QString& folder);

// A file just created, open as fd, given `share`'s bits and group. A group
// the creator is no member of cannot be given; the bits still are. False when
// either was refused.
bool applyShare(int fd, const FileShare& share);

} // namespace platform
