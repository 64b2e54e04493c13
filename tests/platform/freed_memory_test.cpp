// The allocator's policy for the process and when freed memory goes back to
// the system. Each test runs in a process of its own (ctest), so the policy
// set here reaches no other test.
#include "platform/freed_memory.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <vector>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace {

constexpr std::size_t kMB = 1024 * 1024;
constexpr std::size_t kThreshold = 4 * kMB; // what the stage passes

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

} // namespace

#if defined(__GLIBC__)

// An image of a screen at 1920 by 1080 (6 to 8 MB) comes from the heap, and
// freeing it leaves it there for the next screen.
TEST(FreedMemory, LargeBlocksStayInTheHeapWhenFreed)
{
    if (platform::freeHeldBytes() == 0)
        GTEST_SKIP() << "the allocator does not report its free memory";
    platform::keepFreedMemoryForReuse();
    const std::size_t mappedBefore = mallinfo2().hblkhd;
    auto* image = static_cast<char*>(std::malloc(8 * kMB));
    std::memset(image, 1, 8 * kMB);
    EXPECT_EQ(mallinfo2().hblkhd, mappedBefore) << "the block has a mapping of its own";
    const std::size_t freeBefore = platform::freeHeldBytes();
    std::free(image);
    EXPECT_GE(platform::freeHeldBytes(), freeBefore + 8 * kMB) << "the free handed the block back";
}

// The allocator still counts memory handed back as free: a hand-back is not
// repeated until more than the threshold has been freed since.
TEST(FreedMemory, HandsBackOnlyWhatWasFreedSinceTheLastHandBack)
{
    if (platform::freeHeldBytes() == 0)
        GTEST_SKIP() << "the allocator does not report its free memory";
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
    blocks = allocate(2 * kMB);
    platform::returnFreedMemory(kThreshold);
    release(blocks);
    EXPECT_FALSE(platform::returnFreedMemory(kThreshold)) << "2 MB freed";
}

#endif
