#include "ui/placed_text_style.h"

#include "ui/glyph_placement.h"

#include <QApplication>
#include <QPainter>
#include <QStyleFactory>
#include <QStyleOptionViewItem>
#include <QWidget>

#include <utility>

namespace ui {

PlacedTextStyle::PlacedTextStyle(std::function<double()> zoom)
    : QProxyStyle(QStyleFactory::create(QApplication::style()->name()))
    , zoom_(std::move(zoom))
{
}

bool PlacedTextStyle::placesOn(const QPainter* painter) const
{
    return zoom_() == 1.0 && painter->device() && painter->device()->devicePixelRatio() == 1.0;
}

// As the look draws an item's text (a disabled one etched where the look
// etches), but with the glyphs placed.
void PlacedTextStyle::drawItemText(QPainter* painter, const QRect& rect, int flags, const QPalette& pal, bool enabled,
    const QString& text, QPalette::ColorRole textRole) const
{
    if (text.isEmpty())
        return;
    if (!placesOn(painter) || (!enabled && proxy()->styleHint(SH_DitherDisabledText))) {
        QProxyStyle::drawItemText(painter, rect, flags, pal, enabled, text, textRole);
        return;
    }
    painter->save();
    if (textRole != QPalette::NoRole)
        painter->setPen(QPen(pal.brush(textRole), painter->pen().widthF()));
    bool drawn = true;
    if (!enabled && proxy()->styleHint(SH_EtchDisabledText)) {
        const QPen pen = painter->pen();
        painter->setPen(pal.light().color());
        drawn = drawPlacedText(*painter, rect.adjusted(1, 1, 1, 1), flags, text);
        painter->setPen(pen);
    }
    drawn = drawn && drawPlacedText(*painter, rect, flags, text);
    painter->restore();
    if (!drawn)
        QProxyStyle::drawItemText(painter, rect, flags, pal, enabled, text, textRole);
}

// A list row: the look draws the row without its text (the text made
// transparent, so that the row's parts keep their places), then the text
// is drawn placed where the look puts it.
void PlacedTextStyle::drawControl(
    ControlElement element, const QStyleOption* option, QPainter* painter, const QWidget* widget) const
{
    const auto* row = qstyleoption_cast<const QStyleOptionViewItem*>(option);
    if (element != CE_ItemViewItem || !row || row->text.isEmpty() || !placesOn(painter)
        || (row->features & QStyleOptionViewItem::WrapText)) {
        QProxyStyle::drawControl(element, option, painter, widget);
        return;
    }
    QStyleOptionViewItem bare(*row);
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        for (auto role : {QPalette::Text, QPalette::HighlightedText})
            bare.palette.setColor(group, role, Qt::transparent);
    QProxyStyle::drawControl(element, &bare, painter, widget);

    const QPalette::ColorGroup group = !(row->state & State_Enabled) ? QPalette::Disabled
        : (row->state & State_Active)                                ? QPalette::Normal
                                                                     : QPalette::Inactive;
    const int margin = proxy()->pixelMetric(PM_FocusFrameHMargin, nullptr, widget) + 1;
    const QRect textRect = proxy()->subElementRect(SE_ItemViewItemText, row, widget).adjusted(margin, 0, -margin, 0);
    painter->save();
    painter->setFont(row->font);
    painter->setPen(
        row->palette.color(group, (row->state & State_Selected) ? QPalette::HighlightedText : QPalette::Text));
    const bool drawn = drawPlacedText(*painter, textRect,
        int(QStyle::visualAlignment(row->direction, row->displayAlignment)) | Qt::TextSingleLine, row->text);
    painter->restore();
    if (!drawn)
        QProxyStyle::drawControl(element, option, painter, widget);
}

void placeTextOf(QWidget* widget, std::function<double()> zoom)
{
    auto* style = new PlacedTextStyle(std::move(zoom));
    style->setParent(widget);
    widget->setStyle(style);
}

} // namespace ui
