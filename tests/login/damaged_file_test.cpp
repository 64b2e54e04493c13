// A student file damaged as a power loss leaves it (records and blocks of
// zero bytes, which fall across record borders), used through the login
// screen as pupils and the teacher use it: no surviving pupil is hidden,
// none is deleted unseen, and nothing is written over one.
#include "login_fixture.h"

#include "content/results_texts.h"
#include "platform/cp1252.h"
#include "records/class_table.h"
#include "records/merge.h"
#include "records/password_field_cases.h"
#include "records/student_file.h"
#include "ui/dialogs.h"

#include <QSet>
#include <QTemporaryDir>

#include <functional>
#include <map>

using namespace records_testing;
using platform::kRecordBytes;
using state::StudentRecord;

namespace {

// Pupil number n: unique names, a password and one lesson result.
StudentRecord numberedPupil(int n, const QString& className)
{
    StudentRecord r = pupil(QStringLiteral("L%1").arg(n), QStringLiteral("Bakker"), className);
    r.setPassword(QStringLiteral("#W%1").arg(n));
    r.setLessonResult(1 + n % 11, result(1 + n % 11, n % 11));
    return r;
}

// Classes of `sizes` pupils each, numbered on from 1, with free slots after
// them as the program writes them.
QByteArray classesOf(std::initializer_list<int> sizes)
{
    static const char* names[] = {"#3A", "#3B", "#3C"};
    QByteArray bytes;
    int n = 0;
    int c = 0;
    for (const int size : sizes) {
        std::vector<StudentRecord> pupils;
        for (int slot = 1; slot <= size; ++slot)
            pupils.push_back(numberedPupil(++n, QString()));
        bytes += classBlock(QString::fromLatin1(names[c++]), pupils);
    }
    return bytes;
}

QByteArray zeroed(QByteArray bytes, qint64 from, qint64 length)
{
    bytes.replace(int(from), int(length), QByteArray(int(length), '\0'));
    return bytes;
}

qint64 at(int record) { return records::recordByteOffset(record); }

// The teacher's notice of damage ends with what to do: about damaged
// classes, and about damaged codes.
const QString kClassAdvice = QStringLiteral("Bekijk deze klassen bij 'Leerling BEHEER'.");
const QString kCodeAdvice = QStringLiteral(
    "Wis een beschadigde code bij 'Leerling BEHEER': kies de klas, blader met 'Volgende' en klik op 'Code ='.");

// `bytes` with the first name of record n as given, as an older copy of the
// program that let any character into a first name could write it.
QByteArray withFirstName(QByteArray bytes, int n, const char* firstName)
{
    const qint64 field = at(n) + StudentRecord::fieldOffset(1);
    bytes.replace(int(field), StudentRecord::kFirstNameWidth,
        QByteArray(firstName).leftJustified(StudentRecord::kFirstNameWidth, ' '));
    return bytes;
}

struct Damage {
    const char* what;
    QByteArray before;
    QByteArray after;
    int damagedClass; // the class the damage hit (1-based)
    // What the teacher's notice says of it, when it names neither a damaged
    // class nor free slots between pupils.
    const char* notice = nullptr;
};

std::vector<Damage> damages()
{
    const QByteArray small = classesOf({5, 4, 3});
    const QByteArray full = classesOf({30, 30, 30});
    return {
        {"a NUL record at slot 2", small, zeroed(small, at(2), kRecordBytes), 1},
        {"a NUL record in the middle of a class", small, zeroed(small, at(3), kRecordBytes), 1},
        {"a NUL record at slot 1", small, zeroed(small, at(1), kRecordBytes), 1},
        {"a class head with NUL names", small, zeroed(small, at(1) + 10, kRecordBytes - 10), 1},
        {"a NUL head of class 2", small, zeroed(small, at(31), kRecordBytes), 2},
        {"a 4 KiB zero block over records 19 to 37", full, zeroed(full, 4096, 4096), 2},
        // What is left of a name keeps a pupil; so no password is known.
        {"slot 2 zeroed after the first two letters", small, zeroed(small, at(2) + 12, kRecordBytes - 12), 1,
            "- de code van L2 is beschadigd;\r\n  wis die met 'Code =' bij klas '3A', leerling nummer 2."},
        {"a password field zeroed", small, zeroed(small, at(2) + 50, 10), 1,
            "- de code van L2 Bakker is beschadigd;\r\n  wis die met 'Code =' bij klas '3A', leerling nummer 2."},
        // The file format's mark of a free slot, anywhere in a first name:
        // every copy that shares the file reads that slot as free.
        {"a first name with a * inside", small, withFirstName(small, 2, "L*2"), 1,
            "- klas 3A heeft lege plaatsen tussen de leerlingen: 2."},
    };
}

// A pupil of the damaged file whose record came through whole.
struct Survivor {
    int classNumber;
    int slot;
    StudentRecord record;
    QString name() const { return record.firstName.trimmed() + QStringLiteral(" Bakker"); }
};

std::vector<Survivor> survivors(const Damage& d)
{
    std::vector<Survivor> out;
    for (int n = 1; n * kRecordBytes <= d.after.size(); ++n) {
        const QByteArray was = d.before.mid(int(at(n)), kRecordBytes);
        const StudentRecord r = records::decodeRecord(was);
        if (was == d.after.mid(int(at(n)), kRecordBytes) && !records::isFreeSlot(r))
            out.push_back({(n - 1) / 30 + 1, (n - 1) % 30 + 1, r});
    }
    return out;
}

// Which class of the damaged file lost its "#" at the start of its head.
bool headDamaged(const Damage& d, int c) { return !d.after.mid(int(at(30 * (c - 1) + 1)), 10).startsWith('#'); }

// The records of the file by pupil name, wherever they stand.
std::map<QString, QByteArray> pupilsByName(const QByteArray& bytes)
{
    std::map<QString, QByteArray> out;
    for (int n = 1; n * kRecordBytes <= bytes.size(); ++n) {
        const QByteArray rec = bytes.mid(int(at(n)), kRecordBytes);
        const StudentRecord r = records::storedRecord(rec, true);
        if (!records::isFreeSlot(r) && !r.firstName.trimmed().isEmpty())
            out[r.firstName.trimmed()] = rec.mid(10); // without the class field, which slot 1 changes
    }
    return out;
}

} // namespace

