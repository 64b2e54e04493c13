/*
 * Builds the login screen's fixed texts: the prompt for each login mode with its print x, help
 * messages chosen by mode and by whether pupils may register, the start notice, the about message
 * and the teacher module's boxes assembled from pieces. The kPrompts table feeds both loginPrompt
 * and printedTexts, so a row added there is shown and listed alike. printedTexts collects every
 * such text with the box it is printed in, calling the builders with sample arguments so that the
 * assembled forms are included too.
 */
#include "login/login_texts.h"

#include "records/settings_file.h"

#include <QDir>
#include <QStringList>

#include <initializer_list>
#include <utility>

namespace login {

namespace {
// A lone carriage return, the break the help and about texts put between their lines whatever
// break the caller passes.
const QString kCR = QStringLiteral("\r");

// One mode's prompt; x is where it is printed, in twips.
struct PromptRow {
    LoginMode mode;
    const char* text;
    double x;
};

// Mode 12's prompt is longer and starts further left, at the grey line's
// inner edge, so that it ends inside it.
const PromptRow kPrompts[] = {
    {LoginMode::NewClass, "Naam van de toe te voegen klas.", 1450},
    {LoginMode::DeleteClass, "Selecteer de te wissen klas.", 1450},
    {LoginMode::ManageClass, "Selecteer de te bewerken klas.", 1450},
    {LoginMode::TeacherMenu, "Selecteer de klas.", 1450},
    {LoginMode::ResultsPickClass, "Selecteer de te bekijken klas.", 1450},
    {LoginMode::OverviewPickClass, "Selecteer de te bekijken klas.", 1450},
    {LoginMode::PickClass, "Selecteer je eigen klas.", 1450},
    {LoginMode::PickName, "Selecteer je eigen naam.", 1450},
    {LoginMode::StudentPassword, "Voer je wachtwoord in.", 1450},
    {LoginMode::TeacherCode, "Wachtwoord voor de leraarmodule:", 1250},
};

// The rule printed above and below the disclaimer in startNotice.
const QString kHyphens = QString(67, QLatin1Char('-'));
} // namespace

// Linear search of kPrompts, so the first row for a mode wins; for example TeacherCode yields x
// 1250. A mode with no row gives an empty string and x 1450, the position most rows use.
QString loginPrompt(LoginMode loginMode, double* atX)
{
    for (const auto& row : kPrompts) {
        if (row.mode == loginMode) {
            // atX may be null, and then only the text is returned.
            if (atX)
                *atX = row.x;
            return QString::fromUtf8(row.text);
        }
    }
    if (atX)
        *atX = 1450;
    return QString();
}

// mayRegister changes only the PickClass and PickName texts, whose second line points either to
// the add button or to the teacher; every mode outside the five cases gets the default text.
QString loginHelp(LoginMode loginMode, bool mayRegister)
{
    switch (loginMode) {
    case LoginMode::PickClass:
        return QStringLiteral("Klik in de lijst op je eigen klas.") + kCR + kCR
            + (mayRegister ? QStringLiteral("Staat je klas niet in de lijst, klik dan op 'Klas Toevoegen'.")
                           : QStringLiteral("Staat je klas niet in de lijst, vraag dan je leraar wat je moet doen."));
    case LoginMode::PickName:
        return QStringLiteral("Klik in de lijst op je naam.") + kCR + kCR
            + (mayRegister ? QStringLiteral("Staat je naam niet in de lijst, klik dan op 'Naam Toevoegen'.")
                           : QStringLiteral("Staat je naam niet in de lijst, vraag dan je leraar wat je moet doen."));
    case LoginMode::StudentPassword:
        // Two breaks follow with nothing after them.
        return QStringLiteral("Voer je wachtwoord in.") + kCR + kCR;
    case LoginMode::RegisterClass:
        return QStringLiteral("Typ de naam van je klas in.") + kCR + QStringLiteral("Druk daarna op Enter.") + kCR + kCR
            + QStringLiteral("Heb je per ongeluk op 'Klas Toevoegen' geklikt,") + kCR
            + QStringLiteral("klik dan op 'S T O P P E N'.");
    case LoginMode::RegisterName:
        return QStringLiteral("Voer je voor- en achternaam in.") + kCR + kCR + QStringLiteral("Druk daarna op Enter.")
            + kCR + kCR + QStringLiteral("Tussenvoegsel is bijvoorbeeld VAN DE.") + kCR + kCR
            + QStringLiteral("Heb je er geen, dan laat je het vak leeg.");
    default:
        return QStringLiteral("oeps.... nog even aanpassen.");
    }
}

// A function-local static, built on the first call; callers share the one list by reference.
const QStringList& disclaimerLines()
{
    static const QStringList lines = {
        QStringLiteral("Het gebruik van de technische gegevens in dit programma, zoals de"),
        QStringLiteral("tabellen, berekeningen, snijsnelheden en passingen, is geheel voor"),
        QStringLiteral("eigen risico van de gebruiker; de maker en de uitgever kunnen niet"),
        QStringLiteral("aansprakelijk worden gesteld voor schade die het gevolg is van"),
        QStringLiteral("onjuiste of onvolledige technische informatie in dit programma of"),
        QStringLiteral("in de bijbehorende lesstof."),
    };
    return lines;
}

QString creditLine()
{
    return QStringLiteral("Korvanex is een lesprogramma voor de opleidingen in de metaaltechniek.");
}

// join puts lineBreak between entries and one more is added at the end, so each empty QString in
// the list becomes a blank line between the sections.
QString startNotice(const QString& lineBreak)
{
    QStringList lines;
    lines << QStringLiteral("Dit programma is vrij om te gebruiken.") << QString() << creditLine() << QString()
          << kHyphens << QString();
    lines << disclaimerLines();
    lines << QString() << kHyphens;
    return lines.join(lineBreak) + lineBreak;
}

// toNativeSeparators shows the folder with the platform's own separators, backslashes on Windows.
QString noStudentDataText(const QString& dataFolder)
{
    // The given lines are broken by LF CR; the folder's line follows suit.
    return texts::kNoStudentData.toString() + QStringLiteral("\n\r") + texts::kLookedInFolder.toString()
        + QDir::toNativeSeparators(dataFolder);
}

QString noticeLineText() { return QStringLiteral("Vrij te gebruiken. Gebruik van de gegevens is voor eigen risico."); }

// The version and credit lines are always separated by kCR pairs, whatever lineBreak is; only the
// title's and the closing breaks use lineBreak.
QString aboutText(const QString& titleLine, const QString& lineBreak)
{
    // The version is fixed with the program; the web-address line stays empty.
    return titleLine + lineBreak + lineBreak + QStringLiteral("Versie 2.0.10") + kCR + kCR + creditLine() + lineBreak
        + lineBreak + QString();
}

namespace {
// The CR LF break used by the teacher module's assembled boxes.
const QString kCRLF = QStringLiteral("\r\n");
} // namespace

// For class "3A" this gives "Klas 3A zal worden gewist.", a blank line, "Zeker weten?" and a final
// break.
QString deleteClassQuestion(const QString& className)
{
    return texts::kClassWord.toString() + className + texts::kWillBeDeleted.toString() + kCRLF + kCRLF
        + texts::kAreYouSure.toString() + kCRLF;
}

namespace {
// Appends a blank line and the wipe question; shared by the shown-code and damaged-code boxes so
// both end the same way.
QString withWipeQuestion(const QString& text)
{
    return text + kCRLF + kCRLF + texts::kWipeCodeQuestion.toString() + kCRLF;
}
} // namespace

QString shownCodeText(const QString& code)
{
    return withWipeQuestion(texts::kCodeIs.toString() + kCRLF + kCRLF + code);
}

QString damagedCodeText() { return withWipeQuestion(texts::kCodeDamaged.toString()); }

// The default code is placed between the two halves of the default sentence, so it reads inside
// that sentence.
QString newCodePrompt(const QString& defaultCode)
{
    return texts::kNewCodePrompt.toString() + kCRLF + kCRLF + texts::kNewCodeDefault1.toString() + defaultCode
        + texts::kNewCodeDefault2.toString();
}

} // namespace login

