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

std::optional<Grade> gradeAnswers(QStringView given, const std::array<int, 12>& orders, QStringView key)
{
    if (given.size() != 10 || key.size() != 10)
        return std::nullopt;
    Grade g;
    QString field;
    for (int i = 1; i <= 10; ++i) {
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
    while (n <= 10 && at(given, n) == at(key, n))
        ++n;
    return n <= 10 ? n : 11;
}

QuizFrame frameFor(int topic, int question, QuizMode mode)
{
    const bool asked = mode == QuizMode::Asking;
    switch (topic) {
    case 1:
    case 4:
    case 5:
    case 6:
    case 7:
    case 8:
    case 9:
    case 10:
        return QuizFrame::Standard;
    case 2:
        if (question >= 1 && question <= 5)
            return QuizFrame::Standard;
        if (question >= 6 && question <= 10)
            return asked ? QuizFrame::Table : QuizFrame::Standard;
        return QuizFrame::None;
    case 3:
    case 11:
        if (question >= 1 && question <= 6)
            return QuizFrame::Standard;
        if (question >= 7 && question <= 10)
            return asked ? (topic == 3 ? QuizFrame::Diagram : QuizFrame::Table) : QuizFrame::Standard;
        return QuizFrame::None;
    default:
        return QuizFrame::None;
    }
}

} // namespace quiz
