#include "records/pupil_identity.h"

#include "records/password_field.h"
#include "records/pupil_names.h"
#include "records/record_codec.h"

#include <QtGlobal>

#include <algorithm>
#include <cstdlib>
#include <limits>

namespace records {

using state::StudentRecord;

namespace {

// A record's names as the rule compares them: as the program stores names,
// case folded, so that capitals and small letters are alike.
struct NameKey {
    QString first;
    QString infix;
    QString last;
    bool operator==(const NameKey&) const = default;
};

// One name as compared: what its field can hold, as stored, case folded.
QString nameKeyOf(const QString& field, int width)
{
    return nameAsStored(QStringView(field).left(width)).toString().toCaseFolded();
}

NameKey nameKey(const StudentRecord& r)
{
    return {nameKeyOf(r.firstName, StudentRecord::kFirstNameWidth),
        nameKeyOf(r.nameInfix, StudentRecord::kNameInfixWidth), nameKeyOf(r.lastName, StudentRecord::kLastNameWidth)};
}

bool sameCode(const StudentRecord& a, const StudentRecord& b)
{
    return sameField(a, b, StudentRecord::kPasswordField);
}

// The one pupil of `pupils` who holds the code of `code` as his own: the
// index of the only one whose record (`recordOf`, none for a pupil left out)
// holds it; -1 where `code` holds none, or none or several hold it.
template <typename Pupils, typename RecordOf>
int ownerIn(const StudentRecord& code, const Pupils& pupils, RecordOf recordOf)
{
    if (!holdsCode(code))
        return -1;
    int owner = -1;
    for (int i = 0; i < int(pupils.size()); ++i)
        if (const StudentRecord* r = recordOf(pupils[size_t(i)]); r && sameCode(*r, code) && holdsCode(*r)) {
            if (owner >= 0)
                return -1;
            owner = i;
        }
    return owner;
}

// A record of a class, with its names as compared.
struct Named {
    const StudentRecord* record;
    NameKey names;
};

// The ways a class as read (`then`, in slot order, he at `him`) can have
// become a class now (`now`, in slot order): each pupil as read stays or is
// deleted, those who stay keep their order, and pupils registered since come
// after them, or where damage left a free slot between the pupils as read
// (`freeBefore[i]`: one before pupil i), there. One who stays may have been
// renamed into any names, his own or another's.
class Ways {
public:
    Ways(const std::vector<Named>& then, int him, const std::vector<Named>& now, const std::vector<char>& freeBefore)
        : then_(then)
        , now_(now)
        , freeBefore_(freeBefore)
        , him_(him)
        , m_(int(then.size()))
        , n_(int(now.size()))
    {
        // The first limit: nobody chooses a code that another pupil of the
        // names he carries now held as his own then, so a record holding
        // such a code is that pupil or nobody of the ways. A code is a
        // pupil's own only where nobody else in his whole class held it.
        ownersCode_.assign(size_t(n_), 0);
        for (int j = 0; j < n_; ++j) {
            const Named& is = now_[size_t(j)];
            const int owner = ownerIn(*is.record, then_, [](const Named& p) { return p.record; });
            ownersCode_[size_t(j)] = owner >= 0 && then_[size_t(owner)].names == is.names;
        }

        // Whether some way gets there: the walks with every change free.
        const Costs reach = reachCosts(Counted::No);
        const Costs back = backCosts(Counted::No);
        any_ = reach(m_, n_) != kNoWay;
        put_ = Table(m_, n_);
        registered_.assign(size_t(n_), 0);
        for (int i = 0; i <= m_; ++i)
            for (int j = 0; j < n_; ++j) {
                if (reach(i, j) == kNoWay)
                    continue;
                if (i < m_ && became(i, j) && back(i + 1, j + 1) != kNoWay)
                    put_.set(i, j);
                if (registered(i, j) && back(i, j + 1) != kNoWay)
                    registered_[size_t(j)] = 1;
            }
    }

