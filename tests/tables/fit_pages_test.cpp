// The fit calculator and the preferred fits on the reference tables screen,
// opened from the sub-menu as the pupil opens them: what the pages print,
// how the marks step while a button is held, and the classes ISO 286 does
// not define.
#include "speed/speed_fixture.h"
#include "state/session.h"

#include "content/iso286.h"
#include "tables/fit_calculator_page.h"
#include "tables/fit_pages_texts.h"
#include "tables/preferred_fits_page.h"

#include "menus/sub_menu_screen.h"

#include <QApplication>
#include <QLocale>
#include <QMouseEvent>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <clocale>
#include <string>

namespace speed_test {
namespace {

using tables::FitColumn;
using testing_support::click;
using testing_support::settle;
using ui::colour;
using ui::Palette;

class FitPagesTest : public SpeedTest {
protected:
    void SetUp() override
    {
        SpeedTest::SetUp();
        pics.sizes.insert(QStringLiteral("losspass.bmp"), QSize(260, 120));
        pics.sizes.insert(QStringLiteral("overpass.bmp"), QSize(260, 120));
        pics.sizes.insert(QStringLiteral("vasspass.bmp"), QSize(260, 120));
        tables->canvas().setDrawLog(&log);
    }
    void TearDown() override
    {
        tables->canvas().setDrawLog(nullptr);
        SpeedTest::TearDown();
    }

    void openCalculator()
    {
        open(5, 5); // "Bepaling Grensmaten."
        ASSERT_EQ(state::session().chapter, state::ChapterId::FitCalculator);
    }
    void mouse(QEvent::Type type, double x, double y, Qt::MouseButton button)
    {
        const double s = tables->scale();
        const QPointF at((ui::px(x) + 0.5) * s, (ui::px(y) + 0.5) * s);
        const Qt::MouseButtons held = type == QEvent::MouseButtonPress ? Qt::MouseButtons(button) : Qt::NoButton;
        QMouseEvent e(type, at, tables->mapToGlobal(at), button, held, Qt::NoModifier);
        QApplication::sendEvent(tables, &e);
    }
    void press(double x, double y, Qt::MouseButton b = Qt::LeftButton) { mouse(QEvent::MouseButtonPress, x, y, b); }
    void release(double x, double y, Qt::MouseButton b = Qt::LeftButton)
    {
        mouse(QEvent::MouseButtonRelease, x, y, b);
        settle();
    }
    // A click: press, the ticks of the time held, release.
    void hold(double x, double y, int ticks, Qt::MouseButton b = Qt::LeftButton)
    {
        press(x, y, b);
        for (int i = 0; i < ticks; ++i)
            tables->stepTimer->tick();
        release(x, y, b);
    }
    // The text last printed with its start at (x, y).
    QString textAt(double x, double y) const
    {
        for (auto it = log.rbegin(); it != log.rend(); ++it)
            if (it->kind == ui::DrawRecord::Text && it->x1 == x && it->y1 == y)
                return it->text;
        return {};
    }
    QStringList values() const
    {
        QStringList v;
        for (double y : {900, 1170, 1440, 2400, 2670, 2940, 3900, 4170, 4440})
            v << textAt(tables::kResultValueX, y).trimmed();
        return v;
    }
    content::FitSetting setting() const { return tables->fitPage().setting(); }
    void setSetting(const content::FitSetting& s) { tables->fitPage().setSetting(s); }

