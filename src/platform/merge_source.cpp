/*
 * Finds the folder holding mechdata.dat for a merge, trying in order the KORVANEX_MERGE variable,
 * then removable media, then the seam's folder chooser. Only the media are checked for the file. A
 * folder from the variable or the chooser is returned as given. Helpers read mount points from
 * /proc/mounts, open the real folder dialog and tell whether two paths name one file.
 */
#include "platform/merge_source.h"

#include "platform/merge_source_texts.h"
#include "platform/record_file.h"
#include "platform/text_parts.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>


namespace platform {

QString mergeFileName() { return QStringLiteral("mechdata.dat"); }

QString MergeSourcePlace::filePath() const { return QDir(folder).filePath(mergeFileName()); }

MergeSourcePlace locateMergeSource(const MergeSourceSeams& seams)
{
    const QString named = qEnvironmentVariable("KORVANEX_MERGE");
    // A set variable wins even when its folder does not hold the file.
    if (!named.isEmpty())
        return {MergeSourcePlace::Folder, named};
    // A seam can supply the media; without one, this machine's mounts are read.
    const QStringList media = seams.removableMedia ? seams.removableMedia() : mountedRemovableMedia();
    for (const QString& medium : media) {
        if (QFileInfo(QDir(medium).filePath(mergeFileName())).isFile())
            return {MergeSourcePlace::Folder, medium};
    }
    if (!seams.chooseFolder)
        return {MergeSourcePlace::NoneFound, {}};
    const QString chosen = seams.chooseFolder();
    // An empty answer from the chooser means the teacher cancelled.
    if (chosen.isEmpty())
        return {MergeSourcePlace::Cancelled, {}};
    return {MergeSourcePlace::Folder, chosen};
}

namespace {

// /proc/mounts writes blank, tab, newline and backslash as \ooo.
QString unescapeMountField(const QString& field)
{
    QString out;
    for (qsizetype i = 0; i < field.size(); ++i) {
        // Three characters must follow the backslash. For "\040", octal 040 is 32, a blank, and i
        // skips the three digits. A backslash without three octal digits is kept as written.
        if (field[i] == u'\\' && i + 3 < field.size()) {
            bool ok = false;
            const int code = field.mid(i + 1, 3).toInt(&ok, 8);
            if (ok) {
                out += QChar(code);
                i += 3;
                continue;
            }
        }
        out += field[i];
    }
    return out;
}

} // namespace

QStringList removableMountPoints(const QString& procMounts)
{
    QStringList points;
    for (const QString& line : procMounts.split(u'\n', Qt::SkipEmptyParts)) {
        // The mount point is the second field of a line; a line with fewer fields is skipped.
        const QStringList fields = partsBetween(line, u" \t");
        if (fields.size() < 2)
            continue;
        const QString point = unescapeMountField(fields[1]);
        // Only mounts under /media/ or /run/media/ count as removable.
        if (point.startsWith(QStringLiteral("/media/")) || point.startsWith(QStringLiteral("/run/media/")))
            points << point;
    }
    return points;
}

QStringList mountedRemovableMedia()
{
    QFile mounts(QStringLiteral("/proc/mounts"));
    if (!mounts.open(QIODevice::ReadOnly))
        return {};
    // /proc files report no size: read to the end.
    return removableMountPoints(QString::fromLocal8Bit(mounts.readAll()));
}

QString chooseMergeFolder(QWidget* parent)
{
    return QFileDialog::getExistingDirectory(parent, texts::kMergeFolderChooserTitle.toString());
}

bool isSameFile(const QString& a, const QString& b)
{
    const QString canonicalA = QFileInfo(a).canonicalFilePath();
    // An empty canonical path is never taken as a match; the device-and-inode comparison decides
    // then.
    if (!canonicalA.isEmpty() && canonicalA == QFileInfo(b).canonicalFilePath())
        return true;
    const FileIdentity idA = fileIdentity(a);
    return idA.valid && idA == fileIdentity(b);
}

} // namespace platform
