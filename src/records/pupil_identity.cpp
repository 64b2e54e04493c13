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

// Whether `now` holds every field of `then` but the class field, which
// slot 1 rewrites.
bool alike(const StudentRecord& now, const StudentRecord& then)
{
    for (int i = 1; i < StudentRecord::kFieldCount; ++i)
        if (!sameField(now, then, i))
            return false;
    return true;
}

// Whether `now` holds the code `him` held as read, and that code was his
// own: no other pupil of his names held it then.
bool holdsHisCode(const PupilAsRead& him, const StudentRecord& now)
{
    const auto sameCode = [&](const StudentRecord& r) { return sameField(now, r, StudentRecord::kPasswordField); };
    return holdsCode(him.record) && sameCode(him.record)
        && std::none_of(him.namesakes.begin(), him.namesakes.end(), sameCode);
}

// Whether `now` differs from `then` by nothing but the code: one set where
// `then` had none, or none where it had one.
bool differsOnlyByTheCode(const StudentRecord& now, const StudentRecord& then)
{
    for (int i = 1; i < StudentRecord::kFieldCount; ++i)
        if (i != StudentRecord::kPasswordField && !sameField(now, then, i))
            return false;
    return holdsCode(now) != holdsCode(then);
}

// Whether `now` may hold the code of the pupil read as `then`: the same, or
// one set at his first login, or none after the teacher's wipe.
bool codeMayBeHis(const StudentRecord& then, const StudentRecord& now)
{
    return sameField(now, then, StudentRecord::kPasswordField) || !holdsCode(then) || !holdsCode(now);
}

// Whether `now` lacks a grade that `then` had: only the teacher's redo takes
// one away, and a pupil of his names who registered since has none.
bool lacksAGrade(const StudentRecord& now, const StudentRecord& then)
{
    for (const state::QuizTopic topic : state::allQuizTopics())
        if (LessonResult::parse(then.lessonResult[topic]).done()
            && !LessonResult::parse(now.lessonResult[topic]).done())
            return true;
    return false;
}

// Whether `now`, a record of his names not alike to him as read, may be he
// by what is his own. Where his class held pupils of his names, only his
// own code kept, or set or wiped with nothing else changed, tells him from
// them: a wipe, a first code or a redo elsewhere can make one of them look
// like him in anything else. Read alone, he is a record whose code may be
// his and that keeps every grade he had, or one that holds his code.
bool mayBeHim(const PupilAsRead& him, const StudentRecord& now)
{
    if (holdsHisCode(him, now))
        return true;
    if (!him.namesakes.empty())
        return differsOnlyByTheCode(now, him.record);
    return codeMayBeHis(him.record, now) && !lacksAGrade(now, him.record);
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
    std::vector<const SlotRecord*> mayBeHe = ofTheNamesOf(him.record, classNow);
    const auto found = [&](const SlotRecord* row) { return Whereabouts {Whereabouts::Found, asRead(*row, classNow)}; };
    // Records alike in every field are one pupil to whatever acts on them:
    // the nearest his slot.
    if (const SlotRecord* same = nearest(mayBeHe, him.slot, [&](const SlotRecord& r) { return alike(r.record, him.record); }))
        return found(same);
    std::erase_if(
        mayBeHe, [&](const SlotRecord* r) { return !mayBeHim(him, r->record) || anotherNamesake(him, r->record); });
    if (mayBeHe.empty())
        return {};
    if (mayBeHe.size() == 1)
        return found(mayBeHe.front());
    // He logged in with his code; a namesake seldom has the same.
    if (const SlotRecord* his = onlyOne(mayBeHe, [&](const SlotRecord& r) { return holdsHisCode(him, r.record); }))
        return found(his);
    return {Whereabouts::Namesakes, asRead(*nearest(mayBeHe, him.slot, [](const SlotRecord&) { return true; }), classNow)};
}

Whereabouts whereIsMerged(const PupilAsRead& there, const std::vector<SlotRecord>& here)
{
    const std::vector<const SlotRecord*> ofHisNames = ofTheNamesOf(there.record, here);
    if (ofHisNames.empty())
        return {};
    const auto found = [&](const SlotRecord* row) { return Whereabouts {Whereabouts::Found, asRead(*row, here)}; };
    if (const SlotRecord* his = onlyOne(ofHisNames, [&](const SlotRecord& r) { return holdsHisCode(there, r.record); }))
        return found(his);
    // Nothing there was read here before, and the same child may have chosen
    // a code on each computer: his names alone make him the one pupil of his
    // names here, but only where his class there holds no other either.
    if (ofHisNames.size() == 1 && there.namesakes.empty())
        return found(ofHisNames.front());
    return {Whereabouts::Namesakes, asRead(*ofHisNames.front(), here)};
}

} // namespace records
