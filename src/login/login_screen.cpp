// The login screen: controls, first paint and set-up, the redraw of every
// mode, help, stop and the about message.
#include "login/login_screen.h"

#include "login/login_texts.h"
#include "platform/cp1252.h"
#include "platform/services.h"
#include "records/class_table.h"
#include "records/data_folder.h"
#include "records/record_codec.h"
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

// Ink of the self-registration labels made by regLabel.
const QColor kLabelInk(0, 0, 192);

// Every control made through button, regLabel, regBox and darkBox starts hidden, and each mode
// shows the ones it uses. Captions come in as views and are copied into a QString for the control.
ui::CommandButton* button(ui::Screen& s, const char* name, double l, double t, double w, double h, QStringView caption)
{
    auto* b = s.addButton(QString::fromLatin1(name), l, t, w, h, caption.toString());
    b->setFont(QStringLiteral("Arial"), 8.25, true);
    b->setVisible(false);
    return b;
}

ui::Label* regLabel(ui::Screen& s, const char* name, double t, QStringView caption)
{
    auto* l = s.addLabel(QString::fromLatin1(name), 4080, t, 2175, 255, caption.toString());
    l->setFont(QStringLiteral("MS Sans Serif"), 9.75, true);
    l->setBackColor(colour(Palette::lightGrey));
    l->setForeColor(kLabelInk);
    l->setVisible(false);
    return l;
}

// A registration box has the same left of 4080 and width of 2175 as the labels, so each box lines
// up under its label.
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

// The title defaults to empty and the style to a single OK button.
void message(const QString& text, const QString& title = {}, int style = platform::MsgBox::OkOnly)
{
    platform::dialogs().msgBox(text, style, title);
}

} // namespace

// Only key codes 0 to 255 are looked up, each turned into its Windows-1252 character before the
// input-box rule is asked; any code outside that range is refused.
bool acceptableNameKey(int key)
{
    return key >= 0 && key < 256 && acceptedByInputBoxes(platform::cp1252::toUnicode(static_cast<unsigned char>(key)));
}

// The same range and mapping as acceptableNameKey, but it asks whether the character is the
// free-slot mark.
bool freeSlotMarkKey(int key)
{
    return key >= 0 && key < 256 && holdsFreeSlotMark(platform::cp1252::toUnicode(static_cast<unsigned char>(key)));
}

