#pragma once
// A lesson's result field in a pupil's record: ten answer letters in the
// bank's order (a capital where the answer was right, a small letter where
// it was wrong), a blank, the grade, blanks up to 15 characters. Blank while
// the lesson's quiz has not been passed. This is the one reader and the one
// writer of the field: the menus, the results views, the quiz, the merge and
// the chapters that look back at an earlier lesson all go through it.
// Nothing here shows a message.
#include "state/student_record.h"

#include <QChar>
#include <QString>
#include <QStringView>

namespace records {

class LessonResult {
public:
    static constexpr int kWidth = state::StudentRecord::kLessonResultWidth;

    // A blank field: the lesson not done.
    LessonResult();
    // A field as stored. A NUL and a missing character read as a blank.
    static LessonResult parse(QStringView field);
    // What the quiz writes for ten answer letters, each a capital where it is
    // the key's letter: the letters, a blank and the number of right answers,
    // at least 1 (the grade of a passed quiz is never 0).
    static LessonResult fromAnswers(QStringView markedAnswers);

    // The field to store: exactly kWidth characters.
    const QString& field() const { return field_; }
    bool blank() const;
    // Done exactly when the field is one the quiz could have written. A damaged
    // or foreign field is not done: the pupil may take the quiz again, and
    // that write mends the field.
    bool done() const;
    // The grade of a done lesson (1 to 10); 0 when not done.
    int grade() const;
    // Question 1 to 10 of a done lesson: its bank letter in upper case, and
    // whether it was answered wrong. A blank and false when not done.
    QChar answer(int question) const;
    bool wrong(int question) const;

    bool operator==(const LessonResult&) const = default;

private:
    explicit LessonResult(QString field);
    QString field_;
};

} // namespace records
