// The figure questions of the cutting-speed, Vdn-diagram and ISO fits
// quizzes, driven as a pupil drives them: the tables with their highlights
// compared pixel for pixel with the tables' own routines, the bars moving the
// highlights and the Vdn lines, the layouts, the workpiece sketch, each
// figure question's right answer read from the figure's own data, and each
// Vdn answer as the reading its explanation names.
#include "content/explanations.h"
#include "content/page_tables.h"
#include "content/speed_tables.h"
#include "content/vdn_diagram.h"
#include "quiz/figure_texts.h"
#include "quiz/question_page_texts.h"
#include "quiz/quiz_figures.h"
#include "quiz_fixture.h"
#include "state/session.h"

#include <QRegularExpression>
#include <QScrollBar>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <numbers>
#include <span>

namespace quiz_test {
namespace {

using ui::colour;
using ui::Palette;

enum class Table { Speed, Iso };

class FigureQuestionsTest : public QuizTest {
protected:
    void SetUp() override
    {
        QuizTest::SetUp();
        state::session().subject = state::Subject::Turning; // the cutting-speed chapter is a turning chapter
        quiz->canvas().setDrawLog(&drawn);
    }

    // Answers up to and including question `last` right, the others from
    // `answers` (bank letters, one per question from the current one).
    void answerUpTo(int last, const QString& answers = {})
    {
        const QStringView key = content::answerKey(progress().quizTopic);
        while (quiz->quizMode() == quiz::QuizMode::Asking && progress().questionNumber <= last
            && progress().questionNumber >= 1) {
            const int n = progress().questionNumber;
            answerBank(n - 1 < answers.size() ? answers[n - 1] : key[n - 1]);
        }
    }
    void repaint()
    {
        quiz->refresh();
        testing_support::settle();
    }

    // The table as its own routine draws it with one column and one row
    // highlight, against the quiz screen, over the table's area and the
    // screen below it.
    ::testing::AssertionResult tableShows(Table table, int column, int row) const
    {
        ui::Canvas expected(quiz->canvas().widthPx(), quiz->canvas().heightPx());
        if (table == Table::Speed) {
            content::TurnMillSpeedTable(expected, {state::Subject::Turning, false});
            quiz::toggleBox(expected, quiz::speedColumnBox(column));
            quiz::toggleBox(expected, quiz::speedRowBox(row));
        } else {
            content::IsoTableOptions options;
            options.half = content::IsoHalf::Holes;
            options.switchFrame = false;
            content::drawIsoFitsTable(expected, options);
            quiz::toggleBox(expected, quiz::isoColumnBox(column));
            quiz::toggleBox(expected, quiz::isoRowBox(row));
        }
        const QImage& want = expected.display();
        const QImage& got = quiz->canvas().display();
        const int right = ui::px(5060);
        const int bottom = std::min(got.height(), ui::px(7500));
        for (int y = 0; y < bottom; ++y)
            for (int x = 0; x < right; ++x)
                if (want.pixel(x, y) != got.pixel(x, y))
                    return ::testing::AssertionFailure() << "pixel (" << x << ", " << y << ") differs";
        return ::testing::AssertionSuccess();
    }

    struct Printed {
        double x;
        double y;
        QColor colour;
    };
    // Where and in which colour a text was printed last since `from`.
    std::optional<Printed> printed(const QString& text, size_t from = 0) const
    {
        std::optional<Printed> found;
        for (size_t i = from; i < drawn.size(); ++i)
            if (drawn[i].kind == ui::DrawRecord::Text && drawn[i].text == text)
                found = Printed {drawn[i].x1, drawn[i].y1, drawn[i].colour};
        return found;
    }

