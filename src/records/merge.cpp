#include "records/merge.h"

#include "platform/path_probe.h"
#include "platform/services.h"
#include "records/class_head.h"
#include "records/class_slots.h"
#include "records/class_table.h"
#include "records/data_folder.h"
#include "records/lesson_result.h"
#include "records/password_field.h"
#include "records/pupil_identity.h"
#include "records/pupil_names.h"
#include "records/record_codec.h"
#include "records/records_texts.h"
#include "records/student_file.h"

#include <QStringList>

#include <array>

namespace records {

namespace {

void tell(const QString& text, int style = platform::MsgBox::OkOnly) { platform::dialogs().msgBox(text, style); }

QString shownClassName(const QString& head) { return classNameIn(head).trimmed(); }

// A pupil of the other file with his names as this program stores names:
// an older copy kept the blanks typed around them.
state::StudentRecord withNamesAsStored(state::StudentRecord pupil)
{
    const PupilNames names = pupilNamesAsStored(pupil.firstName, pupil.nameInfix, pupil.lastName);
    pupil.setFirstName(names.firstName);
    pupil.setNameInfix(names.nameInfix);
    pupil.setLastName(names.lastName);
    return pupil;
}

// A record of the other computer's file, judged.
struct SourceRecord {
    enum Kind {
        Free, // a free slot, or not wholly in the file
        Nameless, // names nobody: damage with nothing to keep
        Record, // anything else: a pupil when it is well formed
    } kind
        = Free;
    state::StudentRecord record; // NUL bytes read as blanks, as the checks judge it
    QByteArray bytes;
    bool whole = false; // wholly in the file
};

// One merge over an open source and the locally locked file.
class Merger {
public:
    Merger(StudentFile& local, MergeSourceReader& source, const AnswerKeys& keys)
        : local_(local)
        , source_(source)
        , keys_(keys)
    {
    }

    // False at the first error; everything written before it is whole.
    bool run()
    {
        for (int f = 1;; ++f) {
            SourceRecord head;
            if (!read(recordNumber(f, 1), &head))
                return false;
            if (!isClassHead(head.record.className)) {
                // A block whose head lost its "#" or its first character
                // hides no class after it: its pupils, whose class is
                // unknown, are counted and left out, and the classes after
                // it still come.
                if (!head.whole || f > kMaxClasses)
                    return true;
                if (!countDamagedBlock(f))
                    return false;
                continue;
            }
            // A class is known by its head: with a valid name it comes, with
            // every well-formed pupil in it, also when the pupil in its first
            // slot is damaged or names nobody (he is counted with the pupils
            // left out). A class whose name is damaged is left out whole.
            if (!validClassNameField(head.record.className, true)) {
                ++classesSkipped_;
                continue;
            }
            if (!mergeClass(f, head.record.className))
                return false;
        }
    }

    const QStringList& classesLeftOut() const { return leftOut_; }
    const QStringList& classesTooFull() const { return tooFull_; }
    const QStringList& namesakesLeftOut() const { return namesakesLeftOut_; }
    int pupilsSkipped() const { return pupilsSkipped_; }
    int classesSkipped() const { return classesSkipped_; }

private:
    bool read(int n, SourceRecord* out)
    {
        QByteArray bytes;
        bool whole = false;
        if (!source_.read(n, &bytes, &whole))
            return false;
        out->whole = whole;
        out->bytes = bytes;
        out->record = whole ? decodeRecord(bytes) : freeSlotRecord();
        if (!whole || isFreeSlot(out->record))
            out->kind = SourceRecord::Free;
        else
            out->kind = namelessRecord(bytes, out->record) ? SourceRecord::Nameless : SourceRecord::Record;
        return true;
    }

    // Hands each record of source block f that is not free to `take`
    // (its slot and the record), slot by slot. False at the first failed
    // read or when `take` returns false.
    template <typename Take> bool eachSourceRecord(int f, Take take)
    {
        for (int slot = 1; slot <= state::kSlotsPerClass; ++slot) {
            SourceRecord there;
            if (!read(recordNumber(f, slot), &there))
                return false;
            if (there.kind != SourceRecord::Free && !take(slot, there))
                return false;
        }
        return true;
    }

    // Source block f, a class whose head is lost: left out, and counted as
    // a class when it holds anything but free slots.
    bool countDamagedBlock(int f)
    {
        bool holdsRecords = false;
        const bool allRead = eachSourceRecord(f, [&](int, const SourceRecord&) {
            holdsRecords = true;
            return true;
        });
        classesSkipped_ += holdsRecords ? 1 : 0;
        return allRead;
    }

