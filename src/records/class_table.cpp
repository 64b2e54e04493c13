/*
 * Holds the program's one class table in a function-local static, given out writable or read-only,
 * and derives from a table where a new class goes and how a class is listed.
 */
#include "records/class_table.h"

#include "records/class_head.h"
#include "records/record_codec.h"
#include "records/records_texts.h"

namespace records {

ClassTable& writableClassTable()
{
    static ClassTable table;
    return table;
}

const ClassTable& classTable() { return writableClassTable(); }

void resetClassTable() { writableClassTable() = ClassTable(); }

std::optional<int> placeForNewClass(const ClassTable& classes)
{
    // Reuse comes first: count 3 with class 2 damaged and empty gives 2, not 4.
    for (int k = 1; k <= classes.count; ++k)
        if (classes.damaged[k] && classes.emptyDamaged[k])
            return k;
    if (classes.count < kMaxClasses)
        return classes.count + 1;
    return std::nullopt;
}

bool roomForAnotherClass(const ClassTable& classes) { return placeForNewClass(classes).has_value(); }

QString listedClassName(int c)
{
    const ClassTable& table = classTable();
    if (c < 1 || c >= int(table.names.size()))
        return QString();
    return table.damaged[c] ? damagedClassName(c) : classNameIn(table.names[c]);
}

} // namespace records
