// The results views drawn on a plain canvas: the grid's columns and their
// wipe, the pupil's own table, the question detail, the class overview and
// the printed page, checked by their draw logs and pixels.
#include "content/results_drawing.h"
#include "content/results_model.h"
#include "content/results_texts.h"

#include "content/question_bank.h"
#include "platform/number_text.h"
#include "ui/canvas.h"
#include "ui/palette.h"

#include "support/grid_rows.h"

#include <gtest/gtest.h>

#include <vector>

using namespace content;
using ui::colour;
using ui::DrawRecord;
using ui::Palette;

namespace {

// Builds a pupil record from the three name parts and sets every topic's lesson field to an empty
// string, so a lesson not listed reads as not done. Each listed field is Latin-1 text: ten answer
// letters, a space, then the grade.
state::StudentRecord pupilWith(const QString& first, const QString& infix, const QString& last,
    std::initializer_list<std::pair<int, const char*>> lessons = {})
{
    state::StudentRecord r;
    r.setFirstName(first);
    r.setNameInfix(infix);
    r.setLastName(last);
    for (int k = 1; k <= state::kQuizTopicCount; ++k)
        r.setLessonResult(k, QString());
    for (auto [k, field] : lessons)
        r.setLessonResult(k, QString::fromLatin1(field));
    return r;
}

// Matches x exactly, not within a tolerance, so a letter drawn even a fraction off its column's x
// is left out. Records keep their draw order.
std::vector<DrawRecord> textsAtX(const std::vector<DrawRecord>& log, double x)
{
    std::vector<DrawRecord> out;
    for (const DrawRecord& r : log)
        if (r.kind == DrawRecord::Text && r.x1 == x)
            out.push_back(r);
    return out;
}

// Returns the first match in draw order. The pointer points into the log, so clearing or growing
// the log leaves it dangling.
const DrawRecord* findText(const std::vector<DrawRecord>& log, const QString& text)
{
    for (const DrawRecord& r : log)
        if (r.kind == DrawRecord::Text && r.text == text)
            return &r;
    return nullptr;
}

// Empty texts do not count, so a drawn blank string adds nothing. The bool adds 0 or 1.
int countTexts(const std::vector<DrawRecord>& log)
{
    int n = 0;
    for (const DrawRecord& r : log)
        n += r.kind == DrawRecord::Text && !r.text.isEmpty();
    return n;
}

// The answers of one column as printed: letters, their inks and their y.
void expectColumn(
    const std::vector<DrawRecord>& log, int lesson, const QString& letters, const QString& wrong, int grade)
{
    // Exactly ten letters are expected, one per question. In the wrong pattern an 'x' marks a
    // letter that must be light red, and any other character one that must be black.
    const std::vector<DrawRecord> column = textsAtX(log, gridLettersX(lesson));
    ASSERT_EQ(column.size(), 10u);
    for (int n = 0; n < 10; ++n) {
        SCOPED_TRACE(n + 1);
        EXPECT_EQ(column[n].text, letters.mid(n, 1));
        EXPECT_EQ(column[n].colour, wrong.at(n) == u'x' ? colour(Palette::lightRed) : colour(Palette::black));
        EXPECT_EQ(column[n].fontSize, 12);
        if (n > 0)
            EXPECT_DOUBLE_EQ(column[n].y1 - column[n - 1].y1, column[1].y1 - column[0].y1);
    }
    EXPECT_EQ(column[0].y1, 1350);
    EXPECT_LT(column[9].y1 + 200, 4400); // the last letter inside its column
    // The grade stands alone at its own x above the letters, written as printedNumber gives it.
    const std::vector<DrawRecord> grades = textsAtX(log, gridGradeX(lesson));
    ASSERT_EQ(grades.size(), 1u);
    EXPECT_EQ(grades[0].text, platform::printedNumber(grade));
    EXPECT_EQ(grades[0].y1, 1050);
    EXPECT_EQ(grades[0].colour, colour(Palette::black));
}

} // namespace

