#pragma once
// The fixed texts of the review panel and of the reprinted questions: the
// heading before the given letter, the verdict lines, the review title and
// the two lines above the Vdn data.
#include "ui/printed_text.h"

#include <QString>
#include <QStringView>

#include <vector>

namespace quiz {

namespace texts {
inline constexpr QStringView kGivenAnswer = u"Het gegeven antwoord is: ";
inline constexpr QStringView kQuestionWord = u"Vraag ";
inline constexpr QStringView kReviewTitle = u"Overzicht van de fout beantwoorde vragen.";
inline constexpr QStringView kVdnReprint[2] = {u"Bepaal met het Vdn-diagram het", u"in te stellen toerental."};
} // namespace texts

// "a = goed." or "a = fout." and the same for b (answer 1) and c (answer 2).
QStringView verdictText(int answer, bool right);

// The explanation panel's lines stand from x 5000 to the frame at 9490, at
// 10 points; the reprints from x 200 to the panel bar at 4585, at 12 points.
inline constexpr ui::PrintBox kExplanationLine {u"MS Sans Serif", 10, true, 9490 - 5000};
inline constexpr ui::PrintBox kReprintLine {u"MS Sans Serif", 12, true, 4585 - 200};

// Every fixed text and every plain explanation line of the eleven topics
// with the box it is printed in; the lines with a raised "2" are measured
// by their own test.
std::vector<ui::PrintedText> explanationPrintedTexts();

} // namespace quiz