    std::vector<ui::DrawRecord> drawn;
};

struct Place {
    const char* name;
    ui::Control* control;
    double left;
    double top;
    bool visible;
};

void expectPlaces(std::initializer_list<Place> places)
{
    for (const Place& p : places) {
        SCOPED_TRACE(p.name);
        if (p.left >= 0)
            EXPECT_EQ(p.control->left(), p.left);
        if (p.top >= 0)
            EXPECT_EQ(p.control->top(), p.top);
        EXPECT_EQ(p.control->visible(), p.visible);
    }
}

constexpr double kAny = -1;

TEST_F(FigureQuestionsTest, CuttingSpeedQuestionSixLaysOutTheTableAndItsTexts)
{
    handOver(2);
    answerUpTo(5);
    ASSERT_EQ(progress().questionNumber, 6);
    expectPlaces({
        {"firstAnswerOption", quiz->firstAnswerOption, 5500, 3700, true},
        {"secondAnswerOption", quiz->secondAnswerOption, 5500, 4300, true},
        {"thirdAnswerOption", quiz->thirdAnswerOption, 5500, 4900, true},
        {"nextButton", quiz->nextButton, kAny, 5880, true},
        {"helpButton", quiz->helpButton, kAny, 5880, true},
        {"columnBar", quiz->columnBar, kAny, kAny, true},
        {"rowBar", quiz->rowBar, kAny, kAny, true},
    });
    EXPECT_TRUE(tableShows(Table::Speed, quiz->columnBar->value(), quiz->rowBar->value()));

    const auto heading = printed(quiz::questionHeading(6));
    ASSERT_TRUE(heading);
    EXPECT_EQ(heading->x, 5200);
    EXPECT_EQ(heading->y, 200);
    const auto label = printed(quiz::figure_texts::kSpeedDataLabel.toString());
    const auto bronze = printed(QStringLiteral("Brons."));
    const auto tool = printed(QStringLiteral("Hardmetalen beitel."));
    ASSERT_TRUE(label && bronze && tool);
    EXPECT_EQ(label->x, 5200);
    EXPECT_EQ(label->colour, colour(Palette::lightRed));
    EXPECT_EQ(bronze->x, 6700);
    EXPECT_EQ(bronze->y, label->y);
    EXPECT_EQ(bronze->colour, colour(Palette::black));
    EXPECT_EQ(tool->x, 6700);
    EXPECT_GT(tool->y, bronze->y);
    const auto first = printed(quiz::figure_texts::kSpeedLines[0].toString());
    ASSERT_TRUE(first);
    EXPECT_EQ(first->x, 5200);
    EXPECT_EQ(first->y, 800);
    EXPECT_EQ(first->colour, colour(Palette::lightRed));

    // Question 7 keeps the layout and the table; only the panel is new.
    click(quiz->firstAnswerOption);
    const size_t before = drawn.size();
    click(quiz->nextButton);
    ASSERT_EQ(progress().questionNumber, 7);
    EXPECT_EQ(quiz->firstAnswerOption->left(), 5500);
    EXPECT_EQ(quiz->nextButton->top(), 5880);
    // The strength's square is a "2" raised and smaller, as in the table
    // beside it, and the line's full stop follows it at the line's height.
    const auto strength = std::find_if(drawn.begin() + std::ptrdiff_t(before), drawn.end(),
        [](const ui::DrawRecord& r) { return r.kind == ui::DrawRecord::Text && r.text == u"Staal 680 N/mm"; });
    ASSERT_GE(std::distance(strength, drawn.end()), 3);
    const ui::DrawRecord& square = strength[1];
    const ui::DrawRecord& stop = strength[2];
    EXPECT_EQ(strength->x1, 6700);
    EXPECT_EQ(square.text, u"2");
    EXPECT_EQ(square.y1, strength->y1 - 45);
    EXPECT_LT(square.fontSize, strength->fontSize);
    EXPECT_GT(square.x1, strength->x1);
    EXPECT_EQ(stop.text, u".");
    EXPECT_EQ(stop.y1, strength->y1);
    EXPECT_GT(stop.x1, square.x1);
    const auto again = printed(quiz::figure_texts::kSpeedLines[0].toString(), before);
    ASSERT_TRUE(again);
    EXPECT_EQ(again->x, 5200);
    EXPECT_TRUE(tableShows(Table::Speed, quiz->columnBar->value(), quiz->rowBar->value()));
}

TEST_F(FigureQuestionsTest, CuttingSpeedHighlightsFollowTheBarsOnly)
{
    handOver(2);
    answerUpTo(5);
    ASSERT_EQ(progress().questionNumber, 6);
    ASSERT_TRUE(tableShows(Table::Speed, 0, 0));

    struct Move {
        bool vertical;
        int value;
        bool suppressed;
    };
    const Move moves[] = {
        {false, 2, false},
        {true, 13, false},
        {true, 13, false},
        {false, 3, true},
        {true, 4, true},
        {false, 1, false},
        {true, 5, false},
        {false, 1, false},
        {true, 0, false},
        {false, 3, false},
    };
    int column = 0;
    int row = 0;
    for (const Move& m : moves) {
        SCOPED_TRACE(testing::Message() << (m.vertical ? "rowBar " : "columnBar ") << m.value
                                        << (m.suppressed ? " suppressed" : ""));
        ui::ScrollBar* bar = m.vertical ? quiz->rowBar : quiz->columnBar;
        const bool same = bar->value() == m.value;
        const size_t before = drawn.size();
        if (m.suppressed) {
            ui::ScrollBar::QuietScope quiet {bar};
            bar->movedByUser(m.value);
        } else {
            bar->movedByUser(m.value);
        }
        testing_support::settle();
        if (!m.suppressed)
            (m.vertical ? row : column) = m.value;
        if (same || m.suppressed)
            EXPECT_EQ(drawn.size(), before);
        EXPECT_EQ(quiz->lastColumnValue(), column);
        EXPECT_EQ(quiz->lastRowValue(), row);
        EXPECT_TRUE(tableShows(Table::Speed, column, row));
    }
    // After the suppressed moves the bars stand elsewhere: a repaint starts
    // the highlights again from the bars.
    quiz->rowBar->setValue(9);
    {
        ui::ScrollBar::QuietScope quiet {quiz->columnBar};
        quiz->columnBar->setValue(2);
    }
    repaint();
    EXPECT_TRUE(tableShows(Table::Speed, 2, 9));
    EXPECT_EQ(quiz->lastColumnValue(), 2);
    EXPECT_EQ(quiz->lastRowValue(), 9);
}

TEST_F(FigureQuestionsTest, TheHighlightBoxesCoverTheirLinesAndColumns)
{
    const auto lines = content::tableLines();
    const struct {
        int value;
        const char16_t* line;
    } rows[] = {{0, u"tot 600 N/mm"}, {2, u"Staal gelegeerd"}, {11, u"Brons"}, {13, u"Aluminium"}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.value);
        EXPECT_EQ(lines[r.value + 1].text, QStringView(r.line));
        const QRectF box = quiz::speedRowBox(r.value);
        const double y = content::lineY(r.value + 1);
        EXPECT_TRUE(box.top() <= y && y + 200 <= box.bottom());
    }
    // The last column is the carbide finishing column.
    const auto columns = content::cellColumns(content::SpeedKind::Turning);
    ASSERT_EQ(columns.size(), 4u);
    for (int h = 0; h < 4; ++h) {
        SCOPED_TRACE(h);
        const QRectF box = quiz::speedColumnBox(h);
        EXPECT_LE(box.left(), columns[h].from + 15);
        EXPECT_GE(box.right(), columns[h].to - 15);
    }
    const auto headings = content::isoFitHeadings(content::IsoHalf::Holes);
    EXPECT_EQ(headings[0], u"D9");
    EXPECT_EQ(headings[6], u"S6");
    const auto iso = content::isoRows(content::IsoHalf::Holes);
    EXPECT_EQ(iso[9].over.trimmed(), u"120");
    EXPECT_EQ(iso[9].upTo.trimmed(), u"140");
    EXPECT_EQ(quiz::isoRowBox(9).bottom(), 6890);
}

TEST_F(FigureQuestionsTest, IsoQuestionSevenAfterACuttingSpeedQuizShowsOneRowAtTheBar)
{
    // A cutting-speed quiz left the row bar at 13.
    handOver(2);
    answerUpTo(5);
    quiz->rowBar->movedByUser(13);
    quiz->columnBar->movedByUser(2);
    testing_support::settle();
    ASSERT_EQ(quiz->lastRowValue(), 13);
    progress().quizTopic = state::quizTopicAt(0);
    quiz->hide();
    testing_support::settle();

    handOver(11);
    EXPECT_EQ(quiz->rowBar->value(), 9);
    answerUpTo(6);
    ASSERT_EQ(progress().questionNumber, 7);
    expectPlaces({
        {"firstAnswerOption", quiz->firstAnswerOption, 5500, 3700, true},
        {"nextButton", quiz->nextButton, kAny, 5880, true},
        {"helpButton", quiz->helpButton, kAny, 5880, false},
        {"columnBar", quiz->columnBar, kAny, kAny, true},
        {"rowBar", quiz->rowBar, kAny, kAny, true},
    });
    EXPECT_TRUE(tableShows(Table::Iso, 2, 9)); // nothing below the table either
    EXPECT_EQ(quiz->lastRowValue(), 9);
    const auto line1 = printed(QStringLiteral("Bepaal de grootste en kleinste"));
    const auto line2 = printed(QStringLiteral("grensmaat van 25N6."));
    ASSERT_TRUE(line1 && line2);
    EXPECT_EQ(line1->x, 5200);
    EXPECT_EQ(line1->y, 1000);
    EXPECT_EQ(line2->x, 5200);

    // Every change moves its band, the same value too leaves one band.
    for (auto [vertical, value] : {std::pair {false, 6}, {true, 0}, {false, 0}, {true, 9}}) {
        SCOPED_TRACE(value);
        (vertical ? quiz->rowBar : quiz->columnBar)->movedByUser(value);
        testing_support::settle();
        EXPECT_TRUE(tableShows(Table::Iso, quiz->columnBar->value(), quiz->rowBar->value()));
    }
    repaint();
    EXPECT_TRUE(tableShows(Table::Iso, 0, 9));
}

TEST_F(FigureQuestionsTest, VdnSketchStandsWithQuestionThreeOnly)
{
    std::vector<ui::DrawRecord> sketch;
    quiz->sketchBox->canvas().setDrawLog(&sketch);
    handOver(3);
    answerUpTo(2);
    ASSERT_EQ(progress().questionNumber, 3);
    expectPlaces({{"sketchBox", quiz->sketchBox, 500, 3500, true}});
    EXPECT_EQ(quiz->sketchBox->width(), 4000);
    EXPECT_EQ(quiz->sketchBox->height(), 2100);

    // The sketch as drawn, against its dimensions: the outlines at width 3,
    // the centre line dash-dot, 21 dimension strokes and the three figures.
    std::vector<ui::DrawRecord> lines;
    std::vector<QString> figures;
    for (const auto& r : sketch) {
        if (r.kind == ui::DrawRecord::Text)
            figures.push_back(r.text);
        else if (r.kind == ui::DrawRecord::Line || r.kind == ui::DrawRecord::Box)
            lines.push_back(r);
    }
    ASSERT_EQ(lines.size(), 3u + 1u + 21u);
    constexpr int kStepDiameters[3] = {40, 30, 10};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(lines[i].kind, ui::DrawRecord::Box);
        EXPECT_EQ(lines[i].width, 3);
        // Each step's height in millimetres at 30 twips each: 40, 30, 10.
        EXPECT_EQ((lines[i].y2 - lines[i].y1) / 30, kStepDiameters[i]);
    }
    EXPECT_EQ(lines[3].y1, 900); // the centre line halves every step
    // Each dimension's two extension lines leave its step's outline: 40 the
    // first step, 10 the third, 30 the second.
    const struct {
        size_t firstStroke;
        size_t step;
    } dimensions[] = {{4, 0}, {11, 2}, {18, 1}};
    for (const auto& d : dimensions) {
        SCOPED_TRACE(d.firstStroke);
        EXPECT_EQ(lines[d.firstStroke].y1, lines[d.step].y1);
        EXPECT_EQ(lines[d.firstStroke + 1].y1, lines[d.step].y2);
        EXPECT_EQ(lines[d.firstStroke + 2].x1, lines[d.firstStroke + 2].x2); // the dimension line stands upright
    }
    for (size_t i = 4; i < lines.size(); ++i)
        EXPECT_EQ(lines[i].colour, colour(Palette::lightRed));
    EXPECT_EQ(figures, (std::vector<QString> {QStringLiteral("40"), QStringLiteral("10"), QStringLiteral("30")}));

