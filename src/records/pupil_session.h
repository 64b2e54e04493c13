#pragma once
// The pupil at work: logging in, storing a quiz's result, reading the own
// record again, logging out. The only writer of the session's record, class
// and slot. Another computer may change the student file at any time: a
// pupil deleted there moves the pupils after him up a slot. So every write
// and every read-back finds the pupil who logged in where he is now in the
// class he logged in to (records/listed_row.h), and the session follows
// him there. Nothing here shows a message but the student file's own (the
// retry question, and a read-back that fails); a store that fails is the
// quiz's to tell.
#include "records/lesson_result.h"
#include "records/listed_row.h"
#include "state/session.h"
#include "state/student_record.h"

#include <QString>

namespace records {

enum class StoreResult {
    Written, // the field is stored; the session's record and slot are where he is now
    NotThePupil, // nobody logged in, or he, or his class, is gone or renamed meanwhile
    MayBeAnother, // his class holds one record that may be he, or another child
    SeveralMayBeHe, // two or more records of his class may be he, and nothing tells which
    Cancelled, // the retry question was cancelled
    Failed, // the file could not be used
};

class PupilSession {
public:
    explicit PupilSession(state::Session& session = state::session());

    // The pupil as the login found him (his class's head, his slot, his
    // record just read or written and his classmates then) is logged in.
    void logIn(const ListedPupil& pupil);
    // Nobody is logged in: nothing is stored or read for the pupil any more.
    void logOut();
    bool loggedIn() const;

    // Stores one lesson's result in the pupil's record, where he is now in
    // the class chosen at login, under his record's lock and the whole file
    // shared (records::changeListedPupil). Only that field changes; the rest
    // stays as the file has it. Where it finds him no more, nothing is
    // written and the screens show what the file still holds for him
    // (showWhatTheFileHolds), or, where the one record that may be he may be
    // another child, what he held (showWhatHeHeld).
    StoreResult storeLessonResult(state::QuizTopic topic, const LessonResult& result);

    // Reads the pupil's record again (the results table shows the file as it
    // is now), without ever creating the file, and takes it when his class
    // still holds him, following him to the slot he is in now; where it
    // finds him no more, the screens show what the file still holds for him
    // (showWhatTheFileHolds), or what he held (showWhatHeHeld), as the store
    // does. False only when the retry question was cancelled; after any
    // other failure, or with nobody logged in or no file, the record in
    // memory stays.
    bool refreshOwnRecord();

private:
    // The pupil logged in, as the login found him and his last write left him.
    ListedPupil loggedInPupil() const;
    // The session where a read or write found him now.
    void follow(const PupilAsRead& now);
    // Where a read or write of `block`, his class's block, found him no
    // more: the screens show what it still holds for him, the lesson
    // results that every record he may be holds alike (none where he is
    // gone), not grades the file no longer holds.
    void showWhatTheFileHolds(const ClassSlots& block);
    // Where the one record of his class that may be he may be another child
    // (another computer changed pupils of his names so that nothing tells
    // which): the screens show his record as last read or written, not that
    // record's grades, which may be the other child's, until a read finds
    // him again. The record stays where it was, to find him by.
    void showWhatHeHeld();
    state::Session& session_;
};

} // namespace records
