// What a screen and its pictures hold while they are out of sight: a screen
// costs no image before it is first shown and none once hidden while its
// kept drawing is only its background, a hidden screen keeps its drawing
// packed and shows it again pixel for pixel, and a decoded picture is let
// go when the page that showed it is left. What the user sees stays the
// same.
#include "support/fakes.h"

#include "platform/picture_store.h"
#include "ui/canvas.h"
#include "ui/controls.h"
#include "ui/packed_image.h"
#include "ui/palette.h"
#include "ui/stage.h"

#include <QPainter>
#include <QPixmap>
#include <QPixmapCache>
#include <QRandomGenerator>

#include <QTemporaryDir>

namespace {

using testing_support::settle;
using ui::colour;
using ui::Palette;

class ImageLifetimeTest : public testing_support::StageTest {
protected:
    void SetUp() override
    {
        StageTest::SetUp();
        stage->setZoom(2.25);
        stage->backdrop()->show();
        settle();
    }
};

TEST_F(ImageLifetimeTest, AScreenHoldsImagesOnlyWhileItShowsADrawing)
{
    struct Case {
        const char* what;
        bool autoRedraw;
        bool imagesWhileHidden;
    };
    const Case cases[] = {
        {"drawn on the display only", false, false},
        {"drawn into the kept drawing", true, true},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        ui::Screen* mainMenu = screen(ui::ScreenId::MainMenu);
        ui::Screen* subMenu = screen(ui::ScreenId::SubMenu);
        mainMenu->canvas().setBackColor(colour(Palette::lightGrey));
        mainMenu->canvas().setAutoRedraw(k.autoRedraw);
        mainMenu->onPaint = [mainMenu] {
            mainMenu->canvas().line(150, 150, 1500, 1500, colour(Palette::red), ui::BoxKind::BoxFilled);
        };
        EXPECT_FALSE(mainMenu->canvas().hasImages()) << "made before it was shown";
        mainMenu->show();
        settle();
        ASSERT_TRUE(mainMenu->canvas().hasImages());
        EXPECT_EQ(mainMenu->canvas().deviceDisplay().pixelColor(40, 40), colour(Palette::red));

        // Covered by another screen, then uncovered: drawn again as before.
        subMenu->show();
        settle();
        EXPECT_EQ(mainMenu->canvas().hasImages(), k.imagesWhileHidden);
        subMenu->hide();
        settle();
        EXPECT_EQ(mainMenu->canvas().deviceDisplay().pixelColor(40, 40), colour(Palette::red));
        EXPECT_EQ(mainMenu->canvas().pixel(5, 5), colour(Palette::lightGrey));

        mainMenu->hide();
        settle();
        EXPECT_EQ(mainMenu->canvas().hasImages(), k.imagesWhileHidden);
        mainMenu->onPaint = nullptr;
        mainMenu->canvas().setBackColor(colour(Palette::white));
    }
}

// Hiding a control erases its place back to the kept drawing. While the
// display is that drawing itself (just cleared, as the quiz is at its end),
// there is nothing to take back: the erase makes no copy of the screen at
// either size, so the screen shown next gets the memory the hidden one lets
// go. Once the display holds more, the erase takes exactly that back.
TEST_F(ImageLifetimeTest, AnEraseOfADisplayThatIsTheKeptDrawingMakesNoCopy)
{
    ui::Screen* quiz = screen(ui::ScreenId::Quiz);
    ui::CommandButton* button = quiz->addButton("Command1", 600, 600, 1500, 495, "Volgende Vraag");
    quiz->show();
    settle();
    quiz->canvas().line(150, 150, 3000, 3000, colour(Palette::red), ui::BoxKind::BoxFilled);
    quiz->canvas().cls();
    const qsizetype cleared = quiz->canvas().heldBytes();

    button->setVisible(false);

    EXPECT_EQ(quiz->canvas().heldBytes(), cleared);
    EXPECT_EQ(quiz->canvas().deviceDisplay().pixelColor(60, 60), colour(Palette::white));

    // Drawn on the display only, then the button shown and hidden again: its
    // place is the kept drawing once more, the rest of the drawing stays.
    quiz->canvas().line(150, 150, 3000, 3000, colour(Palette::red), ui::BoxKind::BoxFilled);
    button->setVisible(true);
    button->setVisible(false);
    EXPECT_EQ(quiz->canvas().pixel(45, 45), colour(Palette::white)); // under the button
    EXPECT_EQ(quiz->canvas().pixel(20, 20), colour(Palette::red));
    quiz->hide();
    settle();
}

TEST(PackedImageTest, GivesBackEveryPixelOfADrawingAndOfNoise)
{
    QImage drawing(720, 540, QImage::Format_RGB32);
    drawing.fill(colour(Palette::lightGrey));
    {
        QPainter p(&drawing);
        p.fillRect(30, 30, 300, 200, colour(Palette::blue));
        p.setPen(colour(Palette::red));
        p.drawLine(0, 539, 719, 0);
        p.drawText(QPoint(40, 400), QStringLiteral("Snijsnelheid Vc = 25 m/min"));
    }
    QImage noise(97, 61, QImage::Format_RGB32);
    QRandomGenerator random(51);
    for (int y = 0; y < noise.height(); ++y)
        for (int x = 0; x < noise.width(); ++x)
            noise.setPixel(x, y, 0xff000000u | random.generate());
    struct Case {
        const char* what;
        QImage image;
        qsizetype mostBytes;
    };
    const Case cases[] = {
        {"a drawing: mostly flat areas", drawing, drawing.sizeInBytes() / 20},
        {"noise", noise, noise.sizeInBytes() * 11 / 10},
        {"an image of another format", drawing.convertToFormat(QImage::Format_RGB16), drawing.sizeInBytes()},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        const ui::PackedImage packed(k.image);
        EXPECT_LE(packed.bytes(), k.mostBytes);
        const QImage back = packed.unpacked();
        EXPECT_EQ(back.format(), k.image.format());
        EXPECT_TRUE(back == k.image) << "every pixel as it was";
    }
    EXPECT_TRUE(ui::PackedImage(QImage()).unpacked().isNull());
}

// At zoom 2.25 a screen keeps its drawing at the device's resolution: text
// drawn sharp there, a picture box with a drawing of its own. Hidden, the
// screen holds only the packed drawing; shown again, the user sees exactly
// what was there, and drawing goes on from it.
TEST_F(ImageLifetimeTest, AHiddenScreenHoldsItsDrawingPackedAndShowsItAgainExactly)
{
    stage->setZoom(2.25); // the backdrop took the display's zoom
    ui::Screen* mainMenu = screen(ui::ScreenId::MainMenu);
    ui::PictureBox* box = mainMenu->addPictureBox(QStringLiteral("Picture1"), 4500, 600, 1500, 1500);
    mainMenu->canvas().setAutoRedraw(true);
    mainMenu->canvas().setBackColor(colour(Palette::lightGrey));
    mainMenu->show();
    settle();
    ui::Canvas& c = mainMenu->canvas();
    c.line(150, 150, 3000, 1500, colour(Palette::blue), ui::BoxKind::BoxFilled);
    c.setCurrentX(300);
    c.setCurrentY(2400);
    c.print(QStringLiteral("Kies een les uit het menu."));
    box->canvas().setAutoRedraw(true);
    box->canvas().line(0, 0, 1200, 900, colour(Palette::red));
    settle();
    const QImage screenBefore = c.deviceDisplay();
    const QImage boxBefore = box->canvas().deviceDisplay();
    const qsizetype shownBytes = c.heldBytes();
    ASSERT_EQ(screenBefore.size(), QSize(1440, 1080));

    mainMenu->hide();
    settle();
    EXPECT_TRUE(c.hasImages()) << "the drawing is kept";
    EXPECT_LT(c.heldBytes(), shownBytes / 20);
    EXPECT_LT(box->canvas().heldBytes(), boxBefore.sizeInBytes() / 2);

    mainMenu->show();
    settle();
    EXPECT_TRUE(c.deviceDisplay() == screenBefore) << "the screen as it was, pixel for pixel";
    EXPECT_TRUE(box->canvas().deviceDisplay() == boxBefore) << "the picture box as it was";
    EXPECT_EQ(c.pixel(10, 10), colour(Palette::blue));
    c.line(150, 150, 600, 600, colour(Palette::green), ui::BoxKind::BoxFilled);
    EXPECT_EQ(c.pixel(10, 10), colour(Palette::green));
    EXPECT_EQ(c.deviceDisplay().pixelColor(40, 40), colour(Palette::green));
    EXPECT_EQ(c.deviceDisplay().pixelColor(200, 70), colour(Palette::blue));
    mainMenu->hide();
    settle();
}

TEST_F(ImageLifetimeTest, APictureIsLetGoWhenThePageThatShowedItIsLeft)
{
    QTemporaryDir folder;
    for (const char* name : {"eerste.bmp", "tweede.bmp"}) {
        QImage picture(20, 10, QImage::Format_RGB32);
        picture.fill(colour(Palette::green));
        ASSERT_TRUE(picture.save(folder.filePath(QString::fromLatin1(name))));
    }
    platform::FolderPictures store(folder.path());
    platform::services().pictures = &store;
    ui::Screen* lesson = screen(ui::ScreenId::Lesson);
    ui::PictureBox* box = lesson->addPictureBox(QStringLiteral("Picture1"), 300, 300, 300, 150);
    lesson->show();
    settle();

    box->loadPicture(QStringLiteral("eerste.bmp"));
    EXPECT_EQ(store.keptCount(), 1);
    // The next page shows another picture in the same box.
    box->loadPicture(QStringLiteral("tweede.bmp"));
    store.releaseUnused();
    EXPECT_EQ(store.keptCount(), 1);
    EXPECT_EQ(box->picture().size(), QSize(20, 10));
    // Hidden, the box keeps its picture for when it is shown again.
    lesson->hide();
    settle();
    EXPECT_EQ(store.keptCount(), 1);
    EXPECT_EQ(box->canvas().deviceDisplay().pixelColor(5, 5), colour(Palette::green));
    // Emptied and left: nothing is kept.
    box->setPicture({});
    lesson->show();
    settle();
    lesson->hide();
    settle();
    EXPECT_EQ(store.keptCount(), 0);
    // Wanted again, it is read again.
    box->loadPicture(QStringLiteral("eerste.bmp"));
    EXPECT_EQ(box->picture().size(), QSize(20, 10));
    EXPECT_EQ(store.keptCount(), 1);
    platform::services().pictures = &pictures;
}

} // namespace

// At rest the style's drawings of the screens shown before go and those
// drawn last stay, so that the screen in front repaints from them; the
// cache then takes as much as before until the next rest.
TEST(StyleDrawings, AtRestOnlyThoseDrawnLastAreKept)
{
    QPixmapCache::clear();
    const int limit = QPixmapCache::cacheLimit();
    auto drawing = [] {
        QPixmap p(256, 256); // 256 kB
        p.fill(Qt::gray);
        return QPixmapCache::insert(p);
    };
    std::vector<QPixmapCache::Key> before;
    for (int i = 0; i < 12; ++i)
        before.push_back(drawing());
    const std::vector<QPixmapCache::Key> last {drawing(), drawing()};
    ui::keepLatestStyleDrawings();
    QPixmap found;
    for (const QPixmapCache::Key& key : last)
        EXPECT_TRUE(QPixmapCache::find(key, &found));
    const auto kept = std::count_if(
        before.begin(), before.end(), [&](const QPixmapCache::Key& key) { return QPixmapCache::find(key, &found); });
    EXPECT_LE(kept, 2);
    EXPECT_EQ(QPixmapCache::cacheLimit(), limit);
    QPixmapCache::clear();
}
