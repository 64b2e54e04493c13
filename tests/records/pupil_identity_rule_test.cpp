// The rule of who a pupil is, held against every way his class can have
// changed. The table is generated: every class of pupil A alone, or beside
// one other pupil B of his names (A's code none or his own; B's none, his
// own or A's; each with no grade, lesson 1, or lessons 1 and 2; A above or
// below B; B in capitals or not), and every change elsewhere, alone or two
// at once: each pupil at most one of deleted, a first code (his own or the
// other's), his code wiped, a lesson redone, a new grade, a grade changed,
// his capitals; a pupil above them deleted; one or two pupils of his names
// registering. For each, the rule answers where A is, and an oracle lists
// every way the class as read can have become the class now, each pupil of
// his names changed once at most, and judges the answer:
// - Found: no way gives that record to another child, but within the two
//   limits (a first code that was another's own; records alike in every
//   field, among them a class of his names that looks as read);
// - Gone: no way keeps A.
// Where every way gives A the same record, the rule finds him there in at
// least as many cases as the rule before it did.
#include "records/lesson_result.h"
#include "records/password_field.h"
#include "records/pupil_identity.h"
#include "records/records_fixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace {

using records::PupilAsRead;
using records::SlotRecord;
using records::Whereabouts;
using state::StudentRecord;

// A pupil of the table: a record, and who he is (for the case's name).
struct Pupil {
    std::string who; // "A", "B", "new", or another name
    StudentRecord record;
};
using Class = std::vector<Pupil>;

bool ofHisNames(const Pupil& p) { return p.who == "A" || p.who == "B" || p.who == "new"; }

StudentRecord jan(const QString& code, int lessons, bool capitals = false)
{
    StudentRecord r = records_testing::pupil(capitals ? "JAN" : "Jan", capitals ? "DIJK" : "Dijk");
    r.setPassword(code);
    const int rights[] = {8, 6};
    for (int lesson = 1; lesson <= lessons; ++lesson)
        r.setLessonResult(lesson, records_testing::result(lesson, rights[lesson - 1]));
    return r;
}

bool done(const StudentRecord& r, int lesson) { return records::LessonResult::parse(r.lessonResult[lesson]).done(); }

std::string describe(const StudentRecord& r)
{
    std::string s = r.firstName.trimmed().toStdString();
    if (records::holdsCode(r))
        s += " " + r.password.trimmed().toStdString();
    for (int lesson = 1; lesson <= 3; ++lesson)
        if (!r.lessonResult[lesson].trimmed().isEmpty())
            s += " L" + std::to_string(lesson) + ":" + std::to_string(records::LessonResult::parse(r.lessonResult[lesson]).grade());
    return s;
}

// One change elsewhere: whom it changes (empty: nobody as read), what it
// does to the class.
struct Change {
    std::string pupil;
    std::string what;
    std::function<void(Class&)> apply;
};

// Every change the table makes to `read`.
std::vector<Change> changesOf(const Class& read)
{
    std::vector<Change> changes;
    const auto at = [](Class& c, const std::string& who) -> Pupil* {
        for (Pupil& p : c)
            if (p.who == who)
                return &p;
        return nullptr;
    };
    for (const Pupil& p : read) {
        if (!ofHisNames(p))
            continue;
        const std::string who = p.who;
        const auto change = [&](const std::string& what, std::function<void(StudentRecord&)> f) {
            changes.push_back({who, who + " " + what, [=](Class& c) { f(at(c, who)->record); }});
        };
        changes.push_back({who, who + " deleted", [=](Class& c) { std::erase_if(c, [&](const Pupil& q) { return q.who == who; }); }});
        if (!records::holdsCode(p.record)) {
            change("sets #JA", [](StudentRecord& r) { r.setPassword("#JA"); });
            change("sets #JB", [](StudentRecord& r) { r.setPassword("#JB"); });
        } else {
            change("wiped", [](StudentRecord& r) { r.setPassword(QString()); });
        }
        bool newGiven = false;
        for (int lesson = 1; lesson <= 3; ++lesson) {
            const std::string l = " lesson " + std::to_string(lesson);
            if (done(p.record, lesson)) {
                change("redone" + l, [=](StudentRecord& r) { r.setLessonResult(lesson, QString()); });
                change("regraded" + l, [=](StudentRecord& r) { r.setLessonResult(lesson, records_testing::result(lesson, 9)); });
            } else if (!newGiven) {
                newGiven = true;
                const int right = lesson == 1 ? 8 : lesson == 2 ? 6 : 7;
                change("graded" + l, [=](StudentRecord& r) { r.setLessonResult(lesson, records_testing::result(lesson, right)); });
            }
        }
        change("in other capitals", [](StudentRecord& r) {
            const bool caps = r.firstName.trimmed() == "JAN";
            r.setFirstName(caps ? "Jan" : "JAN");
            r.setLastName(caps ? "Dijk" : "DIJK");
        });
    }
    changes.push_back({"Piet", "Piet above deleted", [](Class& c) { std::erase_if(c, [](const Pupil& q) { return q.who == "Piet"; }); }});
    changes.push_back({"new1", "a Jan Dijk registers", [](Class& c) { c.push_back({"new", jan({}, 0)}); }});
    changes.push_back({"new2", "another Jan Dijk registers", [](Class& c) { c.push_back({"new", jan({}, 0)}); }});
    return changes;
}

