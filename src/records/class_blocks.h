#pragma once
// The operations that move pupils or classes between slots and blocks of the
// student file. Each is one change under the whole-file lock: it writes all
// its records or, stopped by a crash, a full disk or a failure, none of them
// (StudentFile::beginChange). Nothing here shows a message but the student
// file's own (records/student_file.h); the screen tells every outcome.
#include "records/class_slots.h"
#include "records/listed_row.h"
#include "records/student_file.h"
#include "state/student_record.h"

#include <QString>

namespace records {

struct DeletePupilResult {
    enum Kind {
        Deleted, // `shown` is the pupil to show now
        OnlyPupil, // the class has no other pupil; nothing written
        Changed, // the block no longer holds the class listed, or the pupil is not
                 // surely he; nothing written
        Gone, // the pupil is no longer in his class; nothing written
        Cancelled, // the retry question was cancelled
        Failed, // the failure message was shown
    } kind
        = Failed;
    PupilAsRead shown; // the pupil now in the slot of the one deleted, else the one before it
};

// Deletes the pupil `listed`: the pupils after him move up one slot and the
// last slot of the run is freed. Slot 1 keeps the class name whoever moves
// into it.
DeletePupilResult deletePupil(const ListedPupil& listed);

enum class DeleteClassResult { Deleted, Changed, Cancelled, Failed };

// Deletes class `listed`; the last class takes its block. Changed: the block
// no longer holds the class listed; nothing written.
DeleteClassResult deleteClass(const ListedClass& listed);

} // namespace records
