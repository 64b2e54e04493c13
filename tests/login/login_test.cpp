#include "login_fixture.h"

#include "records/class_table.h"
#include "ui/canvas.h"
#include "ui/dispatcher.h"
#include "ui/palette.h"

using namespace records_testing;
using login::LoginScreen;
using ui::colour;
using ui::Palette;

namespace {
QByteArray twoClasses() { return classBlock("#3A", {"Jan", "Piet", "Kees"}) + classBlock("#4B", {"Anna"}); }
} // namespace

TEST_F(LoginTest, StartPictureThenClassListAndNotice)
{
    writeStudentFile(twoClasses());
    EXPECT_EQ(form7->canvas().picture().size(), QSize(640, 480));
    start();
    EXPECT_EQ(form7->splashReleased, 1);
    EXPECT_TRUE(form7->canvas().picture().isNull());
    EXPECT_EQ(form7->mode(), state::LoginMode::PickClass);
    EXPECT_EQ(listRows(), QStringList({"3A", "4B"}));
    EXPECT_TRUE(form7->List1->visible());
    EXPECT_EQ(form7->Command3->caption(), "Leraarmodule");
    EXPECT_TRUE(form7->CMD_Klas_Naam_Toevoegen->visible());
    EXPECT_TRUE(form7->Image1->visible());
    // The notice once, and the settings file made with its defaults.
    ASSERT_EQ(dialogs.shown().size(), 1u);
    EXPECT_TRUE(dialogs.shown()[0].text.startsWith("Dit programma is vrij om te gebruiken.\r\n"));
    QFile ini(QDir(dataFolder()).filePath("korvanex.ini"));
    ASSERT_TRUE(ini.open(QIODevice::ReadOnly));
    EXPECT_EQ(ini.readAll(), QByteArray("KOPRIS\r\n1\r\n"));
    // The grey screen with the black bar under the title.
    EXPECT_EQ(form7->canvas().pixel(5, 300), colour(Palette::lightGrey));
    EXPECT_EQ(form7->canvas().pixel(320, 55), colour(Palette::black));
}

TEST_F(LoginTest, FirstLoginSetsThePasswordAndOpensTheMainMenu)
{
    writeStudentFile(twoClasses());
    start();
    choose(0);
    EXPECT_EQ(form7->mode(), state::LoginMode::PickName);
    EXPECT_EQ(listRows(), QStringList({"Jan Jansen", "Piet Jansen", "Kees Jansen"}));
    EXPECT_FALSE(form7->Command3->enabled());
    EXPECT_EQ(form7->CMD_Klas_Naam_Toevoegen->caption(), "Naam Toevoegen");

    choose(1);
    EXPECT_EQ(lastTitle(), "Instructie voor wachtwoord.");
    EXPECT_EQ(form7->mode(), state::LoginMode::StudentPassword);
    ASSERT_TRUE(form7->Text1->visible());
    // Enter on the empty box is no part of the password.
    type(form7->Text1, "\rgeheim");
    EXPECT_EQ(form7->Text1->text(), "******");
    type(form7->Text1, "\r");
    EXPECT_EQ(studentFileBytes().mid(225 + 50, 10), QByteArray("#GEHEIM   "));
    EXPECT_EQ(stage->front(), stage->screen(ui::ScreenId::MainMenu));
    EXPECT_EQ(state::session().classNumber, 1);
    EXPECT_EQ(state::session().slot, 2);
    EXPECT_EQ(state::session().record.firstName.trimmed(), "Piet");
    EXPECT_EQ(form7->screenReady, 0);
}

TEST_F(LoginTest, LaterLoginComparesTheStoredForm)
{
    QByteArray file = twoClasses();
    state::StudentRecord piet = pupil("Piet", "Jansen");
    piet.setPassword("#ABCDEFGHI");
    file.replace(225, 225, records::encodeRecord(piet));
    writeStudentFile(file);

    start();
    choose(0);
    choose(1);
    // A long password was stored as its first nine letters in upper case.
    type(form7->Text1, "abcdefghijkl\r");
    EXPECT_EQ(stage->front(), stage->screen(ui::ScreenId::MainMenu));

    // Back at the login screen, a wrong password.
    stage->screen(ui::ScreenId::MainMenu)->hide();
    testing_support::settle();
    EXPECT_EQ(form7->mode(), state::LoginMode::PickClass);
    choose(0);
    choose(1);
    type(form7->Text1, "fout\r");
    EXPECT_EQ(lastMessage(), "Het wachtwoord is fout.");
    EXPECT_EQ(lastTitle(), "Terug naar hoofdmenu.");
    EXPECT_EQ(form7->mode(), state::LoginMode::PickClass);
    EXPECT_TRUE(form7->List1->visible());
    EXPECT_FALSE(form7->Text1->visible());
}

