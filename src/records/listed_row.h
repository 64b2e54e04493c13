#pragma once
// A row of a list as the list showed it, and every read and write that acts
// for such a row. A list may stand for hours while another computer deletes,
// adds and renames in the same student file: a class deleted there gives its
// block to the last class, a pupil deleted there gives his slot to the pupil
// after him. So a row is never a block or a slot number alone. It carries
// the class and the pupil it showed, and what is read or written for it goes
// by both, read under the lock: the block must still hold the very class
// the row showed, and the pupil is found where he is now in it, by the rule
// of who a pupil is (records/pupil_identity.h). When the class is gone, or
// the pupil no longer as shown, nothing is written and the answer is
// "changed"; when he is no longer in his class, "gone".
// Nothing here shows a message: the screen that showed the row tells the
// user and shows its list afresh.
#include "records/class_slots.h"
#include "records/student_file.h"
#include "state/student_record.h"

#include <QString>

#include <functional>
#include <optional>
#include <utility>

namespace records {

// A class as a list showed it: the number of its block and its head's class
// field as the list read it ("#" + name, or what a damaged head keeps).
struct ListedClass {
    int number = 0;
    QString head;
};

// A pupil as a list or a screen showed him: his class, and where he stood,
// his record and his classmates as read then (records/pupil_identity.h),
// by which he is found wherever he stands now; what else the screen showed
// and acts on is compared as well.
struct ListedPupil : PupilAsRead {
    ListedPupil() = default;
    ListedPupil(ListedClass inClass, PupilAsRead asRead)
        : PupilAsRead(std::move(asRead))
        , inClass(std::move(inClass))
    {
    }

    // The same pupil where a read or write found him now.
    void movedTo(const PupilAsRead& now) { static_cast<PupilAsRead&>(*this) = now; }

    ListedClass inClass;
    // The password field was shown (the teacher's "Code =") or decided what
    // the pupil was asked (a first code, or the code typed checked).
    bool codeShown = false;
    // His names were shown in boxes that a rename writes back whole: names
    // changed elsewhere since, if only in their capitals, are not written
    // over.
    bool namesShown = false;
    // This lesson's result was shown (the class overview's cell).
    std::optional<state::QuizTopic> lessonShown;
};

// Row `row` of a class's pupils as `inClass` listed them.
ListedPupil listedPupil(const ListedClass& inClass, const ClassPupils& pupils, int row);

// Whether `head`, the first record of a block, still heads the class listed:
// its class field is the one the list read (for a damaged class, what the
// class table read in its head).
bool stillListed(const ListedClass& listed, const state::StudentRecord& head);
// The same for the head's class field alone, as the class table reads it.
bool stillListed(const ListedClass& listed, const QString& headField);

// The pupil `listed` in his class's block as just read.
struct ListedFound {
    enum Kind {
        Here, // `at` is he, with the fields the screen showed as shown
        Changed, // the block holds another class, or he is not as shown
        Gone, // his class holds him no more: deleted or renamed meanwhile
        MayBeAnother, // the one record that may be he (`at`) may be another child too
        SeveralMayBeHe, // two or more records of his names may be he, and nothing tells which
    } kind
        = Changed;
    PupilAsRead at;
};
ListedFound findListedPupil(const ListedPupil& listed, const ClassSlots& block);

enum class ListedRead {
    Read, // as the file holds it now
    Changed, // the class or the pupil is no longer as the row showed; nothing read
    Gone, // the pupil is no longer in his class; nothing read
    MayBeAnother, // the one record that may be he may be another child too; nothing read
    SeveralMayBeHe, // two or more records of his names may be he, none surely; nothing read
    Cancelled, // the retry question was cancelled
    Failed, // the failure was shown
};

// Class `listed`'s 30 records in one read, when its block still holds it.
ListedRead readListedClass(const ListedClass& listed, ClassSlots* classSlots);
// The pupil `listed` as the file holds him now, and where (his class's
// block in one read), when his class still holds him as listed. *block
// (when given) is his class's block as read, whatever the answer.
ListedRead readListedPupil(const ListedPupil& listed, PupilAsRead* now, ClassSlots* block = nullptr);

enum class ListedWrite {
    Written, // changed as asked; *written (when given) is he as stored, where he is
    Changed, // the class or the pupil is no longer as the row showed; nothing written
    Gone, // the pupil is no longer in his class; nothing written
    MayBeAnother, // the one record that may be he may be another child too; nothing written
    SeveralMayBeHe, // two or more records of his names may be he, none surely; nothing written
    Cancelled, // the retry question was cancelled
    Failed, // the failure was shown, or left to the caller
};

// Changes fields of the pupil `listed` where he is now, found in his
// class's block under the whole-file lock shared, so no delete elsewhere
// can move him between the search and the write, and written under his
// record's own lock. The rest of the record stays as the file has it now.
// *block (when given) is his class's block as last read, whatever the answer.
ListedWrite changeListedPupil(const ListedPupil& listed, const std::function<void(state::StudentRecord&)>& change,
    PupilAsRead* written = nullptr, StudentFile::Failures failures = StudentFile::Failures::Reported,
    ClassSlots* block = nullptr);

// Stores a pupil in the first free slot (1 to lastSlot) of class `listed`,
// found again under the block's lock and the whole-file lock shared, so
// copies adding at the same time take different slots; ClassChanged when
// the block no longer holds the class. *stored (when given) is the pupil as
// written, where he is.
AddResult addPupilToClass(const ListedClass& listed, const PupilNames& pupil, int lastSlot = state::kSlotsPerClass,
    ClassField classField = ClassField::Blank, PupilAsRead* stored = nullptr);

} // namespace records
