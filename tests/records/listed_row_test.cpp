// Every read and write that acts for a row a list showed, against a file
// that another computer changed after the list was read: the block holding
// another class with a pupil of the same name, or the slot holding the pupil
// who moved up after a delete. Each answers "changed", writes nothing and
// tells nothing.
#include "records/class_blocks.h"
#include "records/class_results.h"
#include "records/listed_row.h"
#include "records/lesson_result.h"
#include "records/records_fixture.h"

#include <gtest/gtest.h>

#include <functional>

using namespace records_testing;
using records::ListedClass;
using records::ListedPupil;
using records::ListedRead;
using records::ListedWrite;
using state::StudentRecord;

namespace {

constexpr state::QuizTopic kLesson = state::QuizTopic(2);

StudentRecord withGrade(StudentRecord r, int right)
{
    r.setLessonResult(kLesson, result(2, right));
    return r;
}

StudentRecord withCode(StudentRecord r, const QString& code)
{
    r.setPassword(code);
    return r;
}

const QByteArray kNoClass = classBlock(QString(), std::vector<StudentRecord> {});

// What another computer did while the row stood, and the row the list
// showed before it.
struct Meanwhile {
    const char* what;
    QByteArray listed; // the file the list was read from
    QByteArray now; // the file as the other computer left it
    ListedPupil row;
    bool classStays; // the class is where it was: only the pupil changed
};

std::vector<Meanwhile> meanwhiles()
{
    const StudentRecord janOf3A = withCode(withGrade(pupil("Jan", "Vos"), 6), "#GEHEIM");
    const StudentRecord janOf3C = withCode(withGrade(pupil("Jan", "Vos"), 6), "#GEHEIM");
    const StudentRecord jan = pupil("Jan", "Dijk");
    const StudentRecord piet = withCode(withGrade(pupil("Piet", "Vos"), 10), "#PV");
    const StudentRecord kees = withCode(withGrade(pupil("Kees", "Bos"), 10), "#PV");
    return {
        // 3A deleted elsewhere: 3C, whose first pupil has the same names,
        // the same grade and the same code, took its block.
        {"another class in the block, with a pupil of the same name",
            classBlock("#3A", {janOf3A, pupil("Piet", "Bos")}) + classBlock("#3B", {"Cor"})
                + classBlock("#3C", {janOf3C, pupil("Kees", "Bos")}),
            classBlock("#3C", {janOf3C, pupil("Kees", "Bos")}) + classBlock("#3B", {"Cor"}) + kNoClass,
            {{1, "#3A"}, 1, janOf3A}, false},
        // Jan deleted elsewhere: Kees moved up into Piet's slot.
        {"the slot holding the pupil who moved up", classBlock("#3A", {jan, piet, kees}),
            classBlock("#3A", {piet, kees}), {{1, "#3A"}, 2, piet}, true},
        // Piet renamed elsewhere.
        {"the pupil renamed", classBlock("#3A", {jan, piet, kees}),
            classBlock("#3A", {jan, pupil("Pieter", "Vos"), kees}), {{1, "#3A"}, 2, piet}, true},
    };
}

} // namespace

class ListedRowTest : public RecordsTest { };

TEST_F(ListedRowTest, EveryReadAndWriteForARowIsRefusedWhenTheFileNoLongerHoldsIt)
{
    using Act = std::function<bool(const ListedPupil&)>; // true when the answer is "changed"
    const struct {
        const char* what;
        bool classOnly; // acts for the class of the row alone
        Act act;
    } acts[] = {
        {"read the class", true,
            [](const ListedPupil& row) {
                records::ClassSlots classSlots;
                return records::readListedClass(row.inClass, &classSlots) == ListedRead::Changed;
            }},
        {"add a pupil", true,
            [](const ListedPupil& row) {
                return records::addPupilToClass(row.inClass, {"Eva", {}, "Kok"}).kind
                    == records::AddResult::ClassChanged;
            }},
        {"delete the class", true,
            [](const ListedPupil& row) {
                return records::deleteClass(row.inClass) == records::DeleteClassResult::Changed;
            }},
        {"read the pupil", false,
            [](const ListedPupil& row) {
                StudentRecord now;
                return records::readListedPupil(row, &now) == ListedRead::Changed;
            }},
        {"rename the pupil", false,
            [](const ListedPupil& row) {
                return records::changeListedPupil(row, [](StudentRecord& r) { r.setLastName("Anders"); })
                    == ListedWrite::Changed;
            }},
        {"wipe the code shown", false,
            [](ListedPupil row) {
                row.codeShown = true;
                return records::changeListedPupil(row, [](StudentRecord& r) { r.setPassword({}); })
                    == ListedWrite::Changed;
            }},
        {"redo the lesson", false,
            [](const ListedPupil& row) { return records::clearLesson(row, kLesson) == ListedWrite::Changed; }},
        {"delete the pupil", false,
            [](const ListedPupil& row) {
                return records::deletePupil(row).kind == records::DeletePupilResult::Changed;
            }},
    };
    for (const Meanwhile& m : meanwhiles()) {
        for (const auto& act : acts) {
            if (act.classOnly && m.classStays)
                continue;
            SCOPED_TRACE(std::string(m.what) + ": " + act.what);
            writeStudentFile(m.now);
            EXPECT_TRUE(act.act(m.row));
            EXPECT_EQ(studentFileBytes(), m.now);
            EXPECT_TRUE(dialogs.shown().empty());
        }
    }
}

// The same row acts when nothing changed, and on the pupil listed only,
// also where the file changed elsewhere: a grade written, or a pupil after
// him added.
TEST_F(ListedRowTest, ARowStillHeldActsOnThePupilListed)
{
    const StudentRecord jan = pupil("Jan", "Dijk");
    const StudentRecord piet = withCode(withGrade(pupil("Piet", "Vos"), 10), "#PV");
    const ListedPupil row {{1, "#3A"}, 2, piet};
    // Another computer stored a grade of another lesson for Piet, and added
    // a pupil after him: Piet is still the pupil the row showed.
    StudentRecord pietNow = piet;
    pietNow.setLessonResult(state::QuizTopic(5), result(5, 7));
    const QByteArray now = classBlock("#3A", {jan, pietNow, pupil("Eva", "Kok")});
    writeStudentFile(now);

    StudentRecord read;
    ASSERT_EQ(records::readListedPupil(row, &read), ListedRead::Read);
    EXPECT_EQ(read, pietNow);

    ListedPupil codeRow = row;
    codeRow.codeShown = true;
    StudentRecord written;
    ASSERT_EQ(records::changeListedPupil(codeRow, [](StudentRecord& r) { r.setPassword({}); }, &written),
        ListedWrite::Written);
    EXPECT_EQ(written, withCode(pietNow, {}));
    EXPECT_EQ(recordAt(2), written);
    ASSERT_EQ(records::clearLesson(row, kLesson), ListedWrite::Written);
    EXPECT_FALSE(records::LessonResult::parse(recordAt(2).lessonResult[kLesson]).done());
    // Other lessons, the other pupils and the class head stay as they were.
    EXPECT_EQ(recordAt(2).lessonResult[state::QuizTopic(5)], pietNow.lessonResult[state::QuizTopic(5)]);
    EXPECT_EQ(recordAt(1), records::decodeRecord(now.left(platform::kRecordBytes)));
    EXPECT_EQ(recordAt(3).firstName.trimmed(), "Eva");
}
