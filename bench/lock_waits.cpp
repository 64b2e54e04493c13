// What the student file's locks make a lab wait for, measured on one full
// student file (25 classes of 30) in a temporary Data folder, with every
// other computer a process of its own, forked from this one:
//
// - a quiz grade of this version (records::changeListedPupil: the whole file
//   shared, the pupil's record exclusive) and one of the older versions'
//   record-lock write (its class read outside the lock, then his record
//   written under its own lock and the whole file shared), in turns, to
//   pupils of classes 1 to 5, while six readers of this version and six of
//   an older one read all the time (the class list, as the login screen and
//   the teacher menu read the whole file, and a class), and again while
//   three copies also store grades of the other classes: the median, p99
//   and longest wait of each, and the retry questions (a lock that stayed
//   taken for the whole second);
// - the same grade of this version and the previous version's grade (the
//   whole file exclusive, without the pending byte) in turns, while twelve
//   readers of this version read all the time;
// - "Wis!" (a whole-file writer) of a pupil in the middle of a class while
//   twelve readers of this version read all the time, and while twelve
//   readers of an older version do, who do not know the pending byte;
// - a reader of this version that reads class 1 without pause while four
//   readers of an older version do the same and keep a "Wis!" of this
//   version out, whose teacher answers the retry question after 0.7 s, or
//   at once: what the reader waits, and its retry questions;
// - that teacher's "Wis!", pressed over and over for two minutes while the
//   four older readers and two of this version read, the retry question
//   answered after 0.7 s: the "Wis!" done, the retry questions he is asked
//   for each, and how long each takes to be done;
// - a grade, a rename and "Wis!" alone: what each holds, and how long;
// - 30 pupils of one class who store their grades at the same moment: what
//   the last of them waits;
//
// the last two on a local disk and with a network folder's round trip of
// 5 ms before every call on the file (platform::FileCallDelayForMeasuring).
#include "lock_waits.h"

#include "bench_support.h"
#include "student_data.h"

#include "platform/record_file.h"
#include "records/class_blocks.h"
#include "records/class_table.h"
#include "records/listed_row.h"
#include "records/record_codec.h"
#include "records/records_texts.h"
#include "records/student_file.h"
#include "support/older_copy.h"

#include <QCoreApplication>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <optional>
#include <random>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace bench {

