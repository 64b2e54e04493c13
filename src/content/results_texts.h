#pragma once
// The fixed texts of the results views: the grid's headers and row labels,
// the question detail's lesson words, the class overview's legend and hint,
// the redo question, the printout's lines and the messages of the teacher's
// results navigation.
#include "state/student_record.h"
#include "ui/printed_text.h"

#include <QStringView>

#include <array>
#include <vector>

namespace content {

// One text per lesson, by its quiz topic.
using LessonTexts = state::ByTopic<QStringView>;

// The grid's header of each lesson, in the lesson's own header box.
extern const LessonTexts kGridHeaders;
// The word the question detail prints for the lesson whose question it shows.
extern const LessonTexts kDetailWords;
// The redo question's line naming the lesson.
extern const LessonTexts kRedoLessonLines;
// The overview's legend, one line per lesson.
extern const LessonTexts kLegendLines;

inline constexpr QStringView kGradeLabel = u"Cijfer";
// "Vraag 1" to "Vraag 9" and "Vraag10".
extern const std::array<QStringView, state::kQuestionsPerQuiz> kQuestionLabels;
inline constexpr QStringView kQuestionWord = u"Vraag ";
inline constexpr QStringView kAnswerPrefixes[3] = {u"a. ", u"b. ", u"c. "};

// The overview's hint, in three groups of lines.
extern const std::array<std::vector<QStringView>, 3> kHintGroups;

// The redo question around the names and the lesson line.
inline constexpr QStringView kRedoMay = u"Mag ";
inline constexpr QStringView kRedoIfYes = u"Als u 'Ja' kiest, worden de gegevens";
inline constexpr QStringView kRedoWiped = u"van die les gewist!";
inline constexpr QStringView kRedoTitle = u"Wis Gegevens?";

// Buttons of the results views.
inline constexpr QStringView kPreviousPupilCaption = u"Vorige leerling";
inline constexpr QStringView kNextPupilCaption = u"Volgende leerling";
inline constexpr QStringView kPupilListCaption = u"Leerlinglijst";
inline constexpr QStringView kPrintCaption = u"Afdrukken Printer";
// The teacher menu's own captions, given back on the way out (the delete
// button's own caption, as the teacher menu first shows it).
inline constexpr QStringView kDeleteClassCaption = u"Klas WISSEN";
inline constexpr QStringView kClassResultsCaption = u"Resultaten per KLAS";
inline constexpr QStringView kChangeCodeCaption = u"Wijzig Wachtwoord";

// Messages.
inline constexpr QStringView kLastPupil = u"De laatste leerling van de klas.";
inline constexpr QStringView kFirstPupil = u"Dit is de eerste leerling.";
inline constexpr QStringView kNoPupilsYet = u"Deze klas heeft nog geen leerlingen.";
inline constexpr QStringView kPrintFailed = u"Het afdrukken is mislukt.";

// The printout's header lines in the lower right box (the program, and the
// courses the class follows, in small print) and its footer.
inline constexpr QStringView kPrintHeaderLine1 = u"Korvanex";
inline constexpr QStringView kPrintHeaderLine2 = u"Opleidingen metaaltechniek";
inline constexpr QStringView kPrintUser = u"Gebruiker: ";

// Every text above with the box it is printed in, for the width test.
std::vector<ui::PrintedText> printedTexts();

} // namespace content
