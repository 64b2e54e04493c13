#pragma once
// A pupil of the student file as one part of the login screen holds it.
#include "records/class_slots.h"
#include "state/student_record.h"

namespace login {

struct PupilCursor {
    int classNumber = 0; // 1-based block of 30 records in the student file
    QString classHead; // the class field of the block's head as the class list showed it
    int slot = 0; // 1-based slot within that block
    state::StudentRecord record; // as last read

    // The class as the list it was chosen from showed it.
    records::ListedClass listedClass() const { return {classNumber, classHead}; }
    void choose(const records::ListedClass& listed)
    {
        classNumber = listed.number;
        classHead = listed.head;
    }
};

} // namespace login
