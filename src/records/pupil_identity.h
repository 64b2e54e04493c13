#pragma once
// Who a pupil is: the one rule for "this record is he" that every pick, step
// and write of the screens, the pupil's own session and the merge go by.
// docs/student-file.md tells it for whoever writes another program that
// shares the file. Nothing here reads the file or shows a message.
//
// A pupil has no number of his own in the student file: a delete elsewhere
// moves every pupil after him up a slot, and two pupils of one class may
// have the same names (the program allows it). So a record is he only by
// what is his own:
// 1. His names: first name, infix and last name as the program stores names
//    (without the blanks and non-breaking spaces around them), capitals and
//    small letters alike, so a name typed "PIET" or kept " Piet" by an older
//    copy is the same name. A record of other names is never he.
// 2. His record as read: a record still alike to it in every field (the
//    class field aside, which slot 1 rewrites) is he; of records alike in
//    every field, the one nearest his slot.
// 3. His code: it changes only from none to one (his first login) or from
//    one to none (the teacher's wipe). Where his class as read held other
//    pupils of his names, a record not alike to him as read is he only when
//    it holds the code he held (one no other pupil of his names held then),
//    or differs from him as read by nothing but his own code set or wiped:
//    a wipe, a first code or a redo elsewhere can make a namesake look like
//    him in anything else. A pupil read alone is a record that holds his
//    code, or one whose code may be his (the same, set or wiped) and that
//    lacks no grade he had as read.
// 4. Never a namesake as read: a record still alike to another pupil of his
//    names as read, or holding the code one of them had and he had not, is
//    not he.
// Of several records left, the one with his very code is he. Where none is
// left, he is gone; where several are and his code tells none, the rule
// answers that it cannot tell. Either way nothing is written for him and the
// step's message comes once: between a lost write and a write on another
// child, the rule always takes the lost write.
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

// The pupil `there` of another computer's file, read with the other pupils
// of his names in his class there, among `here`, the pupils of the same
// class in this file before the merge brought any of that class's pupils:
// Found when one of them is he, Gone when none carries his names (he is new
// here), Namesakes when his names and his code leave a choice.
Whereabouts whereIsMerged(const PupilAsRead& there, const std::vector<SlotRecord>& here);

} // namespace records
