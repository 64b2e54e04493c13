#pragma once
// Pupils' records with chosen quizzes taken, and marks written as letters:
// B blue tick, G green tick, R light red cross, Y yellow tick, D dark grey tick.
#include "menus/marks.h"
#include "state/student_record.h"

#include <QString>
#include <set>
#include <string>

namespace menus_test {

// A stored result: ten answers, then the grade with its leading blank.
// The field the quiz writes for `grade` right answers: that many capitals,
// the rest small letters, a blank and the grade.
inline QString storedResult(int grade)
{
    const QString letters = QStringLiteral("ABCABCABCA").left(grade) + QStringLiteral("abcabcabca").mid(grade);
    return (letters + u' ' + QString::number(grade)).leftJustified(15, QLatin1Char(' '));
}

inline state::StudentRecord recordWithDone(const std::set<int>& topics)
{
    state::StudentRecord r;
    for (int t = 1; t <= state::kQuizTopicCount; ++t)
        r.lessonResult[t] = topics.count(t) ? storedResult(7) : QString(15, QLatin1Char(' '));
    return r;
}

// The main menu's marks for the quizzes a pupil has done, row by row.
struct MainMenuMarksCase {
    std::set<int> done;
    std::string marks;
};
inline const MainMenuMarksCase kMainMenuMarksCases[] = {
    {{}, "GRRRRD"},
    {{1, 2}, "GRRRRD"},
    {{10, 11}, "GRRRBD"},
    {{1, 2, 3}, "BGRRRD"},
    {{1, 2, 3, 5, 6}, "BGBRRD"},
    {{4, 7, 8, 9}, "GBRBRD"},
    {{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}, "BBBBBD"},
};

inline char letter(const menus::Mark& m)
{
    using menus::MarkShape;
    if (m.shape == MarkShape::Cross)
        return m.colour == ui::Palette::lightRed ? 'R' : '?';
    switch (m.colour) {
    case ui::Palette::blue:
        return 'B';
    case ui::Palette::green:
        return 'G';
    case ui::Palette::yellow:
        return 'Y';
    case ui::Palette::darkGrey:
        return 'D';
    default:
        return '?';
    }
}

template <typename Rows> std::string letters(const Rows& rows)
{
    std::string s;
    for (const auto& r : rows)
        s += letter(r.mark);
    return s;
}

} // namespace menus_test
