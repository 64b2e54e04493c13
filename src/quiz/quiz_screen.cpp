#include "quiz/quiz_screen.h"

#include "content/question_bank.h"
#include "platform/services.h"
#include "quiz/quiz_figures.h"
#include "quiz/quiz_texts.h"
#include "records/pupil_session.h"
#include "state/shared_texts.h"
#include "ui/button_captions.h"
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
// The topics whose figure questions use the scroll bars.
constexpr int kCuttingSpeedTopic = 2;
constexpr int kVdnTopic = 3;
constexpr int kIsoFitsTopic = 11;
} // namespace

QuizScreen::QuizScreen()
    : ui::Screen(QStringLiteral("Form6"))
    , topics_(topicTable())
{
    setWindowTitle(texts::kCaption.toString());
    canvas().setFontName(QStringLiteral("MS Sans Serif"));
    canvas().setFontBold(true);
    canvas().setFontSize(8.25);

    // The Vdn lines stand over the diagram, so the diagram and the sketch
    // come first. Pictures 2 to 4 are placed and shown only by the Vdn
    // questions.
    Picture3 = addPictureBox(QStringLiteral("Picture3"), 3600, 0, 255, 2055);
    Picture4 = addPictureBox(QStringLiteral("Picture4"), 4080, 0, 255, 2055);
    Picture1 = addPictureBox(QStringLiteral("Picture1"), 0, 120, 2055, 735);
    Picture2 = addPictureBox(QStringLiteral("Picture2"), 0, 1080, 2055, 735);
    for (ui::PictureBox* p : {Picture2, Picture3, Picture4})
        p->setVisible(false);

    ui::OptionButton** options[3] = {&Option1, &Option2, &Option3};
    for (int i = 0; i < 3; ++i) {
        auto* o = addOption(QStringLiteral("Option%1").arg(i + 1), kOptionLeft, kOptionTops[i], 4575, 375);
        o->setFont(QStringLiteral("Arial"), 12, true);
        o->setForeColor(colour(Palette::blue));
        o->setTabIndex(i);
        o->onClick = [this] { Option_Click(); };
        *options[i] = o;
    }
    Command1 = addButton(QStringLiteral("Command1"), 6480, kButtonTop, 2655, 615, texts::kNextQuestion.toString());
    Command1->setFont(QStringLiteral("Arial"), 12, true);
    Command1->setTabIndex(3);
    Command2 = addButton(QStringLiteral("Command2"), 5280, kButtonTop, 1215, 615, ui::captions::kHelp.toString());
    Command2->setFont(QStringLiteral("Arial"), 12, true);
    Command2->setTabIndex(4);
    HScroll1 = addHScrollBar(QStringLiteral("HScroll1"), 7920, 6840, 1335, 255);
    HScroll1->setMin(0);
    HScroll1->setMax(3);
    VScroll1 = addVScrollBar(QStringLiteral("VScroll1"), 9240, 5880, 255, 1215);
    VScroll1->setMin(0);
    VScroll1->setMax(13);
    VScroll1->setLargeChange(5);

    HScroll1->onChange = [this] { HScroll1_Change(); };
    VScroll1->onChange = [this] { VScroll1_Change(); };
    onPaint = [this] { Form_Paint(); };
    Command1->onClick = [this] { Command1_Click(); };
    Command2->onClick = [this] { Command2_Click(); };
}

void QuizScreen::setTopicProcedures(int topic, TopicProcedures procedures)
{
    if (topic >= 1 && topic <= content::kQuizTopicCount)
        topics_[topic] = std::move(procedures);
}

void QuizScreen::startQuiz(int topic)
{
    {
        // The ranges may move a value an earlier quiz left; its change
        // handler must not draw on the fresh screen.
        ui::ScrollBar::QuietScope quiet {HScroll1, VScroll1};
        clearForQuiz(topic == kIsoFitsTopic);
        if (topic == kCuttingSpeedTopic)
            setUpSpeedTableBars();
        else if (topic == kVdnTopic)
            setUpVdnFigure();
    }
    progress_.quizTopic = topic;
    progress_.questionNumber = 1;
}

