/*
 * Reads and writes the lesson result field: the ten marked letters, a blank, the count of capitals
 * (at least 1), padded with blanks to kWidth. done() accepts a field only when rewriting its
 * letters gives it back exactly, and grade, answer and wrong tell nothing unless it is done.
 */
#include "records/lesson_result.h"

namespace records {

namespace {

bool answerLetter(QChar c) { return QStringView(u"ABCabc").contains(c); }

int capitals(QStringView letters)
{
    int n = 0;
    for (const QChar c : letters)
        n += c.isUpper();
    return n;
}

QString written(QStringView letters)
{
    const int grade = qMax(1, capitals(letters));
    QString field = letters.toString() + u' ' + QString::number(grade);
    // For "AbCABCABCA", nine capitals give "AbCABCABCA 9", 12 characters, then 3 blanks when
    // kWidth is 15.
    return field + QString(LessonResult::kWidth - field.size(), u' ');
}

} // namespace

LessonResult::LessonResult()
    : field_(kWidth, u' ')
{
}

LessonResult::LessonResult(QString field)
    : field_(std::move(field))
{
}

LessonResult LessonResult::parse(QStringView field)
{
    QString text = field.left(kWidth).toString();
    // NULs become blanks, so a field of zeros reads as blank.
    text.replace(QChar(u'\0'), QChar(u' '));
    return LessonResult(text + QString(kWidth - text.size(), u' '));
}

LessonResult LessonResult::fromAnswers(QStringView markedAnswers)
{
    return LessonResult(written(markedAnswers.left(state::kQuestionsPerQuiz)));
}

bool LessonResult::blank() const { return field_.count(u' ') == kWidth; }

bool LessonResult::done() const
{
    const QStringView letters = QStringView(field_).left(state::kQuestionsPerQuiz);
    for (const QChar c : letters)
        if (!answerLetter(c))
            return false;
    // Comparing with the rewritten field also rejects a wrong grade or stray characters after it.
    return field_ == written(letters);
}

int LessonResult::grade() const { return done() ? qMax(1, capitals(QStringView(field_).left(state::kQuestionsPerQuiz))) : 0; }

QChar LessonResult::answer(int question) const
{
    if (question < 1 || question > state::kQuestionsPerQuiz || !done())
        return u' ';
    return field_.at(question - 1).toUpper();
}

bool LessonResult::wrong(int question) const
{
    return question >= 1 && question <= state::kQuestionsPerQuiz && done() && field_.at(question - 1).isLower();
}

} // namespace records
