#pragma once
// Memory the program has freed is kept by the C library's allocator for
// later use; after a large release (a screen hidden with its images) it is
// handed back to the system, so that a school computer with little memory
// gets it for other programs.

namespace platform {

void returnFreedMemory();

} // namespace platform
