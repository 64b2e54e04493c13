#pragma once
// A pupil of the student file as one part of the login screen holds it.
#include "state/student_record.h"

namespace login {

struct PupilCursor {
    int classNumber = 0; // 1-based block of 30 records in the student file
    int slot = 0; // 1-based slot within that block
    state::StudentRecord record; // as last read
};

} // namespace login
