#pragma once
#include "platform/services.h"

#include <QHash>
#include <QSet>

namespace platform {

// Pictures from the program's Afbeeldingen folder, found by name without
// regard to case. The folder is read once; a decoded picture is kept while
// something shows it (releaseUnused lets go of the others). A name that has
// no readable file gives a null image and one warning per run.
class FolderPictures : public PictureStore {
public:
    explicit FolderPictures(QString folder = {}); // empty: ProgramFolder::pictureFolder()
    QImage load(const QString& name) override;
    QImage variant(const QString& name, int factor) override;
    void releaseUnused() override;
    // How many decoded pictures are kept, for the tests.
    qsizetype keptCount() const { return cache_.size(); }

private:
    void scan();
    static QString keyOf(const QString& name);

    QString folder_;
    bool scanned_ = false;
    QHash<QString, QString> paths_; // lower-case name -> file path
    QHash<QString, QImage> cache_; // lower-case name -> decoded picture
    QSet<QString> warned_;
};

} // namespace platform
