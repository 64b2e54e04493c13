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
//
// A shortened name is printed among the names of its class, and no two of
// them may read alike: "van der" and "van den" both become "v.d.", and a
// cut in the middle may take out the very letters two names differ in. A
// shortened form that could stand for another pupil of the class is passed
// over: the name is then written with its first name as initials and its
// infix whole ("M.J. van der Meulenkamp-Waal"), as a class list writes a
// name; and where that too could be another's, cut where the two differ
// in nothing.
#include "state/student_record.h"

#include <QString>

#include <span>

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

// The pupils of the class a name is printed among, the pupil himself
// among them or not. None: the name has no other name to be told apart
// from where it stands.
using Classmates = std::span<const state::StudentRecord>;

// How the name `compose` makes of `r` fits `place`, measured as canvas `c`
// prints it from its current x, in its face and weight and at its zoom (its
// font size is left as it was), told apart from the names of `classmates`.
FittedName fitName(ui::Canvas& c, const state::StudentRecord& r, ComposeName compose, const NamePlace& place,
    Classmates classmates = {});

// Prints it at the current position. The font size afterwards, and with
// `endLine` the line advance, are those of place.points, as for a name that
// fits.
void printName(ui::Canvas& c, const state::StudentRecord& r, ComposeName compose, const NamePlace& place, bool endLine,
    Classmates classmates = {});

// An infix as initials, each with its full stop: "van der" -> "v.d.",
// "in 't" -> "i.t.".
QString infixInitials(const QString& infix);
// A first name as initials, one for each name in it, a double name's too:
// "Jan-Willem" -> "J.W.", "Anne Marie" -> "A.M.".
QString firstNameInitials(const QString& firstName);

// The texts the fit may make of one name, shortened or not: the whole
// name, the name with its infix as initials, and with its first name as
// initials. Each may also be printed with a run of its characters left out
// where "…" stands.
struct NameForms {
    QString whole;
    QString infixShort;
    QString firstShort;
};
NameForms nameForms(const state::StudentRecord& r, ComposeName compose);

// Whether `printed` could be read as the name of `forms`: it is one of the
// forms, or one of them with at least one character left out where its
// "…" stands (what stands before it starts the form, what stands after it
// ends it).
bool couldStandFor(const QString& printed, const NameForms& forms);

} // namespace content
