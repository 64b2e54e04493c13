#include "login_fixture.h"

#include "login/login_texts.h"
#include "menus/menu_drawing.h"
#include "records/pupil_session.h"
#include "state/shared_texts.h"
#include "support/box_lines.h"

#include "records/class_table.h"
#include "records/data_folder.h"
#include "ui/canvas.h"
#include "ui/dispatcher.h"
#include "ui/palette.h"

#include <QDir>
#include <QListWidget>
#include <QStyle>

using namespace records_testing;
using login::LoginScreen;
using platform::kRecordBytes;
using ui::colour;
using ui::Palette;

namespace {
QByteArray twoClasses() { return classBlock("#3A", {"Jan", "Piet", "Kees"}) + classBlock("#4B", {"Anna"}); }
} // namespace

TEST_F(LoginTest, StartPictureThenClassListAndNotice)
{
    writeStudentFile(twoClasses());
    EXPECT_EQ(login->canvas().picture().size(), QSize(640, 480));
    start();
    EXPECT_EQ(login->splashReleased, 1);
    EXPECT_TRUE(login->canvas().picture().isNull());
    EXPECT_EQ(login->mode(), login::LoginMode::PickClass);
    EXPECT_EQ(listRows(), QStringList({"3A", "4B"}));
    EXPECT_TRUE(login->pickList->visible());
    EXPECT_EQ(login->teacherModuleButton->caption(), "Leraarmodule");
    EXPECT_TRUE(login->addClassOrNameButton->visible());
    EXPECT_TRUE(login->logoImage->visible());
    // The notice once, and the settings file made with its defaults.
    ASSERT_EQ(dialogs.shown().size(), 1u);
    EXPECT_TRUE(dialogs.shown()[0].text.startsWith("Dit programma is vrij om te gebruiken.\r\n"));
    QFile ini(QDir(dataFolder()).filePath("korvanex.ini"));
    ASSERT_TRUE(ini.open(QIODevice::ReadOnly));
    EXPECT_EQ(ini.readAll(), QByteArray("KOPRIS\r\n1\r\n"));
    // The grey screen with the black bar under the title.
    EXPECT_EQ(login->canvas().pixel(5, 300), colour(Palette::lightGrey));
    EXPECT_EQ(login->canvas().pixel(320, 55), colour(Palette::black));
}

TEST_F(LoginTest, FirstLoginSetsThePasswordAndOpensTheMainMenu)
{
    writeStudentFile(twoClasses());
    start();
    choose(0);
    EXPECT_EQ(login->mode(), login::LoginMode::PickName);
    EXPECT_EQ(listRows(), QStringList({"Jan Jansen", "Piet Jansen", "Kees Jansen"}));
    EXPECT_FALSE(login->teacherModuleButton->enabled());
    EXPECT_EQ(login->addClassOrNameButton->caption(), "Naam Toevoegen");

    choose(1);
    EXPECT_EQ(lastTitle(), "Instructie voor wachtwoord.");
    EXPECT_EQ(login->mode(), login::LoginMode::StudentPassword);
    ASSERT_TRUE(login->entryBox->visible());
    // Enter on the empty box is no part of the password.
    type(login->entryBox, "\rgeheim");
    EXPECT_EQ(login->entryBox->text(), "******");
    type(login->entryBox, "\r");
    EXPECT_EQ(studentFileBytes().mid(kRecordBytes + 50, 10), QByteArray("#GEHEIM   "));
    EXPECT_EQ(stage->front(), stage->screen(ui::ScreenId::MainMenu));
    EXPECT_EQ(state::session().classNumber, 1);
    EXPECT_EQ(state::session().slot, 2);
    EXPECT_EQ(state::session().record.firstName.trimmed(), "Piet");
    EXPECT_EQ(login->screenReady, 0);
}

TEST_F(LoginTest, LaterLoginComparesTheStoredForm)
{
    QByteArray file = twoClasses();
    state::StudentRecord piet = pupil("Piet", "Jansen");
    piet.setPassword("#ABCDEFGHI");
    file.replace(kRecordBytes, kRecordBytes, records::encodeRecord(piet));
    writeStudentFile(file);

    start();
    choose(0);
    choose(1);
    // A long password was stored as its first nine letters in upper case.
    type(login->entryBox, "abcdefghijkl\r");
    EXPECT_EQ(stage->front(), stage->screen(ui::ScreenId::MainMenu));

    // Back at the login screen, a wrong password.
    stage->screen(ui::ScreenId::MainMenu)->hide();
    testing_support::settle();
    EXPECT_EQ(login->mode(), login::LoginMode::PickClass);
    choose(0);
    choose(1);
    type(login->entryBox, "fout\r");
    EXPECT_EQ(lastMessage(), "Het wachtwoord is fout.");
    EXPECT_EQ(lastTitle(), "Probeer het opnieuw.");
    EXPECT_EQ(login->mode(), login::LoginMode::PickClass);
    EXPECT_TRUE(login->pickList->visible());
    EXPECT_FALSE(login->entryBox->visible());
}