    std::vector<ui::DrawRecord> log;
};

// Mark positions: the middle of each sunken mark frame.
constexpr double kUpper = 2800;
constexpr double kLower = 4000;
constexpr double kSizeX = 1050;
constexpr double kHoleLetterX = 2150;
constexpr double kHoleGradeX = 2650;
constexpr double kShaftLetterX = 3550;
constexpr double kShaftGradeX = 4050;

TEST_F(FitPagesTest, TheCalculatorOpensOn25H7g6WithItsResultsAndPicture)
{
    openCalculator();
    EXPECT_EQ(
        values(), (QStringList {"25,021", "25,000", "0,021", "24,993", "24,980", "0,013", "0,041", "0,007", "Los"}));
    EXPECT_EQ(textAt(600, 400), QStringLiteral("ISO-Passingen"));
    EXPECT_TRUE(tables->pagePicture->visible());
    EXPECT_EQ(tables->pagePicture->picture().size(), QSize(260, 120));
    EXPECT_EQ(tables->canvas().pixel(ui::px(7000), ui::px(3200)), colour(Palette::lightGrey)); // no notice on the page
    // The cells, blue at y 3200: the size between two blanks each side.
    bool sizeCell = false;
    for (const ui::DrawRecord& r : log)
        if (r.kind == ui::DrawRecord::Text && r.y1 == 3200 && r.text == QStringLiteral("  25  "))
            sizeCell = r.colour == colour(Palette::blue) && r.fontSize == 18;
    EXPECT_TRUE(sizeCell);
}

TEST_F(FitPagesTest, HoldingTheSizeMarkStepsOnTheTimerAndTheReleaseCalculates)
{
    openCalculator();
    press(kSizeX, kUpper);
    EXPECT_EQ(tables->stepTimer->interval(), 150);
    EXPECT_TRUE(tables->stepTimer->enabled());
    for (int i = 0; i < 6; ++i) // one second held: six pauses of 0,15 s
        tables->stepTimer->tick();
    EXPECT_EQ(setting().nominalSize, 31);
    EXPECT_EQ(values()[0], QStringLiteral("25,021")); // the results wait for the release
    release(kSizeX, kUpper);
    EXPECT_FALSE(tables->stepTimer->enabled());
    EXPECT_EQ(setting().nominalSize, 31);
    EXPECT_EQ(values()[0], QStringLiteral("31,025"));
    // The right button repeats every 0,005 s; a short left click still steps once.
    press(kSizeX, kLower, Qt::RightButton);
    EXPECT_EQ(tables->stepTimer->interval(), 5);
    release(kSizeX, kLower, Qt::RightButton);
    EXPECT_EQ(setting().nominalSize, 30);
    hold(kSizeX, kLower, 0);
    EXPECT_EQ(setting().nominalSize, 29);
}

TEST_F(FitPagesTest, HidingOrLosingTheFocusWhileHeldStopsTheSteps)
{
    openCalculator();
    press(kSizeX, kUpper, Qt::RightButton);
    tables->stepTimer->tick();
    tables->hide();
    settle();
    tables->stepTimer->tick();
    tables->stepTimer->tick();
    EXPECT_FALSE(tables->stepTimer->enabled());
    EXPECT_EQ(setting().nominalSize, 26);

    openCalculator();
    press(kSizeX, kUpper, Qt::RightButton);
    QFocusEvent out(QEvent::FocusOut);
    QApplication::sendEvent(tables, &out);
    EXPECT_FALSE(tables->stepTimer->enabled());
}

TEST_F(FitPagesTest, EachButtonStepsEachColumnAtItsOwnPace)
{
    struct Case {
        double x;
        Qt::MouseButton button;
        bool stepAtPress;
        int repeatMs; // 0: a single step, the timer stays off
    };
    const Case cases[] = {
        {kSizeX, Qt::LeftButton, false, 150},
        {kSizeX, Qt::RightButton, false, 5},
        {kSizeX, Qt::MiddleButton, false, 5},
        {kHoleLetterX, Qt::LeftButton, true, 0},
        {kHoleLetterX, Qt::RightButton, true, 100},
        {kHoleGradeX, Qt::LeftButton, true, 0},
        {kHoleGradeX, Qt::RightButton, false, 150},
        {kShaftLetterX, Qt::MiddleButton, true, 100},
        {kShaftGradeX, Qt::MiddleButton, false, 150},
        {1700, Qt::LeftButton, false, 0},
    };
    openCalculator();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << " " << int(c.button));
        const content::FitSetting before = setting();
        press(c.x, kLower, c.button);
        const content::FitSetting atPress = setting();
        EXPECT_EQ(!(atPress.nominalSize == before.nominalSize && atPress.holeLetter == before.holeLetter
                      && atPress.holeGrade == before.holeGrade && atPress.shaftLetter == before.shaftLetter
                      && atPress.shaftGrade == before.shaftGrade),
            c.stepAtPress);
        EXPECT_EQ(tables->stepTimer->enabled(), c.repeatMs > 0);
        if (c.repeatMs > 0)
            EXPECT_EQ(tables->stepTimer->interval(), c.repeatMs);
        // A second button while one repeats changes nothing.
        const content::FitSetting held = setting();
        press(kHoleGradeX, kUpper, Qt::LeftButton);
        if (c.repeatMs > 0)
            EXPECT_EQ(setting().holeGrade, held.holeGrade);
        release(c.x, kLower, c.button);
        setSetting({25, 8, 7, 7, 6});
    }
}

