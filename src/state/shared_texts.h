#pragma once
// Texts that more than one screen prints.
#include <QString>
#include <QStringView>

namespace state {

// The program's title line, printed at the top of the login screen, the main
// menu and the sub-menus: one sentence of 44 characters.
QString titleLine();

// The teacher module's wording of the line, without its "voor".
QString teacherTitleLine();

// The line break of the program's messages: carriage return and line feed.
inline const QString kLineBreak = QStringLiteral("\r\n");
inline const QString kTab = QStringLiteral("\t");

// What a list showed changed in the file before a pick (another computer on
// the same student file): a class gone from its block, or, to a pupil
// picking his own name, his name as listed. Nothing was written; he picks
// again from the list as it is now.
inline constexpr QStringView kChangedMeanwhile = u"De gegevens zijn intussen veranderd. Probeer het opnieuw.";
// The teacher's screens, where a step finds that the pupil shown is no
// longer in his class under his names (another computer deleted him or gave
// him other names). Nothing was written, and the screen already shows
// whoever stands in his place now: the teacher looks before he clicks again.
inline constexpr QStringView kPupilGoneMeanwhile = u"Deze leerling staat niet meer onder deze naam in het bestand.\r\n"
                                                   u"Op een andere computer is hij intussen gewist\r\n"
                                                   u"of heeft hij een andere naam gekregen.\r\n"
                                                   u"Hier is niets gewist of opgeslagen.\r\n"
                                                   u"Kijk eerst welke leerling nu op het scherm staat.";
// The teacher's screens, where a step cannot tell which record is the pupil
// shown, or what the screen showed of him changed meanwhile. Nothing was
// written, and the screen, already showing the class as it is now, may show
// a pupil of the same names at another number: the record that may be he
// may as well be another child, so the box does not send the teacher to try
// again but to ask whether it is the same pupil.
inline constexpr QStringView kPupilChangedMeanwhile
    = u"De gegevens in deze klas zijn intussen op een andere computer veranderd.\r\n"
      u"Hier is niets gewist of opgeslagen. Kijk eerst welke leerling nu op het scherm staat.\r\n"
      u"Staat er een leerling met dezelfde naam? Vraag dan eerst na of het dezelfde leerling is.";

// "Terug" on the first page of a chapter, on the lesson screen and on the
// cutting-speed screen.
inline constexpr QStringView kBeginOfChapter = u"Dit is het begin van dit hoofdstuk.";

// The captions of the buttons that several screens carry.
inline constexpr QStringView kNextCaption = u"Verder";
inline constexpr QStringView kBackCaption = u"Terug";
inline constexpr QStringView kHelpCaption = u"Help";
inline constexpr QStringView kPreviousMenuCaption = u"Vorige Menu";
inline constexpr QStringView kDemonstrateCaption = u"Bewerk";

// The milling lesson's third panel's button while the panel shows the shell
// mill, as the sub-menu prepares it and as the lesson puts it back.
inline constexpr QStringView kShowShellEndMill = u"toon Mantkop.";

// The pipe-thread table's one name: its button's caption on the reference
// tables screen and the title over the table.
inline constexpr QStringView kPipeThreadName = u"Pijpschroefdraad";

} // namespace state
