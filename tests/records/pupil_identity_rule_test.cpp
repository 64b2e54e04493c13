// The rule of who a pupil is, held against every way the program itself can
// change his class between two reads. The table is generated: pupil A (Jan
// Dijk) alone, beside B, or beside B and C of his names, with classmates of
// other names before them (Piet), between them (Ola) and after them (Kees,
// or nobody), each pupil of his names with or without a code and with or
// without grades, B also in capitals or with A's code, Kees also with A's
// code; some of these classes with a free slot that damage left right
// before A or right after him; and every change another computer can make,
// alone or two at once on two pupils:
// - a pupil of his names deleted; his first code (one of his own, or
//   exactly another's); his code wiped, or wiped and another chosen; a
//   lesson redone or regraded; a quiz, two quizzes, a first code and a quiz;
//   his capitals;
// - a classmate deleted, or his code wiped and another chosen, or renamed,
//   or renamed into A's names with his code or with it wiped (a teacher
//   correcting a misspelt name); a pupil of his names renamed out of them;
// - a Jan Dijk registering: without a code, with one (also A's), with one
//   and a quiz; a classmate of other names registering. A pupil registering
//   takes the first free slot, else the slot after the last pupil.
// The oracle is this file's own: it knows the pupils by the table's own
// fields, not by the rule's helpers, lists every way by brute force (every
// pupil as read stays or is deleted in the order of the whole class, his
// names up to their capitals or renamed into any names, his code and grades
// as the program changes them, pupils registered since after every one who
// stayed or where a free slot stood between the pupils as read; a code is
// a pupil's own only where nobody else in the whole class held it), counts
// the steps of each, and judges the rule's answer:
// - Found: no way gives that record to another child, but within the two
//   limits below;
// - Gone: no way keeps A in a record of his names;
// - CannotTell: the records the rule says A may be are those that some way
//   gives him (every record of his names where no way leads to the class
//   now), and the one it shows is the one the way of the fewest steps gives
//   him, of several the one nearest his slot; where A still stands, he
//   still holds no code of his own, and room was made for another child
//   to take his place: on one side of him, before any classmate who still
//   holds his own code under his own names, a pupil is gone, a free slot
//   stood, or (after him) the class ends; and the class read again finds
//   him;
// - with nothing of his names changed, A is found where he is.
// The table comes in parts, one for each A as read (with or without a code,
// with no grade, one or two) and each kind of class (Kees after the pupils
// of his names, A alone or beside B without a code, or B with a code and
// Kees holding A's; nobody after them; three pupils of his names by B's
// code), so that each runs well inside a test's time under the sanitizers,
// and each part's counts are pinned in its row: a change either way fails
// and is updated knowingly.
#include "records/pupil_identity.h"
#include "records/records_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdio>
#include <cstdlib>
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
    // of the names the chooser carries now held as his own then: no way
    // chooses it, and a history that did is beyond the ways.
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

// A pupil as the table knows him: his fields, and who he is; or a free slot.
struct Kid {
    Kid() = default; // a free slot
    Kid(std::string who, std::string first, std::string last, std::string code = {}, std::array<int, 4> grades = {})
        : who(std::move(who))
        , first(std::move(first))
        , last(std::move(last))
        , code(std::move(code))
        , grades(grades)
    {
        rename(this->first, this->last);
    }
    void rename(std::string f, std::string l)
    {
        first = std::move(f);
        last = std::move(l);
        names = lower(first) + "/" + lower(last);
    }
    bool free() const { return who.empty(); }
    std::string who; // "A", "B", "C", "Piet", "Ola", "Kees", or one registered since ("new ..."); "" for a free slot
    std::string first;
    std::string last;
    std::string code; // "" where he has none
    std::array<int, 4> grades {}; // right answers of lessons 1 to 3; 0 for none
    std::string names; // his names, capitals and small letters alike
    // His record as the file holds it, made once for as long as he is not
    // changed.
    mutable std::shared_ptr<const StudentRecord> record;
};
using Class = std::vector<Kid>; // in slot order, from slot 1

bool sameNames(const Kid& x, const Kid& y) { return x.names == y.names; }
bool alikeKids(const Kid& x, const Kid& y)
{
    return x.first == y.first && x.last == y.last && x.code == y.code && x.grades == y.grades;
}
bool ofHisNames(const Kid& k) { return !k.free() && k.names == "jan/dijk"; }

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
    if (k.free())
        return "-";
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

// Whether `code` is the own code of a pupil of `then` of the names of `of`:
// he held it, and nobody else in the whole class did.
bool ownCode(const std::string& code, const Kid& of, const Class& then)
{
    if (code.empty())
        return false;
    const Kid* holder = nullptr;
    for (const Kid& k : then)
        if (!k.free() && k.code == code) {
            if (holder)
                return false;
            holder = &k;
        }
    return holder && sameNames(*holder, of);
}

// Whether pupil `was` as read may have become `is`: any names (a rename, or
// his own in other capitals); his code kept, or `is` holds none, or one he
// may have chosen; his grades anyhow.
bool mayBecome(const Kid& was, const Kid& is, const Class& then)
{
    return was.code == is.code || !ownCode(is.code, is, then);
}

// Whether `is` may be a pupil registered since: any names and grades, a
// code he may have chosen.
bool mayBeNew(const Kid& is, const Class& then) { return !ownCode(is.code, is, then); }

