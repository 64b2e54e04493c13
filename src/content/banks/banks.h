#pragma once
// One table per quiz topic, each in its own file: the ten questions and the
// answer key. Only the question bank reads them.
#include "content/question_bank.h"

#include <array>

namespace content::banks {

struct QuestionBank {
    std::array<QuizQuestion, state::kQuestionsPerQuiz> questions;
    QStringView key;
};

const QuestionBank& turningToolsBank();
const QuestionBank& cuttingSpeedBank();
const QuestionBank& vdnBank();
const QuestionBank& millingBank();
const QuestionBank& drillingBank();
const QuestionBank& reamingBank();
const QuestionBank& threadsBank();
const QuestionBank& fastenersBank();
const QuestionBank& tappingBank();
const QuestionBank& fitsBank();
const QuestionBank& isoFitsBank();

} // namespace content::banks
