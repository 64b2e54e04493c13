#pragma once
// A pupil's password field, the one reading of it for every screen, the
// merge and its validity check. The field is blank until the pupil's first
// login; then it holds "#" and the password as the login stores it: in upper
// case, one character at a time, at most nine characters, filled up with
// blanks. A field without the mark holds no password yet, as every copy of
// the program reads it; one that nobody can type is damage (passwordDamaged):
// nobody knows that password. Nothing here shows a message.
#include "state/student_record.h"

#include <QChar>
#include <QString>

namespace records {

// The mark before a stored password.
inline constexpr QChar kPasswordMark = u'#';

// Whether the field holds a password nobody can type: a character no box
// of the program accepts anywhere in it (records/record_validity.h), NUL
// bytes (records/record_codec.h keeps them as read) and control bytes among
// them, or after the mark a character that the login never stores there
// (storedPasswordCharacter), such as a small letter, whose capital the login
// writes. Nobody knows such a password: the pupil cannot log in, nor set a
// new password, until the teacher wipes the field. This is the one meaning
// of a damaged password: the login, the teacher's damage notice and "Code
// =", the merge for a pupil here and its check of a pupil there all ask it.
// A field without the mark and without such characters holds no password
// yet.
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
