/*
 * Reads the student file for the teacher menu and changes one lesson result for the results views.
 * readFileAsItIs opens the file for reading and reads ahead every record the class table can
 * reach. It then walks every class to collect the class table and the damage lines. clearLesson
 * passes its blanking through the listed-pupil write, which checks first that the pupil is still
 * as listed.
 */
#include "records/class_results.h"

#include "records/class_head.h"
#include "records/class_slots.h"
#include "records/class_table.h"
#include "records/data_folder.h"
#include "records/lesson_result.h"
#include "records/password_field.h"
#include "records/pupil_names.h"
#include "records/record_codec.h"
#include "records/records_texts.h"
#include "records/student_file.h"

namespace records {

using state::StudentRecord;

namespace {

// The classes and damage of an open file.
bool damageLines(StudentFile& file, ClassTable& classes, FileDamage* damage)
{
    if (!readFileClasses(file, &classes))
        return false;
    for (int c = 1; c <= classes.count; ++c) {
        ClassSlots classSlots;
        if (!classSlots.read(file, c))
            return false;
        // A damaged class has lost its name, so its lines name it by its place.
        const QString className = classes.damaged[c] ? damagedClassName(c) : classNameIn(classes.names[c]).trimmed();
        // A damaged class gets this one line and no gap line, but its pupils' passwords are still
        // checked.
        if (classes.damaged[c])
            damage->classLines << damagedClassLine(c);
        else if (const QList<int> gaps = classSlots.gaps(); !gaps.isEmpty())
            damage->classLines << classWithGapsLine(className, gaps);
        // classSlots is not used after this, so the moving overload hands over its records without
        // a copy.
        for (const SlotRecord& pupil : std::move(classSlots).pupils())
            if (passwordDamaged(pupil.record))
                damage->passwordLines << damagedPasswordLine(namesInMessage(pupil.record), className, pupil.slot);
    }
    return true;
}

} // namespace

std::optional<FileAsItIs> readFileAsItIs()
{
    return runInStudentFile(StudentFile::Access::Read, 0, StudentFile::Failures::Reported,
        [](StudentFile& file) -> std::optional<FileAsItIs> {
            if (!file)
                return std::nullopt;
            FileAsItIs found;
            // Every record the class table can reach, in one read.
            if (file.existedBefore()
                && !(file.readAhead(recordNumber(kMaxClasses, state::kSlotsPerClass))
                    && damageLines(file, found.classes, &found.damage)))
                return std::nullopt;
            // A failed close gives nothing, even after a full read.
            if (!file.close())
                return std::nullopt;
            return found;
        });
}

ListedWrite clearLesson(ListedPupil listed, state::QuizTopic lesson)
{
    // The listed write compares this lesson's result with the one the overview showed.
    listed.lessonShown = lesson;
    return changeListedPupil(listed, [lesson](StudentRecord& now) { now.setLessonResult(lesson, LessonResult().field()); });
}

} // namespace records
