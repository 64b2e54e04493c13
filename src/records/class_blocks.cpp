#include "records/class_blocks.h"

#include "platform/services.h"
#include "records/record_codec.h"
#include "records/records_texts.h"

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

using Block = std::array<state::StudentRecord, state::kSlotsPerClass + 1>; // slots 1 to 30

// The 30 records of class c.
platform::RecordRange blockOf(int classNumber)
{
    return {recordNumber(classNumber, 1), recordNumber(classNumber, state::kSlotsPerClass)};
}

bool readBlock(StudentFile& file, int classNumber, Block* block)
{
    for (int slot = 1; slot <= state::kSlotsPerClass; ++slot)
        if (!file.get(recordNumber(classNumber, slot), &(*block)[slot]))
            return false;
    return true;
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
    Block moved;
    if (!readBlock(file, from, &moved))
        return false;
    for (int slot = 1; slot <= state::kSlotsPerClass; ++slot)
        if (!file.put(recordNumber(to, slot), moved[slot]))
            return false;
    return clearBlock(file, from);
}

// The slots of one class from `from` on move up one place, up to the slot
// before `freeAfter`, which is freed. Slot 1 keeps the class name.
bool closeGap(StudentFile& file, int classNumber, int from, int freeAfter, const Block& block)
{
    for (int i = from; i <= freeAfter - 2; ++i) {
        state::StudentRecord r = block[i + 1];
        if (i == 1)
            r.setClassName(block[1].className);
        if (!file.put(recordNumber(classNumber, i), r))
            return false;
    }
    return file.put(recordNumber(classNumber, freeAfter - 1), freeSlotRecord());
}

} // namespace

DeletePupilResult deletePupil(int classNumber, int slot, const state::StudentRecord& shown)
{
    StudentFile file = OpenStudentFile(StudentFile::Access::Whole);
    if (!file)
        return outcome(kindOf(file.status()));
    const auto at = [classNumber](int s) { return recordNumber(classNumber, s); };
    state::StudentRecord r;
    if (!file.get(at(slot), &r))
        return outcome(DeletePupilResult::Failed);
    if (!samePupil(r, shown) || isFreeSlot(r))
        return outcome(file.close() ? DeletePupilResult::Moved : DeletePupilResult::Failed);
    // The first free slot after the one shown, inside the class.
    int freeAfter = slot + 1;
    for (; freeAfter <= state::kSlotsPerClass; ++freeAfter) {
        if (!file.get(at(freeAfter), &r))
            return outcome(DeletePupilResult::Failed);
        if (isFreeSlot(r))
            break;
    }
    if (freeAfter == 2)
        return outcome(file.close() ? DeletePupilResult::OnlyPupil : DeletePupilResult::Failed);

    Block block;
    if (!readBlock(file, classNumber, &block))
        return outcome(DeletePupilResult::Failed);
    file.beginChange({{at(slot), at(freeAfter - 1)}});
    if (!closeGap(file, classNumber, slot, freeAfter, block))
        return outcome(DeletePupilResult::Failed);
    DeletePupilResult result = outcome(DeletePupilResult::Deleted);
    result.showSlot = freeAfter - 1 == slot ? slot - 1 : slot;
    if (!file.get(at(result.showSlot), &result.showRecord) || !file.close())
        return outcome(DeletePupilResult::Failed);
    return result;
}

DeleteClassResult deleteClass(int c, const QString& expectedClassName)
{
    StudentFile file = OpenStudentFile(StudentFile::Access::Whole);
    if (!file)
        return file.status() == FileResult::Cancelled ? DeleteClassResult::Cancelled : DeleteClassResult::Failed;
    // Another computer may have changed the classes: count them again and
    // make sure class c is still the one chosen.
    state::StudentRecord r;
    int n = 0;
    while (n < kMaxClasses) {
        if (!file.get(recordNumber(n + 1, 1), &r))
            return DeleteClassResult::Failed;
        if (!holdsClassMark(r.className))
            break;
        ++n;
        if (n == c && r.className != expectedClassName)
            break;
    }
    if (c > n || !file.get(recordNumber(c, 1), &r) || r.className != expectedClassName) {
        if (!file.close())
            return DeleteClassResult::Failed;
        platform::dialogs().msgBox(changedMeanwhileText());
        return DeleteClassResult::Changed;
    }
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
