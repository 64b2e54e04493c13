#include "records/listed_row.h"

#include "records/class_table.h"
#include "records/record_codec.h"

namespace records {

using state::StudentRecord;

namespace {

ListedRead notRead(const StudentFile& file)
{
    return file.status() == FileResult::Cancelled ? ListedRead::Cancelled : ListedRead::Failed;
}

ListedWrite notWritten(const StudentFile& file)
{
    return file.status() == FileResult::Cancelled ? ListedWrite::Cancelled : ListedWrite::Failed;
}

// What a write answers for a pupil not found as shown.
ListedWrite notWrittenFor(ListedFound::Kind kind)
{
    switch (kind) {
    case ListedFound::SeveralMayBeHe:
        return ListedWrite::SeveralMayBeHe;
    case ListedFound::MayBeAnother:
        return ListedWrite::MayBeAnother;
    case ListedFound::Gone:
        return ListedWrite::Gone;
    case ListedFound::Here: // a pupil the search had to follow too often
    case ListedFound::Changed:
        break;
    }
    return ListedWrite::Changed;
}

AddResult notAdded(const StudentFile& file)
{
    return {file.status() == FileResult::Cancelled ? AddResult::Cancelled : AddResult::Failed};
}

} // namespace

ListedPupil listedPupil(const ListedClass& inClass, const ClassPupils& pupils, int row)
{
    return {inClass, pupils.asRead(pupils[row])};
}

bool stillListed(const ListedClass& listed, const QString& headField)
{
    // A damaged class's head has no mark: it still heads its class while it
    // holds what the class table read there.
    const auto field = [](const QString& f) { return StudentRecord::fitted(f, StudentRecord::kClassNameWidth); };
    return !listed.head.isEmpty() && field(headField) == field(listed.head);
}

bool stillListed(const ListedClass& listed, const StudentRecord& head) { return stillListed(listed, head.className); }

ListedFound findListedPupil(const ListedPupil& listed, const ClassSlots& block)
{
    if (!stillListed(listed.inClass, block.at(1)))
        return {};
    const Whereabouts where = block.pupils().whereIs(listed);
    switch (where.kind) {
    case Whereabouts::Gone:
        return {ListedFound::Gone, {}};
    case Whereabouts::CannotTell:
        // Two records that may be he are namesakes to tell apart; one that
        // may be he or another child is a change only a person can judge.
        return {where.mayBe >= 2 ? ListedFound::SeveralMayBeHe : ListedFound::MayBeAnother, where.at};
    case Whereabouts::Found:
        break;
    }
    const StudentRecord& now = where.at.record;
    if (listed.codeShown && !sameField(now, listed.record, StudentRecord::kPasswordField))
        return {};
    if (listed.namesShown)
        for (const int names : {1, 2, 3})
            if (!sameField(now, listed.record, names))
                return {};
    if (listed.lessonShown && !sameField(now, listed.record, StudentRecord::lessonResultField(*listed.lessonShown)))
        return {};
    return {ListedFound::Here, where.at};
}

namespace {

// Class `classNumber`'s block, read in one go by a reader, however it
// stands now.
ListedRead readBlock(int classNumber, ClassSlots* block)
{
    return runInStudentFile(StudentFile::Access::Read, 0, StudentFile::Failures::Reported, [&](StudentFile& file) {
        *block = ClassSlots();
        if (!file || !block->read(file, classNumber) || !file.close())
            return notRead(file);
        return ListedRead::Read;
    });
}

} // namespace

ListedRead readListedClass(const ListedClass& listed, ClassSlots* classSlots)
{
    ClassSlots read;
    if (const ListedRead r = readBlock(listed.number, &read); r != ListedRead::Read)
        return r;
    // The head was read with the pupils, under the same lock.
    if (!stillListed(listed, read.at(1)))
        return ListedRead::Changed;
    *classSlots = std::move(read);
    return ListedRead::Read;
}

ListedRead readListedPupil(const ListedPupil& listed, PupilAsRead* now, ClassSlots* block)
{
    // The head and the pupils in one read: on a network folder each read
    // and each lock is a round trip.
    ClassSlots read;
    if (const ListedRead r = readBlock(listed.inClass.number, &read); r != ListedRead::Read)
        return r;
    const ListedFound found = findListedPupil(listed, read);
    if (block)
        *block = read;
    switch (found.kind) {
    case ListedFound::Here:
        *now = found.at;
        return ListedRead::Read;
    case ListedFound::Gone:
        return ListedRead::Gone;
    case ListedFound::MayBeAnother:
        return ListedRead::MayBeAnother;
    case ListedFound::SeveralMayBeHe:
        return ListedRead::SeveralMayBeHe;
    case ListedFound::Changed:
        break;
    }
    return ListedRead::Changed;
}

ListedWrite changeListedPupil(const ListedPupil& listed, const std::function<void(StudentRecord&)>& change,
    PupilAsRead* written, StudentFile::Failures failures, ClassSlots* blockRead)
{
    // The whole file shared from the search to the write, so that no delete
    // elsewhere moves him in between, and the record he stood in exclusively.
    return runInStudentFile(StudentFile::Access::OneRecord, recordNumber(listed.inClass.number, listed.slot), failures,
        [&](StudentFile& file) {
            if (!file)
                return notWritten(file);
            // He is judged on the record held: where a delete before him
            // moved him up since he was read, the record he stands in now is
            // held instead and his class read again, so no write of another
            // copy comes between the judgement and this write. No delete
            // moves him meanwhile, so this ends.
            ClassSlots block;
            ListedFound found;
            for (int tries = 0;; ++tries) {
                if (!block.read(file, listed.inClass.number))
                    return notWritten(file);
                found = findListedPupil(listed, block);
                if (blockRead)
                    *blockRead = block;
                const int n = recordNumber(listed.inClass.number, found.at.slot);
                if (found.kind != ListedFound::Here || tries == state::kSlotsPerClass) {
                    if (!file.close())
                        return notWritten(file);
                    return notWrittenFor(found.kind);
                }
                if (file.holds(n))
                    break;
                if (!file.hold(n))
                    return notWritten(file);
            }
            SlotRecord stored {found.at.slot, found.at.record};
            change(stored.record);
            if (!file.put(recordNumber(listed.inClass.number, stored.slot), stored.record) || !file.close())
                return notWritten(file);
            if (written)
                *written = block.pupils().asRead(stored); // with his class as it is now
            return ListedWrite::Written;
        });
}

AddResult addPupilToClass(
    const ListedClass& listed, const PupilNames& pupil, int lastSlot, ClassField classField, PupilAsRead* written)
{
    // The block held while its free slot is found and written: two copies
    // adding at once take different slots.
    return runInStudentFile(
        StudentFile::Access::ClassBlock, listed.number, StudentFile::Failures::Reported, [&](StudentFile& file) {
            if (!file)
                return notAdded(file);
            ClassSlots classSlots;
            if (!classSlots.read(file, listed.number))
                return notAdded(file);
            // A damaged class (its head lost the mark) is found by what is
            // left of its head, as the class table read it.
            const StudentRecord& head = classSlots.at(1);
            if (!stillListed(listed, head))
                return file.close() ? AddResult {AddResult::ClassChanged} : notAdded(file);
            const int slot = classSlots.firstFree(lastSlot);
            if (slot == 0)
                return file.close() ? AddResult {AddResult::ClassFull} : notAdded(file);

            StudentRecord stored = freeSlotRecord();
            if (slot == 1 || classField == ClassField::ClassName)
                stored.setClassName(head.className);
            stored.setFirstName(pupil.firstName);
            stored.setNameInfix(pupil.nameInfix);
            stored.setLastName(pupil.lastName);
            if (!file.put(recordNumber(listed.number, slot), stored) || !file.close())
                return notAdded(file);
            if (written)
                *written = classSlots.pupils().asRead({slot, stored});
            writableClassTable().noStudentData = 0;
            return AddResult {AddResult::Added, listed.number, slot};
        });
}

} // namespace records
