#include "machining/machining_screen.h"

#include "machining/cutter_drawings.h"
#include "machining/machining_texts.h"
#include "machining/turning_demos.h"

#include "content/results_drawing.h"
#include "platform/services.h"
#include "records/pupil_session.h"
#include "state/session.h"
#include "ui/button_captions.h"
#include "ui/canvas.h"
#include "ui/controls.h"
#include "ui/dispatcher.h"
#include "ui/fonts.h"
#include "ui/later_notice.h"
#include "ui/palette.h"

#include <algorithm>
#include <array>

namespace machining {

namespace {

using ui::colour;
using ui::Palette;

constexpr double kStepSeconds = 0.05;
constexpr double kMostPasses = 1000000;

QImage loadPicture(const QString& name) { return platform::services().pictures->load(name); }

// The tool pictures of the turning demonstrations and the cutters of the
// cutter page, by `machiningDemo` 1 to 6.
constexpr std::array<QStringView, 6> kTurningTools {
    u"mesbsnel.bmp", u"mesbhard.bmp", u"vlabsnel.bmp", u"vlabhard.bmp", u"stebsnel.bmp", u"stebhard.bmp"};
constexpr std::array<QStringView, 6> kCutters {
    u"vingfrsn.bmp", u"vingfrha.bmp", u"spiefrsn.bmp", u"spiefrha.bmp", u"mantfrsn.bmp", u"mankfrsn.bmp"};

// The pictures of a climb or conventional run.
struct MillingMode {
    int nextMode; // the mode the page shows after the run
    double cutterLeft; // Picture2
    double workpieceLeft; // Picture1 during the run
    QStringView workpiece;
    std::array<QStringView, 3> frames;
    QStringView closing;
    QStringView nextCaption; // the button then offers the other mode
};
constexpr MillingMode kConventional {1, 1560, 390, u"tegenwer.bmp", {u"frees00.bmp", u"frees15.bmp", u"frees30.bmp"},
    u"tegelofr.bmp", texts::kClimbCaption};
constexpr MillingMode kClimb {0, 150, 1585, u"meewerk.bmp", {u"freest00.bmp", u"freest15.bmp", u"freest30.bmp"},
    u"meelofr.bmp", texts::kConventionalCaption};

} // namespace

MachiningScreen::MachiningScreen()
    : ui::Screen(QStringLiteral("Form5"))
{
    DrawResultsTable = [](ui::Screen& screen) { content::DrawResultsTable(screen.canvas(), state::session().record); };
    ui::Canvas& c = canvas();
    c.setFontName(QStringLiteral("MS Sans Serif"));
    c.setFontSize(8.25);
    c.setFontBold(true);
    // The pages that leave their drawing to the toolkit expect it kept.
    c.setAutoRedraw(true);

    Picture1 = addPictureBox(QStringLiteral("Picture1"), 120, 1320, 1455, 615);
    Picture2 = addPictureBox(QStringLiteral("Picture2"), 0, 360, 1455, 615);
    Picture3 = addPictureBox(QStringLiteral("Picture3"), 2040, 960, 1335, 495);
    Picture4 = addPictureBox(QStringLiteral("Picture4"), 2040, 1680, 1335, 495);
    Picture5 = addPictureBox(QStringLiteral("Picture5"), 2040, 2400, 1335, 495);
    Picture6 = addPictureBox(QStringLiteral("Picture6"), 120, 2400, 855, 615);
    for (ui::PictureBox* p : {Picture1, Picture2, Picture3, Picture4, Picture5, Picture6})
        p->setVisible(false);
    Command1 = addButton(QStringLiteral("Command1"), 8160, 6720, 1335, 375, ui::captions::kPreviousMenu.toString());
    Command2 = addButton(QStringLiteral("Command2"), 6840, 6720, 1335, 375, ui::captions::kDemonstrate.toString());
    for (ui::CommandButton* b : {Command1, Command2})
        b->setFont(QStringLiteral("Arial"), 8.25, true);
    Command2->setVisible(false);

    onActivate = [this] { Form_Activate(); };
    onPaint = [this] { Form_Paint(); };
    Command1->onClick = [this] { Command1_Click(); };
    Command2->onClick = [this] { Command2_Click(); };
    onMouseDown = [this](int, int, double, double) {
        if (showsResultsNotice())
            Command1_Click();
    };
    onKeyPress = [this](int& keyAscii) {
        if (!showsResultsNotice())
            return;
        keyAscii = 0;
        Command1_Click();
    };
}

// --- redraw ---

void MachiningScreen::Form_Activate() { DrawMachiningPage(); }

void MachiningScreen::Form_Paint()
{
    // While automatic redraw is on, the page is kept in the canvas and a
    // paint (a control moved or shown over it) has nothing to draw again: a
    // repeat would put the uncut workpiece back over a finished turning run.
    // With it off (the cutter page) every paint draws the page again.
    if (!canvas().autoRedraw())
        DrawMachiningPage();
}

void MachiningScreen::DrawMachiningPage()
{
    ui::Canvas& c = canvas();
    setMousePointer(PointerHourglass);
    switch (state::session().lesson) {
    case 1:
        DrawTurningToolPanel();
        // The workpiece goes into the kept drawing, so that a refresh during
        // a run leaves it and its cuts standing.
        c.setAutoRedraw(true);
        c.line(1700, 1015, 5000, 3000, colour(Palette::blue), ui::BoxKind::BoxFilled);
        DrawTurningToolPanel();
        break;
    case 2:
        c.setPicture(loadPicture(QStringLiteral("allebeit.bmp")));
        DrawPictureLegend(2);
        break;
    case 3: {
        DrawCutterPage(c, demo_);
        if (const CutterDrawing* drawing = cutterDrawing(demo_))
            DrawCutterDrawing(c, *drawing,
                [this](ui::Canvas& target, double x, double y, const QColor& fill, int style, const QColor& border,
                    int flags) { Paint(target, x, y, fill, style, border, flags); });
        break;
    }
    case 4:
        c.cls();
        c.setPicture(loadPicture(QStringLiteral("allefrez.bmp")));
        DrawPictureLegend(4);
        break;
    case 5:
        DrawClimbMillingPage();
        break;
    case 16:
        DrawResultsPage();
        break;
    default:
        break;
    }
    setMousePointer(PointerNormal);
}

void MachiningScreen::DrawPictureLegend(int page)
{
    // In the font and ink the opener set.
    ui::Canvas& c = canvas();
    for (const texts::LegendLabel& label : texts::legend(page)) {
        c.setCurrentY(label.firstLineY);
        for (QStringView line : label.lines) {
            if (line.isEmpty())
                continue;
            c.setCurrentX(7800);
            c.print(line.toString());
        }
        c.line(7500, label.keyTop, 7680, label.keyTop + 60, colour(Palette(label.keyColour)), ui::BoxKind::BoxFilled);
    }
}

void MachiningScreen::DrawClimbMillingPage()
{
    ui::Canvas& c = canvas();
    c.line(5000, 0, 9700, 7600, colour(Palette::lightGrey), ui::BoxKind::BoxFilled);
    c.line(0, 5500, 5500, 7200, colour(Palette::lightGrey), ui::BoxKind::BoxFilled);
    c.setForeColor(colour(Palette::black));
    c.setFontSize(10);
    c.setCurrentY(600);
    const auto lines = texts::climbMillingLines();
    for (size_t i = 0; i < lines.size(); ++i) {
        c.setCurrentX(5300);
        c.print(lines[i].toString());
        // A little room after the second, fifth and eighth line.
        if (i == 1 || i == 4 || i == 7)
            c.setCurrentY(c.currentY() + 150);
    }
    c.setDrawWidth(2);
    ui::Draw3DSunken(c, 5200, 200, 9400, 4000);
    ui::Draw3DRaised(c, 200, 5700, 6000, 7000);
    c.setDrawWidth(1);
    c.setForeColor(colour(Palette::blue));
    c.setCurrentX(700);
    c.setCurrentY(6100);
    c.setFontSize(24);
    const QStringView label = texts::millingLabel(climbMode_);
    if (!label.isEmpty())
        c.print(label.toString());
}

void MachiningScreen::DrawTurningToolPanel()
{
    ui::Canvas& c = canvas();
    c.line(6000, 0, 9700, 1900, colour(Palette::lightGrey), ui::BoxKind::BoxFilled);
    c.line(6400, 100, 9300, 1800, colour(Palette::black), ui::BoxKind::BoxFilled);
    c.line(6430, 130, 9300, 1800, colour(Palette::white), ui::BoxKind::BoxFilled);
    c.line(6430, 130, 9270, 1770, colour(Palette::lightGrey), ui::BoxKind::BoxFilled);
    c.setFontSize(16);
    c.setForeColor(colour(Palette::blue));
    c.setCurrentX(6500);
    c.setCurrentY(150);
    const int demo = demo_;
    const QStringView material = texts::turningMaterial(demo);
    if (material.isEmpty())
        return;
    c.print(material.toString());
    c.setCurrentX(6500);
    c.print(texts::turningTool(demo).toString());
    c.setCurrentX(6500);
    c.setCurrentY(1000);
    c.setForeColor(colour(Palette::lightRed));
    c.print(texts::kOperationHeading.toString());
    // A line end would move 555 twips down, the 16-point line of the font
    // table, and put the operation onto the panel's lower edge: it follows
    // the heading at the depth of the heading's glyphs instead.
    c.setCurrentX(6500);
    c.setCurrentY(1000 + ui::Fonts::inkDepth(c.fontName(), c.fontSize(), c.fontBold()));
    c.print(texts::turningOperation(demo).toString());
}

bool MachiningScreen::showsResultsNotice() const { return state::session().lesson == 16 && !DrawResultsTable; }

void MachiningScreen::DrawResultsPage()
{
    if (DrawResultsTable) {
        DrawResultsTable(*this);
        return;
    }
    // The notice brings its own font and ink; the next page finds the
    // screen's as they were.
    ui::Canvas& c = canvas();
    const QString font = c.fontName();
    const double size = c.fontSize();
    const bool bold = c.fontBold();
    const QColor ink = c.foreColor();
    ui::drawLaterNotice(c);
    c.setFontName(font);
    c.setFontSize(size);
    c.setFontBold(bold);
    c.setForeColor(ink);
}

// --- flood fill and pace ---

void MachiningScreen::Paint(ui::Canvas& target, double x, double y, const QColor& fillColor, int fillStyle,
    const QColor& borderColor, int flags)
{
    ui::floodFill(target, x, y, fillColor, fillStyle, borderColor, flags);
}

void MachiningScreen::setPace(double pace) { pace_ = pace; }

void MachiningScreen::StepDelay()
{
    ++stepCount_;
    lastPasses_ = 0;
    const double n = pace_;
    if (n == 0) {
        platform::clock().wait(kStepSeconds);
    } else if (n > 0) {
        // The count must really be spent, so the counter is volatile. It
        // lets no event through; the blit afterwards shows the step.
        const double bound = std::min(n, kMostPasses);
        volatile double i = 1;
        while (i <= bound)
            i = i + 1;
        lastPasses_ = static_cast<long>(i - 1);
        flush();
    }
    if (onStep)
        onStep();
}

// --- buttons ---

void MachiningScreen::Command1_Click()
{
    Command2->setVisible(false);
    Picture2->setVisible(false);
    Picture6->setVisible(false);
    Picture1->setPicture({});
    canvas().setPicture({});
    Picture2->setLeft(0);
    setBackColor(colour(Palette::white));
    hide();
}

void MachiningScreen::Command2_Click()
{
    switch (state::session().subject) {
    case 1:
        runTurning();
        break;
    case 2:
        runMilling();
        break;
    default:
        break;
    }
}

void MachiningScreen::runTurning()
{
    ui::BusyScope busy(*this);
    Command2->setEnabled(false);
    Command1->setEnabled(false);
    DemoParts parts {canvas(), *Picture1, *Picture2, {Picture3, Picture4, Picture5}, *Picture6, animX, animY,
        [this] { StepDelay(); }, [this] { refresh(); }, [] { ui::doEvents(); }};
    TurningRun(parts).run(demo_);
    // The demonstration runs once per opening: only the chapter's "Bewerk"
    // enables the button again.
    Command1->setEnabled(true);
}

void MachiningScreen::runMilling()
{
    ui::Canvas& c = canvas();
    ui::BusyScope busy(*this);
    // Neither button may start a second run or leave in the middle of one.
    Command2->setEnabled(false);
    Command1->setEnabled(false);
    c.line(600, 6100, 5400, 6700, colour(Palette::lightGrey), ui::BoxKind::BoxFilled);
    c.setForeColor(colour(Palette::blue));
    c.setCurrentX(700);
    c.setCurrentY(6100);
    c.setFontSize(24);
    const int mode = climbMode_;
    if (mode == 0 || mode == 1) {
        const MillingMode& m = mode == 0 ? kConventional : kClimb;
        climbMode_ = m.nextMode;
        Picture1->setVisible(false);
        Picture2->setVisible(false);
        if (mode == 0)
            Picture1->setLeft(m.workpieceLeft);
        Picture2->move(m.cutterLeft, 1350);
        Picture1->loadPicture(m.workpiece.toString());
        Picture3->loadPicture(m.frames[0].toString());
        Picture4->loadPicture(m.frames[1].toString());
        Picture5->loadPicture(m.frames[2].toString());
        Picture2->setPictureFrom(*Picture3);
        if (mode == 1)
            Picture1->setLeft(m.workpieceLeft);
        Picture1->setVisible(true);
        Picture2->setVisible(true);
        DemoParts parts {c, *Picture1, *Picture2, {Picture3, Picture4, Picture5}, *Picture6, animX, animY,
            [this] { StepDelay(); }, [this] { refresh(); }, [] { ui::doEvents(); }};
        RunMillingAnimation(parts);
        // The closing picture is put up over the finished run without
        // drawing the page again.
        ui::NoRepaintScope quiet(*this);
        Picture2->setVisible(false);
        Picture1->setVisible(false);
        Picture1->setTop(300);
        Picture1->setLeft(390);
        Picture1->loadPicture(m.closing.toString());
        Picture1->setVisible(true);
        Command2->setCaption(m.nextCaption.toString());
        c.setCurrentX(700);
        c.setCurrentY(6100);
        c.print(texts::millingLabel(m.nextMode).toString());
    }
    Command1->setEnabled(true);
    Command2->setEnabled(true);
}

// --- what the openers set ---

bool MachiningScreen::prepareResultsTable()
{
    if (!records::PupilSession().refreshOwnRecord())
        return false;
    for (ui::Control* control :
        std::initializer_list<ui::Control*> {Command2, Picture1, Picture2, Picture3, Picture4, Picture5, Picture6})
        control->setVisible(false);
    return true;
}

void MachiningScreen::setDemoButtonCaption(QStringView caption) { Command2->setCaption(caption.toString()); }

void MachiningScreen::preparePicturePage()
{
    Picture1->setVisible(false);
    Command2->setVisible(false);
    canvas().setFontSize(12);
    canvas().setForeColor(colour(Palette::black));
}

void MachiningScreen::prepareClimbMilling()
{
    Picture1->setAutoSize(true);
    Picture1->loadPicture(QStringLiteral("meelofr.bmp"));
    Picture1->setTop(300);
    Picture1->setLeft(500);
    Picture1->setVisible(true);
    Command2->setCaption(texts::kConventionalCaption.toString());
    Command2->setEnabled(true);
    Command2->setVisible(true);
    // The page shows climb milling first; the button offers the other.
    climbMode_ = 0;
}

void MachiningScreen::prepareTurningDemo(int demo)
{
    demo_ = demo;
    Picture3->loadPicture(QStringLiteral("klauw1.bmp"));
    Picture4->loadPicture(QStringLiteral("klauw2.bmp"));
    Picture5->loadPicture(QStringLiteral("klauw3.bmp"));
    Picture2->setPictureFrom(*Picture4);
    Picture2->setTop(200);
    Picture2->setVisible(true);
    if (demo >= 1 && demo <= 6)
        Picture1->loadPicture(kTurningTools[demo - 1].toString());
    if (demo == 5 || demo == 6)
        Picture6->setPicture({});
    if (demo == 6)
        Picture6->setVisible(false);
    canvas().setPicture({});
    Picture1->setTop(3500);
    Picture1->setBorderStyle(0);
    Picture1->setLeft(6000);
    Picture1->setAutoSize(true);
    Picture1->setVisible(true);
    Command2->setVisible(true);
    Command2->setEnabled(true);
}

void MachiningScreen::prepareCutterPage(int demo)
{
    demo_ = demo;
    if (demo >= 1 && demo <= 6)
        Picture1->loadPicture(kCutters[demo - 1].toString());
    canvas().setPicture({});
    Picture1->setAutoSize(true);
    Picture1->setBorderStyle(0);
    Picture1->move(7800 - Picture1->width() / 2, 3150 - Picture1->height() / 2);
    Picture1->setVisible(true);
    Command2->setVisible(false);
}

} // namespace machining