    bool mergeClass(int f, const QString& name)
    {
        // Classes added earlier in this merge count as local ones too; a
        // damaged class here is never matched, and a new class takes only a
        // damaged block without pupils or the block after the last class.
        // A class is matched by the one rule for a class name (findClass):
        // "# 3A" or "#3a" over there is the class 3A here, and its pupils
        // join it under the head as it stands here, which never changes.
        // Where an older copy left two classes here that look alike, the
        // first by block order takes them, and the two are never joined.
        ClassTable classes;
        if (!readFileClasses(local_, &classes))
            return false;
        if (const std::optional<int> here = findClass(classes, name))
            return mergePupils(f, *here, classes.names[*here]);
        return appendClass(f, placeForNewClass(classes), name);
    }

    // A class new here is copied whole, all 30 slots, with every pupil in
    // it, also those who registered themselves and carry no class name.
    // Pupils whose records are damaged are left out; those after them move
    // up. A class with no pupil left is not added. Its head is written as
    // every copy writes one (classHeadFor): the blanks an older copy left
    // around the name over there ("# 4B") would show in every list.
    bool appendClass(int f, std::optional<int> l, const QString& name)
    {
        std::array<state::StudentRecord, state::kSlotsPerClass + 1> block;
        int kept = 0;
        const bool allRead = eachSourcePupil(f, [&](int, const state::StudentRecord& there) {
            block[++kept] = there;
            return true;
        });
        if (!allRead)
            return false;
        if (kept == 0)
            return true;
        if (!l) {
            leftOut_ << shownClassName(name);
            return true;
        }
        // The head, and every pupil's class field that names the class, as
        // the program writes a head; a pupil who registered himself keeps
        // his blank one.
        for (int slot = 1; slot <= kept; ++slot)
            if (slot == 1 || !onlyBlanks(block[slot].className))
                block[slot].setClassName(classHeadFor(classNameIn(name)));
        for (int slot = kept + 1; slot <= state::kSlotsPerClass; ++slot)
            block[slot] = freeSlotRecord();
        // The head last: a merge stopped halfway leaves no class behind, and
        // the next run copies the whole block again into the same place.
        for (int slot = state::kSlotsPerClass; slot >= 1; --slot)
            if (!local_.put(recordNumber(*l, slot), block[slot]))
                return false;
        return true;
    }

    // The pupils of source class f into local class l. Who each is here is
    // judged against the class as it was before any of them came: each
    // pupil there is another child, so none is ever taken for one of his
    // classmates whom this merge just added. And against his whole class
    // there, the records left out as damaged or naming nobody among it: such
    // a record of his names may be the child he is or another, so beside it
    // his names alone never make him the pupil of his names here.
    bool mergePupils(int f, int l, const QString& className)
    {
        std::vector<SlotRecord> classThere;
        std::vector<size_t> pupilsThere; // those of classThere the merge takes
        const bool allRead = eachSourceClassRecord(f, [&](int slot, const state::StudentRecord& record, bool pupil) {
            if (pupil)
                pupilsThere.push_back(classThere.size());
            classThere.push_back({slot, record});
            return true;
        });
        ClassSlots before;
        if (!allRead || !before.read(local_, l))
            return false;
        const ClassPupils pupilsHere = std::move(before).pupils();
        const std::vector<SlotRecord> here(pupilsHere.begin(), pupilsHere.end());
        for (const size_t i : pupilsThere)
            if (!mergePupil(l, className, asRead(classThere[i], classThere), here))
                return false;
        return true;
    }

    // Hands each record of source class f that is not a free slot to `take`
    // (its slot there, the record, and whether it is a pupil the merge
    // takes), slot by slot: damaged records and records that name nobody
    // are counted and left out, but still handed over, so that the pupils
    // the merge takes are judged among them. Each carries his names as the
    // merge stores them. False at the first failed read or when `take`
    // returns false.
    // His password field is judged as the bytes hold it, NUL bytes kept, as
    // the field of a pupil here is: a damaged password (passwordDamaged),
    // NUL bytes, control bytes or small letters alike, leaves him out as
    // any other damaged field does. Taken as it is, it would lock him out
    // here too; read as no password, it would let whoever picks his name
    // first set one and take his results.
    template <typename Take> bool eachSourceClassRecord(int f, Take take)
    {
        return eachSourceRecord(f, [&](int slot, const SourceRecord& there) {
            const state::StudentRecord asThere = keepingDamagedPassword(there.record, there.bytes);
            const bool pupil = there.kind != SourceRecord::Nameless && wellFormedPupil(asThere, keys_, slot == 1);
            if (!pupil)
                ++pupilsSkipped_;
            return take(slot, withNamesAsStored(asThere), pupil);
        });
    }

