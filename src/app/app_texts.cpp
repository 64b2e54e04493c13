#include "app/app_texts.h"

#include "records/records_texts.h"

#include <QDir>

#include <iterator>

namespace app::texts {

namespace {

constexpr const char16_t* kFontsUnusable = u"De lettertypen van het programma kunnen niet worden geladen:";

// What the administrator must do.
constexpr const char16_t* kInstall = u"Vraag de beheerder om het pakket fonts-liberation te installeren.";
constexpr const char16_t* kInstallAgain = u"Vraag de beheerder om het pakket fonts-liberation opnieuw te installeren.";
constexpr const char16_t* kGiveReadRights = u"Vraag de beheerder om iedereen leesrechten te geven op deze map\r"
                                            u"en op de lettertypen erin (uit het pakket fonts-liberation).";

// Per cause of ui::FontTrouble: the cause (%1 the face's file) and the fix.
struct FontsMessage {
    const char16_t* cause;
    const char16_t* advice;
};
constexpr FontsMessage kFontsMessages[] = {
    {u"de map ontbreekt", kInstall},
    {u"geen leesrechten op de map", kGiveReadRights},
    {u"het bestand %1 ontbreekt", kInstallAgain},
    {u"geen leesrechten op het bestand %1", kGiveReadRights},
    {u"het bestand %1 is geen bruikbaar lettertype", kInstallAgain},
};
static_assert(std::size(kFontsMessages) == ui::FontTrouble::NotAFont + 1);

} // namespace

QString fontsUnusableText(const ui::FontTrouble& trouble)
{
    const FontsMessage& m = kFontsMessages[trouble.cause];
    QString cause = QString::fromUtf16(m.cause);
    if (cause.contains(u"%1"))
        cause = cause.arg(trouble.file);
    return QString::fromUtf16(kFontsUnusable) + QChar(13) + QDir::toNativeSeparators(trouble.folder) + QChar(13)
        + records::causeLineText(cause) + QChar(13) + QString::fromUtf16(m.advice) + QChar(13)
        + records::programStopsText();
}

} // namespace app::texts
