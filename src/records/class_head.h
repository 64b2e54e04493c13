#pragma once
// The head of a class: the class field of the first record of a class
// block, the mark and the class name. Every copy of the program that shares
// the student file writes it so. What a head is, the name it carries and
// whether two heads name one class are answered here alone: the class table,
// the lists, the teacher's damage notice, the merge, the add of a class, the
// teacher's new class, a pupil registering one and the menus' footer ask
// these functions. One comparison is not by name: a read or write for a row
// of a list asks whether the block still holds the very class the list read,
// and compares the head's field as read, character for character
// (records/listed_row.h), so that a class of the same name in another block
// is never taken for it.
//
// A field whose first character is not the mark is no head, also when it
// holds the mark further on: a name never starts with the mark (the class
// box refuses it there), so such a field is a head that lost its first
// character, as a power loss leaves it ("#A#B" read as " A#B"). It heads a
// damaged class, as a field that lost its whole mark does
// (records/class_table.h): listed by its place, its pupils kept and never
// written over, and left out of a merge with each of its pupils counted.
//
// Nothing here shows a message.
#include "state/student_record.h"

#include <QChar>
#include <QString>
#include <QStringView>

#include <optional>

namespace records {

struct ClassTable;

// The mark that opens a head.
inline constexpr QChar kClassMark = u'#';
// The characters of a class name a head keeps: the field less its mark.
inline constexpr int kClassNameChars = state::StudentRecord::kClassNameWidth - 1;

// The head of a class named `name` as the file keeps it: the mark, the
// name without the blanks and non-breaking spaces typed before or after it,
// cut to kClassNameChars, blanks up to the field's width. The teacher's new
// class and a pupil registering one both make their head here, so neither
// can write a class that only a blank sets apart from another.
QString classHeadFor(const QString& name);

// Whether a class field is a head: its first character is the mark.
bool isClassHead(QStringView field);

// The name a head carries: the field without its mark, blanks and all.
// A field that is no head carries none.
QString classNameIn(const QString& field);

// Whether two heads name the same class: their names after the mark alike
// but for case and for whitespace before and after them (blanks, a
// non-breaking space). A field that is no head names no class.
bool sameClass(const QString& head, const QString& otherHead);

// The class that `head` names by sameClass: the one question "is this class
// there" that the teacher and a pupil typing a new class, the add under the
// file's lock and the merge all ask, so they always agree. Where an older
// copy left two classes that look alike, the first by block order answers.
// None when no class of the table is named so; a damaged class is never.
std::optional<int> findClass(const ClassTable& classes, const QString& head);

} // namespace records