// The changes of a history, each one step of the program: a delete, a
// registration, a rename (capitals too), a code set, wiped or chosen anew,
// and a grade changed.
int gradesChanged(const Kid& was, const Kid& is)
{
    int changed = 0;
    for (int lesson = 1; lesson <= 3; ++lesson)
        changed += was.grades[size_t(lesson)] != is.grades[size_t(lesson)];
    return changed;
}
int stepsToBecome(const Kid& was, const Kid& is)
{
    return (was.first != is.first || was.last != is.last) + (was.code != is.code) + gradesChanged(was, is);
}
int stepsToRegister(const Kid& is) { return 1 + !is.code.empty() + gradesChanged(Kid(), is); }
constexpr int kNoHistory = 1 << 20;

// What every way says of A (`then[a]`), by brute force: each way gives each
// record now to the pupil of `then` who stayed as it (in their order) or to
// one registered since (after every one who stayed, or where a free slot
// stood between the pupils as read; any number of them there, which is
// more than a free slot holds, as the rule has it too).
struct EveryWay {
    bool any = false; // some way leads to the class now
    bool holdsWhatHappened = false; // one way is what the table did
    int only = -2; // the record of his names every way gives A (-1: none), -3 where ways differ, -2 with no way
    bool keepsA = false; // some way gives A a record of his names
    unsigned gives = 0; // bit j: some way gives A record j, of his names
    unsigned toAnother = 0; // bit j: some way gives record j to a child not alike to A as read
    std::array<int, 32> fewest; // for record j, the fewest steps of a way that gives it to A
    EveryWay() { fewest.fill(kNoHistory); }

    // The record of his names that the simplest way giving him one gives
    // him; of several, the one nearest his slot as read (`slot`), of two as
    // near the first. -1 where no way gives him one.
    int simplest(int slot) const
    {
        int best = -1;
        for (int j = 0; j < int(fewest.size()); ++j)
            if (fewest[size_t(j)] < kNoHistory
                && (best < 0 || fewest[size_t(j)] < fewest[size_t(best)]
                    || (fewest[size_t(j)] == fewest[size_t(best)]
                        && std::abs(j + 1 - slot) < std::abs(best + 1 - slot))))
                best = j;
        return best;
    }
};

class Oracle {
public:
    Oracle(const Class& then, int a, const Class& now)
        : then_(then)
        , now_(now)
        , a_(a)
    {
        bool free = false;
        for (int i = 0; i < int(then.size()); ++i) {
            if (then[size_t(i)].free()) {
                free = true;
                continue;
            }
            was_.push_back(i);
            freeBefore_.push_back(free);
            free = false;
        }
        freeBefore_.push_back(true);
        for (int j = 0; j < int(now.size()); ++j)
            if (!now[size_t(j)].free()) {
                is_.push_back(j);
                int happened = -1; // whom the table made it
                for (int i = 0; i < int(then.size()); ++i)
                    if (!then[size_t(i)].free() && then[size_t(i)].who == now[size_t(j)].who)
                        happened = i;
                happened_.push_back(happened);
            }
        way_.assign(is_.size(), -1);
        walk(0, 0, 0);
    }
    const EveryWay& every() const { return every_; }

private:
    // Settles pupil i as read and record j now onwards, each in turn, after
    // `steps` steps of the program so far.
    void walk(size_t i, size_t j, int steps)
    {
        if (i == was_.size() && j == is_.size())
            return judge(steps);
        if (i < was_.size())
            walk(i + 1, j, steps + 1); // deleted
        if (i < was_.size() && j < is_.size() && mayBecome(then_[size_t(was_[i])], now_[size_t(is_[j])], then_)) {
            way_[j] = was_[i]; // stayed
            walk(i + 1, j + 1, steps + stepsToBecome(then_[size_t(was_[i])], now_[size_t(is_[j])]));
        }
        if (j < is_.size() && freeBefore_[i] && mayBeNew(now_[size_t(is_[j])], then_)) {
            way_[j] = -1; // registered since
            walk(i, j + 1, steps + stepsToRegister(now_[size_t(is_[j])]));
        }
    }
    void judge(int steps)
    {
        every_.any = true;
        every_.holdsWhatHappened = every_.holdsWhatHappened || way_ == happened_;
        int his = -1;
        for (size_t k = 0; k < is_.size(); ++k) {
            const int i = way_[k];
            const int j = is_[k];
            if (i == a_ && ofHisNames(now_[size_t(j)]))
                his = j;
            if (i != a_ && !alikeKids(i < 0 ? now_[size_t(j)] : then_[size_t(i)], then_[size_t(a_)]))
                every_.toAnother |= 1u << j;
        }
        if (his >= 0) {
            every_.gives |= 1u << his;
            every_.fewest[size_t(his)] = std::min(every_.fewest[size_t(his)], steps);
        }
        every_.keepsA = every_.keepsA || his >= 0;
        every_.only = every_.only == -2 || every_.only == his ? his : -3;
    }