    answerUpTo(3);
    EXPECT_FALSE(quiz->sketchBox->visible());
}

TEST_F(FigureQuestionsTest, VdnQuestionSevenShowsTheDiagramAndTheLinesFollowTheBars)
{
    handOver(3);
    answerUpTo(6);
    ASSERT_EQ(progress().questionNumber, 7);
    expectPlaces({
        {"questionPicture", quiz->questionPicture, 500, 1000, true},
        {"diameterLine", quiz->diameterLine, 1000, 500, true},
        {"diagramBox", quiz->diagramBox, 0, 0, true},
        {"sketchBox", quiz->sketchBox, kAny, kAny, false},
        {"firstAnswerOption", quiz->firstAnswerOption, 6800, 3700, true},
        {"thirdAnswerOption", quiz->thirdAnswerOption, 6800, 4900, true},
        {"nextButton", quiz->nextButton, kAny, 5880, true},
        {"helpButton", quiz->helpButton, kAny, kAny, false},
        {"columnBar", quiz->columnBar, kAny, kAny, true},
        {"rowBar", quiz->rowBar, kAny, kAny, true},
    });
    EXPECT_EQ(quiz->questionPicture->width(), 5400);
    EXPECT_EQ(quiz->diameterLine->height(), 5400);
    EXPECT_EQ(quiz->questionPicture->canvas().pixel(2, 0), colour(Palette::lightGreen));
    EXPECT_EQ(quiz->diameterLine->canvas().pixel(0, 2), colour(Palette::yellow));
    EXPECT_EQ(quiz->diagramBox->canvas().fontSize(), 8.25);
    EXPECT_TRUE(quiz->diagramBox->canvas().autoRedraw());
    const auto heading = printed(quiz::questionHeading(7));
    const auto data = printed(QStringLiteral("Snijsnelheid = 20 m/min"));
    ASSERT_TRUE(heading && data);
    EXPECT_EQ(heading->x, 6500);
    EXPECT_EQ(heading->y, 100);
    EXPECT_EQ(data->x, 6500);
    EXPECT_EQ(data->colour, colour(Palette::black));

    // The bars at their ends put the lines on the frame's edges.
    quiz->columnBar->movedByUser(quiz->columnBar->min());
    quiz->rowBar->movedByUser(quiz->rowBar->max());
    testing_support::settle();
    EXPECT_EQ(quiz->diameterLine->left(), content::kFrameMin);
    EXPECT_EQ(quiz->questionPicture->top(), content::kFrameMax);
    quiz->columnBar->movedByUser(quiz->columnBar->max());
    quiz->rowBar->movedByUser(quiz->rowBar->min());
    testing_support::settle();
    EXPECT_EQ(quiz->diameterLine->left(), content::kFrameMax);
    EXPECT_EQ(quiz->questionPicture->top(), content::kFrameMin);
    EXPECT_EQ(quiz->diameterLine->top(), 500);
    EXPECT_EQ(quiz->questionPicture->left(), 500);

    // An arrow moves a line 15 twips, a click in the track 150.
    auto* hbar = quiz->columnBar->widget()->findChild<QScrollBar*>();
    if (!hbar)
        hbar = qobject_cast<QScrollBar*>(quiz->columnBar->widget());
    ASSERT_NE(hbar, nullptr);
    quiz->columnBar->movedByUser(1000);
    hbar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    testing_support::settle();
    EXPECT_EQ(quiz->diameterLine->left(), 1015);
    hbar->triggerAction(QAbstractSlider::SliderPageStepAdd);
    testing_support::settle();
    EXPECT_EQ(quiz->diameterLine->left(), 1165);

    // The next question keeps the lines where the pupil left them.
    click(quiz->firstAnswerOption);
    click(quiz->nextButton);
    ASSERT_EQ(progress().questionNumber, 8);
    EXPECT_EQ(quiz->diameterLine->left(), 1165);
    EXPECT_EQ(quiz->questionPicture->top(), content::kFrameMin);
    EXPECT_TRUE(quiz->diagramBox->visible());

    // Past the tenth the figure is put away.
    answerUpTo(10);
    for (ui::PictureBox* p : {quiz->questionPicture, quiz->diameterLine, quiz->diagramBox, quiz->sketchBox})
        EXPECT_FALSE(p->visible());
}

