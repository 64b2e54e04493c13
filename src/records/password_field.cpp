#include "records/password_field.h"

#include "platform/fixed_text.h"
#include "records/record_codec.h"
#include "records/record_validity.h"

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

bool passwordFieldDamaged(const QString& field)
{
    // Bytes no box of the program accepts, NUL bytes among them: nobody can
    // type them, wherever they stand.
    for (const QChar c : field)
        if (!acceptedByInputBoxes(c))
            return true;
    // Without the mark no code is set yet. After it, the code as the login
    // stores it: a small letter there, whose capital the login writes, can
    // never be typed either.
    const qsizetype mark = field.indexOf(kPasswordMark);
    if (mark < 0)
        return false;
    for (const QChar c : QStringView(field).mid(mark + 1))
        if (!storedPasswordCharacter(c))
            return true;
    return false;
}

bool passwordDamaged(const StudentRecord& record)
{
    return passwordFieldDamaged(StudentRecord::fitted(record.password, StudentRecord::kPasswordWidth));
}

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

bool storedPasswordCharacter(QChar c)
{
    // The common case without a string: of the ASCII characters only the
    // small letters change.
    if (c.unicode() < 0x80)
        return c < u'a' || c > u'z';
    return platform::upperSameLength(QString(c)) == QString(c);
}

} // namespace records
