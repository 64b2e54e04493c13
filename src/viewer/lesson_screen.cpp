#include "viewer/lesson_screen.h"

#include "viewer/chapter.h"
#include "viewer/chapter_registry.h"
#include "viewer/chapter_runner.h"
#include "viewer/lesson_frames.h"
#include "viewer/lesson_screen_texts.h"
#include "viewer/thread_pointing.h"

#include "content/page_tables.h"
#include "content/page_tables_texts.h"
#include "platform/services.h"
#include "state/session.h"
#include "state/shared_texts.h"
#include "ui/controls.h"
#include "ui/dispatcher.h"
#include "ui/palette.h"
#include "ui/stage.h"
#include "ui/wipe.h"

namespace viewer {

namespace {

using ui::colour;
using ui::Palette;

using FrameDraw = void (*)(ui::Canvas&);

// Tool panel columns: the centre of the picture and the Left of the boxes.
constexpr std::array<double, 4> kPanelCentreX {0, 2050, 5050, 8050};
constexpr std::array<double, 4> kPanelBoxLeft {0, 900, 3900, 6900};
constexpr double kPanelPictureCentreY = 2775;

// The chapter that draws the boxes of a redraw plan: the plan's chapter.
// The ISO table viewer has none: the screen draws its table, and the ISO
// chapter its worked example when that chapter is there.
const ChapterRow* ownerOf(const std::vector<RedrawStep>& plan)
{
    for (const RedrawStep& s : plan)
        if (s.element == Element::Chapter)
            return chapterRow(s.procedure);
    return nullptr;
}

constexpr QStringView kIsoChapter = u"LessonIsoFits";
using Id = state::ChapterId;

// The chapter of a procedure. The program registers every chapter before
// it builds a screen; only a test's stage goes without some: the page then
// stays as the sub-menu's preparations left it.
Chapter* registeredChapter(QStringView procedure) { return ChapterRegistry::instance().find(procedure); }

// The pieces of the page frame, drawn on the canvas alone.
struct FramePiece {
    Element element;
    FrameDraw draw;
};
constexpr FramePiece kFramePieces[] = {
    {Element::ButtonPanel, [](ui::Canvas& c) { drawButtonPanel(c); }},
    {Element::Bars, drawBars},
    {Element::SketchBoxA, [](ui::Canvas& c) { drawSketchBox(c, SketchBox::A); }},
    {Element::SketchBoxB, [](ui::Canvas& c) { drawSketchBox(c, SketchBox::B); }},
    {Element::IsoSketchBox, drawIsoSketchBox},
    {Element::IsoBars, drawIsoBars},
    {Element::IsoRightPanel, drawIsoRightPanel},
    {Element::IsoHeaderFrame, drawIsoHeaderFrame},
    {Element::ThreeToolPageFrame, ThreeToolPageFrame},
    {Element::DrillPageFrame, DrillPageFrame},
};

FrameDraw frameDraw(Element e)
{
    for (const FramePiece& piece : kFramePieces)
        if (piece.element == e)
            return piece.draw;
    return nullptr;
}

} // namespace

QImage loadPicture(QStringView file)
{
    if (file.isEmpty())
        return {};
    return platform::services().pictures->load(file.toString());
}

LessonScreen::LessonScreen()
    : ui::Screen(ui::ScreenId::Lesson)
{
    ui::Canvas& c = canvas();
    c.setFontName(QStringLiteral("MS Sans Serif"));
    c.setFontBold(true);
    addPanelControls();
    addButtons();
    addTableViewerControls();
    nameControls();
    connectHandlers();
}

void LessonScreen::addPanelControls()
{
    for (int n = 1; n <= 5; ++n) {
        const double x = n <= 3 ? kPanelCentreX[n] - 750 : 0;
        auto* p = addPictureBox(QStringLiteral("Picture%1").arg(n), x, n <= 3 ? 2025 : 0, 1500, 1500);
        p->setVisible(false);
        // The pictures answer no click: a disabled box passes the press on
        // to the screen, so the pointing exercise hears a press on the sketch.
        p->setEnabled(false);
        pictures_[n] = p;
    }
    for (int n = 1; n <= 6; ++n) {
        const int panel = n <= 3 ? n : n - 3;
        auto* t = addTextBox(QStringLiteral("Text%1").arg(n), kPanelBoxLeft[panel], n <= 3 ? 600 : 85, 2340, 375);
        t->setFont(QStringLiteral("Arial"), 8.25, true);
        texts_[n] = t;
    }
}

void LessonScreen::addButtons()
{
    // Number (of the objectName "CommandN"), place and caption, in the
    // order the screen adds them.
    struct ButtonPlace {
        int number;
        double left, top, width, height;
        QStringView caption;
    };
    static constexpr ButtonPlace kButtons[] = {
        {1, 840, 4500, 975, 495, state::kDemonstrateCaption},
        {2, 1800, 4500, 1455, 495, texts::kShowCarbide},
        {3, 3840, 4500, 975, 495, state::kDemonstrateCaption},
        {4, 4800, 4500, 1455, 495, texts::kShowCarbide},
        {5, 6840, 4500, 975, 495, state::kDemonstrateCaption},
        {6, 7800, 4500, 1455, 495, texts::kShowCarbide},
        {9, 8040, 5280, 1455, 375, state::kNextCaption},
        {10, 8040, 5760, 1455, 375, state::kBackCaption},
        {7, 8040, 6240, 1455, 375, state::kHelpCaption},
        {8, 8040, 6720, 1455, 375, state::kPreviousMenuCaption},
        {11, 5520, 5520, 2055, 495, content::texts::kShafts},
        {12, 5520, 6360, 2055, 495, content::texts::kHoles},
    };
    for (const ButtonPlace& b : kButtons)
        commands_[b.number] = addButton(
            QStringLiteral("Command%1").arg(b.number), b.left, b.top, b.width, b.height, b.caption.toString());
    for (int n = 1; n <= 12; ++n)
        commands_[n]->setFont(QStringLiteral("Arial"), 8.25, true);
    commands_[11]->setVisible(false);
    commands_[12]->setVisible(false);
}

void LessonScreen::addTableViewerControls()
{
    columnBar = addHScrollBar(QStringLiteral("HScroll1"), 8160, 5880, 975, 255);
    columnBar->setMax(6);
    columnBar->setLargeChange(2);
    columnBar->setVisible(false);
    rowBar = addVScrollBar(QStringLiteral("VScroll1"), 9120, 5280, 255, 855);
    rowBar->setMax(9);
    rowBar->setLargeChange(3);
    rowBar->setVisible(false);
    blinkTimer = addTimer(QStringLiteral("Timer1"), 1000, false);
}

void LessonScreen::nameControls()
{
    firstPicture = pictures_[1];
    secondPicture = pictures_[2];
    thirdPicture = pictures_[3];
    firstFrameStore = pictures_[4];
    secondFrameStore = pictures_[5];
    leftMaterialBox = materialBox(1);
    middleMaterialBox = materialBox(2);
    rightMaterialBox = materialBox(3);
    leftNameBox = nameBox(1);
    middleNameBox = nameBox(2);
    rightNameBox = nameBox(3);
    leftDemoButton = demoButton(1);
    leftToggleButton = toggleButton(1);
    middleDemoButton = demoButton(2);
    middleToggleButton = toggleButton(2);
    rightDemoButton = demoButton(3);
    rightToggleButton = toggleButton(3);
    helpButton = commands_[7];
    previousMenuButton = commands_[8];
    nextButton = commands_[9];
    backButton = commands_[10];
    shaftsButton = commands_[11];
    holesButton = commands_[12];
}

void LessonScreen::connectHandlers()
{
    onActivate = [this] { activate(); };
    onPaint = [this] { paint(); };
    helpButton->onClick = [this] { onHelpClicked(); };
    previousMenuButton->onClick = [this] { onPreviousMenuClicked(); };
    nextButton->onClick = [this] { onNextClicked(); };
    backButton->onClick = [this] { onBackClicked(); };
    shaftsButton->onClick = [this] { onShaftsClicked(); };
    holesButton->onClick = [this] { onHolesClicked(); };
    columnBar->onChange = [this] { onColumnBarChanged(); };
    rowBar->onChange = [this] { onRowBarChanged(); };
    onMouseDown = [this](int button, int shift, double x, double y) { onScreenPressed(button, shift, x, y); };
}

// --- activation, paint and redraw ---

void LessonScreen::activate()
{
    canvas().cls();
    previousPage_ = 0;
    RedrawLessonPage();
}

void LessonScreen::paint() { RedrawLessonPage(); }

void LessonScreen::RedrawLessonPage()
{
    ui::BusyScope busy(*this);
    setMousePointer(PointerHourglass);
    const std::vector<RedrawStep> plan = redrawPlan(state::session().chapter, currentPage_);
    const ChapterRow* owner = ownerOf(plan);
    if (!owner || registeredChapter(owner->procedure))
        drawPlan(plan, owner);
    // The whole page is drawn: a paint the chapter's picture changes asked
    // for meanwhile draws it again.
    ui::Dispatcher::instance().clearNoRepaint(this);
    setMousePointer(PointerNormal);
}

void LessonScreen::drawPlan(const std::vector<RedrawStep>& plan, const ChapterRow* owner)
{
    for (const RedrawStep& step : plan) {
        if (step.element != Element::Chapter) {
            drawElement(step.element, owner);
            continue;
        }
        Chapter* chapter = registeredChapter(step.procedure);
        if (!chapter)
            return;
        ChapterRunner(*this).call(*chapterRow(step.procedure), *chapter);
        if (!shown())
            return; // handed over
    }
}

void LessonScreen::drawElement(Element e, const ChapterRow* owner)
{
    if (e == Element::Chapter)
        return;
    if (const FrameDraw draw = frameDraw(e)) {
        draw(canvas());
        return;
    }
    if (drawScreenElement(e))
        return;
    if (Chapter* chapter = owner ? registeredChapter(owner->procedure) : nullptr) {
        PageContext ctx(*this, *owner);
        chapter->drawElement(e, ctx);
    }
}

// The elements of the page frame and the reference tables, which the
// screen draws itself; false for a chapter's own element.
bool LessonScreen::drawScreenElement(Element e)
{
    switch (e) {
    case Element::ShaftTableFirst:
        if (itemSelector == 0)
            itemSelector = 1;
        return true;
    case Element::PageMetricThreadTable:
        PageMetricThreadTable();
        return true;
    case Element::PageTrapezoidalThreadTable:
        PageTrapezoidalThreadTable();
        return true;
    case Element::PageHexBoltTable:
        PageHexBoltTable();
        return true;
    case Element::PageSocketScrewTable:
        PageSocketScrewTable();
        return true;
    case Element::PageTapDrillTable:
        PageTapDrillTable();
        return true;
    case Element::PageIsoFitsTable:
        PageIsoFitsTable();
        return true;
    case Element::IsoLookupExample:
        IsoLookupExample();
        return true;
    default:
        return false;
    }
}

// --- the reference tables ---

void LessonScreen::PageTapDrillTable() { content::drawTapDrillTable(canvas()); }
void LessonScreen::PageSocketScrewTable() { content::drawBoltTable(canvas(), content::BoltTable::SocketScrews); }
void LessonScreen::PageHexBoltTable() { content::drawBoltTable(canvas(), content::BoltTable::HexBolts); }
void LessonScreen::PageTrapezoidalThreadTable() { content::drawTrapezoidalThreadTable(canvas()); }
void LessonScreen::PageMetricThreadTable() { content::drawMetricThreadTable(canvas()); }

void LessonScreen::PageIsoFitsTable()
{
    content::IsoTableOptions options;
    options.half = itemSelector == 1 ? content::IsoHalf::Shafts : content::IsoHalf::Holes;
    if (state::session().chapter == Id::IsoFitsTables)
        options.bands = content::IsoBandValues {columnBar->value(), rowBar->value()};
    content::drawIsoFitsTable(canvas(), options);
    drawnTableMark = 0;
}

void LessonScreen::IsoLookupExample()
{
    const ChapterRow* row = chapterRow(kIsoChapter);
    if (Chapter* chapter = registeredChapter(kIsoChapter)) {
        PageContext ctx(*this, *row);
        chapter->drawElement(Element::IsoLookupExample, ctx);
        return;
    }
    canvas().line(5160, 0, 9600, 5045, colour(Palette::white), ui::BoxKind::BoxFilled);
}

// --- the ISO table's switches and highlights ---

void LessonScreen::onShaftsClicked() { switchIsoTable(1); }
void LessonScreen::onHolesClicked() { switchIsoTable(2); }

void LessonScreen::switchIsoTable(int selector)
{
    if (itemSelector == selector || busy())
        return;
    ui::BusyScope guard(*this);
    itemSelector = selector;
    PageIsoFitsTable();
    if (state::session().chapter != Id::IsoFits) {
        IsoLookupExample();
        return;
    }
    ui::Canvas& c = canvas();
    c.line(5160, 830, 9600, 5045, colour(Palette::white), ui::BoxKind::BoxFilled);
    c.setCurrentX(5300);
    c.setCurrentY(200);
    // The chapter draws its page again, as a repaint: `previousPage` is
    // the page on the screen.
    if (Chapter* chapter = registeredChapter(kIsoChapter))
        ChapterRunner(*this).call(*chapterRow(kIsoChapter), *chapter);
}

// No guard: every change of the value moves the band, also one made by
// code, so the band on the screen is always the one at the stored value.
void LessonScreen::onColumnBarChanged()
{
    ui::Canvas& c = canvas();
    content::toggleIsoColumnBand(c, lastColumnMark);
    content::toggleIsoColumnBand(c, columnBar->value());
    c.setDrawMode(ui::Canvas::CopyPen);
    lastColumnMark = columnBar->value();
}

void LessonScreen::onRowBarChanged()
{
    ui::Canvas& c = canvas();
    content::toggleIsoRowBand(c, lastRowMark);
    content::toggleIsoRowBand(c, rowBar->value());
    c.setDrawMode(ui::Canvas::CopyPen);
    lastRowMark = rowBar->value();
}

// --- the pointing exercise on the thread table ---

// Any button counts; clicks outside an exercise page are not looked at.
void LessonScreen::onScreenPressed(int, int, double x, double y)
{
    if (!pointing_)
        return;
    clickX_ = x;
    clickY_ = y;
    CheckThreadTableClick();
}

void LessonScreen::CheckThreadTableClick()
{
    const PointingVerdict verdict = checkThreadTableClick(state::session().subject, currentPage_, clickX_, clickY_);
    if (verdict.kind == PointingVerdict::Nothing || verdict.message.isEmpty())
        return;
    platform::dialogs().msgBox(verdict.message.toString(), platform::MsgBox::OkOnly);
    if (verdict.kind != PointingVerdict::Right || busy())
        return;
    // The next page, as after "Verder": the chapter wipes and draws it.
    ui::BusyScope guard(*this);
    currentPage_ += 1;
    step(Step::Forward);
}

// --- stepping ---

void LessonScreen::onNextClicked()
{
    if (mousePointer() == PointerHourglass || busy())
        return;
    ui::BusyScope guard(*this);
    setMousePointer(PointerHourglass);
    ui::doEvents();
    currentPage_ += 1;
    step(Step::Forward);
    releaseLeftPictures();
    setMousePointer(PointerNormal);
}

void LessonScreen::onBackClicked()
{
    if (mousePointer() == PointerHourglass || busy())
        return;
    ui::BusyScope guard(*this);
    setMousePointer(PointerHourglass);
    ui::doEvents();
    if (currentPage_ == 0) {
        platform::dialogs().msgBox(state::kBeginOfChapter.toString(), platform::MsgBox::OkOnly);
    } else {
        currentPage_ -= 1;
        step(Step::Back);
        releaseLeftPictures();
    }
    setMousePointer(PointerNormal);
}

void LessonScreen::step(Step direction)
{
    for (const ChapterRow* row : chapterCalls(state::session().chapter, currentPage_, direction)) {
        Chapter* chapter = registeredChapter(row->procedure);
        if (!chapter)
            return;
        ChapterRunner(*this).call(*row, *chapter);
        if (!shown())
            return; // handed over to the quiz
    }
}

// The pictures of the page left that the new page does not show.
void LessonScreen::releaseLeftPictures()
{
    if (platform::PictureStore* store = platform::services().pictures)
        store->releaseUnused();
}

// --- leaving ---

void LessonScreen::onPreviousMenuClicked()
{
    if (busy())
        return;
    // The ISO table viewer is no chapter: it leaves without a question.
    if (state::session().chapter == Id::IsoFitsTables) {
        for (int n = 7; n <= 10; ++n)
            button(n)->setVisible(true);
        shaftsButton->setVisible(false);
        holesButton->setVisible(false);
        columnBar->setVisible(false);
        rowBar->setVisible(false);
        setBackColor(colour(Palette::white));
        hide();
        return;
    }
    const ChapterRow* row = chapterOf(state::session().chapter);
    if (!row)
        return;
    const int answer = platform::dialogs().msgBox(texts::leaveQuestion(*row),
        platform::MsgBox::YesNo | platform::MsgBox::Exclamation | platform::MsgBox::SecondDefault,
        row->leaveTitle.toString());
    if (answer != platform::MsgBox::Yes)
        return;
    backButton->setEnabled(true);
    nextButton->setEnabled(true);
    shaftsButton->setVisible(false);
    shaftsButton->setEnabled(true);
    holesButton->setVisible(false);
    holesButton->setEnabled(true);
    blinkTimer->setEnabled(false);
    stage()->intent<ui::SubMenuIntents>().resetHelp();
    currentPage_ = 0;
    pointing_ = false;
    hide();
}

// --- wipes ---

void LessonScreen::wipeForward()
{
    ui::Wipe(*this, {0, 7825, 7260, 5100, 3}, {colour(Palette::lightGrey), colour(Palette::white)},
        QStringLiteral("Verder01"));
}

void LessonScreen::wipeBack()
{
    ui::Wipe(*this, {0, 7825, 5100, 7260, 3}, {colour(Palette::lightGrey), colour(Palette::white)},
        QStringLiteral("Terug01"));
}

void LessonScreen::sweepIsoBox()
{
    ui::Wipe(*this, {5160, 9600, 830, 5045, 15}, {colour(Palette::lightGrey), colour(Palette::white)},
        QStringLiteral("IsoSweep"), true);
}

void LessonScreen::Paint(ui::Canvas& target, double x, double y, const QColor& fillColor, int fillStyle,
    const QColor& borderColor, int flags)
{
    ui::floodFill(target, x, y, fillColor, fillStyle, borderColor, flags);
}

void LessonScreen::ResetToolBoxColors()
{
    for (int panel = 1; panel <= 3; ++panel)
        if (materialBox(panel)->foreColor() != colour(Palette::lightRed))
            materialBox(panel)->setForeColor(colour(Palette::lightRed));
    for (int panel = 1; panel <= 3; ++panel)
        if (nameBox(panel)->foreColor() != colour(Palette::lightBlue))
            nameBox(panel)->setForeColor(colour(Palette::lightBlue));
}

// --- what the sub-menu sets before it shows the screen ---

void LessonScreen::whitenToolPanels()
{
    for (int n = 1; n <= 6; ++n)
        panelBox(n)->setBackColor(colour(Palette::white));
}

void LessonScreen::setLessonBackground(ui::Palette colour) { setBackColor(ui::colour(colour)); }

void LessonScreen::setUpToolPanel(int panel, const ui::ToolPanelSetting& setting)
{
    Q_ASSERT(panel >= 1 && panel <= 3);
    turningMaterials_[panel] = 1;
    millingMaterials_[panel] = 1;
    ui::PictureBox* p = picture(panel);
    p->setAutoSize(true);
    p->setBorderStyle(0);
    p->setPicture(loadPicture(setting.picture));
    p->move(kPanelCentreX[panel] - p->width() * 0.5, kPanelPictureCentreY - p->height() / 2);
    p->setVisible(true);
    toggleButton(panel)->setCaption(setting.toggleCaption.toString());
    ui::TextBox* material = materialBox(panel);
    material->setText(setting.material.toString());
    material->setForeColor(colour(Palette::lightBlue));
    material->setFontSize(20);
    material->move(kPanelBoxLeft[panel], 600);
    material->setVisible(true);
    ui::TextBox* name = nameBox(panel);
    name->setFontSize(20);
    name->move(kPanelBoxLeft[panel], 85);
    name->setForeColor(colour(Palette::lightRed));
    name->setText(setting.name.toString());
    name->setVisible(true);
}

void LessonScreen::placePicture(int box, QStringView file, double x, double y)
{
    ui::PictureBox* p = picture(box);
    p->setAutoSize(true);
    p->setBorderStyle(0);
    if (!file.isEmpty())
        p->setPicture(loadPicture(file));
    p->move(x - p->width() * 0.5, y - p->height() * 0.5);
    p->setVisible(true);
}

void LessonScreen::hidePicture(int box)
{
    ui::PictureBox* p = picture(box);
    p->setAutoSize(true);
    p->setBorderStyle(0);
    p->setVisible(false);
}

void LessonScreen::wipe(WipeStyle, WipeKind kind)
{
    if (kind == WipeKind::Forward)
        wipeForward();
    else if (kind == WipeKind::Back)
        wipeBack();
}

void LessonScreen::setBackEnabled(bool enabled) { backButton->setEnabled(enabled); }

void LessonScreen::resetToolPanels()
{
    blinkTimer->setEnabled(false);
    ResetToolBoxColors();
}

void LessonScreen::hideToolPanels()
{
    hidePanelControls();
    for (int n = 1; n <= 3; ++n)
        picture(n)->setVisible(false);
}

void LessonScreen::hidePanelControls()
{
    for (int n = 1; n <= 6; ++n) {
        panelBox(n)->setVisible(false);
        button(n)->setVisible(false);
    }
}

void LessonScreen::showPageButtons()
{
    for (int n = 1; n <= 10; ++n)
        button(n)->setVisible(true);
}

void LessonScreen::openAt(int page) { currentPage_ = page; }

void LessonScreen::chapterOpened()
{
    if (const ChapterRow* row = chapterOf(state::session().chapter))
        if (Chapter* chapter = registeredChapter(row->procedure))
            chapter->opened();
}

int* LessonScreen::toolPanelMaterial(state::Subject subject, int panel)
{
    if (panel < 1 || panel > 3)
        return nullptr;
    if (subject == state::Subject::Turning)
        return &turningMaterials_[panel];
    if (subject == state::Subject::Milling)
        return &millingMaterials_[panel];
    return nullptr;
}

void LessonScreen::setUpFitTables()
{
    helpButton->setVisible(true);
    previousMenuButton->setVisible(true);
    nextButton->setVisible(false);
    backButton->setVisible(false);
    shaftsButton->setVisible(true);
    holesButton->setVisible(true);
    columnBar->setVisible(true);
    rowBar->setVisible(true);
    setBackColor(colour(Palette::lightGrey));
}

} // namespace viewer
