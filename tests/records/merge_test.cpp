#include "records/class_table.h"
#include "records/merge.h"
#include "records/records_texts.h"

#include "records/password_field_cases.h"
#include "records/records_fixture.h"
#include "records/student_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <sys/stat.h>
#include <unistd.h>

#include <functional>
#include <random>
#include <string>
#include <vector>

using platform::kRecordBytes;
using records::MergeResult;
using records_testing::RecordsTest;
using Kind = platform::RecordFile::LockKind;

namespace {

const QString kCrLf = QStringLiteral("\r\n");
const QString kNotFound = QStringLiteral("Het bestand 'mechdata.dat' staat niet op\r\ndeze disk.\r\n\r\n"
                                         "U moet dit bestand van de verschillende\r\n"
                                         "gebruikte computers naar disk kopieren.");
const QString kError = QStringLiteral("Er gaat ergens iets fout.\r\n\r\nIs er wel een disk in Drive A: ?");
const QString kStopped = kError + QStringLiteral("\r\nHet samenvoegen is niet afgemaakt.");
// The error message with the folder the merge looked in.
QString errorIn(const QString& folder)
{
    return kError + QStringLiteral("\r\nGezocht in de map: ") + QDir::toNativeSeparators(folder);
}
const QString kOwnFile
    = QStringLiteral("Dit is het leerlingbestand van deze computer zelf.\r\nEr is niets samengevoegd.");

using records_testing::result;

state::StudentRecord pupil(const QString& first, const QString& last, std::vector<std::pair<int, QString>> results = {},
    const QString& password = {})
{
    state::StudentRecord r = records_testing::pupil(first, last);
    r.setPassword(password);
    for (const auto& [topic, text] : results)
        r.setLessonResult(topic, text);
    return r;
}

// A class block: the class name in slot 1, the pupils from slot 1 on (the
// later ones without a class name, as self-registration leaves them), free
// slots up to 30.
QByteArray block(const QString& className, std::vector<state::StudentRecord> pupils)
{
    return records_testing::classBlock(className, records_testing::carryingClassName(pupils, QString()));
}

std::vector<state::StudentRecord> numberedPupils(int count, const QString& lessonOne = {})
{
    std::vector<state::StudentRecord> pupils;
    for (int i = 1; i <= count; ++i)
        pupils.push_back(pupil(QStringLiteral("Kind%1").arg(i), QStringLiteral("Bakker"), {{1, lessonOne}}));
    return pupils;
}

QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Open descriptors of this process on the file at path.
int descriptorsOn(const QString& path)
{
    const QString target = QFileInfo(path).canonicalFilePath();
    int count = 0;
    for (const QFileInfo& fd : QDir(QStringLiteral("/proc/self/fd")).entryInfoList(QDir::System | QDir::Files))
        count += fd.symLinkTarget() == target;
    return count;
}

// The real source file, failing the read of one record.
class FailingSource : public records::MergeSourceReader {
public:
    FailingSource(const QString& path, int failingRecord)
        : failing_(failingRecord)
    {
        file_.open(path);
    }
    bool read(int n, QByteArray* bytes, bool* whole) override { return n != failing_ && file_.read(n, bytes, whole); }
    void close() override
    {
        file_.close();
        closed = true;
    }
    bool closed = false;

private:
    records::MergeSourceFile file_;
    int failing_;
};

} // namespace

class MergeTest : public RecordsTest {
protected:
    void SetUp() override
    {
        RecordsTest::SetUp();
        savedMergeVariable_ = qgetenv("KORVANEX_MERGE");
        qunsetenv("KORVANEX_MERGE");
        ASSERT_TRUE(media_.isValid());
    }
    void TearDown() override
    {
        qunsetenv("KORVANEX_MERGE");
        if (!savedMergeVariable_.isEmpty())
            qputenv("KORVANEX_MERGE", savedMergeVariable_);
        RecordsTest::TearDown();
    }

    QString sourceFolder() const { return media_.path(); }
    QString sourceFile() const { return QDir(sourceFolder()).filePath(QStringLiteral("mechdata.dat")); }
    void writeSource(const QByteArray& bytes) const
    {
        QFile f(sourceFile());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(f.write(bytes), bytes.size());
    }

    // The merge as the teacher menu starts it, with the source folder as the
    // one removable medium and no chooser.
    MergeResult merge(QStringList* workingLines = nullptr)
    {
        records::MergeSeams seams;
        const QString medium = sourceFolder();
        seams.removableMedia = [medium] { return QStringList {medium}; };
        if (workingLines)
            seams.workingLine = [workingLines](const QString& line) { *workingLines << line; };
        return records::RunMerge(records_testing::quizKeys(), seams);
    }

    QStringList messages() const
    {
        QStringList texts;
        for (const auto& box : dialogs.shown())
            texts << box.text;
        return texts;
    }

    QByteArray localRecordBytes(int n) const
    {
        return studentFileBytes().mid(int(records::recordByteOffset(n)), platform::kRecordBytes);
    }

private:
    QTemporaryDir media_;
    QByteArray savedMergeVariable_;
};

TEST_F(MergeTest, ANewClassIsCopiedWholeWithEveryPupil)
{
    struct Row {
        const char* what;
        int pupils;
    };
    for (const Row& row : {Row {"self-registered pupils in slots 2 and 3", 3}, Row {"a full class", 30}}) {
        SCOPED_TRACE(row.what);
        writeStudentFile(block(QStringLiteral("#1A"), {pupil(QStringLiteral("Ann"), QStringLiteral("Smit"))}));
        const QByteArray source = block(QStringLiteral("#3A"), numberedPupils(row.pupils, result(1, 7)));
        writeSource(source);

        EXPECT_EQ(merge(), MergeResult::Merged);

        EXPECT_EQ(studentFileBytes().size(), 2 * 30 * kRecordBytes);
        EXPECT_EQ(studentFileBytes().mid(30 * kRecordBytes), source);
        ASSERT_EQ(records::classTable().count, 2);
        EXPECT_EQ(records::classTable().names[2].trimmed(), QStringLiteral("#3A"));
        EXPECT_TRUE(messages().isEmpty());
    }
}

TEST_F(MergeTest, AMatchedClassOf29IsMergedOnceOverAllSlots)
{
    auto local = numberedPupils(29, result(1, 5));
    auto there = numberedPupils(29, result(1, 3));
    there[28].setLessonResult(1, result(1, 9));
    writeStudentFile(block(QStringLiteral("#1A"), local));
    writeSource(block(QStringLiteral("#1A"), there));

    EXPECT_EQ(merge(), MergeResult::Merged);

    EXPECT_EQ(studentFileBytes().size(), 30 * kRecordBytes); // no second class
    EXPECT_EQ(recordAt(29).lessonResult[1], state::StudentRecord::fitted(result(1, 9), 15));
    EXPECT_EQ(recordAt(28).lessonResult[1], state::StudentRecord::fitted(result(1, 5), 15));
    EXPECT_EQ(records::classTable().count, 1);
    EXPECT_TRUE(messages().isEmpty());
}

