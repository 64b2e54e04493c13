#pragma once
// What the screens share about the pupil's place in the program: the
// pupil logged in, the subject and the chapter open. The program owns it
// (app::Program) and installs it for the screens; a test installs its own.
// Each field has one writer, named beside it.
#include "state/student_record.h"

#include <optional>
#include <vector>

namespace state {

struct Session {
    // The logged-in pupil's record as last read or written, and where it
    // stands in the student file: the 1-based class block and the 1-based
    // slot in it (0 while nobody is logged in). Writer: records::PupilSession.
    StudentRecord record;
    int classNumber = 0;
    QString classHead; // the class field of the block's head as the login read it
    int slot = 0;
    // Every other pupil of his class as last read or written, in slot order,
    // by which his record is told from theirs. Writer: records::PupilSession.
    std::vector<SlotRecord> classmatesAsRead;
    // Where a read or write of his no longer found him (he was deleted, or
    // nothing tells him from a namesake): his record with what the file
    // still holds for him, the lesson results that every record he may be
    // holds alike. The screens show it in place of `record`, which stays as
    // last read, to find him by. Where the one record that may be he may be
    // another child, there is none: the screens show `record`, not what may
    // be that child's. Writer: records::PupilSession.
    std::optional<StudentRecord> shownInstead;
    // The record the screens show: his as last read or written, or, while
    // he is not found, what the file still holds for him.
    const StudentRecord& shownRecord() const { return shownInstead ? *shownInstead : record; }
    // The pupils of his class as the name list showed them when he logged
    // in: a shortened name of his reads as none of theirs. Writer: the
    // login screen, when a pupil logs in.
    std::vector<StudentRecord> classmates;
    // The subject whose sub-menu is open. Writer: menus, when a subject's
    // sub-menu opens.
    Subject subject = Subject::None;
    // The chapter, table or demonstration open, or the results table.
    // Writer: menus, when a lesson or the results table opens.
    ChapterId chapter = ChapterId::None;
};

// The installed session. There is always one while screens run: the
// program's, or a test's.
Session& session();

// The installed session, if any, back to its values at start (tests).
void resetSession();

// Installs `owned` for as long as it lives, and puts back what was
// installed before.
class SessionInstall {
public:
    explicit SessionInstall(Session& owned);
    ~SessionInstall();
    SessionInstall(const SessionInstall&) = delete;
    SessionInstall& operator=(const SessionInstall&) = delete;

private:
    Session* previous_;
};

} // namespace state
