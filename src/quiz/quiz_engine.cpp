#include "quiz/quiz_engine.h"

#include <cmath>

namespace quiz {

namespace {
// Per order, the bank answers on the first, second and third answer option.
constexpr std::array<const char16_t*, kOrderCount + 1> kOrders {
    u"",
    u"ABC",
    u"CAB",
    u"BCA",
    u"ACB",
    u"BAC",
    u"CBA",
};
} // namespace

QChar bankLetterAt(int order, int option)
{
    if (order < 1 || order > kOrderCount || option < 1 || option > 3)
        return {};
    return QChar(kOrders[order][option - 1]);
}

QChar bankLetter(QChar given, int order)
{
    const int option = given.unicode() - u'A' + 1;
    return bankLetterAt(order, option);
}

int orderFor(double r) { return static_cast<int>(std::floor(r * kOrderCount)) + 1; }

std::optional<Grade> gradeAnswers(QStringView given, const AnswerOrders& orders, QStringView key)
{
    if (given.size() != state::kQuestionsPerQuiz || key.size() != state::kQuestionsPerQuiz)
        return std::nullopt;
    Grade g;
    QString field;
    for (int i = 1; i <= state::kQuestionsPerQuiz; ++i) {
        const QChar bank = bankLetter(given[i - 1], orders[i]);
        if (bank.isNull())
            return std::nullopt;
        g.bankLetters += bank;
        field += bank == key[i - 1] ? bank : bank.toLower();
    }
    g.result = records::LessonResult::fromAnswers(field);
    return g;
}

int nextWrongQuestion(int from, QStringView given, QStringView key)
{
    auto at = [](QStringView s, int n) { return n >= 1 && n <= s.size() ? s[n - 1] : QChar(); };
    int n = from;
    while (n <= state::kQuestionsPerQuiz && at(given, n) == at(key, n))
        ++n;
    return n <= state::kQuestionsPerQuiz ? n : state::kQuestionsPerQuiz + 1;
}

QuizFrame frameFor(state::QuizTopic topic, int question, QuizMode mode)
{
    using T = state::QuizTopic;
    const bool asked = mode == QuizMode::Asking;
    switch (topic) {
    case T::TurningTools:
    case T::Milling:
    case T::Drilling:
    case T::Reaming:
    case T::Threads:
    case T::Fasteners:
    case T::TappingDieCutting:
    case T::FitConcepts:
        return QuizFrame::Standard;
    case T::CuttingSpeed:
        if (question >= 1 && question <= 5)
            return QuizFrame::Standard;
        if (question >= 6 && question <= 10)
            return asked ? QuizFrame::Table : QuizFrame::Standard;
        return QuizFrame::None;
    case T::VdnDiagram:
    case T::IsoFits:
        if (question >= 1 && question <= 6)
            return QuizFrame::Standard;
        if (question >= 7 && question <= 10)
            return asked ? (topic == T::VdnDiagram ? QuizFrame::Diagram : QuizFrame::Table) : QuizFrame::Standard;
        return QuizFrame::None;
    case T::None:
        break;
    }
    return QuizFrame::None;
}

} // namespace quiz
