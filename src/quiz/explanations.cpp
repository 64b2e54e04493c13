#include "quiz/explanations.h"

#include "content/question_bank.h"
#include "platform/number_text.h"
#include "quiz/explanation_texts.h"
#include "ui/canvas.h"
#include "ui/controls.h"
#include "ui/dispatcher.h"
#include "ui/palette.h"

using ui::colour;
using ui::Palette;

namespace quiz {

namespace {

constexpr double kTextX = 5000;
constexpr double kPictureTop = 3500;
constexpr double kBlockGap = 100;
constexpr double kRaise = 45;
constexpr double kTextSize = 10;

double printLine(ui::Canvas& c, const content::ExplanationLine& line) { return printSquaredLine(c, line, kTextSize); }

void drawPanel(ui::Canvas& c)
{
    c.setDrawWidth(1);
    c.line(4645, 3790, 9590, 7190, colour(Palette::lightGrey), ui::BoxKind::BoxFilled);
    c.line(4585, 2650, 4615, 7600, colour(Palette::black), ui::BoxKind::BoxFilled);
    c.line(4585, 3730, 9700, 3760, colour(Palette::black), ui::BoxKind::BoxFilled);
    // The sunken frame as one path: light from the lower right, dark above
    // and to the left.
    c.line(9490, 3890, 9490, 7090, colour(Palette::white));
    c.lineTo(4745, 7090, colour(Palette::white));
    c.lineTo(4745, 3890, colour(Palette::black));
    c.lineTo(9490, 3890, colour(Palette::black));
}

void blankQuestionArea(ui::Canvas& c)
{
    c.setDrawWidth(1);
    c.line(0, 200, 2570, 820, colour(Palette::white), ui::BoxKind::BoxFilled);
    c.line(0, 885, 4570, 2500, colour(Palette::white), ui::BoxKind::BoxFilled);
}

// The bank's effect on the screen's question, as the question page
// would load them.
void loadBankQuestion(QuizScreen& screen, state::QuizTopic topic, int number)
{
    screen.setQuestion(content::fetchQuestion(topic, number));
}

void printAtLeft(ui::Canvas& c, QStringView line)
{
    c.setCurrentX(200);
    c.print(line.toString());
}

void reprintQuestion(
    QuizScreen& screen, const content::TopicExplanations& t, const content::QuestionExplanation& e, int number)
{
    ui::Canvas& c = screen.canvas();
    c.setForeColor(colour(Palette::lightBlue));
    c.setFontSize(18);
    c.setCurrentX(300);
    c.setCurrentY(200);
    c.printOn(texts::kQuestionWord.toString() + platform::printedNumber(number));
    c.setForeColor(colour(Palette::black));
    c.setFontSize(12);
    c.setCurrentX(4000);
    c.setCurrentY(300);
    c.print(texts::kReviewTitle.toString());
    screen.SetQuestionTextStyle();
    switch (t.reprint) {
    case content::Reprint::SpeedTable:
        c.setCurrentY(1200);
        for (QStringView line : e.reprint)
            printAtLeft(c, line);
        break;
    case content::Reprint::VdnDiagram:
        c.setCurrentY(1000);
        for (QStringView line : texts::kVdnReprint)
            printAtLeft(c, line);
        c.setCurrentY(c.currentY() + kBlockGap);
        for (QStringView line : e.reprint)
            if (!line.isNull())
                printAtLeft(c, line);
        break;
    case content::Reprint::IsoFitsBank: {
        printAtLeft(c, screen.question().lines[0]);
        printAtLeft(c, screen.question().lines[1]);
        break;
    }
    case content::Reprint::None:
        break;
    }
}

} // namespace

bool PictureBoxSlot::visible() const { return box_.visible(); }
void PictureBoxSlot::hide() { box_.setVisible(false); }
void PictureBoxSlot::load(QStringView file) { box_.loadPicture(file.toString()); }
void PictureBoxSlot::place(double left, double top) { box_.move(left, top); }
void PictureBoxSlot::setWidth(double width) { box_.setWidth(width); }
void PictureBoxSlot::show() { box_.setVisible(true); }

namespace {

// "Gegeven antwoord:" and the letter given for the question.
void printGivenAnswer(ui::Canvas& c, const QString& given, int number)
{
    c.setFontSize(12);
    c.setForeColor(colour(Palette::black));
    c.setCurrentX(kTextX);
    c.setCurrentY(4000);
    c.printOn(texts::kGivenAnswer.toString());
    c.print(number >= 1 && number <= given.size() ? QString(given[number - 1]) : QString());
    c.setFontSize(kTextSize);
}

// The question's explanation picture, loaded and placed, then shown
// without a repaint of the screen.
void showPicture(ui::Screen& screen, PictureSlot& picture, const content::ExplanationPicture& shown)
{
    picture.load(shown.file);
    picture.place(shown.left, kPictureTop);
    if (shown.width > 0)
        picture.setWidth(shown.width);
    ui::skipNextRepaint(screen);
    picture.show();
}

// Per answer the verdict, blue when right and light red when wrong, and its
// explanation lines in black.
void printAnswerBlocks(ui::Canvas& c, const content::QuestionExplanation& e)
{
    double raised = 0;
    for (int answer = 0; answer < 3; ++answer) {
        const content::AnswerBlock& b = e.blocks[answer];
        c.setCurrentY(c.currentY() + raised + kBlockGap);
        raised = 0;
        c.setCurrentX(kTextX);
        c.setForeColor(colour(b.right ? Palette::blue : Palette::lightRed));
        c.print(verdictText(answer, b.right).toString());
        c.setForeColor(colour(Palette::black));
        for (const content::ExplanationLine& line : b.lines) {
            if (!line.used())
                continue;
            if (raised > 0) {
                c.setCurrentY(c.currentY() + raised);
                raised = 0;
            }
            c.setCurrentX(kTextX);
            raised = printLine(c, line);
        }
    }
}

} // namespace

double printSquaredLine(ui::Canvas& c, const content::ExplanationLine& line, double textSize)
{
    if (line.raisedSize == 0) {
        c.print(line.text.toString());
        return 0;
    }
    c.printOn(line.text.toString());
    c.setCurrentY(c.currentY() - kRaise);
    const bool resized = line.raisedSize != textSize;
    if (resized)
        c.setFontSize(line.raisedSize);
    if (line.after.isEmpty()) {
        c.print(QStringLiteral("2"));
        if (resized)
            c.setFontSize(textSize);
        return kRaise;
    }
    c.printOn(QStringLiteral("2"));
    c.setCurrentY(c.currentY() + kRaise);
    if (resized)
        c.setFontSize(textSize);
    c.print(line.after.toString());
    return 0;
}

void drawExplanation(QuizScreen& screen, state::QuizTopic topic, PictureSlot& picture)
{
    const int number = screen.questionNumber();
    const bool newQuestion = screen.drawnQuestion() != number;
    const bool inRange = number >= 1 && number <= state::kQuestionsPerQuiz;
    const content::TopicExplanations* t = content::topicExplanations(topic);
    const bool reprinted = t && inRange && t->reprint != content::Reprint::None && number >= t->firstReprinted;
    ui::Canvas& c = screen.canvas();

    // The picture of the previous question goes before anything is drawn.
    if (picture.visible() && newQuestion) {
        ui::skipNextRepaint(screen);
        picture.hide();
    }
    if (reprinted) {
        // The question page prints nothing for these questions in the
        // review; the reprint below needs the bank's lines now.
        if (t->reprint == content::Reprint::IsoFitsBank)
            loadBankQuestion(screen, topic, number);
        blankQuestionArea(c);
    }
    drawPanel(c);

    printGivenAnswer(c, screen.givenAnswers(), number);
    if (!t || !inRange)
        return;

    const content::QuestionExplanation& e = t->questions[number - 1];
    if (!e.picture.file.isNull() && newQuestion)
        showPicture(screen, picture, e.picture);
    printAnswerBlocks(c, e);
    if (reprinted)
        reprintQuestion(screen, *t, e, number);
}

TopicTable withExplanations(TopicTable table)
{
    for (const state::QuizTopic topic : state::allQuizTopics()) {
        table[topic].explanation = [topic](QuizScreen& screen) {
            PictureBoxSlot slot(*screen.questionPicture);
            drawExplanation(screen, topic, slot);
        };
    }
    return table;
}

} // namespace quiz
