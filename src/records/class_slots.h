#pragma once
// One class of the student file slot by slot: its 30 records read in one
// go, and the one reading of them that every list, search and change of
// pupils goes by. Every slot that is not free holds a pupil, also one after
// a free slot that damage left between pupils: none is hidden behind it.
// Nothing here shows a message but the student file's own failure message.
#include "records/pupil_identity.h"
#include "records/student_file.h"
#include "state/student_record.h"

#include <QList>

#include <array>
#include <optional>
#include <vector>

namespace records {

// A step through a class from the pupil shown.
struct PupilStep {
    // Whom the screen shows after the step: the next pupil that way; at the
    // end the pupil shown where he is now, or, where he is gone, the pupil
    // now in his slot or before it. None in a class without pupils.
    std::optional<PupilAsRead> shown;
    bool atEnd = false; // no pupil further that way
    // Whether the pupil shown after the step stands in the class's last
    // slot, where no pupil can follow him.
    bool onLastSlot() const { return shown && shown->slot >= state::kSlotsPerClass; }
};

// The pupils of a class in slot order, free slots passed over: row i of
// every list of the class's pupils is pupil i here.
class ClassPupils {
public:
    ClassPupils() = default;
    explicit ClassPupils(std::vector<SlotRecord> rows)
        : rows_(std::move(rows))
    {
    }

    int size() const { return int(rows_.size()); }
    bool empty() const { return rows_.empty(); }
    const SlotRecord& operator[](int row) const { return rows_[size_t(row)]; }
    std::vector<SlotRecord>::const_iterator begin() const { return rows_.begin(); }
    std::vector<SlotRecord>::const_iterator end() const { return rows_.end(); }

    // The row of a slot; -1 when the slot holds no pupil listed here.
    int rowOfSlot(int slot) const;
    // The first pupil from slot `from` on, going `step` (+1 or -1); none
    // when there is none.
    std::optional<SlotRecord> pupilFrom(int from, int step) const;
    // The pupil of `at` as read here, with the other pupils of his names.
    PupilAsRead asRead(const SlotRecord& at) const { return records::asRead(at, rows_); }
    // Where the pupil `shown` is now (whereIs, records/pupil_identity.h).
    Whereabouts whereIs(const PupilAsRead& shown) const { return records::whereIs(shown, rows_); }
    // Where the pupil shown is now, for a screen that shows a pupil whatever
    // happened: he (or the likeliest of his namesakes); else the pupil now
    // in his slot or before it, as after a delete; else the first. None in
    // a class without pupils.
    std::optional<PupilAsRead> shownAgain(const PupilAsRead& shown) const;
    // "Next" (step +1) or "previous" (-1) from the pupil shown: from where
    // he is now, or, when he is gone or the rule cannot tell where he is,
    // from where he stood. The one step for
    // every screen that goes through a class pupil by pupil; it reads the
    // end of the class from the class as it is now.
    PupilStep stepFrom(const PupilAsRead& shown, int step) const;
    // The records alone, in their order.
    std::vector<state::StudentRecord> records() const;

private:
    std::vector<SlotRecord> rows_;
};

class ClassSlots {
public:
    // Class c's 30 records from an open file in one read; false after the
    // file's failure message.
    bool read(StudentFile& file, int classNumber);

    const state::StudentRecord& at(int slot) const { return slots_[size_t(slot)]; }
    ClassPupils pupils() const&;
    // The same, the records moved out of the slots.
    ClassPupils pupils() &&;
    bool holdsPupil() const { return !pupils().empty(); }
    // The first free slot from 1 to lastSlot; 0 when none is free.
    int firstFree(int lastSlot = state::kSlotsPerClass) const;
    // The free slots that have a pupil after them.
    QList<int> gaps() const;

private:
    std::array<state::StudentRecord, state::kSlotsPerClass + 1> slots_ {}; // slots 1 to 30
};

} // namespace records
