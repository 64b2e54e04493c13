#pragma once
// A program folder with an empty Data folder, the student file written from
// records, and a second open of the file to play another copy of the program.
#include "content/question_bank.h"
#include "platform/record_file.h"
#include "records/data_folder.h"
#include "records/listed_row.h"
#include "records/record_codec.h"
#include "support/fakes.h"
#include "support/privileges.h"

#include <QByteArray>
#include <QDir>
#include <QFile>

#include <chrono>
#include <functional>
#include <initializer_list>
#include <vector>

namespace records_testing {

// A pupil's record with the names as given, everything else blank.
inline state::StudentRecord pupil(const QString& first, const QString& last, const QString& className = {})
{
    state::StudentRecord r = records::freeSlotRecord();
    r.setClassName(className);
    r.setFirstName(first);
    r.setLastName(last);
    return r;
}

// The quizzes' answer keys, as the teacher menu passes them to the merge.
inline records::AnswerKeys quizKeys() { return content::answerKeys(); }

// A lesson result of `topic` as the quiz writes it for `right` right answers
// (0 to 10): the right ones first (or last), each wrong one the next letter of
// the key in lower case, then a blank and the grade, at least 1.
inline QString result(int topic, int right, bool rightLast = false)
{
    const QStringView key = content::answerKey(topic);
    QString answers;
    for (int i = 0; i < 10; ++i) {
        const bool isRight = rightLast ? i >= 10 - right : i < right;
        const QChar wrong = QChar(u'a' + (key[i].unicode() - u'A' + 1) % 3);
        answers += isRight ? key[i] : wrong;
    }
    return answers + u' ' + QString::number(right == 0 ? 1 : right);
}

// A whole class block, as every test that needs one builds it: the pupils
// from slot 1 on, the class name in slot 1 and each later pupil's class
// field as given (blank, as a pupil registering himself leaves it, or the
// class name, as the teacher and the merge write it), then free slots up to
// 30. A class without pupils keeps its name in its free slot 1.
inline QByteArray classBlock(const QString& className, const std::vector<state::StudentRecord>& pupils)
{
    QByteArray bytes;
    for (int slot = 1; slot <= state::kSlotsPerClass; ++slot) {
        state::StudentRecord r = slot <= int(pupils.size()) ? pupils[size_t(slot - 1)] : records::freeSlotRecord();
        if (slot == 1)
            r.setClassName(className);
        bytes += records::encodeRecord(r);
    }
    return bytes;
}

// The same with pupils of these first names, all named Jansen, nothing
// else filled in.
inline QByteArray classBlock(const QString& className, std::initializer_list<QString> firstNames)
{
    std::vector<state::StudentRecord> pupils;
    for (const QString& first : firstNames)
        pupils.push_back(pupil(first, QStringLiteral("Jansen")));
    return classBlock(className, pupils);
}

// The pupils with the class name in their class field, as the teacher and
// the merge write it.
inline std::vector<state::StudentRecord> carryingClassName(
    std::vector<state::StudentRecord> pupils, const QString& className)
{
    for (state::StudentRecord& r : pupils)
        r.setClassName(className);
    return pupils;
}

using testing_support::runWithoutPrivileges;

// Boxes as scripted, and at each box, while it stands, whether another copy
// could have the student file: `fileFree` asks it. With `passOn` the boxes
// are those of that scripted service, which answers and keeps them.
class FileWatchingDialogs : public testing_support::ScriptedDialogs {
public:
    explicit FileWatchingDialogs(std::function<bool()> fileFree, ScriptedDialogs* passOn = nullptr)
        : fileFree_(std::move(fileFree))
        , passOn_(passOn)
    {
    }
    int msgBox(const QString& text, int style, const QString& title, const QRect& keepClear) override
    {
        freeAtBox.push_back(fileFree_());
        return passOn_ ? passOn_->msgBox(text, style, title, keepClear)
                       : ScriptedDialogs::msgBox(text, style, title, keepClear);
    }
    std::optional<QString> inputBox(const QString& prompt, const QString& title, const QString& defaultText) override
    {
        freeAtBox.push_back(fileFree_());
        return passOn_ ? passOn_->inputBox(prompt, title, defaultText)
                       : ScriptedDialogs::inputBox(prompt, title, defaultText);
    }
    std::vector<bool> freeAtBox; // one per box, in order

private:
    std::function<bool()> fileFree_;
    ScriptedDialogs* passOn_;
};

class RecordsTest : public testing_support::AppTest {
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        // Never let a developer's own setting send the tests to a real folder.
        savedDataVariable_ = qgetenv("KORVANEX_DATA");
        qunsetenv("KORVANEX_DATA");
        ASSERT_TRUE(QDir().mkpath(dataFolder()));
        platform::RecordFile::setLockWaitForTesting(std::chrono::milliseconds(50));
    }
    void TearDown() override
    {
        platform::RecordFile::setLockWaitForTesting(std::chrono::milliseconds(0));
        if (!savedDataVariable_.isEmpty())
            qputenv("KORVANEX_DATA", savedDataVariable_);
        AppTest::TearDown();
    }

    QString studentFile() const { return QDir(dataFolder()).filePath(QStringLiteral("mechdata.dat")); }

    void writeStudentFile(const QByteArray& bytes) const
    {
        QFile f(studentFile());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(f.write(bytes), bytes.size());
    }
    QByteArray studentFileBytes() const
    {
        QFile f(studentFile());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    state::StudentRecord recordAt(int n) const { return recordIn(studentFileBytes(), n); }
    static state::StudentRecord recordIn(const QByteArray& file, int n)
    {
        return records::decodeRecord(file.mid(int(records::recordByteOffset(n)), platform::kRecordBytes));
    }

    // The pupil in `slot` of class `classNumber` (its head's class field
    // `head`) as a list shows him after reading the file as it is: with his
    // class. The file is read once for the whole class.
    records::ListedPupil listedNow(int classNumber, const QString& head, int slot) const
    {
        const QByteArray file = studentFileBytes();
        std::vector<state::SlotRecord> pupils;
        for (int s = 1; s <= state::kSlotsPerClass; ++s)
            if (const state::StudentRecord r = recordIn(file, records::recordNumber(classNumber, s));
                !records::isFreeSlot(r))
                pupils.push_back({s, r});
        return {{classNumber, head},
            records::asRead({slot, recordIn(file, records::recordNumber(classNumber, slot))}, pupils)};
    }

    // Whether another copy could have the whole student file now, at once:
    // its exclusive whole-file lock and every record's, taken within the
    // short wait the tests set and let go again.
    bool fileFreeForOthers() const
    {
        using Kind = platform::RecordFile::LockKind;
        platform::RecordFile other;
        return other.open(studentFile()) == platform::FileStatus::Ok
            && other.lockWholeFile(Kind::Exclusive) == platform::FileStatus::Ok
            && other.lockRecords(1, platform::RecordFile::kMaxRecordNumber, Kind::Exclusive) == platform::FileStatus::Ok;
    }

    // Another copy of the program: its own open of the student file.
    platform::RecordFile& otherCopy()
    {
        if (!other_.isOpen()) {
            EXPECT_EQ(other_.open(studentFile()), platform::FileStatus::Ok);
        }
        return other_;
    }

private:
    QByteArray savedDataVariable_;
    platform::RecordFile other_;
};

} // namespace records_testing
