#include "app/app_texts.h"

#include "platform/keyed_rows.h"
#include "records/records_texts.h"
#include "state/shared_texts.h"

#include <QDir>

namespace app::texts {

namespace {

constexpr const char16_t* kFontsUnusable = u"De lettertypen van het programma kunnen niet worden geladen:";

// What the administrator must do.
constexpr const char16_t* kInstall = u"Vraag de beheerder om het pakket fonts-liberation te installeren.";
constexpr const char16_t* kInstallAgain = u"Vraag de beheerder om het pakket fonts-liberation opnieuw te installeren.";
constexpr const char16_t* kGiveReadRights = u"Vraag de beheerder om iedereen leesrechten te geven op deze map\r\n"
                                            u"en op de lettertypen erin (uit het pakket fonts-liberation).";

// Per cause of ui::FontTrouble: the cause (%1 the face's file) and the fix.
struct FontsMessage {
    ui::FontTrouble::Cause key;
    const char16_t* cause;
    const char16_t* advice;
};
constexpr FontsMessage kFontsMessages[] = {
    {ui::FontTrouble::FolderMissing, u"de map ontbreekt", kInstall},
    {ui::FontTrouble::FolderUnreadable, u"geen leesrechten op de map", kGiveReadRights},
    {ui::FontTrouble::FileMissing, u"het bestand %1 ontbreekt", kInstallAgain},
    {ui::FontTrouble::FileUnreadable, u"geen leesrechten op het bestand %1", kGiveReadRights},
    {ui::FontTrouble::NotAFont, u"het bestand %1 is geen bruikbaar lettertype", kInstallAgain},
};
static_assert(platform::oneRowPerKey<kFontsMessages, ui::FontTrouble::CauseCount>(),
    "one row per cause the program's faces cannot be drawn with, in their order");

} // namespace

QString fontsUnusableText(const ui::FontTrouble& trouble)
{
    const FontsMessage& m = kFontsMessages[trouble.cause];
    QString cause = QString::fromUtf16(m.cause);
    if (cause.contains(u"%1"))
        cause = cause.arg(trouble.file);
    const QString& lineBreak = state::kLineBreak;
    return QString::fromUtf16(kFontsUnusable) + lineBreak + QDir::toNativeSeparators(trouble.folder) + lineBreak
        + records::causeLineText(cause) + lineBreak + QString::fromUtf16(m.advice) + lineBreak
        + records::programStopsText();
}

} // namespace app::texts
