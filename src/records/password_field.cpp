#include "records/password_field.h"

#include "platform/fixed_text.h"

namespace records {

using state::StudentRecord;

namespace {

QString withoutTrailingBlanks(QString s)
{
    while (s.endsWith(u' '))
        s.chop(1);
    return s;
}

} // namespace

bool passwordDamaged(const StudentRecord& record) { return record.password.contains(QChar(u'\0')); }

bool hasPassword(const StudentRecord& record)
{
    return record.password.contains(kPasswordMark) && !passwordDamaged(record);
}

QString storedPassword(const StudentRecord& record)
{
    const QString field = StudentRecord::fitted(record.password, StudentRecord::kPasswordWidth);
    return field.mid(field.indexOf(kPasswordMark) + 1);
}

bool passwordMatches(const StudentRecord& record, const QString& typed)
{
    const QString asStored = platform::upperSameLength(typed).left(StudentRecord::kPasswordWidth - 1);
    return withoutTrailingBlanks(asStored) == withoutTrailingBlanks(storedPassword(record));
}

QString passwordFieldFor(const QString& typed) { return kPasswordMark + platform::upperSameLength(typed); }

bool storedPasswordCharacter(QChar c) { return platform::upperSameLength(QString(c)) == QString(c); }

} // namespace records
