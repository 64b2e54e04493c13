// A pupil at the figure questions with the mouse: in the cutting-speed quiz
// the arrows and the track of both bars move the highlights until they cross
// at the asked speed; in the Vdn quiz the two lines follow the bars. The
// bars get real mouse presses at the places the window style draws their
// arrows and tracks, so the walk runs on any display (also under Xvfb).
#include "content/speed_tables.h"
#include "quiz/quiz_figures.h"
#include "quiz_fixture.h"
#include "state/session.h"

#include <QApplication>
#include <QMouseEvent>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>

namespace quiz_test {
namespace {

enum class Part { Add, Sub, PageAdd };

class FigureWalkthroughTest : public QuizTest {
protected:
    void answerRightUpTo(int last)
    {
        const QStringView key = content::answerKey(progress().quizTopic);
        while (quiz->quizMode() == quiz::QuizMode::Asking && progress().questionNumber >= 1
            && progress().questionNumber <= last)
            answerBank(key[progress().questionNumber - 1]);
    }

    // A press and release of the left button on a part of the bar, where
    // the style puts it; in the track, past the thumb.
    static void press(ui::ScrollBar* control, Part part)
    {
        const QStyle::SubControl sc = part == Part::Add ? QStyle::SC_ScrollBarAddLine
            : part == Part::Sub                         ? QStyle::SC_ScrollBarSubLine
                                                        : QStyle::SC_ScrollBarAddPage;
        const QRect r = testing_support::scrollBarPart(control, sc);
        ASSERT_TRUE(r.isValid());
        testing_support::pressScrollBar(
            control, part == Part::PageAdd ? QPointF(r.bottomRight() - QPoint(1, 1)) : QPointF(r.center()));
    }
};

TEST_F(FigureWalkthroughTest, ThePupilFindsTheSpeedWhereTheHighlightsCross)
{
    state::session().subject = state::Subject::Turning;
    handOver(2);
    answerRightUpTo(5);
    ASSERT_EQ(progress().questionNumber, 6); // bronze, carbide, roughing
    ASSERT_TRUE(quiz->columnBar->visible() && quiz->rowBar->visible());
    ASSERT_EQ(quiz->columnBar->value(), 0);
    ASSERT_EQ(quiz->rowBar->value(), 0);

    // Two arrow clicks to the carbide roughing column; two track clicks and
    // an arrow down to the bronze line.
    press(quiz->columnBar, Part::Add);
    press(quiz->columnBar, Part::Add);
    press(quiz->rowBar, Part::PageAdd);
    press(quiz->rowBar, Part::PageAdd);
    press(quiz->rowBar, Part::Add);
    EXPECT_EQ(quiz->columnBar->value(), 2);
    EXPECT_EQ(quiz->rowBar->value(), 11);
    EXPECT_EQ(quiz->lastColumnValue(), 2);
    EXPECT_EQ(quiz->lastRowValue(), 11);

    // Where they cross stands the bronze line's carbide roughing speed.
    const QRectF crossing = quiz::speedColumnBox(2).intersected(quiz::speedRowBox(11));
    const auto bronze = content::tableLines()[12];
    EXPECT_EQ(bronze.text, u"Brons");
    EXPECT_EQ(content::speedCells(content::SpeedKind::Turning, 12)[2].text.trimmed(), u"175");
    EXPECT_TRUE(crossing.contains(QPointF(crossing.center().x(), content::lineY(12) + 100)));

    // Outside the crossing each highlight shows inverted against the grey
    // table; in the crossing the two inversions cancel.
    const auto& c = quiz->canvas();
    const QColor grey = ui::colour(ui::Palette::lightGrey);
    const QColor inverted = QColor(255 - grey.red(), 255 - grey.green(), 255 - grey.blue());
    EXPECT_EQ(c.pixel(ui::px(300), ui::px(content::lineY(12) + 50)), inverted); // row, left of the columns
    EXPECT_EQ(c.pixel(ui::px(3550), ui::px(1050)), inverted); // column, above the rows
    EXPECT_EQ(c.pixel(ui::px(1000), ui::px(content::lineY(5) + 50)), grey); // neither

    // The right answer reads 175 m/min.
    EXPECT_EQ(content::answerKey(2)[5], u'B');
    EXPECT_EQ(content::fetchQuestion(2, 6).answerB.trimmed(), u"175 m/min.");
}

TEST_F(FigureWalkthroughTest, TheVdnLinesFollowTheBars)
{
    handOver(3);
    answerRightUpTo(6);
    ASSERT_EQ(progress().questionNumber, 7);
    ASSERT_TRUE(quiz->questionPicture->visible() && quiz->diameterLine->visible());

    press(quiz->columnBar, Part::Add);
    EXPECT_EQ(quiz->diameterLine->left(), 1015);
    press(quiz->columnBar, Part::PageAdd);
    EXPECT_EQ(quiz->diameterLine->left(), 1165);
    press(quiz->rowBar, Part::PageAdd);
    EXPECT_EQ(quiz->questionPicture->top(), 1150);
    press(quiz->rowBar, Part::Sub);
    EXPECT_EQ(quiz->questionPicture->top(), 1135);
    EXPECT_EQ(quiz->questionPicture->left(), 500);
    EXPECT_EQ(quiz->diameterLine->top(), 500);
    // The lines stand over the diagram.
    const QWidget* diagram = quiz->diagramBox->widget();
    const QObjectList& siblings = diagram->parentWidget()->children();
    EXPECT_GT(siblings.indexOf(quiz->questionPicture->widget()), siblings.indexOf(diagram));
    EXPECT_GT(siblings.indexOf(quiz->diameterLine->widget()), siblings.indexOf(diagram));
}

} // namespace
} // namespace quiz_test
