#include "quiz/question_page_texts.h"

#include "platform/number_text.h"
#include "quiz/figure_texts.h"

namespace quiz {

QString questionHeading(int number) { return page_texts::kQuestion.toString() + platform::printedNumber(number); }

std::vector<ui::PrintedText> questionPagePrintedTexts()
{
    constexpr ui::PrintBox kHeadingBand {u"MS Sans Serif", 18, true, 2570 - 300};
    constexpr ui::PrintBox kReviewLine {u"MS Sans Serif", 12, true, 9600 - 4000};
    std::vector<ui::PrintedText> all {
        {questionHeading(10), kHeadingBand},
        {questionHeading(11), kHeadingBand},
        {page_texts::kReviewHeading.toString(), kReviewLine},
    };
    // The figure questions' headings stand in the right-hand panel.
    all.push_back({questionHeading(10), ui::PrintBox {u"MS Sans Serif", 18, true, 9600 - 6500}});
    for (ui::PrintedText& t : figure_texts::printedTexts())
        all.push_back(std::move(t));
    return all;
}

} // namespace quiz
