#pragma once
// The one way the login screen tells that a row or a pupil it showed is no
// longer so in the student file: a read or a write for the row answered
// "changed" or "gone", or that the rule of who a pupil is cannot tell, the
// screen shows its list as it is now, drawn through to the window, and only
// then the user is told once by the box, which stands over the list he
// chooses from again. Each step hands its answer to wasRead or wasWritten,
// which run the screen's own way of showing the list afresh; nothing else
// shows the box, so it never comes twice.
#include "records/listed_row.h"

#include <QRect>

#include <functional>

namespace ui {
class Screen;
}

namespace login {

// What a read or a write for a row met instead of the row as shown.
enum class Meanwhile {
    Changed, // the class, or the pupil as shown, is not so any more
    PupilGone, // the pupil is no longer in his class
    CannotTell, // one or more records of his names may be he or another child
};

// The box that tells the user that what a list showed is no longer so in
// the file: a class gone from its block, or a pupil's own name as he picked
// it. It comes over `screen` after the screen shows the list as it is now:
// what was drawn goes to the window first, so the box stands over the list
// he chooses from again. Where the rule cannot tell whether a record of his
// names is the pupil who picked his own, or another child, the box sends
// him to the teacher instead: picking that name again, he might log in as
// the other child.
void tellChangedMeanwhile(ui::Screen& screen, Meanwhile what = Meanwhile::Changed);
// The one way the teacher's screens answer a step refused for the pupil
// shown, found no longer as shown: gone, or changed (the rule cannot tell
// which record is he, or what the screen showed of him changed).
// `showNow` reads his class again and shows it as it is now (the pupil
// shown where he is now, else whoever stands in his place); it answers
// false where the class itself left its block, which it has told the
// teacher. Only then, with that pupil on the screen, drawn through to the
// window, and the student file closed, comes the box: it says that nothing
// was done and sends the teacher to look at whom the screen shows, which
// must therefore already be there. `keepClear` is what the box must leave
// in sight for that (the screen's own pixels), null where it cannot stand
// clear of it.
void showNowThenTell(
    ui::Screen& screen, Meanwhile what, const std::function<bool()>& showNow, const QRect& keepClear = {});

// After a read for a row a list showed: true when it was read. When the
// class or the pupil is no longer as shown, or the rule cannot tell whether
// a record is he, `changed` shows the list as it is now and tells the user
// (the box, through tellChangedMeanwhile or showNowThenTell); after a Cancel
// or a failure (the user was told), `notRead` runs when there is one.
inline bool wasRead(records::ListedRead read, const std::function<void(Meanwhile)>& changed,
    const std::function<void()>& notRead = {})
{
    switch (read) {
    case records::ListedRead::Read:
        return true;
    case records::ListedRead::Changed:
        changed(Meanwhile::Changed);
        return false;
    case records::ListedRead::Gone:
        changed(Meanwhile::PupilGone);
        return false;
    case records::ListedRead::MayBeAnother:
    case records::ListedRead::SeveralMayBeHe:
        changed(Meanwhile::CannotTell);
        return false;
    case records::ListedRead::Cancelled:
    case records::ListedRead::Failed:
        break;
    }
    if (notRead)
        notRead();
    return false;
}

// The same after a write for a row: true when it was written.
inline bool wasWritten(records::ListedWrite write, const std::function<void(Meanwhile)>& changed,
    const std::function<void()>& notWritten = {})
{
    switch (write) {
    case records::ListedWrite::Written:
        return true;
    case records::ListedWrite::Changed:
        changed(Meanwhile::Changed);
        return false;
    case records::ListedWrite::MayBeAnother:
    case records::ListedWrite::SeveralMayBeHe:
        changed(Meanwhile::CannotTell);
        return false;
    case records::ListedWrite::Gone:
        changed(Meanwhile::PupilGone);
        return false;
    case records::ListedWrite::Cancelled:
    case records::ListedWrite::Failed:
        break;
    }
    if (notWritten)
        notWritten();
    return false;
}

} // namespace login
