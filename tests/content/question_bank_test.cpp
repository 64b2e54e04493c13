#include "content/question_bank.h"
#include "reaming_texts.h"
#include "ui/canvas.h"

#include <QApplication>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStyle>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

using content::fetchQuestion;
using content::QuizQuestion;

namespace {

constexpr int kTopics = state::kQuizTopicCount;
constexpr int kQuestions = state::kQuestionsPerQuiz;

// Question lines per topic and question, as the question pages lay them out.
constexpr int kLineCounts[kTopics][kQuestions] = {
    {1, 2, 1, 1, 1, 2, 3, 1, 2, 2}, // turning tools
    {2, 3, 1, 1, 2, 2, 2, 2, 2, 2}, // cutting speed
    {1, 3, 4, 3, 4, 1, 2, 2, 2, 2}, // Vdn-diagram
    {1, 1, 1, 2, 1, 1, 2, 1, 2, 2}, // milling
    {1, 2, 1, 2, 2, 2, 2, 2, 2, 2}, // drilling
    {1, 1, 1, 2, 2, 2, 3, 3, 2, 2}, // reaming
    {2, 2, 1, 2, 2, 2, 2, 2, 2, 2}, // threads
    {2, 3, 3, 2, 2, 2, 2, 3, 3, 1}, // fasteners
    {2, 1, 3, 3, 2, 3, 3, 1, 3, 3}, // tapping and die cutting
    {2, 2, 3, 3, 3, 3, 2, 2, 2, 2}, // fits
    {2, 2, 2, 2, 2, 2, 2, 2, 2, 2}, // ISO system of fits
};

// Geometry of the quiz screen, twips: question lines are printed from x 200
// and must end before the answer boxes at x 4570; an option button is 4575
// wide and starts with its round mark.
constexpr double kQuestionLineWidth = 4570 - 200;
constexpr double kOptionWidth = 4575;

// The table questions of the cutting-speed quiz and the diagram questions of
// the Vdn quiz print their own text beside the figure; their bank lines are
// only listed by the teacher's question detail, not in the question area.
bool printedInQuestionArea(int topic, int number)
{
    return !(topic == 2 && number >= 6) && !(topic == 3 && number >= 7);
}

QString text(QStringView v) { return v.toString(); }

QStringList answersOf(const QuizQuestion& q) { return {text(q.answerA), text(q.answerB), text(q.answerC)}; }

int keyIndex(int topic, int number) { return content::answerKey(topic).at(number - 1).unicode() - u'A'; }

// Measures in Arial 12 bold, the font of the question lines and of the
// option buttons.
struct ScreenFont {
    ScreenFont()
    {
        canvas.setFontName(QStringLiteral("Arial"));
        canvas.setFontSize(12);
        canvas.setFontBold(true);
    }
    double width(const QString& s) const { return canvas.textWidth(s); }
    ui::Canvas canvas;
};

double roundMarkTwips()
{
    QRadioButton probe;
    const QStyle* style = probe.style();
    const int px = style->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, &probe)
        + style->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, &probe);
    return px * ui::kTwipsPerPixel;
}

// A decimal number with a decimal comma and a fixed number of decimals.
QString dutch(double value, int decimals)
{
    return QString::number(value, 'f', decimals).replace(QLatin1Char('.'), QLatin1Char(','));
}

// Every number in an answer, read with its decimal comma.
std::vector<double> numbersIn(const QString& answer)
{
    std::vector<double> out;
    static const QRegularExpression number(QStringLiteral("\\d+(,\\d+)?"));
    for (auto it = number.globalMatch(answer); it.hasNext();)
        out.push_back(it.next().captured().replace(QLatin1Char(','), QLatin1Char('.')).toDouble());
    return out;
}

} // namespace