// Every class as read: A alone, or beside B.
std::vector<Class> classesAsRead()
{
    std::vector<Class> classes;
    const Pupil piet {"Piet", records_testing::pupil("Piet", "Vos")};
    const Pupil eva {"Eva", records_testing::pupil("Eva", "Kok")};
    const Pupil kees {"Kees", records_testing::pupil("Kees", "Bos")};
    for (const QString aCode : {QString(), QStringLiteral("#JA")})
        for (int aLessons = 0; aLessons <= 2; ++aLessons) {
            const Pupil a {"A", jan(aCode, aLessons)};
            classes.push_back({piet, eva, a, kees});
            for (const QString bCode : {QString(), QStringLiteral("#JB"), QStringLiteral("#JA")})
                for (int bLessons = 0; bLessons <= 2; ++bLessons)
                    for (const bool capitals : {false, true}) {
                        const Pupil b {"B", jan(bCode, bLessons, capitals)};
                        classes.push_back({piet, a, eva, b, kees});
                        classes.push_back({piet, b, eva, a, kees});
                    }
        }
    return classes;
}

std::vector<SlotRecord> slotRows(const Class& c)
{
    std::vector<SlotRecord> rows;
    for (size_t i = 0; i < c.size(); ++i)
        rows.push_back({int(i) + 1, c[i].record});
    return rows;
}

// Whether `is` is `was` changed by one change of his own at most, and not
// by a first code that another pupil of his names held as his own then.
bool oneStep(const StudentRecord& was, const StudentRecord& is, const std::vector<StudentRecord>& then)
{
    int steps = 0;
    for (int field : {1, 2, 3})
        if (!records::sameField(was, is, field)) {
            steps = 1; // the capitals of his names: one change
        }
    if (!records::sameField(was, is, StudentRecord::kPasswordField)) {
        if (records::holdsCode(was) && records::holdsCode(is))
            return false;
        if (!records::holdsCode(was)) {
            const auto held = std::count_if(then.begin(), then.end(), [&](const StudentRecord& r) {
                return records::holdsCode(r) && records::sameField(r, is, StudentRecord::kPasswordField);
            });
            if (held == 1)
                return false; // the first limit
        }
        ++steps;
    }
    for (int lesson = 1; lesson <= state::kQuizTopicCount; ++lesson)
        steps += !records::sameField(was, is, StudentRecord::lessonResultField(state::QuizTopic(lesson)));
    return steps <= 1;
}

bool fresh(const StudentRecord& r)
{
    if (records::holdsCode(r))
        return false;
    for (int lesson = 1; lesson <= state::kQuizTopicCount; ++lesson)
        if (!r.lessonResult[lesson].trimmed().isEmpty())
            return false;
    return true;
}

// Every way, by brute force: each record now is a pupil as read who stayed
// (index into `then`, in order) or one registered since (-1), those after
// every one who stayed.
std::vector<std::vector<int>> everyWay(const std::vector<StudentRecord>& then, const std::vector<StudentRecord>& now)
{
    std::vector<std::vector<int>> ways;
    const int m = int(then.size());
    const int n = int(now.size());
    for (int mask = 0; mask < (1 << m); ++mask) {
        std::vector<int> stayed;
        for (int i = 0; i < m; ++i)
            if (mask & (1 << i))
                stayed.push_back(i);
        if (int(stayed.size()) > n)
            continue;
        std::vector<int> way(size_t(n), -1);
        bool fits = true;
        for (int j = 0; j < n && fits; ++j) {
            if (j < int(stayed.size())) {
                way[size_t(j)] = stayed[size_t(j)];
                fits = oneStep(then[size_t(stayed[size_t(j)])], now[size_t(j)], then);
            } else {
                fits = fresh(now[size_t(j)]);
            }
        }
        if (fits)
            ways.push_back(way);
    }
    return ways;
}

struct Tally {
    int cases = 0;
    int onlyHe = 0; // every way gives A the same record
    int foundOnlyHe = 0; // and the rule found him there
    int limits = 0; // found on a record that is not A's, within the limits
};

