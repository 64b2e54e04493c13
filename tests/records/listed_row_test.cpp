// Every read and write that acts for a row a list showed, against a file
// that another computer changed after the list was read. The row is the
// pupil it showed, wherever a delete before him moved him: each acts on
// him there. When the block holds another class with a pupil of the same
// name, or he is gone or renamed, each answers "changed", writes nothing
// and tells nothing.
#include "records/class_blocks.h"
#include "records/class_results.h"
#include "records/lesson_result.h"
#include "records/listed_row.h"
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
    int slot; // the row: the pupil in this slot of class 1, "#3A", as listed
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
            classBlock("#3C", {janOf3C, pupil("Kees", "Bos")}) + classBlock("#3B", {"Cor"}) + kNoClass, 1, false},
        // Piet deleted elsewhere: Kees moved up into his slot.
        {"the pupil deleted, the next in his slot", classBlock("#3A", {jan, piet, kees}),
            classBlock("#3A", {jan, kees}), 2, true},
        // Piet renamed elsewhere.
        {"the pupil renamed", classBlock("#3A", {jan, piet, kees}),
            classBlock("#3A", {jan, pupil("Pieter", "Vos"), kees}), 2, true},
    };
}

} // namespace

class ListedRowTest : public RecordsTest { };

// Where the class stays and the pupil is gone, a pupil's read or write
// answers "gone"; where the class left its block, "changed".
TEST_F(ListedRowTest, EveryReadAndWriteForARowIsRefusedWhenTheFileNoLongerHoldsIt)
{
    enum class Answer { Other, Changed, Gone };
    const auto read = [](ListedRead r) {
        return r == ListedRead::Changed ? Answer::Changed : r == ListedRead::Gone ? Answer::Gone : Answer::Other;
    };
    const auto written = [](ListedWrite w) {
        return w == ListedWrite::Changed ? Answer::Changed : w == ListedWrite::Gone ? Answer::Gone : Answer::Other;
    };
    using Act = std::function<Answer(const ListedPupil&)>;
    const struct {
        const char* what;
        bool classOnly; // acts for the class of the row alone
        Act act;
    } acts[] = {
        {"read the class", true,
            [&](const ListedPupil& row) {
                records::ClassSlots classSlots;
                return read(records::readListedClass(row.inClass, &classSlots));
            }},
        {"add a pupil", true,
            [](const ListedPupil& row) {
                return records::addPupilToClass(row.inClass, {"Eva", {}, "Kok"}).kind
                        == records::AddResult::ClassChanged
                    ? Answer::Changed
                    : Answer::Other;
            }},
        {"delete the class", true,
            [](const ListedPupil& row) {
                return records::deleteClass(row.inClass) == records::DeleteClassResult::Changed ? Answer::Changed
                                                                                                : Answer::Other;
            }},
        {"read the pupil", false,
            [&](const ListedPupil& row) {
                records::PupilAsRead now;
                return read(records::readListedPupil(row, &now));
            }},
        {"rename the pupil", false,
            [&](const ListedPupil& row) {
                return written(records::changeListedPupil(row, [](StudentRecord& r) { r.setLastName("Anders"); }));
            }},
        {"wipe the code shown", false,
            [&](ListedPupil row) {
                row.codeShown = true;
                return written(records::changeListedPupil(row, [](StudentRecord& r) { r.setPassword({}); }));
            }},
        {"redo the lesson", false, [&](const ListedPupil& row) { return written(records::clearLesson(row, kLesson)); }},
        {"delete the pupil", false,
            [](const ListedPupil& row) {
                const auto kind = records::deletePupil(row).kind;
                return kind == records::DeletePupilResult::Changed ? Answer::Changed
                    : kind == records::DeletePupilResult::Gone     ? Answer::Gone
                                                                   : Answer::Other;
            }},
    };
    for (const Meanwhile& m : meanwhiles()) {
        for (const auto& act : acts) {
            if (act.classOnly && m.classStays)
                continue;
            SCOPED_TRACE(std::string(m.what) + ": " + act.what);
            writeStudentFile(m.listed);
            const ListedPupil row = listedNow(1, "#3A", m.slot);
            writeStudentFile(m.now);
            EXPECT_EQ(act.act(row), m.classStays ? Answer::Gone : Answer::Changed);
            EXPECT_EQ(studentFileBytes(), m.now);
            EXPECT_TRUE(dialogs.shown().empty());
        }
    }
}

