/*
 * Trims each of a pupil's three names the same way, so that the storability test and the name in a
 * message both work on the names as stored, not as typed.
 */
#include "records/pupil_names.h"

#include <QStringList>

namespace records {

QStringView nameAsStored(QStringView name)
{
    // Trimming takes the non-breaking space for white space too.
    return name.trimmed();
}

PupilNames pupilNamesAsStored(const QString& firstName, const QString& nameInfix, const QString& lastName)
{
    return {nameAsStored(firstName).toString(), nameAsStored(nameInfix).toString(), nameAsStored(lastName).toString()};
}

bool bothNamesGiven(const PupilNames& names) { return !names.firstName.isEmpty() && !names.lastName.isEmpty(); }

QString namesInMessage(const state::StudentRecord& pupil)
{
    const PupilNames names = pupilNamesAsStored(pupil.firstName, pupil.nameInfix, pupil.lastName);
    QStringList given;
    for (const QString& name : {names.firstName, names.nameInfix, names.lastName})
        if (!name.isEmpty())
            given << name;
    // Empty parts are skipped before joining, so a pupil without an infix reads "Jan Dijk" with
    // one blank between the names, not two.
    return given.join(u' ');
}

} // namespace records
