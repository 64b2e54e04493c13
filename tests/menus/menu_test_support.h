#pragma once
// Pupils' records with chosen quizzes taken, and marks written as letters:
// B blue tick, G green tick, R light red cross, Y yellow tick, D dark grey tick.
#include "menus/catalogue.h"
#include "menus/marks.h"
#include "state/student_record.h"
#include "ui/canvas.h"
#include "ui/palette.h"
#include "ui/screen.h"

#include <QString>
#include <set>
#include <string>
#include <utility>
#include <vector>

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

// What the sub-menu of `subject` shows a pupil who did the quizzes of
// `done`, taken from the catalogue's rows of the subject, top to bottom, by
// the rule the pupil reads there: a chapter done has a blue tick and its
// button disabled; the first chapter not done a green tick, the others a
// red cross; a table, picture or demonstration that follows a done quiz a
// yellow tick, else a red cross.
struct ExpectedSubMenu {
    std::string marks; // letters, row by row
    std::string enabled; // '1' or '0' for each row's button
    std::vector<menus::ButtonState> chapters; // the chapter buttons and whether they may be pressed
};
inline ExpectedSubMenu expectedSubMenu(state::Subject subject, const std::set<int>& done)
{
    ExpectedSubMenu out;
    bool greenGiven = false;
    for (const menus::LessonEntry& row : menus::lessonsOf(subject)) {
        const bool isDone = done.count(state::topicNumber(row.topic)) > 0;
        if (row.isChapter()) {
            out.marks += isDone ? 'B' : greenGiven ? 'R' : 'G';
            greenGiven = greenGiven || !isDone;
            out.chapters.push_back({row.button, !isDone});
        } else {
            out.marks += isDone ? 'Y' : 'R';
        }
        out.enabled += row.isChapter() && isDone ? '0' : '1';
    }
    return out;
}

// The quizzes done in each case a sub-menu test walks: none, each topic of
// the subject's rows on its own, and all of them.
inline std::vector<std::set<int>> doneCases(state::Subject subject)
{
    std::vector<std::set<int>> cases {{}};
    std::set<int> all;
    for (const menus::LessonEntry& row : menus::lessonsOf(subject)) {
        const int topic = state::topicNumber(row.topic);
        if (all.insert(topic).second)
            cases.push_back({topic});
    }
    cases.push_back(all);
    return cases;
}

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

// The colour of each row's mark on screen `s` as a letter, read where the
// tick bends and where the cross's lines meet; '.' when neither shows a
// mark colour. `left` is the x of the mark box.
inline std::string marksOnScreen(ui::Screen* s, int left, const std::vector<int>& boxTops)
{
    const auto pixelAt = [s](double x, double y) { return s->canvas().pixel(ui::px(x), ui::px(y)); };
    const std::vector<std::pair<char, int>> colours {{'B', 1}, {'G', 2}, {'D', 8}, {'R', 12}, {'Y', 14}};
    std::string seen;
    for (int top : boxTops) {
        // Tick: its bend at (left + 225, top + 385); cross: its centre.
        const QColor tick = pixelAt(left + 225, top + 380);
        const QColor cross = pixelAt(left + 240, top + 245);
        char letter = '.';
        for (const auto& [l, n] : colours) {
            if (l == 'R' ? cross == ui::colour(ui::Palette(n)) : tick == ui::colour(ui::Palette(n)))
                letter = l;
        }
        seen += letter;
    }
    return seen;
}

// The six marks of the main menu as it shows them, top to bottom.
inline std::string mainMenuMarksOnScreen(ui::Screen* mainMenu)
{
    std::vector<int> tops;
    for (int row = 0; row < 6; ++row)
        tops.push_back(1085 + 840 * row);
    return marksOnScreen(mainMenu, 3260, tops);
}

} // namespace menus_test
