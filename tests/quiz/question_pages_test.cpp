// The question pages of the program's own topic table, driven as a pupil
// drives them: per topic a walk through questions 1 to 11 that checks the
// picture box per question, repaints, the skipped repaints and the hand-over
// to the grading; the page's texts; the review.
#include "quiz/question_page_texts.h"
#include "quiz/question_pages.h"
#include "quiz_fixture.h"
#include "ui/dispatcher.h"

#include "lessons/register.h"
#include "lessons/tools/drilling_pages.h"
#include "lessons/tools/reaming_pages.h"
#include "menus/lesson_preparation.h"
#include "state/session.h"
#include "viewer/lesson_screen.h"

#include <QRegularExpression>
#include <QSet>

#include <algorithm>
#include <functional>
#include <map>
#include <set>

using ui::colour;
using ui::Palette;

namespace quiz_test {
namespace {

// Pictures by name, each 20 by 10 pixels and carrying its name; records every
// load. A name in `missing` is not there.
class TestPictures : public platform::PictureStore {
public:
    std::vector<QString> loads;
    QSet<QString> missing;
    QImage load(const QString& name) override
    {
        loads.push_back(name);
        if (missing.contains(name))
            return {};
        QImage img(20, 10, QImage::Format_RGB32);
        img.fill(Qt::darkGreen);
        img.setText(QStringLiteral("name"), name);
        return img;
    }
};

// Cycles through the six orders and counts the draws: a repaint that
// shuffled again would both draw and, mostly, move the answers.
class CountingRandom : public platform::Random {
public:
    int draws = 0;
    double uniform() override { return kDraws[1 + draws++ % 6]; }
};

// What questionPicture shows during a question: a file at (left, top), or nothing.
struct Shown {
    const char* file = nullptr; // nullptr: hidden
    double left = 1000;
    double top = 3500;
    bool autoSize = true;
};

// Per topic what stands in questionPicture during questions 1 to 10, and the
// questions whose drawing loads a picture (a repaint loads it again).
struct TopicWalk {
    int topic;
    std::map<int, Shown> shown; // questions not listed: hidden
    std::set<int> loading;
};

const Shown kCarbideKnifeTool {"mesbhard.bmp"};
const Shown kShellMill {"mantfrsn.bmp"};
const Shown kKeywayCutter {"spiefrsn.bmp"};
const Shown kCountersinkPicture {"verztoet.bmp"};
const Shown kReamerTablePicture {"taberuim.bmp"};
const Shown kFitsPicture {"pastoets.bmp"};

const TopicWalk kWalks[] = {
    {1, {{9, kCarbideKnifeTool}, {10, kCarbideKnifeTool}}, {9}},
    {2, {}, {}},
    {3, {}, {}},
    {4,
        {{4, kShellMill}, {5, kShellMill}, {6, kShellMill}, {7, kKeywayCutter}, {8, kKeywayCutter},
            {9, {"teglofrh.bmp"}}, {10, {"aulocksl.bmp"}}},
        {4, 7, 9, 10}},
    {5,
        {{5, {"centgat.bmp"}}, {6, {"penboor.bmp"}}, {7, {"cilboor.bmp", 1000, 3500, false}}, {8, {"centboor.bmp"}},
            {9, {"verzboor.bmp"}}, {10, {"trapboor.bmp"}}},
        {5, 6, 7, 8, 9, 10}},
    {6,
        {{6, {"ruimklha.bmp"}}, {7, kReamerTablePicture}, {8, kReamerTablePicture}, {9, {"ruimklma.bmp"}},
            {10, {"ruiverst.bmp", 100, 4000}}},
        {6, 7, 9, 10}},
    {7, {}, {}},
    {8, {{6, kCountersinkPicture}, {7, kCountersinkPicture}, {10, {"cilkblok.bmp"}}}, {6, 10}},
    {9, {{1, {"snijplaa.bmp"}}, {2, {"tap2e.bmp"}}, {5, {"wringij.bmp", 100, 4000}}, {8, {"snijraam.bmp", 100, 4000}}},
        {1, 2, 5, 8}},
    {10,
        {{3, kFitsPicture}, {4, kFitsPicture}, {5, kFitsPicture}, {6, kFitsPicture}, {7, kFitsPicture},
            {8, kFitsPicture}, {9, kFitsPicture}, {10, kFitsPicture}},
        {3}},
    {11, {}, {}},
};

// The pages whose topic has figure questions print nothing at question 11.
bool silentAtEleven(int topic) { return topic == 2 || topic == 3 || topic == 11; }

class QuestionPagesTest : public QuizTest {
protected:
    void SetUp() override
    {
        QuizTest::SetUp();
        platform::install({&dialogs, &clock, &counting, &display, &clipboard, &sound, &pictures, &printer});
        // The fixture's own page stands in for topic 1: back to the program's.
        quiz->setTopicProcedures(state::quizTopicAt(kTopic), quiz::QuizScreen::topicTable()[kTopic]);
        quiz->canvas().setDrawLog(&drawn);
    }

