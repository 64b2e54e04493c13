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

using namespace content;

const Table kTables[] = {
    {"TapDrills", [](ui::Canvas& c) { drawTapDrillTable(c); }},
    {"SocketScrews", [](ui::Canvas& c) { drawBoltTable(c, BoltTable::SocketScrews); }},
    {"HexagonBolts", [](ui::Canvas& c) { drawBoltTable(c, BoltTable::HexBolts); }},
    {"TrapezoidalThreads", [](ui::Canvas& c) { drawTrapezoidalThreadTable(c); }},
    {"MetricThreads", [](ui::Canvas& c) { drawMetricThreadTable(c); }},
    {"IsoShafts", [](ui::Canvas& c) { drawIsoFitsTable(c, {}); }},
    {"IsoHoles",
        [](ui::Canvas& c) {
            IsoTableOptions o;
            o.half = IsoHalf::Holes;
            drawIsoFitsTable(c, o);
        }},
    {"TurningSpeeds", [](ui::Canvas& c) { TurnMillSpeedTable(c, {}); }},
    {"MillingSpeeds",
        [](ui::Canvas& c) {
            SpeedTableOptions o;
            o.subject = state::Subject::Milling;
            TurnMillSpeedTable(c, o);
        }},
    {"DrillingSpeeds", [](ui::Canvas& c) { DrillReamSpeedTable(c, SpeedKind::Drilling); }},
    {"ReamingSpeeds", [](ui::Canvas& c) { DrillReamSpeedTable(c, SpeedKind::Reaming); }},
    {"TappingSpeeds", [](ui::Canvas& c) { TapSpeedTable(c); }},
    {"ReamerDrills", [](ui::Canvas& c) { ReamerDrillTable(c); }},
};

// One table at a time, so that each stays well inside its time limit under
// the sanitizers.
class TableRows : public testing::TestWithParam<size_t> { };

} // namespace

TEST_P(TableRows, EveryRowsTextStandsBetweenItsLines)
{
    const Table& t = kTables[GetParam()];
    for (double zoom : {1.0, 1.6, 2.25}) {
        SCOPED_TRACE(testing::Message() << t.name << " at zoom " << zoom);
        grid_rows::expectDrawnTextsBetweenRowLines(zoom, t.draw);
    }
}

INSTANTIATE_TEST_SUITE_P(Tables, TableRows, testing::Range(size_t(0), std::size(kTables)),
    [](const testing::TestParamInfo<size_t>& info) { return std::string(kTables[info.param].name); });
