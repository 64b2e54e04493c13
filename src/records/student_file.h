#pragma once
// The student file mechdata.dat as the screens use it. Every operation opens
// the file, takes the locks it needs, reads and writes, and closes it before
// it returns; no lock is held across a message box or user input: every
// box of the file's own comes after the file is closed (a change cut short
// undone first), so no other computer ever waits on a person.
//
// Opening waits a moment for a lock another copy holds; when it stays taken
// the user is asked "Bestand wordt door een ander gebruikt!" / "Nog eens
// proberen?". Cancel abandons the operation: nothing is read or written and no
// further message follows. A lock taken later in the session (a record read,
// the record a change of one pupil holds instead) that stays taken is asked
// the same way, after the file is let go and what was not committed undone;
// OK then runs the step again from its open (runInStudentFile). Any other
// failure (no right to write, disk full, a read error) shows one message and
// stops the operation the same way. The caller only has to stop when a call
// reports it did not succeed.
//
// The locks (docs/student-file.md): a reader holds the whole-file lock
// shared and locks the records it reads, shared, for the moment of each
// read. A change of one pupil's record holds the whole-file lock shared, so
// no delete or move can come between the search for him and the write, and
// his record exclusively; a pupil added holds his class's block of 30
// records exclusively instead. Pupils of one class store their grades side
// by side. A change of the whole file (classes or pupils added, deleted or
// moved, a merge) holds the whole-file lock exclusively; it announces itself
// first (the pending byte), so readers of this version that come after it
// wait for it rather than keep it out, for the first quarter of its wait at
// most (RecordFile::lockWholeFile). The shared locks of the records a
// reader reads are kept for older copies that share the file: the versions
// before the previous one write one record under its own lock and the
// whole-file lock shared, as a change of one pupil here does.
//
// A change that writes several records (Access::Whole with beginChange) is
// all or nothing: the old bytes go into the journal mechdata.jnl first, and a
// change that a crash, a full disk or a failure cut short is undone whole,
// by this program at once or by the next open of any copy. Every open settles
// such a journal before it reads or writes, so no copy ever trusts or writes
// into a change that another left half done.
//
// Do not open the file a second time while one StudentFile is open: each open
// holds its own locks, and the second would wait for the first.
//
// The only messages shown here are the file's own: the retry question, the
// failure message and the start's message of a file it may not write; every
// other outcome is told by the screen that asked.
#include "platform/record_journal.h"
#include "records/class_table.h"
#include "records/pupil_names.h"
#include "state/student_record.h"