class DamagedFileTest : public LoginTest {
protected:
    void enterTeacherModule()
    {
        click(login->teacherModuleButton);
        type(login->entryBox, "kopris\r");
        ASSERT_EQ(login->mode(), login::LoginMode::TeacherMenu);
    }
    // "Klas TOEVOEGEN" in the teacher module: the class with one pupil.
    void addClassFromTeacherModule(const char* className)
    {
        enterTeacherModule();
        click(login->addClassButton);
        type(login->entryBox, QString::fromLatin1(className) + u'\r');
        type(login->pupilFirstNameBox, "Nieuw");
        type(login->pupilLastNameBox, "Kind");
        click(login->addPupilButton);
        click(login->leaveClassButton);
    }
    // The merge of `source`, as another computer's file on a stick.
    records::MergeResult mergeFromStick(const QByteArray& source)
    {
        QTemporaryDir stick;
        QFile f(stick.filePath("mechdata.dat"));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(source);
        f.close();
        qputenv("KORVANEX_MERGE", stick.path().toLocal8Bit());
        const records::MergeResult result = records::RunMerge(quizKeys());
        qunsetenv("KORVANEX_MERGE");
        return result;
    }
    void load(const QByteArray& bytes)
    {
        writeStudentFile(bytes);
        dialogs = {};
        restart();
    }
    QStringList expectedClassRows(const Damage& d) const
    {
        QStringList rows;
        for (int c = 1; c <= 3; ++c)
            rows << (headDamaged(d, c) ? QStringLiteral("?klas %1").arg(c) : QStringLiteral("3%1").arg(QChar('A' + c - 1)));
        return rows;
    }
    // The teacher's class screen, walked with "Volgende": slot and name.
    std::vector<std::pair<int, QString>> walkClassScreen(int row)
    {
        std::vector<std::pair<int, QString>> shown;
        click(login->teacherModuleButton);
        choose(row);
        EXPECT_EQ(login->mode(), login::LoginMode::ClassStudents);
        for (int i = 0; i < 31; ++i) {
            if (!login->pupilFirstNameBox->text().trimmed().isEmpty() || !login->pupilLastNameBox->text().trimmed().isEmpty())
                shown.emplace_back(login->slotLabel->caption().trimmed().toInt(),
                    login->pupilFirstNameBox->text().trimmed());
            const size_t before = dialogs.shown().size();
            click(login->nextPupilButton);
            if (dialogs.shown().size() != before)
                break;
        }
        return shown;
    }
};

