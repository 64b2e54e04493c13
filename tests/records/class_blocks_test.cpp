#include "records/class_blocks.h"

#include "records/class_table.h"
#include "records/listed_row.h"
#include "records/merge.h"
#include "records/records_fixture.h"
#include "records/student_file.h"
#include "support/older_copy.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <functional>
#include <vector>

using platform::kRecordBytes;
using records::FileResult;
using records_testing::RecordsTest;

namespace {

// A pupil with every field set: names, password and two results as the
// quiz writes them.
state::StudentRecord fullPupil(const QString& className, const QString& first, int i)
{
    state::StudentRecord r = records_testing::pupil(first, QStringLiteral("Smit"), className);
    r.setNameInfix(i % 3 ? QString() : QStringLiteral("de"));
    r.setPassword(QStringLiteral("#W%1").arg(i));
    r.setLessonResult(1 + i % 10, records_testing::result(1 + i % 10, 1 + i % 10));
    r.setLessonResult(11, records_testing::result(11, 9, true));
    return r;
}

QByteArray block(const QString& className, const QString& prefix, int pupils)
{
    std::vector<state::StudentRecord> rows;
    for (int slot = 1; slot <= pupils; ++slot) {
        rows.push_back(fullPupil(className, prefix + QString::number(slot), slot));
        if (slot % 2)
            rows.back().setClassName(QString()); // as self-registration leaves it
    }
    return records_testing::classBlock(className, rows);
}

// 1A full, 2B with three pupils, 3C with four; made once, as the tests
// write it anew before each of hundreds of changes.
QByteArray threeClasses()
{
    static const QByteArray bytes = block(QStringLiteral("#1A"), QStringLiteral("Aa"), 30)
        + block(QStringLiteral("#2B"), QStringLiteral("Bb"), 3) + block(QStringLiteral("#3C"), QStringLiteral("Cc"), 4);
    return bytes;
}

// Another copy's write of one record, as a pupil logged in before a change
// makes it: by this version, which finds him where he is now, or by an
// older copy, which writes his record only while it still holds him.
struct Between {
    const char* what;
    std::function<void(state::StudentRecord&)> change;
    bool older = false;
};

// What a copy that starts anew finds: the class table and the file's bytes.
struct Seen {
    QStringList classes;
    QByteArray bytes;
    bool operator==(const Seen&) const = default;
};

} // namespace

class InterruptedChangeTest : public RecordsTest {
protected:
    void SetUp() override
    {
        RecordsTest::SetUp();
        // The program stops here, never the power: what reached the page
        // cache counts, and the flushes need not wait for the disk.
        platform::RecordFile::setFlushesForTesting(false);
        ASSERT_TRUE(media_.isValid());
        QFile source(sourcePath());
        ASSERT_TRUE(source.open(QIODevice::WriteOnly));
        // 2B's second pupil with a better grade and a pupil new to 2B, and a
        // class new to this computer.
        state::StudentRecord better = fullPupil({}, QStringLiteral("Bb2"), 2);
        better.setLessonResult(11, records_testing::result(11, 10));
        QByteArray b = block(QStringLiteral("#2B"), QStringLiteral("Bb"), 0);
        b.replace(
            0, kRecordBytes, records::encodeRecord(fullPupil(QStringLiteral("#2B"), QStringLiteral("Nieuw"), 40)));
        b.replace(kRecordBytes, kRecordBytes, records::encodeRecord(better));
        source.write(b + block(QStringLiteral("#5E"), QStringLiteral("Ee"), 2));
    }

    void TearDown() override
    {
        platform::RecordFile::setFlushesForTesting(true);
        RecordsTest::TearDown();
    }

    QString sourcePath() const { return QDir(media_.path()).filePath(QStringLiteral("mechdata.dat")); }
    QString journalPath() const { return QDir(dataFolder()).filePath(QStringLiteral("mechdata.jnl")); }

    Seen load()
    {
        EXPECT_EQ(records::LoadClassTable(), FileResult::Ok);
        Seen seen;
        for (int c = 1; c <= records::classTable().count; ++c)
            seen.classes << records::classTable().names[c].trimmed();
        seen.bytes = studentFileBytes();
        return seen;
    }

    // Record n's pupil as a screen shows him, his class read as the file
    // holds it now.
    records::ListedPupil listedAt(int n) const
    {
        const int c = (n - 1) / state::kSlotsPerClass + 1;
        const int first = records::recordNumber(c, 1);
        return listedNow(c, recordAt(first).className, n - first + 1);
    }

    void writeBetween(const records::ListedPupil& shown, const Between& write)
    {
        if (!write.change)
            return;
        if (!write.older) {
            records::changeListedPupil(shown, write.change);
            return;
        }
        older_copy::modifyRecord(records::recordNumber(shown.inClass.number, shown.slot), [&](state::StudentRecord& now) {
            if (!records::samePupil(now, shown.record) || records::isFreeSlot(now))
                return false;
            write.change(now);
            return true;
        });
    }

private:
    QTemporaryDir media_;
};

