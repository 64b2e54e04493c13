#include "platform/file_sharing.h"

#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

constexpr mode_t kReadWrite = 0666;

} // namespace

FileShare shareOf(int fd)
{
    struct stat st { };
    if (::fstat(fd, &st) != 0)
        return {};
    return {mode_t(st.st_mode & kReadWrite), st.st_gid, true};
}

bool applyShare(int fd, const FileShare& share)
{
    struct stat st { };
    if (!share.valid || ::fstat(fd, &st) != 0)
        return false;
    // Either may be refused (a group the creator is no member of, a file
    // system without owners); the file then stays as it was made, which is
    // all it could be before.
    const bool group = st.st_gid == share.group || ::fchown(fd, uid_t(-1), share.group) == 0;
    const bool mode = (st.st_mode & 07777) == share.mode || ::fchmod(fd, share.mode) == 0;
    return group && mode;
}

void shareLikeFolder(int fd, const QString& folder)
{
    struct stat dir { };
    FileShare share = shareOf(fd);
    if (!share.valid || ::stat(folder.toLocal8Bit().constData(), &dir) != 0)
        return;
    if (dir.st_mode & S_IWGRP) {
        share.mode |= S_IRGRP | S_IWGRP;
        share.group = dir.st_gid;
    }
    if (dir.st_mode & S_IWOTH)
        share.mode |= S_IROTH | S_IWOTH;
    applyShare(fd, share);
}

} // namespace platform
