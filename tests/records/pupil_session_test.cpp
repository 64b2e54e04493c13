// The logged-in pupil's result written into a student file that another
// computer may have changed since the login: only into the same pupil's
// slot of the same class, and only that one field.
#include "records/class_table.h"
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

QByteArray twoClasses() { return classBlock("#3A", {"Jan", "Piet", "Kees"}) + classBlock("#4B", {"Anna"}); }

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
        PupilSession().logIn({{1, records::classTable().names[1]}, 2, recordAt(2)});
    }
};

TEST_F(PupilSessionTest, AResultIsStoredOnlyForThePupilWhoLoggedIn)
{
    const LessonResult result = LessonResult::fromAnswers(u"BBCABABAAa");
    StudentRecord piet = pupil(QStringLiteral("Piet"), QStringLiteral("Jansen"));
    StudentRecord renamedClass = pupil(QStringLiteral("Jan"), QStringLiteral("Jansen"), QStringLiteral("#3X"));
    StudentRecord newPassword = piet;
    newPassword.setPassword(QStringLiteral("#NIEUW"));
    const struct {
        const char* what;
        std::function<QByteArray(QByteArray)> meanwhile; // what another computer did
        std::function<void()> here;
        StoreResult expected;
    } cases[] = {
        {"nothing changed", [](QByteArray f) { return f; }, [] {}, StoreResult::Written},
        {"the teacher set a password", [&](QByteArray f) { return withRecord(f, 2, newPassword); }, [] {},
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
