#include "records/class_table.h"

namespace records {

ClassTable& writableClassTable()
{
    static ClassTable table;
    return table;
}

const ClassTable& classTable() { return writableClassTable(); }

void resetClassTable() { writableClassTable() = ClassTable(); }

} // namespace records
