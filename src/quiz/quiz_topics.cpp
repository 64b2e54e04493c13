#include "quiz/explanations.h"
#include "quiz/question_pages.h"
#include "quiz/quiz_figures.h"
#include "quiz/quiz_screen.h"

namespace quiz {

namespace {

// In the quiz, questions 1 to 5 are asked over the hexagon-bolt table.
FigureHooks fastenerFigures()
{
    FigureHooks hooks;
    hooks.withQuestion = [](QuizScreen& f) {
        const int number = f.questionNumber();
        if (f.quizMode() == QuizMode::Asking && number >= 1 && number <= 5)
            QuizHexBoltTable(f);
    };
    return hooks;
}

// The two tables of the table questions, each with its highlights at the
// bars' values.
void speedTableFrame(QuizScreen& f)
{
    QuizSpeedTable(f);
    f.DrawInitialHighlight();
}

void isoTableFrame(QuizScreen& f)
{
    QuizIsoFitsTable(f);
    f.DrawInitialHighlight();
}

} // namespace

// Per topic the question page, the review panel and the table of its table
// questions. An empty entry draws nothing; no chapter hands such a topic
// over. The figure hooks of a question page (FigureHooks) draw the figures
// beside its questions: the figure questions of cutting speed, Vdn-diagram
// and ISO fits, the Vdn workpiece sketch, and the hexagon-bolt table of
// fasteners questions 1 to 5; an empty hook draws nothing.
const TopicTable& QuizScreen::topicTable()
{
    using T = state::QuizTopic;
    static const TopicTable table = [] {
        TopicTable t;
        t[T::TurningTools] = {questionPage(T::TurningTools), {}, {}};
        t[T::CuttingSpeed] = {questionPage(T::CuttingSpeed, speedFigures()), {}, speedTableFrame};
        t[T::VdnDiagram] = {questionPage(T::VdnDiagram, vdnFigures()), {}, {}};
        t[T::Milling] = {questionPage(T::Milling), {}, {}};
        t[T::Drilling] = {questionPage(T::Drilling), {}, {}};
        t[T::Reaming] = {questionPage(T::Reaming), {}, {}};
        t[T::Threads] = {questionPage(T::Threads), {}, {}};
        t[T::Fasteners] = {questionPage(T::Fasteners, fastenerFigures()), {}, {}};
        t[T::TappingDieCutting] = {questionPage(T::TappingDieCutting), {}, {}};
        t[T::FitConcepts] = {questionPage(T::FitConcepts), {}, {}};
        t[T::IsoFits] = {questionPage(T::IsoFits, isoFigures()), {}, isoTableFrame};
        return t;
    }();
    // The review panels come from the explanation tables.
    static const TopicTable withPanels = withExplanations(table);
    return withPanels;
}

} // namespace quiz