TEST_F(MergeTest, PupilsAreMatchedByNamesInOtherCaseAndTheClassNameStays)
{
    writeStudentFile(block(QStringLiteral("#1A"),
        {pupil(QStringLiteral("JAN"), QStringLiteral("VRIES"), {{2, result(2, 6)}}, QStringLiteral("#GEHEIM"))}));
    // Jan stands in the third slot over there, without a class name.
    writeSource(block(QStringLiteral("#1A"),
        {pupil(QStringLiteral("Piet"), QStringLiteral("Dam")), pupil(QStringLiteral("Kees"), QStringLiteral("Dijk")),
            pupil(QStringLiteral("jan"), QStringLiteral("vries"), {{2, result(2, 8)}})}));

    EXPECT_EQ(merge(), MergeResult::Merged);

    const state::StudentRecord jan = recordAt(1);
    EXPECT_EQ(jan.className.trimmed(), QStringLiteral("#1A"));
    EXPECT_EQ(jan.firstName.trimmed(), QStringLiteral("JAN")); // as written here
    EXPECT_EQ(jan.password.trimmed(), QStringLiteral("#GEHEIM"));
    EXPECT_EQ(jan.lessonResult[2].trimmed(), result(2, 8));
    EXPECT_EQ(recordAt(2).firstName.trimmed(), QStringLiteral("Piet"));
    EXPECT_EQ(recordAt(3).firstName.trimmed(), QStringLiteral("Kees"));
    // New pupils in a matched class carry its name, as slot 1 does.
    EXPECT_EQ(recordAt(2).className.trimmed(), QStringLiteral("#1A"));
    EXPECT_EQ(recordAt(3).className.trimmed(), QStringLiteral("#1A"));
    EXPECT_TRUE(records::isFreeSlot(recordAt(4)));
    EXPECT_EQ(records::classTable().count, 1);
}

// Older copies kept the blanks and non-breaking spaces typed around a name,
// and a name may be typed in other capitals: over there such a pupil is
// still the pupil of those names here. He is merged into him (the better
// grade wins), who keeps his names as written here, and no second pupil of
// his names is added. A class new here brings its pupils under its
// head as the program writes heads, their names as stored. Where two pupils
// here carry his names, the one with his code is he.
TEST_F(MergeTest, APupilIsKnownByHisNamesAsTheProgramStoresThem)
{
    const QString nbsp(QChar(0xA0));
    const auto named = [](const QString& first, const QString& infix, const QString& last, int topic, int right,
                           const QString& code = {}) {
        state::StudentRecord r = pupil(first, last, {{topic, result(topic, right)}}, code);
        r.setNameInfix(infix);
        return r;
    };
    const state::StudentRecord piet = named(QStringLiteral("Piet"), {}, QStringLiteral("Bos"), 3, 5, "#PB");
    const state::StudentRecord jan = named(QStringLiteral("Jan"), QStringLiteral("van"), QStringLiteral("Dijk"), 1, 6);
    const state::StudentRecord otherJan
        = named(QStringLiteral("Jan"), QStringLiteral("van"), QStringLiteral("Dijk"), 1, 4, "#JB");
    const struct {
        const char* what;
        std::vector<state::StudentRecord> here;
        state::StudentRecord there;
        int slot; // whom he joins
        QStringList names; // as stored after the merge
        int topic;
    } rows[] = {
        {"a blank before the first name", {piet, jan}, named(QStringLiteral(" Piet"), {}, QStringLiteral("Bos"), 3, 8),
            1, {"Piet", "", "Bos"}, 3},
        {"non-breaking spaces around the names", {piet, jan},
            named(nbsp + QStringLiteral("Jan") + nbsp, QStringLiteral("van"), QStringLiteral("Dijk") + nbsp, 1, 9), 2,
            {"Jan", "van", "Dijk"}, 1},
        {"other capitals", {piet, jan}, named(QStringLiteral("PIET"), {}, QStringLiteral("BOS"), 3, 8), 1,
            {"Piet", "", "Bos"}, 3},
        {"two of his names here: the one with his code", {jan, otherJan},
            named(QStringLiteral("Jan"), QStringLiteral("van"), QStringLiteral("Dijk"), 1, 9, "#JB"), 2,
            {"Jan", "van", "Dijk"}, 1},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        dialogs = {};
        writeStudentFile(block(QStringLiteral("#3A"), row.here));
        const QByteArray before = studentFileBytes();
        writeSource(block(QStringLiteral("#3A"), {row.there}));

        EXPECT_EQ(merge(), MergeResult::Merged);

        const state::StudentRecord joined = recordAt(row.slot);
        EXPECT_EQ(QStringList({joined.firstName, joined.nameInfix, joined.lastName}),
            QStringList({state::StudentRecord::fitted(row.names[0], 15), state::StudentRecord::fitted(row.names[1], 10),
                state::StudentRecord::fitted(row.names[2], 15)}));
        EXPECT_EQ(joined.lessonResult[row.topic].trimmed(), row.there.lessonResult[row.topic].trimmed());
        const int other = 3 - row.slot;
        EXPECT_EQ(localRecordBytes(other), before.mid((other - 1) * kRecordBytes, kRecordBytes));
        EXPECT_TRUE(records::isFreeSlot(recordAt(3)));
        EXPECT_TRUE(messages().isEmpty());
    }

    // A class new here, written by an older copy with blanks around its
    // name in every class field and around its pupils' names.
    writeStudentFile(block(QStringLiteral("#3A"), {piet}));
    std::vector<state::StudentRecord> eva = {named(QStringLiteral(" Eva "), {}, QStringLiteral(" Kok"), 2, 7),
        named(QStringLiteral("Bas"), QStringLiteral(" de "), QStringLiteral("Wit") + nbsp, 2, 8)};
    writeSource(records_testing::classBlock(
        QStringLiteral("# 4B"), records_testing::carryingClassName(eva, QStringLiteral("# 4B"))));
    EXPECT_EQ(merge(), MergeResult::Merged);
    ASSERT_EQ(records::classTable().count, 2);
    for (int slot : {1, 2}) {
        const state::StudentRecord r = recordAt(30 + slot);
        EXPECT_EQ(r.className, QStringLiteral("#4B       ")) << slot;
        for (const QString& name : {r.firstName, r.nameInfix, r.lastName})
            EXPECT_EQ(name, name.trimmed().leftJustified(name.size())) << slot << " has a padded name";
        EXPECT_EQ(r.lessonResult[2], eva[size_t(slot - 1)].lessonResult[2]);
    }
    EXPECT_EQ(recordAt(31).firstName.trimmed(), QStringLiteral("Eva"));
    EXPECT_EQ(recordAt(32).nameInfix.trimmed(), QStringLiteral("de"));
}

