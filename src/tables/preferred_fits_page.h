#pragma once
// The preferred fits page of the reference tables screen: five fits of the
// hole-basis system for one of four classes of precision, each in its own
// frame, under the class name and the page heading.
namespace ui {
class Canvas;
}

namespace tables {

// A fit's lines start at x 1300 in its frame, whose right edge stands at
// 6490, its raised panel's 30 further: room for the widest line of the
// hinted 10-point face ("ondersteund worden Niet nauwkeurig uitgelijnde",
// 5175 twips) before the help frame at 6700.
inline constexpr double kFitTextX = 1300;
inline constexpr double kFitFrameRight = 6490;

// Clears the screen and draws the whole page for class `chosenTable` (0 to
// 3); any other value shows the first class.
void DrawPreferredFits(ui::Canvas& c, int chosenTable);

} // namespace tables
