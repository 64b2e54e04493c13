/*
 * A paint device the size of an A4 page, counted in twips, whose paint engine records every text
 * item drawn on it with its position and font, while the other drawing calls it overrides do
 * nothing. TextPrinter hands this page to the caller's drawing function as a printed page and
 * always answers that it printed. Texts pile up in `texts` across calls, since nothing clears
 * them.
 */
#pragma once
// A printer that keeps the texts of the page it prints, for tests that read
// a printout as text rather than as a picture.
#include "platform/services.h"

#include <QFont>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QPointF>
#include <QString>

#include <climits>
#include <vector>

namespace testing_support {

// A printer page that keeps the texts drawn on it: each with its baseline
// start in twips (the page is 1440 dots to the inch) and its font.
class TextPage : public QPaintDevice {
public:
    struct Text {
        QPointF at;
        QString text;
        QFont font;
    };
    static constexpr int kWidthTwips = 11906; // A4
    static constexpr int kHeightTwips = 16838;

    std::vector<Text> texts;

    QPaintEngine* paintEngine() const override { return &engine_; }

protected:
    // At 1440 dots to the inch, one device unit is one twip. The A4 size follows from that: 210 mm
    // / 25.4 × 1440 ≈ 11906 wide, 297 mm ≈ 16838 high.
    int metric(PaintDeviceMetric m) const override
    {
        switch (m) {
        case PdmWidth:
            return kWidthTwips;
        case PdmHeight:
            return kHeightTwips;
        case PdmWidthMM:
            return 210;
        case PdmHeightMM:
            return 297;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return 1440;
        case PdmDepth:
            return 32;
        case PdmNumColors:
            return INT_MAX;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            return int(QPaintDevice::devicePixelRatioFScale());
        }
        return 0;
    }

private:
    class Engine : public QPaintEngine {
    public:
        explicit Engine(TextPage& page)
            : QPaintEngine(AllFeatures)
            , page_(page)
        {
        }
        bool begin(QPaintDevice*) override { return true; }
        bool end() override { return true; }
        // The engine claims AllFeatures, so the painter's transform arrives through this state
        // rather than applied to the points; it is kept so that drawTextItem can map each start to
        // page twips.
        void updateState(const QPaintEngineState& state) override
        {
            if (state.state() & DirtyTransform)
                transform_ = state.transform();
        }
        void drawTextItem(const QPointF& p, const QTextItem& item) override
        {
            page_.texts.push_back({transform_.map(p), item.text(), item.font()});
        }
        void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override { }
        void drawPath(const QPainterPath&) override { }
        void drawLines(const QLineF*, int) override { }
        void drawRects(const QRectF*, int) override { }
        void drawPolygon(const QPointF*, int, PolygonDrawMode) override { }
        Type type() const override { return User; }

    private:
        TextPage& page_;
        QTransform transform_;
    };
    // Mutable because the const paintEngine() must return a non-const engine.
    mutable Engine engine_ {*this};
};

class TextPrinter : public platform::PrintTarget {
public:
    TextPage page;
    bool available() override { return true; }
    QPrinter* printer() override { return nullptr; }
    platform::PrintResult printPage(const std::function<void(QPainter&)>& drawPage) override
    {
        // The painter ends on the page when it leaves scope after drawPage.
        QPainter p(&page);
        drawPage(p);
        return platform::PrintResult::Printed;
    }
};

} // namespace testing_support
