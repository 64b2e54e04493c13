// The tool panels as the pupil uses them on the turning and the milling
// chapter: the toggles, "Bewerk" into the demonstration screen, the
// blinking of the page's tool, and the read-only boxes.
#include "turning_fixture.h"

#include "lessons/tools/tool_panels_texts.h"
#include "menus/lesson_preparation_texts.h"

#include <QTimer>

namespace {

using lessons_test::TurningChapterTest;
using ui::colour;
using ui::Palette;

// Each picture box is expected to sit centred on this x for its panel (1 to 3), so the checks
// compare `left` with this value minus half the box's width.
double centreX(int panel) { return lessons::panelCentreX(panel); }

// For turning (subject 1) and milling (subject 2), state 1 of each of the three panel faces must
// match entry `panel - 1` of what the sub-menu prepares. A subject without panels, or state 3,
// gives no face.
TEST(ToolPanelFaces, TheFirstStateIsWhatTheSubMenuPrepares)
{
    for (int subject = 1; subject <= 2; ++subject) {
        const auto prepared = subject == 1 ? menus::turningPanels() : menus::millingPanels();
        for (int panel = 1; panel <= 3; ++panel) {
            // The trace reads as subject then panel, for example 23 for milling panel 3.
            SCOPED_TRACE(subject * 10 + panel);
            const lessons::PanelFace* face = lessons::panelFace(state::subjectAt(subject), panel, 1);
            ASSERT_NE(face, nullptr);
            const ui::ToolPanelSetting& p = prepared[panel - 1];
            EXPECT_EQ(face->picture, p.picture);
            EXPECT_EQ(face->name, p.name);
            EXPECT_EQ(face->material, p.material);
            EXPECT_EQ(face->toggleCaption, p.toggleCaption);
        }
    }
    EXPECT_EQ(lessons::panelFace(state::Subject::DrillingReaming, 1, 1), nullptr);
    EXPECT_EQ(lessons::panelFace(state::Subject::Turning, 1, 3), nullptr);
}

// Rows come in pairs per panel, so the second click of each pair toggles back. `state` is the
// material expected after the click, and `beeps` the beeps it makes; only panel 1 beeps. Milling
// panel 3 keeps "Snelstaal" and switches between two tools instead of two materials.
TEST_F(TurningChapterTest, EachToggleShowsTheOtherFaceCentredWithoutRedrawingThePage)
{
    struct Row {
        int subject, panel;
        QStringView picture, caption, name, material;
        int state, beeps;
    };
    const Row rows[] = {
        {1, 1, u"mesbhard.bmp", u"toon Snelst.", u"Mesbeitel", u"Hardmetaal", 2, 1},
        {1, 1, u"mesbsnel.bmp", u"toon Hardmet.", u"Mesbeitel", u"Snelstaal", 1, 1},
        {1, 2, u"vlabhard.bmp", u"toon Snelst.", u"Vlakbeitel", u"Hardmetaal", 2, 0},
        {1, 2, u"vlabsnel.bmp", u"toon Hardmet.", u"Vlakbeitel", u"Snelstaal", 1, 0},
        {1, 3, u"stebhard.bmp", u"toon Snelst.", u"Steekbeitel", u"Hardmetaal", 2, 0},
        {1, 3, u"stebsnel.bmp", u"toon Hardmet.", u"Steekbeitel", u"Snelstaal", 1, 0},
        {2, 1, u"vingfrha.bmp", u"toon Snelst.", u"Vingerfrees", u"Hardmetaal", 2, 1},
        {2, 1, u"vingfrsn.bmp", u"toon Hardmet.", u"Vingerfrees", u"Snelstaal", 1, 1},
        {2, 2, u"spiefrha.bmp", u"toon Snelst.", u"Spiebaanfr.", u"Hardmetaal", 2, 0},
        {2, 2, u"spiefrsn.bmp", u"toon Hardmet.", u"Spiebaanfr.", u"Snelstaal", 1, 0},
        {2, 3, u"mankfrsn.bmp", u"toon Mantfr.", u"Mantelkopfr.", u"Snelstaal", 2, 0},
        {2, 3, u"mantfrsn.bmp", u"toon Mantkop.", u"Mantelfrees", u"Snelstaal", 1, 0},
    };
    // Starts at 0, so the first row opens its chapter without leaving one first.
    int subjectOpen = 0;
    for (const Row& r : rows) {
        SCOPED_TRACE(r.picture.toString().toStdString());
        if (r.subject != subjectOpen) {
            if (subjectOpen != 0) {
                // Yes is answered in advance for the dialog that leaving through
                // `previousMenuButton` can raise, so the click returns to the sub-menu.
                dialogs.answer(platform::MsgBox::Yes);
                click(lesson->previousMenuButton);
            }
            openChapter(r.subject);
            subjectOpen = r.subject;
        }
        const int before = sound.beeps;
        drawn.clear();
        // Toggle buttons are the even-numbered ones (2, 4, 6), and each demo button is the odd one
        // before its toggle.
        click(lesson->button(2 * r.panel));
        ui::PictureBox* p = lesson->picture(r.panel);
        EXPECT_EQ(p->picture(), picture(r.picture));
        EXPECT_TRUE(p->visible());
        // The new picture may have another size, so the box is re-centred on the panel's x and on
        // y 2775.
        EXPECT_DOUBLE_EQ(p->left(), centreX(r.panel) - p->width() / 2);
        EXPECT_DOUBLE_EQ(p->top(), 2775 - p->height() / 2);
        EXPECT_EQ(lesson->button(2 * r.panel)->caption(), r.caption);
        // Name boxes are `panelBox` 4 to 6 and material boxes `panelBox` 1 to 3, panel n using n +
        // 3 and n.
        EXPECT_EQ(lesson->panelBox(r.panel + 3)->text(), r.name);
        EXPECT_EQ(lesson->panelBox(r.panel)->text(), r.material);
        EXPECT_EQ(*lesson->toolPanelMaterial(state::subjectAt(r.subject), r.panel), r.state);
        EXPECT_EQ(sound.beeps - before, r.beeps);
        // A toggle must change only the panel. No text or wipe may be logged, which would mean the
        // whole page was redrawn.
        EXPECT_TRUE(records(ui::DrawRecord::Text).empty()) << "the page was drawn again";
        EXPECT_TRUE(records(ui::DrawRecord::Wipe).empty());
        EXPECT_FALSE(ui::Dispatcher::instance().noRepaintMarked(lesson));
    }
}

// The demonstration code is `2 * (panel - 1) + state`, so 1 to 6. For example, panel 2 in state 2
// gives 2 + 2 = 4. Turning and milling use the same codes.
TEST_F(TurningChapterTest, DemonstrateHandsTheToolShownToTheDemonstrationScreen)
{
    struct Row {
        int subject, panel, state, code;
        QStringView picture;
    };
    const Row rows[] = {
        {1, 1, 1, 1, u"mesbsnel.bmp"},
        {1, 1, 2, 2, u"mesbhard.bmp"},
        {1, 2, 1, 3, u"vlabsnel.bmp"},
        {1, 2, 2, 4, u"vlabhard.bmp"},
        {1, 3, 1, 5, u"stebsnel.bmp"},
        {1, 3, 2, 6, u"stebhard.bmp"},
        {2, 1, 1, 1, u"vingfrsn.bmp"},
        {2, 1, 2, 2, u"vingfrha.bmp"},
        {2, 2, 1, 3, u"spiefrsn.bmp"},
        {2, 2, 2, 4, u"spiefrha.bmp"},
        {2, 3, 1, 5, u"mantfrsn.bmp"},
        {2, 3, 2, 6, u"mankfrsn.bmp"},
    };
    int subjectOpen = 0;
    for (const Row& r : rows) {
        // The trace is subject then code, for example 24.
        SCOPED_TRACE(r.subject * 10 + r.code);
        if (r.subject != subjectOpen) {
            if (subjectOpen != 0) {
                dialogs.answer(platform::MsgBox::Yes);
                click(lesson->previousMenuButton);
            }
            openChapter(r.subject);
            subjectOpen = r.subject;
        }
        // Toggles only when the material differs, because the previous row's state stays on the
        // panel.
        if (*lesson->toolPanelMaterial(state::subjectAt(r.subject), r.panel) != r.state)
            click(lesson->button(2 * r.panel));
        click(lesson->button(2 * r.panel - 1));
        ASSERT_EQ(stage->front(), machining);
        EXPECT_EQ(machining->demo(), r.code);
        EXPECT_EQ(machining->toolPicture->picture(), picture(r.picture));
        EXPECT_TRUE(machining->toolPicture->visible());
        // Turning places the tool by its top-left corner at 6000, 3500 and shows the moving
        // picture and the demo button. Milling centres the tool on 7800, 3150 and hides the demo
        // button.
        if (r.subject == 1) {
            EXPECT_EQ(machining->toolPicture->left(), 6000);
            EXPECT_EQ(machining->toolPicture->top(), 3500);
            EXPECT_TRUE(machining->movingPicture->visible());
            EXPECT_EQ(machining->movingPicture->top(), 200);
            EXPECT_EQ(machining->movingPicture->picture(), picture(u"klauw2.bmp"));
            EXPECT_TRUE(machining->demoButton->visible());
            EXPECT_TRUE(machining->demoButton->enabled());
            // Code 6 is turning panel 3 in state 2, whose shank picture must stay hidden.
            if (r.code == 6)
                EXPECT_FALSE(machining->partingShankPicture->visible());
        } else {
            EXPECT_DOUBLE_EQ(machining->toolPicture->left() + machining->toolPicture->width() / 2, 7800);
            EXPECT_DOUBLE_EQ(machining->toolPicture->top() + machining->toolPicture->height() / 2, 3150);
            EXPECT_FALSE(machining->demoButton->visible());
        }
        // The lesson screen stays as it was underneath.
        EXPECT_TRUE(lesson->shown());
        // Leaves back to the lesson, so the next row starts from the lesson screen.
        click(machining->previousMenuButton);
        EXPECT_EQ(stage->front(), lesson);
    }
}

// `drawn` is cleared once the demonstration screen is in front, so only the return is logged:
// exactly one wipe, named "Verder01", the heading of page 3 again, and the page unchanged.
TEST_F(TurningChapterTest, LeavingTheDemonstrationDrawsThePageAgainWithAForwardWipe)
{
    openChapter();
    forwardTo(3);
    click(lesson->leftDemoButton);
    ASSERT_EQ(stage->front(), machining);
    drawn.clear();
    click(machining->previousMenuButton);
    ASSERT_EQ(stage->front(), lesson);
    const auto wipes = records(ui::DrawRecord::Wipe);
    ASSERT_EQ(wipes.size(), 1u);
    EXPECT_EQ(wipes[0].text, QStringLiteral("Verder01"));
    bool heading = false;
    for (const auto& r : records(ui::DrawRecord::Text))
        heading = heading || r.text == QStringLiteral("De Vlakbeitel.");
    EXPECT_TRUE(heading);
    EXPECT_EQ(lesson->currentPage(), 3);
}

// Page 2 is the page whose blinking panel is 1 (see the table in `ThePanelOfEachPage`). The timer
// starts with nearly a full second left. The first tick turns panel 1's name and material white
// while the other panels keep their red materials and blue names, and the second tick restores
// blue and red.
TEST_F(TurningChapterTest, ThePageToolBlinksOneSecondHiddenAndOneShown)
{
    openChapter();
    forwardTo(2);
    ASSERT_TRUE(lesson->blinkTimer->enabled());
    EXPECT_GT(lesson->blinkTimer->remainingMs(), 900);
    lesson->blinkTimer->tick();
    EXPECT_EQ(lesson->leftNameBox->foreColor(), colour(Palette::white));
    EXPECT_EQ(lesson->leftMaterialBox->foreColor(), colour(Palette::white));
    for (int n : {2, 3})
        EXPECT_EQ(lesson->panelBox(n)->foreColor(), colour(Palette::lightRed));
    for (int n : {5, 6})
        EXPECT_EQ(lesson->panelBox(n)->foreColor(), colour(Palette::lightBlue));
    lesson->blinkTimer->tick();
    EXPECT_EQ(lesson->leftNameBox->foreColor(), colour(Palette::lightBlue));
    EXPECT_EQ(lesson->leftMaterialBox->foreColor(), colour(Palette::lightRed));
}

TEST_F(TurningChapterTest, ATickDuringAStepIsDroppedAndTheNextPageStartsAFullSecondLater)
{
    openChapter();
    forwardTo(2);
    bool tickedWhileBusy = false;
    // Queued with zero delay, this runs during the click's page step; `busy()` records that. The
    // tick it sends must leave every colour as the new page sets it.
    QTimer::singleShot(0, [&] {
        tickedWhileBusy = lesson->busy();
        lesson->blinkTimer->tick();
    });
    click(lesson->nextButton);
    ASSERT_EQ(lesson->currentPage(), 3);
    EXPECT_TRUE(tickedWhileBusy);
    for (int n = 1; n <= 3; ++n) {
        EXPECT_EQ(lesson->panelBox(n)->foreColor(), colour(Palette::lightRed));
        EXPECT_EQ(lesson->nameBox(n)->foreColor(), colour(Palette::lightBlue));
    }
    EXPECT_TRUE(lesson->blinkTimer->enabled());
    // The timer is re-armed by the new page with nearly a full second left, not by the dropped
    // tick.
    EXPECT_GT(lesson->blinkTimer->remainingMs(), 900);
}

// The picture service is switched only after the chapter is open, so only later loads fail. The
// comment on the swap line says the store used from then on holds no picture files.
TEST_F(TurningChapterTest, AMissingPictureLeavesTheBoxEmptyAtItsSizeAndTheChapterGoesOn)
{
    openChapter();
    ui::PictureBox* p = lesson->firstPicture;
    const double width = p->width();
    const double height = p->height();
    platform::services().pictures = &pictures; // no picture files at all
    // The toggle still works without a picture: the box keeps its size and centring, and the
    // material text still changes.
    click(lesson->leftToggleButton);
    EXPECT_TRUE(p->picture().isNull());
    EXPECT_EQ(p->width(), width);
    EXPECT_EQ(p->height(), height);
    EXPECT_DOUBLE_EQ(p->left(), centreX(1) - width / 2);
    EXPECT_EQ(lesson->leftMaterialBox->text(), QStringLiteral("Hardmetaal"));
    forwardTo(6);
    EXPECT_EQ(lesson->currentPage(), 6);
    // Page 6 still lines the second box's bottom up with 4400, and its demo button still opens
    // code 4.
    EXPECT_DOUBLE_EQ(lesson->secondPicture->top() + lesson->secondPicture->height(), 4400);
    click(lesson->middleDemoButton);
    ASSERT_EQ(stage->front(), machining);
    EXPECT_EQ(machining->demo(), 4);
    click(machining->previousMenuButton);
    EXPECT_EQ(stage->front(), lesson);
}

// The first opening beeps once because the empty material box gets "Snelstaal". A reopening beeps
// only if panel 1 was switched to carbide before leaving, since the sub-menu sets it back then.
TEST_F(TurningChapterTest, TheSubMenuBeepsOnlyWhenItChangesTheFirstMaterial)
{
    openSubMenu(1);
    int before = sound.beeps;
    click(subMenu->button(1));
    EXPECT_EQ(sound.beeps - before, 1); // the empty box gets "Snelstaal"
    struct Reopen {
        bool toCarbide;
        int beeps;
    };
    for (const Reopen& r : {Reopen {false, 0}, Reopen {true, 1}}) {
        SCOPED_TRACE(r.toCarbide);
        if (r.toCarbide)
            click(lesson->leftToggleButton);
        dialogs.answer(platform::MsgBox::Yes);
        click(lesson->previousMenuButton);
        before = sound.beeps;
        click(subMenu->button(1));
        ASSERT_EQ(stage->front(), lesson);
        EXPECT_EQ(sound.beeps - before, r.beeps);
    }
}

// Gives the panel that blinks on each page from 0 to 10, 0 meaning none. Drilling and reaming
// never blink.
TEST(ToolPanelBlinking, ThePanelOfEachPage)
{
    const int turning[] = {0, 0, 1, 2, 3, 0, 0, 0, 0, 0, 0};
    const int milling[] = {0, 1, 0, 1, 2, 0, 2, 3, 3, 0, 0};
    for (int page = 0; page <= 10; ++page) {
        SCOPED_TRACE(page);
        EXPECT_EQ(lessons::blinkingPanel(state::Subject::Turning, page), turning[page]);
        EXPECT_EQ(lessons::blinkingPanel(state::Subject::Milling, page), milling[page]);
        EXPECT_EQ(lessons::blinkingPanel(state::Subject::DrillingReaming, page), 0);
    }
}

// All six boxes are locked. Typing into the left material box leaves "Snelstaal" and makes no
// beep.
TEST_F(TurningChapterTest, TheBoxesCannotBeTypedInto)
{
    openChapter();
    for (int n = 1; n <= 6; ++n)
        EXPECT_TRUE(lesson->panelBox(n)->locked());
    testing_support::type(lesson->leftMaterialBox, QStringLiteral("hardmetaal"));
    EXPECT_EQ(lesson->leftMaterialBox->text(), QStringLiteral("Snelstaal"));
    EXPECT_EQ(beeps(), 0);
}

// Queued with zero delay, these clicks arrive during the step from page 1 to 2 and are dropped.
// Panel 1 stays in state 1, the demonstration screen does not show, and there is no beep.
TEST_F(TurningChapterTest, PanelButtonsPressedDuringAWipeAreDropped)
{
    openChapter();
    forwardTo(1);
    QTimer::singleShot(0, [&] {
        lesson->leftToggleButton->onClick();
        lesson->leftDemoButton->onClick();
    });
    click(lesson->nextButton);
    EXPECT_EQ(lesson->currentPage(), 2);
    EXPECT_EQ(*lesson->toolPanelMaterial(state::Subject::Turning, 1), 1);
    EXPECT_FALSE(machining->shown());
    EXPECT_EQ(beeps(), 0);
}

} // namespace
