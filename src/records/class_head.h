#pragma once
// The head of a class: the class field of the first record of a class
// block, the mark and the class name. Every copy of the program that shares
// the student file writes it so, and every reader here reads it by these
// functions alone: the class table, the lists, the teacher's damage notice,
// the merge and its check of a name.
//
// A field whose first character is not the mark is no head, also when it
// holds the mark further on: a name never starts with the mark (the class
// box refuses it there), so such a field is a head that lost its first
// character, as a power loss leaves it ("#A#B" read as " A#B"). It heads a
// damaged class, as a field that lost its whole mark does
// (records/class_table.h): listed by its place, its pupils kept and never
// written over, and left out of a merge with each of its pupils counted.
#include <QChar>
#include <QString>
#include <QStringView>

namespace records {

// The mark that opens a head.
inline constexpr QChar kClassMark = u'#';

// Whether a class field is a head: its first character is the mark.
bool isClassHead(QStringView field);

// The name a head carries: the field without its mark, blanks and all.
// A field that is no head carries none.
QString classNameIn(const QString& field);

} // namespace records
