/*
 * Runs the fit calculator page: it draws the page, steps the five settings when the pupil presses
 * the marks, and works out and shows the fit. A press goes through StepFitSetting, which finds the
 * column and row with fitColumnAt and fitRowAt, asks stepPace whether to step at once and how
 * often to repeat, and starts the timer. Each tick calls repeatStep, and release ends the press
 * and calls ComputeFit. takeStep applies stepSetting to setting_ and reprints only the cell that
 * changed. held_, column_, row_ and stepsTaken_ hold the press in progress from StepFitSetting to
 * release or stopStepping.
 */
#include "tables/fit_calculator_page.h"

#include "tables/fit_pages_texts.h"

#include "ui/canvas.h"
#include "ui/controls.h"
#include "ui/dispatcher.h"
#include "ui/palette.h"
#include "ui/screen.h"

namespace tables {

namespace {

using ui::colour;
using ui::Palette;

constexpr double kCellY = 3200;
constexpr double kUpperMarksY = 2580;
constexpr double kLowerMarksY = 3780;
// Eight value rows 270 twips apart, at the result blocks' heights: three in the first block, three
// in the second and two in the third, with the fit's kind in the third block below them at 4440.
constexpr double kValueY[8] = {900, 1170, 1440, 2400, 2670, 2940, 3900, 4170};
constexpr double kKindY = 4440;
// Each heading stands 50 twips below the top of its block's frame; drawResultBlocks makes each
// frame 1350 twips tall.
constexpr double kResultHeadingY[3] = {450, 1950, 3450};
constexpr double kResultFrameTop[3] = {400, 1900, 3400};

// The mark x positions of both rows, one per column.
constexpr double kMarkX[5] = {950, 2040, 2530, 3450, 3930};
// Upper row: ">" for size and grades, "<" for the letters; the lower row
// the other way.
constexpr bool kUpperIsMore[5] = {true, false, true, false, true};

// Upper bounds of the steps: letters run from 1 to 26, the nominal size from 1 to 500 mm and a
// grade from 1 to 16; the lower bound of each is 1.
constexpr int kLastLetter = 26;
constexpr int kLargestSize = 500;
constexpr int kLargestGrade = 16;

struct Rect {
    double left, top, right, bottom;
};

// A positive row raises the grade and a negative one lowers it, each only while it stays in 1 to
// 16; row 0 leaves it unchanged.
void stepGrade(int& grade, int row)
{
    if (row > 0 && grade < kLargestGrade)
        ++grade;
    else if (row < 0 && grade > 1)
        --grade;
}

// The letter cell: Js/js, or the letter, between blanks unless its capital
// is wider than `widest`.
QString letterCell(const ui::Canvas& c, int letter, bool hole)
{
    // Js and js go out bare. Other letters get a blank on each side unless the capital form is
    // wider than 310 twips (hole) or 300 twips (shaft), so a wide letter can still fit its cell.
    const QString text = content::letterText(letter, hole);
    if (letter == content::kLetterJs)
        return text;
    const double widest = hole ? 310 : 300;
    if (c.textWidth(text.toUpper()) > widest)
        return text;
    return QLatin1Char(' ') + text + QLatin1Char(' ');
}

} // namespace

// The x ranges follow the sunken mark boxes that drawSettingBoxes draws: size 600 to 1500, hole
// letter 2000 to 2300, hole grade from 2400, shaft letter 3400 to 3700, shaft grade from 3800. A
// press between them gives None.
FitColumn fitColumnAt(double x)
{
    if (x >= 600 && x <= 1500)
        return FitColumn::Size;
    if (x >= 2000 && x <= 2300)
        return FitColumn::HoleLetter;
    if (x >= 2400 && x <= 3000)
        return FitColumn::HoleGrade;
    if (x >= 3400 && x <= 3700)
        return FitColumn::ShaftLetter;
    if (x >= 3800 && x <= 4300)
        return FitColumn::ShaftGrade;
    return FitColumn::None;
}

// Upper marks lie between 2595 and 3000 and lower ones between 3795 and 4200, which roughly
// matches the sunken boxes at 2600 and 3800, each 400 tall.
int fitRowAt(double y)
{
    if (y >= 2595 && y <= 3000)
        return 1;
    if (y >= 3795 && y <= 4200)
        return -1;
    return 0;
}

// Forward from 11 (K) gives 13 (M), so 12 (L) is skipped; 14, 16 and 22 skip 15, 17 and 23 the
// same way. Backward from 13 gives 11. At 26 going forward, or at 1 going back, the letter stays
// the same.
int stepLetter(int letter, bool forward)
{
    if (forward) {
        if (letter == 11 || letter == 14 || letter == 16 || letter == 22)
            return letter + 2;
        return letter < kLastLetter ? letter + 1 : letter;
    }
    if (letter == 13 || letter == 16 || letter == 18 || letter == 24)
        return letter - 2;
    return letter > 1 ? letter - 1 : letter;
}

// Takes the setting by value and returns the stepped copy. For a letter, row -1 steps forward and
// row 1 steps back, so the upper "<" mark goes toward A. Example: hole letter 8 ("H") with row 1
// becomes 7.
content::FitSetting stepSetting(content::FitSetting s, FitColumn column, int row)
{
    switch (column) {
    case FitColumn::Size:
        if (row > 0 && s.nominalSize < kLargestSize)
            ++s.nominalSize;
        else if (row < 0 && s.nominalSize > 1)
            --s.nominalSize;
        break;
    case FitColumn::HoleLetter:
        if (row != 0)
            s.holeLetter = stepLetter(s.holeLetter, row < 0);
        break;
    case FitColumn::HoleGrade:
        stepGrade(s.holeGrade, row);
        break;
    case FitColumn::ShaftLetter:
        if (row != 0)
            s.shaftLetter = stepLetter(s.shaftLetter, row < 0);
        break;
    case FitColumn::ShaftGrade:
        stepGrade(s.shaftGrade, row);
        break;
    case FitColumn::None:
        break;
    }
    return s;
}

// Size: the left button waits 150 ms between steps, right or middle 5 ms, and neither steps at the
// press. Letters: a step at the press, then 100 ms repeats only for right or middle. Grades: left
// steps once at the press, right or middle repeats every 150 ms. Any other column gives {false,
// 0}.
StepPace stepPace(FitColumn column, int button)
{
    // The middle button repeats as the right one does.
    const bool repeat = button == ui::RightButton || button == ui::MiddleButton;
    switch (column) {
    case FitColumn::Size:
        return {false, repeat ? 5 : 150};
    case FitColumn::HoleLetter:
    case FitColumn::ShaftLetter:
        return {true, repeat ? 100 : 0};
    case FitColumn::HoleGrade:
    case FitColumn::ShaftGrade:
        return repeat ? StepPace {false, 150} : StepPace {true, 0};
    case FitColumn::None:
        break;
    }
    return {};
}

// Numbers get blanks on both sides and are printed opaque, so the blanks cover what a wider
// earlier value left. The left edge is worked out from the digits alone. Example: size 25 prints "
// 25  " from 850 minus half the width of "25".
CellText cellText(const ui::Canvas& c, const content::FitSetting& s, FitColumn column)
{
    auto around = [&](int number, QLatin1StringView blanks, double centre) {
        const QString n = QString::number(number);
        return CellText {blanks + n + blanks, centre - c.textWidth(n) / 2};
    };
    auto centred = [&](const QString& text, double centre) { return CellText {text, centre - c.textWidth(text) / 2}; };
    switch (column) {
    case FitColumn::Size:
        return around(s.nominalSize, QLatin1StringView("  "), 850);
    case FitColumn::HoleLetter:
        return centred(letterCell(c, s.holeLetter, true), 2175);
    case FitColumn::HoleGrade:
        return around(s.holeGrade, QLatin1StringView(" "), 2550);
    case FitColumn::ShaftLetter:
        return centred(letterCell(c, s.shaftLetter, false), 3570);
    case FitColumn::ShaftGrade:
        return around(s.shaftGrade, QLatin1StringView(" "), 3950);
    case FitColumn::None:
        break;
    }
    return {};
}

// The timer stays off until a press on a repeating mark starts it.
FitCalculatorPage::FitCalculatorPage(ui::Canvas& canvas, ui::PictureBox& picture, ui::Timer& timer)
    : canvas_(canvas)
    , picture_(picture)
    , timer_(timer)
{
    timer_.setEnabled(false);
}

// Ticks that arrive after stopStepping has cleared held_ do nothing.
void FitCalculatorPage::repeatStep()
{
    if (held_)
        takeStep();
}

// Clears the canvas, then draws panels, headings, marks, the five cells, the setting boxes and the
// result blocks, in that order. It prints no values; ComputeFit does that.
void FitCalculatorPage::DrawFitCalculatorPage()
{
    ui::Canvas& c = canvas_;
    c.cls();
    c.setFontTransparent(false);

    drawPanels();
    drawHeadings();
    drawStepMarks();
    c.setForeColor(colour(Palette::blue));
    for (FitColumn col :
        {FitColumn::Size, FitColumn::HoleLetter, FitColumn::HoleGrade, FitColumn::ShaftLetter, FitColumn::ShaftGrade})
        printCell(col);
    drawSettingBoxes();
    drawResultBlocks();
}

// The raised and sunken panels of the page and the frame round its picture.
void FitCalculatorPage::drawPanels()
{
    ui::Canvas& c = canvas_;
    c.setDrawWidth(2);
    ui::Draw3DRaised(c, 300, 300, 4600, 1000);
    ui::Draw3DRaised(c, 300, 1500, 4600, 4600);
    ui::Draw3DSunken(c, 6700, 6500, 9400, 7100);
    ui::Draw3DSunken(c, 5200, 300, 9400, 4900);
    ui::Draw3DSunken(c, 300, 4800, 4600, 7100);
    const double pl = picture_.left();
    const double pt = picture_.top();
    c.line(pl - 15, pt - 15, pl + picture_.width() + 15, pt + picture_.height() + 15, colour(Palette::black),
        ui::BoxKind::Box);
    c.setDrawWidth(1);
}

// The title and the headings over the size, hole and shaft columns.
void FitCalculatorPage::drawHeadings()
{
    ui::Canvas& c = canvas_;
    c.setFontSize(24);
    c.setForeColor(colour(Palette::magenta));
    c.setCurrentX(600);
    c.setCurrentY(400);
    c.print(texts::kFitTitle.toString());

    c.setFontSize(10);
    c.setForeColor(colour(Palette::black));
    c.setCurrentX(550);
    c.setCurrentY(1900);
    c.print(texts::kNominal.toString());
    c.setCurrentX(550);
    c.print(texts::kSize.toString());

    c.setFontSize(18);
    // Places the hole and shaft headings 500 twips above the y that the size labels left.
    c.setCurrentY(c.currentY() - 500);
    c.setCurrentX(2000);
    c.printOn(texts::kHoleColumn.toString());
    c.setCurrentX(3500);
    c.print(texts::kShaftColumn.toString());
}

// The marks above and below each setting that step it up or down.
void FitCalculatorPage::drawStepMarks()
{
    ui::Canvas& c = canvas_;
    c.setForeColor(colour(Palette::darkGrey));
    for (int row = 0; row < 2; ++row)
        for (int k = 0; k < 5; ++k) {
            // In the upper row (row 0) a column's mark follows kUpperIsMore, and in the lower row
            // it is the opposite. Example: column 1 (hole letter) shows "<" above and ">" below.
            const bool more = kUpperIsMore[k] == (row == 0);
            c.setCurrentX(kMarkX[k]);
            c.setCurrentY(row == 0 ? kUpperMarksY : kLowerMarksY);
            c.printOn((more ? texts::kMarkMore : texts::kMarkLess).toString());
        }
}

// The sunken and raised boxes round the size, hole and shaft settings.
void FitCalculatorPage::drawSettingBoxes()
{
    ui::Canvas& c = canvas_;
    // Three sunken frames for size, hole and shaft, then a raised box inside each, then the sunken
    // mark boxes. Each hole or shaft box has a letter part 300 wide and a grade part 500 wide, 100
    // to its right.
    for (const Rect& r : {Rect {400, 1600, 1700, 4500}, Rect {1800, 1600, 3100, 4500}, Rect {3200, 1600, 4500, 4500}})
        ui::Draw3DSunken(c, r.left, r.top, r.right, r.bottom);
    for (double left : {500.0, 1900.0, 3300.0})
        ui::Draw3DRaised(c, left, 2500, left + 1100, 4300);
    ui::Draw3DSunken(c, 600, 2600, 1500, 3000);
    ui::Draw3DSunken(c, 600, 3800, 1500, 4200);
    for (double left : {2000.0, 3400.0})
        for (double top : {2600.0, 3800.0}) {
            ui::Draw3DSunken(c, left, top, left + 300, top + 400);
            ui::Draw3DSunken(c, left + 400, top, left + 900, top + 400);
        }
}

// The result blocks on the right: heading, labels and frame of each.
void FitCalculatorPage::drawResultBlocks()
{
    ui::Canvas& c = canvas_;
    // b indexes kResultHeadingY and kResultFrameTop, which have three entries each.
    for (std::size_t b = 0; b < texts::kResultBlocks.size(); ++b) {
        const texts::ResultBlock& block = texts::kResultBlocks[b];
        c.setFontSize(14);
        c.setForeColor(colour(Palette::blue));
        c.setCurrentX(5600);
        c.setCurrentY(kResultHeadingY[b]);
        c.print(block.heading.toString());
        c.setFontSize(10);
        // Labels start 100 twips below the heading's y. kResultLabelX sets each label's x again,
        // because each print may move x.
        c.setCurrentY(c.currentY() + 100);
        c.setForeColor(colour(Palette::black));
        for (QStringView label : block.labels) {
            c.setCurrentX(kResultLabelX);
            c.print(label.toString());
        }
        ui::Draw3DRaised(c, 5300, kResultFrameTop[b], 9300, kResultFrameTop[b] + 1350);
    }
}

void FitCalculatorPage::printCell(FitColumn column)
{
    ui::Canvas& c = canvas_;
    c.setFontTransparent(false);
    c.setFontSize(18);
    c.setForeColor(colour(Palette::blue));
    // Takes the text and left edge at the 18-point font set just above, so the widths in cellText
    // match what is printed.
    const CellText cell = cellText(c, setting_, column);
    c.setCurrentX(cell.left);
    c.setCurrentY(kCellY);
    c.printOn(cell.text);
}

void FitCalculatorPage::ComputeFit()
{
    ui::Canvas& c = canvas_;
    // sizeRange_ and gradeSizeRange_ go into the calculation and come back updated, so they carry
    // from one call to the next.
    const content::FitResult fit = content::ComputeFit(isoTables_, setting_, sizeRange_, gradeSizeRange_);
    sizeRange_ = fit.sizeRange;
    gradeSizeRange_ = fit.gradeSizeRange;

    c.setFontTransparent(false);
    c.setFontSize(10);
    c.setForeColor(colour(Palette::blue));
    // Each value's blank-out box is one "0" text height tall, less 15 twips.
    const double lineHeight = c.textHeight(QStringLiteral("0"));
    auto printValue = [&](double y, const QString& text) {
        // A shorter value leaves nothing of a longer one before it.
        c.line(kResultValueX, y, kResultValueRight, y + lineHeight - 15, c.backColor(), ui::BoxKind::BoxFilled);
        c.setCurrentX(kResultValueX);
        c.setCurrentY(y);
        c.print(text);
    };
    // Values go to kValueY in the order of fit.valueTexts.
    for (std::size_t i = 0; i < fit.valueTexts.size(); ++i)
        printValue(kValueY[i], fit.valueTexts[i]);
    printValue(kKindY, fit.kindText);

    // With no picture the box is hidden if it is shown, and the note is drawn in its place.
    if (fit.pictureFile.isEmpty()) {
        if (picture_.visible()) {
            // Hiding raises a repaint; the page is complete without it.
            ui::skipNextRepaint(picture_.screen());
            picture_.setVisible(false);
        }
        showNote(fit.undefinedNote);
        return;
    }
    // A box already shown repaints with its new picture; the repaint that
    // showing a hidden box raises is dropped.
    if (picture_.visible()) {
        picture_.loadPicture(fit.pictureFile);
        return;
    }
    ui::skipNextRepaint(picture_.screen());
    picture_.loadPicture(fit.pictureFile);
    picture_.setVisible(true);
}

void FitCalculatorPage::showNote(const QStringList& lines)
{
    ui::Canvas& c = canvas_;
    const double left = picture_.left();
    const double top = picture_.top();
    const double width = picture_.width();
    const double height = picture_.height();
    // Blanks the picture's area first, so the note does not mix with what was drawn there before.
    c.line(left, top, left + width - 15, top + height - 15, c.backColor(), ui::BoxKind::BoxFilled);
    c.setFontSize(12);
    c.setForeColor(colour(Palette::black));
    // Centres the lines as a block. Example: for two lines of height h, the first starts (height
    // minus 2h) / 2 below the top. Each line is then centred across on its own width.
    c.setCurrentY(top + (height - c.textHeight(QStringLiteral("0")) * lines.size()) / 2);
    for (const QString& line : lines) {
        c.setCurrentX(left + (width - c.textWidth(line)) / 2);
        c.print(line);
    }
}

void FitCalculatorPage::StepFitSetting(double x, double y, int button)
{
    if (held_)
        return; // a press while another button repeats
    // The row is found first; a press outside both mark rows gives column None whatever x is.
    row_ = fitRowAt(y);
    column_ = row_ == 0 ? FitColumn::None : fitColumnAt(x);
    stepsTaken_ = 0;
    if (column_ == FitColumn::None)
        return;
    // A press on a column leaves held_ false unless the pace repeats, so release sees held_ only
    // for repeating presses.
    const StepPace pace = stepPace(column_, button);
    if (pace.stepAtPress)
        takeStep();
    // The timer is set while stopped and then started, with the interval that stepPace gives.
    if (pace.repeatMs > 0) {
        held_ = true;
        timer_.setEnabled(false);
        timer_.setInterval(pace.repeatMs);
        timer_.setEnabled(true);
    }
}

// column_ is None after stopStepping or after a press that missed the marks, so a late step does
// nothing then.
void FitCalculatorPage::takeStep()
{
    if (column_ == FitColumn::None)
        return;
    setting_ = stepSetting(setting_, column_, row_);
    printCell(column_); // a step at a bound reprints the same cell
    ++stepsTaken_;
}

// A size press with the left button has no step at the press and waits 150 ms for its first tick,
// so a release before that tick takes one step here. ComputeFit runs on every release, even when
// the press missed the marks.
void FitCalculatorPage::release()
{
    // A short press on a mark that steps after a pause still steps once.
    if (held_ && stepsTaken_ == 0)
        takeStep();
    stopStepping();
    ComputeFit();
}

// Turns off the timer and clears the press without a calculation. It also leaves the canvas at
// black 12 points.
void FitCalculatorPage::stopStepping()
{
    timer_.setEnabled(false);
    held_ = false;
    column_ = FitColumn::None;
    canvas_.setForeColor(colour(Palette::black));
    canvas_.setFontSize(12);
}

} // namespace tables