void QuizScreen::clearForQuiz(bool keepBars)
{
    canvas().cls();
    Picture1->setVisible(false);
    if (!keepBars) {
        HScroll1->setVisible(false);
        VScroll1->setVisible(false);
    } else {
        HScroll1->setMin(0);
        HScroll1->setMax(6);
        HScroll1->setLargeChange(2);
        VScroll1->setMin(0);
        VScroll1->setMax(9);
        VScroll1->setLargeChange(3);
    }
    for (ui::OptionButton* o : {Option1, Option2, Option3}) {
        o->setVisible(true);
        o->setValue(false);
    }
    Command1->setVisible(true);
    Command2->setVisible(false);
    // Nothing of an earlier quiz may reach this one's grading: its answers,
    // its orders, and a question that was drawn and would not load again.
    givenAnswers_.clear();
    progress_.answerOrders.fill(0);
    drawnQuestion_ = -1;
    quizMode_ = 0;
}

void QuizScreen::setUpSpeedTableBars()
{
    HScroll1->setMin(0);
    HScroll1->setMax(3);
    HScroll1->setSmallChange(1);
    HScroll1->setLargeChange(1);
    VScroll1->setMin(0);
    VScroll1->setMax(13);
    VScroll1->setSmallChange(1);
    VScroll1->setLargeChange(5);
}

void QuizScreen::setUpVdnFigure()
{
    // A bar's value is the left edge of the diameter line and the top edge
    // of the speed line, over the diagram frame from 500 to 5900.
    for (ui::ScrollBar* bar : {VScroll1, HScroll1}) {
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
        {Picture1, 500, 1000, 5400, 30, 10}, // the speed line, light green
        {Picture2, 1000, 500, 30, 5400, 14}, // the diameter line, yellow
    };
    for (const Box& b : boxes) {
        b.box->loadPicture(QString());
        b.box->canvas().setAutoRedraw(true);
        b.box->move(b.left, b.top, b.width, b.height);
        b.box->canvas().setBackColor(colour(Palette(b.back)));
        b.box->setVisible(false);
    }
    Picture3->move(0, 0, 6350, 6400);
    Picture3->canvas().setBackColor(colour(Palette::lightGrey));
    Picture3->setVisible(false);
    Picture3->canvas().setAutoRedraw(true);
}

// --- the scroll bars ---

// Topic 2 moves a highlight only when the value changed; topic 11 erases
// and draws again even at the same value, which leaves the screen as it
// was; topic 3 moves the Vdn lines, which are boxes of their own over the
// diagram, and stores nothing.
void QuizScreen::HScroll1_Change()
{
    const int topic = quizTopic();
    const int value = HScroll1->value();
    switch (topic) {
    case 2:
    case 11:
        if (topic == 11 || value != lastHScrollValue_) {
            toggleColumn(lastHScrollValue_);
            toggleColumn(value);
        }
        lastHScrollValue_ = value;
        break;
    case 3:
        Picture2->move(value, 500);
        break;
    default:
        break;
    }
}

void QuizScreen::VScroll1_Change()
{
    const int topic = quizTopic();
    const int value = VScroll1->value();
    switch (topic) {
    case 2:
    case 11:
        if (topic == 11 || value != lastVScrollValue_) {
            toggleRow(lastVScrollValue_);
            toggleRow(value);
        }
        lastVScrollValue_ = value;
        if (topic == 2)
            canvas().setDrawWidth(1);
        break;
    case 3:
        Picture1->move(500, value);
        break;
    default:
        break;
    }
}

void QuizScreen::toggleColumn(int value)
{
    const bool iso = quizTopic() == 11;
    toggleBox(canvas(), iso ? isoColumnBox(value) : speedColumnBox(value));
}

void QuizScreen::toggleRow(int value)
{
    const bool iso = quizTopic() == 11;
    toggleBox(canvas(), iso ? isoRowBox(value) : speedRowBox(value));
}

