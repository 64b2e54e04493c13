#pragma once
// The explanation tables of the quiz review: for each topic and question the
// verdict and the lines that say why for each of the bank's answers a, b and
// c, the picture of the tool the question is about, and which questions the
// review reprints. Constant texts, pictures and positions only; the quiz
// screen draws them.
#include "state/student_record.h"

#include <QStringView>

#include <array>
#include <cstddef>

namespace content {

// One printed line. A raised "2" (the square of N/mm2) may follow the text:
// printed 45 twips higher in the given size, and the rest of the line after
// it at the normal height. A "2" that ends the line leaves the position
// raised; the next move down makes up the 45 twips.
struct ExplanationLine {
    QStringView text;
    int raisedSize = 0; // 0 no raised "2"; otherwise its font size
    QStringView after; // the rest of the line after the "2"; empty: the "2" ends it

    constexpr ExplanationLine() = default;
    template <std::size_t N>
    constexpr ExplanationLine(const char16_t (&t)[N])
        : text(t)
    {
    }
    constexpr ExplanationLine(QStringView t, int size, QStringView rest = {})
        : text(t)
        , raisedSize(size)
        , after(rest)
    {
    }
    // A line that exists; an empty text is the empty line (a line end only).
    constexpr bool used() const { return !text.isNull(); }
};

inline constexpr int kMaxExplanationLines = 3;

struct AnswerBlock {
    bool right = false;
    std::array<ExplanationLine, kMaxExplanationLines> lines {};
};

struct ExplanationPicture {
    QStringView file {}; // none when null
    double left = 0;
    double width = 0; // set after placing when above 0; otherwise the picture's own
};

struct QuestionExplanation {
    std::array<AnswerBlock, 3> blocks {}; // a, b, c in the bank's order
    ExplanationPicture picture {};
    // The data lines a reprinted question shows under its heading (the
    // cutting-speed and Vdn table questions).
    std::array<QStringView, 3> reprint {};
};

// Which questions of a topic the review reprints, and how.
enum class Reprint {
    None,
    SpeedTable, // the three data lines from y 1200
    VdnDiagram, // the two fixed lines from y 1000, 100 lower the data lines
    IsoFitsBank, // the bank's first two question lines from y 1000
};

struct TopicExplanations {
    std::array<QuestionExplanation, state::kQuestionsPerQuiz> questions {}; // question 1 first
    Reprint reprint = Reprint::None;
    int firstReprinted = state::kQuestionsPerQuiz + 1; // the reprinted questions run from here to 10; none by default
};

// The table of a topic; nullptr for no topic.
const TopicExplanations* topicExplanations(state::QuizTopic topic);

} // namespace content
