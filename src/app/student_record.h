#pragma once
// One pupil's record: five name fields and eleven lesson results, each of a
// fixed width. The byte form on disk lives in records/record_codec.
#include <QString>
#include <array>

namespace app {

struct StudentRecord {
    static constexpr int kClassNameWidth = 10;
    static constexpr int kFirstNameWidth = 15;
    static constexpr int kNameInfixWidth = 10;
    static constexpr int kLastNameWidth = 15;
    static constexpr int kPasswordWidth = 10;
    static constexpr int kLessonResultWidth = 15;
    static constexpr int kLessonCount = 11;
    static constexpr int kRecordBytes = 225;

    QString className;
    QString firstName;
    QString nameInfix;
    QString lastName;
    QString password;
    // Index 1 to 11 by quiz topic; index 0 is unused.
    std::array<QString, kLessonCount + 1> lessonResult;

    bool operator==(const StudentRecord&) const = default;
};

} // namespace app
