// The cutting-speed, tapping and reamer tables as drawn on a canvas: every
// cell and header word inside its box at the metric table's widths, and the
// state each table leaves behind.
#include "content/speed_tables.h"

#include "ui/canvas.h"
#include "ui/palette.h"

#include <gtest/gtest.h>

#include <functional>
#include <span>
#include <vector>

namespace {

using ui::colour;
using ui::Palette;

bool insideOne(std::span<const content::Span> boxes, double from, double to)
{
    for (const content::Span& b : boxes)
        if (from >= b.from && to <= b.to)
            return true;
    return false;
}

// Every cell and header word of the four tables inside its column box, and
// every text line of the speed tables inside its row frame, at the metric
// table's widths and line heights.
TEST(SpeedTables, EveryCellAndHeaderWordLiesInsideItsBox)
{
    struct Case {
        const char* name;
        std::function<void(ui::Canvas&)> draw;
        std::span<const content::Span> columns;
    };
    const Case cases[] = {
        {"turning",
            [](ui::Canvas& c) {
                content::TurnMillSpeedTable(c, {state::Subject::Turning, true});
            },
            content::cellColumns(content::SpeedKind::Turning)},
        {"milling",
            [](ui::Canvas& c) {
                content::TurnMillSpeedTable(c, {state::Subject::Milling, true});
            },
            content::cellColumns(content::SpeedKind::Milling)},
        {"drilling", [](ui::Canvas& c) { content::DrillReamSpeedTable(c, content::SpeedKind::Drilling); },
            content::cellColumns(content::SpeedKind::Drilling)},
        {"reaming", [](ui::Canvas& c) { content::DrillReamSpeedTable(c, content::SpeedKind::Reaming); },
            content::cellColumns(content::SpeedKind::Reaming)},
        {"tapping", [](ui::Canvas& c) { content::TapSpeedTable(c); },
            content::cellColumns(content::SpeedKind::Tapping)},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        ui::Canvas c;
        std::vector<ui::DrawRecord> log;
        c.setDrawLog(&log);
        k.draw(c);
        int cells = 0, lines = 0, words = 0;
        ui::Canvas measure;
        for (const ui::DrawRecord& r : log) {
            if (r.kind != ui::DrawRecord::Text)
                continue;
            measure.setFontSize(r.fontSize);
            const double right = r.x1 + measure.textWidth(r.text);
            SCOPED_TRACE(r.text.toStdString());
            if (r.y1 == 1150) { // the header words of turning and milling
                ++words;
                EXPECT_TRUE(insideOne(k.columns, r.x1, right));
            } else if (r.y1 >= content::kFirstLineY - 50) {
                // A text line inside its row frame (1365 + 345 i to +330).
                const int i = int((r.y1 - 1365) / content::kLinePitch);
                EXPECT_GE(r.y1, 1365 + content::kLinePitch * i);
                EXPECT_LE(r.y1 + 195, 1365 + content::kLinePitch * i + 330);
                if (r.x1 >= 1900) {
                    ++cells;
                    EXPECT_TRUE(insideOne(k.columns, r.x1, right));
                } else if (r.text != u"2") {
                    ++lines;
                    EXPECT_LE(right, 1930);
                }
            } else {
                EXPECT_LE(right, 4995); // title and tool-material header inside the frame
            }
        }
        EXPECT_EQ(lines, content::kTableLines);
        EXPECT_EQ(cells, 11 * int(k.columns.size()));
        EXPECT_EQ(words, k.columns.size() == 4 ? 4 : 0);
    }

    // The reamer table: headings and cells in their grid columns, material
    // names in the material column, each row inside its grid row.
    ui::Canvas c;
    std::vector<ui::DrawRecord> log;
    c.setDrawLog(&log);
    content::ReamerDrillTable(c);
    ui::Canvas measure;
    int reamerCells = 0;
    for (const ui::DrawRecord& r : log) {
        if (r.kind != ui::DrawRecord::Text || r.fontSize != 10)
            continue;
        SCOPED_TRACE(r.text.toStdString());
        measure.setFontSize(10);
        const double right = r.x1 + measure.textWidth(r.text);
        if (r.x1 >= 2900) {
            ++reamerCells;
            EXPECT_TRUE(insideOne(content::reamerColumns(), r.x1, right));
        } else {
            EXPECT_GE(r.x1, 290);
            EXPECT_LE(right, 2900);
        }
        const double rowTop = r.y1 < 1430 ? 995 : 1430 + 435 * int((r.y1 - 1430) / 435);
        EXPECT_GE(r.y1, rowTop);
        EXPECT_LE(r.y1 + 240, rowTop + 435);
    }
    EXPECT_EQ(reamerCells, 5 + 8 * 5);
}

TEST(SpeedTables, StateLeftBehind)
{
    for (int table = 0; table < 4; ++table) {
        SCOPED_TRACE(table);
        ui::Canvas c;
        c.setDrawWidth(3);
        c.setFontSize(14);
        switch (table) {
        case 0:
            content::TurnMillSpeedTable(c, {state::Subject::Turning, true});
            break;
        case 1:
            content::DrillReamSpeedTable(c, content::SpeedKind::Drilling);
            break;
        case 2:
            content::TapSpeedTable(c);
            break;
        case 3:
            content::ReamerDrillTable(c);
            break;
        }
        EXPECT_EQ(c.foreColor(), colour(Palette::black));
        EXPECT_EQ(c.drawWidth(), table == 3 ? 2 : 1);
        EXPECT_EQ(c.fontSize(), table == 3 ? 10 : 8);
        EXPECT_EQ(c.drawMode(), ui::Canvas::CopyPen);
    }
}

} // namespace
