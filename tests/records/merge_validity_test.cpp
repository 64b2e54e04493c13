// The merge takes only records this program itself could have written: the
// checks per field, hostile sources merged into a good file, and a bounded
// fuzz over mutated sources.
#include "platform/cp1252.h"
#include "platform/fixed_text.h"
#include "records/lesson_result.h"
#include "records/merge.h"
#include "records/record_validity.h"
#include "records/records_fixture.h"

#include <cctype>
#include <optional>
#include <random>
#include <vector>

using records::MergeResult;
using records_testing::quizKeys;
using records_testing::result;
using state::StudentRecord;

namespace {

// Text from bytes of the student file's code page, as a record reads it.
QString bytes(const char* raw) { return platform::cp1252::decode(QByteArray(raw)); }

StudentRecord pupil(const char* first, const char* infix, const char* last, const char* password = "")
{
    StudentRecord r = records::freeSlotRecord();
    r.setFirstName(bytes(first));
    r.setNameInfix(bytes(infix));
    r.setLastName(bytes(last));
    r.setPassword(bytes(password));
    return r;
}

bool keepsSomething(const StudentRecord& r)
{
    for (int topic = 1; topic <= state::kQuizTopicCount; ++topic)
        if (!r.lessonResult[topic].trimmed().isEmpty())
            return true;
    return !r.password.trimmed().isEmpty();
}

StudentRecord withResults(StudentRecord r, std::vector<std::pair<int, int>> grades)
{
    for (const auto& [topic, right] : grades)
        r.setLessonResult(topic, result(topic, right));
    return r;
}

// A class block with every pupil carrying the class name, unless a pupil
// holds a class field of its own, free slots after.
QByteArray classOf(const QString& className, std::vector<StudentRecord> pupils)
{
    for (StudentRecord& r : pupils)
        if (r.className.trimmed().isEmpty())
            r.setClassName(className);
    return records_testing::classBlock(pupils.empty() ? QString() : pupils[0].className, pupils);
}

// The other computer's file, held in memory byte for byte.
class BytesSource : public records::MergeSourceReader {
public:
    explicit BytesSource(QByteArray data)
        : data_(std::move(data))
    {
    }
    // As the file reader: the part beyond the end reads as NUL bytes.
    bool read(int n, QByteArray* bytes, bool* whole) override
    {
        *bytes = data_.mid(int(records::recordByteOffset(n)), StudentRecord::kRecordBytes);
        *whole = bytes->size() == StudentRecord::kRecordBytes;
        bytes->append(QByteArray(StudentRecord::kRecordBytes - bytes->size(), '\0'));
        return true;
    }
    void close() override { }
    qint64 byteSize() const override { return data_.size(); }

private:
    QByteArray data_;
};

// The merge's count of what it left out: pupils, and classes with all their
// pupils, apart; nothing when it left nothing out.
QStringList skippedText(int pupils, int classes = 0)
{
    QStringList lines;
    if (pupils > 0)
        lines << (pupils == 1
                ? QStringLiteral("1 leerling met beschadigde gegevens is niet samengevoegd.")
                : QStringLiteral("%1 leerlingen met beschadigde gegevens zijn niet samengevoegd.").arg(pupils));
    if (classes > 0)
        lines << (classes == 1
                ? QStringLiteral("1 klas met een beschadigde klasnaam is met al haar leerlingen niet samengevoegd.")
                : QStringLiteral(
                    "%1 klassen met een beschadigde klasnaam zijn met al hun leerlingen niet samengevoegd.")
                      .arg(classes));
    return lines.isEmpty() ? QStringList() : QStringList {lines.join(QStringLiteral("\r\n"))};
}

} // namespace

