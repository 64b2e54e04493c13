#pragma once
// The pages of the chapter "Maatbegrippen." as data: the running text of
// each page, the pieces printed in several inks on one line, the stacked
// designations of pages 17 to 28, the rule table of page 31 and the
// definitions of the summary.
#include "lessons/page_text.h"

#include "viewer/chapter_table.h"

#include <QStringView>

#include <span>

namespace lessons::fitconcepts {

inline constexpr int kLastContentPage = 45;
inline constexpr int kSummaryPage = kLastContentPage + 1;

// Its row of the chapter table (viewer/chapter_table.h), its pages taken
// from the constants above.
std::span<const viewer::ChapterRow> chapterTableRows();

// The running text of `page` that the page table prints as it stands; for
// pages with pieces (see below) the part before them. Empty outside 0 to 45.
std::span<const PageLine> pageText(int page);
// The lines printed after the pieces or the table of a page; empty for most.
std::span<const PageLine> pageTextAfter(int page);

// A piece of a line printed inline in its own ink.
struct Piece {
    QStringView text;
    int ink;
};
// Page 7: the line that ends in "aangeven met:" and the red rule after it.
inline constexpr QStringView kPage7Lead = u"Dat kun je eenvoudig ";
inline constexpr QStringView kPage7Announce = u"aangeven met:";
inline constexpr QStringView kPage7Rule = u"ALLE MATEN \u00b1 0,5 mm";
// Page 13: the rule of the tolerance and its worked example.
std::span<const Piece> toleranceRule();
std::span<const Piece> toleranceExample();
// Page 15's last line, page 30's first line.
std::span<const Piece> firstDesignationLine();
std::span<const Piece> generalDesignationLine();

// A designation with its deviations printed small beside the size.
struct Stacked {
    QStringView lead; // the text before the size (black), or the whole lead (light red)
    QStringView size; // printed after the lead in light red; empty on the computing pages
    QStringView upperSign; // empty: the deviation is one text
    QStringView upper;
    QStringView lowerSign;
    QStringView lower;
    double x; // left edge of the deviations
};
// Pages 17 to 28; the lead of 0 elsewhere.
Stacked stacked(int page);

// Page 31: the three rows of the rule table.
struct RuleRow {
    QStringView size;
    QStringView largest;
    QStringView smallest;
};
std::span<const RuleRow> ruleRows();
inline constexpr QStringView kRuleTolerance = u"    tol. = 1 mm";

// The summary: a term in white and its definition in light cyan; the last
// definition has two lines at print column 23.
struct Definition {
    double gap;
    QStringView term;
    QStringView definition;
};
std::span<const Definition> definitions();
inline constexpr QStringView kLastTerm = u"Overgangspassing = ";
inline constexpr QStringView kLastDefinition1 = u"Wanneer tevoren niet te zeggen is of het een losse";
inline constexpr QStringView kLastDefinition2 = u"of vaste passing wordt.";

// The headings of the kinds of fit, light red at the top of the text band.
inline constexpr QStringView kClearanceHeading = u"LOSSE PASSING.";
inline constexpr QStringView kInterferenceHeading = u"VASTE PASSING.";
inline constexpr QStringView kTransitionHeading = u"OVERGANGSPASSING.";
// The heading of page `page` from 35 to 45, empty elsewhere.
QStringView fitHeading(int page);

// The two lines of the grey note beside the sketch: the designation of the
// limits (pages 9 to 14) and the general tolerance (pages 15 to 32).
struct NoteLines {
    QStringView first;
    QStringView second;
};
inline constexpr NoteLines kToleranceNote {u"Maataanduiding is:", u"40 \u00b1 0,5 mm"};
inline constexpr NoteLines kGeneralToleranceNote {u"Alle niet aangegeven ", u"maten \u00b1 0,5 mm"};

} // namespace lessons::fitconcepts
