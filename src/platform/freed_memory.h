#pragma once
// Memory the program frees is kept by the C library's allocator for later
// use. The screens' images are large: kept, the next screen takes the same
// memory again at once; handed back to the system, it must fault fresh pages
// in for its images, which on a virtual desktop costs a pupil a visible
// pause at every switch. So the allocator keeps large blocks in its heap and
// never hands memory back on its own, and the program hands it back only
// when a large amount lies unused, at a moment when no screen waits for it.
//
// That needs the GNU C library 2.33 or later, whose allocator reports what
// it holds in figures that do not overflow. On any other C library the
// allocator keeps its own policy and hands memory back on its own.

#include <cstddef>

namespace platform {

// Sets the allocator's policy for the whole process where the program can
// hand memory back itself: large blocks come from the allocator's heap, and
// freed memory stays there until handed back. main calls it first, before
// any screen is made. Elsewhere it leaves the allocator as it is.
void keepFreedMemoryForReuse();

// The bytes the allocator holds free for reuse (0 where that is not known).
// Memory already handed back still counts: the allocator keeps its place.
std::size_t freeHeldBytes();

// What a hand-back would give the system now: the free memory of the
// allocator's heap that still takes real memory (0 where that is not known).
// Memory handed back and not used since does not count; memory handed back,
// used again and freed once more does.
std::size_t returnableBytes();

// Hands the freed memory back to the system when more than `atLeast` bytes
// of it take real memory; true when it did.
bool returnFreedMemory(std::size_t atLeast);

} // namespace platform
