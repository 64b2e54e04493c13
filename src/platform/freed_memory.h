#pragma once
// Memory the program frees is kept by the C library's allocator for later
// use. The screens' images are large: kept, the next screen takes the same
// memory again at once; handed back to the system, it must fault fresh pages
// in for its images, which on a virtual desktop costs a pupil a visible
// pause at every switch. So the allocator keeps large blocks in its heap and
// never hands memory back on its own, and the program hands it back only
// when a large amount lies unused, at a moment when no screen waits for it.

#include <cstddef>

namespace platform {

// Sets the allocator's policy for the whole process: large blocks come from
// the allocator's heap, and freed memory stays there until handed back.
// main calls it first, before any screen is made.
void keepFreedMemoryForReuse();

// The bytes the allocator holds free for reuse (0 where that is not known).
// Memory already handed back still counts: the allocator keeps its place.
std::size_t freeHeldBytes();

// Hands the freed memory back to the system when the free memory has grown
// by more than `atLeast` bytes since the last hand-back; true when it did.
// The growth is counted from the least free memory seen since then, so a
// hand-back is not repeated for memory that was handed back already, and
// memory reused and freed again counts anew.
bool returnFreedMemory(std::size_t atLeast);

} // namespace platform
