#pragma once
// Who a pupil is: the one rule for "this record is he" that every pick, step
// and write of the screens, the pupil's own session and the merge go by.
// docs/student-file.md tells it in these words for whoever writes another
// program that shares the file. Nothing here reads the file or shows a
// message.
//
// A pupil has no number of his own in the student file: a delete elsewhere
// moves every pupil after him up a slot, and two pupils of one class may
// have the same names (the program allows it). So a record is he only when
// every way his class as read can have become his class now gives that
// record to him.
// 1. His names: first name, infix and last name as the program stores names
//    (without the blanks and non-breaking spaces around them), capitals and
//    small letters alike. A record of other names is never he, and pupils
//    of other names play no part below.
// 2. A way: each pupil of his names as read stays or is deleted. One who
//    stays keeps his names (their capitals may change) and his code, or
//    sets his first code where he had none, or has his code wiped; his
//    grades may change in any way (a quiz adds one, the teacher's redo takes
//    one away). A record of his names with no code and no grade may be a
//    pupil registered since. A delete moves those after it up and a new
//    pupil comes after the last, so nobody passes a classmate.
// 3. He is the record that every way gives to him. Where every way deletes
//    him, he is gone; where some way gives his record to another pupil, or
//    no way leads to the class now, the rule cannot tell. Either way nothing
//    is written for him and the step's message comes once.
// 4. His own code: a code he held that no other pupil of his names held
//    then is his, and a record that holds it is he.
// Two limits, which nothing of his own can tell:
// - a pupil who chose as his first code exactly the code another pupil of
//   his names held as his own then is taken for that other (rule 4);
// - records alike in every field (the class field aside, which slot 1
//   rewrites) are one pupil to the rule: where the records of his names are
//   one by one alike to those as read, nothing changed for the rule and he
//   is where he stood; another pupil of his names alike to him as read, or
//   a pupil registered since alike to him as read (his names written the
//   same, no code, no grade), may be taken for him, of several the one
//   nearest his slot.
// Between a lost write and a write on another child the rule takes the lost
// write as far as tests/records/pupil_identity_rule_test.cpp shows it: for
// him alone or beside one other pupil of his names, with every change
// elsewhere alone or two at once, each pupil changed once at most. Beyond
// that the rule goes by the same ways, which do not know a code wiped and
// chosen anew, nor a pupil registered since who has a code or a grade by
// now: such a pupil may be taken for one who had no code.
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

// Whether two records hold every field alike but the class field, which
// slot 1 rewrites.
bool alike(const state::StudentRecord& a, const state::StudentRecord& b);

// Whether a record holds a code: one the pupil chose (or a damaged one,
// which only the teacher's wipe takes away), not none.
bool holdsCode(const state::StudentRecord& record);

// A pupil as a screen or his session last read him in his class: where he
// stood, his record, and the other pupils of his names in the class then,
// in slot order, the first `namesakesAbove` of them before him.
struct PupilAsRead {
    int slot = 0; // 1 to 30; where a search for him starts
    state::StudentRecord record;
    std::vector<state::StudentRecord> namesakes;
    int namesakesAbove = 0;
};

// Where a pupil read before stands in his class as read now.
struct Whereabouts {
    enum Kind {
        Found, // `at` is he; its namesakes are the class's as read now
        Gone, // every way deleted him (or renamed him meanwhile)
        Namesakes, // the rule cannot tell: a record of his names may be he
                   // or another pupil; `at` is the one nearest his slot
                   // that may be he
    } kind
        = Gone;
    PupilAsRead at;
};

// The pupil `him` among the pupils of his class as read now (`classNow`,
// free slots left out, in slot order), by the rule above.
Whereabouts whereIs(const PupilAsRead& him, const std::vector<SlotRecord>& classNow);

// The records of `classNow` that `him` may be: his own where rule 4 or rule
// 3 finds him; where the rule cannot tell, every record that some way gives
// to him (every record of his names where no way leads to the class now);
// none where he is gone.
std::vector<SlotRecord> recordsHeMayBe(const PupilAsRead& him, const std::vector<SlotRecord>& classNow);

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