// One field at a time in a well-formed pupil: the pupil stays well formed
// exactly when the field is one the program writes.
TEST(RecordValidity, EachFieldKindTakesOnlyWhatTheProgramWrites)
{
    constexpr int kClass = 0, kFirst = 1, kInfix = 2, kLast = 3, kPassword = 4;
    constexpr auto topic = [](int t) { return 4 + t; };
    struct Row {
        const char* what;
        int field;
        const char* value;
        bool head; // the record stands in slot 1 of its class
        bool valid;
    };
    const Row rows[] = {
        {"class head", kClass, "#3A", true, true},
        {"class name of a later slot left blank", kClass, "", false, true},
        {"class name of a later slot", kClass, "#3A", false, true},
        {"a head without a name", kClass, "#", true, false},
        {"a head left blank", kClass, "", true, false},
        {"a head without its mark", kClass, "3A#", true, false},
        {"a name starting with the mark", kClass, "##3A", true, false},
        {"a control character in a later slot's class", kClass, "#3\x01", false, false},
        {"the soft hyphen no box accepts", kClass,
            "#3\xAD"
            "A",
            true, false},
        {"any printable character", kClass,
            "#|\xF3\xDD"
            "F\xF8I9\xF4\xA7",
            true, true},
        {"first name with a diaeresis", kFirst, "Zo\xEB", true, true},
        {"first name with DEL", kFirst, "Ja\x7Fn", true, false},
        {"first name with a star", kFirst, "J*an", false, false},
        {"infix with an undefined byte", kInfix, "van\x90", false, false},
        {"last name with a tab", kLast, "Dijk\t", false, false},
        {"last name with a star", kLast, "D*jk", false, true},
        {"no last name beside a first name", kLast, "", false, false},
        {"a last name of a non-breaking space beside a first name", kLast, "\xA0", true, false},
        {"no first name beside a last name", kFirst, "", false, false},
        {"a first name of a non-breaking space beside a last name", kFirst, "\xA0", true, false},
        {"no password yet", kPassword, "", false, true},
        {"a password of blanks", kPassword, "#", false, true},
        {"control characters", kPassword, "#\x01\x02\x1B", false, false},
        {"lower case", kPassword, "#roos", false, false},
        {"without the mark", kPassword, "ROOS", false, false},
        {"the mark not first", kPassword, " #ROOS", false, false},
        {"control characters without the mark", kPassword, "\x01ROOS", false, false},
        {"sharp s stays as it is", kPassword,
            "#STRA\xDF"
            "E",
            false, true},
        {"y with diaeresis is stored upper case", kPassword, "#\xFF", false, false},
        {"capital Y with diaeresis", kPassword, "#\x9F", false, true},
        {"not done", topic(1), "", false, true},
        {"the worked example", topic(1), "BBCABABAAa 9", false, true},
        {"all right", topic(1), "BBCABABAAC 10", false, true},
        {"all wrong is graded 1", topic(1), "ccacccccca 1", false, true},
        {"all wrong graded 0", topic(1), "ccacccccca 0", false, false},
        {"letters no quiz has", topic(1), "ZZZZZZZZZZ 99", false, false},
        {"a grade the letters do not give", topic(1), "BBCABABAAa 8", false, false},
        {"a capital where the key has another letter", topic(1), "BBCABABAAA 10", false, false},
        {"a small letter where it is the key's", topic(1), "bBCABABAAa 8", false, false},
        {"two blanks before the grade", topic(1), "BBCABABAAa  9", false, false},
        {"no blank before the grade", topic(1), "BBCABABAAa9", false, false},
        {"something after the grade", topic(1), "BBCABABAAa 9 x", false, false},
        {"a leading zero", topic(1), "BBCABABAAa 09", false, false},
        {"the first topic's result under the second", topic(2), "BBCABABAAa 9", false, false},
        {"random letters and grade", topic(2), "ABCABCABCA 55", false, false},
        {"a minus sign", topic(2), "ABCABCABCA-10", false, false},
        {"the last topic against its own key", topic(11), "CABCBAABCB 10", false, true},
    };
    const records::AnswerKeys keys = quizKeys();
    StudentRecord good = pupil("Jan", "van", "Dijk", "#ROOS");
    good.setClassName(QStringLiteral("#3A"));
    good.setLessonResult(1, QStringLiteral("BBCABABAAa 9"));
    ASSERT_TRUE(records::wellFormedPupil(good, keys, true));
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        StudentRecord r = good;
        r.setField(row.field, bytes(row.value));
        EXPECT_EQ(records::wellFormedPupil(r, keys, row.head), row.valid);
    }
    // A free slot is no pupil at all; a record whose names are blank is a
    // pupil like any other.
    EXPECT_FALSE(records::wellFormedPupil(records::freeSlotRecord(), keys, false));
    EXPECT_TRUE(records::wellFormedPupil(pupil("", "van", " "), keys, false));
}

