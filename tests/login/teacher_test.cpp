#include "login_fixture.h"

#include "login/login_texts.h"
#include "records/class_table.h"
#include "records/settings_file.h"
#include "records/student_file.h"
#include "state/shared_texts.h"
#include "support/box_lines.h"
#include "support/glyph_ink.h"
#include "ui/canvas.h"
#include "ui/palette.h"

#include <QDateTime>
#include <QInputMethodEvent>
#include <QTemporaryDir>
#include <functional>

using namespace records_testing;
using platform::kRecordBytes;

namespace {

QByteArray fourClasses(const QString& secondHead = "#2B")
{
    return classBlock("#1A", {"Ans", "Bob"}) + classBlock(secondHead, {"Cor"})
        + classBlock("#3C", {"Dirk", "Els", "Fem"}) + classBlock("#4D", {"Gijs", "Hans"});
}

} // namespace

class TeacherTest : public LoginTest {
protected:
    void enterTeacherModule()
    {
        start();
        click(login->teacherModuleButton);
        type(login->entryBox, "kopris\r");
        ASSERT_EQ(login->mode(), login::LoginMode::TeacherMenu);
    }
    void manageClass(int row)
    {
        click(login->teacherModuleButton);
        ASSERT_EQ(login->mode(), login::LoginMode::ManageClass);
        choose(row);
        ASSERT_EQ(login->mode(), login::LoginMode::ClassStudents);
    }
    // The program started anew on `file`, the class screen of class `row`
    // open.
    void manageAfterRestart(const QByteArray& file, int row)
    {
        writeStudentFile(file);
        dialogs = {};
        restart();
        click(login->teacherModuleButton);
        type(login->entryBox, "kopris\r");
        manageClass(row);
    }
    QString shownFirstName() const { return login->pupilFirstNameBox->text().trimmed(); }
    // Who adds a class: the teacher ("Klas TOEVOEGEN" in the teacher menu)
    // or a pupil registering one ("Klas Toevoegen" at the class list).
    enum class Adder { Teacher, Pupil };
    // The box the new class's name is typed in, opened by `who` from the
    // class list the login screen shows.
    ui::TextBox* openNewClassBox(Adder who)
    {
        if (who == Adder::Pupil) {
            click(login->addClassOrNameButton);
            EXPECT_EQ(login->mode(), login::LoginMode::RegisterClass);
            return login->classOrFirstNameBox;
        }
        click(login->teacherModuleButton);
        type(login->entryBox, "kopris\r");
        click(login->addClassButton);
        EXPECT_EQ(login->mode(), login::LoginMode::NewClass);
        return login->entryBox;
    }
    // The first pupil of the class whose name `who` entered, typed and stored.
    void storeFirstPupil(Adder who, const QString& first, const QString& last)
    {
        if (who == Adder::Pupil) {
            type(login->classOrFirstNameBox, first);
            type(login->lastNameBox, last + u'\r');
            return;
        }
        type(login->pupilFirstNameBox, first);
        type(login->pupilLastNameBox, last);
        click(login->addPupilButton);
    }
    QByteArray settingsBytes() const
    {
        QFile f(QDir(dataFolder()).filePath("korvanex.ini"));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
};

TEST_F(TeacherTest, AddAClassWithThreePupilsToAnEmptyFile)
{
    enterTeacherModule();
    EXPECT_FALSE(login->deleteClassButton->enabled()); // nothing to delete yet
    click(login->addClassButton);
    EXPECT_EQ(login->mode(), login::LoginMode::NewClass);
    EXPECT_FALSE(login->stopButton->enabled());
    type(login->entryBox, "\r");
    EXPECT_EQ(login->mode(), login::LoginMode::NewClass); // an empty name is no name
    type(login->entryBox, "Klas3Cext\r");
    EXPECT_EQ(login->mode(), login::LoginMode::EnterStudents);
    EXPECT_EQ(login->slotLabel->caption(), " 1");

    click(login->addPupilButton);
    EXPECT_EQ(lastMessage(), "U moet de naam nog invullen.");
    const char* pupils[][3] = {{"An", "", "Berg"}, {"Bas", "van", "Dijk"}, {"Cas", "", "Eng"}};
    for (auto& p : pupils) {
        type(login->pupilFirstNameBox, QString::fromLatin1(p[0]));
        type(login->pupilInfixBox, QString::fromLatin1(p[1]));
        type(login->pupilLastNameBox, QString::fromLatin1(p[2]));
        click(login->addPupilButton);
    }
    EXPECT_EQ(login->slotLabel->caption(), " 4");
    click(login->leaveClassButton);
    EXPECT_EQ(login->mode(), login::LoginMode::TeacherMenu);
    EXPECT_TRUE(login->deleteClassButton->enabled());

    const QByteArray bytes = studentFileBytes();
    ASSERT_EQ(bytes.size(), 30 * kRecordBytes);
    EXPECT_EQ(bytes.mid(0, 60),
        QByteArray("#Klas3Cext") + QByteArray("An             ") + QByteArray(10, ' ') + QByteArray("Berg           ")
            + QByteArray(10, ' '));
    EXPECT_EQ(recordAt(2).nameInfix.trimmed(), "van");
    // Every pupil the teacher enters carries the class name.
    EXPECT_EQ(recordAt(2).className, "#Klas3Cext");
    EXPECT_EQ(recordAt(3).className, "#Klas3Cext");
    EXPECT_EQ(recordAt(3).lastName.trimmed(), "Eng");
    for (int slot = 4; slot <= 30; ++slot)
        EXPECT_TRUE(records::isFreeSlot(recordAt(slot))) << slot;
    EXPECT_EQ(records::classTable().count, 1);
    EXPECT_EQ(records::classTable().names[1], "#Klas3Cext");
}

TEST_F(TeacherTest, StoppingANewClassWithoutPupilsDropsIt)
{
    writeStudentFile(classBlock("#1A", {"Ans"}));
    enterTeacherModule();
    click(login->addClassButton);
    std::vector<ui::DrawRecord> log;
    login->canvas().setDrawLog(&log);
    type(login->entryBox, "2B\r");
    login->canvas().setDrawLog(nullptr);
    // The class screen names the new class; the class table has it only
    // once its first pupil is stored.
    EXPECT_TRUE(std::any_of(log.begin(), log.end(), [](const ui::DrawRecord& r) {
        return r.kind == ui::DrawRecord::Text && r.text.trimmed() == "Invoeren van klas: 2B";
    }));
    EXPECT_EQ(records::classTable().count, 1);
    type(login->pupilFirstNameBox, "Typed"); // typed but never added
    click(login->leaveClassButton);
    EXPECT_EQ(records::classTable().count, 1);
    EXPECT_EQ(studentFileBytes(), classBlock("#1A", {"Ans"}));
    // A duplicate name, in another case, is refused.
    click(login->addClassButton);
    type(login->entryBox, "1a\r");
    EXPECT_EQ(lastMessage(), "Deze klas staat al in de lijst.");
    EXPECT_EQ(login->mode(), login::LoginMode::NewClass);
}

// A class that is there already, typed in another case or with a blank of
// any kind before or after it, is refused as soon as its name is entered, by
// the teacher and by a pupil registering a class alike: both ask what the add
// itself refuses when it stores the first pupil. So is a class whose head an
// older copy wrote with a blank after its mark.
TEST_F(TeacherTest, AClassThatIsThereIsRefusedAtItsNameByTheTeacherAndAPupilAlike)
{
    enum Who { Teacher, Pupil };
    const struct {
        const char* what;
        Who who;
        QString typed;
        QString head = "#2B"; // the head in the file
    } cases[] = {
        {"the teacher, another case", Teacher, "2b"},
        {"the teacher, a blank at the end", Teacher, "2B "},
        {"the teacher, a non-breaking space at the end", Teacher, QString::fromUtf8("2B\u00a0")},
        {"the teacher, a blank at the start", Teacher, " 2B"},
        {"the teacher, a non-breaking space at the start", Teacher, QString::fromUtf8("\u00a02B")},
        {"the teacher, a head with a blank after its mark", Teacher, "2B", "# 2B"},
        {"a pupil, another case", Pupil, "2b"},
        {"a pupil, a blank at the end", Pupil, "2B "},
        {"a pupil, a non-breaking space at the end", Pupil, QString::fromUtf8("2B\u00a0")},
        {"a pupil, a blank at the start", Pupil, " 2B"},
        {"a pupil, a non-breaking space at the start", Pupil, QString::fromUtf8("\u00a02B")},
        {"a pupil, a head with a non-breaking space after its mark", Pupil, "2b", QString::fromUtf8("#\u00a02B")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        writeStudentFile(fourClasses(c.head));
        dialogs = {};
        restart();
        if (c.who == Teacher) {
            click(login->teacherModuleButton);
            type(login->entryBox, "kopris\r");
            click(login->addClassButton);
            type(login->entryBox, c.typed + u'\r');
            EXPECT_EQ(login->mode(), login::LoginMode::NewClass);
        } else {
            click(login->addClassOrNameButton);
            type(login->classOrFirstNameBox, c.typed + u'\r');
            EXPECT_EQ(login->mode(), login::LoginMode::PickClass);
        }
        EXPECT_EQ(lastMessage(), "Deze klas staat al in de lijst.");
        EXPECT_EQ(studentFileBytes(), fourClasses(c.head));
    }
}

// A new class typed with blanks or non-breaking spaces around its name, by
// the teacher or by a pupil registering it, is stored under its head as
// every copy writes it: the mark and the name alone, blanks up to the
// field's width.
TEST_F(TeacherTest, ANewClassTypedWithBlanksAroundItsNameIsStoredWithoutThem)
{
    const struct {
        const char* what;
        Adder who;
        QString typed;
    } cases[] = {
        {"the teacher, a blank at the start", Adder::Teacher, " 5E"},
        {"the teacher, a non-breaking space at the end", Adder::Teacher, QString::fromUtf8("5E\u00a0")},
        {"the teacher, a non-breaking space before and a blank after", Adder::Teacher, QString::fromUtf8("\u00a05E ")},
        {"a pupil, a blank at the start", Adder::Pupil, " 5E"},
        {"a pupil, a non-breaking space at the end", Adder::Pupil, QString::fromUtf8("5E\u00a0")},
        {"a pupil, a non-breaking space before and a blank after", Adder::Pupil, QString::fromUtf8("\u00a05E ")},
    };
    const int fifthHead = int(records::recordByteOffset(records::recordNumber(5, 1)));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        writeStudentFile(fourClasses());
        dialogs = {};
        restart();
        type(openNewClassBox(c.who), c.typed + u'\r');
        ASSERT_EQ(
            login->mode(), c.who == Adder::Teacher ? login::LoginMode::EnterStudents : login::LoginMode::RegisterName);
        storeFirstPupil(c.who, "Eva", "Eik");
        const QByteArray bytes = studentFileBytes();
        ASSERT_EQ(bytes.size(), 5 * 30 * kRecordBytes);
        EXPECT_EQ(bytes.left(fifthHead), fourClasses());
        EXPECT_EQ(bytes.mid(fifthHead, state::StudentRecord::kClassNameWidth), QByteArray("#5E       "));
        EXPECT_EQ(recordAt(records::recordNumber(5, 1)).firstName.trimmed(), "Eva");
    }
}

// The name of a new class goes by the file as it is when the name is
// entered. While another copy holds the file and the retry question is
// answered with Cancel, nothing happens: the box keeps the name, to be
// entered again.
TEST_F(TeacherTest, ACancelWhenANewClassNameIsEnteredKeepsTheNameInItsBox)
{
    using Kind = platform::RecordFile::LockKind;
    const struct {
        const char* what;
        Adder who;
    } cases[] = {{"the teacher", Adder::Teacher}, {"a pupil", Adder::Pupil}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        writeStudentFile(fourClasses());
        dialogs = {};
        restart();
        ui::TextBox* box = openNewClassBox(c.who);
        const login::LoginMode typing = login->mode();
        type(box, "5E");
        ASSERT_EQ(otherCopy().lockWholeFile(Kind::Exclusive), platform::FileStatus::Ok);
        const size_t shown = dialogs.shown().size();
        dialogs.answer(2);
        type(box, "\r");
        ASSERT_EQ(otherCopy().unlockWholeFile(), platform::FileStatus::Ok);
        ASSERT_EQ(dialogs.shown().size(), shown + 1);
        EXPECT_EQ(lastTitle(), "Probleempje");
        EXPECT_EQ(login->mode(), typing);
        EXPECT_TRUE(box->visible());
        EXPECT_EQ(box->text(), "5E");
        EXPECT_EQ(studentFileBytes(), fourClasses());
    }
}

// Another computer may add classes at any moment while the teacher menu or
// a pupil's class list stands. A class of the name typed, or the 25th class,
// that came before the name is entered refuses the name at once; one that
// comes while the first pupil's names are typed refuses the class when he is
// stored. Either way the user is told once, nothing is written, and he goes
// on from the classes as the file holds them now: the teacher from the name
// box (another name may do) or from the teacher menu, a pupil from the class
// list.
TEST_F(TeacherTest, AClassOrThe25thAddedElsewhereWhileAClassIsTypedIsToldOnce)
{
    using login::LoginMode;
    const QByteArray with3E = fourClasses() + classBlock("#3E", {"Eva"});
    const QStringList rows3E {"1A", "2B", "3C", "4D", "3E"};
    QByteArray twentyFour;
    QStringList rows25;
    for (int c = 1; c <= 24; ++c) {
        twentyFour += classBlock(QStringLiteral("#K%1").arg(c), {"Ann"});
        rows25 << QStringLiteral("K%1").arg(c);
    }
    const QByteArray twentyFive = twentyFour + classBlock("#K25", {"Ann"});
    rows25 << "K25";
    const QString exists = "Deze klas staat al in de lijst.";
    const QString tooMany = "Er kunnen niet meer dan 25 klassen ingevoerd worden.";
    constexpr Adder Teacher = Adder::Teacher, Pupil = Adder::Pupil;
    enum When { BeforeTheName, BeforeTheFirstPupil };
    const struct {
        const char* what;
        Adder who;
        When when;
        QByteArray before;
        QByteArray now; // as the other computer leaves the file
        QString typed;
        QString told;
        LoginMode then;
        QStringList classesNow;
    } cases[] = {
        {"the teacher, 3E before the name", Teacher, BeforeTheName, fourClasses(), with3E, "3e", exists,
            LoginMode::NewClass, rows3E},
        {"the teacher, 3E before the first pupil", Teacher, BeforeTheFirstPupil, fourClasses(), with3E, "3e", exists,
            LoginMode::TeacherMenu, rows3E},
        {"the teacher, the 25th before the name", Teacher, BeforeTheName, twentyFour, twentyFive, "NIEUW", tooMany,
            LoginMode::TeacherMenu, rows25},
        {"the teacher, the 25th before the first pupil", Teacher, BeforeTheFirstPupil, twentyFour, twentyFive, "NIEUW",
            tooMany, LoginMode::TeacherMenu, rows25},
        {"a pupil, 3E before the name", Pupil, BeforeTheName, fourClasses(), with3E, "3e", exists, LoginMode::PickClass,
            rows3E},
        {"a pupil, 3E before the first pupil", Pupil, BeforeTheFirstPupil, fourClasses(), with3E, "3e", exists,
            LoginMode::PickClass, rows3E},
        {"a pupil, the 25th before the name", Pupil, BeforeTheName, twentyFour, twentyFive, "NIEUW", tooMany,
            LoginMode::PickClass, rows25},
        {"a pupil, the 25th before the first pupil", Pupil, BeforeTheFirstPupil, twentyFour, twentyFive, "NIEUW",
            tooMany, LoginMode::PickClass, rows25},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        writeStudentFile(c.before);
        dialogs = {};
        restart();
        ui::TextBox* box = openNewClassBox(c.who);
        if (c.when == BeforeTheName)
            writeStudentFile(c.now);
        type(box, c.typed + u'\r');
        if (c.when == BeforeTheFirstPupil) {
            ASSERT_EQ(login->mode(), c.who == Teacher ? LoginMode::EnterStudents : LoginMode::RegisterName);
            writeStudentFile(c.now);
            storeFirstPupil(c.who, "Ans", "Vos");
        }
        EXPECT_EQ(timesShown(c.told), 1);
        EXPECT_EQ(lastMessage(), c.told);
        EXPECT_EQ(studentFileBytes(), c.now);
        EXPECT_EQ(login->mode(), c.then);
        if (c.then == LoginMode::NewClass) {
            EXPECT_TRUE(login->entryBox->visible());
            EXPECT_EQ(login->entryBox->text(), c.typed);
        } else if (c.then == LoginMode::TeacherMenu) {
            QStringList table;
            for (int k = 1; k <= records::classTable().count; ++k)
                table << records::listedClassName(k).trimmed();
            EXPECT_EQ(table, c.classesNow);
            EXPECT_FALSE(login->entryBox->visible());
            EXPECT_FALSE(login->pupilFirstNameBox->visible());
            EXPECT_FALSE(login->addPupilButton->visible());
            for (ui::CommandButton* b : {login->addClassButton, login->deleteClassButton, login->stopButton})
                EXPECT_TRUE(b->enabled()) << b->caption().toStdString();
        } else {
            EXPECT_TRUE(login->pickList->visible());
            EXPECT_TRUE(login->pickList->enabled());
            EXPECT_EQ(listRows(), c.classesNow);
            EXPECT_FALSE(login->classOrFirstNameBox->visible());
            EXPECT_FALSE(login->lastNameBox->visible());
        }
    }
}

TEST_F(TeacherTest, DeleteAClassInTheMiddleOfFour)
{
    writeStudentFile(fourClasses());
    enterTeacherModule();
    click(login->deleteClassButton);
    EXPECT_EQ(login->mode(), login::LoginMode::DeleteClass);
    EXPECT_EQ(listRows(), QStringList({"1A", "2B", "3C", "4D"}));
    dialogs.answer(2); // Cancel first: nothing deleted
    choose(1);
    EXPECT_EQ(lastMessage(), "Klas 2B zal worden gewist.\r\n\r\nZeker weten?\r\n");
    EXPECT_EQ(lastTitle(), "Wis een klas...");
    EXPECT_EQ(studentFileBytes(), fourClasses());
    EXPECT_EQ(login->mode(), login::LoginMode::TeacherMenu);

    click(login->deleteClassButton);
    dialogs.answer(1);
    choose(1);
    const QByteArray blocks = fourClasses();
    const QByteArray bytes = studentFileBytes();
    ASSERT_EQ(bytes.size(), blocks.size()); // the file keeps its length
    EXPECT_EQ(bytes.mid(30 * kRecordBytes, 30 * kRecordBytes),
        blocks.mid(90 * kRecordBytes, 30 * kRecordBytes)); // 4D took block 2
    EXPECT_EQ(bytes.mid(60 * kRecordBytes, 30 * kRecordBytes),
        blocks.mid(60 * kRecordBytes, 30 * kRecordBytes)); // 3C unchanged
    for (int slot = 1; slot <= 30; ++slot)
        EXPECT_EQ(recordAt(90 + slot), records::freeSlotRecord()) << slot;
    EXPECT_EQ(records::classTable().count, 3);
    click(login->deleteClassButton);
    EXPECT_EQ(listRows(), QStringList({"1A", "4D", "3C"}));
}

TEST_F(TeacherTest, BrowseRenameAndDeletePupils)
{
    writeStudentFile(classBlock("#1A", {"Ans", "Bob", "Cor", "Dirk", "Els"}) + classBlock("#2B", {"Fem"}));
    enterTeacherModule();
    manageClass(0);
    EXPECT_EQ(shownFirstName(), "Ans");
    EXPECT_EQ(login->pupilFirstNameBox->text().size(), 15); // shown as stored
    click(login->previousPupilButton);
    EXPECT_EQ(lastMessage(), "Dit is de eerste leerling.");
    for (int i = 0; i < 4; ++i)
        click(login->nextPupilButton);
    EXPECT_EQ(login->slotLabel->caption(), " 5");
    click(login->nextPupilButton);
    EXPECT_EQ(lastMessage(), "De laatste leerling van de klas.");
    EXPECT_EQ(shownFirstName(), "Els");

    // Rename slot 5: OK writes all three boxes, cut to the field widths.
    login->pupilFirstNameBox->setText("Elisabeth-Annemarie");
    dialogs.answer(1);
    type(login->pupilFirstNameBox, "\r");
    EXPECT_EQ(lastTitle(), "Let op");
    EXPECT_EQ(recordAt(5).firstName, "Elisabeth-Annem");
    // Cancel puts the stored names back in the boxes.
    login->pupilLastNameBox->setText("Anders");
    dialogs.answer(2);
    type(login->pupilLastNameBox, "\r");
    EXPECT_EQ(login->pupilLastNameBox->text().trimmed(), "Jansen");

    // Delete the middle pupil: the later ones move up.
    click(login->previousPupilButton);
    click(login->previousPupilButton);
    EXPECT_EQ(shownFirstName(), "Cor");
    dialogs.answer(6);
    click(login->deletePupilButton);
    EXPECT_EQ(lastTitle(), "Verdrietig.");
    EXPECT_EQ(shownFirstName(), "Dirk");
    EXPECT_EQ(login->slotLabel->caption(), " 3");
    EXPECT_EQ(recordAt(3).firstName.trimmed(), "Dirk");
    EXPECT_EQ(recordAt(4).firstName, "Elisabeth-Annem");
    EXPECT_TRUE(records::isFreeSlot(recordAt(5)));
    EXPECT_EQ(recordAt(31).className.trimmed(), "#2B");

    // The only pupil of a class cannot be deleted.
    click(login->leaveClassButton);
    manageClass(1);
    dialogs.answer(6);
    click(login->deletePupilButton);
    EXPECT_EQ(lastMessage(), "Het is de laatste leerling. U moet de klas wissen.");
    EXPECT_EQ(recordAt(31).firstName.trimmed(), "Fem");
}

// The teacher renames a pupil on a full disk: the box that says so stands
// with the file free for every other computer, however long it stands, and
// the file keeps the old name.
TEST_F(TeacherTest, ARenameOnAFullDiskIsToldWithTheFileFree)
{
    writeStudentFile(classBlock("#1A", {"Ans", "Bob"}));
    const QByteArray bytes = studentFileBytes();
    enterTeacherModule();
    manageClass(0);
    records_testing::FileWatchingDialogs watching([this] { return fileFreeForOthers(); });
    watching.answer(platform::MsgBox::Ok); // the rename question
    platform::services().dialogs = &watching;
    login->pupilFirstNameBox->setText("Anna");
    {
        platform::RecordFileFaultScope full({.failStep = 1, .failError = ENOSPC});
        type(login->pupilFirstNameBox, "\r");
    }
    platform::services().dialogs = &dialogs;
    ASSERT_EQ(watching.shown().size(), 2u);
    EXPECT_EQ(watching.shown()[0].title, login::texts::kRenameTitle.toString());
    EXPECT_TRUE(watching.shown()[1].text.startsWith("Het leerlingbestand kan niet worden gebruikt."));
    EXPECT_TRUE(watching.shown()[1].text.contains("Oorzaak: de schijf is vol"));
    EXPECT_TRUE(watching.freeAtBox[1]);
    EXPECT_EQ(studentFileBytes(), bytes);
}

// A rename takes the rule of adding a pupil: a first and a last name that
// are more than blanks, and no "*" in the first name. A refused rename asks
// nothing and writes nothing; the boxes keep what was typed, to be mended.
TEST_F(TeacherTest, ARenameWithABlankFirstOrLastNameIsRefused)
{
    const QByteArray file = classBlock("#1A", {"Ans", "Bob", "Cor"});
    writeStudentFile(file);
    enterTeacherModule();
    manageClass(0);
    click(login->nextPupilButton);
    ASSERT_EQ(shownFirstName(), "Bob");
    const QString bothNames = "U moet wel een voor- en achternaam invullen.";
    const QString noStar = "Het teken * mag niet in een voornaam staan.";
    struct Case {
        const char* first;
        const char* infix;
        const char* last;
        ui::TextBox* enterIn;
        QString refusal; // "" when the rename is written
    };
    const Case cases[] = {
        {"", "", "", login->pupilFirstNameBox, bothNames},
        {"", "van", "Dijk", login->pupilLastNameBox, bothNames},
        {"Piet", "van", "", login->pupilInfixBox, bothNames},
        {"   ", "", "Dijk", login->pupilFirstNameBox, bothNames},
        {"Piet", "", "    ", login->pupilLastNameBox, bothNames},
        {"Piet", "van", "               ", login->pupilLastNameBox, bothNames},
        {"P*et", "", "Dijk", login->pupilFirstNameBox, noStar},
        {"Piet", "van", "Dijk", login->pupilLastNameBox, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.first) + "|" + c.infix + "|" + c.last);
        login->pupilFirstNameBox->setText(c.first);
        login->pupilInfixBox->setText(c.infix);
        login->pupilLastNameBox->setText(c.last);
        const QByteArray before = studentFileBytes();
        const size_t shown = dialogs.shown().size();
        if (c.refusal.isEmpty())
            dialogs.answer(1);
        type(c.enterIn, "\r");
        if (!c.refusal.isEmpty()) {
            ASSERT_EQ(dialogs.shown().size(), shown + 1);
            EXPECT_EQ(lastMessage(), c.refusal);
            EXPECT_EQ(studentFileBytes(), before);
            EXPECT_EQ(login->pupilLastNameBox->text(), c.last);
            continue;
        }
        EXPECT_EQ(lastTitle(), "Let op");
        EXPECT_EQ(recordAt(2).firstName.trimmed(), "Piet");
        EXPECT_EQ(recordAt(2).nameInfix.trimmed(), "van");
        EXPECT_EQ(recordAt(2).lastName.trimmed(), "Dijk");
    }
    EXPECT_TRUE(dialogs.scriptDone());
    // The renamed pupil and both around him are in the login's name list.
    click(login->leaveClassButton);
    click(login->stopButton);
    choose(0);
    EXPECT_EQ(listRows(), QStringList({"Ans Jansen", "Piet van Dijk", "Cor Jansen"}));
}

