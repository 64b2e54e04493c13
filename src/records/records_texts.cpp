#include "records/records_texts.h"

#include "state/shared_texts.h"

#include <QDir>
#include <QStringList>

#include <algorithm>
#include <iterator>

namespace records {

namespace {

// Indexed by FileCause.
constexpr const char16_t* kCauses[] = {
    u"alleen-lezen",
    u"geen schrijfrechten voor deze gebruiker",
    u"de schijf is alleen-lezen gekoppeld",
    u"geen gewoon bestand",
    u"geen toegang",
    u"de schijf is vol",
    u"de map Data ondersteunt geen bestandsvergrendeling",
    u"lees- of schrijffout",
};

// What the administrator must do, indexed by FileCause.
constexpr const char16_t* kAdvice[] = {
    u"Vraag de beheerder om iedereen die met het programma werkt\r\n"
    u"lees- en schrijfrechten op dit bestand te geven.",
    u"Vraag de beheerder om iedereen die met het programma werkt\r\n"
    u"lees- en schrijfrechten op dit bestand te geven.",
    u"Vraag de beheerder om de schijf met schrijfrechten te koppelen.",
    u"Vraag de beheerder om hier het leerlingbestand zelf neer te zetten:\r\n"
    u"een gewoon bestand, geen symbolische link en geen map.",
    u"Vraag de beheerder om iedereen die met het programma werkt\r\n"
    u"lees- en schrijfrechten op dit bestand te geven.",
    u"Vraag de beheerder om ruimte op de schijf te maken of het quotum te verhogen.",
    u"Computers die deze map delen, kunnen daardoor elkaars werk overschrijven.\r\n"
    u"Vraag de beheerder om de map op een schijf met bestandsvergrendeling te zetten\r\n"
    u"(zie de handleiding), of om met KORVANEX_DATA een andere map te kiezen.",
    u"Vraag de beheerder om het bestand, de schijf en (bij een netwerkmap)\r\n"
    u"de verbinding te controleren.",
};

// Where the journal, which the program makes and removes itself, asks
// another fix than the student file, indexed by FileCause; nullptr: the
// student file's.
constexpr const char16_t* kJournalRights = u"Vraag de beheerder om iedereen die met het programma werkt\r\n"
                                           u"lees- en schrijfrechten op de map Data en de bestanden erin te geven.";
constexpr const char16_t* kJournalAdvice[] = {
    kJournalRights,
    kJournalRights,
    nullptr,
    u"Vraag de beheerder om weg te halen wat onder deze naam staat:\r\n"
    u"hier maakt het programma zelf een gewoon bestand.",
    kJournalRights,
    nullptr,
    nullptr,
    nullptr,
};

static_assert(std::size(kCauses) == std::size(kAdvice) && std::size(kAdvice) == std::size(kJournalAdvice)
    && std::size(kCauses) == int(FileCause::ReadWrite) + 1);

enum Text {
    FileUnusable,
    FileLine,
    CauseLine,
    TeacherCodeUncheckable,
    SourceNoClass,
    SkippedOne,
    SkippedMany,
    FolderLine,
    ProgramStops,
    FolderUnreadable,
    FileUnreadable,
    NothingMerged,
    DamagedClassName,
    FileDamaged,
    DamagedClassLine,
    ClassWithGapsLine,
    NothingChanged,
    DamageAdvice,
    SlotRun,
    DamagedPasswordLine,
    NamelessPupil,
    MoreDamageOne,
    MoreDamageMany,
    CodeAdvice,
};

constexpr const char16_t* kTexts[] = {
    u"Het leerlingbestand kan niet worden gebruikt.",
    u"Bestand: ",
    u"Oorzaak: ",
    u"De code kan niet worden gecontroleerd, want het instellingenbestand kan niet worden gelezen.",
    u"Het bestand 'mechdata.dat' op de disk is geen leerlingbestand. Er is niets samengevoegd.",
    u"1 beschadigde leerling of klas is niet samengevoegd.",
    u"%1 beschadigde leerlingen of klassen zijn niet samengevoegd.",
    u"Gezocht in de map: ",
    u"Het programma stopt nu.",
    u"De map waarin 'mechdata.dat' moet staan, kan niet worden gelezen:\r\n%1",
    u"Het bestand 'mechdata.dat' kan niet worden gelezen:\r\n%1",
    u"Er is niets samengevoegd.",
    u"?klas %1",
    u"Het leerlingbestand is beschadigd:",
    u"- de %1e klas in het bestand heeft geen klasnaam meer; ze staat in de lijsten als '%2'.",
    u"- klas %1 heeft lege plaatsen tussen de leerlingen: %2.",
    u"Er is niets veranderd.",
    u"Bekijk deze klassen bij 'Leerling BEHEER'.",
    u"%1 t/m %2",
    u"- de code van %1 is beschadigd;\r\n  wis die met 'Code =' bij klas '%2', leerling nummer %3.",
    u"een leerling zonder naam",
    u"- en nog 1 andere beschadiging.",
    u"- en nog %1 andere beschadigingen.",
    u"Wis een beschadigde code bij 'Leerling BEHEER': kies de klas, blader met 'Volgende' en klik op 'Code ='.",
};

// Why a merge source cannot be read, indexed by SourceCause.
constexpr const char16_t* kSourceCauses[] = {
    u"geen leesrechten",
    u"symbolische links die in een kring naar elkaar verwijzen",
    u"geen map",
    u"geen gewoon bestand",
    u"leesfout",
};

// What the administrator can do, for a folder and for the file, indexed by
// SourceCause.
constexpr const char16_t* kFolderAdvice[] = {
    u"Vraag de beheerder om leesrechten op deze map.",
    u"Vraag de beheerder om de link naar de map te herstellen.",
    u"Vraag de beheerder om hier de map met het bestand neer te zetten.",
    u"Vraag de beheerder om hier de map met het bestand neer te zetten.",
    u"Vraag de beheerder om de map, de schijf en (bij een netwerkmap)\r\n"
    u"de verbinding te controleren.",
};
constexpr const char16_t* kFileAdvice[] = {
    u"Vraag de beheerder om leesrechten op dit bestand.",
    u"Vraag de beheerder om de link naar het bestand te herstellen.",
    u"Vraag de beheerder om hier het leerlingbestand zelf neer te zetten:\r\n"
    u"een gewoon bestand, geen map.",
    u"Vraag de beheerder om hier het leerlingbestand zelf neer te zetten:\r\n"
    u"een gewoon bestand, geen map.",
    u"Vraag de beheerder om het bestand, de schijf en (bij een netwerkmap)\r\n"
    u"de verbinding te controleren.",
};

QString text(Text t) { return QString::fromUtf16(kTexts[t]); }

const QString kCrLf = QStringLiteral("\r\n");

} // namespace

FileCause fileCauseOf(platform::PathCause cause)
{
    using P = platform::PathCause;
    switch (cause) {
    case P::NoAccess:
        return FileCause::NoAccess;
    case P::NoWriteAccess:
        return FileCause::NoWriteAccess;
    case P::ReadOnlyFile:
        return FileCause::ReadOnly;
    case P::ReadOnlyDisk:
        return FileCause::ReadOnlyDisk;
    case P::NotAFile:
    case P::NotAFolder:
    case P::LinkLoop:
        return FileCause::NotAFile;
    case P::DiskFull:
        return FileCause::DiskFull;
    case P::NoLocks:
        return FileCause::NoLocks;
    case P::Missing:
    case P::Other:
        break;
    }
    return FileCause::ReadWrite;
}

bool mayStillBeRead(FileCause cause)
{
    return cause == FileCause::ReadOnly || cause == FileCause::NoWriteAccess || cause == FileCause::ReadOnlyDisk;
}

QString fileCauseText(FileCause cause) { return QString::fromUtf16(kCauses[int(cause)]); }

QString causeLineText(const QString& cause) { return text(CauseLine) + cause; }

QString fileUnusableText(const QString& path, FileCause cause, UnusableFile which)
{
    return text(FileUnusable) + kCrLf + text(FileLine) + QDir::toNativeSeparators(path) + kCrLf
        + causeLineText(fileCauseText(cause)) + kCrLf + kCrLf + fileCauseAdvice(cause, which);
}

QString fileUnwritableAtStartText(const QString& path, FileCause cause)
{
    return fileUnusableText(path, cause) + kCrLf + programStopsText();
}

QString fileCauseAdvice(FileCause cause, UnusableFile which)
{
    const char16_t* journal = kJournalAdvice[int(cause)];
    return QString::fromUtf16(which == UnusableFile::Journal && journal ? journal : kAdvice[int(cause)]);
}

QString programStopsText() { return text(ProgramStops); }

QString teacherCodeUncheckableText() { return text(TeacherCodeUncheckable); }

QString mergeSourceNoClassText() { return text(SourceNoClass); }

QString mergeSkippedText(int skipped) { return skipped == 1 ? text(SkippedOne) : text(SkippedMany).arg(skipped); }

QString mergeFolderLine(const QString& folder) { return text(FolderLine) + QDir::toNativeSeparators(folder); }

// Messages of the merge, the retry box and the settings file.

QString mergeNotFoundText()
{
    return QStringLiteral("Het bestand 'mechdata.dat' staat niet op") + kCrLf + QStringLiteral("deze disk.") + kCrLf
        + kCrLf + QStringLiteral("U moet dit bestand van de verschillende") + kCrLf
        + QStringLiteral("gebruikte computers naar disk kopieren.");
}

// The folder tried is added, so a teacher with a USB stick or a network
// folder knows where the program looked.
QString mergeErrorText(const QString& folder)
{
    QString text = QStringLiteral("Er gaat ergens iets fout.") + kCrLf + kCrLf
        + QStringLiteral("Is er wel een disk in Drive A: ?");
    if (!folder.isEmpty())
        text += kCrLf + mergeFolderLine(folder);
    return text;
}

// Once records may have been written, the teacher must know the merge is
// incomplete; running it again finishes it.
QString mergeStoppedText(const QString& folder)
{
    return mergeErrorText(folder) + kCrLf + QStringLiteral("Het samenvoegen is niet afgemaakt.");
}

QString mergeOwnFileText()
{
    return QStringLiteral("Dit is het leerlingbestand van deze computer zelf.") + kCrLf
        + QStringLiteral("Er is niets samengevoegd.");
}

namespace {

QString unreadableText(Text head, const QString& path, SourceCause cause, const char16_t* const* advice)
{
    return text(head).arg(QDir::toNativeSeparators(path)) + kCrLf + text(CauseLine)
        + QString::fromUtf16(kSourceCauses[int(cause)]) + kCrLf + QString::fromUtf16(advice[int(cause)]) + kCrLf
        + text(NothingMerged);
}

} // namespace

SourceCause sourceCauseOf(platform::PathCause cause)
{
    using P = platform::PathCause;
    switch (cause) {
    case P::NoAccess:
        return SourceCause::NoAccess;
    case P::LinkLoop:
        return SourceCause::LinkLoop;
    case P::NotAFile:
        return SourceCause::NotAFile;
    case P::NotAFolder:
        return SourceCause::NotAFolder;
    case P::Missing:
    case P::NoWriteAccess:
    case P::ReadOnlyFile:
    case P::ReadOnlyDisk:
    case P::DiskFull:
    case P::NoLocks:
    case P::Other:
        break;
    }
    return SourceCause::ReadError;
}

QString mergeFolderUnreadableText(const QString& folder, SourceCause cause)
{
    return unreadableText(FolderUnreadable, folder, cause, kFolderAdvice);
}

QString mergeFileUnreadableText(const QString& path, SourceCause cause)
{
    return unreadableText(FileUnreadable, path, cause, kFileAdvice);
}

QString damagedClassName(int place) { return text(DamagedClassName).arg(place); }

QString damagedClassLine(int place) { return text(DamagedClassLine).arg(place).arg(damagedClassName(place)); }

QString classWithGapsLine(const QString& className, const QList<int>& freeSlots)
{
    // Runs of free slots one after the other as "19 t/m 36".
    QStringList numbers;
    for (int i = 0; i < freeSlots.size();) {
        int j = i;
        while (j + 1 < freeSlots.size() && freeSlots[j + 1] == freeSlots[j] + 1)
            ++j;
        numbers << (j == i ? QString::number(freeSlots[i])
                           : text(SlotRun).arg(freeSlots[i]).arg(freeSlots[j]));
        i = j + 1;
    }
    return text(ClassWithGapsLine).arg(className, numbers.join(QStringLiteral(", ")));
}

QString damagedPasswordLine(const QString& pupilName, const QString& className, int slot)
{
    return text(DamagedPasswordLine)
        .arg(pupilName.isEmpty() ? text(NamelessPupil) : pupilName, className, QString::number(slot));
}

QString studentFileDamagedText(const QStringList& classLines, const QStringList& passwordLines)
{
    // Each line of damage takes at most two lines of the box: with these
    // many, the heading, the count of the rest and the last lines, the box
    // stays on a screen of 480 lines, whatever the damage.
    constexpr int kMostLines = 10;
    const QStringList lines = classLines + passwordLines;
    const qsizetype rest = lines.size() - std::min<qsizetype>(lines.size(), kMostLines);
    QString notice = text(FileDamaged) + kCrLf + lines.mid(0, kMostLines).join(kCrLf);
    if (rest > 0)
        notice += kCrLf + (rest == 1 ? text(MoreDamageOne) : text(MoreDamageMany).arg(rest));
    notice += kCrLf + kCrLf + text(NothingChanged);
    // What is to be done, for the kinds of damage there are, the ones not
    // named included.
    if (!classLines.isEmpty())
        notice += kCrLf + text(DamageAdvice);
    if (!passwordLines.isEmpty())
        notice += kCrLf + text(CodeAdvice);
    return notice;
}

QString mergeClassFullText(const QString& className)
{
    return QStringLiteral("Er zijn te veel leerlingen in de klas.") + kCrLf + QStringLiteral("Klas ") + className;
}

QString tooManyClassesText() { return QStringLiteral("Er kunnen niet meer dan 25 klassen ingevoerd worden."); }

QString mergeClassesLeftOutText(const QStringList& classes)
{
    return tooManyClassesText() + kCrLf + QStringLiteral("Deze klassen zijn niet toegevoegd:") + kCrLf
        + classes.join(kCrLf);
}

QString mergeWorkingText() { return QStringLiteral("Bezig met samenvoegen."); }

QString retryText()
{
    return QStringLiteral("Bestand wordt door een ander gebruikt!") + QChar(13) + QStringLiteral("Nog eens proberen?");
}

QString retryTitle() { return QStringLiteral("Probleempje"); }

QString settingsUnreadableText(const QString& path)
{
    return QStringLiteral("Het instellingenbestand kan niet worden gelezen:") + QChar(13)
        + QDir::toNativeSeparators(path);
}

} // namespace records