class MergeValidityTest : public records_testing::RecordsTest {
protected:
    // Class 3A: Jan van Dijk with a password and a grade 5 in topic 1, and
    // Piet Bos.
    static QByteArray target()
    {
        StudentRecord jan = pupil("Jan", "van", "Dijk", "#ROOS");
        jan.setLessonResult(1, result(1, 5));
        return classOf(QStringLiteral("#3A"), {jan, pupil("Piet", "", "Bos")});
    }

    MergeResult mergeBytes(const QByteArray& source)
    {
        BytesSource reader(source);
        return records::mergeFrom(reader, quizKeys());
    }

    QStringList messages() const
    {
        QStringList texts;
        for (const auto& box : dialogs.shown())
            texts << box.text;
        return texts;
    }
};

// Each source holds one damaged record (or class) beside the same pupils;
// the file changes only where the source is well formed. A password field
// with NUL bytes is damaged as any other password nobody can type: the pupil
// is left out and counted, new here or not, and nothing of him comes.
TEST_F(MergeValidityTest, HostileRecordsAreLeftOutWholeAndCounted)
{
    // Jan as the other computer has him: a better grade in topic 1.
    const auto jan = [](auto change) {
        StudentRecord r = pupil("JAN", "VAN", "DIJK");
        r.setLessonResult(1, result(1, 9));
        change(r);
        return r;
    };
    const auto keep = [](StudentRecord&) {};
    // Jan here after the merge: the better grade, his names and code as here.
    StudentRecord janBetter = pupil("Jan", "van", "Dijk", "#ROOS");
    janBetter.setLessonResult(1, result(1, 9));
    StudentRecord kees = pupil("Kees", "", "Smit");
    kees.setLessonResult(4, result(4, 7));
    // The password field with `kept` at its start and NUL bytes after it.
    const auto damagedPassword = [](const char* kept) {
        return platform::cp1252::decode(QByteArray(kept).leftJustified(StudentRecord::kPasswordWidth, '\0'));
    };
    StudentRecord keesDamaged = kees;
    keesDamaged.setPassword(damagedPassword(""));

    struct Row {
        const char* what;
        QByteArray source;
        QByteArray expected; // the whole file after the merge
        int skipped; // pupils left out
        int classesSkipped = 0; // classes left out with all their pupils
    };
    const std::vector<Row> rows {
        {"a password nobody can type",
            classOf("#3A", {jan([](StudentRecord& r) { r.setPassword(bytes("#\x01\x02\x1B")); })}), target(), 1},
        {"a password in lower case",
            classOf("#3A", {jan([](StudentRecord& r) { r.setPassword(QStringLiteral("#tulp")); })}), target(), 1},
        {"a result no quiz gives",
            classOf("#3A", {jan([](StudentRecord& r) { r.setLessonResult(2, QStringLiteral("ZZZZZZZZZZ 99")); })}),
            target(), 1},
        {"letters against no key and grade 55",
            classOf("#3A", {jan([](StudentRecord& r) { r.setLessonResult(2, QStringLiteral("ABCABCABCA 55")); })}),
            target(), 1},
        {"nine right answers under a 10",
            classOf("#3A", {jan([](StudentRecord& r) { r.setLessonResult(1, QStringLiteral("BBCABABAAa 10")); })}),
            target(), 1},
        {"another topic's result", classOf("#3A", {jan([](StudentRecord& r) { r.setLessonResult(3, result(4, 8)); })}),
            target(), 1},
        {"a result with a minus sign",
            classOf("#3A", {jan([](StudentRecord& r) { r.setLessonResult(2, QStringLiteral("ABCABCABCA-10")); })}),
            target(), 1},
        {"a name with DEL", classOf("#3A", {jan(keep), pupil("Ka\x7Fs", "", "Smit")}),
            classOf("#3A", {janBetter, pupil("Piet", "", "Bos")}), 1},
        {"an infix with an undefined byte", classOf("#3A", {jan(keep), pupil("Kees", "v\x8D", "Smit")}),
            classOf("#3A", {janBetter, pupil("Piet", "", "Bos")}), 1},
        {"a later slot's class name with a control character",
            classOf("#3A",
                {jan(keep),
                    [] {
                        StudentRecord r = pupil("Kees", "", "Smit");
                        r.setClassName(bytes("#3\x02"));
                        return r;
                    }()}),
            classOf("#3A", {janBetter, pupil("Piet", "", "Bos")}), 1},
        {"well formed: a better grade and another password",
            classOf("#3A", {jan([](StudentRecord& r) { r.setPassword(QStringLiteral("#TULP")); }), kees}),
            classOf("#3A", {janBetter, pupil("Piet", "", "Bos"), kees}), 0},
        // A class is known by its head: what its first slot holds does not
        // take its other pupils out with it.
        {"a class whose first slot is free",
            classOf("#3A", {jan(keep)}) + classOf("#4B", {records::freeSlotRecord(), kees}),
            classOf("#3A", {janBetter, pupil("Piet", "", "Bos")}) + classOf("#4B", {kees}), 0},
        {"a class name with a control character", classOf(bytes("#4\x01"), {kees}), target(), 0, 1},
        {"a class whose first pupil is damaged, good ones after",
            classOf("#4B", {pupil("Eva", "", "Berg", "#geheim"), kees}), target() + classOf("#4B", {kees}), 1},
        {"a first name without a last name", classOf("#3A", {jan(keep), pupil("Kees", "van", "", "#TULP")}),
            classOf("#3A", {janBetter, pupil("Piet", "", "Bos")}), 1},
        {"a last name of blanks and a non-breaking space", classOf("#3A", {jan(keep), pupil("Kees", "", " \xA0 ")}),
            classOf("#3A", {janBetter, pupil("Piet", "", "Bos")}), 1},
        {"a class whose first pupil has no last name, good ones after", classOf("#4B", {pupil("Eva", "", ""), kees}),
            target() + classOf("#4B", {kees}), 1},
        {"a class whose first pupil has no first name, good ones after",
            classOf("#4B", {pupil("", "", "Berg", "#TULP"), kees}), target() + classOf("#4B", {kees}), 1},
        {"a class of random bytes under a printable name",
            [] {
                std::mt19937 random(36);
                QByteArray block(state::kSlotsPerClass * StudentRecord::kRecordBytes, '\0');
                for (char& b : block)
                    b = char(random() & 0xFF);
                block.replace(0, 10,
                    "#|\xF3\xDD"
                    "F\xF8I9\xF4\xA7");
                return block;
            }(),
            target(), 29},
        {"a new class with a pupil whose record is damaged between good ones",
            classOf("#4B", {kees, pupil("Eva", "", "Berg", "#geheim"), pupil("Ria", "", "Vos")}),
            target() + classOf("#4B", {kees, pupil("Ria", "", "Vos")}), 1},
        {"a new pupil whose password field is NUL bytes", classOf("#3A", {jan(keep), keesDamaged}),
            classOf("#3A", {janBetter, pupil("Piet", "", "Bos")}), 1},
        {"a new class whose first pupil's password field is NUL bytes",
            classOf("#4B", {keesDamaged, pupil("Ria", "", "Vos")}), target() + classOf("#4B", {pupil("Ria", "", "Vos")}),
            1},
        {"a password here, there one cut short by NUL bytes",
            classOf("#3A", {jan([&](StudentRecord& r) { r.setPassword(damagedPassword("#TU")); })}), target(), 1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        writeStudentFile(target());
        dialogs = {};

        EXPECT_EQ(mergeBytes(row.source), MergeResult::Merged);

        EXPECT_EQ(studentFileBytes(), row.expected);
        EXPECT_EQ(messages(), skippedText(row.skipped, row.classesSkipped));
    }
}

// Records that name nobody, as a copy to a stick pulled out too early or a
// power loss leaves them, merged into a file without the class and into one
// with it: they arrive as nothing and are counted; a class whose head names
// nobody comes with its real pupils, the first of them in slot 1. Blank names
// beside a password or a result, as an older version could write, are a
// pupil and arrive with their data.
TEST_F(MergeValidityTest, RecordsThatNameNobodyArriveAsNothingAndAreCounted)
{
    const QByteArray nul(StudentRecord::kRecordBytes, '\0');
    const QByteArray free = records::encodeRecord(records::freeSlotRecord());
    const auto head = [](char fill) {
        return QByteArray("#3A").leftJustified(StudentRecord::kClassNameWidth, ' ')
            + QByteArray(StudentRecord::kRecordBytes - StudentRecord::kClassNameWidth, fill);
    };
    const auto inClass = [](StudentRecord r) {
        r.setClassName(QStringLiteral("#3A"));
        return r;
    };
    const StudentRecord kees = inClass(pupil("Kees", "", "Smit"));
    const StudentRecord lies = inClass(pupil("Lies", "", "Mol"));
    const StudentRecord withPassword = inClass(pupil("", "", "", "#TULP"));
    const StudentRecord withResult = inClass(withResults(pupil("", "", ""), {{2, 7}}));
    const auto block = [&](QList<QByteArray> records) {
        while (records.size() < state::kSlotsPerClass)
            records << free;
        return records.join();
    };
    const auto rec = [](const StudentRecord& r) { return records::encodeRecord(r); };

    struct Row {
        const char* what;
        QByteArray source; // class 3A as the other computer holds it
        std::vector<StudentRecord> arriving; // its pupils that arrive, in order
        int skipped;
    };
    const std::vector<Row> rows {
        {"slot 2 all NUL bytes", block({rec(kees), nul}), {kees}, 1},
        {"NUL records 3 to 30",
            block({rec(kees), rec(lies)}).left(2 * StudentRecord::kRecordBytes)
                + QByteArray(28 * StudentRecord::kRecordBytes, '\0'),
            {kees, lies}, 28},
        {"a head whose bytes after the class name are NUL", block({head('\0'), rec(kees)}), {kees}, 1},
        {"a head blanked after the class name", block({head(' '), rec(kees)}), {kees}, 1},
        {"a head of NUL names and no pupil", block({head('\0')}), {}, 1},
        {"a blank head and NUL records after it", head(' ') + QByteArray(29 * StudentRecord::kRecordBytes, '\0'), {},
            30},
        {"blank names with a password", block({rec(kees), rec(withPassword)}), {kees, withPassword}, 0},
        {"blank names with a result", block({rec(kees), rec(withResult)}), {kees, withResult}, 0},
    };

    StudentRecord jan = pupil("Jan", "van", "Dijk", "#ROOS");
    jan.setLessonResult(1, result(1, 5));
    const std::vector<StudentRecord> own3A {jan, pupil("Piet", "", "Bos")};
    const QByteArray own2B = classOf(QStringLiteral("#2B"), {pupil("Eva", "", "Berg")});
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        const QByteArray source = own2B + row.source;
        std::vector<StudentRecord> merged3A = own3A;
        merged3A.insert(merged3A.end(), row.arriving.begin(), row.arriving.end());
        const struct {
            const char* target;
            QByteArray before;
            QByteArray after;
        } targets[] = {
            {"without 3A", own2B, own2B + (row.arriving.empty() ? QByteArray() : classOf("#3A", row.arriving))},
            {"with 3A", target() + own2B, classOf("#3A", merged3A) + own2B},
        };
        for (const auto& t : targets) {
            SCOPED_TRACE(t.target);
            writeStudentFile(t.before);
            dialogs = {};

            EXPECT_EQ(mergeBytes(source), MergeResult::Merged);

            EXPECT_EQ(studentFileBytes(), t.after);
            EXPECT_EQ(messages(), skippedText(row.skipped));
        }
    }

    // A record of NUL bytes here, as a power loss leaves it after the last
    // pupil, is a free slot: the pupil that arrives takes it.
    const QByteArray ownWithNul = classOf(QStringLiteral("#3A"), own3A)
                                      .replace(2 * StudentRecord::kRecordBytes, StudentRecord::kRecordBytes, nul);
    writeStudentFile(ownWithNul);
    dialogs = {};
    EXPECT_EQ(mergeBytes(block({rec(kees)})), MergeResult::Merged);
    EXPECT_EQ(studentFileBytes(), classOf(QStringLiteral("#3A"), {jan, pupil("Piet", "", "Bos"), kees}));
    EXPECT_EQ(messages(), QStringList());
}

