#pragma once
// Copies of the program from before this version, as they may still share
// the student file from other computers of the lab. There are two of them,
// and they read alike: a reader holds the whole-file byte shared for its
// whole open and locks the records it reads, shared, for the moment of the
// read. They write a pupil's record (a grade, a new name, "Code =", the
// redo's wipe) each in its own way (Write below). Neither knows the pending
// byte: a whole-file writer of this version that waits does not hold them
// back, and their whole-file writers do not wait behind one. A taken lock is
// tried again every 10 ms. The tests and the benchmark play such copies
// beside this version's.
// They ask nothing and tell nothing: a lock that stays taken for the whole
// wait answers Busy.
#include "state/student_record.h"

#include <functional>
#include <vector>

namespace older_copy {

enum class Outcome {
    Done, // read, or written
    Unchanged, // the change wrote nothing
    Busy, // a lock stayed taken for the whole wait
    Failed,
};

// How an older copy writes one pupil's record.
enum class Write {
    // The versions before the previous one: the whole-file byte shared and
    // the record's own lock exclusively while it reads and writes the
    // record; it reads his class's head as well, under the head's own lock
    // shared for the moment of that read.
    RecordLock,
    // The previous version: the whole-file byte exclusively, as it writes a
    // grade, a new name, "Code =", the redo's wipe and "Toevoegen".
    WholeFile,
};

// A read-modify-write of record n, as `write` says: `change` gets the record
// as the file holds it now and returns false to write nothing. A journal
// another copy left half done is settled first, as the previous version
// settles it, and the builds before it since the journal came; a build
// from before the journal, which would read and write past it, is not
// played.
Outcome modifyRecord(int n, const std::function<bool(state::StudentRecord&)>& change, Write write = Write::RecordLock);

// Records first to last in one read, as those copies read them.
Outcome readRecords(int first, int last, std::vector<state::StudentRecord>* records);

} // namespace older_copy
