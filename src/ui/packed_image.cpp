#include "ui/packed_image.h"

#include <cstring>

namespace ui {

namespace {

// The fastest level: a screen is packed each time it is hidden.
constexpr int kLevel = 1;

} // namespace

PackedImage::PackedImage(const QImage& image)
    : size_(image.size())
    , format_(image.format())
{
    if (image.isNull())
        return;
    const QByteArray pixels = QByteArray::fromRawData(reinterpret_cast<const char*>(image.constBits()), image.sizeInBytes());
    packed_ = qCompress(pixels, kLevel);
    packed_.squeeze();
}

QImage PackedImage::unpacked() const
{
    if (isNull())
        return {};
    const QByteArray pixels = qUncompress(packed_);
    QImage image(size_, format_);
    if (pixels.size() != image.sizeInBytes())
        return {}; // cannot happen: the bytes were packed from an image of this size and format
    std::memcpy(image.bits(), pixels.constData(), size_t(pixels.size()));
    return image;
}

} // namespace ui