// The table the damage goes through: after each, every surviving pupil is
// listed with his password and results, logs in with it, and no operation
// of the teacher touches a pupil he was not shown.
TEST_F(DamagedFileTest, EverySurvivingPupilIsListedLogsInAndIsNeverWrittenOver)
{
    start();
    for (const Damage& d : damages()) {
        SCOPED_TRACE(d.what);
        const std::vector<Survivor> alive = survivors(d);
        ASSERT_FALSE(alive.empty());
        load(d.after);

        // The pupils' class list: every class, a damaged one named so; no
        // message for the pupils beyond the start's notice.
        ASSERT_EQ(login->mode(), login::LoginMode::PickClass);
        EXPECT_EQ(listRows(), expectedClassRows(d));
        EXPECT_EQ(dialogs.shown().size(), 1u);
        EXPECT_EQ(records::classTable().count, 3);

        // Each survivor is in his class's name list and logs in with his
        // password, into his own slot.
        for (const Survivor& s : alive) {
            SCOPED_TRACE(s.name().toStdString());
            choose(s.classNumber - 1);
            const int row = int(listRows().indexOf(s.name()));
            ASSERT_GE(row, 0) << listRows().join(", ").toStdString();
            choose(row);
            type(login->entryBox, s.record.password.mid(1).trimmed() + "\r");
            ASSERT_EQ(stage->front(), stage->screen(ui::ScreenId::MainMenu));
            EXPECT_EQ(state::session().classNumber, s.classNumber);
            EXPECT_EQ(state::session().slot, s.slot);
            EXPECT_EQ(state::session().record, s.record);
            stage->screen(ui::ScreenId::MainMenu)->hide();
            testing_support::settle();
        }
        EXPECT_EQ(studentFileBytes(), d.after); // logging in wrote nothing

        // The teacher is told once where the damage is, and that nothing
        // was changed.
        enterTeacherModule();
        const QString notice = lastMessage();
        EXPECT_TRUE(notice.startsWith("Het leerlingbestand is beschadigd:")) << notice.toStdString();
        EXPECT_TRUE(notice.contains("Er is niets veranderd.")) << notice.toStdString();
        if (d.notice)
            EXPECT_TRUE(notice.contains(QString::fromUtf8(d.notice))) << notice.toStdString();
        else if (headDamaged(d, d.damagedClass))
            EXPECT_TRUE(notice.contains(QStringLiteral("- de %1e klas in het bestand heeft geen klasnaam meer; ze staat "
                                                       "in de lijsten als '?klas %1'.")
                        .arg(d.damagedClass)))
                << notice.toStdString();
        else
            EXPECT_TRUE(notice.contains(QStringLiteral("klas 3%1 heeft lege plaatsen").arg(QChar('A' + d.damagedClass - 1))))
                << notice.toStdString();
        click(login->stopButton);
        const size_t shownBefore = dialogs.shown().size();
        enterTeacherModule();
        EXPECT_EQ(dialogs.shown().size(), shownBefore); // once

        // Results per pupil: each survivor with his password and results,
        // walked with "Volgende leerling".
        std::map<int, StudentRecord> resultsShown; // by record number
        for (int c = 1; c <= 3; ++c) {
            click(login->pupilResultsButton);
            choose(c - 1);
            if (login->mode() != login::LoginMode::StudentResults)
                continue; // a class without pupils
            for (int i = 0; i < 31; ++i) {
                const auto& shown = login->results().shown();
                resultsShown[records::recordNumber(c, shown.slot)] = shown.record;
                const size_t before = dialogs.shown().size();
                click(login->classResultsButton);
                if (dialogs.shown().size() != before)
                    break;
            }
            click(login->stopButton);
        }
        for (const Survivor& s : alive)
            EXPECT_EQ(resultsShown[records::recordNumber(s.classNumber, s.slot)], s.record) << s.name().toStdString();

        // The class screen shows every survivor.
        std::map<int, std::vector<std::pair<int, QString>>> classScreens;
        for (int c = 1; c <= 3; ++c) {
            classScreens[c] = walkClassScreen(c - 1);
            click(login->leaveClassButton);
        }
        for (const Survivor& s : alive) {
            const auto& walked = classScreens[s.classNumber];
            EXPECT_NE(std::find(walked.begin(), walked.end(), std::make_pair(s.slot, s.record.firstName.trimmed())),
                walked.end())
                << s.name().toStdString();
        }

        // "Wis!" of the first survivor after the damage in its class
        // removes him and nobody else.
        const auto hit = std::find_if(alive.begin(), alive.end(), [&](const Survivor& s) {
            return s.classNumber == d.damagedClass && s.slot > 1
                && std::any_of(alive.begin(), alive.end(), [&](const Survivor& o) { return &o != &s && o.classNumber == s.classNumber; });
        });
        ASSERT_NE(hit, alive.end());
        {
            const std::map<QString, QByteArray> before = pupilsByName(studentFileBytes());
            click(login->teacherModuleButton);
            choose(d.damagedClass - 1);
            while (login->slotLabel->caption().trimmed().toInt() < hit->slot)
                click(login->nextPupilButton);
            ASSERT_EQ(login->pupilFirstNameBox->text().trimmed(), hit->record.firstName.trimmed());
            dialogs.answer(6);
            click(login->deletePupilButton);
            click(login->leaveClassButton);
            std::map<QString, QByteArray> expected = before;
            expected.erase(hit->record.firstName.trimmed());
            EXPECT_EQ(pupilsByName(studentFileBytes()), expected);
        }

        // "Klas WISSEN" of the damaged class deletes exactly the pupils the
        // class screen showed of it.
        load(d.after);
        enterTeacherModule();
        {
            const std::map<QString, QByteArray> before = pupilsByName(d.after);
            click(login->deleteClassButton);
            EXPECT_EQ(listRows(), expectedClassRows(d));
            dialogs.answer(1);
            choose(d.damagedClass - 1);
            std::map<QString, QByteArray> expected = before;
            for (const auto& [slot, name] : classScreens[d.damagedClass])
                expected.erase(name);
            EXPECT_EQ(pupilsByName(studentFileBytes()), expected);
        }

        // "Klas TOEVOEGEN" writes a new block after the last class and
        // leaves every other byte as it was.
        load(d.after);
        addClassFromTeacherModule("3D");
        const QByteArray bytes = studentFileBytes();
        EXPECT_EQ(bytes.left(d.after.size()), d.after);
        EXPECT_EQ(records::decodeRecord(bytes.mid(int(at(91)), kRecordBytes)).className.trimmed(), "#3D");
        click(login->stopButton);
        EXPECT_EQ(listRows(), expectedClassRows(d) << "3D");
    }
}