namespace {

// The buttons as the screen creates them; all start hidden.
struct ButtonRow {
    // Pointer to the LoginScreen field that receives the created button, so one loop over a table
    // fills every named field.
    ui::CommandButton* LoginScreen::*member;
    const char* objectName;
    double left, top, width, height;
    QStringView caption;
};

// The buttons at the foot of the screen: the pupils' two and the teacher
// menu's.
constexpr ButtonRow kFootButtons[] = {
    {&LoginScreen::teacherModuleButton, "Command3", 4920, 6720, 2415, 375, texts::kPupilManagementCaption},
    {&LoginScreen::stopButton, "Command11", 7440, 6720, 2055, 375, texts::kStopCaption},
    {&LoginScreen::addClassButton, "Command1", 120, 6240, 2175, 375, texts::kAddClassFootCaption},
    {&LoginScreen::deleteClassButton, "Command2", 120, 6720, 2175, 375, texts::kDeleteClassCaption},
    {&LoginScreen::pupilResultsButton, "Command4", 2400, 6240, 2415, 375, texts::kPupilResultsCaption},
    {&LoginScreen::classResultsButton, "Command10", 2400, 6720, 2415, 375, texts::kClassResultsCaption},
    {&LoginScreen::mergeButton, "command13", 4920, 6240, 2415, 375, texts::kMergeCaption},
    {&LoginScreen::changeCodeButton, "Command14", 7440, 6240, 2055, 375, texts::kChangeCodeCaption},
};

// The class screen's buttons share top 4440 and height 375 along one row.
constexpr ButtonRow kClassScreenButtons[] = {
    {&LoginScreen::nextPupilButton, "Command5", 840, 4440, 1095, 375, texts::kNextPupilCaption},
    {&LoginScreen::previousPupilButton, "Command6", 1920, 4440, 1095, 375, texts::kPreviousPupilCaption},
    {&LoginScreen::showCodeButton, "Command12", 3240, 4440, 735, 375, texts::kShowCodeCaption},
    {&LoginScreen::deletePupilButton, "Command7", 4200, 4440, 735, 375, texts::kDeletePupilCaption},
    {&LoginScreen::addPupilButton, "Command8", 4920, 4440, 1095, 375, texts::kAddPupilCaption},
    {&LoginScreen::leaveClassButton, "Command9", 6240, 4440, 1095, 375, texts::kLeaveClassCaption},
};

// The self-registration's labels, each with the box under it.
struct RegistrationRow {
    ui::Label* LoginScreen::*label;
    const char* labelName;
    double labelTop;
    QStringView caption;
    ui::TextBox* LoginScreen::*box;
    const char* boxName;
    double boxTop;
};

// Each label sits just above its box: the first label at 2880 and its box at 3120.
constexpr RegistrationRow kRegistrationRows[] = {
    {&LoginScreen::classOrFirstNameLabel, "Label_Klas_Naam", 2880, texts::kClassNameLabel,
        &LoginScreen::classOrFirstNameBox, "Tekst_Klas_Voornaam", 3120},
    {&LoginScreen::infixLabel, "Label_Tussenvoegsel", 3360, texts::kInfixLabel, &LoginScreen::infixBox,
        "Tekst_Tussenvoegsel", 3615},
    {&LoginScreen::lastNameLabel, "Label_NaamAchter", 3885, texts::kLastNameLabel, &LoginScreen::lastNameBox,
        "Tekst_Achternaam", 4080},
};

// The class screen's name boxes, top to bottom.
struct BoxRow {
    ui::TextBox* LoginScreen::*member;
    const char* objectName;
    double left, top, width, height;
};

// These boxes share left 4080 with the registration boxes; the infix box is narrower.
constexpr BoxRow kClassScreenBoxes[] = {
    {&LoginScreen::pupilFirstNameBox, "Text2", 4080, 2880, 2655, 285},
    {&LoginScreen::pupilInfixBox, "Text4", 4080, 3240, 1095, 285},
    {&LoginScreen::pupilLastNameBox, "Text3", 4080, 3600, 2655, 285},
};

} // namespace

// All controls are created first: orderTabs and both connect functions dereference the fields, so
// they must run after every control exists.
LoginScreen::LoginScreen()
    : ui::Screen(ui::ScreenId::Login)
{
    canvas().setFontName(QStringLiteral("MS Sans Serif"));
    canvas().setFontBold(true);
    canvas().setFontSize(8.25);
    // The start picture stays on the canvas until firstSetUp clears it.
    canvas().setPicture(ui::startPicture());

    createPupilControls();
    for (const ButtonRow& b : kFootButtons)
        this->*b.member = button(*this, b.objectName, b.left, b.top, b.width, b.height, b.caption);
    createClassScreenControls();
    orderTabs();

    // Without classes there is nothing to delete, manage or look at.
    setNoStudentDataHook([this](bool noStudentData) {
        // With no student data these four buttons are disabled; ResetLoginScreen enables the
        // teacher module button again on that path.
        for (ui::CommandButton* b : {deleteClassButton, teacherModuleButton, pupilResultsButton, classResultsButton})
            b->setEnabled(!noStudentData);
    });

    connectPupilEvents();
    connectTeacherEvents();
}

