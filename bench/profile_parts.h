#pragma once
// Under callgrind a measured action can be a profile part of its own, named
// by its figure: instruction counts that the machine's load does not disturb
// (valgrind --tool=callgrind build/bench/korvanex_bench --redraw). Without
// valgrind's header the marks do nothing.
#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#else
#define CALLGRIND_ZERO_STATS
#define CALLGRIND_DUMP_STATS_AT(name) (void)(name)
#endif
