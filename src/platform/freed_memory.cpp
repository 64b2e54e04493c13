#include "platform/freed_memory.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib> // defines __GLIBC__ on the GNU C library
#include <cstring>
#include <vector>

#if defined(__GLIBC__) && (__GLIBC__ > 2 || (__GLIBC__ == 2 && __GLIBC_MINOR__ >= 33))
#define KX_HANDS_BACK_FREED_MEMORY 1
#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace platform {

#if defined(KX_HANDS_BACK_FREED_MEMORY)

namespace {

struct Range {
    std::uintptr_t begin = 0;
    std::uintptr_t end = 0;
};

// The allocator's main heap, as the system maps it; empty when it has none.
Range heapRange()
{
    Range heap;
    std::FILE* maps = std::fopen("/proc/self/maps", "r");
    if (!maps)
        return heap;
    char line[512];
    while (std::fgets(line, sizeof line, maps)) {
        if (!std::strstr(line, "[heap]"))
            continue;
        unsigned long begin = 0;
        unsigned long end = 0;
        if (std::sscanf(line, "%lx-%lx", &begin, &end) == 2)
            heap = {begin, end};
        break;
    }
    std::fclose(maps);
    return heap;
}

// The bytes of `range` that take real memory.
std::size_t residentBytes(Range range)
{
    const std::size_t page = std::size_t(sysconf(_SC_PAGESIZE));
    const std::size_t pages = (range.end - range.begin) / page;
    std::vector<unsigned char> resident(pages);
    if (pages == 0 || mincore(reinterpret_cast<void*>(range.begin), pages * page, resident.data()) != 0)
        return 0;
    std::size_t count = 0;
    for (unsigned char r : resident)
        count += r & 1;
    return count * page;
}

} // namespace

void keepFreedMemoryForReuse()
{
    // A screen's image at 1920 by 1080 is 6 to 8 MB: below this, the
    // allocator serves it from its heap instead of a mapping of its own that
    // goes back to the system when freed.
    mallopt(M_MMAP_THRESHOLD, 32 * 1024 * 1024);
    // Never trimmed on a free: returnFreedMemory decides when.
    mallopt(M_TRIM_THRESHOLD, 1024 * 1024 * 1024);
}

std::size_t freeHeldBytes() { return mallinfo2().fordblks; }

std::size_t returnableBytes()
{
    // The allocator counts memory it handed back as free still, so its own
    // figures cannot tell what a hand-back would give: the system can. What
    // of the heap takes real memory and is not in use is free memory that
    // the last hand-back left or that was used again and freed since.
    const Range heap = heapRange();
    const struct mallinfo2 held = mallinfo2();
    if (heap.end == heap.begin)
        return held.fordblks; // no heap of its own: at most all it holds free
    const std::size_t resident = residentBytes(heap);
    return resident > held.uordblks ? resident - held.uordblks : 0;
}

bool returnFreedMemory(std::size_t atLeast)
{
    if (returnableBytes() <= atLeast)
        return false;
    malloc_trim(0);
    return true;
}

#else

// The allocator keeps its own policy and hands memory back on its own.
void keepFreedMemoryForReuse() { }
std::size_t freeHeldBytes() { return 0; }
std::size_t returnableBytes() { return 0; }
bool returnFreedMemory(std::size_t) { return false; }

#endif

} // namespace platform
