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
    static const TopicTable table {{
        {}, // no topic
        {questionPage(1), {}, {}}, // 1 turning tools
        {questionPage(2, speedFigures()), {}, speedTableFrame}, // 2 cutting speed
        {questionPage(3, vdnFigures()), {}, {}}, // 3 Vdn-diagram
        {questionPage(4), {}, {}}, // 4 milling
        {questionPage(5), {}, {}}, // 5 drilling
        {questionPage(6), {}, {}}, // 6 reaming
        {questionPage(7), {}, {}}, // 7 threads
        {questionPage(8, fastenerFigures()), {}, {}}, // 8 fasteners
        {questionPage(9), {}, {}}, // 9 tapping and die cutting
        {questionPage(10), {}, {}}, // 10 fits
        {questionPage(11, isoFigures()), {}, isoTableFrame}, // 11 ISO system of fits
    }};
    // The review panels come from the explanation tables.
    static const TopicTable withPanels = withExplanations(table);
    return withPanels;
}

} // namespace quiz
