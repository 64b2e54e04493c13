#include "tables/tables_screen.h"

#include "tables/fit_calculator_page.h"
#include "tables/preferred_fits_page.h"
#include "tables/tables_texts.h"

#include "content/thread_tables.h"
#include "platform/services.h"
#include "state/session.h"
#include "state/shared_texts.h"

#include "ui/controls.h"
#include "ui/dispatcher.h"
#include "ui/fonts.h"
#include "ui/palette.h"

#include <QEvent>

using ui::colour;
using ui::Palette;

namespace tables {

namespace {

constexpr double kRowX = 700; // every table row starts here
constexpr double kTapDrillHeaderX = 600; // the tap-drill column header
constexpr double kTapDrillHeaderY = 1300;
constexpr double kTapDrillHeaderRight = 3970; // inside the table panel's edge
constexpr int kTapDrillRowEndColumn = 32;
constexpr int kDimensionRowEndColumn = 46;

using Id = state::ChapterId;

} // namespace

TablesScreen::TablesScreen()
    : ui::Screen(ui::ScreenId::Tables)
{
    ui::Canvas& c = canvas();
    c.setFontName(QStringLiteral("MS Sans Serif"));
    c.setFontBold(true);
    // Opaque text: a row printed over an older one replaces it.
    c.setFontTransparent(false);
    setBackColor(colour(Palette::lightGrey));

    pagePicture = addPictureBox(QStringLiteral("Picture1"), 7320, 480, 1695, 975);
    pagePicture->canvas().setBackColor(colour(Palette::white)); // the system window colour
    pageBar = addVScrollBar(QStringLiteral("VScroll1"), 4440, 5040, 255, 1095);
    const QStringView captions[] = {texts::kMetric, texts::kMetricFine, texts::kUncCoarse, texts::kUnfFine};
    ui::CommandButton** buttons[] = {&tableButton1, &tableButton2, &tableButton3, &tableButton4};
    for (int n = 0; n < 4; ++n) {
        *buttons[n] = addButton(
            QStringLiteral("Command%1").arg(n + 1), 6840, 3720 + 600.0 * n, 2415, 495, captions[n].toString());
        (*buttons[n])->onClick = [this, n] { onTableClicked(n); };
    }
    helpButton = addButton(QStringLiteral("Command10"), 6840, 6600, 975, 375, state::kHelpCaption.toString());
    previousMenuButton
        = addButton(QStringLiteral("Command11"), 7800, 6600, 1455, 375, state::kPreviousMenuCaption.toString());
    for (ui::CommandButton* b :
        {tableButton1, tableButton2, tableButton3, tableButton4, helpButton, previousMenuButton})
        b->setFont(QStringLiteral("Arial"), 8.25, true);
    helpButton->onClick = [this] { onHelpClicked(); };
    previousMenuButton->onClick = [this] { onPreviousMenuClicked(); };
    pageBar->onChange = [this] { onPageBarChanged(); };
    stepTimer = addTimer(QStringLiteral("StepTimer"), 0, false);
    fitPage_ = std::make_unique<FitCalculatorPage>(canvas(), *pagePicture, *stepTimer);
    // A step repeats only while this screen is the one in front.
    stepTimer->onTimer = [this] {
        if (shown() && isFront())
            fitPage_->repeatStep();
        else
            fitPage_->stopStepping();
    };

    // Every show starts from an empty screen, so nothing of an earlier page stays.
    onActivate = [this] { canvas().cls(); };
    onPaint = [this] { paint(); };
    onMouseDown = [this](int button, int, double x, double y) { mouseDown(button, x, y); };
    onMouseUp = [this](int, int, double, double) { mouseUp(); };
}

std::vector<double> TablesScreen::tapDrillTabStops(int table)
{
    ui::Canvas& c = canvas();
    const double size = c.fontSize();
    c.setFontSize(10);
    std::vector<double> stops {kTapDrillHeaderX + c.textWidth(texts::tapDrillHeaderUpTo(table, 1).toString()),
        kTapDrillHeaderX + c.textWidth(texts::tapDrillHeaderUpTo(table, 2).toString()),
        double(kTapDrillRowEndColumn - 1) * c.metricRow().averageTwips};
    c.setFontSize(size);
    return stops;
}

TablesScreen::~TablesScreen() = default;

bool TablesScreen::onFitCalculator() const { return state::session().chapter == Id::FitCalculator; }

bool TablesScreen::onPreferredFits() const { return state::session().chapter == Id::PreferredFits; }

// --- paint and page dispatch ---

void TablesScreen::paint() { DrawTablesPage(); }

void TablesScreen::DrawTablesPage()
{
    switch (state::session().chapter) {
    case Id::TapDrillSizes:
        DrawThreadTableFrame();
        DrawTapDrillTable();
        break;
    case Id::ThreadTables:
        DrawThreadTableFrame();
        DrawDimensionTable();
        break;
    case Id::FitCalculator:
        fitPage_->DrawFitCalculatorPage();
        fitPage_->ComputeFit();
        break;
    case Id::PreferredFits:
        DrawPreferredFits(canvas(), chosenTable);
        break;
    default:
        break;
    }
}

void TablesScreen::SetInkBlue() { canvas().setForeColor(colour(Palette::blue)); }
void TablesScreen::SetInkBlack() { canvas().setForeColor(colour(Palette::black)); }

void TablesScreen::DrawThreadTableFrame()
{
    const Id chapter = state::session().chapter;
    if (chapter == Id::TapDrillSizes)
        drawTapDrillFrame();
    else if (chapter == Id::ThreadTables)
        drawDimensionFrame();
    canvas().setForeColor(colour(Palette::black));
}

// The tap-drill page: the table's panel with four row blocks, the subtitle
// box and the picture area, heading and column header.
void TablesScreen::drawTapDrillFrame()
{
    ui::Canvas& c = canvas();
    const QColor black = colour(Palette::black);
    const QColor white = colour(Palette::white);
    const QColor darkGrey = colour(Palette::darkGrey);
    c.cls();
    ui::Draw3DSunken(c, 200, 200, 5000, 6800);
    ui::Draw3DRaised(c, 230, 230, 4970, 6770);
    ui::Draw3DRaised(c, 450, 1200, 4000, 6400);
    ui::Draw3DRaised(c, 450, 450, 4800, 900);
    ui::Draw3DSunken(c, 4300, 4700, 4800, 6400);
    c.line(215, 215, 4985, 6785, darkGrey, ui::BoxKind::Box);
    for (double top : {1680.0, 2880.0, 4080.0, 5280.0})
        ui::Draw3DSunken(c, 500, top, 3950, top + 970);
    ui::Draw3DSunken(c, 5300, 2200, 9400, 2730);
    c.line(5315, 230, 9370, 1970, white, ui::BoxKind::BoxFilled);
    c.setDrawWidth(2);
    ui::Draw3DSunken(c, 6700, 3500, 9400, 6200);
    ui::Draw3DSunken(c, 6700, 6500, 9400, 7100);
    c.line(5300, 215, 9400, 2000, black, ui::BoxKind::Box);
    c.setDrawWidth(1);
    c.setFontSize(14);
    c.setForeColor(black);
    c.setCurrentX(1000);
    c.setCurrentY(500);
    c.print(texts::kTapDrillHeading.toString());
    printTapDrillHeader();
}

// The chosen table's column header, over the band of one printed before it
// (the Unified tables' header is longer than the metric one).
void TablesScreen::printTapDrillHeader()
{
    ui::Canvas& c = canvas();
    c.setFontSize(10);
    c.line(kTapDrillHeaderX, kTapDrillHeaderY, kTapDrillHeaderRight, kTapDrillHeaderY + c.metricRow().lineTwips,
        colour(Palette::lightGrey), ui::BoxKind::BoxFilled);
    c.setForeColor(colour(Palette::red));
    c.setCurrentX(kTapDrillHeaderX);
    c.setCurrentY(kTapDrillHeaderY);
    c.print(texts::tapDrillHeader(chosenTable).toString());
}

// The dimension page: an L-shaped panel around the picture area, three row
// blocks, the chosen table's title, legend and column header.
void TablesScreen::drawDimensionFrame()
{
    ui::Canvas& c = canvas();
    const QColor black = colour(Palette::black);
    const QColor white = colour(Palette::white);
    const QColor darkGrey = colour(Palette::darkGrey);
    c.cls();
    // An L-shaped panel that leaves the picture area at the upper right free.
    c.line(200, 200, 4700, 200, black);
    c.lineTo(4700, 2950, white);
    c.lineTo(6500, 2950, black);
    c.lineTo(6500, 7100, white);
    c.lineTo(200, 7100, white);
    c.lineTo(200, 200, black);
    c.line(4670, 2980, 6470, 2980, white);
    c.lineTo(6470, 7070, black);
    c.lineTo(230, 7070, black);
    c.lineTo(230, 230, white);
    c.lineTo(4670, 230, white);
    c.lineTo(4670, 2995, black);
    c.line(215, 215, 4685, 215, darkGrey);
    c.lineTo(4685, 2965, darkGrey);
    c.lineTo(6485, 2965, darkGrey);
    c.lineTo(6485, 7085, darkGrey);
    c.lineTo(215, 7085, darkGrey);
    c.lineTo(215, 215, darkGrey);
    ui::Draw3DRaised(c, 450, 3080, 5500, 6970);
    ui::Draw3DRaised(c, 450, 450, 4300, 900);
    ui::Draw3DSunken(c, 450, 1100, 4300, 2800);
    ui::Draw3DSunken(c, 5800, 4700, 6300, 6400);
    for (double top : {3480.0, 4680.0, 5880.0})
        ui::Draw3DSunken(c, 500, top, 5450, top + 970);
    c.line(4875, 230, 9370, 2800, white, ui::BoxKind::BoxFilled);
    c.setDrawWidth(2);
    ui::Draw3DSunken(c, 6700, 3500, 9400, 6200);
    ui::Draw3DSunken(c, 6700, 6500, 9400, 7100);
    c.line(4845, 215, 9400, 2830, black, ui::BoxKind::Box);
    c.setDrawWidth(1);
    const QStringView title = texts::dimensionTitle(chosenTable);
    if (!title.isEmpty()) {
        c.setFontSize(14);
        c.setForeColor(black);
        c.setCurrentX(800);
        c.setCurrentY(500);
        c.print(title.toString());
    }
    c.setFontSize(12);
    c.setForeColor(colour(Palette::blue));
    c.setCurrentY(1400);
    for (QStringView line : texts::dimensionLegend(chosenTable)) {
        c.setCurrentX(800);
        c.print(line.toString());
    }
    printDimensionHeader();
}

void TablesScreen::printDimensionHeader()
{
    ui::Canvas& c = canvas();
    c.setFontSize(10);
    c.setForeColor(colour(Palette::red));
    c.setCurrentX(600);
    c.setCurrentY(3150);
    for (const texts::HeaderPiece& piece : texts::dimensionHeader(chosenTable)) {
        if (piece.column > 0)
            c.tab(piece.column);
        c.printOn(piece.text.toString());
    }
    c.tab(kDimensionRowEndColumn);
    c.newLine();
}

void TablesScreen::DrawTapDrillTable()
{
    ui::Canvas& c = canvas();
    const content::TapDrillTable& table = content::tapDrillTable(chosenTable);
    // The subtitle box, emptied of the subtitle shown before.
    c.line(5315, 2215, 9385, 2713, colour(Palette::lightGrey), ui::BoxKind::BoxFilled);
    c.setCurrentX(5600);
    c.setCurrentY(2300);
    c.setFontSize(14);
    c.setForeColor(colour(Palette::black));
    c.print(table.subtitle.toString());
    c.setFontSize(10);
    c.setTabStops(tapDrillTabStops(chosenTable));
    c.setCurrentY(1700);
    const QChar tab = QLatin1Char('\t');
    const int rows = int(table.rows.size());
    for (int b :
        content::shownBlocks(pageBar->value(), content::kTapDrillBlocksShown, content::blockCount(table.rows.size()))) {
        b % 2 == 1 ? SetInkBlue() : SetInkBlack();
        const int first = (b - 1) * content::kRowsPerBlock;
        for (int r = first; r < first + content::kRowsPerBlock; ++r) {
            c.setCurrentX(kRowX);
            if (r < rows) {
                const content::TapDrillRow& row = table.rows[r];
                c.print(row.designation.toString() + tab + row.pitch.toString() + tab + row.drill.toString() + tab);
            } else {
                // A short last block clears the rows that stood there.
                c.tab(kTapDrillRowEndColumn);
                c.newLine();
            }
        }
        c.newLine();
    }
}

void TablesScreen::DrawDimensionTable()
{
    ui::Canvas& c = canvas();
    const content::DimensionTable& table = content::dimensionTable(chosenTable);
    c.setFontSize(10);
    c.setForeColor(colour(Palette::black));
    c.setCurrentY(3500);
    const int rows = int(table.rows.size());
    for (int b : content::shownBlocks(
             pageBar->value(), content::kDimensionBlocksShown, content::blockCount(table.rows.size()))) {
        b % 2 == 1 ? SetInkBlue() : SetInkBlack();
        const int first = (b - 1) * content::kRowsPerBlock;
        for (int r = first; r < first + content::kRowsPerBlock; ++r) {
            c.setCurrentX(kRowX);
            if (r < rows) {
                const content::DimensionRow& row = table.rows[r];
                c.printOn(row.designation.toString());
                for (std::size_t k = 0; k < row.values.size() && row.columns[k] > 0; ++k) {
                    c.tab(row.columns[k]);
                    c.printOn(row.values[k].toString());
                }
            }
            // The empty piece that ends every row clears the rest of the line.
            c.tab(kDimensionRowEndColumn);
            c.newLine();
        }
        c.newLine();
    }
}

void TablesScreen::mouseDown(int button, double x, double y)
{
    if (onFitCalculator())
        fitPage_->StepFitSetting(x, y, button);
}

void TablesScreen::mouseUp()
{
    if (onFitCalculator())
        fitPage_->release();
}

// --- the table buttons ---

void TablesScreen::onTableClicked(int chosen)
{
    ui::ScrollBar::QuietScope quiet {pageBar};
    const Id chapter = state::session().chapter;
    auto range = [this](int max, int large) {
        pageBar->setMax(max);
        pageBar->setMin(1);
        pageBar->setLargeChange(large);
        pageBar->setSmallChange(1);
    };
    if (chapter == Id::TapDrillSizes) {
        range(content::scrollMaximum(
                  content::blockCount(content::tapDrillTable(chosen).rows.size()), content::kTapDrillBlocksShown),
            3);
        chosenTable = chosen;
        // The metric and Unified fine buttons print straight over the table,
        // under their own column header.
        if (chosen == 1 || chosen == 2)
            DrawThreadTableFrame();
        else
            printTapDrillHeader();
        DrawTapDrillTable();
    } else if (chapter == Id::ThreadTables) {
        static constexpr int kLargeChange[] = {1, 3, 3, 2};
        range(content::scrollMaximum(
                  content::blockCount(content::dimensionTable(chosen).rows.size()), content::kDimensionBlocksShown),
            kLargeChange[chosen]);
        changeDimensionPicture(chosen);
        chosenTable = chosen;
        if (chosen < 3) {
            DrawThreadTableFrame();
        } else {
            // Its own title, legend line and header over the old ones,
            // without a frame.
            ui::Canvas& c = canvas();
            c.setFontSize(14);
            c.setForeColor(colour(Palette::black));
            c.setCurrentX(800);
            c.setCurrentY(500);
            c.printOn(texts::dimensionTitle(chosen).toString());
            c.tab(25);
            c.newLine();
            c.setFontSize(12);
            c.setForeColor(colour(Palette::blue));
            c.setCurrentX(800);
            c.setCurrentY(1400);
            c.print(texts::dimensionLegend(chosen).front().toString());
            printDimensionHeader();
        }
        DrawDimensionTable();
    } else if (chapter == Id::PreferredFits) {
        chosenTable = chosen;
        DrawPreferredFits(canvas(), chosenTable);
    }
}

void TablesScreen::changeDimensionPicture(int chosen)
{
    auto swap = [this](QStringView file) {
        pagePicture->setVisible(false);
        pagePicture->loadPicture(file.toString());
        // The repaint that hiding the box raises draws nothing: this
        // handler draws the whole page itself.
        ui::skipNextRepaint(*this);
        pagePicture->setVisible(true);
    };
    const bool fixing = chosen <= 1 ? chosenTable > 1 : chosenTable != chosen;
    if (!fixing)
        return;
    if (chosen <= 1)
        swap(u"schbeves.bmp");
    else if (chosen == 2)
        swap(u"schbeweg.bmp");
    else
        pagePicture->setPicture(QImage());
    canvas().line(4875, 230, 9370, 2800, colour(Palette::white), ui::BoxKind::BoxFilled);
}

void TablesScreen::onPageBarChanged()
{
    const Id chapter = state::session().chapter;
    if (chapter == Id::TapDrillSizes)
        DrawTapDrillTable();
    else if (chapter == Id::ThreadTables)
        DrawDimensionTable();
}

// --- help and leaving ---

void TablesScreen::onHelpClicked()
{
    if (texts::helpLines(state::session().chapter).empty())
        return;
    platform::dialogs().msgBox(
        texts::helpMessage(state::session().chapter, state::kLineBreak, state::kTab), platform::MsgBox::OkOnly);
}

void TablesScreen::onPreviousMenuClicked()
{
    chosenTable = 0;
    for (ui::Control* c :
        std::initializer_list<ui::Control*> {pageBar, tableButton1, tableButton2, tableButton3, tableButton4})
        c->setVisible(true);
    hide();
}

void TablesScreen::hideEvent(QHideEvent* e)
{
    fitPage_->stopStepping();
    ui::Screen::hideEvent(e);
}

void TablesScreen::changeEvent(QEvent* e)
{
    if (e->type() == QEvent::ActivationChange && !isActiveWindow())
        fitPage_->stopStepping();
    ui::Screen::changeEvent(e);
}

void TablesScreen::focusOutEvent(QFocusEvent* e)
{
    fitPage_->stopStepping();
    ui::Screen::focusOutEvent(e);
}

void TablesScreen::leave() { hide(); }

ui::CommandButton* TablesScreen::tableButton(int n) const
{
    switch (n) {
    case 1:
        return tableButton1;
    case 2:
        return tableButton2;
    case 3:
        return tableButton3;
    default:
        return tableButton4;
    }
}

void TablesScreen::setTablesVisible(ui::TablesControl control, bool visible)
{
    using C = ui::TablesControl;
    switch (control) {
    case C::TableButton1:
        tableButton1->setVisible(visible);
        break;
    case C::TableButton2:
        tableButton2->setVisible(visible);
        break;
    case C::TableButton3:
        tableButton3->setVisible(visible);
        break;
    case C::TableButton4:
        tableButton4->setVisible(visible);
        break;
    case C::PagePicture:
        pagePicture->setVisible(visible);
        break;
    case C::PageBar:
        pageBar->setVisible(visible);
        break;
    }
}

void TablesScreen::setTablesCaption(int n, QStringView caption) { tableButton(n)->setCaption(caption.toString()); }

void TablesScreen::setTablesScrollRange(std::span<const ui::ScrollWrite> writes)
{
    ui::ScrollBar::QuietScope quiet {pageBar};
    for (const ui::ScrollWrite& w : writes)
        setTablesScroll(w.field, w.value);
}

void TablesScreen::setTablesScroll(ui::ScrollField field, int value)
{
    switch (field) {
    case ui::ScrollField::Min:
        pageBar->setMin(value);
        break;
    case ui::ScrollField::Max:
        pageBar->setMax(value);
        break;
    case ui::ScrollField::SmallChange:
        pageBar->setSmallChange(value);
        break;
    case ui::ScrollField::LargeChange:
        pageBar->setLargeChange(value);
        break;
    case ui::ScrollField::Value:
        pageBar->setValue(value);
        break;
    }
}

void TablesScreen::moveTablesScroll(double left, double top) { pageBar->move(left, top); }

QSizeF TablesScreen::loadTablesPicture(QStringView file)
{
    pagePicture->setAutoSize(true);
    pagePicture->loadPicture(file.toString());
    return {pagePicture->width(), pagePicture->height()};
}

void TablesScreen::moveTablesPicture(double left, double top) { pagePicture->move(left, top); }

void TablesScreen::resetFitSetting() { fitPage_->setSetting(content::FitSetting {}); }

} // namespace tables