TEST_F(TeacherTest, AddAPupilInTheClassScreen)
{
    writeStudentFile(classBlock("#1A", {"Ans", "Bob"}));
    enterTeacherModule();
    manageClass(0);
    click(login->addPupilButton);
    EXPECT_EQ(login->slotLabel->caption(), " 3");
    EXPECT_FALSE(login->nextPupilButton->enabled());
    type(login->pupilFirstNameBox, "J*an");
    EXPECT_EQ(lastMessage(), "Het teken * mag niet in een voornaam staan.");
    click(login->addPupilButton);
    EXPECT_EQ(lastMessage(), "U moet wel een voor- en achternaam invullen.");
    type(login->pupilLastNameBox, "Vos");
    // The pupil stored is shown as written: the class is read once, for
    // its free slot, and the add reads it again under its lock; nothing is
    // read back by slot afterwards.
    const platform::RecordFileUse beforeStoring = platform::recordFileUse();
    click(login->addPupilButton);
    EXPECT_EQ(platform::recordFileUse().reads - beforeStoring.reads, 2);
    EXPECT_EQ(shownFirstName(), "Jan");
    EXPECT_EQ(login->slotLabel->caption(), " 3");
    EXPECT_TRUE(login->nextPupilButton->enabled());
    EXPECT_EQ(recordAt(3).firstName.trimmed(), "Jan");
    EXPECT_EQ(recordAt(3).lastName.trimmed(), "Vos");
    EXPECT_EQ(recordAt(3).className.trimmed(), "#1A");
    EXPECT_TRUE(records::isFreeSlot(recordAt(4)));
}

