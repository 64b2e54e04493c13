#include "quiz/explanation_texts.h"

#include "content/question_bank.h"
#include "quiz/explanations.h"

namespace quiz {

namespace {
constexpr QStringView kVerdicts[3][2] = {
    {u"a = fout.", u"a = goed."},
    {u"b = fout.", u"b = goed."},
    {u"c = fout.", u"c = goed."},
};
// The heading at 12 points from x 5000 inside the frame; the review title at
// 12 points from x 4000 to the screen's edge.
constexpr ui::PrintBox kHeading {u"MS Sans Serif", 12, true, 9490 - 5000};
constexpr ui::PrintBox kTitle {u"MS Sans Serif", 12, true, 9600 - 4000};
} // namespace

QStringView verdictText(int answer, bool right)
{
    if (answer < 0 || answer > 2)
        return {};
    return kVerdicts[answer][right ? 1 : 0];
}

std::vector<ui::PrintedText> explanationPrintedTexts()
{
    std::vector<ui::PrintedText> all;
    // The widest given letter stands behind the heading.
    all.push_back({texts::kGivenAnswer.toString() + u'W', kHeading});
    all.push_back({texts::kReviewTitle.toString(), kTitle});
    for (QStringView line : texts::kVdnReprint)
        all.push_back({line.toString(), kReprintLine});
    for (const auto& pair : kVerdicts)
        for (QStringView v : pair)
            all.push_back({v.toString(), kExplanationLine});
    for (const state::QuizTopic topic : state::allQuizTopics()) {
        const content::TopicExplanations* t = content::topicExplanations(topic);
        if (!t)
            continue;
        for (const content::QuestionExplanation& q : t->questions) {
            for (const content::AnswerBlock& b : q.blocks) {
                // A raised "2" measured at the line's size: a little more
                // room than it takes.
                for (const content::ExplanationLine& line : b.lines)
                    if (line.used() && !line.text.isEmpty())
                        all.push_back({line.text.toString()
                                + (line.raisedSize ? u'2' + line.after.toString() : QString()),
                            kExplanationLine});
            }
            for (QStringView r : q.reprint)
                if (!r.isEmpty())
                    all.push_back({r.toString(), kReprintLine});
        }
    }
    return all;
}

} // namespace quiz
