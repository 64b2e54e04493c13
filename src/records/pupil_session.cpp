#include "records/pupil_session.h"
#include "records/class_table.h"

#include "platform/path_probe.h"
#include "records/data_folder.h"
#include "records/record_codec.h"
#include "records/student_file.h"

#include <algorithm>

namespace records {

using state::StudentRecord;

PupilSession::PupilSession(state::Session& session)
    : session_(session)
{
}

void PupilSession::logIn(const ListedPupil& pupil)
{
    session_.classNumber = pupil.inClass.number;
    session_.classHead = pupil.inClass.head;
    follow(pupil);
}

void PupilSession::logOut() { session_.classNumber = 0; }

ListedPupil PupilSession::loggedInPupil() const
{
    return {{session_.classNumber, session_.classHead},
        {session_.slot, session_.record, session_.classmatesAsRead}};
}

bool PupilSession::loggedIn() const
{
    return session_.classNumber >= 1 && session_.classNumber <= kMaxClasses && session_.slot >= 1
        && session_.slot <= state::kSlotsPerClass;
}

StoreResult PupilSession::storeLessonResult(state::QuizTopic topic, const LessonResult& result)
{
    if (!loggedIn())
        return StoreResult::NotThePupil;
    // A teacher may have reset a password or cleared a lesson meanwhile,
    // which the pupil's own write keeps; another computer may have removed
    // a pupil before him, so that he stands a slot higher, or removed him or
    // his class, whose place now holds someone else, who is never written to.
    PupilAsRead stored;
    ClassSlots block;
    const ListedWrite written = changeListedPupil(
        loggedInPupil(), [&](StudentRecord& now) { now.setLessonResult(topic, result.field()); }, &stored,
        StudentFile::Failures::LeftToCaller, &block);
    switch (written) {
    case ListedWrite::Written:
        follow(stored);
        return StoreResult::Written;
    case ListedWrite::Changed: // his class no longer in its block
    case ListedWrite::Gone:
        showWhatTheFileHolds(block);
        return StoreResult::NotThePupil;
    case ListedWrite::MayBeAnother:
        showWhatHeHeld();
        return StoreResult::MayBeAnother;
    case ListedWrite::SeveralMayBeHe:
        showWhatTheFileHolds(block);
        return StoreResult::SeveralMayBeHe;
    case ListedWrite::Cancelled:
        return StoreResult::Cancelled;
    case ListedWrite::Failed:
        break;
    }
    return StoreResult::Failed;
}

bool PupilSession::refreshOwnRecord()
{
    if (!loggedIn() || !platform::pathExists(studentFilePath()))
        return true; // nothing to read: the record in memory is shown
    PupilAsRead own;
    ClassSlots block;
    switch (readListedPupil(loggedInPupil(), &own, &block)) {
    case ListedRead::Read:
        follow(own);
        return true;
    case ListedRead::Changed:
    case ListedRead::Gone:
    case ListedRead::SeveralMayBeHe:
        showWhatTheFileHolds(block);
        return true;
    case ListedRead::MayBeAnother:
        showWhatHeHeld();
        return true;
    case ListedRead::Failed:
        return true; // the failure was reported; the record in memory is shown
    case ListedRead::Cancelled:
        break;
    }
    return false;
}

void PupilSession::follow(const PupilAsRead& now)
{
    session_.slot = now.slot;
    session_.record = now.record;
    session_.classmatesAsRead = now.classmates;
    session_.shownInstead.reset();
}

void PupilSession::showWhatHeHeld() { session_.shownInstead.reset(); }

void PupilSession::showWhatTheFileHolds(const ClassSlots& block)
{
    // His class gone, he is gone with it.
    const ClassPupils pupils = block.pupils();
    const std::vector<SlotRecord> may = stillListed({session_.classNumber, session_.classHead}, block.at(1))
        ? recordsHeMayBe(loggedInPupil(), {pupils.begin(), pupils.end()})
        : std::vector<SlotRecord> {};
    StudentRecord shown = session_.record;
    for (const state::QuizTopic topic : state::allQuizTopics()) {
        const int field = StudentRecord::lessonResultField(topic);
        const bool alike = !may.empty()
            && std::all_of(may.begin(), may.end(), [&](const SlotRecord& r) { return sameField(r.record, may.front().record, field); });
        shown.setLessonResult(topic, alike ? may.front().record.lessonResult[topic] : LessonResult().field());
    }
    session_.shownInstead = shown;
}

} // namespace records
