#pragma once
// An image packed with a fast lossless compression. A screen's drawing is
// mostly flat areas, lines and text, so a screen out of sight keeps its
// drawing in a few per cent of the memory the image takes and gets it back
// pixel for pixel.
#include <QByteArray>
#include <QImage>
#include <QSize>

namespace ui {

class PackedImage {
public:
    PackedImage() = default;
    explicit PackedImage(const QImage& image);

    bool isNull() const { return size_.isEmpty(); }
    QSize size() const { return size_; }
    // The image, exactly as it was packed.
    QImage unpacked() const;
    // What it holds, in bytes.
    qsizetype bytes() const { return packed_.capacity(); }

private:
    QSize size_;
    QImage::Format format_ = QImage::Format_Invalid;
    QByteArray packed_;
};

} // namespace ui
