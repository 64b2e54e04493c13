// Several copies of the program on one student file at once, for a bounded
// time, while copies are killed at random moments and new ones start: adding
// and deleting pupils in any slot, renaming them, writing results and
// passwords, adding and deleting classes. Every other copy is an older one:
// half of those write a pupil's record under that record's own lock, as
// the versions before the previous one do, the other half under the whole
// file's lock exclusive, as the previous version does. Every copy logs what it is about to
// do and what came of it; a copy killed in the middle leaves one change
// whose outcome is unknown. At the end every pupil is found exactly once, in
// his own class, unless a change logged (or left unknown) took him away, and
// none hides behind a free slot.
#include "records/class_blocks.h"
#include "records/class_table.h"
#include "records/listed_row.h"
#include "records/records_fixture.h"
#include "records/student_file.h"
#include "support/older_copy.h"

#include <QFile>
#include <QFileInfo>

#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

using records_testing::classBlock;
using records_testing::RecordsTest;

namespace {

// Cancel to every choice: a copy that cannot have the file gives up, as a
// user may.
class CancellingDialogs : public platform::DialogService {
public:
    int msgBox(const QString&, int style, const QString&, const QRect&) override { return (style & 7) == 0 ? 1 : 2; }
    std::optional<QString> inputBox(const QString&, const QString&, const QString&) override { return std::nullopt; }
};

// How copy `copy` writes a pupil's record when it is an older one.
older_copy::Write olderWriteOf(int copy)
{
    return copy % 4 == 1 ? older_copy::Write::RecordLock : older_copy::Write::WholeFile;
}

// Class c's records, slot 1 first, read in one go as this version reads
// them for its list of the class, or as an older copy does.
bool readClass(int c, std::vector<state::StudentRecord>* block, bool older)
{
    const int first = records::recordNumber(c, 1);
    const int last = records::recordNumber(c, state::kSlotsPerClass);
    if (older)
        return older_copy::readRecords(first, last, block) == older_copy::Outcome::Done;
    records::StudentFile f = records::OpenStudentFile();
    return f && f.getRange(first, last, block) && f.close();
}

// One copy's work until it is killed. Before each change it logs the change
// ("A class name", "D name", "R old new", "C class name", "X class") after a
// "?", and after it "+" when it was done or "-" when not.
[[noreturn]] void work(int copy, const QString& logPath)
{
    CancellingDialogs cancelling;
    platform::Services services = platform::services();
    services.dialogs = &cancelling;
    platform::install(services);
    const int log = ::open(logPath.toLocal8Bit().constData(), O_WRONLY | O_CREAT | O_APPEND, 0644);
    const auto note = [log](const QString& line) {
        const QByteArray bytes = (line + u'\n').toUtf8();
        if (::write(log, bytes.constData(), size_t(bytes.size())) != bytes.size())
            ::_exit(1);
    };
    const auto outcome = [&](bool done) { note(done ? QStringLiteral("+") : QStringLiteral("-")); };
    std::mt19937 random(unsigned(copy + 1));
    // Should the test itself be stopped, no copy outlives it by much.
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    // A pupil this copy showed some steps ago: deletes elsewhere may have
    // moved him up since, as they do while a pupil takes his quiz.
    std::optional<records::ListedPupil> shownEarlier;
    records::LoadClassTable();
    for (int i = 0; std::chrono::steady_clock::now() < until; ++i) {
        if (records::classTable().count == 0) {
            records::LoadClassTable();
            continue;
        }
        const int c = int(random() % unsigned(records::classTable().count)) + 1;
        const QString className = records::classTable().names[c];
        const QString shownClass = className.trimmed();
        const int slot = int(random() % state::kSlotsPerClass) + 1;
        const int n = records::recordNumber(c, slot);
        const int what = int(random() % 100);
        if (what < 28) {
            const QString name = QStringLiteral("p%1x%2").arg(copy).arg(i);
            const auto field = random() % 2 ? records::ClassField::ClassName : records::ClassField::Blank;
            note(QStringLiteral("? A %1 %2").arg(shownClass, name));
            outcome(records::addPupilToClass({c, className}, {name, {}, QStringLiteral("Vos")}, 30, field).kind
                == records::AddResult::Added);
            continue;
        }
        if (what < 36) {
            if (records::classTable().count < 8) {
                const QString name = QStringLiteral("c%1x%2").arg(copy).arg(i);
                const QString first = QStringLiteral("f%1x%2").arg(copy).arg(i);
                note(QStringLiteral("? C #%1 %2").arg(name, first));
                outcome(records::addClass(name, {first, {}, QStringLiteral("Vos")}).kind == records::AddResult::Added);
            }
            records::LoadClassTable();
            continue;
        }
        if (what < 42) {
            if (records::classTable().count > 2) {
                note(QStringLiteral("? X ") + shownClass);
                outcome(records::deleteClass({c, className}) == records::DeleteClassResult::Deleted);
            }
            records::LoadClassTable();
            continue;
        }
        if (what >= 94) {
            records::LoadClassTable();
            continue;
        }
        const bool older = copy % 2 == 1;
        std::vector<state::StudentRecord> block;
        if (!readClass(c, &block, older))
            continue;
        const state::StudentRecord shown = block[size_t(slot - 1)];
        if (records::isFreeSlot(shown) || shown.firstName.trimmed().isEmpty())
            continue;
        std::vector<state::SlotRecord> pupils;
        for (int s = 1; s <= state::kSlotsPerClass; ++s)
            if (!records::isFreeSlot(block[size_t(s - 1)]))
                pupils.push_back({s, block[size_t(s - 1)]});
        // A change of his record: this version finds him where he is now in
        // his class, half the time the pupil it showed earlier; an older
        // copy writes the record read only while it still holds him.
        records::ListedPupil row({c, className}, records::asRead({slot, shown}, pupils));
        if (!older && shownEarlier && random() % 2)
            std::swap(row, *shownEarlier);
        else if (!older)
            shownEarlier = row;
        const QString old = row.record.firstName.trimmed();
        const auto changePupil = [&](const std::function<void(state::StudentRecord&)>& change) {
            if (!older)
                return records::changeListedPupil(row, change) == records::ListedWrite::Written;
            return older_copy::modifyRecord(
                       n,
                       [&](state::StudentRecord& now) {
                           if (!records::samePupil(now, shown) || records::isFreeSlot(now))
                               return false;
                           change(now);
                           return true;
                       },
                       olderWriteOf(copy))
                == older_copy::Outcome::Done;
        };
        if (what < 64) {
            note(QStringLiteral("? D ") + old);
            outcome(records::deletePupil(row).kind == records::DeletePupilResult::Deleted);
        } else if (what < 76) {
            const QString name = QStringLiteral("r%1x%2").arg(copy).arg(i);
            note(QStringLiteral("? R %1 %2").arg(old, name));
            outcome(changePupil([&](state::StudentRecord& now) { now.setFirstName(name); }));
        } else {
            changePupil([&](state::StudentRecord& now) {
                if (what < 86)
                    now.setLessonResult(int(random() % 11) + 1, QStringLiteral("AAAAAbbbbb %1").arg(i % 10 + 1));
                else
                    now.setPassword(QStringLiteral("#P%1").arg(i));
            });
        }
    }
    ::_exit(0);
}

// A change read back from a copy's log.
struct Logged {
    QStringList words; // the change's letter and its arguments
    enum { Done, NotDone, Unknown } outcome = Unknown;
};

std::vector<Logged> readLog(const QString& path)
{
    std::vector<Logged> changes;
    QFile log(path);
    if (!log.open(QIODevice::ReadOnly))
        return changes;
    for (const QByteArray& line : log.readAll().split('\n')) {
        if (line.startsWith("? "))
            changes.push_back({QString::fromUtf8(line.mid(2)).split(u' ')});
        else if (!changes.empty() && (line == "+" || line == "-"))
            changes.back().outcome = line == "+" ? Logged::Done : Logged::NotDone;
    }
    return changes;
}

} // namespace

