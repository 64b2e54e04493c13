#pragma once
// A group of the shared state; state/shared_state.h gathers them.
namespace state {

// The machining demonstrations.
struct MachiningState {
    int machiningDemo = 0; // tool or cutter chosen on a tool panel: 2 x (panel - 1) + material, 1..6
    // The demonstration screen's temporary: the climb-milling page's mode
    // (0 climb shown, 1 conventional shown); after a longitudinal turning run
    // the upper end of its last blue cut.
    double scratchValue = 0;
};

} // namespace state
