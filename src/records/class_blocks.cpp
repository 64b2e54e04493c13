#include "records/class_blocks.h"

#include "platform/services.h"
#include "records/class_slots.h"
#include "records/class_table.h"
#include "records/record_codec.h"
#include "records/records_texts.h"

#include <algorithm>
#include <array>

namespace records {

namespace {

DeletePupilResult::Kind kindOf(FileResult r)
{
    return r == FileResult::Cancelled ? DeletePupilResult::Cancelled : DeletePupilResult::Failed;
}

DeletePupilResult outcome(DeletePupilResult::Kind kind)
{
    DeletePupilResult r;
    r.kind = kind;
    return r;
}

// What a delete answers for a pupil not found as shown.
DeletePupilResult::Kind notDeleted(ListedFound::Kind kind)
{
    switch (kind) {
    case ListedFound::Gone:
        return DeletePupilResult::Gone;
    case ListedFound::Here:
    case ListedFound::Changed:
    case ListedFound::MayBeAnother:
    case ListedFound::SeveralMayBeHe:
        break;
    }
    return DeletePupilResult::Changed;
}

// The 30 records of class c.
platform::RecordRange blockOf(int classNumber)
{
    return {recordNumber(classNumber, 1), recordNumber(classNumber, state::kSlotsPerClass)};
}

bool clearBlock(StudentFile& file, int classNumber)
{
    const state::StudentRecord free = freeSlotRecord();
    for (int slot = 1; slot <= state::kSlotsPerClass; ++slot)
        if (!file.put(recordNumber(classNumber, slot), free))
            return false;
    return true;
}

// Class `to` becomes a copy of class `from`, whose block is then cleared.
bool moveBlock(StudentFile& file, int from, int to)
{
    ClassSlots moved;
    if (!moved.read(file, from))
        return false;
    for (int slot = 1; slot <= state::kSlotsPerClass; ++slot)
        if (!file.put(recordNumber(to, slot), moved.at(slot)))
            return false;
    return clearBlock(file, from);
}

// The pupils of one class after slot `from` up to slot `last` move up into
// `from` and the slots after it, in their order; free slots between them
// close up, and the slots left over up to `last` are freed. Slot 1 keeps the
// class name, whoever moves into it or when it is freed.
bool closeGap(StudentFile& file, int classNumber, int from, int last, const ClassSlots& block)
{
    const QString className = block.at(1).className;
    int to = from;
    for (const SlotRecord& pupil : block.pupils()) {
        if (pupil.slot <= from || pupil.slot > last)
            continue;
        state::StudentRecord r = pupil.record;
        if (to == 1)
            r.setClassName(className);
        if (!file.put(recordNumber(classNumber, to++), r))
            return false;
    }
    for (; to <= last; ++to) {
        state::StudentRecord free = freeSlotRecord();
        if (to == 1)
            free.setClassName(className);
        if (!file.put(recordNumber(classNumber, to), free))
            return false;
    }
    return true;
}

} // namespace

DeletePupilResult deletePupil(const ListedPupil& listed)
{
    StudentFile file = OpenStudentFile(StudentFile::Access::Whole);
    if (!file)
        return outcome(kindOf(file.status()));
    const int classNumber = listed.inClass.number;
    const auto at = [classNumber](int s) { return recordNumber(classNumber, s); };
    ClassSlots block;
    if (!block.read(file, classNumber))
        return outcome(DeletePupilResult::Failed);
    // The pupil shown, where he is now: a pupil of the same name in the
    // class that took the block is not he, nor is the pupil who moved up
    // into his slot.
    const ListedFound found = findListedPupil(listed, block);
    if (found.kind != ListedFound::Here)
        return outcome(file.close() ? notDeleted(found.kind) : DeletePupilResult::Failed);
    const int slot = found.at.slot;
    // Every pupil of the class counts, also those after a free slot that
    // damage left between them.
    const ClassPupils pupils = block.pupils();
    if (pupils.size() == 1)
        return outcome(file.close() ? DeletePupilResult::OnlyPupil : DeletePupilResult::Failed);
    const int last = pupils[pupils.size() - 1].slot; // the last pupil of the class

    file.beginChange({{at(slot), at(last)}});
    if (!closeGap(file, classNumber, slot, last, block))
        return outcome(DeletePupilResult::Failed);
    // The pupil now in the slot, else the one before it.
    ClassSlots after;
    if (!after.read(file, classNumber))
        return outcome(DeletePupilResult::Failed);
    DeletePupilResult result = outcome(DeletePupilResult::Deleted);
    const ClassPupils pupilsAfter = after.pupils();
    if (const std::optional<SlotRecord> shownNow = pupilsAfter.pupilFrom(slot, -1))
        result.shown = pupilsAfter.asRead(*shownNow);
    else
        result.shown = {slot, after.at(1), {}};
    if (!file.close())
        return outcome(DeletePupilResult::Failed);
    return result;
}

DeleteClassResult deleteClass(const ListedClass& listed)
{
    const int c = listed.number;
    StudentFile file = OpenStudentFile(StudentFile::Access::Whole);
    if (!file)
        return file.status() == FileResult::Cancelled ? DeleteClassResult::Cancelled : DeleteClassResult::Failed;
    // Another computer may have changed the classes: read them again and
    // make sure class c is still the one chosen.
    // The name field decides: whether a class is damaged follows from it.
    ClassTable classes;
    if (!readFileClasses(file, &classes))
        return DeleteClassResult::Failed;
    const int n = classes.count;
    if (c < 1 || c > n || !stillListed(listed, classes.names[c]))
        return file.close() ? DeleteClassResult::Changed : DeleteClassResult::Failed;
    // The last class takes the block of the one deleted.
    if (c != n) {
        file.beginChange({blockOf(c), blockOf(n)});
        if (!moveBlock(file, n, c))
            return DeleteClassResult::Failed;
    } else {
        file.beginChange({blockOf(c)});
        if (!clearBlock(file, c))
            return DeleteClassResult::Failed;
    }
    return file.close() ? DeleteClassResult::Deleted : DeleteClassResult::Failed;
}

} // namespace records
