#pragma once
// What the lesson screen draws again when it is activated or painted: per
// chapter and page range, the background elements and the chapter call, in
// the order they are drawn (later ones cover earlier ones). Pure data; the
// screen runs the plan.
#include "state/keys.h"

#include <QRectF>
#include <QStringView>

#include <span>
#include <vector>

namespace viewer {

enum class Element {
    Chapter, // the chapter procedure, in repaint mode
    ButtonPanel, // grey panel behind the page buttons
    Bars, // the black bars round the text band
    SketchBoxA,
    SketchBoxB,
    IsoSketchBox, // sketch box A without its border lines, with a double frame
    IsoBars,
    IsoRightPanel, // grey fill under the ISO table's right half
    IsoHeaderFrame, // the grey heading frame above the ISO exercise
    ToleranceNote, // "Maataanduiding is: 40 ± 0,5 mm"
    GeneralToleranceNote, // "Alle niet aangegeven maten ± 0,5 mm"
    TapFormulaBox, // the bolt-diameter rule under the sketch
    ThreeToolPageFrame,
    DrillPageFrame,
    TapSetBoxes,
    MillingHolderLegend,
    ThreadLookupMarks, // exclusive-or boxes over the metric table
    FastenerColumnMarks, // exclusive-or box on the bolt table's header
    ShaftTableFirst, // the table viewer starts on the shaft table
    // Drawn by the chapter or table that owns them (Chapter::drawElement):
    DrillInfoBox,
    ReamerInfoBox,
    ThreadLegendBox,
    BoltLegendBox,
    IsoDesignationBox,
    IsoLookupExample,
    PageMetricThreadTable,
    PageTrapezoidalThreadTable,
    PageHexBoltTable,
    PageSocketScrewTable,
    PageTapDrillTable,
    PageIsoFitsTable,
    // Drawn by the cutting-speed screen's lessons:
    WorkpieceDrawing,
    RoughFinishSketch,
    SpeedSettingsPanel,
};

struct RedrawStep {
    Element element;
    QStringView procedure = {}; // the chapter of an Element::Chapter step
    bool operator==(const RedrawStep&) const = default;
};

// The steps for a chapter's page; empty outside the table.
std::vector<RedrawStep> redrawPlan(state::ChapterId chapter, int page);

// Exclusive-or boxes (white unless the colour says otherwise) of the
// threads chapter's look-up marks and the fasteners chapter's column mark.
struct MarkBox {
    QRectF box; // corners in twips: left, top, right, bottom as x, y, x2, y2
    int colour = 15;
};
std::vector<MarkBox> threadLookupMarks(int page);
std::vector<MarkBox> fastenerColumnMarks(int page);

} // namespace viewer
