#include "records/pupil_identity.h"

#include "records/lesson_result.h"
#include "records/password_field.h"
#include "records/pupil_names.h"

#include <algorithm>
#include <cstdlib>

namespace records {

using state::StudentRecord;

namespace {

PupilNames storedNames(const StudentRecord& r)
{
    // Fitted first: a name is what its field can hold.
    return pupilNamesAsStored(StudentRecord::fitted(r.firstName, StudentRecord::kFirstNameWidth),
        StudentRecord::fitted(r.nameInfix, StudentRecord::kNameInfixWidth),
        StudentRecord::fitted(r.lastName, StudentRecord::kLastNameWidth));
}

bool sameName(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

bool sameCode(const StudentRecord& a, const StudentRecord& b)
{
    return sameField(a, b, StudentRecord::kPasswordField);
}

// Whether `him` held a code that no other pupil of his names held then.
bool heldOwnCode(const PupilAsRead& him)
{
    return holdsCode(him.record)
        && std::none_of(him.namesakes.begin(), him.namesakes.end(),
            [&](const StudentRecord& other) { return sameCode(other, him.record); });
}

// Whether pupil `was`, one of `then` as read, may have become record `is`
// by changes of his own: his code kept, set where he had none, or wiped.
// A first code is never exactly one that another pupil of his names held
// as his own then (the first limit).
bool mayHaveBecome(const StudentRecord& was, const StudentRecord& is, const std::vector<StudentRecord>& then)
{
    if (sameCode(is, was))
        return true;
    if (holdsCode(was) || !holdsCode(is))
        return !holdsCode(is);
    return std::count_if(then.begin(), then.end(), [&](const StudentRecord& r) { return holdsCode(r) && sameCode(r, is); })
        != 1;
}

// His place among the pupils of his names as read.
int hisPlace(const PupilAsRead& him) { return std::clamp(him.namesakesAbove, 0, int(him.namesakes.size())); }

// The pupils of his names as read, in slot order, he among them.
std::vector<StudentRecord> ofHisNamesAsRead(const PupilAsRead& him)
{
    std::vector<StudentRecord> then = him.namesakes;
    then.insert(then.begin() + hisPlace(him), him.record);
    return then;
}

// Whether the records of his names now are those as read, one by one.
bool unchanged(const PupilAsRead& him, const std::vector<const SlotRecord*>& now)
{
    const std::vector<StudentRecord> then = ofHisNamesAsRead(him);
    if (then.size() != now.size())
        return false;
    for (size_t j = 0; j < now.size(); ++j)
        if (!alike(now[j]->record, then[j]))
            return false;
    return true;
}

// Whether `now` may be a pupil registered since: no code and no grade.
bool mayBeNew(const StudentRecord& now)
{
    if (holdsCode(now))
        return false;
    const auto topics = state::allQuizTopics();
    return std::none_of(topics.begin(), topics.end(),
        [&](state::QuizTopic topic) { return LessonResult::parse(now.lessonResult[topic]).done(); });
}

// The ways his class as read can have become his class now, among the
// pupils of his names: the pupils as read (`then`, in slot order, he at
// `him`) each stay or are deleted, the records now (`now`, in slot order)
// are first those who stayed, in their order, then those registered since.
class Ways {
public:
    Ways(const PupilAsRead& him, const std::vector<const SlotRecord*>& now)
        : him_(hisPlace(him))
        , then_(ofHisNamesAsRead(him))
    {
        for (const SlotRecord* row : now)
            now_.push_back(row->record);
        const int m = int(then_.size());
        const int n = int(now_.size());
        // became[i][j]: pupil i as read may have become record j.
        Table became(m, std::vector<char>(n, 0));
        for (int i = 0; i < m; ++i)
            for (int j = 0; j < n; ++j)
                became[i][j] = mayHaveBecome(then_[size_t(i)], now_[size_t(j)], then_);
        // stays[i][j]: records 0..j-1 can be pupils 0..i-1 who stayed.
        Table stays(m + 1, std::vector<char>(n + 1, 0));
        for (int i = 0; i <= m; ++i)
            for (int j = 0; j <= std::min(i, n); ++j)
                stays[i][j] = j == 0 || (i > 0 && (stays[i - 1][j] || (stays[i - 1][j - 1] && became[i - 1][j - 1])));
        // Where the records from k on are pupils registered since.
        put_.assign(m, std::vector<char>(n, 0));
        registered_.assign(n, 0);
        bool newFromK = true;
        for (int k = n; k >= 0; --k) {
            if (k < n)
                newFromK = newFromK && mayBeNew(now_[size_t(k)]);
            if (!newFromK || !stays[m][k])
                continue;
            any_ = true;
            for (int j = k; j < n; ++j)
                registered_[j] = 1;
            // rest[i][j]: records j..k-1 can be pupils i..m-1 who stayed.
            Table rest(m + 1, std::vector<char>(k + 1, 0));
            for (int i = m; i >= 0; --i)
                for (int j = k; j >= 0; --j)
                    rest[i][j] = j == k || (i < m && (rest[i + 1][j] || (became[i][j] && rest[i + 1][j + 1])));
            for (int i = 0; i < m; ++i)
                for (int j = 0; j < k; ++j)
                    if (stays[i][j] && became[i][j] && rest[i + 1][j + 1])
                        put_[i][j] = 1;
        }
    }

    // Whether any way leads from the class as read to the class now.
    bool any() const { return any_; }
    // Whether some way gives record j to him.
    bool toHim(int j) const { return put_.at(him_).at(j); }
    // Whether some way gives record j to a pupil who is not he: another pupil
    // as read, or one registered since, unless alike to him as read (the
    // second limit).
    bool toAnother(int j) const
    {
        const StudentRecord& himThen = then_[size_t(him_)];
        for (int i = 0; i < int(then_.size()); ++i)
            if (i != him_ && put_[i][j] && !alike(then_[size_t(i)], himThen))
                return true;
        return registered_[j] && !alike(now_[size_t(j)], himThen);
    }

private:
    using Table = std::vector<std::vector<char>>;
    int him_;
    std::vector<StudentRecord> then_;
    std::vector<StudentRecord> now_;
    Table put_; // put_[i][j]: some way gives record j to pupil i as read
    std::vector<char> registered_; // some way makes record j one registered since
    bool any_ = false;
};

// The row of `rows` nearest `slot` whose index `keep` keeps; none when it
// keeps none.
template <typename Keep>
const SlotRecord* nearest(const std::vector<const SlotRecord*>& rows, int slot, Keep keep)
{
    const SlotRecord* found = nullptr;
    for (int j = 0; j < int(rows.size()); ++j)
        if (keep(j) && (!found || std::abs(rows[size_t(j)]->slot - slot) < std::abs(found->slot - slot)))
            found = rows[size_t(j)];
    return found;
}

// The one row of `rows` that `keep` keeps; none when it keeps none or
// several.
template <typename Keep> const SlotRecord* onlyOne(const std::vector<const SlotRecord*>& rows, Keep keep)
{
    const SlotRecord* kept = nullptr;
    for (const SlotRecord* row : rows)
        if (keep(*row)) {
            if (kept)
                return nullptr;
            kept = row;
        }
    return kept;
}

// The rows of `rows` that carry the names of `pupil`.
std::vector<const SlotRecord*> ofTheNamesOf(const StudentRecord& pupil, const std::vector<SlotRecord>& rows)
{
    std::vector<const SlotRecord*> named;
    for (const SlotRecord& row : rows)
        if (samePupil(row.record, pupil))
            named.push_back(&row);
    return named;
}

} // namespace

bool samePupil(const StudentRecord& a, const StudentRecord& b)
{
    const PupilNames x = storedNames(a);
    const PupilNames y = storedNames(b);
    return sameName(x.firstName, y.firstName) && sameName(x.nameInfix, y.nameInfix)
        && sameName(x.lastName, y.lastName);
}

bool sameField(const StudentRecord& a, const StudentRecord& b, int field)
{
    const int width = StudentRecord::fieldWidth(field);
    return StudentRecord::fitted(a.field(field), width) == StudentRecord::fitted(b.field(field), width);
}

bool holdsCode(const StudentRecord& record) { return hasPassword(record) || passwordDamaged(record); }

bool alike(const StudentRecord& a, const StudentRecord& b)
{
    for (int i = 1; i < StudentRecord::kFieldCount; ++i)
        if (!sameField(a, b, i))
            return false;
    return true;
}

PupilAsRead asRead(const SlotRecord& at, const std::vector<SlotRecord>& classNow)
{
    PupilAsRead pupil {at.slot, at.record, {}};
    for (const SlotRecord& row : classNow)
        if (row.slot != at.slot && samePupil(row.record, at.record)) {
            pupil.namesakes.push_back(row.record);
            if (row.slot < at.slot)
                ++pupil.namesakesAbove;
        }
    return pupil;
}

Whereabouts whereIs(const PupilAsRead& him, const std::vector<SlotRecord>& classNow)
{
    const std::vector<const SlotRecord*> rows = ofTheNamesOf(him.record, classNow);
    if (rows.empty())
        return {};
    const auto answer = [&](Whereabouts::Kind kind, const SlotRecord* row) {
        return Whereabouts {kind, asRead(*row, classNow)};
    };
    // Rule 3, where nothing changed among his names: the way in which
    // nobody changed (the second limit).
    if (unchanged(him, rows))
        return answer(Whereabouts::Found, rows[size_t(hisPlace(him))]);
    // Rule 4: his own code.
    if (heldOwnCode(him))
        if (const SlotRecord* his = onlyOne(rows, [&](const SlotRecord& r) { return sameCode(r.record, him.record); }))
            return answer(Whereabouts::Found, his);
    // Rule 3: the record every way gives to him.
    const Ways ways(him, rows);
    if (const SlotRecord* his = nearest(rows, him.slot, [&](int j) { return ways.toHim(j) && !ways.toAnother(j); }))
        return answer(Whereabouts::Found, his);
    // Changed beyond every way (a code wiped and chosen anew, a pupil
    // registered since who already chose one, a classmate renamed into his
    // names): he may be any record of his names.
    const auto mayBeHim = [&](int j) { return !ways.any() || ways.toHim(j); };
    if (const SlotRecord* may = nearest(rows, him.slot, mayBeHim))
        return answer(Whereabouts::Namesakes, may);
    return {};
}

std::vector<SlotRecord> recordsHeMayBe(const PupilAsRead& him, const std::vector<SlotRecord>& classNow)
{
    const Whereabouts where = whereIs(him, classNow);
    if (where.kind == Whereabouts::Found)
        return {{where.at.slot, where.at.record}};
    std::vector<SlotRecord> may;
    if (where.kind == Whereabouts::Gone)
        return may;
    const std::vector<const SlotRecord*> rows = ofTheNamesOf(him.record, classNow);
    const Ways ways(him, rows);
    for (int j = 0; j < int(rows.size()); ++j)
        if (!ways.any() || ways.toHim(j))
            may.push_back(*rows[size_t(j)]);
    return may;
}

Whereabouts whereIsMerged(const PupilAsRead& there, const std::vector<SlotRecord>& here)
{
    const std::vector<const SlotRecord*> ofHisNames = ofTheNamesOf(there.record, here);
    if (ofHisNames.empty())
        return {};
    const auto found = [&](const SlotRecord* row) { return Whereabouts {Whereabouts::Found, asRead(*row, here)}; };
    if (heldOwnCode(there))
        if (const SlotRecord* his
            = onlyOne(ofHisNames, [&](const SlotRecord& r) { return sameCode(r.record, there.record); }))
            return found(his);
    // Nothing there was read here before, and the same child may have chosen
    // a code on each computer: his names alone make him the one pupil of his
    // names here, but only where his class there holds no other either.
    if (ofHisNames.size() == 1 && there.namesakes.empty())
        return found(ofHisNames.front());
    return {Whereabouts::Namesakes, asRead(*ofHisNames.front(), here)};
}

} // namespace records
