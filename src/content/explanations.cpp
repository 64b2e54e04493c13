#include "content/explanations.h"

#include "content/explanations/explanation_tables.h"

namespace content {

const TopicExplanations* topicExplanations(state::QuizTopic topic)
{
    using T = state::QuizTopic;
    switch (topic) {
    case T::TurningTools:
        return &explanations::turningTools();
    case T::CuttingSpeed:
        return &explanations::cuttingSpeed();
    case T::VdnDiagram:
        return &explanations::vdnDiagram();
    case T::Milling:
        return &explanations::milling();
    case T::Drilling:
        return &explanations::drilling();
    case T::Reaming:
        return &explanations::reaming();
    case T::Threads:
        return &explanations::threads();
    case T::Fasteners:
        return &explanations::fasteners();
    case T::TappingDieCutting:
        return &explanations::tappingDieCutting();
    case T::FitConcepts:
        return &explanations::fitConcepts();
    case T::IsoFits:
        return &explanations::isoFits();
    case T::None:
        break;
    }
    return nullptr;
}

} // namespace content
