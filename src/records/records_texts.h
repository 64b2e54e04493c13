#pragma once
// The messages of the student file and the merge that tell the user what
// went wrong and where.
#include <QString>
#include <QStringList>

namespace records {

// Why the student file cannot be used.
enum class FileCause {
    ReadOnly, // the file may be read but not written
    NotAFile, // a link, a folder, a pipe or a device under the file's name
    NoAccess, // the file may not be opened at all
    DiskFull, // a write did not fit
    ReadWrite, // any other error of reading or writing
};

// "Het leerlingbestand kan niet worden gebruikt." with the file and the cause.
QString fileUnusableText(const QString& path, FileCause cause);
// The same at the start, when this account may not write the file, with what
// the administrator must do about it; the program stops after it.
QString fileUnwritableAtStartText(const QString& path, FileCause cause);
// What the administrator must do about a cause.
QString fileCauseAdvice(FileCause cause);
// The last line of every message after which the program ends.
QString programStopsText();

QString changedMeanwhileText();

// The teacher code cannot be compared while the settings file is unreadable.
QString teacherCodeUncheckableText();

// Merge sources that are refused or cut short.
QString mergeSourceNoClassText(); // the first record is no class head
QString mergeSkippedText(int skipped); // records left out because they were damaged
QString mergeFolderLine(const QString& folder); // the folder the merge looked in

// The merge's own messages; the folder tried is named where one is known.
QString mergeNotFoundText();
QString mergeErrorText(const QString& folder);
QString mergeStoppedText(const QString& folder); // not merged: run it again
QString mergeOwnFileText();
// The folder named (or the file in it) exists, but this account may not
// read it.
QString mergeFolderUnreadableText(const QString& folder);
QString mergeFileUnreadableText(const QString& path);
QString mergeClassFullText(const QString& className);
QString mergeClassesLeftOutText(const QStringList& classes);
QString mergeWorkingText();
QString tooManyClassesText();

// The file-open retry box.
QString retryText();
QString retryTitle();

QString settingsUnreadableText(const QString& path);

} // namespace records