// Each change of several records a test of its own, so that each stays
// well inside its time limit under the sanitizers.
class InterruptedChangeEachStep : public InterruptedChangeTest, public testing::WithParamInterface<size_t> {
public:
    // A change, and the record of the pupil who writes in between.
    struct Change {
        const char* name; // the test's
        bool (*change)(InterruptedChangeEachStep&);
        int pupil;
    };
    static const std::vector<Change>& changes()
    {
        static const std::vector<Change> all = {
            {"AddAClass",
                [](InterruptedChangeEachStep&) {
                    return records::addClass(QStringLiteral("4D"), {QStringLiteral("Ina"), {}, QStringLiteral("Vos")})
                               .kind
                        == records::AddResult::Added;
                },
                32},
            {"DeleteTheFirstClass", [](InterruptedChangeEachStep&) { return classDeleted(1, "#1A       "); }, 62},
            {"DeleteTheMiddleClass", [](InterruptedChangeEachStep&) { return classDeleted(2, "#2B       "); }, 62},
            {"DeleteTheLastClass", [](InterruptedChangeEachStep&) { return classDeleted(3, "#3C       "); }, 62},
            {"WisInSlot1", [](InterruptedChangeEachStep& t) { return t.pupilDeleted(1); }, 2},
            {"WisInSlot2", [](InterruptedChangeEachStep& t) { return t.pupilDeleted(2); }, 3},
            {"WisInSlot29", [](InterruptedChangeEachStep& t) { return t.pupilDeleted(29); }, 30},
            {"WisInSlot30", [](InterruptedChangeEachStep& t) { return t.pupilDeleted(30); }, 29},
            {"AMerge",
                [](InterruptedChangeEachStep& t) {
                    records::MergeSourceFile source;
                    return source.open(t.sourcePath())
                        && records::mergeFrom(source, records_testing::quizKeys()) == records::MergeResult::Merged;
                },
                32},
        };
        return all;
    }

private:
    static bool classDeleted(int number, const char* head)
    {
        return records::deleteClass({number, QString::fromLatin1(head)}) == records::DeleteClassResult::Deleted;
    }
    // "Wis!" on record n's pupil.
    bool pupilDeleted(int n) { return records::deletePupil(listedAt(n)).kind == records::DeletePupilResult::Deleted; }
};

