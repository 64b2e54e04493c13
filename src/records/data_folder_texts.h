#pragma once
// The messages about the Data folder. Each names the folder on a line of its
// own after its first line, then says what the administrator must do.
#include <QString>

namespace records {

enum class DataFolderText {
    Unusable, // it cannot be created or written
    DiskFull, // the disk it is on has no room left
    NoLocking, // its file system refuses record locks
};

// Whether the program ends after the message: it then says so.
enum class AfterMessage { ProgramStops, ProgramGoesOn };

// The first line of a message.
QString dataFolderText(DataFolderText which);
// The whole message about `folder`: the first line, the folder, and what to
// do about it.
QString dataFolderMessage(DataFolderText which, const QString& folder, AfterMessage after = AfterMessage::ProgramStops);

} // namespace records