// The names typed on the class screen are stored without the blanks and
// non-breaking spaces before and after them, in a "Toevoegen" and in a
// rename alike, as every entry of a pupil stores them: " Piet " is never a
// pupil beside "Piet" that only a blank sets apart. A last name of such
// spaces only is no last name.
TEST_F(TeacherTest, NamesOnTheClassScreenAreStoredWithoutTheSpacesAroundThem)
{
    const QByteArray file = classBlock("#1A", {"Ans", "Bob"});
    const QString nbsp = QString::fromUtf8("\u00a0");
    const struct {
        const char* what;
        bool rename; // else a "Toevoegen" at slot 3
        QString first, infix, last;
        bool stored = true;
    } cases[] = {
        {"Toevoegen, blanks", false, " Piet ", " van ", "  Vos "},
        {"Toevoegen, non-breaking spaces", false, nbsp + "Piet", "van" + nbsp, nbsp + "Vos" + nbsp},
        {"Toevoegen, a last name of non-breaking spaces", false, "Piet", "", nbsp + " " + nbsp, false},
        {"a rename, blanks", true, " Piet ", " van ", "  Vos "},
        {"a rename, non-breaking spaces", true, nbsp + "Piet", "van" + nbsp, nbsp + "Vos" + nbsp},
        {"a rename, a last name of non-breaking spaces", true, "Piet", "", nbsp + " " + nbsp, false},
    };
    using state::StudentRecord;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        manageAfterRestart(file, 0);
        const int slot = c.rename ? 2 : 3;
        if (c.rename)
            click(login->nextPupilButton);
        else
            click(login->addPupilButton);
        ASSERT_EQ(login->slotLabel->caption(), QString::number(slot).prepend(' '));
        login->pupilFirstNameBox->setText(c.first);
        login->pupilInfixBox->setText(c.infix);
        login->pupilLastNameBox->setText(c.last);
        if (c.rename) {
            if (c.stored)
                dialogs.answer(1);
            type(login->pupilLastNameBox, "\r");
        } else {
            click(login->addPupilButton);
        }
        if (!c.stored) {
            EXPECT_EQ(lastMessage(), "U moet wel een voor- en achternaam invullen.");
            EXPECT_EQ(studentFileBytes(), file);
            continue;
        }
        const StudentRecord r = recordAt(slot);
        EXPECT_EQ(r.firstName, StudentRecord::fitted("Piet", StudentRecord::kFirstNameWidth));
        EXPECT_EQ(r.nameInfix, StudentRecord::fitted("van", StudentRecord::kNameInfixWidth));
        EXPECT_EQ(r.lastName, StudentRecord::fitted("Vos", StudentRecord::kLastNameWidth));
        EXPECT_EQ(r.className.trimmed(), c.rename ? "" : "#1A");
        // The boxes show him as stored.
        EXPECT_TRUE(login->pupilFirstNameBox->text().startsWith("Piet")) << login->pupilFirstNameBox->text().toStdString();
        EXPECT_EQ(studentFileBytes().left(int(records::recordByteOffset(slot))),
            file.left(int(records::recordByteOffset(slot))));
    }
}

TEST_F(TeacherTest, ShowAndWipeAPassword)
{
    QByteArray file = classBlock("#1A", {"Ans", "Bob"});
    state::StudentRecord bob = pupil("Bob", "Jansen");
    bob.setPassword("#GEHEIM");
    file.replace(kRecordBytes, kRecordBytes, records::encodeRecord(bob));
    writeStudentFile(file);
    enterTeacherModule();
    manageClass(0);
    click(login->showCodeButton); // Ans has no password: a beep only
    EXPECT_EQ(sound.beeps, 1);
    EXPECT_NE(lastTitle(), "Geheim.");

    click(login->nextPupilButton);
    dialogs.answer(7);
    click(login->showCodeButton);
    EXPECT_EQ(lastMessage(), "De ingevoerde code is: \r\n\r\nGEHEIM   \r\n\r\nWilt u deze code wissen?\r\n");
    EXPECT_EQ(lastTitle(), "Geheim.");
    EXPECT_EQ(studentFileBytes(), file);
    dialogs.answer(6);
    click(login->showCodeButton);
    EXPECT_EQ(recordAt(2).password, QString(10, ' '));
}