namespace {

using state::StudentRecord;

constexpr auto kNetworkCall = std::chrono::milliseconds(5);
constexpr double kP99Target = 1.5; // against the previous version's record-lock write

// The file as the benchmark wrote it: each pupil as a screen showed him.
class FullFile {
public:
    explicit FullFile(QByteArray bytes)
        : bytes_(std::move(bytes))
    {
    }
    StudentRecord at(int classNumber, int slot) const
    {
        return records::decodeRecord(records::partOf(
            bytes_, records::recordByteOffset(records::recordNumber(classNumber, slot)), platform::kRecordBytes));
    }
    records::ListedClass listedClass(int classNumber) const { return {classNumber, at(classNumber, 1).className}; }
    records::ListedPupil pupil(int classNumber, int slot) const { return listedPupilIn(bytes_, classNumber, slot); }

private:
    QByteArray bytes_;
};

// The user of a measured copy: he answers the retry question with OK, as a
// pupil tries again, after `answerAfter`, and it is counted; every other box
// as QuietDialogs.
class CountingDialogs : public QuietDialogs {
public:
    int msgBox(const QString& text, int style, const QString& title, const QRect& keepClear) override
    {
        if (text == records::retryText()) {
            ++retries;
            std::this_thread::sleep_for(answerAfter);
            return platform::MsgBox::Ok;
        }
        return QuietDialogs::msgBox(text, style, title, keepClear);
    }
    int retries = 0;
    std::chrono::milliseconds answerAfter {0};
};

// Installs a user for as long as it lives.
class UserScope {
public:
    explicit UserScope(platform::DialogService* user)
        : before_(platform::services().dialogs)
    {
        platform::services().dialogs = user;
    }
    ~UserScope() { platform::services().dialogs = before_; }

private:
    platform::DialogService* before_;
};

QString gradeField(int i) { return QStringLiteral("ABCABCABCA %1").arg(i % 10 + 1); }

// This version's quiz grade.
void gradeWrite(const records::ListedPupil& pupil, int i)
{
    records::changeListedPupil(pupil, [i](StudentRecord& r) { r.setLessonResult(5, gradeField(i)); });
}

// An older version's quiz grade, a lock that stays taken being its retry
// question, answered with OK (a pupil gives up after 20). The record-lock
// write of the versions before the previous one reads his class outside the
// lock, then writes his record under its own lock while it still holds him;
// the previous version finds him in his class under the whole file's lock
// exclusive and writes him there.
void olderGradeWrite(const records::ListedPupil& pupil, int i, int* retries, older_copy::Write write)
{
    const int first = records::recordNumber(pupil.inClass.number, 1);
    const auto grade = [&](int n) {
        return older_copy::modifyRecord(
            n,
            [&](StudentRecord& now) {
                if (!records::samePupil(now, pupil.record))
                    return false;
                now.setLessonResult(5, gradeField(i));
                return true;
            },
            write);
    };
    for (int asked = 0; asked < 20; ++asked) {
        older_copy::Outcome outcome = older_copy::Outcome::Busy;
        if (write == older_copy::Write::WholeFile) {
            outcome = grade(first + pupil.slot - 1);
        } else {
            std::vector<StudentRecord> block;
            outcome = older_copy::readRecords(first, first + state::kSlotsPerClass - 1, &block);
            if (outcome == older_copy::Outcome::Done) {
                const auto him = std::find_if(block.begin(), block.end(),
                    [&](const StudentRecord& r) { return records::samePupil(r, pupil.record); });
                if (him == block.end())
                    return;
                outcome = grade(first + int(him - block.begin()));
            }
        }
        if (outcome != older_copy::Outcome::Busy)
            return;
        ++*retries;
    }
}

// "Wis!" of the pupil in slot 15 of class 1, as the file holds it now;
// untimed, he is added again at the end of his class. *deleted, when
// given, tells whether "Wis!" deleted him.
double timedDelete(const FullFile& file, bool* deleted = nullptr)
{
    records::ClassSlots block;
    if (records::readListedClass(file.listedClass(1), &block) != records::ListedRead::Read)
        return none();
    const records::ListedPupil shown(file.listedClass(1), block.pupils().asRead({15, block.at(15)}));
    const double start = wallSeconds();
    const records::DeletePupilResult result = records::deletePupil(shown);
    const double ms = (wallSeconds() - start) * 1000;
    if (deleted)
        *deleted = result.kind == records::DeletePupilResult::Deleted;
    records::addPupilToClass(file.listedClass(1),
        {shown.record.firstName.trimmed(), shown.record.nameInfix.trimmed(), shown.record.lastName.trimmed()},
        state::kSlotsPerClass, records::ClassField::ClassName);
    return ms;
}

void pauseMs(std::mt19937& random, int most)
{
    std::this_thread::sleep_for(std::chrono::microseconds(random() % unsigned(most * 1000 + 1)));
}

// Copies of the program on other computers: each a process of its own that
// does its step over and over until the crowd ends.
class Crowd {
public:
    Crowd() = default;
    Crowd(const Crowd&) = delete;
    Crowd& operator=(const Crowd&) = delete;
    ~Crowd()
    {
        for (const pid_t p : copies_)
            ::kill(p, SIGKILL);
        for (const pid_t p : copies_)
            ::waitpid(p, nullptr, 0);
    }
    void add(int count, const std::function<void(std::mt19937&)>& step)
    {
        for (int i = 0; i < count; ++i) {
            const pid_t p = ::fork();
            if (p == 0) {
                std::mt19937 random(unsigned(::getpid()));
                for (;;)
                    step(random);
            }
            if (p > 0)
                copies_.push_back(p);
        }
    }

private:
    std::vector<pid_t> copies_;
};

// A reader of this version: the class list (the whole file at once, as the
// login screen and the teacher menu read it) and a class.
void thisVersionReads(const FullFile& file, std::mt19937& random)
{
    records::ClassTable classes;
    records::readClassTable(&classes);
    records::ClassSlots block;
    records::readListedClass(file.listedClass(1 + int(random() % 25)), &block);
    pauseMs(random, 2);
}

// A reader of the previous version: the whole file, then a class.
void olderReads(std::mt19937& random)
{
    std::vector<StudentRecord> read;
    older_copy::readRecords(1, records::recordNumber(kFullClasses, kFullPupils), &read);
    const int first = records::recordNumber(1 + int(random() % 25), 1);
    older_copy::readRecords(first, first + state::kSlotsPerClass - 1, &read);
    pauseMs(random, 2);
}

struct Waits {
    std::vector<double> ms;
    int retries = 0;
};

double p99(std::vector<double> v)
{
    if (v.empty())
        return none();
    std::sort(v.begin(), v.end());
    return v[size_t(std::ceil(0.99 * double(v.size()))) - 1];
}

double longest(const std::vector<double>& v) { return v.empty() ? none() : *std::max_element(v.begin(), v.end()); }

// The median, p99 and longest wait and the retry questions of `mine`, beside
// `base` measured in the same run (none: no base).
void reportWaits(const QString& name, const Waits& mine, const std::optional<Waits>& base, double p99Target)
{
    if (!base) {
        report({name + QStringLiteral(": median"), median(mine.ms), QStringLiteral("ms"), none(), none()});
        report({name + QStringLiteral(": p99"), p99(mine.ms), QStringLiteral("ms"), none(), p99Target});
        report({name + QStringLiteral(": longest"), longest(mine.ms), QStringLiteral("ms"), none(), none()});
        report({name + QStringLiteral(": retry questions"), double(mine.retries), QStringLiteral("questions"), none(),
            1, false});
        return;
    }
    report({name + QStringLiteral(": median"), median(mine.ms), QStringLiteral("ms"), median(base->ms), none()});
    report({name + QStringLiteral(": p99"), p99(mine.ms), QStringLiteral("ms"), p99(base->ms), p99Target,
        !std::isnan(p99Target)});
    report({name + QStringLiteral(": longest"), longest(mine.ms), QStringLiteral("ms"), longest(base->ms), none()});
    report({name + QStringLiteral(": retry questions"), double(mine.retries), QStringLiteral("questions"),
        double(base->retries), 1, false});
}

// Grades of this version and of an older one (written as `write` says) in
// turns, to pupils of classes 1 to 5, while the crowd works.
void gradesInTurns(const QString& name, const FullFile& file, int rounds, older_copy::Write write, double p99Target)
{
    std::fprintf(stderr, "bench: %s\n", qPrintable(name));
    std::mt19937 random(11);
    CountingDialogs user;
    UserScope installed(&user);
    Waits mine, theirs;
    for (int i = 0; i < rounds; ++i) {
        for (const bool older : {i % 2 == 0, i % 2 != 0}) {
            const records::ListedPupil pupil = file.pupil(1 + int(random() % 5), 1 + int(random() % kFullPupils));
            const double start = wallSeconds();
            if (older)
                olderGradeWrite(pupil, i, &theirs.retries, write);
            else
                gradeWrite(pupil, i);
            (older ? theirs : mine).ms.push_back((wallSeconds() - start) * 1000);
            pauseMs(random, 10);
        }
    }
    mine.retries = user.retries;
    reportWaits(name, mine, theirs, p99Target);
}

Waits deletes(const FullFile& file, int rounds)
{
    std::mt19937 random(13);
    CountingDialogs user;
    UserScope installed(&user);
    Waits waits;
    for (int i = 0; i < rounds; ++i) {
        waits.ms.push_back(timedDelete(file));
        pauseMs(random, 10);
    }
    waits.retries = user.retries;
    return waits;
}

// A copy in the crowd on a network folder: a round trip before each of its
// calls on the file.
void onTheNetwork() { static const platform::FileCallDelayForMeasuring delay(kNetworkCall); }

// Four readers of an older version and `thisVersion` of this one that read
// class 1 without pause, on a network folder. The older readers then hold
// the whole file shared without a break.
void classOneReadersOnTheNetwork(Crowd& crowd, const FullFile& file, int thisVersion)
{
    crowd.add(4, [](std::mt19937&) {
        onTheNetwork();
        std::vector<StudentRecord> read;
        older_copy::readRecords(1, state::kSlotsPerClass, &read);
    });
    crowd.add(thisVersion, [&file](std::mt19937&) {
        onTheNetwork();
        records::ClassSlots block;
        records::readListedClass(file.listedClass(1), &block);
    });
}

// A reader of this version that reads class 1 without pause for ten
// seconds, while four readers of an older version and another of this one do
// the same and a teacher of this version presses "Wis!" over and over,
// answering the retry question after `answerAfter`; every computer with a
// network folder's round trip before each call on the file. The older
// readers then hold the whole file shared without a break, so "Wis!" waits
// out its whole wait each time. What each of the reader's reads waits, and
// its retry questions.
Waits readsBesideAWriterKeptOut(const FullFile& file, std::chrono::milliseconds answerAfter)
{
    std::fprintf(stderr, "bench: a reader while older readers keep \"Wis!\" out\n");
    Crowd crowd;
    classOneReadersOnTheNetwork(crowd, file, 1);
    crowd.add(1, [&](std::mt19937&) {
        onTheNetwork();
        static CountingDialogs teacher;
        teacher.answerAfter = answerAfter;
        platform::services().dialogs = &teacher;
        timedDelete(file);
    });
    const platform::FileCallDelayForMeasuring delay(kNetworkCall);
    CountingDialogs user;
    UserScope installed(&user);
    Waits waits;
    const double until = wallSeconds() + 10;
    while (wallSeconds() < until) {
        records::ClassSlots block;
        const double start = wallSeconds();
        records::readListedClass(file.listedClass(1), &block);
        waits.ms.push_back((wallSeconds() - start) * 1000);
    }
    waits.retries = user.retries;
    return waits;
}

// A teacher of this version who presses "Wis!" over and over for `seconds`,
// answering the retry question after 0.7 s, while four readers of an older
// version and two of this one read class 1 without pause; every computer on
// a network folder. The older readers keep "Wis!" out for its whole wait
// each time they read without a break, and once the first quarter of that
// wait is over the readers of this version come in beside them and add
// their locks to theirs. How long each "Wis!" done took, the questions and
// their answers included, and the retry questions in all.
Waits deletesBesideOlderReaders(const FullFile& file, int seconds)
{
    std::fprintf(stderr, "bench: \"Wis!\" beside older readers\n");
    Crowd crowd;
    classOneReadersOnTheNetwork(crowd, file, 2);
    const platform::FileCallDelayForMeasuring delay(kNetworkCall);
    CountingDialogs teacher;
    teacher.answerAfter = std::chrono::milliseconds(700);
    UserScope installed(&teacher);
    Waits waits;
    const double until = wallSeconds() + seconds;
    while (wallSeconds() < until) {
        bool deleted = false;
        const double ms = timedDelete(file, &deleted);
        if (deleted)
            waits.ms.push_back(ms);
    }
    waits.retries = teacher.retries;
    return waits;
}

// The median of `runs` timed runs of `step` alone, with a network folder's
// round trips where asked.
double alone(int runs, bool network, const std::function<double()>& step)
{
    std::optional<platform::FileCallDelayForMeasuring> delay;
    if (network)
        delay.emplace(kNetworkCall);
    std::vector<double> ms;
    for (int i = 0; i < runs; ++i)
        ms.push_back(step());
    return median(ms);
}

double timed(const std::function<void()>& step)
{
    const double start = wallSeconds();
    step();
    return (wallSeconds() - start) * 1000;
}

struct LabRound {
    double lastMs = 0;
    int retries = 0;
};

// The 30 pupils of class 1 store their grades at the same moment, each from
// a computer of his own: what the last of them waits, and how often the
// retry question came.
LabRound labRound(const FullFile& file, bool older, bool network, int round)
{
    int go[2];
    int results[2];
    if (::pipe(go) != 0 || ::pipe(results) != 0)
        return {none(), 0};
    struct Result {
        double ms;
        int retries;
    };
    std::vector<pid_t> pupils;
    for (int slot = 1; slot <= kFullPupils; ++slot) {
        const pid_t p = ::fork();
        if (p == 0) {
            ::close(go[1]);
            ::close(results[0]);
            std::optional<platform::FileCallDelayForMeasuring> delay;
            if (network)
                delay.emplace(kNetworkCall);
            CountingDialogs user;
            platform::services().dialogs = &user;
            const records::ListedPupil pupil = file.pupil(1, slot);
            char nothing;
            [[maybe_unused]] const ssize_t started = ::read(go[0], &nothing, 1); // the end of the quiz
            Result r {0, 0};
            const double start = wallSeconds();
            if (older)
                olderGradeWrite(pupil, round, &r.retries, older_copy::Write::RecordLock);
            else
                gradeWrite(pupil, round);
            r.ms = (wallSeconds() - start) * 1000;
            r.retries += user.retries;
            const bool told = ::write(results[1], &r, sizeof r) == ssize_t(sizeof r);
            ::_exit(told ? 0 : 1);
        }
        if (p > 0)
            pupils.push_back(p);
    }
    ::close(go[0]);
    ::close(results[1]);
    std::this_thread::sleep_for(std::chrono::milliseconds(200)); // every pupil at his last question
    ::close(go[1]); // all at once
    LabRound lab;
    Result r {};
    while (::read(results[0], &r, sizeof r) == ssize_t(sizeof r)) {
        lab.lastMs = std::max(lab.lastMs, r.ms);
        lab.retries += r.retries;
    }
    ::close(results[0]);
    for (const pid_t p : pupils)
        ::waitpid(p, nullptr, 0);
    return lab;
}

void labRows(const FullFile& file, bool network, int rounds)
{
    const QString where = network ? QStringLiteral("5 ms per call") : QStringLiteral("local disk");
    std::fprintf(stderr, "bench: 30 pupils at once, %s\n", qPrintable(where));
    Waits mine, theirs;
    for (int round = 0; round < rounds; ++round) {
        for (const bool older : {false, true}) {
            const LabRound lab = labRound(file, older, network, round);
            (older ? theirs : mine).ms.push_back(lab.lastMs);
            (older ? theirs : mine).retries += lab.retries;
        }
    }
    const QString name = QStringLiteral("lab: the last of 30 pupils storing a grade at once, ") + where;
    report({name, median(mine.ms), QStringLiteral("ms"), median(theirs.ms), none()});
    report({name + QStringLiteral(": retry questions"), double(mine.retries), QStringLiteral("questions"),
        double(theirs.retries), 1, false});
}

} // namespace