TEST_F(LoginTest, TeacherCodeRightAndWrong)
{
    writeStudentFile(twoClasses());
    start();
    click(login->teacherModuleButton);
    EXPECT_EQ(login->mode(), login::LoginMode::TeacherCode);
    EXPECT_FALSE(login->pickList->visible());
    EXPECT_FALSE(login->helpButton->visible());
    EXPECT_FALSE(login->addClassOrNameButton->visible());
    type(login->entryBox, "verkeerd\r");
    EXPECT_EQ(lastMessage(), "Het wachtwoord is fout.");
    EXPECT_EQ(lastTitle(), "");
    EXPECT_EQ(login->mode(), login::LoginMode::PickClass);
    EXPECT_TRUE(login->pickList->visible());

    click(login->teacherModuleButton);
    type(login->entryBox, "kopris\r");
    EXPECT_EQ(login->mode(), login::LoginMode::TeacherMenu);
    EXPECT_EQ(login->teacherModuleButton->caption(), "Leerling BEHEER");
    EXPECT_TRUE(login->addClassButton->visible());
    EXPECT_TRUE(login->mergeButton->visible());
    EXPECT_FALSE(login->logoImage->visible());
    EXPECT_FALSE(login->helpButton->visible());
    EXPECT_FALSE(login->addClassOrNameButton->visible());
    EXPECT_TRUE(login->pupilLogin().typedPassword().isEmpty());
}

TEST_F(LoginTest, NoStudentDataStart)
{
    start();
    EXPECT_EQ(records::classTable().noStudentData, 1);
    const auto& shown = dialogs.shown();
    ASSERT_GE(shown.size(), 1u);
    EXPECT_EQ(shown[0].title, "Bestandsfout");
    // The given lines, and the folder looked in: an account that keeps a
    // Data folder of its own, not the teacher's, is told apart.
    EXPECT_EQ(shown[0].text,
        QStringLiteral("Er zijn geen leerlinggegevens.\n\rHet programma kan niet worden gestart.\n\r"
                       "Raadpleeg de handleiding of roep de leraar.\n\rGezocht in de map: ")
            + QDir::toNativeSeparators(records::dataFolderPath()));
    EXPECT_TRUE(shown[0].selectable); // the folder can be copied for the administrator
    EXPECT_FALSE(login->pickList->visible());
    EXPECT_TRUE(login->teacherModuleButton->visible());
    EXPECT_TRUE(login->teacherModuleButton->enabled());
    EXPECT_TRUE(login->helpButton->visible());
}

TEST_F(LoginTest, SelfRegistrationOfANewClass)
{
    start(); // an empty student file
    click(login->addClassOrNameButton);
    EXPECT_EQ(login->mode(), login::LoginMode::RegisterClass);
    EXPECT_EQ(login->classOrFirstNameLabel->caption(), " Naam van de klas:");
    // A tenth character: the box keeps the first eight and the key typed.
    const size_t shown = dialogs.shown().size();
    type(login->classOrFirstNameBox, "KLASTIENA");
    EXPECT_EQ(dialogs.shown().size(), shown);
    type(login->classOrFirstNameBox, "X");
    EXPECT_EQ(lastMessage(), "Maximaal 9 tekens.");
    EXPECT_EQ(login->classOrFirstNameBox->text(), "KLASTIENX");
    // Taking a character back is no tenth character.
    type(login->classOrFirstNameBox, "\b");
    EXPECT_EQ(login->classOrFirstNameBox->text(), "KLASTIEN");
    type(login->classOrFirstNameBox, "X");
    EXPECT_EQ(dialogs.shown().size(), shown + 1);
    type(login->classOrFirstNameBox, "\r");
    EXPECT_EQ(login->mode(), login::LoginMode::RegisterName);
    EXPECT_EQ(studentFileBytes().size(), 0); // nothing written yet

    type(login->classOrFirstNameBox, QString::fromUtf8("Zo\u00eb\u0141")); // "Zoë", then a letter the file cannot hold
    type(login->infixBox, "van");
    type(login->lastNameBox, "Dam\r");
    EXPECT_EQ(sound.beeps, 1);
    EXPECT_EQ(lastMessage(), "Je gegevens zijn toegevoegd.");
    const QByteArray bytes = studentFileBytes();
    ASSERT_EQ(bytes.size(), 30 * kRecordBytes);
    EXPECT_EQ(bytes.mid(0, 10), QByteArray("#KLASTIENX"));
    EXPECT_EQ(bytes.mid(10, 15), QByteArray("Zo\xeb            "));
    EXPECT_EQ(bytes.mid(50, 175), QByteArray(175, ' '));
    EXPECT_EQ(records::decodeRecord(bytes.mid(kRecordBytes, kRecordBytes)).firstName.trimmed(), "*");
    EXPECT_EQ(login->mode(), login::LoginMode::PickClass);
    EXPECT_EQ(listRows(), QStringList({"KLASTIENX"}));
    EXPECT_EQ(records::classTable().noStudentData, 0);
}