namespace login {

// Texts are added in a fixed order: prompts, help texts, notices, assembled boxes, class screen
// labels, messages, captions, buttons and labels.
std::vector<ui::PrintedText> printedTexts()
{
    // The prompt's grey line runs to x 6155; its prompts are printed at 16
    // points, bold as the screen's canvas prints.
    constexpr double kPanelRight = 6155;
    // The box shared by the four captions of the loop further down, all 2175 wide.
    constexpr ui::PrintBox kButton {u"Arial", 8.25, true, 2175, true};
    std::vector<ui::PrintedText> out;
    // Each prompt's width is the panel's right edge less its x: 6155 - 1450 = 4705, and 4905 for
    // the teacher code prompt.
    for (const auto& row : kPrompts)
        out.push_back({QString(QString::fromUtf8(row.text)), {u"MS Sans Serif", 16, true, kPanelRight - row.x}});
    using M = LoginMode;
    // Each help text is added once for each value of mayRegister, so modes whose help ignores that
    // flag appear twice.
    for (M mode : {M::PickClass, M::PickName, M::StudentPassword, M::RegisterClass, M::RegisterName, M::TeacherCode})
        for (bool mayRegister : {false, true})
            out.push_back({QString(loginHelp(mode, mayRegister)), ui::kMessageBox});
    // Sample arguments: CR LF breaks, a placeholder title and a sample folder path stand in for
    // what callers pass at run time.
    out.push_back({QString(startNotice(QStringLiteral("\r\n"))), ui::kMessageBox});
    out.push_back({QString(aboutText(QStringLiteral("Titel"), QStringLiteral("\r\n"))), ui::kMessageBox});
    out.push_back({noStudentDataText(QStringLiteral("/home/leerling/.local/share/korvanex/Data")), ui::kMessageBox});
    // The teacher's boxes put together from pieces, with the widest class
    // name and pupil's code a record holds.
    out.push_back({deleteClassQuestion(QStringLiteral("WWWWWWWWW")), ui::kMessageBox});
    out.push_back({shownCodeText(QStringLiteral("WWWWWWWWW")), ui::kMessageBox});
    out.push_back({damagedCodeText(), ui::kMessageBox});
    // The class screen's labels end before the boxes at x 4080.
    for (QStringView label : texts::kClassScreenLabels)
        out.push_back({label.toString(), {u"MS Sans Serif", 10, false, 4080 - 1300}});
    // The prompt as it reads with the settings' default teacher code.
    out.push_back({newCodePrompt(records::SettingsDefaults::teacherCode()), ui::kMessageBox});
    for (QStringView message : {texts::kPasswordInstruction, texts::kWrongPassword, texts::kClassFull,
             texts::kNoStarInFirstName, texts::kAtMostNine, texts::kClassNameNeeded, texts::kClassExists,
             texts::kFirstNameNeeded, texts::kLastNameNeeded, texts::kPupilAdded, texts::kNameStillNeeded,
             texts::kAtMostThirty, texts::kMostPupils, texts::kRenameQuestion, texts::kDeletePupilQuestion,
             texts::kLastPupilDeleteClass, texts::kNoMorePupils, texts::kBothNamesNeeded, texts::kCodeBadCharacters,
             texts::kCodeNotStorable, texts::kCodeNotSaved, texts::kNewCodePrompt, texts::kWipeCodeQuestion,
             texts::kPasswordDamaged, texts::kCodeDamaged, texts::kCallTeacherBeforeLogin})
        out.push_back({message.toString(), ui::kMessageBox});
    // These captions all use kButton, unlike the buttons below, each with its own width.
    for (QStringView caption :
        {texts::kAddClassCaption, texts::kAddNameCaption, texts::kPupilManagementCaption, texts::kTeacherModuleCaption})
        out.push_back({caption.toString(), kButton});
    // The buttons as the screen creates them, each in its own width.
    for (const auto& [caption, width] : std::initializer_list<std::pair<QStringView, double>> {
             {texts::kStopCaption, 2055}, {texts::kAddClassFootCaption, 2175}, {texts::kDeleteClassCaption, 2175},
             {texts::kPupilResultsCaption, 2415}, {texts::kClassResultsCaption, 2415}, {texts::kMergeCaption, 2415},
             {texts::kChangeCodeCaption, 2055}, {texts::kNextPupilCaption, 1095}, {texts::kPreviousPupilCaption, 1095},
             {texts::kShowCodeCaption, 735}, {texts::kDeletePupilCaption, 735}, {texts::kAddPupilCaption, 1095},
             {texts::kLeaveClassCaption, 1095}, {texts::kHelpCaption, 2175}})
        out.push_back({caption.toString(), {u"Arial", 8.25, true, width, true}});
    // The registration labels share one box at width 2175.
    for (QStringView label :
        {texts::kClassNameLabel, texts::kFirstNameLabel, texts::kInfixLabel, texts::kLastNameLabel})
        out.push_back({label.toString(), {u"MS Sans Serif", 9.75, true, 2175, true, 255}});
    return out;
}

} // namespace login