int lockWaits(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    Machine machine(QSize(640, 480), true);
    const QByteArray bytes = fullStudentFile();
    if (!writeStudentFile(machine.dataFolder(), bytes))
        return 1;
    const FullFile file(bytes);
    records::LoadClassTable();
    const auto readers = [&file](Crowd& crowd, int thisVersion, int older) {
        crowd.add(thisVersion, [&file](std::mt19937& r) { thisVersionReads(file, r); });
        crowd.add(older, [](std::mt19937& r) { olderReads(r); });
    };

    {
        Crowd crowd;
        readers(crowd, 6, 6);
        gradesInTurns(QStringLiteral("grade while 12 others read (6 older)"), file, 400, older_copy::Write::RecordLock,
            kP99Target);
    }
    {
        Crowd crowd;
        readers(crowd, 6, 6);
        crowd.add(3, [&file](std::mt19937& r) {
            gradeWrite(file.pupil(6 + int(r() % 20), 1 + int(r() % kFullPupils)), int(r() % 10));
            pauseMs(r, 5);
        });
        gradesInTurns(QStringLiteral("grade while 12 read and 3 store grades of other classes"), file, 400,
            older_copy::Write::RecordLock, kP99Target);
    }
    {
        Crowd crowd;
        readers(crowd, 12, 0);
        gradesInTurns(QStringLiteral("grade while 12 of this version read (base: the previous version's grade)"), file,
            200, older_copy::Write::WholeFile, none());
    }
    Waits againstThese, againstOlder;
    {
        std::fprintf(stderr, "bench: \"Wis!\" while readers read\n");
        Crowd crowd;
        readers(crowd, 12, 0);
        againstThese = deletes(file, 150);
    }
    {
        Crowd crowd;
        readers(crowd, 0, 12);
        againstOlder = deletes(file, 150);
    }
    reportWaits(QStringLiteral("\"Wis!\" while 12 read (base: 12 older readers)"), againstThese, againstOlder, none());
    for (const auto answerAfter : {std::chrono::milliseconds(700), std::chrono::milliseconds(0)})
        reportWaits(QStringLiteral("a reader while 4 older readers keep \"Wis!\" out, its retry answered ")
                + (answerAfter.count() > 0 ? QStringLiteral("after 0.7 s") : QStringLiteral("at once")),
            readsBesideAWriterKeptOut(file, answerAfter), std::nullopt, none());
    {
        const Waits teacher = deletesBesideOlderReaders(file, 120);
        const QString name = QStringLiteral("\"Wis!\" for 2 min beside 4 older readers and 2 of this version, "
                                            "retry answered after 0.7 s");
        const double done = double(teacher.ms.size());
        report({name + QStringLiteral(": \"Wis!\" done"), done, QStringLiteral("Wis!"), none(), none()});
        report({name + QStringLiteral(": retry questions"), double(teacher.retries), QStringLiteral("questions"),
            none(), none()});
        report({name + QStringLiteral(": retry questions per \"Wis!\""), done > 0 ? teacher.retries / done : none(),
            QStringLiteral("questions"), none(), none()});
        report({name + QStringLiteral(": median"), median(teacher.ms), QStringLiteral("ms"), none(), none()});
    }

    std::fprintf(stderr, "bench: one write alone\n");
    const records::ListedPupil pupil = file.pupil(3, 17);
    int i = 0;
    for (const bool network : {false, true}) {
        const QString where = network ? QStringLiteral(", 5 ms per call") : QStringLiteral(", local disk");
        const int runs = network ? 7 : 21;
        report({QStringLiteral("a grade alone") + where,
            alone(runs, network, [&] { return timed([&] { gradeWrite(pupil, ++i); }); }), QStringLiteral("ms"), none(),
            none()});
        report({QStringLiteral("a rename alone") + where,
            alone(runs, network,
                [&] {
                    return timed([&] {
                        records::changeListedPupil(
                            pupil, [&](StudentRecord& r) { r.setFirstName(pupil.record.firstName.trimmed()); });
                    });
                }),
            QStringLiteral("ms"), none(), none()});
        report({QStringLiteral("\"Wis!\" alone") + where, alone(runs, network, [&] { return timedDelete(file); }),
            QStringLiteral("ms"), none(), none()});
    }

    for (const bool network : {false, true})
        labRows(file, network, 5);
    return 0;
}

} // namespace bench
