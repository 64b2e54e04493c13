#pragma once
// The fixed texts of the login screen: prompts, help per mode, the notice
// shown once per run, the notice line and the about message.
#include "login/login_mode.h"

#include "ui/printed_text.h"

#include <QString>
#include <QStringList>
#include <QStringView>

#include <vector>

namespace login {

// Messages, captions and labels of the pupil's login and registration.
namespace texts {
inline constexpr QStringView kNoStudentData = u"Er zijn geen leerlinggegevens.\n\r"
                                              u"Het programma kan niet worden gestart.\n\r"
                                              u"Raadpleeg de handleiding of roep de leraar.";
inline constexpr QStringView kNoStudentDataTitle = u"Bestandsfout";
// Added to it on a line of its own with the Data folder, so that an account
// that looks in a folder of its own (not the teacher's) can be told apart.
inline constexpr QStringView kLookedInFolder = u"Gezocht in de map: ";
inline constexpr QStringView kPasswordInstruction
    = u"Elke keer wanneer je met dit programma werkt, moet je een wachtwoord invoeren.\r\r"
      u"Dat wachtwoord mag je nu zelf kiezen, maar onthoud het wel, omdat je het de volgende keer weer nodig hebt.\r\r"
      u"Het wachtwoord dat je typt, komt niet op het scherm te staan.\n\r"
      u"Typ dus letter voor letter. Tik je mis, druk dan op Backspace: alles wordt gewist en je begint opnieuw.\r\r"
      u"Klik op 'OK' om het wachtwoord in te voeren.";
inline constexpr QStringView kPasswordInstructionTitle = u"Instructie voor wachtwoord.";
inline constexpr QStringView kWrongPassword = u"Het wachtwoord is fout.";
inline constexpr QStringView kWrongPasswordTitle = u"Probeer het opnieuw.";
inline constexpr QStringView kTeacherModuleCaption = u"Leraarmodule";
inline constexpr QStringView kPupilManagementCaption = u"Leerling BEHEER";
inline constexpr QStringView kAddClassCaption = u"Klas Toevoegen";
inline constexpr QStringView kAddNameCaption = u"Naam Toevoegen";
inline constexpr QStringView kFirstNameLabel = u" Voornaam:";
inline constexpr QStringView kClassFull = u"Er kunnen niet meer leerlingen aan deze klas toegevoegd worden.";
inline constexpr QStringView kNoStarInFirstName = u"Het teken * mag niet in een voornaam staan.";
inline constexpr QStringView kAtMostNine = u"Maximaal 9 tekens.";
inline constexpr QStringView kClassNameNeeded = u"Wel een klasnaam invullen.";
inline constexpr QStringView kClassExists = u"Deze klas staat al in de lijst.";
inline constexpr QStringView kFirstNameNeeded = u"Wel een voornaam invullen.";
inline constexpr QStringView kLastNameNeeded = u"Wel een achternaam invullen.";
inline constexpr QStringView kPupilAdded = u"Je gegevens zijn toegevoegd.";
inline constexpr QStringView kPasswordDamaged
    = u"Je wachtwoord is beschadigd. Zo kun je niet inloggen.\r\r"
      u"Vraag je leraar om het te wissen. Daarna kies je een nieuw wachtwoord.";
// Over the name list as it is now, where the pupil's own pick (the name, his
// first code, the code he typed) meets a record of his names that may be he
// or another child: another computer deleted or changed pupils of his names
// so that nothing tells which. Nothing was written. Trying again he might
// pick the other child's name and log in with that child's grades, so only
// the teacher, who knows the children, may let him in.
inline constexpr QStringView kCallTeacherBeforeLogin
    = u"Je gegevens zijn intussen op een andere computer veranderd.\r\n"
      u"Roep de leraar voordat je inlogt.";

// The captions the screen's buttons and labels are created with (the screen
// changes some of them as its mode changes). The buttons at the foot:
inline constexpr QStringView kStopCaption = u"S T O P P E N";
inline constexpr QStringView kAddClassFootCaption = u"Klas TOEVOEGEN";
inline constexpr QStringView kDeleteClassCaption = u"Klas WISSEN";
inline constexpr QStringView kPupilResultsCaption = u"Resultaten per LEERLING";
inline constexpr QStringView kClassResultsCaption = u"Resultaten per KLAS";
inline constexpr QStringView kMergeCaption = u"Samenvoegen Bestanden";
inline constexpr QStringView kChangeCodeCaption = u"Wijzig Wachtwoord";
// The teacher's class screen:
inline constexpr QStringView kNextPupilCaption = u"Volgende";
inline constexpr QStringView kPreviousPupilCaption = u"Vorige";
inline constexpr QStringView kShowCodeCaption = u"Code =";
inline constexpr QStringView kDeletePupilCaption = u"Wis!";
inline constexpr QStringView kAddPupilCaption = u"Toevoegen";
inline constexpr QStringView kLeaveClassCaption = u"Stoppen";
// The pupil's login and self-registration:
inline constexpr QStringView kHelpCaption = u"Help";
inline constexpr QStringView kClassNameLabel = u" Naam van de klas:";
inline constexpr QStringView kInfixLabel = u" Tussenvoegsel:";
// The labels of the teacher's class screen, left of the pupil's number and
// the boxes of the names, from top to bottom.
inline constexpr QStringView kClassScreenLabels[]
    = {u"Leerling nummer:", u"Voornaam leerling:", u"Tussenvoegsel:", u"Achternaam leerling:"};
inline constexpr QStringView kLastNameLabel = u" Achternaam:";

// The teacher module.
inline constexpr QStringView kTeacherModuleTitle = u"LERAAR-MODULE";
inline constexpr QStringView kOverviewOfClass = u"Overzicht van klas: ";
inline constexpr QStringView kEnteringClass = u"Invoeren van klas: ";
inline constexpr QStringView kNameStillNeeded = u"U moet de naam nog invullen.";
inline constexpr QStringView kAtMostThirty = u"U kunt niet meer dan 30 leerlingen invullen.";
inline constexpr QStringView kClassWord = u"Klas ";
inline constexpr QStringView kWillBeDeleted = u" zal worden gewist.";
inline constexpr QStringView kAreYouSure = u"Zeker weten?";
inline constexpr QStringView kDeleteClassTitle = u"Wis een klas...";
inline constexpr QStringView kMostPupils = u"Maximaal aantal leerlingen.";
inline constexpr QStringView kRenameQuestion = u"Naam wijzigen?";
inline constexpr QStringView kRenameTitle = u"Let op";
inline constexpr QStringView kDeletePupilQuestion = u"Wis de leerling?";
inline constexpr QStringView kDeletePupilTitle = u"Verdrietig.";
inline constexpr QStringView kLastPupilDeleteClass = u"Het is de laatste leerling. U moet de klas wissen.";
inline constexpr QStringView kNoMorePupils = u"Er kunnen niet meer leerlingen toegevoegd worden.";
inline constexpr QStringView kBothNamesNeeded = u"U moet wel een voor- en achternaam invullen.";
inline constexpr QStringView kCodeIs = u"De ingevoerde code is: ";
inline constexpr QStringView kWipeCodeQuestion = u"Wilt u deze code wissen?";
inline constexpr QStringView kCodeDamaged
    = u"De code van deze leerling is beschadigd. De leerling kan pas weer inloggen als u de code wist.";
inline constexpr QStringView kWipeCodeTitle = u"Geheim.";
inline constexpr QStringView kNewCodePrompt = u"U moet nu een nieuwe code invoeren";
inline constexpr QStringView kNewCodeDefault1 = u"Wanneer u geen code invoert, wordt als code ";
inline constexpr QStringView kNewCodeDefault2 = u" gebruikt.";
inline constexpr QStringView kNewCodeTitle = u"Nieuw Wachtwoord Leraar";
inline constexpr QStringView kCodeBadCharacters
    = u"De code mag geen komma of aanhalingsteken bevatten en niet met een spatie beginnen of eindigen.";
inline constexpr QStringView kCodeNotStorable = u"De code bevat een teken dat niet kan worden opgeslagen.";
inline constexpr QStringView kCodeNotSaved = u"De nieuwe code kon niet worden opgeslagen.";
} // namespace texts

// Every fixed text of the login screen with the box it is printed in.
std::vector<ui::PrintedText> printedTexts();

// The prompt printed in the prompt panel for a login mode; "" when the mode
// has none. `atX` receives the print position's x in twips.
QString loginPrompt(LoginMode loginMode, double* atX = nullptr);

// The Help button's message for a mode.
QString loginHelp(LoginMode loginMode, bool studentsMayRegister);

// The notice shown once per run, lines joined by `lineBreak`.
QString startNotice(const QString& lineBreak);
// "Er zijn geen leerlinggegevens." with the folder that was looked in.
QString noStudentDataText(const QString& dataFolder);
// The disclaimer's lines, as the notice shows them.
const QStringList& disclaimerLines();
// The one-line notice at the foot of the login title and on the printout.
QString noticeLineText();
// The credit line used by the notice and the about message.
QString creditLine();

// The about message: title line, version, credit line and web-address line.
QString aboutText(const QString& titleLine, const QString& lineBreak);

// The teacher module's boxes whose text is put together from pieces: the
// question before a class is deleted, a pupil's code shown with the
// question whether to wipe it (a damaged code is not shown: nobody knows
// what it was), and the prompt for a new teacher's code.
QString deleteClassQuestion(const QString& className);
QString shownCodeText(const QString& code);
QString damagedCodeText();
QString newCodePrompt(const QString& defaultCode);

} // namespace login
