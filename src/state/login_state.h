#pragma once
// A group of the shared state; state/shared_state.h gathers them.

namespace state {

// The last click on the thread table.
struct LoginState {
    double clickX = 0; // twips of the last accepted click on the thread table
    double clickY = 0;
};

} // namespace state
