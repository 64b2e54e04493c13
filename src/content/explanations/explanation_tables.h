#pragma once
// The explanation tables of the eleven quiz topics, one file each, and the
// shorthands they are written in. Only topicExplanations() reads them.
#include "content/explanations.h"

namespace content::explanations {

constexpr AnswerBlock right(ExplanationLine l1, ExplanationLine l2 = {}, ExplanationLine l3 = {})
{
    return AnswerBlock {true, {l1, l2, l3}};
}
constexpr AnswerBlock wrong(ExplanationLine l1, ExplanationLine l2 = {}, ExplanationLine l3 = {})
{
    return AnswerBlock {false, {l1, l2, l3}};
}
// A line ending in a raised "2" of the text's own size, or followed by more.
constexpr ExplanationLine squared(QStringView text, int size = 10, QStringView after = {})
{
    return ExplanationLine(text, size, after);
}

constexpr QuestionExplanation question(AnswerBlock a, AnswerBlock b, AnswerBlock c, ExplanationPicture picture = {},
    std::array<QStringView, 3> reprint = {})
{
    return QuestionExplanation {{a, b, c}, picture, reprint};
}

const TopicExplanations& turningTools();
const TopicExplanations& cuttingSpeed();
const TopicExplanations& vdnDiagram();
const TopicExplanations& milling();
const TopicExplanations& drilling();
const TopicExplanations& reaming();
const TopicExplanations& threads();
const TopicExplanations& fasteners();
const TopicExplanations& tappingDieCutting();
const TopicExplanations& fitConcepts();
const TopicExplanations& isoFits();

} // namespace content::explanations
