#include "records/data_folder_texts.h"

#include <QDir>

namespace records {

namespace {

// Per message: the line before the folder, and the lines after it.
struct FolderMessage {
    const char16_t* head;
    const char16_t* advice;
};

constexpr FolderMessage kTexts[] = {
    {u"De map Data kan niet worden aangemaakt of beschreven:",
        u"Vraag de beheerder om deze map aan te maken als die er nog niet is,\r"
        u"en om iedereen die met het programma werkt er schrijfrechten op te geven."},
    {u"De map Data ondersteunt geen vergrendeling; daardoor kunnen computers\r"
     u"die de map delen elkaars werk overschrijven.\r"
     u"De leraar moet een andere map kiezen:",
        nullptr},
};

} // namespace

QString dataFolderText(DataFolderText which) { return QString::fromUtf16(kTexts[int(which)].head); }

QString dataFolderMessage(DataFolderText which, const QString& folder)
{
    QString text = dataFolderText(which) + QChar(13) + QDir::toNativeSeparators(folder);
    if (const char16_t* advice = kTexts[int(which)].advice)
        text += QChar(13) + QString::fromUtf16(advice);
    return text;
}

} // namespace records