TEST_F(LoginTest, TeacherCodeRightAndWrong)
{
    writeStudentFile(twoClasses());
    start();
    click(form7->Command3);
    EXPECT_EQ(form7->mode(), state::LoginMode::TeacherCode);
    EXPECT_FALSE(form7->List1->visible());
    EXPECT_FALSE(form7->CMD_Help->visible());
    EXPECT_FALSE(form7->CMD_Klas_Naam_Toevoegen->visible());
    type(form7->Text1, "verkeerd\r");
    EXPECT_EQ(lastMessage(), "Het wachtwoord is fout.");
    EXPECT_EQ(lastTitle(), "");
    EXPECT_EQ(form7->mode(), state::LoginMode::PickClass);
    EXPECT_TRUE(form7->List1->visible());

    click(form7->Command3);
    type(form7->Text1, "kopris\r");
    EXPECT_EQ(form7->mode(), state::LoginMode::TeacherMenu);
    EXPECT_EQ(form7->Command3->caption(), "Leerling BEHEER");
    EXPECT_TRUE(form7->Command1->visible());
    EXPECT_TRUE(form7->command13->visible());
    EXPECT_FALSE(form7->Image1->visible());
    EXPECT_FALSE(form7->CMD_Help->visible());
    EXPECT_FALSE(form7->CMD_Klas_Naam_Toevoegen->visible());
    EXPECT_TRUE(form7->pupilLogin().typedPassword().isEmpty());
}

TEST_F(LoginTest, NoStudentDataStart)
{
    start();
    EXPECT_EQ(records::classTable().noStudentData, 1);
    const auto& shown = dialogs.shown();
    ASSERT_GE(shown.size(), 1u);
    EXPECT_EQ(shown[0].title, "Bestandsfout");
    EXPECT_EQ(shown[0].text,
        "Er zijn geen leerlinggegevens.\n\rHet programma kan niet worden gestart.\n\r"
        "Raadpleeg de handleiding of roep de leraar.");
    EXPECT_FALSE(form7->List1->visible());
    EXPECT_TRUE(form7->Command3->visible());
    EXPECT_TRUE(form7->Command3->enabled());
    EXPECT_TRUE(form7->CMD_Help->visible());
}

TEST_F(LoginTest, SelfRegistrationOfANewClass)
{
    start(); // an empty student file
    click(form7->CMD_Klas_Naam_Toevoegen);
    EXPECT_EQ(form7->mode(), state::LoginMode::RegisterClass);
    EXPECT_EQ(form7->Label_Klas_Naam->caption(), " Naam van de Klas:");
    // A tenth character: the box keeps the first eight and the key typed.
    const size_t shown = dialogs.shown().size();
    type(form7->Tekst_Klas_Voornaam, "KLASTIENA");
    EXPECT_EQ(dialogs.shown().size(), shown);
    type(form7->Tekst_Klas_Voornaam, "X");
    EXPECT_EQ(lastMessage(), "Maximaal 9 tekens.");
    EXPECT_EQ(form7->Tekst_Klas_Voornaam->text(), "KLASTIENX");
    // Taking a character back is no tenth character.
    type(form7->Tekst_Klas_Voornaam, "\b");
    EXPECT_EQ(form7->Tekst_Klas_Voornaam->text(), "KLASTIEN");
    type(form7->Tekst_Klas_Voornaam, "X");
    EXPECT_EQ(dialogs.shown().size(), shown + 1);
    type(form7->Tekst_Klas_Voornaam, "\r");
    EXPECT_EQ(form7->mode(), state::LoginMode::RegisterName);
    EXPECT_EQ(studentFileBytes().size(), 0); // nothing written yet

    type(form7->Tekst_Klas_Voornaam, QString::fromUtf8("Zo\u00eb\u0141")); // "Zoë", then a letter the file cannot hold
    type(form7->Tekst_Tussenvoegsel, "van");
    type(form7->Tekst_Achternaam, "Dam\r");
    EXPECT_EQ(sound.beeps, 1);
    EXPECT_EQ(lastMessage(), "Je gegevens zijn toegevoegd.");
    const QByteArray bytes = studentFileBytes();
    ASSERT_EQ(bytes.size(), 30 * 225);
    EXPECT_EQ(bytes.mid(0, 10), QByteArray("#KLASTIENX"));
    EXPECT_EQ(bytes.mid(10, 15), QByteArray("Zo\xeb            "));
    EXPECT_EQ(bytes.mid(50, 175), QByteArray(175, ' '));
    EXPECT_EQ(records::decodeRecord(bytes.mid(225, 225)).firstName.trimmed(), "*");
    EXPECT_EQ(form7->mode(), state::LoginMode::PickClass);
    EXPECT_EQ(listRows(), QStringList({"KLASTIENX"}));
    EXPECT_EQ(records::classTable().noStudentData, 0);
}

