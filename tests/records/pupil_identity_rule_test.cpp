// The rule of who a pupil is, held against every way the program itself can
// change his class between two reads. The table is generated: pupil A (Jan
// Dijk) alone, beside B, or beside B and C of his names, with classmates of
// other names before them (Piet), between them (Ola) and after them (Kees,
// or nobody), each pupil of his names with or without a code and with or
// without grades, B also in capitals or with A's code; and every change
// another computer can make, alone or two at once on two pupils:
// - a pupil of his names deleted; his first code (one of his own, or
//   exactly another's); his code wiped, or wiped and another chosen; a
//   lesson redone or regraded; a quiz, two quizzes, a first code and a quiz;
//   his capitals;
// - a classmate deleted, or his code wiped and another chosen, or renamed;
//   a pupil of his names renamed out of them;
// - a Jan Dijk registering: without a code, with one, with one and a quiz;
//   a classmate of other names registering.
// The oracle is this file's own: it knows the pupils by the table's own
// fields, not by the rule's helpers, lists every way by brute force (every
// pupil as read stays or is deleted in the order of the whole class, his
// names up to their capitals or renamed into names not A's, his code and
// grades as the program changes them, pupils registered since after every
// one who stayed), and judges the rule's answer:
// - Found: no way gives that record to another child, but within the two
//   limits below;
// - Gone: no way keeps A in a record of his names;
// - with nothing of his names changed, A is found where he is.
// The table comes in six parts, one for each A as read (with or without a
// code, with no grade, one or two), and each part's counts are pinned: a
// change either way fails and is updated knowingly.
#include "records/pupil_identity.h"
#include "records/records_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using records::PupilAsRead;
using records::SlotRecord;
using records::Whereabouts;
using state::StudentRecord;

// The two limits, beyond which nothing of his own can tell a pupil from
// another child: the oracle goes by them, and the table counts the cases in
// which the rule took another child within each.
enum Limit {
    // A code chosen, first or anew, is never exactly the code another pupil
    // of the chooser's names held as his own then: no way chooses it, and a
    // history that did is beyond the ways.
    kAnothersOwnCode,
    // Records alike in every field are one pupil: a class of his names that
    // looks as read is taken as unchanged, and a child alike to him as read
    // may be taken for him.
    kAlikeInEveryField,
    kLimitCount
};
constexpr const char* kLimitText[kLimitCount] = {
    "a code chosen that another pupil of his names held as his own",
    "records alike in every field",
};

