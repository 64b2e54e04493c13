// A screen that comes with a later version never traps the pupil.
#include "app/later_screen.h"
#include "support/fakes.h"
#include "ui/palette.h"
#include "ui/stage.h"

#include <QCoreApplication>
#include <QKeyEvent>

using namespace testing_support;

namespace {

// The fixture's stage makes a LaterScreen named "Form2" for the Lesson id and nothing for any
// other id; the main menu is shown and settled first, so that it is the screen the later screen
// must hand back to.
class LaterScreenTest : public AppTest {
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        stage = std::make_unique<ui::Stage>([](ui::ScreenId id) -> std::unique_ptr<ui::Screen> {
            if (id == ui::ScreenId::Lesson)
                return std::make_unique<app::LaterScreen>(QStringLiteral("Form2"));
            return nullptr;
        });
        stage->screen(ui::ScreenId::MainMenu)->show();
        settle();
    }
    void TearDown() override
    {
        stage.reset();
        AppTest::TearDown();
    }
    std::unique_ptr<ui::Stage> stage;
};

TEST_F(LaterScreenTest, SaysSoAndAClickOrAKeyGoesBack)
{
    ui::Screen* later = stage->screen(ui::ScreenId::Lesson);
    // The same screen is shown twice, closed first by a click and then by a key, so the second
    // pass also checks that it can be shown again after closing.
    for (const bool byKey : {false, true}) {
        later->show();
        settle();
        ASSERT_EQ(stage->front(), later);
        // The notice is printed in dark blue across the middle of the screen.
        const QImage img = later->canvas().display();
        // The scan covers x 100 to 539 and y 210 to 231, and stops at the first pixel in the
        // palette's blue.
        bool blueInk = false;
        for (int x = 100; x < 540 && !blueInk; ++x)
            for (int y = 210; y < 232 && !blueInk; ++y)
                blueInk = img.pixelColor(x, y) == ui::colour(ui::Palette::blue);
        EXPECT_TRUE(blueInk);

        if (byKey) {
            QKeyEvent key(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
            QCoreApplication::sendEvent(later, &key);
        } else
            clickAt(later, 4800, 6000);
        settle();
        // The message names the way it was closed, so a failure tells the two passes apart.
        EXPECT_FALSE(later->shown()) << (byKey ? "key" : "click");
        EXPECT_EQ(stage->front(), stage->screen(ui::ScreenId::MainMenu));
    }
}

} // namespace