TEST(QuestionBank, EveryQuestionIsCompleteAndFitsTheScreen)
{
    const ScreenFont font;
    const double mark = roundMarkTwips();
    ASSERT_GT(mark, 0);
    const QStringList placeholders = {"TODO", "FIXME", "XXX", "???", "...", "…", "placeholder", "lorem", "invullen"};
    int questions = 0;
    for (int topic = 1; topic <= kTopics; ++topic) {
        const QStringView key = content::answerKey(topic);
        ASSERT_EQ(key.size(), kQuestions) << "topic " << topic;
        for (int number = 1; number <= kQuestions; ++number) {
            SCOPED_TRACE(testing::Message() << "topic " << topic << " question " << number);
            const QuizQuestion q = fetchQuestion(topic, number);
            ASSERT_TRUE(key.at(number - 1) == u'A' || key.at(number - 1) == u'B' || key.at(number - 1) == u'C');

            const int lines = kLineCounts[topic - 1][number - 1];
            for (int i = 0; i < 4; ++i)
                EXPECT_EQ(q.lines[i].isEmpty(), i >= lines) << "line " << i + 1;

            const QStringList answers = answersOf(q);
            for (const QString& a : answers)
                EXPECT_FALSE(a.trimmed().isEmpty());
            EXPECT_NE(answers[0], answers[1]);
            EXPECT_NE(answers[0], answers[2]);
            EXPECT_NE(answers[1], answers[2]);

            QStringList all = answers;
            for (int i = 0; i < lines; ++i)
                all << text(q.lines[i]);
            for (const QString& s : all) {
                EXPECT_FALSE(s.endsWith(QLatin1Char(' '))) << s.toStdString();
                for (const QString& p : placeholders)
                    EXPECT_FALSE(s.contains(p, Qt::CaseInsensitive)) << s.toStdString();
            }

            if (printedInQuestionArea(topic, number))
                for (int i = 0; i < lines; ++i)
                    EXPECT_LE(font.width(text(q.lines[i])), kQuestionLineWidth) << q.lines[i].toString().toStdString();
            for (const QString& a : answers)
                EXPECT_LE(mark + font.width(a), kOptionWidth) << a.toStdString();
            ++questions;
        }
    }
    EXPECT_EQ(questions, 110);
}

TEST(QuestionBank, NumbersOutsideOneToTenAndUnknownTopicsGiveEmptyFields)
{
    const struct {
        int topic;
        int number;
    } cases[] = {{1, 0}, {1, 11}, {2, 11}, {11, 11}, {7, -1}, {5, 100}, {0, 1}, {12, 1}, {-3, 4}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "topic " << c.topic << " number " << c.number);
        const QuizQuestion q = fetchQuestion(c.topic, c.number);
        for (const QStringView& line : q.lines)
            EXPECT_TRUE(line.isEmpty());
        EXPECT_TRUE(q.answerA.isEmpty());
        EXPECT_TRUE(q.answerB.isEmpty());
        EXPECT_TRUE(q.answerC.isEmpty());
    }
    EXPECT_TRUE(content::answerKey(0).isEmpty());
    EXPECT_TRUE(content::answerKey(12).isEmpty());
}

