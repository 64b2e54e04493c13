#include "records/data_folder_texts.h"

#include "records/records_texts.h"

#include <QDir>

#include <optional>

namespace records {

namespace {

constexpr const char16_t* kCannotBeMadeOrWritten = u"De map Data kan niet worden aangemaakt of beschreven:";

// Per message: the line before the folder, whether an "Oorzaak:" line
// follows the folder (where the first line does not name the cause), and
// the lines after it. Where a message says what a message of the student
// file says, it takes that one's text (`shared`).
struct FolderMessage {
    const char16_t* head;
    bool causeLine;
    const char16_t* cause; // nullptr: the student file's cause `shared`
    const char16_t* advice; // nullptr: the advice of the student file's cause `shared`
    std::optional<FileCause> shared;
};

constexpr FolderMessage kTexts[] = {
    {kCannotBeMadeOrWritten, true, nullptr, nullptr, FileCause::ReadOnlyDisk},
    {kCannotBeMadeOrWritten, true, nullptr,
        u"Vraag de beheerder om iedereen die met het programma werkt\r"
        u"lees- en schrijfrechten op deze map te geven.",
        FileCause::NoWriteAccess},
    {kCannotBeMadeOrWritten, true, u"de map kan niet worden aangemaakt: geen schrijfrechten op de map erboven",
        u"Vraag de beheerder om deze map aan te maken en iedereen die met het programma werkt\r"
        u"er lees- en schrijfrechten op te geven.\r"
        u"Staat de map op een netwerkschijf, dan moet die schijf gekoppeld zijn.",
        std::nullopt},
    {kCannotBeMadeOrWritten, true, u"een deel van deze naam is geen map",
        u"Vraag de beheerder om hier een map van te maken,\r"
        u"of om met KORVANEX_DATA een andere map te kiezen.",
        std::nullopt},
    {kCannotBeMadeOrWritten, true, nullptr,
        u"Vraag de beheerder om de map, de schijf en (bij een netwerkmap)\r"
        u"de verbinding te controleren.",
        FileCause::ReadWrite},
    {u"De schijf met de map Data is vol:", false, nullptr, nullptr, FileCause::DiskFull},
    {u"De map Data ondersteunt geen bestandsvergrendeling:", false, nullptr, nullptr, FileCause::NoLocks},
};

} // namespace

DataFolderText dataFolderTextOf(platform::PathCause cause, bool making)
{
    using P = platform::PathCause;
    switch (cause) {
    case P::ReadOnlyDisk:
        return DataFolderText::ReadOnlyDisk;
    case P::NoAccess:
    case P::NoWriteAccess:
    case P::ReadOnlyFile:
        return making ? DataFolderText::CannotBeMade : DataFolderText::NoWriteAccess;
    case P::NotAFolder:
        return DataFolderText::NotAFolder;
    case P::DiskFull:
        return DataFolderText::DiskFull;
    case P::NoLocks:
        return DataFolderText::NoLocking;
    case P::Missing:
    case P::NotAFile:
    case P::LinkLoop:
    case P::Other:
        break;
    }
    return DataFolderText::Unusable;
}

QString dataFolderText(DataFolderText which) { return QString::fromUtf16(kTexts[int(which)].head); }

QString dataFolderMessage(DataFolderText which, const QString& folder, AfterMessage after)
{
    const FolderMessage& m = kTexts[int(which)];
    QString text = dataFolderText(which) + QChar(13) + QDir::toNativeSeparators(folder) + QChar(13);
    if (m.causeLine)
        text += causeLineText(m.cause ? QString::fromUtf16(m.cause) : fileCauseText(*m.shared)) + QChar(13);
    text += m.advice ? QString::fromUtf16(m.advice) : fileCauseAdvice(*m.shared);
    if (after == AfterMessage::ProgramStops)
        text += QChar(13) + programStopsText();
    return text;
}

} // namespace records
