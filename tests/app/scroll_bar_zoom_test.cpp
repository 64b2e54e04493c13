// Every scroll bar of the program answers a press on its arrows with one
// small change at every zoom: the pupil presses where the arrow shows, and
// on a larger screen the arrow shows larger.
#include "app/screen_id.h"
#include "support/fakes.h"
#include "ui/controls.h"

#include <QStyle>

#include <gtest/gtest.h>

using namespace testing_support;

namespace {

// The middle of a bar's arrow, as a share of the bar's width and height.
QPointF arrowMiddle(ui::ScrollBar* bar, QStyle::SubControl arrow)
{
    const QRectF r = scrollBarPart(bar, arrow);
    return {r.center().x() / bar->widget()->width(), r.center().y() / bar->widget()->height()};
}

// A press on the bar at the same share of its width and height.
void press(ui::ScrollBar* bar, QPointF share)
{
    pressScrollBar(bar, QPointF(share.x() * bar->widget()->width(), share.y() * bar->widget()->height()));
}

class ScrollBarZoomTest : public AppTest { };

TEST_F(ScrollBarZoomTest, APressOnAnArrowIsOneSmallChangeAtEveryZoom)
{
    ui::Stage stage(&app::makeScreen);
    std::vector<ui::ScrollBar*> bars;
    for (ui::ScreenId id : {ui::ScreenId::Lesson, ui::ScreenId::Speed, ui::ScreenId::Quiz, ui::ScreenId::Tables})
        for (const auto& c : stage.screen(id)->controls())
            if (auto* bar = dynamic_cast<ui::ScrollBar*>(c.get()))
                bars.push_back(bar);
    ASSERT_EQ(bars.size(), 7u);
    // The Vdn diagram's range, the finest there is; the screens' change
    // handlers are kept out, this is about the bars alone.
    for (ui::ScrollBar* bar : bars) {
        const ui::ScrollBar::QuietScope quiet {bar};
        bar->setMin(500);
        bar->setMax(5900);
        bar->setSmallChange(15);
        bar->setLargeChange(150);
    }
    // Where the pupil presses: the middle of each arrow as zoom 1 shows it,
    // at the same place of the enlarged bar.
    stage.setZoom(1);
    std::vector<std::pair<QPointF, QPointF>> arrows;
    for (ui::ScrollBar* bar : bars)
        arrows.emplace_back(
            arrowMiddle(bar, QStyle::SC_ScrollBarSubLine), arrowMiddle(bar, QStyle::SC_ScrollBarAddLine));
    for (double zoom : {1.0, 1.6, 2.25}) {
        stage.setZoom(zoom);
        for (size_t i = 0; i < bars.size(); ++i) {
            ui::ScrollBar* bar = bars[i];
            SCOPED_TRACE(testing::Message()
                << bar->screen().name().toStdString() << " " << bar->name().toStdString() << " at zoom " << zoom);
            const ui::ScrollBar::QuietScope quiet {bar};
            bar->setValue(3000);
            press(bar, arrows[i].second);
            EXPECT_EQ(bar->value(), 3015);
            press(bar, arrows[i].first);
            press(bar, arrows[i].first);
            EXPECT_EQ(bar->value(), 2985);
        }
    }
}

} // namespace
