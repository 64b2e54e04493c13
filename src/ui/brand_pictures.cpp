#include "ui/brand_pictures.h"

#include "ui/palette.h"
#include "ui/ui_texts.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <algorithm>
#include <cmath>

namespace ui {

namespace {

QFont pictureFont(int pixelSize)
{
    QFont f(QStringLiteral("Liberation Sans"));
    f.setPixelSize(pixelSize);
    f.setBold(true);
    f.setStyleStrategy(QFont::NoAntialias);
    return f;
}

// A cog: an annulus with square teeth, drawn as one outline.
QPolygonF cogOutline(QPointF centre, double outer, double inner, int teeth)
{
    QPolygonF poly;
    const double step = 2 * M_PI / teeth;
    for (int i = 0; i < teeth; ++i) {
        const double a = i * step;
        const double parts[4] = {a, a + step * 0.25, a + step * 0.5, a + step * 0.75};
        const double radii[4] = {outer, outer, inner, inner};
        for (int k = 0; k < 4; ++k)
            poly << centre + QPointF(std::cos(parts[k]) * radii[k], -std::sin(parts[k]) * radii[k]);
    }
    return poly;
}

// The emblem laid out in `area` on its 143 x 91 design grid, over whatever
// ground is there, with the painter's own render hints.
void paintEmblem(QPainter& p, const QRectF& area)
{
    p.save();
    p.translate(area.topLeft());
    p.scale(area.width() / 143.0, area.height() / 91.0);
    const double pen = 4.0; // design units: stays bold when the main menu squeezes it

    const QPointF centre(52, 45.5);
    QPen bluePen(colour(Palette::blue), pen);
    bluePen.setJoinStyle(Qt::MiterJoin);
    p.setPen(bluePen);
    p.setBrush(Qt::NoBrush);
    p.drawPolygon(cogOutline(centre, 41, 34, 12));
    p.drawEllipse(centre, 14.0, 14.0);

    // The tool: a blue shank coming in from the right, its red tip touching
    // the hub of the cog.
    p.setPen(Qt::NoPen);
    p.setBrush(colour(Palette::blue));
    p.drawPolygon(QPolygonF({QPointF(84, 36), QPointF(139, 36), QPointF(139, 56), QPointF(92, 56)}));
    p.setBrush(colour(Palette::lightRed));
    p.drawPolygon(QPolygonF({QPointF(70, 44), QPointF(86, 34), QPointF(94, 56), QPointF(84, 56)}));

    // The chip curling up off the cutting edge.
    QPen chipPen(colour(Palette::lightRed), pen);
    p.setPen(chipPen);
    p.setBrush(Qt::NoBrush);
    QPainterPath chip(QPointF(74, 40));
    chip.cubicTo(QPointF(72, 20), QPointF(96, 10), QPointF(104, 24));
    chip.cubicTo(QPointF(110, 34), QPointF(96, 38), QPointF(94, 30));
    p.drawPath(chip);
    p.restore();
}

} // namespace

QImage emblemPicture(int width, int height)
{
    QImage img(width, height, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, false);
    paintEmblem(p, QRectF(0, 0, width, height));
    p.end();
    img.setText(QStringLiteral("brand"), QStringLiteral("emblem"));
    return img;
}

QImage emblemIcon(int size)
{
    QImage img(size, size, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    // A menu shows its icons beside smooth text, on a light or a dark theme:
    // the emblem gets its white ground as a tile, and smooth edges.
    p.setRenderHint(QPainter::Antialiasing, true);
    const double margin = size / 32.0;
    const QRectF tile(margin, margin, size - 2 * margin, size - 2 * margin);
    p.setPen(QPen(colour(Palette::lightGrey), std::max(1.0, size / 64.0)));
    p.setBrush(Qt::white);
    p.drawRoundedRect(tile, size / 8.0, size / 8.0);
    const double w = tile.width() * 0.92;
    const double h = w * 91.0 / 143.0;
    paintEmblem(p, QRectF(tile.center().x() - w / 2, tile.center().y() - h / 2, w, h));
    p.end();
    return img;
}

QImage startPicture(double scale)
{
    const int w = static_cast<int>(std::floor(kStartPictureWidth * scale));
    const int h = static_cast<int>(std::floor(kStartPictureHeight * scale));
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setRenderHint(QPainter::TextAntialiasing, false);
    // Laid out on the 640 by 480 grid; a larger screen gets the same picture
    // drawn at its own resolution.
    p.scale(double(w) / kStartPictureWidth, double(h) / kStartPictureHeight);

    p.setPen(colour(Palette::blue));
    p.setFont(pictureFont(100));
    p.drawText(QRect(0, 40, kStartPictureWidth, 200), Qt::AlignCenter, QStringLiteral("Korvanex"));

    const QImage emblem = emblemPicture(static_cast<int>(143 * scale), static_cast<int>(91 * scale));
    p.drawImage(QRectF(kStartPictureWidth - 24 - 143, kStartPictureHeight - 24 - 91, 143, 91), emblem);

    p.setFont(pictureFont(16));
    p.drawText(QPoint(24, kStartPictureHeight - 30), texts::kStartPrompt.toString());
    p.end();
    img.setText(QStringLiteral("brand"), QStringLiteral("start"));
    return img;
}

} // namespace ui