void LoginScreen::createPupilControls()
{
    // The one list for classes or names, used by both pupils' and teacher's modes; fillClassList
    // keeps listedClasses_ in step with its rows.
    pickList = addListBox(QStringLiteral("List1"), 1200, 2040, 2535, 1950);
    pickList->setFont(QStringLiteral("Arial Narrow"), 9.75, true);
    pickList->setBackColor(colour(Palette::lightGrey));
    pickList->setForeColor(colour(Palette::black));
    pickList->setVisible(false);

    // entryBox has the same left and top as pickList.
    entryBox = darkBox(*this, "Text1", 1200, 2040, 1095, 300);

    helpButton = button(*this, "CMD_Help", 4110, 1920, 2175, 375, texts::kHelpCaption);
    addClassOrNameButton = button(*this, "CMD_Klas_Naam_Toevoegen", 4080, 2400, 2175, 375, texts::kAddClassCaption);
    for (const RegistrationRow& r : kRegistrationRows) {
        this->*r.label = regLabel(*this, r.labelName, r.labelTop, r.caption);
        this->*r.box = regBox(*this, r.boxName, r.boxTop);
    }

    // The logo panel that DrawLoginTitle draws, 1000..3000 by 4660..5970, frames this image at
    // 1110..2925 by 4740..5865; a click on the image shows the about text.
    logoImage = addImage(QStringLiteral("Image1"), 1110, 4740, 1815, 1125);
    logoImage->setPicture(ui::emblemPicture(121, 75));
    logoImage->setVisible(false);
}

void LoginScreen::createClassScreenControls()
{
    slotLabel = addLabel(QStringLiteral("Label8"), 4080, 2520, 495, 285);
    slotLabel->setFont(QStringLiteral("MS Sans Serif"), 8.25, true);
    slotLabel->setBackColor(colour(Palette::black));
    slotLabel->setForeColor(colour(Palette::white));
    slotLabel->setVisible(false);
    for (const BoxRow& b : kClassScreenBoxes)
        this->*b.member = darkBox(*this, b.objectName, b.left, b.top, b.width, b.height);
    for (const ButtonRow& b : kClassScreenButtons)
        this->*b.member = button(*this, b.objectName, b.left, b.top, b.width, b.height, b.caption);
}

// Tab order: the list or the entry box first, then the buttons.
void LoginScreen::orderTabs()
{
    // The 24 controls get tab indices 0 to 23 in list order, so stopButton comes last.
    int tab = 0;
    for (ui::Control* c : std::initializer_list<ui::Control*> {pickList, entryBox, classOrFirstNameBox, infixBox,
             lastNameBox, pupilFirstNameBox, pupilInfixBox, pupilLastNameBox, addPupilButton, nextPupilButton,
             previousPupilButton, showCodeButton, deletePupilButton, leaveClassButton, helpButton, addClassOrNameButton,
             addClassButton, deleteClassButton, pupilResultsButton, classResultsButton, mergeButton,
             teacherModuleButton, changeCodeButton, stopButton})
        c->setTabIndex(tab++);
}

// The screen's own events and the pupils' controls.
void LoginScreen::connectPupilEvents()
{
    onPaint = [this] { paint(); };
    onKeyDown = [this](int key, int shift) { keyDown(key, shift); };
    onMouseDown = [this](int b, int s, double x, double y) { mouseDown(b, s, x, y); };
    logoImage->onClick = [this] { ShowAbout(); };
    helpButton->onClick = [this] { onHelpClicked(); };
    stopButton->onClick = [this] { onStopClicked(); };
    teacherModuleButton->onClick = [this] { onTeacherModuleClicked(); };
    // A mouse-down on the list and Enter (13) in it both go to HandleListSelection, which acts on
    // the current row according to the mode.
    pickList->onMouseDown = [this](int, int, double, double) { HandleListSelection(); };
    pickList->onKeyDown = [this](int key, int) {
        if (key == 13)
            HandleListSelection();
    };
    entryBox->onKeyPress = [this](int& key) { onEntryKeyPress(key); };
    addClassOrNameButton->onClick = [this] { pupil_.onAddClassOrNameClicked(); };
    classOrFirstNameBox->onKeyDown = [this](int key, int shift) { pupil_.onClassOrFirstNameKeyDown(key, shift); };
    classOrFirstNameBox->onKeyPress = [this](int& key) { pupil_.onClassOrFirstNameKeyPress(key); };
    infixBox->onKeyDown = [this](int key, int shift) { pupil_.onInfixKeyDown(key, shift); };
    lastNameBox->onKeyDown = [this](int key, int shift) { pupil_.onLastNameKeyDown(key, shift); };
    // The infix and last-name boxes share one filter: keys below 32, such as Enter and Backspace,
    // pass; any other key that acceptableNameKey refuses beeps and is set to 0 in place of the
    // character. The class or first-name box has its own handler in pupil_.
    for (ui::TextBox* box : {infixBox, lastNameBox})
        box->onKeyPress = [](int& key) {
            if (key >= 32 && !acceptableNameKey(key)) {
                platform::services().sound->beep();
                key = 0;
            }
        };
}

