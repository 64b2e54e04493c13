#pragma once
// The messages about the Data folder. Each names the folder on a line of its
// own after its first line.
#include <QString>

namespace records {

enum class DataFolderText {
    Unusable, // it cannot be created or written
    NoLocking, // its file system refuses record locks
};

// The first line of a message.
QString dataFolderText(DataFolderText which);
// The whole message about `folder`: the first line, the folder, and what to
// do about it.
QString dataFolderMessage(DataFolderText which, const QString& folder);

} // namespace records
