// The logged-in pupil's result written into a student file that another
// computer may have changed since the login: only into the same pupil's
// slot of the same class, and only that one field.
#include "records/class_table.h"
#include "records/password_field.h"
#include "records/pupil_identity.h"
#include "records/pupil_session.h"

#include "records/record_codec.h"
#include "records/records_fixture.h"
#include "state/session.h"

#include <functional>

using namespace records_testing;
using platform::kRecordBytes;
using records::LessonResult;
using records::PupilSession;
using records::StoreResult;
using state::StudentRecord;

namespace {

constexpr state::QuizTopic kTopic = state::QuizTopic::Milling;

// Each pupil of 3A with the code he chose at his first login.
QByteArray twoClasses()
{
    std::vector<StudentRecord> pupils;
    for (const char* name : {"Jan", "Piet", "Kees"}) {
        pupils.push_back(pupil(QString::fromLatin1(name), QStringLiteral("Jansen")));
        pupils.back().setPassword(QStringLiteral("#") + QString::fromLatin1(name).toUpper());
    }
    return classBlock("#3A", pupils) + classBlock("#4B", {"Anna"});
}

QByteArray withRecord(QByteArray file, int n, const StudentRecord& r)
{
    return file.replace(int(records::recordByteOffset(n)), StudentRecord::kRecordBytes, records::encodeRecord(r));
}

} // namespace

class PupilSessionTest : public RecordsTest {
protected:
    // Piet, slot 2 of class 1 ("3A"), logged in with the file as it was.
    void logInPiet()
    {
        records::writableClassTable().names[1] = QStringLiteral("#3A       ");
        records::writableClassTable().names[2] = QStringLiteral("#4B       ");
        records::writableClassTable().count = 2;
        PupilSession().logIn(listedNow(1, records::classTable().names[1], 2));
    }
};

TEST_F(PupilSessionTest, AResultIsStoredOnlyForThePupilWhoLoggedIn)
{
    const LessonResult result = LessonResult::fromAnswers(u"BBCABABAAa");
    StudentRecord renamedClass = pupil(QStringLiteral("Jan"), QStringLiteral("Jansen"), QStringLiteral("#3X"));
    StudentRecord newPassword = records::decodeRecord(twoClasses().mid(kRecordBytes, kRecordBytes));
    newPassword.setPassword(QStringLiteral("#NIEUW"));
    const struct {
        const char* what;
        std::function<QByteArray(QByteArray)> meanwhile; // what another computer did
        std::function<void()> here;
        StoreResult expected;
    } cases[] = {
        {"nothing changed", [](QByteArray f) { return f; }, [] {}, StoreResult::Written},
        {"his code wiped, and another chosen", [&](QByteArray f) { return withRecord(f, 2, newPassword); }, [] {},
            StoreResult::Written},
        {"another pupil in the slot",
            [](QByteArray f) { return withRecord(f, 2, pupil(QStringLiteral("Eva"), QStringLiteral("Kok"))); }, [] {},
            StoreResult::NotThePupil},
        {"the slot freed", [](QByteArray f) { return withRecord(f, 2, records::freeSlotRecord()); }, [] {},
            StoreResult::NotThePupil},
        {"another class in the block", [&](QByteArray f) { return withRecord(f, 1, renamedClass); }, [] {},
            StoreResult::NotThePupil},
        {"logged out", [](QByteArray f) { return f; }, [] { PupilSession().logOut(); }, StoreResult::NotThePupil},
        // The session keeps the class of the login: this computer's class
        // table, read anew for a list since, does not decide.
        {"the class table read anew", [](QByteArray f) { return f; },
            [] { records::writableClassTable().names[1] = QStringLiteral("#4B       "); }, StoreResult::Written},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        writeStudentFile(twoClasses());
        logInPiet();
        const StudentRecord atLogin = state::session().record;
        const QByteArray before = c.meanwhile(twoClasses());
        writeStudentFile(before);
        c.here();

        EXPECT_EQ(PupilSession().storeLessonResult(kTopic, result), c.expected);
        if (c.expected != StoreResult::Written) {
            EXPECT_EQ(studentFileBytes(), before);
            EXPECT_EQ(state::session().record, atLogin);
            continue;
        }
        // Only the one field changed; the rest is as the file had it.
        StudentRecord expected = records::decodeRecord(before.mid(kRecordBytes, kRecordBytes));
        expected.setLessonResult(kTopic, result.field());
        EXPECT_EQ(studentFileBytes(), withRecord(before, 2, expected));
        EXPECT_EQ(state::session().record, expected);
    }
}

