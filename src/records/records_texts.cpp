/*
 * Builds the texts the program shows about the student file, the journal, a merge source, damage
 * found in the file, the retry question and the settings file. Platform path causes are mapped
 * onto the program's own file and merge-source causes, and each cause picks its texts from a
 * constexpr table indexed by the cause's number. The message texts likewise sit in one table
 * indexed by the Text key. Compile-time checks tie each table to its enum, row by row and in
 * order. Each function composes a finished message: lines joined by the shared line break, with
 * paths in native separators and counts filled in through QString::arg.
 */
#include "records/records_texts.h"

#include "platform/keyed_rows.h"
#include "state/shared_texts.h"

#include <QDir>
#include <QStringList>

#include <algorithm>

namespace records {

namespace {

// What the administrator must do where several causes ask the same.
constexpr const char16_t* kRightsOnFile = u"Vraag de beheerder om iedereen die met het programma werkt\r\n"
                                          u"lees- en schrijfrechten op dit bestand te geven.";
// Shared by the student file's read-or-write cause and a merge file's read error, so both give the
// same advice.
constexpr const char16_t* kCheckFile = u"Vraag de beheerder om het bestand, de schijf en (bij een netwerkmap)\r\n"
                                       u"de verbinding te controleren.";
// The journal, which the program makes and removes itself, asks another fix
// than the student file for some causes.
constexpr const char16_t* kJournalRights = u"Vraag de beheerder om iedereen die met het programma werkt\r\n"
                                           u"lees- en schrijfrechten op de map Data en de bestanden erin te geven.";

// One row per FileCause: the cause's name on the "Oorzaak:" line and the advice under it, for the
// student file and for the journal.
struct FileCauseTexts {
    FileCause key;
    const char16_t* cause; // as the "Oorzaak:" line names it
    const char16_t* advice; // what the administrator must do
    const char16_t* journalAdvice; // the same for the journal; nullptr: `advice`
};

// fileCauseText and fileCauseAdvice index this table by int(cause), so row i must hold cause i.
// The rights causes give the journal the folder-wide advice, NotAFile gives it its own text, and
// the rest fall back to the student file's advice.
constexpr FileCauseTexts kFileCauses[] = {
    {FileCause::ReadOnly, u"alleen-lezen", kRightsOnFile, kJournalRights},
    {FileCause::NoWriteAccess, u"geen schrijfrechten voor deze gebruiker", kRightsOnFile, kJournalRights},
    {FileCause::ReadOnlyDisk, u"de schijf is alleen-lezen gekoppeld",
        u"Vraag de beheerder om de schijf met schrijfrechten te koppelen.", nullptr},
    {FileCause::NotAFile, u"geen gewoon bestand",
        u"Vraag de beheerder om hier het leerlingbestand zelf neer te zetten:\r\n"
        u"een gewoon bestand, geen symbolische link en geen map.",
        u"Vraag de beheerder om weg te halen wat onder deze naam staat:\r\n"
        u"hier maakt het programma zelf een gewoon bestand."},
    {FileCause::NoAccess, u"geen toegang", kRightsOnFile, kJournalRights},
    {FileCause::DiskFull, u"de schijf is vol",
        u"Vraag de beheerder om ruimte op de schijf te maken of het quotum te verhogen.", nullptr},
    {FileCause::NoLocks, u"de map Data ondersteunt geen bestandsvergrendeling",
        u"Computers die deze map delen, kunnen daardoor elkaars werk overschrijven.\r\n"
        u"Vraag de beheerder om de map op een schijf met bestandsvergrendeling te zetten\r\n"
        u"(zie de handleiding), of om met KORVANEX_DATA een andere map te kiezen.",
        nullptr},
    {FileCause::ReadWrite, u"lees- of schrijffout", kCheckFile, nullptr},
};
// The build fails where the rows and FileCause do not match one to one in order, so no cause can
// index a wrong or missing row.
static_assert(platform::oneRowPerKey<kFileCauses, FileCause::FileCauseCount>(),
    "one row per cause of the student file, in their order");

// The texts of the messages below, one row per text, each beside its key.
enum Text {
    FileUnusable,
    FileLine,
    CauseLine,
    TeacherCodeUncheckable,
    SourceNoClass,
    PupilSkippedOne,
    PupilsSkippedMany,
    ClassSkippedOne,
    ClassesSkippedMany,
    NamesakesLeftOut,
    NamesakeLine,
    MoreNamesakesOne,
    MoreNamesakesMany,
    NamesakesAdvice,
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
    // How many texts there are; never a text. A text added above it without
    // its row below does not compile.
    TextCount
};

struct TextRow {
    Text key;
    const char16_t* text;
};

// text() reads this table by the key as an index; the %1 and %2 in a row are filled by the
// functions below with QString::arg.
constexpr TextRow kTexts[] = {
    {FileUnusable, u"Het leerlingbestand kan niet worden gebruikt."},
    {FileLine, u"Bestand: "},
    {CauseLine, u"Oorzaak: "},
    {TeacherCodeUncheckable,
        u"De code kan niet worden gecontroleerd, want het instellingenbestand kan niet worden gelezen."},
    {SourceNoClass, u"Het bestand 'mechdata.dat' in de gekozen map is geen leerlingbestand. Er is niets samengevoegd."},
    {PupilSkippedOne, u"1 leerling met beschadigde gegevens is niet samengevoegd."},
    {PupilsSkippedMany, u"%1 leerlingen met beschadigde gegevens zijn niet samengevoegd."},
    {ClassSkippedOne, u"1 klas met een beschadigde klasnaam is met al haar leerlingen niet samengevoegd."},
    {ClassesSkippedMany, u"%1 klassen met een beschadigde klasnaam zijn met al hun leerlingen niet samengevoegd."},
    {NamesakesLeftOut,
        u"Deze leerlingen zijn niet samengevoegd. In hun klas staan meer leerlingen met dezelfde naam,\r\n"
        u"en aan de code is niet te zien wie wie is:"},
    {NamesakeLine, u"- klas %1: %2"},
    {MoreNamesakesOne, u"- en nog 1 andere leerling."},
    {MoreNamesakesMany, u"- en nog %1 andere leerlingen."},
    {NamesakesAdvice,
        u"Vraag na wie wie is. Geef elk van deze leerlingen een eigen naam, op beide computers dezelfde,\r\n"
        u"bijvoorbeeld met een voorletter erbij. Alleen de hoofdletters veranderen is niet genoeg.\r\n"
        u"Voeg de bestanden daarna opnieuw samen."},
    {FolderLine, u"Gezocht in de map: "},
    {ProgramStops, u"Het programma stopt nu."},
    {FolderUnreadable,
        u"De map waarin 'mechdata.dat' moet staan, kan niet worden gelezen:\r\n"
        u"%1"},
    {FileUnreadable,
        u"Het bestand 'mechdata.dat' kan niet worden gelezen:\r\n"
        u"%1"},
    {NothingMerged, u"Er is niets samengevoegd."},
    {DamagedClassName, u"?klas %1"},
    {FileDamaged, u"Het leerlingbestand is beschadigd:"},
    {DamagedClassLine, u"- de %1e klas in het bestand heeft geen klasnaam meer; ze staat in de lijsten als '%2'."},
    {ClassWithGapsLine, u"- klas %1 heeft lege plaatsen tussen de leerlingen: %2."},
    {NothingChanged, u"Er is niets veranderd."},
    {DamageAdvice, u"Bekijk deze klassen bij 'Leerling BEHEER'."},
    {SlotRun, u"%1 t/m %2"},
    {DamagedPasswordLine,
        u"- de code van %1 is beschadigd;\r\n"
        u"  wis die met 'Code =' bij klas '%2', leerling nummer %3."},
    {NamelessPupil, u"een leerling zonder naam"},
    {MoreDamageOne, u"- en nog 1 andere beschadiging."},
    {MoreDamageMany, u"- en nog %1 andere beschadigingen."},
    {CodeAdvice,
        u"Wis een beschadigde code bij 'Leerling BEHEER': kies de klas, blader met 'Volgende' en klik op 'Code ='."},
};
// As for the cause table: the index lookup in text() is right only because this check holds.
static_assert(platform::oneRowPerKey<kTexts, TextCount>(), "one row per text of the messages, in their order");

// Why a merge source cannot be read, and what the administrator can do
// about it, for a folder and for the file.
constexpr const char16_t* kFolderHere = u"Vraag de beheerder om hier de map met het bestand neer te zetten.";
constexpr const char16_t* kFileHere = u"Vraag de beheerder om hier het leerlingbestand zelf neer te zetten:\r\n"
                                      u"een gewoon bestand, geen map.";

// One row per SourceCause with two advice columns; unreadableText picks the column through a
// pointer to member, so the folder and file messages share one layout.
struct SourceCauseTexts {
    SourceCause key;
    const char16_t* cause;
    const char16_t* folderAdvice;
    const char16_t* fileAdvice;
};

// Read errors get the shared folder check advice and kCheckFile, the same file advice that the
// student file's read-or-write cause gives.
constexpr SourceCauseTexts kSourceCauses[] = {
    {SourceCause::NoAccess, u"geen leesrechten", u"Vraag de beheerder om leesrechten op deze map.",
        u"Vraag de beheerder om leesrechten op dit bestand."},
    {SourceCause::LinkLoop, u"symbolische links die in een kring naar elkaar verwijzen",
        u"Vraag de beheerder om de link naar de map te herstellen.",
        u"Vraag de beheerder om de link naar het bestand te herstellen."},
    {SourceCause::NotAFolder, u"geen map", kFolderHere, kFileHere},
    {SourceCause::NotAFile, u"geen gewoon bestand", kFolderHere, kFileHere},
    {SourceCause::ReadError, u"leesfout", kCheckFolderAdvice, kCheckFile},
};
static_assert(platform::oneRowPerKey<kSourceCauses, SourceCause::SourceCauseCount>(),
    "one row per cause of a merge source, in their order");

// Converts the UTF-16 literal afresh on each call, so every caller gets its own QString to fill
// with arg.
QString text(Text t) { return QString::fromUtf16(kTexts[t].text); }

// Every message here breaks its lines with the program's shared line break.
const QString& kCrLf = state::kLineBreak;

} // namespace

// Folds platform causes onto the student file's own: a folder or a link loop where the file should
// be counts as "not a plain file". Missing and Other have no text of their own.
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
    // Reached for Missing, Other and any value the switch does not name: the generic read-or-write
    // cause.
    return FileCause::ReadWrite;
}

