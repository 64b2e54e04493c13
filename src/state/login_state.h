#pragma once
// A group of the shared state; state/shared_state.h gathers them.

namespace state {

// Whether the student file holds classes, and the last click on the thread
// table.
struct LoginState {
    int noStudentData = 0; // 1 while the student file holds no class
    double clickX = 0; // twips of the last accepted click on the thread table
    double clickY = 0;
};

} // namespace state
