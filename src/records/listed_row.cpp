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

AddResult::Kind addKindOf(FileResult r) { return r == FileResult::Cancelled ? AddResult::Cancelled : AddResult::Failed; }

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
    if (where.kind == Whereabouts::Namesakes)
        return {ListedFound::Namesakes, where.at};
    if (where.kind == Whereabouts::Gone)
        return {};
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

ListedRead readListedClass(const ListedClass& listed, ClassSlots* classSlots)
{
    ClassSlots read;
    StudentFile file = OpenStudentFile();
    if (!file || !read.read(file, listed.number) || !file.close())
        return notRead(file);
    // The head was read with the pupils, under the same lock.
    if (!stillListed(listed, read.at(1)))
        return ListedRead::Changed;
    *classSlots = std::move(read);
    return ListedRead::Read;
}

ListedRead readListedPupil(const ListedPupil& listed, PupilAsRead* now)
{
    // The head and the pupils in one read: on a network folder each read
    // and each lock is a round trip.
    ClassSlots block;
    StudentFile file = OpenStudentFile();
    if (!file || !block.read(file, listed.inClass.number) || !file.close())
        return notRead(file);
    const ListedFound found = findListedPupil(listed, block);
    if (found.kind != ListedFound::Here)
        return ListedRead::Changed;
    *now = found.at;
    return ListedRead::Read;
}

ListedWrite changeListedPupil(const ListedPupil& listed, const std::function<void(StudentRecord&)>& change,
    PupilAsRead* written, StudentFile::Failures failures)
{
    // The whole file shared from the search to the write, so that no delete
    // elsewhere moves him in between, and the record he stood in exclusively.
    StudentFile file
        = OpenStudentFile(StudentFile::Access::OneRecord, recordNumber(listed.inClass.number, listed.slot), failures);
    if (!file)
        return file.status() == FileResult::Cancelled ? ListedWrite::Cancelled : ListedWrite::Failed;
    // He is judged on the record held: where a delete before him moved him
    // up since he was read, the record he stands in now is held instead and
    // his class read again, so no write of another copy comes between the
    // judgement and this write. No delete moves him meanwhile, so this ends.
    ClassSlots block;
    ListedFound found;
    for (int tries = 0;; ++tries) {
        if (!block.read(file, listed.inClass.number))
            return ListedWrite::Failed;
        found = findListedPupil(listed, block);
        const int n = recordNumber(listed.inClass.number, found.at.slot);
        if (found.kind != ListedFound::Here || tries == state::kSlotsPerClass) {
            if (!file.close())
                return ListedWrite::Failed;
            return found.kind == ListedFound::Namesakes ? ListedWrite::Namesakes : ListedWrite::Changed;
        }
        if (file.holds(n))
            break;
        if (!file.hold(n))
            return ListedWrite::Failed;
    }
    SlotRecord stored {found.at.slot, found.at.record};
    change(stored.record);
    if (!file.put(recordNumber(listed.inClass.number, stored.slot), stored.record) || !file.close())
        return ListedWrite::Failed;
    if (written)
        *written = block.pupils().asRead(stored); // his namesakes by the names he has now
    return ListedWrite::Written;
}

AddResult addPupilToClass(
    const ListedClass& listed, const PupilNames& pupil, int lastSlot, ClassField classField, PupilAsRead* written)
{
    // The block held while its free slot is found and written: two copies
    // adding at once take different slots.
    StudentFile file = OpenStudentFile(StudentFile::Access::ClassBlock, listed.number);
    if (!file)
        return {addKindOf(file.status())};
    ClassSlots classSlots;
    if (!classSlots.read(file, listed.number))
        return {AddResult::Failed};
    // A damaged class (its head lost the mark) is found by what is left of
    // its head, as the class table read it.
    const StudentRecord& head = classSlots.at(1);
    if (!stillListed(listed, head))
        return {file.close() ? AddResult::ClassChanged : AddResult::Failed};
    const int slot = classSlots.firstFree(lastSlot);
    if (slot == 0)
        return {file.close() ? AddResult::ClassFull : AddResult::Failed};

    StudentRecord stored = freeSlotRecord();
    if (slot == 1 || classField == ClassField::ClassName)
        stored.setClassName(head.className);
    stored.setFirstName(pupil.firstName);
    stored.setNameInfix(pupil.nameInfix);
    stored.setLastName(pupil.lastName);
    if (!file.put(recordNumber(listed.number, slot), stored) || !file.close())
        return {AddResult::Failed};
    if (written)
        *written = classSlots.pupils().asRead({slot, stored});
    writableClassTable().noStudentData = 0;
    return {AddResult::Added, listed.number, slot};
}

} // namespace records
