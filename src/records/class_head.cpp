#include "records/class_head.h"

namespace records {

bool isClassHead(QStringView field) { return field.startsWith(kClassMark); }

QString classNameIn(const QString& field) { return isClassHead(field) ? field.mid(1) : QString(); }

} // namespace records