TEST_F(FigureQuestionsTest, TheReviewShowsTheSketchOnlyWithQuestionThree)
{
    handOver(3);
    QString answers = content::answerKey(3).toString();
    for (int wrong : {3, 5})
        answers[wrong - 1] = answers[wrong - 1] == u'A' ? u'B' : u'A';
    dialogs.answer(platform::MsgBox::Ok); // the grade
    answerUpTo(10, answers);
    testing_support::settle();
    ASSERT_EQ(quiz->quizMode(), quiz::QuizMode::Reviewing);
    ASSERT_EQ(progress().questionNumber, 3);
    EXPECT_TRUE(quiz->sketchBox->visible());
    click(quiz->nextButton);
    ASSERT_EQ(progress().questionNumber, 5);
    EXPECT_FALSE(quiz->sketchBox->visible());
    click(quiz->nextButton); // the end of the review
    EXPECT_FALSE(quiz->shown());

    // The next quiz, of another topic, shows no sketch.
    handOver(6);
    EXPECT_FALSE(quiz->sketchBox->visible());
}

// The review of a Vdn diagram question reprints the data the pupil just read
// beside the diagram, line for line as the question page wrote them, so
// that the two pages he compares do not differ by a stop.
TEST_F(FigureQuestionsTest, TheVdnReviewReprintsTheDataAsTheQuestionPageWroteThem)
{
    handOver(3);
    QString answers = content::answerKey(3).toString();
    for (int n = 7; n <= 10; ++n)
        answers[n - 1] = answers[n - 1] == u'A' ? u'B' : u'A';
    dialogs.answer(platform::MsgBox::Ok); // the grade
    answerUpTo(6, answers);
    // The data lines each page prints beside the diagram, under its heading.
    const auto dataLines = [&](size_t from) {
        QStringList lines;
        for (size_t i = from; i < drawn.size(); ++i)
            if (drawn[i].kind == ui::DrawRecord::Text && drawn[i].text.contains(QStringLiteral(" = "))
                && !drawn[i].text.contains(QStringLiteral("goed")) && !drawn[i].text.contains(QStringLiteral("fout"))
                && !lines.contains(drawn[i].text))
                lines << drawn[i].text;
        return lines;
    };
    std::map<int, QStringList> asked;
    for (int n = 7; n <= 10; ++n) {
        ASSERT_EQ(progress().questionNumber, n);
        const size_t from = drawn.size();
        repaint();
        asked[n] = dataLines(from);
        EXPECT_EQ(asked[n].size(), 2) << "question " << n << ": " << asked[n].join(u'|').toStdString();
        answerBank(answers[n - 1]);
    }
    testing_support::settle();
    ASSERT_EQ(quiz->quizMode(), quiz::QuizMode::Reviewing);
    for (int n = 7; n <= 10; ++n) {
        SCOPED_TRACE(testing::Message() << "question " << n);
        ASSERT_EQ(progress().questionNumber, n);
        const size_t from = drawn.size();
        repaint();
        EXPECT_EQ(dataLines(from).join(QStringLiteral(" / ")).toStdString(),
            asked[n].join(QStringLiteral(" / ")).toStdString());
        click(quiz->nextButton);
    }
    EXPECT_FALSE(quiz->shown());
}