TEST(ResultsGrid, AColumnShowsCapitalsWithTheWrongOnesInLightRed)
{
    ui::Canvas c;
    const state::StudentRecord r = pupilWith("Jan", "", "Dijk", {{1, "AbCaBCcbAA 6"}, {10, "AAAAAAAAAA 10"}});
    ShowStudentGrid(c, r);
    // The log is attached only after ShowStudentGrid, so it holds the fill's records alone.
    std::vector<DrawRecord> log;
    c.setDrawLog(&log);
    FillStudentGrid(c, r);
    c.setDrawLog(nullptr);
    // In "AbCaBCcbAA 6" the lower-case b, a, c, b at questions 2, 4, 7 and 8 are the wrong
    // answers. They print as capitals in light red, which gives "-x-x--xx--", and 6 after the
    // space is the grade.
    expectColumn(log, 1, QStringLiteral("ABCABCCBAA"), QStringLiteral("-x-x--xx--"), 6);
    expectColumn(log, 10, QStringLiteral("AAAAAAAAAA"), QStringLiteral("----------"), 10);
    // The lessons not done stay empty.
    for (int k : {2, 3, 4, 5, 6, 7, 8, 9, 11})
        EXPECT_TRUE(textsAtX(log, gridLettersX(k)).empty()) << k;
    // The fill leaves the canvas at font size 8.25.
    EXPECT_EQ(c.fontSize(), 8.25);
}

TEST(ResultsGrid, SteppingToAPupilWithoutALessonLeavesItsColumnEmpty)
{
    ui::Canvas c;
    const state::StudentRecord first = pupilWith("Ans", "", "Berg", {{4, "ABCABCABCA 10"}, {5, "abcabcabca 1"}});
    const state::StudentRecord second = pupilWith("Bob", "de", "Vries", {{5, "ABCABCABCA 10"}});
    ShowStudentGrid(c, first);
    FillStudentGrid(c, first);
    // Samples the area between column 4's edges every 15 units and fails on the first pixel that
    // is not yellow.
    auto columnFourPlain = [&c] {
        for (double y = 1000; y < 4400; y += 15)
            for (double x = 3150; x < 3750; x += 15)
                if (c.pixel(ui::px(x), ui::px(y)) != colour(Palette::yellow))
                    return false;
        return true;
    };
    // This first check proves the sampling can see letters, so the later all-yellow result shows
    // that the wipe worked.
    EXPECT_FALSE(columnFourPlain()); // the letters of lesson 4 are there
    replaceNameLine(c, second);
    FillStudentGrid(c, second);
    // Column 4 (yellow) holds its colour everywhere between its edges.
    EXPECT_TRUE(columnFourPlain());
    // The name box shows the new name only.
    std::vector<DrawRecord> log;
    // Only this second name-line call is logged, so the found text comes from it alone.
    c.setDrawLog(&log);
    replaceNameLine(c, second);
    c.setDrawLog(nullptr);
    ASSERT_NE(findText(log, QStringLiteral("Bob de Vries")), nullptr);
    EXPECT_EQ(findText(log, QStringLiteral("Bob de Vries"))->x1, 230);
    EXPECT_EQ(findText(log, QStringLiteral("Bob de Vries"))->y1, 4800);
}

// On a large screen the canvas keeps images at the device's size: the wipe
// leaves no trace of the letters' finer pixels there either.
TEST(ResultsGrid, TheWipeLeavesNoTraceOnALargeScreen)
{
    ui::Canvas c;
    c.setDeviceScale(2);
    const state::StudentRecord first = pupilWith("Ans", "", "Berg", {{4, "ABCABCABCA 10"}});
    const state::StudentRecord second = pupilWith("Bob", "", "Vos");
    ShowStudentGrid(c, first);
    FillStudentGrid(c, first);
    replaceNameLine(c, second);
    FillStudentGrid(c, second);
    const QImage& device = c.deviceDisplay();
    // At device scale 2 the device image is twice the canvas width in pixels.
    ASSERT_EQ(device.width(), 2 * c.widthPx());
    // Converts twips to device pixels. The 7.5 step is half the 15 used in the plain-screen test,
    // so finer leftovers are caught too.
    const double toDevice = 2.0 / ui::kTwipsPerPixel;
    for (double y = 1020; y < 4380; y += 7.5)
        for (double x = 3170; x < 3730; x += 7.5)
            ASSERT_EQ(device.pixelColor(int(x * toDevice), int(y * toDevice)), colour(Palette::yellow))
                << x << ", " << y;
}

