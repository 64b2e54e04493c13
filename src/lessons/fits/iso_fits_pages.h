#pragma once
// The pages of the chapter "ISO-Passingstelsel." as data: the running text
// of pages 0 to 37 (the text band on pages 1 to 18, the text box beside
// the table on 19 to 37), the inline pieces, the designation panel and the
// worked look-up examples of the table viewer.
#include "lessons/page_text.h"

#include "viewer/chapter_table.h"

#include <QStringView>

#include <span>

namespace lessons::isofits {

inline constexpr int kLastContentPage = 37;
inline constexpr int kSummaryPage = kLastContentPage + 1;

// Its row of the chapter table (viewer/chapter_table.h), its pages taken
// from the constants above.
std::span<const viewer::ChapterRow> chapterTableRows();
inline constexpr double kBoxText = 5300; // left edge of the text beside the table

// The page's heading (light red, 16 points, at y 5100), empty when none.
QStringView heading(int page);
// The running text; on pages with inline pieces the part before them.
std::span<const PageLine> pageText(int page);
// The lines after a page's pieces or gate; empty for most pages.
std::span<const PageLine> pageTextAfter(int page);

// Page 6's line for a pupil who has done the fit concepts chapter.
inline constexpr QStringView kEarlierLesson = u"De nominale maat is in een vorige les al ter sprake gekomen.";

// A piece of a line in its own ink; `diameter` puts the sign before it.
struct Piece {
    QStringView text;
    int ink;
    bool diameter = false;
};
// The lines of inline pieces of a page (pages 4, 8 and 11), each ending
// with its last piece.
std::span<const std::span<const Piece>> pieceLines(int page);
// Where a page's pieces stand among its lines: after this many lines of
// pageText.
int piecesAfter(int page);
// Page 8: the paragraph between its two lines of pieces, and the second.
std::span<const PageLine> middleText(int page);
std::span<const std::span<const Piece>> secondPieceLines(int page);

// The gates of pages 20 and 27: the lines for the table on the screen.
std::span<const PageLine> gateLines(int page, bool shaftTable);

// Pages 25 and 29: the nominal size and the two values at column 44.
struct ValuePair {
    QStringView upper;
    QStringView size;
    QStringView lower;
};
ValuePair columnValues(int page);
inline constexpr int kValueColumn = 44;
// Page 24's two numbers at x 6300.
inline constexpr double kNumbersX = 6300;

// The exercise designation in the header band, by page (20 to 37).
QStringView exerciseDesignation(int page);

// The designation panel of pages 1 to 18.
struct PanelLines {
    int kind; // 0 none, 1 heading, 2 heading and designation, 3 taken apart, 4 colour key, 5 grade
    double headingY;
    int headingInk;
    QStringView designation;
    std::span<const QStringView> lines; // the parts, or the four key labels
};
PanelLines panel(int page);
inline constexpr QStringView kPanelHeading = u"ISO-passingstelsel";
inline constexpr QStringView kPanelLead = u"De aanduiding is ";
inline constexpr QStringView kPanelGrade = u"Kwaliteitscijfer.";

// The worked examples of the table viewer: holes for 2, shafts otherwise.
struct ExampleLine {
    QStringView text;
    bool gapBefore = false;
    QStringView blue = {}; // printed in blue after the text on the same line
    bool atColumn = false; // printed at print column 45 on its own line
};
std::span<const ExampleLine> lookupExample(int selector);
inline constexpr int kExampleColumn = 45;

// The summary under the frame's heading and introduction.
struct SummaryLine {
    QStringView text;
    double gap;
    int ink;
};
std::span<const SummaryLine> summaryLines();

} // namespace lessons::isofits
