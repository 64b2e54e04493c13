#include "viewer/page_redraw.h"

namespace viewer {

namespace {

using E = Element;

bool in(int page, int from, int to) { return page >= from && page <= to; }

RedrawStep chapter(QStringView procedure) { return {E::Chapter, procedure}; }

MarkBox box(double x1, double y1, double x2, double y2, int colour = 15)
{
    return {QRectF(QPointF(x1, y1), QPointF(x2, y2)), colour};
}

} // namespace

std::vector<RedrawStep> redrawPlan(int subject, int lesson, int page)
{
    std::vector<RedrawStep> s;
    auto add = [&](Element e) { s.push_back({e}); };
    switch (subject) {
    case 1:
        add(E::ThreeToolPageFrame);
        s.push_back(chapter(u"LessonTurningTools"));
        break;
    case 2:
        if (in(page, 0, 9)) {
            add(E::ThreeToolPageFrame);
            s.push_back(chapter(u"LessonMillingOne"));
        } else if (in(page, 10, 16)) {
            add(E::MillingHolderLegend);
            s.push_back(chapter(u"LessonMillingTwo"));
        } else if (page == 17) {
            s.push_back(chapter(u"LessonMillingTwo"));
        }
        break;
    case 3:
        if (lesson == 1) {
            s.push_back(chapter(u"LessonDrilling"));
            if (in(page, 0, 15)) {
                add(E::DrillPageFrame);
                add(E::DrillInfoBox);
            }
        } else if (lesson == 2) {
            s.push_back(chapter(u"LessonReaming"));
            if (in(page, 0, 20)) {
                add(E::DrillPageFrame);
                add(E::ReamerInfoBox);
            }
        }
        break;
    case 4:
        if (lesson == 1) {
            s.push_back(chapter(u"LessonThreads"));
            add(E::ButtonPanel);
            // The bars part the picture area, the text band and the button
            // panel of the content pages; the title page has none of these,
            // and bars drawn after its text would cut through its lines.
            if (in(page, 1, 31))
                add(E::Bars);
            if (in(page, 3, 12) || in(page, 24, 26)) {
                add(E::SketchBoxA);
                add(E::ThreadLegendBox);
            } else if (in(page, 13, 23) || in(page, 27, 31)) {
                add(E::SketchBoxB);
                add(E::ThreadLegendBox);
                if (page <= 23) {
                    add(E::PageMetricThreadTable);
                    add(E::ThreadLookupMarks);
                } else {
                    add(E::PageTrapezoidalThreadTable);
                }
            }
        } else if (lesson == 2) {
            s.push_back(chapter(u"LessonFasteners"));
            add(E::ButtonPanel);
            if (in(page, 1, 27)) {
                add(E::Bars);
                if (page >= 4)
                    add(E::BoltLegendBox);
                if (in(page, 5, 17))
                    add(E::PageHexBoltTable);
                if (in(page, 21, 22))
                    add(E::PageSocketScrewTable);
            }
            add(E::FastenerColumnMarks);
        } else if (lesson == 3) {
            s.push_back(chapter(u"LessonTappingDieCutting"));
            add(E::ButtonPanel);
            if (page > 0)
                add(E::Bars);
            if (in(page, 5, 9))
                add(E::PageTapDrillTable);
            else if (in(page, 11, 15))
                add(E::TapSetBoxes);
            else if (in(page, 24, 29)) {
                add(E::TapFormulaBox);
                add(E::PageMetricThreadTable);
            }
        }
        break;
    case 5:
        if (lesson == 14) {
            add(E::ButtonPanel);
            if (page > 0)
                add(E::Bars);
            s.push_back(chapter(u"LessonFitConcepts"));
            if (in(page, 9, 14))
                add(E::ToleranceNote);
            else if (in(page, 15, 32))
                add(E::GeneralToleranceNote);
        } else if (lesson == 13) {
            add(E::ButtonPanel);
            if (in(page, 0, 18))
                add(E::Bars);
            else if (in(page, 19, 37)) {
                add(E::IsoRightPanel);
                add(E::IsoBars);
            }
            if (in(page, 1, 18)) {
                add(E::IsoSketchBox);
                add(E::IsoDesignationBox);
            } else if (page == 19) {
                add(E::PageIsoFitsTable);
            } else if (in(page, 20, 37)) {
                add(E::PageIsoFitsTable);
                add(E::IsoHeaderFrame);
                add(E::IsoDesignationBox);
            }
            s.push_back(chapter(u"LessonIsoFits"));
        } else if (lesson == 15) {
            add(E::ShaftTableFirst);
            add(E::IsoBars);
            add(E::PageIsoFitsTable);
            add(E::IsoLookupExample);
        }
        break;
    default:
        break;
    }
    return s;
}

std::vector<MarkBox> threadLookupMarks(int page)
{
    switch (page) {
    case 14:
        return {box(5045, 560, 6155, 1270)};
    case 15:
        return {box(5045, 3870, 6730, 4130), box(6185, 560, 6730, 3855)};
    case 16:
        return {box(5045, 3870, 7315, 4130), box(6760, 560, 7315, 3855)};
    case 17:
        return {box(5045, 3870, 8060, 4130), box(7345, 560, 8060, 3855), box(8100, 560, 8785, 4130, 8)};
    case 18:
        return {box(5045, 3870, 9600, 4130), box(8815, 560, 9600, 3855)};
    default:
        return {};
    }
}

std::vector<MarkBox> fastenerColumnMarks(int page)
{
    switch (page) {
    case 5:
        return {box(150, 4185, 1545, 4430)};
    case 6:
    case 7:
        return {box(1545, 4185, 2800, 4430)};
    case 8:
    case 9:
        return {box(2800, 4185, 3450, 4430)};
    case 10:
        return {box(3450, 4185, 4200, 4430)};
    case 11:
    case 12:
        return {box(4200, 4185, 4800, 4430)};
    case 13:
        return {box(4800, 4185, 5450, 4430)};
    case 14:
        return {box(5450, 4185, 6100, 4430)};
    default:
        return {};
    }
}

} // namespace viewer
