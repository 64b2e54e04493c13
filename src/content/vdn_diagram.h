#pragma once
// The Vdn diagram: cutting speed (m/min) against workpiece diameter (mm),
// with fourteen slanted light-red lines of spindle speed (omw/min). A fixed
// drawing in twips inside a 6400 by 6400 picture box; the pupil reads the
// spindle speed by eye where the two coloured lines cross. The same
// routine draws it on the cutting-speed screen and on the quiz screen.
#include <QPointF>
#include <QStringView>

#include <span>

namespace ui {
class Canvas;
}

namespace content {

// A value of an axis: its grid line, its label and where the label stands
// (top-left corner; for the diameter labels, the centre x).
struct AxisMark {
    int value;
    double line; // y of a speed line, x of a diameter line
    QStringView label;
    QPointF labelAt;
};
std::span<const AxisMark> speedMarks(); // 500 down to 0 m/min
std::span<const AxisMark> diameterMarks(); // every vertical grid line; those without a number have an empty label

struct SpindleLine {
    int rpm;
    double sum; // the line x + y = sum
    QPointF from;
    QPointF to;
    QStringView label;
    QPointF labelAt; // the labels of lines 1 to 7 are centred above `to`
};
std::span<const SpindleLine> spindleLines();

// The frame's edges.
constexpr double kFrameMin = 500;
constexpr double kFrameMax = 5900;

// Draws the whole diagram over what the canvas holds; leaves ink light red,
// font size 8.25 and AutoRedraw on.
void VdnDiagram(ui::Canvas& c);

} // namespace content
