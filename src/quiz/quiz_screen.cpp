#include "quiz/quiz_screen.h"

#include "content/question_bank.h"
#include "platform/services.h"
#include "quiz/quiz_figures.h"
#include "quiz/quiz_texts.h"
#include "records/pupil_session.h"
#include "state/shared_texts.h"
#include "ui/controls.h"
#include "ui/dispatcher.h"
#include "ui/palette.h"

using ui::colour;
using ui::Palette;

namespace quiz {

namespace MsgBox = platform::MsgBox;

namespace {
constexpr double kOptionLeft = 4920;
constexpr double kOptionTops[3] = {960, 1560, 2160};
constexpr double kButtonTop = 2880;
using T = state::QuizTopic;
} // namespace

QuizScreen::QuizScreen()
    : ui::Screen(ui::ScreenId::Quiz)
    , topics_(topicTable())
{
    setWindowTitle(texts::kCaption.toString());
    canvas().setFontName(QStringLiteral("MS Sans Serif"));
    canvas().setFontBold(true);
    canvas().setFontSize(8.25);

    // The Vdn lines stand over the diagram, so the diagram and the sketch
    // come first. Pictures 2 to 4 are placed and shown only by the Vdn
    // questions.
    diagramBox = addPictureBox(QStringLiteral("Picture3"), 3600, 0, 255, 2055);
    sketchBox = addPictureBox(QStringLiteral("Picture4"), 4080, 0, 255, 2055);
    questionPicture = addPictureBox(QStringLiteral("Picture1"), 0, 120, 2055, 735);
    diameterLine = addPictureBox(QStringLiteral("Picture2"), 0, 1080, 2055, 735);
    for (ui::PictureBox* p : {diameterLine, diagramBox, sketchBox})
        p->setVisible(false);

    ui::OptionButton** options[3] = {&firstAnswerOption, &secondAnswerOption, &thirdAnswerOption};
    for (int i = 0; i < 3; ++i) {
        auto* o = addOption(QStringLiteral("Option%1").arg(i + 1), kOptionLeft, kOptionTops[i], 4575, 375);
        o->setFont(QStringLiteral("Arial"), 12, true);
        o->setForeColor(colour(Palette::blue));
        o->setTabIndex(i);
        o->onClick = [this] { onAnswerClicked(); };
        *options[i] = o;
    }
    nextButton = addButton(QStringLiteral("Command1"), 6480, kButtonTop, 2655, 615, texts::kNextQuestion.toString());
    nextButton->setFont(QStringLiteral("Arial"), 12, true);
    nextButton->setTabIndex(3);
    helpButton = addButton(QStringLiteral("Command2"), 5280, kButtonTop, 1215, 615, state::kHelpCaption.toString());
    helpButton->setFont(QStringLiteral("Arial"), 12, true);
    helpButton->setTabIndex(4);
    columnBar = addHScrollBar(QStringLiteral("HScroll1"), 7920, 6840, 1335, 255);
    columnBar->setMin(0);
    columnBar->setMax(3);
    rowBar = addVScrollBar(QStringLiteral("VScroll1"), 9240, 5880, 255, 1215);
    rowBar->setMin(0);
    rowBar->setMax(13);
    rowBar->setLargeChange(5);

    columnBar->onChange = [this] { onColumnBarChanged(); };
    rowBar->onChange = [this] { onRowBarChanged(); };
    onPaint = [this] { paint(); };
    nextButton->onClick = [this] { onNextClicked(); };
    helpButton->onClick = [this] { onHelpClicked(); };
}

void QuizScreen::setTopicProcedures(state::QuizTopic topic, TopicProcedures procedures)
{
    if (topic != T::None)
        topics_[topic] = std::move(procedures);
}

void QuizScreen::startQuiz(int topicNumber)
{
    // The stage's intents sit beside the keys and pass the topic's number.
    const state::QuizTopic topic = state::quizTopicAt(topicNumber);
    {
        // The ranges may move a value an earlier quiz left; its change
        // handler must not draw on the fresh screen. The figure questions
        // of these three topics use the scroll bars.
        ui::ScrollBar::QuietScope quiet {columnBar, rowBar};
        clearForQuiz(topic == T::IsoFits);
        if (topic == T::CuttingSpeed)
            setUpSpeedTableBars();
        else if (topic == T::VdnDiagram)
            setUpVdnFigure();
    }
    progress_.quizTopic = topic;
    progress_.questionNumber = 1;
}

void QuizScreen::clearForQuiz(bool keepBars)
{
    canvas().cls();
    questionPicture->setVisible(false);
    if (!keepBars) {
        columnBar->setVisible(false);
        rowBar->setVisible(false);
    } else {
        columnBar->setMin(0);
        columnBar->setMax(6);
        columnBar->setLargeChange(2);
        rowBar->setMin(0);
        rowBar->setMax(9);
        rowBar->setLargeChange(3);
    }
    for (ui::OptionButton* o : {firstAnswerOption, secondAnswerOption, thirdAnswerOption}) {
        o->setVisible(true);
        o->setValue(false);
    }
    nextButton->setVisible(true);
    helpButton->setVisible(false);
    // Nothing of an earlier quiz may reach this one's grading: its answers,
    // its orders, and a question that was drawn and would not load again.
    givenAnswers_.clear();
    progress_.answerOrders.fill(0);
    drawnQuestion_ = -1;
    progress_.mode = QuizMode::Asking;
}

void QuizScreen::setUpSpeedTableBars()
{
    columnBar->setMin(0);
    columnBar->setMax(3);
    columnBar->setSmallChange(1);
    columnBar->setLargeChange(1);
    rowBar->setMin(0);
    rowBar->setMax(13);
    rowBar->setSmallChange(1);
    rowBar->setLargeChange(5);
}

void QuizScreen::setUpVdnFigure()
{
    // A bar's value is the left edge of the diameter line and the top edge
    // of the speed line, over the diagram frame from 500 to 5900.
    for (ui::ScrollBar* bar : {rowBar, columnBar}) {
        bar->setLargeChange(150);
        bar->setMin(500);
        bar->setMax(5900);
        bar->setSmallChange(15);
        bar->setValue(1000);
    }
    struct Box {
        ui::PictureBox* box;
        double left, top, width, height;
        int back;
    };
    const Box boxes[] = {
        {questionPicture, 500, 1000, 5400, 30, 10}, // the speed line, light green
        {diameterLine, 1000, 500, 30, 5400, 14}, // the diameter line, yellow
    };
    for (const Box& b : boxes) {
        b.box->loadPicture(QString());
        b.box->canvas().setAutoRedraw(true);
        b.box->move(b.left, b.top, b.width, b.height);
        b.box->canvas().setBackColor(colour(Palette(b.back)));
        b.box->setVisible(false);
    }
    diagramBox->move(0, 0, 6350, 6400);
    diagramBox->canvas().setBackColor(colour(Palette::lightGrey));
    diagramBox->setVisible(false);
    diagramBox->canvas().setAutoRedraw(true);
}

// --- the scroll bars ---

// The cutting-speed table moves a highlight only when the value changed;
// the ISO table erases and draws again even at the same value, which leaves
// the screen as it was; the Vdn diagram moves its lines, which are boxes of
// their own over the diagram, and stores nothing.
void QuizScreen::onColumnBarChanged()
{
    const state::QuizTopic topic = quizTopic();
    const int value = columnBar->value();
    switch (topic) {
    case T::CuttingSpeed:
    case T::IsoFits:
        if (topic == T::IsoFits || value != lastColumnValue_) {
            toggleColumn(lastColumnValue_);
            toggleColumn(value);
        }
        lastColumnValue_ = value;
        break;
    case T::VdnDiagram:
        diameterLine->move(value, 500);
        break;
    default:
        break;
    }
}

void QuizScreen::onRowBarChanged()
{
    const state::QuizTopic topic = quizTopic();
    const int value = rowBar->value();
    switch (topic) {
    case T::CuttingSpeed:
    case T::IsoFits:
        if (topic == T::IsoFits || value != lastRowValue_) {
            toggleRow(lastRowValue_);
            toggleRow(value);
        }
        lastRowValue_ = value;
        if (topic == T::CuttingSpeed)
            canvas().setDrawWidth(1);
        break;
    case T::VdnDiagram:
        questionPicture->move(500, value);
        break;
    default:
        break;
    }
}

void QuizScreen::toggleColumn(int value)
{
    const bool iso = quizTopic() == T::IsoFits;
    toggleBox(canvas(), iso ? isoColumnBox(value) : speedColumnBox(value));
}

void QuizScreen::toggleRow(int value)
{
    const bool iso = quizTopic() == T::IsoFits;
    toggleBox(canvas(), iso ? isoRowBox(value) : speedRowBox(value));
}

// The table has just covered every earlier highlight. The ISO table takes
// its highlights from the bars as the speed table does: a value stored by
// another quiz (a speed row up to 13) would put a band below the table.
void QuizScreen::DrawInitialHighlight()
{
    toggleColumn(columnBar->value());
    toggleRow(rowBar->value());
    lastColumnValue_ = columnBar->value();
    lastRowValue_ = rowBar->value();
}

// The topic and the question number stay where the grading reads them.
state::QuizTopic QuizScreen::quizTopic() const { return progress_.quizTopic; }
int QuizScreen::questionNumber() const { return progress_.questionNumber; }

// --- paint and buttons ---

// A repaint draws the page in force again and decides nothing. While the
// grading runs (the result being stored, the grade message open) the screen
// only shows what it has.
void QuizScreen::paint()
{
    switch (progress_.mode) {
    case QuizMode::Asking:
        DrawQuizFrame(true);
        drawQuestionPage();
        break;
    case QuizMode::Reviewing:
        DrawQuizFrame(true);
        drawReviewPage();
        break;
    case QuizMode::Grading:
        break;
    }
}

void QuizScreen::onNextClicked()
{
    switch (progress_.mode) {
    case QuizMode::Asking:
        if (!firstAnswerOption->value() && !secondAnswerOption->value() && !thirdAnswerOption->value()) {
            platform::dialogs().msgBox(
                noAnswerMessage(state::kLineBreak), MsgBox::Exclamation, texts::kNoAnswerTitle.toString());
            return;
        }
        RecordAnswer();
        ++progress_.questionNumber;
        for (ui::OptionButton* o : {firstAnswerOption, secondAnswerOption, thirdAnswerOption})
            o->setValue(false);
        // Past the tenth the page still draws once (the heading of the
        // question past the last, the Vdn figure put away) before the grade.
        drawQuestionPage();
        if (progress_.questionNumber > state::kQuestionsPerQuiz)
            finishQuestions();
        break;
    case QuizMode::Reviewing:
        ++progress_.questionNumber;
        showNextWrongAnswer();
        break;
    case QuizMode::Grading:
        break;
    }
}

void QuizScreen::onHelpClicked()
{
    if (progress_.quizTopic != T::CuttingSpeed)
        return;
    if (const auto help = speedTableHelp(progress_.questionNumber, state::kLineBreak))
        platform::dialogs().msgBox(help->text, MsgBox::Information, help->title);
}

void QuizScreen::onAnswerClicked()
{
    if (progress_.mode != QuizMode::Reviewing)
        return; // the click only chose the option
    platform::dialogs().msgBox(reviewNotice(state::kLineBreak), MsgBox::OkOnly);
}

void QuizScreen::RecordAnswer()
{
    if (firstAnswerOption->value())
        givenAnswers_ += u'A';
    if (secondAnswerOption->value())
        givenAnswers_ += u'B';
    if (thirdAnswerOption->value())
        givenAnswers_ += u'C';
}

// --- the mode machine ---

// The tenth answer is in: grade, store once, then the review of the wrong
// answers; a quiz whose result was not stored ends without a review.
void QuizScreen::finishQuestions()
{
    progress_.mode = QuizMode::Grading;
    if (!GradeQuiz()) {
        endQuiz();
        return;
    }
    progress_.mode = QuizMode::Reviewing;
    layOutReview();
    progress_.questionNumber = 1;
    showNextWrongAnswer();
}

// From questionNumber on, past the rightly answered questions to the next
// wrong one and its page; past the tenth the quiz ends.
void QuizScreen::showNextWrongAnswer()
{
    progress_.questionNumber = nextWrongQuestion(progress_.questionNumber, givenAnswers_, answerKey_);
    if (progress_.questionNumber > state::kQuestionsPerQuiz) {
        endQuiz();
        return;
    }
    drawReviewPage();
}

const TopicProcedures* QuizScreen::procedures() const
{
    return progress_.quizTopic != state::QuizTopic::None ? &topics_[progress_.quizTopic] : nullptr;
}

void QuizScreen::drawQuestionPage()
{
    if (const auto* p = procedures(); p && p->questionPage)
        p->questionPage(*this);
}

// The review's frames carry no table: the explanation reprints what the
// question needs, the question page follows, then the key's answer is
// marked.
void QuizScreen::drawReviewPage()
{
    DrawQuizFrame(false);
    if (const auto* p = procedures()) {
        if (p->explanation)
            p->explanation(*this);
        if (p->questionPage)
            p->questionPage(*this);
    }
    markKeyAnswer();
}

void QuizScreen::layOutReview()
{
    questionPicture->loadPicture(QString());
    ui::OptionButton* options[3] = {firstAnswerOption, secondAnswerOption, thirdAnswerOption};
    for (int i = 0; i < 3; ++i)
        options[i]->move(kOptionLeft, kOptionTops[i]);
    nextButton->setTop(kButtonTop);
    helpButton->setTop(kButtonTop);
    nextButton->setCaption(texts::kOnward.toString());
    nextButton->setVisible(true);
    helpButton->setVisible(false);
    rowBar->setVisible(false);
    columnBar->setVisible(false);
}

// The right answer of the reviewed question stands out in light red.
void QuizScreen::markKeyAnswer()
{
    const int n = progress_.questionNumber;
    if (n < 1 || n > answerKey_.size())
        return;
    const int keyOption = answerKey_[n - 1].unicode() - u'A';
    if (keyOption < 0 || keyOption > 2)
        return;
    ui::OptionButton* options[3] = {firstAnswerOption, secondAnswerOption, thirdAnswerOption};
    for (int i = 0; i < 3; ++i)
        options[i]->setForeColor(colour(i == keyOption ? Palette::lightRed : Palette::blue));
}

void QuizScreen::endQuiz()
{
    canvas().cls();
    for (ui::OptionButton* o : {firstAnswerOption, secondAnswerOption, thirdAnswerOption}) {
        o->setForeColor(colour(Palette::blue));
        o->setVisible(false);
    }
    givenAnswers_.clear();
    progress_.mode = QuizMode::Asking;
    progress_.questionNumber = 0;
    drawnQuestion_ = -1;
    progress_.quizTopic = T::None;
    nextButton->setCaption(texts::kNextQuestion.toString());
    nextButton->setVisible(false);
    // The Vdn sketch never outlives its question.
    sketchBox->setVisible(false);
    hide();
}

// --- grading and the result write ---

bool QuizScreen::GradeQuiz()
{
    questionPicture->loadPicture(QString());
    questionPicture->setVisible(false);

    const state::QuizTopic topic = progress_.quizTopic;
    const QStringView key = content::answerKey(topic);
    const std::optional<Grade> grade = gradeAnswers(givenAnswers_, progress_.answerOrders, key);
    if (!grade) {
        // Not ten answers, each from a shown order: a result built from them
        // would stand against the wrong questions.
        platform::dialogs().msgBox(texts::kSomethingWrong.toString(), MsgBox::OkOnly);
        return false;
    }
    if (const records::StoreResult stored = records::PupilSession().storeLessonResult(topic, grade->result);
        stored != records::StoreResult::Written) {
        platform::dialogs().msgBox(notStoredText(stored), MsgBox::Exclamation);
        return false;
    }
    // From here on the review reads the bank's letters against the key.
    givenAnswers_ = grade->bankLetters;
    answerKey_ = key.toString();

    canvas().cls();
    platform::dialogs().msgBox(gradeMessage(grade->result.grade(), state::kLineBreak), MsgBox::OkOnly);
    return true;
}

// --- page frame and answers ---

void QuizScreen::DrawQuizFrame(bool withTable)
{
    auto& c = canvas();
    setMousePointer(PointerHourglass);
    for (ui::OptionButton* o : {firstAnswerOption, secondAnswerOption, thirdAnswerOption})
        o->setValue(false);
    const state::QuizTopic topic = progress_.quizTopic;
    const int question = progress_.questionNumber;
    const QuizFrame frame = frameFor(topic, question, progress_.mode);
    if (topic == T::VdnDiagram && question == 7 && progress_.mode == QuizMode::Asking) {
        // The speed and diameter lines start afresh on the diagram question.
        questionPicture->cls();
        diameterLine->cls();
    }
    c.setDrawWidth(3);
    drawFrameLines(frame);
    if (frame == QuizFrame::Table) {
        c.setDrawWidth(1);
        const TopicProcedures& p = topics_[topic];
        if (withTable && p.frameTable)
            p.frameTable(*this);
    }
    c.setDrawWidth(1);
    setMousePointer(PointerNormal);
}

void QuizScreen::drawFrameLines(QuizFrame frame)
{
    auto& c = canvas();
    const QColor black = colour(Palette::black);
    switch (frame) {
    case QuizFrame::Standard:
        c.line(0, 850, 9600, 850, black);
        c.line(0, 2650, 9600, 2650, black);
        c.line(4600, 850, 9700, 1450, black, ui::BoxKind::Box);
        c.line(4600, 1450, 9700, 2050, black, ui::BoxKind::Box);
        c.line(4600, 2050, 9700, 2650, black, ui::BoxKind::Box);
        break;
    case QuizFrame::Table:
        c.line(5100, 700, 9600, 700, black);
        c.line(5130, 0, 5130, 7500, black);
        for (double y : {3600, 4200, 4800, 5400})
            c.line(5100, y, 9600, y, black);
        break;
    case QuizFrame::Diagram:
        c.line(0, 6400, 6400, 7500, black, ui::BoxKind::BoxFilled);
        c.line(6350, 0, 6400, 6400, black, ui::BoxKind::BoxFilled);
        for (double y : {700, 3600, 4200, 4800})
            c.line(6400, y, 9600, y, black);
        c.line(6430, 5400, 9600, 5400, black);
        break;
    case QuizFrame::None:
        break;
    }
}

void QuizScreen::SetQuestionTextStyle()
{
    auto& c = canvas();
    c.setFontSize(12);
    c.setForeColor(colour(Palette::lightRed));
    c.setCurrentX(200);
    c.setCurrentY(1000);
}

void QuizScreen::ShuffleAnswers()
{
    if (progress_.mode == QuizMode::Asking) {
        answerOrder_ = orderFor(platform::services().random->uniform());
        if (progress_.questionNumber >= 0 && progress_.questionNumber < int(progress_.answerOrders.size()))
            progress_.answerOrders[progress_.questionNumber] = answerOrder_;
    } else {
        answerOrder_ = 1; // the review shows the bank's order
    }
    if (answerOrder_ < 1 || answerOrder_ > kOrderCount) {
        platform::dialogs().msgBox(texts::kSomethingWrong.toString(), MsgBox::OkOnly);
        return;
    }
    const QStringView answers[3] = {question_.answerA, question_.answerB, question_.answerC};
    ui::OptionButton* options[3] = {firstAnswerOption, secondAnswerOption, thirdAnswerOption};
    for (int i = 0; i < 3; ++i)
        options[i]->setCaption(answers[bankLetterAt(answerOrder_, i + 1).unicode() - u'A'].toString());
}

} // namespace quiz