// The table has just covered every earlier highlight. The ISO table takes
// its highlights from the bars as the speed table does: a value stored by
// another quiz (a speed row up to 13) would put a band below the table.
void QuizScreen::DrawInitialHighlight()
{
    toggleColumn(HScroll1->value());
    toggleRow(VScroll1->value());
    lastHScrollValue_ = HScroll1->value();
    lastVScrollValue_ = VScroll1->value();
}

// The topic and the question number stay where the grading reads them.
int QuizScreen::quizTopic() const { return progress_.quizTopic; }
int QuizScreen::questionNumber() const { return progress_.questionNumber; }
void QuizScreen::setQuestionNumber(int number) { progress_.questionNumber = number; }

// --- paint and buttons ---

void QuizScreen::Form_Paint()
{
    // While the grade message is open the screen only shows what it has.
    if (gradeMessageOpen_)
        return;
    DrawQuizFrame(true);
    ShowQuizPage();
}

void QuizScreen::Command1_Click()
{
    if (quizMode_ == 0) {
        if (!Option1->value() && !Option2->value() && !Option3->value()) {
            platform::dialogs().msgBox(
                noAnswerMessage(state::kLineBreak), MsgBox::Exclamation, texts::kNoAnswerTitle.toString());
            return;
        }
        RecordAnswer();
        ++progress_.questionNumber;
        for (ui::OptionButton* o : {Option1, Option2, Option3})
            o->setValue(false);
        ShowQuizPage();
        return;
    }
    ++progress_.questionNumber;
    ShowQuizPage();
}

void QuizScreen::Command2_Click()
{
    if (progress_.quizTopic != 2)
        return;
    if (const auto help = speedTableHelp(progress_.questionNumber, state::kLineBreak))
        platform::dialogs().msgBox(help->text, MsgBox::Information, help->title);
}

void QuizScreen::Option_Click()
{
    if (quizMode_ != 1)
        return; // the click only chose the option
    platform::dialogs().msgBox(reviewNotice(state::kLineBreak), MsgBox::OkOnly);
}

void QuizScreen::RecordAnswer()
{
    if (Option1->value())
        givenAnswers_ += u'A';
    if (Option2->value())
        givenAnswers_ += u'B';
    if (Option3->value())
        givenAnswers_ += u'C';
}

// --- the mode machine ---

void QuizScreen::ShowQuizPage()
{
    auto procedures = [&]() -> const TopicProcedures* {
        return progress_.quizTopic >= 1 && progress_.quizTopic <= content::kQuizTopicCount
            ? &topics_[progress_.quizTopic]
            : nullptr;
    };
    // Three tests, each of the mode as it is now: one call can pass from the
    // questions into the review and from the review to the end.
    if (quizMode_ == 0) {
        if (const auto* p = procedures(); p && p->questionPage)
            p->questionPage(*this);
    }
    if (quizMode_ == 1) {
        bool reviewing = true;
        if (progress_.questionNumber == 0) {
            if (GradeQuiz()) {
                layOutReview();
                progress_.questionNumber = 1;
            } else {
                quizMode_ = 2; // nothing stored: no review
                reviewing = false;
            }
        }
        if (reviewing) {
            SkipCorrectAnswers();
            if (progress_.questionNumber <= 10) {
                // The review's frames carry no table: the explanation
                // reprints what the question needs.
                DrawQuizFrame(false);
                if (const auto* p = procedures()) {
                    if (p->explanation)
                        p->explanation(*this);
                    if (p->questionPage)
                        p->questionPage(*this);
                }
            }
            markKeyAnswer();
        }
    }
    if (quizMode_ == 2)
        endQuiz();
}

void QuizScreen::layOutReview()
{
    Picture1->loadPicture(QString());
    ui::OptionButton* options[3] = {Option1, Option2, Option3};
    for (int i = 0; i < 3; ++i)
        options[i]->move(kOptionLeft, kOptionTops[i]);
    Command1->setTop(kButtonTop);
    Command2->setTop(kButtonTop);
    Command1->setCaption(texts::kOnward.toString());
    Command1->setVisible(true);
    Command2->setVisible(false);
    VScroll1->setVisible(false);
    HScroll1->setVisible(false);
}

