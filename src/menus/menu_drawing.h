#pragma once
// Drawing that the main menu and the sub-menu share: filled boxes, the
// progress marks and the footer with the pupil's name and class.
#include "menus/marks.h"

#include <span>

namespace ui {
class Canvas;
}

namespace menus {

// Each box filled in its own colour, in the order given, at the current
// line width.
void fillBoxes(ui::Canvas& c, std::span<const FilledBox> boxes);

// The ticks and crosses at kMarkLineWidth; the line width stays there.
void drawRowMarks(ui::Canvas& c, std::span<const RowMark> marks);

// The footer's two lines in black at text column 3, the first one text line
// below y 6100. The print position must stand beyond that column, so the
// column starts a new line (both menus end a frame at the right of the
// name box just before).
void printFooter(ui::Canvas& c);

} // namespace menus
