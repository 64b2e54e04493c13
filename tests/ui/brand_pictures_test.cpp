#include "ui/brand_pictures.h"
#include "ui/palette.h"

#include <QtGlobal>
#include <gtest/gtest.h>

using ui::colour;
using ui::Palette;

namespace {
int countColour(const QImage& img, const QRect& r, QColor c)
{
    int n = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            n += img.pixelColor(x, y) == c;
    return n;
}
} // namespace

TEST(BrandPictures, StartPictureLayout)
{
    const QImage img = ui::startPicture();
    ASSERT_EQ(img.size(), QSize(640, 480));
    EXPECT_EQ(img.pixelColor(0, 0), QColor(Qt::white));
    // The name in dark blue across the upper half, nothing blue in the middle band.
    EXPECT_GT(countColour(img, QRect(0, 0, 640, 240), colour(Palette::blue)), 2000);
    EXPECT_EQ(countColour(img, QRect(0, 250, 640, 100), colour(Palette::blue)), 0);
    // The emblem at the lower right, the prompt line at the lower left.
    EXPECT_GT(countColour(img, QRect(473, 365, 143, 91), colour(Palette::lightRed)), 50);
    EXPECT_GT(countColour(img, QRect(0, 430, 300, 50), colour(Palette::blue)), 50);
    if (qEnvironmentVariableIsSet("KORVANEX_SAVE_PICTURES"))
        img.save(qEnvironmentVariable("KORVANEX_SAVE_PICTURES") + "/start.png");
}

TEST(BrandPictures, EmblemAtBothSizes)
{
    for (QSize s : {QSize(143, 91), QSize(121, 75)}) {
        const QImage img = ui::emblemPicture(s.width(), s.height());
        ASSERT_EQ(img.size(), s);
        EXPECT_EQ(img.pixelColor(0, 0), QColor(Qt::white));
        EXPECT_GT(countColour(img, img.rect(), colour(Palette::blue)), s.width() * 3);
        EXPECT_GT(countColour(img, img.rect(), colour(Palette::lightRed)), s.width());
    }
}

// The menu's icon: the emblem on a white tile whose corners let the menu's
// own ground show, at the smallest and the largest size installed.
TEST(BrandPictures, IconIsTheEmblemOnATransparentSquare)
{
    for (int size : {16, 48, 256}) {
        SCOPED_TRACE(size);
        const QImage img = ui::emblemIcon(size);
        ASSERT_EQ(img.size(), QSize(size, size));
        ASSERT_TRUE(img.hasAlphaChannel());
        for (QPoint corner : {QPoint(0, 0), QPoint(size - 1, 0), QPoint(0, size - 1), QPoint(size - 1, size - 1)})
            EXPECT_EQ(qAlpha(img.pixel(corner)), 0);
        EXPECT_EQ(img.pixelColor(size / 2, size / 8), QColor(Qt::white)); // the tile above the emblem
        if (size < 48)
            continue; // smaller icons blend the thin lines into the tile
        EXPECT_GT(countColour(img, img.rect(), colour(Palette::blue)), size * size / 40);
        EXPECT_GT(countColour(img, img.rect(), colour(Palette::lightRed)), size * size / 200);
    }
}
