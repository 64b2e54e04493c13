#pragma once
// A group of the shared state; state/shared_state.h gathers them.

namespace state {

// The cutting-speed screen's page cursor. (The lesson screen keeps its own.)
struct LessonState {
    int currentPage = 0; // page of the open chapter, from 0
    int previousPage = 0; // the page the last chapter call drew; 0 after an activation
};

} // namespace state
