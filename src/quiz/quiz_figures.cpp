#include "quiz/quiz_figures.h"

#include "content/page_tables.h"
#include "content/question_bank.h"
#include "content/speed_tables.h"
#include "content/table_bars.h"
#include "content/vdn_diagram.h"
#include "quiz/explanations.h"
#include "quiz/figure_texts.h"
#include "quiz/question_page_texts.h"
#include "quiz/question_pages.h"
#include "quiz/quiz_screen.h"
#include "state/session.h"
#include "ui/canvas.h"
#include "ui/controls.h"
#include "ui/dispatcher.h"
#include "ui/palette.h"

namespace quiz {

using ui::colour;
using ui::Palette;

void QuizHexBoltTable(QuizScreen& f)
{
    content::BoltTableOptions options;
    options.panel = false; // on the quiz screen's own background
    options.letterInk = 12;
    content::drawBoltTable(f.canvas(), content::BoltTable::HexBolts, options);
}

void QuizSpeedTable(QuizScreen& f)
{
    content::SpeedTableOptions options;
    options.subject = state::session().subject;
    options.darkEdge = false; // the quiz frame's own line stands there
    content::TurnMillSpeedTable(f.canvas(), options);
}

void QuizIsoFitsTable(QuizScreen& f)
{
    content::IsoTableOptions options;
    options.half = content::IsoHalf::Holes;
    options.switchFrame = false; // the quiz has no shafts/holes buttons
    content::drawIsoFitsTable(f.canvas(), options);
}

void QuizVdnDiagram(QuizScreen& f) { content::VdnDiagram(f.diagramBox->canvas()); }

namespace {

// Each dimension of the workpiece sketch: two extension lines, the
// dimension line and four arrow-head strokes.
struct Stroke {
    double x1, y1, x2, y2;
};
constexpr Stroke kSketchDimensions[] = {
    // diameter 40
    {270, 300, 600, 300},
    {270, 1500, 600, 1500},
    {300, 300, 300, 1500},
    {300, 300, 255, 500},
    {300, 300, 345, 500},
    {300, 1500, 255, 1300},
    {300, 1500, 345, 1300},
    // diameter 10
    {2550, 750, 2880, 750},
    {2550, 1050, 2880, 1050},
    {2850, 500, 2850, 1300},
    {2850, 800, 2805, 600},
    {2850, 800, 2895, 600},
    {2850, 1050, 2805, 1250},
    {2850, 1050, 2895, 1250},
    // diameter 30
    {1950, 450, 3225, 450},
    {1950, 1350, 3225, 1350},
    {3180, 450, 3180, 1350},
    {3180, 450, 3135, 650},
    {3180, 450, 3225, 650},
    {3180, 1350, 3135, 1150},
    {3180, 1350, 3225, 1150},
};

// Three steps at 30 twips to the millimetre: 40, 30 and 10 across, and the
// centre line.
void drawSketchSteps(ui::Canvas& c)
{
    const QColor black = colour(Palette::black);
    c.setDrawWidth(3);
    c.line(600, 300, 1350, 1500, black, ui::BoxKind::Box);
    c.line(1350, 450, 1950, 1350, black, ui::BoxKind::Box);
    c.line(1950, 750, 2550, 1050, black, ui::BoxKind::Box);
    c.setDrawWidth(1);
    c.setDrawStyle(3); // dash-dot
    c.line(540, 900, 2610, 900, black);
    c.setDrawStyle(0);
}

// The dimensions in light red and their figures.
void drawSketchDimensions(ui::Canvas& c)
{
    const QColor red = colour(Palette::lightRed);
    for (const Stroke& s : kSketchDimensions)
        c.line(s.x1, s.y1, s.x2, s.y2, red);

    c.setForeColor(red);
    c.setFontSize(10);
    const struct {
        double x, y;
        QStringView text;
    } figures[] = {
        {0, 800, figure_texts::kSketch40},
        {2850, 800, figure_texts::kSketch10},
        {3210, 800, figure_texts::kSketch30},
    };
    for (const auto& figure : figures) {
        c.setCurrentX(figure.x);
        c.setCurrentY(figure.y);
        c.print(figure.text.toString());
    }
}

} // namespace

void QuizWorkpieceSketch(QuizScreen& f)
{
    ui::PictureBox* box = f.sketchBox;
    box->canvas().setBackColor(colour(Palette::white));
    box->cls();
    box->move(500, 3500, 4000, 2100);
    auto& c = box->canvas();
    c.setAutoRedraw(true);
    drawSketchSteps(c);
    drawSketchDimensions(c);
}

QRectF speedColumnBox(int n) { return content::columnBar(n); }

QRectF speedRowBox(int n) { return QRectF(QPointF(60, 1710 + 345.0 * n), QPointF(5000, 2025 + 345.0 * n)); }

QRectF isoColumnBox(int n) { return content::isoColumnBand(n); }

QRectF isoRowBox(int n) { return content::isoRowBand(n); }

void toggleBox(ui::Canvas& c, const QRectF& box) { content::xorBar(c, box); }

namespace {

constexpr double kOptionTops[3] = {3700, 4300, 4900};
constexpr double kFigureButtonTop = 5880;

void blankPanel(ui::Canvas& c, double left)
{
    c.line(left, 0, 9600, 670, colour(Palette::white), ui::BoxKind::BoxFilled);
    c.line(left, 730, 9600, 3570, colour(Palette::white), ui::BoxKind::BoxFilled);
}

void placeOptions(QuizScreen& f, double left)
{
    ui::OptionButton* options[3] = {f.firstAnswerOption, f.secondAnswerOption, f.thirdAnswerOption};
    for (int i = 0; i < 3; ++i)
        options[i]->move(left, kOptionTops[i]);
}

void printHeading(QuizScreen& f, double x, double y)
{
    auto& c = f.canvas();
    c.setForeColor(colour(Palette::lightBlue));
    c.setFontSize(18);
    c.setCurrentX(x);
    c.setCurrentY(y);
    c.print(questionHeading(f.questionNumber()));
}

enum class TableTopic { Speed, Iso };

// A table question: the figure stands on the left, drawn by the frame; the
// first drawing of the first figure question moves the answers and buttons
// to the right, and the repaint that the move causes draws the table.
void tableQuestion(QuizScreen& f, TableTopic topic)
{
    if (f.quizMode() != QuizMode::Asking)
        return; // the explanation prints the question in the review
    auto& c = f.canvas();
    blankPanel(c, 5160);
    const int first = topic == TableTopic::Speed ? 6 : 7;
    if (f.questionNumber() == first && f.drawnQuestion() != first) {
        f.columnBar->setVisible(true);
        f.rowBar->setVisible(true);
        placeOptions(f, 5500);
        f.nextButton->setTop(kFigureButtonTop);
        f.helpButton->setTop(kFigureButtonTop);
        f.helpButton->setVisible(topic == TableTopic::Speed);
        // The table comes with the repaint that these moves cause; a quiz
        // that ended without its review left them in place, and then the
        // repaint is asked for here.
        f.refresh();
    }
    printHeading(f, 5200, 200);
    f.SetQuestionTextStyle();
    if (topic == TableTopic::Speed) {
        c.setCurrentY(800);
        for (QStringView line : figure_texts::kSpeedLines) {
            c.setCurrentX(5200);
            c.print(line.toString());
        }
        c.setCurrentX(5200);
        c.setCurrentY(c.currentY() + 300);
        c.printOn(figure_texts::kSpeedDataLabel.toString());
        c.setForeColor(colour(Palette::black));
        for (const content::ExplanationLine& line : figure_texts::speedData(f.questionNumber())) {
            c.setCurrentX(6700);
            printSquaredLine(c, line, 12);
        }
    } else {
        for (QStringView line : figure_texts::isoLines(f.questionNumber())) {
            c.setCurrentX(5200);
            c.print(line.toString());
        }
    }
}

void vdnQuestion(QuizScreen& f)
{
    if (f.quizMode() != QuizMode::Asking)
        return;
    auto& c = f.canvas();
    blankPanel(c, 6430);
    c.setDrawWidth(1);
    c.setForeColor(colour(Palette::lightBlue));
    if (f.questionNumber() == 7 && f.drawnQuestion() != 7) {
        c.cls();
        placeOptions(f, 6800);
        f.sketchBox->setVisible(false);
        for (ui::PictureBox* p : {f.questionPicture, f.diameterLine, f.diagramBox})
            p->setVisible(true);
        f.rowBar->setVisible(true);
        f.columnBar->setVisible(true);
        f.nextButton->setTop(kFigureButtonTop);
        f.helpButton->setVisible(false);
        QuizVdnDiagram(f);
        f.questionPicture->cls();
        f.diameterLine->cls();
        const QColor black = colour(Palette::black);
        c.setDrawWidth(3);
        c.line(6400, 0, 6400, 7500, black);
        for (double y : {700, 3600, 4200, 4800})
            c.line(6400, y, 9600, y, black);
        c.line(6430, 5400, 9600, 5400, black);
        c.setDrawWidth(1);
    }
    printHeading(f, 6500, 100);
    f.SetQuestionTextStyle();
    for (QStringView line : figure_texts::kVdnLines) {
        c.setCurrentX(6500);
        c.print(line.toString());
    }
    c.setForeColor(colour(Palette::black));
    c.setCurrentX(6500);
    c.setCurrentY(c.currentY() + 150);
    for (QStringView line : figure_texts::vdnData(f.questionNumber())) {
        c.setCurrentX(6500);
        c.print(line.toString());
    }
}

// Beside every Vdn page, asked or reviewed: the sketch with question 3 and
// never with another, and the figure put away past the tenth question.
// Only a change of visibility brings a repaint to skip.
void vdnBeside(QuizScreen& f)
{
    const int number = f.questionNumber();
    if (number == state::kQuestionsPerQuiz + 1) {
        for (ui::PictureBox* p : {f.questionPicture, f.diameterLine, f.diagramBox, f.sketchBox})
            p->setVisible(false);
        return;
    }
    if (number == 3) {
        if (!f.sketchBox->visible())
            ui::skipNextRepaint(f);
        QuizWorkpieceSketch(f);
        f.sketchBox->setVisible(true);
        return;
    }
    if (f.sketchBox->visible()) {
        ui::skipNextRepaint(f);
        f.sketchBox->setVisible(false);
    }
}

} // namespace

FigureHooks speedFigures()
{
    FigureHooks hooks;
    hooks.figureQuestion = [](QuizScreen& f) { tableQuestion(f, TableTopic::Speed); };
    return hooks;
}

FigureHooks isoFigures()
{
    FigureHooks hooks;
    hooks.figureQuestion = [](QuizScreen& f) { tableQuestion(f, TableTopic::Iso); };
    return hooks;
}

FigureHooks vdnFigures()
{
    FigureHooks hooks;
    hooks.figureQuestion = vdnQuestion;
    hooks.withQuestion = vdnBeside;
    return hooks;
}

} // namespace quiz