// Nothing there was read here before: a pupil over there is joined to one
// here by his code, or by his names where each side holds only one pupil of
// them. His code is his own only where nobody else in his class over there
// holds it, of his names or of others (a classmate may be renamed into his
// names). Where pupils of his names here, or his class over there, leave a
// choice that his code does not settle, he is left out and named, and no
// child here takes another's code or grades.
TEST_F(MergeTest, APupilWhomNeitherNamesNorCodeTellIsLeftOutAndNamed)
{
    const auto jan = [](const QString& code, int right = 0) {
        return pupil(QStringLiteral("Jan"), QStringLiteral("Dijk"), {{1, right ? result(1, right) : QString()}}, code);
    };
    state::StudentRecord janCaps = jan(QStringLiteral("#JB"), 6);
    janCaps.setFirstName(QStringLiteral("JAN"));
    janCaps.setLastName(QStringLiteral("DIJK"));
    const state::StudentRecord kees = pupil(QStringLiteral("Kees"), QStringLiteral("Bos"), {}, QStringLiteral("#JA"));
    state::StudentRecord keesAdded = kees;
    keesAdded.setClassName(QStringLiteral("#3A"));
    const QStringList named {records::mergeNamesakesLeftOutText({records::mergeNamesakeLine("3A", "Jan Dijk")})};
    const QStringList namedTwice {records::mergeNamesakesLeftOutText(
        {records::mergeNamesakeLine("3A", "Jan Dijk"), records::mergeNamesakeLine("3A", "Jan Dijk")})};
    const struct {
        const char* what;
        std::vector<state::StudentRecord> here, there, after;
        QStringList messages;
    } rows[] = {
        {"two of his names here, neither with his code", {jan("#JA"), jan("#JB", 6)}, {jan("#JC", 9)},
            {jan("#JA"), jan("#JB", 6)}, named},
        {"two of his names here, in other capitals", {jan("#JA"), janCaps}, {jan("#JC", 9)}, {jan("#JA"), janCaps},
            named},
        {"two of his names here, one with his code", {jan("#JA"), jan("#JB", 6)}, {jan("#JB", 9)},
            {jan("#JA"), jan("#JB", 9)}, {}},
        {"two of his names there, one here with the code of one", {jan("#JA")}, {jan("#JA", 9), jan("#JY", 8)},
            {jan("#JA", 9)}, named},
        {"two of his names there, the one here with neither code", {jan("#JA")}, {jan("#JX", 9), jan("#JY", 8)},
            {jan("#JA")}, namedTwice},
        {"two of his names here, one with the code both hold there", {jan("#JA"), jan("#JB", 6)},
            {jan("#JA", 9), jan("#JA", 8)}, {jan("#JA"), jan("#JB", 6)}, namedTwice},
        {"two of his names here, one with the code a classmate of other names holds there", {jan("#JA"), jan("#JB", 6)},
            {jan("#JA", 9), kees}, {jan("#JA"), jan("#JB", 6), keesAdded}, named},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        dialogs = {};
        writeStudentFile(block(QStringLiteral("#3A"), row.here));
        writeSource(block(QStringLiteral("#3A"), row.there));
        EXPECT_EQ(merge(), MergeResult::Merged);
        EXPECT_EQ(studentFileBytes(), records_testing::classBlock(QStringLiteral("#3A"), row.after));
        EXPECT_EQ(messages(), row.messages);
    }
}

// His class over there is judged whole, the pupils whose records are
// damaged among it: a damaged record of his names may be the child he is
// or another, so the one pupil of his names here is not his by his names
// alone. The damaged one is left out and counted, he is left out and named,
// and nothing here changes, whichever of the two stands first. His own code
// still finds him, and where nobody here carries his names he is new here;
// a damaged record of other names leaves him joined by his names. The
// damage is any password field whose pupil over there never comes, or names
// padded with NUL bytes: a record that names nobody though it reads as names.
TEST_F(MergeTest, APupilIsJudgedAmongTheDamagedRecordsOfHisClassOverThere)
{
    using state::StudentRecord;
    struct Damage {
        std::string what;
        int field;
        std::function<QByteArray(const StudentRecord&)> bytes; // the field's bytes in that record
    };
    std::vector<Damage> damages;
    for (const password_field_cases::Row& row : password_field_cases::rows())
        if (!password_field_cases::pupilThereComes(row))
            damages.push_back({std::string("a password field with ") + row.what, StudentRecord::kPasswordField,
                [field = row.field](const StudentRecord&) { return field; }});
    damages.push_back({"NUL bytes after the first name", 1, [](const StudentRecord& r) {
                           return r.firstName.trimmed().toLatin1().leftJustified(StudentRecord::kFirstNameWidth, '\0');
                       }});

    const auto piet = [](const QString& code, int right) {
        return pupil(QStringLiteral("Piet"), QStringLiteral("Bos"), {{1, result(1, right)}}, code);
    };
    const StudentRecord ann = pupil(QStringLiteral("Ann"), QStringLiteral("Smit"));
    const StudentRecord pietHere = piet(QStringLiteral("#PB"), 5);
    const StudentRecord pietThere = piet(QStringLiteral("#TULP"), 9);
    StudentRecord pietAdded = pietThere;
    pietAdded.setClassName(QStringLiteral("#3A"));
    const QString damagedOne = QStringLiteral("1 leerling met beschadigde gegevens is niet samengevoegd.");
    const struct {
        const char* what;
        StudentRecord damaged, good;
        std::vector<StudentRecord> here, after;
        QStringList messages;
    } cases[] = {
        {"of his names", piet({}, 8), pietThere, {pietHere}, {pietHere},
            {damagedOne, records::mergeNamesakesLeftOutText({records::mergeNamesakeLine("3A", "Piet Bos")})}},
        {"of his names, his code here", piet({}, 8), piet(QStringLiteral("#PB"), 9), {pietHere},
            {piet(QStringLiteral("#PB"), 9)}, {damagedOne}},
        {"of his names, nobody of them here", piet({}, 8), pietThere, {ann}, {ann, pietAdded}, {damagedOne}},
        {"of other names", pupil(QStringLiteral("Jan"), QStringLiteral("Dijk"), {{1, result(1, 8)}}), pietThere,
            {pietHere}, {piet(QStringLiteral("#PB"), 9)}, {damagedOne}},
    };
    for (const Damage& damage : damages)
        for (const auto& c : cases)
            for (const int damagedSlot : {1, 2}) {
                SCOPED_TRACE(testing::Message() << damage.what << ", " << c.what << ", in slot " << damagedSlot);
                dialogs = {};
                writeStudentFile(block(QStringLiteral("#3A"), c.here));
                QByteArray source = block(QStringLiteral("#3A"),
                    damagedSlot == 1 ? std::vector {c.damaged, c.good} : std::vector {c.good, c.damaged});
                const int width = StudentRecord::fieldWidth(damage.field);
                source.replace((damagedSlot - 1) * kRecordBytes + StudentRecord::fieldOffset(damage.field), width,
                    damage.bytes(c.damaged).leftJustified(width, ' ', true));
                writeSource(source);

                EXPECT_EQ(merge(), MergeResult::Merged);

                EXPECT_EQ(messages(), c.messages);
                EXPECT_EQ(studentFileBytes(), records_testing::classBlock(QStringLiteral("#3A"), c.after));
            }
}