TEST_F(TeacherTest, ChangeTheTeacherCode)
{
    writeStudentFile(classBlock("#1A", {"Ans"}));
    enterTeacherModule();
    const QByteArray before = settingsBytes();
    // Cancel keeps code and file.
    dialogs.answerInput(std::nullopt);
    click(login->changeCodeButton);
    const auto& asked = dialogs.shown().back();
    EXPECT_EQ(asked.title, "Nieuw Wachtwoord Leraar");
    EXPECT_EQ(asked.text,
        "U moet nu een nieuwe code invoeren\r\n\r\nWanneer u geen code invoert, wordt als code "
            + records::SettingsDefaults::teacherCode() + " gebruikt.");
    EXPECT_EQ(settingsBytes(), before);
    EXPECT_EQ(login->settings().teacherCode, records::SettingsDefaults::teacherCode());

    // A code list input would read back otherwise is asked again.
    dialogs.answerInput(QString("AB,CD"));
    dialogs.answerInput(QString("Tafel7"));
    click(login->changeCodeButton);
    EXPECT_EQ(settingsBytes(), QByteArray("Tafel7\r\n 1 \r\n"));
    EXPECT_EQ(login->settings().teacherCode, "Tafel7");

    // Leave the module; the new code opens it, the old one no longer does.
    click(login->stopButton);
    EXPECT_EQ(login->mode(), login::LoginMode::PickClass);
    EXPECT_TRUE(login->pickList->visible());
    click(login->teacherModuleButton);
    type(login->entryBox, "kopris\r");
    EXPECT_EQ(lastMessage(), "Het wachtwoord is fout.");
    click(login->teacherModuleButton);
    type(login->entryBox, "TAFEL7\r");
    EXPECT_EQ(login->mode(), login::LoginMode::TeacherMenu);
}

TEST_F(TeacherTest, MergeButtonMergesTheOtherComputersFile)
{
    writeStudentFile(classBlock("#1A", {"Ans"}));
    // Over there Bob did the turning-tools quiz; Kees's password holds
    // control characters nobody can type.
    QByteArray source = classBlock("#1A", {"ANS", "Bob", "Kees"}) + classBlock("#9Z", {"Zus"});
    state::StudentRecord bob = pupil("Bob", "Jansen");
    bob.setLessonResult(1, "BBCABABAAa 9");
    source.replace(kRecordBytes, kRecordBytes, records::encodeRecord(bob));
    source.replace(2 * kRecordBytes + 50, 4, "#\x01\x02\x1B");
    QTemporaryDir other;
    {
        QFile f(QDir(other.path()).filePath("mechdata.dat"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(source);
    }
    qputenv("KORVANEX_MERGE", other.path().toLocal8Bit());
    enterTeacherModule();
    click(login->mergeButton);
    qunsetenv("KORVANEX_MERGE");
    EXPECT_EQ(recordAt(2).firstName.trimmed(), "Bob");
    EXPECT_EQ(recordAt(2).lessonResult[1], "BBCABABAAa 9   ");
    EXPECT_TRUE(records::isFreeSlot(recordAt(3))); // Kees stayed out
    EXPECT_EQ(lastMessage(), "1 leerling met beschadigde gegevens is niet samengevoegd.");
    EXPECT_EQ(recordAt(31).className.trimmed(), "#9Z");
    EXPECT_EQ(records::classTable().count, 2);
    EXPECT_EQ(login->mode(), login::LoginMode::TeacherMenu);
    // The working line is gone again.
    EXPECT_EQ(login->canvas().pixel(ui::px(2100), ui::px(2050)), ui::colour(ui::Palette::lightGrey));
}

// Another copy holds the file and the retry question is answered with
// Cancel: each operation stops where it stands, writes nothing and shows
// nothing after the retry box.
// "Samenvoegen Bestanden" with pupils of the same names: a pupil over there
// joins the pupil here that he is, known by his code where this class or his
// class there holds several of his names; where nothing tells which child he
// is, he is left out and named, and no child here takes another's code or
// grades. A class there is known by its head: a first pupil whose record is
// damaged leaves out only himself.
TEST_F(TeacherTest, TheMergeGivesNoChildAnothersCodeOrGrades)
{
    const auto jan = [](const QString& code, int lesson = 0, const QString& field = {}) {
        state::StudentRecord r = pupil("Jan", "Dijk");
        r.setPassword(code);
        if (lesson > 0)
            r.setLessonResult(lesson, field);
        return r;
    };
    const auto named = [](state::StudentRecord r, const QString& first, const QString& last) {
        r.setFirstName(first);
        r.setLastName(last);
        return r;
    };
    const state::StudentRecord a = jan("#JA");
    const state::StudentRecord b = jan("#JB", 1, result(1, 6));
    const state::StudentRecord pietCaps = named(jan("#PB"), "PIET", "BOS");
    const state::StudentRecord piet = named(jan("#PX", 2, result(2, 10)), "Piet", "Bos");
    const state::StudentRecord kees = pupil("Kees", "Smit");
    const QString namedOut = "Deze leerlingen zijn niet samengevoegd. In hun klas staan meer leerlingen met "
                             "dezelfde naam,\r\nen aan de code is niet te zien wie wie is:\r\n%1\r\n\r\n"
                             "Vraag na wie wie is. Geef elk van deze leerlingen een eigen naam, op beide "
                             "computers dezelfde,\r\n"
                             "bijvoorbeeld met een voorletter erbij. Alleen de hoofdletters veranderen is niet "
                             "genoeg.\r\n"
                             "Voeg de bestanden daarna opnieuw samen.";
    using Pupils = std::vector<state::StudentRecord>;
    const struct {
        const char* what;
        Pupils here; // class 3A
        Pupils there; // class 3A over there
        Pupils after; // class 3A here after the merge
        QStringList messages;
    } rows[] = {
        {"two of his names here, neither with his code", {a, b}, {jan("#JC", 1, result(1, 9))}, {a, b},
            {namedOut.arg("- klas 3A: Jan Dijk")}},
        {"PIET BOS and Piet Bos here, neither with his code", {pietCaps, piet},
            {named(jan("#PC", 2, result(2, 9)), "Piet", "Bos")}, {pietCaps, piet},
            {namedOut.arg("- klas 3A: Piet Bos")}},
        {"two of his names here, one with his code", {a, b}, {jan("#JB", 1, result(1, 9))},
            {a, jan("#JB", 1, result(1, 9))}, {}},
        // He keeps the code he logs in with here.
        {"one of his names here", {a}, {jan("#JC", 1, result(1, 9))}, {jan("#JA", 1, result(1, 9))}, {}},
        {"two of his names there, none here", {kees}, {jan("#JX"), jan("#JY", 1, result(1, 8))},
            {kees, jan("#JX"), jan("#JY", 1, result(1, 8))}, {}},
        {"two of his names there, one here with the code of one", {a},
            {jan("#JA", 1, result(1, 9)), jan("#JY", 1, result(1, 8))}, {jan("#JA", 1, result(1, 9))},
            {namedOut.arg("- klas 3A: Jan Dijk")}},
        {"a first pupil without a first name, his classmates after him", {kees},
            {named(jan("#XX"), "", "Berg"), jan("#JA", 1, result(1, 9))}, {kees, jan("#JA", 1, result(1, 9))},
            {"1 leerling met beschadigde gegevens is niet samengevoegd."}},
    };
    QTemporaryDir other;
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        {
            QFile f(QDir(other.path()).filePath("mechdata.dat"));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(classBlock("#3A", carryingClassName(row.there, "#3A")));
        }
        writeStudentFile(classBlock("#3A", carryingClassName(row.here, "#3A")));
        restart();
        click(login->teacherModuleButton);
        type(login->entryBox, "kopris\r");
        dialogs = {};
        qputenv("KORVANEX_MERGE", other.path().toLocal8Bit());
        click(login->mergeButton);
        qunsetenv("KORVANEX_MERGE");

        EXPECT_EQ(studentFileBytes(), classBlock("#3A", carryingClassName(row.after, "#3A")));
        QStringList shown;
        for (const auto& box : dialogs.shown())
            shown << box.text;
        EXPECT_EQ(shown, row.messages);
        EXPECT_EQ(login->mode(), login::LoginMode::TeacherMenu);
        // Each box shows every line of its text whole, on a line of its own,
        // at every zoom: the advice's lines are the program's own breaks.
        for (const auto& box : dialogs.shown())
            testing_support::expectWholeLinesAtEveryZoom(box);
    }
}

TEST_F(TeacherTest, CancelInTheRetryBoxStopsEveryOperation)
{
    QByteArray file = classBlock("#1A", {"Ans", "Bob"});
    state::StudentRecord bob = pupil("Bob", "Jansen");
    bob.setPassword("#GEHEIM");
    file.replace(kRecordBytes, kRecordBytes, records::encodeRecord(bob));
    writeStudentFile(file);
    start();

    using Kind = platform::RecordFile::LockKind;
    struct Case {
        const char* name;
        std::function<void()> before; // steps taken while the file is free
        std::function<void()> action; // the step that meets the taken file
        login::LoginMode mode; // where the screen stands afterwards
        size_t questions = 0; // boxes the action asks before the file
    };
    const std::vector<Case> cases = {
        {"class chosen", [] {}, [&] { choose(0); }, login::LoginMode::PickClass},
        {"name chosen", [&] { choose(0); }, [&] { choose(0); }, login::LoginMode::PickClass},
        {"first password",
            [&] {
                choose(0);
                choose(0);
                type(login->entryBox, "abc");
            },
            [&] { type(login->entryBox, "\r"); }, login::LoginMode::PickClass},
        {"registration",
            [&] {
                choose(0);
                click(login->addClassOrNameButton);
                type(login->classOrFirstNameBox, "Cas");
                type(login->lastNameBox, "Vos");
            },
            [&] { type(login->lastNameBox, "\r"); }, login::LoginMode::PickClass},
        {"class deleted",
            [&] {
                click(login->teacherModuleButton);
                type(login->entryBox, "kopris\r");
                click(login->deleteClassButton);
                dialogs.answer(1);
            },
            [&] { choose(0); }, login::LoginMode::TeacherMenu, 1},
        {"class opened", [&] { click(login->teacherModuleButton); }, [&] { choose(0); }, login::LoginMode::ManageClass},
        {"renamed",
            [&] {
                choose(0);
                login->pupilFirstNameBox->setText("Anna");
                dialogs.answer(1);
            },
            [&] { type(login->pupilFirstNameBox, "\r"); }, login::LoginMode::ClassStudents, 1},
        // "Code =" reads the code as the file holds it before it shows it.
        {"code shown", [&] { click(login->nextPupilButton); }, [&] { click(login->showCodeButton); },
            login::LoginMode::ClassStudents},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.before();
        ASSERT_EQ(otherCopy().lockWholeFile(Kind::Exclusive), platform::FileStatus::Ok);
        const size_t shown = dialogs.shown().size();
        dialogs.answer(2);
        c.action();
        ASSERT_EQ(dialogs.shown().size(), shown + c.questions + 1);
        EXPECT_EQ(dialogs.shown().back().title, "Probleempje");
        EXPECT_EQ(studentFileBytes(), file);
        EXPECT_EQ(login->mode(), c.mode);
        EXPECT_EQ(stage->front(), login);
        ASSERT_EQ(otherCopy().unlockWholeFile(), platform::FileStatus::Ok);
    }
}

// "Wis!" while a reader of an older copy, which knows nothing of the pending
// byte, holds the whole file shared: the teacher is asked whether to try
// again, the file untouched. So also where the lock manager would refuse
// the writer a second unlock of the pending byte: it let the byte go at the
// first quarter of its wait, so giving up it has nothing to let go.
TEST_F(TeacherTest, WisKeptOutByAnOlderReaderAsksTheRetryQuestionWhateverASecondUnlockWouldDo)
{
    using Kind = platform::RecordFile::LockKind;
    const QByteArray file = classBlock("#1A", {"Ans", "Bob"});
    const struct {
        const char* what;
        int failedUnlock; // the unlock the fault seam fails, from the click on; 0: none
    } rows[] = {{"no unlock fails", 0}, {"the second unlock would fail", 2}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        manageAfterRestart(file, 0);
        ASSERT_EQ(shownFirstName(), "Ans");
        ASSERT_EQ(otherCopy().lockWholeFileAsOlderCopies(Kind::Shared), platform::FileStatus::Ok);
        const size_t shown = dialogs.shown().size();
        dialogs.answer(6); // Ja to "Wis!"
        dialogs.answer(2); // Annuleren to the retry question
        {
            platform::RecordFileFaultScope faults({.failedUnlock = row.failedUnlock});
            click(login->deletePupilButton);
        }
        otherCopy().close();
        ASSERT_EQ(dialogs.shown().size(), shown + 2);
        EXPECT_EQ(dialogs.shown().back().text, "Bestand wordt door een ander gebruikt!\r\nNog eens proberen?");
        EXPECT_EQ(dialogs.shown().back().title, "Probleempje");
        EXPECT_EQ(studentFileBytes(), file);
        EXPECT_EQ(login->mode(), login::LoginMode::ClassStudents);
        EXPECT_EQ(shownFirstName(), "Ans");
        click(login->leaveClassButton);
    }
}

// Pupils who registered themselves carry a blank class field. When the first
// pupil is deleted, the one who moves up into slot 1 must take the class name
// with him, or the class and every class after it drop out of the lists.
TEST_F(TeacherTest, DeletingTheFirstPupilKeepsTheClass)
{
    writeStudentFile(classBlock("#1A", {"Ans", "Bob", "Cor"}) + classBlock("#2B", {"Dirk"}));
    ASSERT_EQ(recordAt(2).className.trimmed(), "");
    enterTeacherModule();
    manageClass(0);
    EXPECT_EQ(shownFirstName(), "Ans");
    dialogs.answer(6);
    click(login->deletePupilButton);
    EXPECT_EQ(shownFirstName(), "Bob");
    EXPECT_EQ(recordAt(1).className.trimmed(), "#1A");
    EXPECT_EQ(recordAt(2).firstName.trimmed(), "Cor");
    EXPECT_TRUE(records::isFreeSlot(recordAt(3)));
    click(login->leaveClassButton);
    click(login->deleteClassButton);
    EXPECT_EQ(listRows(), QStringList({"1A", "2B"}));
    dialogs.answer(2);
    choose(0);
    EXPECT_EQ(records::LoadClassTable(), records::FileResult::Ok);
    EXPECT_EQ(records::classTable().count, 2);
}

// Characters Windows-1252 cannot hold never reach a box, whatever the
// keyboard or input method delivers, and a class name keeps nine characters
// with the same message as self-registration.
TEST_F(TeacherTest, BoxesRefuseWhatTheFileCannotHoldAndClassNamesKeepNine)
{
    writeStudentFile(classBlock("#1A", {"Ans"}));
    enterTeacherModule();
    click(login->addClassButton);
    const auto typedAtOnce = [&](ui::TextBox* box, const QString& text) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, text);
        QApplication::sendEvent(box->widget(), &press);
        testing_support::settle();
    };
    const auto committed = [&](ui::TextBox* box, const QString& text) {
        QInputMethodEvent commit;
        commit.setCommitString(text);
        QApplication::sendEvent(box->widget(), &commit);
        testing_support::settle();
    };
    type(login->entryBox, "3B");
    typedAtOnce(login->entryBox, QString::fromUtf8("\U0001F600"));
    committed(login->entryBox, QString::fromUtf8("\u0141"));
    EXPECT_EQ(login->entryBox->text(), "3B");
    EXPECT_EQ(sound.beeps, 2);

    const size_t shown = dialogs.shown().size();
    type(login->entryBox, "KLASTIE");
    EXPECT_EQ(dialogs.shown().size(), shown);
    type(login->entryBox, "Z");
    EXPECT_EQ(lastMessage(), "Maximaal 9 tekens.");
    EXPECT_EQ(login->entryBox->text(), "3BKLASTIZ");
    type(login->entryBox, "\b");
    EXPECT_EQ(login->entryBox->text(), "3BKLASTI");
    EXPECT_EQ(dialogs.shown().size(), shown + 1);
    type(login->entryBox, "E\r");
    EXPECT_EQ(login->mode(), login::LoginMode::EnterStudents);

    typedAtOnce(login->pupilFirstNameBox, QString::fromUtf8("\U0001F600"));
    committed(login->pupilFirstNameBox, QString::fromUtf8("Jo\u00ebl"));
    type(login->pupilLastNameBox, "Vos");
    click(login->addPupilButton);
    EXPECT_EQ(recordAt(31).className, "#3BKLASTIE");
    EXPECT_EQ(recordAt(31).firstName.trimmed(), QString::fromUtf8("Jo\u00ebl"));
    EXPECT_EQ(sound.beeps, 3);
}