TEST(ResultsGrid, HeadersAndRowLabelsStandInTheirBoxesAndRows)
{
    ui::Canvas c;
    std::vector<DrawRecord> log;
    c.setDrawLog(&log);
    ShowStudentGrid(c, pupilWith("Jan", "", "Dijk"));
    // Set after drawing so that textWidth below measures each header at size 8.
    c.setFontSize(8);
    for (int k = 1; k <= state::kQuizTopicCount; ++k) {
        SCOPED_TRACE(k);
        const DrawRecord* t = findText(log, kGridHeaders[k].toString());
        ASSERT_NE(t, nullptr);
        // Boxes are 1200 wide at a 750 pitch, so neighbours overlap. Odd lessons use the lower
        // band and even lessons the upper one. Example: lesson 3 spans x 2100 to 3300, y 530 to
        // 950.
        const double boxLeft = 600 + 750.0 * (k - 1);
        const double boxTop = k % 2 == 1 ? 530 : 70;
        const double boxBottom = k % 2 == 1 ? 950 : 485;
        EXPECT_GE(t->x1, boxLeft);
        EXPECT_LE(t->x1 + c.textWidth(t->text), boxLeft + 1200);
        EXPECT_GE(t->y1, boxTop);
        EXPECT_LT(t->y1, boxBottom);
    }
    const DrawRecord* grade = findText(log, kGradeLabel.toString());
    ASSERT_NE(grade, nullptr);
    EXPECT_EQ(grade->colour, colour(Palette::white));
    // The grade label may sit up to 60 either side of 1095.
    EXPECT_NEAR(grade->y1, 1095, 60);
    for (int n = 1; n <= 10; ++n) {
        SCOPED_TRACE(n);
        const DrawRecord* label = findText(log, kQuestionLabels[n - 1].toString());
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->colour, colour(Palette::yellow));
        // Each label lies within its answer row.
        EXPECT_GE(label->y1 + 100, 1350 + 300.0 * (n - 1));
        EXPECT_LT(label->y1, 1350 + 300.0 * n);
    }
}

TEST(ResultsTable, ThePupilsOwnTableInLightCyan)
{
    ui::Canvas c;
    std::vector<DrawRecord> log;
    c.setDrawLog(&log);
    DrawResultsTable(c, pupilWith("Jan", "", "Dijk", {{1, "AbCaBBcAAc 6"}}));
    c.setDrawLog(nullptr);
    // In "AbCaBBcAAc" the wrong answers are at questions 2, 4, 7 and 10.
    expectColumn(log, 1, QStringLiteral("ABCABBCAAC"), QStringLiteral("-x-x--x--x"), 6);
    EXPECT_EQ(c.backColor(), colour(Palette::lightGrey));
    EXPECT_EQ(c.pixel(ui::px(2000), ui::px(3000)), colour(Palette::lightCyan)); // lesson 2's column
    EXPECT_EQ(c.pixel(ui::px(1450), ui::px(3000)), colour(Palette::white)); // lesson 1's column
    EXPECT_EQ(c.pixel(ui::px(5000), ui::px(6000)), colour(Palette::lightGrey)); // the empty panel
    EXPECT_EQ(c.pixel(ui::px(500), ui::px(7000)), colour(Palette::lightGrey)); // the grey screen
    // In this table the question labels are light cyan, not yellow as in the grid.
    EXPECT_EQ(findText(log, QStringLiteral("Vraag 1"))->colour, colour(Palette::lightCyan));
    EXPECT_NE(findText(log, QStringLiteral("Jan Dijk")), nullptr);
    // The table leaves the font size, ink and line width shown here.
    EXPECT_EQ(c.fontSize(), 8.25);
    EXPECT_EQ(c.foreColor(), colour(Palette::black));
    EXPECT_EQ(c.drawWidth(), 1);
}

