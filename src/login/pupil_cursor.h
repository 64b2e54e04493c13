#pragma once
// A pupil of the student file as one part of the login screen holds it.
#include "records/class_slots.h"
#include "state/student_record.h"

#include <functional>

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

// After a read of the class a list showed: true when it was read. When the
// class is no longer in its block, `gone` tells the user and shows the
// classes as they are now; after a Cancel or a failure (the user was told),
// `notRead` runs when there is one.
inline bool wasRead(
    records::ListedRead read, const std::function<void()>& gone, const std::function<void()>& notRead = {})
{
    if (read == records::ListedRead::Read)
        return true;
    if (read == records::ListedRead::Changed)
        gone();
    else if (notRead)
        notRead();
    return false;
}

} // namespace login