// A record with blank names, as an older file may hold one, is a pupil like
// any other on both sides: one here is never taken for a free slot and
// written over; one over there is merged with the rest of its class, also
// from a class's first slot.
TEST_F(MergeTest, PupilsWithBlankNamesAreMergedAndNeverWrittenOver)
{
    const state::StudentRecord nameless = pupil({}, {}, {{1, result(1, 6)}}, QStringLiteral("#GEHEIM"));
    writeStudentFile(block(QStringLiteral("#1A"), {pupil(QStringLiteral("Ann"), QStringLiteral("Smit")), nameless}));
    const QByteArray namelessHere = localRecordBytes(2);
    writeSource(block(QStringLiteral("#1A"), {pupil(QStringLiteral("Kees"), QStringLiteral("Dijk"))})
        + block(QStringLiteral("#2B"),
            {pupil({}, {}, {{3, result(3, 7)}}), pupil(QStringLiteral("Bas"), QStringLiteral("Vos"))}));

    EXPECT_EQ(merge(), MergeResult::Merged);

    EXPECT_TRUE(messages().isEmpty()); // nothing left out
    EXPECT_EQ(localRecordBytes(2), namelessHere);
    EXPECT_EQ(recordAt(3).firstName.trimmed(), QStringLiteral("Kees"));
    ASSERT_EQ(records::classTable().count, 2);
    const state::StudentRecord head = recordAt(31);
    EXPECT_EQ(head.className.trimmed(), QStringLiteral("#2B"));
    EXPECT_EQ(head.firstName.trimmed(), QString());
    EXPECT_EQ(head.lessonResult[3].trimmed(), result(3, 7));
    EXPECT_EQ(recordAt(32).firstName.trimmed(), QStringLiteral("Bas"));

    // The same blank-named pupil over there with a better grade: merged
    // into the one here, whose password stays; no slot is added.
    writeSource(block(QStringLiteral("#1A"), {pupil({}, {}, {{1, result(1, 9)}})}));
    dialogs = {};
    EXPECT_EQ(merge(), MergeResult::Merged);
    EXPECT_TRUE(messages().isEmpty());
    EXPECT_EQ(recordAt(2).lessonResult[1].trimmed(), result(1, 9));
    EXPECT_EQ(recordAt(2).password.trimmed(), QStringLiteral("#GEHEIM"));
    EXPECT_TRUE(records::isFreeSlot(recordAt(4)));
}

TEST_F(MergeTest, TheBetterGradeWinsPerLesson)
{
    struct Row {
        int here, there;
        bool takesTheirs;
    };
    const std::vector<Row> rows {{7, 9, true}, {9, 7, false}, {8, 8, false}, {0, 6, true}, {6, 0, false}};
    state::StudentRecord here = pupil(QStringLiteral("Ann"), QStringLiteral("Smit"));
    state::StudentRecord there = here;
    for (size_t i = 0; i < rows.size(); ++i) {
        const int topic = int(i) + 1;
        here.setLessonResult(topic, rows[i].here ? result(topic, rows[i].here) : QString());
        there.setLessonResult(topic, rows[i].there ? result(topic, rows[i].there, true) : QString());
    }

    const state::StudentRecord merged = records::merged(here, there);

    for (size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(testing::Message() << rows[i].here << " here, " << rows[i].there << " there");
        const int topic = int(i) + 1;
        const state::StudentRecord& winner = rows[i].takesTheirs ? there : here;
        EXPECT_EQ(merged.lessonResult[topic], winner.lessonResult[topic]);
    }
}

// A pupil keeps the code he logs in with here, though he chose another over
// there; a code from there lets him log in only where he has none here, or
// a damaged one.
TEST_F(MergeTest, APupilKeepsTheCodeHeHasHere)
{
    const QString damaged = QStringLiteral("#AB") + QChar(0) + QChar(0);
    struct Row {
        QString here, there, kept;
    } rows[] = {{"#ABC", "", "#ABC"}, {"", "#XYZ", "#XYZ"}, {"#ABC", "#XYZ", "#ABC"}, {damaged, "#XYZ", "#XYZ"},
        {"#ABC", damaged, "#ABC"}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.here.toStdString());
        const auto here = pupil(QStringLiteral("Ann"), QStringLiteral("Smit"), {}, row.here);
        const auto there = pupil(QStringLiteral("Ann"), QStringLiteral("Smit"), {}, row.there);
        EXPECT_EQ(records::merged(here, there).password.trimmed(), row.kept);
    }
}