// In the review a table question's page prints nothing: its explanation
// reprints the question, beside the answers back in their places.
TEST_F(FigureQuestionsTest, TheReviewOfATableQuestionLeavesItToTheExplanation)
{
    handOver(2);
    QString answers = content::answerKey(2).toString();
    answers[5] = answers[5] == u'A' ? u'B' : u'A';
    dialogs.answer(platform::MsgBox::Ok); // the grade
    answerUpTo(10, answers);
    testing_support::settle();
    ASSERT_EQ(quiz->quizMode(), quiz::QuizMode::Reviewing);
    ASSERT_EQ(progress().questionNumber, 6);
    const size_t from = drawn.size();
    repaint();
    EXPECT_FALSE(printed(quiz::figure_texts::kSpeedLines[2].toString(), from));
    EXPECT_FALSE(printed(quiz::figure_texts::kSpeedDataLabel.toString(), from));
    EXPECT_FALSE(quiz->columnBar->visible());
    EXPECT_FALSE(quiz->helpButton->visible());
    EXPECT_EQ(quiz->firstAnswerOption->left(), 4920);
    EXPECT_EQ(quiz->nextButton->top(), 2880);
}

// The table questions draw their table with the frame while asked; their
// review, reached after a wrong answer, has the standard frame without it,
// on arrival and on a repaint.
TEST_F(FigureQuestionsTest, TheReviewOfAWrongTableQuestionHasItsFrameWithoutTheTable)
{
    const struct {
        int topic;
        int wrong;
        std::vector<int> askedTables; // the questions whose frame drew the table, in order
    } cases[] = {{2, 6, {6}}, {11, 7, {7}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.topic);
        std::vector<int> tables;
        const quiz::TopicProcedures own = quiz::QuizScreen::topicTable()[c.topic];
        quiz->setTopicProcedures(
            state::quizTopicAt(c.topic), {own.questionPage, own.explanation, [&tables, own](quiz::QuizScreen& f) {
                                              tables.push_back(f.questionNumber());
                                              own.frameTable(f);
                                          }});
        handOver(c.topic);
        QString answers = content::answerKey(c.topic).toString();
        answers[c.wrong - 1] = answers[c.wrong - 1] == u'A' ? u'B' : u'A';
        dialogs.answer(platform::MsgBox::Ok); // the grade
        answerUpTo(10, answers);
        testing_support::settle();
        ASSERT_EQ(quiz->quizMode(), quiz::QuizMode::Reviewing);
        ASSERT_EQ(progress().questionNumber, c.wrong);
        EXPECT_EQ(tables, c.askedTables);
        tables.clear();
        const size_t from = drawn.size();
        repaint();
        EXPECT_TRUE(tables.empty());
        const bool standardFrame = std::any_of(drawn.begin() + from, drawn.end(), [](const ui::DrawRecord& r) {
            return r.kind == ui::DrawRecord::Line && r.y1 == 850 && r.y2 == 850 && r.x2 == 9600 && r.width == 3;
        });
        EXPECT_TRUE(standardFrame);
        click(quiz->nextButton); // past the only wrong answer: the end
        EXPECT_FALSE(quiz->shown());
        EXPECT_TRUE(tables.empty());
    }
}

