/*
 * Builds the cutting-speed screen's buttons, picture boxes, scroll bars and timer, then draws the
 * page of whichever chapter the session names. The two lessons are drawn through their registered
 * viewer::Chapter by the chapter runner, while the tables and the Vdn diagram are drawn straight
 * from content functions. The page cursor (currentPage_, previousPage_) moves only through step
 * and openAt, and the paint hold set at activation stops the next Paint from drawing the page
 * twice. A scroll bar change erases the XOR bar or frame at lastColumnValue/lastRowValue and draws
 * it at the new value, so those fields must match what is on screen.
 */
#include "speed/speed_screen.h"

#include "speed/help_panels.h"
#include "speed/speed_help.h"
#include "speed/speed_texts.h"

#include "content/speed_tables.h"
#include "content/table_bars.h"
#include "content/vdn_diagram.h"
#include "platform/keyed_rows.h"
#include "platform/services.h"
#include "state/session.h"
#include "state/shared_texts.h"
#include "ui/controls.h"
#include "ui/palette.h"
#include "ui/stage.h"
#include "viewer/chapter.h"
#include "viewer/chapter_registry.h"
#include "viewer/chapter_runner.h"

namespace speed {

namespace {

using ui::colour;
using ui::Palette;

// The system colour for window frames, black in the standard scheme: the
// first pass of the Vdn lesson's wipes.
const QColor kWindowFrame = colour(Palette::black);

// The text panel's horizontal extent, used as x1 and x2 of every full-width panel wipe band.
constexpr double kPanelLeft = 5115;
constexpr double kPanelRight = 9600;

// Inclusive at both ends: inRange(6, 0, 6) and inRange(0, 0, 6) are both true.
bool inRange(int page, int from, int to) { return page >= from && page <= to; }

using Id = state::ChapterId;

// The two lessons, which run on the chapter runner.
bool isLesson(Id chapter) { return chapter == Id::CuttingSpeedLesson || chapter == Id::VdnLesson; }

// The tables and the diagram: "Vorige Menu" leaves them without a question.
bool isTableChapter(Id chapter)
{
    switch (chapter) {
    case Id::CuttingSpeedTable:
    case Id::VdnDiagram:
    case Id::DrillingSpeedTable:
    case Id::ReamingSpeedTable:
    case Id::ReamingDrillSizes:
    case Id::TappingSpeedTable:
        return true;
    default:
        return false;
    }
}

// The cutting-speed tables whose row the row bar picks: the tables of their
// own and the one on the Vdn lesson's table pages.
bool barsPickSpeedRows(Id chapter)
{
    switch (chapter) {
    case Id::CuttingSpeedTable:
    case Id::VdnLesson:
    case Id::DrillingSpeedTable:
    case Id::ReamingSpeedTable:
    case Id::TappingSpeedTable:
        return true;
    default:
        return false;
    }
}

// Of those, the turning and milling table also has its column picked; the
// drilling, reaming and tapping tables are picked by row alone.
bool barsPickSpeedColumns(Id chapter) { return chapter == Id::CuttingSpeedTable || chapter == Id::VdnLesson; }

// Each panel wipe's name, by which the canvas's draw log knows it, looked
// up by its kind.
struct WipeName {
    WipeKind key;
    const char* name;
};
// runWipe indexes this array with int(kind), so its rows must stay in WipeKind order.
constexpr WipeName kWipeNames[] = {
    {WipeKind::Forward, "Verder"},
    {WipeKind::Back, "Terug"},
    {WipeKind::ForwardVdn, "VerderVdn"},
    {WipeKind::BackVdn, "TerugVdn"},
};
// Compilation fails here if a WipeKind has no row of its own.
static_assert(platform::oneRowPerKey<kWipeNames, WipeKind::WipeKindCount>(), "one name per panel wipe, in their order");

} // namespace

// The band's from and to give the sweep direction, and panelAsEntered fills the span between them.
// For Forward on page 8 the result is {5115, 9600, 6570, 1965, 15}, with dark grey then light grey
// and no button bar.
std::optional<PanelWipe> panelWipe(WipeKind kind, int page)
{
    switch (kind) {
    case WipeKind::Forward:
    case WipeKind::Back: {
        const bool forward = kind == WipeKind::Forward;
        double top;
        bool bar;
        // These pages wipe the panel's full height and need the button bar drawn again. On the
        // table pages 7 to 11 the band stops at 1965, so the rows above it stay on screen.
        if (inRange(page, 0, 6) || inRange(page, 12, 14)) {
            top = 0;
            bar = true;
        } else if (inRange(page, 7, 11)) {
            top = 1965;
            bar = false;
        } else {
            return std::nullopt;
        }
        // Forward sweeps from 6570 up to the top, and Back sweeps from the top down to 6570.
        const ui::WipeBand band = forward ? ui::WipeBand {kPanelLeft, kPanelRight, 6570, top, 15}
                                          : ui::WipeBand {kPanelLeft, kPanelRight, top, 6570, 15};
        return PanelWipe {band, colour(Palette::darkGrey), colour(Palette::lightGrey), bar};
    }
    case WipeKind::ForwardVdn:
    case WipeKind::BackVdn:
        if (inRange(page, 1, 5)) {
            const ui::WipeBand band = kind == WipeKind::ForwardVdn
                ? ui::WipeBand {kPanelLeft, kPanelRight, 6570, 0, 15}
                : ui::WipeBand {kPanelLeft, kPanelRight, 0, 6570, 15};
            return PanelWipe {band, kWindowFrame, colour(Palette::black), false};
        }
        // Pages 6 to 20 wipe only the area under the data box, which dataBox draws from y 0 to
        // 1300. Both directions use this same band.
        if (inRange(page, 6, 20))
            return PanelWipe {{6400, kPanelRight, 1315, 6565, 15}, kWindowFrame, colour(Palette::black), false};
        return std::nullopt;
    // WipeKindCount only counts the kinds and is never a wipe, so it yields no wipe.
    case WipeKind::WipeKindCount:
        break;
    }
    return std::nullopt;
}

// connectHandlers runs last because it dereferences every control pointer that the two add
// functions fill in.
SpeedScreen::SpeedScreen()
    : ui::Screen(ui::ScreenId::Speed)
{
    setWindowTitle(texts::kCaption.toString());
    ui::Canvas& c = canvas();
    c.setFontName(QStringLiteral("MS Sans Serif"));
    c.setFontBold(true);
    c.setFontSize(8.25);
    addButtons();
    addBoxesAndBars();
    connectHandlers();
}

void SpeedScreen::addButtons()
{
    // field points at the member pointer, so the loop below can store each new button into its own
    // member.
    struct ButtonLayout {
        ui::CommandButton** field;
        const char* name;
        QStringView caption;
        double left, top, width, height;
        int tab;
    };
    // The tab indices 0 and 4 to 8 leave 1 to 3 and 9 to 11 free for the boxes and bars.
    const ButtonLayout buttons[] = {
        {&nextButton, "Command1", state::kNextCaption, 5160, 6720, 975, 375, 0},
        {&backButton, "Command2", state::kBackCaption, 6120, 6720, 975, 375, 4},
        {&helpButton, "Command3", state::kHelpCaption, 7080, 6720, 975, 375, 5},
        {&previousMenuButton, "Command4", state::kPreviousMenuCaption, 8040, 6720, 1455, 375, 6},
        {&roughingButton, "Command5", texts::kRoughingButtonCaption, 2520, 2640, 2175, 495, 7},
        {&finishingButton, "Command6", texts::kFinishingButtonCaption, 2520, 5640, 2175, 495, 8},
    };
    for (const ButtonLayout& b : buttons) {
        *b.field = addButton(QString::fromLatin1(b.name), b.left, b.top, b.width, b.height, b.caption.toString());
        (*b.field)->setFont(QStringLiteral("Arial"), 8.25, true);
        (*b.field)->setTabIndex(b.tab);
    }
    // The two lesson choices start hidden; setSpeedVisible is the screen's way to show them.
    roughingButton->setVisible(false);
    finishingButton->setVisible(false);
}

void SpeedScreen::addBoxesAndBars()
{
    // The diagram box lies under the two line boxes.
    diagramBox = addPictureBox(QStringLiteral("Picture3"), 4080, 480, 255, 2055);
    // The tab order runs diagram box, speed line, diameter line, which differs from the order the
    // boxes are created in.
    diagramBox->setTabIndex(1);
    speedLineBox = addPictureBox(QStringLiteral("Picture1"), 480, 600, 2055, 735);
    speedLineBox->setTabIndex(2);
    diameterLineBox = addPictureBox(QStringLiteral("Picture2"), 480, 1560, 2055, 735);
    diameterLineBox->setTabIndex(3);
    spareBox = addPictureBox(QStringLiteral("Picture4"), 4560, 480, 255, 2055);
    spareBox->setTabIndex(9);
    // All four boxes start hidden and are shown only through setSpeedVisible.
    for (ui::PictureBox* p : {speedLineBox, diameterLineBox, diagramBox, spareBox})
        p->setVisible(false);

    columnBar = addHScrollBar(QStringLiteral("HScroll1"), 7920, 6120, 1215, 255);
    // The maximum of 3 gives four column values, one for each cutting-speed column that
    // chosenColumnX places.
    columnBar->setMax(3);
    columnBar->setTabIndex(10);
    columnBar->setVisible(false);
    rowBar = addVScrollBar(QStringLiteral("VScroll1"), 9120, 5160, 255, 1215);
    // The maximum of 13 gives fourteen rows, and a page click moves five rows.
    rowBar->setMax(13);
    rowBar->setLargeChange(5);
    rowBar->setTabIndex(11);
    rowBar->setVisible(false);
    // The timer fires every 1000 ms and starts disabled.
    blinkTimer = addTimer(QStringLiteral("Timer1"), 1000, false);
}

void SpeedScreen::connectHandlers()
{
    onActivate = [this] { activate(); };
    onPaint = [this] { paint(); };
    nextButton->onClick = [this] { onNextClicked(); };
    backButton->onClick = [this] { onBackClicked(); };
    helpButton->onClick = [this] { onHelpClicked(); };
    previousMenuButton->onClick = [this] { onPreviousMenuClicked(); };
    roughingButton->onClick = [this] { onRoughingClicked(); };
    finishingButton->onClick = [this] { onFinishingClicked(); };
    speedLineBox->onClick = [this] { onSpeedLineBoxClicked(); };
    diameterLineBox->onClick = [this] { onDiameterLineBoxClicked(); };
    columnBar->onChange = [this] { onColumnBarChanged(); };
    rowBar->onChange = [this] { onRowBarChanged(); };
    blinkTimer->onTimer = [this] { onBlinkTimer(); };
}

// --- activation, paint and redraw ---

void SpeedScreen::activate()
{
    // The scope keeps the button handlers from starting a step while the page is being drawn.
    ui::BusyScope busy(*this);
    // Every activation draws the whole page, so a chapter opened again is
    // never an empty screen.
    releasePaints();
    // The screen is cleared first, so nothing from the previously shown chapter remains under the
    // new page.
    canvas().cls();
    // This restores the lesson panel as its entry wipe left it, without animating the wipe.
    panelAsEntered();
    RedrawPage();
    // The Paint of this activation would draw the page a second time.
    holdPaints();
}

void SpeedScreen::paint()
{
    // While the hold is set, the canvas already shows the page, and drawing it again would restart
    // the blinking marks.
    if (!paintsHeld_)
        RedrawPage();
}

// The text panel of a lesson page as the page's entry wipe leaves it.
void SpeedScreen::panelAsEntered()
{
    const Id chapter = state::session().chapter;
    if (!isLesson(chapter))
        return;
    // Only the forward wipe kinds are asked for, because a page is entered by the forward wipe's
    // final look. For the Vdn lesson on page 10, this fills 6400,1315 to 9600,6565 in black.
    const auto wipe
        = panelWipe(chapter == Id::CuttingSpeedLesson ? WipeKind::Forward : WipeKind::ForwardVdn, currentPage_);
    if (!wipe)
        return;
    const ui::WipeBand& b = wipe->band;
    // The band's from and to may run either way, so the smaller value is taken as the box's top.
    canvas().line(b.x1, std::min(b.from, b.to), b.x2, std::max(b.from, b.to), wipe->second, ui::BoxKind::BoxFilled);
    if (wipe->buttonBar)
        drawButtonBar();
}

void SpeedScreen::RedrawPage()
{
    ui::BusyScope busy(*this);
    setMousePointer(PointerHourglass);
    // While the hold is set, nothing is drawn, but the hold is released below, so the next Paint
    // does draw.
    if (!paintsHeld_) {
        ui::Canvas& c = canvas();
        const Id chapter = state::session().chapter;
        switch (chapter) {
        case Id::CuttingSpeedLesson:
        case Id::VdnLesson:
            drawLessonPage(chapter, currentPage_);
            break;
        case Id::CuttingSpeedTable:
            // The turning and drilling tables set a light-grey back colour before drawing, while
            // the reamer and tapping tables keep the current one.
            setBackColor(colour(Palette::lightGrey));
            TurnMillSpeedTable();
            DrawTableBars();
            TableHelpPanel(c);
            break;
        case Id::VdnDiagram:
            VdnDiagram();
            // The line boxes are cleared so that lines left from an earlier visit do not stand
            // over the new diagram.
            speedLineBox->cls();
            diameterLineBox->cls();
            VdnDiagramHelpPanel(c);
            break;
        case Id::DrillingSpeedTable:
        case Id::ReamingSpeedTable:
            setBackColor(colour(Palette::lightGrey));
            content::DrillReamSpeedTable(
                c, chapter == Id::DrillingSpeedTable ? content::SpeedKind::Drilling : content::SpeedKind::Reaming);
            // The blink toggle starts over with every table draw, as TurnMillSpeedTable also does.
            blinkPhase = 0;
            DrawTableBars();
            TableHelpPanel(c);
            break;
        // The reamer table gets its selection frames but no help panel.
        case Id::ReamingDrillSizes:
            content::ReamerDrillTable(c);
            DrawTableBars();
            break;
        case Id::TappingSpeedTable:
            content::TapSpeedTable(c);
            blinkPhase = 0;
            DrawTableBars();
            TableHelpPanel(c);
            break;
        default:
            break;
        }
    }
    releasePaints();
    setMousePointer(PointerNormal);
}

void SpeedScreen::drawLessonPage(state::ChapterId lesson, int page)
{
    // The row is dereferenced unchecked; callers pass only the two lesson ids, and each has a row.
    const viewer::ChapterRow& row = *viewer::speedChapterRow(lesson);
    viewer::Chapter& chapter = registeredChapter(row);
    viewer::PageContext ctx(*this, row);
    using E = viewer::Element;
    if (lesson == Id::VdnLesson) {
        // The Vdn chapter draws first, and the workpiece, table or data box is then drawn over it.
        // The return below skips ShowPageContent, so the chapter does not run a second time.
        runChapter();
        drawButtonBar();
        if (inRange(page, 1, 2))
            chapter.drawElement(E::WorkpieceDrawing, ctx);
        else if (inRange(page, 3, 4)) {
            TurnMillSpeedTable();
            DrawTableBars();
        } else if (inRange(page, 6, 12))
            dataBox(texts::kDiameter25, texts::kSpeed35);
        else if (inRange(page, 13, 15))
            dataBox(texts::kDiameter20, texts::kSpeed80);
        return;
    }
    // The cutting-speed lesson draws its background first, and ShowPageContent then runs the
    // chapter over it. Page 4 gets no background of its own.
    if (inRange(page, 0, 3))
        chapter.drawElement(E::WorkpieceDrawing, ctx);
    else if (inRange(page, 5, 6))
        chapter.drawElement(E::RoughFinishSketch, ctx);
    else if (inRange(page, 7, 11)) {
        TurnMillSpeedTable();
        chapter.drawElement(E::SpeedSettingsPanel, ctx);
        // Page 11 and page 12 also mark the cell chosen by the earlier choices.
        if (page == 11)
            chosenCellMarks();
    } else if (inRange(page, 12, 14)) {
        TurnMillSpeedTable();
        if (page == 12)
            chosenCellMarks();
    }
    ShowPageContent();
}

void SpeedScreen::chosenCellMarks()
{
    ui::Canvas& c = canvas();
    // The XOR pen makes a second identical draw erase the marks and leaves the table under them
    // readable.
    c.setDrawMode(ui::Canvas::XorPen);
    c.line(60, 1710, 5000, 2025, colour(Palette::white), ui::BoxKind::BoxFilled);
    // With roughing and high-speed steel x is 1965, with finishing and high-speed steel 2730, with
    // roughing and carbide 3510, and with finishing and carbide 1965+765+1545 = 4275.
    const double x = 1965 + 765.0 * roughFinishChoice + 1545.0 * toolMaterialChoice;
    // This column box spans the table's height at the chosen column. The box at 1710 to 2025 above
    // it is the chosen row's band.
    c.line(x, 1000, x + 705, 6535, colour(Palette::white), ui::BoxKind::BoxFilled);
    c.setDrawMode(ui::Canvas::CopyPen);
}

void SpeedScreen::dataBox(QStringView diameter, QStringView speed)
{
    ui::Canvas& c = canvas();
    // The four boxes overlap with 30-unit offsets: light grey behind, black and white edges, and a
    // dark grey face.
    c.line(6400, 0, 9600, 1300, colour(Palette::lightGrey), ui::BoxKind::BoxFilled);
    c.line(6500, 100, 9500, 1200, colour(Palette::black), ui::BoxKind::BoxFilled);
    c.line(6530, 130, 9500, 1200, colour(Palette::white), ui::BoxKind::BoxFilled);
    c.line(6530, 130, 9470, 1170, colour(Palette::darkGrey), ui::BoxKind::BoxFilled);
    c.setCurrentX(6600);
    c.setCurrentY(250);
    c.setForeColor(colour(Palette::yellow));
    c.print(diameter.toString());
    c.setCurrentX(6600);
    // The speed line goes 100 units below wherever the canvas's current Y stands once the diameter
    // has been printed.
    c.setCurrentY(c.currentY() + 100);
    c.setForeColor(colour(Palette::lightGreen));
    c.print(speed.toString());
}

void SpeedScreen::drawButtonBar()
{
    canvas().line(5115, 6585, 9600, 7500, colour(Palette::darkGrey), ui::BoxKind::BoxFilled);
}

void SpeedScreen::TurnMillSpeedTable()
{
    // The table draw resets the blink toggle, so the lesson's blinking mark starts from the same
    // phase on every draw.
    content::TurnMillSpeedTable(canvas(), {state::session().subject, true});
    blinkPhase = 0;
}

void SpeedScreen::VdnDiagram() { content::VdnDiagram(diagramBox->canvas()); }

void SpeedScreen::ShowPageContent()
{
    const Id chapter = state::session().chapter;
    if (isLesson(chapter))
        runChapter();
    else if (chapter == Id::VdnDiagram)
        VdnDiagram();
}

viewer::Chapter& SpeedScreen::registeredChapter(const viewer::ChapterRow& row)
{
    // The program registers both lessons before any screen exists.
    viewer::Chapter* chapter = viewer::ChapterRegistry::instance().find(row.procedure);
    // A missing registration stops a debug build here. The reference below assumes the chapter is
    // found.
    Q_ASSERT_X(chapter, "SpeedScreen", "the lesson's chapter is not registered");
    return *chapter;
}

void SpeedScreen::runChapter()
{
    const viewer::ChapterRow* row = viewer::speedChapterRow(state::session().chapter);
    // Only the two lessons have a chapter row, so callers must have a lesson open.
    Q_ASSERT(row);
    viewer::ChapterRunner(*this).call(*row, registeredChapter(*row));
}

// --- wipes ---

void SpeedScreen::runWipe(WipeKind kind)
{
    const auto wipe = panelWipe(kind, currentPage_);
    if (!wipe)
        return;
    // The name picks the wipe out in the canvas's draw log.
    ui::Wipe(*this, wipe->band, {wipe->first, wipe->second}, QString::fromLatin1(kWipeNames[int(kind)].name));
    // Pages whose wipe covers the button bar need the bar drawn again over it.
    if (wipe->buttonBar)
        drawButtonBar();
}

void SpeedScreen::wipe(viewer::WipeStyle style, viewer::WipeKind kind)
{
    const bool back = kind == viewer::WipeKind::Back;
    if (style == viewer::WipeStyle::VdnPanel) {
        runWipe(back ? WipeKind::BackVdn : WipeKind::ForwardVdn);
        return;
    }
    // Only the cutting-speed lesson's back wipe sets font size 12 and black text before wiping.
    if (back) {
        canvas().setFontSize(12);
        canvas().setForeColor(colour(Palette::black));
    }
    runWipe(back ? WipeKind::Back : WipeKind::Forward);
}

void SpeedScreen::setBackEnabled(bool enabled) { backButton->setEnabled(enabled); }

void SpeedScreen::resumeAt(int page)
{
    // openAt also resets previousPage_ to 0.
    openAt(page);
    // The resumed page will be drawn anew, so the hold no longer applies.
    releasePaints();
}

// --- buttons ---

void SpeedScreen::onNextClicked()
{
    // A click that comes while a step or a draw is still running is ignored.
    if (busy())
        return;
    ui::BusyScope guard(*this);
    step(1);
}

void SpeedScreen::onBackClicked()
{
    if (busy())
        return;
    ui::BusyScope guard(*this);
    // From any page after the first, Back steps one page. On page 0 it shows a critical message
    // box instead.
    if (currentPage_ > 0) {
        step(-1);
        return;
    }
    // Its text can be selected, as it always could.
    platform::dialogs().msgBox(state::kBeginOfChapter.toString(),
        platform::MsgBox::Critical | platform::MsgBox::SelectableText, texts::kCannotGoBack.toString());
}

void SpeedScreen::onHelpClicked()
{
    if (busy())
        return;
    ui::BusyScope guard(*this);
    // The help text can depend on the lesson's two choices and on where the two bars stand.
    const HelpChoices choices {roughFinishChoice, toolMaterialChoice, columnBar->value(), rowBar->value()};
    const HelpMessage m = speedHelp(state::session().chapter, currentPage_, choices);
    platform::dialogs().msgBox(m.text(), m.style, m.title);
    switch (m.drawing) {
    case HelpDrawing::None:
        break;
    // The red arrow is drawn after the message box call, as one shaft with two head strokes
    // meeting at 3350,5600.
    case HelpDrawing::RedArrow: {
        ui::Canvas& c = canvas();
        c.setDrawWidth(4);
        c.line(5200, 3350, 3350, 5600, colour(Palette::lightRed));
        c.line(3350, 5600, 4000, 5200, colour(Palette::lightRed));
        c.line(3350, 5600, 3600, 4900, colour(Palette::lightRed));
        c.setDrawWidth(1);
        break;
    }
    case HelpDrawing::BluePath: {
        // The blue path goes on the diagram box's canvas, with auto-redraw off only while it is
        // drawn.
        ui::Canvas& c = diagramBox->canvas();
        c.setDrawWidth(2);
        c.setAutoRedraw(false);
        c.line(1430, 2860, 1670, 3060, colour(Palette::lightBlue));
        c.lineTo(4250, 500, colour(Palette::lightBlue));
        c.setDrawWidth(1);
        c.setAutoRedraw(true);
        break;
    }
    }
}

void SpeedScreen::onPreviousMenuClicked()
{
    if (busy())
        return;
    const Id chapter = state::session().chapter;
    if (isLesson(chapter)) {
        QStringList lines;
        for (QStringView l : texts::leaveLines(chapter))
            lines << l.toString();
        // The message box has No as its default button, so pressing Enter keeps the lesson open.
        const int answer = platform::dialogs().msgBox(lines.join(state::kLineBreak),
            platform::MsgBox::YesNo | platform::MsgBox::Exclamation | platform::MsgBox::SecondDefault,
            texts::leaveTitle(chapter).toString());
        if (answer != platform::MsgBox::Yes)
            return;
        // On leaving, this resets the next visit's state: Next enabled, help reset, page 0, hold
        // released and blinking stopped.
        nextButton->setEnabled(true);
        stage()->intent<ui::SubMenuIntents>().resetHelp();
        openAt(0);
        releasePaints();
        blinkTimer->setEnabled(false);
        hide();
        return;
    }
    // Table chapters close without asking, and any other chapter ignores the button.
    if (isTableChapter(chapter))
        hide();
}

void SpeedScreen::choose(bool tool, int value)
{
    if (busy())
        return;
    // Only the cutting-speed lesson takes these choices. The tool choice counts on page 4 only,
    // while roughing or finishing is taken on whatever page it is clicked.
    if (state::session().chapter != Id::CuttingSpeedLesson)
        return;
    if (tool && currentPage_ != 4)
        return;
    ui::BusyScope guard(*this);
    (tool ? toolMaterialChoice : roughFinishChoice) = value;
    step(1);
}

void SpeedScreen::onRoughingClicked() { choose(false, 0); }
void SpeedScreen::onFinishingClicked() { choose(false, 1); }
void SpeedScreen::onSpeedLineBoxClicked() { choose(true, 1); }
void SpeedScreen::onDiameterLineBoxClicked() { choose(true, 0); }

void SpeedScreen::onBlinkTimer()
{
    const viewer::ChapterRow* row = viewer::speedChapterRow(state::session().chapter);
    // Table chapters have no chapter row, so the timer does nothing for them.
    if (!row)
        return;
    viewer::PageContext ctx(*this, *row);
    registeredChapter(*row).tick(ctx);
}

// --- the selection on the tables ---

void SpeedScreen::DrawTableBars()
{
    const Id chapter = state::session().chapter;
    const int h = columnBar->value();
    const int v = rowBar->value();
    ui::Canvas& c = canvas();
    // Each bar is XORed at the bar's current value, and those values are recorded so that later
    // changes can erase exactly what was drawn.
    if (barsPickSpeedRows(chapter)) {
        content::xorBar(c, content::rowBar(v));
        if (barsPickSpeedColumns(chapter))
            content::xorBar(c, content::columnBar(h));
        lastColumnValue = h;
        lastRowValue = v;
    } else if (chapter == Id::ReamingDrillSizes) {
        c.setDrawWidth(2);
        content::drawRaisedFrame(c, content::reamerCellFrame(h, v));
        content::drawRaisedFrame(c, content::reamerMaterialFrame(v));
        content::drawRaisedFrame(c, content::reamerHeadingFrame(h));
        c.setDrawWidth(1);
        lastRowValue = v;
        lastColumnValue = h;
    }
}

void SpeedScreen::onColumnBarChanged()
{
    const Id chapter = state::session().chapter;
    const int page = currentPage_;
    const int h = columnBar->value();
    ui::Canvas& c = canvas();
    if (barsPickSpeedColumns(chapter)) {
        // Only pages 0, 3 and 4 move the table's column bar. Skipping an unchanged value saves two
        // XOR draws that would cancel out.
        if (page == 0 || page == 3 || page == 4) {
            if (h != lastColumnValue) {
                content::xorBar(c, content::columnBar(lastColumnValue));
                content::xorBar(c, content::columnBar(h));
            }
            lastColumnValue = h;
        } else if (page == 7 || page == 13) {
            // On pages 7 and 13 the bar value is used directly as the diameter line box's left
            // edge, with its top at 500.
            diameterLineBox->move(h, 500);
        }
    } else if (chapter == Id::VdnDiagram) {
        diameterLineBox->move(h, 500);
    } else if (chapter == Id::ReamingDrillSizes) {
        const int v = rowBar->value();
        c.setDrawWidth(2);
        // The frames at the old column are removed before the new ones are drawn. The material
        // frame depends only on the row, so it stays.
        content::removeFrame(c, content::reamerCellFrame(lastColumnValue, v));
        content::removeFrame(c, content::reamerHeadingFrame(lastColumnValue));
        content::drawRaisedFrame(c, content::reamerCellFrame(h, v));
        content::drawRaisedFrame(c, content::reamerHeadingFrame(h));
        c.setDrawWidth(1);
        lastColumnValue = h;
    }
}

void SpeedScreen::onRowBarChanged()
{
    const Id chapter = state::session().chapter;
    const int page = currentPage_;
    const int v = rowBar->value();
    ui::Canvas& c = canvas();
    if (barsPickSpeedRows(chapter)) {
        if (page == 0 || page == 3 || page == 4) {
            if (v != lastRowValue) {
                content::xorBar(c, content::rowBar(lastRowValue));
                content::xorBar(c, content::rowBar(v));
            }
            lastRowValue = v;
        } else if (page == 7 || page == 9 || page == 13) {
            speedLineBox->move(500, v);
        }
    } else if (chapter == Id::VdnDiagram) {
        speedLineBox->move(500, v);
    } else if (chapter == Id::ReamingDrillSizes) {
        const int h = columnBar->value();
        c.setDrawWidth(2);
        // The cell and material frames at the old row are removed. The heading frame depends only
        // on the column, so it stays.
        content::removeFrame(c, content::reamerCellFrame(h, lastRowValue));
        content::removeFrame(c, content::reamerMaterialFrame(lastRowValue));
        content::drawRaisedFrame(c, content::reamerCellFrame(h, v));
        content::drawRaisedFrame(c, content::reamerMaterialFrame(v));
        c.setDrawWidth(1);
        lastRowValue = v;
    }
}

// --- what the sub-menu sets ---

ui::Control* SpeedScreen::control(ui::SpeedControl which) const
{
    using C = ui::SpeedControl;
    // Every SpeedControl value has a case, so the nullptr fallback is reached only by a value
    // outside the enum.
    switch (which) {
    case C::NextButton:
        return nextButton;
    case C::BackButton:
        return backButton;
    case C::HelpButton:
        return helpButton;
    case C::PreviousMenuButton:
        return previousMenuButton;
    case C::RoughingButton:
        return roughingButton;
    case C::FinishingButton:
        return finishingButton;
    case C::SpeedLineBox:
        return speedLineBox;
    case C::DiameterLineBox:
        return diameterLineBox;
    case C::DiagramBox:
        return diagramBox;
    case C::SpareBox:
        return spareBox;
    case C::ColumnBar:
        return columnBar;
    case C::RowBar:
        return rowBar;
    }
    return nullptr;
}

ui::PictureBox* SpeedScreen::box(int n) const
{
    // Any number other than 1, 2 or 3, including 0 and 4, gives the spare box.
    switch (n) {
    case 1:
        return speedLineBox;
    case 2:
        return diameterLineBox;
    case 3:
        return diagramBox;
    default:
        return spareBox;
    }
}

void SpeedScreen::setSpeedBackground(ui::Palette colour) { setBackColor(ui::colour(colour)); }
void SpeedScreen::setSpeedForeground(ui::Palette colour) { canvas().setForeColor(ui::colour(colour)); }
void SpeedScreen::setSpeedVisible(ui::SpeedControl which, bool visible) { control(which)->setVisible(visible); }
void SpeedScreen::setSpeedEnabled(ui::SpeedControl which, bool enabled) { control(which)->setEnabled(enabled); }

void SpeedScreen::setSpeedScrollRange(bool horizontal, std::span<const ui::ScrollWrite> writes)
{
    // Every write happens inside the bar's QuietScope, which ends when this function returns. The
    // writes are applied in the order given.
    ui::ScrollBar::QuietScope quiet {horizontal ? columnBar : rowBar};
    for (const ui::ScrollWrite& w : writes)
        setSpeedScroll(horizontal, w.field, w.value);
}

void SpeedScreen::setSpeedScroll(bool horizontal, ui::ScrollField field, int value)
{
    ui::ScrollBar* bar = horizontal ? columnBar : rowBar;
    switch (field) {
    case ui::ScrollField::Min:
        bar->setMin(value);
        break;
    case ui::ScrollField::Max:
        bar->setMax(value);
        break;
    case ui::ScrollField::SmallChange:
        bar->setSmallChange(value);
        break;
    case ui::ScrollField::LargeChange:
        bar->setLargeChange(value);
        break;
    case ui::ScrollField::Value:
        bar->setValue(value);
        break;
    }
}

void SpeedScreen::loadSpeedPicture(int n, bool autoSize, bool border, QStringView file, double left, double top)
{
    ui::PictureBox* p = box(n);
    p->setAutoSize(autoSize);
    p->setBorderStyle(border ? 1 : 0);
    p->loadPicture(file.toString());
    // The top is set before the left edge, after the picture is loaded at its new auto-size
    // setting.
    p->setTop(top);
    p->setLeft(left);
}

void SpeedScreen::setUpSpeedBox(int n, const ui::SpeedBoxSetting& s)
{
    ui::PictureBox* p = box(n);
    // The picture is cleared before the size, back colour and position are set.
    if (s.clearPicture)
        p->loadPicture(QString());
    p->canvas().setAutoRedraw(s.autoRedraw);
    p->setWidth(s.width);
    p->setHeight(s.height);
    p->canvas().setBackColor(colour(Palette(s.backColour)));
    p->move(s.left, s.top);
}

void SpeedScreen::openAt(int page)
{
    currentPage_ = page;
    // A freshly opened chapter has drawn no page yet, so previousPage_ starts at 0.
    previousPage_ = 0;
}

void SpeedScreen::step(int by)
{
    // The page being left becomes previousPage_ before the cursor moves by `by`, and the new page
    // is then drawn.
    previousPage_ = currentPage_;
    currentPage_ += by;
    ShowPageContent();
}

void SpeedScreen::setSpeedCaption(int button, QStringView caption)
{
    // Only button numbers 5 and 6, matching Command5 and Command6, have captions that can be set.
    // Other numbers are ignored.
    ui::CommandButton* b = button == 5 ? roughingButton : button == 6 ? finishingButton : nullptr;
    if (b)
        b->setCaption(caption.toString());
}

} // namespace speed