// A new class takes a damaged block only when all its 30 records are free,
// from the teacher, from a pupil registering a class and from the merge;
// damaged classes count towards the 25.
TEST_F(DamagedFileTest, ANewClassTakesOnlyAWhollyFreeBlockAndDamagedClassesCount)
{
    // Class 2's head was its only pupil: its block is all free now.
    const QByteArray file = zeroed(classesOf({2, 1, 2}), at(31), kRecordBytes);
    load(file);
    // Pupils are not offered the block to join: it is where the next class
    // goes. The teacher sees it.
    EXPECT_EQ(listRows(), QStringList({"3A", "3C"}));
    enterTeacherModule();
    click(login->teacherModuleButton);
    EXPECT_EQ(listRows(), QStringList({"3A", "?klas 2", "3C"}));
    load(file);
    addClassFromTeacherModule("3D");
    const QByteArray bytes = studentFileBytes();
    EXPECT_EQ(bytes.size(), file.size());
    EXPECT_EQ(bytes.left(int(at(31))), file.left(int(at(31))));
    EXPECT_EQ(bytes.mid(int(at(61))), file.mid(int(at(61))));
    EXPECT_EQ(recordAt(31).className.trimmed(), "#3D");
    EXPECT_EQ(records::classTable().count, 3);

    // A pupil registering a class: the same rule.
    writeSettingsFile("KOPRIS\r\n1\r\n");
    load(file);
    click(login->addClassOrNameButton);
    type(login->classOrFirstNameBox, "3E\r");
    type(login->classOrFirstNameBox, "Eva\r");
    type(login->lastNameBox, "Eik\r");
    EXPECT_EQ(recordAt(31).className.trimmed(), "#3E");
    EXPECT_EQ(studentFileBytes().mid(int(at(61))), file.mid(int(at(61))));

    // The merge of a class new here: the same rule.
    load(file);
    EXPECT_EQ(mergeFromStick(classBlock("#3F", {"Dirk", "Daan"})), records::MergeResult::Merged);
    EXPECT_EQ(recordAt(31).className.trimmed(), "#3F");
    EXPECT_EQ(recordAt(32).firstName.trimmed(), "Daan");
    EXPECT_EQ(studentFileBytes().left(int(at(31))), file.left(int(at(31))));
    EXPECT_EQ(studentFileBytes().mid(int(at(61))), file.mid(int(at(61))));
    EXPECT_EQ(records::classTable().count, 3);
    EXPECT_FALSE(records::classTable().damaged[2]);

    // 24 classes and a damaged one with a pupil: no room for another.
    QByteArray many;
    for (int c = 1; c <= 25; ++c)
        many += classBlock(QStringLiteral("#K%1").arg(c), {QStringLiteral("P%1").arg(c)});
    many = zeroed(many, at(30 * 12 + 1), 10); // class 13 lost its name
    load(many);
    EXPECT_EQ(records::classTable().count, 25);
    EXPECT_EQ(listRows()[12], "?klas 13");
    enterTeacherModule();
    click(login->addClassButton);
    EXPECT_EQ(lastMessage(), "Er kunnen niet meer dan 25 klassen ingevoerd worden.");
    EXPECT_EQ(studentFileBytes(), many);
    EXPECT_EQ(records::addClass("Nieuw", {"A", "", "B"}).kind, records::AddResult::TooManyClasses);
    EXPECT_EQ(studentFileBytes(), many);
}

// 25 blocks, one of them a damaged class without a pupil: there is room
// for one more class, in that block, and the teacher, a pupil registering a
// class and the merge each give that one answer, and tell nobody that 25
// classes are the most.
TEST_F(DamagedFileTest, AWhollyFreeDamagedBlockAmongTwentyFiveTakesTheNextClassForEveryone)
{
    QByteArray file;
    for (int c = 1; c <= 25; ++c)
        file += classBlock(QStringLiteral("#K%1").arg(c), {QStringLiteral("P%1").arg(c)});
    file = zeroed(file, at(records::recordNumber(13, 1)), kRecordBytes); // its only pupil, its head, lost
    const qint64 block = at(records::recordNumber(13, 1));
    const qint64 after = at(records::recordNumber(14, 1));
    writeSettingsFile("KOPRIS\r\n1\r\n");
    const struct {
        const char* who;
        std::function<void()> add;
    } adders[] = {
        {"the teacher", [this] { addClassFromTeacherModule("NIEUW"); }},
        {"a pupil registering a class",
            [this] {
                click(login->addClassOrNameButton);
                type(login->classOrFirstNameBox, "NIEUW\r");
                type(login->classOrFirstNameBox, "Eva\r");
                type(login->lastNameBox, "Eik\r");
            }},
        {"the merge", [this] { mergeFromStick(classBlock("#NIEUW", {"Dirk"})); }},
    };
    for (const auto& adder : adders) {
        SCOPED_TRACE(adder.who);
        load(file);
        ASSERT_EQ(records::classTable().count, 25);
        EXPECT_TRUE(records::roomForAnotherClass(records::classTable()));
        adder.add();
        for (const auto& box : dialogs.shown())
            EXPECT_NE(box.text, "Er kunnen niet meer dan 25 klassen ingevoerd worden.");
        const QByteArray bytes = studentFileBytes();
        EXPECT_EQ(recordAt(records::recordNumber(13, 1)).className.trimmed(), "#NIEUW");
        EXPECT_EQ(bytes.size(), file.size());
        EXPECT_EQ(bytes.left(int(block)), file.left(int(block)));
        EXPECT_EQ(bytes.mid(int(after)), file.mid(int(after)));
    }
}