TEST_F(MergeTest, AMissingOrUnreadableSourceMergesNothing)
{
    using Message = std::function<QString(const QString& folder)>;
    struct Row {
        const char* what;
        std::function<void(const QString& folder)> prepare;
        Message message;
    };
    const auto file = [](const QString& folder) { return QDir(folder).filePath("mechdata.dat"); };
    // What is there but cannot be read is named, path and cause.
    const auto unreadableFile = [&](const char* cause, const char* advice) {
        return Message([=](const QString& folder) {
            return QStringLiteral("Het bestand 'mechdata.dat' kan niet worden gelezen:\r\n") + file(folder)
                + QStringLiteral("\r\nOorzaak: ") + QString::fromUtf8(cause) + QStringLiteral("\r\n")
                + QString::fromUtf8(advice) + QStringLiteral("\r\nEr is niets samengevoegd.");
        });
    };
    const char* notAFileAdvice = "Vraag de beheerder om hier het leerlingbestand zelf neer te zetten:\r\n"
                                 "een gewoon bestand, geen map.";
    const std::vector<Row> rows {
        {"no file in the folder", [](const QString&) {}, [](const QString&) { return kNotFound; }},
        {"no such folder", [](const QString& folder) { QDir(folder).removeRecursively(); }, errorIn},
        {"mechdata.dat is a folder", [](const QString& folder) { QDir(folder).mkdir("mechdata.dat"); },
            unreadableFile("geen gewoon bestand", notAFileAdvice)},
        {"mechdata.dat is a pipe",
            [](const QString& folder) {
                ::mkfifo(QDir(folder).filePath("mechdata.dat").toLocal8Bit().constData(), 0666);
            },
            unreadableFile("geen gewoon bestand", notAFileAdvice)},
        {"mechdata.dat is a link to itself",
            [&](const QString& folder) { QFile::link(file(folder), file(folder)); },
            unreadableFile("symbolische links die in een kring naar elkaar verwijzen",
                "Vraag de beheerder om de link naar het bestand te herstellen.")},
        {"the folder is a link to itself",
            [](const QString& folder) {
                QDir(folder).removeRecursively();
                QFile::link(folder, folder);
            },
            [](const QString& folder) {
                return QStringLiteral("De map waarin 'mechdata.dat' moet staan, kan niet worden gelezen:\r\n") + folder
                    + QStringLiteral("\r\nOorzaak: symbolische links die in een kring naar elkaar verwijzen\r\n"
                                     "Vraag de beheerder om de link naar de map te herstellen.\r\n"
                                     "Er is niets samengevoegd.");
            }},
    };
    const QByteArray local = block(QStringLiteral("#1A"), {pupil(QStringLiteral("Ann"), QStringLiteral("Smit"))});
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        writeStudentFile(local);
        dialogs = {};
        QTemporaryDir media;
        const QString folder = media.filePath(QStringLiteral("stick"));
        ASSERT_TRUE(QDir().mkpath(folder));
        row.prepare(folder);
        qputenv("KORVANEX_MERGE", folder.toLocal8Bit());
        records::writableClassTable().count = 0;

        EXPECT_EQ(records::RunMerge(records_testing::quizKeys()), MergeResult::NotStarted);

        EXPECT_EQ(messages(), QStringList {row.message(folder)});
        // A box that names the folder lets the teacher copy its path.
        for (const auto& box : dialogs.shown())
            EXPECT_EQ(box.selectable, box.text.contains(folder)) << box.text.toStdString();
        EXPECT_EQ(studentFileBytes(), local);
        EXPECT_EQ(records::classTable().count, 1); // the class table is read again
    }
    // Nothing found on any medium and no chooser: the file is not there.
    qunsetenv("KORVANEX_MERGE");
    dialogs = {};
    records::MergeSeams none;
    none.removableMedia = [] { return QStringList(); };
    EXPECT_EQ(records::RunMerge(records_testing::quizKeys(), none), MergeResult::NotStarted);
    EXPECT_EQ(messages(), QStringList {kNotFound});
}

// A folder or a file this account may not read is there all the same: the
// teacher is told it cannot be read, with its path in a box whose text can
// be copied, never that it is missing.
TEST_F(MergeTest, ASourceTheTeacherMayNotReadIsNamedAsUnreadable)
{
    const QByteArray local = block(QStringLiteral("#1A"), {pupil(QStringLiteral("Ann"), QStringLiteral("Smit"))});
    const struct {
        const char* what;
        mode_t fileMode, folderMode;
        QString message;
    } rows[] = {
        {"a file its owner may only write", 0200, 0755,
            QStringLiteral("Het bestand 'mechdata.dat' kan niet worden gelezen:\r\n") + sourceFile()
                + QStringLiteral("\r\nOorzaak: geen leesrechten\r\nVraag de beheerder om leesrechten op dit bestand.\r\n"
                                 "Er is niets samengevoegd.")},
        {"a folder of mode 000", 0644, 0000,
            QStringLiteral("De map waarin 'mechdata.dat' moet staan, kan niet worden gelezen:\r\n") + sourceFolder()
                + QStringLiteral("\r\nOorzaak: geen leesrechten\r\nVraag de beheerder om leesrechten op deze map.\r\n"
                                 "Er is niets samengevoegd.")},
    };
    qputenv("KORVANEX_MERGE", sourceFolder().toLocal8Bit());
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        writeStudentFile(local);
        // The local file stays usable for the account that runs the merge.
        ASSERT_EQ(::chmod(studentFile().toLocal8Bit().constData(), 0666), 0);
        ASSERT_EQ(::chmod(dataFolder().toLocal8Bit().constData(), 0755), 0);
        ASSERT_EQ(::chmod(programFolder().toLocal8Bit().constData(), 0755), 0);
        writeSource(block(QStringLiteral("#2B"), {pupil(QStringLiteral("Jan"), QStringLiteral("Vos"))}));
        dialogs = {};
        ASSERT_EQ(::chmod(sourceFile().toLocal8Bit().constData(), row.fileMode), 0);
        ASSERT_EQ(::chmod(sourceFolder().toLocal8Bit().constData(), row.folderMode), 0);

        EXPECT_TRUE(records_testing::runWithoutPrivileges([&] {
            return records::RunMerge(records_testing::quizKeys()) == MergeResult::NotStarted
                && messages() == QStringList {row.message} && dialogs.shown().front().style == 16
                && records::classTable().count == 1; // the class table is read again
        }));

        ASSERT_EQ(::chmod(sourceFolder().toLocal8Bit().constData(), 0755), 0);
        EXPECT_EQ(studentFileBytes(), local);
    }
}

TEST_F(MergeTest, TheLocalFileItselfIsRefused)
{
    const QByteArray local = block(QStringLiteral("#1A"), {pupil(QStringLiteral("Ann"), QStringLiteral("Smit"))});
    writeStudentFile(local);
    const qint64 mtime = QFileInfo(studentFile()).lastModified().toMSecsSinceEpoch();
    QTemporaryDir links;
    ASSERT_TRUE(QFile::link(studentFile(), links.filePath(QStringLiteral("mechdata.dat"))));
    QTemporaryDir hard;
    ASSERT_EQ(::link(studentFile().toLocal8Bit().constData(),
                  hard.filePath(QStringLiteral("mechdata.dat")).toLocal8Bit().constData()),
        0);
    for (const QString& folder : {dataFolder(), links.path(), hard.path()}) {
        SCOPED_TRACE(folder.toStdString());
        dialogs = {};
        qputenv("KORVANEX_MERGE", folder.toLocal8Bit());
        EXPECT_EQ(records::RunMerge(records_testing::quizKeys()), MergeResult::NotStarted);
        EXPECT_EQ(messages(), QStringList {kOwnFile});
        EXPECT_EQ(studentFileBytes(), local);
        EXPECT_EQ(QFileInfo(studentFile()).lastModified().toMSecsSinceEpoch(), mtime);
    }
}

