// Every reference table a lesson page, a quiz or the speed screen draws
// keeps the text of each row between its row lines, at every zoom.
#include "content/page_tables.h"
#include "content/speed_tables.h"

#include "support/grid_rows.h"
#include "ui/canvas.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

struct Table {
    const char* name;
    std::function<void(ui::Canvas&)> draw;
};

} // namespace

TEST(TableRows, EveryRowsTextStandsBetweenItsLines)
{
    using namespace content;
    const Table tables[] = {
        {"tap drills", [](ui::Canvas& c) { drawTapDrillTable(c); }},
        {"socket screws", [](ui::Canvas& c) { drawBoltTable(c, BoltTable::SocketScrews); }},
        {"hexagon bolts", [](ui::Canvas& c) { drawBoltTable(c, BoltTable::HexBolts); }},
        {"trapezoidal threads", [](ui::Canvas& c) { drawTrapezoidalThreadTable(c); }},
        {"metric threads", [](ui::Canvas& c) { drawMetricThreadTable(c); }},
        {"ISO shafts", [](ui::Canvas& c) { drawIsoFitsTable(c, {}); }},
        {"ISO holes", [](ui::Canvas& c) {
             IsoTableOptions o;
             o.half = IsoHalf::Holes;
             drawIsoFitsTable(c, o);
         }},
        {"turning speeds", [](ui::Canvas& c) { TurnMillSpeedTable(c, {}); }},
        {"milling speeds", [](ui::Canvas& c) {
             SpeedTableOptions o;
             o.subject = state::Subject::Milling;
             TurnMillSpeedTable(c, o);
         }},
        {"drilling speeds", [](ui::Canvas& c) { DrillReamSpeedTable(c, SpeedKind::Drilling); }},
        {"reaming speeds", [](ui::Canvas& c) { DrillReamSpeedTable(c, SpeedKind::Reaming); }},
        {"tapping speeds", [](ui::Canvas& c) { TapSpeedTable(c); }},
        {"reamer drills", [](ui::Canvas& c) { ReamerDrillTable(c); }},
    };
    for (const Table& t : tables)
        for (double zoom : {1.0, 1.6, 2.25}) {
            SCOPED_TRACE(testing::Message() << t.name << " at zoom " << zoom);
            grid_rows::expectDrawnTextsBetweenRowLines(zoom, t.draw);
        }
}
