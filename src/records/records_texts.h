#pragma once
// The messages of the student file and the merge that tell the user what
// went wrong and where. Nothing here shows a message: the student file and
// the merge show them.
#include "platform/path_cause.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace records {

// Why the student file cannot be used.
enum class FileCause {
    ReadOnly, // the file is marked read-only: nobody may write it
    NoWriteAccess, // this account may read the file but not write it
    ReadOnlyDisk, // the file system it is on is mounted read-only
    NotAFile, // a link, a folder, a pipe or a device under the file's name
    NoAccess, // the file may not be opened at all
    DiskFull, // a write did not fit
    NoLocks, // the file system refuses record locks
    ReadWrite, // any other error of reading or writing
    FileCauseCount // how many there are: a cause added goes before it, with its row
};
inline constexpr int kFileCauseCount = int(FileCause::FileCauseCount);

// The cause a message about the student file or its journal names, for why
// the platform found it cannot be used.
FileCause fileCauseOf(platform::PathCause cause);
// Whether a file of that cause may still be read.
bool mayStillBeRead(FileCause cause);

// Which file a message names: the student file, or the journal the program
// makes beside it for a change, which asks another fix for some causes.
enum class UnusableFile { StudentFile, Journal };

// "Het leerlingbestand kan niet worden gebruikt." with the file, the cause
// and what the administrator must do about it.
QString fileUnusableText(const QString& path, FileCause cause, UnusableFile which = UnusableFile::StudentFile);
// The same at the start, when this account may not write the file; the
// program stops after it.
QString fileUnwritableAtStartText(const QString& path, FileCause cause);
// A cause as the "Oorzaak:" line names it, and that line.
QString fileCauseText(FileCause cause);
QString causeLineText(const QString& cause);
// What the administrator must do about a cause of the student file.
QString fileCauseAdvice(FileCause cause, UnusableFile which = UnusableFile::StudentFile);
// The last line of every message after which the program ends.
QString programStopsText();

// The teacher code cannot be compared while the settings file is unreadable.
QString teacherCodeUncheckableText();

// Merge sources that are refused or cut short.
QString mergeSourceNoClassText(); // the first record is no class head
// Pupils and classes left out because they were damaged, counted apart;
// either count may be 0, not both.
QString mergeSkippedText(int pupils, int classes);
QString mergeFolderLine(const QString& folder); // the folder the merge looked in

// The merge's own messages; the folder tried is named where one is known.
QString mergeNotFoundText();
QString mergeErrorText(const QString& folder);
QString mergeStoppedText(const QString& folder); // not merged: run it again
QString mergeOwnFileText();
QString mergeClassFullText(const QString& className);
QString mergeClassesLeftOutText(const QStringList& classes);
// A pupil of the other file left out because pupils of his names leave a
// choice his code does not settle: one line per pupil, and the message.
QString mergeNamesakeLine(const QString& className, const QString& pupilNames);
QString mergeNamesakesLeftOutText(const QStringList& lines);
QString mergeWorkingText();
QString tooManyClassesText();

// A damaged class as the lists show it: it says so and gives its place.
QString damagedClassName(int place);
// What the teacher is told once on entering the teacher module when the
// student file is damaged: each line names a damaged class or a class with
// free slots between its pupils; nothing was changed.
QString damagedClassLine(int place); // a block whose head lost its class name
QString classWithGapsLine(const QString& className, const QList<int>& freeSlots);
// A pupil whose password field is damaged, named with his class and slot
// (his names may be blank).
QString damagedPasswordLine(const QString& pupilName, const QString& className, int slot);
// The notice of those lines, the classes' first: the first ones, how many
// more there are, and where the teacher sees them, for the damage of the
// classes and for the damaged codes, each as far as there is any.
QString studentFileDamagedText(const QStringList& classLines, const QStringList& passwordLines);

// The folder named (or the file in it) is there, but cannot be read: the
// path, the cause and what the administrator can do about it.
enum class SourceCause {
    NoAccess, // this account may not read it
    LinkLoop, // symbolic links that lead back to themselves
    NotAFolder, // the folder's name holds something else
    NotAFile, // a folder or anything else but a file under the file's name
    ReadError, // any other error
    SourceCauseCount // how many there are: a cause added goes before it, with its row
};
inline constexpr int kSourceCauseCount = int(SourceCause::SourceCauseCount);
// The cause a message about a merge source names, for why the platform
// found it cannot be read.
SourceCause sourceCauseOf(platform::PathCause cause);
// What the administrator must do about a folder that fails for a cause not
// named: look at it, its disk and the connection. The Data folder's
// message says it as the merge's does.
inline constexpr char16_t kCheckFolderAdvice[] = u"Vraag de beheerder om de map, de schijf en (bij een netwerkmap)\r\n"
                                                 u"de verbinding te controleren.";
QString mergeFolderUnreadableText(const QString& folder, SourceCause cause = SourceCause::NoAccess);
QString mergeFileUnreadableText(const QString& path, SourceCause cause = SourceCause::NoAccess);

// The file-open retry box.
QString retryText();
QString retryTitle();

QString settingsUnreadableText(const QString& path);

} // namespace records
