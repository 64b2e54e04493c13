#pragma once
// The lesson-result fields that every reader of the field is tried on, the
// records' and content's readers in the data tests and the screens' readers
// in the screen tests: each field the quiz writes, and the damaged or foreign
// ones a shared file may hold, with whether the lesson counts as done and its
// grade.
#include "records/lesson_result.h"
#include "state/student_record.h"

#include <QString>

#include <vector>

namespace lesson_result_cases {

inline const QString kNul(1, QChar(u'\0'));

struct Case {
    const char* name;
    QString field;
    bool done;
    int grade;
};

// Every field the quiz writes, and the damaged or foreign ones a shared file
// may hold.
inline std::vector<Case> cases()
{
    std::vector<Case> c = {
        {"blank", QString(15, u' '), false, 0},
        {"empty", QString(), false, 0},
        {"partial answers", QStringLiteral("ABC            "), false, 0},
        {"answers, blank grade", QStringLiteral("ABCABCABCA     "), false, 0},
        {"answers, grade 0", QStringLiteral("ABCABCABCA 0   "), false, 0},
        {"grade one column right", QStringLiteral("ABCABCABCA  10 "), false, 0},
        {"grade, no answers", QStringLiteral("           7   "), false, 0},
        {"grade the letters do not give", QStringLiteral("ABCabcABCa 7   "), false, 0},
        {"ZZZZZZZZZZ 99", QStringLiteral("ZZZZZZZZZZ 99  "), false, 0},
        {"negative", QStringLiteral("ABCABCABCA -5  "), false, 0},
        {"digit first", QStringLiteral("1BCABCABCA 9   "), false, 0},
        {"1x", QStringLiteral("Abcabcabca 1x  "), false, 0},
        {"something after the grade", QStringLiteral("Abcabcabca 1  x"), false, 0},
        {"NUL before the grade", QStringLiteral("Abcabcabca ") + kNul + QStringLiteral("1  "), false, 0},
        {"NUL-padded", QStringLiteral("ABCABCAbca 7") + kNul + kNul + kNul, true, 7},
        {"NUL-padded, unpadded 10", QStringLiteral("ABCABCABCA 10") + kNul, true, 10},
        {"written without the padding", QStringLiteral("ABCABCAbca 7"), true, 7},
        {"all wrong is stored as 1", QStringLiteral("abcabcabca 1   "), true, 1},
    };
    // Written: every grade from 1 to 10.
    for (int g = 1; g <= 10; ++g) {
        const QString letters = QStringLiteral("CBACBACBAC").left(g) + QStringLiteral("cbacbacbac").mid(g);
        c.push_back({"written", records::LessonResult::fromAnswers(letters).field(), true, g});
    }
    return c;
}

// A pupil's record whose lesson `topic` holds `field` as it is, NULs and all;
// every other lesson blank.
inline state::StudentRecord recordWith(int topic, const QString& field)
{
    state::StudentRecord r;
    r.setFirstName(QStringLiteral("Jan"));
    r.setLastName(QStringLiteral("Vos"));
    for (int k = 1; k <= state::kQuizTopicCount; ++k)
        r.setLessonResult(k, QString());
    r.lessonResult[topic] = field;
    return r;
}

} // namespace lesson_result_cases