// The same row acts on the pupil listed only, where he is now: another
// computer deleted the pupil before him, so that he stands a slot higher,
// stored a grade of another lesson for him, and added a pupil after him.
// Each read and write finds him there; nobody else is read or written.
TEST_F(ListedRowTest, ARowActsOnThePupilListedWhereHeIsNow)
{
    const StudentRecord jan = pupil("Jan", "Dijk");
    const StudentRecord piet = withCode(withGrade(pupil("Piet", "Vos"), 10), "#PV");
    const StudentRecord kees = withCode(pupil("Kees", "Bos"), "#KB");
    writeStudentFile(classBlock("#3A", {jan, piet, kees}));
    const ListedPupil row = listedNow(1, "#3A", 2);
    StudentRecord pietNow = piet;
    pietNow.setLessonResult(state::QuizTopic(5), result(5, 7));
    // Slot 1 carries the class name whoever moves into it.
    StudentRecord pietAtOne = pietNow;
    pietAtOne.setClassName("#3A");
    const QByteArray now = classBlock("#3A", {pietNow, kees, pupil("Eva", "Kok")});

    using Check = std::function<void()>;
    const struct {
        const char* what;
        Check act;
    } acts[] = {
        {"read",
            [&] {
                records::PupilAsRead read;
                ASSERT_EQ(records::readListedPupil(row, &read), ListedRead::Read);
                EXPECT_EQ(read.slot, 1);
                EXPECT_EQ(read.record, pietAtOne);
                EXPECT_EQ(studentFileBytes(), now);
            }},
        {"the code shown wiped",
            [&] {
                ListedPupil codeRow = row;
                codeRow.codeShown = true;
                records::PupilAsRead written;
                ASSERT_EQ(records::changeListedPupil(codeRow, [](StudentRecord& r) { r.setPassword({}); }, &written),
                    ListedWrite::Written);
                EXPECT_EQ(written.slot, 1);
                EXPECT_EQ(written.record, withCode(pietAtOne, {}));
                EXPECT_EQ(studentFileBytes(), classBlock("#3A", {withCode(pietNow, {}), kees, pupil("Eva", "Kok")}));
            }},
        {"the lesson redone",
            [&] {
                ASSERT_EQ(records::clearLesson(row, kLesson), ListedWrite::Written);
                StudentRecord cleared = pietNow;
                cleared.setLessonResult(kLesson, QString());
                EXPECT_EQ(studentFileBytes(), classBlock("#3A", {cleared, kees, pupil("Eva", "Kok")}));
            }},
        {"deleted",
            [&] {
                const records::DeletePupilResult deleted = records::deletePupil(row);
                ASSERT_EQ(deleted.kind, records::DeletePupilResult::Deleted);
                EXPECT_EQ(deleted.shown.slot, 1);
                EXPECT_EQ(deleted.shown.record.firstName.trimmed(), "Kees");
                EXPECT_EQ(studentFileBytes(), classBlock("#3A", {kees, pupil("Eva", "Kok")}));
            }},
    };
    for (const auto& act : acts) {
        SCOPED_TRACE(act.what);
        writeStudentFile(now);
        act.act();
        EXPECT_TRUE(dialogs.shown().empty());
    }
}