TEST_F(FitPagesTest, LettersSkipLOQAndW)
{
    const std::pair<int, int> forward[] = {{11, 13}, {14, 16}, {16, 18}, {22, 24}, {8, 9}, {9, 10}, {26, 26}};
    for (auto [from, to] : forward) {
        SCOPED_TRACE(from);
        EXPECT_EQ(tables::stepLetter(from, true), to);
        EXPECT_EQ(tables::stepLetter(to, false), from == 26 ? 25 : from);
    }
    EXPECT_EQ(tables::stepLetter(1, false), 1);
    // Through the page: the lower mark of the hole letter from K, twice.
    openCalculator();
    setSetting({25, content::kLetterK, 7, 7, 6});
    hold(kHoleLetterX, kLower, 0);
    EXPECT_EQ(setting().holeLetter, content::kLetterM);
    hold(kHoleLetterX, kLower, 0);
    EXPECT_EQ(setting().holeLetter, content::kLetterN);
    hold(kHoleLetterX, kUpper, 0);
    hold(kHoleLetterX, kUpper, 0);
    EXPECT_EQ(setting().holeLetter, content::kLetterK);
    // Every offered letter is reached, and only those.
    int letter = 1;
    int reached = 1;
    while (tables::stepLetter(letter, true) != letter) {
        letter = tables::stepLetter(letter, true);
        EXPECT_TRUE(content::isOfferedLetter(letter)) << letter;
        ++reached;
    }
    EXPECT_EQ(reached, 22);
}

TEST_F(FitPagesTest, StepsStopAtTheBoundsAndStillReprintTheCell)
{
    using tables::stepSetting;
    const content::FitSetting top {500, 26, 16, 26, 16};
    const content::FitSetting bottom {1, 1, 1, 1, 1};
    for (FitColumn c : {FitColumn::Size, FitColumn::HoleGrade, FitColumn::ShaftGrade}) {
        EXPECT_EQ(stepSetting(top, c, 1).nominalSize, 500);
        EXPECT_EQ(stepSetting(top, c, 1).holeGrade, 16);
        EXPECT_EQ(stepSetting(bottom, c, -1).shaftGrade, 1);
    }
    EXPECT_EQ(stepSetting(top, FitColumn::HoleLetter, -1).holeLetter, 26);
    EXPECT_EQ(stepSetting(bottom, FitColumn::ShaftLetter, 1).shaftLetter, 1);
    openCalculator();
    setSetting({500, 8, 7, 7, 6});
    log.clear();
    hold(kSizeX, kUpper, 0);
    EXPECT_EQ(setting().nominalSize, 500);
    EXPECT_TRUE(std::any_of(log.begin(), log.end(),
        [](const ui::DrawRecord& r) { return r.kind == ui::DrawRecord::Text && r.text == QStringLiteral("  500  "); }));
}

