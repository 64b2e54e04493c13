#include "menus/lesson_preparation.h"

#include "menus/lesson_preparation_texts.h"

#include "state/session.h"
#include "ui/screen.h"
#include "ui/screen_intents.h"
#include "ui/stage.h"

#include <array>

namespace menus {

namespace {

constexpr int kWhite = 15;
constexpr int kBlack = 0;
constexpr int kGrey = 7;

using ui::ScrollField;
using ui::SpeedControl;

// The speed tables' pickers: columns 0 to 3, rows 0 to 13.
constexpr int kSpeedColumns = 3;
constexpr int kSpeedRows = 13;
constexpr int kSpeedRowsLarge = 5;
// The reamer table's: size columns 0 to 4, materials 0 to 7.
constexpr int kReamerColumns = 4;
constexpr int kReamerRows = 7;
constexpr int kReamerLarge = 2;

constexpr QStringView kReamerPicture = u"ruimklma.bmp";
constexpr double kReamerPictureLeft = 500;
constexpr double kReamerPictureTop = 6000;

// One scroll bar's range in the order LargeChange, Max, SmallChange, Min.
std::array<ui::ScrollWrite, 4> speedRange(int large, int max, int small, int min)
{
    return {{{ScrollField::LargeChange, large}, {ScrollField::Max, max}, {ScrollField::SmallChange, small},
        {ScrollField::Min, min}}};
}

// The steps both table preparations share: grey, the ranges written while
// the change handlers are held off, both values 0 after the guard (so a
// change runs the screen's own handling), the lesson buttons and pictures
// hidden.
void speedTableMode(ui::SpeedIntents& form3, int columns, int columnsLarge, int rows, int rowsLarge)
{
    form3.setSpeedBackground(kGrey);
    form3.setSpeedScrollRange(true, speedRange(columnsLarge, columns, 1, 0));
    form3.setSpeedScrollRange(false, speedRange(rowsLarge, rows, 1, 0));
    form3.setSpeedScroll(true, ScrollField::Value, 0);
    form3.setSpeedScroll(false, ScrollField::Value, 0);
    for (SpeedControl c : {SpeedControl::NextButton, SpeedControl::BackButton, SpeedControl::RoughingButton,
             SpeedControl::FinishingButton, SpeedControl::SpeedLineBox, SpeedControl::DiameterLineBox,
             SpeedControl::DiagramBox, SpeedControl::SpareBox})
        form3.setSpeedVisible(c, false);
}

void showScrollBars(ui::SpeedIntents& form3, bool shown)
{
    form3.setSpeedVisible(SpeedControl::RowBar, shown);
    form3.setSpeedVisible(SpeedControl::ColumnBar, shown);
}

void lessonButtons(ui::SpeedIntents& form3, bool enabledFirst)
{
    const SpeedControl buttons[] = {
        SpeedControl::NextButton, SpeedControl::BackButton, SpeedControl::HelpButton, SpeedControl::PreviousMenuButton};
    if (enabledFirst)
        for (SpeedControl c : buttons)
            form3.setSpeedEnabled(c, true);
    for (SpeedControl c : buttons)
        form3.setSpeedVisible(c, true);
    if (!enabledFirst)
        for (SpeedControl c : buttons)
            form3.setSpeedEnabled(c, true);
}

// The Vdn chapters' boxes: the green speed line, the yellow diameter line
// and the diagram box.
constexpr ui::SpeedBoxSetting speedLine(bool autoRedraw) { return {true, autoRedraw, 5400, 30, 10, 500, 1000}; }
constexpr ui::SpeedBoxSetting kDiameterLine {true, true, 30, 5400, 14, 1000, 500};
constexpr ui::SpeedBoxSetting kDiagramBox {false, true, 6400, 6400, 7, 0, 0};

} // namespace

void PrepareTurningToolPanels(ui::Stage& stage)
{
    auto* form2 = stage.offered<ui::LessonIntents>();
    const auto panels = turningPanels();
    if (form2) {
        form2->setLessonBackground(kWhite);
        for (int panel = 1; panel <= 3; ++panel)
            form2->setUpToolPanel(panel, panels[panel - 1]);
        form2->showPageButtons();
    }
    if (auto* form5 = stage.offered<ui::MachiningIntents>())
        form5->setDemoButtonCaption(demoButtonCaption());
    state::session().lesson = 1;
    if (form2)
        form2->chapterOpened();
}

void PrepareMillingCutterPanels(ui::Stage& stage)
{
    auto* form2 = stage.offered<ui::LessonIntents>();
    const auto panels = millingPanels();
    if (form2) {
        for (int panel = 1; panel <= 3; ++panel)
            form2->setUpToolPanel(panel, panels[panel - 1]);
        form2->showPageButtons();
    }
    state::session().lesson = 3;
    if (form2)
        form2->setLessonBackground(kWhite);
}

void PrepareDrillReamerPictures(ui::Stage& stage)
{
    const int code = state::session().lesson;
    if (auto* form2 = stage.offered<ui::LessonIntents>()) {
        form2->setLessonBackground(kWhite);
        form2->placePicture(1, code == 1 ? u"boor.bmp" : code == 2 ? u"ruimer.bmp" : u"", 4800, 1100);
        if (code == 1)
            form2->placePicture(2, u"doorblin.bmp", 7000, 3600);
        else if (code == 2)
            form2->hidePicture(2);
        form2->hidePicture(3);
        form2->hidePanelControls();
        form2->openAt(0);
    }
}

void PrepareThreadTextPages(ui::Stage& stage)
{
    if (auto* form2 = stage.offered<ui::LessonIntents>()) {
        form2->setLessonBackground(kBlack);
        for (int box = 1; box <= 3; ++box)
            form2->hidePicture(box);
        form2->hidePanelControls();
        form2->openAt(0);
    }
}

void PrepareSpeedTables(ui::Stage& stage)
{
    auto* form3 = stage.offered<ui::SpeedIntents>();
    if (!form3)
        return;
    speedTableMode(*form3, kSpeedColumns, 1, kSpeedRows, kSpeedRowsLarge);
    showScrollBars(*form3, true);
    form3->openAt(3);
}

void PrepareReamingDrillTable(ui::Stage& stage)
{
    auto* form3 = stage.offered<ui::SpeedIntents>();
    if (!form3)
        return;
    speedTableMode(*form3, kReamerColumns, kReamerLarge, kReamerRows, kReamerLarge);
    form3->loadSpeedPicture(1, true, false, kReamerPicture, kReamerPictureLeft, kReamerPictureTop);
    showScrollBars(*form3, true);
    form3->setSpeedVisible(SpeedControl::SpeedLineBox, true);
    form3->openAt(3);
}

void PrepareTablesForm(ui::Stage& stage)
{
    auto* form8 = stage.offered<ui::TablesIntents>();
    const int subject = state::session().subject;
    const int lesson = state::session().lesson;
    using C = ui::TablesControl;
    auto captions = [&] {
        const auto texts = tableButtonCaptions(lesson);
        for (std::size_t n = 0; n < texts.size(); ++n)
            form8->setTablesCaption(int(n) + 1, texts[n]);
    };
    // The page's picture centred on a point, from its size after loading.
    auto centredPicture = [&](QStringView file, double x, double y) {
        const QSizeF size = form8->loadTablesPicture(file);
        form8->moveTablesPicture(x - size.width() / 2, y - size.height() / 2);
        form8->setTablesVisible(C::Picture1, true);
    };
    // The scroll bar that pages the tables: place and range under the guard.
    auto pager = [&](double left, int max, int large) {
        form8->moveTablesScroll(left, 5040);
        const ui::ScrollWrite range[] = {{ScrollField::Max, max}, {ScrollField::Min, 1},
            {ScrollField::LargeChange, large}, {ScrollField::SmallChange, 1}};
        form8->setTablesScrollRange(range);
    };
    const bool threads = subject == 3 || subject == 4;
    if (threads && lesson == 8) {
        if (!form8)
            return;
        pager(4440, 7, 3);
        centredPicture(u"tap1e.bmp", 7350, 1000);
        captions();
    } else if (threads && lesson == 9) {
        if (!form8)
            return;
        pager(5940, 2, 1);
        centredPicture(u"schbeves.bmp", 7130, 1515);
        captions();
    } else if (subject == 5 && lesson == 11) {
        if (form8) {
            for (C c : {C::Command1, C::Command2, C::Command3, C::Command4, C::Picture1, C::VScroll1})
                form8->setTablesVisible(c, false);
            form8->loadTablesPicture(u"losspass.bmp");
            form8->moveTablesPicture(500, 4960);
            form8->setTablesVisible(C::Picture1, true);
            form8->resetFitSetting();
        }
    } else if (subject == 5 && lesson == 12) {
        if (!form8)
            return;
        for (C c : {C::Command1, C::Command2, C::Command3, C::Command4})
            form8->setTablesVisible(c, true);
        captions();
        form8->setTablesVisible(C::Picture1, false);
        form8->setTablesVisible(C::VScroll1, false);
    }
}

void prepareCuttingSpeedChapter(ui::Stage& stage)
{
    state::session().lesson = 1;
    if (auto* form3 = stage.offered<ui::SpeedIntents>()) {
        form3->setSpeedBackground(kWhite);
        form3->setSpeedVisible(SpeedControl::SpeedLineBox, false);
        form3->setSpeedVisible(SpeedControl::DiameterLineBox, false);
        form3->loadSpeedPicture(1, true, false, u"mesbhard.bmp", 2500, 200);
        form3->loadSpeedPicture(2, true, false, u"mesbsnel.bmp", 3500, 4000);
        form3->setSpeedVisible(SpeedControl::DiagramBox, false);
        form3->setSpeedVisible(SpeedControl::SpareBox, false);
        lessonButtons(*form3, true);
        form3->setSpeedVisible(SpeedControl::RoughingButton, false);
        form3->setSpeedCaption(5, kRoughingCaption);
        form3->setSpeedVisible(SpeedControl::FinishingButton, false);
        form3->setSpeedCaption(6, kFinishingCaption);
        showScrollBars(*form3, false);
        form3->setSpeedBackground(kWhite);
        // The lesson's own table pages use these ranges; no guard, no values.
        auto write = [&](bool horizontal, const std::array<ui::ScrollWrite, 4>& range) {
            for (const ui::ScrollWrite& w : range)
                form3->setSpeedScroll(horizontal, w.field, w.value);
        };
        write(true, speedRange(1, kSpeedColumns, 1, 0));
        write(false, speedRange(kSpeedRowsLarge, kSpeedRows, 1, 0));
        form3->openAt(0);
    }
}

void prepareVdnChapter(ui::Stage& stage)
{
    state::session().lesson = 3;
    if (auto* form3 = stage.offered<ui::SpeedIntents>()) {
        form3->setUpSpeedBox(1, speedLine(true));
        form3->setSpeedVisible(SpeedControl::SpeedLineBox, false);
        form3->setUpSpeedBox(2, kDiameterLine);
        form3->setSpeedVisible(SpeedControl::DiameterLineBox, false);
        form3->setUpSpeedBox(3, kDiagramBox);
        form3->setSpeedVisible(SpeedControl::DiagramBox, false);
        form3->setSpeedVisible(SpeedControl::SpareBox, false);
        lessonButtons(*form3, false);
        form3->setSpeedVisible(SpeedControl::RoughingButton, false);
        form3->setSpeedVisible(SpeedControl::FinishingButton, false);
        showScrollBars(*form3, false);
        form3->setSpeedBackground(kBlack);
        form3->setSpeedForeground(11);
        form3->openAt(0);
    }
}

void prepareVdnDiagram(ui::Stage& stage)
{
    state::session().lesson = 4;
    auto* form3 = stage.offered<ui::SpeedIntents>();
    if (!form3)
        return;
    form3->setUpSpeedBox(1, speedLine(false));
    form3->setSpeedVisible(SpeedControl::SpeedLineBox, true);
    form3->setUpSpeedBox(2, kDiameterLine);
    form3->setSpeedVisible(SpeedControl::DiameterLineBox, true);
    form3->setUpSpeedBox(3, kDiagramBox);
    form3->setSpeedVisible(SpeedControl::DiagramBox, true);
    form3->setSpeedVisible(SpeedControl::SpareBox, false);
    for (SpeedControl c : {SpeedControl::NextButton, SpeedControl::BackButton, SpeedControl::RoughingButton,
             SpeedControl::FinishingButton})
        form3->setSpeedVisible(c, false);
    // The two lines' positions, in the diagram's twips, as the change
    // handlers place them: written without the guard.
    for (bool horizontal : {true, false}) {
        form3->setSpeedVisible(horizontal ? SpeedControl::ColumnBar : SpeedControl::RowBar, true);
        form3->setSpeedScroll(horizontal, ScrollField::LargeChange, 150);
        form3->setSpeedScroll(horizontal, ScrollField::Min, 500);
        form3->setSpeedScroll(horizontal, ScrollField::Max, 5900);
        form3->setSpeedScroll(horizontal, ScrollField::SmallChange, 15);
    }
    form3->setSpeedScroll(false, ScrollField::Value, 1000);
    form3->setSpeedScroll(true, ScrollField::Value, 1000);
    form3->setSpeedBackground(kGrey);
}

void prepareTarget(SetUp setUp, ui::Stage& stage)
{
    switch (setUp) {
    case SetUp::SpeedTables:
        PrepareSpeedTables(stage);
        break;
    case SetUp::SpeedTablesWithoutScroll:
        PrepareSpeedTables(stage);
        if (auto* form3 = stage.offered<ui::SpeedIntents>())
            form3->setSpeedVisible(SpeedControl::ColumnBar, false);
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
        PrepareFitTextPages(stage);
        if (auto* form2 = stage.offered<ui::LessonIntents>())
            form2->setUpFitTables();
        break;
    case SetUp::PicturePage:
        if (auto* form5 = stage.offered<ui::MachiningIntents>())
            form5->preparePicturePage();
        break;
    case SetUp::ClimbMilling:
        if (auto* form5 = stage.offered<ui::MachiningIntents>())
            form5->prepareClimbMilling();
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
    return ui::ScreenId::Lesson;
}

const LessonEntry* lessonEntry(int subject, int button)
{
    for (const LessonEntry& e : lessonCatalogue())
        if (e.subject == subject && e.button == button)
            return &e;
    return nullptr;
}

bool setUpSetsLessonCode(SetUp setUp)
{
    return setUp == SetUp::TurningToolPanels || setUp == SetUp::MillingCutterPanels;
}

const LessonEntry* openLesson(int subject, int button, ui::Stage& stage)
{
    const LessonEntry* entry = lessonEntry(subject, button);
    if (!entry)
        return nullptr;
    if (button == 1)
        if (auto* form2 = stage.offered<ui::LessonIntents>())
            form2->openAt(0);
    if (!setUpSetsLessonCode(entry->setUp))
        state::session().lesson = entry->lessonCode;
    prepareTarget(entry->setUp, stage);
    return entry;
}

} // namespace menus
