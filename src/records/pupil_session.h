#pragma once
// The pupil at work: logging in, storing a quiz's result, reading the own
// record again, logging out. The only writer of the session's record, class
// and slot. Another computer may change the student file at any time, so
// every write and every read-back first checks that the slot still holds
// the pupil who logged in.
#include "records/lesson_result.h"
#include "state/session.h"
#include "state/student_record.h"

#include <QString>

namespace records {

// Whether `now`, a slot's record as the file has it, still holds `pupil`: the
// same first name, infix and last name, and not a free slot.
bool stillHolds(const state::StudentRecord& now, const state::StudentRecord& pupil);
// Whether `head`, the first record of a class block, still heads the class
// whose name field is `className` (for a damaged class, what the class table
// read in its head).
bool stillHeads(const state::StudentRecord& head, const QString& className);

enum class StoreResult {
    Written, // the field is stored; the session's record is the stored one
    NotThePupil, // nobody logged in, or the slot or class changed meanwhile
    Cancelled, // the retry question was cancelled
    Failed, // the file could not be used
};

class PupilSession {
public:
    explicit PupilSession(state::Session& session = state::session());

    // The pupil in `slot` of class `classNumber`, with the record just read
    // or written, is logged in.
    void logIn(int classNumber, int slot, const state::StudentRecord& record);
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
    // The name field of the class chosen at login, as the class table has it.
    QString className() const;
    state::Session& session_;
};

} // namespace records
