#pragma once
// The fixed texts of the quiz screen: captions, the messages of answering
// and grading, and the Help of the cutting-speed table questions.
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
} // namespace texts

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
