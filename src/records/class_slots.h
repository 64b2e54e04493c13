#pragma once
// One class of the student file slot by slot: its 30 records read in one
// go, and the one reading of them that every list, search and change of
// pupils goes by. Every slot that is not free holds a pupil, also one after
// a free slot that damage left between pupils: none is hidden behind it.
#include "records/student_file.h"
#include "state/student_record.h"

#include <QList>

#include <array>
#include <optional>
#include <vector>

namespace records {

// A pupil and the slot (1 to 30) of his class that holds him.
struct SlotRecord {
    int slot = 0;
    state::StudentRecord record;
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

    // The slot of a row; 0 when there is no such row.
    int slotOfRow(int row) const;
    // The row of a slot; -1 when the slot holds no pupil listed here.
    int rowOfSlot(int slot) const;
    // The first pupil from slot `from` on, going `step` (+1 or -1); none
    // when there is none.
    std::optional<SlotRecord> pupilFrom(int from, int step) const;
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

// A class as a list showed it: the number of its block and its head's class
// field as the list read it ("#" + name, or what a damaged head keeps).
// Another computer may delete the class while the list stands, and the last
// class then takes its block: what is read or written for the class chosen
// goes by both, so the block of another class is never taken for it.
struct ListedClass {
    int number = 0;
    QString head;
};

enum class ListedRead {
    Read, // the slots as the file holds them now
    Changed, // the block no longer holds the class listed; nothing read
    NotRead, // the retry question was cancelled, or the failure was shown
};

// Class `listed`'s 30 records in one read, when its block's head still holds
// what the list showed; the caller tells the user when it changed.
ListedRead readListedClass(const ListedClass& listed, ClassSlots* classSlots);
// Slot `slot` of class `listed` by the same rule.
ListedRead readListedSlot(const ListedClass& listed, int slot, state::StudentRecord* record);

} // namespace records