TEST_F(LoginTest, SelfRegistrationRefusals)
{
    writeStudentFile(twoClasses());
    start();
    // A class that differs only in case exists already.
    click(login->addClassOrNameButton);
    type(login->classOrFirstNameBox, "3a\r");
    EXPECT_EQ(lastMessage(), "Deze klas staat al in de lijst.");
    EXPECT_EQ(login->mode(), login::LoginMode::PickClass);
    // An empty or blank name is refused.
    click(login->addClassOrNameButton);
    type(login->classOrFirstNameBox, "   \r");
    EXPECT_EQ(lastMessage(), "Wel een klasnaam invullen.");
    EXPECT_EQ(login->mode(), login::LoginMode::RegisterClass);
    // "#" may not start a class name.
    type(login->classOrFirstNameBox, QString());
    login->classOrFirstNameBox->setText(QString());
    type(login->classOrFirstNameBox, "#5");
    EXPECT_EQ(login->classOrFirstNameBox->text(), "5");
    // Nor after blanks: the name is stored without them.
    login->classOrFirstNameBox->setText(QString());
    type(login->classOrFirstNameBox, " #5");
    EXPECT_EQ(login->classOrFirstNameBox->text(), " 5");
    click(login->stopButton);
    EXPECT_EQ(login->mode(), login::LoginMode::PickClass);
    EXPECT_EQ(studentFileBytes(), twoClasses());
}

// A 0 on the settings file's second line keeps both registration buttons out
// of sight on every way back to the class list, and Help sends the pupil to
// the teacher instead.
TEST_F(LoginTest, SelfRegistrationSwitchedOffShowsNoRegistrationButton)
{
    writeStudentFile(twoClasses());
    writeSettingsFile("KOPRIS\r\n0\r\n");
    start();
    EXPECT_EQ(login->settings().studentsMayRegister, 0);
    EXPECT_FALSE(login->addClassOrNameButton->visible());
    click(login->helpButton);
    EXPECT_TRUE(lastMessage().endsWith("vraag dan je leraar wat je moet doen."));
    choose(0);
    EXPECT_EQ(login->mode(), login::LoginMode::PickName);
    EXPECT_FALSE(login->addClassOrNameButton->visible());
    click(login->helpButton);
    EXPECT_TRUE(lastMessage().endsWith("vraag dan je leraar wat je moet doen."));
    click(login->stopButton);
    EXPECT_FALSE(login->addClassOrNameButton->visible());
    click(login->teacherModuleButton);
    type(login->entryBox, "kopris\r");
    ASSERT_EQ(login->mode(), login::LoginMode::TeacherMenu);
    click(login->stopButton);
    EXPECT_EQ(login->mode(), login::LoginMode::PickClass);
    EXPECT_TRUE(login->pickList->visible());
    EXPECT_FALSE(login->addClassOrNameButton->visible());
}

