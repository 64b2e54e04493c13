#include "machining/machining_screen.h"

#include "machining/cutter_drawings.h"
#include "machining/machining_texts.h"
#include "machining/turning_demos.h"

#include "content/results_drawing.h"
#include "platform/services.h"
#include "records/pupil_session.h"
#include "state/session.h"
#include "state/shared_texts.h"
#include "ui/canvas.h"
#include "ui/controls.h"
#include "ui/dispatcher.h"
#include "ui/fonts.h"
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
    double cutterLeft; // movingPicture
    double workpieceLeft; // toolPicture during the run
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
    : ui::Screen(ui::ScreenId::Machining)
{
    DrawResultsTable = [](ui::Screen& screen) {
        content::DrawResultsTable(screen.canvas(), state::session().shownRecord(), state::session().classmates);
    };
    ui::Canvas& c = canvas();
    c.setFontName(QStringLiteral("MS Sans Serif"));
    c.setFontSize(8.25);
    c.setFontBold(true);
    // The pages that leave their drawing to the toolkit expect it kept.
    c.setAutoRedraw(true);

    toolPicture = addPictureBox(QStringLiteral("Picture1"), 120, 1320, 1455, 615);
    movingPicture = addPictureBox(QStringLiteral("Picture2"), 0, 360, 1455, 615);
    firstFrameStore = addPictureBox(QStringLiteral("Picture3"), 2040, 960, 1335, 495);
    secondFrameStore = addPictureBox(QStringLiteral("Picture4"), 2040, 1680, 1335, 495);
    thirdFrameStore = addPictureBox(QStringLiteral("Picture5"), 2040, 2400, 1335, 495);
    partingShankPicture = addPictureBox(QStringLiteral("Picture6"), 120, 2400, 855, 615);
    for (ui::PictureBox* p :
        {toolPicture, movingPicture, firstFrameStore, secondFrameStore, thirdFrameStore, partingShankPicture})
        p->setVisible(false);
    previousMenuButton
        = addButton(QStringLiteral("Command1"), 8160, 6720, 1335, 375, state::kPreviousMenuCaption.toString());
    demoButton = addButton(QStringLiteral("Command2"), 6840, 6720, 1335, 375, state::kDemonstrateCaption.toString());
    for (ui::CommandButton* b : {previousMenuButton, demoButton})
        b->setFont(QStringLiteral("Arial"), 8.25, true);
    demoButton->setVisible(false);

    onActivate = [this] { activate(); };
    onPaint = [this] { paint(); };
    previousMenuButton->onClick = [this] { onPreviousMenuClicked(); };
    demoButton->onClick = [this] { onDemoClicked(); };
}

// --- redraw ---

void MachiningScreen::activate() { DrawMachiningPage(); }

void MachiningScreen::paint()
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
    using Id = state::ChapterId;
    switch (state::session().chapter) {
    case Id::TurningTools:
        DrawTurningToolPanel();
        // The workpiece goes into the kept drawing, so that a refresh during
        // a run leaves it and its cuts standing.
        c.setAutoRedraw(true);
        c.line(1700, 1015, 5000, 3000, colour(Palette::blue), ui::BoxKind::BoxFilled);
        DrawTurningToolPanel();
        break;
    case Id::SpecialTurningTools:
        c.setPicture(loadPicture(QStringLiteral("allebeit.bmp")));
        DrawPictureLegend(Id::SpecialTurningTools);
        break;
    case Id::Milling: {
        DrawCutterPage(c, demo_);
        if (const CutterDrawing* drawing = cutterDrawing(demo_))
            DrawCutterDrawing(c, *drawing,
                [this](ui::Canvas& target, double x, double y, const QColor& fill, int style, const QColor& border,
                    int flags) { Paint(target, x, y, fill, style, border, flags); });
        break;
    }
    case Id::SpecialMillingCutters:
        c.cls();
        c.setPicture(loadPicture(QStringLiteral("allefrez.bmp")));
        DrawPictureLegend(Id::SpecialMillingCutters);
        break;
    case Id::ClimbMilling:
        DrawClimbMillingPage();
        break;
    case Id::ResultsTable:
        DrawResultsPage();
        break;
    default:
        break;
    }
    setMousePointer(PointerNormal);
}

void MachiningScreen::DrawPictureLegend(state::ChapterId page)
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

void MachiningScreen::DrawResultsPage() { DrawResultsTable(*this); }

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

void MachiningScreen::onPreviousMenuClicked()
{
    demoButton->setVisible(false);
    movingPicture->setVisible(false);
    partingShankPicture->setVisible(false);
    toolPicture->setPicture({});
    canvas().setPicture({});
    movingPicture->setLeft(0);
    setBackColor(colour(Palette::white));
    hide();
}

void MachiningScreen::onDemoClicked()
{
    switch (state::session().subject) {
    case state::Subject::Turning:
        runTurning();
        break;
    case state::Subject::Milling:
        runMilling();
        break;
    default:
        break;
    }
}

void MachiningScreen::runTurning()
{
    ui::BusyScope busy(*this);
    demoButton->setEnabled(false);
    previousMenuButton->setEnabled(false);
    DemoParts parts {canvas(), *toolPicture, *movingPicture, {firstFrameStore, secondFrameStore, thirdFrameStore},
        *partingShankPicture, animX, animY, [this] { StepDelay(); }, [this] { refresh(); }, [] { ui::doEvents(); }};
    TurningRun(parts).run(demo_);
    // The demonstration runs once per opening: only the chapter's "Bewerk"
    // enables the button again.
    previousMenuButton->setEnabled(true);
}