// The bank lines of the cutting-speed and Vdn table questions are the
// teacher's question detail's: wider than the question area, they never
// reach the pupil's screen, asked or reviewed. The page prints its own lines
// beside the table or the diagram, the review the explanation's reprint. The
// plain question before them prints its bank line in the question area.
TEST_F(FigureQuestionsTest, TableQuestionsNeverPrintTheirBankLines)
{
    const struct {
        int topic;
        int firstTable;
    } cases[] = {{2, 6}, {3, 7}};
    for (const auto& k : cases) {
        SCOPED_TRACE(k.topic);
        const size_t from = drawn.size();
        handOver(k.topic);
        QString answers = content::answerKey(k.topic).toString();
        for (int n = k.firstTable - 1; n <= 10; ++n)
            answers[n - 1] = answers[n - 1] == u'A' ? u'B' : u'A';
        dialogs.answer(platform::MsgBox::Ok); // the grade
        answerUpTo(10, answers);
        testing_support::settle();
        ASSERT_EQ(quiz->quizMode(), quiz::QuizMode::Reviewing);
        int reviewed = 0;
        while (quiz->shown() && reviewed++ <= 10) {
            repaint();
            click(quiz->nextButton);
        }
        EXPECT_FALSE(quiz->shown());
        for (int n = k.firstTable; n <= 10; ++n)
            for (QStringView line : content::fetchQuestion(k.topic, n).lines)
                if (!line.isEmpty()) {
                    SCOPED_TRACE(line.toString().toStdString());
                    EXPECT_FALSE(printed(line.toString(), from));
                }
        const auto plain = printed(content::fetchQuestion(k.topic, k.firstTable - 1).lines[0].toString(), from);
        ASSERT_TRUE(plain);
        EXPECT_EQ(plain->x, 200);
    }
}