    // Whether any way leads from the class as read to the class now.
    bool any() const { return any_; }
    // Whether some way gives record j to him.
    bool toHim(int j) const { return put_(him_, j); }
    // Whether some way gives record j to a child who is not he: another
    // pupil as read, or one registered since, unless alike to him as read
    // (the second limit).
    bool toAnother(int j) const
    {
        const StudentRecord& himThen = *then_[size_t(him_)].record;
        for (int i = 0; i < m_; ++i)
            if (i != him_ && put_(i, j) && !alike(*then_[size_t(i)].record, himThen))
                return true;
        return registered_[size_t(j)] && !alike(*now_[size_t(j)].record, himThen);
    }

    // For each record now, the fewest changes of a way that gives it to
    // him: a delete, a registration, a rename (his capitals too), his code
    // set, wiped or chosen anew, and each grade changed count one each; so
    // does each code and grade of a pupil registered since. kNoWay where no
    // way gives it to him.
    std::vector<int> fewestChangesToHim() const
    {
        const Costs reach = reachCosts(Counted::Yes);
        const Costs back = backCosts(Counted::Yes);
        std::vector<int> fewest(static_cast<size_t>(n_), kNoWay);
        for (int j = 0; j < n_; ++j)
            if (toHim(j) && reach(him_, j) != kNoWay && back(him_ + 1, j + 1) != kNoWay)
                fewest[size_t(j)] = reach(him_, j) + staying(him_, j) + back(him_ + 1, j + 1);
        return fewest;
    }
    static constexpr int kNoWay = std::numeric_limits<int>::max() / 4;

private:
    // Whether pupil i as read may have become record j: any names, his code
    // kept, or one he may hold now (none, or one that is nobody's own of
    // the names he carries now); his grades anyhow.
    bool became(int i, int j) const
    {
        return sameCode(*then_[size_t(i)].record, *now_[size_t(j)].record) || !ownersCode_[size_t(j)];
    }
    // Whether record j may be a pupil registered after pupil i - 1 stayed.
    bool registered(int i, int j) const { return !ownersCode_[size_t(j)] && (i == m_ || freeBefore_[size_t(i)]); }
    // The changes pupil i as read went through to become record j.
    int staying(int i, int j) const { return changesBetween(*then_[size_t(i)].record, *now_[size_t(j)].record, true); }
    // The changes between two records: a rename (`names`: where the names
    // count), the code, and each grade.
    static int changesBetween(const StudentRecord& was, const StudentRecord& is, bool names)
    {
        int changes = 0;
        if (names)
            for (const int field : {1, 2, 3})
                if (!sameField(was, is, field)) {
                    ++changes;
                    break;
                }
        for (int field = StudentRecord::kPasswordField; field < StudentRecord::kFieldCount; ++field)
            changes += !sameField(was, is, field);
        return changes;
    }

    // The walks of the ways over the pupils as read (i) and the records now
    // (j), a step each: pupil i deleted, pupil i staying as record j, or
    // record j registered since. reachCosts(i, j): the fewest changes of a
    // way that settles the first i pupils into the first j records;
    // backCosts(i, j): from there, the rest. kNoWay where no way gets there.
    // Counted::No makes every change free, so a cell only tells whether
    // some way gets there.
    enum class Counted { No, Yes };
    int deleting(Counted counted) const { return counted == Counted::Yes ? 1 : 0; }
    int stayingAs(int i, int j, Counted counted) const { return counted == Counted::Yes ? staying(i, j) : 0; }
    int registering(int j, Counted counted) const
    {
        static const StudentRecord fresh = freeSlotRecord();
        return counted == Counted::Yes ? 1 + changesBetween(fresh, *now_[size_t(j)].record, false) : 0;
    }
    class Costs {
    public:
        Costs(int rows, int columns)
            : columns_(columns)
            , cells_(size_t(rows * columns), kNoWay)
        {
        }
        int operator()(int i, int j) const { return cells_[size_t(i * columns_ + j)]; }
        void lower(int i, int j, int cost)
        {
            int& cell = cells_[size_t(i * columns_ + j)];
            cell = std::min(cell, cost);
        }