void MachiningScreen::runMilling()
{
    ui::Canvas& c = canvas();
    ui::BusyScope busy(*this);
    // Neither button may start a second run or leave in the middle of one.
    demoButton->setEnabled(false);
    previousMenuButton->setEnabled(false);
    c.line(600, 6100, 5400, 6700, colour(Palette::lightGrey), ui::BoxKind::BoxFilled);
    c.setForeColor(colour(Palette::blue));
    c.setCurrentX(700);
    c.setCurrentY(6100);
    c.setFontSize(24);
    const int mode = climbMode_;
    if (mode == 0 || mode == 1) {
        const MillingMode& m = mode == 0 ? kConventional : kClimb;
        climbMode_ = m.nextMode;
        toolPicture->setVisible(false);
        movingPicture->setVisible(false);
        if (mode == 0)
            toolPicture->setLeft(m.workpieceLeft);
        movingPicture->move(m.cutterLeft, 1350);
        toolPicture->loadPicture(m.workpiece.toString());
        firstFrameStore->loadPicture(m.frames[0].toString());
        secondFrameStore->loadPicture(m.frames[1].toString());
        thirdFrameStore->loadPicture(m.frames[2].toString());
        movingPicture->setPictureFrom(*firstFrameStore);
        if (mode == 1)
            toolPicture->setLeft(m.workpieceLeft);
        toolPicture->setVisible(true);
        movingPicture->setVisible(true);
        DemoParts parts {c, *toolPicture, *movingPicture, {firstFrameStore, secondFrameStore, thirdFrameStore},
            *partingShankPicture, animX, animY, [this] { StepDelay(); }, [this] { refresh(); }, [] { ui::doEvents(); }};
        RunMillingAnimation(parts);
        // The closing picture is put up over the finished run without
        // drawing the page again.
        ui::skipNextRepaint(*this);
        movingPicture->setVisible(false);
        toolPicture->setVisible(false);
        toolPicture->setTop(300);
        toolPicture->setLeft(390);
        toolPicture->loadPicture(m.closing.toString());
        toolPicture->setVisible(true);
        demoButton->setCaption(m.nextCaption.toString());
        c.setCurrentX(700);
        c.setCurrentY(6100);
        c.print(texts::millingLabel(m.nextMode).toString());
    }
    previousMenuButton->setEnabled(true);
    demoButton->setEnabled(true);
}

// --- what the openers set ---

bool MachiningScreen::prepareResultsTable()
{
    if (!records::PupilSession().refreshOwnRecord())
        return false;
    for (ui::Control* control : std::initializer_list<ui::Control*> {demoButton, toolPicture, movingPicture,
             firstFrameStore, secondFrameStore, thirdFrameStore, partingShankPicture})
        control->setVisible(false);
    return true;
}

void MachiningScreen::setDemoButtonCaption(QStringView caption) { demoButton->setCaption(caption.toString()); }

void MachiningScreen::preparePicturePage()
{
    toolPicture->setVisible(false);
    demoButton->setVisible(false);
    canvas().setFontSize(12);
    canvas().setForeColor(colour(Palette::black));
}

void MachiningScreen::prepareClimbMilling()
{
    toolPicture->setAutoSize(true);
    toolPicture->loadPicture(QStringLiteral("meelofr.bmp"));
    toolPicture->setTop(300);
    toolPicture->setLeft(500);
    toolPicture->setVisible(true);
    demoButton->setCaption(texts::kConventionalCaption.toString());
    demoButton->setEnabled(true);
    demoButton->setVisible(true);
    // The page shows climb milling first; the button offers the other.
    climbMode_ = 0;
}

void MachiningScreen::prepareTurningDemo(int demo)
{
    demo_ = demo;
    firstFrameStore->loadPicture(QStringLiteral("klauw1.bmp"));
    secondFrameStore->loadPicture(QStringLiteral("klauw2.bmp"));
    thirdFrameStore->loadPicture(QStringLiteral("klauw3.bmp"));
    movingPicture->setPictureFrom(*secondFrameStore);
    movingPicture->setTop(200);
    movingPicture->setVisible(true);
    if (demo >= 1 && demo <= 6)
        toolPicture->loadPicture(kTurningTools[demo - 1].toString());
    if (demo == 5 || demo == 6)
        partingShankPicture->setPicture({});
    if (demo == 6)
        partingShankPicture->setVisible(false);
    canvas().setPicture({});
    toolPicture->setTop(3500);
    toolPicture->setBorderStyle(0);
    toolPicture->setLeft(6000);
    toolPicture->setAutoSize(true);
    toolPicture->setVisible(true);
    demoButton->setVisible(true);
    demoButton->setEnabled(true);
}

void MachiningScreen::prepareCutterPage(int demo)
{
    demo_ = demo;
    if (demo >= 1 && demo <= 6)
        toolPicture->loadPicture(kCutters[demo - 1].toString());
    canvas().setPicture({});
    toolPicture->setAutoSize(true);
    toolPicture->setBorderStyle(0);
    toolPicture->move(7800 - toolPicture->width() / 2, 3150 - toolPicture->height() / 2);
    toolPicture->setVisible(true);
    demoButton->setVisible(false);
}

} // namespace machining
