// The allocator's policy for the process and when freed memory goes back to
// the system. Each test runs in a process of its own (ctest), so the policy
// set here reaches no other test.
#include "platform/freed_memory.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#if defined(__GLIBC__) && (__GLIBC__ > 2 || (__GLIBC__ == 2 && __GLIBC_MINOR__ >= 33))
// Only there the program hands freed memory back itself; elsewhere the
// allocator keeps its own policy.
#define KX_PROGRAM_HANDS_BACK 1
#include <malloc.h>
#endif

namespace {

constexpr std::size_t kMB = 1024 * 1024;
constexpr std::size_t kThreshold = kMB; // what the stage passes

// `total` bytes in blocks of 64 kB, each written so that its pages are real.
std::vector<char*> allocate(std::size_t total)
{
    std::vector<char*> blocks;
    for (std::size_t n = 0; n < total; n += 64 * 1024) {
        auto* b = static_cast<char*>(std::malloc(64 * 1024));
        std::memset(b, 1, 64 * 1024);
        blocks.push_back(b);
    }
    return blocks;
}

void release(std::vector<char*>& blocks)
{
    for (char* b : blocks)
        std::free(b);
    blocks.clear();
}

// The memory the process takes from the system, in kB; 0 where unknown.
long residentKb()
{
    std::FILE* f = std::fopen("/proc/self/status", "r");
    if (!f)
        return 0;
    long kb = 0;
    char line[256];
    while (std::fgets(line, sizeof line, f))
        if (std::sscanf(line, "VmRSS: %ld", &kb) == 1)
            break;
    std::fclose(f);
    return kb;
}

} // namespace

// The memory a screen takes again after a hand-back and frees once more goes
// back at the next rest too, however often that happens: the allocator's
// count of free memory is the same each time, what takes real memory is not.
TEST(FreedMemory, HandBackAfterReuseGivesMemoryBack)
{
    if (residentKb() == 0)
        GTEST_SKIP() << "the system does not report the resident memory";
    if (platform::freeHeldBytes() == 0) // a sanitizer's allocator holds freed memory back in quarantine
        GTEST_SKIP() << "the allocator does not report its free memory (a sanitizer's does not)";
    platform::keepFreedMemoryForReuse();
    // The screens' images lie in the middle of the heap, below what the
    // program keeps (the last block taken): handed back, their place stays
    // the allocator's.
    auto blocks = allocate(32 * kMB + 64 * 1024);
    char* kept = blocks.back();
    blocks.pop_back();
    for (int tour = 1; tour <= 3; ++tour) {
        SCOPED_TRACE(tour);
        if (tour > 1)
            blocks = allocate(32 * kMB); // the next screen takes it again
        const long inUse = residentKb();
        release(blocks);
        platform::returnFreedMemory(kThreshold); // the rest after the switch
        EXPECT_LT(residentKb(), inUse - 16 * 1024) << "32 MB freed, yet kept";
    }
    std::free(kept);
}

// An image of a screen at 1920 by 1080 (6 to 8 MB) comes from the heap, and
// freeing it leaves it there for the next screen.
TEST(FreedMemory, LargeBlocksStayInTheHeapWhenFreed)
{
#if !defined(KX_PROGRAM_HANDS_BACK)
    GTEST_SKIP() << "this C library's allocator keeps its own policy";
#else
    if (platform::freeHeldBytes() == 0)
        GTEST_SKIP() << "the allocator does not report its free memory (a sanitizer's does not)";
    platform::keepFreedMemoryForReuse();
    const std::size_t mappedBefore = mallinfo2().hblkhd;
    auto* image = static_cast<char*>(std::malloc(8 * kMB));
    std::memset(image, 1, 8 * kMB);
    EXPECT_EQ(mallinfo2().hblkhd, mappedBefore) << "the block has a mapping of its own";
    const std::size_t freeBefore = platform::freeHeldBytes();
    std::free(image);
    EXPECT_GE(platform::freeHeldBytes(), freeBefore + 8 * kMB) << "the free handed the block back";
#endif
}

// The allocator still counts memory handed back as free: a hand-back is not
// repeated until more than the threshold takes real memory again.
TEST(FreedMemory, HandsBackOnlyWhatWasFreedSinceTheLastHandBack)
{
#if !defined(KX_PROGRAM_HANDS_BACK)
    GTEST_SKIP() << "this C library's allocator keeps its own policy";
#else
    if (platform::freeHeldBytes() == 0)
        GTEST_SKIP() << "the allocator does not report its free memory (a sanitizer's does not)";
    platform::keepFreedMemoryForReuse();
    auto blocks = allocate(32 * kMB);
    platform::returnFreedMemory(kThreshold); // a rest while a screen holds them
    release(blocks);

    EXPECT_TRUE(platform::returnFreedMemory(kThreshold)) << "32 MB freed";
    EXPECT_FALSE(platform::returnFreedMemory(kThreshold)) << "right after a hand-back";
    EXPECT_FALSE(platform::returnFreedMemory(kThreshold)) << "and at the next rest";

    // The memory taken again by the next screen and freed once more counts.
    blocks = allocate(32 * kMB);
    EXPECT_FALSE(platform::returnFreedMemory(kThreshold)) << "all of it in use";
    release(blocks);
    EXPECT_TRUE(platform::returnFreedMemory(kThreshold)) << "32 MB freed again";

    // Less than the threshold freed since: kept.
    blocks = allocate(kMB / 2);
    platform::returnFreedMemory(kThreshold);
    release(blocks);
    EXPECT_FALSE(platform::returnFreedMemory(kThreshold)) << "half a MB freed";
#endif
}
