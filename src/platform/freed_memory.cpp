#include "platform/freed_memory.h"

#include <cstdlib> // defines __GLIBC__ on the GNU C library

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace platform {

void keepFreedMemoryForReuse()
{
#if defined(__GLIBC__)
    // A screen's image at 1920 by 1080 is 6 to 8 MB: below this, the
    // allocator serves it from its heap instead of a mapping of its own that
    // goes back to the system when freed.
    mallopt(M_MMAP_THRESHOLD, 32 * 1024 * 1024);
    // Never trimmed on a free: returnFreedMemory decides when.
    mallopt(M_TRIM_THRESHOLD, 1024 * 1024 * 1024);
#endif
}

std::size_t freeHeldBytes()
{
#if defined(__GLIBC__) && (__GLIBC__ > 2 || (__GLIBC__ == 2 && __GLIBC_MINOR__ >= 33))
    return mallinfo2().fordblks;
#else
    return 0;
#endif
}

bool returnFreedMemory(std::size_t atLeast)
{
#if defined(__GLIBC__)
    if (freeHeldBytes() <= atLeast)
        return false;
    malloc_trim(0);
    return true;
#else
    (void)atLeast;
    return false;
#endif
}

} // namespace platform
