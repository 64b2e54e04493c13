#pragma once
// Where the student file of another computer is found for a merge. It used to
// come on a floppy disk; now it is a folder that holds a copy of mechdata.dat:
//  1. the folder the environment variable KORVANEX_MERGE names, when set;
//  2. else the first removable medium mounted here that holds the file;
//  3. else a folder the teacher picks in a folder chooser.
// The file name is fixed; the teacher never types a path.
#include <QString>
#include <QStringList>

#include <functional>

class QWidget;

namespace platform {

QString mergeFileName(); // mechdata.dat

struct MergeSourceSeams {
    // The mount points of removable media, in the order they are tried.
    std::function<QStringList()> removableMedia;
    // The folder chooser; "" when the teacher cancels. Without one, a source
    // found neither by the variable nor on a medium is simply not found.
    std::function<QString()> chooseFolder;
};

struct MergeSourcePlace {
    enum Kind {
        Folder, // look for the file in `folder`
        NoneFound, // no medium holds the file and there is no chooser
        Cancelled, // the teacher cancelled the chooser
    } kind
        = NoneFound;
    QString folder;

    QString filePath() const; // mechdata.dat in `folder`
};

MergeSourcePlace locateMergeSource(const MergeSourceSeams& seams);

// The mount points under /media and /run/media in the text of /proc/mounts,
// where desktops mount USB sticks, cards and floppies; "\040" and the other
// octal escapes of that file are undone.
QStringList removableMountPoints(const QString& procMounts);
// The same for this machine now.
QStringList mountedRemovableMedia();

// The real chooser: a folder dialog over parent.
QString chooseMergeFolder(QWidget* parent);

// Whether two paths lead to one file: the same path after links are
// resolved, or the same device and inode (a hard link, a second mount).
bool isSameFile(const QString& a, const QString& b);

} // namespace platform
