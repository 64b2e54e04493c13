#pragma once
// The reference tables screen's texts: its captions as it is first made,
// the headings, legend and column headers of the two table pages and the
// help of its four pages.
#include "state/keys.h"

#include <QString>
#include <QStringView>

#include <array>
#include <span>

namespace tables::texts {

inline constexpr QStringView kMetric = u"Metrisch";
inline constexpr QStringView kMetricFine = u"Metrisch Fijn";
inline constexpr QStringView kUncCoarse = u"Unieschroefdraad Grof";
inline constexpr QStringView kUnfFine = u"Unieschroefdraad Fijn";

// The tap-drill page: its heading, and the column header over the chosen
// table's rows, whose three words the designation, the pitch (or the
// threads per inch) and the drill stand under.
extern const QStringView kTapDrillHeading;
QStringView tapDrillHeader(int chosenTable);
// The header up to the word that column 1 (pitch) or 2 (drill) stands under.
QStringView tapDrillHeaderUpTo(int chosenTable, int column);

// The dimension page: the title and the legend lines per chosen table.
QStringView dimensionTitle(int chosenTable); // empty outside 0 to 3
std::array<QStringView, 4> dimensionLegend(int chosenTable);

// A piece of a column header at its print column (0: where the line starts).
struct HeaderPiece {
    QStringView text;
    int column;
};
std::span<const HeaderPiece> dimensionHeader(int chosenTable);

// The help lines of a page of the screen (the tap-drill tables, the thread
// tables, the fit calculator, the preferred fits), a TAB written as '\t';
// no lines for another chapter.
std::span<const QStringView> helpLines(state::ChapterId chapter);
// The help message: the lines joined by lineBreak, each '\t' as tabChar.
QString helpMessage(state::ChapterId chapter, const QString& lineBreak, const QString& tabChar);

} // namespace tables::texts