TEST_F(LoginTest, SelfRegistrationRefusals)
{
    writeStudentFile(twoClasses());
    start();
    // A class that differs only in case exists already.
    click(form7->CMD_Klas_Naam_Toevoegen);
    type(form7->Tekst_Klas_Voornaam, "3a\r");
    EXPECT_EQ(lastMessage(), "Deze klas staat al in de lijst.");
    EXPECT_EQ(form7->mode(), state::LoginMode::PickClass);
    // An empty or blank name is refused.
    click(form7->CMD_Klas_Naam_Toevoegen);
    type(form7->Tekst_Klas_Voornaam, "   \r");
    EXPECT_EQ(lastMessage(), "Wel een klasnaam invullen.");
    EXPECT_EQ(form7->mode(), state::LoginMode::RegisterClass);
    // "#" may not start a class name.
    type(form7->Tekst_Klas_Voornaam, QString());
    form7->Tekst_Klas_Voornaam->setText(QString());
    type(form7->Tekst_Klas_Voornaam, "#5");
    EXPECT_EQ(form7->Tekst_Klas_Voornaam->text(), "5");
    click(form7->Command11);
    EXPECT_EQ(form7->mode(), state::LoginMode::PickClass);
    EXPECT_EQ(studentFileBytes(), twoClasses());
}

TEST_F(LoginTest, SelfRegistrationOfAPupilTakesTheFirstFreeSlot)
{
    writeStudentFile(twoClasses());
    start();
    choose(0);
    click(form7->CMD_Klas_Naam_Toevoegen);
    EXPECT_EQ(form7->mode(), state::LoginMode::RegisterName);
    EXPECT_EQ(form7->Label_Klas_Naam->caption(), "Voornaam");
    type(form7->Tekst_Klas_Voornaam, "J*an");
    EXPECT_EQ(lastMessage(), "Het teken * mag niet in een voornaam staan.");
    EXPECT_EQ(form7->Tekst_Klas_Voornaam->text(), "Jan");
    type(form7->Tekst_Achternaam, "\r");
    EXPECT_EQ(lastMessage(), "Wel een achternaam invullen.");
    type(form7->Tekst_Achternaam, "Visser\r");
    EXPECT_EQ(lastMessage(), "Je gegevens zijn toegevoegd.");
    EXPECT_EQ(recordAt(4).firstName.trimmed(), "Jan");
    EXPECT_EQ(recordAt(4).lastName.trimmed(), "Visser");
    EXPECT_EQ(recordAt(4).className.trimmed(), ""); // a registering pupil leaves it blank
    EXPECT_TRUE(records::isFreeSlot(recordAt(5)));
    EXPECT_EQ(recordAt(31).className.trimmed(), "#4B"); // the next class untouched
}

