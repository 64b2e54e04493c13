/*
 * Holds one class's slots as read from the student file, and the list of its pupils, which are the
 * slots that are not free, in slot order. ClassPupils finds a pupil by slot. It also steps from a
 * shown pupil to the next or previous one, and falls back to a neighbour when the shown pupil has
 * moved or is gone.
 */
#include "records/class_slots.h"

#include "records/record_codec.h"

namespace records {

int ClassPupils::rowOfSlot(int slot) const
{
    for (int i = 0; i < size(); ++i)
        if (rows_[size_t(i)].slot == slot)
            return i;
    // -1 when no pupil holds that slot.
    return -1;
}

std::optional<SlotRecord> ClassPupils::pupilFrom(int from, int step) const
{
    // Forward scans rows from the first and backward from the last. With pupils in slots 2, 5 and
    // 9, pupilFrom(6, +1) gives slot 9 and pupilFrom(6, -1) gives slot 5.
    for (int i = step > 0 ? 0 : size() - 1; i >= 0 && i < size(); i += step) {
        const SlotRecord& row = rows_[size_t(i)];
        if (step > 0 ? row.slot >= from : row.slot <= from)
            return row;
    }
    return std::nullopt;
}

std::optional<PupilAsRead> ClassPupils::shownAgain(const PupilAsRead& shown) const
{
    const Whereabouts where = whereIs(shown);
    if (where.kind != Whereabouts::Gone)
        return where.at;
    // If he is gone, show the pupil at or before his slot, else the one after it; there is nothing
    // when the class has no pupils.
    std::optional<SlotRecord> there = pupilFrom(shown.slot, -1);
    if (!there)
        there = pupilFrom(shown.slot, +1);
    if (!there)
        return std::nullopt;
    return asRead(*there);
}

PupilStep ClassPupils::stepFrom(const PupilAsRead& shown, int step) const
{
    const Whereabouts where = whereIs(shown);
    std::optional<SlotRecord> next;
    // Where he is gone, or the rule cannot tell where he is, from where he
    // stood: the pupil after him may have moved up into his slot. A record
    // still as he was shown is passed: it may be he.
    if (where.kind != Whereabouts::Found) {
        // Forward starts at his own slot, where the pupil after him may now stand, and backward
        // starts one slot before it.
        for (int from = step > 0 ? shown.slot : shown.slot - 1; (next = pupilFrom(from, step)); from = next->slot + step)
            if (!alike(next->record, shown.record))
                break;
    } else if (const int from = where.at.slot + step; from >= 1 && from <= state::kSlotsPerClass)
        next = pupilFrom(from, step);
    if (next)
        return {asRead(*next), false};
    // With no neighbour the step stays on the shown pupil, and the flag is true.
    return {shownAgain(shown), true};
}

std::vector<state::StudentRecord> ClassPupils::records() const
{
    std::vector<state::StudentRecord> out;
    for (const SlotRecord& row : rows_)
        out.push_back(row.record);
    return out;
}

bool ClassSlots::read(StudentFile& file, int classNumber)
{
    std::vector<state::StudentRecord> records;
    // One range read for the whole block; slots_ is indexed by slot number from 1.
    if (!file.getRange(recordNumber(classNumber, 1), recordNumber(classNumber, state::kSlotsPerClass), &records))
        return false;
    for (int slot = 1; slot <= state::kSlotsPerClass; ++slot)
        slots_[size_t(slot)] = std::move(records[size_t(slot - 1)]);
    return true;
}

// Copies the slots so that the moving overload leaves this object whole.
ClassPupils ClassSlots::pupils() const& { return ClassSlots(*this).pupils(); }

ClassPupils ClassSlots::pupils() &&
{
    std::vector<SlotRecord> rows;
    for (int slot = 1; slot <= state::kSlotsPerClass; ++slot)
        if (!isFreeSlot(at(slot)))
            rows.push_back({slot, std::move(slots_[size_t(slot)])});
    return ClassPupils(std::move(rows));
}

int ClassSlots::firstFree(int lastSlot) const
{
    for (int slot = 1; slot <= lastSlot && slot <= state::kSlotsPerClass; ++slot)
        if (isFreeSlot(at(slot)))
            return slot;
    // 0 when every slot up to lastSlot, and never beyond kSlotsPerClass, holds a pupil.
    return 0;
}

QList<int> ClassSlots::gaps() const
{
    QList<int> gaps;
    QList<int> freeSlots; // free slots so far, a gap once a pupil follows
    for (int slot = 1; slot <= state::kSlotsPerClass; ++slot) {
        if (isFreeSlot(at(slot))) {
            freeSlots << slot;
        } else {
            // Free slots count as a gap only once a pupil follows them. With a pupil in slot 1,
            // slots 2 and 3 free, a pupil in slot 4 and the rest free, the gaps are 2 and 3.
            gaps << freeSlots;
            freeSlots.clear();
        }
    }
    return gaps;
}

} // namespace records