TEST_F(FitPagesTest, AClassISODoesNotDefineShowsNoValueAndTheNoteInsteadOfThePicture)
{
    openCalculator();
    struct Case {
        content::FitSetting setting;
        QStringList values;
        QString note; // empty: numbers and a picture
    };
    const Case cases[] = {
        {{25, 10, 5, 8, 6}, {"geen", "geen", "geen", "25,000", "24,987", "0,013", "geen", "geen", "geen"},
            "J5 bij 25 mm"},
        {{20, 8, 7, 20, 6}, {"20,021", "20,000", "0,021", "geen", "geen", "geen", "geen", "geen", "geen"},
            "t6 bij 20 mm"},
        {{25, 10, 9, 10, 4}, {"geen", "geen", "geen", "geen", "geen", "geen", "geen", "geen", "geen"},
            "J9 en j4 bij 25 mm"},
        {{25, 10, 7, 8, 6}, {"25,012", "24,991", "0,021", "25,000", "24,987", "0,013", "0,025", "-0,009", "Overgang"}, ""},
        {{40, 10, 7, 8, 6}, {"40,014", "39,989", "0,025", "40,000", "39,984", "0,016", "0,030", "-0,011", "Overgang"}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.note.toStdString());
        setSetting(c.setting);
        hold(200, 200, 0); // a press outside the marks: the release calculates
        EXPECT_EQ(values(), c.values);
        EXPECT_EQ(tables->pagePicture->visible(), c.note.isEmpty());
        EXPECT_FALSE(ui::Dispatcher::instance().noRepaintMarked(tables));
        const QRectF box(tables->pagePicture->left(), tables->pagePicture->top(), tables->pagePicture->width(),
            tables->pagePicture->height());
        QStringList note;
        for (const ui::DrawRecord& r : log)
            if (r.kind == ui::DrawRecord::Text && box.contains(r.x1, r.y1) && r.fontSize == 12)
                note << r.text;
        if (c.note.isEmpty()) {
            EXPECT_EQ(tables->pagePicture->picture().size(), QSize(260, 120));
        } else {
            ASSERT_GE(note.size(), 2);
            EXPECT_EQ(note[note.size() - 2], c.note);
            EXPECT_EQ(note.back(), QStringLiteral("niet gedefinieerd in ISO 286"));
            EXPECT_EQ(log.back().colour, colour(Palette::black));
        }
        log.clear();
    }
}

// A Dutch pupil reads "25.021" as twenty-five thousand: the values print
// with a decimal comma on a computer set to any language, in the toolkit's
// default and in the C library's (where the machine has that locale).
TEST_F(FitPagesTest, TheValuesPrintADecimalCommaWhateverTheLanguageSetting)
{
    const QLocale toolkitBefore;
    const std::string libraryBefore = std::setlocale(LC_ALL, nullptr);
    for (const char* name : {"C", "en_US"}) {
        SCOPED_TRACE(name);
        QLocale::setDefault(QLocale(QString::fromLatin1(name)));
        std::setlocale(LC_ALL, (std::string(name) + ".UTF-8").c_str());
        openCalculator();
        setSetting({25, 8, 7, 7, 6}); // 25 H7/g6
        hold(200, 200, 0);
        EXPECT_EQ(values().join(u' ').toStdString(), "25,021 25,000 0,021 24,993 24,980 0,013 0,041 0,007 Los");
        click(tables->previousMenuButton);
        settle();
    }
    std::setlocale(LC_ALL, libraryBefore.c_str());
    QLocale::setDefault(toolkitBefore);
}

TEST_F(FitPagesTest, ANumberReplacingGeenLeavesNothingOfItAtEveryZoom)
{
    // J5 gives "geen" on the hole's lines, H7 numbers again: the values
    // column then looks as a fresh drawing of the page shows it.
    for (double zoom : {1.0, 1.6, 2.25}) {
        SCOPED_TRACE(zoom);
        stage->setZoom(zoom);
        openCalculator();
        for (int grade : {5, 7}) {
            setSetting({25, 10, grade, 8, 6});
            hold(200, 200, 0);
        }
        ASSERT_EQ(values()[0], QStringLiteral("25,012"));
        const ui::Canvas& c = tables->canvas();
        const QRect column = c.toDevice(QRect(ui::px(tables::kResultValueX) - 4, ui::px(900), 80, ui::px(4440 + 240) - ui::px(900)));
        const QImage stepped = c.deviceDisplay().copy(column);
        tables->refresh();
        settle();
        EXPECT_EQ(stepped, c.deviceDisplay().copy(column));
        click(tables->previousMenuButton);
        settle();
    }
}