TEST_F(MergeTest, AnInterruptedMergeIsUndoneWholeAndARerunFinishesIt)
{
    const QByteArray local = block(QStringLiteral("#1A"),
        {pupil(QStringLiteral("Ann"), QStringLiteral("Smit")), pupil(QStringLiteral("Bob"), QStringLiteral("Smit"))});
    writeSource(block(QStringLiteral("#1A"),
                    {pupil(QStringLiteral("ann"), QStringLiteral("smit"), {{1, result(1, 9)}}),
                        pupil(QStringLiteral("Bob"), QStringLiteral("Smit"), {{1, result(1, 8)}}),
                        pupil(QStringLiteral("Cor"), QStringLiteral("Smit")),
                        pupil(QStringLiteral("Dirk"), QStringLiteral("Smit"))})
        + block(QStringLiteral("#2B"), numberedPupils(4, result(1, 6))));
    writeStudentFile(local);
    ASSERT_EQ(merge(), MergeResult::Merged);
    const QByteArray finished = studentFileBytes();
    ASSERT_NE(finished, local);

    // Record 3 lies in the matched class, record 33 in the new one.
    for (int failing : {3, 33}) {
        SCOPED_TRACE(failing);
        writeStudentFile(local);
        dialogs = {};
        records::writableClassTable().count = 7;
        FailingSource source(sourceFile(), failing);

        EXPECT_EQ(records::mergeFrom(source, records_testing::quizKeys()), MergeResult::Stopped);

        EXPECT_EQ(messages(), QStringList {kStopped});
        EXPECT_TRUE(source.closed);
        EXPECT_EQ(descriptorsOn(studentFile()), 0);
        EXPECT_EQ(studentFileBytes(), local);
        EXPECT_FALSE(QFileInfo::exists(QDir(dataFolder()).filePath(QStringLiteral("mechdata.jnl"))));
        EXPECT_EQ(records::classTable().count, 1); // read again: the new class is not there

        dialogs = {};
        EXPECT_EQ(merge(), MergeResult::Merged);
        EXPECT_EQ(studentFileBytes(), finished);
    }
}

TEST_F(MergeTest, ASecondMergeOfTheSameSourceChangesNothing)
{
    writeStudentFile(block(QStringLiteral("#1A"),
        {pupil(QStringLiteral("ANN"), QStringLiteral("SMIT"), {{1, result(1, 4)}}, QStringLiteral("#ROOS"))}));
    const QByteArray source
        = block(QStringLiteral("#1A"),
              {pupil(QStringLiteral("Ann"), QStringLiteral("Smit"), {{1, result(1, 8)}}),
                  pupil(QStringLiteral("Eva"), QStringLiteral("Berg"), {{3, result(3, 5)}}, QStringLiteral("#TULP"))})
        + block(QStringLiteral("#2B"), numberedPupils(5, result(1, 6)));
    writeSource(source);
    const qint64 sourceTime = QFileInfo(sourceFile()).lastModified().toMSecsSinceEpoch();

    QStringList working;
    EXPECT_EQ(merge(&working), MergeResult::Merged);
    EXPECT_EQ(working, (QStringList {QStringLiteral("Bezig met samenvoegen."), QString()}));
    const QByteArray once = studentFileBytes();
    const qint64 onceTime = QFileInfo(studentFile()).lastModified().toMSecsSinceEpoch();
    EXPECT_EQ(merge(), MergeResult::Merged);

    EXPECT_EQ(studentFileBytes(), once);
    EXPECT_EQ(QFileInfo(studentFile()).lastModified().toMSecsSinceEpoch(), onceTime); // nothing written
    EXPECT_EQ(records::classTable().count, 2);
    EXPECT_TRUE(messages().isEmpty());
    EXPECT_EQ(readAll(sourceFile()), source);
    EXPECT_EQ(QFileInfo(sourceFile()).lastModified().toMSecsSinceEpoch(), sourceTime);
}

// A class over there whose name differs from one here only in case or in
// blanks of any kind around it is that class: its pupils join the class here
// and carry its head, which stays as it is.
TEST_F(MergeTest, ASourceClassNamedAlikeJoinsTheClassHere)
{
    const QByteArray local = block(QStringLiteral("#3A"), {pupil(QStringLiteral("Ann"), QStringLiteral("Smit"))})
        + block(QStringLiteral("#KLAS"), {pupil(QStringLiteral("Bob"), QStringLiteral("Bos"))});
    writeStudentFile(local);
    writeSource(block(QStringLiteral("# 3A"), {pupil(QStringLiteral("Cas"), QStringLiteral("Dam"))})
        + block(QStringLiteral("#3a"), {pupil(QStringLiteral("Dirk"), QStringLiteral("Dam"))})
        + block(QString::fromUtf8("#3A\u00a0"), {pupil(QStringLiteral("Els"), QStringLiteral("Dam"))})
        + block(QStringLiteral("#klas"), {pupil(QStringLiteral("Fem"), QStringLiteral("Dam"))}));

    EXPECT_EQ(merge(), MergeResult::Merged);

    EXPECT_EQ(studentFileBytes().size(), local.size()); // no class of their own
    ASSERT_EQ(records::classTable().count, 2);
    EXPECT_EQ(localRecordBytes(1), local.left(kRecordBytes));
    EXPECT_EQ(localRecordBytes(31), local.mid(30 * kRecordBytes, kRecordBytes));
    const struct {
        int record;
        const char* firstName;
        const char* head;
    } joined[] = {{2, "Cas", "#3A"}, {3, "Dirk", "#3A"}, {4, "Els", "#3A"}, {32, "Fem", "#KLAS"}};
    for (const auto& j : joined) {
        SCOPED_TRACE(j.firstName);
        EXPECT_EQ(recordAt(j.record).firstName.trimmed(), QString::fromLatin1(j.firstName));
        EXPECT_EQ(recordAt(j.record).className.trimmed(), QString::fromLatin1(j.head));
    }
    EXPECT_TRUE(records::isFreeSlot(recordAt(5)));
    EXPECT_TRUE(records::isFreeSlot(recordAt(33)));
    EXPECT_TRUE(messages().isEmpty());
}

// A class new here is written under its head as every copy writes a head:
// the mark and the name, without the blanks or non-breaking spaces an older
// copy left before or after it over there ("# 4B" lists as "4B", never as
// " 4B"), blanks up to the field's width. Its pupils come as they are.
TEST_F(MergeTest, ANewClassComesUnderItsHeadAsTheProgramWritesIt)
{
    const struct {
        const char* what;
        QString head; // over there
    } heads[] = {
        {"a blank after the mark", QStringLiteral("# 4B")},
        {"a non-breaking space after the mark", QString::fromUtf8("#\u00a04B")},
        {"blanks after the mark and a non-breaking space after the name", QString::fromUtf8("#  4B\u00a0")},
    };
    const QByteArray local = block(QStringLiteral("#1A"), {pupil(QStringLiteral("Ann"), QStringLiteral("Smit"))});
    for (const auto& h : heads) {
        SCOPED_TRACE(h.what);
        writeStudentFile(local);
        dialogs = {};
        const QByteArray source = block(h.head, numberedPupils(2, result(1, 7)));
        writeSource(source);

        EXPECT_EQ(merge(), MergeResult::Merged);

        ASSERT_EQ(studentFileBytes().size(), 2 * 30 * kRecordBytes);
        EXPECT_EQ(studentFileBytes().left(local.size()), local);
        const int width = state::StudentRecord::kClassNameWidth;
        EXPECT_EQ(localRecordBytes(31).left(width), QByteArray("#4B       "));
        EXPECT_EQ(localRecordBytes(31).mid(width), source.left(kRecordBytes).mid(width));
        EXPECT_EQ(studentFileBytes().mid(31 * kRecordBytes), source.mid(kRecordBytes));
        ASSERT_EQ(records::classTable().count, 2);
        EXPECT_EQ(records::classTable().names[2], QStringLiteral("#4B       "));
        EXPECT_TRUE(messages().isEmpty());
    }
}