TEST(QuestionBank, TextsKeepTheirBlanksAndSpelling)
{
    // field: 0-3 a question line, 4-6 answer A, B, C
    const struct {
        int topic;
        int number;
        int field;
        const char16_t* expected;
    } cases[] = {
        {1, 7, 2, u"bevestigd door te"},
        {1, 8, 0, u"Een 'toolbit' is"},
        {2, 8, 4, u" 40 m/min."},
        {2, 8, 1, u"- Gietstaal 600 N/mm²  - Hardmetaal  - Voordraaien."},
        {2, 9, 4, u" 300 m/min."},
        {2, 10, 5, u" 90 m/min."},
        {3, 7, 1, u"D = 60 mm      Snijsnelheid = 20 m/min"},
        {3, 8, 4, u"  63 omw/min."},
        {3, 7, 4, u" 100 omw/min."},
        // The third answer fits the question: no gap to fill.
        {3, 4, 1, u"hoger of lager het toerental?"},
        {3, 4, 2, u"Of blijft het gelijk?"},
        {3, 5, 1, u"hoger of lager de snijsnelheid?"},
        {3, 5, 2, u"Of blijft die gelijk?"},
        {3, 5, 3, u"(de snijsnelheid uit de tabel)"},
        {3, 5, 6, u"Die blijft gelijk."},
        // Each answer judges the question's whole sentence.
        {4, 3, 0, u"Met een mantelfrees kun je boren."},
        {4, 3, 6, u"Juist, en ook hoeken frezen."},
        {5, 7, 1, u"een metaalboor"},
        {7, 2, 5, u"s"},
        {7, 4, 6, u"D"},
        {7, 5, 0, u"Welke diameter van een bout kun"},
        {7, 5, 1, u"je met een schuifmaat meten?"},
        {7, 6, 0, u"Welke diameter van een moer kun"},
        {7, 6, 1, u"je met een schuifmaat meten?"},
        {8, 1, 1, u"16-17 losmaken?"},
        {9, 3, 1, u"tappen. Met welke boor moet je"},
        {9, 3, 2, u"voorboren?"},
        {9, 3, 3, u""},
        {10, 8, 0, u"Bij welke gatmaat ontstaat"},
        {10, 10, 0, u"Bij welke gatmaat ontstaat"},
        {11, 7, 0, u"Bepaal de grootste en kleinste"},
        {11, 7, 1, u"grensmaat van 25N6."},
        {11, 8, 1, u"grensmaat van 30H7."},
        {11, 9, 1, u"grensmaat van 25±0,02."},
        {11, 10, 1, u"grensmaat van 120J6."},
        {11, 9, 5, u"25,02 en 24,08"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "topic " << c.topic << " question " << c.number << " field " << c.field);
        const QuizQuestion q = fetchQuestion(c.topic, c.number);
        const QStringView fields[] = {q.lines[0], q.lines[1], q.lines[2], q.lines[3], q.answerA, q.answerB, q.answerC};
        EXPECT_EQ(text(fields[c.field]), QString::fromUtf16(c.expected));
    }
}

// Worked out from the norms and the rules the lessons teach, not from the
// banks: metric coarse pitches (ISO 261), tap drill = D - P, the diameter to
// turn before die cutting = d - P / 10, ISO 286 deviations, the drawn shaft's
// tolerances. Exactly the keyed answer must read so.
TEST(QuestionBank, ComputedAnswersAgreeWithTheNorms)
{
    const struct {
        int topic;
        int number;
        QString expected;
    } cases[] = {
        {9, 3, dutch(16 - 2.0, 0) + " mm"}, // M16, P 2
        {9, 7, dutch(24 - 3.0 / 10, 1) + " mm"}, // M24, P 3
        {9, 9, dutch(24 - 3.0, 0) + " mm"}, // M24, P 3
        {6, 5, dutch(21 / 1000.0, 3) + " mm."}, // IT7 over 18 to 30 mm: 21 um
        {10, 3, dutch(75 + 0.3, 1) + " mm"}, // 75 +0,3
        {10, 4, dutch(75 - 0.2, 1) + " mm"}, //    -0,2
        {10, 5, dutch(0.3 + 0.2, 1) + " mm"}, // tolerance
        {11, 7, dutch(25 - 0.011, 3) + " en " + dutch(25 - 0.024, 3)}, // N6, 18-30: -11/-24
        {11, 8, dutch(30 + 0.021, 3) + " en " + dutch(30 + 0.0, 3)}, // H7, 18-30: +21/0
        {11, 9, dutch(25 + 0.02, 2) + " en " + dutch(25 - 0.02, 2)}, // 25 +/-0,02
        {11, 10, dutch(120 + 0.016, 3) + " en " + dutch(120 - 0.006, 3)}, // J6, 100-120: +16/-6
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "topic " << c.topic << " question " << c.number);
        const QStringList answers = answersOf(fetchQuestion(c.topic, c.number));
        ASSERT_GE(answers.indexOf(c.expected), 0) << c.expected.toStdString();
        EXPECT_EQ(answers.indexOf(c.expected), keyIndex(c.topic, c.number));
        EXPECT_EQ(answers.count(c.expected), 1);
    }
}