// Only the causes that refuse writing leave reading possible: a read-only file, no write rights,
// or a disk mounted read-only.
bool mayStillBeRead(FileCause cause)
{
    return cause == FileCause::ReadOnly || cause == FileCause::NoWriteAccess || cause == FileCause::ReadOnlyDisk;
}

QString fileCauseText(FileCause cause) { return QString::fromUtf16(kFileCauses[int(cause)].cause); }

QString causeLineText(const QString& cause) { return text(CauseLine) + cause; }

// Layout: heading, file line with the native path, cause line, an empty line, then the advice for
// the student file or the journal.
QString fileUnusableText(const QString& path, FileCause cause, UnusableFile which)
{
    return text(FileUnusable) + kCrLf + text(FileLine) + QDir::toNativeSeparators(path) + kCrLf
        + causeLineText(fileCauseText(cause)) + kCrLf + kCrLf + fileCauseAdvice(cause, which);
}

// The same message with the line that the program stops added.
QString fileUnwritableAtStartText(const QString& path, FileCause cause)
{
    return fileUnusableText(path, cause) + kCrLf + programStopsText();
}

// The journal's own advice is used only where the row has one; DiskFull for the journal, whose
// journalAdvice is nullptr, gives the student file's advice.
QString fileCauseAdvice(FileCause cause, UnusableFile which)
{
    const FileCauseTexts& texts = kFileCauses[int(cause)];
    return QString::fromUtf16(
        which == UnusableFile::Journal && texts.journalAdvice ? texts.journalAdvice : texts.advice);
}

