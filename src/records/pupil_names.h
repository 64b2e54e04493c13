#pragma once
// The names a pupil is stored with, as the program writes them: each of the
// three without the blanks and non-breaking spaces typed before or after it,
// as a class name loses them (classHeadFor, records/class_head.h). Every
// entry of a pupil makes his names here (the teacher's new class, the class
// screen's "Toevoegen" and rename, a pupil registering himself), and the
// merge judges a record of another computer by the same names, so that no
// pupil differs from another by a blank alone. Nothing here shows a message.
#include "state/student_record.h"

#include <QString>
#include <QStringView>

namespace records {

struct PupilNames {
    QString firstName;
    QString nameInfix;
    QString lastName;
};

// The names of the three boxes (or fields), each trimmed as stored.
PupilNames pupilNamesAsStored(const QString& firstName, const QString& nameInfix, const QString& lastName);
// One name as stored: the part of `name` without the blanks around it.
QStringView nameAsStored(QStringView name);

// Whether a pupil may be stored under these names: a first and a last name.
// No entry of the program stores a pupil without either.
bool bothNamesGiven(const PupilNames& names);

// A pupil's names as a message names him: those he has, as stored, one
// blank between them ("Jan van Dijk"); empty for a pupil without names.
QString namesInMessage(const state::StudentRecord& pupil);

} // namespace records