TEST_F(LoginTest, SelfRegistrationOfAPupilTakesTheFirstFreeSlot)
{
    writeStudentFile(twoClasses());
    start();
    choose(0);
    click(login->addClassOrNameButton);
    EXPECT_EQ(login->mode(), login::LoginMode::RegisterName);
    EXPECT_EQ(login->classOrFirstNameLabel->caption(), " Voornaam:");
    type(login->classOrFirstNameBox, "J*an");
    EXPECT_EQ(lastMessage(), "Het teken * mag niet in een voornaam staan.");
    EXPECT_EQ(login->classOrFirstNameBox->text(), "Jan");
    type(login->lastNameBox, "\r");
    EXPECT_EQ(lastMessage(), "Wel een achternaam invullen.");
    type(login->lastNameBox, "Visser\r");
    EXPECT_EQ(lastMessage(), "Je gegevens zijn toegevoegd.");
    EXPECT_EQ(recordAt(4).firstName.trimmed(), "Jan");
    EXPECT_EQ(recordAt(4).lastName.trimmed(), "Visser");
    EXPECT_EQ(recordAt(4).className.trimmed(), ""); // a registering pupil leaves it blank
    EXPECT_TRUE(records::isFreeSlot(recordAt(5)));
    EXPECT_EQ(recordAt(31).className.trimmed(), "#4B"); // the next class untouched
}

// "Piet van Dijk" and "Piet Dijk" in one class are two rows a pupil can
// tell apart, in the order of their slots, and each one's first login sets
// his own password only.
TEST_F(LoginTest, TheNameListShowsTheInfixSoTwoPupilsNeverLookTheSame)
{
    QByteArray file = classBlock("#3A", {"Ans", "Piet", "Piet"});
    state::StudentRecord vanDijk = pupil("Piet", "Dijk");
    vanDijk.setNameInfix("van");
    file.replace(kRecordBytes, kRecordBytes, records::encodeRecord(vanDijk));
    file.replace(2 * kRecordBytes, kRecordBytes, records::encodeRecord(pupil("Piet", "Dijk")));
    writeStudentFile(file);
    start();
    choose(0);
    EXPECT_EQ(listRows(), QStringList({"Ans Jansen", "Piet van Dijk", "Piet Dijk"}));

    choose(2);
    type(login->entryBox, "geheim\r");
    EXPECT_EQ(state::session().slot, 3);
    EXPECT_EQ(recordAt(3).password, "#GEHEIM   ");
    EXPECT_EQ(recordAt(2), vanDijk); // his record untouched, no password set
}

// Two pupils of one class whose long names differ only in "van der" and
// "van den": the one who logs in reads his own name in the menus' footer,
// never a shortening that could be the other's.
TEST_F(LoginTest, TheFooterShortensANameSoThatItReadsAsNoClassmate)
{
    // The widest names the boxes take: the footer has room for a long name.
    const QString wide = QStringLiteral("WWWWWWWWWWWWWWW");
    state::StudentRecord der = pupil(wide, wide);
    der.setNameInfix("van der");
    state::StudentRecord den = pupil(wide, wide);
    den.setNameInfix("van den");
    writeStudentFile(classBlock("#3A", {der, den, pupil(wide, wide)}));
    start();
    choose(0);
    choose(1);
    type(login->entryBox, "geheim\r");
    ASSERT_EQ(state::session().slot, 2);
    // The footer as the menus draw it for the pupil logged in.
    ui::Canvas menu;
    menu.setFontBold(true);
    std::vector<ui::DrawRecord> log;
    menu.setDrawLog(&log);
    menus::printFooter(menu);
    ASSERT_GE(log.size(), 2u);
    EXPECT_EQ(log[log.size() - 2].text.toStdString(), "W. van den WWWWWWWWWWWWWWW");
}

// The class list may stand for hours while another computer deletes a
// class, and the last class takes its block: a pupil who picks the deleted
// class is told and sees the classes as they are now, never the names of the
// class that took its place.
TEST_F(LoginTest, AClassPickedFromAStaleListShowsNoOtherClassesNames)
{
    writeStudentFile(classBlock("#3A", {"Ans"}) + classBlock("#3B", {"Bob"}) + classBlock("#3C", {"Kees"}));
    start();
    ASSERT_EQ(listRows(), QStringList({"3A", "3B", "3C"}));
    const QByteArray after = classBlock("#3C", {"Kees"}) + classBlock("#3B", {"Bob"})
        + classBlock(QString(), std::vector<state::StudentRecord> {});
    writeStudentFile(after);
    choose(0);
    EXPECT_EQ(lastMessage(), "De gegevens zijn intussen veranderd. Probeer het opnieuw.");
    EXPECT_EQ(login->mode(), login::LoginMode::PickClass);
    EXPECT_EQ(listRows(), QStringList({"3C", "3B"}));
    EXPECT_EQ(studentFileBytes(), after);
}

