/*
 * Tests the menu help: the press-by-press sequences of the main-menu and sub-menu help, starting
 * help again after a reset, and the help rows drawn beside the buttons. expectPresses drives one
 * MenuHelp through a list of expected presses and checks each press's result together with the
 * message boxes recorded by the fake dialogs. The description rows are checked against the lesson
 * catalogue, so each help row must stand at the height of its lesson button.
 */
#include "menus/menu_help.h"
#include "menus/navigation.h"
#include "state/session.h"
#include "support/fakes.h"

#include <map>
#include <stdexcept>

using namespace menus;
using testing_support::AppTest;

namespace {

// Compared verbatim with the box text on the main menu's second press, including its CR LF line
// breaks.
const QString kLegend = QStringLiteral("Op het scherm wordt aangegeven wat je moet doen.\r\n"
                                       "Je moet klikken op de knop waarnaast een groen V-tje\r\n"
                                       "staat. De andere knoppen hebben een rood kruisje of\r\n"
                                       "een blauw V-tje.\r\n"
                                       "\r\n"
                                       "Groen V-tje    - Geeft aan waar je moet beginnen.\r\n"
                                       "Rood kruisje   - Deze lessen zijn nog niet aan de beurt.\r\n"
                                       "Blauw V-tje    - Deze lessen heb je al gedaan.\r\n"
                                       "Geel  V-tje    - Tabellen of informatie die besproken is.");
// Shown on the last press of both sequences, the press that also disables help.
const QString kNoMore = QStringLiteral("Er is verder geen hulp meer beschikbaar.");

// The expected outcome of one help press.
struct Press {
    bool drawPanel;
    bool disableHelp;
    QString message; // empty: no message box
};

} // namespace

class MenuHelpTest : public AppTest {
protected:
    // Each entry is one press on the same fresh MenuHelp. After press i (counting from 0) the step
    // must be i + 1 and the panel shown. A box is expected exactly when the entry's message is
    // non-empty, found by comparing the dialogs.shown() count before and after the press.
    void expectPresses(HelpStep (*press)(MenuHelp&), const std::vector<Press>& presses)
    {
        MenuHelp help;
        for (size_t i = 0; i < presses.size(); ++i) {
            const size_t before = dialogs.shown().size();
            const HelpStep step = press(help);
            const auto& p = presses[i];
            EXPECT_EQ(help.step(), int(i) + 1);
            EXPECT_EQ(step.drawPanel, p.drawPanel) << "press " << i + 1;
            EXPECT_EQ(step.disableHelp, p.disableHelp) << "press " << i + 1;
            EXPECT_TRUE(help.panelShown());
            if (p.message.isEmpty()) {
                EXPECT_EQ(dialogs.shown().size(), before) << "press " << i + 1;
            } else {
                ASSERT_EQ(dialogs.shown().size(), before + 1) << "press " << i + 1;
                const auto& box = dialogs.shown().back();
                EXPECT_EQ(box.text, p.message);
                // Every help box is expected with style 0 and an empty title.
                EXPECT_EQ(box.style, 0);
                EXPECT_TRUE(box.title.isEmpty()); // the program's own title
            }
        }
    }
};

TEST_F(MenuHelpTest, MainMenuHelpHasThreeSteps)
{
    // First press draws the panel, the second shows the legend, the third shows kNoMore and
    // disables help.
    expectPresses(&MainMenuHelp, {{true, false, {}}, {false, false, kLegend}, {false, true, kNoMore}});
}

TEST_F(MenuHelpTest, SubMenuHelpHasTwoSteps)
{
    // Like the main menu but without the legend press.
    expectPresses(&SubMenuHelp, {{true, false, {}}, {false, true, kNoMore}});
}

TEST_F(MenuHelpTest, HelpStartedAgainDrawsThePanelFirst)
{
    MenuHelp help;
    MainMenuHelp(help);
    MainMenuHelp(help);
    // reset returns the step to 0 and hides the panel, so the next press draws the panel again.
    help.reset();
    EXPECT_EQ(help.step(), 0);
    EXPECT_FALSE(help.panelShown());
    EXPECT_TRUE(MainMenuHelp(help).drawPanel);
    // The results table is the session's chapter.
    openResultsTable();
    EXPECT_EQ(state::session().chapter, state::ChapterId::ResultsTable);
}

