#pragma once
// A class's results as the teacher's results views read and change them in
// the student file (PupilSession does the same for the pupil at work). Each
// view reads what it shows when the teacher enters or changes it; a Cancel in
// the retry question (or a failure, already reported) gives nothing, and the
// caller then keeps what it had.
#include "state/student_record.h"

#include <QStringList>

#include <optional>
#include <vector>

namespace records {

// Slot `slot` (1 to 30) of class `classNumber`.
std::optional<state::StudentRecord> readPupil(int classNumber, int slot);

// The records of a class's pupils in slot order (readClassPupils,
// records/class_slots.h, without their slots): for the printout.
std::optional<std::vector<state::StudentRecord>> readClassRows(int classNumber);

// The damage of the student file, as the teacher is told of it on entering
// the teacher menu: a line for each damaged class (its head lost the class
// name) and for each class with free slots between its pupils, and one for
// each pupil whose password field is damaged (passwordDamaged); none for a
// whole file. Only read: nothing is mended. Nothing after a Cancel or a
// failure. The file is read whole once, under one lock
// (StudentFile::readAhead), at every call: what another computer wrote
// since is always seen.
struct FileDamage {
    QStringList classLines;
    QStringList passwordLines;
    bool empty() const { return classLines.isEmpty() && passwordLines.isEmpty(); }
};
std::optional<FileDamage> readDamage();

// The redo's write: under the record's lock the slot is read again and lesson
// `lesson` is blanked only when it still holds the pupil asked about (the
// three names) with that lesson done.
enum class RedoWrite { Cleared, Changed, Cancelled, Failed };
RedoWrite clearLesson(int classNumber, int slot, const state::StudentRecord& asked, state::QuizTopic lesson);

} // namespace records