class LoadTest : public RecordsTest { };

TEST_F(LoadTest, CopiesKilledAtAnyMomentLoseNoPupil)
{
    // The real wait, and the real flushes: a copy spends its time in them,
    // so the kills fall in the middle of its changes.
    platform::RecordFile::setLockWaitForTesting(std::chrono::milliseconds(0));
    writeStudentFile(classBlock("#1A", {"Ans", "Bob", "Cor", "Dirk"}) + classBlock("#2B", {"Els"})
        + classBlock("#3C", {"Fem", "Gijs"}));
    constexpr int kCopies = 4;
    const auto logOf = [this](int copy) { return QDir(dataFolder()).filePath(QStringLiteral("log%1").arg(copy)); };
    int started = 0;
    const auto startCopy = [&]() -> pid_t {
        const int copy = started++;
        const pid_t child = ::fork();
        if (child == 0)
            work(copy, logOf(copy));
        return child;
    };
    std::vector<pid_t> copies;
    for (int i = 0; i < kCopies; ++i)
        copies.push_back(startCopy());
    // Bounded: a few seconds of killing a copy now and then and starting a
    // new one, then every copy is killed.
    std::mt19937 random(7);
    int kills = 0;
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(3000);
    while (std::chrono::steady_clock::now() < until) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5 + random() % 60));
        pid_t& victim = copies[random() % copies.size()];
        ::kill(victim, SIGKILL);
        int status = 0;
        ::waitpid(victim, &status, 0);
        EXPECT_TRUE(WIFSIGNALED(status)) << "a copy ended by itself";
        ++kills;
        victim = startCopy();
        ASSERT_GT(victim, 0);
    }
    for (pid_t child : copies) {
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);
    }

    // What the logs say. Names are never used twice, so the order of the
    // copies' changes does not matter.
    std::map<QString, QString> classOf; // every pupil ever named, by the class he came into
    std::set<QString> certain; // pupils and classes surely made
    std::map<QString, int> takenAway; // changes done, or perhaps done, that took a name away
    std::vector<std::pair<QString, QString>> unknownRenames;
    std::set<QString> classes = {"#1A", "#2B", "#3C"};
    for (const char* name : {"Ans", "Bob", "Cor", "Dirk"})
        classOf[name] = "#1A";
    classOf["Els"] = "#2B";
    classOf["Fem"] = classOf["Gijs"] = "#3C";
    for (const auto& [name, c] : classOf)
        certain.insert(name);
    certain.insert(classes.begin(), classes.end());
    std::vector<std::pair<QString, QString>> renames;
    int changes = 0;
    for (int copy = 0; copy < started; ++copy) {
        for (const Logged& change : readLog(logOf(copy))) {
            if (change.outcome == Logged::NotDone)
                continue;
            ++changes;
            const QStringList& w = change.words;
            const bool done = change.outcome == Logged::Done;
            if (w[0] == "A" || w[0] == "C") {
                classOf[w[2]] = w[1];
                if (w[0] == "C")
                    classes.insert(w[1]);
                if (done) {
                    certain.insert(w[2]);
                    certain.insert(w[1]);
                }
            } else if (w[0] == "D" || w[0] == "X") {
                ++takenAway[w[1]];
            } else if (w[0] == "R") {
                ++takenAway[w[1]];
                renames.emplace_back(w[1], w[2]);
                if (done)
                    certain.insert(w[2]);
                else
                    unknownRenames.emplace_back(w[1], w[2]);
            }
        }
    }
    for (size_t round = 0; round < renames.size(); ++round)
        for (const auto& [from, to] : renames)
            if (classOf.count(from))
                classOf[to] = classOf[from];
    EXPECT_GT(kills, 10);
    EXPECT_GT(changes, 20);

    // What a copy that starts now finds.
    ASSERT_EQ(records::LoadClassTable(), records::FileResult::Ok);
    EXPECT_FALSE(QFileInfo::exists(QDir(dataFolder()).filePath(QStringLiteral("mechdata.jnl"))));
    std::map<QString, QString> found; // pupil: class
    std::set<QString> foundClasses;
    for (int c = 1; c <= records::classTable().count; ++c) {
        const QString className = records::classTable().names[c].trimmed();
        EXPECT_TRUE(classes.count(className)) << className.toStdString() << " was never made";
        EXPECT_FALSE(foundClasses.count(className)) << className.toStdString() << " twice";
        foundClasses.insert(className);
        bool ended = false;
        for (int slot = 1; slot <= state::kSlotsPerClass; ++slot) {
            const state::StudentRecord r = recordAt(records::recordNumber(c, slot));
            if (records::isFreeSlot(r)) {
                ended = true;
                continue;
            }
            const QString name = r.firstName.trimmed();
            EXPECT_FALSE(ended) << name.toStdString() << " hides behind a free slot in " << className.toStdString();
            EXPECT_FALSE(found.count(name)) << name.toStdString() << " twice";
            EXPECT_EQ(classOf[name], className) << name.toStdString() << " in another class";
            found[name] = className;
        }
    }
    for (const QString& c : classes)
        if (certain.count(c) && !takenAway.count(c))
            EXPECT_TRUE(foundClasses.count(c)) << "class " << c.toStdString() << " lost";
    for (const auto& [name, c] : classOf)
        if (certain.count(name) && !takenAway.count(name) && foundClasses.count(c))
            EXPECT_TRUE(found.count(name)) << name.toStdString() << " of " << c.toStdString() << " lost";
    // A rename cut short by a kill left the pupil under one of his names.
    for (const auto& [from, to] : unknownRenames)
        if (takenAway[from] == 1 && !takenAway.count(to) && foundClasses.count(classOf[from]))
            EXPECT_EQ(found.count(from) + found.count(to), 1u) << from.toStdString() << " / " << to.toStdString();
    EXPECT_EQ(studentFileBytes().size() % platform::kRecordBytes, 0);
}
