#include "quiz/question_pages.h"

#include "content/question_bank.h"
#include "quiz/question_page_texts.h"
#include "quiz/quiz_screen.h"
#include "ui/canvas.h"
#include "ui/controls.h"
#include "ui/dispatcher.h"
#include "ui/palette.h"

#include <span>

using ui::colour;
using ui::Palette;

namespace quiz {

namespace {

// What a picture row does to questionPicture, besides loading its file.
enum RowStep : unsigned {
    HideFirst = 1, // hide the box before the new picture goes in
    SkipRepaint = 2, // the repaint that the hiding or showing causes is skipped
    WipeBoltTable = 4, // the bolt table of the questions before is wiped
};

enum class AutoSize { Unchanged, On, OffCropped };

constexpr double kStays = -1; // the box stays where an earlier row put it

// One row of a topic's pictures: at `question`, while asking, on every
// drawing of the page. A row without a file only hides the box.
struct PictureRow {
    int question;
    QStringView file;
    double left = kStays;
    double top = kStays;
    AutoSize autoSize = AutoSize::Unchanged;
    unsigned steps = HideFirst | SkipRepaint;
};

// The crop of drilling question 7: only the top left of the picture shows.
constexpr double kCropWidth = 3690;
constexpr double kCropHeight = 365;

constexpr unsigned kHideOnly = HideFirst;

constexpr PictureRow kTurningPictures[] = {
    // Question 10 speaks of the same tool: the picture stays.
    {9, u"mesbhard.bmp", 1000, 3500, AutoSize::Unchanged, 0},
};
constexpr PictureRow kMillingPictures[] = {
    {4, u"mantfrsn.bmp", 1000, 3500},
    {7, u"spiefrsn.bmp"},
    {9, u"teglofrh.bmp"},
    {10, u"aulocksl.bmp"},
};
constexpr PictureRow kDrillingPictures[] = {
    {5, u"centgat.bmp", 1000, 3500},
    {6, u"penboor.bmp", 1000, 3500},
    {7, u"cilboor.bmp", kStays, kStays, AutoSize::OffCropped},
    {8, u"centboor.bmp", kStays, kStays, AutoSize::On},
    {9, u"verzboor.bmp"},
    {10, u"trapboor.bmp"},
};
constexpr PictureRow kReamingPictures[] = {
    {6, u"ruimklha.bmp", 1000, 3500, AutoSize::On},
    {7, u"taberuim.bmp"},
    {9, u"ruimklma.bmp"},
    {10, u"ruiverst.bmp", 100, 4000},
};
constexpr PictureRow kFastenersPictures[] = {
    {6, u"verztoet.bmp", 1000, 3500, AutoSize::Unchanged, WipeBoltTable | HideFirst | SkipRepaint},
    {8, {}, kStays, kStays, AutoSize::Unchanged, HideFirst | SkipRepaint},
    {10, u"cilkblok.bmp"},
};
// The hiding rows drop no repaint: the repaint that follows draws the
// page once more and hides nothing new.
constexpr PictureRow kTappingPictures[] = {
    {1, u"snijplaa.bmp", 1000, 3500, AutoSize::On},
    {2, u"tap2e.bmp"},
    {3, {}, kStays, kStays, AutoSize::Unchanged, kHideOnly},
    {5, u"wringij.bmp", 100, 4000},
    {6, {}, kStays, kStays, AutoSize::Unchanged, kHideOnly},
    {8, u"snijraam.bmp"},
    {9, {}, kStays, kStays, AutoSize::Unchanged, kHideOnly},
};
constexpr PictureRow kFitsPictures[] = {
    {3, u"pastoets.bmp", 1000, 3500, AutoSize::On},
};

enum class PageKind {
    // Wipes only for a new question; at question 11, just past the tenth
    // answer, prints the heading and the (empty) lines.
    Plain,
    // The pages with figure questions: wipe on every drawing of a plain
    // question and print nothing at question 11.
    WithFigures,
};

struct PageLayout {
    PageKind kind;
    int printedLines; // question lines printed, from the first
    bool reviewHeading; // "Overzicht van de fout beantwoorde vragen." in the review
    double areaBottom; // the question area is wiped from y 885 down to here
    int firstFigure; // the first figure question; 11 where there is none
    std::span<const PictureRow> pictures;
};

// By topic, each row named after the page it makes.
const state::ByTopic<PageLayout> kPages = state::byTopic<PageLayout>({
    {PageKind::Plain, 3, true, 2500, 11, kTurningPictures}, // 1 QuizPageTurningTools
    {PageKind::WithFigures, 3, true, 2000, 6, {}}, // 2 QuizPageCuttingSpeed
    {PageKind::WithFigures, 4, true, 2500, 7, {}}, // 3 QuizPageVdnDiagram
    {PageKind::Plain, 3, true, 2500, 11, kMillingPictures}, // 4 QuizPageMilling
    {PageKind::Plain, 3, true, 2500, 11, kDrillingPictures}, // 5 QuizPageDrilling
    {PageKind::Plain, 3, true, 2500, 11, kReamingPictures}, // 6 QuizPageReaming
    {PageKind::Plain, 3, false, 2500, 11, {}}, // 7 QuizPageThreads
    {PageKind::Plain, 3, false, 2500, 11, kFastenersPictures}, // 8 QuizPageFasteners
    {PageKind::Plain, 4, true, 2500, 11, kTappingPictures}, // 9 QuizPageTappingDieCutting
    {PageKind::Plain, 4, true, 2500, 11, kFitsPictures}, // 10 QuizPageFitConcepts
    {PageKind::WithFigures, 3, true, 2000, 7, {}}, // 11 QuizPageIsoFits
});

// The topic's bank: the seven fields emptied, then those of question
// `number` filled.
void loadQuestion(QuizScreen& f, state::QuizTopic topic, int number)
{
    f.setQuestion(content::fetchQuestion(topic, number));
}

void wipeQuestion(ui::Canvas& c, double areaBottom)
{
    c.line(0, 200, 2570, 820, colour(Palette::white), ui::BoxKind::BoxFilled);
    c.line(0, 885, 4570, areaBottom, colour(Palette::white), ui::BoxKind::BoxFilled);
}

void printQuestion(QuizScreen& f, const PageLayout& page)
{
    auto& c = f.canvas();
    c.setForeColor(colour(Palette::lightBlue));
    c.setFontSize(18);
    c.setCurrentX(300);
    c.setCurrentY(200);
    c.print(questionHeading(f.questionNumber()));
    if (page.reviewHeading && f.quizMode() == QuizMode::Reviewing) {
        c.setForeColor(colour(Palette::black));
        c.setFontSize(12);
        c.setCurrentX(4000);
        c.setCurrentY(300);
        c.print(page_texts::kReviewHeading.toString());
    }
    f.SetQuestionTextStyle();
    for (int i = 0; i < page.printedLines; ++i) {
        c.setCurrentX(200);
        c.print(f.question().lines[i].toString());
    }
}

void applyPictureRow(QuizScreen& f, const PictureRow& row)
{
    ui::PictureBox* box = f.questionPicture;
    if (row.steps & WipeBoltTable) {
        auto& c = f.canvas();
        c.line(30, 3055, 6270, 5030, colour(Palette::white), ui::BoxKind::BoxFilled);
        c.setCurrentX(300);
        c.setCurrentY(200);
    }
    if (row.file.isEmpty()) {
        // Only a change of visibility brings a repaint to skip; a skip left
        // standing would swallow a later repaint that is needed.
        if ((row.steps & SkipRepaint) && box->visible())
            ui::skipNextRepaint(f);
        box->setVisible(false);
        return;
    }
    if (row.steps & HideFirst)
        box->setVisible(false);
    switch (row.autoSize) {
    case AutoSize::Unchanged:
        break;
    case AutoSize::On:
        box->setAutoSize(true);
        break;
    case AutoSize::OffCropped:
        box->setAutoSize(false);
        box->move(box->left(), box->top(), kCropWidth, kCropHeight);
        break;
    }
    box->loadPicture(row.file.toString());
    if (row.left != kStays)
        box->move(row.left, row.top, box->width(), box->height());
    if (row.steps & SkipRepaint)
        ui::skipNextRepaint(f);
    box->setVisible(true);
}

void drawQuestionPage(QuizScreen& f, state::QuizTopic topic, const FigureHooks& hooks)
{
    const PageLayout& page = kPages[topic];
    auto& c = f.canvas();
    const int number = f.questionNumber();
    const bool asking = f.quizMode() == QuizMode::Asking;
    const bool newQuestion = f.drawnQuestion() != number;

    c.setDrawWidth(1);
    c.setForeColor(colour(Palette::lightBlue));
    if (newQuestion) {
        loadQuestion(f, topic, number);
        f.ShuffleAnswers();
    }
    const bool figureQuestion = number >= page.firstFigure && number <= state::kQuestionsPerQuiz;
    if (figureQuestion && hooks.figureQuestion) {
        hooks.figureQuestion(f);
    } else if (figureQuestion && !asking) {
        // In the review the explanation prints a figure question itself.
    } else if (page.kind == PageKind::Plain || number <= state::kQuestionsPerQuiz) {
        if (newQuestion || page.kind == PageKind::WithFigures)
            wipeQuestion(c, page.areaBottom);
        printQuestion(f, page);
    }
    if (hooks.withQuestion)
        hooks.withQuestion(f);
    if (asking) {
        for (const PictureRow& row : page.pictures)
            if (row.question == number)
                applyPictureRow(f, row);
    }
    f.setDrawnQuestion(number);
}

} // namespace

std::function<void(QuizScreen&)> questionPage(state::QuizTopic topic, FigureHooks hooks)
{
    if (topic == state::QuizTopic::None)
        return {};
    return [topic, hooks = std::move(hooks)](QuizScreen& f) { drawQuestionPage(f, topic, hooks); };
}

} // namespace quiz
