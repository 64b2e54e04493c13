#pragma once
// A copy of the program from before the class-block lock and the pending
// byte, as it may still share the student file from another computer of the
// lab. Its reader holds the whole-file byte shared for its whole open and
// locks the records it reads, shared, for the moment of the read; its
// write of one record holds the whole-file byte shared and that record's
// own lock exclusively while it reads and writes the record. Neither knows
// the pending byte, so a whole-file writer that waits does not hold them
// back; a taken lock is tried again every 10 ms. The tests and the benchmark play such copies beside this version's.
// It asks nothing and tells nothing: a lock that stays taken for the whole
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

// A read-modify-write of record n under its own lock: `change` gets the
// record as the file holds it now and returns false to write nothing. A
// journal another copy left half done is settled first, as those copies
// settle it.
Outcome modifyRecord(int n, const std::function<bool(state::StudentRecord&)>& change);

// Records first to last in one read, as those copies read them.
Outcome readRecords(int first, int last, std::vector<state::StudentRecord>* records);

} // namespace older_copy
