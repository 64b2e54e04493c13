// The login screen: controls, first paint and set-up, the redraw of every
// mode, help, stop and the about message.
#include "login/login_screen.h"

#include "login/login_texts.h"
#include "platform/cp1252.h"
#include "platform/services.h"
#include "records/class_table.h"
#include "records/record_validity.h"
#include "records/settings_file.h"
#include "records/student_file.h"
#include "state/shared_texts.h"
#include "ui/brand_pictures.h"
#include "ui/controls.h"
#include "ui/dispatcher.h"
#include "ui/palette.h"
#include "ui/title_panel.h"

using ui::colour;
using ui::Palette;

namespace login {

using namespace records;

namespace {

const QColor kLabelInk(0, 0, 192);

ui::CommandButton* button(ui::Screen& s, const char* name, double l, double t, double w, double h, const char* caption)
{
    auto* b = s.addButton(QString::fromLatin1(name), l, t, w, h, QString::fromUtf8(caption));
    b->setFont(QStringLiteral("Arial"), 8.25, true);
    b->setVisible(false);
    return b;
}

ui::Label* regLabel(ui::Screen& s, const char* name, double t, const char* caption)
{
    auto* l = s.addLabel(QString::fromLatin1(name), 4080, t, 2175, 255, QString::fromUtf8(caption));
    l->setFont(QStringLiteral("MS Sans Serif"), 9.75, true);
    l->setBackColor(colour(Palette::lightGrey));
    l->setForeColor(kLabelInk);
    l->setVisible(false);
    return l;
}

ui::TextBox* regBox(ui::Screen& s, const char* name, double t)
{
    auto* b = s.addTextBox(QString::fromLatin1(name), 4080, t, 2175, 255);
    b->setFont(QStringLiteral("MS Sans Serif"), 9.75, true);
    b->setBackColor(colour(Palette::white));
    b->setVisible(false);
    return b;
}

// The black boxes with white text of the teacher's class screen and the
// password entry.
ui::TextBox* darkBox(ui::Screen& s, const char* name, double l, double t, double w, double h)
{
    auto* b = s.addTextBox(QString::fromLatin1(name), l, t, w, h);
    b->setFont(QStringLiteral("MS Sans Serif"), 8.25, true);
    b->setBackColor(colour(Palette::black));
    b->setForeColor(colour(Palette::white));
    b->setVisible(false);
    return b;
}

void message(const QString& text, const QString& title = {})
{
    platform::dialogs().msgBox(text, platform::MsgBox::OkOnly, title);
}

} // namespace

bool acceptableNameKey(int key)
{
    return key >= 0 && key < 256 && acceptedByInputBoxes(platform::cp1252::toUnicode(static_cast<unsigned char>(key)));
}

LoginScreen::LoginScreen()
    : ui::Screen(QStringLiteral("Form7"))
{
    canvas().setFontName(QStringLiteral("MS Sans Serif"));
    canvas().setFontBold(true);
    canvas().setFontSize(8.25);
    canvas().setPicture(ui::startPicture());

    List1 = addListBox(QStringLiteral("List1"), 1200, 2040, 2535, 1950);
    List1->setFont(QStringLiteral("Arial Narrow"), 9.75, true);
    List1->setBackColor(colour(Palette::lightGrey));
    List1->setForeColor(colour(Palette::black));
    List1->setVisible(false);

    Text1 = darkBox(*this, "Text1", 1200, 2040, 1095, 300);

    CMD_Help = button(*this, "CMD_Help", 4110, 1920, 2175, 375, "Help");
    CMD_Klas_Naam_Toevoegen = button(*this, "CMD_Klas_Naam_Toevoegen", 4080, 2400, 2175, 375, "Klas Toevoegen");
    Label_Klas_Naam = regLabel(*this, "Label_Klas_Naam", 2880, " Naam van de klas:");
    Tekst_Klas_Voornaam = regBox(*this, "Tekst_Klas_Voornaam", 3120);
    Label_Tussenvoegsel = regLabel(*this, "Label_Tussenvoegsel", 3360, " Tussenvoegsel:");
    Tekst_Tussenvoegsel = regBox(*this, "Tekst_Tussenvoegsel", 3615);
    Label_NaamAchter = regLabel(*this, "Label_NaamAchter", 3885, " Achternaam:");
    Tekst_Achternaam = regBox(*this, "Tekst_Achternaam", 4080);

    Image1 = addImage(QStringLiteral("Image1"), 1110, 4740, 1815, 1125);
    Image1->setPicture(ui::emblemPicture(121, 75));
    Image1->setVisible(false);

    Command3 = button(*this, "Command3", 4920, 6720, 2415, 375, "Leerling BEHEER");
    Command11 = button(*this, "Command11", 7440, 6720, 2055, 375, "S T O P P E N");

    Command1 = button(*this, "Command1", 120, 6240, 2175, 375, "Klas TOEVOEGEN");
    Command2 = button(*this, "Command2", 120, 6720, 2175, 375, "KLas WISSEN");
    Command4 = button(*this, "Command4", 2400, 6240, 2415, 375, "Resultaten per LEERLING");
    Command10 = button(*this, "Command10", 2400, 6720, 2415, 375, "Resultaten per KLAS");
    command13 = button(*this, "command13", 4920, 6240, 2415, 375, "Samenvoegen Bestanden");
    Command14 = button(*this, "Command14", 7440, 6240, 2055, 375, "Wijzig Wachtwoord");

    Label8 = addLabel(QStringLiteral("Label8"), 4080, 2520, 495, 285);
    Label8->setFont(QStringLiteral("MS Sans Serif"), 8.25, true);
    Label8->setBackColor(colour(Palette::black));
    Label8->setForeColor(colour(Palette::white));
    Label8->setVisible(false);
    Text2 = darkBox(*this, "Text2", 4080, 2880, 2655, 285);
    Text4 = darkBox(*this, "Text4", 4080, 3240, 1095, 285);
    Text3 = darkBox(*this, "Text3", 4080, 3600, 2655, 285);
    Command5 = button(*this, "Command5", 840, 4440, 1095, 375, "Volgende");
    Command6 = button(*this, "Command6", 1920, 4440, 1095, 375, "Vorige");
    Command12 = button(*this, "Command12", 3240, 4440, 735, 375, "Code =");
    Command7 = button(*this, "Command7", 4200, 4440, 735, 375, "Wis !");
    Command8 = button(*this, "Command8", 4920, 4440, 1095, 375, "Toevoegen");
    Command9 = button(*this, "Command9", 6240, 4440, 1095, 375, "Stoppen");

    // Tab order: the list or the entry box first, then the buttons.
    int tab = 0;
    for (ui::Control* c : std::initializer_list<ui::Control*> {List1, Text1, Tekst_Klas_Voornaam, Tekst_Tussenvoegsel,
             Tekst_Achternaam, Text2, Text4, Text3, Command8, Command5, Command6, Command12, Command7, Command9,
             CMD_Help, CMD_Klas_Naam_Toevoegen, Command1, Command2, Command4, Command10, command13, Command3, Command14,
             Command11})
        c->setTabIndex(tab++);

    // Without classes there is nothing to delete, manage or look at.
    setNoStudentDataHook([this](bool noStudentData) {
        for (ui::CommandButton* b : {Command2, Command3, Command4, Command10})
            b->setEnabled(!noStudentData);
    });

    onPaint = [this] { Form_Paint(); };
    onKeyDown = [this](int key, int shift) { Form_KeyDown(key, shift); };
    onMouseDown = [this](int b, int s, double x, double y) { Form_MouseDown(b, s, x, y); };
    Image1->onClick = [this] { ShowAbout(); };
    CMD_Help->onClick = [this] { CMD_Help_Click(); };
    Command11->onClick = [this] { Command11_Click(); };
    Command3->onClick = [this] { Command3_Click(); };
    List1->onMouseDown = [this](int, int, double, double) { HandleListSelection(); };
    List1->onKeyDown = [this](int key, int) {
        if (key == 13)
            HandleListSelection();
    };
    Text1->onKeyPress = [this](int& key) { Text1_KeyPress(key); };
    CMD_Klas_Naam_Toevoegen->onClick = [this] { pupil_.CMD_Klas_Naam_Toevoegen_Click(); };
    Tekst_Klas_Voornaam->onKeyDown = [this](int key, int shift) { pupil_.Tekst_Klas_Voornaam_KeyDown(key, shift); };
    Tekst_Klas_Voornaam->onKeyPress = [this](int& key) { pupil_.Tekst_Klas_Voornaam_KeyPress(key); };
    Tekst_Tussenvoegsel->onKeyDown = [this](int key, int shift) { pupil_.Tekst_Tussenvoegsel_KeyDown(key, shift); };
    Tekst_Achternaam->onKeyDown = [this](int key, int shift) { pupil_.Tekst_Achternaam_KeyDown(key, shift); };
    for (ui::TextBox* box : {Tekst_Tussenvoegsel, Tekst_Achternaam})
        box->onKeyPress = [](int& key) {
            if (key >= 32 && !acceptableNameKey(key)) {
                platform::services().sound->beep();
                key = 0;
            }
        };

    Command1->onClick = [this] { teacher_.Command1_Click(); };
    Command2->onClick = [this] { Command2_Click(); };
    Command4->onClick = [this] { Command4_Click(); };
    Command10->onClick = [this] { Command10_Click(); };
    command13->onClick = [this] { teacher_.command13_Click(); };
    Command14->onClick = [this] { Command14_Click(); };
    Command5->onClick = [this] { teacher_.Command5_Click(); };
    Command6->onClick = [this] { teacher_.Command6_Click(); };
    Command7->onClick = [this] { teacher_.Command7_Click(); };
    Command8->onClick = [this] { teacher_.Command8_Click(); };
    Command9->onClick = [this] { teacher_.Command9_Click(); };
    Command12->onClick = [this] { teacher_.Command12_Click(); };
    for (ui::TextBox* box : {Text2, Text3, Text4})
        box->onKeyPress = [this, box](int& key) { teacher_.NameBox_KeyPress(box, key); };
}

LoginScreen::~LoginScreen() { setNoStudentDataHook({}); }

void LoginScreen::Form_Paint()
{
    if (screenReady == 0)
        firstSetUp();
    RedrawScreen();
}

void LoginScreen::firstSetUp()
{
    // The other screens exist from the start; waiting for the start picture
    // lets the key and mouse handlers below run.
    ui::waitUntil([this] { return splashReleased == 1; });
    screenReady = 1;
    canvas().setPicture(QImage());
    setBackColor(colour(Palette::lightGrey));

    ResetLoginScreen();

    if (!startupDone_) {
        platform::dialogs().msgBox(startNotice(state::kLineBreak), platform::MsgBox::OkOnly);
        noticeLine_ = noticeLineText();
        runSettingsStep(&settings_);
        startupDone_ = true;
    }
    Image1->setVisible(true);
    screenReady = 1;
}

void LoginScreen::Form_KeyDown(int, int)
{
    if (mode_ == state::LoginMode::StartPicture)
        splashReleased = 1;
}

void LoginScreen::Form_MouseDown(int, int, double x, double y)
{
    switch (mode_) {
    case state::LoginMode::StartPicture:
        splashReleased = 1;
        break;
    case state::LoginMode::StudentResults:
    case state::LoginMode::StudentList:
    case state::LoginMode::ClassOverview:
        // The results views answer clicks on their grids.
        results_.resultsMouseDown(x, y);
        break;
    default:
        break;
    }
}

void LoginScreen::RedrawScreen()
{
    switch (mode_) {
    case state::LoginMode::StudentResults:
    case state::LoginMode::StudentList:
    case state::LoginMode::ClassOverview:
        results_.redrawResults();
        break;
    case state::LoginMode::TeacherMenu:
        DrawTeacherTitle();
        break;
    case state::LoginMode::ClassStudents:
    case state::LoginMode::EnterStudents:
        teacher_.DrawClassScreen();
        break;
    case state::LoginMode::PickClass:
    case state::LoginMode::PickName:
    case state::LoginMode::StudentPassword:
    case state::LoginMode::TeacherCode:
        DrawLoginTitle();
        if (records::classTable().noStudentData != 1) {
            DrawLoginFrames();
            DrawPrompt();
        }
        // The code entry keeps the pupils' buttons out of sight.
        if (mode_ != state::LoginMode::TeacherCode) {
            CMD_Help->setVisible(true);
            if (settings_.studentsMayRegister != 0)
                CMD_Klas_Naam_Toevoegen->setVisible(true);
        }
        break;
    case state::LoginMode::NewClass:
    case state::LoginMode::DeleteClass:
    case state::LoginMode::ManageClass:
    case state::LoginMode::ResultsPickClass:
    case state::LoginMode::OverviewPickClass:
        DrawTeacherTitle();
        DrawLoginFrames();
        DrawPrompt();
        break;
    default:
        break;
    }
}

void LoginScreen::DrawLoginTitle()
{
    auto& c = canvas();
    ui::DrawTitlePanel(c, state::titleLine());
    c.line(0, 815, 9600, 830, colour(Palette::black), ui::BoxKind::BoxFilled);

    c.setFontSize(10);
    c.setForeColor(colour(Palette::blue));
    const double w = c.textWidth(noticeLine_);

    ui::DrawBevelledPanel(c, 1000, 4660, 3000, 5970);

    ui::DrawBevelledPanel(c, 1000, 6100, 1200 + w, 6400);

    c.setForeColor(colour(Palette::black));
    c.setCurrentX(1100);
    c.setCurrentY(6130);
    c.print(noticeLine_);
}

void LoginScreen::DrawLoginFrames()
{
    ui::DrawBevelledPanel(canvas(), 1000, 1100, 6500, 4500);
    ui::DrawBevelledPanel(canvas(), 1130, 1930, 3860, 4070);
    ui::DrawBevelledPanel(canvas(), 1130, 1330, 6200, 1770);
}

void LoginScreen::DrawPrompt()
{
    auto& c = canvas();
    c.setForeColor(colour(Palette::black));
    c.setFontSize(16);
    c.line(1245, 1395, 6155, 1705, colour(Palette::lightGrey), ui::BoxKind::BoxFilled);
    double x = 1450;
    const QString prompt = loginPrompt(mode_, &x);
    c.setCurrentX(x);
    c.setCurrentY(1350);
    if (!prompt.isEmpty())
        c.print(prompt);
}

void LoginScreen::DrawTeacherTitle()
{
    auto& c = canvas();
    c.setDrawWidth(1);
    ui::Draw3DSunken(c, 150, 150, 9450, 650);
    c.line(0, 815, 9600, 830, colour(Palette::black), ui::BoxKind::BoxFilled);
    c.setFontSize(15);
    c.setForeColor(colour(Palette::blue));
    c.setCurrentX(1000);
    c.setCurrentY(225);
    c.printOn(texts::kTeacherModuleTitle.toString());
    c.setFontSize(12);
    c.setForeColor(colour(Palette::black));
    c.setCurrentY(c.currentY() + 70);
    c.setCurrentX(4000);
    c.print(state::teacherTitleLine());
}

void LoginScreen::CMD_Help_Click()
{
    platform::dialogs().msgBox(loginHelp(mode_, settings_.studentsMayRegister != 0), platform::MsgBox::OkOnly);
}

void LoginScreen::Command11_Click()
{
    switch (mode_) {
    case state::LoginMode::PickClass:
        if (onStopQuestion)
            onStopQuestion();
        break;
    case state::LoginMode::PickName:
    case state::LoginMode::StudentPassword:
    case state::LoginMode::TeacherCode:
    case state::LoginMode::RegisterClass:
    case state::LoginMode::RegisterName:
        pupil_.Command11_Click();
        break;
    case state::LoginMode::TeacherMenu:
        teacher_.leaveTeacherModule();
        break;
    case state::LoginMode::StudentResults:
    case state::LoginMode::StudentList:
    case state::LoginMode::ClassOverview:
        results_.leaveResults();
        break;
    default:
        break;
    }
}

void LoginScreen::Command3_Click()
{
    switch (mode_) {
    case state::LoginMode::PickClass:
    case state::LoginMode::TeacherCode:
        pupil_.Command3_Click();
        break;
    case state::LoginMode::TeacherMenu:
        teacher_.openClassForManaging();
        break;
    case state::LoginMode::StudentResults:
    case state::LoginMode::StudentList:
        results_.stepPupil(-1);
        break;
    default:
        break;
    }
}

void LoginScreen::Text1_KeyPress(int& key)
{
    switch (mode_) {
    case state::LoginMode::StudentPassword:
    case state::LoginMode::TeacherCode:
        pupil_.Text1_KeyPress(key);
        break;
    case state::LoginMode::NewClass:
        teacher_.Text1_KeyPress(key);
        break;
    default:
        if (key == 13 && !Text1->text().isEmpty())
            key = 0;
        break;
    }
}

// "KLas WISSEN" in the teacher menu, "Leerlingenlijst" in a pupil's results.
void LoginScreen::Command2_Click()
{
    if (mode_ == state::LoginMode::TeacherMenu)
        teacher_.Command2_Click();
    else
        results_.pupilListButton();
}

void LoginScreen::Command4_Click()
{
    if (mode_ == state::LoginMode::TeacherMenu)
        results_.startPupilResults();
}

// "Resultaten per KLAS" in the teacher menu, the next pupil in a pupil's
// results.
void LoginScreen::Command10_Click()
{
    switch (mode_) {
    case state::LoginMode::TeacherMenu:
        results_.startClassResults();
        break;
    case state::LoginMode::StudentResults:
    case state::LoginMode::StudentList:
        results_.stepPupil(+1);
        break;
    default:
        break;
    }
}

// "Wijzig Wachtwoord" in the teacher menu, the printout in the class
// overview.
void LoginScreen::Command14_Click()
{
    if (mode_ == state::LoginMode::TeacherMenu)
        teacher_.Command14_Click();
    else if (mode_ == state::LoginMode::ClassOverview)
        results_.PrintClassResults();
}

void LoginScreen::fillClassList()
{
    List1->clear();
    for (int c = 1; c <= records::classTable().count; ++c)
        List1->addItem(records::classTable().names[c].mid(1));
}

void LoginScreen::ResetLoginScreen()
{
    LoadClassTable();
    setMode(state::LoginMode::PickClass);
    if (records::classTable().noStudentData == 1) {
        message(texts::kNoStudentData.toString(), texts::kNoStudentDataTitle.toString());
        Command3->setVisible(true);
        Command3->setEnabled(true);
        Command11->setVisible(true);
        return;
    }
    Command3->setCaption(texts::kTeacherModuleCaption.toString());
    Command3->setVisible(true);
    Command11->setVisible(true);
    fillClassList();
    CMD_Klas_Naam_Toevoegen->setCaption(texts::kAddClassCaption.toString());
    List1->setVisible(true);
    List1->setFocus();
}

void LoginScreen::HandleListSelection()
{
    if (List1->listIndex() == -1)
        return;
    switch (mode_) {
    case state::LoginMode::PickClass:
        pupil_.pickClass();
        break;
    case state::LoginMode::PickName:
        pupil_.pickName();
        break;
    case state::LoginMode::DeleteClass:
        teacher_.deleteChosenClass();
        break;
    case state::LoginMode::ManageClass:
        teacher_.manageChosenClass();
        break;
    case state::LoginMode::ResultsPickClass:
    case state::LoginMode::StudentResults:
    case state::LoginMode::StudentList:
    case state::LoginMode::OverviewPickClass:
        results_.resultsListChoice();
        break;
    default:
        break;
    }
}

void LoginScreen::ShowAbout()
{
    platform::dialogs().msgBox(aboutText(state::titleLine(), state::kLineBreak), platform::MsgBox::OkOnly);
}

} // namespace login
