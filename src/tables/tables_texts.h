#pragma once
// The reference tables screen's texts: its captions as it is first made,
// the headings, legend and column headers of the two table pages and the
// help of its four pages.
#include "state/keys.h"

#include <QString>
#include <QStringView>

#include <span>

namespace tables::texts {

inline constexpr QStringView kMetric = u"Metrisch";
inline constexpr QStringView kMetricFine = u"Metrisch Fijn";
inline constexpr QStringView kUncCoarse = u"Unieschroefdraad Grof";
inline constexpr QStringView kUnfFine = u"Unieschroefdraad Fijn";

// The tap-drill page: its heading and its column header, whose words the
// pitch and drill columns stand under.
extern const QStringView kTapDrillHeading;
extern const QStringView kTapDrillHeader;
extern const QStringView kTapDrillHeaderToPitch; // the header up to "Spoed"
extern const QStringView kTapDrillHeaderToDrill; // the header up to "Boormaat"

// The dimension page: the title per chosen table, the pipe button's own
// title, and the legend lines.
QStringView dimensionTitle(int chosenTable); // empty outside 0 to 3
extern const QStringView kPipeButtonTitle;
std::span<const QStringView> dimensionLegend();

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