TEST_F(FitPagesTest, APupilStepsTo40J7h6AndReadsOvergang)
{
    openCalculator();
    press(kSizeX, kUpper, Qt::RightButton);
    for (int i = 0; i < 15; ++i)
        tables->stepTimer->tick();
    release(kSizeX, kUpper, Qt::RightButton);
    hold(kHoleLetterX, kLower, 0); // H -> Js
    hold(kHoleLetterX, kLower, 0); // Js -> J
    hold(kShaftLetterX, kLower, 0); // g -> h
    EXPECT_EQ(
        values(), (QStringList {"40,014", "39,989", "0,025", "40,000", "39,984", "0,016", "0,030", "-0,011", "Overgang"}));
    EXPECT_EQ(tables->pagePicture->picture().size(), QSize(260, 120));
    // The repaint of a covered page draws the same page again.
    log.clear();
    tables->refresh();
    settle();
    EXPECT_EQ(values()[8], QStringLiteral("Overgang"));
    click(tables->previousMenuButton);
    settle();
    EXPECT_FALSE(tables->shown());
    EXPECT_TRUE(tables->tableButton1->visible());
    EXPECT_TRUE(tables->pageBar->visible());
}

TEST_F(FitPagesTest, TheCellsFollowTheWidthRuleAndCentre)
{
    ui::Canvas c;
    c.setFontSize(18);
    c.setFontBold(true);
    const content::FitSetting s {7, content::kLetterJs, 12, content::kLetterM, 6};
    const auto size = tables::cellText(c, s, FitColumn::Size);
    EXPECT_EQ(size.text, QStringLiteral("  7  "));
    EXPECT_DOUBLE_EQ(size.left, 850 - c.textWidth(QStringLiteral("7")) / 2);
    const auto js = tables::cellText(c, s, FitColumn::HoleLetter);
    EXPECT_EQ(js.text, QStringLiteral("Js"));
    EXPECT_DOUBLE_EQ(js.left, 2175 - c.textWidth(QStringLiteral("Js")) / 2);
    const auto grade = tables::cellText(c, s, FitColumn::HoleGrade);
    EXPECT_EQ(grade.text, QStringLiteral(" 12 "));
    EXPECT_DOUBLE_EQ(grade.left, 2550 - c.textWidth(QStringLiteral("12")) / 2);
    // A wide capital stands alone; a narrow one between blanks.
    for (int letter : {1, 4, 13, 26}) {
        const QString capital = content::letterText(letter, true);
        const bool wide = c.textWidth(capital) > 310;
        EXPECT_EQ(tables::cellText(c, {25, letter, 7, letter, 6}, FitColumn::HoleLetter).text,
            wide ? capital : QLatin1Char(' ') + capital + QLatin1Char(' '))
            << letter;
    }
    EXPECT_EQ(tables::cellText(c, {25, 8, 7, 9, 6}, FitColumn::ShaftLetter).text, QStringLiteral("js"));
}