#include <QString>

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace records {

enum class FileResult { Ok, Cancelled, Failed };

class StudentFile {
public:
    // Who tells the user about a failure: the file itself with its own
    // message, or the caller, which has a message of its own for it.
    enum class Failures { Reported, LeftToCaller };

    enum class Access {
        Read, // reads only; each record read is consistent
        // A change of one pupil's record (a grade, his names, his code): the
        // record he stood in when last read is held exclusively from the
        // open, and his class's block is read without the other records'
        // locks. A lock over them would wait for other copies while this
        // one holds his record, and two such copies would wait for each
        // other; so a classmate's record another copy writes at that very
        // moment may be read half written. That can only turn a found into
        // a refusal: the record written is always the one held, read whole
        // under its lock, and a classmate read half written is judged
        // either as no pupil of his, or as one more that may be he, which
        // leaves a choice the rule refuses, or is held in turn and judged
        // again read whole. Should he stand elsewhere in the block now (a
        // delete before him moved him up), hold() takes the record he
        // stands in instead, and the session reads and judges it again
        // before it writes it.
        OneRecord,
        // A pupil added to a free slot: his class's block of 30 records held
        // exclusively from the open, so copies adding at once take different
        // slots.
        ClassBlock,
        Whole, // every record: adding, deleting or moving pupils or classes
    };

    StudentFile(StudentFile&&) noexcept;
    // Never assigned: the file it held would go without its change settled.
    StudentFile& operator=(StudentFile&&) = delete;
    ~StudentFile(); // closes without a message when the caller did not

    FileResult status() const { return status_; }
    explicit operator bool() const { return status_ == FileResult::Ok; }
    // Whether a lock inside the session stayed taken and the user answered
    // the retry question with OK: the session is closed, and the step that
    // opened it runs again from its open.
    bool triesAgain() const { return triesAgain_; }
    // Whether mechdata.dat was there before this open (opening creates it).
    bool existedBefore() const { return existedBefore_; }

    // Record n into *record; a record not wholly in the file (beyond its end,
    // or cut short by it) is a free slot, so a class block cut short reads as
    // one with free slots, and put() writes such a slot whole.
    // A one-record or class-block session reads its class's block as its
    // access says, any other record under a shared lock for the moment of
    // the read; it writes one record of that block.
    // False after the failure message (or when the file already failed).
    bool get(int n, state::StudentRecord* record);
    // Records first to last into *records, as get() reads each, but in one
    // read: a reader takes one shared lock over them for the moment of it.
    bool getRange(int first, int last, std::vector<state::StudentRecord>* records);
    // For a reader that goes through the whole file: records 1 to
    // lastRecord read at once, under one lock, and each later get() or
    // getRange() of this session within them answered from what was read
    // (records beyond the file's end as free slots, as always). Read
    // sessions only. The next session reads again.
    bool readAhead(int lastRecord);
    // The number of records wholly or partly in the file; false after the
    // failure message.
    bool recordCount(int* count);
    // All sixteen fields of record to record n.
    bool put(int n, const state::StudentRecord& record);
    // Releases the locks and closes, committing a change; false after the
    // failure message.
    bool close();
    // Closes without a message, undoing a change not yet committed, for an
    // operation that stops for a cause of its own.
    void abandon();

    // Starts a change of several records in a whole-file session: from now
    // on it writes the records of `ranges` only. Their old bytes go into the
    // journal before the first of them is written; close() commits the
    // change, and a failure, or a session dropped without close(), undoes it
    // whole. Without a change a session writes one record at most.
    void beginChange(std::vector<platform::RecordRange> ranges);

    // A one-record session: holds record n of its block instead of the one
    // it holds, exclusively, letting that one go first; the only record it
    // may write. False when it is no such session, or after the failure
    // message.
    bool hold(int n);
    bool holds(int n) const { return n == held_; }

private:
    friend StudentFile OpenStudentFile(Access, int, Failures);
    StudentFile();
    bool fail();
    bool busy();
    bool failLock(platform::FileStatus status);
    void undoAndClose();
    bool failJournal();
    void closeToTell();
    bool inBlock(int n) const { return n >= blockFirst_ && n <= blockLast_; }
    bool mayTouch(int n, bool writing);
    bool mayWrite(int n);
    void cutBackToWholeRecords();
    bool readRaw(int first, int last, QByteArray* bytes, int* wholeRecords);

    std::unique_ptr<platform::RecordFile> file_;
    std::unique_ptr<platform::RecordJournal> journal_; // written with a change's first record
    std::vector<platform::RecordRange> change_;
    QByteArray ahead_; // readAhead()'s bytes of records 1 to aheadEnd_
    int aheadEnd_ = 0;
    int aheadWhole_ = 0; // how many of them are wholly in the file
    bool inChange_ = false;
    FileResult status_ = FileResult::Failed;
    Access access_ = Access::Read;
    Failures failures_ = Failures::Reported;
    int blockFirst_ = 0; // the class block a one-record or class-block session reads without locks
    int blockLast_ = -1;
    int held_ = 0; // the record a one-record session holds
    int writesOutsideChange_ = 0;
    bool existedBefore_ = false;
    bool triesAgain_ = false;
    QString path_;
};

// For measuring only (the benchmark compares a change with and without its
// journal): while one lives, changes of several records are written without
// the journal, as they were before it existed, and are no longer all or
// nothing. The program never makes one.
class WithoutJournalForMeasuring {
public:
    WithoutJournalForMeasuring();
    ~WithoutJournalForMeasuring();
    WithoutJournalForMeasuring(const WithoutJournalForMeasuring&) = delete;
    WithoutJournalForMeasuring& operator=(const WithoutJournalForMeasuring&) = delete;
};

// Opens the student file in the Data folder for one operation, guarded by the
// retry question. For Access::OneRecord, lockedAt names the record the
// session holds; for Access::ClassBlock, the class whose block it holds.
// With Failures::LeftToCaller a failure shows no message (the retry question
// for a busy file still comes); the caller reports it.
StudentFile OpenStudentFile(StudentFile::Access access = StudentFile::Access::Read, int lockedAt = 0,
    StudentFile::Failures failures = StudentFile::Failures::Reported);

// One step on the student file: `step` gets the file opened as
// OpenStudentFile opens it, reads and writes what it needs and returns its
// outcome, which is returned here. When a lock inside the session stays
// taken and the user answers the retry question with OK, the step runs
// again from its open, reading the file as it is then; after Cancel the
// step sees its file Cancelled, with nothing written. Every step whose
// session takes a lock after its open (a reader, a change of one pupil, a
// pupil added) runs so.
template <typename Step>
auto runInStudentFile(StudentFile::Access access, int lockedAt, StudentFile::Failures failures, Step step)
{
    for (;;) {
        StudentFile file = OpenStudentFile(access, lockedAt, failures);
        auto outcome = step(file);
        if (!file.triesAgain())
            return outcome;
    }
}

// The start's check that this account may write the student file, when it
// is there: every account that shares it must, or a pupil's first result
// would be lost. A file it may not write is named with the cause and what the
// administrator must do, and false asks the caller to end the program.
bool checkStudentFileWritable();

// The classes of an open student file, by the class table's rule
// (records/class_table.h): block k is class k when its first record's class
// field is a head (isClassHead, records/class_head.h); a block without one
// is a damaged class when it holds a pupil or a later block holds a class,
// and the table ends after the last such block, at most 25.
// Only the blocks of damaged classes are read beyond their head.
bool readFileClasses(StudentFile& file, ClassTable* classes);

// Reads the class table (classCount, classNames) from the heads of the class
// blocks, at most 25, damaged classes included. A missing file is created empty; a file without classes
// calls SetNoStudentData, one with classes ends the "no student data" state
// and tells the hook. After Cancel or a failure the class table is as it
// was.
FileResult LoadClassTable();
// The classes as the file holds them now, read as LoadClassTable reads them,
// in one read, but not made the class table: for a question that must go by
// the file as it is while a screen still shows the table it has. After
// Cancel or a failure *classes is empty.
FileResult readClassTable(ClassTable* classes);
// The same for classes read from the file by another whole read (the teacher
// menu's, which also looks for damage): they become the class table.
void adoptClassTable(const ClassTable& classes);

// No student data: noStudentData = 1, the pupil logged out, and the login
// screen's result and management buttons are disabled through the hook it
// installs;
// the hook enables them again when a later load finds classes.
void SetNoStudentData();
void setNoStudentDataHook(std::function<void(bool noStudentData)> enableButtons);

struct AddResult {
    enum Kind {
        Added, // stored in classNumber, slot
        Cancelled, // the retry question was cancelled
        Failed, // the failure message was shown
        ClassFull, // no free slot up to the last slot allowed; nothing written
        ClassExists, // a class of that name is there already; nothing written
        TooManyClasses, // no room for another class; nothing written
        ClassChanged, // the class is no longer where it was; nothing written
    } kind
        = Failed;
    int classNumber = 0;
    int slot = 0;
};

// The class field of a pupil's record beyond slot 1: the teacher and the
// merge write the class's "#" name in it, a pupil registering himself leaves
// it blank. Slot 1 always carries the class name.
enum class ClassField { Blank, ClassName };

// Adds a class with its first pupil in slot 1 and free slots 2 to 30, under
// the whole-file lock, where placeForNewClass (records/class_table.h) puts
// it. No pupil is ever written over, and damaged classes count towards the
// 25. className comes without its "#"; a class of the same name
// (findClass, records/class_head.h) is refused. On success, and when it is
// refused for its name or for want of room, the class table holds every
// class then in the file (the screen that typed the class goes on from it)
// and noStudentData is cleared. It tells the user nothing of its own but
// the file's messages.
AddResult addClass(const QString& className, const PupilNames& firstPupil);

// Why a class named `className` (without its "#") cannot be added to
// `classes`: ClassExists when a class of that name is there (findClass),
// TooManyClasses when there is no place for it (placeForNewClass); none when
// it can be added. addClass asks it of the file under its lock, the screens
// of the file as read when the name is entered, so that both always agree.
std::optional<AddResult::Kind> refusedNewClass(const ClassTable& classes, const QString& className);

} // namespace records