    private:
        int columns_ = 0;
        std::vector<int> cells_;
    };
    Costs reachCosts(Counted counted) const;
    Costs backCosts(Counted counted) const;

    class Table {
    public:
        Table() = default;
        Table(int rows, int columns)
            : columns_(columns)
            , cells_(size_t(rows * columns), 0)
        {
        }
        bool operator()(int i, int j) const { return cells_[size_t(i * columns_ + j)]; }
        void set(int i, int j) { cells_[size_t(i * columns_ + j)] = 1; }

    private:
        int columns_ = 0;
        std::vector<char> cells_;
    };

    const std::vector<Named>& then_;
    const std::vector<Named>& now_;
    const std::vector<char>& freeBefore_;
    int him_;
    int m_;
    int n_;
    std::vector<char> ownersCode_; // record j holds a code of its names' owner then (the first limit)
    Table put_; // put_(i, j): some way gives record j to pupil i as read
    std::vector<char> registered_; // some way makes record j one registered since
    bool any_ = false;
};

Ways::Costs Ways::reachCosts(Counted counted) const
{
    Costs reach(m_ + 1, n_ + 1);
    reach.lower(0, 0, 0);
    for (int i = 0; i <= m_; ++i)
        for (int j = 0; j <= n_; ++j) {
            const int c = reach(i, j);
            if (c == kNoWay)
                continue;
            if (i < m_)
                reach.lower(i + 1, j, c + deleting(counted));
            if (i < m_ && j < n_ && became(i, j))
                reach.lower(i + 1, j + 1, c + stayingAs(i, j, counted));
            if (j < n_ && registered(i, j))
                reach.lower(i, j + 1, c + registering(j, counted));
        }
    return reach;
}

Ways::Costs Ways::backCosts(Counted counted) const
{
    Costs back(m_ + 1, n_ + 1);
    back.lower(m_, n_, 0);
    for (int i = m_; i >= 0; --i)
        for (int j = n_; j >= 0; --j) {
            if (i < m_ && back(i + 1, j) != kNoWay)
                back.lower(i, j, back(i + 1, j) + deleting(counted));
            if (i < m_ && j < n_ && became(i, j) && back(i + 1, j + 1) != kNoWay)
                back.lower(i, j, back(i + 1, j + 1) + stayingAs(i, j, counted));
            if (j < n_ && registered(i, j) && back(i, j + 1) != kNoWay)
                back.lower(i, j, back(i, j + 1) + registering(j, counted));
        }
    return back;
}

// His class as read, in slot order, he among them.
struct ClassAsRead {
    std::vector<Named> pupils;
    int him = 0; // his index in `pupils`
    // freeBefore[i]: a free slot lies between pupil i - 1 (or the class's
    // start) and pupil i, which a new pupil takes before any slot after the
    // last; one more entry for after the last.
    std::vector<char> freeBefore;
};

ClassAsRead classAsRead(const PupilAsRead& him)
{
    ClassAsRead read;
    int previous = 0;
    bool placed = false;
    const auto place = [&](int slot, const StudentRecord& r) {
        read.freeBefore.push_back(slot != previous + 1);
        previous = slot;
        read.pupils.push_back({&r, nameKey(r)});
    };
    for (const SlotRecord& other : him.classmates) {
        // A screen keeps its class as read in slot order, without him: a
        // class out of order would make the ways another class's.
        Q_ASSERT(other.slot != him.slot && other.slot > previous);
        if (!placed && him.slot < other.slot) {
            read.him = int(read.pupils.size());
            place(him.slot, him.record);
            placed = true;
        }
        place(other.slot, other.record);
    }
    if (!placed) {
        read.him = int(read.pupils.size());
        place(him.slot, him.record);
    }
    read.freeBefore.push_back(1);
    return read;
}

// What the rule judges of a pupil in a class now: Found with his record,
// CannotTell with every record he may be and the one he most likely is, or
// Gone.
struct Judgement {
    Whereabouts::Kind kind = Whereabouts::Gone;
    std::vector<const SlotRecord*> mayBe;
    const SlotRecord* likeliest = nullptr; // where asked for: he, or the record he most likely is
};

// The record of `rows` nearest `slot`; of two as near, the first.
const SlotRecord* nearest(const std::vector<const SlotRecord*>& rows, int slot)
{
    const SlotRecord* found = nullptr;
    for (const SlotRecord* row : rows)
        if (!found || std::abs(row->slot - slot) < std::abs(found->slot - slot))
            found = row;
    return found;
}

// The one record of `rows` that holds the code of `him`; none where he holds
// none, or none or several of them hold it.
const SlotRecord* holderOfCode(const std::vector<const SlotRecord*>& rows, const StudentRecord& him)
{
    const int holder = ownerIn(him, rows, [](const SlotRecord* row) { return &row->record; });
    return holder < 0 ? nullptr : rows[size_t(holder)];
}

// `likeliest`: whether the record he most likely is is wanted too, where the
// rule cannot tell.
Judgement judged(const PupilAsRead& him, const std::vector<SlotRecord>& classNow, bool likeliest)
{
    const ClassAsRead read = classAsRead(him);
    const NameKey names = read.pupils[size_t(read.him)].names;

    std::vector<Named> now;
    std::vector<int> rows; // the records of his names, as indices into classNow
    std::vector<const SlotRecord*> hisNow; // the same records
    for (const SlotRecord& row : classNow) {
        now.push_back({&row.record, nameKey(row.record)});
        if (now.back().names == names) {
            rows.push_back(int(now.size()) - 1);
            hisNow.push_back(&row);
        }
    }
    if (rows.empty())
        return {};
    const auto found = [](const SlotRecord* row) { return Judgement {Whereabouts::Found, {row}, row}; };

    // The pupils of his names as read, he among them at `place`.
    std::vector<Named> hisThen;
    int place = 0;
    for (int i = 0; i < int(read.pupils.size()); ++i)
        if (read.pupils[size_t(i)].names == names) {
            if (i == read.him)
                place = int(hisThen.size());
            hisThen.push_back(read.pupils[size_t(i)]);
        }

    // Rule 1: a class of his names that looks as read.
    const bool looksAsRead = hisThen.size() == rows.size()
        && std::equal(hisThen.begin(), hisThen.end(), rows.begin(),
            [&](const Named& was, int j) { return alike(*now[size_t(j)].record, *was.record); });
    if (looksAsRead)
        return found(hisNow[size_t(place)]);

    // Rule 2: his own code. Any classmate may have been renamed into his
    // names, keeping his code: the code is his only where nobody else in
    // his class held it.
    if (ownerIn(him.record, read.pupils, [](const Named& p) { return p.record; }) == read.him)
        if (const SlotRecord* holder = holderOfCode(hisNow, him.record))
            return found(holder);

    // Rule 3: the ways of the whole class.
    const Ways ways(read.pupils, read.him, now, read.freeBefore);
    std::vector<const SlotRecord*> his;
    std::vector<int> mayBe; // as indices into rows
    for (size_t r = 0; r < rows.size(); ++r) {
        const int j = rows[r];
        if (!ways.any() || ways.toHim(j))
            mayBe.push_back(int(r));
        if (ways.any() && ways.toHim(j) && !ways.toAnother(j))
            his.push_back(hisNow[r]);
    }
    if (!his.empty())
        return found(nearest(his, him.slot));
    if (mayBe.empty())
        return {};

    // The rule cannot tell. The screen shows the record he most likely is:
    // the one the way of the fewest changes gives him (a delete above him
    // must not hand his place to the next pupil of his names), of several
    // such the one nearest where he stood; where no way leads to the class
    // now, the one nearest where he stood.
    Judgement cannotTell {Whereabouts::CannotTell, {}, nullptr};
    for (const int r : mayBe)
        cannotTell.mayBe.push_back(hisNow[size_t(r)]);
    if (!likeliest)
        return cannotTell;
    std::vector<const SlotRecord*> simplest = cannotTell.mayBe;
    if (ways.any()) {
        const std::vector<int> fewest = ways.fewestChangesToHim();
        const auto changes = [&](int r) { return fewest[size_t(rows[size_t(r)])]; };
        const int least = changes(
            *std::min_element(mayBe.begin(), mayBe.end(), [&](int x, int y) { return changes(x) < changes(y); }));
        simplest.clear();
        for (const int r : mayBe)
            if (changes(r) == least)
                simplest.push_back(hisNow[size_t(r)]);
    }
    cannotTell.likeliest = nearest(simplest, him.slot);
    return cannotTell;
}

} // namespace

bool samePupil(const StudentRecord& a, const StudentRecord& b) { return nameKey(a) == nameKey(b); }

bool sameField(const StudentRecord& a, const StudentRecord& b, int field)
{
    const int width = StudentRecord::fieldWidth(field);
    const QString& x = a.field(field);
    const QString& y = b.field(field);
    // Fields as the record keeps them are at their width already.
    if (x.size() == width && y.size() == width)
        return x == y;
    return StudentRecord::fitted(x, width) == StudentRecord::fitted(y, width);
}

bool holdsCode(const StudentRecord& record) { return hasPassword(record) || passwordDamaged(record); }

bool alike(const StudentRecord& a, const StudentRecord& b)
{
    for (int i = 1; i < StudentRecord::kFieldCount; ++i)
        if (!sameField(a, b, i))
            return false;
    return true;
}

int ownerOfCode(const StudentRecord& code, const std::vector<StudentRecord>& pupils)
{
    return ownerIn(code, pupils, [](const StudentRecord& p) { return &p; });
}

std::vector<StudentRecord> PupilAsRead::namesakes() const
{
    std::vector<StudentRecord> out;
    for (const SlotRecord& other : classmates)
        if (samePupil(other.record, record))
            out.push_back(other.record);
    return out;
}

PupilAsRead asRead(const SlotRecord& at, const std::vector<SlotRecord>& classNow)
{
    PupilAsRead pupil {at.slot, at.record, {}};
    for (const SlotRecord& row : classNow)
        if (row.slot != at.slot)
            pupil.classmates.push_back(row);
    return pupil;
}

Whereabouts whereIs(const PupilAsRead& him, const std::vector<SlotRecord>& classNow)
{
    const Judgement judgement = judged(him, classNow, true);
    if (judgement.kind == Whereabouts::Gone)
        return {};
    return {judgement.kind, asRead(*judgement.likeliest, classNow), int(judgement.mayBe.size())};
}

std::vector<SlotRecord> recordsHeMayBe(const PupilAsRead& him, const std::vector<SlotRecord>& classNow)
{
    std::vector<SlotRecord> may;
    for (const SlotRecord* row : judged(him, classNow, false).mayBe)
        may.push_back(*row);
    return may;
}

Whereabouts whereIsMerged(const PupilAsRead& there, const std::vector<SlotRecord>& here)
{
    std::vector<const SlotRecord*> ofHisNames;
    for (const SlotRecord& row : here)
        if (samePupil(row.record, there.record))
            ofHisNames.push_back(&row);
    if (ofHisNames.empty())
        return {};
    const auto found = [&](const SlotRecord* row) { return Whereabouts {Whereabouts::Found, asRead(*row, here), 1}; };
    std::vector<StudentRecord> hisThere = there.namesakes();
    hisThere.insert(hisThere.begin(), there.record);
    // A classmate of other names may have been renamed into his names,
    // keeping his code: the code is his own only where nobody else in his
    // whole class there holds it.
    std::vector<StudentRecord> classThere {there.record};
    for (const SlotRecord& other : there.classmates)
        classThere.push_back(other.record);
    if (ownerOfCode(there.record, classThere) == 0)
        if (const SlotRecord* his = holderOfCode(ofHisNames, there.record))
            return found(his);
    // Nothing there was read here before, and the same child may have chosen
    // a code on each computer: his names alone make him the one pupil of his
    // names here, but only where his class there holds no other either.
    if (ofHisNames.size() == 1 && hisThere.size() == 1)
        return found(ofHisNames.front());
    return {Whereabouts::CannotTell, asRead(*ofHisNames.front(), here), int(ofHisNames.size())};
}

} // namespace records