    const Class& then_;
    const Class& now_;
    int a_;
    std::vector<int> was_; // the pupils as read, as indices into then_
    std::vector<char> freeBefore_; // a free slot before pupil i as read; one more for after the last
    std::vector<int> is_; // the records now, as indices into now_
    std::vector<int> happened_; // for each record now, the pupil as read the table made it, or -1
    std::vector<int> way_; // the way walked so far: for each record now, the pupil as read, or -1
    EveryWay every_;
};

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
        if (!k.free() && k.who == who)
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
        if (p.free())
            continue;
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
        // A delete moves everyone after him up a slot, free slots too.
        changes.push_back(
            {who, who + " deleted", [=](Class& c) { std::erase_if(c, [&](const Kid& k) { return k.who == who; }); }});
        if (!ofHisNames(p)) {
            if (p.who == "Kees")
                change("wiped, #KX chosen", [](Kid& k) { k.code = "#KX"; });
            if (p.who == "Piet")
                change("renamed Pieter", [](Kid& k) { k.rename("Pieter", "Vos"); });
            // A teacher corrects a name into A's.
            change("renamed Jan Dijk", [](Kid& k) { k.rename("Jan", "Dijk"); });
            change("renamed Jan Dijk, code wiped", [](Kid& k) {
                k.rename("Jan", "Dijk");
                k.code.clear();
            });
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
            change("renamed Jan Dijkstra", [](Kid& k) { k.rename("Jan", "Dijkstra"); });
        change("in other capitals", [](Kid& k) {
            const bool caps = k.first == "JAN";
            k.first = caps ? "Jan" : "JAN";
            k.last = caps ? "Dijk" : "DIJK";
        });
    }
    // Pupils registered since: each a pupil of his own, so two may come. Each
    // takes the first free slot, else the slot after the last pupil.
    const auto registers = [&](const std::string& what, Kid k, bool beyond = false) {
        const std::string who = "new " + std::to_string(changes.size());
        k.who = who;
        changes.push_back({who, what,
            [=](Class& c) {
                const auto free = std::find_if(c.begin(), c.end(), [](const Kid& slot) { return slot.free(); });
                if (free != c.end())
                    *free = k;
                else
                    c.push_back(k);
            },
            beyond});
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

int indexOf(const Class& c, const std::string& who)
{
    for (size_t i = 0; i < c.size(); ++i)
        if (!c[i].free() && c[i].who == who)
            return int(i);
    return -1;
}

// What the rule answered in each part of the table, pinned: a change
// either way fails, and is updated knowingly.
struct Pinned {
    int cases;
    int onlyHe;
    int foundOnlyHe; // the others: a class of his names that looks as read
    std::array<int, kLimitCount> withinLimits;
    int refusedWhereHeStands;
    int refusedLastWithoutCode;
    // Of those, where the screen shows another child than A: the record the
    // simplest way gives him, and (as before) the one nearest his slot.
    int shownAnother;
    int nearestAnother;
    // The rule before renames into his names were ways found A rightly where
    // only he fits in this many cases; the rule is held to 85 % of it.
    int foundRightlyBefore;
    bool operator==(const Pinned&) const = default;
};

// A as the table reads him: without a code or with his own, with no grade,
// lesson 1, or lessons 1 and 2; and the classes read: he and the pupils of
// his names with Kees after them or with nobody after them, A alone or
// beside B without a code, beside B with his own code, or beside B with A's
// (and there Kees holding A's code too); or he beside B and C with Kees
// after them, B without a code, with his own or with A's, C without a code
// or with one. The table is cut into one part for each, each with its
// counts.
enum class Classes { KeesAfter, NobodyAfter, ThreeOfHisNames };
struct AsRead {
    const char* name;
    const char* code;
    int lessons;
    Classes classes;
    const char* bCode; // B's code
    bool cWithCode; // C, where he stands beside A and B, with a code and two lessons, else with neither
    Pinned pinned;
};
// In all 506,085 cases; where only he fits (316,888), the rule finds him in
// 316,832, and where he still stands it cannot tell in 128,258. There the
// screen shows another child than him in 1,247, where the record he may be
// nearest his slot would be another child in 2,840. The rule before a code
// was his own only where nobody in his whole class held it too (a code only
// he among his namesakes held was his) found him where only he fits in
// 316,563, in 2,723 cases on a record that a way gives another child
// (a classmate held his code), and showed another child in 2,810 of its
// 125,804 refusals where he stands. The rule before renames into his names
// were ways, whose own code was one no other pupil of his names held and
// whose newcomers stood anywhere in a class with a free slot, found him
// where only he fits in 272,495.
constexpr AsRead kAsRead[] = {
    {"WithoutCodeOrGradeKeesAfterBWithoutCode", "", 0, Classes::KeesAfter, "", false,
        {9'158, 3'822, 3'818, {0, 95}, 3'059, 0, 41, 53, 2'725}},
    {"WithoutCodeOrGradeKeesAfterBWithHisCode", "", 0, Classes::KeesAfter, "#JB", false,
        {8'712, 3'586, 3'586, {0, 60}, 3'066, 0, 36, 48, 2'498}},
    {"WithoutCodeOrGradeKeesAfterBWithJA", "", 0, Classes::KeesAfter, "#JA", false,
        {5'008, 3'332, 3'332, {0, 30}, 1'236, 0, 12, 24, 2'292}},
    {"WithoutCodeOrGradeNobodyAfterBWithoutCode", "", 0, Classes::NobodyAfter, "", false,
        {5'974, 1'256, 1'254, {0, 84}, 2'528, 1'258, 46, 34, 1'008}},
    {"WithoutCodeOrGradeNobodyAfterBWithHisCode", "", 0, Classes::NobodyAfter, "#JB", false,
        {5'812, 1'396, 1'396, {0, 62}, 2'336, 1'248, 40, 32, 936}},
    {"WithoutCodeOrGradeNobodyAfterBWithJA", "", 0, Classes::NobodyAfter, "#JA", false,
        {3'680, 1'284, 1'284, {0, 30}, 1'228, 832, 24, 24, 848}},
    {"WithoutCodeOrGradeThreeOfHisNamesBWithoutCodeCWithoutCode", "", 0, Classes::ThreeOfHisNames, "", false,
        {8'172, 5'836, 5'810, {0, 308}, 1'432, 0, 17, 62, 4'479}},
    {"WithoutCodeOrGradeThreeOfHisNamesBWithoutCodeCWithCode", "", 0, Classes::ThreeOfHisNames, "", true,
        {9'768, 6'848, 6'844, {0, 110}, 2'239, 0, 31, 81, 5'305}},
    {"WithoutCodeOrGradeThreeOfHisNamesBWithHisCodeCWithoutCode", "", 0, Classes::ThreeOfHisNames, "#JB", false,
        {8'568, 5'870, 5'862, {0, 188}, 1'952, 0, 35, 50, 4'476}},
    {"WithoutCodeOrGradeThreeOfHisNamesBWithHisCodeCWithCode", "", 0, Classes::ThreeOfHisNames, "#JB", true,
        {10'188, 6'828, 6'828, {0, 20}, 2'816, 0, 51, 68, 5'284}},
    {"WithoutCodeOrGradeThreeOfHisNamesBWithJACWithoutCode", "", 0, Classes::ThreeOfHisNames, "#JA", false,
        {8'172, 5'532, 5'524, {0, 186}, 1'902, 0, 35, 50, 4'186}},
    {"WithoutCodeOrGradeThreeOfHisNamesBWithJACWithCode", "", 0, Classes::ThreeOfHisNames, "#JA", true,
        {9'756, 6'456, 6'456, {0, 20}, 2'756, 0, 51, 68, 4'960}},
    {"WithoutCodeWithLesson1KeesAfterBWithoutCode", "", 1, Classes::KeesAfter, "", false,
        {10'252, 4'370, 4'370, {0, 0}, 3'618, 0, 5, 59, 3'175}},
    {"WithoutCodeWithLesson1KeesAfterBWithHisCode", "", 1, Classes::KeesAfter, "#JB", false,
        {9'688, 4'094, 4'094, {0, 0}, 3'540, 0, 4, 52, 2'910}},
    {"WithoutCodeWithLesson1KeesAfterBWithJA", "", 1, Classes::KeesAfter, "#JA", false,
        {5'600, 3'840, 3'840, {0, 0}, 1'320, 0, 0, 24, 2'704}},
    {"WithoutCodeWithLesson1NobodyAfterBWithoutCode", "", 1, Classes::NobodyAfter, "", false,
        {6'782, 1'468, 1'468, {0, 0}, 3'151, 1'663, 18, 43, 1'196}},
    {"WithoutCodeWithLesson1NobodyAfterBWithHisCode", "", 1, Classes::NobodyAfter, "#JB", false,
        {6'548, 1'620, 1'620, {0, 0}, 2'870, 1'594, 14, 40, 1'112}},
    {"WithoutCodeWithLesson1NobodyAfterBWithJA", "", 1, Classes::NobodyAfter, "#JA", false,
        {4'176, 1'508, 1'508, {0, 0}, 1'506, 1'086, 6, 30, 1'024}},
    {"WithoutCodeWithLesson1ThreeOfHisNamesBWithoutCodeCWithoutCode", "", 1, Classes::ThreeOfHisNames, "", false,
        {8'964, 6'516, 6'516, {0, 85}, 1'758, 0, 4, 126, 5'074}},
    {"WithoutCodeWithLesson1ThreeOfHisNamesBWithoutCodeCWithCode", "", 1, Classes::ThreeOfHisNames, "", true,
        {10'632, 7'596, 7'596, {0, 90}, 2'343, 0, 24, 82, 5'958}},
    {"WithoutCodeWithLesson1ThreeOfHisNamesBWithHisCodeCWithoutCode", "", 1, Classes::ThreeOfHisNames, "#JB", false,
        {9'360, 6'546, 6'546, {0, 0}, 2'274, 0, 25, 108, 5'058}},
    {"WithoutCodeWithLesson1ThreeOfHisNamesBWithHisCodeCWithCode", "", 1, Classes::ThreeOfHisNames, "#JB", true,
        {11'052, 7'572, 7'572, {0, 0}, 2'936, 0, 45, 68, 5'932}},
    {"WithoutCodeWithLesson1ThreeOfHisNamesBWithJACWithoutCode", "", 1, Classes::ThreeOfHisNames, "#JA", false,
        {8'964, 6'208, 6'208, {0, 0}, 2'216, 0, 25, 106, 4'768}},
    {"WithoutCodeWithLesson1ThreeOfHisNamesBWithJACWithCode", "", 1, Classes::ThreeOfHisNames, "#JA", true,
        {10'620, 7'200, 7'200, {0, 0}, 2'876, 0, 45, 68, 5'608}},
    {"WithoutCodeWithLessons1And2KeesAfterBWithoutCode", "", 2, Classes::KeesAfter, "", false,
        {10'799, 4'644, 4'644, {0, 0}, 3'891, 0, 0, 59, 3'399}},
    {"WithoutCodeWithLessons1And2KeesAfterBWithHisCode", "", 2, Classes::KeesAfter, "#JB", false,
        {10'176, 4'348, 4'348, {0, 0}, 3'774, 0, 0, 52, 3'116}},
    {"WithoutCodeWithLessons1And2KeesAfterBWithJA", "", 2, Classes::KeesAfter, "#JA", false,
        {5'896, 4'094, 4'094, {0, 0}, 1'362, 0, 0, 24, 2'910}},
    {"WithoutCodeWithLessons1And2NobodyAfterBWithoutCode", "", 2, Classes::NobodyAfter, "", false,
        {7'186, 1'574, 1'574, {0, 0}, 3'449, 1'853, 0, 43, 1'290}},
    {"WithoutCodeWithLessons1And2NobodyAfterBWithHisCode", "", 2, Classes::NobodyAfter, "#JB", false,
        {6'916, 1'732, 1'732, {0, 0}, 3'126, 1'758, 0, 40, 1'200}},
    {"WithoutCodeWithLessons1And2NobodyAfterBWithJA", "", 2, Classes::NobodyAfter, "#JA", false,
        {4'424, 1'620, 1'620, {0, 0}, 1'642, 1'210, 0, 30, 1'112}},
    {"WithCodeWithoutGradeKeesAfterBWithoutCode", "#JA", 0, Classes::KeesAfter, "", false,
        {9'756, 7'528, 7'528, {129, 0}, 1'562, 0, 9, 9, 7'428}},
    {"WithCodeWithoutGradeKeesAfterBWithHisCode", "#JA", 0, Classes::KeesAfter, "#JB", false,
        {9'332, 6'788, 6'788, {160, 0}, 1'904, 0, 8, 8, 6'692}},
    {"WithCodeWithoutGradeKeesAfterBOrKeesWithJA", "#JA", 0, Classes::KeesAfter, "#JA", false,
        {7'160, 4'280, 4'278, {0, 15}, 2'230, 0, 0, 34, 3'100}},
    {"WithCodeWithoutGradeNobodyAfterBWithoutCode", "#JA", 0, Classes::NobodyAfter, "", false,
        {6'436, 4'590, 4'590, {114, 0}, 1'348, 0, 27, 21, 4'566}},
    {"WithCodeWithoutGradeNobodyAfterBWithHisCode", "#JA", 0, Classes::NobodyAfter, "#JB", false,
        {6'298, 4'212, 4'212, {144, 0}, 1'590, 0, 24, 20, 4'164}},
    {"WithCodeWithoutGradeNobodyAfterBWithJA", "#JA", 0, Classes::NobodyAfter, "#JA", false,
        {3'752, 1'202, 1'202, {0, 15}, 1'264, 0, 12, 30, 966}},
    {"WithCodeWithoutGradeThreeOfHisNamesBWithoutCodeCWithoutCode", "#JA", 0, Classes::ThreeOfHisNames, "", false,
        {9'012, 7'276, 7'276, {108, 0}, 1'240, 0, 32, 40, 7'180}},
    {"WithCodeWithoutGradeThreeOfHisNamesBWithoutCodeCWithCode", "#JA", 0, Classes::ThreeOfHisNames, "", true,
        {10'680, 8'020, 8'020, {144, 0}, 1'744, 0, 44, 48, 7'924}},
    {"WithCodeWithoutGradeThreeOfHisNamesBWithHisCodeCWithoutCode", "#JA", 0, Classes::ThreeOfHisNames, "#JB", false,
        {9'444, 6'952, 6'952, {144, 0}, 1'636, 0, 44, 48, 6'856}},
    {"WithCodeWithoutGradeThreeOfHisNamesBWithHisCodeCWithCode", "#JA", 0, Classes::ThreeOfHisNames, "#JB", true,
        {11'136, 7'672, 7'672, {180, 0}, 2'176, 0, 56, 56, 7'576}},
    {"WithCodeWithoutGradeThreeOfHisNamesBWithJACWithoutCode", "#JA", 0, Classes::ThreeOfHisNames, "#JA", false,
        {8'616, 6'204, 6'203, {0, 87}, 1'715, 0, 5, 126, 4'799}},
    {"WithCodeWithoutGradeThreeOfHisNamesBWithJACWithCode", "#JA", 0, Classes::ThreeOfHisNames, "#JA", true,
        {10'236, 7'182, 7'181, {0, 92}, 2'349, 0, 25, 87, 5'585}},
    {"WithCodeAndLesson1KeesAfterBWithoutCode", "#JA", 1, Classes::KeesAfter, "", false,
        {10'936, 8'622, 8'622, {129, 0}, 1'648, 0, 9, 9, 8'522}},
    {"WithCodeAndLesson1KeesAfterBWithHisCode", "#JA", 1, Classes::KeesAfter, "#JB", false,
        {10'388, 7'764, 7'764, {160, 0}, 1'984, 0, 8, 8, 7'668}},
    {"WithCodeAndLesson1KeesAfterBOrKeesWithJA", "#JA", 1, Classes::KeesAfter, "#JA", false,
        {8'024, 4'910, 4'910, {0, 0}, 2'464, 0, 0, 34, 3'624}},
    {"WithCodeAndLesson1NobodyAfterBWithoutCode", "#JA", 1, Classes::NobodyAfter, "", false,
        {7'320, 5'398, 5'398, {114, 0}, 1'424, 0, 24, 21, 5'374}},
    {"WithCodeAndLesson1NobodyAfterBWithHisCode", "#JA", 1, Classes::NobodyAfter, "#JB", false,
        {7'106, 4'948, 4'948, {144, 0}, 1'662, 0, 22, 20, 4'900}},
    {"WithCodeAndLesson1NobodyAfterBWithJA", "#JA", 1, Classes::NobodyAfter, "#JA", false,
        {4'272, 1'414, 1'414, {0, 0}, 1'578, 0, 6, 36, 1'154}},
    {"WithCodeAndLesson1ThreeOfHisNamesBWithoutCodeCWithoutCode", "#JA", 1, Classes::ThreeOfHisNames, "", false,
        {9'876, 8'068, 8'068, {108, 0}, 1'312, 0, 32, 40, 7'972}},
    {"WithCodeAndLesson1ThreeOfHisNamesBWithoutCodeCWithCode", "#JA", 1, Classes::ThreeOfHisNames, "", true,
        {11'616, 8'860, 8'860, {144, 0}, 1'816, 0, 44, 48, 8'764}},
    {"WithCodeAndLesson1ThreeOfHisNamesBWithHisCodeCWithoutCode", "#JA", 1, Classes::ThreeOfHisNames, "#JB", false,
        {10'308, 7'720, 7'720, {144, 0}, 1'708, 0, 44, 48, 7'624}},
    {"WithCodeAndLesson1ThreeOfHisNamesBWithHisCodeCWithCode", "#JA", 1, Classes::ThreeOfHisNames, "#JB", true,
        {12'072, 8'488, 8'488, {180, 0}, 2'248, 0, 56, 56, 8'392}},
    {"WithCodeAndLesson1ThreeOfHisNamesBWithJACWithoutCode", "#JA", 1, Classes::ThreeOfHisNames, "#JA", false,
        {9'456, 6'932, 6'932, {0, 90}, 1'814, 0, 1, 130, 5'432}},
    {"WithCodeAndLesson1ThreeOfHisNamesBWithJACWithCode", "#JA", 1, Classes::ThreeOfHisNames, "#JA", true,
        {11'148, 7'978, 7'978, {0, 95}, 2'452, 0, 23, 87, 6'286}},
    {"WithCodeAndLessons1And2KeesAfterBWithoutCode", "#JA", 2, Classes::KeesAfter, "", false,
        {11'526, 9'169, 9'169, {129, 0}, 1'691, 0, 9, 9, 9'069}},
    {"WithCodeAndLessons1And2KeesAfterBWithHisCode", "#JA", 2, Classes::KeesAfter, "#JB", false,
        {10'916, 8'252, 8'252, {160, 0}, 2'024, 0, 8, 8, 8'156}},
    {"WithCodeAndLessons1And2KeesAfterBOrKeesWithJA", "#JA", 2, Classes::KeesAfter, "#JA", false,
        {8'456, 5'225, 5'225, {0, 0}, 2'581, 0, 0, 34, 3'885}},
    {"WithCodeAndLessons1And2NobodyAfterBWithoutCode", "#JA", 2, Classes::NobodyAfter, "", false,
        {7'762, 5'802, 5'802, {114, 0}, 1'462, 0, 21, 21, 5'778}},
    {"WithCodeAndLessons1And2NobodyAfterBWithHisCode", "#JA", 2, Classes::NobodyAfter, "#JB", false,
        {7'510, 5'316, 5'316, {144, 0}, 1'698, 0, 20, 20, 5'268}},
    {"WithCodeAndLessons1And2NobodyAfterBWithJA", "#JA", 2, Classes::NobodyAfter, "#JA", false,
        {4'532, 1'520, 1'520, {0, 0}, 1'732, 0, 0, 36, 1'248}},
};

// Every class as read, with A as `asRead` gives him.
std::vector<Class> classesAsRead(const AsRead& asRead)
{
    const Kid piet {"Piet", "Piet", "Vos", "#PV", {}};
    const Kid ola {"Ola", "Ola", "Berg", "#OB", {}};
    const Kid kees {"Kees", "Kees", "Bos", "#KB", {}};
    std::vector<Class> classes;
    // The pupils of his names in the order given, Ola after the first of
    // them, `after` after the last (or nobody).
    const auto add = [&](const std::vector<Kid>& his, const std::optional<Kid>& after) {
        Class c {piet};
        for (size_t i = 0; i < his.size(); ++i) {
            c.push_back(his[i]);
            if (i == 0 && his.size() > 1)
                c.push_back(ola);
        }
        if (after)
            c.push_back(*after);
        classes.push_back(c);
        return c;
    };
    // The same class with a free slot that damage left right before A, and
    // right after him where somebody follows him.
    const auto withFreeSlots = [&](const Class& c) {
        const int a = indexOf(c, "A");
        Class before = c;
        before.insert(before.begin() + a, Kid());
        classes.push_back(before);
        if (a + 1 < int(c.size())) {
            Class after = c;
            after.insert(after.begin() + a + 1, Kid());
            classes.push_back(after);
        }
    };
    const Kid a = jan("A", asRead.code, asRead.lessons);
    const std::string bCode = asRead.bCode;
    if (asRead.classes == Classes::ThreeOfHisNames) {
        // A third pupil of his names: in each of the six orders.
        const Kid c = asRead.cWithCode ? jan("C", "#JC", 2) : jan("C", "", 0);
        for (int bLessons = 0; bLessons <= 1; ++bLessons) {
            std::vector<Kid> his {a, jan("B", bCode, bLessons), c};
            std::sort(his.begin(), his.end(), [](const Kid& x, const Kid& y) { return x.who < y.who; });
            do
                add(his, kees);
            while (
                std::next_permutation(his.begin(), his.end(), [](const Kid& x, const Kid& y) { return x.who < y.who; }));
        }
        return classes;
    }
    const bool withKees = asRead.classes == Classes::KeesAfter;
    const std::optional<Kid> after = withKees ? std::optional(kees) : std::nullopt;
    if (bCode.empty())
        withFreeSlots(add({a}, after));
    for (int bLessons = 0; bLessons <= 2; ++bLessons)
        for (const bool capitals : {false, true}) {
            const Kid b = jan("B", bCode, bLessons, capitals);
            const Class ab = add({a, b}, after);
            const Class ba = add({b, a}, after);
            if (bCode != "#JA" && bLessons < 2 && !capitals) {
                withFreeSlots(ab);
                withFreeSlots(ba);
            }
        }
    // Kees, of other names, holding A's code too: beside B with JA.
    if (withKees && bCode == "#JA" && !std::string(asRead.code).empty()) {
        Kid keesWithHisCode = kees;
        keesWithHisCode.code = asRead.code;
        add({a}, keesWithHisCode);
        for (const std::string otherB : {"", "#JB"}) {
            const Kid b = jan("B", otherB, 1);
            add({a, b}, keesWithHisCode);
            add({b, a}, keesWithHisCode);
        }
    }
    return classes;
}

// The class's pupils as the file holds them: free slots left out.
std::vector<SlotRecord> slotRows(const Class& c)
{
    std::vector<SlotRecord> rows;
    for (size_t i = 0; i < c.size(); ++i)
        if (!c[i].free())
            rows.push_back({int(i) + 1, recordOf(c[i])});
    return rows;
}

const SlotRecord& rowInSlot(const std::vector<SlotRecord>& rows, int slot)
{
    return *std::find_if(rows.begin(), rows.end(), [&](const SlotRecord& r) { return r.slot == slot; });
}

// The slots of `rows`.
std::vector<int> slotsOf(const std::vector<SlotRecord>& rows)
{
    std::vector<int> taken;
    for (const SlotRecord& r : rows)
        taken.push_back(r.slot);
    return taken;
}

struct Tally {
    int cases = 0;
    int onlyHe = 0; // every way gives A the same record
    int foundOnlyHe = 0; // and the rule found him there
    std::array<int, kLimitCount> withinLimits {}; // found another child, within each limit
    int refusedWhereHeStands = 0; // the rule could not tell, A stands
    int refusedLastWithoutCode = 0; // of which A had no code and nobody stood after him as read
    int shownAnother = 0; // of which the screen shows another child than A
    int nearestAnother = 0; // of which the record he may be nearest his slot is another child
};

class PupilIdentityRuleTest : public testing::TestWithParam<int> { };

} // namespace

TEST_P(PupilIdentityRuleTest, NoWayGivesAnotherChildTheRecordTheRuleFinds)
{
    const AsRead& asRead = kAsRead[GetParam()];
    const Pinned& pinned = asRead.pinned;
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
        const PupilAsRead him = records::asRead(rowInSlot(readRows, a + 1), readRows);
        const bool lastWithoutCode = read[size_t(a)].code.empty()
            && std::all_of(read.begin() + a + 1, read.end(), [](const Kid& k) { return k.free(); });
        Class hisNamesRead;
        for (const Kid& k : read)
            if (ofHisNames(k))
                hisNamesRead.push_back(k);

        for (const auto& set : sets) {
            Class now = read;
            std::string what;
            bool beyond = false;
            for (const Change* c : set) {
                c->apply(now);
                what += (what.empty() ? "" : ", ") + c->what;
                beyond = beyond || c->beyond;
            }
            ++tally.cases;
            const int truth = indexOf(now, "A"); // A's record now, -1 where he is gone
            const std::vector<SlotRecord> nowRows = slotRows(now);
            const Whereabouts where = records::whereIs(him, nowRows);
            const EveryWay every = Oracle(read, a, now).every();
            if (!beyond && !every.holdsWhatHappened)
                ADD_FAILURE() << "the oracle misses what happened: " << describe(read) << " -> " << what;

            Class hisNamesNow;
            for (const Kid& k : now)
                if (ofHisNames(k))
                    hisNamesNow.push_back(k);
            const auto samePupils = [](const Class& x, const Class& y) {
                return x.size() == y.size() && std::equal(x.begin(), x.end(), y.begin(), [](const Kid& p, const Kid& q) {
                    return p.who == q.who && alikeKids(p, q);
                });
            };
            const bool hisNamesTouched = !samePupils(hisNamesNow, hisNamesRead);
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

            // The records he may be: his own where he is found, none where
            // he is gone, and where the rule cannot tell every record of his
            // names that some way gives him (every one where no way leads to
            // the class now). The list is asked for only where the rule
            // cannot tell; elsewhere whereIs's count says as much.
            std::vector<int> mayBe;
            if (where.kind == Whereabouts::Found)
                mayBe = {where.at.slot};
            for (int j = 0; j < int(now.size()) && where.kind == Whereabouts::CannotTell; ++j)
                if (ofHisNames(now[size_t(j)]) && (!every.any || ((every.gives >> j) & 1u)))
                    mayBe.push_back(j + 1);
            if (where.mayBe != int(mayBe.size())
                || (where.kind == Whereabouts::CannotTell && slotsOf(records::recordsHeMayBe(him, nowRows)) != mayBe))
                wrong = "the records he may be are not those the ways give him";
            else if (where.kind == Whereabouts::CannotTell) {
                // Of those, the screen shows the one he most likely is: the
                // one the simplest way gives him, else (no way leads to the
                // class now) the one nearest where he stood.
                int nearest = mayBe.front();
                for (const int slot : mayBe)
                    if (std::abs(slot - him.slot) < std::abs(nearest - him.slot))
                        nearest = slot;
                const int likeliest = every.any ? every.simplest(him.slot) + 1 : nearest;
                if (where.at.slot != likeliest)
                    wrong = "not the record the simplest way gives him";
                if (truth >= 0) {
                    tally.shownAnother += where.at.slot != truth + 1;
                    tally.nearestAnother += nearest != truth + 1;
                }
            }

            if (only >= 0) {
                ++tally.onlyHe;
                tally.foundOnlyHe += found == only;
                if (found != only && ++notFoundShown <= 5)
                    std::printf("only he fits, not found: %s\n  changes: %s\n  now: %s\n  answer: %d\n",
                        describe(read).c_str(), what.c_str(), describe(now).c_str(), int(where.kind));
            }
            if (where.kind == Whereabouts::CannotTell && truth >= 0) {
                ++tally.refusedWhereHeStands;
                tally.refusedLastWithoutCode += lastWithoutCode;
                // The screen shows the class as it is now: read again, the
                // next step acts on him.
                const Whereabouts again
                    = records::whereIs(records::asRead(rowInSlot(nowRows, truth + 1), nowRows), nowRows);
                if (again.kind != Whereabouts::Found || again.at.slot != truth + 1)
                    wrong = "not found in the class read again";
                // What the ways cost, as the page says it: he still holds
                // no code that was his own then, and on one side of him,
                // before any classmate who still holds his own, room was
                // made for a classmate to take his place: a pupil gone, a
                // free slot as read, or (after him) the end of the class.
                const auto anchored = [&](const Kid& was) {
                    const Kid* is = find(now, was.who);
                    return is && is->code == was.code && sameNames(*is, was) && ownCode(was.code, was, read);
                };
                const auto room = [&](int i) {
                    return i >= int(read.size()) || read[size_t(i)].free() || !find(now, read[size_t(i)].who);
                };
                bool roomMade = false;
                for (int i = a - 1; i >= 0 && !roomMade && (room(i) || !anchored(read[size_t(i)])); --i)
                    roomMade = room(i);
                for (int i = a + 1; !roomMade && (room(i) || !anchored(read[size_t(i)])); ++i)
                    roomMade = room(i);
                if (!beyond && (anchored(read[size_t(a)]) || !roomMade))
                    wrong = "refused where he still holds his own code, or nothing made room for another";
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
                "and stood last %d; of those the screen shows another child %d (the record nearest his slot: %d)\n",
        tally.cases, tally.onlyHe, tally.foundOnlyHe, tally.refusedWhereHeStands, tally.refusedLastWithoutCode,
        tally.shownAnother, tally.nearestAnother);
    for (int limit = 0; limit < kLimitCount; ++limit)
        std::printf(
            "found another child within the limit \"%s\": %d\n", kLimitText[limit], tally.withinLimits[size_t(limit)]);
    const Pinned counted {tally.cases, tally.onlyHe, tally.foundOnlyHe, tally.withinLimits, tally.refusedWhereHeStands,
        tally.refusedLastWithoutCode, tally.shownAnother, tally.nearestAnother, pinned.foundRightlyBefore};
    if (!(counted == pinned))
        std::printf("this part's counts as its row pins them: {%d, %d, %d, {%d, %d}, %d, %d, %d, %d, %d}\n",
            counted.cases, counted.onlyHe, counted.foundOnlyHe, counted.withinLimits[0], counted.withinLimits[1],
            counted.refusedWhereHeStands, counted.refusedLastWithoutCode, counted.shownAnother, counted.nearestAnother,
            counted.foundRightlyBefore);
    EXPECT_EQ(tally.cases, pinned.cases);
    EXPECT_EQ(tally.onlyHe, pinned.onlyHe);
    EXPECT_EQ(tally.foundOnlyHe, pinned.foundOnlyHe);
    EXPECT_EQ(tally.withinLimits, pinned.withinLimits);
    EXPECT_EQ(tally.refusedWhereHeStands, pinned.refusedWhereHeStands);
    EXPECT_EQ(tally.refusedLastWithoutCode, pinned.refusedLastWithoutCode);
    EXPECT_EQ(tally.shownAnother, pinned.shownAnother);
    EXPECT_EQ(tally.nearestAnother, pinned.nearestAnother);
    EXPECT_GE(tally.foundOnlyHe * 100, pinned.foundRightlyBefore * 85);
}

INSTANTIATE_TEST_SUITE_P(A, PupilIdentityRuleTest, testing::Range(0, int(std::size(kAsRead))),
    [](const testing::TestParamInfo<int>& info) { return std::string(kAsRead[info.param].name); });