// Every change of several records, stopped by a crash after each of its
// steps (journal write and flushes, record writes and flushes, the commit),
// with and without another copy's write of one record before the next load:
// the file is then exactly as before the change or exactly as after it, with
// the other write in it, so every pupil is there once, in his own class,
// with all his fields. A step that fails with the program alive undoes the
// change as well, and the change then says it failed.
TEST_P(InterruptedChangeEachStep, AChangeStoppedAfterAnyStepIsUndoneOrDoneWhole)
{
    const Change& change = changes()[GetParam()];
    const struct {
        const char* what;
        std::function<bool()> change;
        int pupil;
    } c {change.name, [&] { return change.change(*this); }, change.pupil};
    const std::vector<Between> writes = {
        {"nothing", nullptr},
        {"a result", [](state::StudentRecord& r) { r.setLessonResult(4, QStringLiteral("AbcAbcAbcA 6")); }},
        {"a password by an older copy", [](state::StudentRecord& r) { r.setPassword(QStringLiteral("#NIEUW")); },
            true},
        {"a rename", [](state::StudentRecord& r) { r.setFirstName(QStringLiteral("Herman")); }},
        {"a result by an older copy",
            [](state::StudentRecord& r) { r.setLessonResult(7, QStringLiteral("AbcAbcAbcA 6")); }, true},
    };
    {
        SCOPED_TRACE(c.what);
        // Before and after the change, each with every write after it.
        std::vector<Seen> before, after;
        int steps = 0;
        for (const Between& w : writes) {
            writeStudentFile(threeClasses());
            const records::ListedPupil pupil = listedAt(c.pupil);
            writeBetween(pupil, w);
            before.push_back(load());
            writeStudentFile(threeClasses());
            {
                platform::RecordFileFaultScope counting({});
                ASSERT_TRUE(c.change());
                steps = counting.steps();
            }
            writeBetween(pupil, w);
            after.push_back(load());
        }
        ASSERT_NE(before[0], after[0]);
        ASSERT_GT(steps, 3);

        for (int k = 1; k <= steps; ++k) {
            for (const size_t w : {size_t(0), size_t(1 + k % (writes.size() - 1))}) {
                SCOPED_TRACE(
                    testing::Message() << "crash after step " << k << " of " << steps << ", then " << writes[w].what);
                writeStudentFile(threeClasses());
                const records::ListedPupil pupil = listedAt(c.pupil);
                {
                    platform::RecordFileFaultScope crash({.crashAfterStep = k});
                    c.change();
                }
                writeBetween(pupil, writes[w]);
                const Seen now = load();
                EXPECT_TRUE(now == before[w] || now == after[w]) << now.classes.join(u' ').toStdString();
                EXPECT_FALSE(QFileInfo::exists(journalPath()));
            }
            SCOPED_TRACE(testing::Message() << "step " << k << " of " << steps << " fails");
            writeStudentFile(threeClasses());
            bool done;
            {
                platform::RecordFileFaultScope failing({.failStep = k});
                done = c.change();
            }
            const Seen now = load();
            EXPECT_EQ(now, done ? after[0] : before[0]);
            EXPECT_FALSE(QFileInfo::exists(journalPath()));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Changes, InterruptedChangeEachStep,
    testing::Range(size_t(0), InterruptedChangeEachStep::changes().size()),
    [](const testing::TestParamInfo<size_t>& info) {
        return std::string(InterruptedChangeEachStep::changes()[info.param].name);
    });

// Nothing is inferred from what the records hold: pupils who share every
// field, a block without a class mark before classes, two equal classes all
// stay as they are and read as they stand (the unmarked block as a damaged
// class).
TEST_F(InterruptedChangeTest, RecordsThatLookLikeAHalfDoneChangeStayAsTheyAre)
{
    const QByteArray bob = records::encodeRecord(fullPupil({}, QStringLiteral("Bob"), 2));
    QByteArray twins = block(QStringLiteral("#1A"), QStringLiteral("Aa"), 4);
    twins.replace(kRecordBytes, kRecordBytes, bob);
    twins.replace(2 * kRecordBytes, kRecordBytes, bob);
    QByteArray unmarked = block(QStringLiteral("#3C"), QStringLiteral("Cc"), 2);
    unmarked.replace(0, 10, QByteArray(10, ' '));
    const QByteArray twice = block(QStringLiteral("#1A"), QStringLiteral("Aa"), 2);
    const struct {
        const char* what;
        QByteArray file;
        QStringList classes;
    } cases[] = {
        {"one pupil in two neighbouring slots", twins, {"#1A"}},
        // The unmarked block is a damaged class, listed by its place: it
        // hides neither its pupils nor the class after it.
        {"a block without a mark, then the last class's first pupil",
            block(QStringLiteral("#1A"), QStringLiteral("Aa"), 2) + unmarked
                + block(QStringLiteral("#3C"), QStringLiteral("Cc"), 2),
            {"#1A", "", "#3C"}},
        {"the last class twice", twice + block(QStringLiteral("#2B"), QStringLiteral("Bb"), 1) + twice,
            {"#1A", "#2B", "#1A"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        writeStudentFile(c.file);
        EXPECT_EQ(load(), (Seen {c.classes, c.file}));
    }
    EXPECT_TRUE(dialogs.shown().empty());
}

// A class block cut short at the end of the file reads every record that is
// not wholly in it as a free slot: a pupil added takes the first of them and
// writes it whole, a class whose head is cut is no class, and reading alone
// writes nothing.
TEST_F(InterruptedChangeTest, AClassBlockCutShortHasFreeSlotsWhereTheFileEnds)
{
    const QByteArray whole = block(QStringLiteral("#3A"), QStringLiteral("Aa"), 3);
    const struct {
        const char* what;
        int bytes;
        int slot; // where a pupil goes; 0: there is no class
    } cases[] = {
        {"cut inside the first record", 100, 0},
        {"cut after two records", 2 * kRecordBytes, 3},
        {"cut inside the third record", 2 * kRecordBytes + 30, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        writeStudentFile(whole.left(c.bytes));
        EXPECT_EQ(load(), (Seen {c.slot == 0 ? QStringList() : QStringList {"#3A"}, whole.left(c.bytes)}));
        if (c.slot == 0)
            continue;
        const records::AddResult added
            = records::addPupilToClass({1, QStringLiteral("#3A")}, {QStringLiteral("Kees"), {}, QStringLiteral("Bos")});
        ASSERT_EQ(added.kind, records::AddResult::Added);
        EXPECT_EQ(added.slot, c.slot);
        EXPECT_EQ(recordAt(c.slot).firstName.trimmed(), QStringLiteral("Kees"));
        EXPECT_EQ(studentFileBytes().size(), c.slot * kRecordBytes);
        EXPECT_EQ(studentFileBytes().left((c.slot - 1) * kRecordBytes), whole.left((c.slot - 1) * kRecordBytes));
    }
    EXPECT_TRUE(dialogs.shown().empty());
}
