#include "records/pupil_identity.h"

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

// Whether `now` holds every field of `then` but the class field, which
// slot 1 rewrites.
bool alike(const StudentRecord& now, const StudentRecord& then)
{
    for (int i = 1; i < StudentRecord::kFieldCount; ++i)
        if (!sameField(now, then, i))
            return false;
    return true;
}

// Whether `now` may hold the code of the pupil read as `then`: the same, or
// one set at his first login, or none after the teacher's wipe.
bool codeMayBeHis(const StudentRecord& then, const StudentRecord& now)
{
    return sameField(now, then, StudentRecord::kPasswordField) || !holdsCode(then) || !holdsCode(now);
}

// Whether `now` is surely another pupil of his names, as they were read: one
// still alike to him, or one that holds the code he had and `him` did not.
bool anotherNamesake(const PupilAsRead& him, const StudentRecord& now)
{
    return std::any_of(him.namesakes.begin(), him.namesakes.end(), [&](const StudentRecord& other) {
        return alike(now, other)
            || (holdsCode(other) && sameField(now, other, StudentRecord::kPasswordField)
                && !sameField(now, him.record, StudentRecord::kPasswordField));
    });
}

// The row of `rows` nearest `slot` that `keep` keeps; none when it keeps none.
template <typename Keep>
const SlotRecord* nearest(const std::vector<const SlotRecord*>& rows, int slot, Keep keep)
{
    const SlotRecord* found = nullptr;
    for (const SlotRecord* row : rows)
        if (keep(*row) && (!found || std::abs(row->slot - slot) < std::abs(found->slot - slot)))
            found = row;
    return found;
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

PupilAsRead asRead(const SlotRecord& at, const std::vector<SlotRecord>& classNow)
{
    PupilAsRead pupil {at.slot, at.record, {}};
    for (const SlotRecord& row : classNow)
        if (row.slot != at.slot && samePupil(row.record, at.record))
            pupil.namesakes.push_back(row.record);
    return pupil;
}

Whereabouts whereIs(const PupilAsRead& him, const std::vector<SlotRecord>& classNow)
{
    std::vector<const SlotRecord*> mayBeHe;
    for (const SlotRecord& row : classNow)
        if (samePupil(row.record, him.record))
            mayBeHe.push_back(&row);
    const auto found = [&](const SlotRecord* row) { return Whereabouts {Whereabouts::Found, asRead(*row, classNow)}; };
    // Records alike in every field are one pupil to whatever acts on them:
    // the nearest his slot.
    if (const SlotRecord* same = nearest(mayBeHe, him.slot, [&](const SlotRecord& r) { return alike(r.record, him.record); }))
        return found(same);
    std::erase_if(mayBeHe, [&](const SlotRecord* r) {
        return !codeMayBeHis(him.record, r->record) || anotherNamesake(him, r->record);
    });
    if (mayBeHe.empty())
        return {};
    if (mayBeHe.size() == 1)
        return found(mayBeHe.front());
    // He logged in with his code; a namesake seldom has the same.
    if (holdsCode(him.record)) {
        const auto withHisCode = [&](const SlotRecord* r) { return sameField(r->record, him.record, StudentRecord::kPasswordField); };
        if (std::count_if(mayBeHe.begin(), mayBeHe.end(), withHisCode) == 1)
            return found(*std::find_if(mayBeHe.begin(), mayBeHe.end(), withHisCode));
    }
    return {Whereabouts::Namesakes, asRead(*nearest(mayBeHe, him.slot, [](const SlotRecord&) { return true; }), classNow)};
}

} // namespace records
