#include "records/pupil_names.h"

#include <QStringList>

namespace records {

PupilNames pupilNamesAsStored(const QString& firstName, const QString& nameInfix, const QString& lastName)
{
    // QString::trimmed takes the non-breaking space for white space too.
    return {firstName.trimmed(), nameInfix.trimmed(), lastName.trimmed()};
}

bool bothNamesGiven(const PupilNames& names) { return !names.firstName.isEmpty() && !names.lastName.isEmpty(); }

QString namesInMessage(const state::StudentRecord& pupil)
{
    const PupilNames names = pupilNamesAsStored(pupil.firstName, pupil.nameInfix, pupil.lastName);
    QStringList given;
    for (const QString& name : {names.firstName, names.nameInfix, names.lastName})
        if (!name.isEmpty())
            given << name;
    return given.join(u' ');
}

} // namespace records
