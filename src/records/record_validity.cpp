#include "records/record_validity.h"

#include "platform/cp1252.h"
#include "records/class_head.h"
#include "records/lesson_result.h"
#include "records/password_field.h"
#include "records/pupil_names.h"
#include "records/record_codec.h"

namespace records {

using state::StudentRecord;

namespace {

bool allAccepted(QStringView text)
{
    for (const QChar c : text)
        if (!acceptedByInputBoxes(c))
            return false;
    return true;
}

enum class FieldKind { ClassName, FirstName, NameInfix, LastName, Password, LessonResult };

// The kind of each of the sixteen fields, in file order.
constexpr std::array<FieldKind, StudentRecord::kFieldCount> kFieldKinds = [] {
    std::array<FieldKind, StudentRecord::kFieldCount> kinds {};
    kinds.fill(FieldKind::LessonResult);
    kinds[0] = FieldKind::ClassName;
    kinds[1] = FieldKind::FirstName;
    kinds[2] = FieldKind::NameInfix;
    kinds[3] = FieldKind::LastName;
    kinds[4] = FieldKind::Password;
    return kinds;
}();

bool validField(const StudentRecord& record, int index, const AnswerKeys& keys, bool classHead)
{
    const QString& field = record.field(index);
    switch (kFieldKinds[index]) {
    case FieldKind::ClassName:
        return validClassNameField(field, classHead);
    case FieldKind::FirstName:
        return validNameField(field, true);
    case FieldKind::NameInfix:
    case FieldKind::LastName:
        return validNameField(field, false);
    case FieldKind::Password:
        return validPasswordField(field);
    case FieldKind::LessonResult:
        return validLessonResult(field, keys[index - 4]);
    }
    return false;
}

// A first name without a last name, or a last name without a first name,
// by the names as every entry stores them: no entry of the program writes
// such a pupil.
bool oneNameMissing(const StudentRecord& record)
{
    const PupilNames names = pupilNamesAsStored(record.firstName, record.nameInfix, record.lastName);
    return names.firstName.isEmpty() != names.lastName.isEmpty();
}

} // namespace

bool acceptedByInputBoxes(QChar c)
{
    // Control characters, DEL and the code page's undefined bytes (read as the
    // control characters of their number) are none of them printable.
    unsigned char byte = 0;
    return c.isPrint() && platform::cp1252::fromUnicode(c, &byte);
}

bool validClassNameField(const QString& field, bool classHead)
{
    if (!classHead && onlyBlanks(field))
        return true;
    const QString name = classNameIn(field);
    return isClassHead(field) && !onlyBlanks(name) && !name.startsWith(kClassMark) && allAccepted(name);
}

bool validNameField(const QString& field, bool firstName)
{
    return allAccepted(field) && !(firstName && holdsFreeSlotMark(field));
}

bool validPasswordField(const QString& field)
{
    return !passwordFieldDamaged(field) && (onlyBlanks(field) || field.startsWith(kPasswordMark));
}

bool validLessonResult(const QString& field, QStringView key)
{
    if (onlyBlanks(field))
        return true;
    const LessonResult result = LessonResult::parse(field);
    if (field.size() != LessonResult::kWidth || key.size() != state::kQuestionsPerQuiz || !result.done())
        return false;
    // Wrong exactly where the answer is not the key's letter.
    for (int n = 1; n <= state::kQuestionsPerQuiz; ++n)
        if (result.wrong(n) != (result.answer(n) != key[n - 1]))
            return false;
    return true;
}

bool wellFormedPupil(const StudentRecord& record, const AnswerKeys& keys, bool classHead)
{
    if (isFreeSlot(record) || oneNameMissing(record))
        return false;
    for (int i = 0; i < StudentRecord::kFieldCount; ++i)
        if (!validField(record, i, keys, classHead))
            return false;
    return true;
}

bool namelessRecord(const QByteArray& bytes, const StudentRecord& record)
{
    if (isFreeSlot(record))
        return false;
    return namesHoldNul(bytes) || (onlyBlanks(record.firstName) && onlyBlanks(record.lastName) && keepsNothing(record));
}

} // namespace records