// The first pupil to register himself in an empty file gives it student
// data: the teacher who logs in next may delete the class and see results.
TEST_F(TeacherTest, AfterAFirstRegistrationTheClassButtonsWork)
{
    start(); // an empty student file: the class and result buttons are off
    EXPECT_FALSE(login->deleteClassButton->enabled());
    click(login->addClassOrNameButton);
    type(login->classOrFirstNameBox, "1A\r");
    type(login->classOrFirstNameBox, "Ans");
    type(login->lastNameBox, "Dam\r");
    EXPECT_EQ(lastMessage(), "Je gegevens zijn toegevoegd.");
    click(login->teacherModuleButton);
    type(login->entryBox, "kopris\r");
    ASSERT_EQ(login->mode(), login::LoginMode::TeacherMenu);
    for (ui::CommandButton* b :
        {login->deleteClassButton, login->teacherModuleButton, login->pupilResultsButton, login->classResultsButton})
        EXPECT_TRUE(b->enabled()) << b->caption().toStdString();
    click(login->deleteClassButton);
    EXPECT_EQ(listRows(), QStringList({"1A"}));
}

// While the settings file cannot be read the teacher code is unknown: the
// entry says so instead of calling every code wrong, and works again as soon
// as the file can be read.
TEST_F(TeacherTest, TheCodeIsNotCheckedWithoutTheSettingsFile)
{
    writeStudentFile(classBlock("#1A", {"Ans"}));
    const QString settings = QDir(dataFolder()).filePath("korvanex.ini");
    ASSERT_TRUE(QDir().mkpath(settings)); // a folder where the file should be
    start();
    click(login->teacherModuleButton);
    type(login->entryBox, "kopris\r");
    EXPECT_EQ(lastMessage(),
        "De code kan niet worden gecontroleerd, want het instellingenbestand kan niet worden "
        "gelezen.");
    EXPECT_NE(login->mode(), login::LoginMode::TeacherMenu);

    ASSERT_TRUE(QDir(settings).removeRecursively());
    writeSettingsFile("Tafel7\r\n1\r\n");
    click(login->teacherModuleButton);
    type(login->entryBox, "kopris\r");
    EXPECT_EQ(lastMessage(), "Het wachtwoord is fout.");
    click(login->teacherModuleButton);
    type(login->entryBox, "tafel7\r");
    EXPECT_EQ(login->mode(), login::LoginMode::TeacherMenu);
}

// Two pupils may share a name: each "Kees Bos" who registers himself, and
// the one the teacher adds, is a pupil of his own, and all of them stay
// after the program starts again.
TEST_F(TeacherTest, PupilsOfTheSameNameInOneClassAllStay)
{
    writeStudentFile(classBlock("#3A", {"Jan", "Piet"}) + classBlock("#4B", {"Anna"}));
    start();
    for (int i = 0; i < 2; ++i) {
        choose(0);
        click(login->addClassOrNameButton);
        type(login->classOrFirstNameBox, "Kees");
        type(login->lastNameBox, "Bos\r");
        EXPECT_EQ(lastMessage(), "Je gegevens zijn toegevoegd.");
    }
    restart();
    choose(0);
    EXPECT_EQ(listRows(), QStringList({"Jan Jansen", "Piet Jansen", "Kees Bos", "Kees Bos"}));

    restart();
    click(login->teacherModuleButton);
    type(login->entryBox, "kopris\r");
    manageClass(0);
    click(login->addPupilButton);
    type(login->pupilFirstNameBox, "Kees");
    type(login->pupilLastNameBox, "Bos");
    click(login->addPupilButton);
    restart();
    choose(0);
    EXPECT_EQ(listRows(), QStringList({"Jan Jansen", "Piet Jansen", "Kees Bos", "Kees Bos", "Kees Bos"}));
    for (int slot = 3; slot <= 5; ++slot) {
        EXPECT_EQ(recordAt(slot).firstName.trimmed(), "Kees") << slot;
        EXPECT_EQ(recordAt(slot).lastName.trimmed(), "Bos") << slot;
    }
    EXPECT_TRUE(records::isFreeSlot(recordAt(6)));
    EXPECT_EQ(recordAt(31).className.trimmed(), "#4B");
}

// The teacher's "Toevoegen", in a new class and in the class screen, takes a
// name of blanks only as no name, as it takes an empty box.
TEST_F(TeacherTest, NamesOfBlanksAreNoNames)
{
    const struct {
        const char* first;
        const char* last;
    } names[] = {{"   ", "Vos"}, {"Jan", "  "}, {" ", " "}};
    // A new class: the first pupil still missing.
    enterTeacherModule();
    click(login->addClassButton);
    type(login->entryBox, "3C\r");
    ASSERT_EQ(login->mode(), login::LoginMode::EnterStudents);
    for (const auto& n : names) {
        SCOPED_TRACE(std::string("new class ") + n.first + "|" + n.last);
        login->pupilFirstNameBox->setText(QString::fromLatin1(n.first));
        login->pupilLastNameBox->setText(QString::fromLatin1(n.last));
        click(login->addPupilButton);
        EXPECT_EQ(lastMessage(), "U moet de naam nog invullen.");
        EXPECT_EQ(login->slotLabel->caption(), " 1");
        EXPECT_EQ(studentFileBytes(), QByteArray());
    }
    click(login->leaveClassButton);

    // The class screen of a class with two pupils.
    writeStudentFile(classBlock("#1A", {"Ans", "Bob"}));
    restart();
    click(login->teacherModuleButton);
    type(login->entryBox, "kopris\r");
    manageClass(0);
    click(login->addPupilButton);
    for (const auto& n : names) {
        SCOPED_TRACE(std::string("class screen ") + n.first + "|" + n.last);
        login->pupilFirstNameBox->setText(QString::fromLatin1(n.first));
        login->pupilLastNameBox->setText(QString::fromLatin1(n.last));
        click(login->addPupilButton);
        EXPECT_EQ(lastMessage(), "U moet wel een voor- en achternaam invullen.");
        EXPECT_EQ(studentFileBytes(), classBlock("#1A", {"Ans", "Bob"}));
    }
}