QString programStopsText() { return text(ProgramStops); }

QString teacherCodeUncheckableText() { return text(TeacherCodeUncheckable); }

QString mergeSourceNoClassText() { return text(SourceNoClass); }

// One line per kind that was skipped, singular for one: pupils 1 and classes 3 give two lines.
// With both zero the result is empty.
QString mergeSkippedText(int pupils, int classes)
{
    QStringList lines;
    if (pupils > 0)
        lines << (pupils == 1 ? text(PupilSkippedOne) : text(PupilsSkippedMany).arg(pupils));
    if (classes > 0)
        lines << (classes == 1 ? text(ClassSkippedOne) : text(ClassesSkippedMany).arg(classes));
    return lines.join(kCrLf);
}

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
    // Without a folder the message ends after the question, with no folder line.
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
    // Adds that the merge was not finished to the error text, folder line included.
    return mergeErrorText(folder) + kCrLf + QStringLiteral("Het samenvoegen is niet afgemaakt.");
}

QString mergeOwnFileText()
{
    return QStringLiteral("Dit is het leerlingbestand van deze computer zelf.") + kCrLf
        + QStringLiteral("Er is niets samengevoegd.");
}

namespace {

// Head line with the path put into %1, then the cause line, the advice from the column `advice`
// points to, and that nothing was merged.
QString unreadableText(Text head, const QString& path, SourceCause cause, const char16_t* SourceCauseTexts::*advice)
{
    const SourceCauseTexts& texts = kSourceCauses[int(cause)];
    return text(head).arg(QDir::toNativeSeparators(path)) + kCrLf + text(CauseLine) + QString::fromUtf16(texts.cause)
        + kCrLf + QString::fromUtf16(texts.*advice) + kCrLf + text(NothingMerged);
}

} // namespace