TEST_F(FitPagesTest, PreferredFitsShowEachClassInItsFramesAndTheButtonsRedrawTheWholePage)
{
    open(5, 4); // "Voorkeuren Passingen."
    ASSERT_EQ(state::session().chapter, state::ChapterId::PreferredFits);
    ui::Canvas& c = tables->canvas();
    const auto& classes = tables::texts::precisionClasses();
    for (int k : {0, 3, 1, 2}) {
        SCOPED_TRACE(k);
        if (k != 0) {
            log.clear();
            click(k == 3 ? tables->tableButton4 : k == 1 ? tables->tableButton2 : tables->tableButton3);
            settle();
        }
        ASSERT_FALSE(log.empty());
        EXPECT_EQ(log.front().kind, ui::DrawRecord::Clear);
        EXPECT_EQ(tables->chosenTable, k);
        EXPECT_EQ(textAt(500, 120), classes[k].name.toString());
        QStringList printed;
        double headingX = 0;
        for (const ui::DrawRecord& r : log) {
            if (r.kind != ui::DrawRecord::Text)
                continue;
            if (r.text == QStringLiteral("Voorkeuren voor ISO-passingen.")) {
                headingX = r.x1;
                EXPECT_EQ(r.colour, colour(Palette::blue));
                continue;
            }
            if (r.fontSize != 10)
                continue;
            printed << r.text;
            // Every line of a fit stands inside the frame of its fit.
            const int fit = int((r.y1 - 600) / 1290);
            SCOPED_TRACE(r.text.toStdString());
            EXPECT_GE(r.y1, 600 + 1290 * fit);
            EXPECT_LE(r.y1 + 240, 1860 + 1290 * fit);
            EXPECT_LE(r.x1 + c.textWidth(r.text), tables::kFitFrameRight);
        }
        c.setFontSize(14);
        EXPECT_GT(headingX, 500 + c.textWidth(QStringLiteral("ZEER nauwkeurig werk.")));
        QStringList expected;
        for (const auto& fit : classes[k].fits) {
            expected << fit.designation.toString() << fit.name.toString();
            for (QStringView line : fit.lines)
                if (!line.isEmpty())
                    expected << line.toString();
        }
        EXPECT_EQ(printed, expected);
    }
    EXPECT_EQ(classes[3].fits[0].designation, u"H11/a11");
    EXPECT_EQ(classes[0].fits[3].lines[2], u"middelen losgenomen worden.");
    // A click on the page leaves it alone.
    testing_support::clickAt(tables, 3000, 3000);
    settle();
    EXPECT_TRUE(tables->shown());
    click(tables->previousMenuButton);
    settle();
    EXPECT_EQ(tables->chosenTable, 0);
}

// From the sub-menu of "Passingen": the calculator, stepped to 40 J7/h6 with
// the size mark held, then the preferred fits paged through their classes.
TEST_F(FitPagesTest, APupilWalksFromTheSubMenuThroughBothPages)
{
    ui::Stage walk([](ui::ScreenId id) -> std::unique_ptr<ui::Screen> {
        switch (id) {
        case ui::ScreenId::SubMenu:
            return std::make_unique<menus::SubMenuScreen>();
        case ui::ScreenId::Tables:
            return std::make_unique<tables::TablesScreen>();
        default:
            return nullptr;
        }
    });
    auto* subMenu = static_cast<menus::SubMenuScreen*>(walk.screen(ui::ScreenId::SubMenu));
    auto* tablesScreen = static_cast<tables::TablesScreen*>(walk.screen(ui::ScreenId::Tables));
    std::vector<ui::DrawRecord> walkLog;
    tablesScreen->canvas().setDrawLog(&walkLog);
    tables::TablesScreen* const fixtureScreen = tables;
    tables = tablesScreen; // the helpers press on this screen
    state::session().subject = state::Subject::Fits;
    subMenu->showSubject(5);
    settle();
    click(subMenu->button(5)); // "Bepaling Grensmaten."
    settle();
    ASSERT_TRUE(tablesScreen->isFront());
    log = walkLog;
    EXPECT_EQ(values()[8], QStringLiteral("Los"));
    press(kSizeX, kUpper, Qt::RightButton);
    for (int i = 0; i < 15; ++i)
        tablesScreen->stepTimer->tick();
    release(kSizeX, kUpper, Qt::RightButton);
    hold(kHoleLetterX, kLower, 0);
    hold(kHoleLetterX, kLower, 0);
    hold(kShaftLetterX, kLower, 0);
    log = walkLog;
    EXPECT_EQ(values()[8], QStringLiteral("Overgang"));
    click(tablesScreen->previousMenuButton);
    settle();
    ASSERT_TRUE(subMenu->isFront());

    click(subMenu->button(4)); // "Voorkeuren Passingen."
    settle();
    ASSERT_TRUE(tablesScreen->isFront());
    const auto& classes = tables::texts::precisionClasses();
    log = walkLog;
    EXPECT_EQ(textAt(500, 120), classes[0].name.toString());
    for (auto [button, k] : {std::pair {tablesScreen->tableButton2, 1}, {tablesScreen->tableButton3, 2},
             {tablesScreen->tableButton4, 3}, {tablesScreen->tableButton1, 0}}) {
        click(button);
        settle();
        log = walkLog;
        EXPECT_EQ(textAt(500, 120), classes[k].name.toString());
        EXPECT_EQ(textAt(400, 630), classes[k].fits[0].designation.toString());
    }
    click(tablesScreen->previousMenuButton);
    settle();
    EXPECT_TRUE(subMenu->isFront());
    tablesScreen->canvas().setDrawLog(nullptr);
    tables = fixtureScreen;
}