// The rule before this one, for the count it is held to: it found A where
// only he fits in this many cases of the table.
constexpr int kFoundBefore = 10992;

} // namespace

TEST(PupilIdentityRuleTest, NoWayGivesAnotherChildTheRecordTheRuleFinds)
{
    Tally tally;
    std::map<std::string, int> failures; // by kind
    for (const Class& read : classesAsRead()) {
        const std::vector<Change> changes = changesOf(read);
        std::vector<std::vector<const Change*>> sets {{}};
        for (size_t i = 0; i < changes.size(); ++i) {
            sets.push_back({&changes[i]});
            for (size_t k = i + 1; k < changes.size(); ++k)
                if (changes[i].pupil != changes[k].pupil)
                    sets.push_back({&changes[i], &changes[k]});
        }
        std::vector<StudentRecord> then;
        int a = 0;
        for (const Pupil& p : read)
            if (ofHisNames(p)) {
                if (p.who == "A")
                    a = int(then.size());
                then.push_back(p.record);
            }
        const std::vector<SlotRecord> readSlots = slotRows(read);
        int slotA = 0;
        for (const SlotRecord& row : readSlots)
            if (read[size_t(row.slot - 1)].who == "A")
                slotA = row.slot;
        const PupilAsRead him = records::asRead({slotA, read[size_t(slotA - 1)].record}, readSlots);

        for (const auto& set : sets) {
            Class now = read;
            std::string what;
            for (const Change* c : set) {
                c->apply(now);
                what += (what.empty() ? "" : ", ") + c->what;
            }
            ++tally.cases;
            std::vector<StudentRecord> records;
            std::vector<int> recordSlots;
            int truth = -1; // A's index among the records of his names now
            for (size_t s = 0; s < now.size(); ++s)
                if (ofHisNames(now[s])) {
                    if (now[s].who == "A")
                        truth = int(records.size());
                    records.push_back(now[s].record);
                    recordSlots.push_back(int(s) + 1);
                }
            const Whereabouts where = records::whereIs(him, slotRows(now));
            const std::vector<std::vector<int>> ways = everyWay(then, records);

            bool unchanged = records.size() == then.size();
            for (size_t j = 0; unchanged && j < records.size(); ++j)
                unchanged = records::alike(records[j], then[j]);
            const auto toAnother = [&](int j) {
                for (const auto& way : ways) {
                    const int i = way[size_t(j)];
                    if (i != a && !records::alike(i < 0 ? records[size_t(j)] : then[size_t(i)], then[size_t(a)]))
                        return true;
                }
                return false;
            };
            int only = -2;
            for (const auto& way : ways) {
                const auto at = std::find(way.begin(), way.end(), a);
                const int j = at == way.end() ? -1 : int(at - way.begin());
                only = only == -2 || only == j ? j : -3;
            }
            const bool keepsA = std::any_of(ways.begin(), ways.end(),
                [&](const std::vector<int>& way) { return std::find(way.begin(), way.end(), a) != way.end(); });

            std::string wrong;
            int found = -1;
            if (where.kind == Whereabouts::Found) {
                found = int(std::find(recordSlots.begin(), recordSlots.end(), where.at.slot) - recordSlots.begin());
                if (found == int(records.size()))
                    wrong = "found on a record of other names";
                else if (!unchanged && toAnother(found))
                    wrong = "found on a record that a way gives another child";
                else if (found != truth)
                    ++tally.limits;
            }
            if (where.kind == Whereabouts::Gone && keepsA)
                wrong = "gone, where a way keeps him";
            if (only >= 0) {
                ++tally.onlyHe;
                tally.foundOnlyHe += found == only;
            }
            if (!wrong.empty() && ++failures[wrong] <= 5) {
                std::string asRead, asNow;
                for (const Pupil& p : read)
                    asRead += (asRead.empty() ? "" : ", ") + p.who + "(" + describe(p.record) + ")";
                for (const Pupil& p : now)
                    asNow += (asNow.empty() ? "" : ", ") + p.who + "(" + describe(p.record) + ")";
                ADD_FAILURE() << wrong << "\n  as read: " << asRead << "\n  changes: " << (what.empty() ? "none" : what)
                              << "\n  now:     " << asNow << "\n  answer:  " << int(where.kind) << " at slot "
                              << where.at.slot;
            }
        }
    }
    for (const auto& [kind, count] : failures)
        ADD_FAILURE() << count << " cases " << kind;
    EXPECT_GE(tally.foundOnlyHe, kFoundBefore);
    std::printf("cases %d, only he fits %d, found there %d, found another within the limits %d\n", tally.cases,
        tally.onlyHe, tally.foundOnlyHe, tally.limits);
}
