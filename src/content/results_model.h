#pragma once
// What the results views compute without a screen: which lessons a pupil has
// done and with which grade, the name lines, where a click falls in the grid
// or the overview, the overview's cells and averages, and the redo question.
#include "state/student_record.h"

#include <QString>

namespace content {

// --- names ---------------------------------------------------------------

// Under the grid: "first infix last", the infix and its blank left out when
// there is none, the last name trimmed on both sides.
QString gridNameLine(const state::StudentRecord& r);
// In the overview rows: the same, but the last name loses only its trailing
// blanks.
QString overviewName(const state::StudentRecord& r);
// A row of the pupil lists (the teacher's and the login's): first name,
// infix and last name, each trimmed, the infix and its blank left out when
// there is none. The infix must show: "Piet van Dijk" and "Piet Dijk" in one
// class are two pupils.
QString pupilListRow(const state::StudentRecord& r);

// The name line under the grid, in 12 points down to 8, from x 230 to a
// pixel inside the grey box that wipes it before the next pupil's
// (replaceNameLine), so nothing of a longer name is left beside a shorter.
inline constexpr double kGridNameX = 230;
inline constexpr double kGridNameWipeRight = 3500;

// --- the pupil grid ------------------------------------------------------

// The tab column of lesson k's header name (1 to 11): the even lessons'
// names stand in the upper row, the odd ones' in the lower row.
int gridHeaderTab(int k);
// Left edge of lesson k's column (1 to 11), where its letters and its grade
// stand.
double gridColumnLeft(int k);
double gridLettersX(int k);
double gridGradeX(int k);
inline constexpr double kGridGradeY = 1050;
inline constexpr double kGridFirstAnswerY = 1350;
inline constexpr double kGridAnswerPitch = 300;

// The question detail's window: 500 < x < 9000 and 1350 <= y <= 4350.
bool inDetailWindow(double x, double y);
// The question row (1 to 10) of a y inside the window; a border belongs to
// the row above it.
int questionRowAt(double y);
// The lesson (its quiz topic) whose band holds x, None when none does.
state::QuizTopic lessonBandAt(double x);

// --- the class overview --------------------------------------------------

inline constexpr double kOverviewFirstRowY = 600;
inline constexpr double kOverviewRowPitch = 210;
inline constexpr double kOverviewColumnX = 3370; // text of lesson 1's cell
inline constexpr double kOverviewColumnPitch = 300;
inline constexpr double kOverviewAverageX = 6700;
// A grade below 10 (and an average below 10) stands one digit of the
// grades' face further right, under the last digit of a 10.
inline constexpr double kNarrowShift = 90;
// The rows' text: the 10-point face fills a row of 210 twips (14 pixels)
// with its capitals and descenders, standing on one row line and touching
// the next. A name (capitals to descenders) in the 7-point face and a grade
// (digits only) in the 8-point face each stand between the two lines, a
// row clear of each, also where the line is two pixels wide.
inline constexpr double kOverviewNamePoints = 7;
inline constexpr double kOverviewGradePoints = 8;
// A name stands from x 200 to two pixels before the line of the first lesson
// column, in 7 points down to 6.
inline constexpr double kOverviewNameX = 200;
inline constexpr double kOverviewSmallestNamePoints = 6;

// Top of row r (1 to 30).
double overviewRowY(int r);
// Text x of lesson k's cell.
double overviewCellX(int k);

// What a cell of the overview shows and where.
struct OverviewCell {
    QString text;
    double x = 0;
    bool red = false;
};
// Lesson k's cell for grade g; a lesson not done (g 0) shows " -" on the
// screen and blanks on paper.
OverviewCell gradeCell(int k, int grade, bool onPaper);
// The average of the done grades: light red below 5.5 on the exact quotient;
// "10,0" at x 6700 for 10, "7,3" 130 further otherwise; no lesson done gives
// "  -" on the screen and blanks on paper.
OverviewCell averageCell(int sum, int count, bool onPaper);

// The grade cell under a click in the overview: lesson 1 to 11 and row 1 to
// 30, or 0 for both when the click is not on a grade cell.
struct RedoCell {
    state::QuizTopic lesson = state::QuizTopic::None;
    int row = 0;
    explicit operator bool() const { return lesson != state::QuizTopic::None; }
};
RedoCell redoCellAt(double x, double y);

// The redo question for lesson c of pupil r, lines joined by lineBreak.
QString redoQuestion(const state::StudentRecord& r, state::QuizTopic lesson, const QString& lineBreak);

} // namespace content
