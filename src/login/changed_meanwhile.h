#pragma once
// The one way the login screen tells that a row or a pupil it showed is no
// longer so in the student file: a read or a write for the row answered
// "changed" or "gone", the user is told once by the box, and the screen
// shows its list as it is now. Each step hands its answer to wasRead or
// wasWritten, which run the screen's own way of showing the list afresh;
// nothing else shows the box, so it never comes twice.
#include "records/listed_row.h"

#include <functional>

namespace login {

// What a read or a write for a row met instead of the row as shown.
enum class Meanwhile {
    Changed, // the class, or the pupil as shown, is not so any more: try again
    PupilGone, // the pupil is no longer in his class
};

// The box that tells the user that what a list or screen showed is no longer
// so in the file.
void tellChangedMeanwhile(Meanwhile what = Meanwhile::Changed);

// After a read for a row a list showed: true when it was read. When the
// class or the pupil is no longer as shown, `changed` tells the user (the
// box, through tellChangedMeanwhile) and shows the list as it is now; after
// a Cancel or a failure (the user was told), `notRead` runs when there is
// one.
inline bool wasRead(records::ListedRead read, const std::function<void(Meanwhile)>& changed,
    const std::function<void()>& notRead = {})
{
    if (read == records::ListedRead::Read)
        return true;
    if (read == records::ListedRead::Changed || read == records::ListedRead::Gone)
        changed(read == records::ListedRead::Gone ? Meanwhile::PupilGone : Meanwhile::Changed);
    else if (notRead)
        notRead();
    return false;
}

// The same after a write for a row: true when it was written. Pupils of
// the same names that nothing tells apart count as a change: the list shown
// afresh shows them as they are now.
inline bool wasWritten(records::ListedWrite write, const std::function<void(Meanwhile)>& changed,
    const std::function<void()>& notWritten = {})
{
    if (write == records::ListedWrite::Written)
        return true;
    if (write == records::ListedWrite::Changed || write == records::ListedWrite::Namesakes
        || write == records::ListedWrite::Gone)
        changed(write == records::ListedWrite::Gone ? Meanwhile::PupilGone : Meanwhile::Changed);
    else if (notWritten)
        notWritten();
    return false;
}

} // namespace login
