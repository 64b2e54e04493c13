#pragma once
// The byte form of a StudentRecord in the student file and the numbering of
// records by class and slot (docs/student-file.md tells the format whole).
// Nothing here shows a message.
#include "state/student_record.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QChar>
#include <QString>
#include <QStringView>

namespace records {

constexpr int kMaxClasses = 25;

// StudentRecord::kRecordBytes bytes in Windows-1252: each field cut or padded
// with blanks; a field never set is written as blanks.
QByteArray encodeRecord(const state::StudentRecord& record);
// The bytes of `bytes` from `from`, at most `length` of them: as many as it
// holds there (none past its end). A record or a field of a file cut short.
QByteArrayView partOf(QByteArrayView bytes, qsizetype from, qsizetype length);
// The fields of a record's bytes, each at its full width; NUL bytes read as
// blanks, missing bytes as blanks too.
state::StudentRecord decodeRecord(QByteArrayView bytes);
// A record as a file holds it: one that is not wholly in the file (cut short
// at the file's end, or beyond it) is a free slot, never a pupil without
// names, so the next pupil added takes it and writes it whole. So is a
// record whose names hold NUL bytes and nothing else, and that keeps
// nothing else either (see namesHoldNul), with its class name left as it
// is, so that a class whose head it is stays listed. A record that still
// holds any part of a name ("Iris" and NUL bytes) is a pupil: listed, so the
// teacher can see and delete it, and never written over.
// A password field that holds NUL bytes keeps them (passwordDamaged), so it
// is never taken for "no password yet", and a write of the record puts the
// same bytes back (records/password_field.h reads the field). How this
// differs from a merge source's record that names nobody, and why:
// records/record_validity.h.
state::StudentRecord storedRecord(QByteArrayView bytes, bool wholeInFile);
// `record`, decoded from `bytes`, with its password field as the bytes hold
// it when they hold NUL bytes there (passwordDamaged); else as it is.
state::StudentRecord keepingDamagedPassword(state::StudentRecord record, QByteArrayView bytes);

// Whether the first name, infix or last name of a record's bytes holds a
// NUL byte. The program never writes one (a field never set is blanks), so
// such names are damage: what a power loss on some file systems leaves (a
// run of zeros) or a copy cut short.
bool namesHoldNul(QByteArrayView bytes);
// Whether a record keeps neither a password (set or empty) nor any lesson
// result: with no name either, nothing in it is worth keeping.
bool keepsNothing(const state::StudentRecord& record);
// Whether a field holds nothing but blanks (a field of NUL bytes reads so).
bool onlyBlanks(QStringView text);

// Slot s (1 to 30) of class c (from 1).
int recordNumber(int classNumber, int slot);
qint64 recordByteOffset(int recordNumber);

// The free-slot mark: a "*" anywhere in a first name marks its slot as
// free. This is the one rule for a free slot, the file format's own, which
// every copy of the program that shares the file reads alike; every other
// record holds a pupil, also one whose names are blank. So no first name
// that this program stores holds the mark.
inline constexpr QChar kFreeSlotMark = u'*';
// Whether a first name (or one character typed into it) holds the mark.
bool holdsFreeSlotMark(QStringView firstName);
bool holdsFreeSlotMark(QChar c);

// A free slot: the mark as first name, every other field blank.
state::StudentRecord freeSlotRecord();
// Whether a slot is free: its first name holds the mark.
bool isFreeSlot(const state::StudentRecord& record);

} // namespace records
