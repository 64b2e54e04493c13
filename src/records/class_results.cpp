#include "records/class_results.h"

#include "records/data_folder.h"
#include "records/lesson_result.h"
#include "records/pupil_session.h"
#include "records/record_codec.h"
#include "records/records_texts.h"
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

std::optional<std::vector<StudentRecord>> readClassRows(int classNumber, std::vector<int>* rowSlots)
{
    std::vector<StudentRecord> rows;
    if (rowSlots)
        rowSlots->clear();
    records::StudentFile file = records::OpenStudentFile();
    if (!file)
        return std::nullopt;
    for (int slot = 1; slot <= state::kSlotsPerClass; ++slot) {
        StudentRecord r;
        if (!file.get(records::recordNumber(classNumber, slot), &r))
            return std::nullopt;
        if (records::isFreeSlot(r))
            continue;
        rows.push_back(r);
        if (rowSlots)
            rowSlots->push_back(slot);
    }
    if (!file.close())
        return std::nullopt;
    return rows;
}

std::optional<QStringList> readDamage()
{
    QStringList lines;
    records::StudentFile file = records::OpenStudentFile();
    if (!file)
        return std::nullopt;
    FileClasses classes;
    if (file.existedBefore() && !readFileClasses(file, &classes))
        return std::nullopt;
    for (int c = 1; c <= classes.count; ++c) {
        if (classes.damaged[c]) {
            lines << damagedClassLine(c);
            continue;
        }
        QList<int> freeSlots; // free slots so far, a gap once a pupil follows
        QList<int> gaps;
        for (int slot = 1; slot <= state::kSlotsPerClass; ++slot) {
            StudentRecord r;
            if (!file.get(records::recordNumber(c, slot), &r))
                return std::nullopt;
            if (records::isFreeSlot(r)) {
                freeSlots << slot;
            } else {
                gaps << freeSlots;
                freeSlots.clear();
            }
        }
        if (!gaps.isEmpty())
            lines << classWithGapsLine(classes.names[c].mid(1).trimmed(), gaps);
    }
    if (!file.close())
        return std::nullopt;
    return lines;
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
