#pragma once
// One pupil's record: five name fields and eleven lesson results, each of a
// fixed width, and the shape of the student file around it. The byte form
// on disk lives in records/record_codec.
#include "platform/record_length.h"
#include "state/keys.h"

#include <QString>
#include <QtGlobal>

#include <array>
#include <cstddef>

namespace state {

// The student file's shape, shared by every computer that uses the file:
// a class is a block of 30 records (slots), and each record keeps one
// lesson result per quiz topic; a quiz asks ten questions, and a lesson
// result holds one letter for each. The topic count is part of the file
// format: another count does not compile until the record length changes.
inline constexpr int kSlotsPerClass = 30;
inline constexpr int kQuizTopicCount = 11;
inline constexpr int kQuestionsPerQuiz = 10;
static_assert(topicNumber(QuizTopic::IsoFits) == kQuizTopicCount, "one lesson result per quiz topic, in topic order");

// Every quiz topic in the order of the record's lesson results.
constexpr std::array<QuizTopic, kQuizTopicCount> allQuizTopics()
{
    std::array<QuizTopic, kQuizTopicCount> topics {};
    for (int n = 1; n <= kQuizTopicCount; ++n)
        topics[n - 1] = QuizTopic(n);
    return topics;
}

// The quiz topic whose result stands at place 1 to 11; None elsewhere.
constexpr QuizTopic quizTopicAt(int number)
{
    return number >= 1 && number <= kQuizTopicCount ? QuizTopic(number) : QuizTopic::None;
}

template <class T> struct ByTopic;
template <class T, std::size_t N> constexpr ByTopic<T> byTopic(const T (&values)[N]);

// One value per quiz topic, in topic order. A topic's value is reached by
// the topic; the place number (1 to 11) reaches it too, for the views that
// count their columns so. It starts with every value empty, to be set topic
// by topic, or is filled by hand through byTopic() below; never by a list of
// its own, which would give a topic left out an empty value without a word.
template <class T> struct ByTopic {
    constexpr ByTopic() = default;

    T& operator[](QuizTopic topic) { return at(topicNumber(topic)); }
    const T& operator[](QuizTopic topic) const { return at(topicNumber(topic)); }
    T& operator[](int number) { return at(number); }
    const T& operator[](int number) const { return at(number); }
    bool operator==(const ByTopic&) const = default;

private:
    template <class U, std::size_t N> friend constexpr ByTopic<U> byTopic(const U (&values)[N]);

    T& at(int number)
    {
        Q_ASSERT_X(number >= 1 && number <= kQuizTopicCount, "state::ByTopic", "no such quiz topic");
        return items_[number - 1];
    }
    const T& at(int number) const { return const_cast<ByTopic*>(this)->at(number); }

    std::array<T, kQuizTopicCount> items_ {};
};

// A table filled by hand, one value per quiz topic in topic order:
// byTopic<QStringView>({u"Beitels", u"Snijsnelheid", ...}). Another number
// of values does not compile, so a new topic count stops every such table
// until its values are written in.
template <class T, std::size_t N> constexpr ByTopic<T> byTopic(const T (&values)[N])
{
    static_assert(N == kQuizTopicCount, "a table by quiz topic takes exactly one value per topic, in topic order");
    ByTopic<T> table;
    for (std::size_t i = 0; i < N; ++i)
        table.items_[i] = values[i];
    return table;
}

struct StudentRecord {
    static constexpr int kClassNameWidth = 10;
    static constexpr int kFirstNameWidth = 15;
    static constexpr int kNameInfixWidth = 10;
    static constexpr int kLastNameWidth = 15;
    static constexpr int kPasswordWidth = 10;
    static constexpr int kLessonResultWidth = 15;
    // The record file's length, never a number of its own: the fields must
    // add up to it (the static_assert below), so another topic count or
    // field width does not compile until the file format is changed on
    // purpose (see platform/record_length.h).
    static constexpr int kRecordBytes = platform::kRecordBytes;

    QString className;
    QString firstName;
    QString nameInfix;
    QString lastName;
    QString password;
    ByTopic<QString> lessonResult;

    // The sixteen fields in file order: 0 class name, 1 first name, 2 infix,
    // 3 last name, 4 password, 5 to 15 the lesson results of topics 1 to 11.
    static constexpr int kFieldCount = 5 + kQuizTopicCount;
    static constexpr int fieldWidth(int index)
    {
        constexpr std::array<int, 5> names {
            kClassNameWidth, kFirstNameWidth, kNameInfixWidth, kLastNameWidth, kPasswordWidth};
        return index < 5 ? names[index] : kLessonResultWidth;
    }
    static constexpr int fieldOffset(int index)
    {
        int offset = 0;
        for (int i = 0; i < index; ++i)
            offset += fieldWidth(i);
        return offset;
    }
    static constexpr int kPasswordField = 4;
    static constexpr int lessonResultField(QuizTopic topic) { return 4 + topicNumber(topic); }
    QString& field(int index) { return index < 5 ? nameField(index) : lessonResult[index - 4]; }
    const QString& field(int index) const { return const_cast<StudentRecord*>(this)->field(index); }

    // A text cut to width, or filled up on the right with blanks.
    static QString fitted(const QString& text, int width)
    {
        return text.size() >= width ? text.left(width) : text + QString(width - text.size(), u' ');
    }
    // Assignment as a fixed-length field takes it: cut or padded.
    void setField(int index, const QString& text) { field(index) = fitted(text, fieldWidth(index)); }
    void setClassName(const QString& t) { setField(0, t); }
    void setFirstName(const QString& t) { setField(1, t); }
    void setNameInfix(const QString& t) { setField(2, t); }
    void setLastName(const QString& t) { setField(3, t); }
    void setPassword(const QString& t) { setField(4, t); }
    void setLessonResult(QuizTopic topic, const QString& t) { lessonResult[topic] = fitted(t, kLessonResultWidth); }
    // By the result's place, 1 to 11.
    void setLessonResult(int number, const QString& t) { lessonResult[number] = fitted(t, kLessonResultWidth); }

    bool operator==(const StudentRecord&) const = default;

private:
    QString& nameField(int index)
    {
        switch (index) {
        case 0:
            return className;
        case 1:
            return firstName;
        case 2:
            return nameInfix;
        case 3:
            return lastName;
        default:
            return password;
        }
    }
};

// A pupil and the slot (1 to 30) of his class that holds him.
struct SlotRecord {
    int slot = 0;
    StudentRecord record;
};

static_assert(StudentRecord::fieldOffset(StudentRecord::kFieldCount) == StudentRecord::kRecordBytes,
    "the fields must fill the student file's record exactly: a change of them changes the file format, "
    "which every computer sharing the file must take over together, with its existing files converted");

} // namespace state