// Two classes here that an older copy let look alike stay two: the first by
// block order takes a class from over there named like them, and neither
// head changes.
TEST_F(MergeTest, TwoClassesHereThatLookAlikeStayAndTheFirstTakesTheSourceClass)
{
    const QByteArray local = block(QStringLiteral("#3A"), {pupil(QStringLiteral("Ann"), QStringLiteral("Smit"))})
        + block(QStringLiteral("# 3a"), {pupil(QStringLiteral("Bob"), QStringLiteral("Bos"))});
    writeStudentFile(local);
    writeSource(block(QStringLiteral("# 3a"), {pupil(QStringLiteral("Cas"), QStringLiteral("Dam"))}));

    EXPECT_EQ(merge(), MergeResult::Merged);

    EXPECT_EQ(studentFileBytes().size(), local.size());
    EXPECT_EQ(records::classTable().count, 2);
    EXPECT_EQ(localRecordBytes(1), local.left(kRecordBytes));
    EXPECT_EQ(studentFileBytes().mid(30 * kRecordBytes), local.mid(30 * kRecordBytes));
    EXPECT_EQ(recordAt(2).firstName.trimmed(), QStringLiteral("Cas"));
    EXPECT_EQ(recordAt(2).className.trimmed(), QStringLiteral("#3A"));
    EXPECT_TRUE(messages().isEmpty());
}

TEST_F(MergeTest, NoClassBeyondThe25thAndNoPupilBeyondTheLastSlot)
{
    QByteArray local;
    for (int c = 1; c <= 23; ++c)
        local += block(QStringLiteral("#K%1").arg(c), {pupil(QStringLiteral("Ann"), QStringLiteral("Smit"))});
    local += block(QStringLiteral("#VOL"), numberedPupils(30));
    writeStudentFile(local);
    writeSource(block(QStringLiteral("#VOL"), {pupil(QStringLiteral("Nieuw"), QStringLiteral("Kind"))})
        + block(QStringLiteral("#X1"), numberedPupils(1)) + block(QStringLiteral("#X2"), numberedPupils(1))
        + block(QStringLiteral("#X3"), numberedPupils(1)));

    EXPECT_EQ(merge(), MergeResult::Merged);

    EXPECT_EQ(studentFileBytes().size(), 25 * 30 * kRecordBytes);
    EXPECT_EQ(studentFileBytes().left(local.size()), local);
    EXPECT_EQ(records::classTable().count, 25);
    EXPECT_EQ(messages(),
        (QStringList {QStringLiteral("Er zijn te veel leerlingen in de klas.\r\nKlas VOL"),
            QStringLiteral("Er kunnen niet meer dan 25 klassen ingevoerd worden.\r\n"
                           "Deze klassen zijn niet toegevoegd:\r\nX2\r\nX3")}));
}

TEST_F(MergeTest, CancelWhileAnotherCopyHoldsTheFileStartsNothing)
{
    const QByteArray local = block(QStringLiteral("#1A"), {pupil(QStringLiteral("Ann"), QStringLiteral("Smit"))});
    writeStudentFile(local);
    writeSource(block(QStringLiteral("#2B"), numberedPupils(2)));
    ASSERT_EQ(otherCopy().lockWholeFile(Kind::Shared), platform::FileStatus::Ok);
    dialogs.answer(2);
    QStringList working;

    EXPECT_EQ(merge(&working), MergeResult::NotStarted);

    EXPECT_EQ(messages(), QStringList {QStringLiteral("Bestand wordt door een ander gebruikt!\r\nNog eens proberen?")});
    EXPECT_EQ(studentFileBytes(), local);
}

// Every box of a merge comes after it let go of both files: while the
// teacher reads it, another copy may have the student file here, and the
// other computer's file is closed (its stick may be pulled out).
TEST_F(MergeTest, EveryBoxComesAfterBothFilesAreLetGo)
{
    QByteArray full;
    for (int c = 1; c <= 23; ++c)
        full += block(QStringLiteral("#K%1").arg(c), {pupil(QStringLiteral("Ann"), QStringLiteral("Smit"))});
    full += block(QStringLiteral("#VOL"), numberedPupils(30));
    full += block(QStringLiteral("#3A"),
        {pupil(QStringLiteral("Jan"), QStringLiteral("Dijk"), {}, QStringLiteral("#JA")),
            pupil(QStringLiteral("Jan"), QStringLiteral("Dijk"), {}, QStringLiteral("#JB"))});
    const QByteArray local = block(QStringLiteral("#1A"), {pupil(QStringLiteral("Ann"), QStringLiteral("Smit"))});
    const struct {
        const char* what;
        QByteArray here, source;
        int failingRecord; // 0: the merge as the teacher menu starts it
        QStringList messages;
    } rows[] = {
        {"pupils and classes left out", full,
            block(QStringLiteral("#VOL"), {pupil(QStringLiteral("Nieuw"), QStringLiteral("Kind"))})
                + block(QStringLiteral("#3A"),
                    {pupil(QStringLiteral("Jan"), QStringLiteral("Dijk"), {}, QStringLiteral("#JC")),
                        pupil(QStringLiteral("Ki") + QChar(1) + QStringLiteral("nd"), QStringLiteral("Bakker"))})
                + block(QStringLiteral("#X1"), numberedPupils(1)),
            0,
            {records::mergeSkippedText(1, 0),
                records::mergeNamesakesLeftOutText({records::mergeNamesakeLine("3A", "Jan Dijk")}),
                records::mergeClassFullText(QStringLiteral("VOL")),
                records::mergeClassesLeftOutText({QStringLiteral("X1")})}},
        {"a record cut off", local, block(QStringLiteral("#3A"), numberedPupils(2)) + QByteArray(100, ' '), 0,
            {errorIn(sourceFolder())}},
        {"no class in the first record", local, block(QStringLiteral("3A"), numberedPupils(2)), 0,
            {records::mergeSourceNoClassText()}},
        {"a read that fails halfway", local, block(QStringLiteral("#1A"), numberedPupils(4)), 3, {kStopped}},
    };
    records_testing::FileWatchingDialogs watching(
        [this] { return fileFreeForOthers() && descriptorsOn(sourceFile()) == 0; }, &dialogs);
    platform::services().dialogs = &watching;
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        writeStudentFile(row.here);
        writeSource(row.source);
        dialogs = {};
        watching.freeAtBox.clear();
        if (row.failingRecord == 0) {
            merge();
        } else {
            FailingSource source(sourceFile(), row.failingRecord);
            records::mergeFrom(source, records_testing::quizKeys());
        }
        EXPECT_EQ(messages(), row.messages);
        EXPECT_EQ(watching.freeAtBox, std::vector<bool>(size_t(row.messages.size()), true));
    }
    platform::services().dialogs = &dialogs;
}