TEST_F(PupilSessionTest, CancelInTheRetryBoxWritesNothing)
{
    writeStudentFile(twoClasses());
    logInPiet();
    const StudentRecord atLogin = state::session().record;
    ASSERT_EQ(otherCopy().lockWholeFile(platform::RecordFile::LockKind::Exclusive), platform::FileStatus::Ok);
    dialogs.answer(platform::MsgBox::Cancel);
    EXPECT_EQ(
        PupilSession().storeLessonResult(kTopic, LessonResult::fromAnswers(u"BBCABABAAa")), StoreResult::Cancelled);
    ASSERT_EQ(otherCopy().unlockWholeFile(), platform::FileStatus::Ok);
    EXPECT_EQ(studentFileBytes(), twoClasses());
    EXPECT_EQ(state::session().record, atLogin);
}

// A grade is stored under his record's lock; his classmates are read
// without theirs, so one that another copy is writing at that very moment
// may be read half written: its first bytes new, the rest as before. For
// every byte the write may have reached, such a classmate can only turn a
// store into a refusal: whatever is written lands on him, as it would have
// without the half-written read, and never on the classmate.
TEST_F(PupilSessionTest, AClassmateReadHalfWrittenCanOnlyTurnAFoundIntoARefusal)
{
    const auto coded = [](StudentRecord r, const QString& code) {
        r.setPassword(code);
        return r;
    };
    StudentRecord b = pupil(QStringLiteral("Jan"), QStringLiteral("Dijk"));
    b.setLessonResult(1, result(1, 10));
    StudentRecord a = coded(pupil(QStringLiteral("Jan"), QStringLiteral("Dijk")), QStringLiteral("#JA"));
    a.setLessonResult(2, result(2, 7));
    // B's first code starts as A's does: half written, it is A's.
    const StudentRecord bCoded = coded(b, QStringLiteral("#JAX"));
    // Classmates who chose their codes: nobody registered since stands
    // before Kees.
    const StudentRecord piet = coded(pupil(QStringLiteral("Piet"), QStringLiteral("Vos")), QStringLiteral("#PV"));
    const StudentRecord kees = coded(pupil(QStringLiteral("Kees"), QStringLiteral("Bos")), QStringLiteral("#KB"));
    const LessonResult grade = LessonResult::fromAnswers(u"BBCABABAAa");

    const struct {
        const char* what;
        std::vector<StudentRecord> now; // B in slot 1, his first code being written
        int at; // A's slot now; 0 where no record is A
    } cases[] = {
        {"A where he was", {bCoded, piet, a, kees}, 3},
        {"A deleted", {bCoded, piet, kees}, 0},
        {"A moved up by a delete", {bCoded, a, kees}, 2},
        {"A's code wiped", {bCoded, piet, coded(a, QString()), kees}, 3},
    };
    const QByteArray read = classBlock(QStringLiteral("#3A"), {b, piet, a, kees});
    const QByteArray oldB = read.left(kRecordBytes); // B in slot 1, the class's head
    int refusals = 0;
    for (const auto& c : cases) {
        const QByteArray now = classBlock(QStringLiteral("#3A"), c.now);
        const QByteArray newB = now.left(kRecordBytes);
        for (int reached = 0; reached <= kRecordBytes; ++reached) {
            SCOPED_TRACE(std::string(c.what) + ", written up to byte " + std::to_string(reached));
            writeStudentFile(read);
            PupilSession().logIn(listedNow(1, QStringLiteral("#3A       "), 3));
            writeStudentFile(now);
            platform::RecordFileFaults faults;
            faults.halfWrittenRecord = 1;
            faults.halfWrittenBytes = newB.left(reached) + oldB.mid(reached);
            const platform::RecordFileFaultScope halfWritten(faults);

            const StoreResult stored = PupilSession().storeLessonResult(kTopic, grade);

            if (stored != StoreResult::Written) {
                EXPECT_TRUE(stored == StoreResult::NotThePupil || stored == StoreResult::SeveralMayBeHe);
                EXPECT_EQ(studentFileBytes(), now);
                // Where A still stands with his code, only a classmate read
                // with that very code beside him hides him: two records then
                // hold it, and nothing tells which is he.
                if (c.at != 0) {
                    ++refusals;
                    EXPECT_TRUE(records::hasPassword(c.now[size_t(c.at - 1)]));
                    EXPECT_TRUE(records::sameField(records::decodeRecord(faults.halfWrittenBytes), a,
                        StudentRecord::kPasswordField));
                }
                continue;
            }
            ASSERT_NE(c.at, 0);
            StudentRecord expected = c.now[size_t(c.at - 1)];
            expected.setLessonResult(kTopic, grade.field());
            EXPECT_EQ(studentFileBytes(), withRecord(now, c.at, expected));
            EXPECT_EQ(state::session().slot, c.at);
        }
    }
    // That is one byte of the write, in the two cases where A keeps his code.
    EXPECT_EQ(refusals, 2);
}
