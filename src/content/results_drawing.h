#pragma once
// The results views as drawings on a canvas in twips: the pupil grid (the
// teacher's, with yellow columns, and the pupil's own table, with light cyan
// ones), the question behind a clicked answer, and the class overview on the
// screen and on paper. The callers read the records; nothing here reads the
// student file.
#include "content/pupil_name.h"
#include "state/student_record.h"

#include <QString>

#include <vector>

namespace ui {
class Canvas;
}

namespace content {

// Palette numbers of the grid's even columns: yellow on the teacher's
// screen, light cyan on the pupil's own table.
inline constexpr int kTeacherShade = 14;
inline constexpr int kPupilShade = 11;

// The panel, the eleven columns with their headers, the row labels and the
// raised name frame. Leaves the position at (230, 4800), 12 points, black.
void drawGridFrame(ui::Canvas& c, int shade);
// The name line at (230, 4800), 12 points, black; where it is shortened, it
// reads as none of the other names of `classmates`, the pupil's class.
void printNameLine(ui::Canvas& c, const state::StudentRecord& r, Classmates classmates = {});
// The grey box over the old name, then the new name line.
void replaceNameLine(ui::Canvas& c, const state::StudentRecord& r, Classmates classmates = {});
// The sunken frame and the empty grey panel of the question detail.
void drawDetailPanel(ui::Canvas& c);
// Wipes the columns and writes each done lesson's answers and grade.
void FillStudentGrid(ui::Canvas& c, const state::StudentRecord& r, int shade = kTeacherShade);
// The whole teacher's grid of one pupil of `classmates` but its contents.
void ShowStudentGrid(ui::Canvas& c, const state::StudentRecord& r, Classmates classmates = {});

// The pupil's own results table ("Behaalde Cijfers"): the grey screen, the
// grid in light cyan and white, the name (told apart from `classmates`),
// the empty panel and the results.
void DrawResultsTable(ui::Canvas& c, const state::StudentRecord& r, Classmates classmates = {});

// The question behind the answer at (x, y) in the grid's detail panel.
// False when the click lies outside the grid's answers (nothing drawn).
bool ShowQuestionDetail(ui::Canvas& c, double x, double y);

// The class overview: the title, the column numbers, a row per pupil, the
// grid, the frames, the legend and the redo hint. A name that is shortened
// reads as no other name of the rows.
void ShowClassOverview(ui::Canvas& c, const QString& classTitle, const std::vector<state::StudentRecord>& rows);

// The page of the printout, 9600 twips wide from x 0: the same rows in
// Arial with blank cells, outlines instead of frames, the legend in black,
// the header lines and the footer with `noticeLine`.
void drawPrintedOverview(
    ui::Canvas& c, const QString& classTitle, const std::vector<state::StudentRecord>& rows, const QString& noticeLine);
inline constexpr double kPrintedPageWidth = 9600;
inline constexpr double kPrintedPageHeight = 8000;

} // namespace content
