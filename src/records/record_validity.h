#pragma once
// What this program itself writes in each field of a pupil's record, and
// whether a record read from elsewhere (the student file of another computer)
// holds only such fields. The merge takes nothing else: a password nobody can
// type or a result no quiz can give would lock a pupil out or show a false
// grade on every computer that shares the file.
//
// The checks work on the decoded record, in which a NUL byte already reads as
// a blank, as everywhere in the program; only the test for a record that
// names nobody looks at the bytes as well.
#include "state/student_record.h"

#include <QByteArray>
#include <QChar>
#include <QString>
#include <QStringView>

#include <array>

namespace records {

// The answer key of each quiz topic: ten letters A, B or C. The case of each stored answer letter says whether it
// was the key's letter, so a result can only be judged against its key. The
// keys belong to the question banks; whoever asks for a check passes them.
using AnswerKeys = state::ByTopic<QStringView>;

// Whether the class, name and password boxes accept a character: printable
// and held by a byte of the student file's code page (no control character,
// no DEL, none of the bytes the code page leaves undefined).
bool acceptedByInputBoxes(QChar c);

// The checks per field, each on a field at its full width.
// A class name: "#" and a name the box accepts, not blank and not starting
// with "#". Beyond slot 1 the field may also be blank.
bool validClassNameField(const QString& field, bool classHead);
// A first name, infix or last name: characters the boxes accept; a first
// name holds no "*", which marks a free slot.
bool validNameField(const QString& field, bool firstName);
// Blank (no password yet), or "#" and characters the password box accepts,
// in upper case as they are stored.
bool validPasswordField(const QString& field);
// Blank (not done), or exactly what the quiz writes for some ten answers
// against `key`.
bool validLessonResult(const QString& field, QStringView key);

// Whether a record is a pupil whose every field this program could have
// written, in slot 1 of a class (classHead: the class name is required) or in
// a later slot. A free slot is no pupil; a record with blank names is one, as
// everywhere in the program.
bool wellFormedPupil(const state::StudentRecord& record, const AnswerKeys& keys, bool classHead);

// Whether a record of another computer's file, its bytes and the record
// they decode to, names nobody: NUL bytes in its names (namesHoldNul), or
// blank first and last names with no password and no result (keepsNothing).
// It is no pupil and no free slot but damage, as a copy to a stick pulled
// out too early leaves it; the merge counts it and takes nothing of it. A
// record with blank names and a password or a result, as an older version
// could write, is not this: it stays a pupil.
bool namelessRecord(const QByteArray& bytes, const state::StudentRecord& record);

} // namespace records