TEST(MainMenuHelpPanel, RowsBesideTheSixButtons)
{
    const auto rows = mainMenuHelpPanel();
    // First and last rows: both run from x 3785 to 9400 and are 465 high, the first at y 1090 and
    // the last at y 5290.
    EXPECT_EQ(rows[0].box, (FilledBox {3785, 1090, 9400, 1555, 7}));
    EXPECT_EQ(rows[5].box, (FilledBox {3785, 5290, 9400, 5755, 7}));
    EXPECT_EQ(rows[2].firstLineY, 2795);

    const auto& boren = rows[2];
    ASSERT_EQ(boren.firstLine.size(), 3u);
    EXPECT_EQ(boren.firstLine[2].x, 7900);
    EXPECT_EQ(boren.firstLine[2].text, u"- Toerental.");
    EXPECT_EQ(boren.secondLine[1].text, u"- Boormaat Ruimen/Tappen.");
    EXPECT_EQ(rows[4].secondLine[1].x, 6400);
    EXPECT_EQ(rows[4].secondLine[1].text, u"- ISO Grensmaatbepaling.");
    EXPECT_EQ(rows[5].firstLine[0].text, u"- Overzicht van de tot nu toe behaalde cijfers.");
    EXPECT_TRUE(rows[5].secondLine.empty());
}

// One help row beside each row of the catalogue, on the row's height; a
// subject's lines all start at one x.
TEST(LessonDescriptions, OneRowPerVisibleLessonButton)
{
    // The x where each subject's description text starts; subjects 2 and 5 start 100 further left.
    const std::map<int, int> textX {{1, 3900}, {2, 3800}, {3, 3900}, {4, 3900}, {5, 3800}};
    for (const auto& [subject, x] : textX) {
        SCOPED_TRACE(testing::Message() << "subject " << subject);
        const auto rows = lessonDescriptions(state::subjectAt(subject));
        const auto lessons = lessonsOf(state::subjectAt(subject));
        ASSERT_EQ(rows.size(), lessons.size());
        for (size_t i = 0; i < rows.size(); ++i) {
            const int top = lessons[i].top;
            // Each box starts at its catalogue row's top and is 480 high; the sunken frame starts
            // 75 below the box's top and ends 60 above its bottom.
            EXPECT_EQ(rows[i].box, (FilledBox {3500, top, 9600, top + 480, 7}));
            EXPECT_EQ(rows[i].sunkenFrame, (Rect {3700, top + 75, 9370, top + 420}));
            EXPECT_EQ(rows[i].text.x, x);
            EXPECT_FALSE(rows[i].text.text.isEmpty());
            // Every cutting-speed table and every Vdn diagram has the same line.
            if (lessons[i].setUp == SetUp::SpeedTables || lessons[i].setUp == SetUp::SpeedTablesWithoutScroll) {
                EXPECT_EQ(rows[i].text.text, u"Tabel voor het bepalen van snijsnelheid.");
            }
            if (lessons[i].setUp == SetUp::VdnDiagram) {
                EXPECT_EQ(rows[i].text.text, u"Het Vdn-diagram om een toerental te vinden.");
            }
        }
    }
    // Turning's rows of buttons 3, 4 and 6, wherever they stand.
    const auto turning = lessonDescriptions(state::Subject::Turning);
    const auto turningRows = lessonsOf(state::Subject::Turning);
    // lessonDescriptions is index-aligned with lessonsOf rather than keyed by button, so the
    // button is looked up in the catalogue's order; an error is thrown when turning has no row on
    // that button.
    const auto rowOf = [&](int button) {
        for (size_t i = 0; i < turningRows.size(); ++i)
            if (turningRows[i].button == button)
                return turning[i];
        throw std::logic_error("no such button");
    };
    EXPECT_EQ(rowOf(3).text.y, 1890);
    EXPECT_EQ(rowOf(3).text.second, u"- Schroefdraadbeitels.");
    EXPECT_EQ(rowOf(4).text.text, u"- Wat is snijsnelheid?");
    EXPECT_EQ(rowOf(4).text.second, u"- Wat doe je ermee?");
    EXPECT_EQ(rowOf(6).text.text, u"Leren werken met het Vdn-diagram.");
    // Subject 0 has no catalogue rows and so no descriptions.
    EXPECT_TRUE(lessonDescriptions(state::subjectAt(0)).empty());
}