// The name list may stand while another computer deletes pupils. Jan, the
// pupil before the one picked, deleted: Piet and Kees moved up a slot, and
// the row is still Piet, where he is now: picked, or typing his first code,
// he logs in as himself, and his code goes to his record only. Piet himself
// deleted: Kees moved into his slot, and the pupil is told once and picks
// again from his class's names as they are now; nobody's record is written.
TEST_F(LoginTest, ANamePickedFromAStaleListIsThePupilItShowed)
{
    state::StudentRecord kees = pupil("Kees", "Bos");
    kees.setPassword("#KB");
    const state::StudentRecord piet = pupil("Piet", "Vos");
    const QByteArray listed = classBlock("#3A", {pupil("Jan", "Dijk"), piet, kees});
    state::StudentRecord pietWithCode = piet;
    pietWithCode.setPassword("#PV");
    const struct {
        const char* what;
        QByteArray now; // as the other computer leaves the file
        bool beforePick; // else after the pick, before the code is typed
        bool pietThere;
    } cases[] = {
        {"Jan deleted before the pick", classBlock("#3A", {piet, kees}), true, true},
        {"Jan deleted before the first code", classBlock("#3A", {piet, kees}), false, true},
        {"Piet deleted before the pick", classBlock("#3A", {pupil("Jan", "Dijk"), kees}), true, false},
        {"Piet deleted before the first code", classBlock("#3A", {pupil("Jan", "Dijk"), kees}), false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        writeStudentFile(listed);
        dialogs = {};
        restart();
        choose(0);
        ASSERT_EQ(listRows(), QStringList({"Jan Dijk", "Piet Vos", "Kees Bos"}));
        if (c.beforePick)
            writeStudentFile(c.now);
        choose(1);
        if (c.beforePick && c.pietThere)
            EXPECT_EQ(lastMessage(), login::texts::kPasswordInstruction.toString());
        if (!c.beforePick || c.pietThere) {
            ASSERT_EQ(login->mode(), login::LoginMode::StudentPassword);
            if (!c.beforePick)
                writeStudentFile(c.now);
            type(login->entryBox, "pv\r");
        }
        if (c.pietThere) {
            EXPECT_EQ(timesShown(state::kChangedMeanwhile), 0);
            EXPECT_EQ(state::session().slot, 1);
            EXPECT_EQ(state::session().record.firstName.trimmed(), "Piet");
            EXPECT_EQ(studentFileBytes(), classBlock("#3A", {pietWithCode, kees}));
            records::PupilSession().logOut();
            continue;
        }
        EXPECT_EQ(timesShown(state::kChangedMeanwhile), 1);
        EXPECT_EQ(studentFileBytes(), c.now);
        EXPECT_EQ(login->mode(), login::LoginMode::PickName);
        EXPECT_EQ(listRows(), QStringList({"Jan Dijk", "Kees Bos"}));
        EXPECT_FALSE(login->entryBox->visible());
        EXPECT_FALSE(records::PupilSession().loggedIn());
    }
}

// The lists may stand while another computer changes the file. Where a
// pick is refused, the box comes once, over the list as it is now: the
// pupil sees there the names he chooses from again (the classes, where his
// class is gone), and the file is free while the box stands. Where he is
// gone, he tries again; where a record of his names may be he or another
// child (A deleted and the code of B, a pupil of his names right above him,
// wiped: B without his code may stand where A stood), he calls the teacher,
// for he might pick the other child's name. Nothing is written.
TEST_F(LoginTest, TheListAsItIsNowStandsBehindTheBoxOfARefusedPick)
{
    const auto coded = [](state::StudentRecord r, const QString& code) {
        r.setPassword(code);
        return r;
    };
    const state::StudentRecord eva = coded(pupil("Eva", "Kok"), "#EK");
    state::StudentRecord b = coded(pupil("Jan", "Dijk"), "#JB");
    b.setLessonResult(1, result(1, 10));
    const state::StudentRecord a = coded(pupil("Jan", "Dijk"), "#JA");
    const state::StudentRecord kees = coded(pupil("Kees", "Bos"), "#KB");
    const QByteArray noClass = classBlock(QString(), std::vector<state::StudentRecord> {});
    const QByteArray classOf4B = classBlock("#4B", {"Anna"});
    const QByteArray withA = classBlock("#3A", {eva, b, a, kees}) + classOf4B;
    const QByteArray bWiped = classBlock("#3A", {eva, coded(b, QString()), kees}) + classOf4B;
    // 3A deleted: 4B took its block.
    const QByteArray without3A = classOf4B + noClass;
    const QStringList namesNow {"Eva Kok", "Jan Dijk", "Kees Bos"};

    // What the pupil had done when the other computer changed the file;
    // his next step is refused.
    enum class Before { ClassPick, NamePick, FirstCode };
    const struct {
        const char* what;
        QByteArray listed; // the file the lists were read from
        QByteArray now;
        Before before;
        QStringView told;
        QStringList atTheBox; // the list's rows while the box stands
    } cases[] = {
        {"A deleted and B's code wiped, then A picked", withA, bWiped, Before::NamePick,
            login::texts::kCallTeacherBeforeLogin, namesNow},
        {"A deleted and B's code wiped, then A's first code",
            classBlock("#3A", {eva, b, coded(a, QString()), kees}) + classOf4B, bWiped, Before::FirstCode,
            login::texts::kCallTeacherBeforeLogin, namesNow},
        {"A deleted, then A picked", withA, classBlock("#3A", {eva, b, kees}) + classOf4B, Before::NamePick,
            state::kChangedMeanwhile, namesNow},
        {"3A deleted, then A picked", withA, without3A, Before::NamePick, state::kChangedMeanwhile, {"4B"}},
        {"3A deleted, then 3A picked", withA, without3A, Before::ClassPick, state::kChangedMeanwhile, {"4B"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        writeStudentFile(c.listed);
        dialogs = {};
        restart();
        if (c.before != Before::ClassPick)
            choose(0);
        if (c.before == Before::FirstCode)
            choose(2); // A, without a code: he is asked to choose one
        writeStudentFile(c.now);
        dialogs = {};
        watchTheListAtEachBox();
        switch (c.before) {
        case Before::ClassPick:
            choose(0);
            break;
        case Before::NamePick:
            choose(2);
            break;
        case Before::FirstCode:
            type(login->entryBox, "ja\r");
            break;
        }
        stopWatching();

        EXPECT_EQ(studentFileBytes(), c.now);
        ASSERT_EQ(dialogs.shown().size(), 1u);
        EXPECT_EQ(dialogs.shown()[0].text, c.told);
        EXPECT_EQ(dialogs.shown()[0].title, QString());
        testing_support::expectWholeLinesAtEveryZoom(dialogs.shown()[0]);
        EXPECT_EQ(listAtBox, std::vector<QStringList> {c.atTheBox});
        EXPECT_EQ(watching->freeAtBox, std::vector<bool> {true});
        EXPECT_EQ(listRows(), c.atTheBox);
        EXPECT_FALSE(login->entryBox->visible());
        EXPECT_FALSE(records::PupilSession().loggedIn());
    }
}

// A full name of ordinary length, infix included, fits the name list (which
// the teacher's pupil list also is) at every zoom, beside the scroll bar a
// class of more than eight pupils brings; only a longer one needs the list's
// horizontal scroll bar.
TEST_F(LoginTest, FullNamesOfOrdinaryLengthFitTheNameList)
{
    const char* names[][3] = {
        {"Piet", "van", "Dijk"},
        {"Alexander", "van der", "Heijden"},
        {"Mohammed", "van den", "Broek"},
        {"Stephanie", "van der", "Meulen"},
        {"Jan-Willem", "van den", "Berg"},
        {"Sebastiaan", "", "Leeuwenhoek"},
    };
    QByteArray file;
    for (const auto& n : names) {
        state::StudentRecord r = pupil(n[0], n[2], file.isEmpty() ? "#3A" : "");
        r.setNameInfix(n[1]);
        file += records::encodeRecord(r);
    }
    writeStudentFile(file + classBlock("#3A", {}).mid(file.size()));
    start();
    choose(0);
    ASSERT_EQ(login->pickList->listCount(), int(std::size(names)));
    const auto* list = static_cast<const QListWidget*>(login->pickList->widget());
    for (double zoom : {1.0, 1.6, 2.25}) {
        SCOPED_TRACE(zoom);
        stage->setZoom(zoom);
        testing_support::settle();
        const QStyle* style = list->style();
        // The text's room: inside the frame, beside the scroll bar, less the
        // margin the style leaves on either side of an item's text.
        const int room = list->contentsRect().width() - style->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, list)
            - 2 * (style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 1);
        for (int i = 0; i < list->count(); ++i) {
            SCOPED_TRACE(list->item(i)->text().toStdString());
            EXPECT_LE(list->fontMetrics().horizontalAdvance(list->item(i)->text()), room);
        }
    }
}

// A student file cut short inside a record (a copy broken off, a full disk)
// lists no pupil without a name: the cut record is a free slot, and the next
// pupil who adds his name takes it and writes it whole.
TEST_F(LoginTest, AFileCutInsideARecordListsNoBlankPupil)
{
    const QByteArray whole = classBlock("#3A", {"Jan", "Piet"});
    const struct {
        int length;
        QStringList rows;
        int slot; // where the next name goes
    } cases[] = {
        {235, {"Jan Jansen"}, 2},
        {460, {"Jan Jansen", "Piet Jansen"}, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.length);
        writeStudentFile(whole.left(c.length));
        restart();
        choose(0);
        EXPECT_EQ(listRows(), c.rows);
        click(login->addClassOrNameButton);
        type(login->classOrFirstNameBox, "Cas");
        type(login->lastNameBox, "Vos\r");
        EXPECT_EQ(lastMessage(), "Je gegevens zijn toegevoegd.");
        EXPECT_EQ(
            studentFileBytes(), whole.left((c.slot - 1) * kRecordBytes) + records::encodeRecord(pupil("Cas", "Vos")));
        choose(0);
        EXPECT_EQ(listRows(), c.rows + QStringList {"Cas Vos"});
        click(login->stopButton);
    }
}

TEST_F(LoginTest, StopAndHelpPerMode)
{
    writeStudentFile(twoClasses());
    start();
    click(login->helpButton);
    EXPECT_TRUE(lastMessage().startsWith("Klik in de lijst op je eigen klas."));
    EXPECT_EQ(lastTitle(), "");
    click(login->stopButton);
    EXPECT_EQ(stopQuestions, 1);

    choose(0);
    click(login->stopButton);
    EXPECT_EQ(login->mode(), login::LoginMode::PickClass);
    EXPECT_EQ(listRows(), QStringList({"3A", "4B"}));
    EXPECT_TRUE(login->teacherModuleButton->enabled());

    click(login->teacherModuleButton);
    type(login->entryBox, "kop");
    click(login->stopButton);
    EXPECT_EQ(login->mode(), login::LoginMode::PickClass);
    // What was typed before the stop is not kept for the next entry.
    click(login->teacherModuleButton);
    type(login->entryBox, "kopris\r");
    EXPECT_EQ(login->mode(), login::LoginMode::TeacherMenu);
}

TEST_F(LoginTest, RepaintSuppressedOnce)
{
    writeStudentFile(twoClasses());
    start();
    const QColor titleBar = login->canvas().pixel(320, 55);
    ASSERT_EQ(titleBar, colour(Palette::black));
    // With the screen marked the repaint draws nothing and uses the mark up...
    ui::skipNextRepaint(*login);
    login->refresh();
    testing_support::settle();
    EXPECT_EQ(login->canvas().pixel(320, 55), colour(Palette::lightGrey));
    // ...so the next one draws the screen again.
    login->refresh();
    testing_support::settle();
    EXPECT_EQ(login->canvas().pixel(320, 55), colour(Palette::black));
}

namespace {

// The rightmost pixel of the prompt line (the panel's inside) that is not
// the panel's grey; -1 when the line is empty.
int promptInkRight(const ui::Canvas& c)
{
    int right = -1;
    for (int y = ui::px(1395); y < ui::px(1705); ++y)
        for (int x = ui::px(1245); x < ui::px(6200); ++x)
            if (c.pixel(x, y) != colour(Palette::lightGrey))
                right = std::max(right, x);
    return right;
}

} // namespace

TEST_F(LoginTest, PromptsStayInsideTheirPanelAndLeaveNoTail)
{
    writeStudentFile(twoClasses());
    start();
    const int panelEnd = ui::px(6155);
    click(login->teacherModuleButton);
    ASSERT_EQ(login->mode(), login::LoginMode::TeacherCode);
    const int teacherPrompt = promptInkRight(login->canvas());
    EXPECT_GT(teacherPrompt, ui::px(4000));
    EXPECT_LT(teacherPrompt, panelEnd);
    // After a wrong code the shorter class prompt stands alone on the line.
    type(login->entryBox, "verkeerd\r");
    ASSERT_EQ(login->mode(), login::LoginMode::PickClass);
    const int classPrompt = promptInkRight(login->canvas());
    EXPECT_LT(classPrompt, teacherPrompt);
    EXPECT_GT(classPrompt, ui::px(3000));
}

// A computer that started on an empty shared file takes up the classes
// another computer adds as soon as it reads the class table again: the class
// list comes back and the teacher's class and result buttons work.
TEST_F(LoginTest, ClassesAddedElsewhereEndTheNoStudentDataState)
{
    start();
    const auto toldNoData = [this] {
        int n = 0;
        for (const auto& d : dialogs.shown())
            n += d.text.startsWith(u"Er zijn geen leerlinggegevens.");
        return n;
    };
    ASSERT_EQ(toldNoData(), 1);
    click(login->teacherModuleButton);
    type(login->entryBox, "kopris\r");
    ASSERT_EQ(login->mode(), login::LoginMode::TeacherMenu);
    EXPECT_FALSE(login->pupilResultsButton->enabled());

    writeStudentFile(twoClasses()); // another computer's registrations
    const size_t shown = dialogs.shown().size();
    click(login->stopButton); // leaving the teacher module reads the class table
    EXPECT_EQ(dialogs.shown().size(), shown);
    EXPECT_EQ(toldNoData(), 1);
    EXPECT_EQ(login->mode(), login::LoginMode::PickClass);
    EXPECT_TRUE(login->pickList->visible());
    EXPECT_EQ(listRows(), QStringList({"3A", "4B"}));

    click(login->teacherModuleButton);
    type(login->entryBox, "kopris\r");
    ASSERT_EQ(login->mode(), login::LoginMode::TeacherMenu);
    for (ui::CommandButton* b :
        {login->deleteClassButton, login->teacherModuleButton, login->pupilResultsButton, login->classResultsButton})
        EXPECT_TRUE(b->enabled()) << b->caption().toStdString();
    click(login->pupilResultsButton);
    EXPECT_EQ(listRows(), QStringList({"3A", "4B"}));
    EXPECT_EQ(studentFileBytes(), twoClasses());
}

// A password is stored in capitals where the student file can hold the
// capital; a character whose capital it cannot hold stays as typed, so the
// pupil gets in with it again.
TEST_F(LoginTest, EveryStorablePasswordLetsThePupilInAgain)
{
    const struct {
        const char* typed; // UTF-8
        QByteArray stored; // the ten bytes of the password field
    } cases[] = {
        {"\u00b5m", QByteArray("#\xb5M       ")}, // micro sign: its capital is Greek
        {"stra\u00dfe",
            QByteArray("#STRA\xdf"
                       "E   ")}, // sharp s: no single capital
        {"\u00e9l\u00e8ve", QByteArray("#\xc9L\xc8VE    ")},
        {"\u00ffs", QByteArray("#\x9fS       ")}, // y with diaeresis has a capital in the file's code page
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        writeStudentFile(twoClasses());
        restart();
        choose(0);
        choose(1);
        type(login->entryBox, QString::fromUtf8(c.typed) + "\r");
        ASSERT_EQ(stage->front(), stage->screen(ui::ScreenId::MainMenu));
        EXPECT_EQ(studentFileBytes().mid(kRecordBytes + 50, 10), c.stored);

        stage->screen(ui::ScreenId::MainMenu)->hide();
        testing_support::settle();
        choose(0);
        choose(1);
        type(login->entryBox, QString::fromUtf8(c.typed) + "\r");
        EXPECT_EQ(stage->front(), stage->screen(ui::ScreenId::MainMenu));
        EXPECT_NE(lastMessage(), "Het wachtwoord is fout.");
        stage->screen(ui::ScreenId::MainMenu)->hide();
        testing_support::settle();
    }
}

// A first or last name of blanks only is no name, as an empty box is not:
// the same message, and nothing stored.
TEST_F(LoginTest, SelfRegistrationRefusesNamesOfBlanks)
{
    const struct {
        const char* first;
        const char* last;
        const char* message;
    } cases[] = {
        {"   ", "Visser", "Wel een voornaam invullen."},
        {"Jan", "  ", "Wel een achternaam invullen."},
        {"", "Visser", "Wel een voornaam invullen."},
    };
    writeStudentFile(twoClasses());
    start();
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.first) + "|" + c.last);
        choose(0);
        click(login->addClassOrNameButton);
        ASSERT_EQ(login->mode(), login::LoginMode::RegisterName);
        login->classOrFirstNameBox->setText(QString());
        login->lastNameBox->setText(QString());
        type(login->classOrFirstNameBox, QString::fromLatin1(c.first));
        type(login->lastNameBox, QString::fromLatin1(c.last) + "\r");
        EXPECT_EQ(lastMessage(), c.message);
        EXPECT_EQ(login->mode(), login::LoginMode::RegisterName);
        EXPECT_EQ(studentFileBytes(), twoClasses());
        click(login->stopButton);
    }
}
