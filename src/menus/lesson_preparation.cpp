/*
 * Prepares the screen that a sub-menu lesson button opens. openLesson finds the catalogue row for
 * a subject and button, stores the row's chapter in the session, then calls prepareTarget, which
 * picks one preparation by the row's SetUp. Each preparation writes its settings through the
 * stage's lesson, speed, machining or tables intents. PrepareDrillReamerPictures and
 * PrepareTablesForm read the chapter that openLesson has just stored, so that store must come
 * before prepareTarget. Several other preparations overwrite the chapter with their own. The two
 * speed-table preparations share speedTableMode and showScrollBars.
 */
#include "menus/lesson_preparation.h"

#include "menus/lesson_preparation_texts.h"

#include "state/session.h"
#include "ui/screen.h"
#include "ui/screen_intents.h"
#include "ui/stage.h"

#include <array>

namespace menus {

namespace {

using ui::ScrollField;
using ui::SpeedControl;

// The speed tables' pickers: columns 0 to 3, rows 0 to 13.
constexpr int kSpeedColumns = 3;
// These are Max values, so the row picker has 14 positions, 0 to 13; kSpeedRowsLarge is its
// LargeChange.
constexpr int kSpeedRows = 13;
constexpr int kSpeedRowsLarge = 5;
// The reamer table's: size columns 0 to 4, materials 0 to 7.
constexpr int kReamerColumns = 4;
constexpr int kReamerRows = 7;
// PrepareReamingDrillTable uses this one LargeChange for both the column bar and the row bar.
constexpr int kReamerLarge = 2;

constexpr QStringView kReamerPicture = u"ruimklma.bmp";
constexpr double kReamerPictureLeft = 500;
constexpr double kReamerPictureTop = 6000;

// One scroll bar's range in the order LargeChange, Max, SmallChange, Min.
std::array<ui::ScrollWrite, 4> speedRange(int large, int max, int small, int min)
{
    // Example: speedRange(5, 13, 1, 0) gives LargeChange 5, Max 13, SmallChange 1, Min 0, in that
    // order.
    return {{{ScrollField::LargeChange, large}, {ScrollField::Max, max}, {ScrollField::SmallChange, small},
        {ScrollField::Min, min}}};
}

// The steps both table preparations share: grey, the ranges written while
// the change handlers are held off, both values 0 after the guard (so a
// change runs the screen's own handling), the lesson buttons and pictures
// hidden.
void speedTableMode(ui::SpeedIntents& speed, int columns, int columnsLarge, int rows, int rowsLarge)
{
    speed.setSpeedBackground(ui::Palette::lightGrey);
    // true selects the horizontal bar, which is the column bar, as the mapping in
    // prepareVdnDiagram shows; false selects the row bar.
    speed.setSpeedScrollRange(true, speedRange(columnsLarge, columns, 1, 0));
    speed.setSpeedScrollRange(false, speedRange(rowsLarge, rows, 1, 0));
    speed.setSpeedScroll(true, ScrollField::Value, 0);
    speed.setSpeedScroll(false, ScrollField::Value, 0);
    // This also hides the three Vdn boxes. PrepareReamingDrillTable shows the speed-line box again
    // afterwards.
    for (SpeedControl c : {SpeedControl::NextButton, SpeedControl::BackButton, SpeedControl::RoughingButton,
             SpeedControl::FinishingButton, SpeedControl::SpeedLineBox, SpeedControl::DiameterLineBox,
             SpeedControl::DiagramBox, SpeedControl::SpareBox})
        speed.setSpeedVisible(c, false);
}

void showScrollBars(ui::SpeedIntents& speed, bool shown)
{
    speed.setSpeedVisible(SpeedControl::RowBar, shown);
    speed.setSpeedVisible(SpeedControl::ColumnBar, shown);
}

// The four buttons end up visible and enabled either way. enabledFirst only chooses whether they
// are enabled before or after being shown: prepareCuttingSpeedChapter passes true and
// prepareVdnChapter passes false.
void lessonButtons(ui::SpeedIntents& speed, bool enabledFirst)
{
    const SpeedControl buttons[] = {
        SpeedControl::NextButton, SpeedControl::BackButton, SpeedControl::HelpButton, SpeedControl::PreviousMenuButton};
    if (enabledFirst)
        for (SpeedControl c : buttons)
            speed.setSpeedEnabled(c, true);
    for (SpeedControl c : buttons)
        speed.setSpeedVisible(c, true);
    if (!enabledFirst)
        for (SpeedControl c : buttons)
            speed.setSpeedEnabled(c, true);
}

// The Vdn chapters' boxes: the green speed line, the yellow diameter line
// and the diagram box.
constexpr ui::SpeedBoxSetting speedLine(bool autoRedraw) { return {true, autoRedraw, 5400, 30, 10, 500, 1000}; }
// speedLine(true) and speedLine(false) differ only in the second field. The Vdn chapter uses true
// and the Vdn diagram uses false; these two boxes are the same in both.
constexpr ui::SpeedBoxSetting kDiameterLine {true, true, 30, 5400, 14, 1000, 500};
constexpr ui::SpeedBoxSetting kDiagramBox {false, true, 6400, 6400, 7, 0, 0};

} // namespace

// Panels are numbered 1 to 3 and read from turningPanels()[0] to [2]. The chapter is set to
// TurningTools only after the panels are set up, and chapterOpened runs last.
void PrepareTurningToolPanels(ui::Stage& stage)
{
    auto& lesson = stage.intent<ui::LessonIntents>();
    const auto panels = turningPanels();
    lesson.setLessonBackground(ui::Palette::white);
    for (int panel = 1; panel <= 3; ++panel)
        lesson.setUpToolPanel(panel, panels[panel - 1]);
    lesson.showPageButtons();
    stage.intent<ui::MachiningIntents>().setDemoButtonCaption(demoButtonCaption());
    state::session().chapter = state::ChapterId::TurningTools;
    lesson.chapterOpened();
}

// Same panel set-up as for turning tools, but it writes no demo caption and does not call
// chapterOpened. The background is set last here.
void PrepareMillingCutterPanels(ui::Stage& stage)
{
    auto& lesson = stage.intent<ui::LessonIntents>();
    const auto panels = millingPanels();
    for (int panel = 1; panel <= 3; ++panel)
        lesson.setUpToolPanel(panel, panels[panel - 1]);
    lesson.showPageButtons();
    state::session().chapter = state::ChapterId::Milling;
    lesson.setLessonBackground(ui::Palette::white);
}

void PrepareDrillReamerPictures(ui::Stage& stage)
{
    // This is the chapter that openLesson stored from the catalogue row.
    const state::ChapterId chapter = state::session().chapter;
    const bool drilling = chapter == state::ChapterId::Drilling;
    const bool reaming = chapter == state::ChapterId::Reaming;
    auto& lesson = stage.intent<ui::LessonIntents>();
    lesson.setLessonBackground(ui::Palette::white);
    // Drilling places boor.bmp at (4800, 1100) and doorblin.bmp as picture 2 at (7000, 3600).
    // Reaming places ruimer.bmp and hides picture 2. For any other chapter, picture 2 is left as
    // it was.
    lesson.placePicture(1, drilling ? u"boor.bmp" : reaming ? u"ruimer.bmp" : u"", 4800, 1100);
    if (drilling)
        lesson.placePicture(2, u"doorblin.bmp", 7000, 3600);
    else if (reaming)
        lesson.hidePicture(2);
    // Whatever the chapter, picture 3 and the panel controls are hidden and the viewer opens at 0.
    lesson.hidePicture(3);
    lesson.hidePanelControls();
    lesson.openAt(0);
}

void PrepareThreadTextPages(ui::Stage& stage)
{
    auto& lesson = stage.intent<ui::LessonIntents>();
    // Thread pages use a black background with all three picture boxes hidden.
    lesson.setLessonBackground(ui::Palette::black);
    for (int box = 1; box <= 3; ++box)
        lesson.hidePicture(box);
    lesson.hidePanelControls();
    lesson.openAt(0);
}

void PrepareSpeedTables(ui::Stage& stage)
{
    auto* speed = &stage.intent<ui::SpeedIntents>();
    // Columns get Max 3 with LargeChange 1, and rows get Max 13 with LargeChange 5. Both bars are
    // shown after speedTableMode.
    speedTableMode(*speed, kSpeedColumns, 1, kSpeedRows, kSpeedRowsLarge);
    showScrollBars(*speed, true);
    speed->openAt(3);
}

void PrepareReamingDrillTable(ui::Stage& stage)
{
    auto* speed = &stage.intent<ui::SpeedIntents>();
    // Columns 0 to 4 and rows 0 to 7, each with LargeChange 2. The speed-line box, hidden by
    // speedTableMode, is shown again two lines below.
    speedTableMode(*speed, kReamerColumns, kReamerLarge, kReamerRows, kReamerLarge);
    speed->loadSpeedPicture(1, true, false, kReamerPicture, kReamerPictureLeft, kReamerPictureTop);
    showScrollBars(*speed, true);
    speed->setSpeedVisible(SpeedControl::SpeedLineBox, true);
    speed->openAt(3);
}

void PrepareTablesForm(ui::Stage& stage)
{
    auto* tables = &stage.intent<ui::TablesIntents>();
    // The chapter that openLesson stored. A chapter not matched below leaves the form untouched.
    const state::ChapterId chapter = state::session().chapter;
    using C = ui::TablesControl;
    using Id = state::ChapterId;
    auto captions = [&] {
        const auto texts = tableButtonCaptions(chapter);
        // Caption N goes to button N + 1, so text 0 labels button 1.
        for (std::size_t n = 0; n < texts.size(); ++n)
            tables->setTablesCaption(int(n) + 1, texts[n]);
    };
    // The page's picture centred on a point, from its size after loading.
    auto centredPicture = [&](QStringView file, double x, double y) {
        const QSizeF size = tables->loadTablesPicture(file);
        // The picture must be loaded first because its size comes from the load. Example: a 200 ×
        // 100 picture centred on (7350, 1000) is moved to (7250, 950).
        tables->moveTablesPicture(x - size.width() / 2, y - size.height() / 2);
        tables->setTablesVisible(C::PagePicture, true);
    };
    // The scroll bar that pages the tables: place and range under the guard.
    auto pager = [&](double left, int max, int large) {
        tables->moveTablesScroll(left, 5040);
        // The pages run from 1 to max: tap drill sizes page 1 to 7 with LargeChange 3, thread
        // tables page 1 to 2 with LargeChange 1.
        const ui::ScrollWrite range[] = {{ScrollField::Max, max}, {ScrollField::Min, 1},
            {ScrollField::LargeChange, large}, {ScrollField::SmallChange, 1}};
        tables->setTablesScrollRange(range);
    };
    if (chapter == Id::TapDrillSizes) {
        pager(4440, 7, 3);
        centredPicture(u"tap1e.bmp", 7350, 1000);
        captions();
    } else if (chapter == Id::ThreadTables) {
        pager(5940, 2, 1);
        centredPicture(u"schbeves.bmp", 7130, 1515);
        captions();
    } else if (chapter == Id::FitCalculator) {
        // The calculator hides all four table buttons, the page picture and the bar. It then loads
        // losspass.bmp at a fixed place rather than centring it, and resets the fit setting.
        for (C c : {C::TableButton1, C::TableButton2, C::TableButton3, C::TableButton4, C::PagePicture, C::PageBar})
            tables->setTablesVisible(c, false);
        tables->loadTablesPicture(u"losspass.bmp");
        tables->moveTablesPicture(500, 4960);
        tables->setTablesVisible(C::PagePicture, true);
        tables->resetFitSetting();
    } else if (chapter == Id::PreferredFits) {
        // These buttons are shown again here because the fit calculator hides them. The pager is
        // hidden and gets no range.
        for (C c : {C::TableButton1, C::TableButton2, C::TableButton3, C::TableButton4})
            tables->setTablesVisible(c, true);
        captions();
        tables->setTablesVisible(C::PagePicture, false);
        tables->setTablesVisible(C::PageBar, false);
    }
}

void prepareCuttingSpeedChapter(ui::Stage& stage)
{
    // Overwrites the chapter that openLesson stored from the row.
    state::session().chapter = state::ChapterId::CuttingSpeedLesson;
    auto* speed = &stage.intent<ui::SpeedIntents>();
    speed->setSpeedBackground(ui::Palette::white);
    speed->setSpeedVisible(SpeedControl::SpeedLineBox, false);
    speed->setSpeedVisible(SpeedControl::DiameterLineBox, false);
    speed->loadSpeedPicture(1, true, false, u"mesbhard.bmp", 2500, 200);
    speed->loadSpeedPicture(2, true, false, u"mesbsnel.bmp", 3500, 4000);
    speed->setSpeedVisible(SpeedControl::DiagramBox, false);
    speed->setSpeedVisible(SpeedControl::SpareBox, false);
    lessonButtons(*speed, true);
    speed->setSpeedVisible(SpeedControl::RoughingButton, false);
    // The roughing and finishing buttons get their captions, as buttons 5 and 6, while they stay
    // hidden.
    speed->setSpeedCaption(5, kRoughingCaption);
    speed->setSpeedVisible(SpeedControl::FinishingButton, false);
    speed->setSpeedCaption(6, kFinishingCaption);
    showScrollBars(*speed, false);
    speed->setSpeedBackground(ui::Palette::white);
    // The lesson's own table pages use these ranges; no guard, no values.
    auto write = [&](bool horizontal, const std::array<ui::ScrollWrite, 4>& range) {
        // Each field is written one by one with setSpeedScroll, not through setSpeedScrollRange,
        // in the order LargeChange, Max, SmallChange, Min.
        for (const ui::ScrollWrite& w : range)
            speed->setSpeedScroll(horizontal, w.field, w.value);
    };
    // These are the same ranges as PrepareSpeedTables writes: columns 0 to 3 with LargeChange 1,
    // rows 0 to 13 with LargeChange 5.
    write(true, speedRange(1, kSpeedColumns, 1, 0));
    write(false, speedRange(kSpeedRowsLarge, kSpeedRows, 1, 0));
    speed->openAt(0);
}

void prepareVdnChapter(ui::Stage& stage)
{
    state::session().chapter = state::ChapterId::VdnLesson;
    auto* speed = &stage.intent<ui::SpeedIntents>();
    // All three boxes are set up but left hidden, along with the spare box. A later page of the
    // chapter must show them.
    speed->setUpSpeedBox(1, speedLine(true));
    speed->setSpeedVisible(SpeedControl::SpeedLineBox, false);
    speed->setUpSpeedBox(2, kDiameterLine);
    speed->setSpeedVisible(SpeedControl::DiameterLineBox, false);
    speed->setUpSpeedBox(3, kDiagramBox);
    speed->setSpeedVisible(SpeedControl::DiagramBox, false);
    speed->setSpeedVisible(SpeedControl::SpareBox, false);
    lessonButtons(*speed, false);
    speed->setSpeedVisible(SpeedControl::RoughingButton, false);
    speed->setSpeedVisible(SpeedControl::FinishingButton, false);
    showScrollBars(*speed, false);
    // The chapter draws light cyan on black.
    speed->setSpeedBackground(ui::Palette::black);
    speed->setSpeedForeground(ui::Palette::lightCyan);
    speed->openAt(0);
}

void prepareVdnDiagram(ui::Stage& stage)
{
    state::session().chapter = state::ChapterId::VdnDiagram;
    auto* speed = &stage.intent<ui::SpeedIntents>();
    speed->setUpSpeedBox(1, speedLine(false));
    speed->setSpeedVisible(SpeedControl::SpeedLineBox, true);
    speed->setUpSpeedBox(2, kDiameterLine);
    speed->setSpeedVisible(SpeedControl::DiameterLineBox, true);
    speed->setUpSpeedBox(3, kDiagramBox);
    speed->setSpeedVisible(SpeedControl::DiagramBox, true);
    // The three diagram boxes are shown. The next, back, roughing and finishing buttons are
    // hidden, while help and previous menu are not changed here.
    speed->setSpeedVisible(SpeedControl::SpareBox, false);
    for (SpeedControl c : {SpeedControl::NextButton, SpeedControl::BackButton, SpeedControl::RoughingButton,
             SpeedControl::FinishingButton})
        speed->setSpeedVisible(c, false);
    // The two lines' positions, in the diagram's twips, as the change
    // handlers place them: written without the guard.
    for (bool horizontal : {true, false}) {
        speed->setSpeedVisible(horizontal ? SpeedControl::ColumnBar : SpeedControl::RowBar, true);
        // Both bars get the same range, 500 to 5900 with SmallChange 15 and LargeChange 150, and
        // each is shown before its range is written.
        speed->setSpeedScroll(horizontal, ScrollField::LargeChange, 150);
        speed->setSpeedScroll(horizontal, ScrollField::Min, 500);
        speed->setSpeedScroll(horizontal, ScrollField::Max, 5900);
        speed->setSpeedScroll(horizontal, ScrollField::SmallChange, 15);
    }
    // The row bar is set to 1000 before the column bar.
    speed->setSpeedScroll(false, ScrollField::Value, 1000);
    speed->setSpeedScroll(true, ScrollField::Value, 1000);
    speed->setSpeedBackground(ui::Palette::lightGrey);
}

void prepareTarget(SetUp setUp, ui::Stage& stage)
{
    switch (setUp) {
    case SetUp::SpeedTables:
        PrepareSpeedTables(stage);
        break;
    case SetUp::SpeedTablesWithoutScroll:
        // PrepareSpeedTables shows both bars, so the column bar is hidden afterwards; only the row
        // bar remains.
        PrepareSpeedTables(stage);
        stage.intent<ui::SpeedIntents>().setSpeedVisible(SpeedControl::ColumnBar, false);
        break;
    case SetUp::ReamingDrillTable:
        PrepareReamingDrillTable(stage);
        break;
    case SetUp::TablesForm:
        PrepareTablesForm(stage);
        break;
    case SetUp::CuttingSpeedChapter:
        prepareCuttingSpeedChapter(stage);
        break;
    case SetUp::VdnChapter:
        prepareVdnChapter(stage);
        break;
    case SetUp::VdnDiagram:
        prepareVdnDiagram(stage);
        break;
    case SetUp::TurningToolPanels:
        PrepareTurningToolPanels(stage);
        break;
    case SetUp::MillingCutterPanels:
        PrepareMillingCutterPanels(stage);
        break;
    case SetUp::DrillReamerPictures:
        PrepareDrillReamerPictures(stage);
        break;
    case SetUp::ThreadTextPages:
        PrepareThreadTextPages(stage);
        break;
    case SetUp::FitTextPages:
        PrepareFitTextPages(stage);
        break;
    case SetUp::FitTables:
        // Fit tables first run the full fit-text preparation, then the fit-table set-up on top of
        // it.
        PrepareFitTextPages(stage);
        stage.intent<ui::LessonIntents>().setUpFitTables();
        break;
    case SetUp::PicturePage:
        stage.intent<ui::MachiningIntents>().preparePicturePage();
        break;
    case SetUp::ClimbMilling:
        stage.intent<ui::MachiningIntents>().prepareClimbMilling();
        break;
    default:
        // The other screens set themselves up.
        break;
    }
}

ui::ScreenId targetScreen(Screen screen)
{
    switch (screen) {
    case Screen::Lesson:
        return ui::ScreenId::Lesson;
    case Screen::Speed:
        return ui::ScreenId::Speed;
    case Screen::Machining:
        return ui::ScreenId::Machining;
    case Screen::Tables:
        return ui::ScreenId::Tables;
    }
    // Reached only for a value outside the four named screens, which then falls back to the lesson
    // viewer.
    return ui::ScreenId::Lesson;
}

const LessonEntry* lessonEntry(state::Subject subject, int button)
{
    // A linear scan that returns the first row matching both subject and button. It returns null
    // when the subject has no such button.
    for (const LessonEntry& e : lessonCatalogue())
        if (e.subject == subject && e.button == button)
            return &e;
    return nullptr;
}

const LessonEntry* openLesson(state::Subject subject, int button, ui::Stage& stage)
{
    // With no matching row, nothing is changed: no page, chapter or set-up is written.
    const LessonEntry* entry = lessonEntry(subject, button);
    if (!entry)
        return nullptr;
    // Button 1 opens the lesson viewer at 0 before the preparation, whatever screen its row names.
    if (button == 1)
        stage.intent<ui::LessonIntents>().openAt(0);
    // The chapter is stored before prepareTarget because some preparations read it to choose their
    // pictures or tables.
    state::session().chapter = entry->chapter;
    prepareTarget(entry->setUp, stage);
    return entry;
}

} // namespace menus
