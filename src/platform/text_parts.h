#pragma once
// A text cut into its parts: a box's words, a file's lines, the fields of a
// line. Done here with a plain walk over the text rather than with the
// toolkit's regular expressions: their library, paged in and compiled on
// first use, stays in the program's memory for the rest of the run (over
// half a megabyte at rest) for cuts that a loop makes as well.
#include <QString>
#include <QStringList>
#include <QStringView>

namespace platform {

// The parts of `text` between runs of the characters of `separators`; a
// text of separators only has none.
QStringList partsBetween(QStringView text, QStringView separators);

// The blanks that part words: space, tab, the line ends and the vertical
// tab and form feed.
inline constexpr QStringView kWordBlanks = u" \t\n\v\f\r";

// The lines of `text`: "\r\n", "\r" and "\n" each end one. An empty line
// is a line, and a text has one more line than it has line ends.
QStringList linesOf(QStringView text);

} // namespace platform