std::string lower(std::string s)
{
    for (char& c : s)
        c = char(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// A pupil as the table knows him: his fields, and who he is.
struct Kid {
    Kid(std::string who, std::string first, std::string last, std::string code = {}, std::array<int, 4> grades = {})
        : who(std::move(who))
        , first(std::move(first))
        , last(std::move(last))
        , code(std::move(code))
        , grades(grades)
        , names(lower(this->first) + "/" + lower(this->last))
    {
    }
    std::string who; // "A", "B", "C", "Piet", "Ola", "Kees", or one registered since ("new ...")
    std::string first;
    std::string last;
    std::string code; // "" where he has none
    std::array<int, 4> grades; // right answers of lessons 1 to 3; 0 for none
    std::string names; // his names, capitals and small letters alike
    // His record as the file holds it, made once for as long as he is not
    // changed.
    mutable std::shared_ptr<const StudentRecord> record;
};
using Class = std::vector<Kid>;

bool sameNames(const Kid& x, const Kid& y) { return x.names == y.names; }
bool alikeKids(const Kid& x, const Kid& y)
{
    return x.first == y.first && x.last == y.last && x.code == y.code && x.grades == y.grades;
}
bool ofHisNames(const Kid& k) { return k.names == "jan/dijk"; }

const StudentRecord& recordOf(const Kid& k)
{
    if (!k.record) {
        StudentRecord r = records_testing::pupil(QString::fromStdString(k.first), QString::fromStdString(k.last));
        r.setPassword(QString::fromStdString(k.code));
        for (int lesson = 1; lesson <= 3; ++lesson)
            if (k.grades[size_t(lesson)] > 0)
                r.setLessonResult(lesson, records_testing::result(lesson, k.grades[size_t(lesson)]));
        k.record = std::make_shared<const StudentRecord>(std::move(r));
    }
    return *k.record;
}

std::string describe(const Kid& k)
{
    std::string s = k.who + "(" + k.first + " " + k.last;
    if (!k.code.empty())
        s += " " + k.code;
    for (int lesson = 1; lesson <= 3; ++lesson)
        if (k.grades[size_t(lesson)] > 0)
            s += " L" + std::to_string(lesson) + ":" + std::to_string(k.grades[size_t(lesson)]);
    return s + ")";
}

std::string describe(const Class& c)
{
    std::string s;
    for (const Kid& k : c)
        s += (s.empty() ? "" : ", ") + describe(k);
    return s;
}

// Whether `code` is the code of exactly one pupil of `then` of the names of
// `of`: his own.
bool ownCode(const std::string& code, const Kid& of, const Class& then)
{
    if (code.empty())
        return false;
    return std::count_if(then.begin(), then.end(), [&](const Kid& k) { return sameNames(k, of) && k.code == code; })
        == 1;
}

// Whether pupil `was` as read may have become `is`: his names in any
// capitals, or renamed into names not A's; his code kept, or `is` holds
// none, or one he may have chosen; his grades anyhow.
bool mayBecome(const Kid& was, const Kid& is, const Class& then)
{
    return (sameNames(was, is) || !ofHisNames(is)) && (was.code == is.code || !ownCode(is.code, is, then));
}

// Whether `is` may be a pupil registered since: any names and grades, a
// code he may have chosen.
bool mayBeNew(const Kid& is, const Class& then) { return !ownCode(is.code, is, then); }

// What every way says of A (`then[a]`), by brute force: each way gives each
// record now to the pupil of `then` who stayed as it (in their order) or to
// one registered since (after every one who stayed).
struct EveryWay {
    bool holdsWhatHappened = false; // one way is what the table did
    int only = -2; // the record of his names every way gives A (-1: none), -3 where ways differ, -2 with no way
    bool keepsA = false; // some way gives A a record of his names
    unsigned toAnother = 0; // bit j: some way gives record j to a child not alike to A as read
};

EveryWay everyWay(const Class& then, int a, const Class& now)
{
    EveryWay every;
    const int m = int(then.size());
    const int n = int(now.size());
    std::array<std::array<bool, 16>, 16> becomes {};
    std::array<bool, 16> isNew {};
    std::array<int, 16> happened {}; // whom the table made each record
    for (int j = 0; j < n; ++j) {
        isNew[size_t(j)] = mayBeNew(now[size_t(j)], then);
        happened[size_t(j)] = -1;
        for (int i = 0; i < m; ++i) {
            becomes[size_t(i)][size_t(j)] = mayBecome(then[size_t(i)], now[size_t(j)], then);
            if (then[size_t(i)].who == now[size_t(j)].who)
                happened[size_t(j)] = i;
        }
    }
    for (int mask = 0; mask < (1 << m); ++mask) {
        std::array<int, 16> way {};
        int stayed = 0;
        for (int i = 0; i < m; ++i)
            if (mask & (1 << i)) {
                if (stayed == n)
                    stayed = n + 1;
                else
                    way[size_t(stayed++)] = i;
            }
        if (stayed > n)
            continue;
        bool fits = true;
        for (int j = 0; j < n && fits; ++j) {
            if (j >= stayed)
                way[size_t(j)] = -1;
            fits = j < stayed ? becomes[size_t(way[size_t(j)])][size_t(j)] : isNew[size_t(j)];
        }
        if (!fits)
            continue;
        every.holdsWhatHappened = every.holdsWhatHappened || std::equal(way.begin(), way.begin() + n, happened.begin());
        int his = -1;
        for (int j = 0; j < n; ++j) {
            const int i = way[size_t(j)];
            if (i == a && ofHisNames(now[size_t(j)]))
                his = j;
            if (i != a && !alikeKids(i < 0 ? now[size_t(j)] : then[size_t(i)], then[size_t(a)]))
                every.toAnother |= 1u << j;
        }
        every.keepsA = every.keepsA || his >= 0;
        every.only = every.only == -2 || every.only == his ? his : -3;
    }
    return every;
}

// One change elsewhere: whom it changes, what it does, and the limit its
// history goes beyond (a code chosen that another held as his own).
struct Change {
    std::string pupil;
    std::string what;
    std::function<void(Class&)> apply;
    bool beyond = false;
};

Kid* find(Class& c, const std::string& who)
{
    for (Kid& k : c)
        if (k.who == who)
            return &k;
    return nullptr;
}

int firstUndone(const Kid& k, int from = 1)
{
    for (int lesson = from; lesson <= 3; ++lesson)
        if (k.grades[size_t(lesson)] == 0)
            return lesson;
    return 0;
}

constexpr int kRights[4] = {0, 8, 6, 7}; // a new grade of lessons 1 to 3

// Every change the table makes to `read`.
std::vector<Change> changesOf(const Class& read)
{
    std::vector<Change> changes;
    for (const Kid& p : read) {
        const std::string who = p.who;
        const auto change = [&](const std::string& what, std::function<void(Kid&)> f, bool beyond = false) {
            changes.push_back({who, who + " " + what,
                [=](Class& c) {
                    Kid& k = *find(c, who);
                    f(k);
                    k.record.reset();
                },
                beyond});
        };
        changes.push_back(
            {who, who + " deleted", [=](Class& c) { std::erase_if(c, [&](const Kid& k) { return k.who == who; }); }});
        if (!ofHisNames(p)) {
            if (p.who == "Kees")
                change("wiped, #KX chosen", [](Kid& k) { k.code = "#KX"; });
            if (p.who == "Piet")
                change("renamed Pieter", [](Kid& k) { k.first = "Pieter"; k.names = "pieter/vos"; });
            continue;
        }
        // A code he may choose, and the codes other pupils of his names
        // hold, which he may choose only beyond the first limit.
        std::vector<std::pair<std::string, bool>> choices {{"#JX", false}};
        for (const Kid& other : read)
            if (other.who != who && ofHisNames(other) && !other.code.empty())
                choices.push_back({other.code, ownCode(other.code, other, read)});
        if (p.code.empty()) {
            const std::string own = "#J" + who;
            if (std::none_of(choices.begin(), choices.end(), [&](const auto& c) { return c.first == own; }))
                change("first code " + own, [=](Kid& k) { k.code = own; });
            for (const auto& [code, beyond] : choices)
                change("first code " + code, [=](Kid& k) { k.code = code; }, beyond);
            if (const int lesson = firstUndone(p))
                change("first code #JX and a quiz", [=](Kid& k) {
                    k.code = "#JX";
                    k.grades[size_t(lesson)] = kRights[lesson];
                });
        } else {
            change("wiped", [](Kid& k) { k.code.clear(); });
            for (const auto& [code, beyond] : choices)
                if (code != p.code)
                    change("wiped, " + code + " chosen", [=](Kid& k) { k.code = code; }, beyond);
        }
        for (int lesson = 1; lesson <= 3; ++lesson)
            if (p.grades[size_t(lesson)] > 0) {
                const std::string l = " lesson " + std::to_string(lesson);
                change("redone" + l, [=](Kid& k) { k.grades[size_t(lesson)] = 0; });
                change("regraded" + l, [=](Kid& k) { k.grades[size_t(lesson)] = 9; });
            }
        if (const int lesson = firstUndone(p)) {
            change("a quiz", [=](Kid& k) { k.grades[size_t(lesson)] = kRights[lesson]; });
            if (const int next = firstUndone(p, lesson + 1))
                change("two quizzes", [=](Kid& k) {
                    k.grades[size_t(lesson)] = kRights[lesson];
                    k.grades[size_t(next)] = kRights[next];
                });
        }
        if (who != "A")
            change("renamed Jan Dijkstra", [](Kid& k) {
                k.last = "Dijkstra";
                k.names = "jan/dijkstra";
            });
        change("in other capitals", [](Kid& k) {
            const bool caps = k.first == "JAN";
            k.first = caps ? "Jan" : "JAN";
            k.last = caps ? "Dijk" : "DIJK";
        });
    }
    // Pupils registered since: each a pupil of his own, so two may come.
    const auto registers = [&](const std::string& what, Kid k, bool beyond = false) {
        const std::string who = "new " + std::to_string(changes.size());
        k.who = who;
        changes.push_back({who, what, [=](Class& c) { c.push_back(k); }, beyond});
    };
    registers("a Jan Dijk registers", {"", "Jan", "Dijk", "", {}});
    registers("a Jan Dijk registers and chooses #JN", {"", "Jan", "Dijk", "#JN", {}});
    registers("a Jan Dijk registers, chooses #JN and takes a quiz", {"", "Jan", "Dijk", "#JN", {0, 8, 0, 0}});
    for (const Kid& a : read)
        if (a.who == "A" && !a.code.empty())
            registers("a Jan Dijk registers and chooses " + a.code, {"", "Jan", "Dijk", a.code, {}},
                ownCode(a.code, a, read));
    registers("a Mia Kok registers", {"", "Mia", "Kok", "", {}});
    return changes;
}

Kid jan(const std::string& who, const std::string& code, int lessons, bool capitals = false)
{
    Kid k {who, capitals ? "JAN" : "Jan", capitals ? "DIJK" : "Dijk", code};
    for (int lesson = 1; lesson <= lessons; ++lesson)
        k.grades[size_t(lesson)] = kRights[lesson];
    return k;
}

// A as the table reads him: without a code or with his own, with no grade,
// lesson 1, or lessons 1 and 2. The table is cut into one part for each.
struct AsRead {
    const char* name;
    const char* code;
    int lessons;
};
constexpr AsRead kAsRead[] = {
    {"WithoutCodeOrGrade", "", 0},
    {"WithoutCodeWithLesson1", "", 1},
    {"WithoutCodeWithLessons1And2", "", 2},
    {"WithCodeWithoutGrade", "#JA", 0},
    {"WithCodeAndLesson1", "#JA", 1},
    {"WithCodeAndLessons1And2", "#JA", 2},
};

// Every class as read, with A as `asRead` gives him.
std::vector<Class> classesAsRead(const AsRead& asRead)
{
    const Kid piet {"Piet", "Piet", "Vos", "#PV", {}};
    const Kid ola {"Ola", "Ola", "Berg", "#OB", {}};
    const Kid kees {"Kees", "Kees", "Bos", "#KB", {}};
    std::vector<Class> classes;
    // The pupils of his names in the order given, Ola after the first of
    // them, Kees after the last (or nobody).
    const auto add = [&](const std::vector<Kid>& his, bool withKees) {
        Class c {piet};
        for (size_t i = 0; i < his.size(); ++i) {
            c.push_back(his[i]);
            if (i == 0 && his.size() > 1)
                c.push_back(ola);
        }
        if (withKees)
            c.push_back(kees);
        classes.push_back(c);
    };
    const Kid a = jan("A", asRead.code, asRead.lessons);
    for (const bool withKees : {true, false}) {
        add({a}, withKees);
        for (const std::string bCode : {"", "#JB", "#JA"})
            for (int bLessons = 0; bLessons <= 2; ++bLessons)
                for (const bool capitals : {false, true}) {
                    const Kid b = jan("B", bCode, bLessons, capitals);
                    add({a, b}, withKees);
                    add({b, a}, withKees);
                }
    }
    if (asRead.lessons == 2)
        return classes;
    // A third pupil of his names: in each of the six orders.
    for (const std::string bCode : {"", "#JB", "#JA"})
        for (int bLessons = 0; bLessons <= 1; ++bLessons)
            for (const auto& [cCode, cLessons] : {std::pair {std::string(), 0}, {std::string("#JC"), 2}}) {
                std::vector<Kid> his {a, jan("B", bCode, bLessons), jan("C", cCode, cLessons)};
                std::sort(his.begin(), his.end(), [](const Kid& x, const Kid& y) { return x.who < y.who; });
                do
                    add(his, true);
                while (std::next_permutation(
                    his.begin(), his.end(), [](const Kid& x, const Kid& y) { return x.who < y.who; }));
            }
    return classes;
}

std::vector<SlotRecord> slotRows(const Class& c)
{
    std::vector<SlotRecord> rows;
    for (size_t i = 0; i < c.size(); ++i)
        rows.push_back({int(i) + 1, recordOf(c[i])});
    return rows;
}

int indexOf(const Class& c, const std::string& who)
{
    for (size_t i = 0; i < c.size(); ++i)
        if (c[i].who == who)
            return int(i);
    return -1;
}

struct Tally {
    int cases = 0;
    int onlyHe = 0; // every way gives A the same record
    int foundOnlyHe = 0; // and the rule found him there
    std::array<int, kLimitCount> withinLimits {}; // found another child, within each limit
    int refusedWhereHeStands = 0; // the rule could not tell, A stands
    int refusedLastWithoutCode = 0; // of which A had no code and nobody stood after him as read
};

// What the rule answered in each part of the table, pinned: a change
// either way fails, and is updated knowingly.
struct Pinned {
    int cases;
    int onlyHe;
    int foundOnlyHe; // the others: a class of his names that looks as read
    std::array<int, kLimitCount> withinLimits;
    // The rule before the ways knew a code chosen anew, a newcomer who
    // logged in, a rename and the whole class's order found A rightly where
    // only he fits in this many cases; the rule is held to 85 % of it.
    int foundRightlyBefore;
};
// In all 297,326 cases; where only he fits (213,065), the rule finds him in
// 213,043, the rule before in 154,791 (and in 11,981 cases on a record that a
// way gives another child, and "gone" in 789 where a way keeps him).
constexpr Pinned kPinned[std::size(kAsRead)] = {
    {56'872, 40'103, 40'085, {0, 608}, 26'799},
    {63'600, 45'717, 45'717, {0, 160}, 28'773},
    {22'024, 14'120, 14'120, {0, 13}, 9'145},
    {61'912, 44'803, 44'799, {918, 173}, 34'780},
    {69'268, 51'219, 51'219, {918, 163}, 41'262},
    {23'650, 17'103, 17'103, {342, 12}, 14'032},
};

class PupilIdentityRuleTest : public testing::TestWithParam<int> {};

} // namespace

TEST_P(PupilIdentityRuleTest, NoWayGivesAnotherChildTheRecordTheRuleFinds)
{
    const AsRead& asRead = kAsRead[GetParam()];
    const Pinned& pinned = kPinned[GetParam()];
    Tally tally;
    std::map<std::string, int> failures; // by kind
    int notFoundShown = 0;
    for (const Class& read : classesAsRead(asRead)) {
        const std::vector<Change> changes = changesOf(read);
        std::vector<std::vector<const Change*>> sets {{}};
        for (size_t i = 0; i < changes.size(); ++i) {
            sets.push_back({&changes[i]});
            for (size_t k = i + 1; k < changes.size(); ++k)
                if (changes[i].pupil != changes[k].pupil)
                    sets.push_back({&changes[i], &changes[k]});
        }
        const int a = indexOf(read, "A");
        const std::vector<SlotRecord> readRows = slotRows(read);
        const PupilAsRead him = records::asRead(readRows[size_t(a)], readRows);
        const bool lastWithoutCode = read[size_t(a)].code.empty() && a + 1 == int(read.size());
        Class hisNamesRead;
        for (const Kid& k : read)
            if (ofHisNames(k))
                hisNamesRead.push_back(k);

        for (const auto& set : sets) {
            Class now = read;
            std::string what;
            bool beyond = false;
            bool hisNamesTouched = false;
            for (const Change* c : set) {
                c->apply(now);
                what += (what.empty() ? "" : ", ") + c->what;
                beyond = beyond || c->beyond;
                hisNamesTouched = hisNamesTouched || c->pupil == "A" || c->pupil == "B" || c->pupil == "C"
                    || (c->pupil.starts_with("new") && c->what.find("Jan Dijk") != std::string::npos);
            }
            ++tally.cases;
            const int truth = indexOf(now, "A"); // A's record now, -1 where he is gone
            const std::vector<SlotRecord> nowRows = slotRows(now);
            const Whereabouts where = records::whereIs(him, nowRows);
            const EveryWay every = everyWay(read, a, now);
            if (!beyond && !every.holdsWhatHappened)
                ADD_FAILURE() << "the oracle misses what happened: " << describe(read) << " -> " << what;

            Class hisNamesNow;
            for (const Kid& k : now)
                if (ofHisNames(k))
                    hisNamesNow.push_back(k);
            const bool looksAsRead = hisNamesNow.size() == hisNamesRead.size()
                && std::equal(hisNamesNow.begin(), hisNamesNow.end(), hisNamesRead.begin(), alikeKids);
            const auto toAnother = [&](int j) { return (every.toAnother >> j) & 1u; };
            const int only = every.only;
            const bool keepsA = every.keepsA;

            std::string wrong;
            const int found = where.kind == Whereabouts::Found ? where.at.slot - 1 : -1;
            if (found >= 0) {
                if (!ofHisNames(now[size_t(found)]))
                    wrong = "found on a record of other names";
                else if (!looksAsRead && toAnother(found))
                    wrong = "found on a record that a way gives another child";
                else if (found != truth)
                    ++tally.withinLimits[beyond ? kAnothersOwnCode : kAlikeInEveryField];
            }
            if (where.kind == Whereabouts::Gone && keepsA)
                wrong = "gone, where a way keeps him";
            if (!hisNamesTouched && found != truth)
                wrong = "not found where nothing of his names changed";
            if (only >= 0) {
                ++tally.onlyHe;
                tally.foundOnlyHe += found == only;
                if (found != only && ++notFoundShown <= 5)
                    std::printf("only he fits, not found: %s\n  changes: %s\n  now: %s\n  answer: %d\n",
                        describe(read).c_str(), what.c_str(), describe(now).c_str(), int(where.kind));
            }
            if (where.kind == Whereabouts::Namesakes && truth >= 0) {
                ++tally.refusedWhereHeStands;
                tally.refusedLastWithoutCode += lastWithoutCode;
                // The screen shows the class as it is now: read again, the
                // next step acts on him.
                const Whereabouts again = records::whereIs(records::asRead(nowRows[size_t(truth)], nowRows), nowRows);
                if (again.kind != Whereabouts::Found || again.at.slot != truth + 1)
                    wrong = "not found in the class read again";
            }
            if (!wrong.empty() && ++failures[wrong] <= 5)
                ADD_FAILURE() << wrong << "\n  as read: " << describe(read) << "\n  changes: "
                              << (what.empty() ? "none" : what) << "\n  now:     " << describe(now)
                              << "\n  answer:  " << int(where.kind) << " at slot " << where.at.slot;
        }
    }
    for (const auto& [kind, count] : failures)
        ADD_FAILURE() << count << " cases " << kind;
    std::printf("cases %d, only he fits %d, found there %d; refused where he stands %d, of which he had no code "
                "and stood last %d\n",
        tally.cases, tally.onlyHe, tally.foundOnlyHe, tally.refusedWhereHeStands, tally.refusedLastWithoutCode);
    for (int limit = 0; limit < kLimitCount; ++limit)
        std::printf("found another child within the limit \"%s\": %d\n", kLimitText[limit], tally.withinLimits[size_t(limit)]);
    EXPECT_EQ(tally.cases, pinned.cases);
    EXPECT_EQ(tally.onlyHe, pinned.onlyHe);
    EXPECT_EQ(tally.foundOnlyHe, pinned.foundOnlyHe);
    EXPECT_EQ(tally.withinLimits, pinned.withinLimits);
    EXPECT_GE(tally.foundOnlyHe * 100, pinned.foundRightlyBefore * 85);
}

INSTANTIATE_TEST_SUITE_P(A, PupilIdentityRuleTest, testing::Range(0, int(std::size(kAsRead))),
    [](const testing::TestParamInfo<int>& info) { return std::string(kAsRead[info.param].name); });