TEST(QuestionDetail, ShowsTheQuestionBehindAnAnswer)
{
    ui::Canvas c;
    std::vector<DrawRecord> log;
    c.setDrawLog(&log);
    // A click at x 4100, y 2000 falls in lesson band 5 and question row 3, as the model test's hit
    // cases show, so the question shown is topic 5, number 3.
    ASSERT_TRUE(ShowQuestionDetail(c, 4100, 2000));
    const content::QuizQuestion q = content::fetchQuestion(5, 3);
    const DrawRecord* word = findText(log, QStringLiteral("Boren."));
    ASSERT_NE(word, nullptr);
    EXPECT_EQ(word->colour, colour(Palette::blue));
    EXPECT_EQ(word->x1, 7000);
    // The number text has two spaces before the digit and one trailing space, and must match
    // exactly.
    const DrawRecord* number = findText(log, QStringLiteral("Vraag  3 "));
    ASSERT_NE(number, nullptr);
    EXPECT_EQ(number->x1, 3900);
    EXPECT_EQ(number->y1, 4800);
    const DrawRecord* first = findText(log, q.lines[0].toString());
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->y1, 5100);
    // Each answer is drawn as "a. ", "b. " or "c. " followed by its text. Answer a stands at x
    // 5500, y 5800.
    const DrawRecord* a = findText(log, QStringLiteral("a. ") + q.answerA.toString());
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->x1, 5500);
    EXPECT_EQ(a->y1, 5800);
    EXPECT_NE(findText(log, QStringLiteral("b. ") + q.answerB.toString()), nullptr);
    EXPECT_NE(findText(log, QStringLiteral("c. ") + q.answerC.toString()), nullptr);

    // A question of four lines shows its third and fourth on one line.
    bool seenFourLines = false;
    // Searches every topic and question for the first one with a fourth line and stops both loops
    // once one is found. The click lands at its letters' x, 100 below its row's top.
    for (int topic = 1; topic <= 11 && !seenFourLines; ++topic)
        for (int n = 1; n <= 10 && !seenFourLines; ++n) {
            const content::QuizQuestion four = content::fetchQuestion(topic, n);
            if (four.lines[3].isEmpty())
                continue;
            seenFourLines = true;
            log.clear();
            ASSERT_TRUE(ShowQuestionDetail(c, gridLettersX(topic), 1350 + 300.0 * (n - 1) + 100));
            EXPECT_NE(findText(log, four.lines[2].toString() + u' ' + four.lines[3].toString()), nullptr);
        }
    // Fails if the bank has no four-line question, so the join check above cannot silently go
    // unrun.
    EXPECT_TRUE(seenFourLines);
}

TEST(QuestionDetail, ClicksBesideTheBandsEmptyThePanelAndOutsideChangeNothing)
{
    struct Case {
        double x, y;
        bool accepted;
    } cases[] = {{2450, 2000, true}, {1600, 2000, true}, {700, 2000, true}, {500, 2000, false}, {9000, 2000, false},
        {4100, 1349, false}, {4100, 4351, false}};
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << k.x << ", " << k.y);
        // A fresh canvas and log for each case keep one case's records out of the next.
        ui::Canvas c;
        std::vector<DrawRecord> log;
        c.setDrawLog(&log);
        EXPECT_EQ(ShowQuestionDetail(c, k.x, k.y), k.accepted);
        EXPECT_EQ(countTexts(log), 0);
        EXPECT_EQ(log.size(), k.accepted ? 1u : 0u); // the grey panel only
    }
}

namespace {

// Gives n pupils "P1 Vos" to "Pn Vos", each with grade 7 in lesson 1 and grade 8 in lesson 2, so
// every row averages 7.5.
std::vector<state::StudentRecord> classOf(int n)
{
    std::vector<state::StudentRecord> rows;
    for (int i = 1; i <= n; ++i)
        rows.push_back(pupilWith(QStringLiteral("P%1").arg(i), "", "Vos", {{1, "ABCABCAbca 7"}, {2, "abABCABCAB 8"}}));
    return rows;
}

// Keeps only horizontal lines that run the grid's full width, from x 100 to 7160.
std::vector<DrawRecord> horizontalGridLines(const std::vector<DrawRecord>& log)
{
    std::vector<DrawRecord> out;
    for (const DrawRecord& r : log)
        if (r.kind == DrawRecord::Line && r.x1 == 100 && r.x2 == 7160 && r.y1 == r.y2)
            out.push_back(r);
    return out;
}

} // namespace

