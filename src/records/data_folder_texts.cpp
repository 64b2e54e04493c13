/*
 * Builds the Data folder's messages from one table with a row per message, checked at compile time
 * to stand in the enum's order, so a message's number indexes its row. dataFolderTextOf maps a
 * platform cause to a message, and dataFolderMessage joins the row's head, the folder in native
 * separators, an optional cause line, the advice and, when the program stops, the closing line.
 * Where a row gives nullptr for its cause or advice, the student file's text for the row's shared
 * cause fills in.
 */
#include "records/data_folder_texts.h"

#include "platform/keyed_rows.h"
#include "records/records_texts.h"
#include "state/shared_texts.h"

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
    DataFolderText key;
    const char16_t* head;
    bool causeLine;
    const char16_t* cause; // nullptr: the student file's cause `shared`
    const char16_t* advice; // nullptr: the advice of the student file's cause `shared`
    // Set in every row whose advice is nullptr, or whose cause is nullptr while causeLine is true:
    // dataFolderMessage reads it then.
    std::optional<FileCause> shared;
};

constexpr FolderMessage kMessages[] = {
    {DataFolderText::ReadOnlyDisk, kCannotBeMadeOrWritten, true, nullptr, nullptr, FileCause::ReadOnlyDisk},
    {DataFolderText::NoWriteAccess, kCannotBeMadeOrWritten, true, nullptr,
        u"Vraag de beheerder om iedereen die met het programma werkt\r\n"
        u"lees- en schrijfrechten op deze map te geven.",
        FileCause::NoWriteAccess},
    {DataFolderText::CannotBeMade, kCannotBeMadeOrWritten, true, u"geen schrijfrechten op de bovenliggende map",
        u"Vraag de beheerder om deze map aan te maken en iedereen die met het programma werkt\r\n"
        u"er lees- en schrijfrechten op te geven.\r\n"
        u"Staat de map op een netwerkschijf, dan moet die schijf gekoppeld zijn.",
        std::nullopt},
    {DataFolderText::NotAFolder, kCannotBeMadeOrWritten, true, u"een deel van dit pad is een bestand en geen map",
        u"Vraag de beheerder om dat bestand te vervangen door een map,\r\n"
        u"of om met KORVANEX_DATA een andere map te kiezen.",
        std::nullopt},
    {DataFolderText::Unusable, kCannotBeMadeOrWritten, true, nullptr, kCheckFolderAdvice, FileCause::ReadWrite},
    {DataFolderText::DiskFull, u"De schijf met de map Data is vol:", false, nullptr, nullptr, FileCause::DiskFull},
    {DataFolderText::NoLocking, u"De map Data ondersteunt geen bestandsvergrendeling:", false, nullptr, nullptr,
        FileCause::NoLocks},
};
// The build fails when a row is missing, extra or out of order, since the lookups index kMessages
// by the enum's number.
static_assert(platform::oneRowPerKey<kMessages, DataFolderText::DataFolderTextCount>(),
    "one row per message about the Data folder, in their order");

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
        // The same access causes give different messages: while making the folder it is the folder
        // above that may not be written, afterwards the folder itself.
        return making ? DataFolderText::CannotBeMade : DataFolderText::NoWriteAccess;
    case P::NotAFolder:
        return DataFolderText::NotAFolder;
    case P::DiskFull:
        return DataFolderText::DiskFull;
    case P::NoLocks:
        return DataFolderText::NoLocking;
    // Causes without a message of their own fall through to Unusable.
    case P::Missing:
    case P::NotAFile:
    case P::LinkLoop:
    case P::Other:
        break;
    }
    return DataFolderText::Unusable;
}

QString dataFolderText(DataFolderText which) { return QString::fromUtf16(kMessages[int(which)].head); }

QString dataFolderMessage(DataFolderText which, const QString& folder, AfterMessage after)
{
    const FolderMessage& m = kMessages[int(which)];
    const QString& lineBreak = state::kLineBreak;
    // DiskFull, for instance, has no cause line because its head names the cause: head, folder,
    // the student file's DiskFull advice and, by default, the stop line.
    QString text = dataFolderText(which) + lineBreak + QDir::toNativeSeparators(folder) + lineBreak;
    if (m.causeLine)
        text += causeLineText(m.cause ? QString::fromUtf16(m.cause) : fileCauseText(*m.shared)) + lineBreak;
    text += m.advice ? QString::fromUtf16(m.advice) : fileCauseAdvice(*m.shared);
    if (after == AfterMessage::ProgramStops)
        text += lineBreak + programStopsText();
    return text;
}

} // namespace records
