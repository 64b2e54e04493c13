#include "records/data_folder_texts.h"

#include "records/records_texts.h"

#include <QDir>

namespace records {

namespace {

// Per message: the line before the folder, and the lines after it.
struct FolderMessage {
    const char16_t* head;
    const char16_t* advice; // nullptr: the advice of a full disk
};

constexpr FolderMessage kTexts[] = {
    {u"De map Data kan niet worden aangemaakt of beschreven:",
        u"Vraag de beheerder om deze map aan te maken als die er nog niet is,\r"
        u"en om iedereen die met het programma werkt er lees- en schrijfrechten op te geven.\r"
        u"Staat de map op een netwerkschijf, dan moet die schijf gekoppeld zijn."},
    {u"De schijf met de map Data is vol:", nullptr},
    {u"De map Data ondersteunt geen bestandsvergrendeling:",
        u"Computers die deze map delen, kunnen daardoor elkaars werk overschrijven.\r"
        u"Vraag de beheerder om de map op een schijf met bestandsvergrendeling te zetten\r"
        u"(zie de handleiding), of om met KORVANEX_DATA een andere map te kiezen."},
};

} // namespace

QString dataFolderText(DataFolderText which) { return QString::fromUtf16(kTexts[int(which)].head); }

QString dataFolderMessage(DataFolderText which, const QString& folder, AfterMessage after)
{
    const char16_t* advice = kTexts[int(which)].advice;
    QString text = dataFolderText(which) + QChar(13) + QDir::toNativeSeparators(folder) + QChar(13)
        + (advice ? QString::fromUtf16(advice) : fileCauseAdvice(FileCause::DiskFull));
    if (after == AfterMessage::ProgramStops)
        text += QChar(13) + programStopsText();
    return text;
}

} // namespace records