TEST(ClassOverview, AnEmptyClassShowsTheFrameLegendAndHint)
{
    ui::Canvas c;
    std::vector<DrawRecord> log;
    c.setDrawLog(&log);
    ShowClassOverview(c, QStringLiteral("3B"), {});
    EXPECT_NE(findText(log, QStringLiteral("3B")), nullptr);
    for (int k = 1; k <= state::kQuizTopicCount; ++k) {
        const DrawRecord* number = findText(log, platform::printedNumber(k));
        ASSERT_NE(number, nullptr) << k;
        // Topic numbers stand on a 300 pitch from x 3350, so topic 11 is at 6350.
        EXPECT_EQ(number->x1, 3350 + 300.0 * (k - 1));
        EXPECT_EQ(findText(log, kLegendLines[k].toString())->colour, colour(Palette::blue));
    }
    EXPECT_NE(findText(log, QStringLiteral("U kunt de leerling")), nullptr);
    // With no rows, no dash cells are drawn.
    EXPECT_EQ(findText(log, QStringLiteral(" -")), nullptr);
    const std::vector<DrawRecord> lines = horizontalGridLines(log);
    // The 31 lines run from y 600 to 600 + 210·30 = 6900. Every fifth one is 2 wide, for example i
    // = 5 at y 1650.
    ASSERT_EQ(lines.size(), 31u);
    for (int i = 0; i <= 30; ++i) {
        EXPECT_EQ(lines[i].y1, 600 + 210.0 * i);
        EXPECT_EQ(lines[i].width, i % 5 == 0 ? 2 : 1);
    }
}

TEST(ClassOverview, RowsOfAFullClassStayInsideTheGrid)
{
    ui::Canvas c;
    std::vector<DrawRecord> log;
    c.setDrawLog(&log);
    std::vector<state::StudentRecord> rows = classOf(30);
    // The third row becomes a pupil with no lessons.
    rows[2] = pupilWith("Cas", "van", "Eng");
    ShowClassOverview(c, QStringLiteral("3B"), rows);
    for (int r = 1; r <= 30; ++r) {
        SCOPED_TRACE(r);
        const DrawRecord* name
            = findText(log, r == 3 ? QStringLiteral("Cas van Eng") : QStringLiteral("P%1 Vos").arg(r));
        ASSERT_NE(name, nullptr);
        EXPECT_EQ(name->x1, 200);
        // Row 30's name stands at 600 + 210·29 = 6690, one pitch above the grid's bottom line at
        // 6900.
        EXPECT_EQ(name->y1, 600 + 210.0 * (r - 1));
        EXPECT_LT(name->y1, 6900);
    }
    // A pupil without lessons: " -" in the eleven cells, "  -" as average.
    int dashes = 0;
    // y 1020 is row 3. A " -" adds 1 and a "  -" adds 100, so 111 means eleven cell dashes and one
    // average dash.
    for (const DrawRecord& t : log)
        if (t.kind == DrawRecord::Text && t.y1 == 1020)
            dashes += t.text == " -" ? 1 : t.text == "  -" ? 100 : 0;
    EXPECT_EQ(dashes, 111);
    // Grades 7 and 8 give 7.5, black a digit right of the average column.
    const DrawRecord* average = nullptr;
    // Only row 1 (y 600) is searched at the average column's shifted x.
    for (const DrawRecord& t : log)
        if (t.kind == DrawRecord::Text && t.y1 == 600 && t.x1 == kOverviewAverageX + kNarrowShift)
            average = &t;
    ASSERT_NE(average, nullptr);
    EXPECT_EQ(average->text, platform::formatNumber(7.5, QStringLiteral("0.0")));
    EXPECT_EQ(average->colour, colour(Palette::black));
}

