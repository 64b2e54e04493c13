#pragma once
// What the lesson screen draws again when it is activated or painted: per
// chapter and page range, the background elements and the chapter call, in
// the order they are drawn (later ones cover earlier ones). Pure data, kept
// by each chapter beside its class (viewer/chapter_pages.h); the screen
// runs the plan.
#include "state/keys.h"

#include <QRectF>
#include <QStringView>

#include <limits>
#include <span>
#include <vector>

namespace viewer {

enum class Element {
    Chapter, // the chapter procedure, in repaint mode
    // The page frames, drawn by the lesson screen (viewer/lesson_frames.h):
    ButtonPanel, // grey panel behind the page buttons
    Bars, // the black bars round the text band
    SketchBoxA,
    SketchBoxB,
    IsoSketchBox, // sketch box A without its border lines, with a double frame
    IsoBars,
    IsoRightPanel, // grey fill under the ISO table's right half
    IsoHeaderFrame, // the grey heading frame above the ISO exercise
    ThreeToolPageFrame,
    DrillPageFrame,
    ShaftTableFirst, // the table viewer starts on the shaft table
    // The reference tables, drawn by the lesson screen from src/content:
    PageMetricThreadTable,
    PageTrapezoidalThreadTable,
    PageHexBoltTable,
    PageSocketScrewTable,
    PageTapDrillTable,
    PageIsoFitsTable,
    // Drawn by the chapter of the plan (Chapter::drawElement), with its own
    // texts and data:
    DrillInfoBox,
    ReamerInfoBox,
    ThreadLegendBox,
    ThreadLookupMarks, // exclusive-or boxes over the metric table
    BoltLegendBox,
    FastenerColumnMarks, // exclusive-or box on the bolt table's header
    TapSetBoxes,
    TapFormulaBox, // the bolt-diameter rule under the sketch
    MillingHolderLegend,
    ToleranceNote, // "Maataanduiding is: 40 ± 0,5 mm"
    GeneralToleranceNote, // "Alle niet aangegeven maten ± 0,5 mm"
    IsoDesignationBox,
    // The ISO chapter's worked example; the table viewer, which has no
    // chapter of its own, asks the ISO chapter for it too.
    IsoLookupExample,
    // Drawn by the cutting-speed screen's lessons:
    WorkpieceDrawing,
    RoughFinishSketch,
    SpeedSettingsPanel,
};

// Page range of a plan or help row that serves every page.
inline constexpr int kFirstPageAny = std::numeric_limits<int>::min();
inline constexpr int kLastPageAny = std::numeric_limits<int>::max();

// One step of a chapter's plan: drawn on pages from to to, in the order of
// the chapter's rows.
struct PlanRow {
    int from;
    int to;
    Element element;
    QStringView procedure = {}; // the chapter of an Element::Chapter step
};

struct RedrawStep {
    Element element;
    QStringView procedure = {}; // the chapter of an Element::Chapter step
    bool operator==(const RedrawStep&) const = default;
};

// The steps for a chapter's page, from its registered plan; empty outside
// the plan or for a chapter without one.
std::vector<RedrawStep> redrawPlan(state::ChapterId chapter, int page);

// An exclusive-or box of a look-up mark (white unless the colour says
// otherwise), such as the threads chapter's marks over the metric table;
// drawn by drawMarks (viewer/lesson_frames.h).
struct MarkBox {
    QRectF box; // corners in twips: left, top, right, bottom as x, y, x2, y2
    int colour = 15;
};

} // namespace viewer
