/*
 * Builds the quiz screen's fixed Dutch messages from the character tables below, joining lines
 * with the break the caller passes. It also maps a store outcome to its not-saved text and finds
 * the Help of a table question by its number. printedTexts lists every fixed text with the box it
 * is printed in, built with "\r\n" breaks.
 */
#include "quiz/quiz_texts.h"

#include "state/shared_texts.h"

#include <QStringList>

#include <array>

namespace quiz {

namespace {

// The three lines of the no-answer message; noAnswerMessage puts a blank line between each pair.
constexpr std::array<const char16_t*, 3> kNoAnswer {
    u"Je hebt nog geen antwoord op de vraag gegeven.",
    u"Klik op het juiste antwoord.",
    u"Klik daarna op 'Volgende Vraag'.",
};

constexpr const char16_t* kReviewNoticeFirst = u"Je hoeft geen antwoord meer te geven.";
// These two lines follow the first after a blank line and are joined by a single break.
constexpr std::array<const char16_t*, 2> kReviewNoticeRest {
    u"We bekijken alleen de antwoorden die",
    u"je in de toets gegeven hebt.",
};

// The score and a full stop follow this text.
constexpr const char16_t* kGradeIntro = u"Je hebt voor deze toets een ";
constexpr const char16_t* kGradeReview = u"We bekijken de foute antwoorden.";

// The Help of the table questions; an empty line is the blank line of the
// message. Questions 6 and 9 share one text.
struct SpeedHelp {
    // The two questions an entry answers; an entry for one question names it twice, as {7, 7}.
    int questions[2];
    const char16_t* title;
    // Entries left out of an initializer are null, and helpText skips them: the entry for question
    // 7 gives four lines.
    std::array<const char16_t*, 7> lines;
};
constexpr std::array<SpeedHelp, 4> kSpeedHelp {{
    {{6, 9}, u"Snijsnelheid en schuifbalken.",
        {u"De schuifbalken staan rechts onderaan", u"het scherm. Wanneer je op een van de",
            u"pijltjes klikt, verschuift een", u"donkere balk in de tabel.", u"", u"Op die manier kun je eenvoudig de",
            u"gevraagde snijsnelheid opzoeken."}},
    {{7, 7}, u"Treksterkte 680 N/mm2.",
        {u"De treksterkte van dit staal is 680 N/mm2.", u"", u"Daarom moet je kijken bij Staal ongelegeerd",
            u"van 600 - 800 N/mm2."}},
    {{8, 8}, u"Treksterkte 600 N/mm2.",
        {u"De treksterkte van dit gietstaal is 600 N/mm2.", u"", u"Daarom moet je kijken bij Gietstaal",
            u"van 500 - 700 N/mm2."}},
    {{10, 10}, u"Treksterkte S235.",
        {u"De treksterkte van S235 is minstens 360 N/mm2.", u"", u"Daarom moet je kijken bij Staal ongelegeerd",
            u"tot 600 N/mm2."}},
}};

QString helpText(const SpeedHelp& help, const QString& lineBreak)
{
    QString text;
    // Each line, the last one included, is followed by lineBreak, so the text ends with a break.
    for (const char16_t* line : help.lines)
        if (line)
            text += QString::fromUtf16(line) + lineBreak;
    return text;
}

} // namespace

QString noAnswerMessage(const QString& lineBreak)
{
    const QString gap = lineBreak + lineBreak;
    return QString::fromUtf16(kNoAnswer[0]) + gap + QString::fromUtf16(kNoAnswer[1]) + gap
        + QString::fromUtf16(kNoAnswer[2]);
}

QString reviewNotice(const QString& lineBreak)
{
    return QString::fromUtf16(kReviewNoticeFirst) + lineBreak + lineBreak + QString::fromUtf16(kReviewNoticeRest[0])
        + lineBreak + QString::fromUtf16(kReviewNoticeRest[1]);
}

QString notStoredText(records::StoreResult stored)
{
    // Written, Cancelled and Failed have no text of their own and fall through to the general
    // kNotSaved.
    switch (stored) {
    case records::StoreResult::NotThePupil:
        return texts::kNotSavedPupilGone.toString();
    case records::StoreResult::MayBeAnother:
        return texts::kNotSavedMayBeAnother.toString();
    case records::StoreResult::SeveralMayBeHe:
        return texts::kNotSavedNamesakes.toString();
    case records::StoreResult::Written:
    case records::StoreResult::Cancelled:
    case records::StoreResult::Failed:
        break;
    }
    return texts::kNotSaved.toString();
}

QString gradeMessage(int score, const QString& lineBreak)
{
    QString text = QString::fromUtf16(kGradeIntro) + QString::number(score) + u'.' + lineBreak;
    // Score 9 gives "Je hebt voor deze toets een 9." and a break, then the review line; score 10
    // ends after the break.
    if (score < 10)
        text += QString::fromUtf16(kGradeReview);
    return text;
}

std::optional<HelpMessage> speedTableHelp(int question, const QString& lineBreak)
{
    // The first entry whose pair holds the number wins: question 9 matches the first entry through
    // questions[1], while question 5 matches none and gets nullopt.
    for (const SpeedHelp& help : kSpeedHelp)
        if (question == help.questions[0] || question == help.questions[1])
            return HelpMessage {helpText(help, lineBreak), QString::fromUtf16(help.title)};
    return std::nullopt;
}

std::vector<ui::PrintedText> printedTexts()
{
    // The buttons are Arial 12 bold; the captions sit in their width.
    constexpr ui::PrintBox kNextButton {u"Arial", 12, true, 2655, true};
    // The two buttons share font, size and bold, and differ only in width.
    constexpr ui::PrintBox kHelpButton {u"Arial", 12, true, 1215, true};
    const QString br = QStringLiteral("\r\n");
    std::vector<ui::PrintedText> all {
        {texts::kNextQuestion.toString(), kNextButton},
        {texts::kOnward.toString(), kNextButton},
        {state::kHelpCaption.toString(), kHelpButton},
        {noAnswerMessage(br), ui::kMessageBox},
        {reviewNotice(br), ui::kMessageBox},
        {gradeMessage(9, br), ui::kMessageBox},
        {texts::kSomethingWrong.toString(), ui::kMessageBox},
        {texts::kNotSaved.toString(), ui::kMessageBox},
        {texts::kNotSavedPupilGone.toString(), ui::kMessageBox},
        {texts::kNotSavedMayBeAnother.toString(), ui::kMessageBox},
        {texts::kNotSavedNamesakes.toString(), ui::kMessageBox},
    };
    // One Help text for each table entry, without its title.
    for (const SpeedHelp& help : kSpeedHelp)
        all.push_back({helpText(help, br), ui::kMessageBox});
    return all;
}

} // namespace quiz
