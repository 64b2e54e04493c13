#pragma once
// The texts of the menus' header and footer bands.
#include "state/student_record.h"

#include <QString>
#include <optional>

namespace menus {

// The footer: the pupil's name, and on the line below "Klas : " with the
// class. Both lines are printed at text column kFooterColumn in font size
// kFooterFontSize, the first one text line below y kFooterTop (the print
// position stands beyond the column, so the column starts a new line).
struct Footer {
    QString name;
    QString classLine;
};
constexpr int kFooterColumn = 3;
constexpr int kFooterTop = 6100;
constexpr int kFooterFontSize = 12;
// A long name takes down to 8 points and stands inside the name frame,
// which on both menus ends at x 4210 or beyond, less its bevel.
constexpr double kFooterSmallestNamePoints = 8;
constexpr double kFooterNameRight = 4180;

// The footer of `record`, a pupil of the class the lists name `className`.
Footer footerLines(const state::StudentRecord& record, const QString& className);
// The footer of the logged-in pupil.
Footer footerLines();

// The sub-menu's header: the spaced heading in size 15 at (500, 225), then,
// 130 twips lower on the same line and in size 8, the title line.
struct SubMenuHeader {
    QString heading;
    QString titleLine;
};
// Nothing for no subject.
std::optional<SubMenuHeader> subMenuHeader(state::Subject subject);

} // namespace menus
