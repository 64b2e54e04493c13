#pragma once
// "Samenvoegen Bestanden": the student file of another computer is merged into
// the local one. Classes are matched by their name as every class name is
// compared (findClass, records/class_head.h), pupils by their names as every
// pupil's names are compared (samePupil, records/pupil_identity.h) and, among
// pupils of the same names, those over there whose records are damaged
// included, by their code (whereIsMerged), and stored as every entry stores
// them; a pupil in both files keeps, per lesson, the result with the higher
// grade. Classes and pupils that exist only in the other file are added.
//
// The whole merge runs under the local file's whole-file lock as one change:
// other copies never see half a merge, and a merge that stops at an error, or
// with the computer, is undone whole. Running it again does the work.
//
// mergeFrom and RunMerge tell the user themselves: the merge's reports (what
// was left out, why it did not start or stopped) and the student file's own
// retry question.
#include "platform/merge_source.h"
#include "platform/record_file.h"
#include "records/record_validity.h"
#include "state/student_record.h"

#include <QByteArray>
#include <QString>

#include <functional>

namespace records {

// Records of the other computer's student file, as bytes: the merge itself
// judges what each holds.
class MergeSourceReader {
public:
    virtual ~MergeSourceReader() = default;
    // The bytes of record n (platform::kRecordBytes), the part beyond the
    // end of the file as NUL bytes; *whole tells whether all of them are in
    // the file. False when it cannot be read.
    virtual bool read(int n, QByteArray* bytes, bool* whole) = 0;
    virtual void close() = 0;
    // The size in bytes, or -1 when it is not known.
    virtual qint64 byteSize() const { return -1; }
};

// The other computer's file, opened read-only: never created, never written.
class MergeSourceFile : public MergeSourceReader {
public:
    // False when the file cannot be opened or is not a regular file.
    bool open(const QString& path);
    bool read(int n, QByteArray* bytes, bool* whole) override;
    void close() override;
    qint64 byteSize() const override;
    platform::FileIdentity identity() const { return file_.identity(); }
    // Why open() failed.
    platform::PathCause openCause() const { return file_.lastCause(); }

private:
    platform::RecordFile file_;
    qint64 size_ = -1; // the open file's size
};

// The other computer's pupil `there` merged into the same pupil `here`: per
// lesson the result with the higher grade, and the password there only
// where `here` has none he can log in with and the one there is not damaged
// (passwordDamaged, the one meaning of a damaged password, which the login,
// the teacher's damage notice and "Code =" share). So a pupil whose password
// here is damaged, NUL bytes, control bytes or small letters alike, takes
// the password he has there, and keeps his damaged one where he has none
// there; nothing about a damaged password here stops the merge or asks the
// teacher anything. His names and his code here, and the class name, stay:
// the other pupil may come from another slot of its class. `there` is a
// well-formed pupil (wellFormedPupil): the merge checks every record it reads
// before it takes anything of it, so a pupil there whose password is damaged
// never gets here.
state::StudentRecord merged(state::StudentRecord here, const state::StudentRecord& there);

enum class MergeResult {
    Merged, // done; left-out classes or pupils were reported
    NotStarted, // cancelled, not found or refused: the local file is untouched
    Stopped, // an error stopped it; the local file is as it was before
};

// The merge itself from an open source: takes the whole-file lock (the retry
// question when another copy holds it; Cancel: not started), merges, closes
// both files, reports and reads the class table again. A source that is no
// whole number of records, or does not start with a class, is refused before
// anything is written. Only what this program could have written is merged,
// its results judged against `keys`: a pupil with any other field, or with
// one name and not the other (wellFormedPupil), is left out whole, and so is
// a record that names nobody (namelessRecord). A class is known by its head:
// one whose name is not valid, or whose head is lost, is left out with all
// its pupils; one whose first slot holds a pupil whose record is damaged,
// or a record that names nobody, comes with its other pupils, the first of
// them in slot 1, or not at all when it has none. The pupils and the
// classes left out are counted apart in one message. A pupil is joined to
// the pupil of this class that he is (whereIsMerged,
// records/pupil_identity.h), judged against his whole class there, the
// records left out as damaged or naming nobody among it: such a record of
// his names may be he or another child. Where pupils of his names here or
// there, damaged or not, leave a choice that his code does not settle, he
// is left out and named, class and names, in a message of its own: joined
// to the first of them he might give another child his code and grades. A
// pupil there whose password field is damaged (passwordDamaged, its NUL
// bytes read as they are) is left out and counted as a pupil with any other
// damaged field is, whether or not he is here.
// The error messages name `folder`, the place the source was found, when it
// is given.
MergeResult mergeFrom(MergeSourceReader& source, const AnswerKeys& keys, const QString& folder = {});

struct MergeSeams : platform::MergeSourceSeams {
    // Shows the working line while the merge runs; "" blanks it again.
    std::function<void(const QString&)> workingLine;
};

// The teacher menu's "Samenvoegen Bestanden": finds the source, checks it,
// merges and returns when everything has been reported. The screen redraws
// itself afterwards. `keys` are the quizzes' answer keys.
MergeResult RunMerge(const AnswerKeys& keys, const MergeSeams& seams = {});

} // namespace records
