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

// A record changed under the screen between reading and writing it (another
// computer on the same student file); nothing was written.
inline constexpr QStringView kChangedMeanwhile = u"De gegevens zijn intussen veranderd. Probeer het opnieuw.";
// The pupil a screen showed is no longer in his class (another computer
// deleted him or gave him other names); nothing was written. The screen
// then shows whoever stands in his place now, so trying again is no answer.
inline constexpr QStringView kPupilGoneMeanwhile = u"Deze leerling staat niet meer in het bestand.\r\n"
                                                   u"Op een andere computer is hij intussen gewist\r\n"
                                                   u"of heeft hij een andere naam gekregen.";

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