namespace {

// A byte this program may write into the student file: no control
// character, no DEL, none of the five undefined bytes, no soft hyphen.
bool writableByte(unsigned char b)
{
    return b >= 0x20 && b != 0x7F && b != 0x81 && b != 0x8D && b != 0x8F && b != 0x90 && b != 0x9D && b != 0xAD;
}

// The field the quiz's grading writes for ten answers given as the bank's
// letters: each letter a capital where it is the key's and lower case where
// it is not, then the grade as a lesson result writes it. Nothing for what
// is not ten bank letters. (tests/quiz/quiz_engine_test.cpp holds the quiz's
// grading to this.)
std::optional<QString> quizWrites(QStringView given, QStringView key)
{
    if (given.size() != 10 || key.size() != 10)
        return std::nullopt;
    QString marked;
    for (int i = 0; i < 10; ++i) {
        const QChar letter = given[i];
        if (letter != u'A' && letter != u'B' && letter != u'C')
            return std::nullopt;
        marked += letter == key[i] ? letter : letter.toLower();
    }
    return records::LessonResult::fromAnswers(marked).field();
}

// Asked of the program's own writers: a result the quiz's grading gives for
// some ten answers, and a password as the login stores it, upper-cased.
bool writersGiveThese(const StudentRecord& r)
{
    for (int topic = 1; topic <= state::kQuizTopicCount; ++topic) {
        const QString& field = r.lessonResult[topic];
        if (field.trimmed().isEmpty())
            continue;
        if (quizWrites(field.left(10).toUpper(), content::answerKey(topic)) != field)
            return false;
    }
    const QString typed = r.password.mid(1);
    return r.password.trimmed().isEmpty() || (r.password.startsWith(u'#') && platform::upperSameLength(typed) == typed);
}

std::vector<StudentRecord> numbered(const char* last, int count)
{
    std::vector<StudentRecord> pupils;
    for (int i = 1; i <= count; ++i)
        pupils.push_back(withResults(
            pupil(QStringLiteral("Kind%1").arg(i).toLatin1().constData(), "", last), {{1 + i % 11, i % 11}}));
    return pupils;
}

// Per field kind (class name, first name, infix, last name, password),
// values that look like such a field: some the program writes, most not.
const std::vector<std::vector<const char*>> kNearlyFields {
    {"#1A", "#1a", "1A", "#", "", "##1A", "#1\x01", "#1\xAD"},
    {"Ann", "ANN", "J*an", "*", "Ja\x7Fn", "Sm\x81t", "\t", "Zo\xEB"},
    {"", "van", "v\x8D", "de\x1F"},
    {"Smit", "SMIT", "Sm\x90t", "Dijk\x7F", "", "D*jk"},
    {"", "#", "#ROOS", "#roos", "ROOS", " #A", "#\x01\x02\x1B",
        "#STRA\xDF"
        "E",
        "#\xFF", "#\x9F"},
};

// An ASCII letter in the other case; any other byte as it is.
char otherCase(char c)
{
    const auto u = static_cast<unsigned char>(c);
    return u < 0x80 ? char(std::isupper(u) ? std::tolower(u) : std::toupper(u)) : c;
}

// A result of `topic` as the quiz writes it, or one small change away from
// that: another grade, a blank more or less, something after the grade, a
// letter in the other case, a wrong answer marked right under the grade that
// would count it, or no answer letter at all.
QByteArray nearlyAResult(int topic, std::mt19937& random)
{
    const auto pick = [&random](int n) { return int(random() % unsigned(n)); };
    const int right = pick(11);
    QByteArray text = result(topic, right).toLatin1();
    switch (pick(8)) {
    case 0:
        break;
    case 1:
        text = text.left(11) + QByteArray::number(right + 1 + pick(2));
        break;
    case 2:
        text.insert(10, ' ');
        break;
    case 3:
        text.remove(10, 1);
        break;
    case 4:
        text += pick(2) ? " 1" : "x";
        break;
    case 5: {
        const int i = pick(10);
        text[i] = otherCase(text[i]);
        break;
    }
    case 6:
        if (right < 10) {
            text[right] = otherCase(text[right]);
            text = text.left(11) + QByteArray::number(right + 1);
        }
        break;
    default:
        text[pick(10)] = "DdZ?"[pick(4)];
        break;
    }
    return text;
}

// A source mutated a few times: bytes, fields, whole records.
QByteArray mutated(QByteArray source, std::mt19937& random)
{
    const auto pick = [&random](int n) { return int(random() % unsigned(n)); };
    const int records = int(source.size() / StudentRecord::kRecordBytes);
    // Most mutations go to the pupils: free slots are never merged.
    std::vector<int> pupils;
    for (int n = 0; n < records; ++n)
        if (source[n * StudentRecord::kRecordBytes + StudentRecord::fieldOffset(1)] != '*')
            pupils.push_back(n);
    for (int m = 1 + pick(6); m > 0; --m) {
        const int record = (pick(4) ? pupils[pick(int(pupils.size()))] : pick(records)) * StudentRecord::kRecordBytes;
        // Half of them to the five name and password fields.
        const int field = pick(2) ? pick(5) : 5 + pick(state::kQuizTopicCount);
        const int at = record + StudentRecord::fieldOffset(field);
        const int width = StudentRecord::fieldWidth(field);
        switch (pick(8)) {
        case 0: // one byte anywhere
            source[pick(int(source.size()))] = char(pick(256));
            break;
        case 1: // a field of random bytes
            for (int i = 0; i < width; ++i)
                source[at + i] = char(pick(256));
            break;
        case 2: { // a field that looks right, or nearly
            const QByteArray text = field >= 5
                ? nearlyAResult(field - 4, random)
                : QByteArray(kNearlyFields[field][pick(int(kNearlyFields[field].size()))]);
            source.replace(at, width, text.leftJustified(width, ' ', true));
            break;
        }
        case 3: { // a whole record of random bytes, often with a class mark
            for (int i = 0; i < StudentRecord::kRecordBytes; ++i)
                source[record + i] = char(pick(256));
            if (pick(2))
                source[record] = '#';
            break;
        }
        case 4: // one record copied over another
            source.replace(record, StudentRecord::kRecordBytes,
                source.mid(pick(records) * StudentRecord::kRecordBytes, StudentRecord::kRecordBytes));
            break;
        case 6: // a record of NUL bytes, as a copy cut short leaves it
            source.replace(record, StudentRecord::kRecordBytes, QByteArray(StudentRecord::kRecordBytes, '\0'));
            break;
        case 7: { // a class head whose bytes after the class name are NUL or blank
            const int head = record - record % (state::kSlotsPerClass * StudentRecord::kRecordBytes);
            const int rest = StudentRecord::kRecordBytes - StudentRecord::kClassNameWidth;
            source.replace(head + StudentRecord::kClassNameWidth, rest, QByteArray(rest, pick(2) ? '\0' : ' '));
            break;
        }
        default: { // the case of one letter turned
            char& c = source[at + pick(width)];
            c = otherCase(c);
            break;
        }
        }
    }
    return source;
}

} // namespace

