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

ListedPupil listedPupil(const ListedClass& inClass, const SlotRecord& row) { return {inClass, row.slot, row.record}; }

bool stillListed(const ListedClass& listed, const QString& headField)
{
    // A damaged class's head has no mark: it still heads its class while it
    // holds what the class table read there.
    const auto field = [](const QString& f) { return StudentRecord::fitted(f, StudentRecord::kClassNameWidth); };
    return !listed.head.isEmpty() && field(headField) == field(listed.head);
}

bool stillListed(const ListedClass& listed, const StudentRecord& head) { return stillListed(listed, head.className); }

bool stillListed(const ListedPupil& listed, const StudentRecord& head, const StudentRecord& now)
{
    if (!stillListed(listed.inClass, head) || isFreeSlot(now) || !samePupil(now, listed.record))
        return false;
    if (listed.codeShown
        && StudentRecord::fitted(now.password, StudentRecord::kPasswordWidth)
            != StudentRecord::fitted(listed.record.password, StudentRecord::kPasswordWidth))
        return false;
    if (listed.lessonShown) {
        const state::QuizTopic lesson = *listed.lessonShown;
        if (StudentRecord::fitted(now.lessonResult[lesson], StudentRecord::kLessonResultWidth)
            != StudentRecord::fitted(listed.record.lessonResult[lesson], StudentRecord::kLessonResultWidth))
            return false;
    }
    return true;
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

ListedRead readListedPupil(const ListedPupil& listed, StudentRecord* now)
{
    // The head and the slot in one read: on a network folder each read and
    // each lock is a round trip.
    if (listed.slot < 1 || listed.slot > state::kSlotsPerClass)
        return ListedRead::Changed;
    std::vector<StudentRecord> run;
    StudentFile file = OpenStudentFile();
    if (!(file
            && file.getRange(
                recordNumber(listed.inClass.number, 1), recordNumber(listed.inClass.number, listed.slot), &run)
            && file.close()))
        return notRead(file);
    if (!stillListed(listed, run.front(), run.back()))
        return ListedRead::Changed;
    *now = run.back();
    return ListedRead::Read;
}

ListedWrite changeListedPupil(const ListedPupil& listed, const std::function<void(StudentRecord&)>& change,
    StudentRecord* written, StudentFile::Failures failures)
{
    if (listed.slot < 1 || listed.slot > state::kSlotsPerClass)
        return ListedWrite::Changed;
    const Change result = modifyRecord(
        recordNumber(listed.inClass.number, listed.slot), recordNumber(listed.inClass.number, 1),
        [&](StudentRecord& now, const StudentRecord& head) {
            if (!stillListed(listed, head, now))
                return false;
            change(now);
            if (written)
                *written = now;
            return true;
        },
        failures);
    switch (result) {
    case Change::Written:
        return ListedWrite::Written;
    case Change::Unchanged:
        return ListedWrite::Changed;
    case Change::Cancelled:
        return ListedWrite::Cancelled;
    case Change::Failed:
        break;
    }
    return ListedWrite::Failed;
}

AddResult addPupilToClass(const ListedClass& listed, const PupilNames& pupil, int lastSlot, ClassField classField)
{
    StudentFile file = OpenStudentFile(StudentFile::Access::Whole);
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
    writableClassTable().noStudentData = 0;
    return {AddResult::Added, listed.number, slot};
}

} // namespace records
