#pragma once
// The fixed texts of the quiz screen: captions, the messages of answering
// and grading, and the Help of the cutting-speed table questions.
#include "records/pupil_session.h"
#include "ui/printed_text.h"

#include <QString>
#include <QStringView>

#include <optional>
#include <vector>

namespace quiz {

namespace texts {
inline constexpr QStringView kCaption = u"TOETS";
inline constexpr QStringView kNextQuestion = u"Volgende Vraag";
inline constexpr QStringView kOnward = u"Verder";
inline constexpr QStringView kNoAnswerTitle = u"Foutje bedankt.";
inline constexpr QStringView kSomethingWrong = u"Er is iets fout gegaan. Stop het programma.";
inline constexpr QStringView kNotSaved = u"Je resultaat is niet opgeslagen. Roep de leraar.";
// The pupil is no longer in the student file as he logged in: another
// computer deleted or renamed him, or deleted his class.
inline constexpr QStringView kNotSavedPupilGone = u"Je resultaat is niet opgeslagen: je naam of je klas\r\n"
                                                  u"is intussen veranderd of gewist.\r\n"
                                                  u"Ga naar het hoofdmenu en klik op Stoppen.\r\n"
                                                  u"Log opnieuw in en maak de toets nog eens.\r\n"
                                                  u"Staat je naam niet meer in de lijst? Roep dan de leraar.";
// One record of his class may be he, or another child of his names whom a
// change on another computer made look like him: the teacher must see to it
// before he logs in again, or he might log in as that child.
inline constexpr QStringView kNotSavedMayBeAnother = u"Je resultaat is niet opgeslagen: je gegevens zijn\r\n"
                                                     u"intussen op een andere computer veranderd.\r\n"
                                                     u"Ga naar het hoofdmenu en klik op Stoppen.\r\n"
                                                     u"Roep de leraar voordat je opnieuw inlogt.";
// Two or more records of his class may be he, and nothing tells which.
inline constexpr QStringView kNotSavedNamesakes = u"Je resultaat is niet opgeslagen: in je klas staan\r\n"
                                                  u"twee leerlingen met jouw naam.\r\n"
                                                  u"Roep de leraar: een van de twee namen moet anders.\r\n"
                                                  u"Maak daarna de toets nog eens.";
} // namespace texts

// Why the grade was not stored, and what the pupil can do.
QString notStoredText(records::StoreResult stored);
// "Volgende Vraag" clicked without a chosen answer.
QString noAnswerMessage(const QString& lineBreak);
// An answer clicked in the review.
QString reviewNotice(const QString& lineBreak);
// The grade after the tenth answer; below 10 it announces the review.
QString gradeMessage(int score, const QString& lineBreak);

struct HelpMessage {
    QString text;
    QString title;
};
// The Help of cutting-speed question 6 to 10 (the table questions); nothing
// for any other question.
std::optional<HelpMessage> speedTableHelp(int question, const QString& lineBreak);

// Every fixed text of the quiz screen with the box it is printed in.
std::vector<ui::PrintedText> printedTexts();

} // namespace quiz