// The teacher menu and the class screen.
void LoginScreen::connectTeacherEvents()
{
    addClassButton->onClick = [this] { teacher_.onAddClassClicked(); };
    deleteClassButton->onClick = [this] { onDeleteClassClicked(); };
    pupilResultsButton->onClick = [this] { onPupilResultsClicked(); };
    classResultsButton->onClick = [this] { onClassResultsClicked(); };
    mergeButton->onClick = [this] { teacher_.onMergeClicked(); };
    changeCodeButton->onClick = [this] { onChangeCodeClicked(); };
    nextPupilButton->onClick = [this] { teacher_.onNextPupilClicked(); };
    previousPupilButton->onClick = [this] { teacher_.onPreviousPupilClicked(); };
    deletePupilButton->onClick = [this] { teacher_.onDeletePupilClicked(); };
    addPupilButton->onClick = [this] { teacher_.onAddPupilClicked(); };
    leaveClassButton->onClick = [this] { teacher_.onLeaveClassClicked(); };
    showCodeButton->onClick = [this] { teacher_.onShowCodeClicked(); };
    for (ui::TextBox* box : {pupilFirstNameBox, pupilLastNameBox, pupilInfixBox})
        box->onKeyPress = [this, box](int& key) { teacher_.onNameBoxKeyPress(box, key); };
}

// Clears the no-student-data hook, whose lambda captured this.
LoginScreen::~LoginScreen() { setNoStudentDataHook({}); }

void LoginScreen::paint()
{
    // screenReady 0 marks a screen not yet set up; firstSetUp leaves it at 1, so later paints only
    // redraw.
    if (screenReady == 0)
        firstSetUp();
    RedrawScreen();
}

void LoginScreen::firstSetUp()
{
    // The other screens exist from the start; waiting for the start picture
    // lets the key and mouse handlers below run.
    ui::waitUntil([this] { return splashReleased == 1; });
    // Set before the notices below, so any paint that comes while a box is open redraws instead of
    // running the set-up again.
    screenReady = 1;
    // Drops the start picture and paints grey in its place.
    canvas().setPicture(QImage());
    setBackColor(colour(Palette::lightGrey));

    ResetLoginScreen();

    // startupDone_ limits the start notice, the notice line and the settings step to one run, even
    // if firstSetUp is reached again.
    if (!startupDone_) {
        platform::dialogs().msgBox(startNotice(state::kLineBreak), platform::MsgBox::OkOnly);
        // DrawLoginTitle prints and measures noticeLine_, so it must be set before the redraw that
        // follows in paint.
        noticeLine_ = noticeLineText();
        runSettingsStep(&settings_);
        startupDone_ = true;
    }
    logoImage->setVisible(true);
    screenReady = 1;
}

// Only the start picture listens: any key ends firstSetUp's wait.
void LoginScreen::keyDown(int, int)
{
    if (mode_ == LoginMode::StartPicture)
        splashReleased = 1;
}

// A click does the same on the start picture; the results modes pass its coordinates to their
// grids.
void LoginScreen::mouseDown(int, int, double x, double y)
{
    switch (mode_) {
    case LoginMode::StartPicture:
        splashReleased = 1;
        break;
    case LoginMode::StudentResults:
    case LoginMode::StudentList:
    case LoginMode::ClassOverview:
        // The results views answer clicks on their grids.
        results_.resultsMouseDown(x, y);
        break;
    default:
        break;
    }
}

