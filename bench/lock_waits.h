#pragma once

namespace bench {

// What the student file's locks make a lab wait for, each figure in forked
// processes on one full student file (see lock_waits.cpp): a grade while
// other computers read and write, a delete while they read, one write of
// each kind alone, and 30 pupils of one class storing their grades at
// once; locally and with a network folder's round trip per file call.
int lockWaits(int argc, char** argv);

} // namespace bench