// Moving a bar in another topic changes nothing on screen and nothing stored.
TEST_F(FigureQuestionsTest, BarsOfOtherTopicsDoNothing)
{
    handOver(6);
    const QImage before = quiz->canvas().display();
    const int h = quiz->lastColumnValue();
    quiz->columnBar->movedByUser(2);
    quiz->rowBar->movedByUser(4);
    testing_support::settle();
    EXPECT_EQ(quiz->canvas().display(), before);
    EXPECT_EQ(quiz->lastColumnValue(), h);
}

// Each figure question's right answer, read from the figure's own data.
TEST(FigureAnswers, TheKeyAnswersAreWhatTheFiguresShow)
{
    auto keyed = [](int topic, int question) {
        const content::QuizQuestion q = content::fetchQuestion(topic, question);
        const QChar letter = content::answerKey(topic)[question - 1];
        return (letter == u'A' ? q.answerA : letter == u'B' ? q.answerB : q.answerC).toString().trimmed();
    };
    auto leadingNumber = [](const QString& s) { return s.section(u' ', 0, 0).toInt(); };

    // Cutting speed: the turning table's cell of material line and column.
    const struct {
        int question;
        int line;
        int column;
        int speed;
    } speeds[] = {{6, 12, 2, 175}, {7, 2, 1, 35}, {8, 8, 2, 40}, {9, 14, 2, 1000}, {10, 1, 0, 30}};
    for (const auto& s : speeds) {
        SCOPED_TRACE(s.question);
        const auto cells = content::speedCells(content::SpeedKind::Turning, s.line);
        ASSERT_EQ(cells.size(), 4u);
        EXPECT_EQ(cells[s.column].text.trimmed().toInt(), s.speed);
        EXPECT_EQ(leadingNumber(keyed(2, s.question)), s.speed);
    }

    // Vdn: the largest spindle line at or below 1000 V / (pi D).
    const struct {
        int question;
        double diameter;
        double speed;
    } vdn[] = {{7, 60, 20}, {8, 25, 100}, {9, 22, 15}, {10, 30, 55}};
    for (const auto& v : vdn) {
        SCOPED_TRACE(v.question);
        const double n = 1000 * v.speed / (std::numbers::pi * v.diameter);
        int best = 0;
        for (const auto& line : content::spindleLines())
            if (line.rpm <= n && line.rpm > best)
                best = line.rpm;
        EXPECT_EQ(leadingNumber(keyed(3, v.question)), best);
    }

    // ISO fits: nominal size plus the deviations of the table's cell.
    const auto rows = content::isoRows(content::IsoHalf::Holes);
    const struct {
        int question;
        int nominal;
        int row;
        int column;
    } iso[] = {{7, 25, 3, 4}, {8, 30, 3, 1}, {10, 120, 8, 2}};
    for (const auto& i : iso) {
        SCOPED_TRACE(i.question);
        const content::Deviation d = rows[i.row].fits[i.column];
        auto limit = [&](QStringView micrometres) {
            return QString::number(i.nominal + micrometres.trimmed().toInt() / 1000.0, 'f', 3).replace(u'.', u',');
        };
        EXPECT_EQ(keyed(11, i.question), limit(d.upper) + QStringLiteral(" en ") + limit(d.lower));
    }
}

