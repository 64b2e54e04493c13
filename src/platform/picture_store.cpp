#include "platform/picture_store.h"

#include "platform/program_folder.h"

#include <QDir>
#include <QFileInfo>
#include <QtGlobal>

namespace platform {

FolderPictures::FolderPictures(QString folder)
    : folder_(std::move(folder))
{
}

void FolderPictures::scan()
{
    scanned_ = true;
    const QString folder = folder_.isEmpty() ? ProgramFolder::pictureFolder() : folder_;
    const QDir dir(folder);
    for (const QFileInfo& f : dir.entryInfoList(QDir::Files))
        paths_.insert(f.fileName().toLower(), f.filePath());
}

QImage FolderPictures::load(const QString& name)
{
    if (name.isEmpty())
        return {};
    if (!scanned_)
        scan();
    const QString key = keyOf(name);

    if (auto it = cache_.constFind(key); it != cache_.constEnd())
        return *it;
    QImage image;
    if (auto p = paths_.constFind(key); p != paths_.constEnd())
        image.load(*p);
    if (image.isNull()) {
        if (!warned_.contains(key)) {
            warned_.insert(key);
            qWarning("Afbeelding ontbreekt of is onleesbaar: %s", qPrintable(name));
        }
        return {};
    }
    image.setText(QStringLiteral("name"), key);
    cache_.insert(key, image);
    return image;
}

QString FolderPictures::keyOf(const QString& name)
{
    // The name may carry a folder part such as "\Afbeeldingen\"; only the
    // file name counts.
    QString key = name;
    key.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return key.section(QLatin1Char('/'), -1).toLower();
}

QImage FolderPictures::variant(const QString& name, int factor)
{
    if (name.isEmpty() || factor < 2)
        return {};
    if (!scanned_)
        scan();
    QString key = keyOf(name);
    const qsizetype dot = key.lastIndexOf(QLatin1Char('.'));
    key.insert(dot < 0 ? key.size() : dot, QStringLiteral("@%1x").arg(factor));
    if (auto it = cache_.constFind(key); it != cache_.constEnd())
        return *it;
    QImage image;
    if (auto p = paths_.constFind(key); p != paths_.constEnd())
        image.load(*p);
    if (!image.isNull())
        cache_.insert(key, image);
    return image;
}

void FolderPictures::releaseUnused()
{
    // A picture only the cache holds is shown nowhere.
    for (auto it = cache_.begin(); it != cache_.end();)
        it = it->isDetached() ? cache_.erase(it) : std::next(it);
}

} // namespace platform
