#pragma once
// The messages about the Data folder. Each names the folder on a line of its
// own after its first line, then why it cannot be used, where the first line
// does not say so, and what the administrator must do. Nothing here shows a
// message: records/data_folder.cpp shows them.
#include "platform/path_cause.h"

#include <QString>

namespace records {

enum class DataFolderText {
    // It cannot be made or written, because
    ReadOnlyDisk, // the file system it is on is mounted read-only
    NoWriteAccess, // it is there, but this account may not write it
    CannotBeMade, // it is missing, and the folder above it may not be written
    NotAFolder, // its name, or a name on the way to it, holds something else
    Unusable, // of any other error
    DiskFull, // the disk it is on has no room left
    NoLocking, // its file system refuses record locks
    DataFolderTextCount // how many there are: a message added goes before it, with its row
};
inline constexpr int kDataFolderTextCount = int(DataFolderText::DataFolderTextCount);

// The message for why the platform could not make the Data folder
// (`making`) or make and write a file in it.
DataFolderText dataFolderTextOf(platform::PathCause cause, bool making);

// Whether the program ends after the message: it then says so.
enum class AfterMessage { ProgramStops, ProgramGoesOn };

// The first line of a message.
QString dataFolderText(DataFolderText which);
// The whole message about `folder`: the first line, the folder, the cause
// and what to do about it.
QString dataFolderMessage(DataFolderText which, const QString& folder, AfterMessage after = AfterMessage::ProgramStops);

} // namespace records
