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
#include "ui/button_captions.h"
#include "ui/controls.h"
#include "ui/dispatcher.h"
#include "ui/later_notice.h"
#include "ui/palette.h"
#include "ui/stage.h"
#include "ui/wipe.h"

namespace viewer {

namespace {

using ui::colour;
using ui::Palette;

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

} // namespace

QImage loadPicture(QStringView file)
{
    if (file.isEmpty())
        return {};
    return platform::services().pictures->load(file.toString());
}

LessonScreen::LessonScreen()
    : ui::Screen(QStringLiteral("Form2"))
{
    ui::Canvas& c = canvas();
    c.setFontName(QStringLiteral("MS Sans Serif"));
    c.setFontBold(true);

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
    for (int panel = 1; panel <= 3; ++panel) {
        const double offset = 3000.0 * (panel - 1);
        auto* startDemonstration = addButton(QStringLiteral("Command%1").arg(2 * panel - 1), 840 + offset, 4500, 975,
            495, ui::captions::kDemonstrate.toString());
        auto* toggle = addButton(
            QStringLiteral("Command%1").arg(2 * panel), 1800 + offset, 4500, 1455, 495, texts::kShowCarbide.toString());
        commands_[2 * panel - 1] = startDemonstration;
        commands_[2 * panel] = toggle;
    }
    commands_[9] = addButton(QStringLiteral("Command9"), 8040, 5280, 1455, 375, ui::captions::kNext.toString());
    commands_[10] = addButton(QStringLiteral("Command10"), 8040, 5760, 1455, 375, ui::captions::kBack.toString());
    commands_[7] = addButton(QStringLiteral("Command7"), 8040, 6240, 1455, 375, ui::captions::kHelp.toString());
    commands_[8] = addButton(QStringLiteral("Command8"), 8040, 6720, 1455, 375, ui::captions::kPreviousMenu.toString());
    commands_[11] = addButton(QStringLiteral("Command11"), 5520, 5520, 2055, 495, content::texts::kShafts.toString());
    commands_[12] = addButton(QStringLiteral("Command12"), 5520, 6360, 2055, 495, content::texts::kHoles.toString());
    for (int n = 1; n <= 12; ++n)
        commands_[n]->setFont(QStringLiteral("Arial"), 8.25, true);
    commands_[11]->setVisible(false);
    commands_[12]->setVisible(false);

    columnBar = addHScrollBar(QStringLiteral("HScroll1"), 8160, 5880, 975, 255);
    columnBar->setMax(6);
    columnBar->setLargeChange(2);
    columnBar->setVisible(false);
    rowBar = addVScrollBar(QStringLiteral("VScroll1"), 9120, 5280, 255, 855);
    rowBar->setMax(9);
    rowBar->setLargeChange(3);
    rowBar->setVisible(false);
    blinkTimer = addTimer(QStringLiteral("Timer1"), 1000, false);

    firstPicture = pictures_[1];
    secondPicture = pictures_[2];
    thirdPicture = pictures_[3];
    firstFrameStore = pictures_[4];
    secondFrameStore = pictures_[5];
    leftMaterialBox = texts_[1];
    middleMaterialBox = texts_[2];
    rightMaterialBox = texts_[3];
    leftNameBox = texts_[4];
    middleNameBox = texts_[5];
    rightNameBox = texts_[6];
    leftDemoButton = commands_[1];
    leftToggleButton = commands_[2];
    middleDemoButton = commands_[3];
    middleToggleButton = commands_[4];
    rightDemoButton = commands_[5];
    rightToggleButton = commands_[6];
    helpButton = commands_[7];
    previousMenuButton = commands_[8];
    nextButton = commands_[9];
    backButton = commands_[10];
    shaftsButton = commands_[11];
    holesButton = commands_[12];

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
    const std::vector<RedrawStep> plan = redrawPlan(state::session().subject, state::session().lesson, currentPage_);
    const ChapterRow* owner = ownerOf(plan);
    if (owner && !ChapterRegistry::instance().find(owner->procedure)) {
        showNotice();
    } else {
        for (const RedrawStep& step : plan) {
            if (step.element != Element::Chapter) {
                drawElement(step.element, owner);
                continue;
            }
            const ChapterRow* row = chapterRow(step.procedure);
            Chapter* chapter = ChapterRegistry::instance().find(step.procedure);
            if (!chapter) {
                showNotice();
                break;
            }
            ChapterRunner(*this).call(*row, *chapter);
            if (!shown())
                break; // handed over
        }
    }
    // The whole page is drawn: a paint the chapter's picture changes asked
    // for meanwhile draws it again.
    ui::Dispatcher::instance().clearNoRepaint(this);
    setMousePointer(PointerNormal);
}

void LessonScreen::drawElement(Element e, const ChapterRow* owner)
{
    ui::Canvas& c = canvas();
    const int page = currentPage_;
    switch (e) {
    case Element::Chapter:
        break;
    case Element::ButtonPanel:
        drawButtonPanel(c);
        break;
    case Element::Bars:
        drawBars(c);
        break;
    case Element::SketchBoxA:
        drawSketchBox(c, SketchBox::A);
        break;
    case Element::SketchBoxB:
        drawSketchBox(c, SketchBox::B);
        break;
    case Element::IsoSketchBox:
        drawIsoSketchBox(c);
        break;
    case Element::IsoBars:
        drawIsoBars(c);
        break;
    case Element::IsoRightPanel:
        drawIsoRightPanel(c);
        break;
    case Element::IsoHeaderFrame:
        drawIsoHeaderFrame(c);
        break;
    case Element::ToleranceNote:
        drawToleranceNote(c);
        break;
    case Element::GeneralToleranceNote:
        drawGeneralToleranceNote(c);
        break;
    case Element::TapFormulaBox:
        drawTapFormulaBox(c);
        break;
    case Element::ThreeToolPageFrame:
        ThreeToolPageFrame(c);
        break;
    case Element::DrillPageFrame:
        DrillPageFrame(c);
        break;
    case Element::TapSetBoxes:
        TapSetBoxes(c);
        break;
    case Element::MillingHolderLegend:
        MillingHolderLegend(c, page);
        break;
    case Element::ThreadLookupMarks:
        drawMarks(c, threadLookupMarks(page));
        break;
    case Element::FastenerColumnMarks:
        drawMarks(c, fastenerColumnMarks(page));
        break;
    case Element::ShaftTableFirst:
        if (itemSelector == 0)
            itemSelector = 1;
        break;
    case Element::PageMetricThreadTable:
        PageMetricThreadTable();
        break;
    case Element::PageTrapezoidalThreadTable:
        PageTrapezoidalThreadTable();
        break;
    case Element::PageHexBoltTable:
        PageHexBoltTable();
        break;
    case Element::PageSocketScrewTable:
        PageSocketScrewTable();
        break;
    case Element::PageTapDrillTable:
        PageTapDrillTable();
        break;
    case Element::PageIsoFitsTable:
        PageIsoFitsTable();
        break;
    case Element::IsoLookupExample:
        IsoLookupExample();
        break;
    default:
        if (owner)
            if (Chapter* chapter = ChapterRegistry::instance().find(owner->procedure)) {
                PageContext ctx(*this, *owner);
                chapter->drawElement(e, ctx);
            }
        break;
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
    if (state::session().lesson == kIsoTableViewerLesson)
        options.bands = content::IsoBandValues {columnBar->value(), rowBar->value()};
    content::drawIsoFitsTable(canvas(), options);
    drawnTableMark = 0;
}

void LessonScreen::IsoLookupExample()
{
    const ChapterRow* row = chapterRow(kIsoChapter);
    if (Chapter* chapter = ChapterRegistry::instance().find(kIsoChapter)) {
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
    if (state::session().lesson != kIsoFitsLesson) {
        IsoLookupExample();
        return;
    }
    ui::Canvas& c = canvas();
    c.line(5160, 830, 9600, 5045, colour(Palette::white), ui::BoxKind::BoxFilled);
    c.setCurrentX(5300);
    c.setCurrentY(200);
    // The chapter draws its page again, as a repaint: `previousPage` is
    // the page on the screen.
    if (Chapter* chapter = ChapterRegistry::instance().find(kIsoChapter))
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

void LessonScreen::showNotice()
{
    ui::Canvas& c = canvas();
    const QString font = c.fontName();
    const double size = c.fontSize();
    const bool bold = c.fontBold();
    ui::drawLaterNotice(c, false);
    c.setFontName(font);
    c.setFontSize(size);
    c.setFontBold(bold);
    c.setForeColor(colour(Palette::black));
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
        platform::dialogs().msgBox(texts::kBeginOfChapter.toString(), platform::MsgBox::OkOnly);
    } else {
        currentPage_ -= 1;
        step(Step::Back);
        releaseLeftPictures();
    }
    setMousePointer(PointerNormal);
}

void LessonScreen::step(Step direction)
{
    for (const ChapterRow* row :
        chapterCalls(state::session().subject, state::session().lesson, currentPage_, direction)) {
        Chapter* chapter = ChapterRegistry::instance().find(row->procedure);
        if (!chapter) {
            showNotice();
            return;
        }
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
    if (state::session().subject == 5 && state::session().lesson == kIsoTableViewerLesson) {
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
    const ChapterRow* row = chapterOf(state::session().subject, state::session().lesson);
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
    if (auto* subMenu = stage() ? stage()->offered<ui::SubMenuIntents>() : nullptr)
        subMenu->resetHelp();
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
    for (int n = 1; n <= 3; ++n)
        if (panelBox(n)->foreColor() != colour(Palette::lightRed))
            panelBox(n)->setForeColor(colour(Palette::lightRed));
    for (int n = 4; n <= 6; ++n)
        if (panelBox(n)->foreColor() != colour(Palette::lightBlue))
            panelBox(n)->setForeColor(colour(Palette::lightBlue));
}

// --- what the sub-menu sets before it shows the screen ---

void LessonScreen::whitenToolPanels()
{
    for (int n = 1; n <= 6; ++n)
        panelBox(n)->setBackColor(colour(Palette::white));
}

void LessonScreen::setLessonBackground(int colour) { setBackColor(ui::colour(Palette(colour))); }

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
    if (const ChapterRow* row = chapterOf(state::session().subject, state::session().lesson))
        if (Chapter* chapter = ChapterRegistry::instance().find(row->procedure))
            chapter->opened();
}

int* LessonScreen::toolPanelMaterial(int subject, int panel)
{
    if (panel < 1 || panel > 3)
        return nullptr;
    if (subject == 1)
        return &turningMaterials_[panel];
    if (subject == 2)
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
