#include "content/explanations.h"

#include "content/explanations/explanation_tables.h"

namespace content {

const TopicExplanations* topicExplanations(int topic)
{
    switch (topic) {
    case 1:
        return &explanations::turningTools();
    case 2:
        return &explanations::cuttingSpeed();
    case 3:
        return &explanations::vdnDiagram();
    case 4:
        return &explanations::milling();
    case 5:
        return &explanations::drilling();
    case 6:
        return &explanations::reaming();
    case 7:
        return &explanations::threads();
    case 8:
        return &explanations::fasteners();
    case 9:
        return &explanations::tappingDieCutting();
    case 10:
        return &explanations::fitConcepts();
    case 11:
        return &explanations::isoFits();
    default:
        return nullptr;
    }
}

} // namespace content
