#pragma once
// The rollback journal that makes a change of several records of a
// RecordFile all or nothing, across crashes and across computers.
//
// Under the exclusive whole-file lock, before the first record of the change
// is written, the journal beside the file receives the file's length and the
// old bytes of every record the change may write, with a checksum and a mark
// that it is complete, and is flushed with its folder. Then the records are
// written. Removing the journal is the commit.
//
// A journal that anyone finds while holding a whole-file lock of the file was
// left by a writer that stopped before its commit (its exclusive lock would
// have kept the finder out otherwise): it is hot. Played back under the
// exclusive lock, it puts the old bytes back and cuts the file to its old
// length. A journal without its mark or with a wrong checksum was never
// followed by a record write (the records come only after the journal is on
// the disk whole), so it is only removed.
//
// The journal is a regular file, created and opened without following a
// link; anything else under its name is refused. It gets the file's read and
// write bits and group, so every account that may use the file may play it
// back.
#include "platform/record_file.h"

#include <QByteArray>
#include <QString>

#include <utility>
#include <vector>

namespace platform {

// Records first to last, both included.
struct RecordRange {
    int first = 0;
    int last = 0;
};

class RecordJournal {
public:
    explicit RecordJournal(QString path);
    ~RecordJournal(); // closes the journal; never removes it
    RecordJournal(const RecordJournal&) = delete;
    RecordJournal& operator=(const RecordJournal&) = delete;

    enum class Found {
        Nothing, // no file of that name
        Journal, // a regular file: a journal to settle
        Unusable, // a link, a folder, a pipe or a device, or the name cannot be looked up
    };
    Found look();

    // Saves the old bytes of the records in `ranges` and the file's length,
    // then flushes the journal and its folder. A record wholly beyond the end
    // of the file needs no bytes: cutting the file back restores it. `file`
    // holds the exclusive whole-file lock. On a failure the journal is
    // removed again; should a crash keep it, playing it back changes
    // nothing, as no record was written yet.
    FileStatus begin(RecordFile& file, const std::vector<RecordRange>& ranges);
    bool active() const { return active_; }

    // Removes the journal and flushes its folder: the change stands.
    FileStatus commit();
    // The change undone: old bytes back, the file cut back to its old length
    // and flushed, the journal removed. On a failure the journal stays hot,
    // for the next open to play back.
    FileStatus rollBack(RecordFile& file);

    // Settles whatever journal lies at the name, for `file` held under the
    // exclusive whole-file lock: a complete one is played back, any other
    // removed.
    FileStatus recover(RecordFile& file);

    // What went wrong last, for a developer, and why (Other when no error
    // of the system applies); the user sees the caller's text.
    QString lastError() const { return error_; }
    PathCause lastCause() const { return causeOfError(errno_); }

private:
    struct Saved {
        off_t length = 0;
        std::vector<std::pair<int, QByteArray>> records;
    };
    static QByteArray encode(const Saved& saved);
    static bool decode(const QByteArray& bytes, Saved* saved);
    int create(const QByteArray& journal, const FileShare& share);
    FileStatus playBack(RecordFile& file, const Saved& saved);
    FileStatus remove();
    FileStatus readJournal(QByteArray* bytes);
    bool syncFolder();
    FileStatus fail(const char* what, int err);
    FileStatus failFrom(RecordFile& file);

    QString path_;
    Saved saved_;
    bool active_ = false;
    QString error_;
    int errno_ = 0;
};

} // namespace platform