void QuizScreen::SkipCorrectAnswers()
{
    progress_.questionNumber = nextWrongQuestion(progress_.questionNumber, givenAnswers_, answerKey_);
    if (progress_.questionNumber > 10)
        quizMode_ = 2;
}

// The right answer of the reviewed question stands out in light red; past
// the last question the colours stay as they are.
void QuizScreen::markKeyAnswer()
{
    const int n = progress_.questionNumber;
    if (n < 1 || n > answerKey_.size())
        return;
    const int keyOption = answerKey_[n - 1].unicode() - u'A';
    if (keyOption < 0 || keyOption > 2)
        return;
    ui::OptionButton* options[3] = {Option1, Option2, Option3};
    for (int i = 0; i < 3; ++i)
        options[i]->setForeColor(colour(i == keyOption ? Palette::lightRed : Palette::blue));
}

void QuizScreen::endQuiz()
{
    canvas().cls();
    for (ui::OptionButton* o : {Option1, Option2, Option3}) {
        o->setForeColor(colour(Palette::blue));
        o->setVisible(false);
    }
    givenAnswers_.clear();
    quizMode_ = 0;
    progress_.questionNumber = 0;
    drawnQuestion_ = -1;
    progress_.quizTopic = 0;
    Command1->setCaption(texts::kNextQuestion.toString());
    Command1->setVisible(false);
    // The Vdn sketch never outlives its question.
    Picture4->setVisible(false);
    hide();
}

// --- grading and the result write ---

bool QuizScreen::GradeQuiz()
{
    Picture1->loadPicture(QString());
    Picture1->setVisible(false);

    const int topic = progress_.quizTopic;
    const QStringView key = content::answerKey(topic);
    const std::optional<Grade> grade = gradeAnswers(givenAnswers_, progress_.answerOrders, key);
    if (!grade) {
        // Not ten answers, each from a shown order: a result built from them
        // would stand against the wrong questions.
        platform::dialogs().msgBox(texts::kSomethingWrong.toString(), MsgBox::OkOnly);
        return false;
    }
    if (!storeResult(topic, grade->lessonResult)) {
        platform::dialogs().msgBox(texts::kNotSaved.toString(), MsgBox::Exclamation);
        return false;
    }
    // Stored once: from here on a repaint finds the review, not the grading.
    givenAnswers_ = grade->bankLetters;
    answerKey_ = key.toString();
    progress_.questionNumber = 1;
    quizMode_ = 1;

    canvas().cls();
    gradeMessageOpen_ = true;
    platform::dialogs().msgBox(gradeMessage(grade->score, state::kLineBreak), MsgBox::OkOnly);
    gradeMessageOpen_ = false;
    return true;
}

bool QuizScreen::storeResult(int topic, const QString& lessonResult)
{
    return records::PupilSession().storeLessonResult(topic, records::LessonResult::parse(lessonResult))
        == records::StoreResult::Written;
}

// --- page frame and answers ---

void QuizScreen::DrawQuizFrame(bool withTable)
{
    auto& c = canvas();
    setMousePointer(PointerHourglass);
    for (ui::OptionButton* o : {Option1, Option2, Option3})
        o->setValue(false);
    const int topic = progress_.quizTopic;
    const int question = progress_.questionNumber;
    const QuizFrame frame = frameFor(topic, question, quizMode_);
    if (topic == 3 && question == 7 && quizMode_ == 0) {
        // The speed and diameter lines start afresh on the diagram question.
        Picture1->cls();
        Picture2->cls();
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
    if (quizMode_ == 0) {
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
    ui::OptionButton* options[3] = {Option1, Option2, Option3};
    for (int i = 0; i < 3; ++i)
        options[i]->setCaption(answers[bankLetterAt(answerOrder_, i + 1).unicode() - u'A'].toString());
}

} // namespace quiz