// Every name and grade of a full class stands between its row lines, a
// pixel row clear of each, at every zoom of the stage: the 10-point face
// stood on one line ("Jesse van der Meulen" on the wide line under every
// fifth row) and its descenders touched the next ("Kuipers"). The pupil's
// own grid the same.
TEST(ClassOverview, EveryRowsTextStandsBetweenItsLines)
{
    std::vector<state::StudentRecord> rows = classOf(30);
    // Indices 4, 9 and so on are rows 5, 10 and so on, whose bottom lines are the wide ones. The
    // field "ABCABCAbca10" has no space before its grade 10.
    for (int r : {4, 9, 14, 19, 24, 29})
        rows[size_t(r)] = pupilWith("Jesse", "van der", "Meulen", {{1, "ABCABCAbca10"}, {11, "ABCABCAbca 4"}});
    for (int r : {0, 5, 10, 15, 20, 25})
        rows[size_t(r)] = pupilWith("Gijs", "", "Kuipers", {{3, "ABCABCAbca 9"}});
    // Both views are checked at each zoom. The pupil's own grid uses the row-5 pupil with the long
    // name.
    for (double zoom : {1.0, 1.6, 2.25}) {
        SCOPED_TRACE(testing::Message() << "zoom " << zoom);
        grid_rows::expectDrawnTextsBetweenRowLines(
            zoom, [&](ui::Canvas& c) { ShowClassOverview(c, QStringLiteral("3B"), rows); });
        grid_rows::expectDrawnTextsBetweenRowLines(zoom, [&](ui::Canvas& c) {
            ShowStudentGrid(c, rows[4]);
            FillStudentGrid(c, rows[4]);
        });
    }
}

TEST(PrintedOverview, AnEmptyClassAndAFullOne)
{
    for (int n : {0, 30}) {
        SCOPED_TRACE(n);
        // Both cases draw on a fixed 640 by 534 canvas.
        ui::Canvas c(640, 534);
        std::vector<DrawRecord> log;
        c.setDrawLog(&log);
        std::vector<state::StudentRecord> rows = classOf(n);
        if (n > 0)
            rows[4] = pupilWith("Leeg", "", "Vos");
        drawPrintedOverview(c, QStringLiteral("3B"), rows, QStringLiteral("Licentie: school"));
        EXPECT_EQ(c.fontName(), "Arial");
        EXPECT_EQ(findText(log, QStringLiteral(" -")), nullptr);
        EXPECT_EQ(findText(log, QStringLiteral("  -")), nullptr);
        for (int k = 1; k <= state::kQuizTopicCount; ++k)
            EXPECT_EQ(findText(log, kLegendLines[k].toString())->colour, colour(Palette::black)) << k;
        EXPECT_NE(findText(log, QStringLiteral("Korvanex")), nullptr);
        // The given licence text is printed after "Gebruiker: " at x 400, y 7550.
        const DrawRecord* footer = findText(log, QStringLiteral("Gebruiker: Licentie: school"));
        ASSERT_NE(footer, nullptr);
        EXPECT_EQ(footer->x1, 400);
        EXPECT_EQ(footer->y1, 7550);
        EXPECT_EQ(findText(log, QStringLiteral("U kunt de leerling")), nullptr);
        // Outlines a to e and the footer's two boxes, no bevelled frames.
        std::vector<std::array<double, 4>> boxes;
        for (const DrawRecord& r : log)
            if (r.kind == DrawRecord::Box)
                boxes.push_back({r.x1, r.y1, r.x2, r.y2});
        const std::vector<std::array<double, 4>> expected = {{100, 150, 7160, 7130}, {40, 90, 7220, 7185},
            {7315, 90, 9515, 3045}, {7315, 3415, 9515, 5915}, {40, 7400, 9515, 7950}, {70, 7430, 9485, 7920}};
        // The comparison covers order as well as coordinates, and the same six boxes are expected
        // for an empty class and a full one.
        EXPECT_EQ(boxes, expected);
        int names = 0;
        for (const DrawRecord& r : log)
            names += r.kind == DrawRecord::Text && r.x1 == 200;
        EXPECT_EQ(names, n);
        if (n > 0) {
            // The pupil without lessons: blank cells and a blank average.
            int blanks = 0;
            // y 1440 is row 5. "  " weighs 1 and "   " weighs 100, so 111 means eleven blank cells
            // and one blank average.
            for (const DrawRecord& t : log)
                if (t.kind == DrawRecord::Text && t.y1 == 600 + 210.0 * 4)
                    blanks += t.text == "  " ? 1 : t.text == "   " ? 100 : 0;
            EXPECT_EQ(blanks, 111);
        }
    }
}
