#pragma once
// A group of the shared state; state/shared_state.h gathers them.
#include <QString>

#include <array>

namespace state {

// The class table of the student file.
struct PupilState {
    std::array<QString, 26> classNames {}; // 1..classCount: slot 1's class field ("#" + name)
    int classCount = 0;
};

} // namespace state
