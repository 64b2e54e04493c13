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
//
// His names are his first name, infix and last name as the program stores
// names (without the blanks and non-breaking spaces around them), capitals
// and small letters alike; a record of other names is never he. His code is
// what his password field holds: one he chose, or a damaged one, which
// counts as a code too (only the teacher's wipe takes it away). A code is
// a pupil's own where he held it then and nobody else in his whole class,
// of any names, held it too; a code two classmates held is nobody's own.
// The rules, in the order they are applied:
// 1. A class of his names that looks as read. Where the records of his
//    names now are one by one alike to those as read, nothing changed for
//    the rule, and he is where he stood among them.
// 2. His own code. Where he held a code of his own, the one record of his
//    names that holds it is he.
// 3. The ways. A way is what the program itself can have done to his class
//    between the two reads, each step any number of times:
//    - every pupil as read, of any names, stays or is deleted; a delete
//      moves those after him up, so those who stay keep their order;
//    - one who stays keeps his names, though their capitals may change, or
//      is renamed into any names, his own or another pupil's (a teacher
//      corrects a misspelt name); he keeps his code, sets one where he had
//      none, has it wiped, or has it wiped and chooses another; his grades
//      change in any way (a quiz adds one, the teacher's redo takes one
//      away);
//    - pupils registered since, of any names and any number, may have
//      logged in, chosen a code and taken quizzes; they come after every
//      pupil who stayed, so nobody passes anyone, or stand where damage
//      left a free slot between the pupils as read (any number of them at
//      one such place: the ways do not count the slots the damage freed);
//    - a code chosen, first or anew, is never exactly a code that another
//      pupil of the names the chooser carries now held as his own then (the
//      first limit).
//    He is the record that every way gives to him. Where every way deletes
//    him or renames him, he is gone. Where some way gives that record to
//    another child, the rule cannot tell; where no way leads to the class
//    now, he may be any record of his names. Where he is gone or the rule
//    cannot tell, nothing is written for him and the step's message comes
//    once.
// Where the rule cannot tell, the screen shows the record he most likely
// is: the one that the way of the fewest changes gives him (a delete, a
// registration, a rename, his capitals too, a code set, wiped or chosen
// anew, and each grade changed count one change each, and so does each
// code and grade of a pupil registered since), of several the one nearest
// his slot as read; where no way leads to the class now, the record of his
// names nearest his slot. Nothing is written for it: the next step reads
// the class again.
// What the ways cost: a change of his own (his first login, his code wiped,
// a grade, his capitals) while he holds no code of his own still (none, a
// new one, or one a classmate held too) can look like "he was deleted and
// a classmate took his place, renamed into his names". Such a refusal needs
// room for that on one side of him, before the nearest classmate who still
// holds his own code under his own names: a pupil deleted, a free slot as
// read, or (after him) the end of the class.
// Two limits, which nothing of his own can tell:
// - a pupil who chose as his code, first or anew, exactly the code another
//   pupil of the names he carries now held as his own then is taken for
//   that other;
// - records alike in every field (the class field aside, which slot 1
//   rewrites) are one pupil to the rule: a class of his names that looks as
//   read is taken as unchanged (rule 1), and another pupil of his names
//   alike to him as read, or a pupil registered since alike to him as read,
//   may be taken for him, of several the one nearest his slot.
#include "state/student_record.h"

#include <vector>

namespace records {

using state::SlotRecord;

// Whether two records carry the same names, by the rule above. The merge
// knows the pupils of two files by it too.
bool samePupil(const state::StudentRecord& a, const state::StudentRecord& b);

// Whether two records hold the same field (0 to 15, in file order) as the
// file stores it: cut or padded to its width, every character counting.
bool sameField(const state::StudentRecord& a, const state::StudentRecord& b, int field);

// Whether two records hold every field alike but the class field, which
// slot 1 rewrites.
bool alike(const state::StudentRecord& a, const state::StudentRecord& b);

// Whether a record holds a code: one the pupil chose, or a damaged one
// (which only the teacher's wipe takes away); not none.
bool holdsCode(const state::StudentRecord& record);

// The one pupil of `pupils` who holds the code of `code` as his own: the
// only one of them whose code it is. "Own" is over the pupils it is given
// and no others, so the caller hands over everyone who may hold the code.
// -1 where `code` holds none, or none or several of `pupils` hold it.
// whereIsMerged calls it, with the pupil there and every record of his
// class there; rule 2 and the first limit judge a code the same way.
int ownerOfCode(const state::StudentRecord& code, const std::vector<state::StudentRecord>& pupils);

// A pupil as a screen or his session last read him in his class: where he
// stood, his record, and every other pupil of his class then, in slot order.
struct PupilAsRead {
    int slot = 0; // 1 to 30; where a search for him starts
    state::StudentRecord record;
    std::vector<SlotRecord> classmates; // no slot twice, none his

    // The other pupils of his names as read, in slot order.
    std::vector<state::StudentRecord> namesakes() const;
};

// Where a pupil read before stands in his class as read now.
struct Whereabouts {
    enum Kind {
        Found, // `at` is he; its classmates are the class's as read now
        Gone, // every way deleted him (or renamed him meanwhile)
        CannotTell, // the rule cannot tell: one or more records of his
                    // names may be he or another child; `at` is the one he
                    // most likely is
    } kind
        = Gone;
    PupilAsRead at;
    int mayBe = 0; // how many records he may be: 1 where Found, 1 or more where CannotTell
};

// The pupil `him` among the pupils of his class as read now (`classNow`,
// free slots left out, in slot order), by the rule above.
Whereabouts whereIs(const PupilAsRead& him, const std::vector<SlotRecord>& classNow);

// The records of `classNow` that `him` may be, by the same judgement as
// whereIs: his own where he is found; where the rule cannot tell, every
// record that some way gives to him (every record of his names where no
// way leads to the class now); none where he is gone.
std::vector<SlotRecord> recordsHeMayBe(const PupilAsRead& him, const std::vector<SlotRecord>& classNow);

// The pupil of `classNow` in `at`, as read now: with every other pupil
// there.
PupilAsRead asRead(const SlotRecord& at, const std::vector<SlotRecord>& classNow);

// The pupil `there` of another computer's file, read with his class there,
// among `here`, the pupils of the same class in this file before the merge
// brought any of that class's pupils: Found when one of them is he, Gone
// when none carries his names (he is new here), CannotTell when his names
// and his code leave a choice.
Whereabouts whereIsMerged(const PupilAsRead& there, const std::vector<SlotRecord>& here);

} // namespace records
