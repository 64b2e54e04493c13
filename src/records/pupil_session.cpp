#include "records/pupil_session.h"
#include "records/class_table.h"

#include "platform/path_probe.h"
#include "records/data_folder.h"
#include "records/record_codec.h"
#include "records/student_file.h"

namespace records {

using state::StudentRecord;

bool stillHolds(const StudentRecord& now, const StudentRecord& pupil)
{
    return samePupil(now, pupil) && !isFreeSlot(now);
}

bool stillHeads(const StudentRecord& head, const QString& className)
{
    // A damaged class's head has no "#": it still heads its class while it
    // holds what the class table read there.
    return !className.isEmpty() && head.className == StudentRecord::fitted(className, StudentRecord::kClassNameWidth);
}

PupilSession::PupilSession(state::Session& session)
    : session_(session)
{
}

void PupilSession::logIn(int classNumber, int slot, const StudentRecord& record)
{
    session_.classNumber = classNumber;
    session_.slot = slot;
    session_.record = record;
}

void PupilSession::logOut() { session_.classNumber = 0; }

QString PupilSession::className() const
{
    const auto& names = records::classTable().names;
    return session_.classNumber >= 1 && session_.classNumber < int(names.size()) ? names[session_.classNumber]
                                                                                 : QString();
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
    // A teacher may have reset a password or cleared a lesson meanwhile, or
    // removed the pupil so that the slot now holds someone else.
    const StudentRecord pupil = session_.record;
    const QString loginClass = className();
    StudentRecord stored;
    const Change change = modifyRecord(
        recordNumber(session_.classNumber, session_.slot), recordNumber(session_.classNumber, 1),
        [&](StudentRecord& now, const StudentRecord& head) {
            if (!stillHolds(now, pupil) || !stillHeads(head, loginClass))
                return false;
            now.setLessonResult(topic, result.field());
            stored = now;
            return true;
        },
        StudentFile::Failures::LeftToCaller);
    switch (change) {
    case Change::Written:
        session_.record = stored;
        return StoreResult::Written;
    case Change::Unchanged:
        return StoreResult::NotThePupil;
    case Change::Cancelled:
        return StoreResult::Cancelled;
    case Change::Failed:
        break;
    }
    return StoreResult::Failed;
}

bool PupilSession::refreshOwnRecord()
{
    if (session_.classNumber < 1 || session_.slot < 1 || !platform::pathExists(studentFilePath()))
        return true; // nothing to read: the record in memory is shown
    StudentRecord head;
    StudentRecord own;
    StudentFile file = OpenStudentFile();
    if (file.status() == FileResult::Cancelled)
        return false;
    if (!(file && file.get(recordNumber(session_.classNumber, 1), &head)
            && file.get(recordNumber(session_.classNumber, session_.slot), &own) && file.close()))
        return true; // the failure was reported; the record in memory is shown
    if (stillHeads(head, className()) && stillHolds(own, session_.record))
        session_.record = own;
    return true;
}

} // namespace records
