#pragma once
// A class's results as the teacher's results views read and change them in
// the student file (PupilSession does the same for the pupil at work). Each
// view reads what it shows when the teacher enters or changes it; a Cancel in
// the retry question (or a failure, already reported) gives nothing, and the
// caller then keeps what it had. Nothing here shows a message but the student
// file's own (records/student_file.h).
#include "records/class_slots.h"
#include "records/listed_row.h"
#include "records/class_table.h"
#include "state/student_record.h"

#include <QStringList>

#include <optional>
#include <vector>

namespace records {

// The damage of the student file: a line for each damaged class (its head
// lost the class name) and for each class with free slots between its
// pupils, and one for each pupil whose password field is damaged
// (passwordDamaged); none for a whole file.
struct FileDamage {
    QStringList classLines;
    QStringList passwordLines;
    bool empty() const { return classLines.isEmpty() && passwordLines.isEmpty(); }
};

// The student file as the teacher finds it on entering the teacher menu:
// its classes, by the class table's rule, which the menu's lists then show,
// and its damage. Only read: nothing is mended. Nothing after a Cancel or a
// failure. The file is read whole once, under one lock
// (StudentFile::readAhead), at every call: what another computer wrote
// since is always seen.
struct FileAsItIs {
    ClassTable classes;
    FileDamage damage;
};
std::optional<FileAsItIs> readFileAsItIs();

// The redo's write: lesson `lesson` of the pupil `listed` is blanked, when
// his class and slot still hold him as listed with that lesson as the
// overview showed it.
ListedWrite clearLesson(ListedPupil listed, state::QuizTopic lesson);

} // namespace records
