#pragma once
// A pupil's password field, the one reading of it for every screen, the
// merge and its validity check. The field is blank until the pupil's first
// login; then it holds "#" and the password as the login stores it: in upper
// case, one character at a time, at most nine characters, filled up with
// blanks. Anything else in it is damage (passwordDamaged): nobody knows
// that password. Nothing here shows a message.
#include "state/student_record.h"

#include <QChar>
#include <QString>

namespace records {

// The mark before a stored password.
inline constexpr QChar kPasswordMark = u'#';

// Whether the field holds what no entry of this program writes there:
// neither only blanks (no password yet) nor "#" first and after it only
// characters the password box accepts (records/record_validity.h), each as
// the login stores it (storedPasswordCharacter). So NUL bytes
// (records/record_codec.h keeps them as read), control bytes, a small letter
// that the login writes as a capital, a field without the mark or with
// something before it. Nobody can type such a password, so nobody knows it:
// the pupil cannot log in, nor set a new password, until the teacher wipes
// the field. This is the one meaning of a damaged password: the login, the
// teacher's damage notice and "Code =", the merge for a pupil here and its
// check of a pupil there all ask it.
bool passwordDamaged(const state::StudentRecord& record);
// The same of a field at its full width, NUL bytes as read.
bool passwordFieldDamaged(const QString& field);

// Whether the pupil has a password: the field holds the mark and is not
// damaged. Without one (a blank field) the pupil chooses it at the next
// login.
bool hasPassword(const state::StudentRecord& record);

// The password as the field stores it: the text after the mark (a field
// without one: all of it), at the field's width, blanks included, as "Code ="
// shows it to the teacher.
QString storedPassword(const state::StudentRecord& record);

// Whether `typed` is the password the field stores: stored the way the
// login stores it, it is the stored text, blanks at the end aside. Whether
// the field is damaged is asked apart.
bool passwordMatches(const state::StudentRecord& record, const QString& typed);

// The field a first login writes for the password `typed`.
QString passwordFieldFor(const QString& typed);

// Whether a character stands in a stored password as the login writes it:
// upper-cased one character at a time, so a character that changes when it
// is upper-cased does not.
bool storedPasswordCharacter(QChar c);

} // namespace records
