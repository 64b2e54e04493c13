#include "ui/canvas.h"

#include "platform/services.h"
#include "ui/brand_pictures.h"
#include "ui/palette.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>

namespace ui {

int px(double twips) { return static_cast<int>(std::floor(twips / kTwipsPerPixel + 0.5)); }

Canvas::Canvas(int widthPx, int heightPx)
    : size_(widthPx, heightPx)
{
}

void Canvas::ensureImages() const
{
    unstow();
    if (!persistent_.isNull())
        return;
    persistent_ = background(true);
    display_ = persistent_; // shared until one of them is drawn on
    onlyBackground_ = true;
    keptIsBackground_ = true;
    displayOnly_ = QRect();
}

void Canvas::resize(int widthPx, int heightPx)
{
    if (widthPx == this->widthPx() && heightPx == this->heightPx())
        return;
    unstow();
    size_ = QSize(widthPx, heightPx);
    dropDeviceImages();
    if (!hasImages()) {
        changed(QRect(QPoint(0, 0), size_));
        return;
    }
    auto grow = [&](const QImage& old) {
        QImage img = background().copy(0, 0, widthPx, heightPx);
        if (img.size() != QSize(widthPx, heightPx)) {
            img = QImage(widthPx, heightPx, QImage::Format_RGB32);
            img.fill(backColor_);
        }
        QPainter p(&img);
        p.drawImage(0, 0, old);
        return img;
    };
    persistent_ = grow(persistent_);
    display_ = grow(display_);
    onlyBackground_ = false;
    keptIsBackground_ = false;
    changed(display_.rect());
}

QColor Canvas::pixel(int xPx, int yPx) const
{
    if (!QRect(QPoint(0, 0), size_).contains(xPx, yPx))
        return {};
    return QColor::fromRgb(display().pixel(xPx, yPx));
}

bool Canvas::savePng(const QString& path) const { return display().save(path, "PNG"); }

QImage Canvas::background(bool inSpare) const
{
    // A picture that fills the whole canvas is the background itself.
    if (picture_.size() == size_)
        return picture_;
    QImage img = inSpare ? takeSpare(size_) : QImage(size_, QImage::Format_RGB32);
    img.fill(backColor_);
    if (!picture_.isNull()) {
        QPainter p(&img);
        p.drawImage(0, 0, picture_);
    }
    return img;
}

void Canvas::setBackColor(const QColor& c)
{
    backColor_ = c;
    dropImages(); // the canvas is its new background until drawn on
}

void Canvas::setPicture(const QImage& image)
{
    picture_ = image.isNull() ? QImage() : image.convertToFormat(QImage::Format_RGB32);
    // Scaled pictures are kept only while the box shows pictures.
    if (picture_.isNull())
        deviceBackgrounds_.clear();
    dropImages();
}

void Canvas::dropImages()
{
    stowed_ = false;
    packedKept_ = PackedImage();
    // The next drawing takes the memory of the images let go, where it
    // needs an image of its own, rather than fresh memory from the system.
    keepAsSpare(persistent_);
    keepAsSpare(display_);
    displayOnly_ = QRect();
    dropDeviceImages();
    changed(QRect(QPoint(0, 0), size_));
}

void Canvas::setDrawMode(int m)
{
    Q_ASSERT(m == XorPen || m == CopyPen);
    drawMode_ = m == XorPen ? XorPen : CopyPen;
}

void Canvas::setScaleMode(int m)
{
    Q_ASSERT(m == Twips || m == Pixels);
    scaleMode_ = m == Pixels ? Pixels : Twips;
}

double Canvas::currentX() const { return fromTwips(x_); }
double Canvas::currentY() const { return fromTwips(y_); }
void Canvas::setCurrentX(double v) { x_ = toTwips(v); }
void Canvas::setCurrentY(double v) { y_ = toTwips(v); }

void Canvas::logRecord(DrawRecord r)
{
    if (!log_)
        return;
    r.mode = drawMode_;
    r.width = drawWidth_;
    log_->push_back(std::move(r));
}

void Canvas::cls()
{
    logRecord(DrawRecord::of(DrawRecord::Clear, 0, 0, 0, 0, backColor_));
    x_ = y_ = 0;
    if (autoRedraw_) {
        dropImages();
        return;
    }
    refresh();
}

void Canvas::refresh()
{
    // A stowed canvas shows its kept drawing already.
    if (!hasImages() || stowed_)
        return;
    if (display_.constBits() != persistent_.constBits())
        keepAsSpare(display_);
    display_ = persistent_;
    keepAsSpare(deviceDisplay_);
    deviceDisplay_ = devicePersistent_;
    // Only what was drawn on the display alone changes back; a refresh of a
    // display that shows the kept drawing changes nothing the user sees.
    const QRect lost = displayOnly_;
    displayOnly_ = QRect();
    if (!lost.isEmpty())
        changed(lost);
}

void Canvas::outOfSight()
{
    if (hasImages()) {
        display_ = persistent_;
        deviceDisplay_ = devicePersistent_;
        displayOnly_ = QRect();
    }
    freeWhatCanBeRemade();
}

void Canvas::freeWhatCanBeRemade()
{
    deviceBackgrounds_.clear();
    spares_ = {};
    if (!hasImages() || stowed_)
        return;
    if (displayOnly_.isEmpty()) {
        // The display is the kept drawing: one image serves both.
        display_ = persistent_;
        deviceDisplay_ = devicePersistent_;
    }
    if (!(onlyBackground_ || (keptIsBackground_ && displayOnly_.isEmpty())))
        return;
    // Both images are the background: made again from it when next drawn
    // on or shown.
    persistent_ = QImage();
    display_ = QImage();
    displayOnly_ = QRect();
    dropDeviceImages();
}

void Canvas::stow()
{
    outOfSight();
    if (persistent_.isNull())
        return; // stowed already, or only the background
    packedKept_ = PackedImage(persistent_);
    packedDevice_ = deviceActive() && deviceValid_ ? PackedImage(devicePersistent_) : PackedImage();
    stowed_ = true;
    persistent_ = QImage();
    display_ = QImage();
    devicePersistent_ = QImage();
    deviceDisplay_ = QImage();
    deviceValid_ = false;
}

void Canvas::unstow() const
{
    if (!stowed_)
        return;
    stowed_ = false;
    persistent_ = packedKept_.unpacked();
    display_ = persistent_;
    packedKept_ = PackedImage();
    onlyBackground_ = false;
    keptIsBackground_ = false;
    displayOnly_ = QRect();
    if (!packedDevice_.isNull()) {
        devicePersistent_ = packedDevice_.unpacked();
        deviceDisplay_ = devicePersistent_;
        packedDevice_ = PackedImage();
        deviceValid_ = true;
    }
}

qsizetype Canvas::heldBytes() const
{
    qsizetype bytes = packedKept_.bytes() + packedDevice_.bytes() + spares_[0].sizeInBytes() + spares_[1].sizeInBytes();
    auto add = [&bytes](const QImage& image, const QImage& sameAs) {
        if (!image.isNull() && image.constBits() != sameAs.constBits())
            bytes += image.sizeInBytes();
    };
    add(persistent_, {});
    add(display_, persistent_);
    add(devicePersistent_, {});
    add(deviceDisplay_, devicePersistent_);
    for (const DeviceBackground& b : deviceBackgrounds_)
        add(b.image, devicePersistent_);
    return bytes;
}

void Canvas::drawnOnDisplayOnly(const QRect& pixelRect)
{
    if (!autoRedraw_)
        displayOnly_ |= pixelRect.intersected(QRect(QPoint(0, 0), size_));
}

void Canvas::erase(const QRect& pixelRect)
{
    unstow();
    if (!hasImages())
        return;
    const QRect r = pixelRect.intersected(display_.rect());
    if (r.isEmpty())
        return;
    // A display that is still the kept drawing itself has nothing to take
    // back; copying into it would only make it a copy of its own.
    auto copy = [](QImage& to, const QImage& from, const QRect& area) {
        if (to.constBits() == from.constBits())
            return;
        QPainter p(&to);
        p.setCompositionMode(QPainter::CompositionMode_Source);
        p.drawImage(area.topLeft(), from, area);
    };
    copy(display_, persistent_, r);
    if (deviceValid_)
        copy(deviceDisplay_, devicePersistent_, toDevice(r));
    changed(r);
}

// --- device resolution ---

void Canvas::setDeviceScale(double s)
{
    s = std::max(1.0, s);
    if (s == deviceScale_)
        return;
    deviceScale_ = s;
    blockScale_ = 0;
    dropDeviceImages();
}

void Canvas::setDeviceOrigin(QPoint logical)
{
    if (logical == deviceOrigin_)
        return;
    // The blocks are the same where the origin falls on the same fraction of
    // a device pixel: the images stay.
    auto phase = [this](int o) { return o * deviceScale_ - std::floor(o * deviceScale_); };
    const bool sameBlocks = std::abs(phase(logical.x()) - phase(deviceOrigin_.x())) < 1e-9
        && std::abs(phase(logical.y()) - phase(deviceOrigin_.y())) < 1e-9;
    deviceOrigin_ = logical;
    blockScale_ = 0;
    if (!sameBlocks)
        dropDeviceImages();
}

int Canvas::deviceStart(int logical, int origin) const
{
    return static_cast<int>(std::floor((origin + logical) * deviceScale_))
        - static_cast<int>(std::floor(origin * deviceScale_));
}

void Canvas::dropDeviceImages()
{
    packedDevice_ = PackedImage();
    deviceValid_ = false;
    devicePersistent_ = QImage();
    deviceDisplay_ = QImage();
}

// A page is drawn again many times, and a canvas cleared is drawn on at
// once: its images, the device's the largest the program has, are filled
// anew in memory that is already the program's instead of taken from the
// system each time. Taken from the system, a cleared page at 640x480 costs
// some 300 fresh pages before its first drawing shows.
void Canvas::keepAsSpare(QImage& image) const
{
    if (!image.isNull() && image.isDetached()) {
        // Two at most: a canvas cleared lets go of its kept drawing and its
        // display, and its next drawing needs both again.
        QImage& slot = spares_[0].isNull() ? spares_[0] : spares_[1];
        slot = std::move(image);
    }
    image = QImage();
}

QImage Canvas::takeSpare(const QSize& size) const
{
    for (QImage& spare : spares_)
        if (spare.size() == size && spare.format() == QImage::Format_RGB32 && spare.isDetached())
            return std::exchange(spare, QImage());
    return QImage(size, QImage::Format_RGB32);
}

// Gives `image`, when it shares its pixels (the background, or the other
// image), pixels of its own, in a spare's memory where one fits: a painter
// would otherwise copy them into fresh memory.
void Canvas::ownPixels(QImage& image) const
{
    if (image.isNull() || image.isDetached() || image.format() != QImage::Format_RGB32)
        return;
    QImage own = takeSpare(image.size());
    std::memcpy(own.bits(), image.constBits(), size_t(own.sizeInBytes()));
    image = std::move(own);
}

QRect Canvas::toDevice(const QRect& logical) const
{
    const int x0 = deviceStart(logical.x(), deviceOrigin_.x());
    const int y0 = deviceStart(logical.y(), deviceOrigin_.y());
    const int x1 = deviceStart(logical.x() + logical.width(), deviceOrigin_.x());
    const int y1 = deviceStart(logical.y() + logical.height(), deviceOrigin_.y());
    return QRect(x0, y0, x1 - x0, y1 - y0);
}

QPointF Canvas::toDevice(QPointF logical) const
{
    const double s = deviceScale_;
    return {(deviceOrigin_.x() + logical.x()) * s - std::floor(deviceOrigin_.x() * s),
        (deviceOrigin_.y() + logical.y()) * s - std::floor(deviceOrigin_.y() * s)};
}

QImage Canvas::deviceBackground() const
{
    const QRect whole = toDevice(QRect(QPoint(0, 0), size_));
    if (picture_.isNull()) {
        QImage img = takeSpare(whole.size());
        img.fill(backColor_);
        return img;
    }
    // A box that shows a few pictures in turn (the frames of an animation)
    // scales each of them once.
    const DeviceBackground wanted {picture_.cacheKey(), deviceScale_, backColor_.rgb(), whole.size(), {}};
    for (const DeviceBackground& b : deviceBackgrounds_)
        if (b.sameAs(wanted))
            return b.image;
    // A picture drawn for the device that fills the whole canvas needs no
    // scaling (the start picture).
    if (toDevice(picture_.rect()) == whole) {
        const QImage sharp = sharpest(picture_);
        if (sharp.size() == whole.size() && sharp.format() == QImage::Format_RGB32)
            return sharp;
    }
    QImage img(whole.size(), QImage::Format_RGB32);
    img.fill(backColor_);
    {
        // A picture is drawn at the device's resolution, scaled smoothly to
        // the blocks its logical pixels cover.
        QPainter p(&img);
        p.setRenderHint(QPainter::SmoothPixmapTransform, true);
        p.drawImage(toDevice(picture_.rect()), sharpest(picture_));
    }
    if (img.sizeInBytes() <= kDeviceBackgroundCacheBytes / qsizetype(kDeviceBackgroundCacheCount)) {
        if (deviceBackgrounds_.size() >= kDeviceBackgroundCacheCount)
            deviceBackgrounds_.erase(deviceBackgrounds_.begin());
        DeviceBackground kept = wanted;
        kept.image = img;
        deviceBackgrounds_.push_back(std::move(kept));
    }
    return img;
}

QImage Canvas::sharpest(const QImage& picture) const
{
    // The picture generator draws every picture also at two and three times
    // its size; the variant nearest above the scale is scaled down smoothly.
    if (picture.text(QStringLiteral("brand")) == u"start")
        return startPicture(deviceScale_); // drawn by the program: at the device's size
    const QString name = picture.text(QStringLiteral("name"));
    platform::PictureStore* store = platform::services().pictures;
    if (name.isEmpty() || !store)
        return picture;
    const int factor = std::clamp(static_cast<int>(std::ceil(deviceScale_)), 2, 3);
    const QImage variant = store->variant(name, factor);
    return variant.isNull() ? picture : variant;
}

void Canvas::ensureDevice() const
{
    if (!deviceActive() || deviceValid_)
        return;
    ensureImages();
    if (deviceValid_)
        return; // unpacked with the kept drawing
    devicePersistent_ = deviceBackground();
    if (!onlyBackground_) {
        // What was drawn before the device images existed is enlarged block
        // by block over the device's own background.
        const QImage bg = background();
        mirror(persistent_, bg, persistent_.rect(), devicePersistent_, false);
        if (display_.constBits() != persistent_.constBits()) {
            deviceDisplay_ = deviceBackground();
            mirror(display_, bg, display_.rect(), deviceDisplay_, false);
            deviceValid_ = true;
            return;
        }
    }
    // The display is the kept drawing: one device image serves both until
    // one of them is drawn on.
    deviceDisplay_ = devicePersistent_;
    deviceValid_ = true;
}

const QImage& Canvas::deviceDisplay() const
{
    static const QImage kNone;
    if (!hasImages() && picture_.isNull())
        return kNone; // only the background colour, which the widget fills
    if (!deviceActive())
        return display();
    ensureDevice();
    return deviceDisplay_;
}

QImage* Canvas::deviceFor(const QImage* logical) const
{
    if (logical == &persistent_)
        return &devicePersistent_;
    if (logical == &display_)
        return &deviceDisplay_;
    return nullptr;
}

void Canvas::mirror(const QImage& logical, const QImage& before, const QRect& r, QImage& device, bool exclusiveOr,
    const QImage* covered, const RowColumns* columns) const
{
    const QRect area = r.intersected(logical.rect());
    if (area.isEmpty())
        return;
    // Device column and row where each logical one starts, worked out once
    // per scale and origin, as every drawing needs them.
    auto starts = [this](std::vector<int>& out, int count, int origin) {
        out.resize(static_cast<size_t>(count) + 1);
        for (int p = 0; p <= count; ++p)
            out[size_t(p)] = deviceStart(p, origin);
    };
    if (blockScale_ != deviceScale_ || int(columnStarts_.size()) <= logical.width()
        || int(rowStarts_.size()) <= logical.height()) {
        blockScale_ = deviceScale_;
        starts(columnStarts_, std::max(logical.width(), size_.width()), deviceOrigin_.x());
        starts(rowStarts_, std::max(logical.height(), size_.height()), deviceOrigin_.y());
    }
    const std::vector<int>& cols = columnStarts_;
    const std::vector<int>& rows = rowStarts_;
    const int deviceWidth = device.width();
    const int deviceHeight = device.height();
    for (int y = area.top(); y <= area.bottom(); ++y) {
        const auto* now = reinterpret_cast<const QRgb*>(logical.constScanLine(y));
        const auto* was = reinterpret_cast<const QRgb*>(before.constScanLine(y - r.top()));
        const auto* cover = covered ? reinterpret_cast<const QRgb*>(covered->constScanLine(y - r.top())) : nullptr;
        // Whether the device block of pixel x is to be written.
        auto due
            = [&](int x) { return (now[x] ^ was[x - r.left()]) & RGB_MASK || (cover && qAlpha(cover[x - r.left()])); };
        const int dy0 = rows[y];
        const int dy1 = std::min(rows[y + 1], deviceHeight);
        int x = area.left();
        int last = area.right();
        if (columns) {
            const auto [first, lastReached] = (*columns)(y);
            x = std::max(x, first);
            last = std::min(last, lastReached);
        }
        while (x <= last) {
            const QRgb a = now[x] & RGB_MASK;
            const QRgb b = was[x - r.left()] & RGB_MASK;
            if (!due(x)) {
                ++x;
                continue;
            }
            // A run of pixels that changed the same way becomes one block.
            const int start = x;
            while (++x <= last) {
                const QRgb na = now[x] & RGB_MASK;
                const QRgb nb = was[x - r.left()] & RGB_MASK;
                if (!due(x) || (exclusiveOr ? (na ^ nb) != (a ^ b) : na != a))
                    break;
            }
            const int dx0 = cols[start];
            const int dx1 = std::min(cols[x], deviceWidth);
            for (int dy = dy0; dy < dy1; ++dy) {
                auto* row = reinterpret_cast<QRgb*>(device.scanLine(dy));
                if (exclusiveOr) {
                    for (int dx = dx0; dx < dx1; ++dx)
                        row[dx] = (row[dx] ^ (a ^ b)) | 0xff000000u;
                } else {
                    std::fill(row + dx0, row + dx1, a | 0xff000000u);
                }
            }
        }
    }
}

void Canvas::modifyPixels(const std::function<QRect(QImage&)>& fn)
{
    ensureDevice();
    QRect changedRect;
    for (QImage* img : targets()) {
        const QImage before = deviceActive() ? img->copy() : QImage();
        const QRect r = fn(*img);
        if (deviceActive() && !r.isEmpty())
            mirror(*img, before.copy(r), r, *deviceFor(img), false);
        changedRect |= r;
    }
    drawnOnDisplayOnly(changedRect);
    if (!changedRect.isEmpty())
        changed(changedRect);
}

double Canvas::scaleValue(double v, int from, int to)
{
    if (from == to)
        return v;
    return from == Pixels ? v * kTwipsPerPixel : v / kTwipsPerPixel;
}

std::vector<QImage*> Canvas::targets()
{
    ensureImages();
    onlyBackground_ = false; // the caller draws on them
    if (autoRedraw_) {
        keptIsBackground_ = false;
        ownPixels(persistent_);
        return {&persistent_, &display_};
    }
    if (deviceValid_ && deviceDisplay_.constBits() == devicePersistent_.constBits())
        ownPixels(deviceDisplay_);
    ownPixels(display_);
    return {&display_};
}

void Canvas::changed(const QRect& pixelRect)
{
    if (onDisplayChanged)
        onDisplayChanged(pixelRect);
}

void filledBox(Canvas& c, double x1, double y1, double x2, double y2, Palette colour)
{
    c.line(x1, y1, x2, y2, ui::colour(colour), BoxKind::BoxFilled);
}

void outlineBox(Canvas& c, double x1, double y1, double x2, double y2, Palette colour)
{
    c.line(x1, y1, x2, y2, ui::colour(colour), BoxKind::Box);
}

} // namespace ui
