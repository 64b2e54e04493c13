// The reference tables screen as the pupil uses it: opened from the
// sub-menu, tables chosen with the buttons, paged with the scroll bar, help
// read, left with "Vorige Menu".
#include "speed/speed_fixture.h"
#include "state/session.h"

#include "content/thread_tables.h"
#include "tables/tables_texts.h"
#include "ui/fonts.h"

#include <gtest/gtest.h>

#include <cmath>

namespace speed_test {
namespace {

using testing_support::click;
using testing_support::scrollTo;
using testing_support::settle;
using ui::colour;
using ui::Palette;

class TablesScreenTest : public SpeedTest {
protected:
    void SetUp() override
    {
        SpeedTest::SetUp();
        pics.sizes.insert(QStringLiteral("schbeweg.bmp"), QSize(140, 80));
    }

    // The texts printed while fn runs, with their colours.
    std::vector<ui::DrawRecord> printed(const std::function<void()>& fn)
    {
        std::vector<ui::DrawRecord> log;
        tables->canvas().setDrawLog(&log);
        fn();
        settle();
        tables->canvas().setDrawLog(nullptr);
        std::erase_if(log, [](const ui::DrawRecord& r) { return r.kind != ui::DrawRecord::Text; });
        return log;
    }

    ui::CommandButton* tableButton(int chosen) const
    {
        ui::CommandButton* buttons[]
            = {tables->tableButton1, tables->tableButton2, tables->tableButton3, tables->tableButton4};
        return buttons[chosen];
    }