// A few hundred mutated sources, each merged into the same good file: the
// file never holds a field the program could not have written, and no pupil
// of its own, no grade and no password is lost.
TEST_F(MergeValidityTest, MutatedSourcesNeverBringInWhatTheProgramCouldNotWrite)
{
    const std::vector<StudentRecord> oneA {withResults(pupil("Ann", "", "Smit", "#ROOS"), {{1, 6}, {5, 3}}),
        withResults(pupil("Bob", "de", "Vries"), {{2, 8}}), withResults(pupil("Cor", "", "Dam", "#X9"), {{11, 10}}),
        pupil("Dirk", "", "Mol"), withResults(pupil("Els", "", "Kok"), {{7, 0}})};
    const std::vector<StudentRecord> twoB {withResults(pupil("Fem", "", "Wit", "#ZON"), {{4, 4}}),
        pupil("Gijs", "", "Berg"), withResults(pupil("Hans", "van", "Leeuwen"), {{9, 9}})};
    const std::vector<StudentRecord> threeC = numbered("Bakker", 5);
    const QByteArray good = classOf("#1A", oneA) + classOf("#2B", twoB) + classOf("#3C", threeC);
    const std::vector<std::pair<QString, std::vector<StudentRecord>>> ownClasses {
        {"#1A", oneA}, {"#2B", twoB}, {"#3C", threeC}};

    const QByteArray base
        = classOf("#1A",
              {withResults(pupil("ANN", "", "SMIT"), {{1, 9}, {5, 2}}),
                  withResults(pupil("bob", "DE", "vries", "#TULP"), {{2, 4}}),
                  withResults(pupil("Ivo", "", "Wit"), {{3, 7}}), withResults(pupil("Cor", "", "Dam"), {{11, 5}})})
        + classOf("#2B", {pupil("Gijs", "", "Berg")})
        + classOf("#3C", {withResults(pupil("Kind3", "", "Bakker"), {{4, 2}})});
    // Every record written is flushed to the disk, and a new class is written
    // whole, thirty records: only every fifteenth source brings one, to keep
    // the test quick.
    const QByteArray newClass = classOf("#4D", numbered("Smit", 3));

    const records::AnswerKeys keys = quizKeys();
    std::mt19937 random(3600);
    int withSkips = 0, changed = 0;
    for (int round = 1; round <= 300; ++round) {
        SCOPED_TRACE(round);
        const QByteArray source = mutated(round % 15 == 0 ? base + newClass : base, random);
        writeStudentFile(good);
        dialogs = {};

        const MergeResult merged = mergeBytes(source);
        ASSERT_NE(merged, MergeResult::Stopped);

        const QByteArray file = studentFileBytes();
        withSkips += messages().join(QString()).contains(QStringLiteral("beschadigde"));
        changed += file != good;
        for (int i = 0; i < file.size(); ++i)
            ASSERT_TRUE(writableByte(static_cast<unsigned char>(file[i]))) << "byte " << i;
        ASSERT_EQ(file.size() % (state::kSlotsPerClass * StudentRecord::kRecordBytes), 0);
        const int classes = int(file.size() / (state::kSlotsPerClass * StudentRecord::kRecordBytes));
        std::vector<StudentRecord> decoded(classes * state::kSlotsPerClass + 1);
        for (int n = 1; n < int(decoded.size()); ++n)
            decoded[n]
                = records::decodeRecord(file.mid(int(records::recordByteOffset(n)), StudentRecord::kRecordBytes));
        const auto recordAt = [&decoded](int n) -> const StudentRecord& { return decoded[n]; };
        for (int c = 1; c <= classes; ++c) {
            for (int slot = 1; slot <= state::kSlotsPerClass; ++slot) {
                const StudentRecord& r = recordAt(records::recordNumber(c, slot));
                ASSERT_TRUE((r == records::freeSlotRecord() && slot > 1)
                    || (records::wellFormedPupil(r, keys, slot == 1) && writersGiveThese(r)))
                    << "class " << c << " slot " << slot;
                // No pupil without names, unless a password or a result
                // makes him one.
                ASSERT_TRUE(records::isFreeSlot(r) || !r.firstName.trimmed().isEmpty()
                    || !r.lastName.trimmed().isEmpty() || keepsSomething(r))
                    << "class " << c << " slot " << slot;
            }
        }
        for (int c = 1; c <= int(ownClasses.size()); ++c) {
            const auto& [name, pupils] = ownClasses[c - 1];
            ASSERT_EQ(recordAt(records::recordNumber(c, 1)).className.trimmed(), name);
            for (const StudentRecord& own : pupils) {
                int found = 0;
                for (int slot = 1; slot <= state::kSlotsPerClass; ++slot) {
                    const StudentRecord& r = recordAt(records::recordNumber(c, slot));
                    if (r.firstName.compare(own.firstName, Qt::CaseInsensitive) != 0
                        || r.nameInfix.compare(own.nameInfix, Qt::CaseInsensitive) != 0
                        || r.lastName.compare(own.lastName, Qt::CaseInsensitive) != 0)
                        continue;
                    ++found;
                    for (int topic = 1; topic <= state::kQuizTopicCount; ++topic)
                        EXPECT_GE(records::LessonResult::parse(r.lessonResult[topic]).grade(),
                            records::LessonResult::parse(own.lessonResult[topic]).grade())
                            << own.firstName.toStdString() << " topic " << topic;
                    if (own.password.startsWith(u'#'))
                        EXPECT_TRUE(r.password.startsWith(u'#')) << own.firstName.toStdString();
                }
                EXPECT_EQ(found, 1) << own.firstName.toStdString();
            }
        }
        // Merging the same source again changes nothing.
        if (round % 10 == 0) {
            mergeBytes(source);
            ASSERT_EQ(studentFileBytes(), file);
        }
    }
    // The mutations reached both outcomes often.
    EXPECT_GT(withSkips, 100);
    EXPECT_GT(changed, 100);
}
