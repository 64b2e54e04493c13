#pragma once
// A group of the shared state; state/shared_state.h gathers them.
#include "state/student_record.h"

#include <QString>

#include <array>

namespace state {

// The pupil at work and the class table of the student file.
struct PupilState {
    // The pupil the login screen works on: the name chosen at login, the
    // pupil the teacher module or the results views show. The logged-in
    // pupil is the session's (state/session.h).
    StudentRecord studentRecord;
    std::array<QString, 26> classNames {}; // 1..classCount: slot 1's class field ("#" + name)
    int classCount = 0;
    int currentClass = 0; // the login screen's 1-based block of 30 records in the student file
    int currentStudent = 0; // the login screen's 1-based slot within that block
};

} // namespace state
