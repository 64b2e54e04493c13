#pragma once
// Who a pupil is: the one rule for "this record is he" that every pick, step
// and write of the screens, the pupil's own session and the merge go by.
// docs/student-file.md tells it for whoever writes another program that
// shares the file. Nothing here reads the file or shows a message.
//
// A pupil has no number of his own in the student file: a delete elsewhere
// moves every pupil after him up a slot, and two pupils of one class may
// have the same names (the program allows it). So a record is he when it
// carries his names and nothing of his own says otherwise:
// - his names: first name, infix and last name as the program stores names
//   (without the blanks and non-breaking spaces around them), capitals and
//   small letters alike, so a name typed "PIET" or kept " Piet" by an older
//   copy is the same name;
// - his record as last read: a record still alike to it in every field (the
//   class field aside, which slot 1 rewrites) is he;
// - his code: it changes only from none to one (his first login) or from
//   one to none (the teacher's wipe), so a record of his names that holds
//   another code is another pupil, and so is one that holds the code
//   another pupil of his names had when he was read, or that is still
//   alike to that pupil as read.
// Where the records left still leave a choice between a write on him and a
// write on another child, the rule answers that it cannot tell: a write is
// then lost with its message, never made on another child.
#include "state/student_record.h"

#include <vector>

namespace records {

// A pupil and the slot (1 to 30) of his class that holds him.
struct SlotRecord {
    int slot = 0;
    state::StudentRecord record;
};

// Whether two records carry the same names, by the rule above. The merge
// knows the pupils of two files by it too.
bool samePupil(const state::StudentRecord& a, const state::StudentRecord& b);

// Whether two records hold the same field (0 to 15, in file order) as the
// file stores it: cut or padded to its width, every character counting.
bool sameField(const state::StudentRecord& a, const state::StudentRecord& b, int field);

// Whether a record holds a code: one the pupil chose (or a damaged one,
// which only the teacher's wipe takes away), not none.
bool holdsCode(const state::StudentRecord& record);

// A pupil as a screen or his session last read him in his class: where he
// stood, his record, and the other pupils of his names in the class then.
struct PupilAsRead {
    int slot = 0; // 1 to 30; where a search for him starts
    state::StudentRecord record;
    std::vector<state::StudentRecord> namesakes;
};

// Where a pupil read before stands in his class as read now.
struct Whereabouts {
    enum Kind {
        Found, // `at` is he; its namesakes are the class's as read now
        Gone, // no record of the class is he: deleted or renamed meanwhile
        Namesakes, // several records may be he, and nothing of his tells
                   // which; `at` is the one nearest his slot
    } kind
        = Gone;
    PupilAsRead at;
};

// The pupil `him` among the pupils of his class as read now (`classNow`,
// free slots left out), by the rule above.
Whereabouts whereIs(const PupilAsRead& him, const std::vector<SlotRecord>& classNow);

// The pupil of `classNow` in `at`, as read now: with the other pupils of
// his names there.
PupilAsRead asRead(const SlotRecord& at, const std::vector<SlotRecord>& classNow);

} // namespace records