// Questions whose right answer is the one number that meets a condition: the
// drawn shaft (diameter 22,03 to 22,05, length 74,8 to 75,3) against hole
// sizes, and a drill for M4 when the 3,3 mm tap drill is missing.
TEST(QuestionBank, OneAnswerMeetsTheCondition)
{
    const auto shaftFits = [](double d) { return d >= 22.03 - 1e-9 && d <= 22.05 + 1e-9; };
    const struct {
        int topic;
        int number;
        const char* condition;
        std::function<bool(const std::vector<double>&)> holds;
    } cases[] = {
        {10, 6, "diameter within its limits", [&](const auto& v) { return shaftFits(v[0]); }},
        {10, 7, "length and diameter within their limits",
            [&](const auto& v) { return v[0] >= 74.8 - 1e-9 && v[0] <= 75.3 + 1e-9 && shaftFits(v[1]); }},
        {10, 8, "hole smaller than the smallest shaft: interference", [](const auto& v) { return v[0] < 22.03; }},
        {10, 9, "hole between the shaft limits: transition",
            [](const auto& v) { return v[0] >= 22.03 && v[0] <= 22.05; }},
        {10, 10, "hole larger than the largest shaft: clearance", [](const auto& v) { return v[0] > 22.05; }},
        {9, 10, "a drill just above 4 - 0,7, well below 4", [](const auto& v) { return v[0] > 4 - 0.7 && v[0] < 4; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "topic " << c.topic << " question " << c.number << ": " << c.condition);
        const QStringList answers = answersOf(fetchQuestion(c.topic, c.number));
        std::vector<int> meeting;
        for (int i = 0; i < 3; ++i) {
            const std::vector<double> numbers = numbersIn(answers[i]);
            ASSERT_FALSE(numbers.empty()) << answers[i].toStdString();
            if (c.holds(numbers))
                meeting.push_back(i);
        }
        ASSERT_EQ(meeting.size(), 1u);
        EXPECT_EQ(meeting[0], keyIndex(c.topic, c.number));
    }
}

// Reaming questions 7 and 8 name the undersize table of their lesson (the
// picture the lesson and the question page show), read from that picture's
// own rows: "5 - 20 mm" holds 20 itself, as the lesson reads ruimer 20 at
// 0,4. A pupil who looks up the row may take any undersize within it, so
// exactly one answer may lie in the row's range of drill sizes, and it must
// be the key: an answer that a sound reading of the table also gives would
// cost a point for a right answer.
TEST(QuestionBank, ReamingDrillSizesFollowTheLessonsUndersizeTable)
{
    struct Row {
        double from, to; // diameter of the reamer, mm
        double least, most; // undersize, mm
    };
    std::vector<Row> rows;
    double from = 0;
    for (const auto& row : picgen::reaming_texts::kTableRows) {
        const std::vector<double> span = numbersIn(QString::fromUtf16(row[0]));
        const std::vector<double> undersize = numbersIn(QString::fromUtf16(row[1]));
        ASSERT_EQ(undersize.size(), 2u);
        ASSERT_FALSE(span.empty());
        rows.push_back({span.size() == 2 ? span[0] : from, span.back(), undersize[0], undersize[1]});
        from = span.back();
    }
    const auto rowOf = [&](double d) -> const Row& {
        for (const Row& r : rows)
            if (d > r.from && d <= r.to)
                return r;
        ADD_FAILURE() << "no row of the table holds " << d;
        return rows.front();
    };
    const auto inRange = [&](double size, double d) {
        const Row& r = rowOf(d);
        return size >= d - r.most - 1e-9 && size <= d - r.least + 1e-9;
    };
    // The lesson's own worked examples read the same table.
    EXPECT_TRUE(inRange(11.7, 12));
    EXPECT_TRUE(inRange(17.6, 18));

    for (const auto& [number, diameter] : {std::pair {7, 20.0}, std::pair {8, 35.0}}) {
        SCOPED_TRACE(testing::Message() << "reaming question " << number);
        const QuizQuestion q = fetchQuestion(6, number);
        EXPECT_EQ(text(q.lines[1]), QStringLiteral("van %1 mm ruimen. Volgens de tabel").arg(diameter));
        EXPECT_EQ(text(q.lines[2]), QStringLiteral("van deze les boor je voor met boor"));
        std::vector<int> inTheRow;
        for (int i = 0; i < 3; ++i) {
            const std::vector<double> numbers = numbersIn(answersOf(q)[i]);
            ASSERT_EQ(numbers.size(), 1u);
            if (inRange(numbers[0], diameter))
                inTheRow.push_back(i);
        }
        ASSERT_EQ(inTheRow.size(), 1u);
        EXPECT_EQ(inTheRow[0], keyIndex(6, number));
    }
}