// A preferred fit whose lines call it a shrink joint or say it needs no
// locking holds by interference at every size the calculator takes,
// classified by the calculator's own rule: a fit that can have play at some
// size is a transition fit, and a pupil who fits it unlocked has a loose part.
// The name stays the tables' own ("LICHTE pers passing." over a fit that is
// "Meestal overmaat"); the lines say what holds it. Where they say that
// locking is not needed, they must say "meestal" of a fit that at some size
// can have play or whose worst pair only just touches, without interference.
// The lines are read run together, as a sentence goes on over a line break.
TEST(PreferredFits, AShrinkFitOrOneWithoutLockingInterferesAtEverySize)
{
    const QRegularExpression heldByItself(
        QStringLiteral("Krimp|Geen borging"), QRegularExpression::CaseInsensitiveOption);
    const QRegularExpression noLocking(
        QStringLiteral("borg[^.]*niet nodig"), QRegularExpression::CaseInsensitiveOption);
    const QRegularExpression classes(QStringLiteral("^([A-Z])(\\d+)/([a-z])(\\d+)$"));
    const content::IsoTables iso = content::LoadIsoTables();
    for (const tables::texts::PrecisionClass& precision : tables::texts::precisionClasses())
        for (const tables::texts::PreferredFit& fit : precision.fits) {
            const QRegularExpressionMatch m = classes.match(fit.designation);
            ASSERT_TRUE(m.hasMatch()) << fit.designation.toString().toStdString();
            content::FitSetting setting;
            setting.holeLetter = m.capturedView(1).front().unicode() - u'A' + 1;
            setting.holeGrade = m.capturedView(2).toInt();
            setting.shaftLetter = m.capturedView(3).front().unicode() - u'a' + 1;
            setting.shaftGrade = m.capturedView(4).toInt();
            QStringList withPlay;
            QStringList withoutInterference; // play, or a worst pair that only just touches
            for (int size = 1; size <= 500; ++size) {
                setting.nominalSize = size;
                const content::FitResult result = content::ComputeFit(iso, setting);
                if (result.kind != content::FitKind::Interference)
                    withPlay << QString::number(size);
                if (result.kind != content::FitKind::Interference || *result.largestClearance == 0)
                    withoutInterference << QString::number(size);
            }
            QStringList lines;
            for (QStringView line : fit.lines)
                if (!line.isEmpty())
                    lines << line.toString();
            const QString read = lines.join(u' ');
            const std::string name = fit.designation.toString().toStdString();
            if (read.contains(heldByItself) && !withPlay.isEmpty())
                ADD_FAILURE() << name << " can have play at " << withPlay.size() << " of 500 sizes, from "
                              << withPlay.first().toStdString() << " mm";
            const QRegularExpressionMatch locking = noLocking.match(read);
            if (locking.hasMatch() && !locking.captured().contains(QStringLiteral("meestal"))
                && !withoutInterference.isEmpty())
                ADD_FAILURE() << name << " says \"" << locking.captured().toStdString()
                              << "\" but has play or no interference at " << withoutInterference.size()
                              << " of 500 sizes, from " << withoutInterference.first().toStdString() << " mm";
        }
}

} // namespace
} // namespace speed_test