namespace {

// Every caption and list row `screen` shows, read back from its controls'
// pixels at zoom 1: each line reads as words (see glyph_ink.h), and the
// gaps of each word that the font's design leaves equal stay even.
void expectShownTextReadsAsWords(const ui::Screen& screen)
{
    auto check = [&](QWidget* w, QPalette::ColorRole role, const QString& text) {
        const QImage image = w->grab().toImage();
        const QRgb ink = w->palette().color(role).rgb();
        glyph_ink::expectShownAsWords(image, ink, text, w->font());
    };
    for (const auto& c : screen.controls()) {
        if (!c->visible())
            continue;
        QWidget* w = c->widget();
        SCOPED_TRACE(c->name().toStdString());
        if (auto* b = dynamic_cast<ui::CommandButton*>(c.get()))
            check(w, QPalette::ButtonText, b->caption());
        else if (auto* l = dynamic_cast<ui::Label*>(c.get()); l && !l->caption().contains(u'\n'))
            check(w, QPalette::WindowText, l->caption());
        else if (auto* o = dynamic_cast<ui::OptionButton*>(c.get()))
            check(w, QPalette::WindowText, o->caption());
        else if (auto* list = dynamic_cast<ui::ListBox*>(c.get())) {
            for (int i = 0; i < list->listCount(); ++i)
                check(w, QPalette::Text, list->list(i));
        }
    }
}

} // namespace

// At 640 by 480 the teacher menu's buttons and the list of classes read as
// words: no pixel inked by two letters, no letter farther from the one
// before than the font's own rendering puts it, by more than a pixel; and
// where the font's design leaves two gaps of a word equal, neither is more
// than a pixel wider than the other ("Leerling", "Samenvoegen" and
// "Wachtwoord" were drawn with one letter two pixels from its neighbour and
// the next touching; the hinted T of "TOEVOEGEN" stood three pixels from
// the O where the design leaves one).
TEST_F(TeacherTest, TheTeacherMenusCaptionsAndRowsReadAsWordsAtZoomOne)
{
    writeStudentFile(fourClasses());
    enterTeacherModule();
    ASSERT_EQ(stage->zoom(), 1.0);
    {
        SCOPED_TRACE("teacher menu");
        expectShownTextReadsAsWords(*login);
    }
    click(login->deleteClassButton);
    ASSERT_EQ(login->mode(), login::LoginMode::DeleteClass);
    SCOPED_TRACE("the list of classes");
    expectShownTextReadsAsWords(*login);
}

// What the next login screen and the next entry of the teacher menu show
// is the file as it is then, whatever its times say. A share may keep them
// in whole seconds, the reader's clock may run ahead of the file server's,
// and a copy laid over the file may keep its old times: for each such file
// another computer deletes a class and a power loss zeroes a password field
// (the same size, the old modification time put back), and each entry
// reads the whole file once, under one lock, and shows it. Equal times
// prove nothing on such a share, so no entry takes an earlier read for the
// file; a local file system always moves the change time, so the reads
// counted stand for what a share would hide.
TEST_F(TeacherTest, EachEntryReadsTheFileOnceWhateverItsTimesSay)
{
    QByteArray full;
    for (int c = 1; c <= 25; ++c)
        full += classBlock(QStringLiteral("#K%1").arg(c), {QStringLiteral("P1"), QStringLiteral("P2")});
    // Class 25 deleted elsewhere, as the last class is: its block freed.
    QByteArray changed = full;
    changed.replace(int(records::recordByteOffset(records::recordNumber(25, 1))), 30 * platform::kRecordBytes,
        classBlock(QString(), std::vector<state::StudentRecord> {}));
    changed.replace(int(records::recordByteOffset(2)) + 50, 10, QByteArray(10, '\0')); // P2 of K1
    ASSERT_EQ(changed.size(), full.size());

    const QDateTime anHourAgo = QDateTime::currentDateTime().addSecs(-3600);
    const struct {
        const char* what;
        QDateTime modified; // the file's modification time, kept by the copy
        double clockAhead; // the reader's clock ahead of the file server, seconds
    } versions[] = {
        {"an old modification time with a fresh change time", anHourAgo, 0},
        {"whole-second times", QDateTime::fromSecsSinceEpoch(anHourAgo.toSecsSinceEpoch()), 0},
        {"a reader's clock ahead of the file server", QDateTime::currentDateTime(), 3600},
    };
    const auto setModified = [this](const QDateTime& at) {
        QFile f(studentFile());
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.setFileTime(at, QFileDevice::FileModificationTime));
    };
    for (const auto& version : versions) {
        SCOPED_TRACE(version.what);
        writeStudentFile(full);
        setModified(version.modified);
        clock.advance(version.clockAhead);
        dialogs = {};
        restart();
        ASSERT_EQ(login->pickList->listCount(), 25);

        // Another computer's copy over the file, its old times kept.
        writeStudentFile(changed);
        setModified(version.modified);

        click(login->teacherModuleButton);
        const platform::RecordFileUse beforeEntry = platform::recordFileUse();
        type(login->entryBox, "kopris\r");
        ASSERT_EQ(login->mode(), login::LoginMode::TeacherMenu);
        const platform::RecordFileUse entered = platform::recordFileUse();
        EXPECT_EQ(entered.reads - beforeEntry.reads, 1);
        // The whole file's lock and the release of its pending byte, the
        // records' lock and its unlock.
        EXPECT_LE(entered.locks - beforeEntry.locks, 4);
        EXPECT_TRUE(lastMessage().contains("- de code van P2 Jansen is beschadigd;")) << lastMessage().toStdString();

        click(login->stopButton);
        const platform::RecordFileUse returned = platform::recordFileUse();
        EXPECT_EQ(returned.reads - entered.reads, 1);
        EXPECT_EQ(login->pickList->listCount(), 24);
        EXPECT_FALSE(listRows().contains("K25"));
    }
}

// The login screen may stand for hours while another computer deletes
// classes, and the last class then takes the deleted one's block. Each class
// list the teacher menu opens is the file as it is then, and a class picked
// from a list whose block meanwhile holds another class shows nothing of that
// class: the teacher is told and picks again from the classes as they are.
TEST_F(TeacherTest, EveryClassListIsTheFileAsItIsAndAStalePickIsRefused)
{
    const QByteArray none = classBlock(QString(), std::vector<state::StudentRecord> {});
    const QByteArray first = classBlock("#3A", {"Ans", "Bob"}) + classBlock("#3B", {"Cor"})
        + classBlock("#3C", {"Kees"}) + classBlock("#3D", {"Dirk"});
    // 3A deleted elsewhere: 3D took its block, and the last block is free.
    const QByteArray without3A
        = classBlock("#3D", {"Dirk"}) + classBlock("#3B", {"Cor"}) + classBlock("#3C", {"Kees"}) + none;
    // Then 3D as well: 3C took its block.
    const QByteArray without3D = classBlock("#3C", {"Kees"}) + classBlock("#3B", {"Cor"}) + none + none;

    using login::LoginMode;
    using login::LoginScreen;
    const struct {
        const char* what;
        ui::CommandButton* LoginScreen::*button;
        LoginMode list;
        size_t questions = 0; // asked before the file is read
    } lists[] = {
        {"Klas WISSEN", &LoginScreen::deleteClassButton, LoginMode::DeleteClass, 1},
        {"Leerling BEHEER", &LoginScreen::teacherModuleButton, LoginMode::ManageClass},
        {"Resultaten per LEERLING", &LoginScreen::pupilResultsButton, LoginMode::ResultsPickClass},
        {"Resultaten per KLAS", &LoginScreen::classResultsButton, LoginMode::OverviewPickClass},
    };
    for (const auto& list : lists) {
        SCOPED_TRACE(list.what);
        writeStudentFile(first);
        dialogs = {};
        restart();
        ASSERT_EQ(listRows(), QStringList({"3A", "3B", "3C", "3D"}));
        writeStudentFile(without3A);
        click(login->teacherModuleButton);
        type(login->entryBox, "kopris\r");
        ASSERT_EQ(login->mode(), LoginMode::TeacherMenu);
        click(login->*list.button);
        ASSERT_EQ(login->mode(), list.list);
        EXPECT_EQ(listRows(), QStringList({"3D", "3B", "3C"}));

        writeStudentFile(without3D);
        const size_t shownBefore = dialogs.shown().size();
        dialogs.answer(1);
        watchTheListAtEachBox();
        choose(0);
        stopWatching();
        ASSERT_EQ(dialogs.shown().size(), shownBefore + list.questions + 1);
        EXPECT_EQ(lastMessage(), "De gegevens zijn intussen veranderd. Probeer het opnieuw.");
        // The box stands over the classes as they are now.
        EXPECT_EQ(listAtBox.back(), QStringList({"3C", "3B"}));
        EXPECT_TRUE(watching->freeAtBox.back());
        EXPECT_EQ(login->mode(), list.list);
        EXPECT_TRUE(login->pickList->visible());
        EXPECT_EQ(listRows(), QStringList({"3C", "3B"}));
        EXPECT_EQ(studentFileBytes(), without3D);
    }
}

// A pupil of the same name in the class that took the block is not the pupil
// shown: "Code =", "Wis!" and a rename leave him as he is, the teacher is
// told, and the list to manage shows the classes as they are now.
TEST_F(TeacherTest, AWriteOnTheClassScreenGoesToTheClassShownOnly)
{
    state::StudentRecord janOf3A = pupil("Jan", "Vos");
    janOf3A.setPassword("#GEHEIM");
    state::StudentRecord janOf3C = pupil("Jan", "Vos");
    janOf3C.setPassword("#ANDERS");
    const QByteArray none = classBlock(QString(), std::vector<state::StudentRecord> {});
    const QByteArray before = classBlock("#3A", {janOf3A, pupil("Piet", "Bos")}) + classBlock("#3B", {"Cor"})
        + classBlock("#3C", {janOf3C, pupil("Kees", "Bos")});
    // 3A deleted elsewhere while its first pupil is shown: 3C took its block.
    const QByteArray after = classBlock("#3C", {janOf3C, pupil("Kees", "Bos")}) + classBlock("#3B", {"Cor"}) + none;

    const struct {
        const char* what;
        std::function<void()> act;
    } writes[] = {
        {"Code =",
            [this] {
                dialogs.answer(6);
                click(login->showCodeButton);
            }},
        {"Wis!",
            [this] {
                dialogs.answer(6);
                click(login->deletePupilButton);
            }},
        {"a rename",
            [this] {
                login->pupilLastNameBox->setText("Vos-Bos");
                dialogs.answer(1);
                type(login->pupilLastNameBox, "\r");
            }},
    };
    for (const auto& write : writes) {
        SCOPED_TRACE(write.what);
        manageAfterRestart(before, 0);
        ASSERT_EQ(shownFirstName(), "Jan");

        writeStudentFile(after);
        write.act();
        EXPECT_EQ(lastMessage(), "De gegevens zijn intussen veranderd. Probeer het opnieuw.");
        EXPECT_EQ(studentFileBytes(), after);
        EXPECT_EQ(login->mode(), login::LoginMode::ManageClass);
        EXPECT_EQ(listRows(), QStringList({"3C", "3B"}));
        EXPECT_FALSE(login->pupilFirstNameBox->visible());
    }
}