    // The table area of the page as shown, and as a fresh full redraw shows it.
    QImage tableArea(int lesson) const
    {
        const QRect r = lesson == 8 ? QRect(QPoint(ui::px(500), ui::px(1680)), QPoint(ui::px(3950), ui::px(6250)))
                                    : QRect(QPoint(ui::px(500), ui::px(3480)), QPoint(ui::px(5450), ui::px(6850)));
        return tables->canvas().display().copy(r);
    }
};

// Rows are printed with one text per row on the tap-drill page, and the
// designation first on the dimension page.
bool isRowStart(const ui::DrawRecord& r, state::ChapterId chapter)
{
    return r.fontSize == 10
        && (chapter == state::ChapterId::TapDrillSizes ? r.text.contains(QLatin1Char('\t')) : (r.x1 == 700));
}

TEST_F(TablesScreenTest, RowsAndBlockColoursPerTableAndScrollValue)
{
    struct Case {
        int subject;
        int button; // sub-menu button
        int table;
        int value;
        const char* first;
        const char* last;
        int firstInk; // palette colour of the top block
        int rows; // rows with text
    };
    const Case cases[] = {
        {3, 6, 0, 1, "M1", "M4,5", 1, 16},
        {3, 6, 0, 2, "M1,6", "M8", 0, 16},
        {4, 5, 0, 7, "M14", "M56", 1, 16},
        {4, 5, 1, 19, "MF42", "MF52", 1, 14},
        {4, 5, 2, 5, "Unc 3/4", "Unc 3 3/4", 1, 16},
        {4, 5, 3, 3, "Unf nr. 10", "Unf 1 1/2", 1, 16},
        {4, 6, 0, 1, "M3", "M24", 1, 12},
        {4, 6, 0, 2, "M8", "M36", 0, 12},
        {4, 6, 1, 2, "M12 x 1,5", "M36 x 2", 0, 9},
        {4, 6, 2, 6, "Tr 44x7", "Tr 80x10", 0, 12},
        {4, 6, 3, 2, "G 1/2", "G3 1/2", 0, 12},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(
            testing::Message() << c.subject << "/" << c.button << " table " << c.table << " value " << c.value);
        open(c.subject, c.button);
        const state::ChapterId chapter = state::session().chapter;
        click(tableButton(c.table));
        settle();
        scrollTo(tables->pageBar, c.value);
        const auto log = printed([&] { tables->DrawTablesPage(); });
        std::vector<ui::DrawRecord> rows;
        for (const auto& r : log)
            if (isRowStart(r, chapter))
                rows.push_back(r);
        ASSERT_EQ(int(rows.size()), c.rows);
        EXPECT_EQ(rows.front().text.section(QLatin1Char('\t'), 0, 0), QString::fromUtf8(c.first));
        EXPECT_EQ(rows.front().colour, colour(Palette(c.firstInk)));
        EXPECT_EQ(rows.back().text.section(QLatin1Char('\t'), 0, 0), QString::fromUtf8(c.last));
        // Blocks change colour every four rows.
        for (std::size_t i = 0; i < rows.size(); ++i)
            EXPECT_EQ(rows[i].colour, colour(Palette((i / 4) % 2 == 0 ? c.firstInk : 1 - c.firstInk))) << i;
        click(tables->previousMenuButton);
        settle();
    }
}

TEST_F(TablesScreenTest, SwitchingAndPagingLeaveNoTraceOfEarlierRows)
{
    struct Step {
        int table;
        int value;
    };
    struct Case {
        int button;
        std::vector<Step> steps;
    };
    const Case cases[] = {
        {6, {{2, 5}, {0, 5}}}, // Unified coarse to metric without a frame
        {6, {{1, 18}, {1, 19}}}, // the short last block over block 18's rows
        {6, {{3, 3}, {0, 1}, {0, 7}}}, // Unified fine to metric, paged
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        open(3, c.button);
        for (const Step& s : c.steps) {
            click(tableButton(s.table));
            settle();
            scrollTo(tables->pageBar, s.value);
            settle();
        }
        const QImage afterPaging = tableArea(8);
        const QImage subtitle = tables->canvas().display().copy(
            QRect(QPoint(ui::px(5315), ui::px(2215)), QPoint(ui::px(9385), ui::px(2713))));
        tables->DrawTablesPage();
        EXPECT_EQ(afterPaging, tableArea(8));
        EXPECT_EQ(subtitle,
            tables->canvas().display().copy(
                QRect(QPoint(ui::px(5315), ui::px(2215)), QPoint(ui::px(9385), ui::px(2713)))));
        click(tables->previousMenuButton);
        settle();
    }
    // The dimension page: the metric fine table's short block over full rows,
    // and the pipe table over the trapezoidal one.
    for (const std::vector<Step>& steps :
        {std::vector<Step> {{1, 1}, {1, 2}}, std::vector<Step> {{2, 6}, {2, 1}, {3, 1}}}) {
        open(4, 6);
        for (const Step& s : steps) {
            click(tableButton(s.table));
            settle();
            scrollTo(tables->pageBar, s.value);
            settle();
        }
        const QImage afterPaging = tableArea(9);
        tables->DrawTablesPage();
        EXPECT_EQ(afterPaging, tableArea(9));
        click(tables->previousMenuButton);
        settle();
    }
}

TEST_F(TablesScreenTest, ARangeChangeThatClampsTheValueDrawsNothing)
{
    open(3, 6);
    click(tables->tableButton2);
    settle();
    scrollTo(tables->pageBar, 19);
    const auto log = printed([&] { click(tables->tableButton4); });
    EXPECT_EQ(tables->pageBar->value(), 3);
    for (const auto& r : log)
        EXPECT_FALSE(r.text.startsWith(QStringLiteral("MF"))) << r.text.toStdString();
    click(tables->previousMenuButton);
    settle();

    open(4, 6);
    click(tables->tableButton3);
    settle();
    scrollTo(tables->pageBar, 6);
    const auto again = printed([&] { click(tables->tableButton1); });
    EXPECT_EQ(tables->pageBar->value(), 2);
    for (const auto& r : again)
        EXPECT_FALSE(r.text.startsWith(QStringLiteral("Tr"))) << r.text.toStdString();
    EXPECT_FALSE(tables->pageBar->quiet());
}

TEST_F(TablesScreenTest, TheDimensionPagePictureFollowsTheButtonsAndTheirHistory)
{
    struct Case {
        std::vector<int> presses;
        QSize picture; // 0 by 0: no picture
    };
    const Case cases[] = {
        {{}, QSize(120, 60)},
        {{1}, QSize(120, 60)},
        {{2}, QSize(140, 80)},
        {{2, 0}, QSize(120, 60)},
        {{2, 2}, QSize(140, 80)},
        {{3}, QSize(0, 0)},
        {{3, 2}, QSize(140, 80)},
        {{3, 1}, QSize(120, 60)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.presses.size());
        open(4, 6);
        const double left = tables->pagePicture->left();
        const double top = tables->pagePicture->top();
        for (int n : c.presses) {
            click(tableButton(n));
            settle();
        }
        EXPECT_TRUE(tables->pagePicture->visible());
        EXPECT_EQ(tables->pagePicture->picture().size(), c.picture);
        EXPECT_EQ(tables->pagePicture->left(), left);
        EXPECT_EQ(tables->pagePicture->top(), top);
        EXPECT_FALSE(ui::Dispatcher::instance().noRepaintMarked(tables));
        if (!c.presses.empty())
            EXPECT_EQ(tables->chosenTable, c.presses.back());
        click(tables->previousMenuButton);
        settle();
    }
}

TEST_F(TablesScreenTest, APictureChangeSwallowsOneRepaintOnly)
{
    open(4, 6);
    click(tables->tableButton3);
    settle();
    EXPECT_FALSE(ui::Dispatcher::instance().noRepaintMarked(tables));
    const auto log = printed([&] { tables->refresh(); });
    EXPECT_FALSE(log.empty()); // the next repaint draws the page again
}

// The button prints the title itself; a redraw prints it with the frame, in
// the same words as the button's caption.
TEST_F(TablesScreenTest, ThePipeButtonAndARedrawPrintOneTitle)
{
    open(4, 6);
    const auto log = printed([&] { click(tables->tableButton4); });
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(log.front().text, QStringLiteral("Pijpschroefdraad"));
    EXPECT_EQ(log.front().text, tables->tableButton4->caption());
    const auto redraw = printed([&] { tables->DrawTablesPage(); });
    EXPECT_EQ(redraw.front().text, QStringLiteral("Pijpschroefdraad"));
}

// What the tables' second column holds stands over it: the pitch over the
// metric tables, threads per inch over the Unified ones, and the legend of
// the pipe table names its column "n". A button that prints over the page
// without a frame leaves it as a fresh redraw draws it, at every zoom.
TEST_F(TablesScreenTest, EachTableIsHeadedByWhatItsSecondColumnHolds)
{
    struct Case {
        int button; // sub-menu button of subject 4: 5 tap drills, 6 dimensions
        std::vector<int> presses;
        const char* header; // the second word of the header
        const char* legend; // the legend's first line, on the dimension page
    };
    const Case cases[] = {
        {5, {0}, "Spoed", nullptr},
        {5, {2}, "Gang/inch", nullptr},
        {5, {0, 3}, "Gang/inch", nullptr}, // no frame
        {5, {2, 0}, "Spoed", nullptr}, // no frame
        {5, {3, 1}, "Spoed", nullptr},
        {6, {0}, "p", "p = spoed."},
        {6, {3}, "n", "n = gangen per inch."}, // no frame
        {6, {2, 3}, "n", "n = gangen per inch."},
        {6, {3, 1}, "p", "p = spoed."},
    };
    for (const double zoom : {1.0, 1.6, 2.25})
        for (const Case& c : cases) {
            SCOPED_TRACE(
                testing::Message() << c.button << " after " << c.presses.size() << " presses at zoom " << zoom);
            stage->setZoom(zoom);
            open(4, c.button);
            for (int n : c.presses) {
                click(tableButton(n));
                settle();
            }
            const bool tapDrills = c.button == 5;
            const QRect heads = tapDrills ? QRect(QPoint(ui::px(200), ui::px(200)), QPoint(ui::px(5000), ui::px(1680)))
                                          : QRect(QPoint(ui::px(200), ui::px(200)), QPoint(ui::px(5500), ui::px(3470)));
            const ui::Canvas& canvas = tables->canvas();
            const QImage shown = canvas.deviceDisplay().copy(canvas.toDevice(heads));
            const auto redraw = printed([&] { tables->DrawTablesPage(); });
            EXPECT_EQ(shown, canvas.deviceDisplay().copy(canvas.toDevice(heads)));
            QString header, legend;
            for (const ui::DrawRecord& r : redraw) {
                if (tapDrills && r.y1 == 1300)
                    header = r.text.split(u' ', Qt::SkipEmptyParts).value(1);
                if (!tapDrills && r.y1 == 3150 && r.text != u"Aanduiding" && header.isEmpty())
                    header = r.text;
                if (!tapDrills && r.x1 == 800 && r.y1 == 1400)
                    legend = r.text;
            }
            EXPECT_EQ(header, QString::fromUtf8(c.header));
            if (c.legend)
                EXPECT_EQ(legend, QString::fromUtf8(c.legend));
            click(tables->previousMenuButton);
            settle();
        }
}

// The tap-drill column header stands inside the table's raised panel: its
// last letter keeps at least a pixel of the panel's grey (a zoom-1 pixel,
// at a larger zoom that many device pixels) before the panel's right edge,
// at every zoom and over every table (the Unified header is the longest).
TEST_F(TablesScreenTest, TheTapDrillHeaderEndsBeforeThePanelsEdge)
{
    const QRgb grey = colour(Palette::lightGrey).rgb();
    for (const double zoom : {1.0, 1.6, 2.25})
        for (int t = 0; t < 4; ++t) {
            SCOPED_TRACE(testing::Message() << "table " << t << " at zoom " << zoom);
            stage->setZoom(zoom);
            open(4, 5);
            click(tableButton(t));
            settle();
            const ui::Canvas& canvas = tables->canvas();
            const QImage shown = canvas.deviceDisplay().convertToFormat(QImage::Format_RGB32);
            // The panel's right edge, found in a row under the header.
            const QRect below = canvas.toDevice(QRect(QPoint(ui::px(3000), ui::px(1600)), QSize(1, 1)));
            int edge = below.left();
            while (edge < shown.width() && shown.pixel(edge, below.top()) == grey)
                ++edge;
            ASSERT_LT(edge, shown.width());
            // The header's rows, from its start to that edge.
            const QRect header
                = canvas.toDevice(QRect(QPoint(ui::px(600), ui::px(1300)), QPoint(ui::px(3000), ui::px(1500))));
            int lastInk = -1;
            for (int y = header.top(); y <= header.bottom(); ++y)
                for (int x = header.left(); x < edge; ++x)
                    if (shown.pixel(x, y) != grey)
                        lastInk = std::max(lastInk, x);
            ASSERT_GE(lastInk, 0);
            EXPECT_GE(edge - lastInk - 1, std::ceil(zoom))
                << "the header's last letter at " << lastInk << ", the edge at " << edge;
            click(tables->previousMenuButton);
            settle();
        }
}

TEST_F(TablesScreenTest, HelpPerLesson)
{
    struct Case {
        int subject;
        int button;
        int lines;
        const char* tabbed; // a line with its tab, or nothing
    };
    const Case cases[] = {
        {3, 6, 11, "Voor TAPPEN\tBoormaat is D - spoed"},
        {4, 5, 11, "Voor SNIJDEN\tVoordraaimaat = d - spoed / 10"},
        {4, 6, 9, nullptr},
        {5, 4, 11, nullptr},
        {5, 5, 8, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.subject << "/" << c.button);
        open(c.subject, c.button);
        const std::size_t before = dialogs.shown().size();
        click(tables->helpButton);
        settle();
        ASSERT_EQ(dialogs.shown().size(), before + 1);
        const auto& box = dialogs.shown().back();
        EXPECT_EQ(box.style, platform::MsgBox::OkOnly);
        EXPECT_TRUE(box.title.isEmpty());
        const QStringList lines = box.text.split(QStringLiteral("\r\n"));
        EXPECT_EQ(lines.size(), c.lines);
        EXPECT_FALSE(box.text.endsWith(QStringLiteral("\r\n")));
        if (c.tabbed)
            EXPECT_TRUE(lines.contains(QString::fromUtf8(c.tabbed)));
        if (state::session().chapter == state::ChapterId::TapDrillSizes) {
            EXPECT_TRUE(lines.contains(QStringLiteral("De spoed vind je in 'TABELLEN schroefdraad'.")));
            // The rule takes a pitch off the diameter; the Unified tables
            // give threads per inch, and the help says so under the rule.
            const qsizetype rule = lines.indexOf(QStringLiteral("Voor TAPPEN\tBoormaat is D - spoed"));
            ASSERT_GE(rule, 0);
            EXPECT_EQ(lines.mid(rule + 1, 2),
                QStringList({QStringLiteral("Bij Unieschroefdraad staat het aantal"),
                    QStringLiteral("gangen per inch (25,4 mm) in de tabel.")}));
        }
        click(tables->previousMenuButton);
        settle();
    }
    EXPECT_TRUE(
        tables::texts::helpMessage(state::ChapterId::TappingSpeedTable, QStringLiteral("\r\n"), QStringLiteral("\t"))
            .isEmpty());
}

TEST_F(TablesScreenTest, PreviousMenuAfterEachPage)
{
    for (const auto& [subject, button] : {std::pair {3, 6}, std::pair {4, 6}, std::pair {5, 5}, std::pair {5, 4}}) {
        SCOPED_TRACE(testing::Message() << subject << "/" << button);
        open(subject, button);
        const bool threads = subject != 5;
        if (threads) {
            click(tables->tableButton3);
            settle();
            scrollTo(tables->pageBar, 2);
        }
        const QString caption = tables->tableButton1->caption();
        const int value = tables->pageBar->value();
        click(tables->previousMenuButton);
        settle();
        EXPECT_FALSE(tables->shown());
        EXPECT_EQ(tables->chosenTable, 0);
        for (ui::Control* c : std::initializer_list<ui::Control*> {tables->pageBar, tables->tableButton1,
                 tables->tableButton2, tables->tableButton3, tables->tableButton4})
            EXPECT_TRUE(c->visible());
        EXPECT_EQ(tables->tableButton1->caption(), caption);
        EXPECT_EQ(tables->pageBar->value(), value);
    }
}

TEST_F(TablesScreenTest, EveryCellLiesInsideItsColumn)
{
    ui::Canvas c;
    c.setFontName(QStringLiteral("MS Sans Serif"));
    c.setFontBold(true);
    c.setFontSize(10);
    const double column = c.metricRow().averageTwips;
    auto at = [&](int n) { return (n - 1) * column; };
    for (int t = 0; t < 4; ++t) {
        for (const content::DimensionRow& row : content::dimensionTable(t).rows) {
            SCOPED_TRACE(row.designation.toString().toStdString());
            EXPECT_LE(700 + c.textWidth(row.designation.toString()), at(row.columns[0]));
            for (std::size_t k = 0; k < row.columns.size() && row.columns[k] > 0; ++k) {
                const int next = k + 1 < row.columns.size() && row.columns[k + 1] > 0 ? row.columns[k + 1] : 46;
                EXPECT_LT(at(row.columns[k]) + c.textWidth(row.values[k].toString()), at(next)) << k;
            }
        }
    }
    open(3, 6);
    for (int t = 0; t < 4; ++t) {
        const std::vector<double> stops = tables->tapDrillTabStops(t);
        ASSERT_EQ(stops.size(), 3u);
        EXPECT_EQ(stops[2], at(32));
        for (const content::TapDrillRow& row : content::tapDrillTable(t).rows) {
            SCOPED_TRACE(row.designation.toString().toStdString());
            EXPECT_LT(700 + c.textWidth(row.designation.toString()), stops[0]);
            EXPECT_LT(stops[0] + c.textWidth(row.pitch.toString()), stops[1]);
            EXPECT_LT(stops[1] + c.textWidth(row.drill.toString()), stops[2]);
        }
    }
}

TEST_F(TablesScreenTest, AMissingPictureLeavesTheBoxEmptyAndThePageDrawn)
{
    pics.sizes.remove(QStringLiteral("schbeweg.bmp"));
    open(4, 6);
    click(tables->tableButton3);
    settle();
    EXPECT_TRUE(tables->pagePicture->visible());
    EXPECT_TRUE(tables->pagePicture->picture().isNull());
    const auto log = printed([&] { tables->DrawTablesPage(); });
    EXPECT_EQ(log.front().text, QStringLiteral("Trapezium"));
}

} // namespace
} // namespace speed_test
