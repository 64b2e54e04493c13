#include "platform/freed_memory.h"

#include <cstdlib> // defines __GLIBC__ on the GNU C library

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace platform {

namespace {

// The free memory just after the last hand-back, lowered to the least seen
// since: what the allocator counts as free but has handed back already.
std::size_t freeAfterReturn = 0;

} // namespace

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
    const std::size_t held = freeHeldBytes();
    if (held < freeAfterReturn)
        freeAfterReturn = held;
    if (held - freeAfterReturn <= atLeast)
        return false;
    malloc_trim(0);
    freeAfterReturn = freeHeldBytes();
    return true;
#else
    (void)atLeast;
    return false;
#endif
}

} // namespace platform