// The class screen may stand while another computer deletes the pupil before
// the one shown (the pupils after him move up a slot), renames him, or
// changes his code. "Code =", "Wis!" and a rename act on the pupil shown or
// on nobody: the teacher is told once and sees the pupil where he is now,
// and a second try acts on him.
TEST_F(TeacherTest, AWriteOnTheClassScreenActsOnThePupilShownOnly)
{
    state::StudentRecord piet = pupil("Piet", "Vos");
    piet.setPassword("#PV");
    state::StudentRecord kees = pupil("Kees", "Bos");
    kees.setPassword("#KB");
    state::StudentRecord pieter = piet;
    pieter.setFirstName("Pieter");
    state::StudentRecord newCode = piet;
    newCode.setPassword("#NIEUW");
    const state::StudentRecord jan = pupil("Jan", "Dijk");
    const QByteArray listed = classBlock("#3A", {jan, piet, kees});
    const QByteArray janDeleted = classBlock("#3A", {piet, kees});

    const auto showCode = [this](int answer) {
        return [this, answer] {
            dialogs.answer(answer);
            click(login->showCodeButton);
        };
    };
    const auto deletePupil = [this] {
        dialogs.answer(6);
        click(login->deletePupilButton);
    };
    const auto rename = [this] {
        login->pupilLastNameBox->setText("Vos-Bos");
        dialogs.answer(1);
        type(login->pupilLastNameBox, "\r");
    };
    const struct {
        const char* what;
        QByteArray now; // as the other computer left the file
        std::function<void()> act;
        int told; // boxes after the first try: then nothing was written, and it is tried again on the
                  // pupil shown then
        QStringView box; // that box: Piet is gone, or the file changed
        QString shownThen; // the first name shown after the first try
        int slotThen;
        std::function<bool()> worked; // after the try that acted
    } cases[] = {
        {"Jan deleted, Code =", janDeleted, showCode(6), 0, {}, "Piet", 1,
            [&] { return recordAt(1).password.trimmed().isEmpty() && recordAt(2) == kees; }},
        {"Jan deleted, Wis!", janDeleted, deletePupil, 0, {}, "Kees", 1,
            [&] { return recordAt(1).firstName.trimmed() == "Kees" && records::isFreeSlot(recordAt(2)); }},
        {"Jan deleted, a rename", janDeleted, rename, 0, {}, "Piet", 1,
            [&] { return recordAt(1).lastName.trimmed() == "Vos-Bos" && recordAt(2) == kees; }},
        {"Piet renamed, a rename", classBlock("#3A", {jan, pieter, kees}), rename, 1, state::kPupilGoneMeanwhile,
            "Pieter", 2,
            [&] { return recordAt(2).lastName.trimmed() == "Vos-Bos" && recordAt(2).firstName.trimmed() == "Pieter"; }},
        // Another code: he had his code wiped and chose another. Nobody
        // else can stand between Jan and Kees, so "Code =" shows his new
        // code at once.
        {"another code, Code =", classBlock("#3A", {jan, newCode, kees}), showCode(7), 0, {}, "Piet", 2,
            [&] { return lastMessage().contains("NIEUW"); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        manageAfterRestart(listed, 0);
        click(login->nextPupilButton);
        ASSERT_EQ(shownFirstName(), "Piet");

        writeStudentFile(c.now);
        c.act();
        EXPECT_EQ(timesShown(state::kPupilGoneMeanwhile) + timesShown(state::kPupilChangedMeanwhile), c.told);
        if (c.told != 0)
            EXPECT_EQ(timesShown(c.box), c.told);
        EXPECT_EQ(login->mode(), login::LoginMode::ClassStudents);
        EXPECT_EQ(shownFirstName(), c.shownThen);
        EXPECT_EQ(login->slotLabel->caption(), QString::number(c.slotThen).prepend(' '));
        if (c.told != 0) {
            EXPECT_EQ(studentFileBytes(), c.now);
            c.act();
            EXPECT_EQ(timesShown(c.box), c.told);
        }
        EXPECT_TRUE(c.worked());
    }
}

// "Volgende" and "Vorige" on the class screen go from where the pupil shown
// is now: another computer deleted Jan, the first pupil, so Piet and Kees
// stand a slot higher. A pupil deleted himself is stepped past from where he
// stood.
TEST_F(TeacherTest, NextAndPreviousStepFromWhereThePupilShownIsNow)
{
    const state::StudentRecord jan = pupil("Jan", "Dijk");
    const state::StudentRecord piet = pupil("Piet", "Vos");
    const state::StudentRecord kees = pupil("Kees", "Bos");
    const QByteArray listed = classBlock("#3A", {jan, piet, kees});
    const QByteArray janDeleted = classBlock("#3A", {piet, kees});
    const QByteArray pietDeleted = classBlock("#3A", {jan, kees});
    const auto slotShown = [this] { return login->slotLabel->caption().trimmed().toInt(); };
    const struct {
        const char* what;
        int stepsToShown; // "Volgende" clicks from the first pupil
        QByteArray now;
        ui::CommandButton* login::LoginScreen::*button;
        QString shownThen;
        int slotThen;
        QString told; // the box, if any
    } cases[] = {
        {"Volgende from Piet, Jan deleted", 1, janDeleted, &login::LoginScreen::nextPupilButton, "Kees", 2, {}},
        {"Vorige from Kees, Jan deleted", 2, janDeleted, &login::LoginScreen::previousPupilButton, "Piet", 1, {}},
        {"Volgende from Kees, Jan deleted", 2, janDeleted, &login::LoginScreen::nextPupilButton, "Kees", 2,
            "De laatste leerling van de klas."},
        {"Volgende from Piet, Piet deleted", 1, pietDeleted, &login::LoginScreen::nextPupilButton, "Kees", 2, {}},
        {"Vorige from Piet, Piet deleted", 1, pietDeleted, &login::LoginScreen::previousPupilButton, "Jan", 1, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        manageAfterRestart(listed, 0);
        for (int i = 0; i < c.stepsToShown; ++i)
            click(login->nextPupilButton);
        writeStudentFile(c.now);
        const size_t boxes = dialogs.shown().size();
        click(login->*c.button);
        EXPECT_EQ(shownFirstName(), c.shownThen);
        EXPECT_EQ(slotShown(), c.slotThen);
        if (c.told.isEmpty()) {
            EXPECT_EQ(dialogs.shown().size(), boxes);
        } else {
            EXPECT_EQ(dialogs.shown().size(), boxes + 1);
            EXPECT_EQ(lastMessage(), c.told);
        }
        EXPECT_EQ(studentFileBytes(), c.now);
    }
}

// The end of the class is read from the class as it is now. The pupil
// shown stands in slot 30 of a full class; another computer deleted the
// first pupil, so he moved up to slot 29, and a pupil registered into slot
// 30: "Volgende" shows that pupil. At the end of the class nothing moved, so
// the screen stays as it stood, a name typed and not stored included.
TEST_F(TeacherTest, TheEndOfTheClassIsReadFromTheClassAsItIsNow)
{
    std::vector<state::StudentRecord> full;
    for (int i = 1; i <= 30; ++i)
        full.push_back(pupil(QStringLiteral("P%1").arg(i), "Vos"));
    std::vector<state::StudentRecord> now(full.begin() + 1, full.end());
    now.push_back(pupil("Nieuw", "Kok"));
    manageAfterRestart(classBlock("#3A", full), 0);
    for (int i = 1; i < 30; ++i)
        click(login->nextPupilButton);
    ASSERT_EQ(shownFirstName(), "P30");
    writeStudentFile(classBlock("#3A", now));
    const size_t boxes = dialogs.shown().size();
    click(login->nextPupilButton);
    EXPECT_EQ(shownFirstName(), "Nieuw");
    EXPECT_EQ(login->slotLabel->caption(), " 30");
    EXPECT_EQ(dialogs.shown().size(), boxes);
    click(login->nextPupilButton);
    EXPECT_EQ(lastMessage(), "Maximaal aantal leerlingen.");

    const QByteArray three = classBlock("#3A", {pupil("Jan", "Dijk"), pupil("Piet", "Vos"), pupil("Kees", "Bos")});
    const struct {
        const char* what;
        int steps; // "Volgende" clicks from the first pupil
        ui::CommandButton* login::LoginScreen::*button;
        QString told;
    } ends[] = {
        {"Volgende on the last pupil", 2, &login::LoginScreen::nextPupilButton, "De laatste leerling van de klas."},
        {"Vorige on the first pupil", 0, &login::LoginScreen::previousPupilButton, "Dit is de eerste leerling."},
    };
    for (const auto& e : ends) {
        SCOPED_TRACE(e.what);
        manageAfterRestart(three, 0);
        for (int i = 0; i < e.steps; ++i)
            click(login->nextPupilButton);
        login->pupilFirstNameBox->setText("Klaas");
        click(login->*e.button);
        EXPECT_EQ(lastMessage(), e.told);
        EXPECT_EQ(shownFirstName(), "Klaas");
        EXPECT_EQ(studentFileBytes(), three);
    }
}

// The very code "Code =" showed changes while its question stands: the
// pupil chose another on a computer where the teacher had wiped it. "Ja"
// wipes nothing; the teacher is told once and sees the pupil as he is now.
TEST_F(TeacherTest, ACodeChangedWhileItsQuestionStandsIsNotWiped)
{
    state::StudentRecord piet = pupil("Piet", "Vos");
    piet.setPassword("#PV");
    writeStudentFile(classBlock("#3A", {pupil("Jan", "Dijk"), piet, pupil("Kees", "Bos")}));
    enterTeacherModule();
    manageClass(0);
    click(login->nextPupilButton);
    ASSERT_EQ(shownFirstName(), "Piet");
    testing_support::MeanwhileDialogs writing;
    writing.whileTitled = login::texts::kWipeCodeTitle.toString();
    QByteArray changed;
    writing.meanwhile = [&] {
        state::StudentRecord now = recordAt(2);
        now.setPassword("#NIEUW");
        changed = studentFileBytes().replace(kRecordBytes, kRecordBytes, records::encodeRecord(now));
        writeStudentFile(changed);
    };
    writing.answer(platform::MsgBox::Yes);
    platform::services().dialogs = &writing;
    click(login->showCodeButton);
    platform::services().dialogs = &dialogs;
    EXPECT_EQ(studentFileBytes(), changed);
    ASSERT_EQ(writing.shown().size(), 2u);
    EXPECT_TRUE(writing.shown()[0].text.contains("PV"));
    EXPECT_EQ(writing.shown()[1].text, state::kPupilChangedMeanwhile.toString());
    EXPECT_EQ(login->mode(), login::LoginMode::ClassStudents);
    EXPECT_EQ(login->teacher().shown().record.password.trimmed(), "#NIEUW");
}

// Class 3A holds Ola, B and A, both Jan Dijk (B with the code JB, A with
// JA), and Kees. Another computer deleted A and wiped B's code: the record
// left of their names may be A or B, and nothing tells which. A step on A,
// on the class screen or in the results views, writes nothing. Before the
// box comes, the screen already shows the class as it is now (on the class
// screen the Jan Dijk at number 2, who is B), and the student file is free
// for every other computer; the box then sends the teacher to look at that
// pupil and to ask whether he is the same, not to try again. Where A alone
// was deleted, the box that he is gone comes the same way, after the screen
// shows whoever stands in his place.
TEST_F(TeacherTest, TheScreenShowsThePupilThereNowBeforeTheBoxOfAChangedClass)
{
    const auto coded = [](state::StudentRecord r, const QString& code) {
        r.setPassword(code);
        return r;
    };
    const state::StudentRecord ola = coded(pupil("Ola", "Berg"), "#OB");
    const state::StudentRecord b = coded(pupil("Jan", "Dijk"), "#JB");
    state::StudentRecord a = coded(pupil("Jan", "Dijk"), "#JA");
    a.setLessonResult(2, result(2, 7)); // a grade the overview can redo
    const state::StudentRecord kees = coded(pupil("Kees", "Bos"), "#KB");
    const QByteArray read = classBlock("#3A", {ola, b, a, kees});
    const QByteArray bothChanged = classBlock("#3A", {ola, coded(b, QString()), kees});
    const QByteArray aDeleted = classBlock("#3A", {ola, b, kees});
    // The changed box as a teacher reads it, a line at a time.
    ASSERT_EQ(state::kPupilChangedMeanwhile.toString().split("\r\n"),
        QStringList({"De gegevens in deze klas zijn intussen op een andere computer veranderd.",
            "Hier is niets gewist of opgeslagen. Kijk eerst welke leerling nu op het scherm staat.",
            "Staat er een leerling met dezelfde naam? Vraag dan eerst na of het dezelfde leerling is."}));

    const auto classScreenOnA = [&] {
        manageAfterRestart(read, 0);
        click(login->nextPupilButton);
        click(login->nextPupilButton);
        ASSERT_EQ(login->slotLabel->caption().trimmed(), "3");
    };
    const auto resultsOf3A = [&](ui::CommandButton* login::LoginScreen::*view) {
        writeStudentFile(read);
        dialogs = {};
        restart();
        click(login->teacherModuleButton);
        type(login->entryBox, "kopris\r");
        click(login->*view);
        choose(0);
    };
    // The number and the names boxes of the class screen.
    const auto classScreen = [this] {
        return QStringList {login->slotLabel->caption().trimmed(), login->pupilFirstNameBox->text().trimmed(),
            login->pupilInfixBox->text().trimmed(), login->pupilLastNameBox->text().trimmed()};
    };
    // The texts drawn on the screen since the step began that name a pupil
    // of the class: the overview's rows.
    std::vector<ui::DrawRecord> drawn;
    const auto namesDrawn = [&] {
        QStringList names;
        for (const ui::DrawRecord& r : drawn)
            if (r.kind == ui::DrawRecord::Text)
                for (const char* first : {"Ola", "Jan", "Kees"})
                    if (r.text.trimmed().startsWith(QLatin1String(first)))
                        names << r.text.trimmed();
        return names;
    };
    const auto wis = [this](testing_support::ScriptedDialogs& boxes) {
        boxes.answer(platform::MsgBox::Yes);
        click(login->deletePupilButton);
    };
    const auto pupilListOn3A = [&] {
        resultsOf3A(&login::LoginScreen::pupilResultsButton);
        click(login->deleteClassButton); // "Leerlinglijst"
        ASSERT_EQ(listRows(), QStringList({"Ola Berg", "Jan Dijk", "Jan Dijk", "Kees Bos"}));
    };
    const auto pickA = [this](testing_support::ScriptedDialogs&) { choose(2); };
    const auto pupilList = [this] { return listRows(); };
    // What the teacher must read where the box sends him to look: on the
    // class screen the number and the names, and their labels (the blue ink
    // below the title); in the pupil list the list.
    const auto pupilShown = [this] {
        std::vector<QRect> seen;
        for (const ui::Control* c : std::initializer_list<const ui::Control*> {
                 login->slotLabel, login->pupilFirstNameBox, login->pupilInfixBox, login->pupilLastNameBox})
            seen.push_back(c->pixelRect());
        const QImage& screen = login->canvas().display();
        const QRgb labelInk = ui::colour(ui::Palette::blue).rgb();
        QRect labels;
        for (int y = ui::px(830); y < screen.height(); ++y) {
            const auto* row = reinterpret_cast<const QRgb*>(screen.constScanLine(y));
            for (int x = 0; x < screen.width(); ++x)
                if (row[x] == labelInk)
                    labels |= QRect(x, y, 1, 1);
        }
        EXPECT_FALSE(labels.isNull());
        seen.push_back(labels);
        return seen;
    };
    const auto listShown = [this] { return std::vector<QRect> {login->pickList->pixelRect()}; };
    const QStringList bAtNumberTwo {"2", "Jan", "", "Dijk"};
    const QStringList classNow {"Ola Berg", "Jan Dijk", "Kees Bos"};

    const struct {
        const char* what;
        std::function<void()> toA; // the screen brought to A on the file as read
        QByteArray now; // the file as the other computer left it
        std::function<void(testing_support::ScriptedDialogs&)> act; // the step on A, its questions answered
        QStringView told;
        std::function<QStringList()> shown; // what the screen shows
        QStringList atTheBox;
        // What the box leaves in sight; none where it cannot stand clear of
        // what the screen shows (the overview's names run down the screen).
        std::function<std::vector<QRect>()> inSight;
    } rows[] = {
        {"\"Wis!\"", classScreenOnA, bothChanged, wis, state::kPupilChangedMeanwhile, classScreen, bAtNumberTwo,
            pupilShown},
        {"\"Code =\"", classScreenOnA, bothChanged,
            [this](testing_support::ScriptedDialogs&) { click(login->showCodeButton); }, state::kPupilChangedMeanwhile,
            classScreen, bAtNumberTwo, pupilShown},
        // The names typed for the rename make way for B's.
        {"a rename", classScreenOnA, bothChanged,
            [this](testing_support::ScriptedDialogs& boxes) {
                login->pupilLastNameBox->setText("Dijk-Vos");
                boxes.answer(platform::MsgBox::Ok);
                type(login->pupilLastNameBox, "\r");
            },
            state::kPupilChangedMeanwhile, classScreen, bAtNumberTwo, pupilShown},
        {"A picked from the pupil list", pupilListOn3A, bothChanged, pickA, state::kPupilChangedMeanwhile, pupilList,
            classNow, listShown},
        {"A's grade clicked in the overview", [&] { resultsOf3A(&login::LoginScreen::classResultsButton); },
            bothChanged,
            [this](testing_support::ScriptedDialogs&) {
                testing_support::clickAt(login, 3075 + 300.0 * 2 + 150, 405 + 210.0 * 3 + 105);
                testing_support::settle();
            },
            state::kPupilChangedMeanwhile, namesDrawn, classNow, {}},
        // Kees moved up into A's slot.
        {"\"Wis!\", A alone deleted", classScreenOnA, aDeleted, wis, state::kPupilGoneMeanwhile, classScreen,
            {"3", "Kees", "", "Bos"}, pupilShown},
        {"A picked from the pupil list, A alone deleted", pupilListOn3A, aDeleted, pickA, state::kPupilGoneMeanwhile,
            pupilList, classNow, listShown},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        row.toA();
        writeStudentFile(row.now);
        testing_support::ScriptedDialogs boxes;
        std::vector<QStringList> shownAtBox;
        records_testing::FileWatchingDialogs watching(
            [&] {
                shownAtBox.push_back(row.shown());
                return fileFreeForOthers();
            },
            &boxes);
        platform::services().dialogs = &watching;
        drawn.clear();
        login->canvas().setDrawLog(&drawn);
        row.act(boxes);
        login->canvas().setDrawLog(nullptr);
        platform::services().dialogs = &dialogs;

        EXPECT_EQ(studentFileBytes(), row.now);
        ASSERT_FALSE(boxes.shown().empty());
        const testing_support::DialogRecord& told = boxes.shown().back();
        EXPECT_EQ(told.text, row.told);
        testing_support::expectWholeLinesAtEveryZoom(told);
        if (row.inSight)
            testing_support::expectInSightAtEveryZoom(told, row.inSight());
        else
            EXPECT_TRUE(told.keepClear.isNull());
        EXPECT_EQ(shownAtBox.back(), row.atTheBox) << shownAtBox.back().join(" | ").toStdString();
        EXPECT_TRUE(watching.freeAtBox.back());
        EXPECT_TRUE(boxes.scriptDone());
        // The box came once, last, and nothing is drawn over the screen
        // after it.
        EXPECT_EQ(std::count_if(boxes.shown().begin(), boxes.shown().end(),
                      [&](const testing_support::DialogRecord& box) { return box.text == row.told; }),
            1);
        EXPECT_EQ(row.shown(), row.atTheBox) << row.shown().join(" | ").toStdString();
    }
}

// The lists stand on a file of 25 classes while another computer deletes
// one: "Klas TOEVOEGEN" and a pupil's "Klas Toevoegen" go by the file as it
// is now, and open the box for the name without the message that there is
// no room.
TEST_F(TeacherTest, AClassDeletedElsewhereMakesRoomForANewOne)
{
    QByteArray twentyFour;
    for (int c = 1; c <= 24; ++c)
        twentyFour += classBlock(QStringLiteral("#K%1").arg(c), {"Ann"});
    for (Adder who : {Adder::Teacher, Adder::Pupil}) {
        SCOPED_TRACE(who == Adder::Teacher ? "the teacher" : "a pupil");
        writeStudentFile(twentyFour + classBlock("#K25", {"Ann"}));
        dialogs = {};
        restart();
        if (who == Adder::Teacher) {
            click(login->teacherModuleButton);
            type(login->entryBox, "kopris\r");
        }
        writeStudentFile(twentyFour);
        click(who == Adder::Teacher ? login->addClassButton : login->addClassOrNameButton);
        EXPECT_EQ(timesShown(u"Er kunnen niet meer dan 25 klassen ingevoerd worden."), 0);
        EXPECT_EQ(login->mode(), who == Adder::Teacher ? login::LoginMode::NewClass : login::LoginMode::RegisterClass);
        EXPECT_EQ(studentFileBytes(), twentyFour);
    }
}
