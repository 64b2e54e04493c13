/*
 * Draws a pupil's results grid and the class overview, on the screen and on paper, through one
 * shared canvas. The canvas's position, font size, ink and line width carry from one call to the
 * next: each routine sets what it needs and leaves a known state behind. The grid is built in
 * order: the frame, the name line, the detail panel, then the answers. ShowQuestionDetail redraws
 * the panel each time the pointer is over a grid cell. The overview prints its rows first and
 * draws its grid lines and frames over them.
 */
#include "content/results_drawing.h"

#include "content/pupil_name.h"
#include "content/question_bank.h"
#include "content/results_model.h"
#include "content/results_texts.h"

#include "platform/number_text.h"
#include "records/lesson_result.h"
#include "ui/canvas.h"
#include "ui/palette.h"

namespace content {

using state::StudentRecord;
using ui::BoxKind;
using ui::colour;
using ui::Palette;

namespace {

// Sets both coordinates, so the next print starts exactly there.
void at(ui::Canvas& c, double x, double y)
{
    c.setCurrentX(x);
    c.setCurrentY(y);
}

// The grid's lesson columns: the first one, and then pairs of a shaded and a
// white column, 1500 twips a pair, filling the frame's width.
constexpr int kGridColumnPairs = 5;
static_assert(1 + 2 * kGridColumnPairs == state::kQuizTopicCount,
    "the results grid is laid out for eleven lesson columns: another quiz topic count needs a new layout of its "
    "frame, header tabs and question-detail bands");

// The left x of column pair p (0 to kGridColumnPairs - 1).
constexpr double pairLeft(int p) { return 1350 + 1500.0 * p; }

} // namespace

// Later boxes paint over earlier ones, so the order matters. The black field comes first. Each
// pair then gets its shaded tab, column and connector, and then its white column 750 twips to the
// right. For p = 0 that is a shaded column at 1650 to 2250 and a white one at 2400 to 3000. For p
// = 4 the white column ends at 9000, inside the 9600 field.
void drawGridFrame(ui::Canvas& c, int shade)
{
    ui::filledBox(c, 0, 0, 9600, 4600, Palette::black);
    ui::filledBox(c, 600, 530, 1800, 950, Palette::white);
    ui::filledBox(c, 900, 950, 1500, 4400, Palette::white);
    for (int p = 0; p < kGridColumnPairs; ++p) {
        const double i = pairLeft(p);
        ui::filledBox(c, i, 70, i + 1200, 485, Palette(shade));
        ui::filledBox(c, i + 300, 1000, i + 900, 4400, Palette(shade));
        ui::filledBox(c, i + 500, 485, i + 700, 1000, Palette(shade));
        ui::filledBox(c, i + 750, 530, i + 1950, 950, Palette::white);
        ui::filledBox(c, i + 1050, 950, i + 1650, 4400, Palette::white);
    }
    // Header names: each row is started with the position right of its
    // first tab column, so it goes one line below the y that is set.
    c.setFontSize(8);
    c.setForeColor(colour(Palette::black));
    // Headers alternate rows: the first pass puts topics 2, 4, 6, 8 and 10 at y 0, the second puts
    // 1, 3 to 11 at y 470.
    for (int parity : {0, 1}) {
        c.setCurrentY(parity == 0 ? 0 : 470);
        for (int k = 2 - parity; k <= state::kQuizTopicCount; k += 2) {
            c.tab(gridHeaderTab(k));
            c.printOn(kGridHeaders[k].toString());
        }
    }
    // The grade label is printed in white on the black field. Each question label then goes 100
    // twips further down than the print advance alone would put it.
    c.setCurrentY(900);
    c.setForeColor(colour(Palette::white));
    c.tab(2);
    c.print(kGradeLabel.toString());
    c.setForeColor(colour(Palette(shade)));
    for (QStringView label : kQuestionLabels) {
        c.setCurrentY(c.currentY() + 100);
        c.tab(2);
        c.print(label.toString());
    }
    c.setCurrentY(c.currentY() + 100);

    // Frames the name line with black right and bottom edges and white left and top edges, drawn
    // two wide.
    c.setDrawWidth(2);
    c.line(3600, 4700, 3600, 5200, colour(Palette::black));
    c.lineTo(130, 5200, colour(Palette::black));
    c.lineTo(130, 4700, colour(Palette::white));
    c.lineTo(3600, 4700, colour(Palette::white));
    c.setFontSize(12);
    c.setForeColor(colour(Palette::black));
    // Leaves the canvas at (230, 4800), 12 points, black ink, line width 2.
    at(c, 230, 4800);
}

// The name starts at 12 points and may shrink to 8. Its room runs from kGridNameX to the wipe
// edge, less the margin, and the name is kept apart from its classmates.
void printNameLine(ui::Canvas& c, const StudentRecord& r, Classmates classmates)
{
    c.setFontSize(12);
    c.setForeColor(colour(Palette::black));
    at(c, kGridNameX, 4800);
    printName(c, r, gridNameLine, {12, 8, kGridNameWipeRight - kNameMargin - kGridNameX}, true, classmates);
}

void replaceNameLine(ui::Canvas& c, const StudentRecord& r, Classmates classmates)
{
    // The light-grey wipe reaches the same right edge the name is fitted to, so no trace of a
    // longer earlier name remains.
    ui::filledBox(c, 150, 4800, kGridNameWipeRight, 5100, Palette::lightGrey);
    printNameLine(c, r, classmates);
}

// Its edges are the opposite of the name frame's: right and bottom white, left and top black. The
// grey fill is inset 30 twips inside them, and the line width is left at 1.
void drawDetailPanel(ui::Canvas& c)
{
    c.setDrawWidth(2);
    c.line(9430, 4700, 9430, 6600, colour(Palette::white));
    c.lineTo(3800, 6600, colour(Palette::white));
    c.lineTo(3800, 4700, colour(Palette::black));
    c.lineTo(9430, 4700, colour(Palette::black));
    c.setDrawWidth(1);
    ui::filledBox(c, 3830, 4730, 9370, 6570, Palette::lightGrey);
}

// Clears every answer column before printing, so a previous pupil's letters vanish. Each strip
// lies inside its frame column: for pair p the shaded strip is pairLeft(p) + 400 to + 800, inside
// + 300 to + 900.
void FillStudentGrid(ui::Canvas& c, const StudentRecord& r, int shade)
{
    ui::filledBox(c, 1000, 1000, 1300, 4400, Palette::white);
    for (int p = 0; p < kGridColumnPairs; ++p) {
        const double i = pairLeft(p) + 400;
        ui::filledBox(c, i, 1000, i + 400, 4400, Palette(shade));
        ui::filledBox(c, i + 750, 1000, i + 1150, 4400, Palette::white);
    }
    c.setFontSize(12);
    for (int k = 1; k <= state::kQuizTopicCount; ++k) {
        const records::LessonResult result = records::LessonResult::parse(r.lessonResult[k]);
        // A lesson that is not done keeps its cleared, blank column.
        if (!result.done())
            continue;
        c.setCurrentY(kGridFirstAnswerY);
        for (int n = 1; n <= state::kQuestionsPerQuiz; ++n) {
            c.setForeColor(colour(result.wrong(n) ? Palette::lightRed : Palette::black));
            // Each print advances one line, so x is set again for every answer. A wrong answer is
            // printed in light red.
            c.setCurrentX(gridLettersX(k));
            c.print(QString(result.answer(n)));
        }
        c.setForeColor(colour(Palette::black));
        at(c, gridGradeX(k), kGridGradeY);
        c.print(platform::printedNumber(result.grade()));
    }
    // Leaves the font at 8.25 points.
    c.setFontSize(8.25);
}

void ShowStudentGrid(ui::Canvas& c, const StudentRecord& r, Classmates classmates)
{
    // Drawn in the teacher's shade, with no answers filled in.
    drawGridFrame(c, kTeacherShade);
    printNameLine(c, r, classmates);
    drawDetailPanel(c);
}

void DrawResultsTable(ui::Canvas& c, const StudentRecord& r, Classmates classmates)
{
    // The back colour is set before the frame is drawn.
    c.setBackColor(colour(Palette::lightGrey));
    drawGridFrame(c, kPupilShade);
    printNameLine(c, r, classmates);
    drawDetailPanel(c);
    FillStudentGrid(c, r, kPupilShade);
    c.setForeColor(colour(Palette::black));
}

bool ShowQuestionDetail(ui::Canvas& c, double x, double y)
{
    // Outside the detail window nothing is drawn and false tells the caller so.
    if (!inDetailWindow(x, y))
        return false;
    ui::filledBox(c, 3830, 4730, 9370, 6570, Palette::lightGrey);
    const int number = questionRowAt(y);
    at(c, 7000, 4700);
    c.setFontSize(14);
    c.setForeColor(colour(Palette::blue));
    const state::QuizTopic lesson = lessonBandAt(x);
    // With no lesson under x the cleared panel stays blank, yet the hit still counts as handled.
    if (lesson == state::QuizTopic::None)
        return true;
    const QuizQuestion q = fetchQuestion(lesson, number);
    c.print(kDetailWords[lesson].toString());
    c.setFontSize(10);
    c.setForeColor(colour(Palette::black));
    at(c, 3900, 4800);
    c.print(kQuestionWord.toString() + platform::printedNumber(number));
    at(c, 3900, 5100);
    c.print(q.lines[0].toString());
    c.setCurrentX(3900);
    c.print(q.lines[1].toString());
    c.setCurrentX(3900);
    // The third and fourth question lines share one printed line, joined by a space.
    c.print(q.lines[2].toString() + u' ' + q.lines[3].toString());
    const QStringView answers[3] = {q.answerA, q.answerB, q.answerC};
    at(c, 5500, 5800);
    // The answers are listed in the bank's order A, B, C, each behind its prefix.
    for (int i = 0; i < 3; ++i) {
        c.setCurrentX(5500);
        c.print(kAnswerPrefixes[i].toString() + answers[i].toString());
    }
    return true;
}

namespace {

// The overview's lesson columns, left of the line before the averages.
constexpr double kOverviewGridLeft = 3360;

// The title, the column numbers and the rows, on the screen or on paper.
void overviewRows(ui::Canvas& c, const QString& classTitle, const std::vector<StudentRecord>& rows, bool onPaper)
{
    // Each row prints the name, the grade cell of each topic, and then the average of that pupil's
    // grades. Only grades above zero count toward the average: for 7, 0 and 5 the sum is 12 and
    // the count is 2.
    c.setForeColor(colour(Palette::black));
    c.setFontSize(16);
    at(c, 500, 200);
    c.printOn(classTitle);
    c.setFontSize(10);
    for (int k = 1; k <= state::kQuizTopicCount; ++k) {
        at(c, 3350 + kOverviewColumnPitch * (k - 1), 250);
        c.printOn(platform::printedNumber(k));
    }
    int r = 0;
    for (const StudentRecord& pupil : rows) {
        ++r;
        at(c, kOverviewNameX, overviewRowY(r));
        c.setFontSize(kOverviewNamePoints);
        // The whole class is passed as classmates, so a shortened name cannot read as another
        // row's. Its room ends kNameMargin short of the first grid line.
        printName(c, pupil, overviewName,
            {kOverviewNamePoints, kOverviewSmallestNamePoints, kOverviewGridLeft - kNameMargin - kOverviewNameX}, false,
            rows);
        c.setFontSize(kOverviewGradePoints);
        int sum = 0;
        int count = 0;
        for (int k = 1; k <= state::kQuizTopicCount; ++k) {
            const int g = records::LessonResult::parse(pupil.lessonResult[k]).grade();
            const OverviewCell cell = gradeCell(k, g, onPaper);
            c.setCurrentX(cell.x);
            c.setForeColor(colour(cell.red ? Palette::lightRed : Palette::black));
            c.printOn(cell.text);
            c.setForeColor(colour(Palette::black));
            // A grade of zero or less shows in its cell but is left out of the average.
            if (g > 0) {
                sum += g;
                ++count;
            }
        }
        const OverviewCell average = averageCell(sum, count, onPaper);
        c.setCurrentX(average.x);
        c.setForeColor(colour(average.red ? Palette::lightRed : Palette::black));
        c.printOn(average.text);
        c.setForeColor(colour(Palette::black));
    }
}

constexpr double kAverageLine = 6660;
static_assert(kOverviewGridLeft + kOverviewColumnPitch * state::kQuizTopicCount == kAverageLine,
    "the class overview has room for eleven lesson columns before the averages: another quiz topic count needs a "
    "new overview layout");

// The grid lines: a wide line every third column and every fifth row.
void overviewGrid(ui::Canvas& c)
{
    // Column lines at j = 0, 3, 6 and 9 are two wide. Row lines run from i = 0 to kSlotsPerClass,
    // one more than there are slots, so every row is closed off.
    for (int j = 0; j < state::kQuizTopicCount; ++j) {
        const double x = kOverviewGridLeft + kOverviewColumnPitch * j;
        c.setDrawWidth(j % 3 == 0 ? 2 : 1);
        c.line(x, 150, x, 7130, colour(Palette::black));
    }
    for (int i = 0; i <= state::kSlotsPerClass; ++i) {
        const double y = kOverviewFirstRowY + kOverviewRowPitch * i;
        c.setDrawWidth(i % 5 == 0 ? 2 : 1);
        c.line(100, y, 7160, y, colour(Palette::black));
    }
    c.setDrawWidth(2);
    // The average column is set apart by its own wide line at 6660.
    c.line(kAverageLine, 150, kAverageLine, 7130, colour(Palette::black));
    c.setDrawWidth(1);
}

// The parameter hides the function colour, so the function is named through ui here.
void legend(ui::Canvas& c, Palette colour)
{
    c.setFontSize(10);
    c.setForeColor(ui::colour(colour));
    at(c, 7400, 230);
    for (int k = 1; k <= state::kQuizTopicCount; ++k) {
        c.setCurrentX(7400);
        c.print(kLegendLines[k].toString());
    }
    c.setForeColor(ui::colour(Palette::black));
}

} // namespace

void ShowClassOverview(ui::Canvas& c, const QString& classTitle, const std::vector<StudentRecord>& rows)
{
    // Rows are printed before the grid, so the lines are drawn over any text that touches them.
    overviewRows(c, classTitle, rows, false);
    overviewGrid(c);
    c.setDrawWidth(2);
    ui::outlineBox(c, 100, 150, 7160, 7130, Palette::black);
    c.setDrawWidth(1);
    ui::Draw3DRaised(c, 55, 105, 7205, 7160);
    ui::Draw3DSunken(c, 25, 75, 7235, 7190);
    ui::outlineBox(c, 40, 90, 7220, 7185, Palette::darkGrey);
    ui::Draw3DSunken(c, 7300, 75, 9530, 3060);
    ui::Draw3DRaised(c, 7330, 105, 9500, 3030);
    ui::outlineBox(c, 7315, 90, 9515, 3045, Palette::darkGrey);
    legend(c, Palette::blue);
    ui::Draw3DRaised(c, 7300, 3400, 9530, 5930);
    ui::Draw3DSunken(c, 7330, 3430, 9500, 5900);
    ui::outlineBox(c, 7315, 3415, 9515, 5915, Palette::darkGrey);
    c.setFontSize(10);
    c.setForeColor(colour(Palette::black));
    // The hint stands at the legend's x, so that "worden dan gewist." fits.
    at(c, 7400, 3500);
    bool first = true;
    // The hint groups are printed one after another, with 50 extra twips before every group but
    // the first.
    for (const auto& group : kHintGroups) {
        if (!first)
            c.setCurrentY(c.currentY() + 50);
        first = false;
        for (QStringView line : group) {
            c.setCurrentX(7400);
            c.print(line.toString());
        }
    }
}

void drawPrintedOverview(
    ui::Canvas& c, const QString& classTitle, const std::vector<StudentRecord>& rows, const QString& noticeLine)
{
    // Paper has no raised or sunken bevels: each frame becomes a plain black outline, and the
    // legend is printed in black.
    c.setFontName(QStringLiteral("Arial"));
    c.setFontBold(false);
    overviewRows(c, classTitle, rows, true);
    overviewGrid(c);
    c.setDrawWidth(2);
    ui::outlineBox(c, 100, 150, 7160, 7130, Palette::black);
    ui::outlineBox(c, 40, 90, 7220, 7185, Palette::black);
    c.setDrawWidth(1);
    ui::outlineBox(c, 7315, 90, 9515, 3045, Palette::black);
    legend(c, Palette::black);
    ui::outlineBox(c, 7315, 3415, 9515, 5915, Palette::black);
    c.setFontBold(true);
    c.setFontSize(12);
    at(c, 7570, 4300);
    c.print(kPrintHeaderLine1.toString());
    c.setFontSize(6);
    at(c, 7500, 4700);
    c.print(kPrintHeaderLine2.toString());
    c.setFontBold(false);
    c.setFontSize(10);
    c.setDrawWidth(2);
    // A double-framed footer holds the user's line followed by noticeLine.
    ui::outlineBox(c, 40, 7400, 9515, 7950, Palette::black);
    ui::outlineBox(c, 70, 7430, 9485, 7920, Palette::black);
    at(c, 400, 7550);
    c.print(kPrintUser.toString() + noticeLine);
    c.setDrawWidth(1);
}

} // namespace content
