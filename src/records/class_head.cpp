#include "records/class_head.h"

namespace records {

using state::StudentRecord;

QString classHeadFor(const QString& name)
{
    return StudentRecord::fitted(kClassMark + name, StudentRecord::kClassNameWidth);
}

bool isClassHead(QStringView field) { return field.startsWith(kClassMark); }

QString classNameIn(const QString& field) { return isClassHead(field) ? field.mid(1) : QString(); }

bool sameClass(const QString& head, const QString& otherHead)
{
    // The add's rule from the start, so that every class it ever refused
    // is refused alike: both fields begin with the mark, so only the
    // whitespace after the name is left out.
    return isClassHead(head) && isClassHead(otherHead)
        && head.trimmed().compare(otherHead.trimmed(), Qt::CaseInsensitive) == 0;
}

} // namespace records
