/*
 * Builds the results views' names, positions and cell texts without drawing anything. The three
 * name forms share withoutTrailingBlanks and firstAndInfix and differ only in how much blank they
 * strip. Grid clicks are resolved in two steps: questionRowAt picks a row from y and lessonBandAt
 * picks a lesson from x, using the kBands table indexed by quiz topic. The overview's cells and
 * averages come back as OverviewCell values for the caller to print, and redoCellAt maps a click
 * back to a lesson and row.
 */
#include "content/results_model.h"

#include "content/results_texts.h"

#include "platform/number_text.h"

#include <cmath>

namespace content {

namespace {

// Strips only trailing blanks, so any leading blanks stay, unlike trimmed().
QString withoutTrailingBlanks(QString s)
{
    while (s.endsWith(u' '))
        s.chop(1);
    return s;
}

// The first name and, when there is one, a blank and the infix.
QString firstAndInfix(const state::StudentRecord& r)
{
    // An infix made only of blanks becomes empty here and is left out together with its blank.
    const QString infix = withoutTrailingBlanks(r.nameInfix);
    QString s = withoutTrailingBlanks(r.firstName);
    if (!infix.isEmpty())
        s += u' ' + infix;
    return s;
}

// Both edges are inclusive. Lesson 3's column starts at 2400 (gridColumnLeft), so its band starts
// at 2500. An x in a gap between bands, such as 1550, finds no lesson.
struct Band {
    double from;
    double to;
};
// Lessons 1 and 2 take their whole columns; from lesson 3 on a band starts
// 100 twips inside its column.
const state::ByTopic<Band> kBands = state::byTopic<Band>({{900, 1500}, {1650, 2250}, {2500, 3000}, {3250, 3750},
    {4000, 4500}, {4750, 5250}, {5500, 6000}, {6250, 6750}, {7000, 7500}, {7750, 8250}, {8500, 9000}});

// The tab columns of the header names, upper row (even lessons) and lower
// row (odd lessons).
const state::ByTopic<int> kHeaderTabs = state::byTopic<int>({11, 17, 25, 36, 44, 52, 58, 67, 75, 84, 92});

} // namespace

// First "Piet  ", infix "van", last " Dijk " gives "Piet van Dijk": the last name is trimmed on
// both sides here.
QString gridNameLine(const state::StudentRecord& r) { return firstAndInfix(r) + u' ' + r.lastName.trimmed(); }

QString overviewName(const state::StudentRecord& r)
{
    // The last name keeps its leading blanks, so " Dijk" shows as "Piet van  Dijk".
    return firstAndInfix(r) + u' ' + withoutTrailingBlanks(r.lastName);
}

QString pupilListRow(const state::StudentRecord& r)
{
    // Unlike firstAndInfix, this also trims leading blanks from the first name and the infix.
    QString row = r.firstName.trimmed();
    if (const QString infix = r.nameInfix.trimmed(); !infix.isEmpty())
        row += u' ' + infix;
    return row + u' ' + r.lastName.trimmed();
}

int gridHeaderTab(int k) { return kHeaderTabs[k]; }
// Columns are 750 twips apart: lesson 1 starts at 900 and lesson 11 at 8400.
double gridColumnLeft(int k) { return 900 + 750.0 * (k - 1); }
double gridLettersX(int k) { return gridColumnLeft(k) + 200; }
double gridGradeX(int k) { return gridColumnLeft(k) + 50; }

bool inDetailWindow(double x, double y) { return x > 500 && x < 9000 && y >= 1350 && y <= 4350; }

int questionRowAt(double y)
{
    // Row 1 includes both of its borders. Every later row excludes its upper border, so 1650 falls
    // in row 1 and 2000 in row 3 (1950 < 2000 <= 2250). Inside the window, y always maps to a row
    // from 1 to 10.
    if (y >= 1350 && y <= 1650)
        return 1;
    for (int n = 2; n <= state::kQuestionsPerQuiz; ++n)
        if (y > 1050 + 300.0 * n && y <= 1350 + 300.0 * n)
            return n;
    return 0;
}

state::QuizTopic lessonBandAt(double x)
{
    // The bands do not overlap, so at most one lesson can match.
    for (const state::QuizTopic k : state::allQuizTopics())
        if (x >= kBands[k].from && x <= kBands[k].to)
            return k;
    return state::QuizTopic::None;
}

double overviewRowY(int r) { return kOverviewFirstRowY + kOverviewRowPitch * (r - 1); }
double overviewCellX(int k) { return kOverviewColumnX + kOverviewColumnPitch * (k - 1); }

// A one-digit grade is padded with a blank and moved kNarrowShift to the right. For example,
// lesson 2 with grade 5 gives "5 " at 3670 + 90 = 3760, in red because it is below 6.
OverviewCell gradeCell(int k, int grade, bool onPaper)
{
    const double x = overviewCellX(k);
    if (grade == 0)
        return {onPaper ? QStringLiteral("  ") : QStringLiteral(" -"), x, false};
    QString text = QString::number(grade);
    if (text.size() < 2)
        text += u' ';
    return {text, grade == 10 ? x : x + kNarrowShift, grade < 6};
}

// Red is tested on the unrounded quotient, so 11/2 = 5.5 is not red.
OverviewCell averageCell(int sum, int count, bool onPaper)
{
    if (count == 0)
        return {onPaper ? QStringLiteral("   ") : QStringLiteral("  -"), kOverviewAverageX, false};
    const double a = double(sum) / double(count);
    const bool red = a < 5.5;
    if (a == 10.0)
        return {platform::formatNumber(a, QStringLiteral("00.0")), kOverviewAverageX, red};
    return {platform::formatNumber(a, QStringLiteral("0.0")), kOverviewAverageX + kNarrowShift, red};
}

RedoCell redoCellAt(double x, double y)
{
    // Columns are measured from 3075, so lesson 1 covers x 3375 to below 3675. Rows are measured
    // from 600 - 210 + 15 = 405. For example, x 3400, y 700 gives c = trunc(325/300) = 1 and r =
    // trunc(295/210) = 1. A click left of or above the first cell truncates to 0 or less and is
    // rejected.
    const double c = std::trunc((x - 3075) / kOverviewColumnPitch);
    const double r = std::trunc((y - (kOverviewFirstRowY - kOverviewRowPitch + 15)) / kOverviewRowPitch);
    if (c > 0 && c < state::kQuizTopicCount + 1 && r > 0 && r < state::kSlotsPerClass + 1)
        return {state::quizTopicAt(int(c)), int(r)};
    return {};
}

// The text is "Mag " and the name, then the lesson line, then an empty line (two breaks), then the
// two wipe lines.
QString redoQuestion(const state::StudentRecord& r, state::QuizTopic lesson, const QString& lineBreak)
{
    // The names as the pupil list writes them: one blank between them, none
    // for an infix that is not there.
    return kRedoMay.toString() + pupilListRow(r) + lineBreak + kRedoLessonLines[lesson].toString() + lineBreak + lineBreak
        + kRedoIfYes.toString() + lineBreak + kRedoWiped.toString();
}

} // namespace content
