#pragma once
// A pupil's name where a screen or the printout has room for one line of
// it: under the pupil's results grid, in a row of the class overview and its
// printout, in the menus' footer. The name boxes take 15 + 10 + 15
// characters, more than any of these places holds at its own size. A name
// that does not fit is written smaller, down to the smallest size the place
// is still read at; then with its infix shortened to initials ("van der"
// becomes "v.d."); and only then shortened in its middle, with "…" where
// characters were left out: the start of the first name and the end of the
// last name stay, which tell two long names apart best. A name that fits is
// printed as it always was.
#include "state/student_record.h"

#include <QString>

namespace ui {
class Canvas;
}

namespace content {

// How far a name's ink ends before the edge of its place: two pixels.
inline constexpr double kNameMargin = 30;

// Where a name is drawn: its size, the smallest size it may take, and the
// room from the print position to the edge it must stay inside of, in
// twips.
struct NamePlace {
    double points;
    double smallestPoints;
    double room;
};

// The text a place makes of a record's names.
using ComposeName = QString (*)(const state::StudentRecord&);

struct FittedName {
    QString text;
    double points;
};

// How the name `compose` makes of `r` fits `place`, measured as canvas `c`
// prints it from its current x, in its face and weight and at its zoom (its
// font size is left as it was).
FittedName fitName(ui::Canvas& c, const state::StudentRecord& r, ComposeName compose, const NamePlace& place);

// Prints it at the current position. The font size afterwards, and with
// `endLine` the line advance, are those of place.points, as for a name that
// fits.
void printName(ui::Canvas& c, const state::StudentRecord& r, ComposeName compose, const NamePlace& place, bool endLine);

// An infix as initials, each with its full stop: "van der" -> "v.d.",
// "in 't" -> "i.t.".
QString infixInitials(const QString& infix);

} // namespace content
