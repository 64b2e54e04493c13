#include "records/pupil_identity.h"

#include "records/password_field.h"
#include "records/pupil_names.h"

#include <QtGlobal>

#include <algorithm>
#include <cstdlib>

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
        if (const StudentRecord* r = recordOf(pupils[size_t(i)]); r && holdsCode(*r) && sameCode(*r, code)) {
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
        , him_(him)
        , m_(int(then.size()))
        , n_(int(now.size()))
    {
        // The first limit: nobody chooses a code that another pupil of his
        // names held as his own then, so a record holding such a code is
        // that pupil or nobody of the ways.
        std::vector<char> ownersCode(size_t(n_), 0);
        for (int j = 0; j < n_; ++j) {
            const Named& is = now_[size_t(j)];
            ownersCode[size_t(j)] = ownerIn(*is.record, then_, [&](const Named& p) {
                return p.names == is.names ? p.record : nullptr;
            }) >= 0;
        }
        // A teacher may correct a misspelt name into any names, so a pupil
        // who stays is held to his code alone.
        const auto became = [&](int i, int j) {
            return sameCode(*then_[size_t(i)].record, *now_[size_t(j)].record) || !ownersCode[size_t(j)];
        };
        const auto registered = [&](int i, int j) { return !ownersCode[size_t(j)] && (i == m_ || freeBefore[size_t(i)]); };

        // reach(i, j): some way settles the first i pupils as read into the
        // first j records now; back(i, j): from there some way settles the
        // rest.
        Table reach(m_ + 1, n_ + 1);
        reach.set(0, 0);
        for (int i = 0; i <= m_; ++i)
            for (int j = 0; j <= n_; ++j) {
                if (!reach(i, j))
                    continue;
                if (i < m_)
                    reach.set(i + 1, j); // deleted
                if (i < m_ && j < n_ && became(i, j))
                    reach.set(i + 1, j + 1); // stays as record j
                if (j < n_ && registered(i, j))
                    reach.set(i, j + 1); // record j registered since
            }
        Table back(m_ + 1, n_ + 1);
        back.set(m_, n_);
        for (int i = m_; i >= 0; --i)
            for (int j = n_; j >= 0; --j)
                if ((i < m_ && back(i + 1, j)) || (i < m_ && j < n_ && became(i, j) && back(i + 1, j + 1))
                    || (j < n_ && registered(i, j) && back(i, j + 1)))
                    back.set(i, j);
        any_ = reach(m_, n_);
        put_ = Table(m_, n_);
        registered_.assign(size_t(n_), 0);
        for (int i = 0; i <= m_; ++i)
            for (int j = 0; j < n_; ++j) {
                if (!reach(i, j))
                    continue;
                if (i < m_ && became(i, j) && back(i + 1, j + 1))
                    put_.set(i, j);
                if (registered(i, j) && back(i, j + 1))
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

private:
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
    int him_;
    int m_;
    int n_;
    Table put_; // put_(i, j): some way gives record j to pupil i as read
    std::vector<char> registered_; // some way makes record j one registered since
    bool any_ = false;
};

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
// CannotTell with every record he may be, or Gone.
struct Judgement {
    Whereabouts::Kind kind = Whereabouts::Gone;
    std::vector<const SlotRecord*> mayBe;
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

Judgement judged(const PupilAsRead& him, const std::vector<SlotRecord>& classNow)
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
        return {Whereabouts::Found, {hisNow[size_t(place)]}};

    // Rule 2: his own code. Any classmate may have been renamed into his
    // names, keeping his code: the code is his only where nobody else in
    // his class held it.
    if (ownerIn(him.record, read.pupils, [](const Named& p) { return p.record; }) == read.him)
        if (const SlotRecord* holder = holderOfCode(hisNow, him.record))
            return {Whereabouts::Found, {holder}};

    // Rule 3: the ways of the whole class.
    const Ways ways(read.pupils, read.him, now, read.freeBefore);
    std::vector<const SlotRecord*> his;
    std::vector<const SlotRecord*> mayBe;
    for (size_t r = 0; r < rows.size(); ++r) {
        const int j = rows[r];
        if (!ways.any() || ways.toHim(j))
            mayBe.push_back(hisNow[r]);
        if (ways.any() && ways.toHim(j) && !ways.toAnother(j))
            his.push_back(hisNow[r]);
    }
    if (!his.empty())
        return {Whereabouts::Found, {nearest(his, him.slot)}};
    if (mayBe.empty())
        return {};
    return {Whereabouts::CannotTell, mayBe};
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
    const Judgement judgement = judged(him, classNow);
    if (judgement.kind == Whereabouts::Gone)
        return {};
    return {judgement.kind, asRead(*nearest(judgement.mayBe, him.slot), classNow), int(judgement.mayBe.size())};
}

std::vector<SlotRecord> recordsHeMayBe(const PupilAsRead& him, const std::vector<SlotRecord>& classNow)
{
    std::vector<SlotRecord> may;
    for (const SlotRecord* row : judged(him, classNow).mayBe)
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