    // Hands each pupil of source class f that the merge takes to `take` (his
    // slot there and the pupil), slot by slot, as eachSourceClassRecord
    // judges them.
    template <typename Take> bool eachSourcePupil(int f, Take take)
    {
        return eachSourceClassRecord(
            f, [&](int slot, const state::StudentRecord& there, bool pupil) { return !pupil || take(slot, there); });
    }

    // The pupil `there` into local class l: merged into the pupil he is
    // among `here`, the class before its merge (whereIsMerged), else into
    // the first free slot; left out and named where pupils of his names,
    // here or in his whole class there, leave a choice that his code does
    // not settle.
    bool mergePupil(int l, const QString& className, const PupilAsRead& there, const std::vector<SlotRecord>& here)
    {
        const Whereabouts where = whereIsMerged(there, here);
        if (where.kind == Whereabouts::CannotTell) {
            namesakesLeftOut_ << mergeNamesakeLine(shownClassName(className), namesInMessage(there.record));
            return true;
        }
        ClassSlots classSlots;
        if (!classSlots.read(local_, l))
            return false;
        if (where.kind == Whereabouts::Found) {
            const state::StudentRecord& now = classSlots.at(where.at.slot);
            const state::StudentRecord both = merged(now, there.record);
            // Nothing better there: nothing to write.
            return both == now || local_.put(recordNumber(l, where.at.slot), both);
        }
        const int freeSlot = classSlots.firstFree();
        if (freeSlot == 0) {
            const QString name = shownClassName(className);
            if (!tooFull_.contains(name))
                tooFull_ << name;
            return true;
        }
        // Every pupil the merge stores carries the class name, as slot 1 does.
        state::StudentRecord stored = there.record;
        stored.setClassName(className);
        return local_.put(recordNumber(l, freeSlot), stored);
    }

