// The demonstration screen as a pupil reaches it: from the sub-menus'
// buttons and from "Behaalde Cijfers" on the main menu, and back.
#include "lessons/turning_fixture.h"
#include "menus/menu_screens_fixture.h"

#include "machining/machining_screen.h"
#include "platform/picture_store.h"

namespace {

// Builds the stage with the program's own screen factory, so the main menu, sub-menu, login and
// demonstration screens are the real ones. Pictures come from the pictures folder.
class MachiningFromMenusTest : public menus_test::MenuScreensTest {
protected:
    void SetUp() override
    {
        MenuScreensTest::SetUp();
        // Set before the stage is made, so every screen it creates finds the pictures service
        // already pointing at the folder.
        platform::services().pictures = &folder;
        stage = std::make_unique<ui::Stage>(&app::makeScreen);
        mainMenu = static_cast<menus::MainMenuScreen*>(stage->screen(ui::ScreenId::MainMenu));
        subMenu = static_cast<menus::SubMenuScreen*>(stage->screen(ui::ScreenId::SubMenu));
        login = static_cast<login::LoginScreen*>(stage->screen(ui::ScreenId::Login));
        machining = static_cast<machining::MachiningScreen*>(stage->screen(ui::ScreenId::Machining));
    }
    // Loads an expected picture from the same folder the screens use, so the comparison is with
    // identical images.
    QImage picture(const char* name) { return folder.load(QString::fromLatin1(name)); }

    platform::FolderPictures folder {QStringLiteral(KX_PICTURES_DIR)};
    machining::MachiningScreen* machining = nullptr;
};

// In sub-menus 1 and 2, the button at index 3 opens a picture page. The canvas background must be
// that sub-menu's file, the legend's first key box must be light red, and the tool picture and
// demo button must be hidden.
TEST_F(MachiningFromMenusTest, ThePicturePagesShowTheirPictureAndLegendAndGoBack)
{
    const std::pair<int, const char*> pages[] = {{1, "allebeit.bmp"}, {2, "allefrez.bmp"}};
    for (const auto& [subject, file] : pages) {
        SCOPED_TRACE(file);
        openSubMenu(subject);
        click(subMenu->button(3));
        ASSERT_EQ(stage->front(), machining);
        EXPECT_EQ(machining->canvas().picture(), picture(file));
        // The first key box, light red, beside the legend's first label.
        EXPECT_EQ(pixelAt(machining, 7590, 430), ui::colour(ui::Palette::lightRed));
        EXPECT_FALSE(machining->toolPicture->visible());
        EXPECT_FALSE(machining->demoButton->visible());
        click(machining->previousMenuButton);
        EXPECT_EQ(stage->front(), subMenu);
        // Returning to the main menu lets the next openSubMenu start from the same place.
        click(subMenu->mainMenuButton);
    }
}

// Sub-menu 2's button at index 4 opens climb milling with "meelofr.bmp" at left 500 and the
// caption "Tegenlopend". Each demo click swaps both the picture and the caption, so two clicks
// return to the start.
TEST_F(MachiningFromMenusTest, ClimbAndConventionalMillingAlternateAndTheResultsAreUnchanged)
{
    openSubMenu(2);
    click(subMenu->button(4));
    ASSERT_EQ(stage->front(), machining);
    EXPECT_EQ(machining->toolPicture->picture(), picture("meelofr.bmp"));
    EXPECT_EQ(machining->toolPicture->left(), 500);
    EXPECT_EQ(machining->demoButton->caption(), QStringLiteral("Tegenlopend"));
    EXPECT_EQ(pixelAt(machining, 7000, 250), ui::colour(ui::Palette::lightGrey));
    click(machining->demoButton);
    EXPECT_EQ(machining->toolPicture->picture(), picture("tegelofr.bmp"));
    EXPECT_EQ(machining->demoButton->caption(), QStringLiteral("Meelopend"));
    click(machining->demoButton);
    EXPECT_EQ(machining->toolPicture->picture(), picture("meelofr.bmp"));
    EXPECT_EQ(machining->demoButton->caption(), QStringLiteral("Tegenlopend"));
    click(machining->previousMenuButton);
    EXPECT_EQ(stage->front(), subMenu);
    click(subMenu->mainMenuButton);

    // The marks are read before the results page opens and compared after it closes; showing
    // results must not change them.
    const std::string marks = mainMenuMarksOnScreen();
    click(mainMenu->resultsButton);
    ASSERT_EQ(stage->front(), machining);
    EXPECT_FALSE(machining->toolPicture->visible());
    EXPECT_FALSE(machining->demoButton->visible());
    testing_support::click(machining->previousMenuButton);
    testing_support::settle();
    EXPECT_EQ(stage->front(), mainMenu);
    EXPECT_EQ(mainMenuMarksOnScreen(), marks);
}

} // namespace

namespace {

using DemonstrationFromChapterTest = lessons_test::TurningChapterTest;

// The demonstration screen draws its page when a chapter's "Bewerk" opens it,
// whatever the chapter did to its own screen just before (a panel toggle
// draws nothing on the lesson screen).
TEST_F(DemonstrationFromChapterTest, DemonstrateAfterAToggleOpensADrawnDemonstration)
{
    struct Case {
        int subject;
        const char* firstText; // the first line the demonstration page prints
    };
    // Subject 1's demonstration page prints "Hardmetalen" first, and subject 2's prints "Verspaand
    // deel".
    for (const Case& k : {Case {1, "Hardmetalen"}, Case {2, "Verspaand deel"}}) {
        SCOPED_TRACE(k.subject);
        openChapter(k.subject);
        // The toggle is clicked first so the lesson screen was changed just before. The log is
        // attached only around the demo click, so it holds just the drawing that click causes.
        click(lesson->leftToggleButton); // the first panel's toggle
        std::vector<ui::DrawRecord> shown;
        machining->canvas().setDrawLog(&shown);
        click(lesson->leftDemoButton); // its "Bewerk"
        machining->canvas().setDrawLog(nullptr);
        ASSERT_EQ(stage->front(), machining);
        const auto first = std::find_if(
            shown.begin(), shown.end(), [](const ui::DrawRecord& r) { return r.kind == ui::DrawRecord::Text; });
        ASSERT_NE(first, shown.end());
        EXPECT_EQ(first->text, QString::fromUtf8(k.firstText));
        click(machining->previousMenuButton);
        ASSERT_EQ(stage->front(), lesson);
        // A Yes is queued for any message box the lesson's own "Vorige Menu" shows.
        dialogs.answer(platform::MsgBox::Yes);
        click(lesson->previousMenuButton);
        click(subMenu->mainMenuButton);
    }
}

} // namespace
