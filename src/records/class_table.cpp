#include "records/class_table.h"

#include "records/records_texts.h"

namespace records {

ClassTable& writableClassTable()
{
    static ClassTable table;
    return table;
}

const ClassTable& classTable() { return writableClassTable(); }

void resetClassTable() { writableClassTable() = ClassTable(); }

QString listedClassName(int c)
{
    const ClassTable& table = classTable();
    if (c < 1 || c >= int(table.names.size()))
        return QString();
    return table.damaged[c] ? damagedClassName(c) : table.names[c].mid(1);
}

} // namespace records
