#include "records/pupil_names.h"

namespace records {

PupilNames pupilNamesAsStored(const QString& firstName, const QString& nameInfix, const QString& lastName)
{
    // QString::trimmed takes the non-breaking space for white space too.
    return {firstName.trimmed(), nameInfix.trimmed(), lastName.trimmed()};
}

bool bothNamesGiven(const PupilNames& names) { return !names.firstName.isEmpty() && !names.lastName.isEmpty(); }

} // namespace records