// A pupil registering himself takes the first free slot, a hole damage left
// before others as well, and writes over nobody.
TEST_F(DamagedFileTest, SelfRegistrationFillsAHoleAndWritesOverNobody)
{
    const QByteArray file = zeroed(classesOf({5, 4, 3}), at(2), kRecordBytes);
    writeSettingsFile("KOPRIS\r\n1\r\n");
    load(file);
    choose(0);
    EXPECT_EQ(listRows(), QStringList({"L1 Bakker", "L3 Bakker", "L4 Bakker", "L5 Bakker"}));
    click(login->addClassOrNameButton);
    type(login->classOrFirstNameBox, "Nieuw\r");
    type(login->lastNameBox, "Kind\r");
    const QByteArray bytes = studentFileBytes();
    EXPECT_EQ(recordAt(2).firstName.trimmed(), "Nieuw");
    EXPECT_EQ(bytes.left(int(at(2))), file.left(int(at(2))));
    EXPECT_EQ(bytes.mid(int(at(3))), file.mid(int(at(3))));
}

// The merge into a damaged file: a damaged class is never matched or
// written over, a new class goes after the last one; a source whose class
// head lost its name still brings the classes after it and counts the
// pupils it leaves out.
TEST_F(DamagedFileTest, TheMergeWritesOverNoPupilOfADamagedFileAndReadsPastADamagedSource)
{
    const QByteArray local = zeroed(classesOf({2, 3, 2}), at(31), kRecordBytes); // "?klas 2": L4, L5
    writeStudentFile(local);
    records::LoadClassTable();
    QTemporaryDir stick;
    // The source: 3A with a new pupil, a damaged block with two pupils, 3D.
    QByteArray source = classBlock("#3A", {"Nieuw"});
    source += zeroed(classBlock("#3X", {"Weg", "Ook", "Zoek"}), 0, kRecordBytes);
    source += classBlock("#3D", {"Dirk"});
    QFile f(stick.filePath("mechdata.dat"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(source);
    f.close();
    qputenv("KORVANEX_MERGE", stick.path().toLocal8Bit());
    EXPECT_EQ(records::RunMerge(quizKeys()), records::MergeResult::Merged);
    qunsetenv("KORVANEX_MERGE");
    // The damaged source block, its head NUL bytes, with its two pupils.
    EXPECT_EQ(lastMessage(), "1 klas met een beschadigde klasnaam is met al haar leerlingen niet samengevoegd.");
    const QByteArray bytes = studentFileBytes();
    EXPECT_EQ(bytes.mid(int(at(31)), 60 * kRecordBytes), local.mid(int(at(31)), 60 * kRecordBytes));
    EXPECT_EQ(recordAt(3).firstName.trimmed(), "Nieuw");
    EXPECT_EQ(recordAt(91).className.trimmed(), "#3D");
    EXPECT_EQ(records::classTable().count, 4);
    EXPECT_TRUE(records::classTable().damaged[2]);
}

// A record that keeps part of a name ("L2" and NUL bytes after it) is a
// pupil, whatever else it lost: listed, and never written over by a pupil
// registering himself, the teacher adding a pupil, a new class or the merge.
TEST_F(DamagedFileTest, ARecordWithPartOfANameIsListedAndNeverWrittenOver)
{
    const QByteArray file = zeroed(classesOf({5, 4, 3}), at(2) + 12, kRecordBytes - 12);
    const QByteArray damaged = file.mid(int(at(2)), kRecordBytes);
    const auto keptAndSixth = [&](const char* by, const QString& first) {
        SCOPED_TRACE(by);
        EXPECT_EQ(studentFileBytes().mid(int(at(2)), kRecordBytes), damaged);
        EXPECT_EQ(recordAt(6).firstName.trimmed(), first);
    };
    writeSettingsFile("KOPRIS\r\n1\r\n");
    load(file);
    choose(0);
    EXPECT_EQ(listRows(), QStringList({"L1 Bakker", "L2", "L3 Bakker", "L4 Bakker", "L5 Bakker"}));
    click(login->addClassOrNameButton);
    type(login->classOrFirstNameBox, "Nieuw\r");
    type(login->lastNameBox, "Kind\r");
    keptAndSixth("a pupil registering himself", "Nieuw");

    load(file);
    enterTeacherModule();
    click(login->teacherModuleButton);
    choose(0);
    click(login->addPupilButton);
    type(login->pupilFirstNameBox, "Tim");
    type(login->pupilLastNameBox, "Tak");
    click(login->addPupilButton);
    keptAndSixth("the teacher", "Tim");

    load(file);
    EXPECT_EQ(mergeFromStick(classBlock("#3A", {"Mia"})), records::MergeResult::Merged);
    keptAndSixth("the merge", "Mia");

    // A block whose only record keeps "L3" of a name is a damaged class,
    // and a new class goes after the last one.
    const QByteArray block = zeroed(zeroed(classesOf({2, 1, 2}), at(31), 10), at(31) + 12, kRecordBytes - 12);
    load(block);
    EXPECT_EQ(listRows(), QStringList({"3A", "?klas 2", "3C"}));
    addClassFromTeacherModule("3D");
    EXPECT_EQ(studentFileBytes().left(block.size()), block);
    EXPECT_EQ(recordAt(91).className.trimmed(), "#3D");
}

// The notice ends with what the teacher can do about the damage it names:
// look at a class, or wipe a damaged code, or both.
TEST_F(DamagedFileTest, TheNoticeEndsWithWhatToDoAboutTheDamageItNames)
{
    const QByteArray small = classesOf({5, 4, 3});
    const QByteArray code = zeroed(small, at(2) + 50, 10);
    const struct {
        const char* what;
        QByteArray file;
        QString last;
    } files[] = {
        {"a damaged code", code, kCodeAdvice},
        {"a free slot between pupils", withFirstName(small, 2, "L*2"), kClassAdvice},
        {"both", withFirstName(code, 33, "L*7"), kClassAdvice + QStringLiteral("\r\n") + kCodeAdvice},
    };
    for (const auto& f : files) {
        SCOPED_TRACE(f.what);
        load(f.file);
        enterTeacherModule();
        const QString notice = dialogs.shown().back().text;
        EXPECT_EQ(notice.mid(notice.indexOf(QStringLiteral("Er is niets veranderd.\r\n")) + 24).toStdString(),
            f.last.toStdString());
        click(login->stopButton);
    }
}

// However much is damaged, the teacher's notice fits the stage at 640 by
// 480 and at the larger zooms: it names the first damage, counts the rest
// and says where to see it all.
TEST_F(DamagedFileTest, TheNoticeOfAnyDamageFitsTheStage)
{
    QByteArray codes = classesOf({30});
    for (int slot = 1; slot <= 30; ++slot)
        codes = zeroed(codes, at(slot) + 50, 10);
    // 25 classes, each with a free slot between its pupils and a damaged
    // code, and every fifth without its class name.
    QByteArray classes;
    for (int c = 1; c <= 25; ++c) {
        QByteArray block = classBlock(QStringLiteral("#KLAS%1").arg(c), {"Ann", "Bas", "Cor", "Dik"});
        block.replace(int(at(2)), kRecordBytes, records::encodeRecord(records::freeSlotRecord()));
        block = zeroed(block, at(3) + 50, 10);
        if (c % 5 == 0)
            block = zeroed(block, 0, 10);
        classes += block;
    }
    const struct {
        const char* what;
        QByteArray file;
        const char* first; // the first damage named
        const char* rest;
        QString last; // what to do about it
    } files[] = {
        {"30 damaged codes", codes,
            "- de code van L1 Bakker is beschadigd;\r\n  wis die met 'Code =' bij klas '3A', leerling nummer 1.",
            "- en nog 20 andere beschadigingen.", kCodeAdvice},
        {"25 damaged classes", classes, "- klas KLAS1 heeft lege plaatsen tussen de leerlingen: 2.",
            "- en nog 40 andere beschadigingen.", kClassAdvice + QStringLiteral("\r\n") + kCodeAdvice},
    };
    for (const auto& f : files) {
        SCOPED_TRACE(f.what);
        load(f.file);
        enterTeacherModule();
        const testing_support::DialogRecord notice = dialogs.shown().back();
        EXPECT_TRUE(notice.text.startsWith(QStringLiteral("Het leerlingbestand is beschadigd:\r\n") + f.first))
            << notice.text.toStdString();
        EXPECT_TRUE(notice.text.contains(QString::fromUtf8(f.rest))) << notice.text.toStdString();
        EXPECT_TRUE(notice.text.endsWith(QStringLiteral("Er is niets veranderd.\r\n") + f.last))
            << notice.text.toStdString();
        for (const double zoom : {1.0, 1.6, 2.25}) {
            SCOPED_TRACE(zoom);
            ui::MessageDialog box(nullptr, notice.text, notice.style, notice.title, zoom, int(640 * zoom));
            box.adjustSize();
            EXPECT_LE(box.width(), int(640 * zoom));
            EXPECT_LE(box.height(), int(480 * zoom));
        }
        click(login->stopButton);
    }
}

// A password field of NUL bytes is no password that anybody knows: the
// pupil is sent to the teacher and cannot log in, the teacher's notice names
// him, and "Code =" wipes it, after which he chooses a new one.
TEST_F(DamagedFileTest, ADamagedPasswordKeepsThePupilOutUntilTheTeacherWipesIt)
{
    const QByteArray file = zeroed(classesOf({5, 4, 3}), at(2) + 50, 10);
    load(file);
    choose(0);
    ASSERT_EQ(listRows()[1], "L2 Bakker");
    choose(1);
    EXPECT_EQ(lastMessage(), "Je wachtwoord is beschadigd. Zo kun je niet inloggen.\r\r"
                             "Vraag je leraar om het te wissen. Daarna kies je een nieuw wachtwoord.");
    EXPECT_EQ(login->mode(), login::LoginMode::PickClass);
    EXPECT_FALSE(login->entryBox->visible());
    EXPECT_EQ(studentFileBytes(), file);

    enterTeacherModule();
    EXPECT_TRUE(lastMessage().contains("- de code van L2 Bakker is beschadigd;\r\n"
                                       "  wis die met 'Code =' bij klas '3A', leerling nummer 2."))
        << lastMessage().toStdString();
    click(login->teacherModuleButton);
    choose(0);
    click(login->nextPupilButton);
    ASSERT_EQ(login->pupilFirstNameBox->text().trimmed(), "L2");
    dialogs.answer(6); // Ja
    click(login->showCodeButton);
    EXPECT_TRUE(lastMessage().startsWith("De code van deze leerling is beschadigd.")) << lastMessage().toStdString();
    EXPECT_EQ(studentFileBytes().mid(int(at(2)) + 50, 10), QByteArray(10, ' '));
    EXPECT_EQ(studentFileBytes().left(int(at(2)) + 50), file.left(int(at(2)) + 50));
    EXPECT_EQ(studentFileBytes().mid(int(at(2)) + 60), file.mid(int(at(2)) + 60));
    click(login->leaveClassButton);
    click(login->stopButton);

    // Wiped, L2 chooses a password and is in, with his results.
    choose(0);
    choose(1);
    type(login->entryBox, "nieuw\r");
    ASSERT_EQ(stage->front(), stage->screen(ui::ScreenId::MainMenu));
    EXPECT_EQ(recordAt(2).password.trimmed(), "#NIEUW");
}

// A code is damaged when its field holds what no entry of the program writes
// there: anything but blanks, or "#" and then characters the password box
// accepts as the login stores them. Each field of the list the merge's test
// shares (records/password_field_cases.h) stands in Jan's record and goes
// through every place that reads it, as the pupil and the teacher meet it:
// the login, the teacher's damage notice, "Code =", the merge with Jan here
// holding it, and the merge with Jan and a new pupil over there holding it.
// Either every place takes it as damaged or none does.
TEST_F(DamagedFileTest, ACodeIsDamagedInEveryPlaceOrInNone)
{
    using password_field_cases::Code;
    using password_field_cases::Row;
    constexpr int kPassword = 50, kLessonOne = 60;
    // `bytes` with `value` in record n from `offset`, filled up to `width`.
    const auto put = [](QByteArray bytes, int n, int offset, int width, const QByteArray& value) {
        return bytes.replace(int(at(n)) + offset, width, value.leftJustified(width, ' ', true));
    };
    const auto jan = [](const QString& password) {
        StudentRecord r = pupil(QStringLiteral("Jan"), QStringLiteral("Dijk"));
        r.setPassword(password);
        return r;
    };
    StudentRecord ann = pupil(QStringLiteral("Ann"), QStringLiteral("Smit"));
    ann.setPassword(QStringLiteral("#AN"));
    const QByteArray nine = result(1, 9).toLatin1();
    QTemporaryDir other;
    // "Samenvoegen Bestanden" in the teacher menu, from `source` on another
    // computer: the boxes it shows.
    const auto merge = [&](const QByteArray& source) {
        QFile f(QDir(other.path()).filePath("mechdata.dat"));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(source);
        f.close();
        const size_t before = dialogs.shown().size();
        qputenv("KORVANEX_MERGE", other.path().toLocal8Bit());
        click(login->mergeButton);
        qunsetenv("KORVANEX_MERGE");
        QStringList shown;
        for (size_t i = before; i < dialogs.shown().size(); ++i)
            shown << dialogs.shown()[i].text;
        return shown;
    };

    for (const Row& row : password_field_cases::rows()) {
        SCOPED_TRACE(row.what);
        const bool damaged = row.code == Code::Damaged;
        const QByteArray file = put(classBlock("#3A", {ann, jan({})}), 2, kPassword, 10, row.field);
        load(file);

        // The login: Jan picks his name.
        choose(0);
        ASSERT_EQ(listRows(), QStringList({"Ann Smit", "Jan Dijk"}));
        size_t shown = dialogs.shown().size();
        choose(1);
        if (damaged) {
            EXPECT_EQ(lastMessage(), "Je wachtwoord is beschadigd. Zo kun je niet inloggen.\r\r"
                                     "Vraag je leraar om het te wissen. Daarna kies je een nieuw wachtwoord.");
            EXPECT_EQ(login->mode(), login::LoginMode::PickClass);
            EXPECT_FALSE(login->entryBox->visible());
        } else {
            EXPECT_EQ(dialogs.shown().size(), shown + (row.code == Code::None ? 1 : 0));
            if (row.code == Code::None)
                EXPECT_TRUE(lastMessage().startsWith("Elke keer wanneer je met dit programma werkt,"))
                    << lastMessage().toStdString();
            EXPECT_EQ(login->mode(), login::LoginMode::StudentPassword);
            EXPECT_TRUE(login->entryBox->visible());
        }
        if (login->mode() == login::LoginMode::StudentPassword)
            click(login->stopButton); // back to the class list, typing nothing
        EXPECT_EQ(studentFileBytes(), file);

        // The teacher's damage notice, as he enters the teacher menu.
        shown = dialogs.shown().size();
        enterTeacherModule();
        const QString line = "- de code van Jan Dijk is beschadigd;\r\n"
                             "  wis die met 'Code =' bij klas '3A', leerling nummer 2.";
        if (damaged) {
            EXPECT_EQ(dialogs.shown().size(), shown + 1);
            EXPECT_TRUE(lastMessage().contains(line)) << lastMessage().toStdString();
        } else {
            EXPECT_EQ(dialogs.shown().size(), shown);
        }

        // "Code =" on Jan, answered "Nee".
        click(login->teacherModuleButton);
        choose(0);
        click(login->nextPupilButton);
        ASSERT_EQ(login->pupilFirstNameBox->text().trimmed(), "Jan");
        shown = dialogs.shown().size();
        const int beeps = sound.beeps;
        if (row.code != Code::None)
            dialogs.answer(7); // Nee: the code stays
        click(login->showCodeButton);
        if (row.code == Code::None) {
            EXPECT_EQ(dialogs.shown().size(), shown);
            EXPECT_EQ(sound.beeps, beeps + 1);
        } else {
            EXPECT_EQ(dialogs.shown().size(), shown + 1);
            EXPECT_EQ(lastTitle(), "Geheim.");
            EXPECT_EQ(lastMessage(),
                damaged ? QStringLiteral("De code van deze leerling is beschadigd. De leerling kan pas weer inloggen "
                                         "als u de code wist.\r\n\r\nWilt u deze code wissen?\r\n")
                        : "De ingevoerde code is: \r\n\r\n"
                            + platform::cp1252::decode(row.field.leftJustified(10, ' ').mid(row.field.indexOf('#') + 1))
                            + "\r\n\r\nWilt u deze code wissen?\r\n");
        }
        EXPECT_EQ(studentFileBytes(), file);
        click(login->leaveClassButton);

        // The merge, Jan here with the field, over there with a code and a
        // better grade: his code there comes where he has no code here or a
        // damaged one.
        StudentRecord janThere = jan(QStringLiteral("#TULP"));
        janThere.setLessonResult(1, result(1, 9));
        const QByteArray there = classBlock("#3A", {janThere});
        EXPECT_EQ(merge(there), QStringList());
        EXPECT_EQ(studentFileBytes(),
            put(row.code == Code::Known ? file : put(file, 2, kPassword, 10, "#TULP"), 2, kLessonOne, 15, nine));

        // The merge, Jan here with a code, over there Jan and Kees, a pupil
        // new here, with the field and a better grade each: a damaged field
        // leaves both out, counted; any other comes as the merge takes a
        // code there.
        const QByteArray here = classBlock("#3A", {ann, jan(QStringLiteral("#JA"))});
        load(here);
        enterTeacherModule();
        StudentRecord kees = pupil(QStringLiteral("Kees"), QStringLiteral("Smit"), QStringLiteral("#3A"));
        kees.setLessonResult(2, result(2, 7));
        const QByteArray keesThere = put(records::encodeRecord(kees), 1, kPassword, 10, row.field);
        QByteArray source = put(classBlock("#3A", {ann, jan({})}), 2, kPassword, 10, row.field);
        source = put(source, 2, kLessonOne, 15, nine).replace(int(at(3)), kRecordBytes, keesThere);
        if (!password_field_cases::pupilThereComes(row)) {
            EXPECT_EQ(merge(source), QStringList({"2 leerlingen met beschadigde gegevens zijn niet samengevoegd."}));
            EXPECT_EQ(studentFileBytes(), here);
        } else {
            EXPECT_EQ(merge(source), QStringList());
            EXPECT_EQ(studentFileBytes(),
                put(here, 2, kLessonOne, 15, nine).replace(int(at(3)), kRecordBytes, keesThere));
        }
        click(login->stopButton);
    }
}