class MergeSourceTest : public MergeTest { };

TEST_F(MergeSourceTest, TheVariableThenTheFirstMediumWithTheFileThenTheChooser)
{
    QTemporaryDir a, b, c, chosen;
    for (QTemporaryDir* d : {&b, &c})
        QFile(QDir(d->path()).filePath(QStringLiteral("mechdata.dat"))).open(QIODevice::WriteOnly);
    int asked = 0;
    platform::MergeSourceSeams seams;
    seams.chooseFolder = [&] {
        ++asked;
        return chosen.path();
    };
    struct Row {
        const char* what;
        QString variable;
        QStringList media;
        platform::MergeSourcePlace::Kind kind;
        QString folder;
        int asked;
    };
    const std::vector<Row> rows {
        {"the variable first", chosen.path(), {b.path()}, platform::MergeSourcePlace::Folder, chosen.path(), 0},
        {"the first medium holding the file", {}, {a.path(), c.path(), b.path()}, platform::MergeSourcePlace::Folder,
            c.path(), 0},
        {"no medium holds it: the chooser", {}, {a.path()}, platform::MergeSourcePlace::Folder, chosen.path(), 1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        asked = 0;
        if (row.variable.isEmpty())
            qunsetenv("KORVANEX_MERGE");
        else
            qputenv("KORVANEX_MERGE", row.variable.toLocal8Bit());
        seams.removableMedia = [&row] { return row.media; };
        const platform::MergeSourcePlace place = platform::locateMergeSource(seams);
        EXPECT_EQ(place.kind, row.kind);
        EXPECT_EQ(place.folder, row.folder);
        EXPECT_EQ(asked, row.asked);
    }
}

TEST_F(MergeSourceTest, CancellingTheChooserShowsNothing)
{
    writeStudentFile(block(QStringLiteral("#1A"), {pupil(QStringLiteral("Ann"), QStringLiteral("Smit"))}));
    records::MergeSeams seams;
    seams.removableMedia = [] { return QStringList(); };
    seams.chooseFolder = [] { return QString(); };
    EXPECT_EQ(records::RunMerge(records_testing::quizKeys(), seams), MergeResult::NotStarted);
    EXPECT_TRUE(messages().isEmpty());
}

TEST_F(MergeSourceTest, RemovableMediaAreTheMountsUnderMedia)
{
    const QString mounts = QStringLiteral("/dev/sda1 / ext4 rw,relatime 0 0\n"
                                          "proc /proc proc rw 0 0\n"
                                          "/dev/sdb1 /media/juf/USB\\040STICK vfat rw,nosuid 0 0\n"
                                          "/dev/sdc1 /run/media/meester/KAART vfat rw 0 0\n"
                                          "/dev/sdd1 /mnt/backup ext4 rw 0 0\n");
    EXPECT_EQ(platform::removableMountPoints(mounts),
        (QStringList {QStringLiteral("/media/juf/USB STICK"), QStringLiteral("/run/media/meester/KAART")}));
}

// Sources that are cut off, are no student file, or hold damaged classes and
// pupils: the cut and foreign ones merge nothing, the damaged records are
// left out and counted.
TEST_F(MergeTest, OnlyWellFormedRecordsAreMerged)
{
    const QByteArray local = block(QStringLiteral("#1A"), {pupil(QStringLiteral("Ann"), QStringLiteral("Smit"))});
    std::mt19937 random(13);
    QByteArray noise(134 * kRecordBytes, '\0');
    for (char& b : noise)
        b = char(random() & 0xFF);
    noise[0] = '#';
    struct Row {
        const char* what;
        QByteArray source;
        QStringList messages;
        MergeResult result;
    };
    const std::vector<Row> rows {
        {"a record cut off", block(QStringLiteral("#3A"), numberedPupils(2)) + QByteArray(100, ' '),
            {errorIn(sourceFolder())}, MergeResult::NotStarted},
        {"no class in the first record",
            block(QStringLiteral("3A"), numberedPupils(2)) + block(QStringLiteral("#4B"), numberedPupils(2)),
            {QStringLiteral(
                "Het bestand 'mechdata.dat' in de gekozen map is geen leerlingbestand. Er is niets samengevoegd.")},
            MergeResult::NotStarted},
        // Blocks after the first whose heads do not start with "#" do not
        // end the source: each is a class left out and counted too, also the
        // last block, whose head holds a "#" further on.
        {"random bytes with a mark", noise,
            {QStringLiteral("5 klassen met een beschadigde klasnaam zijn met al hun leerlingen niet samengevoegd.")},
            MergeResult::Merged},
        {"a class head with a control character", block(QStringLiteral("#3") + QChar(2), numberedPupils(2)),
            {QStringLiteral("1 klas met een beschadigde klasnaam is met al haar leerlingen niet samengevoegd.")},
            MergeResult::Merged},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        writeStudentFile(local);
        writeSource(row.source);
        dialogs = {};
        EXPECT_EQ(merge(), row.result);
        EXPECT_EQ(messages(), row.messages);
        EXPECT_EQ(studentFileBytes(), local);
        EXPECT_EQ(records::classTable().count, 1);
    }

    // Pupils with a control character or an undefined byte in a name are left
    // out, in a new class and in a matched one; the others move up.
    auto fresh = numberedPupils(4);
    fresh[1].setFirstName(QStringLiteral("Ki") + QChar(1) + QStringLiteral("nd"));
    fresh[2].setLastName(QStringLiteral("Ba") + QChar(0x81) + QStringLiteral("ker"));
    auto matched = std::vector<state::StudentRecord> {pupil(QStringLiteral("Ann"), QStringLiteral("Smit")),
        pupil(QStringLiteral("Bob"), QStringLiteral("Sm") + QChar(0x9D))};
    writeStudentFile(local);
    writeSource(block(QStringLiteral("#1A"), matched) + block(QStringLiteral("#3A"), fresh));
    dialogs = {};
    EXPECT_EQ(merge(), MergeResult::Merged);
    EXPECT_EQ(
        messages(), QStringList {QStringLiteral("3 leerlingen met beschadigde gegevens zijn niet samengevoegd.")});
    EXPECT_TRUE(records::isFreeSlot(recordAt(2))); // Bob stayed out of 1A
    EXPECT_EQ(recordAt(31).className.trimmed(), QStringLiteral("#3A"));
    EXPECT_EQ(recordAt(31).firstName.trimmed(), QStringLiteral("Kind1"));
    EXPECT_EQ(recordAt(32).firstName.trimmed(), QStringLiteral("Kind4"));
    EXPECT_TRUE(records::isFreeSlot(recordAt(33)));
}