// Where a value stands on one of the Vdn diagram's axes: between the two
// marks around it, on the logarithmic scale the axes are drawn to.
double onAxis(std::span<const content::AxisMark> marks, double value)
{
    const content::AxisMark* below = nullptr;
    const content::AxisMark* above = nullptr;
    for (const content::AxisMark& m : marks) {
        if (m.label.isEmpty() || m.value <= 0)
            continue;
        if (m.value <= value && (!below || m.value > below->value))
            below = &m;
        if (m.value >= value && (!above || m.value < above->value))
            above = &m;
    }
    if (!below || !above)
        return std::nan("");
    if (below == above)
        return below->line;
    const double t = std::log(value / below->value) / std::log(double(above->value) / below->value);
    return below->line + t * (above->line - below->line);
}

// The spindle speed the diagram gives for a diameter and a cutting speed:
// from the crossing of the two lines down to the first slanted line (the
// lesson's reading), or, read the wrong way, up to the first one above.
int diagramReading(double diameter, double speed, bool upwards)
{
    const double crossing = onAxis(content::diameterMarks(), diameter) + onAxis(content::speedMarks(), speed); // x + y
    const content::SpindleLine* found = nullptr;
    for (const content::SpindleLine& line : content::spindleLines()) {
        const bool onItsSide = upwards ? line.sum < crossing : line.sum >= crossing;
        if (onItsSide && (!found || std::abs(line.sum - crossing) < std::abs(found->sum - crossing)))
            found = &line;
    }
    return found ? found->rpm : 0;
}

// Each answer of the Vdn figure questions is a reading of the diagram: the
// right one the lesson's (the largest line at or below n = 1000 v / (pi d),
// as the diagram shows it), each wrong one the mistake its explanation names,
// diameter and speed swapped or the line above the crossing taken, so that
// no answer is a mistake that no explanation talks about.
TEST(FigureAnswers, EveryVdnAnswerIsTheReadingItsExplanationNames)
{
    const content::TopicExplanations* explanations = content::topicExplanations(state::QuizTopic::VdnDiagram);
    ASSERT_TRUE(explanations);
    const QRegularExpression number(QStringLiteral("=\\s*(\\d+)"));
    for (int question = 7; question <= 10; ++question) {
        SCOPED_TRACE(question);
        // The data as the pupil reads them beside the diagram.
        const auto data = quiz::figure_texts::vdnData(question);
        const double diameter = number.match(data[0]).captured(1).toDouble();
        const double speed = number.match(data[1]).captured(1).toDouble();
        ASSERT_GT(diameter, 0);
        ASSERT_GT(speed, 0);

        int lessonReading = 0;
        for (const content::SpindleLine& line : content::spindleLines())
            if (line.rpm <= 1000 * speed / (std::numbers::pi * diameter) && line.rpm > lessonReading)
                lessonReading = line.rpm;
        EXPECT_EQ(diagramReading(diameter, speed, false), lessonReading);

        const content::QuizQuestion q = content::fetchQuestion(3, question);
        const QStringView answers[3] = {q.answerA, q.answerB, q.answerC};
        for (int i = 0; i < 3; ++i) {
            SCOPED_TRACE(i);
            const content::AnswerBlock& block = explanations->questions[question - 1].blocks[i];
            QString why;
            for (const content::ExplanationLine& line : block.lines)
                why += line.text.toString() + u' ';
            const bool swapped = why.contains(QStringLiteral("verwisseld"));
            const bool upwards = why.contains(QStringLiteral("beneden"));
            if (!block.right && !swapped && !upwards) {
                ADD_FAILURE() << "the explanation names no reading: " << why.toStdString();
                continue;
            }
            const int expected
                = swapped ? diagramReading(speed, diameter, upwards) : diagramReading(diameter, speed, upwards);
            EXPECT_EQ(answers[i].toString().trimmed().section(u' ', 0, 0).toInt(), expected) << why.toStdString();
        }
    }
}

} // namespace
} // namespace quiz_test