void LoginScreen::RedrawScreen()
{
    // Each mode draws its own picture; modes not listed, such as the start picture and the two
    // registration modes, draw nothing here.
    switch (mode_) {
    case LoginMode::StudentResults:
    case LoginMode::StudentList:
    case LoginMode::ClassOverview:
        results_.redrawResults();
        break;
    case LoginMode::TeacherMenu:
        DrawTeacherTitle();
        break;
    case LoginMode::ClassStudents:
    case LoginMode::EnterStudents:
        teacher_.DrawClassScreen();
        break;
    case LoginMode::PickClass:
    case LoginMode::PickName:
    case LoginMode::StudentPassword:
    case LoginMode::TeacherCode:
        DrawLoginTitle();
        // Without student data only the title is drawn: no frames and no prompt.
        if (records::classTable().noStudentData != 1) {
            DrawLoginFrames();
            DrawPrompt();
        }
        // The code entry keeps the pupils' buttons out of sight.
        if (mode_ != LoginMode::TeacherCode) {
            helpButton->setVisible(true);
            // The add-class-or-name button appears only where the settings let students register.
            if (settings_.studentsMayRegister != 0)
                addClassOrNameButton->setVisible(true);
        }
        break;
    case LoginMode::NewClass:
    case LoginMode::DeleteClass:
    case LoginMode::ManageClass:
    case LoginMode::ResultsPickClass:
    case LoginMode::OverviewPickClass:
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
    // Measured after the size is set to 10, so the width matches the printed line.
    const double w = c.textWidth(noticeLine_);

    ui::DrawBevelledPanel(c, 1000, 4660, 3000, 5970);

    // The panel runs 100 past each side of the text printed at 1100: with w at 3000 it spans 1000
    // to 4200.
    ui::DrawBevelledPanel(c, 1000, 6100, 1200 + w, 6400);

    c.setForeColor(colour(Palette::black));
    c.setCurrentX(1100);
    c.setCurrentY(6130);
    c.print(noticeLine_);
}

void LoginScreen::DrawLoginFrames()
{
    // The outer frame comes first, then the list's frame 1130..3860 by 1930..4070 around pickList
    // at 1200..3735 by 2040..3990, then the prompt strip's frame 1130..6200 by 1330..1770, which
    // DrawPrompt fills.
    ui::DrawBevelledPanel(canvas(), 1000, 1100, 6500, 4500);
    ui::DrawBevelledPanel(canvas(), 1130, 1930, 3860, 4070);
    ui::DrawBevelledPanel(canvas(), 1130, 1330, 6200, 1770);
}

void LoginScreen::DrawPrompt()
{
    auto& c = canvas();
    c.setForeColor(colour(Palette::black));
    c.setFontSize(16);
    // The strip is cleared to grey before printing, so an empty prompt still wipes the previous
    // mode's text.
    c.line(1245, 1395, 6155, 1705, colour(Palette::lightGrey), ui::BoxKind::BoxFilled);
    double x = 1450;
    // loginPrompt may move x away from 1450 to suit the mode's text.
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
    // The second line is set 70 below the current y left after the title, at x 4000.
    c.setCurrentY(c.currentY() + 70);
    c.setCurrentX(4000);
    c.print(state::teacherTitleLine());
}

void LoginScreen::onHelpClicked()
{
    // The help text depends on the mode and on whether registration is on.
    platform::dialogs().msgBox(loginHelp(mode_, settings_.studentsMayRegister != 0), platform::MsgBox::OkOnly);
}

void LoginScreen::onStopClicked()
{
    // One Stop button serves every mode: on the class list it asks through onStopQuestion if one
    // is set; login and registration steps go to pupil_, the menu to teacher_ and the results
    // views to results_; other modes ignore it.
    switch (mode_) {
    case LoginMode::PickClass:
        if (onStopQuestion)
            onStopQuestion();
        break;
    case LoginMode::PickName:
    case LoginMode::StudentPassword:
    case LoginMode::TeacherCode:
    case LoginMode::RegisterClass:
    case LoginMode::RegisterName:
        pupil_.onStopClicked();
        break;
    case LoginMode::TeacherMenu:
        teacher_.leaveTeacherModule();
        break;
    case LoginMode::StudentResults:
    case LoginMode::StudentList:
    case LoginMode::ClassOverview:
        results_.leaveResults();
        break;
    default:
        break;
    }
}

void LoginScreen::onTeacherModuleClicked()
{
    // The pupil-management button does a different job in each mode: in the results views it steps
    // back to the previous pupil, while classResultsButton steps forward.
    switch (mode_) {
    case LoginMode::PickClass:
    case LoginMode::TeacherCode:
        pupil_.onTeacherModuleClicked();
        break;
    case LoginMode::TeacherMenu:
        teacher_.openClassForManaging();
        break;
    case LoginMode::StudentResults:
    case LoginMode::StudentList:
        results_.stepPupil(-1);
        break;
    default:
        break;
    }
}

void LoginScreen::onEntryKeyPress(int& key)
{
    switch (mode_) {
    case LoginMode::StudentPassword:
    case LoginMode::TeacherCode:
        pupil_.onEntryKeyPress(key);
        break;
    case LoginMode::NewClass:
        teacher_.onEntryKeyPress(key);
        break;
    default:
        // In other modes Enter is set to 0 when the box holds text; with an empty box it passes.
        if (key == 13 && !entryBox->text().isEmpty())
            key = 0;
        break;
    }
}

// "Klas WISSEN" in the teacher menu, "Leerlinglijst" in a pupil's results.
void LoginScreen::onDeleteClassClicked()
{
    if (mode_ == LoginMode::TeacherMenu)
        teacher_.onDeleteClassClicked();
    else
        results_.pupilListButton();
}

void LoginScreen::onPupilResultsClicked()
{
    // Only the teacher menu acts on this button.
    if (mode_ == LoginMode::TeacherMenu)
        results_.startPupilResults();
}

// "Resultaten per KLAS" in the teacher menu, the next pupil in a pupil's
// results.
void LoginScreen::onClassResultsClicked()
{
    switch (mode_) {
    case LoginMode::TeacherMenu:
        results_.startClassResults();
        break;
    case LoginMode::StudentResults:
    case LoginMode::StudentList:
        results_.stepPupil(+1);
        break;
    default:
        break;
    }
}

// "Wijzig Wachtwoord" in the teacher menu, the printout in the class
// overview.
void LoginScreen::onChangeCodeClicked()
{
    if (mode_ == LoginMode::TeacherMenu)
        teacher_.onChangeCodeClicked();
    else if (mode_ == LoginMode::ClassOverview)
        results_.PrintClassResults();
}

void LoginScreen::fillClassList(ClassListFor who)
{
    pickList->clear();
    listedClasses_.clear();
    const records::ClassTable& table = records::classTable();
    // Classes are numbered 1 to count in the class table. Pupils do not see a class that is both
    // damaged and empty; the teacher sees all of them.
    for (int c = 1; c <= table.count; ++c) {
        if (who == ClassListFor::Pupils && table.damaged[c] && table.emptyDamaged[c])
            continue;
        // listedClasses_ gets one entry for each added row, in the same order, and chosenClass
        // relies on this: with class 2 skipped, rows 0 and 1 hold classes 1 and 3.
        listedClasses_.push_back({c, table.names[c]});
        pickList->addItem(records::listedClassName(c));
    }
}

bool LoginScreen::readTeacherClassList()
{
    // Returns false when the table cannot be loaded or holds no class, and the list is then left
    // as it was.
    if (LoadClassTable() != records::FileResult::Ok || records::classTable().count == 0)
        return false;
    fillClassList(ClassListFor::Teacher);
    return true;
}

namespace {

// The box over what the screen just drew: the drawing goes to the window at
// once, before the box opens over it, since the box speaks of it.
void tellOverTheScreen(ui::Screen& screen, QStringView text, const QRect& keepClear = {})
{
    // Flushing first puts the drawn screen in the window before the modal box covers part of it.
    screen.flush();
    platform::dialogs().msgBox(text.toString(), platform::MsgBox::OkOnly, {}, keepClear);
}

} // namespace

void tellChangedMeanwhile(ui::Screen& screen, Meanwhile what)
{
    // Changed and PupilGone share this text; only CannotTell sends the pupil to the teacher.
    QStringView text = state::kChangedMeanwhile;
    switch (what) {
    case Meanwhile::CannotTell:
        text = texts::kCallTeacherBeforeLogin;
        break;
    case Meanwhile::Changed:
    case Meanwhile::PupilGone:
        break;
    }
    // It stands over the list to choose from again.
    tellOverTheScreen(screen, text);
}

void showNowThenTell(ui::Screen& screen, Meanwhile what, const std::function<bool()>& showNow, const QRect& keepClear)
{
    // When showNow answers false the class has left its block and showNow has already told the
    // teacher, so no second box follows.
    if (!showNow())
        return;
    // Changed and CannotTell share this text; only PupilGone has its own.
    QStringView text = state::kPupilChangedMeanwhile;
    switch (what) {
    case Meanwhile::PupilGone:
        text = state::kPupilGoneMeanwhile;
        break;
    case Meanwhile::Changed:
    case Meanwhile::CannotTell:
        break;
    }
    // It sends the teacher to look at the screen, and leaves in sight what
    // it sends him to look at.
    tellOverTheScreen(screen, text, keepClear);
}

std::optional<records::ListedClass> LoginScreen::chosenClass() const
{
    const int row = pickList->listIndex();
    // No row (-1), or a row past the end of listedClasses_, gives no class.
    if (row < 0 || row >= int(listedClasses_.size()))
        return std::nullopt;
    return listedClasses_[size_t(row)];
}

void LoginScreen::ResetLoginScreen()
{
    // The load result is not checked here; the table's noStudentData decides which path follows.
    LoadClassTable();
    setMode(LoginMode::PickClass);
    // Without student data the list is neither filled nor shown; only the teacher module and stop
    // buttons appear.
    if (records::classTable().noStudentData == 1) {
        // It names the Data folder, which a teacher may copy for the administrator.
        message(noStudentDataText(records::dataFolderPath()), texts::kNoStudentDataTitle.toString(),
            platform::MsgBox::OkOnly | platform::MsgBox::SelectableText);
        teacherModuleButton->setVisible(true);
        // Enabled here even though the no-student-data hook disables it, so the way into the
        // teacher module stays open.
        teacherModuleButton->setEnabled(true);
        stopButton->setVisible(true);
        return;
    }
    // In the pupils' class pick the foot button carries the teacher-module caption; it was created
    // with the pupil-management caption.
    teacherModuleButton->setCaption(texts::kTeacherModuleCaption.toString());
    teacherModuleButton->setVisible(true);
    stopButton->setVisible(true);
    fillClassList(ClassListFor::Pupils);
    addClassOrNameButton->setCaption(texts::kAddClassCaption.toString());
    pickList->setVisible(true);
    // Focus on the list lets a pupil choose with the arrow keys and Enter.
    pickList->setFocus();
}

void LoginScreen::HandleListSelection()
{
    // Nothing happens unless a row is chosen.
    if (pickList->listIndex() == -1)
        return;
    switch (mode_) {
    case LoginMode::PickClass:
        pupil_.pickClass();
        break;
    case LoginMode::PickName:
        pupil_.pickName();
        break;
    case LoginMode::DeleteClass:
        teacher_.deleteChosenClass();
        break;
    case LoginMode::ManageClass:
        teacher_.manageChosenClass();
        break;
    case LoginMode::ResultsPickClass:
    case LoginMode::StudentResults:
    case LoginMode::StudentList:
    case LoginMode::OverviewPickClass:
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
