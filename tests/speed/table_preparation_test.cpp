// The sub-menu's preparations of the two table screens, as one table of
// openings: what each leaves on the cutting-speed screen or the reference
// tables screen, opened after what.
#include "menus/catalogue.h"
#include "speed_fixture.h"
#include "state/session.h"
#include "tables/fit_calculator_page.h"

#include <gtest/gtest.h>

namespace speed_test {
namespace {

using testing_support::click;
using testing_support::scrollTo;
using testing_support::settle;
using ui::colour;
using ui::Palette;

class TablePreparationTest : public SpeedTest { };

struct Opening {
    int subject;
    int button;
};

TEST_F(TablePreparationTest, WhatEachOpeningLeavesAfterWhatWentBefore)
{
    struct Case {
        const char* name;
        std::vector<Opening> before; // opened and left first
        std::function<void(SpeedTest&)> meanwhile; // what the pupil did before leaving the last of them
        Opening opening;
        std::function<void(SpeedTest&)> check;
    };
    auto* walkSpeed = speed;
    auto* walkTables = tables;
    const Case cases[] = {
        {"turning table left at row 9, column 2, opened again", {{1, 5}},
            [walkSpeed](SpeedTest&) {
                scrollTo(walkSpeed->rowBar, 9);
                scrollTo(walkSpeed->columnBar, 2);
            },
            {1, 5},
            [walkSpeed](SpeedTest&) {
                EXPECT_EQ(walkSpeed->columnBar->value(), 0);
                EXPECT_EQ(walkSpeed->rowBar->value(), 0);
                EXPECT_EQ(walkSpeed->lastRowValue, 0);
                // The dark row bar stands on the first value line again.
                EXPECT_EQ(walkSpeed->canvas().pixel(ui::px(1000), ui::px(1740)), QColor(0x3f, 0x3f, 0x3f));
                EXPECT_EQ(walkSpeed->canvas().pixel(ui::px(1000), ui::px(4850)), colour(Palette::lightGrey));
            }},
        {"speed table ranges, page and repaint", {}, {}, {2, 5},
            [walkSpeed](SpeedTest&) {
                EXPECT_EQ(walkSpeed->columnBar->max(), 3);
                EXPECT_EQ(walkSpeed->columnBar->largeChange(), 1);
                EXPECT_EQ(walkSpeed->rowBar->max(), 13);
                EXPECT_EQ(walkSpeed->rowBar->largeChange(), 5);
                EXPECT_TRUE(walkSpeed->columnBar->visible());
                EXPECT_FALSE(walkSpeed->nextButton->visible());
                EXPECT_FALSE(walkSpeed->backButton->visible());
                EXPECT_FALSE(walkSpeed->speedLineBox->visible());
                EXPECT_EQ(walkSpeed->canvas().backColor(), colour(Palette::lightGrey));
                EXPECT_EQ(walkSpeed->currentPage(), 3);
                EXPECT_EQ(state::session().chapter, state::ChapterId::CuttingSpeedTable);
            }},
        {"reaming speeds after the drill size before reaming", {{3, 5}}, {}, {3, 4},
            [walkSpeed](SpeedTest&) {
                EXPECT_FALSE(walkSpeed->speedLineBox->visible());
                EXPECT_FALSE(walkSpeed->columnBar->visible());
                EXPECT_TRUE(walkSpeed->rowBar->visible());
                EXPECT_EQ(walkSpeed->columnBar->max(), 3);
                EXPECT_EQ(state::session().chapter, state::ChapterId::ReamingSpeedTable);
            }},
        {"drill size before reaming: its ranges and picture", {{1, 5}}, {}, {3, 5},
            [walkSpeed](SpeedTest&) {
                EXPECT_EQ(walkSpeed->columnBar->max(), 4);
                EXPECT_EQ(walkSpeed->columnBar->largeChange(), 2);
                EXPECT_EQ(walkSpeed->rowBar->max(), 7);
                EXPECT_EQ(walkSpeed->rowBar->largeChange(), 2);
                EXPECT_TRUE(walkSpeed->speedLineBox->visible());
                EXPECT_EQ(walkSpeed->speedLineBox->left(), 500);
                EXPECT_EQ(walkSpeed->speedLineBox->top(), 6000);
                EXPECT_EQ(walkSpeed->speedLineBox->width(), 236 * 15);
            }},
        {"tap-drill tables after the preferred fits", {{5, 4}}, {}, {3, 6},
            [walkTables](SpeedTest&) {
                EXPECT_EQ(walkTables->tableButton1->caption(), QStringLiteral("Metrisch"));
                EXPECT_EQ(walkTables->tableButton2->caption(), QStringLiteral("Metrisch Fijn"));
                EXPECT_EQ(walkTables->tableButton3->caption(), QStringLiteral("Unieschroefdraad Grof"));
                EXPECT_TRUE(walkTables->pagePicture->visible());
                EXPECT_EQ(walkTables->pagePicture->left(), 7350 - 50 * 15);
                EXPECT_EQ(walkTables->pagePicture->top(), 1000 - 20 * 15);
                EXPECT_EQ(walkTables->pageBar->left(), 4440);
                EXPECT_EQ(walkTables->pageBar->max(), 7);
                EXPECT_EQ(walkTables->pageBar->largeChange(), 3);
            }},
        {"thread tables after the tap-drill tables left at block 5", {{4, 5}},
            [walkTables](SpeedTest&) { walkTables->pageBar->setValue(5); }, {4, 6},
            [walkTables](SpeedTest&) {
                EXPECT_EQ(walkTables->pageBar->value(), 2);
                EXPECT_EQ(walkTables->pageBar->left(), 5940);
                EXPECT_EQ(walkTables->tableButton3->caption(), QStringLiteral("Trapezium"));
                EXPECT_EQ(walkTables->tableButton4->caption(), QStringLiteral("Pijpschroefdraad"));
                EXPECT_FALSE(walkTables->pageBar->quiet());
            }},
        {"fit calculator after another fit was set", {},
            [walkTables](SpeedTest&) {
                walkTables->fitPage().setSetting({40, 6, 8, 8, 7});
            },
            {5, 5},
            [walkTables](SpeedTest&) {
                const content::FitSetting& fit = walkTables->fitPage().setting();
                EXPECT_EQ(fit.nominalSize, 25);
                EXPECT_EQ(QChar(64 + fit.holeLetter), u'H');
                EXPECT_EQ(fit.holeGrade, 7);
                EXPECT_EQ(QChar(96 + fit.shaftLetter), u'g');
                EXPECT_EQ(fit.shaftGrade, 6);
                EXPECT_FALSE(walkTables->tableButton1->visible());
                EXPECT_FALSE(walkTables->pageBar->visible());
                EXPECT_TRUE(walkTables->pagePicture->visible());
                EXPECT_EQ(walkTables->pagePicture->left(), 500);
                EXPECT_EQ(walkTables->pagePicture->top(), 4960);
            }},
        {"preferred fits", {{5, 5}}, {}, {5, 4},
            [walkTables](SpeedTest&) {
                EXPECT_TRUE(walkTables->tableButton1->visible());
                EXPECT_EQ(walkTables->tableButton1->caption(), QStringLiteral("ZEER nauwkeurig werk"));
                EXPECT_EQ(walkTables->tableButton4->caption(), QStringLiteral("RUW werk"));
                EXPECT_FALSE(walkTables->pagePicture->visible());
                EXPECT_FALSE(walkTables->pageBar->visible());
            }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        state::resetSession();
        for (const Opening& o : c.before) {
            open(o.subject, o.button);
            if (c.meanwhile && &o == &c.before.back())
                c.meanwhile(*this);
            const menus::LessonEntry* row = menus::catalogueRow(state::session().chapter);
            const bool tables = row && row->screen == menus::Screen::Tables;
            stage->screen(tables ? ui::ScreenId::Tables : ui::ScreenId::Speed)->hide();
            settle();
        }
        if (c.before.empty() && c.meanwhile)
            c.meanwhile(*this);
        open(c.opening.subject, c.opening.button);
        c.check(*this);
    }
}

TEST_F(TablePreparationTest, TheTablesFormPreparationLeavesOtherChaptersAlone)
{
    using Sb = state::Subject;
    using Id = state::ChapterId;
    for (auto [subject, chapter] : {std::pair {Sb::Threads, Id::TappingSpeedTable}, {Sb::Fits, Id::IsoFitsTables},
             {Sb::Turning, Id::CuttingSpeedTable}}) {
        SCOPED_TRACE(testing::Message() << "chapter " << int(chapter));
        state::resetSession();
        state::session().subject = subject;
        state::session().chapter = chapter;
        tables->fitPage().setSetting({40, 6, 8, 8, 7});
        const QString caption = tables->tableButton1->caption();
        const double top = tables->pageBar->top();
        const bool shown = tables->pagePicture->visible();
        menus::PrepareTablesForm(*stage);
        EXPECT_EQ(tables->tableButton1->caption(), caption);
        EXPECT_EQ(tables->pageBar->top(), top);
        EXPECT_EQ(tables->pagePicture->visible(), shown);
        EXPECT_EQ(tables->fitPage().setting().nominalSize, 40);
    }
}

TEST_F(TablePreparationTest, AMissingReamerPictureLeavesTheBoxEmptyAndTheTableDrawn)
{
    pics.sizes.remove(QStringLiteral("ruimklma.bmp"));
    open(3, 5);
    EXPECT_TRUE(speed->shown());
    EXPECT_TRUE(speed->speedLineBox->picture().isNull());
    EXPECT_EQ(speed->canvas().pixel(ui::px(2000), ui::px(6200)), colour(Palette::white)); // the white picture panel
}

TEST_F(TablePreparationTest, PreviousMenuLeavesTheTablesScreen)
{
    open(3, 6);
    EXPECT_TRUE(tables->shown());
    click(tables->previousMenuButton);
    settle();
    EXPECT_FALSE(tables->shown());
}

} // namespace
} // namespace speed_test
