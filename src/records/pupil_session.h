#pragma once
// The pupil at work: logging in, storing a quiz's result, reading the own
// record again, logging out. The only writer of the session's record, class
// and slot. Another computer may change the student file at any time, so
// every write and every read-back first checks that the slot still holds
// the pupil who logged in, in the class he logged in to.
// Nothing here shows a message but the student file's own; a failed store is the caller's to tell.
#include "records/lesson_result.h"
#include "records/listed_row.h"
#include "state/session.h"
#include "state/student_record.h"

#include <QString>

namespace records {

enum class StoreResult {
    Written, // the field is stored; the session's record is the stored one
    NotThePupil, // nobody logged in, or the slot or class changed meanwhile
    Cancelled, // the retry question was cancelled
    Failed, // the file could not be used
};

class PupilSession {
public:
    explicit PupilSession(state::Session& session = state::session());

    // The pupil as the login found him (his class's head, his slot, his
    // record just read or written) is logged in.
    void logIn(const ListedPupil& pupil);
    // Nobody is logged in: nothing is stored or read for the pupil any more.
    void logOut();
    bool loggedIn() const;

    // Stores one lesson's result in the pupil's record, under the record's
    // lock, when the slot still holds the pupil and the class block still the
    // class chosen at login. Only that field changes; the rest stays as the
    // file has it.
    StoreResult storeLessonResult(state::QuizTopic topic, const LessonResult& result);

    // Reads the pupil's record again (the results table shows the file as it
    // is now), without ever creating the file, and takes it when the slot and
    // class still hold the pupil. False only when the retry question was
    // cancelled; after any other failure, or with nobody logged in or no
    // file, the record in memory stays.
    bool refreshOwnRecord();

private:
    // The pupil logged in, as the login found him and his last write left him.
    ListedPupil loggedInPupil() const;
    state::Session& session_;
};

} // namespace records