    StudentFile& local_;
    MergeSourceReader& source_;
    const AnswerKeys& keys_;
    QStringList leftOut_;
    QStringList tooFull_;
    QStringList namesakesLeftOut_;
    int pupilsSkipped_ = 0;
    int classesSkipped_ = 0;
};

void reportLeftOut(const Merger& merger)
{
    if (merger.pupilsSkipped() > 0 || merger.classesSkipped() > 0)
        tell(mergeSkippedText(merger.pupilsSkipped(), merger.classesSkipped()));
    if (!merger.namesakesLeftOut().isEmpty())
        tell(mergeNamesakesLeftOutText(merger.namesakesLeftOut()));
    for (const QString& name : merger.classesTooFull())
        tell(mergeClassFullText(name));
    if (!merger.classesLeftOut().isEmpty())
        tell(mergeClassesLeftOutText(merger.classesLeftOut()));
}

// A source that cannot be read is the administrator's to mend: the box shows
// its path as text that can be copied.
constexpr int kUnreadableStyle
    = platform::MsgBox::OkOnly | platform::MsgBox::Critical | platform::MsgBox::SelectableText;

// Any other message that names the folder lets its path be copied as well.
constexpr int kNamesFolderStyle = platform::MsgBox::OkOnly | platform::MsgBox::SelectableText;

// The end of every merge that reached the file: the class table read again.
// Classes merged into an empty file make it a file with student data.
void reloadClassTable() { LoadClassTable(); }

} // namespace

bool MergeSourceFile::open(const QString& path)
{
    off_t size = 0;
    if (file_.openReadOnly(path) != platform::FileStatus::Ok || file_.length(&size) != platform::FileStatus::Ok)
        return false;
    size_ = size;
    return true;
}

qint64 MergeSourceFile::byteSize() const { return file_.isOpen() ? size_ : -1; }

bool MergeSourceFile::read(int n, QByteArray* bytes, bool* whole)
{
    return file_.read(n, bytes, whole) == platform::FileStatus::Ok;
}

void MergeSourceFile::close() { file_.close(); }

state::StudentRecord merged(state::StudentRecord here, const state::StudentRecord& there)
{
    // He keeps what is his here: his names as written here, where a teacher
    // may have corrected their capitals, and the code he logs in with here,
    // though he chose another over there. Where he has none here, or one
    // nobody can type (passwordDamaged), the code from there lets him log in
    // with it; a damaged code from there never comes.
    if (!hasPassword(here) && hasPassword(there))
        here.setPassword(there.password);
    for (const state::QuizTopic topic : state::allQuizTopics())
        if (LessonResult::parse(here.lessonResult[topic]).grade()
            < LessonResult::parse(there.lessonResult[topic]).grade())
            here.setLessonResult(topic, there.lessonResult[topic]);
    return here;
}

MergeResult mergeFrom(MergeSourceReader& source, const AnswerKeys& keys, const QString& folder)
{
    // A record cut off at the end is a short read: nothing is merged.
    const qint64 size = source.byteSize();
    if (size >= 0 && size % platform::kRecordBytes != 0) {
        source.close();
        tell(mergeErrorText(folder), kNamesFolderStyle);
        reloadClassTable();
        return MergeResult::NotStarted;
    }
    QByteArray first;
    bool whole = false;
    if (!source.read(1, &first, &whole) || !whole || !isClassHead(decodeRecord(first).className)) {
        source.close();
        tell(mergeSourceNoClassText());
        reloadClassTable();
        return MergeResult::NotStarted;
    }
    StudentFile local = OpenStudentFile(StudentFile::Access::Whole, 0, StudentFile::Failures::LeftToCaller);
    if (local.status() == FileResult::Cancelled) {
        source.close();
        return MergeResult::NotStarted;
    }
    Merger merger(local, source, keys);
    // One change: a merge stopped anywhere is undone whole.
    local.beginChange({{1, platform::RecordFile::kMaxRecordNumber}});
    bool done = local && merger.run();
    if (!done)
        local.abandon(); // a source that fails stops the merge as well
    done = local.close() && done; // after a failed read or write the file is closed already
    source.close();
    if (done)
        reportLeftOut(merger);
    else
        tell(mergeStoppedText(folder), kNamesFolderStyle);
    reloadClassTable();
    return done ? MergeResult::Merged : MergeResult::Stopped;
}

MergeResult RunMerge(const AnswerKeys& keys, const MergeSeams& seams)
{
    const platform::MergeSourcePlace place = platform::locateMergeSource(seams);
    if (place.kind == platform::MergeSourcePlace::Cancelled)
        return MergeResult::NotStarted;

    const auto notStarted = [](const QString& text, int style = platform::MsgBox::OkOnly) {
        tell(text, style);
        reloadClassTable();
        return MergeResult::NotStarted;
    };
    if (place.kind == platform::MergeSourcePlace::NoneFound)
        return notStarted(mergeNotFoundText());
    // A folder or file that is there but cannot be read (no rights, links
    // that lead back to themselves, a folder under the file's name, a read
    // error) is named with its cause: the teacher is not told it is missing.
    // Only a folder that is not there is a drive without a disk.
    const auto unreadableFolder = [&](SourceCause cause) {
        return notStarted(mergeFolderUnreadableText(place.folder, cause), kUnreadableStyle);
    };
    const auto unreadableFile = [&](const QString& path, SourceCause cause) {
        return notStarted(mergeFileUnreadableText(path, cause), kUnreadableStyle);
    };
    using platform::PathCause;
    const platform::PathKind folder = platform::probePath(place.folder);
    if (folder.kind == platform::PathKind::Failed)
        return folder.cause == PathCause::Missing ? notStarted(mergeErrorText(place.folder), kNamesFolderStyle)
                                                  : unreadableFolder(sourceCauseOf(folder.cause));
    if (folder.kind != platform::PathKind::Folder)
        return unreadableFolder(SourceCause::NotAFolder);
    const QString path = place.filePath();
    const platform::PathKind file = platform::probePath(path);
    if (file.kind == platform::PathKind::Failed) {
        if (file.cause == PathCause::Missing)
            return notStarted(mergeNotFoundText());
        // A folder this account may not search hides whether the file is
        // there: it is the folder that cannot be read.
        return file.cause == PathCause::NoAccess ? unreadableFolder(SourceCause::NoAccess)
                                                 : unreadableFile(path, sourceCauseOf(file.cause));
    }
    if (file.kind != platform::PathKind::File)
        return unreadableFile(path, SourceCause::NotAFile);
    if (platform::isSameFile(path, studentFilePath()))
        return notStarted(mergeOwnFileText());
    MergeSourceFile source;
    if (!source.open(path)) {
        if (source.openCause() == PathCause::Missing)
            return notStarted(mergeNotFoundText()); // gone since it was found
        return unreadableFile(path, sourceCauseOf(source.openCause()));
    }
    // Checked again on the open file, in case the name changed in between.
    const platform::FileIdentity sourceId = source.identity();
    if (!sourceId.valid || sourceId == platform::fileIdentity(studentFilePath())) {
        source.close();
        return sourceId.valid ? notStarted(mergeOwnFileText())
                              : notStarted(mergeErrorText(place.folder), kNamesFolderStyle);
    }
    if (seams.workingLine)
        seams.workingLine(mergeWorkingText());
    const MergeResult result = mergeFrom(source, keys, place.folder);
    if (seams.workingLine)
        seams.workingLine(QString());
    return result;
}

} // namespace records
