#pragma once
// A group of the shared state; state/shared_state.h gathers them.
#include <QString>

namespace state {

// The display mode and the redraw protocol.
struct DisplayState {
    long savedWidth = 0; // the display at start, restored at the end unless "RA"
    long savedHeight = 0;
    int targetWidth = 0;
    int targetHeight = 0;
    int skipRepaint = 0; // one-shot: non-zero swallows the next redraw
};

} // namespace state
