// What a screen and its pictures hold while they are out of sight: a screen
// costs no image before it is first shown and none once hidden while its
// kept drawing is only its background, and a decoded picture is let go when
// the page that showed it is left. What the user sees stays the same.
#include "support/fakes.h"

#include "platform/picture_store.h"
#include "ui/canvas.h"
#include "ui/controls.h"
#include "ui/palette.h"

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
