/*
 * Maps a quiz topic to its explanation table by storing one accessor per topic and calling the one
 * for the topic asked.
 */
#include "content/explanations.h"

#include "content/explanations/explanation_tables.h"

namespace content {

namespace {

using TableAccessor = const TopicExplanations& (*)();

// In topic order, turning tools first.
constexpr state::ByTopic<TableAccessor> kTables = state::byTopic<TableAccessor>({
    explanations::turningTools,
    explanations::cuttingSpeed,
    explanations::vdnDiagram,
    explanations::milling,
    explanations::drilling,
    explanations::reaming,
    explanations::threads,
    explanations::fasteners,
    explanations::tappingDieCutting,
    explanations::fitConcepts,
    explanations::isoFits,
});

} // namespace

const TopicExplanations* topicExplanations(state::QuizTopic topic)
{
    // None gets nullptr before the table is indexed, so the lookup only ever sees one of the
    // listed topics.
    return topic == state::QuizTopic::None ? nullptr : &kTables[topic]();
}

} // namespace content
