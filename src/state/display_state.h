#pragma once
// A group of the shared state; state/shared_state.h gathers them.

namespace state {

// The redraw protocol.
struct DisplayState {
    int skipRepaint = 0; // one-shot: non-zero swallows the next redraw
};

} // namespace state
