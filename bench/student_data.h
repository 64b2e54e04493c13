#pragma once
// A full student file as a school's teacher leaves it by the end of a year:
// 25 classes of 30 pupils, every pupil with every quiz taken.
#include "records/listed_row.h"

#include <QByteArray>
#include <QString>

namespace bench {

constexpr int kFullClasses = 25;
constexpr int kFullPupils = 30;

// The bytes of such a file; `seed` varies the grades, so that two files
// hold the same pupils with other results, as two computers of one school.
QByteArray fullStudentFile(int seed = 0);
// Writes it as mechdata.dat into `dataFolder`; false when that fails.
bool writeStudentFile(const QString& dataFolder, const QByteArray& bytes);
// The same, dated a minute back, as a school's file was last written a
// while before anyone opens a screen.
bool writeSettledStudentFile(const QString& dataFolder, const QByteArray& bytes);
QString studentFilePath(const QString& dataFolder);
// Pupil `slot` of class `classNumber` of such a file as a list of his class
// shows him: with his classmates as the file holds them.
records::ListedPupil listedPupilIn(const QByteArray& bytes, int classNumber, int slot);

} // namespace bench