// Pupils of the same three names in one class are told apart by what the
// screen or the session last read of them: the record as shown, else the
// code. Where nothing tells them apart, a read and a write refuse rather
// than guess, and say whether two records may be he or the one that may be
// he may be another child.
TEST_F(ListedRowTest, NamesakesAreToldApartByTheRecordShownElseByTheCode)
{
    const StudentRecord jan = pupil("Jan", "Dijk");
    const StudentRecord first = withCode(withGrade(pupil("Piet", "Vos"), 8), "#EEN");
    const StudentRecord second = withCode(pupil("Piet", "Vos"), "#TWEE");
    // The first Piet as the row showed him, in slot 2; Jan was deleted
    // elsewhere, so he stands in slot 1 and the second Piet in his slot.
    writeStudentFile(classBlock("#3A", {jan, first, second}));
    const ListedPupil row = listedNow(1, "#3A", 2);
    StudentRecord firstRedone = first;
    firstRedone.setLessonResult(kLesson, QString());
    StudentRecord secondSameCode = withCode(second, "#EEN");
    const struct {
        const char* what;
        QByteArray now;
        ListedWrite expected;
        int slotWritten; // 0: nothing written
        ListedRead read;
    } cases[] = {
        {"as shown", classBlock("#3A", {first, second}), ListedWrite::Written, 1, ListedRead::Read},
        {"his lesson redone elsewhere: his code", classBlock("#3A", {firstRedone, second}), ListedWrite::Written, 1,
            ListedRead::Read},
        {"his lesson redone and the same code", classBlock("#3A", {firstRedone, secondSameCode}),
            ListedWrite::SeveralMayBeHe, 0, ListedRead::SeveralMayBeHe},
        // The second Piet now alike to him in every field, his code too:
        // he may be either, and nothing of his tells.
        {"a second record alike in every field", classBlock("#3A", {jan, first, first}), ListedWrite::SeveralMayBeHe, 0,
            ListedRead::SeveralMayBeHe},
        // He deleted, and the second Piet's code wiped: the one Piet left may
        // be he with his code wiped, or the second.
        {"he deleted, the second's code wiped", classBlock("#3A", {jan, withCode(second, {})}),
            ListedWrite::MayBeAnother, 0, ListedRead::MayBeAnother},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        writeStudentFile(c.now);
        records::PupilAsRead read;
        EXPECT_EQ(records::readListedPupil(row, &read), c.read);
        records::PupilAsRead written;
        EXPECT_EQ(records::changeListedPupil(row, [](StudentRecord& r) { r.setLastName("Vos-Bos"); }, &written),
            c.expected);
        if (c.slotWritten == 0) {
            EXPECT_EQ(studentFileBytes(), c.now);
            continue;
        }
        EXPECT_EQ(written.slot, c.slotWritten);
        EXPECT_EQ(recordAt(c.slotWritten).lastName.trimmed(), "Vos-Bos");
        for (int slot = 1; slot <= 3; ++slot)
            if (slot != c.slotWritten)
                EXPECT_EQ(recordAt(slot), records::decodeRecord(c.now.mid((slot - 1) * platform::kRecordBytes,
                                                 platform::kRecordBytes)));
    }
}

// "Next" and "previous" through a class go from where the pupil shown is
// now; from where he stood when he is gone; at the end they show him, or
// the pupil now in his slot or before it.
TEST(ClassPupilsStep, FromWhereThePupilShownIsNow)
{
    const StudentRecord jan = pupil("Jan", "Dijk");
    const StudentRecord piet = pupil("Piet", "Vos");
    const StudentRecord kees = pupil("Kees", "Bos");
    const auto pupils = [](std::vector<records::SlotRecord> rows) { return records::ClassPupils(std::move(rows)); };
    // Jan deleted elsewhere: Piet and Kees moved up a slot.
    const records::ClassPupils janGone = pupils({{1, piet}, {2, kees}});
    // Piet deleted elsewhere.
    const records::ClassPupils pietGone = pupils({{1, jan}, {2, kees}});
    const struct {
        const char* what;
        records::ClassPupils now;
        StudentRecord shown;
        int slot;
        int step;
        QString shownThen;
        bool atEnd;
    } cases[] = {
        {"next from Piet, moved up", janGone, piet, 2, +1, "Kees", false},
        {"previous from Kees, moved up", janGone, kees, 3, -1, "Piet", false},
        {"next from Kees, the last, moved up", janGone, kees, 3, +1, "Kees", true},
        {"previous from Piet, now the first", janGone, piet, 2, -1, "Piet", true},
        {"next from Piet, gone: the pupil in his slot", pietGone, piet, 2, +1, "Kees", false},
        {"previous from Piet, gone", pietGone, piet, 2, -1, "Jan", false},
        {"next from Kees, the last, gone: the pupil before", pupils({{1, jan}, {2, piet}}), kees, 3, +1, "Piet",
            true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const records::PupilStep step = c.now.stepFrom({c.slot, c.shown, {}}, c.step);
        ASSERT_TRUE(step.shown);
        EXPECT_EQ(step.shown->record.firstName.trimmed(), c.shownThen);
        EXPECT_EQ(step.atEnd, c.atEnd);
    }
}
