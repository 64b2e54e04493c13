// The review panels of the eleven quizzes: their tables against the answer
// keys and the panel's frame, what a pupil who answered wrongly sees drawn,
// and how the picture beside the panel changes from question to question.
#include "platform/picture_store.h"
#include "quiz/explanation_texts.h"
#include "quiz/explanations.h"
#include "quiz_fixture.h"
#include "support/glyph_ink.h"
#include "ui/dispatcher.h"
#include "ui/fonts.h"

#include <QImage>
#include <QPainter>

#include <QStringList>

#include <algorithm>
#include <cmath>
#include <limits>

using namespace Qt::Literals::StringLiterals;

namespace quiz_test {
namespace {

// This is the right edge of the review frame. It is the same x as the frame's right line checked
// in PanelsOfTheEdgeCases.
constexpr double kFrameRight = 9490;
// Every verdict and explanation line of the panel starts at this x.
constexpr double kTextX = 5000;
// A NaN x marks a text that continues its line. expectPrinted then checks only that it lies right
// of the text before it.
constexpr double kAfterPrevious = std::numeric_limits<double>::quiet_NaN();

// The key with question n answered with `given` instead.
QString keyWith(int topic, int n, QChar given)
{
    // Questions count from 1, so question n is index n - 1. If the key starts with B, keyWith(t,
    // 1, u'A') gives the same key with A first.
    QString letters = content::answerKey(topic).toString();
    letters[n - 1] = given;
    return letters;
}

// The letter after `key`, round: a wrong answer.
QChar nextLetter(QChar key) { return QChar(char16_t(u'A' + (key.unicode() - u'A' + 1) % 3)); }

// --- the tables ---

TEST(ExplanationTables, OneRightBlockAtTheKeyLetterOneToThreeLinesEachAndEveryLineInsideTheFrame)
{
    // This canvas is used only to measure widths, with the bold MS Sans Serif that the panel draws
    // in.
    ui::Canvas canvas;
    canvas.setFontName(QStringLiteral("MS Sans Serif"));
    canvas.setFontBold(true);
    // The size is set on every call because the canvas keeps the last size it was given. Raised
    // and normal parts of one line are measured at different sizes.
    auto widthAt = [&](QStringView text, double size) {
        canvas.setFontSize(size);
        return canvas.textWidth(text.toString());
    };
    // This counts across all topics. The total is checked at the end against the raised squares in
    // the cutting-speed topic.
    int raisedLines = 0;
    for (int topic = 1; topic <= state::kQuizTopicCount; ++topic) {
        const content::TopicExplanations* t = content::topicExplanations(state::quizTopicAt(topic));
        ASSERT_NE(t, nullptr);
        const QStringView key = content::answerKey(topic);
        for (int n = 1; n <= state::kQuestionsPerQuiz; ++n) {
            SCOPED_TRACE(testing::Message() << "topic " << topic << " question " << n);
            const content::QuestionExplanation& q = t->questions[n - 1];
            int rightCount = 0;
            int panelLines = 0;
            // Block index 0, 1 or 2 stands for answer letter A, B or C.
            for (int answer = 0; answer < 3; ++answer) {
                const content::AnswerBlock& b = q.blocks[answer];
                if (b.right) {
                    ++rightCount;
                    // The one block marked right must be the block of the key's letter for this
                    // question.
                    EXPECT_EQ(QChar(u'A' + answer), key[n - 1]);
                }
                int lines = 0;
                bool gap = false;
                for (const content::ExplanationLine& line : b.lines) {
                    // The used lines of a block must come first. Once an unused line has been
                    // seen, any used line after it fails the check on the next line.
                    if (!line.used()) {
                        gap = true;
                        continue;
                    }
                    EXPECT_FALSE(gap) << "a line after an unused one";
                    ++lines;
                    // A plain line is measured at size 10. A raised line adds its small "2" at its
                    // own size and the text after it at size 10.
                    double width = widthAt(line.text, 10);
                    if (line.raisedSize > 0) {
                        ++raisedLines;
                        width += widthAt(u"2", line.raisedSize) + widthAt(line.after, 10);
                    }
                    // The line starts at kTextX, so its end must not pass the frame's right edge.
                    EXPECT_LE(kTextX + width, kFrameRight) << line.text.toString().toStdString();
                }
                EXPECT_GE(lines, 1);
                EXPECT_LE(lines, 3);
                panelLines += lines;
            }
            // Under the three verdicts the frame (its bottom at 7090) holds
            // seven lines of 240: the last then ends at 7000.
            EXPECT_LE(panelLines, 7);
            // Each question has exactly one right answer block.
            EXPECT_EQ(rightCount, 1);
        }
    }
    EXPECT_EQ(raisedLines, 11); // the squares of N/mm2 in the cutting-speed topic
}

// The lines the review of Vdn question 3, fits question 10 and the ISO limits
// needed were worded for the program; like every line of their topic they are
// no longer than the topic's longest line as the lessons' author wrote it.
TEST(ExplanationTables, NoLineLongerThanItsTopicsLongestQuotedLine)
{
    // Each pair gives a topic and its longest line in characters.
    const std::pair<int, int> longest[] = {{3, 44}, {10, 43}, {11, 43}};
    for (const auto& [topic, chars] : longest) {
        int widest = 0;
        // The size is counted in UTF-16 units of the view. This covers every line of every block
        // in every question of the topic.
        for (const content::QuestionExplanation& q : content::topicExplanations(state::quizTopicAt(topic))->questions)
            for (const content::AnswerBlock& b : q.blocks)
                for (const content::ExplanationLine& line : b.lines)
                    widest = std::max(widest, int(line.text.size()));
        EXPECT_LE(widest, chars) << "topic " << topic;
    }
}

// The questions the review reprints carry data lines exactly where the
// topic has them, and the pictures keep clear of the panel bar at x 4585.
TEST(ExplanationTables, ReprintDataAndPictureLimits)
{
    struct Case {
        int topic;
        // The number 11 lies past the last question, so no question of that topic is reprinted.
        int firstReprinted; // 11: none
        int dataLines;
    };
    const Case cases[] = {{1, 11, 0}, {2, 6, 3}, {3, 7, 2}, {4, 11, 0}, {5, 11, 0}, {6, 11, 0}, {7, 11, 0}, {8, 11, 0},
        {9, 11, 0}, {10, 11, 0}, {11, 7, 0}};
    for (const Case& c : cases) {
        const content::TopicExplanations& t = *content::topicExplanations(state::quizTopicAt(c.topic));
        EXPECT_EQ(t.firstReprinted, c.firstReprinted) << c.topic;
        for (int n = 1; n <= 10; ++n) {
            SCOPED_TRACE(testing::Message() << "topic " << c.topic << " question " << n);
            int data = 0;
            // Only the non-empty reprint lines count as data.
            for (QStringView line : t.questions[n - 1].reprint)
                data += line.isEmpty() ? 0 : 1;
            // Questions from firstReprinted on carry dataLines each, and earlier ones carry none.
            // For topic 2 (6, 3), questions 6 to 10 have three data lines and questions 1 to 5
            // have none.
            EXPECT_EQ(data, n >= c.firstReprinted ? c.dataLines : 0);
        }
    }
}

TEST(ExplanationTables, LiteralsReadAsCorrected)
{
    // The topic and question count from 1, as in the quiz, while the answer counts from 0.
    auto block = [](int topic, int n, int answer) {
        return content::topicExplanations(state::quizTopicAt(topic))->questions[n - 1].blocks[answer];
    };
    auto line = [&](int topic, int n, int answer, int i) { return block(topic, n, answer).lines[i].text.toString(); };
    // A raised line is rebuilt as it would read in plain text. For example, "van minstens 360
    // N/mm" + "²" + " noemen we S235." gives the sentence in the case list.
    auto lines = [&](int topic, int n, int answer) {
        QStringList out;
        for (const content::ExplanationLine& l : block(topic, n, answer).lines)
            if (l.used())
                out << l.text.toString() + (l.raisedSize > 0 ? u"²"_s + l.after.toString() : QString());
        return out;
    };
    // The lines a metalworking teacher corrected, as signed.
    struct Case {
        int topic, question, answer;
        QStringList text;
    };
    const Case cases[] = {
        {1, 2, 2, {u"Snelstaal zoals in deze les heeft ongeveer"_s, u"0,8 % koolstof."_s}},
        {1, 3, 0, {u"Deze beitel zal te snel gaan trillen"_s, u"wanneer je ermee gaat vlakken."_s}},
        {2, 1, 0, {u"Ongelegeerd staal met een treksterkte"_s, u"van minstens 360 N/mm² noemen we S235."_s}},
        {2, 1, 2, {u"1380 N/mm² is het dubbele van 690."_s, u"In de tabel is alleen gelegeerd staal"_s, u"zo sterk."_s}},
        {2, 4, 0, {u"S235 is ongelegeerd staal. Zuiver ijzer"_s, u"gebruik je in de werkplaats bijna nooit."_s}},
        {2, 4, 2, {u"S235 is ongelegeerd constructiestaal."_s}},
        {2, 6, 1, {u"Onder hardmetaal, voordr. en achter"_s, u"Brons vind je 175 m/min."_s}},
        {2, 8, 0, {u"Gietstaal van 600 N/mm² valt onder"_s, u"500 - 700 N/mm²."_s}},
        {2, 9, 0, {u"Je hebt onder de snelstalen beitel en"_s, u"onder nadraaien gekeken."_s}},
        {2, 10, 1, {u"Deze snijsnelheid geldt voor voordraaien"_s, u"met een hardmetalen beitel."_s}},
        {3, 2, 1, {u"Materiaal is nodig voor de snijsnelheid."_s, u"De lengte is niet van belang."_s}},
        {4, 8, 2, {u"Dat kan, omdat een snijkant tot aan het"_s, u"midden loopt."_s}},
        {4, 9, 2, {u"De hier getekende frees is een"_s, u"mantelkopfrees. Dus niet boren."_s}},
        {5, 1, 0, {u"Lassen is een niet-verspanende"_s, u"bewerking."_s}},
        {5, 1, 1, {u"Boren en frezen zijn verspanend."_s, u"Knippen is niet verspanend."_s}},
        {5, 3, 2, {u"Hardmetaal wordt gesinterd uit wolfram,"_s, u"kobalt, titaan en koolstof."_s}},
        {5, 5, 0, {u"Een verzinkboor heeft een punthoek van"_s, u"90 graden."_s}},
        {5, 7, 1, {u"Conisch wil zeggen dat de diameter"_s, u"groter wordt (taps)."_s}},
        {5, 6, 0, {u"Een verzinkboor gebruik je voor het"_s, u"verzinken van gaten voor verzonken"_s, u"schroeven."_s}},
        {5, 8, 0, {u"Een verzinkboor heeft een punthoek"_s, u"van 90 graden."_s}},
        {5, 10, 1, {u"Een verzinkboor heeft een punthoek"_s, u"van 90 graden."_s}},
        {6, 4, 2, {u"Deze ruimer heeft 8 snijkanten. Ze"_s, u"zijn onder 42 en 48 graden verdeeld."_s}},
        {6, 10, 1, {u"Een conische ruimer is taps; een"_s, u"verstelbare ruimer is overal even dik."_s}},
        {7, 7, 1, {u"Driehoekige schroefdraad wordt"_s, u"bevestigingsschroefdraad genoemd."_s}},
        {7, 8, 1, {u"Bij de aanduiding M 24 is 24 de maat van"_s, u"de buitendiameter."_s}},
        {8, 1, 0, {u"In de tabel staat voor M8 sleutelwijdte (s)"_s, u"13 mm."_s}},
        {8, 4, 0,
            {u"De nuttige draadlengte (b) is voor M16"_s, u"38 mm. Bij deze bout loopt de draad"_s,
                u"dus tot de kop."_s}},
        {8, 8, 2, {u"Een schroevendraaier gebruik je voor"_s, u"schroeven met een zaagsnede."_s}},
        {8, 9, 2, {u"De bek van een schroevendraaier moet"_s, u"precies in de zaagsnede passen."_s}},
        {8, 10, 1, {u"Je kunt dat onder meer zien aan de"_s, u"uitloop van de schroefdraad."_s}},
        {9, 7, 1, {u"Voordraaimaat = d - spoed / 10"_s, u"= 24 - 3 / 10 = 23,7 mm."_s}},
        {9, 8, 2, {u"In een wringijzer kun je tappen spannen."_s, u"Dit is een snijraam."_s}},
        {10, 4, 1, {u"Er stond voor de 0,2 een minteken."_s, u"Jij hebt deze maat erbij opgeteld."_s}},
        {11, 1, 2,
            {u"De letter geeft de plaats van het"_s, u"tolerantieveld aan en bepaalt zo de"_s,
                u"soort passing (los, overgang of vast)."_s}},
        {11, 3, 1, {u"Het cijfer 7 is het kwaliteitscijfer. Dat"_s, u"bepaalt de grootte van het tolerantieveld."_s}},
        {11, 4, 2, {u"Een as is bij even grote tolerantie"_s, u"eenvoudiger te bewerken dan een GAT."_s}},
        {11, 6, 0, {u"De letters p tot en met z geven vaste"_s, u"passingen. Dus r6 is goed."_s}},
        {11, 6, 2, {u"De letters a tot en met h geven losse"_s, u"passingen. Dit is dus een losse passing."_s}},
        {11, 7, 1,
            {u"Goed in de tabel gekeken."_s, u"Deel de getallen nog door 1000 en"_s, u"bereken de grensmaten."_s}},
        {11, 8, 0, {u"Dit zijn de maten voor een as (30h6)."_s, u"Of heb je een + voor een - aangezien?"_s}},
        {11, 9, 0, {u"Alleen de getallen uit de ISO-tabel zijn"_s, u"duizendsten van een mm. 0,02 is al in mm."_s}},
        {11, 10, 2, {u"Je keek bij 120 - 140. 120 hoort bij"_s, u"de rij 100 - 120."_s}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "topic " << c.topic << " question " << c.question);
        // Both sides are joined with " / " into one std::string, so a mismatch prints the whole
        // block readably instead of only its line count.
        EXPECT_EQ(lines(c.topic, c.question, c.answer).join(u" / ").toStdString(), c.text.join(u" / ").toStdString());
    }
    // Misspelt words a pupil would learn wrongly are mended.
    EXPECT_EQ(line(7, 6, 0, 0), QStringLiteral("De buitendiameter van een moer is met de"));
    // This is the second line of answer b of question 1 in topic 11.
    EXPECT_EQ(line(11, 1, 1, 1), QStringLiteral("aangegeven door het kwaliteitscijfer 7."));
    // Milling 5 names its picture with a capital; the store finds it all the same.
    EXPECT_EQ(content::topicExplanations(state::quizTopicAt(4))->questions[4].picture.file.toString(),
        QStringLiteral("Mantfrsn.bmp"));
}

// --- the panel as a pupil sees it ---

struct Printed {
    QString text;
    // The x is NaN when the text follows straight after the previous text; otherwise it is the
    // exact x.
    double x; // NaN: straight after the text before it
    double y;
    // The colour is an index into the 16-colour palette, as found by qbIndex, or -1.
    int colour;
    double size;
};

// The questionPicture changes of the review, each with whether the screen's next
// repaint was dropped for it; the mark is taken back, so the next change
// must set it again.
class RecordingSlot final : public quiz::PictureSlot {
public:
    // The slot forwards every call to a real PictureBoxSlot over the same box after logging it.
    // The review therefore still shows the real picture.
    RecordingSlot(ui::Screen& screen, ui::PictureBox& box)
        : screen_(screen)
        , real_(box)
    {
    }
    // Reading visibility changes nothing, so it is not logged.
    bool visible() const override { return real_.visible(); }
    void hide() override
    {
        // Only hide and show record the repaint mark; load, place and setWidth log just their
        // arguments.
        log.push_back(QStringLiteral("hide") + takeSkip());
        real_.hide();
    }
    void load(QStringView file) override
    {
        log.push_back(QStringLiteral("load ") + file.toString());
        real_.load(file);
    }
    void place(double left, double top) override
    {
        // Numbers are written with QString::arg, so a negative left reads as "place -3900,3500".
        log.push_back(QStringLiteral("place %1,%2").arg(left).arg(top));
        real_.place(left, top);
    }
    void setWidth(double width) override
    {
        log.push_back(QStringLiteral("width %1").arg(width));
        real_.setWidth(width);
    }
    void show() override
    {
        log.push_back(QStringLiteral("show") + takeSkip());
        real_.show();
    }
    QStringList log;

private:
    // The function reads this screen's no-repaint mark and then clears it. Each logged hide or
    // show therefore reports only a mark set since the previous one.
    QString takeSkip()
    {
        auto& dispatcher = ui::Dispatcher::instance();
        const QString mark = dispatcher.noRepaintMarked(&screen_) ? QStringLiteral(" skip") : QStringLiteral(" noskip");
        dispatcher.clearNoRepaint(&screen_);
        return mark;
    }
    ui::Screen& screen_;
    quiz::PictureBoxSlot real_;
};

class ExplanationTest : public QuizTest {
protected:
    // The topic asked with the fixture's question page and the real review
    // panel, drawn through the recording slot into the draw log.
    void useTopic(int topic)
    {
        // A fresh slot wraps the fixture's questionPicture for each topic, so its log starts
        // empty.
        slot = std::make_unique<RecordingSlot>(*quiz, *quiz->questionPicture);
        // The first procedure draws the fixture's question page and the second draws the real
        // review panel; the third is left empty.
        quiz->setTopicProcedures(state::quizTopicAt(topic),
            {[this](quiz::QuizScreen& f) { questionPage(f); },
                [this, topic](quiz::QuizScreen& f) {
                    // The log is cleared on each draw, so it holds only the most recent panel.
                    log.clear();
                    // The draw log is attached only around drawExplanation, so the rest of the
                    // screen's drawing is not recorded.
                    f.canvas().setDrawLog(&log);
                    quiz::drawExplanation(f, state::quizTopicAt(topic), *slot);
                    f.canvas().setDrawLog(nullptr);
                },
                {}});
    }
    // A whole quiz answered with these bank letters; the review then shows
    // the first wrong one.
    void takeQuiz(int topic, const QString& letters)
    {
        useTopic(topic);
        handOver(topic);
        answerAll(letters);
        // After the last answer the quiz must be reviewing; otherwise the checks that follow would
        // look at the wrong screen.
        ASSERT_EQ(quiz->quizMode(), quiz::QuizMode::Reviewing);
    }
    // The rest of the review clicked through: the screen is ready for the
    // next quiz.
    void finishReview()
    {
        // The loop is capped at 12 clicks, so a review that never ends fails the assertion below
        // instead of hanging the test.
        for (int i = 0; i < 12 && quiz->quizMode() == quiz::QuizMode::Reviewing; ++i)
            click(quiz->nextButton);
        ASSERT_EQ(quiz->quizMode(), quiz::QuizMode::Asking);
    }
    std::vector<Printed> texts() const
    {
        // The loop keeps only text records, in the order they were drawn, with their start point,
        // palette index and font size.
        std::vector<Printed> out;
        for (const ui::DrawRecord& r : log)
            if (r.kind == ui::DrawRecord::Text)
                out.push_back({r.text, r.x1, r.y1, qbIndex(r.colour), r.fontSize});
        return out;
    }
    static int qbIndex(const QColor& c)
    {
        // The function returns the palette index whose colour equals c. It returns -1 for any
        // other colour, which no expected colour matches.
        for (int i = 0; i < 16; ++i)
            if (ui::colour(ui::Palette(i)) == c)
                return i;
        return -1;
    }
    std::vector<ui::DrawRecord> log;
    std::unique_ptr<RecordingSlot> slot;
};

// The heading and the given letter as every panel starts.
std::vector<Printed> heading(const char16_t* letter)
{
    // The given letter follows the heading text on the same baseline at 4000, both at size 12.
    return {{QStringLiteral("Het gegeven antwoord is: "), kTextX, 4000, 0, 12},
        {QString::fromUtf16(letter), kAfterPrevious, 4000, 0, 12}};
}

// Three answer blocks of lines one line height apart, from the usual first
// verdict at 4400 and 100 more before each later verdict (colour 1 or 12).
std::vector<Printed> twoLineBlocks(std::initializer_list<std::pair<const char*, int>> lines)
{
    // Each line steps 240 down. A coloured verdict line after the first adds 100 more. With two
    // lines per block, the verdicts fall at 4400, 5220 (4880 + 240 + 100) and 6040.
    std::vector<Printed> out;
    double y = 4400;
    for (const auto& [text, colour] : lines) {
        if (colour != 0 && !out.empty())
            y += 100;
        out.push_back({QString::fromUtf8(text), kTextX, y, colour, 10});
        y += 240;
    }
    return out;
}

std::vector<Printed> joined(std::vector<Printed> a, const std::vector<Printed>& b)
{
    // The first vector is taken by value and returned with the second appended to it.
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

struct PanelCase {
    const char* what;
    int topic;
    int question;
    QChar given;
    std::vector<Printed> expected;
};

void expectPrinted(const std::vector<Printed>& got, const std::vector<Printed>& want)
{
    // This is an assertion, so a size mismatch stops before the loop indexes past the shorter
    // vector.
    ASSERT_EQ(got.size(), want.size());
    for (size_t i = 0; i < want.size(); ++i) {
        SCOPED_TRACE(testing::Message() << "text " << i << " " << want[i].text.toStdString());
        EXPECT_EQ(got[i].text, want[i].text);
        // A continuing text's exact x rests on the measured width of the text before it, so only
        // its order is checked.
        if (!std::isnan(want[i].x))
            EXPECT_DOUBLE_EQ(got[i].x, want[i].x);
        else if (i > 0)
            EXPECT_GT(got[i].x, got[i - 1].x);
        EXPECT_DOUBLE_EQ(got[i].y, want[i].y);
        EXPECT_EQ(got[i].colour, want[i].colour);
        EXPECT_DOUBLE_EQ(got[i].size, want[i].size);
    }
}

TEST_F(ExplanationTest, PanelsOfTheEdgeCases)
{
    const QString reviewTitle = QStringLiteral("Overzicht van de fout beantwoorde vragen.");
    auto reprintHead = [&](const char* number) {
        return std::vector<Printed> {
            {QStringLiteral("Vraag ") + QString::fromLatin1(number), 300, 200, 9, 18}, {reviewTitle, 4000, 300, 0, 12}};
    };
    // Reprinted data lines are drawn at x 200 in colour 12 at size 12.
    auto red = [](const char* s, double y) { return Printed {QString::fromUtf8(s), 200, y, 12, 12}; };
    // A raised "2" is drawn 45 above its line's baseline (4880 to 4835) at the size its table line
    // gives.
    auto t = [](const char* s, double x, double y, int colour = 0, double size = 10) {
        return Printed {QString::fromUtf8(s), x, y, colour, size};
    };
    const PanelCase cases[] = {
        {"turning tools 1 answered a", 1, 1, u'A',
            joined(heading(u"A"),
                twoLineBlocks(
                    {{"a = fout.", 12}, {"Snelstaal bevat wel wat vanadium, maar", 0}, {"veel minder dan wolfram.", 0},
                        {"b = goed.", 1}, {"Door wolfram blijft snelstaal ook", 0}, {"bij hoge temperatuur hard.", 0},
                        {"c = fout.", 12}, {"Lood is erg zacht en heeft een", 0}, {"laag smeltpunt.", 0}}))},
        {"fasteners 1 answered a", 8, 1, u'A',
            joined(heading(u"A"),
                twoLineBlocks({{"a = fout.", 12}, {"In de tabel staat voor M8 sleutelwijdte (s)", 0}, {"13 mm.", 0},
                    {"b = goed.", 1}, {"Achter M10 en onder de s staat dat de", 0}, {"sleutelwijdte 17 mm is.", 0},
                    {"c = fout.", 12}, {"Voor een M12 moer gebruik je een", 0}, {"steeksleutel 19.", 0}}))},
        {"drilling 4 answered c", 5, 4, u'C',
            joined(heading(u"C"),
                twoLineBlocks({{"a = goed.", 1}, {"Je kunt deze waarde in je tabellenboek", 0}, {"terugvinden.", 0},
                    {"b = fout.", 12}, {"Een punthoek van 140 graden wordt", 0},
                    {"gebruikt om in aluminium te boren.", 0}, {"c = fout.", 12},
                    {"Een hoek van 180 graden is gestrekt.", 0}, {"Met zo'n boor kun je niet normaal boren.", 0}}))},
        {"cutting speed 1: raised 2s of 6, 10 and 8, and the 145 step after b", 2, 1, u'C',
            joined(heading(u"C"),
                {t("a = fout.", kTextX, 4400, 12), t("Ongelegeerd staal met een treksterkte", kTextX, 4640),
                    t("van minstens 360 N/mm", kTextX, 4880), t("2", kAfterPrevious, 4835, 0, 6),
                    t(" noemen we S235.", kAfterPrevious, 4880), t("b = goed.", kTextX, 5220, 1),
                    t("Fe 690 = ongelegeerd staal met een", kTextX, 5460),
                    t("treksterkte van minstens 690 N/mm", kTextX, 5700), t("2", kAfterPrevious, 5655),
                    t("c = fout.", kTextX, 6040, 12), t("1380 N/mm", kTextX, 6280), t("2", kAfterPrevious, 6235, 0, 8),
                    t(" is het dubbele van 690.", kAfterPrevious, 6280),
                    t("In de tabel is alleen gelegeerd staal", kTextX, 6520), t("zo sterk.", kTextX, 6760)})},
        {"cutting speed 8: raised 2s with text after them on both lines of a; reprint", 2, 8, u'B',
            joined(
                joined(heading(u"B"),
                    {t("a = goed.", kTextX, 4400, 1), t("Gietstaal van 600 N/mm", kTextX, 4640),
                        t("2", kAfterPrevious, 4595), t(" valt onder", kAfterPrevious, 4640),
                        t("500 - 700 N/mm", kTextX, 4880), t("2", kAfterPrevious, 4835), t(".", kAfterPrevious, 4880),
                        t("b = fout.", kTextX, 5220, 12), t("Dit is de snijsnelheid voor gietstaal", kTextX, 5460),
                        t("tot 500 N/mm", kTextX, 5700), t("2", kAfterPrevious, 5655), t(".", kAfterPrevious, 5700),
                        t("c = fout.", kTextX, 6040, 12), t("Zie b. Tevens heb je onder nadraaien", kTextX, 6280),
                        t("in plaats van voordraaien gekeken.", kTextX, 6520)}),
                joined(reprintHead(" 8 "),
                    {red("Materiaal - Gietstaal 600 N/mm²", 1200), red("Beitel - Hardmetaal", 1500),
                        red("Bewerking - Voordraaien", 1800)}))},
        {"threads 8: b stands as after a two-line block", 7, 8, u'A',
            joined(heading(u"A"),
                {t("a = fout.", kTextX, 4400, 12), t("De spoed van M 24 is 3 millimeter.", kTextX, 4640),
                    t("b = fout.", kTextX, 5220, 12), t("Bij de aanduiding M 24 is 24 de maat van", kTextX, 5460),
                    t("de buitendiameter.", kTextX, 5700), t("c = goed.", kTextX, 6040, 1),
                    t("Alleen de buitendiameter staat in de", kTextX, 6280),
                    t("aanduiding. De rest staat in tabellen.", kTextX, 6520)})},
        {"speed 7: reprint of the table question", 2, 7, u'A',
            joined(joined(heading(u"A"),
                       {t("a = fout.", kTextX, 4400, 12), t("Dit is de snijsnelheid wanneer je", kTextX, 4640),
                           t("bij voordraaien kijkt.", kTextX, 4880), t("b = goed.", kTextX, 5220, 1),
                           t("Staal van 680 N/mm", kTextX, 5460), t("2", kAfterPrevious, 5415),
                           t(" hoort bij", kAfterPrevious, 5460), t("Staal ongelegeerd 600 - 800 N/mm", kTextX, 5700),
                           t("2", kAfterPrevious, 5655), t(".", kAfterPrevious, 5700), t("c = fout.", kTextX, 6040, 12),
                           t("Misschien heb je gekeken bij", kTextX, 6280),
                           t("Staal ongelegeerd tot 600 N/mm", kTextX, 6520), t("2", kAfterPrevious, 6475),
                           t(".", kAfterPrevious, 6520)}),
                joined(reprintHead(" 7 "),
                    {red("Materiaal - Staal 680 N/mm²", 1200), red("Beitel - Snelstaal", 1500),
                        red("Bewerking - Nadraaien", 1800)}))},
        {"Vdn 7: the two fixed lines, 100 lower the data", 3, 7, u'C',
            joined(joined(heading(u"C"),
                       twoLineBlocks({{"a = goed.", 1}, {"Dit toerental kun je op de draaibank", 0}, {"instellen.", 0},
                           {"b = fout.", 12}, {"Op de kruising van diameter en de", 0},
                           {"snijsnelheid moet je eerst naar beneden.", 0}, {"c = fout.", 12},
                           {"De kans is groot dat je de diameter met", 0}, {"de snijsnelheid verwisseld hebt.", 0}})),
                joined(reprintHead(" 7 "),
                    {red("Bepaal met het Vdn-diagram het", 1000), red("in te stellen toerental.", 1300),
                        red("Diameter = 60 mm", 1700), red("Snijsnelheid = 20 m/min", 2000)}))},
        {"Vdn 8: every verdict with its full stop", 3, 8, u'A',
            joined(
                joined(heading(u"A"),
                    twoLineBlocks({{"a = fout.", 12}, {"De kans is groot dat je de diameter met", 0},
                        {"de snijsnelheid verwisseld hebt.", 0}, {"b = fout.", 12},
                        {"Diameter en de snijsnelheid verwisseld.", 0}, {"Naar boven afgerond i.p.v. naar beneden.", 0},
                        {"c = goed.", 1}, {"Dit toerental moet je op de draaibank", 0}, {"instellen.", 0}})),
                joined(reprintHead(" 8 "),
                    {red("Bepaal met het Vdn-diagram het", 1000), red("in te stellen toerental.", 1300),
                        red("Diameter = 25 mm", 1700), red("Snijsnelheid = 100 m/min", 2000)}))},
        {"ISO 9: the bank's question reprinted", 11, 9, u'A',
            joined(joined(heading(u"A"),
                       twoLineBlocks({{"a = fout.", 12}, {"Alleen de getallen uit de ISO-tabel zijn", 0},
                           {"duizendsten van een mm. 0,02 is al in mm.", 0}, {"b = fout.", 12},
                           {"De grootste grensmaat is goed, maar de", 0}, {"kleinste klopt niet. 25 - 0,02 = 24,98.", 0},
                           {"c = goed.", 1}, {"25 + 0,02 = 25,02 mm.", 0}, {"25 - 0,02 = 24,98 mm.", 0}})),
                joined(reprintHead(" 9 "),
                    {red("Bepaal de grootste en kleinste", 1000), red("grensmaat van 25±0,02.", 1300)}))},
        {"ISO 6: not reprinted", 11, 6, u'B',
            joined(heading(u"B"),
                twoLineBlocks({{"a = goed.", 1}, {"De letters p tot en met z geven vaste", 0},
                    {"passingen. Dus r6 is goed.", 0}, {"b = fout.", 12}, {"De letters j tot en met n geven", 0},
                    {"overgangspassingen. n6 is dus fout.", 0}, {"c = fout.", 12},
                    {"De letters a tot en met h geven losse", 0}, {"passingen. Dit is dus een losse passing.", 0}}))},
    };
    for (const PanelCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Every answer follows the key except the given letter at c.question. The review therefore
        // opens on that question, as the assertion below confirms.
        takeQuiz(c.topic, keyWith(c.topic, c.question, c.given));
        ASSERT_EQ(progress().questionNumber, c.question);
        expectPrinted(texts(), c.expected);
        // The panel comes first: grey box, the two bars, the frame as one path.
        const bool reprinted = (c.topic == 2 && c.question >= 6) || (c.topic == 3 && c.question >= 7)
            || (c.topic == 11 && c.question >= 7);
        // A reprint draws two records before the panel: a filled box from 0,200 to 2570,820 and a
        // rectangle from 0,885 to 4570,2500 in colour 15. The panel's records then start at index
        // 2.
        const size_t panel = reprinted ? 2 : 0;
        // This makes sure the four frame lines at panel + 3 to panel + 6 exist before they are
        // indexed.
        ASSERT_GT(log.size(), panel + 6);
        if (reprinted) {
            EXPECT_EQ(log[0].kind, ui::DrawRecord::BoxFilled);
            EXPECT_EQ(QRectF(QPointF(log[0].x1, log[0].y1), QPointF(log[0].x2, log[0].y2)),
                QRectF(QPointF(0, 200), QPointF(2570, 820)));
            EXPECT_EQ(QRectF(QPointF(log[1].x1, log[1].y1), QPointF(log[1].x2, log[1].y2)),
                QRectF(QPointF(0, 885), QPointF(4570, 2500)));
            EXPECT_EQ(qbIndex(log[1].colour), 15);
        }
        // The panel's grey box comes first (palette 7). The two bars at panel + 1 and panel + 2
        // are not checked here.
        EXPECT_EQ(log[panel].kind, ui::DrawRecord::BoxFilled);
        EXPECT_EQ(qbIndex(log[panel].colour), 7);
        // The frame is one continuous path, clockwise from the top right. The right and bottom
        // edges use colour 15, and the left and top edges use colour 0.
        const double frame[4][5] = {{9490, 3890, 9490, 7090, 15}, {9490, 7090, 4745, 7090, 15},
            {4745, 7090, 4745, 3890, 0}, {4745, 3890, 9490, 3890, 0}};
        for (int i = 0; i < 4; ++i) {
            const ui::DrawRecord& r = log[panel + 3 + i];
            EXPECT_EQ(r.kind, ui::DrawRecord::Line);
            EXPECT_EQ((std::array<double, 4> {r.x1, r.y1, r.x2, r.y2}),
                (std::array<double, 4> {frame[i][0], frame[i][1], frame[i][2], frame[i][3]}));
            EXPECT_EQ(qbIndex(r.colour), int(frame[i][4]));
        }
        // Clicking through the review returns the screen to asking, so the next case starts a
        // fresh quiz.
        finishReview();
    }
}

namespace {

// The gaps between the letters of the first word of `line` as drawn in
// `image` (empty columns in the row where two letters come nearest).
std::vector<int> firstWordGaps(const QImage& image, const QString& line, const QFont& font)
{
    glyph_ink::ReadLine read;
    // A failed read gives no gaps, which then fails the size check in the caller.
    if (!glyph_ink::readLine(image, qRgb(0, 0, 0), line, font, &read) || read.drawn.empty())
        return {};
    std::vector<int> gaps;
    // Only the first word is examined: n letters give n - 1 gaps, so "Lood" gives three.
    for (size_t g = 1; g < read.drawn[0].size(); ++g)
        gaps.push_back(glyph_ink::rowGap(read.drawn[0][g - 1], read.drawn[0][g]));
    return gaps;
}

} // namespace

// "Lood" in the review of turning-tools question 1 reads as one word, as the
// font engine draws it by itself: no gap between its letters a column wider
// than another (the program's own placing had drawn "L ood", three empty
// columns after the L and one after each o).
TEST_F(ExplanationTest, LoodReadsAsTheFontDrawsIt)
{
    // Question 1 of turning tools is answered wrongly, so its review shows the "Lood" line.
    takeQuiz(1, keyWith(1, 1, u'C'));
    const QString line = QStringLiteral("Lood is erg zacht en heeft een");
    const auto printed = std::find_if(
        log.begin(), log.end(), [&](const ui::DrawRecord& r) { return r.kind == ui::DrawRecord::Text && r.text == line; });
    ASSERT_NE(printed, log.end());
    const QFont font = ui::Fonts::canvasFont(QStringLiteral("MS Sans Serif"), printed->fontSize, true);
    // The line's twip position is turned into pixels with a 4-pixel margin. A 320 by 24 strip
    // holds the line's start.
    const QRect row(ui::px(printed->x1) - 4, ui::px(printed->y1) - 4, 320, 24);
    const std::vector<int> shown = firstWordGaps(quiz->canvas().display().copy(row), line, font);

    // This draws the same line with the same font by QPainter alone, at the same 4-pixel offset
    // with the baseline at the ascent. It is the reference for how the font engine spaces the
    // letters.
    QImage alone(320, 24, QImage::Format_RGB32);
    alone.fill(Qt::white);
    {
        QPainter p(&alone);
        p.setFont(font);
        p.setPen(Qt::black);
        p.drawText(QPointF(4, 4 + QFontMetrics(font).ascent()), line);
    }
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown, firstWordGaps(alone, line, font));
    // No gap is more than one column wider than another, which the three-column gap after the L
    // would break.
    EXPECT_LE(*std::max_element(shown.begin(), shown.end()) - *std::min_element(shown.begin(), shown.end()), 1);
}

TEST_F(ExplanationTest, AQuestionNumberOutsideOneToTenDrawsThePanelAndTheHeadingOnly)
{
    // Question 2 of topic 4 is answered wrongly, so the review opens there with its picture state.
    takeQuiz(4, keyWith(4, 2, u'A'));
    // The slot log is cleared so that only the changes made by the redraw below are counted.
    slot->log.clear();
    // 11 lies outside 1 to 10, so no table row is looked up.
    progress().questionNumber = 11;
    quiz->canvas().setDrawLog(&log);
    log.clear();
    quiz::drawExplanation(*quiz, state::QuizTopic::Milling, *slot);
    quiz->canvas().setDrawLog(nullptr);
    expectPrinted(texts(), {{QStringLiteral("Het gegeven antwoord is: "), kTextX, 4000, 0, 12}});
    // The letter is not drawn: the only text is the heading.
    EXPECT_EQ(log.size(), 8u); // box, two bars, four frame lines, the heading
    // The picture of question 2 was hidden (a new question), none loaded.
    EXPECT_EQ(slot->log, QStringList {QStringLiteral("hide skip")});
}

// --- the picture beside the panel ---

struct PictureCase {
    int topic;
    int from;
    // When from equals to, the case tests a plain repaint of the same question instead of a move.
    int to; // the same: a repaint of `from`
    QStringList changes; // on the way from `from` to `to`
};

TEST_F(ExplanationTest, PictureChangesFromQuestionToQuestion)
{
    // Every hide and show in these cases must find the no-repaint mark set.
    const QString hide = QStringLiteral("hide skip");
    const QString show = QStringLiteral("show skip");
    auto load = [](const char* file) { return QStringLiteral("load ") + QString::fromLatin1(file); };
    // Every placement in these cases puts the top at 3500.
    auto place = [](int left) { return QStringLiteral("place %1,3500").arg(left); };
    const PictureCase cases[] = {
        {1, 3, 4, {hide}},
        {1, 9, 10, {hide, load("mesbhard.bmp"), place(1000), show}},
        {4, 2, 2, {}},
        {6, 7, 8, {hide, load("taberuim.bmp"), place(100), show}},
        {6, 9, 10, {hide, load("ruiverst.bmp"), place(-3900), QStringLiteral("width 8400"), show}},
        {7, 1, 3, {hide, load("boutje.bmp"), place(500), show}},
        {7, 4, 5, {hide}},
        {9, 5, 8, {hide, load("snijraam.bmp"), place(50), QStringLiteral("width 4500"), show}},
        {9, 5, 5, {}},
        {10, 2, 3, {load("pastoets.bmp"), place(300), show}},
        {10, 3, 6, {hide, load("pastoets.bmp"), place(300), show}},
        {8, 7, 9, {hide, load("cilschro.bmp"), place(400), show}},
    };
    for (const PictureCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "topic " << c.topic << ": " << c.from << " -> " << c.to);
        QString letters = content::answerKey(c.topic).toString();
        // Only these questions are answered wrongly, so one Next click moves the review straight
        // from from to to. When they are equal, just that one question is wrong.
        for (int n : {c.from, c.to})
            letters[n - 1] = nextLetter(content::answerKey(c.topic)[n - 1]);
        takeQuiz(c.topic, letters);
        ASSERT_EQ(progress().questionNumber, c.from);
        // The picture's state is recorded before the move, so the repaint case can show that
        // nothing about it changed.
        const double left = quiz->questionPicture->left();
        const double width = quiz->questionPicture->width();
        const bool shown = quiz->questionPicture->visible();
        slot->log.clear();
        if (c.to == c.from) {
            // refresh only repaints. settle lets the queued paint run, so the draw procedure is
            // really called again.
            quiz->refresh();
            testing_support::settle();
            // Neither hidden, reloaded, moved nor resized.
            EXPECT_EQ(quiz->questionPicture->visible(), shown);
            EXPECT_EQ(quiz->questionPicture->left(), left);
            EXPECT_EQ(quiz->questionPicture->width(), width);
            // The panel was drawn again, so an empty change log means the picture was deliberately
            // left alone.
            EXPECT_FALSE(log.empty()) << "the repaint drew the panel again";
        } else {
            click(quiz->nextButton);
            ASSERT_EQ(progress().questionNumber, c.to);
        }
        EXPECT_EQ(slot->log, c.changes);
        finishReview();
    }
}

// The picture stands where the table puts it, as wide as the table says.
TEST_F(ExplanationTest, TappingPicturesHeldToTheirWidth)
{
    // Question 5 of topic 9 is answered wrongly, so its review shows the tapping picture.
    takeQuiz(9, keyWith(9, 5, u'A'));
    EXPECT_TRUE(quiz->questionPicture->visible());
    EXPECT_EQ(quiz->questionPicture->left(), 50);
    EXPECT_EQ(quiz->questionPicture->top(), 3500);
    EXPECT_EQ(quiz->questionPicture->width(), 4500);
    // The picture's right edge stays left of the panel bar at x 4585.
    EXPECT_LE(quiz->questionPicture->left() + quiz->questionPicture->width(), 4585);
}

// The review with the program's own pictures, read back from the screen.
class ReviewPicturesTest : public ExplanationTest {
protected:
    void SetUp() override
    {
        ExplanationTest::SetUp();
        // The real picture folder replaces the fixture's store, so the review loads the program's
        // own bitmaps.
        platform::services().pictures = &folder;
    }
    platform::FolderPictures folder {QStringLiteral(KX_PICTURES_DIR)};
};

// The adjustable reamer is twice as wide as the room left of the panel: the
// review of its question shows the part that makes it adjustable, both nuts
// and the yellow blades between them, at every zoom of the stage, and leaves
// the panel's bar whole; at zoom 1 pixel for pixel as drawn.
TEST_F(ReviewPicturesTest, TheAdjustableReamerShowsItsNutsAndBladesLeftOfThePanel)
{
    // The bitmap is read straight from the folder in the same pixel format as the screen grab, for
    // comparison.
    const QImage drawing = folder.load(QStringLiteral("ruiverst.bmp")).convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(drawing.isNull());
    for (double zoom : {1.0, 1.6, 2.25}) {
        SCOPED_TRACE(testing::Message() << "zoom " << zoom);
        stage->setZoom(zoom);
        // Only question 10 is answered wrongly, with a letter other than the key's, so the review
        // opens on the adjustable reamer.
        takeQuiz(6, keyWith(6, 10, nextLetter(content::answerKey(6)[9])));
        ASSERT_EQ(progress().questionNumber, 10);
        // settle lets layout and painting finish before the widget's geometry and the screen are
        // read.
        testing_support::settle();
        ASSERT_TRUE(quiz->questionPicture->visible());
        const QRect box = quiz->questionPicture->widget()->geometry();
        // This is the pixel column at twip x 4600 for this zoom, inside the panel's bar.
        const int bar = int(4600 / ui::kTwipsPerPixel * zoom);
        EXPECT_LT(box.right(), bar);
        const QImage screen = quiz->grab().toImage().convertToFormat(QImage::Format_RGB32);
        // The box starts left of the screen, so only the columns from 0 to its right edge can be
        // seen.
        const QImage shown = screen.copy(0, box.top(), box.right() + 1, box.height());
        // At zoom 1 the box runs from -260 to 299, so the screen shows 300 columns. These must
        // equal the drawing's columns 260 to 559 exactly.
        if (zoom == 1.0) {
            EXPECT_EQ(box.left(), -260);
            EXPECT_EQ(box.right(), 299);
            EXPECT_EQ(shown, drawing.copy(-box.left(), 0, box.right() + 1, drawing.height()));
        }
        // Over 1000 yellow pixels show that the blades between the nuts are visible at every zoom,
        // not just at 1.
        int yellow = 0;
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x)
                yellow += shown.pixelColor(x, y) == ui::colour(ui::Palette::yellow);
        EXPECT_GT(yellow, 1000);
        // Every row the picture covers must leave the bar column black, so the picture never
        // paints over the bar.
        for (int y = box.top(); y <= box.bottom(); ++y)
            ASSERT_EQ(screen.pixelColor(bar, y), ui::colour(ui::Palette::black)) << y;
        finishReview();
    }
}

} // namespace
} // namespace quiz_test
