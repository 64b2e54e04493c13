#include "records/class_slots.h"

#include "records/record_codec.h"

#include <cstdlib>

namespace records {

int ClassPupils::slotOfRow(int row) const { return row >= 0 && row < size() ? rows_[size_t(row)].slot : 0; }

int ClassPupils::rowOfSlot(int slot) const
{
    for (int i = 0; i < size(); ++i)
        if (rows_[size_t(i)].slot == slot)
            return i;
    return -1;
}

std::optional<SlotRecord> ClassPupils::pupilFrom(int from, int step) const
{
    for (int i = step > 0 ? 0 : size() - 1; i >= 0 && i < size(); i += step) {
        const SlotRecord& row = rows_[size_t(i)];
        if (step > 0 ? row.slot >= from : row.slot <= from)
            return row;
    }
    return std::nullopt;
}

namespace {

using state::StudentRecord;

// Whether `now` holds every field of `shown` but the class field.
bool asShown(const StudentRecord& now, const StudentRecord& shown)
{
    for (int i = 1; i < StudentRecord::kFieldCount; ++i) {
        const int width = StudentRecord::fieldWidth(i);
        if (StudentRecord::fitted(now.field(i), width) != StudentRecord::fitted(shown.field(i), width))
            return false;
    }
    return true;
}

bool sameCode(const StudentRecord& a, const StudentRecord& b)
{
    return StudentRecord::fitted(a.password, StudentRecord::kPasswordWidth)
        == StudentRecord::fitted(b.password, StudentRecord::kPasswordWidth);
}

// The row of `rows` nearest `slot` that `keep` keeps; none when it keeps none.
template <typename Keep>
const SlotRecord* nearest(const std::vector<const SlotRecord*>& rows, int slot, Keep keep)
{
    const SlotRecord* found = nullptr;
    for (const SlotRecord* row : rows)
        if (keep(*row) && (!found || std::abs(row->slot - slot) < std::abs(found->slot - slot)))
            found = row;
    return found;
}

} // namespace

Whereabouts ClassPupils::whereIs(const StudentRecord& shown, int slot) const
{
    std::vector<const SlotRecord*> namesakes;
    for (const SlotRecord& row : rows_)
        if (samePupil(row.record, shown))
            namesakes.push_back(&row);
    if (namesakes.empty())
        return {};
    if (namesakes.size() == 1)
        return {Whereabouts::Found, *namesakes.front()};
    // Records alike in every field are one pupil to whatever acts on him.
    if (const SlotRecord* same = nearest(namesakes, slot, [&](const SlotRecord& r) { return asShown(r.record, shown); }))
        return {Whereabouts::Found, *same};
    // He logged in with his code; a namesake seldom has the same.
    const SlotRecord* withCode = nullptr;
    int withCodeCount = 0;
    for (const SlotRecord* row : namesakes)
        if (sameCode(row->record, shown)) {
            withCode = row;
            ++withCodeCount;
        }
    if (withCodeCount == 1)
        return {Whereabouts::Found, *withCode};
    return {Whereabouts::Namesakes, *nearest(namesakes, slot, [](const SlotRecord&) { return true; })};
}

std::optional<SlotRecord> ClassPupils::shownAgain(const StudentRecord& shown, int slot) const
{
    const Whereabouts where = whereIs(shown, slot);
    if (where.kind != Whereabouts::Gone)
        return where.at;
    if (std::optional<SlotRecord> before = pupilFrom(slot, -1))
        return before;
    return pupilFrom(slot, +1);
}

PupilStep ClassPupils::stepFrom(const StudentRecord& shown, int slot, int step) const
{
    const Whereabouts where = whereIs(shown, slot);
    std::optional<SlotRecord> next;
    if (where.kind == Whereabouts::Gone)
        next = step > 0 ? pupilFrom(slot, +1) : pupilFrom(slot - 1, -1); // the pupil after him moved up into his slot
    else if (const int from = where.at.slot + step; from >= 1 && from <= state::kSlotsPerClass)
        next = pupilFrom(from, step);
    if (next)
        return {next, false};
    return {shownAgain(shown, slot), true};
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
    if (!file.getRange(recordNumber(classNumber, 1), recordNumber(classNumber, state::kSlotsPerClass), &records))
        return false;
    for (int slot = 1; slot <= state::kSlotsPerClass; ++slot)
        slots_[size_t(slot)] = std::move(records[size_t(slot - 1)]);
    return true;
}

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
            gaps << freeSlots;
            freeSlots.clear();
        }
    }
    return gaps;
}

} // namespace records