TEST_F(LoginTest, StopAndHelpPerMode)
{
    writeStudentFile(twoClasses());
    start();
    click(form7->CMD_Help);
    EXPECT_TRUE(lastMessage().startsWith("Klik in de lijst op je eigen klas."));
    EXPECT_EQ(lastTitle(), "");
    click(form7->Command11);
    EXPECT_EQ(stopQuestions, 1);

    choose(0);
    click(form7->Command11);
    EXPECT_EQ(form7->mode(), state::LoginMode::PickClass);
    EXPECT_EQ(listRows(), QStringList({"3A", "4B"}));
    EXPECT_TRUE(form7->Command3->enabled());

    click(form7->Command3);
    type(form7->Text1, "kop");
    click(form7->Command11);
    EXPECT_EQ(form7->mode(), state::LoginMode::PickClass);
    // What was typed before the stop is not kept for the next entry.
    click(form7->Command3);
    type(form7->Text1, "kopris\r");
    EXPECT_EQ(form7->mode(), state::LoginMode::TeacherMenu);
}

TEST_F(LoginTest, RepaintSuppressedOnce)
{
    writeStudentFile(twoClasses());
    start();
    const QColor titleBar = form7->canvas().pixel(320, 55);
    ASSERT_EQ(titleBar, colour(Palette::black));
    // With the screen marked the repaint draws nothing and uses the mark up...
    {
        ui::NoRepaintScope quiet(*form7);
        form7->refresh();
    }
    testing_support::settle();
    EXPECT_EQ(form7->canvas().pixel(320, 55), colour(Palette::lightGrey));
    // ...so the next one draws the screen again.
    form7->refresh();
    testing_support::settle();
    EXPECT_EQ(form7->canvas().pixel(320, 55), colour(Palette::black));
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
    click(form7->Command3);
    ASSERT_EQ(form7->mode(), state::LoginMode::TeacherCode);
    const int teacherPrompt = promptInkRight(form7->canvas());
    EXPECT_GT(teacherPrompt, ui::px(4000));
    EXPECT_LT(teacherPrompt, panelEnd);
    // After a wrong code the shorter class prompt stands alone on the line.
    type(form7->Text1, "verkeerd\r");
    ASSERT_EQ(form7->mode(), state::LoginMode::PickClass);
    const int classPrompt = promptInkRight(form7->canvas());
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
    click(form7->Command3);
    type(form7->Text1, "kopris\r");
    ASSERT_EQ(form7->mode(), state::LoginMode::TeacherMenu);
    EXPECT_FALSE(form7->Command4->enabled());

    writeStudentFile(twoClasses()); // another computer's registrations
    const size_t shown = dialogs.shown().size();
    click(form7->Command11); // leaving the teacher module reads the class table
    EXPECT_EQ(dialogs.shown().size(), shown);
    EXPECT_EQ(toldNoData(), 1);
    EXPECT_EQ(form7->mode(), state::LoginMode::PickClass);
    EXPECT_TRUE(form7->List1->visible());
    EXPECT_EQ(listRows(), QStringList({"3A", "4B"}));

    click(form7->Command3);
    type(form7->Text1, "kopris\r");
    ASSERT_EQ(form7->mode(), state::LoginMode::TeacherMenu);
    for (ui::CommandButton* b : {form7->Command2, form7->Command3, form7->Command4, form7->Command10})
        EXPECT_TRUE(b->enabled()) << b->caption().toStdString();
    click(form7->Command4);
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
        type(form7->Text1, QString::fromUtf8(c.typed) + "\r");
        ASSERT_EQ(stage->front(), stage->screen(ui::ScreenId::MainMenu));
        EXPECT_EQ(studentFileBytes().mid(225 + 50, 10), c.stored);

        stage->screen(ui::ScreenId::MainMenu)->hide();
        testing_support::settle();
        choose(0);
        choose(1);
        type(form7->Text1, QString::fromUtf8(c.typed) + "\r");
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
        click(form7->CMD_Klas_Naam_Toevoegen);
        ASSERT_EQ(form7->mode(), state::LoginMode::RegisterName);
        form7->Tekst_Klas_Voornaam->setText(QString());
        form7->Tekst_Achternaam->setText(QString());
        type(form7->Tekst_Klas_Voornaam, QString::fromLatin1(c.first));
        type(form7->Tekst_Achternaam, QString::fromLatin1(c.last) + "\r");
        EXPECT_EQ(lastMessage(), c.message);
        EXPECT_EQ(form7->mode(), state::LoginMode::RegisterName);
        EXPECT_EQ(studentFileBytes(), twoClasses());
        click(form7->Command11);
    }
}
