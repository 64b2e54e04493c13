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

// Per topic, in topic order, the question page, the review panel and the
// table of its table questions; an empty procedure draws nothing. The
// figure hooks of a question page (FigureHooks) draw the figures beside its
// questions: the figure questions of cutting speed, Vdn-diagram and ISO
// fits, the Vdn workpiece sketch, and the hexagon-bolt table of fasteners
// questions 1 to 5; an empty hook draws nothing.
const TopicTable& QuizScreen::topicTable()
{
    using T = state::QuizTopic;
    static const TopicTable table = state::byTopic<TopicProcedures>({
        {questionPage(T::TurningTools), {}, {}},
        {questionPage(T::CuttingSpeed, speedFigures()), {}, speedTableFrame},
        {questionPage(T::VdnDiagram, vdnFigures()), {}, {}},
        {questionPage(T::Milling), {}, {}},
        {questionPage(T::Drilling), {}, {}},
        {questionPage(T::Reaming), {}, {}},
        {questionPage(T::Threads), {}, {}},
        {questionPage(T::Fasteners, fastenerFigures()), {}, {}},
        {questionPage(T::TappingDieCutting), {}, {}},
        {questionPage(T::FitConcepts), {}, {}},
        {questionPage(T::IsoFits, isoFigures()), {}, isoTableFrame},
    });
    // The review panels come from the explanation tables.
    static const TopicTable withPanels = withExplanations(table);
    return withPanels;
}

} // namespace quiz
