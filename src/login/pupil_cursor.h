#pragma once
// A pupil of the student file as one part of the login screen holds it, and
// the one way the login screen tells that a row it showed has changed.
#include "records/listed_row.h"
#include "state/student_record.h"

#include <functional>

namespace login {

struct PupilCursor {
    records::ListedClass inClass; // the class as the list it was chosen from showed it
    int slot = 0; // 1-based slot within its block
    state::StudentRecord record; // as last read

    // The pupil as shown, for a read or a write that acts for him.
    records::ListedPupil row() const { return {inClass, slot, record}; }
};

// The box that tells the user that what a list or screen showed is no longer
// so in the file. Told once; the screen then shows its list afresh.
void tellChangedMeanwhile();

// After a read for a row a list showed: true when it was read. When the
// class or the pupil is no longer as shown, `changed` tells the user and
// shows the list as it is now; after a Cancel or a failure (the user was
// told), `notRead` runs when there is one.
inline bool wasRead(
    records::ListedRead read, const std::function<void()>& changed, const std::function<void()>& notRead = {})
{
    if (read == records::ListedRead::Read)
        return true;
    if (read == records::ListedRead::Changed)
        changed();
    else if (notRead)
        notRead();
    return false;
}

} // namespace login
