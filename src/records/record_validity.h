#pragma once
// What this program itself writes in each field of a pupil's record, and
// whether a record read from elsewhere (the student file of another computer)
// holds only such fields. The merge takes nothing else: a password nobody can
// type or a result no quiz can give would lock a pupil out or show a false
// grade on every computer that shares the file.
//
// The checks work on a record read as the student file's own records are
// read: a NUL byte reads as a blank, as everywhere in the program, but the
// password field keeps its NUL bytes (keepingDamagedPassword,
// records/record_codec.h), so that such a password is damaged over there as
// it is here. Only the test for a record that names nobody looks at the
// bytes as well. Nothing here shows a message.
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
// name holds no free-slot mark (holdsFreeSlotMark).
bool validNameField(const QString& field, bool firstName);
// Blank (no password yet), or the mark first and after it a password that
// is not damaged (passwordFieldDamaged, records/password_field.h): the forms
// every copy of the program writes. A field without the mark reads as no
// password yet, but no copy writes one that is not blank.
bool validPasswordField(const QString& field);
// Blank (not done), or exactly what the quiz writes for some ten answers
// against `key`.
bool validLessonResult(const QString& field, QStringView key);

// Whether a record is a pupil whose every field this program could have
// written, in slot 1 of a class (classHead: the class name is required) or in
// a later slot. A free slot is no pupil; a record with blank names is one, as
// everywhere in the program, but a record with a first name and no last
// name, or a last name and no first name, is not (blanks and non-breaking
// spaces make no name, records/pupil_names.h): every entry of a pupil
// refuses such names.
bool wellFormedPupil(const state::StudentRecord& record, const AnswerKeys& keys, bool classHead);

// A record that names nobody, in this computer's own file (storedRecord,
// records/record_codec.h) and in another computer's file that is merged
// (namelessRecord below):
//
// | the record                                  | own file                   | merge source           |
// |---------------------------------------------|----------------------------|------------------------|
// | not wholly in the file                      | free slot                  | the source refused     |
// | "*" in its first name                       | free slot                  | free slot, passed over |
// | NUL and blanks only in its names; no        | free slot, class name kept | counted, left out      |
// |   password, no result                       |                            |                        |
// | NUL and part of a name ("Iris" and NULs);   | pupil with that part       | counted, left out      |
// |   no password, no result                    |                            |                        |
// | NUL in its names; a password or a result    | pupil with blank names     | counted, left out      |
// | blank names, no NUL; no password, no result | pupil with blank names     | counted, left out      |
// | blank names, no NUL; a password or a result | pupil with blank names     | pupil, when well formed |
//
// They differ on purpose. A free slot in the own file is written over by
// the next pupil added, so only what is certainly damage and keeps nothing
// becomes one: NUL bytes, which this program never writes, with nothing in
// the rest, not even a letter of a name. Anything else stays a pupil the teacher sees, as an empty row,
// and may delete; no result of the own file is ever thrown away. The merge
// takes nothing it cannot name: whatever it took would be written into the
// file of every computer, while the source itself stays as it was on the
// other computer; what it leaves out it counts, so the teacher is told.
// Neither ever hides what lies after such a record: the lists pass over a
// free slot, and the merge goes on with the next record.
//
// namelessRecord: whether a record of another computer's file, its bytes
// and the record they decode to, names nobody: NUL bytes in its names
// (namesHoldNul), or blank first and last names with no password and no
// result (keepsNothing). It is no pupil and no free slot but damage, as a
// copy to a stick pulled out too early leaves it.
bool namelessRecord(const QByteArray& bytes, const state::StudentRecord& record);

} // namespace records
