#include "records/class_results.h"

#include "records/data_folder.h"
#include "records/lesson_result.h"
#include "records/pupil_session.h"
#include "records/record_codec.h"
#include "records/student_file.h"

namespace records {

using state::StudentRecord;

std::optional<StudentRecord> readPupil(int classNumber, int slot)
{
    StudentRecord r;
    records::StudentFile file = records::OpenStudentFile();
    if (!(file && file.get(records::recordNumber(classNumber, slot), &r) && file.close()))
        return std::nullopt;
    return r;
}

std::optional<std::vector<StudentRecord>> readClassRows(int classNumber)
{
    std::vector<StudentRecord> rows;
    records::StudentFile file = records::OpenStudentFile();
    if (!file)
        return std::nullopt;
    for (int slot = 1; slot <= state::kSlotsPerClass; ++slot) {
        StudentRecord r;
        if (!file.get(records::recordNumber(classNumber, slot), &r))
            return std::nullopt;
        if (records::isFreeSlot(r))
            break;
        rows.push_back(r);
    }
    if (!file.close())
        return std::nullopt;
    return rows;
}

RedoWrite clearLesson(int classNumber, int slot, const StudentRecord& asked, state::QuizTopic lesson)
{
    bool stillThere = false;
    const records::Change change
        = records::modifyRecord(records::recordNumber(classNumber, slot), [&](StudentRecord& now) {
              stillThere
                  = records::stillHolds(now, asked) && records::LessonResult::parse(now.lessonResult[lesson]).done();
              if (stillThere)
                  now.setLessonResult(lesson, records::LessonResult().field());
              return stillThere;
          });
    switch (change) {
    case records::Change::Written:
        return RedoWrite::Cleared;
    case records::Change::Unchanged:
        return RedoWrite::Changed;
    case records::Change::Cancelled:
        return RedoWrite::Cancelled;
    case records::Change::Failed:
        break;
    }
    return RedoWrite::Failed;
}

} // namespace records
