#include "records/class_head.h"

#include "records/class_table.h"

namespace records {

using state::StudentRecord;

QString classHeadFor(const QString& name)
{
    return StudentRecord::fitted(kClassMark + name.trimmed(), StudentRecord::kClassNameWidth);
}

bool isClassHead(QStringView field) { return field.startsWith(kClassMark); }

QString classNameIn(const QString& field) { return isClassHead(field) ? field.mid(1) : QString(); }

bool sameClass(const QString& head, const QString& otherHead)
{
    // The blanks right after the mark count as little as those at the end:
    // an older copy wrote a name typed with a leading blank so, and it still
    // names the class everyone sees in the lists.
    return isClassHead(head) && isClassHead(otherHead)
        && classNameIn(head).trimmed().compare(classNameIn(otherHead).trimmed(), Qt::CaseInsensitive) == 0;
}

std::optional<int> findClass(const ClassTable& classes, const QString& head)
{
    for (int c = 1; c <= classes.count; ++c)
        if (sameClass(classes.names[c], head))
            return c;
    return std::nullopt;
}

} // namespace records