// Only four path causes have texts of their own for a merge source; every other one, Missing
// included, becomes a read error.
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
    return unreadableText(FolderUnreadable, folder, cause, &SourceCauseTexts::folderAdvice);
}

QString mergeFileUnreadableText(const QString& path, SourceCause cause)
{
    return unreadableText(FileUnreadable, path, cause, &SourceCauseTexts::fileAdvice);
}

// The name a class without a class name is listed under, by its place in the file: place 3 gives
// "?klas 3".
QString damagedClassName(int place) { return text(DamagedClassName).arg(place); }

// The line fills in the same listed name, so the teacher can look the class up in the lists under
// it.
QString damagedClassLine(int place) { return text(DamagedClassLine).arg(place).arg(damagedClassName(place)); }

// Expects freeSlots in ascending order, because a run only grows where the next number is one
// more. {4, 5, 6, 9}: i=0 runs j to 2 and adds "4 t/m 6"; i=3 adds "9"; the result is "4 t/m 6,
// 9". An empty list gives an empty list of slots.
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

// A pupil with no names is called "een leerling zonder naam", so the line never shows an empty
// name.
QString damagedPasswordLine(const QString& pupilName, const QString& className, int slot)
{
    return text(DamagedPasswordLine)
        .arg(pupilName.isEmpty() ? text(NamelessPupil) : pupilName, className, QString::number(slot));
}

// Class lines come before password lines, and only the first ten are shown. With 12 class lines
// and 1 password line, the password line is among the three counted as the rest.
QString studentFileDamagedText(const QStringList& classLines, const QStringList& passwordLines)
{
    // Each line of damage takes at most two lines of the box: with these
    // many, the heading, the count of the rest and the last lines, the box
    // stays on a screen of 480 lines, whatever the damage.
    constexpr int kMostLines = 10;
    const QStringList lines = classLines + passwordLines;
    // The lines beyond the first ten; zero when there are ten or fewer, and then no count line is
    // added.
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

// The number in this text is written out in full, not taken from kMaxClasses.
QString tooManyClassesText() { return QStringLiteral("Er kunnen niet meer dan 25 klassen ingevoerd worden."); }

QString mergeClassesLeftOutText(const QStringList& classes)
{
    return tooManyClassesText() + kCrLf + QStringLiteral("Deze klassen zijn niet toegevoegd:") + kCrLf
        + classes.join(kCrLf);
}

// Empty names become "een leerling zonder naam", as in the damaged password line.
QString mergeNamesakeLine(const QString& className, const QString& pupilNames)
{
    return text(NamesakeLine).arg(className, pupilNames.isEmpty() ? text(NamelessPupil) : pupilNames);
}

// At most twelve lines are shown: 14 lines show twelve and "- en nog 2 andere leerlingen.", and 13
// lines give the singular line for the one left.
QString mergeNamesakesLeftOutText(const QStringList& lines)
{
    // As many lines as a screen of 480 lines holds with the rest of the box.
    constexpr int kMostLines = 12;
    const qsizetype rest = lines.size() - std::min<qsizetype>(lines.size(), kMostLines);
    QString notice = text(NamesakesLeftOut) + kCrLf + lines.mid(0, kMostLines).join(kCrLf);
    if (rest > 0)
        notice += kCrLf + (rest == 1 ? text(MoreNamesakesOne) : text(MoreNamesakesMany).arg(rest));
    return notice + kCrLf + kCrLf + text(NamesakesAdvice);
}

QString mergeWorkingText() { return QStringLiteral("Bezig met samenvoegen."); }

// The question and retryTitle's title together make the retry box shown while another user holds
// the file.
QString retryText()
{
    return QStringLiteral("Bestand wordt door een ander gebruikt!") + kCrLf + QStringLiteral("Nog eens proberen?");
}

QString retryTitle() { return QStringLiteral("Probleempje"); }

// The path is shown with native separators, like every path in these messages.
QString settingsUnreadableText(const QString& path)
{
    return QStringLiteral("Het instellingenbestand kan niet worden gelezen:") + kCrLf + QDir::toNativeSeparators(path);
}

} // namespace records