    // The texts printed since `from` in the draw log.
    std::vector<QString> textsSince(size_t from) const
    {
        std::vector<QString> out;
        for (size_t i = from; i < drawn.size(); ++i)
            if (drawn[i].kind == ui::DrawRecord::Text)
                out.push_back(drawn[i].text);
        return out;
    }
    int timesPrinted(const QString& text, size_t from = 0) const
    {
        int n = 0;
        for (const QString& t : textsSince(from))
            n += t == text;
        return n;
    }
    void repaint()
    {
        quiz->refresh();
        testing_support::settle();
    }
    QString shownFile() const { return quiz->questionPicture->picture().text(QStringLiteral("name")); }

    TestPictures pictures;
    CountingRandom counting;
    std::vector<ui::DrawRecord> drawn;
};

TEST_F(QuestionPagesTest, EachTopicWalksItsPicturesRepaintsAndHandOver)
{
    for (const TopicWalk& walk : kWalks) {
        SCOPED_TRACE(testing::Message() << "topic " << walk.topic);
        // The box as a fresh quiz screen has it: a later quiz inherits the
        // place and the sizing, never the picture's visibility.
        quiz->questionPicture->setAutoSize(true);
        drawn.clear();
        handOver(walk.topic);
        ASSERT_TRUE(quiz->shown());
        const QStringView key = content::answerKey(walk.topic);
        for (int n = 1; n <= 10; ++n) {
            SCOPED_TRACE(testing::Message() << "question " << n);
            ASSERT_EQ(progress().questionNumber, n);
            const auto it = walk.shown.find(n);
            ui::PictureBox* box = quiz->questionPicture;
            // On the Vdn diagram questions questionPicture is the speed line.
            const bool speedLine = walk.topic == 3 && n >= 7;
            if (speedLine) {
                EXPECT_TRUE(box->visible());
            } else if (it == walk.shown.end()) {
                EXPECT_FALSE(box->visible());
            } else {
                const Shown& s = it->second;
                EXPECT_TRUE(box->visible());
                EXPECT_EQ(shownFile(), QString::fromLatin1(s.file));
                EXPECT_EQ(box->left(), s.left);
                EXPECT_EQ(box->top(), s.top);
                EXPECT_EQ(box->autoSize(), s.autoSize);
                if (s.autoSize) {
                    EXPECT_EQ(box->width(), 20 * ui::kTwipsPerPixel);
                    EXPECT_EQ(box->height(), 10 * ui::kTwipsPerPixel);
                } else {
                    EXPECT_EQ(box->width(), 3690);
                    EXPECT_EQ(box->height(), 365);
                }
            }
            // A repaint draws the same page: no new order, the answers where
            // they stand, a picture loaded again only on its own row.
            const QString captionsBefore = captions();
            const int draws = counting.draws;
            const size_t loads = pictures.loads.size();
            const size_t from = drawn.size();
            repaint();
            EXPECT_EQ(counting.draws, draws);
            EXPECT_EQ(captions(), captionsBefore);
            EXPECT_EQ(pictures.loads.size(), loads + (walk.loading.count(n) ? 1 : 0));
            if (walk.loading.count(n))
                EXPECT_EQ(pictures.loads.back(), QString::fromLatin1(walk.shown.at(n).file));
            EXPECT_EQ(box->visible(), speedLine || it != walk.shown.end());
            // The heading of every page, plain or figure question, once per
            // drawing.
            EXPECT_EQ(timesPrinted(quiz::questionHeading(n), from), 1);
            answerBank(key[n - 1]);
        }
        // Question 11 only hands over: the plain pages print its heading with
        // empty lines and answers, those with figure questions print nothing.
        EXPECT_EQ(timesPrinted(QStringLiteral("Vraag  11 ")), silentAtEleven(walk.topic) ? 0 : 1);
        EXPECT_EQ(progress().answerOrders[11] != 0, true);
        // All ten right: graded, no review, the quiz over.
        EXPECT_EQ(fieldInFile(walk.topic).trimmed(), key.toString() + QStringLiteral(" 10"));
        EXPECT_FALSE(quiz->shown());
        EXPECT_FALSE(quiz->questionPicture->visible());
    }
}

// The figure hooks: the figure question drawn by its hook in place of the
// plain page, after the question was loaded and shuffled and before
// drawnQuestion moves on; the hook beside the question on every drawing.
TEST_F(QuestionPagesTest, FigureHooksDrawTheFigureQuestionsAndBesideEveryQuestion)
{
    struct Call {
        int question;
        int drawn;
        quiz::QuizMode mode;
        bool operator==(const Call&) const = default;
    };
    std::vector<Call> figureCalls;
    std::vector<Call> besideCalls;
    QStringList captionsSeen;
    quiz::FigureHooks hooks;
    hooks.figureQuestion = [&](quiz::QuizScreen& f) {
        figureCalls.push_back({progress().questionNumber, f.drawnQuestion(), f.quizMode()});
        captionsSeen << captions();
    };
    hooks.withQuestion = [&](quiz::QuizScreen& f) {
        besideCalls.push_back({progress().questionNumber, f.drawnQuestion(), f.quizMode()});
    };
    quiz->setTopicProcedures(state::QuizTopic::IsoFits, {quiz::questionPage(state::QuizTopic::IsoFits, hooks), {}, {}});
    handOver(11);
    const QString key = content::answerKey(11).toString();
    QString given = key;
    given[7] = QChar(u'A' + (key[7].unicode() - u'A' + 1) % 3); // question 8 wrong
    for (int n = 1; n <= 10; ++n) {
        SCOPED_TRACE(n);
        const bool figure = n >= 7;
        ASSERT_FALSE(besideCalls.empty());
        EXPECT_EQ(besideCalls.back().question, n);
        if (figure) {
            ASSERT_FALSE(figureCalls.empty());
            EXPECT_EQ(figureCalls.back().question, n);
            const content::QuizQuestion q = content::fetchQuestion(11, n);
            for (QStringView answer : {q.answerA, q.answerB, q.answerC})
                EXPECT_TRUE(captionsSeen.back().contains(answer.toString()));
        }
        EXPECT_EQ(timesPrinted(quiz::questionHeading(n)), figure ? 0 : 1);
        answerBank(given[n - 1]);
    }
    // The first drawing of question 7 knows it is the first.
    ASSERT_FALSE(figureCalls.empty());
    EXPECT_EQ(figureCalls.front(), (Call {7, 6, quiz::QuizMode::Asking}));
    // Past the tenth the beside hook sees question 11 before the grading.
    EXPECT_TRUE(
        std::find(besideCalls.begin(), besideCalls.end(), Call {11, 10, quiz::QuizMode::Asking}) != besideCalls.end());
    // In the review question 8 is the hook's again, in review mode.
    ASSERT_EQ(quiz->quizMode(), quiz::QuizMode::Reviewing);
    ASSERT_EQ(progress().questionNumber, 8);
    EXPECT_EQ(figureCalls.back().question, 8);
    EXPECT_EQ(figureCalls.back().mode, quiz::QuizMode::Reviewing);
    EXPECT_EQ(timesPrinted(quiz::questionHeading(8)), 0);
    click(quiz->nextButton);
    ASSERT_FALSE(quiz->shown());
}

TEST_F(QuestionPagesTest, AFirstDrawingPrintsHeadingAndLinesInTheirPlacesAndColours)
{
    handOver(1);
    struct Expected {
        QString text;
        double x, y;
        int colour;
        double size;
    };
    const Expected expected[] = {
        {QStringLiteral("Vraag  1 "), 300, 200, 9, 18},
        {QStringLiteral("Snelstaal bestaat grotendeels uit"), 200, 1000, 12, 12},
    };
    std::vector<const ui::DrawRecord*> texts;
    for (const auto& r : drawn)
        if (r.kind == ui::DrawRecord::Text)
            texts.push_back(&r);
    ASSERT_GE(texts.size(), 2u);
    for (size_t i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(texts[i]->text, expected[i].text);
        EXPECT_EQ(texts[i]->x1, expected[i].x);
        EXPECT_EQ(texts[i]->y1, expected[i].y);
        EXPECT_EQ(texts[i]->colour, ui::colour(Palette(expected[i].colour)));
        EXPECT_EQ(texts[i]->fontSize, expected[i].size);
    }
    // Wiped white before it: the heading band and the question area.
    auto wiped = [&](double x2, double y1, double y2) {
        for (const auto& r : drawn)
            if (r.kind == ui::DrawRecord::BoxFilled && r.x1 == 0 && r.y1 == y1 && r.x2 == x2 && r.y2 == y2
                && r.colour == ui::colour(Palette::white))
                return true;
        return false;
    };
    EXPECT_TRUE(wiped(2570, 200, 820));
    EXPECT_TRUE(wiped(4570, 885, 2500));
}

TEST_F(QuestionPagesTest, PagesPrintTheirLinesAndWipeAsTheirTopicDoes)
{
    struct Case {
        int topic;
        int question;
        double areaBottom; // the question area wiped down to here
        bool wipesOnRepaint; // the cutting-speed, Vdn and ISO pages wipe on every drawing
    };
    const Case cases[] = {
        {4, 1, 2500, false},
        {9, 3, 2500, false},
        {10, 3, 2500, false},
        {2, 2, 2000, true},
        {3, 3, 2500, true},
        {11, 1, 2000, true},
        {7, 1, 2500, false},
        // The two reaming questions that name their lesson's table, on three lines.
        {6, 7, 2500, false},
        {6, 8, 2500, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "topic " << c.topic << " question " << c.question);
        handOver(c.topic);
        const QStringView key = content::answerKey(c.topic);
        for (int n = 1; n < c.question; ++n)
            answerBank(key[n - 1]);
        // The bank's lines, one line height apart from (200, 1000).
        const content::QuizQuestion bank = content::fetchQuestion(c.topic, c.question);
        const size_t from = drawn.size();
        repaint();
        std::vector<const ui::DrawRecord*> lines;
        bool wiped = false;
        for (size_t i = from; i < drawn.size(); ++i) {
            const auto& r = drawn[i];
            if (r.kind == ui::DrawRecord::Text && r.colour == colour(Palette::lightRed))
                lines.push_back(&r);
            if (r.kind == ui::DrawRecord::BoxFilled && r.y1 == 885 && r.x2 == 4570)
                wiped = r.y2 == c.areaBottom;
        }
        EXPECT_EQ(wiped, c.wipesOnRepaint);
        int used = 0;
        while (used < 4 && !bank.lines[used].isEmpty())
            ++used;
        ASSERT_EQ(int(lines.size()), used);
        for (int i = 0; i < used; ++i) {
            EXPECT_EQ(lines[i]->text, bank.lines[i].toString());
            EXPECT_EQ(lines[i]->x1, 200);
            if (i > 0)
                EXPECT_GT(lines[i]->y1, lines[i - 1]->y1);
        }
        EXPECT_EQ(lines[0]->y1, 1000);
        // Leave the quiz for the next case.
        for (int n = c.question; n <= 10; ++n)
            answerBank(key[n - 1]);
        ASSERT_FALSE(quiz->shown());
    }
}

// A row that hides or shows the box with the next repaint dropped draws the
// page once; the repaint that the change brings draws it again where the row
// drops none.
TEST_F(QuestionPagesTest, TheRepaintAfterAPictureChangeIsSkippedWhereTheRowSaysSo)
{
    struct Case {
        int topic;
        int question;
        int drawings; // of the heading after the click that reaches the question
    };
    const Case cases[] = {
        {5, 5, 1}, // drilling: hide, load, skip, show
        {8, 6, 1}, // fasteners: wipe, hide, load, skip, show
        {8, 8, 1}, // fasteners: skip, hide
        {9, 3, 2}, // tapping: a hiding row without skip
        {1, 9, 2}, // turning: load and show without skip
        {4, 5, 1}, // milling: no row, the picture stays, no repaint
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "topic " << c.topic << " question " << c.question);
        handOver(c.topic);
        const QStringView key = content::answerKey(c.topic);
        for (int n = 1; n < c.question - 1; ++n)
            answerBank(key[n - 1]);
        const size_t from = drawn.size();
        answerBank(key[c.question - 2]);
        EXPECT_EQ(timesPrinted(quiz::questionHeading(c.question), from), c.drawings);
        EXPECT_FALSE(ui::Dispatcher::instance().noRepaintMarked(quiz));
        for (int n = c.question; n <= 10; ++n)
            answerBank(key[n - 1]);
        ASSERT_FALSE(quiz->shown());
    }
}

TEST_F(QuestionPagesTest, AMissingPictureLeavesTheBoxEmptyAndTheQuizGoesOn)
{
    pictures.missing = {QStringLiteral("centgat.bmp")};
    handOver(5);
    const QStringView key = content::answerKey(5);
    for (int n = 1; n <= 4; ++n)
        answerBank(key[n - 1]);
    EXPECT_TRUE(quiz->questionPicture->visible());
    EXPECT_TRUE(quiz->questionPicture->picture().isNull());
    answerBank(key[4]);
    EXPECT_EQ(shownFile(), QStringLiteral("penboor.bmp"));
    for (int n = 6; n <= 10; ++n)
        answerBank(key[n - 1]);
    EXPECT_EQ(fieldInFile(5).trimmed(), key.toString() + QStringLiteral(" 10"));
}

// The review draws each wrongly answered question again: under the review
// heading except on the threads and fasteners pages, and without touching
// questionPicture, which is the review panel's.
TEST_F(QuestionPagesTest, TheReviewRedrawsTheQuestionWithItsHeadingAndNoPicture)
{
    const QString heading = quiz::page_texts::kReviewHeading.toString();
    for (int topic = 1; topic <= state::kQuizTopicCount; ++topic) {
        SCOPED_TRACE(testing::Message() << "topic " << topic);
        // The page alone: the review panels place pictures of their own.
        quiz->setTopicProcedures(
            state::quizTopicAt(topic), {quiz::QuizScreen::topicTable()[topic].questionPage, {}, {}});
        handOver(topic);
        const QString key = content::answerKey(topic).toString();
        QString given = key;
        given[1] = QChar(u'A' + (key[1].unicode() - u'A' + 1) % 3); // question 2 wrong
        answerAll(given);
        ASSERT_EQ(quiz->quizMode(), quiz::QuizMode::Reviewing);
        ASSERT_EQ(progress().questionNumber, 2);
        const size_t loads = pictures.loads.size();
        const size_t from = drawn.size();
        repaint();
        const bool headed = topic != 7 && topic != 8;
        EXPECT_EQ(timesPrinted(heading, from), headed ? 1 : 0);
        EXPECT_EQ(timesPrinted(quiz::questionHeading(2), from), 1);
        EXPECT_EQ(timesPrinted(content::fetchQuestion(topic, 2).lines[0].toString(), from), 1);
        // The review shows the bank's order.
        const content::QuizQuestion q = content::fetchQuestion(topic, 2);
        EXPECT_EQ(captions(), q.answerA.toString() + u'|' + q.answerB.toString() + u'|' + q.answerC.toString());
        EXPECT_FALSE(quiz->questionPicture->visible());
        click(quiz->nextButton);
        EXPECT_EQ(pictures.loads.size(), loads);
        ASSERT_FALSE(quiz->shown());
    }
}

// A question that points at a drawing ("De hieronder getekende ruimer is
// een") shows that drawing wherever it is printed: asked, and again in the
// review, where the panel's picture stands beside the reprinted question,
// clear of the panel's bar. Every question of every topic answered wrong,
// so that the review shows them all.
TEST_F(QuestionPagesTest, AQuestionThatPointsAtADrawingShowsItInItsReviewToo)
{
    const QRegularExpression pointsAtADrawing(
        QStringLiteral("getekend|onderstaand|hieronder|hiernaast"), QRegularExpression::CaseInsensitiveOption);
    int checked = 0;
    for (int topic = 1; topic <= state::kQuizTopicCount; ++topic) {
        SCOPED_TRACE(testing::Message() << "topic " << topic);
        quiz->questionPicture->setAutoSize(true);
        handOver(topic);
        const QString key = content::answerKey(topic).toString();
        std::map<int, QString> drawings; // the pointing questions' drawings as asked
        for (int n = 1; n <= 10; ++n) {
            ASSERT_EQ(progress().questionNumber, n);
            QStringList lines;
            for (QStringView line : content::fetchQuestion(topic, n).lines)
                lines << line.toString();
            if (lines.join(u' ').contains(pointsAtADrawing) && quiz->questionPicture->visible())
                drawings[n] = shownFile();
            answerBank(QChar(u'A' + (key[n - 1].unicode() - u'A' + 1) % 3));
        }
        ASSERT_EQ(quiz->quizMode(), quiz::QuizMode::Reviewing);
        for (int n = 1; n <= 10; ++n) {
            SCOPED_TRACE(testing::Message() << "question " << n);
            ASSERT_EQ(progress().questionNumber, n);
            if (const auto it = drawings.find(n); it != drawings.end()) {
                ++checked;
                const ui::PictureBox* box = quiz->questionPicture;
                EXPECT_TRUE(box->visible());
                EXPECT_EQ(shownFile().toStdString(), it->second.toStdString());
                EXPECT_LE(box->left() + box->width(), 4585);
                EXPECT_GE(box->top(), 2500); // below the question's lines
            }
            click(quiz->nextButton);
        }
        EXPECT_FALSE(quiz->shown());
    }
    EXPECT_GE(checked, 10);
}

TEST_F(QuestionPagesTest, FastenersOneToFiveAreAskedOverTheHexagonBoltTable)
{
    for (int number = 1; number <= 6; ++number) {
        SCOPED_TRACE(number);
        const size_t from = drawn.size();
        if (number == 1)
            handOver(8);
        else
            answerBank(QChar(u'A'));
        // The table's heading and rows, on the quiz screen's own background:
        // no grey field under it.
        EXPECT_EQ(timesPrinted(QStringLiteral("Aanduiding"), from) > 0, number <= 5);
        EXPECT_EQ(timesPrinted(QStringLiteral("M16"), from) > 0, number <= 5);
        for (size_t i = from; i < drawn.size(); ++i)
            EXPECT_FALSE(drawn[i].kind == ui::DrawRecord::BoxFilled && drawn[i].colour == colour(Palette::lightGrey)
                && drawn[i].x1 == 30 && drawn[i].y1 == 3055);
    }
}

// A question about the tool drawn below it ("De hieronder getekende ruimer
// is een") has one right answer only when no wrong answer is a name the
// lesson itself gives that drawing. The lessons with an info box name the
// tool beside it: an info box describes the drawing that stands on exactly
// the pages it stands on. Walked through the lesson screen, then the quiz.
TEST_F(QuestionPagesTest, NoWrongAnswerIsTheKindTheLessonsInfoBoxGivesTheDrawing)
{
    lessons::registerChapters();
    auto* lesson = static_cast<viewer::LessonScreen*>(stage->screen(ui::ScreenId::Lesson));
    const auto letters = [](const QString& text) {
        QString out;
        for (QChar c : text)
            if (c.isLetter())
                out += c.toLower();
        return out;
    };
    struct Chapter {
        state::ChapterId id;
        int topic;
        int lastPage;
        std::function<QStringList(int)> infoBox;
    };
    const auto lines = [](auto span) {
        QStringList out;
        for (QStringView l : span)
            out << l.toString();
        return out;
    };
    const Chapter chapters[] = {
        {state::ChapterId::Drilling, 5, lessons::drilling::kLastContentPage,
            [&](int page) { return lines(lessons::drilling::infoBox(page).lines); }},
        {state::ChapterId::Reaming, 6, lessons::reaming::kLastContentPage,
            [&](int page) { return lines(lessons::reaming::infoLines(page)); }},
    };
    int checked = 0;
    for (const Chapter& chapter : chapters) {
        SCOPED_TRACE(testing::Message() << "topic " << chapter.topic);
        state::session().subject = state::Subject::DrillingReaming;
        state::session().chapter = chapter.id;
        menus::PrepareDrillReamerPictures(*stage);
        lesson->show();
        testing_support::settle();
        // The pages each drawing and each info box stand on.
        std::map<QString, std::set<int>> drawingPages, boxPages;
        for (int page = 0; page <= chapter.lastPage; ++page) {
            ASSERT_EQ(lesson->currentPage(), page);
            for (int box = 1; box <= 3; ++box)
                if (lesson->picture(box)->visible() && !lesson->picture(box)->picture().isNull())
                    drawingPages[lesson->picture(box)->picture().text(QStringLiteral("name"))].insert(page);
            const QStringList info = chapter.infoBox(page);
            if (!info.isEmpty())
                boxPages[info.join(u'\n')].insert(page);
            click(lesson->nextButton);
        }
        lesson->hide();
        std::map<QString, QString> kindOf;
        for (const auto& [drawing, pages] : drawingPages)
            for (const auto& [info, infoPages] : boxPages)
                if (pages == infoPages)
                    kindOf[drawing] = letters(info);

        handOver(chapter.topic);
        const QStringView key = content::answerKey(chapter.topic);
        for (int n = 1; n <= 10; ++n) {
            const content::QuizQuestion q = content::fetchQuestion(chapter.topic, n);
            const auto kind = kindOf.find(shownFile());
            if (q.lines[0].contains(u"hieronder getekende") && quiz->questionPicture->visible()
                && kind != kindOf.end()) {
                ++checked;
                const QStringView answers[] = {q.answerA, q.answerB, q.answerC};
                for (int a = 0; a < 3; ++a)
                    if (QChar(u'A' + a) != key[n - 1])
                        EXPECT_FALSE(kind->second.contains(letters(answers[a].toString())))
                            << "question " << n << ": \"" << answers[a].toString().toStdString() << "\" is what the "
                            << "lesson calls " << kind->first.toStdString();
            }
            answerBank(key[n - 1]);
        }
    }
    EXPECT_GE(checked, 5);
}

} // namespace
} // namespace quiz_test
