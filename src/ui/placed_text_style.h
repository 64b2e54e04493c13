#pragma once
// The toolkit's own text (captions, labels, list rows) drawn with its glyphs
// placed the way the canvas places them at zoom 1: a style over the
// program's look that routes the text it draws through drawPlacedText while
// the widget is shown at zoom 1, and leaves every larger zoom to the look's
// own drawing.
#include <QProxyStyle>

#include <functional>

class QWidget;

namespace ui {

class PlacedTextStyle : public QProxyStyle {
public:
    // `zoom` gives the stage's zoom at the time the text is drawn.
    explicit PlacedTextStyle(std::function<double()> zoom);

    void drawItemText(QPainter* painter, const QRect& rect, int flags, const QPalette& pal, bool enabled,
        const QString& text, QPalette::ColorRole textRole = QPalette::NoRole) const override;
    void drawControl(
        ControlElement element, const QStyleOption* option, QPainter* painter, const QWidget* widget) const override;

private:
    bool placesOn(const QPainter* painter) const;
    std::function<double()> zoom_;
};

// Gives `widget` a PlacedTextStyle of its own (owned by the widget).
void placeTextOf(QWidget* widget, std::function<double()> zoom);

} // namespace ui
